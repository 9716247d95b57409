// The page 杭配置２ (template 2007) as the stability sheet holds it.
#include "input/stability/ia_haichi2.hpp"

namespace zeko {

CIAHaichi2::CIAHaichi2() : CIACom(2007, -1) { SetCaption("杭配置２"); }

} // namespace zeko
