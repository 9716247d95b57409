// The page 許容値 (template 2004) as the stability sheet holds it.
#include "input/stability/ia_kyoyo.hpp"

namespace zeko {

CIAKyoyo::CIAKyoyo() : CIACom(2004, -1) { SetCaption("許容値"); }

} // namespace zeko
