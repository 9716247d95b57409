// Page 杭の定数 of the stability input: dimensions and constants of the pile (per pile group in a
// different-length design). For now it holds the page's completeness check, which reads the
// per-group tables and so counts a typed value only after the page wrote it back.
#pragma once

#include "input/framework/ia_com.hpp"

namespace zeko {

struct CDesignRecord;

class CIAKuicst : public CIACom {
public:
    CIAKuicst();
    // Bit 0x02 of m_nAnteiStatus.
    static void CheckInput(CDesignRecord* rec);
};

} // namespace zeko
