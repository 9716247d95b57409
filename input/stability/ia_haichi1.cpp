// The page 杭配置 (template 2006) as the stability sheet holds it.
#include "input/stability/ia_haichi1.hpp"

namespace zeko {

CIAHaichi1::CIAHaichi1() : CIACom(2006, -1) { SetCaption("杭配置"); }

} // namespace zeko
