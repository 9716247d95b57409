// Page 基本データ(１) of the bearing-capacity input: footing depth, required embedment, seismic
// base surface, group effect, consolidation settlement and the displacement-limit options. For now
// it holds the page's completeness check, which the document runs after every design file is read.
#pragma once

namespace zeko {

struct CDesignRecord;

class CISKihon1 {
  public:
    // Bit 0x01 of m_nSijiStatus.
    static void CheckInput(CDesignRecord* rec);
};

} // namespace zeko
