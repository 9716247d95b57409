// The page 作用力 (template 2005) as the stability sheet holds it.
#include "input/stability/ia_sayo.hpp"

namespace zeko {

CIASayo::CIASayo() : CIACom(2005, -1) { SetCaption("作用力"); }

} // namespace zeko
