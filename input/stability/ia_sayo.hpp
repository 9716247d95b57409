// Page 作用力 of the stability input (the load cases). Its completeness check is empty: after a
// design file is read bit 0x10 of m_nAnteiStatus keeps the value stored in the file; only leaving
// the page recomputes it.
#pragma once

#include "input/framework/ia_com.hpp"

namespace zeko {

struct CDesignRecord;

class CIASayo : public CIACom {
public:
    CIASayo();
    // Empty on purpose: see above.
    static void CheckInput(CDesignRecord*) {}
};

} // namespace zeko
