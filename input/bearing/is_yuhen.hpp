// The negative-skin-friction pages of the bearing-capacity input: 負の周面摩擦力(１) (the neutral
// point and the reduction type) and the two pages 負の周面摩擦力(２) of reductions (a) and (b).
// For now they show no controls; leaving one runs the negative-skin-friction check.
#pragma once

#include "input/bearing/is_com.hpp"

namespace zeko {

class CISyuhen1 : public CISCom {
  public:
    CISyuhen1();
    bool OnKillActive() override;
};

// Reduction (a): the pile group as a whole.
class CISyuhen2 : public CISCom {
  public:
    CISyuhen2();
    bool OnKillActive() override;
};

// Reduction (b): the spacing of the piles.
class CISyuhen3 : public CISCom {
  public:
    CISyuhen3();
    bool OnKillActive() override;
};

} // namespace zeko
