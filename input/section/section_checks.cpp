// The completeness checks of the section input pages: basic data, the pile constants of each pile
// kind and the PHC cut-off. Each sets its bit of m_nDanmenStatus, then clears it when a pile-kind
// No. or a value the design holds once fails; a later complete No. never sets it again. Here a
// value counts as set when it is entered (above the not-entered mark, so neither the mark, anything
// below it nor NaN counts).
#include "input/section/id_cst1.hpp"
#include "input/section/id_cst2.hpp"
#include "input/section/id_cst3.hpp"
#include "input/section/id_cst4.hpp"
#include "input/section/id_cst5.hpp"
#include "input/section/id_cst6.hpp"
#include "input/section/id_cst7.hpp"
#include "input/section/id_cutoff.hpp"
#include "input/section/id_kihon.hpp"

#include <cstdint>

#include "record/check_helpers.hpp"
#include "record/design_record.hpp"

namespace zeko {

namespace {

bool InRange(double value, double low, double high) {
    return value >= low && value <= high;
}

void SetDanmenBit(CDesignRecord& r, int bit, bool on) {
    r.m_nDanmenStatus = WithBit(r.m_nDanmenStatus, bit, on);
}

// The shear rules of RC and PHC piles.
bool ShearRulesA(const CDesignRecord& r) {
    const int method = r.m_nShearMethod;
    if (method != 1 && method != 2)
        return false;
    if (!IsZeroOrOne(r.m_nRectConvert))
        return false;
    if (method == 2) {
        return r.m_dSpiralArea >= 0.01 && r.m_dSpiralPitch >= 1.0 && r.m_dSpiralAllow >= 0.0 &&
               r.m_dSpiralAllowEq >= 0.0;
    }
    return true;
}

// The values every pile kind keeps per No.: embedded length, projection, E and I.
bool MemberValuesSet(const CDesignRecord& r, int g) {
    return IsEntered(r.m_aEmbedLength[g]) && IsEntered(r.m_aProjection[g]) &&
           IsEntered(r.m_aYoungModulus[g]) && IsEntered(r.m_aInertia[g]);
}

// Runs `perNo` for the design's pile-kind Nos. and returns false at the first that fails.
template <class PerNo> bool EveryNo(const CDesignRecord& r, PerNo perNo) {
    const int n = r.GetGroupCount(); // at most the 30 entries of the tables
    for (int g = 0; g < n; ++g) {
        if (!perNo(g))
            return false;
    }
    return true;
}

} // namespace

void CIDKihon::CheckInput(CDesignRecord* rec) {
    if (rec == nullptr)
        return;
    CDesignRecord& r = *rec;
    bool ok = true;
    if (r.CanRelaxDisplacementLimit() == 1) {
        if (r.m_nRelaxChoice == 1)
            ok = IsZeroOrOne(r.m_nRelaxLayer) && r.m_dRelaxRefDisp >= 1e-12;
        else
            ok = r.m_nRelaxChoice == 0;
    }
    SetDanmenBit(r, 0x01, ok);
}

void CIDCst1::CheckInput(CDesignRecord* rec) {
    if (rec == nullptr)
        return;
    CDesignRecord& r = *rec;
    const bool ok = EveryNo(r, [&](int g) {
        return IsEntered(r.m_dDiameter) && IsEntered(r.m_aThickness[g]) && IsEntered(r.m_aCorrosion[g]) &&
               MemberValuesSet(r, g) && IsEntered(r.m_dSteelAllow) && IsEntered(r.m_dAllowShear);
    });
    SetDanmenBit(r, 0x02, ok);
}

void CIDCst2::CheckInput(CDesignRecord* rec) {
    if (rec == nullptr)
        return;
    CDesignRecord& r = *rec;
    bool ok = EveryNo(r, [&](int g) {
        return IsEntered(r.m_dDiameter) && IsEntered(r.m_aThickness[g]) && MemberValuesSet(r, g) &&
               r.m_aBarDia[g] != 0 && r.m_aBarCount[g] != 0;
    });
    ok = ok && ShearRulesA(r);
    SetDanmenBit(r, 0x02, ok);
}

void CIDCst3::CheckInput(CDesignRecord* rec) {
    if (rec == nullptr)
        return;
    CDesignRecord& r = *rec;
    bool ok = EveryNo(r, [&](int g) {
        return IsEntered(r.m_dDiameter) && IsEntered(r.m_aThickness[g]) && MemberValuesSet(r, g) &&
               IsEntered(r.m_aSectionArea[g]) && IsEntered(r.m_aSectionModulus[g]) &&
               IsEntered(r.m_aPrestress[g]) && r.m_aPrestress[g] != 0.0;
    });
    ok = ok && ShearRulesA(r);
    if (ok && (r.m_nShearMethod == 2 || r.m_nRectConvert == 0))
        ok = r.m_dPcCover >= 0.0;
    SetDanmenBit(r, 0x02, ok);
}

void CIDCst4::CheckInput(CDesignRecord* rec) {
    if (rec == nullptr)
        return;
    CDesignRecord& r = *rec;
    // The per-No. values are read from their tables only. The single current fields are the page's
    // working copy: the page stores them into its No.'s entry when it is left, and other pages (the
    // subgrade, stability pile-constant and pile-head pages) change the current No. without loading
    // them, so copying them here would hand one No.'s values to another.
    // The level-1 allowable shear of a cast-in-place pile has its own slot (record+8130,
    // m_dAllowStress2); record+8020 holds only the page's copy of the normal value.
    bool ok = IsEntered(r.m_dDiameter) && IsEntered(r.m_dConcAllow) && IsEntered(r.m_dAllowTension) &&
              IsEntered(r.m_dAllowTensionEq) && IsEntered(r.m_dAllowShear) && r.m_dAllowStress2 > 0.0;
    ok = ok && EveryNo(r, [&](int g) {
             return MemberValuesSet(r, g) && r.m_aBarCover[g] >= 1.0 && r.m_aRebarLayerGap[g] >= 1.0 &&
                    IsEntered(r.m_aStirrupPitch[g]);
         });
    SetDanmenBit(r, 0x02, ok);
}

void CIDCst5::CheckInput(CDesignRecord* rec) {
    if (rec == nullptr)
        return;
    CDesignRecord& r = *rec;
    const bool ok = EveryNo(r, [&](int g) {
        return IsEntered(r.m_dDiameter) && MemberValuesSet(r, g) && IsEntered(r.m_aSectionArea[g]) &&
               IsEntered(r.m_aSectionModulus[g]) && IsEntered(r.m_aInertiaWeak[g]) &&
               IsEntered(r.m_aModulusWeak[g]) && IsEntered(r.m_dAllowShear) && IsEntered(r.m_dInertiaWeak) &&
               IsEntered(r.m_dModulusWeak);
    });
    SetDanmenBit(r, 0x02, ok);
}

void CIDCst6::CheckInput(CDesignRecord* rec) {
    if (rec == nullptr)
        return;
    CDesignRecord& r = *rec;
    bool ok = EveryNo(r, [&](int g) {
        return IsEntered(r.m_dDiameter) && IsEntered(r.m_aPipeThickness[g]) && IsEntered(r.m_aCorrosion[g]) &&
               IsEntered(r.m_aThickness[g]) && MemberValuesSet(r, g) && IsEntered(r.m_aPipeArea[g]) &&
               IsEntered(r.m_aSectionArea[g]) && IsEntered(r.m_aSectionModulus[g]) &&
               IsEntered(r.m_dConcAllow) && r.m_dConcAllow != 0.0 && IsEntered(r.m_dSteelAllow) &&
               r.m_dSteelAllow != 0.0;
    });
    if (ok && r.m_nScShearArea == 1)
        ok = IsZeroOrOne(r.m_nRectConvert);
    SetDanmenBit(r, 0x02, ok);
}

void CIDCst7::CheckInput(CDesignRecord* rec) {
    if (rec == nullptr)
        return;
    CDesignRecord& r = *rec;
    const bool ok = EveryNo(r, [&](int g) {
        return IsEntered(r.m_dSteelAllow) && r.m_dSteelAllow != 0.0 && IsEntered(r.m_dAllowShear) &&
               r.m_dAllowShear != 0.0 && IsEntered(r.m_dSoilCementDiameter) &&
               IsEntered(r.m_dSteelPipeDiameter) && IsEntered(r.m_aPipeThickness[g]) &&
               r.m_aPipeThickness[g] != 0.0 && IsEntered(r.m_aCorrosion[g]) && MemberValuesSet(r, g) &&
               IsEntered(r.m_aSectionModulus[g]);
    });
    SetDanmenBit(r, 0x02, ok);
}

void CIDCutoff::CheckInput(CDesignRecord* rec) {
    if (rec == nullptr)
        return;
    CDesignRecord& r = *rec;
    bool ok = EveryNo(r, [&](int g) {
        if (r.m_aCutoff[g] == 1)
            return true; // this No. does not compute the cut-off
        return r.m_aBarDia[g] > 0 && r.m_aFillBarDia[g] > 0 && r.m_aBarCount[g] > 0 &&
               r.m_aFillBarCount[g] > 0 && r.m_aBarCover[g] > 0.0 && r.m_aRebarLayerGap[g] > 0.0;
    });
    ok = ok && InRange(r.m_dAllowShear, 0.0, 999.0) && r.m_dFillConcreteAllow > 0.0 &&
         InRange(r.m_dFillShearAllow, 0.0, 99.0) && InRange(r.m_dFillShearAllowEq, 0.0, 99.0) &&
         r.m_dCutoffBarAllow > 0.0 && r.m_dCutoffBarAllowEq > 0.0;
    const int method = r.m_nCutoffShearMethod;
    ok = ok && (method == 1 || method == 2) && IsZeroOrOne(r.m_nCutoffRectConvert);
    if (ok && method == 2) {
        ok = r.m_dCutoffSpiralArea > 0.0 && r.m_dCutoffSpiralPitch > 0.0 && r.m_dCutoffSpiralAllow >= 0.0 &&
             r.m_dCutoffSpiralAllowEq >= 0.0;
    }
    SetDanmenBit(r, 0x04, ok);
}

} // namespace zeko
