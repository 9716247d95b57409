// Page 杭配置２ of the stability input (deleted piles and patterns). It sets no completeness bit:
// its check is empty, and the arrangement bits belong to the page 杭配置.
#pragma once

namespace zeko {

struct CDesignRecord;

class CIAHaichi2 {
public:
    // Empty on purpose: see above.
    static void CheckInput(CDesignRecord*) {}
};

} // namespace zeko
