// Page 杭の定数 of the section input for 場所打ち杭 (cast-in-place piles). For now it holds the page's
// completeness check over every pile-kind No. of the design.
#pragma once

namespace zeko {

struct CDesignRecord;

class CIDCst4 {
  public:
    // Bit 0x02 of m_nDanmenStatus.
    // Stores the current No.'s values into the per-No. tables first.
    static void CheckInput(CDesignRecord* rec);
};

} // namespace zeko
