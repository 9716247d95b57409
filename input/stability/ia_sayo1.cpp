// The page 作用力 (template 2024) as the stability sheet holds it.
#include "input/stability/ia_sayo1.hpp"

namespace zeko {

CIASayo1::CIASayo1() : CIACom(2024, -1) { SetCaption("作用力"); }

} // namespace zeko
