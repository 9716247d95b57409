// Page 杭条件 of the stability input: the pile rows and spacing in the slope direction, the
// footing figure sizes, the pile form and the liquefaction options. For now it holds the page's
// completeness check, which the document also runs after every design file is read.
#pragma once

namespace zeko {

struct CDesignRecord;

class CIAKuiJoken {
public:
    // Bit 0x80 of m_nAnteiStatus. When complete, the empty arrangement, group-factor and
    // bearing spacing fields of the slope direction take the page's rows and spacing.
    static void CheckInput(CDesignRecord* rec);
};

} // namespace zeko
