// Page 地層データ of the bearing-capacity input for a single-length design: the strata with
// their soil values. For now the page shows no controls; it holds the page's completeness check and the depth
// test it uses.
#pragma once

#include "input/bearing/is_com.hpp"

namespace zeko {

struct CDesignRecord;

class CISChiso : public CISCom {
  public:
    CISChiso();
    bool OnKillActive() override;

    // Bit 0x08 of m_nSijiStatus for a single-length design; rebuilds the negative-skin-friction
    // layers when complete.
    static void CheckInput(CDesignRecord* rec);
    // 1 when the strata end above the pile tip (by more than 0.001 m), else 0.
    static int StrataTooShort(const CDesignRecord* rec);
};

} // namespace zeko
