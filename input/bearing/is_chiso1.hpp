// Page 地層データ of the bearing-capacity input for a different-length design: the strata with
// boundary lines under the sloping ground. For now the page shows no controls; it holds the page's
// completeness check and the geometric test that every pile edge reaches the lowest boundary line.
#pragma once

#include "input/bearing/is_com.hpp"

namespace zeko {

struct CDesignRecord;

class CISChiso1 : public CISCom {
  public:
    CISChiso1();
    bool OnKillActive() override;

    // Bit 0x08 of m_nSijiStatus for a different-length design; rebuilds the negative-skin-friction
    // layers when complete and the reduction type is 2.
    static void CheckInput(CDesignRecord* rec);
    // 1 when the lowest boundary line does not reach the tip of some pile along either edge.
    static int StrataTooShortForPiles(const CDesignRecord* rec);
};

} // namespace zeko
