// Page 諸寸法 of the pile-head input: per pile-kind No. the embedment, distances and the virtual or
// diagonal bars. For now it holds the page's completeness check.
#pragma once

namespace zeko {

struct CDesignRecord;

class CIHSunpo {
  public:
    // Bit 0x02 of m_nKuiHedStatus.
    static void CheckInput(CDesignRecord* rec);
};

} // namespace zeko
