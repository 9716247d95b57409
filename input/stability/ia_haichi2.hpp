// Page 杭配置２ of the stability input (deleted piles and patterns). It sets no completeness bit:
// its check is empty, and the arrangement bits belong to the page 杭配置.
#pragma once

#include "input/framework/ia_com.hpp"

namespace zeko {

struct CDesignRecord;

class CIAHaichi2 : public CIACom {
public:
    CIAHaichi2();
    // Empty on purpose: see above.
    static void CheckInput(CDesignRecord*) {}
};

} // namespace zeko
