// Page 基本データ of the stability input: pile kind and method, the row counts, head fixity,
// tip condition and the displacement-limit relaxation. For now it holds the page's completeness
// check, run by the page, the sheet and the document after every design file is read.
#pragma once

namespace zeko {

struct CDesignRecord;

class CIAKihon {
public:
    // Bit 0x01 of m_nAnteiStatus.
    static void CheckInput(CDesignRecord* rec);
};

} // namespace zeko
