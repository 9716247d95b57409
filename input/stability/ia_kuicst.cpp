// The page 杭の定数 (template 2002) as the stability sheet holds it.
#include "input/stability/ia_kuicst.hpp"

namespace zeko {

CIAKuicst::CIAKuicst() : CIACom(2002, -1) { SetCaption("杭の定数"); }

} // namespace zeko
