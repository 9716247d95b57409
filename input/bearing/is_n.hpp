// Page Ｎ値データ of the bearing-capacity input (single-length designs): the N-value rows by
// depth. For now the page shows no controls; it holds the page's completeness check.
#pragma once

#include "input/bearing/is_com.hpp"

namespace zeko {

struct CDesignRecord;

class CISN : public CISCom {
  public:
    CISN();
    bool OnKillActive() override;

    // Bit 0x20 of m_nSijiStatus.
    static void CheckInput(CDesignRecord* rec);
};

} // namespace zeko
