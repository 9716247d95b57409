// The sister page 作用力 of spatial load cases, which the stability sheet builds but never shows.
// It edits nothing, and its completeness check is empty.
#pragma once

namespace zeko {

struct CDesignRecord;

class CIASayo1 {
public:
    // Empty on purpose: see above.
    static void CheckInput(CDesignRecord*) {}
};

} // namespace zeko
