// Page 杭配置 of the bearing-capacity input. For now it holds the page's completeness check, which
// has nothing to test.
#pragma once

namespace zeko {

struct CDesignRecord;

class CSijiHaichi {
  public:
    // Sets bit 0x80 of m_nSijiStatus: the arrangement page always counts as complete.
    static void CheckInput(CDesignRecord* rec);
};

} // namespace zeko
