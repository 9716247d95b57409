// The completeness checks of the stability input pages: each reads the design record and sets or
// clears its page's bit of m_nAnteiStatus (the strata check also bit 0x08 of m_nDanmenStatus).
// They run when a page is left, when the sheet is confirmed and after every design file is read,
// so a loaded design shows which pages are complete. Record members are packed: they are read
// and written by name, never through references.
#include "input/stability/ia_hanryoku.hpp"
#include "input/stability/ia_kihon.hpp"
#include "input/stability/ia_kuicst.hpp"
#include "input/stability/ia_kuijoken.hpp"
#include "input/stability/page_util.hpp"
#include "record/check_helpers.hpp"

#include <cmath>
#include <cstdint>

#include "record/design_record.hpp"

namespace zeko {

namespace {

// Layers and groups come from files: a count is used only within its 30-entry table.
constexpr int kTableRows = 30;

bool IsDifferentLength(const CDesignRecord& r) {
    return r.m_nLengthMode != 0;
}

} // namespace

void CIAKuiJoken::CheckInput(CDesignRecord* rec) {
    if (rec == nullptr)
        return;
    CDesignRecord& r = *rec;
    const bool perp = SlopeIsPerpendicular(r);
    const int rows = perp ? r.m_nGroupRowsPerp : r.m_nGroupRowsAxis;
    const double spacing = perp ? r.m_dGroupSpacingPerp : r.m_dGroupSpacingAxis;

    bool complete = rows > 0 && IsEntered(spacing);
    // The column height hp is hidden on the page and is not asked for.
    complete = complete && IsEntered(r.m_dFigFootingThick) && IsEntered(r.m_dFigFootingWidth) &&
               IsEntered(r.m_dFigEccentricity) && IsEntered(r.m_dFigColumnWidth);
    complete = complete && IsZeroOrOne(r.m_nRaked) && IsZeroOrOne(r.m_nNoLiquefaction);
    if (complete && r.m_nNoLiquefaction == 0)
        complete = IsZeroOrOne(r.m_nLiqCalcMode);

    r.m_nAnteiStatus = WithBit(r.m_nAnteiStatus, kAnteiKuiJoken, complete);
    if (!complete)
        return;

    // Fields still empty in the slope direction take the page's values; entered ones stay.
    const auto row16 = static_cast<int16_t>(rows);
    if (perp) {
        if (!IsEntered(r.m_dMuSpacingPerp))
            r.m_dMuSpacingPerp = spacing;
        if (!IsEntered(r.m_dSijiL2))
            r.m_dSijiL2 = spacing;
        if (r.m_nRowsPerp <= 0)
            r.m_nRowsPerp = row16;
        if (!IsEntered(r.m_dSpacingPerp))
            r.m_dSpacingPerp = spacing;
    } else {
        if (!IsEntered(r.m_dMuSpacingAxis))
            r.m_dMuSpacingAxis = spacing;
        if (!IsEntered(r.m_dSijiL1))
            r.m_dSijiL1 = spacing;
        if (r.m_nRowsAxis <= 0)
            r.m_nRowsAxis = row16;
        if (!IsEntered(r.m_dSpacingAxis))
            r.m_dSpacingAxis = spacing;
    }
}

void CIAKihon::CheckInput(CDesignRecord* rec) {
    if (rec == nullptr)
        return;
    CDesignRecord& r = *rec;
    const auto inRows = [](int n) { return n >= 1 && n <= 30; };
    bool complete = inRows(r.m_nRowsAxis) && inRows(r.m_nRowsPerp);

    // A hinged head on a single row cannot be calculated in a different-length design.
    const bool singleRow = r.m_nRowsAxis == 1 || r.m_nRowsPerp == 1;
    if (IsDifferentLength(r) && singleRow && r.m_nHeadFix != 1)
        complete = false;

    if (complete && r.CanRelaxDisplacementLimit() == 1) {
        const int relax = r.m_nRelaxDisp;
        if (relax == 1)
            complete = IsZeroOrOne(r.m_nRelaxLayerKind) && r.m_dRelaxDispRatio >= 1e-12;
        else
            complete = relax == 0;
    }
    r.m_nAnteiStatus = WithBit(r.m_nAnteiStatus, kAnteiKihon, complete);
}

void CIAKuicst::CheckInput(CDesignRecord* rec) {
    if (rec == nullptr)
        return;
    CDesignRecord& r = *rec;
    const int kind = r.m_nPileKind;
    const int n = r.GetGroupCount(); // 1 for a single-length design, at most 30

    bool ok = true;
    for (int g = 0; g < n && ok; ++g) {
        const bool lp = IsEntered(r.m_aGroupLength[g]) && IsEntered(r.m_aGroupProtrusion[g]);
        switch (kind) {
        case 1:
            ok = IsEntered(r.m_dDiameter) && lp && IsEntered(r.m_aGroupWallThickness[g]) &&
                 IsEntered(r.m_aGroupCorrosion[g]);
            break;
        case 2:
        case 3:
            ok = IsEntered(r.m_dDiameter) && lp && IsEntered(r.m_aGroupWallThickness[g]);
            break;
        case 4:
            ok = IsEntered(r.m_dDiameter) && lp;
            break;
        case 5: // the H-steel size stands in D and is not asked for
            ok = lp && IsEntered(r.m_aGroupCorrosion[g]);
            break;
        case 6:
            ok = IsEntered(r.m_dDiameter) && lp && IsEntered(r.m_aGroupWallThickness[g]) &&
                 IsEntered(r.m_aGroupCorrosion[g]) && IsEntered(r.m_aGroupSteelThickness[g]);
            break;
        case 7:
            ok = IsEntered(r.m_dColumnDiameter) && IsEntered(r.m_dPipeDiameter) && lp &&
                 IsEntered(r.m_aGroupCorrosion[g]) && IsEntered(r.m_aGroupSteelThickness[g]) &&
                 IsEntered(r.m_dQu);
            break;
        default:
            break;
        }
        ok = ok && IsEntered(r.m_aGroupYoung[g]) && IsEntered(r.m_aGroupInertia[g]) &&
             IsEntered(r.m_aGroupKv[g]);
        if (kind == kPileHSteel)
            ok = ok && IsEntered(r.m_aGroupInertiaWeak[g]);
        const int coefMode = r.m_aGroupKvCoefMode[g];
        ok = ok && IsZeroOrOne(coefMode) && (coefMode != 1 || r.m_aGroupKvCoef[g] > 0.0);
        if (kind == kPileSc && r.m_aGroupLowerPile[g] == 0)
            ok = ok && IsZeroOrOne(r.m_nKvFormula);
    }

    // A pile shorter than 10 D with a computed a needs the L/D < 10 choice.
    if (ok && !IsZeroOrOne(r.m_nShortPileOption) && r.m_nKvCoefMode == 0) {
        const double d = EffectiveDiameter(kind, r.m_dDiameter, r.m_dColumnDiameter);
        if (r.m_dLength < 10.0 * d)
            ok = false;
    }

    const bool complete = ok && r.m_dSpacingAxis != kNotEntered && r.m_dSpacingPerp != kNotEntered;
    r.m_nAnteiStatus = WithBit(r.m_nAnteiStatus, kAnteiKuicst, complete);
}

double CIAHanryoku::EmbeddedLengthOf(const CDesignRecord* rec, int group, double length, int alongRake) {
    if (rec == nullptr)
        return length;
    const CDesignRecord& r = *rec;
    const bool corrected = r.m_nRaked == 1 && (alongRake != 0 || r.m_nAnteiDone != 0);
    if (!corrected)
        return length;
    double angle = r.m_aAngle2Axis[0];
    if (IsDifferentLength(r) && group >= 0 && group < kTableRows)
        angle = (r.m_nSlopeDir != 0) ? r.m_aAngle2Perp[group] : r.m_aAngle2Axis[group];
    return length * std::cos(angle * kPi / 180.0);
}

CDesignRecord* CIAHanryoku::CheckStrata(CDesignRecord* rec, int alongRake) {
    if (rec == nullptr)
        return rec;
    CDesignRecord& r = *rec;
    const int n = r.GetGroupCount();
    const bool groupEffect = r.m_nGroupEffect != 0;
    const bool pier = r.m_nStructure == 0 && r.m_nPier == 1;

    bool complete = true;
    for (int g = 0; g < n && complete; ++g) {
        const PileLayerEntry& e = r.m_aPileLayers[g];
        const int count = ClampCount(e.nLayers, kTableRows);
        for (int j = 0; j < count && complete; ++j) {
            complete = IsEntered(e.dThickness[j]) && IsEntered(e.dN[j]) && IsEntered(e.dE0[j]);
            if (groupEffect) {
                complete = complete && IsEntered(e.dMuAxis[j]);
                if (pier)
                    complete = complete && IsEntered(e.dMuPerp[j]);
            }
        }
    }
    if (complete && groupEffect) {
        complete = r.m_dMuSpacingAxis != kNotEntered;
        if (pier)
            complete = complete && r.m_dMuSpacingPerp != kNotEntered;
    }
    for (int g = 0; g < n && complete; ++g) {
        const PileLayerEntry& e = r.m_aPileLayers[g];
        const int count = ClampCount(e.nLayers, kTableRows);
        double sum = 0.0;
        for (int j = 0; j < count; ++j)
            sum += e.dThickness[j];
        const double embedded = EmbeddedLengthOf(rec, g, r.m_aGroupLength[g], alongRake);
        // Written so that a length that is not a number is never "within 0.001 m".
        if (!(std::fabs(sum - embedded) <= 0.001))
            complete = false;
    }

    const bool set = complete && r.m_nLayers != 0;
    r.m_nAnteiStatus = WithBit(r.m_nAnteiStatus, kAnteiHanryoku, set);
    r.m_nDanmenStatus = WithBit(r.m_nDanmenStatus, 0x08, set);
    return rec;
}

} // namespace zeko
