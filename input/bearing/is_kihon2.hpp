// Page 基本データ(２) of the bearing-capacity input: safety factors and the construction method.
// For now it holds the page's completeness check.
#pragma once

namespace zeko {

struct CDesignRecord;

class CISKihon2 {
  public:
    // Bit 0x02 of m_nSijiStatus: the four safety factors and a construction method.
    static void CheckInput(CDesignRecord* rec);
};

} // namespace zeko
