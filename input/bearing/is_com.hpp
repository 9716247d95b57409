// The common base of the bearing-capacity input pages. For now it holds what the pages share
// without a window: the negative-skin-friction completeness check and the rebuild of the
// negative-skin-friction layer table from the strata.
#pragma once

namespace zeko {

struct CDesignRecord;

class CISCom {
  public:
    // Bits 0x10 (page 1) and 0x100 (page 2) of m_nSijiStatus: the negative-skin-friction input.
    static void CheckFrictionInput(CDesignRecord* rec);
    // Rebuilds the thickness column and the count of m_aFrictionLayers: the pieces of the strata
    // between the depth where the pile enters the ground and the neutral point.
    static void BuildFrictionLayers(CDesignRecord* rec);
};

} // namespace zeko
