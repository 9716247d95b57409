// The sister page 作用力 of spatial load cases, which the stability sheet builds but never shows.
// It edits nothing, and its completeness check is empty.
#pragma once

#include "input/framework/ia_com.hpp"

namespace zeko {

struct CDesignRecord;

class CIASayo1 : public CIACom {
public:
    CIASayo1();
    // Empty on purpose: see above.
    static void CheckInput(CDesignRecord*) {}
};

} // namespace zeko
