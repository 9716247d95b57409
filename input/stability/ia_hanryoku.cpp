// The page 地盤反力係数 (template 2003) as the stability sheet holds it.
#include "input/stability/ia_hanryoku.hpp"

namespace zeko {

CIAHanryoku::CIAHanryoku() : CIACom(2003, -1) { SetCaption("地盤反力係数"); }

} // namespace zeko
