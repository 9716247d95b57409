// Page 杭の定数 of the section input for ＲＣ杭 (RC piles). For now it holds the page's
// completeness check over every pile-kind No. of the design.
#pragma once

namespace zeko {

struct CDesignRecord;

class CIDCst2 {
  public:
    // Bit 0x02 of m_nDanmenStatus.
    static void CheckInput(CDesignRecord* rec);
};

} // namespace zeko
