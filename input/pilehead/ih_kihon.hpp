// Page 基本データ of the pile-head input: diameters, allowable bar stresses, the connection method
// and the yield points of the virtual section. For now it holds the page's completeness check.
#pragma once

namespace zeko {

struct CDesignRecord;

class CIHKihon {
  public:
    // Bit 0x01 of m_nKuiHedStatus.
    static void CheckInput(CDesignRecord* rec);
};

} // namespace zeko
