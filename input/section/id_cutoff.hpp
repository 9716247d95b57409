// Page カットオフ of the section input (the PHC pile-head cut-off). For now it holds the page's
// completeness check over every pile-kind No. that computes the cut-off.
#pragma once

namespace zeko {

struct CDesignRecord;

class CIDCutoff {
  public:
    // Bit 0x04 of m_nDanmenStatus.
    static void CheckInput(CDesignRecord* rec);
};

} // namespace zeko
