// Page 仮想ケーソン of the stability input (the push-in check of the pile group as one virtual
// caisson). The sheet shows it only for single-length piles with the group effect and the
// virtual-caisson mode chosen on 許容値.
#pragma once

#include "input/framework/ia_com.hpp"

namespace zeko {

class CIACason : public CIACom {
public:
    CIACason();
};

} // namespace zeko
