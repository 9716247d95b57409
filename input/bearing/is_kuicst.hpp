// Page 杭の定数 of the bearing-capacity input: per pile-kind No. the embedded length, projection,
// axial-spring factor, effective weight and the kind's own constants, and the thin-layer data.
// For now the page shows no controls; it holds the page's completeness check.
#pragma once

#include "input/bearing/is_com.hpp"

namespace zeko {

struct CDesignRecord;

class CISKuiCst : public CISCom {
  public:
    CISKuiCst();
    bool OnKillActive() override;

    // Bit 0x04 of m_nSijiStatus. With the thin-layer bearing method it may show one of two
    // messages (OK button) that say why the thin-layer data cannot be used.
    static void CheckInput(CDesignRecord* rec);
};

} // namespace zeko
