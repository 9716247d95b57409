// Page Ｎ値データ of the bearing-capacity input (single-length designs): the N-value rows by
// depth. For now it holds the page's completeness check.
#pragma once

namespace zeko {

struct CDesignRecord;

class CISN {
  public:
    // Bit 0x20 of m_nSijiStatus.
    static void CheckInput(CDesignRecord* rec);
};

} // namespace zeko
