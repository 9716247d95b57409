// Page 杭配置 of the bearing-capacity input. For now the page shows no controls; it holds the page's
// completeness check, which has nothing to test.
#pragma once

#include "input/bearing/is_com.hpp"

namespace zeko {

struct CDesignRecord;

class CSijiHaichi : public CISCom {
  public:
    CSijiHaichi();
    bool OnKillActive() override;

    // Sets bit 0x80 of m_nSijiStatus: the arrangement page always counts as complete.
    static void CheckInput(CDesignRecord* rec);
};

} // namespace zeko
