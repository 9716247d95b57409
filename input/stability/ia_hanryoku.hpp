// Page 地盤反力係数, shared by the stability and the section input: the soil layers along each
// pile group. For now it holds the strata completeness check and the embedded-length rule that
// the check and the page share.
#pragma once

#include "input/framework/ia_com.hpp"

namespace zeko {

struct CDesignRecord;

class CIAHanryoku : public CIACom {
public:
    CIAHanryoku();
    // Sets bit 0x04 of m_nAnteiStatus and bit 0x08 of m_nDanmenStatus when every layer of every
    // pile group is entered and the layers of each group add up to its embedded length within
    // 0.001 m (measured along raked piles when alongRake is not 0 or stability results exist);
    // else clears both. Returns rec.
    static CDesignRecord* CheckStrata(CDesignRecord* rec, int alongRake);

    // The embedded length of pile group `group` for the length L: L cos(angle ②) for raked
    // piles when `alongRake` is not 0 or stability results exist, else L.
    static double EmbeddedLengthOf(const CDesignRecord* rec, int group, double length, int alongRake);
};

} // namespace zeko
