// The checks of the footing concrete above the pile heads (vertical and horizontal bearing,
// punching shear, horizontal punching shear) and the pull-out check of the connection, with
// their result grids. A value that cannot be computed (a length, bar or count that is missing,
// zero or unknown, or a result that is not finite) is stored as not entered, shown as an empty
// red cell and judged NG.
#include "calc/pilehead/kuihed.hpp"

#include "engine/section_props.hpp"
#include "platform/text.hpp"

#include <algorithm>
#include <cmath>

namespace zeko {

namespace {

constexpr double kHeadPi = 3.1415926536;
// COLORREF keeps its bytes as 0x00BBGGRR, so 0x0000FF is red and 0xFF0000 is blue.
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kBlue = 0xFF0000;

// Zero, negative, infinite and NaN values are all rejected, as well as not-entered ones.
bool Positive(double v) {
    return IsEntered(v) && std::isfinite(v) && v > 0.0;
}

// Maps NaN and ±infinity, such as a division by zero, to not entered, so the cell shows empty and
// Fails judges it NG.
double OrUnset(double v) {
    return std::isfinite(v) ? v : kNotEntered;
}

// NG when the value could not be computed or lies beyond its allowable value.
bool Fails(double value, double allow) {
    // A value exactly equal to its allowable passes.
    return !IsEntered(value) || !IsEntered(allow) || value > allow;
}

} // namespace

// Gives kind 0 for every row unless lengths differ by kind. Otherwise it clamps the stored index
// into [0, kKinds-1], so per-kind arrays are never indexed out of range.
int CKuiHed::KindOfRow(int c, int r) const {
    if (!DifferentLength())
        return 0;
    return std::clamp<int>(m_nRowPileI[c][r], 0, kKinds - 1);
}

// Soil-cement piles use the pipe diameter. The result is scaled by 1000 in SI designs and by 100
// otherwise: a stored 1.2 becomes 1200 or 120.
double CKuiHed::PileDiameter() const {
    const CDesignRecord* r = m_pRecord;
    const double D = r->m_nPileKind == kPileSoilCement ? r->m_dPipeDiameter : r->m_dDiameter;
    return Positive(D) ? D * (r->m_nUnitSI != 0 ? 1000.0 : 100.0) : kNotEntered;
}

// Scales per-kind lengths by 10 in SI designs only, putting them on PileDiameter's scale: 80
// becomes 800.
double CKuiHed::KindLength(double cm) const {
    if (!IsEntered(cm) || !std::isfinite(cm))
        return kNotEntered;
    return m_pRecord->m_nUnitSI != 0 ? cm * 10.0 : cm;
}

// Sets m_bFillingGrid even when there is no grid, so every call must be paired with EndResultGrid,
// which clears it. Rows 1 to 50, columns 0 to lastCol, are reset to white.
CKuiGrid* CKuiHed::BeginResultGrid(int index, int lastCol) {
    CKuiGrid* g = ResultGrid(index);
    m_bFillingGrid = 1;
    if (g != nullptr) {
        g->Clear(1, 1);
        g->SetCell(CellProperty::BackColor, 1, 0, 50, lastCol, CKuiGrid::kWhite);
    }
    return g;
}

// Column 0 holds the row number and columns 3 and 4 the direction and case name. Columns 1 and 2
// are written only after the stability calculation, and only in length mode 1.
void CKuiHed::WriteRowHead(CKuiGrid& g, int c, int r) {
    const CDesignRecord* rec = m_pRecord;
    const long row = r + 1;
    g.SetTextMatrix(row, 0, Format("%d", r + 1));
    if (rec->m_nAnteiDone != 0 && rec->m_nLengthMode == 1) {
        const int gi = KindOfRow(c, r);
        const int j = m_nRowPileJ[c][r];
        const int dir = m_nRowDir[c][r];
        // Decides whether the label reads kind then pile or pile then kind. For kind index 1 and
        // pile index 2, it prints "2-3" when true and "3-2" otherwise.
        const bool kindFirst = (rec->m_nSlopeDir == 0 && dir == 1) || (rec->m_nSlopeDir == 1 && dir == 2);
        g.SetTextMatrix(row, 1, kindFirst ? Format("%d-%d", gi + 1, j + 1) : Format("%d-%d", j + 1, gi + 1));
        g.SetTextMatrix(row, 2, Format("%d", gi + 1));
    }
    const bool wall = rec->m_nStructure == 1;
    const int dir = m_nRowDir[c][r];
    g.SetTextMatrix(row, 3, dir == 1 ? (wall ? "断面方向" : "橋軸方向") : (wall ? "延長方向" : "直角方向"));
    std::string name = ToUtf8(FieldText(m_szRowCase[c][r]));
    // The stored case name is shortened; this completes it before display.
    if (name == "LV1地震+温")
        name = "LV1地震+温度";
    g.SetTextMatrix(row, 4, name);
}

// The value is drawn red when NG, including when either number is not entered, and blue otherwise.
void CKuiHed::WriteJudged(CKuiGrid& g, long row, long col, double value, double allow) {
    g.SetCellValue(row, col, value, "%9.2f", kNotEntered);
    g.SetCellForeColor(row, col, Fails(value, allow) ? kRed : kBlue);
}

// Greys every unused row after m_nRowCount up to row 50. It returns 1 only when at least one row
// exists.
int CKuiHed::EndResultGrid(CKuiGrid* g, int lastCol) {
    if (g != nullptr) {
        if (m_nRowCount < kRows)
            g->SetCell(CellProperty::BackColor, m_nRowCount + 1, 0, 50, lastCol, CKuiGrid::kGrey);
        g->SetRow(0);
        g->SetCol(-1);
    }
    m_bFillingGrid = 0;
    return m_nRowCount != 0;
}

int CKuiHed::CheckVerticalBearing() {
    const CDesignRecord* rec = m_pRecord;
    const int c = 0;
    CKuiGrid* g = BeginResultGrid(0, 7);
    const double D = PileDiameter();
    // An H-steel pile is taken as a D×D square, and any other pile as a circle. D = 1000 gives A =
    // 785398.16.
    const double A = !IsEntered(D)                     ? kNotEntered
                     : rec->m_nPileKind == kPileHSteel ? D * D
                                                       : kHeadPi * D * D / 4.0;
    m_dPileArea = A;
    // Clamping keeps a negative or oversized row count from running past the fixed row arrays.
    const int rows = std::clamp(m_nRowCount, 0, kRows);
    for (int r = 0; r < rows; ++r) {
        // σ = N·1000/A, so N = 500 with A = 785398 gives 0.64.
        const double sigma = IsEntered(A) ? OrUnset(m_dRowN[c][r] * 1000.0 / A) : kNotEntered;
        const double allow = IsEntered(rec->m_dAllowBearingV)
                                 ? OrUnset(rec->m_dAllowBearingV * m_dRowFactor[c][r])
                                 : kNotEntered;
        // The values are stored even with no grid, because ResultCheck reads them later.
        m_dCheckValue1[c][r] = sigma;
        m_dCheckValue2[c][r] = allow;
        if (g == nullptr)
            continue;
        WriteRowHead(*g, c, r);
        g->SetCellValue(r + 1, 5, m_dRowN[c][r], "%9.2f", kNotEntered);
        WriteJudged(*g, r + 1, 6, sigma, allow);
        g->SetCellValue(r + 1, 7, allow, "%9.2f", kNotEntered);
    }
    return EndResultGrid(g, 7);
}

int CKuiHed::CheckHorizontalBearing() {
    const CDesignRecord* rec = m_pRecord;
    const int c = 1;
    CKuiGrid* g = BeginResultGrid(1, 8);
    const double D = PileDiameter();
    // The moment conversion factor is 1000000 in SI designs and 100000 otherwise.
    const double u = rec->m_nUnitSI != 0 ? 1000000.0 : 100000.0;
    // Only connection 1 adds a bending stress. Other connections set σch2 to 0 and show *** in the
    // moment column.
    const bool methodA = rec->m_nConnection == 1;
    const int rows = std::clamp(m_nRowCount, 0, kRows);
    for (int r = 0; r < rows; ++r) {
        const double l = KindLength(rec->m_dKindEmbedLength[KindOfRow(c, r)]);
        const bool ok = IsEntered(D) && Positive(l);
        // σch1 = |H|·1000/(D·l). With D = 1000, l = 1000 and H = 100, it is 0.1.
        const double s1 = ok ? OrUnset(std::fabs(m_dRowH[c][r]) * 1000.0 / (D * l)) : kNotEntered;
        const double s2 = !ok       ? kNotEntered
                          : methodA ? OrUnset(std::fabs(m_dRowM[c][r]) * u / (D * l * l / 6.0))
                                    : 0.0;
        const double sum = IsEntered(s1) && IsEntered(s2) ? OrUnset(s1 + s2) : kNotEntered;
        const double allow = OrUnset(rec->m_dAllowBearingH * m_dRowFactor[c][r]);
        m_dCheckValue1[c][r] = s1;
        m_dCheckValue2[c][r] = s2;
        m_dCheckValue3[c][r] = sum;
        m_dCheckValue4[c][r] = allow;
        if (g == nullptr)
            continue;
        WriteRowHead(*g, c, r);
        g->SetCellValue(r + 1, 5, std::fabs(m_dRowH[c][r]), "%6.2f", kNotEntered);
        if (methodA)
            g->SetCellValue(r + 1, 6, std::fabs(m_dRowM[c][r]), "%9.2f", kNotEntered);
        else
            g->SetTextMatrix(r + 1, 6, "***");
        WriteJudged(*g, r + 1, 7, sum, allow);
        g->SetCellValue(r + 1, 8, allow, "%9.2f", kNotEntered);
    }
    return EndResultGrid(g, 8);
}

// Returns τ = factor·P·1000/Ap, with factor 1 except in one round edge-pile branch. Missing D,
// non-positive h1, or an edge pile without an entered h2 ≥ 0 give not entered.
double CKuiHed::PunchingShear(double P, double D, double h1, double h2) const {
    const CDesignRecord* rec = m_pRecord;
    const bool hSteel = rec->m_nPileKind == kPileHSteel;
    // This is computed before the validity checks. An edge pile whose h2 is at least h1 falls back
    // to the full, non-edge area.
    const bool edge = rec->m_nEdgePile == 1 && IsEntered(h2) && h2 < h1;
    if (!IsEntered(D) || !Positive(h1) || (rec->m_nEdgePile == 1 && !(IsEntered(h2) && h2 >= 0.0)))
        return kNotEntered;
    const double F = P * 1000.0;
    double Ap;
    double factor = 1.0;
    if (!edge) {
        // For a round pile with D = 1000 and h1 = 500, Ap = π·1500·500 = 2356194.5. P = 1000 then
        // gives τ = 0.42.
        Ap = hSteel ? h1 * (4.0 * D + kHeadPi * h1) : kHeadPi * (D + h1) * h1;
    } else if (hSteel) {
        if (h1 / 2.0 > h2)
            Ap = h1 * ((std::asin(h2 / (h1 / 2.0)) + 0.7853981634) * h1 + 2.0 * D);
        else if (h2 <= h1 / std::sqrt(2.0))
            Ap = 2.3561944902 * h1 * h1 + 2.0 * D * h1;
        else
            Ap = h1 * ((kHeadPi - std::acos(h2 / h1)) * h1 + 2.0 * D);
    } else {
        // e is the h2 threshold that separates the middle and outer round edge-pile formulas.
        const double e = (std::sqrt(2.0) * (2.0 * h1 + D) - 2.0 * D) / 4.0;
        if (h1 / 2.0 > h2) {
            Ap = h1 * (D + h1) * (9.4247779608 - 4.0 * std::acos((D + 2.0 * h2) / (D + h1)));
            factor = 4.0;
        } else if (h2 <= e) {
            Ap = 2.3561944902 * (D + h1) * h1;
        } else {
            Ap = h1 * (D + h1) * (kHeadPi - std::acos((D + 2.0 * h2) / (D + 2.0 * h1)));
        }
    }
    // Catches zero, negative and NaN areas before they are divided into.
    if (!(Ap > 0.0))
        return kNotEntered;
    return OrUnset(factor * F / Ap);
}

int CKuiHed::CheckPunchingShear() {
    const CDesignRecord* rec = m_pRecord;
    const int c = 2;
    CKuiGrid* g = BeginResultGrid(2, 7);
    const double D = PileDiameter();
    const int rows = std::clamp(m_nRowCount, 0, kRows);
    for (int r = 0; r < rows; ++r) {
        const int k = KindOfRow(c, r);
        const double tau = PunchingShear(m_dRowN[c][r], D, KindLength(rec->m_dKindHeadToTop[k]),
                                         KindLength(rec->m_dKindFrontToSide[k]));
        // The allowable is the concrete shear value, with no row factor applied.
        const double allow = OrUnset(rec->m_dHeadConcShear);
        m_dCheckValue1[c][r] = tau;
        m_dCheckValue2[c][r] = allow;
        if (g == nullptr)
            continue;
        WriteRowHead(*g, c, r);
        g->SetCellValue(r + 1, 5, m_dRowN[c][r], "%9.2f", kNotEntered);
        WriteJudged(*g, r + 1, 6, tau, allow);
        g->SetCellValue(r + 1, 7, allow, "%9.2f", kNotEntered);
    }
    return EndResultGrid(g, 7);
}

int CKuiHed::CheckHorizontalPunchingShear() {
    const CDesignRecord* rec = m_pRecord;
    const int c = 3;
    CKuiGrid* g = BeginResultGrid(3, 7);
    const double D = PileDiameter();
    // Option 1 checks the concrete in front of the pile. Other options check the footing bars in
    // tension.
    const bool concrete = rec->m_nPunchOption == 1;
    const bool si = rec->m_nUnitSI != 0;
    const int rows = std::clamp(m_nRowCount, 0, kRows);
    for (int r = 0; r < rows; ++r) {
        const int k = KindOfRow(c, r);
        const double H = std::fabs(m_dRowH[c][r]);
        double value = kNotEntered;
        double allow;
        if (concrete) {
            const double h2 = KindLength(rec->m_dKindFrontToSide[k]);
            const double l = KindLength(rec->m_dKindEmbedLength[k]);
            if (IsEntered(D) && Positive(h2) && IsEntered(l) && l >= 0.0)
                value = OrUnset(H * 1000.0 / (h2 * (D + h2 + 2.0 * (h2 / 2.0 + l))));
            allow = OrUnset(rec->m_dHeadConcShear);
        } else {
            // The bar number becomes an integer only when it is one of the table's sizes.
            const double dia = rec->m_dKindFootingBarDia[k];
            const double n = rec->m_dKindFootingBarCount[k];
            // The upper bound keeps the diameter inside the short range before it is cast.
            const bool known = Positive(dia) && dia < 100.0;
            // -9999 fails the As > 0 test below, so unknown bars leave the value not entered.
            const double As = known ? RebarArea(static_cast<short>(dia), nullptr) : -9999.0;
            // As·n is in cm²: ×100 gives mm² in SI designs; kgf/cm² need no factor.
            if (As > 0.0 && Positive(n))
                value = OrUnset(H * 1000.0 / (As * n * (si ? 100.0 : 1.0)));
            const double factor = m_dRowFactor[c][r];
            // A row factor below 1.5 selects the normal allowable and any larger one the seismic
            // allowable. Both are then multiplied by the factor.
            allow = OrUnset(factor * (factor < 1.5 ? rec->m_dBarAllowNormal : rec->m_dBarAllowSeismic));
        }
        m_dCheckValue1[c][r] = value;
        m_dCheckValue2[c][r] = allow;
        if (g == nullptr)
            continue;
        WriteRowHead(*g, c, r);
        g->SetCellValue(r + 1, 5, m_dRowH[c][r], "%9.2f", kNotEntered);
        WriteJudged(*g, r + 1, 6, value, allow);
        g->SetCellValue(r + 1, 7, allow, "%9.2f", kNotEntered);
        // This header text is written only when at least one row exists.
        if (rec->m_nPunchOption == 2)
            g->SetTextMatrix(0, 7, "許容引張応力度\n(N/m㎡)");
    }
    return EndResultGrid(g, 7);
}

int CKuiHed::CheckPullOut() {
    const CDesignRecord* rec = m_pRecord;
    const int c = 4;
    CKuiGrid* g = BeginResultGrid(4, 7);
    const double D = PileDiameter();
    const int rows = std::clamp(m_nRowCount, 0, kRows);
    for (int r = 0; r < rows; ++r) {
        const int k = KindOfRow(c, r);
        double Ae = kNotEntered;
        double allow;
        // Steel pipes use an area grown from the pull-out depth, with an unscaled allowable. Other
        // piles use the embedded surface, perimeter times l, with the allowable scaled by the row
        // factor.
        if (rec->m_nPileKind == kPileSteelPipe) {
            const double ht = KindLength(rec->m_dKindPullOutDepth[k]);
            if (IsEntered(D) && Positive(ht))
                Ae = kHeadPi * (D + ht) * ht;
            allow = OrUnset(rec->m_dAllowBondA);
        } else {
            const double l = KindLength(rec->m_dKindEmbedLength[k]);
            if (IsEntered(D) && Positive(l))
                Ae = rec->m_nPileKind == kPileHSteel ? 4.0 * D * l : kHeadPi * D * l;
            allow = OrUnset(rec->m_dAllowBondA * m_dRowFactor[c][r]);
        }
        // The sign is flipped, so tension (negative N) gives a positive stress. Compression gives
        // a negative stress, which passes against a positive allowable.
        const double tau = IsEntered(Ae) ? OrUnset(-m_dRowN[c][r] * 1000.0 / Ae) : kNotEntered;
        m_dCheckValue1[c][r] = tau;
        m_dCheckValue2[c][r] = allow;
        if (g == nullptr)
            continue;
        WriteRowHead(*g, c, r);
        g->SetCellValue(r + 1, 5, m_dRowN[c][r], "%9.2f", kNotEntered);
        WriteJudged(*g, r + 1, 6, tau, allow);
        g->SetCellValue(r + 1, 7, allow, "%9.2f", kNotEntered);
    }
    return EndResultGrid(g, 7);
}

// ---- Values the design documentation reads by the index of its quantity.

double CKuiHed::ResultForce(int k, int r) const {
    // Out-of-range rows and unlisted k give 0. Indices 0, 2 and 4 are the axial forces of those
    // checks, 6 and 8 the horizontal forces of checks 1 and 3, and 11 the moment of check 1.
    if (r < 0 || r >= kRows)
        return 0.0;
    switch (k) {
    case 0:
        return m_dRowN[0][r];
    case 2:
        return m_dRowN[2][r];
    case 4:
        return m_dRowN[4][r];
    case 6:
        return m_dRowH[1][r];
    case 8:
        return m_dRowH[3][r];
    case 11:
        return m_dRowM[1][r];
    default:
        return 0.0;
    }
}

// k 0–4 gives the first value of check k, and k 5–9 the allowable of check k−5. Indices 11 and 16
// are the horizontal bearing sum and allowable, and any other index gives 0.
double CKuiHed::ResultCheck(int k, int r) const {
    if (r < 0 || r >= kRows)
        return 0.0;
    switch (k) {
    case 0:
        return m_dCheckValue1[0][r];
    case 1:
        return m_dCheckValue1[1][r];
    case 2:
        return m_dCheckValue1[2][r];
    case 3:
        return m_dCheckValue1[3][r];
    case 4:
        return m_dCheckValue1[4][r];
    case 5:
        return m_dCheckValue2[0][r];
    case 6:
        return m_dCheckValue2[1][r];
    case 7:
        return m_dCheckValue2[2][r];
    case 8:
        return m_dCheckValue2[3][r];
    case 9:
        return m_dCheckValue2[4][r];
    case 11:
        return m_dCheckValue3[1][r];
    case 16:
        return m_dCheckValue4[1][r];
    default:
        return 0.0;
    }
}

} // namespace zeko
