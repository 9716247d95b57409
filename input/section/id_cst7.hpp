// Page 杭の定数 of the section input for 鋼管ソイルセメント杭 (steel-pipe soil-cement piles). For now it
// holds the page's completeness check over every pile-kind No. of the design.
#pragma once

namespace zeko {

struct CDesignRecord;

class CIDCst7 {
  public:
    // Bit 0x02 of m_nDanmenStatus.
    static void CheckInput(CDesignRecord* rec);
};

} // namespace zeko
