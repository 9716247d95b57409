// Page 許容値 of the stability input (allowable values). Its completeness check is empty: after a
// design file is read bit 0x08 of m_nAnteiStatus keeps the value stored in the file; only leaving
// the page recomputes it.
#pragma once

#include "input/framework/ia_com.hpp"

namespace zeko {

struct CDesignRecord;

class CIAKyoyo : public CIACom {
public:
    CIAKyoyo();
    // Empty on purpose: see above.
    static void CheckInput(CDesignRecord*) {}
};

} // namespace zeko
