// Page 杭条件 of the bearing-capacity input: pile rows and spacing in the slope direction, figure
// sizes, pile form and liquefaction options. For now it holds the page's completeness check.
#pragma once

namespace zeko {

struct CDesignRecord;

class CSijiJoken {
  public:
    // Bit 0x40 of m_nSijiStatus. When complete, the empty stability row count, row spacing,
    // group-factor spacing and negative-friction spacing of the slope direction take the
    // bearing values.
    static void CheckInput(CDesignRecord* rec);
};

} // namespace zeko
