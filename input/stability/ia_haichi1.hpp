// Page 杭配置 of the stability input (the pile arrangement). Its completeness check is empty:
// after a design file is read the arrangement bits 0x20 and 0x40 of m_nAnteiStatus keep the
// values stored in the file; only leaving the page recomputes them.
#pragma once

#include "input/framework/ia_com.hpp"

namespace zeko {

struct CDesignRecord;

class CIAHaichi1 : public CIACom {
public:
    CIAHaichi1();
    // Empty on purpose: see above.
    static void CheckInput(CDesignRecord*) {}
};

} // namespace zeko
