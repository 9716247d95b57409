// The completeness checks of the bearing-capacity input pages: each reads the design record and
// sets or clears its page's bit of m_nSijiStatus. Besides the bit, the strata checks rebuild the
// negative-skin-friction layers and the pile-conditions check fills empty stability fields. They
// run after every design file is read, so the thin-layer messages go through the services, which
// answer without a window when a parent program drives the program hidden.
#include "input/bearing/is_chiso.hpp"
#include "input/bearing/is_chiso1.hpp"
#include "input/bearing/is_com.hpp"
#include "input/bearing/is_kihon1.hpp"
#include "input/bearing/is_kihon2.hpp"
#include "input/bearing/is_kuicst.hpp"
#include "input/bearing/is_n.hpp"
#include "input/bearing/siji_haichi.hpp"
#include "input/bearing/siji_joken.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "cross/cross.hpp"
#include "platform/services.hpp"
#include "record/check_helpers.hpp"
#include "record/design_record.hpp"

namespace zeko {

namespace {

// π/2, used at 801 to turn a pile angle in degrees into the angle that its sine and cosine are
// taken of.
constexpr double kHalfPi = 1.570796326794895;
// Counts come from files: each is used only within its table.
constexpr int kStrataRows = 30;
constexpr int kNValueRows = 80;
// BuildFrictionLayers also stops filling pieces at this count.
constexpr int kFrictionRows = 30;

// Shown by ThinLayerComplete when H/D ≤ 1 and the lower clay's qu is below the limit. The second
// message is shown when H + D falls short of 5.0 m on good gravel.
constexpr const char* kThinLayerRuleA =
    "H/D≦1の場合は下層粘性地盤の一軸圧縮強度は400以上としてください。\n取れない場合は有効層厚比H/Dを1以上確保してください。";
constexpr const char* kThinLayerRuleB = "有効層厚H + 杭径D ≧ 5.0m となるように入力してください。";

// WithBit returns the status with one bit set or cleared. Each check writes only its own page's
// bit and leaves the others as they were.
void SetSijiBit(CDesignRecord& r, int bit, bool on) {
    r.m_nSijiStatus = WithBit(r.m_nSijiStatus, bit, on);
}

// D of the pile: the soil-cement column for kind 7.
double PileDiameter(const CDesignRecord& r) {
    return EffectiveDiameter(r.m_nPileKind, r.m_dDiameter, r.m_dColumnDiameter);
}

// The depth of the pile tip below the ground surface.
double TipDepth(const CDesignRecord& r) {
    // Bearing pile length plus footing depth plus projection: for example 20.0 + 2.0 + 0.1 gives a
    // tip 22.1 below the surface.
    return r.m_dBearingPileLength + r.m_dFootingDepth + r.m_dProjection;
}

// The kind-specific fields of pile-kind No. g (the table of the pile-constants page).
bool KindFieldsComplete(const CDesignRecord& r, int g) {
    const int kind = r.m_nPileKind;
    const int method = r.m_nMethod;
    // Bearing type 2 is taken as a friction pile. Every other type counts as not friction here.
    const bool notFriction = r.m_nBearingType != 2;
    const bool tipMissing = !IsEntered(r.m_dTipStrength);
    const bool length = IsEntered(r.m_aGroupBearingPileLength[g]);
    const bool weight = IsEntered(r.m_aGroupEffWeight[g]);
    const bool soilWeights = IsEntered(r.m_aGroupSoilWetWeight[g]) && IsEntered(r.m_aGroupSoilSubWeight[g]);
    // Driven RC, PHC and SC piles on a rock tip need the tip value unless they are friction piles.
    const bool precastTipMissing =
        notFriction && method == 2 && r.m_nTipTreatment == 3 && r.m_nTipGround == 2 && tipMissing;

    // A kind outside 1–7 falls to the default and fails without the negative-friction check below.
    bool ok = false;
    switch (kind) {
    case 1: {
        // Kind 1 treats types 2 and 3 as not end-bearing. With bearing method 2, a missing tip
        // value fails for method 1 with tip treatment 2, or for method 2 with treatment 3 on tip
        // ground 2.
        const bool endBearing = r.m_nBearingType != 2 && r.m_nBearingType != 3;
        const bool fails =
            (endBearing && method == 1 && r.m_nTipTreatment == 2 && tipMissing && r.m_nBearingMethod == 2) ||
            (endBearing && method == 2 && r.m_nTipTreatment == 3 && r.m_nTipGround == 2 && tipMissing &&
             r.m_nBearingMethod == 2);
        ok = IsEntered(r.m_dDiameter) && length && IsEntered(r.m_aGroupCorrosion[g]) && weight && !fails;
        break;
    }
    case 2:
    case 3:
        ok = IsEntered(r.m_dDiameter) && length && weight && !precastTipMissing;
        break;
    case 4: {
        // A non-friction pile on tip ground 2 needs the tip value. Effective-weight mode 1 needs
        // the group's effective weight.
        const bool fails = (notFriction && r.m_nTipGround == 2 && tipMissing) ||
                           (r.m_aGroupEffWeightMode[g] == 1 && !weight);
        ok = IsEntered(r.m_dDiameter) && length && soilWeights && IsEntered(r.m_dPileUnitWeight) &&
             IsEntered(r.m_dWaterUnitWeight) && IsEntered(r.m_dWaterLevel) && !fails;
        break;
    }
    case 5:
        // Kind 5 needs no diameter; the weak-axis inertia is checked in its place.
        ok = length && IsEntered(r.m_dInertiaWeak) && weight;
        break;
    case 6:
        ok = IsEntered(r.m_dDiameter) && length && IsEntered(r.m_aGroupCorrosion[g]) &&
             IsEntered(r.m_aGroupPipeThickness[g]) && weight && !precastTipMissing;
        break;
    case 7: {
        const int weightMode = r.m_aGroupEffWeightMode[g];
        // Weight mode 0 needs both the pile and the water unit weights, and mode 1 needs the
        // group's effective weight. Any other mode demands neither.
        const bool fails =
            (notFriction && tipMissing) ||
            (weightMode == 0 && (!IsEntered(r.m_dPileUnitWeight) || !IsEntered(r.m_dWaterUnitWeight))) ||
            (weightMode == 1 && !weight);
        ok = IsEntered(r.m_dColumnDiameter) && IsEntered(r.m_dPipeDiameter) && length &&
             IsEntered(r.m_aGroupPipeThickness[g]) && IsEntered(r.m_aGroupCorrosion[g]) &&
             IsEntered(r.m_aGroupYoungModulus[g]) && soilWeights && IsEntered(r.m_dWaterLevel) && !fails;
        break;
    }
    default:
        return false;
    }
    // Kinds 1, 2, 3, 5 and 6 need the soil weights and water level only with negative friction.
    if (ok && kind != kPileCastInPlace && kind != kPileSoilCement && r.m_nNegFriction == 2)
        ok = soilWeights && IsEntered(r.m_dWaterLevel);
    return ok;
}

// The thin-layer rules of the thin-layer bearing method; false when the data cannot be used.
bool ThinLayerComplete(const CDesignRecord& r) {
    const int mode = r.m_nThinLayerMode;
    // Only modes 0 and 1 are accepted. Mode 0 needs nothing but the entered factor.
    if (!IsZeroOrOne(mode))
        return false;
    if (mode == 0)
        return IsEntered(r.m_dThinLayerFactor);

    const double h = r.m_dThinLayerThickness;
    const double qu = r.m_dLowerClayQu;
    // The negated comparisons also reject NaN as well as zero and negative values.
    if (!(h > 0.0) || !(qu > 0.0))
        return false;

    double dEff = 0.0;
    double hEff = 0.0;
    // Kind 1 example: D 0.8 and h 3.0 give dEff 1.0 and hEff 3.0 − max(1.4, 1.0) = 1.6. Kinds
    // other than 1, 4 and 7 keep dEff at 0, which skips both rules and returns true.
    switch (r.m_nPileKind) {
    case 1:
        dEff = r.m_dDiameter + 0.2;
        hEff = h - std::max(1.75 * r.m_dDiameter, 1.0);
        break;
    case 4:
        dEff = r.m_dDiameter;
        hEff = h;
        break;
    case 7:
        dEff = r.m_dColumnDiameter;
        hEff = h - 0.5 * r.m_dColumnDiameter;
        break;
    default:
        break;
    }
    // A layer thinner than the deduction counts as zero. Then hEff/dEff is 0, which falls under
    // rule A whenever qu is below the limit.
    if (hEff < 0.0)
        hEff = 0.0;

    // The limits are those of SI designs (qu 400 kN/m2, good gravel 5000 kN/m2); a gravitational
    // design holds the same ground in tf/m2.
    const bool si = r.m_nUnitSI != 0;
    const double quLimit = si ? 400.0 : 40.0;
    const double goodGravel = si ? 5000.0 : 500.0;
    // Example: kind 7 with column 1.0 and h 1.2 gives hEff 0.7 and a ratio of 0.7. With qu 300 in
    // an SI design, the message is shown and the check fails.
    if (dEff > 0.0 && hEff / dEff <= 1.0 && qu < quLimit) {
        AfxMessageBox(kThinLayerRuleA, MB_OK);
        return false;
    }
    // The tip strength must equal the good-gravel value exactly. Example: hEff 2.0 + dEff 1.0 =
    // 3.0 < 5.0 fails.
    if (dEff > 0.0 && hEff > 0.0 && r.m_nTipGround == 3 && r.m_dTipStrength == goodGravel &&
        hEff + dEff < 5.0) {
        AfxMessageBox(kThinLayerRuleB, MB_OK);
        return false;
    }
    return true;
}

// The per-stratum values both strata pages require (all but the thickness and the N value).
bool StratumValuesComplete(const CDesignRecord& r, int i, bool unitWeightPositive) {
    const StrataRow& s = r.m_aStrata[i];
    // Only steel pipe piles with method 7 need a unit weight per stratum. The N-value strata page
    // passes true to demand w > 0, while the thickness strata page only demands that it is
    // entered.
    if (r.m_nPileKind == kPileSteelPipe && r.m_nMethod == 7) {
        const double w = r.m_aStrataUnitWeight[i];
        if (unitWeightPositive ? !(w > 0.0) : !IsEntered(w))
            return false;
    }
    if (!IsEntered(s.dCohesion))
        return false;
    // The negative-friction cohesion is needed unless m_nNegFriction is 1.
    if (r.m_nNegFriction != 1 && !IsEntered(r.m_aStrataNsfCohesion[i]))
        return false;
    if (!IsEntered(r.m_aStrataDE1[i]))
        return false;
    if (r.m_nLevel2Ultimate == 1 && (!IsEntered(r.m_aStrataDE2a[i]) || !IsEntered(r.m_aStrataDE2b[i])))
        return false;
    // Unless E0 method 4 is chosen, E0 must be entered and at least 0.0001, so a zero modulus
    // fails.
    if (r.m_nE0Method != 4 && !(IsEntered(s.dE0) && s.dE0 >= 0.0001))
        return false;
    // A soil kind of 0 fails the row.
    if (s.nSoil == 0)
        return false;
    return true;
}

// μ values are needed only with group effect. The axis value is skipped only in a different-length
// design with a nonzero slope direction. The perpendicular value is needed whenever the slope
// direction is 1, so a design with slope direction 2 and different lengths needs neither.
bool StratumMuComplete(const CDesignRecord& r, int i) {
    if (r.m_nGroupEffect == 0)
        return true;
    const bool axisNeeded = !(r.m_nLengthMode != 0 && r.m_nSlopeDir != 0);
    if (axisNeeded && !IsEntered(r.m_aStrataMuAxis[i]))
        return false;
    if (r.m_nSlopeDir == 1 && !IsEntered(r.m_aStrataMuPerp[i]))
        return false;
    return true;
}

// The distance from the head of a pile edge to where it crosses the lowest boundary, or -1e200.
double EdgeToBoundary(const CDesignRecord& r, double x0, double y0, double x1, double y1, double offset) {
    double px1 = 0, py1 = 0, px2 = 0, py2 = 0;
    // The edge is the pile axis shifted sideways by offset. The distance returned is measured from
    // its head, (px1, py1).
    Parallel(x0, y0, x1, y1, offset, &px1, &py1, &px2, &py2);
    double cx = 0, cy = 0;
    if (r.m_nLengthMode != 0) {
        const int strata = ClampCount(r.m_nStrataCount, kStrataRows);
        if (strata == 0)
            return kNotEntered; // no boundary line to reach
        // In a different-length design the lowest stratum's boundary polyline, index strata − 1,
        // is the line to reach.
        const BoundaryLine& line = r.m_aBoundaryLines[strata - 1];
        // Walks segment k to k + 1 while the next node has an x. That is at most 29 segments, over
        // nodes 0 to 29.
        for (int k = 0; k <= 28 && IsEntered(line.x[k + 1]); ++k) {
            // A node with x and no y ends the line unreached, as the engine's walk ends there:
            // a segment to y = -1e200 is no boundary.
            if (!IsEnteredFinite(line.x[k]) || !IsEnteredFinite(line.y[k]) ||
                !IsEnteredFinite(line.x[k + 1]) || !IsEnteredFinite(line.y[k + 1]))
                return kNotEntered;
            if (LineToLine(px1, py1, px2, py2, line.x[k], line.y[k], line.x[k + 1], line.y[k + 1], &cx, &cy,
                           2) != 0)
                return std::hypot(cx - px1, cy - py1);
        }
        return kNotEntered;
    }
    // With equal lengths the boundary is a horizontal line at minus the summed thickness, spanning
    // x from −100 to 100. Strata of 5, 7 and 8 put it at y = −20.
    double bottom = 0.0;
    const int strata = ClampCount(r.m_nStrataCount, kStrataRows);
    for (int i = 0; i < strata; ++i)
        bottom += r.m_aStrata[i].dThickness;
    if (LineToLine(px1, py1, px2, py2, -100.0, -bottom, 100.0, -bottom, &cx, &cy, 1) != 0)
        return std::hypot(cx - px1, cy - py1);
    return kNotEntered;
}

} // namespace

void CISKihon1::CheckInput(CDesignRecord* rec) {
    if (rec == nullptr)
        return;
    CDesignRecord& r = *rec;
    // The bit stays clear unless the pile kind is valid. Every later condition can only clear ok,
    // never set it.
    bool ok = false;
    if (IsPileKind(r.m_nPileKind)) {
        // The required embedment is asked only of end-bearing piles.
        ok = IsEntered(r.m_dFootingDepth) && IsEntered(r.m_dSeismicBaseDepth) &&
             (r.m_nBearingType >= 2 || IsEntered(r.m_dRequiredEmbedment));
    }
    if (r.m_nGroupEffect != 0) {
        if (!IsEntered(r.m_dMuSpacingAxis))
            ok = false;
        else if (r.m_nStructure == 0 && r.m_nPier == 1 && !IsEntered(r.m_dMuSpacingPerp))
            ok = false;
    }
    // The consolidation choice must be 0 or 1. Choice 1 needs all three stresses.
    if (r.m_nConsolidationCheck == 1) {
        if (!IsEntered(r.m_dStressAfter) || !IsEntered(r.m_dStressBefore) || !IsEntered(r.m_dYieldStress))
            ok = false;
    } else if (r.m_nConsolidationCheck != 0) {
        ok = false;
    }
    if (r.CanRelaxDisplacementLimit() == 1) {
        if (r.m_nRelaxDisp == 1) {
            // With relaxation on, the layer must be 0 or 1 and the percent at least 1e-12, so 0
            // and NaN fail.
            if (!IsZeroOrOne(r.m_nRelaxLayer) || !(r.m_dRelaxPercent >= 1e-12))
                ok = false;
        } else if (r.m_nRelaxDisp != 0) {
            ok = false;
        }
    }
    // The L/D < 10 choice is demanded only of a short pile whose factor a is calculated.
    if (!IsZeroOrOne(r.m_nKvShortPile) && r.m_nKvFactorMode == 0 &&
        r.m_dBearingPileLength < 10.0 * PileDiameter(r))
        ok = false;
    SetSijiBit(r, kSijiKihon1, ok);
}

void CISKihon2::CheckInput(CDesignRecord* rec) {
    if (rec == nullptr)
        return;
    CDesignRecord& r = *rec;
    // All four safety factors must be entered and a method chosen (m_nMethod above 0).
    const bool ok = IsEntered(r.m_dSafetyPushNormal) && IsEntered(r.m_dSafetyPushSeismic) &&
                    IsEntered(r.m_dSafetyPullNormal) && IsEntered(r.m_dSafetyPullSeismic) && r.m_nMethod > 0;
    SetSijiBit(r, kSijiKihon2, ok);
}

void CISKuiCst::CheckInput(CDesignRecord* rec) {
    if (rec == nullptr)
        return;
    CDesignRecord& r = *rec;
    const int n = r.GetGroupCount();
    bool ok = true;
    // The loop stops at the first group that fails. With no groups, ok stays true and only the
    // thin-layer rules can clear it.
    for (int g = 0; g < n && ok; ++g) {
        if (!IsEntered(r.m_aGroupBearingPileLength[g]) || !IsEntered(r.m_aGroupProjection[g])) {
            ok = false;
            break;
        }
        const int factorMode = r.m_aGroupKvFactorMode[g];
        // Factor mode must be 0 or 1. Mode 1 needs a positive factor.
        if (!IsZeroOrOne(factorMode) || (factorMode == 1 && !(r.m_aGroupKvFactor[g] > 0.0))) {
            ok = false;
            break;
        }
        // ok is replaced here, not combined, which is sound because it was true on entry to this
        // pass.
        ok = KindFieldsComplete(r, g);
        // A negative inertia fails, and so does kNotEntered, which is −1e200.
        if (ok && !(r.m_aGroupInertia[g] >= 0.0))
            ok = false;
        // The tip φ of a method-7 steel pipe pile is checked once, with the first group.
        if (ok && g == 0 && r.m_nPileKind == kPileSteelPipe && r.m_nMethod == 7 && !(r.m_dTipPhi >= 0.0))
            ok = false;
    }
    const int kind = r.m_nPileKind;
    // The thin-layer rules apply only with bearing method 3: to cast-in-place and soil-cement
    // piles, and to steel pipe piles with method 4 and tip treatment 2.
    const bool thinLayer =
        r.m_nBearingMethod == 3 && (kind == kPileCastInPlace || kind == kPileSoilCement ||
                                    (kind == kPileSteelPipe && r.m_nMethod == 4 && r.m_nTipTreatment == 2));
    if (ok && thinLayer)
        ok = ThinLayerComplete(r);
    SetSijiBit(r, kSijiKuicst, ok);
}

int CISChiso::StrataTooShort(const CDesignRecord* rec) {
    if (rec == nullptr)
        return 0;
    const CDesignRecord& r = *rec;
    const double target = TipDepth(r);
    const int strata = ClampCount(r.m_nStrataCount, kStrataRows);
    double sum = 0.0;
    for (int i = 0; i < strata; ++i)
        sum += r.m_aStrata[i].dThickness;
    // The 0.001 tolerance absorbs rounding. Strata summing to 22.0995 under a tip at 22.1 are not
    // too short.
    return (sum < target && std::fabs(sum - target) > 0.001) ? 1 : 0;
}

void CISChiso::CheckInput(CDesignRecord* rec) {
    if (rec == nullptr)
        return;
    CDesignRecord& r = *rec;
    bool ok = StrataTooShort(rec) == 0;
    const int strata = ClampCount(r.m_nStrataCount, kStrataRows);
    for (int i = 0; i < strata && ok; ++i) {
        // Every row needs its thickness besides the shared values and μ. Zero strata fail below.
        ok = IsEntered(r.m_aStrata[i].dThickness) && StratumValuesComplete(r, i, false) &&
             StratumMuComplete(r, i);
    }
    ok = ok && strata != 0;
    // The friction pieces are rebuilt only from complete strata, before the bit is set.
    if (ok)
        CISCom::BuildFrictionLayers(rec);
    SetSijiBit(r, kSijiChiso, ok);
}

int CISChiso1::StrataTooShortForPiles(const CDesignRecord* rec) {
    if (rec == nullptr)
        return 0;
    const CDesignRecord& r = *rec;
    const double radius = PileDiameter(r) / 2.0;
    const bool different = r.m_nLengthMode != 0;
    const bool perp = different && r.m_nSlopeDir != 0;
    // The number of head rows is taken from the perpendicular or the axis group and capped at
    // kStrataRows.
    const int n = ClampCount(perp ? r.m_nGroupRowsPerp : r.m_nGroupRowsAxis, kStrataRows);

    for (int p = 0; p < n; ++p) {
        const GroupGeom& head = perp ? r.m_aPileHeadsPerp[p] : r.m_aPileHeadsAxis[p];
        // Equal-length designs use the first group's length for every row.
        const double length = different ? r.m_aGroupBearingPileLength[p] : r.m_aGroupBearingPileLength[0];
        const double x0 = -head.dPos;
        // Different-length heads start at y = 0; otherwise the head lies at minus the footing
        // depth.
        const double y0 = different ? 0.0 : -r.m_dFootingDepth;
        const double along = length + r.m_dProjection;
        // An angle of 0° gives π/2, a vertical pile. At 10° the raked mode 0 tip moves sideways by
        // along · cos 80°, about 0.174 · along.
        const double rake = kHalfPi - head.dAngle * kPi / 180.0;
        double x1 = x0;
        double y1 = y0 - along;
        if (r.m_nRakedPile != 0) {
            if (r.m_nRakedLengthMode == 0) {
                x1 = x0 - along * std::cos(rake);
                y1 = y0 - along * std::sin(rake);
            } else {
                y1 = y0 - along * std::sin(rake);
            }
        }
        const double right = EdgeToBoundary(r, x0, y0, x1, y1, radius);
        const double left = EdgeToBoundary(r, x0, y0, x1, y1, -radius);
        // An edge that misses the boundary (-1e200) makes the strata too short.
        if (length > std::min(right, left))
            return 1;
    }
    return 0;
}

void CISChiso1::CheckInput(CDesignRecord* rec) {
    if (rec == nullptr)
        return;
    CDesignRecord& r = *rec;
    bool ok = StrataTooShortForPiles(rec) == 0;
    const int strata = ClampCount(r.m_nStrataCount, kStrataRows);
    for (int i = 0; i < strata && ok; ++i) {
        // The N values of a different-length design are entered per stratum, in the row of its index.
        const BoundaryLine& line = r.m_aBoundaryLines[i];
        // Row i also needs its corrected N value and the first node of boundary line i (x[1] and
        // y[1]).
        ok = StratumValuesComplete(r, i, true) && IsEntered(r.m_aNValues[i].dNCorrected) &&
             StratumMuComplete(r, i) && IsEntered(line.x[1]) && IsEntered(line.y[1]);
    }
    ok = ok && strata != 0;
    // Here the bit is set before the friction pieces are built, and they are built only for
    // negative-friction type 2.
    SetSijiBit(r, kSijiChiso, ok);
    if (ok && r.m_nNegFrictionType == 2)
        CISCom::BuildFrictionLayers(rec);
}

void CISN::CheckInput(CDesignRecord* rec) {
    if (rec == nullptr)
        return;
    CDesignRecord& r = *rec;
    const int rows = ClampCount(r.m_nNValueCount, kNValueRows);
    bool ok = true;
    // Starts far above any real depth, so the first entered row sets the deepest value.
    double deepest = -1e8;
    for (int i = 0; i < rows && ok; ++i) {
        const NValueRow& row = r.m_aNValues[i];
        ok = IsEntered(row.dDepth) && IsEntered(row.dN) && IsEntered(row.dNCorrected);
        deepest = std::max(deepest, static_cast<double>(row.dDepth));
    }
    // Example: a tip at 22.1 with the deepest row at 22.0 misses by 0.1 and fails. Zero rows also
    // clear the bit.
    if (ok && TipDepth(r) - deepest > 0.001)
        ok = false;
    SetSijiBit(r, kSijiNValues, ok && rows != 0);
}

void CSijiHaichi::CheckInput(CDesignRecord* rec) {
    if (rec == nullptr)
        return;
    // The layout page's bit is set unconditionally whenever a record is given.
    SetSijiBit(*rec, kSijiHaichi, true);
}

void CSijiJoken::CheckInput(CDesignRecord* rec) {
    if (rec == nullptr)
        return;
    CDesignRecord& r = *rec;
    // The perpendicular direction is used only in a different-length design with a nonzero slope
    // direction.
    const bool axis = r.m_nLengthMode == 0 || r.m_nSlopeDir == 0;
    bool ok = axis ? (r.m_nGroupRowsAxis > 0 && IsEntered(r.m_dGroupSpacingAxis))
                   : (r.m_nGroupRowsPerp > 0 && IsEntered(r.m_dGroupSpacingPerp));
    // The hidden column height is not asked for.
    ok = ok && IsEntered(r.m_dFigFootingThick) && IsEntered(r.m_dFigFootingWidth) &&
         IsEntered(r.m_dFigEccentricity) && IsEntered(r.m_dFigColumnWidth);
    // The raked-pile and liquefaction flags must be 0 or 1. The calc-both flag matters only when
    // the pile is not embedded.
    ok = ok && IsZeroOrOne(r.m_nRakedPile) && IsZeroOrOne(r.m_nLiqEmbedded);
    if (ok && r.m_nLiqEmbedded == 0)
        ok = IsZeroOrOne(r.m_nLiqCalcBoth);
    SetSijiBit(r, kSijiJoken, ok);
    // Defaults are copied only from complete input, after the bit is already set.
    if (!ok)
        return;

    // Only empty fields take the bearing values; entered ones are never overwritten.
    if (axis) {
        const double spacing = r.m_dGroupSpacingAxis;
        if (!IsEntered(r.m_dMuSpacingAxis))
            r.m_dMuSpacingAxis = spacing;
        if (!IsEntered(r.m_dNegFrictionL2))
            r.m_dNegFrictionL2 = spacing;
        if (r.m_nRowsAxis <= 0)
            r.m_nRowsAxis = r.m_nGroupRowsAxis;
        if (!IsEntered(r.m_dRowSpacingAxis))
            r.m_dRowSpacingAxis = spacing;
    } else {
        const double spacing = r.m_dGroupSpacingPerp;
        if (!IsEntered(r.m_dMuSpacingPerp))
            r.m_dMuSpacingPerp = spacing;
        if (!IsEntered(r.m_dNegFrictionL1))
            r.m_dNegFrictionL1 = spacing;
        if (r.m_nRowsPerp <= 0)
            r.m_nRowsPerp = r.m_nGroupRowsPerp;
        if (!IsEntered(r.m_dRowSpacingPerp))
            r.m_dRowSpacingPerp = spacing;
    }
}

void CISCom::CheckFrictionInput(CDesignRecord* rec) {
    if (rec == nullptr)
        return;
    CDesignRecord& r = *rec;
    const int n = r.GetGroupCount();

    bool page1 = true;
    for (int g = 0; g < n; ++g) {
        const int type = r.m_aGroupNegFrictionType[g];
        // Every group needs a neutral point of at least 0 and a type from 1 to 3. With no groups
        // both pages pass.
        if (!(r.m_aGroupNeutralPoint[g] >= 0.0) || type < 1 || type > 3)
            page1 = false;
    }
    SetSijiBit(r, kSijiFriction1, page1);

    bool page2 = true;
    const int layers = ClampCount(r.m_nFrictionLayerCount, kFrictionRows);
    for (int g = 0; g < n; ++g) {
        switch (r.m_aGroupNegFrictionType[g]) {
        case 1: // no reduction
            break;
        // Type 2 also needs the τ and γ of every built friction piece, up to the clamped count.
        case 2: // reduction (a)
            if (!IsEntered(r.m_dGroupPerimeter) || !IsEntered(r.m_dGroupBaseArea))
                page2 = false;
            for (int k = 0; k < layers; ++k) {
                if (!IsEntered(r.m_aFrictionLayers[k].dTau) || !IsEntered(r.m_aFrictionLayers[k].dGamma))
                    page2 = false;
            }
            break;
        case 3: // reduction (b)
            // Type 3 needs both L values and a positive soil unit weight for its group.
            if (!IsEntered(r.m_dNegFrictionL2) || !IsEntered(r.m_dNegFrictionL1) ||
                !(r.m_aGroupSoilUnitWeight[g] > 0.0))
                page2 = false;
            break;
        // A type outside 1–3 clears the second page as well.
        default:
            page2 = false;
            break;
        }
    }
    SetSijiBit(r, kSijiFriction2, page2);
}

void CISCom::BuildFrictionLayers(CDesignRecord* rec) {
    if (rec == nullptr)
        return;
    CDesignRecord& r = *rec;
    const int strata = ClampCount(r.m_nStrataCount, kStrataRows);
    // With no strata or a missing depth, the previous pieces and their count are left untouched.
    if (strata == 0 || !IsEntered(r.m_dFootingDepth) || !IsEntered(r.m_dNeutralPoint) ||
        !IsEntered(r.m_dProjection))
        return;

    int count = 0;
    // The count is cleared before the scan, so a return at 963 or 971 leaves zero pieces.
    r.m_nFrictionLayerCount = 0;
    // Pieces start where the pile enters the ground: the footing depth plus the projection.
    double top = r.m_dFootingDepth + r.m_dProjection;
    const double neutral = r.m_dNeutralPoint;

    // The first stratum whose bottom lies below the entry depth.
    double bottom = 0.0;
    int first = -1;
    for (int i = 0; i < strata; ++i) {
        const double thickness = r.m_aStrata[i].dThickness;
        if (!IsEntered(thickness))
            return;
        bottom += thickness;
        // Example: a footing of 2.0 and a projection of 0.1 give a top of 2.1. With strata 3, 4
        // and 5, stratum 0 is the first because its bottom, 3, lies below 2.1.
        if (top < bottom) {
            first = i;
            break;
        }
    }
    if (first < 0)
        return; // the pile enters below the deepest stratum: no piece

    for (int i = first; i < strata && count < kFrictionRows; ++i) {
        if (i > first) {
            const double thickness = r.m_aStrata[i].dThickness;
            if (!IsEntered(thickness))
                break; // the strata below are not known
            bottom += thickness;
        }
        // The piece that reaches the neutral point is cut there and ends the list. Continuing the
        // example with a neutral point of 8.0 gives pieces of 0.9, 4.0 and 1.0, which sum to 8.0 −
        // 2.1.
        if (bottom >= neutral) {
            r.m_aFrictionLayers[count++].dThickness = neutral - top;
            break;
        }
        r.m_aFrictionLayers[count++].dThickness = bottom - top;
        top = bottom;
    }
    // At most kFrictionRows pieces are written, so the count fits the 16-bit field.
    r.m_nFrictionLayerCount = static_cast<int16_t>(count);
}

} // namespace zeko
