// The page 仮想ケーソン (template 196) as the stability sheet holds it.
#include "input/stability/ia_cason.hpp"

namespace zeko {

CIACason::CIACason() : CIACom(196, -1) { SetCaption("仮想ケーソン"); }

} // namespace zeko
