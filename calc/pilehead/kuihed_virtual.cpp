// Connection method B: the pile head embedded in the footing checked as a virtual reinforced-
// concrete circle with the pile's main bars, by its stresses or by its yield moment, and the
// anchorage length of the main bars of every pile-kind No.
#include "calc/pilehead/kuihed.hpp"

#include "calc/pilehead/curvix.hpp"

#include "calc/section/engine/circle_section.hpp"
#include "engine/section_props.hpp"
#include "input/framework/edit_helpers.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zeko {

namespace {

// COLORREF holds 0x00BBGGRR, so this is pure red and kBlue below is pure blue; they mark failing
// and passing cells.
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kBlue = 0xFF0000;

// An entry counts only when it is set and also finite, so NaN or infinity from an earlier step
// reads as not entered.
bool Entered(double v) {
    return IsEntered(v) && std::isfinite(v);
}

// Turns NaN or infinity into the unset marker, so the grids show a blank instead of a number.
double OrUnset(double v) {
    return std::isfinite(v) ? v : kNotEntered;
}

// The area (cm²) and perimeter (cm) of one bar of a bar number that is a whole number of the
// table; false for anything else (no bar, an unknown size, an unset value).
bool BarOf(double number, double* area, double* perimeter) {
    *area = *perimeter = 0.0;
    // The number becomes a short and indexes the bar table, so only whole numbers from 1 to 99
    // reach RebarArea. For example, 25.5, 0 and 100 are refused here.
    if (!Entered(number) || number <= 0.0 || number >= 100.0 || number != std::floor(number))
        return false;
    double U = 0.0;
    const double A = RebarArea(static_cast<short>(number), &U);
    // A table row with a zero area or perimeter is treated as an unknown size, and the out values
    // stay 0.
    if (!(A > 0.0) || !(U > 0.0))
        return false;
    *area = A;
    *perimeter = U;
    return true;
}

// A count must be a whole number from `min` to 999. For example, 12 passes and 12.5 or 0 (with min
// 1) fails.
bool WholeCount(double n, double min) {
    return Entered(n) && n >= min && n <= 999.0 && n == std::floor(n);
}

} // namespace

// Returns whether the first layer was entered, not whether it is usable; `known` carries that. The
// second layer is kept only when both its number and its count are entered and non-zero, and it is
// zeroed otherwise. For example, d2 = 22 with n2 unset gives d2 = n2 = 0, and then `known` depends
// only on the first layer.
bool CKuiHed::BarsOfKind(int g, VirtualBars* b) const {
    const bool multi = DifferentLength();
    const double d1 = multi ? m_dKindBar1Dia[g] : m_dBar1Dia;
    const double n1 = multi ? m_dKindBar1Count[g] : m_dBar1Count;
    double d2 = multi ? m_dKindBar2Dia[g] : m_dBar2Dia;
    double n2 = multi ? m_dKindBar2Count[g] : m_dBar2Count;
    if (!Entered(d2) || !Entered(n2) || d2 == 0.0 || n2 == 0.0)
        d2 = n2 = 0.0;
    *b = VirtualBars{};
    b->entered = Entered(d1) && Entered(n1);
    b->d1 = d1;
    b->n1 = n1;
    b->d2 = d2;
    b->n2 = n2;
    b->known = BarOf(d1, &b->a1, &b->u1) && WholeCount(n1, 1.0) &&
               (d2 == 0.0 || (BarOf(d2, &b->a2, &b->u2) && WholeCount(n2, 1.0)));
    if (!b->known) {
        // The area as the table gives it, so that a single-length design stops on it.
        b->a1 = Entered(d1) && d1 > 0.0 && d1 < 100.0 ? RebarArea(static_cast<short>(d1), nullptr) : 0.0;
        b->a2 = d2 > 0.0 && d2 < 100.0 ? RebarArea(static_cast<short>(d2), nullptr) : 0.0;
    }
    // The total steel area counts the first layer only when it was entered. For example, 12 bars
    // of area 5 plus 6 bars of area 4 gives As = 84.
    b->As = (b->entered ? n1 * b->a1 : 0.0) + n2 * b->a2;
    return b->entered;
}

// Fills fixed[case][pile] and hinged[case][pile] from head-force slots 3 and 6. Only the cases
// named by the rows are touched, and a later row with the same case overwrites an earlier one.
void CKuiHed::UndergroundMoments(double (*fixed)[30], double (*hinged)[30]) const {
    const CDesignRecord* rec = m_pRecord;
    for (int r = 0; r < std::clamp(m_nRowCount, 0, kRows); ++r) {
        const int C = std::clamp<int>(m_nRowCase[r], 0, kCases - 1);
        const int d = m_nRowDir[4][r];
        // Direction 1 takes the axis piles and rows; every other value takes the perpendicular
        // ones.
        const int R = PilesOfDirection(d == 1 ? 1 : 2);
        const PileRow* rows = d == 1 ? rec->m_aRowsAxis : rec->m_aRowsPerp;
        // The kept values start at 0 for each row. So piles before the first flagged pile get 0
        // even when they hold piles.
        double keptFixed = 0.0;
        double keptHinged = 0.0;
        for (int b = 0; b < R; ++b) {
            const bool flagged = (d == 1 ? m_nRowFlag[b] : m_nColFlag[b]) != 0;
            if (flagged) {
                keptFixed = m_CaseHeadForces[C][b].d[3];
                keptHinged = m_CaseHeadForces[C][b].d[6];
                fixed[C][b] = keptFixed;
                hinged[C][b] = keptHinged;
            } else if (rows[b].nPiles != 0) {
                fixed[C][b] = keptFixed;
                hinged[C][b] = keptHinged;
            } else {
                fixed[C][b] = hinged[C][b] = 0.0;
            }
        }
    }
}

// Without design-moment mode 2 the row's own |M| is the design moment. In mode 2 it is the largest
// of |M| and the fixed and hinged moments at the row's pile j (clamped to 0..29). Those come from
// the per-kind grid for a multi-length design, and otherwise from the tables UndergroundMoments
// filled.
double CKuiHed::DesignMoment(int r, const double (*fixed)[30], const double (*hinged)[30]) const {
    const CDesignRecord* rec = m_pRecord;
    double M = std::fabs(m_dRowM[4][r]);
    if (rec->m_nDesignMoment != 2)
        return M;
    const int C = std::clamp<int>(m_nRowCase[r], 0, kCases - 1);
    const int j = std::clamp<int>(m_nRowPileJ[4][r], 0, 29);
    double f;
    double h;
    if (DifferentLength()) {
        const PileResultCell& cell = m_CaseGrid[C][KindOfRow(4, r)][j];
        f = cell.d[3];
        h = cell.d[6];
    } else {
        f = fixed[C][j];
        h = hinged[C][j];
    }
    return std::max({M, std::fabs(f), std::fabs(h)});
}

void CKuiHed::WorkOutAnchorage() {
    const CDesignRecord* rec = m_pRecord;
    const bool si = rec->m_nUnitSI != 0;
    const int kinds = std::clamp(rec->GetGroupCount(), 0, kKinds);
    for (int g = 0; g < kinds; ++g) {
        VirtualBars b;
        BarsOfKind(g, &b);
        // The anchorage is worked out for the larger-numbered bar of the two layers; on equal
        // numbers the first layer is used.
        const bool second = b.d1 < b.d2;
        double A = 0.0;
        double U = 0.0;
        const bool bar = BarOf(second ? b.d2 : b.d1, &A, &U);
        const double bond = rec->m_dAllowBondB;
        const double sigma = rec->m_dBarAllowSeismic;
        const double larger = std::max(b.d1, b.d2);
        // Without a tabled bar, a positive bond stress, a seismic allowance or an anchor factor,
        // no length is computed. The bar's area and perimeter are still kept when the bar is
        // known, and the minimum length is kept when the factor is entered.
        if (!bar || !(bond > 0.0) || !Entered(sigma) || !Entered(rec->m_dAnchorFactor)) {
            m_dAnchorBarArea[g] = bar ? A : kNotEntered;
            m_dAnchorBarPerimeter[g] = bar ? U : kNotEntered;
            m_dAnchorLength[g] = kNotEntered;
            m_dAnchorMinLength[g] = bar && Entered(rec->m_dAnchorFactor)
                                        ? larger * rec->m_dAnchorFactor / (si ? 1.0 : 10.0)
                                        : kNotEntered;
            continue;
        }
        m_dAnchorBarArea[g] = A;
        m_dAnchorBarPerimeter[g] = U;
        if (si) {
            // Required length = A·σ / (bond·U), with the SI branch scaling the area by 100 and the
            // perimeter by 10. For example, A = 5, σ = 200, bond = 1.6 and U = 8 give 78.125
            // outside SI.
            m_dAnchorLength[g] = OrUnset(A * 100.0 * sigma / bond / (U * 10.0));
            // The minimum length is the larger bar number times the anchor factor, divided by 10
            // outside SI.
            m_dAnchorMinLength[g] = OrUnset(larger * rec->m_dAnchorFactor);
        } else {
            m_dAnchorLength[g] = OrUnset(A * sigma / bond / U);
            m_dAnchorMinLength[g] = OrUnset(larger * rec->m_dAnchorFactor / 10.0);
        }
    }
    // Only the current kind's length is shown. A kind outside the table shows unset.
    const double L0 = m_nKind >= 0 && m_nKind < kKinds ? m_dAnchorLength[m_nKind] : kNotEntered;
    ShowValue(IDC_KUIHED_ANCHOR, L0, 0.0, 99999999.99, "%8.2f");
}

// Returns EndResultGrid's result, or 0 straight away when a single-length design has no usable
// bars. That early return leaves the grid unended and does not call WorkOutAnchorage.
int CKuiHed::CheckVirtualSectionStress() {
    const CDesignRecord* rec = m_pRecord;
    const int c = 4;
    CKuiGrid* grid = BeginResultGrid(5, 10);
    const bool si = rec->m_nUnitSI != 0;
    // Scale for allowances and stresses between the section routine and the report: stresses come
    // back divided by it.
    const double s = si ? 100.0 : 1.0;
    const bool multi = DifferentLength();
    double fixed[kCases][30] = {};
    double hinged[kCases][30] = {};
    if (!multi && rec->m_nDesignMoment == 2)
        UndergroundMoments(fixed, hinged);
    const int rows = std::clamp(m_nRowCount, 0, kRows);
    for (int r = 0; r < rows; ++r) {
        const int g = KindOfRow(c, r);
        VirtualBars b;
        const bool entered = BarsOfKind(g, &b);
        if (!multi && (!entered || !(b.As > 0.0))) {
            // The bars are the same for every row: nothing can be checked.
            m_bFillingGrid = 0;
            return 0;
        }
        // WorkOutAnchorage at the end overwrites this for every kind below the group count.
        m_dAnchorBarArea[g] = b.As;
        const double radius = (multi ? rec->m_dKindVirtualDiameter[g] : rec->m_dVirtualDiameter) / 2.0;
        const double cover = multi ? rec->m_dKindVirtualCover[g] : rec->m_dVirtualCover;
        // The layer distance matters only when a second layer exists; with one layer it is 0, so
        // the geometry test needs only radius > cover.
        const double d12 = b.n2 > 0.0 ? (multi ? rec->m_dKindLayerDistance[g] : rec->m_dLayerDistance) : 0.0;
        const bool geometry = Entered(radius) && radius > 0.0 && Entered(cover) && cover >= 0.0 &&
                              radius - cover > 0.0 && Entered(d12) && radius - cover - d12 > 0.0;
        const bool computable = entered && b.known && geometry && b.As > 0.0;

        const double factor = m_dRowFactor[c][r];
        const double M = DesignMoment(r, fixed, hinged);
        const double N = m_dRowN[c][r];
        const double H = m_dRowH[c][r];
        const double allowC = OrUnset(rec->m_dAllowCompression * factor);
        // A factor of 1.5 or more selects the seismic bar allowance, and anything lower selects
        // the normal one. Both allowances are scaled by the factor.
        const double allowS =
            OrUnset(factor * (factor >= 1.5 ? rec->m_dBarAllowSeismic : rec->m_dBarAllowNormal));
        // Slot k of the row's result is m_dVirtualValues[k][r] (value-major). Slots 2..19 are
        // cleared so a row that cannot be computed shows blanks. Slots above 21 keep whatever they
        // held.
        double* v[30];
        for (int k = 0; k < 30; ++k)
            v[k] = &m_dVirtualValues[k][r];
        *v[0] = M;
        *v[1] = N;
        for (int k = 2; k <= 19; ++k)
            *v[k] = kNotEntered;
        *v[20] = allowC;
        *v[21] = allowS;
        if (computable) {
            // Area-weighted radius of the bar layers. For example, 10·5·40 + 5·5·30 = 2750 over As
            // = 75 gives rs ≈ 36.67.
            const double rs = (b.n1 * b.a1 * (radius - cover) + b.n2 * b.a2 * (radius - cover - d12)) / b.As;
            CircleStressResult res{};
            // The moment and forces are scaled by 100000 and 1000 for the routine, and the moment
            // sum in slot 14 is scaled back by 100000.
            CircularSectionStress(radius, 15.0, rs, cover, M * 100000.0, N * 1000.0, H * 1000.0, 1,
                                  rec->m_nBarStressPos, b.As, s * rec->m_dHeadConcShear * factor, &res);
            const double len = si ? 10.0 : 1.0;
            *v[2] = radius * len;
            *v[3] = rs * len;
            *v[4] = b.As * (si ? 100.0 : 1.0);
            *v[5] = b.d1 * 1000.0 + b.n1;
            *v[6] = (radius - cover) * 6.2831853072 / (b.n1 * 10.0) * 100.0;
            // Bar entries pack the number and the count as number·1000 + count. For example, 25
            // and 12 give 25012. Slots 6 and 8 hold each layer's bar pitch around its circle
            // (2π·radius / count, scaled). For example, radius − cover = 40 with 12 bars gives
            // 40·6.283/120·100 ≈ 209.4.
            const bool two = b.d2 != 0.0 && b.n2 != 0.0;
            *v[7] = two ? b.d2 * 1000.0 + b.n2 : 0.0;
            *v[8] = two ? (radius - cover - d12) * 6.2831853072 / (b.n2 * 10.0) * 100.0 : 0.0;
            *v[9] = 15.0;
            *v[10] = res.m_dNp;
            // Without an axial force the eccentricity is shown as 99999, the section routine's
            // own stand-in being larger than the report's columns.
            *v[11] = N == 0.0 ? 99999.0 * len : res.m_dEcc * len;
            *v[12] = N == 0.0 ? 99999.0 : res.m_dEccRatio;
            *v[13] = res.m_dBarRatio;
            *v[14] = res.m_dMomentSum / 100000.0;
            *v[15] = res.m_dAxisAngle;
            *v[16] = res.m_dCoefC;
            *v[17] = res.m_dCoefS;
            *v[18] = res.m_dSigmaC / s;
            *v[19] = res.m_dSigmaS / s;
            // Any non-finite routine output becomes unset, so the colour tests below read it as
            // failing.
            for (int k = 2; k <= 19; ++k)
                *v[k] = OrUnset(*v[k]);
        }
        KuiHedDisplayRow& row = m_pRowsVirtualStress[r];
        row.v[0] = M;
        row.v[1] = N;
        row.v[2] = allowC;
        row.v[3] = allowS;
        // Without a grid the values are still stored; only the display is skipped.
        if (grid == nullptr)
            continue;
        CKuiGrid& gr = *grid;
        const long gridRow = r + 1;
        WriteRowHead(gr, c, r);
        gr.SetCellValue(gridRow, 5, M, "%9.2f", kNotEntered);
        gr.SetCellValue(gridRow, 6, N, "%9.2f", kNotEntered);
        // With the concrete check off, the concrete stress and its allowance columns show dashes.
        const bool compare = rec->m_nConcreteCompression != 0;
        // A multi-length kind whose bars were not entered shows the not-entered marker in both
        // stress columns instead of numbers.
        if (multi && !entered) {
            gr.SetTextMatrix(gridRow, 7, "未入力");
            gr.SetTextMatrix(gridRow, 8, "未入力");
        } else {
            if (compare) {
                gr.SetCellValue(gridRow, 7, *v[18], "%9.1f", kNotEntered);
                // A missing stress is shown red, just as a stress over its allowance is.
                gr.SetCellForeColor(gridRow, 7, !IsEntered(*v[18]) || *v[18] > allowC ? kRed : kBlue);
            } else {
                gr.SetCellTextAligned(gridRow, 7, "-----", flexAlignCenterCenter);
            }
            gr.SetCellValue(gridRow, 8, *v[19], "%9.0f", kNotEntered);
            gr.SetCellForeColor(gridRow, 8, !IsEntered(*v[19]) || *v[19] > allowS ? kRed : kBlue);
        }
        if (compare)
            gr.SetCellValue(gridRow, 9, allowC, "%9.1f", kNotEntered);
        else
            gr.SetCellTextAligned(gridRow, 9, "-----", flexAlignCenterCenter);
        gr.SetCellValue(gridRow, 10, allowS, "%9.0f", kNotEntered);
    }
    const int result = EndResultGrid(grid, 10);
    WorkOutAnchorage();
    return result;
}

// Like the stress check, this returns 0 early for unusable single-length bars and otherwise
// returns EndResultGrid's result after WorkOutAnchorage. The row's passing test is yield moment ≥
// design moment.
int CKuiHed::CheckVirtualSectionYield() {
    const CDesignRecord* rec = m_pRecord;
    const int c = 4;
    CKuiGrid* grid = BeginResultGrid(5, 10);
    const bool si = rec->m_nUnitSI != 0;
    const double s = si ? 100.0 : 1.0;
    const bool multi = DifferentLength();
    double fixed[kCases][30] = {};
    double hinged[kCases][30] = {};
    if (!multi && rec->m_nDesignMoment == 2)
        UndergroundMoments(fixed, hinged);
    // The concrete by its class (N/mm²).
    const int cls = rec->m_nConcreteClass;
    // Classes 1..4 give σck = 3·cls + 18, that is 21, 24, 27 or 30. Ec is 1500·cls + 22000, that
    // is 23500 to 28000. Any other class takes the user's values.
    const double sigmaCk = cls >= 1 && cls <= 4 ? 3.0 * cls + 18.0 : rec->m_dUserSigmaCk;
    const double Ec = cls >= 1 && cls <= 4 ? 1500.0 * cls + 22000.0 : rec->m_dUserEc;
    // σt = 0.23·σck^(2/3). For example, σck = 27 gives 0.23·9 = 2.07.
    const double sigmaT =
        Entered(sigmaCk) && sigmaCk > 0.0 ? 0.23 * std::pow(sigmaCk, 2.0 / 3.0) : kNotEntered;
    const int rows = std::clamp(m_nRowCount, 0, kRows);
    for (int r = 0; r < rows; ++r) {
        const int g = KindOfRow(c, r);
        VirtualBars b;
        const bool entered = BarsOfKind(g, &b);
        if (!multi && (!entered || !(b.As > 0.0))) {
            m_bFillingGrid = 0;
            return 0;
        }
        m_dAnchorBarArea[g] = b.As;
        const double diameter = multi ? rec->m_dKindVirtualDiameter[g] : rec->m_dVirtualDiameter;
        const double cover = multi ? rec->m_dKindVirtualCover[g] : rec->m_dVirtualCover;
        const double d12 = multi ? rec->m_dKindLayerDistance[g] : rec->m_dLayerDistance;
        const double lateralDia = multi ? rec->m_nKindLateralBarDia[g] : rec->m_nLateralBarDia;
        const double lateralCount = multi ? rec->m_nKindLateralBarCount[g] : rec->m_nLateralBarCount;
        const double lateralArea = multi ? rec->m_dKindLateralArea[g] : rec->m_dLateralArea;
        const double spacing = multi ? rec->m_dKindLateralSpacing[g] : rec->m_dLateralSpacing;
        const double length = multi ? rec->m_dKindLateralLength[g] : rec->m_dLateralLength;

        const double M = DesignMoment(r, fixed, hinged);
        const double N = m_dRowN[c][r];
        const double H = m_dRowH[c][r];
        double* v[30];
        for (int k = 0; k < 30; ++k)
            v[k] = &m_dVirtualValues[k][r];
        // Unlike the stress check, all 30 slots are cleared, so a row that is not computed has an
        // unset yield moment in slot 25.
        for (int k = 0; k < 30; ++k)
            *v[k] = kNotEntered;
        *v[0] = M;
        *v[1] = N;
        // The shown dimensions are multiplied by 10 for a single-length design and kept as entered
        // for a multi-length one.
        const double len = multi ? 1.0 : 10.0;
        *v[2] = Entered(diameter) ? diameter * len : kNotEntered;
        *v[3] = Entered(cover) ? cover * len : kNotEntered;
        *v[4] = Entered(d12) ? d12 * len : kNotEntered;
        *v[5] = rec->m_dYieldMain;
        *v[6] = rec->m_dYieldLateral;
        *v[7] = sigmaCk;
        *v[8] = Ec;
        *v[9] = sigmaT;
        *v[10] = 200000.0;
        const bool two = b.d2 != 0.0 && b.n2 != 0.0;
        // Bar entries and areas are shown only for tabled bars; slot 29 holds As.
        if (b.known) {
            *v[11] = b.d1 * 1000.0 + b.n1;
            *v[12] = b.a1;
            *v[13] = two ? b.d2 * 1000.0 + b.n2 : 0.0;
            *v[14] = two ? b.a2 : 0.0;
            *v[29] = b.As;
        }
        *v[15] = lateralArea;
        *v[16] = spacing;
        *v[17] = length;
        *v[27] = lateralDia * 1000.0 + lateralCount;

        if (entered && b.known) {
            CurvixSectionInput in;
            // Zeroing first means every field not set below reaches CurvixAI as 0.
            std::memset(&in, 0, sizeof in);
            in.m_nOne = 1;
            in.m_dMainYield = rec->m_dYieldMain * s;
            in.m_dLateralYield = rec->m_dYieldLateral * s;
            in.m_dCover = cover;
            in.m_dLayerDistance = two ? d12 : 0.0;
            in.m_dSigmaCk = sigmaCk * s;
            in.m_dSigmaT = sigmaT * s;
            in.m_dEc = Ec * s;
            in.m_dEs = 200000.0 * s;
            in.m_dDiameter = diameter;
            in.m_nBars1 = static_cast<int16_t>(b.n1);
            in.m_nBars2 = static_cast<int16_t>(two ? b.n2 : 0.0);
            in.m_dBarArea1 = b.a1;
            in.m_dBarArea2 = two ? b.a2 : 0.0;
            // Lateral area is divided by 100 and spacing and length by 10 before the call, while
            // the diameter and cover go as entered.
            in.m_dLateralArea = lateralArea / 100.0;
            in.m_dLateralSpacing = spacing / 10.0;
            in.m_dLateralLength = length / 10.0;
            // The yield moment depends on the axial force: the row's force goes with it.
            in.m_dAxialForce = N;
            CurvixSectionOutput out;
            CurvixAI("", 0, 0, &in, &out);
            // Outputs fill slots 18..26, so the yield moment is slot 25 and the yield curvature is
            // slot 26; slot 28 keeps the axial force used.
            const double outputs[9] = {out.m_dOut1, out.m_dOut2,        out.m_dOut3,
                                       out.m_dOut4, out.m_dOut5,        out.m_dOut6,
                                       out.m_dOut7, out.m_dYieldMoment, out.m_dYieldCurvature};
            for (int k = 0; k < 9; ++k)
                *v[18 + k] = OrUnset(outputs[k]);
            *v[28] = in.m_dAxialForce;
        }
        const double My = *v[25];
        KuiHedDisplayRow& row = m_pRowsVirtualYield[r];
        row.v[0] = N;
        row.v[1] = H;
        row.v[2] = M;
        row.v[3] = My;
        if (grid == nullptr)
            continue;
        CKuiGrid& gr = *grid;
        const long gridRow = r + 1;
        WriteRowHead(gr, c, r);
        gr.SetCellValue(gridRow, 5, N, "%9.2f", kNotEntered);
        gr.SetCellValue(gridRow, 6, H, "%9.2f", kNotEntered);
        gr.SetCellValue(gridRow, 7, M, "%9.2f", kNotEntered);
        if (multi && !entered) {
            gr.SetTextMatrix(gridRow, 8, "未入力");
            continue;
        }
        // A yield moment that could not be worked out never covers the design moment.
        const bool covers = IsEntered(My) && std::fabs(My) >= std::fabs(M);
        // The design-moment column is coloured by the test, and the yield column uses colour 0.
        gr.SetCellForeColor(gridRow, 7, covers ? kBlue : kRed);
        gr.SetCellValue(gridRow, 8, My, "%9.2f", kNotEntered);
        gr.SetCellForeColor(gridRow, 8, 0);
    }
    const int result = EndResultGrid(grid, 10);
    WorkOutAnchorage();
    return result;
}

} // namespace zeko
