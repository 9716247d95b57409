// Page 基本データ of the section input. For now it holds the page's completeness check, which
// asks only for the displacement-limit relaxation where the design can relax it.
#pragma once

namespace zeko {

struct CDesignRecord;

class CIDKihon {
  public:
    // Bit 0x01 of m_nDanmenStatus.
    static void CheckInput(CDesignRecord* rec);
};

} // namespace zeko
