// Pile geometry of the bearing engine. A design with piles of different lengths describes the
// ground by boundary lines in a section through the footing; these routines find where every
// pile row crosses them, the strata along one row (or the footing centre), the stratum of a pile
// tip, and the embedment of every row (and of the wings of rotary piles) into the bearing
// stratum. A line a pile misses is refused rather than carried on as a not-entered level.
#include "calc/bearing/siji_calc.hpp"

#include "cross/cross.hpp"
#include "engine/strata_section.hpp"

#include <algorithm>
#include <cmath>

namespace zeko {

namespace {

// Half of pi, so that cos(kHalfPi − θ) and sin(kHalfPi − θ) give sin θ and cos θ for a rake angle
// θ measured from the vertical.
constexpr double kHalfPi = 1.570796326794895;

// Converts degrees to radians for the rake angles, which the record holds in degrees.
double Rad(double degrees) {
    return degrees * kPi / 180.0;
}

// The first crossing of a line (or segment, mode 0) with boundary line j, walked segment by
// segment until a node without x; false when there is none.
bool CrossBoundary(const CDesignRecord* r, int j, double x1, double y1, double x2, double y2, int mode,
                   double* x, double* y) {
    // The record's doubles are unaligned: read them by value, never through a double pointer.
    auto bx = [r, j](int k) { return +r->m_aStrataBoundary[j][k]; };
    // Each boundary row holds the node x values in its first 30 slots and the matching y values
    // from slot 30 on.
    auto by = [r, j](int k) { return +r->m_aStrataBoundary[j][30 + k]; };
    // k stops at 28, so k + 1 reaches at most node 29 and every segment joins two consecutive
    // nodes of the 30.
    for (int k = 0; k < 29; ++k) {
        // A node without x ends the line, so the walk stops and the function reports no crossing.
        if (!IsEntered(bx(k + 1)))
            break;
        // An entered but non-finite coordinate makes the whole line fail rather than skipping that
        // segment.
        if (!IsEnteredFinite(bx(k)) || !IsEnteredFinite(by(k)) || !IsEnteredFinite(bx(k + 1)) ||
            !IsEnteredFinite(by(k + 1)))
            return false;
        // Returns on the first segment that reports a crossing (-1), so *x and *y hold that point
        // and later segments are not tried.
        if (LineToLine(x1, y1, x2, y2, bx(k), by(k), bx(k + 1), by(k + 1), x, y, mode) == -1)
            return true;
    }
    return false;
}

// Perpendicular heads are used only for a multi-length design with a non-zero slope direction;
// RowCount makes the same choice, so row indices into these heads stay in range.
const GroupGeom* Heads(const CDesignRecord* r, bool multi) {
    return multi && r->m_nSlopeDir != 0 ? r->m_aPileHeadsPerp : r->m_aPileHeadsAxis;
}

int RowCount(const CDesignRecord* r, bool multi) {
    return multi && r->m_nSlopeDir != 0 ? r->m_nGroupRowsPerp : r->m_nGroupRowsAxis;
}

} // namespace

bool CrossBoundaryLine(const CDesignRecord& r, int j, double x1, double y1, double x2, double y2, int mode,
                       double* x, double* y) {
    // The index is checked against the array's first dimension, so an out-of-range boundary number
    // gives false instead of reading past the record.
    if (j < 0 || j >= static_cast<int>(sizeof r.m_aStrataBoundary / sizeof r.m_aStrataBoundary[0]))
        return false;
    return CrossBoundary(&r, j, x1, y1, x2, y2, mode, x, y);
}

// The head sits at x = −dPos, and at the footing's underside when measured from the ground,
// otherwise at y = 0; S is the row's pile length plus the projection, with row 0's length for a
// single-length design.
void SectionPileLine(const CDesignRecord& r, int row, bool multi, bool fromGround, double* hx, double* hy,
                     double* tx, double* ty) {
    const GroupGeom& head = Heads(&r, multi)[row];
    *hx = -head.dPos;
    *hy = fromGround ? -r.m_dFootingDepth : 0.0;
    const double S =
        (multi ? r.m_aGroupBearingPileLength[row] : r.m_aGroupBearingPileLength[0]) + r.m_dProjection;
    if (r.m_nRakedPile != 1) {
        *tx = *hx;
        *ty = *hy - S;
    } else {
        // The raked tip moves by S·sin θ towards negative x and S·cos θ down: for θ = 30° and S =
        // 10, tx = hx − 5 and ty = hy − 8.66.
        const double theta = Rad(head.dAngle);
        *tx = *hx - S * std::cos(kHalfPi - theta);
        *ty = *hy - S * std::sin(kHalfPi - theta);
    }
}

// The engine's pile line: a single-length design measures from the ground.
int CSijiCalc::PileLine(int row, bool multi, double* hx, double* hy, double* tx, double* ty) const {
    // fromGround is !multi, so a multi-length design's pile line starts at y = 0.
    SectionPileLine(*m_pDesign, row, multi, !multi, hx, hy, tx, ty);
    return 0;
}

// Every count and input is checked before any level is written, so a refusal leaves
// m_aPileBoundaryLevels as it was.
int CSijiCalc::SetPileGeometry() {
    CDesignRecord* r = m_pDesign;
    if (r->m_nLengthMode != 1)
        return 0;
    const int rows = RowCount(r, true);
    const int n = r->m_nStrataCount;
    if (rows < 1 || rows > 30)
        return Refuse("杭列数 (%d) が正しくありません。", rows);
    if (n < 0 || n > 30)
        return Refuse("地層数 (%d) が正しくありません。", n);
    for (int i = 0; i < rows; ++i)
        if (!IsEnteredFinite(Heads(r, true)[i].dPos) || !IsEnteredFinite(r->m_aGroupBearingPileLength[i]) ||
            !IsEnteredFinite(r->m_dProjection) || !IsEnteredFinite(r->m_dFootingDepth) ||
            (r->m_nRakedPile == 1 && !IsEnteredFinite(Heads(r, true)[i].dAngle)))
            return Refuse("杭列%dの位置または杭長が入力されていません。", i + 1);
    for (int i = 0; i < rows; ++i) {
        double hx, hy, tx, ty;
        PileLine(i, true, &hx, &hy, &tx, &ty);
        for (int j = 0; j < n; ++j) {
            double x, y;
            // The crossing height is stored less the footing depth; a boundary the pile misses is
            // stored as kNotEntered, and SetPileStrata later refuses it.
            r->m_aPileBoundaryLevels[i][j] =
                CrossBoundary(r, j, hx, hy, tx, ty, 2, &x, &y) ? y - r->m_dFootingDepth : kNotEntered;
        }
    }
    return 0;
}

// Pile −1 stands for the footing centre and is handed to DeriveCentreStrata; otherwise strata
// thicknesses come from that row's boundary levels.
int CSijiCalc::SetPileStrata(int pile) {
    CDesignRecord* r = m_pDesign;
    if (r->m_nLengthMode != 1)
        return 0;
    const int n = r->m_nStrataCount;
    if (n < 0 || n > 30)
        return Refuse("地層数 (%d) が正しくありません。", n);
    if (pile < -1 || pile >= RowCount(r, true) || pile >= 30)
        return Refuse("杭列 (%d) が正しくありません。", pile + 1);
    if (!IsEnteredFinite(r->m_dFootingDepth))
        return Refuse("底版下面の深さが入力されていません。");

    double thick[30];
    if (pile >= 0) {
        for (int j = 0; j < n; ++j) {
            const double level = r->m_aPileBoundaryLevels[pile][j];
            // The first stratum's top is taken at level 0.
            const double above = j == 0 ? 0.0 : r->m_aPileBoundaryLevels[pile][j - 1];
            if (!IsEnteredFinite(level) || !IsEnteredFinite(above))
                return Refuse("杭列%dが地層%dの境界線と交わりません。", pile + 1, j + 1);
            // The absolute difference makes the thickness independent of the sign of the stored
            // levels.
            thick[j] = std::fabs(level - above);
        }
    } else {
        const int missing = DeriveCentreStrata(*r);
        if (missing != 0)
            return Refuse("地層%dの境界線が底版中心 (x = 0) にかかっていません。", missing);
        return 0;
    }

    double depth = 0.0;
    for (int j = 0; j < n; ++j) {
        r->m_aStrata[j].dThickness = thick[j];
        depth += thick[j];
        // The N value sits at the middle of its stratum: thicknesses 2 and 3 give depths 1 and
        // 3.5; the corrected N is reset to the raw N.
        r->m_aNValues[j].dDepth = depth - thick[j] / 2.0;
        r->m_aNValues[j].dNCorrected = r->m_aNValues[j].dN;
    }
    return 0;
}

// Tries boundaries 0 to n − 2 with mode 0 and keeps the last one crossed, as j + 1; 0 when none is
// crossed or the pile index is out of range.
short CSijiCalc::FindTipRow(int pile) {
    const CDesignRecord* r = m_pDesign;
    const int n = std::clamp<int>(r->m_nStrataCount, 0, 30);
    if (pile < 0 || pile >= 30)
        return 0;
    double hx, hy, tx, ty;
    PileLine(pile, true, &hx, &hy, &tx, &ty);
    short result = 0;
    for (int j = 0; j <= n - 2; ++j) {
        double x, y;
        if (CrossBoundary(r, j, hx, hy, tx, ty, 0, &x, &y))
            result = static_cast<short>(j + 1);
    }
    return result;
}

EmbedmentFault FindEmbedmentLine(const CDesignRecord& r, EmbedmentLine* line) {
    line->multi = r.m_nLengthMode == 1;
    line->rows = RowCount(&r, line->multi);
    const int n = r.m_nStrataCount;
    // A single-length design adds one to the boundary number because b then counts the strata
    // summed above the bearing top; negative values become 0.
    line->b = std::max(line->multi ? r.m_nBearingBoundary : r.m_nBearingBoundary + 1, 0);
    if (line->rows < 1 || line->rows > 30)
        return EmbedmentFault::Rows;
    // A multi-length design needs b < n because b indexes a boundary line, while a single-length
    // one may sum all n strata.
    if (n < 1 || n > 30 || (line->multi ? line->b >= n : line->b > n))
        return EmbedmentFault::Boundary;
    // The bearing stratum's top of a single-length design, never above the footing's underside.
    double top = 0.0;
    for (int j = 0; j < line->b; ++j)
        top += r.m_aStrata[j].dThickness;
    // Thicknesses 2 and 3 with b = 2 give a top of 5 and ytop = −5; a footing depth of 6 would
    // give −6 instead.
    line->ytop = -std::max(top, +r.m_dFootingDepth);
    return EmbedmentFault::None;
}

bool PileRowEmbedment(const CDesignRecord& r, const EmbedmentLine& line, int row, double* embed) {
    const bool multi = line.multi;
    if (row < 0 || row >= line.rows || row >= 30)
        return false;
    const GroupGeom& head = Heads(&r, multi)[row];
    const double L = multi ? r.m_aGroupBearingPileLength[row] : r.m_aGroupBearingPileLength[0];
    if (!IsEnteredFinite(head.dPos) || !IsEnteredFinite(L) || !IsEnteredFinite(r.m_dProjection) ||
        !IsEnteredFinite(r.m_dFootingDepth) || !std::isfinite(line.ytop) ||
        (r.m_nRakedPile == 1 && !IsEnteredFinite(head.dAngle)))
        return false;
    const double rad = EffectiveDiameter(r.m_nPileKind, r.m_dDiameter, r.m_dColumnDiameter) / 2.0;
    if (!std::isfinite(rad))
        return false;
    // A raked pile with raked length mode 1 is measured vertically, so its length P is S·cos θ and
    // distances are vertical differences.
    const bool vertical = r.m_nRakedPile == 1 && r.m_nRakedLengthMode == 1;
    double hx, hy, tx, ty;
    SectionPileLine(r, row, multi, !multi, &hx, &hy, &tx, &ty);
    const double S = L + r.m_dProjection;
    const double P = vertical ? S * std::cos(Rad(head.dAngle)) : S;
    double far = kNotEntered;
    // Both edges of the pile, offset by the radius from its axis, are intersected; an edge that
    // misses fails the whole row.
    for (double d : {rad, -rad}) {
        double px, py, qx, qy, x, y;
        Parallel(hx, hy, tx, ty, d, &px, &py, &qx, &qy);
        bool hit;
        if (multi) {
            hit = CrossBoundaryLine(r, line.b, px, py, qx, qy, 2, &x, &y);
            // A crossing above y = 0 is moved down to 0.
            if (hit && y > 0.0)
                y = 0.0;
        } else {
            // The single-length bearing top is a horizontal segment at ytop from x = −100 to 100.
            hit = LineToLine(px, py, qx, qy, -100.0, line.ytop, 100.0, line.ytop, &x, &y, 1) == -1;
        }
        // An edge that misses the bearing top has no embedment to speak of.
        if (!hit)
            return false;
        const double dist = vertical ? std::fabs(py - y) : std::hypot(x - px, y - py);
        // The longer edge distance wins, so the embedment is the smaller one: P = 12 with edges at
        // 9 and 9.5 gives 2.5.
        far = std::max(far, dist);
    }
    *embed = P - far;
    return true;
}

// The rows of the section and the bearing line checked: 0, or -1 with the reason.
int CSijiCalc::BearingTop(EmbedmentLine* line) {
    const EmbedmentFault fault = FindEmbedmentLine(*m_pDesign, line);
    if (fault == EmbedmentFault::Rows)
        return Refuse("杭列数 (%d) が正しくありません。", line->rows);
    if (fault == EmbedmentFault::Boundary)
        return Refuse("支持層境界番号 (%d) が正しくありません。", m_pDesign->m_nBearingBoundary + 1);
    return 0;
}

// Every row is computed into a local array first, so one failing row leaves m_aGroupBearingEmbed
// unchanged.
int CSijiCalc::PileLevelGeometry() {
    CDesignRecord* r = m_pDesign;
    EmbedmentLine line;
    if (BearingTop(&line) != 0)
        return -1;
    const int rows = line.rows;
    double embed[30];
    for (int i = 0; i < rows; ++i)
        if (!PileRowEmbedment(*r, line, i, &embed[i]))
            return Refuse("杭列%dの杭が支持層の上面と交わりません。", i + 1);
    for (int i = 0; i < rows; ++i)
        r->m_aGroupBearingEmbed[i] = embed[i];
    return 0;
}

int CSijiCalc::RotaryPileLayers() {
    const CDesignRecord* r = m_pDesign;
    EmbedmentLine line;
    if (BearingTop(&line) != 0)
        return -1;
    const bool multi = line.multi;
    const int rows = line.rows, b = line.b;
    const double ytop = line.ytop;
    const bool raked = r->m_nRakedPile == 1;
    const bool vertical = raked && r->m_nRakedLengthMode == 1;
    const GroupGeom* heads = Heads(r, multi);
    const bool cross = multi && r->m_nSlopeDir != 0;

    double wing[30];
    for (int i = 0; i < rows; ++i) {
        double hx, hy, tx, ty;
        double S, P, factor = 1.0, x, y;
        bool hit;
        if (multi) {
            PileLine(i, true, &hx, &hy, &tx, &ty);
            S = r->m_aGroupBearingPileLength[i] + r->m_dProjection;
            // The rake angle across the section is read from the cross or axis table to match the
            // heads chosen above.
            const double c2 = std::cos(Rad(cross ? r->m_aRakeAngleCross[i] : r->m_aRakeAngleAxis[i]));
            P = vertical ? S * c2 : S;
            // factor = 1/c2 scales the section distance back to pile length: with c2 = 0.9, a
            // drawn 4.5 counts as 5.
            if (raked && heads[i].dAngle == 0.0) {
                // Leaning only across the section: the section shows the pile shortened by cos ②.
                tx = hx;
                ty = hy - S * c2;
                factor = 1.0 / c2;
            }
            hit = CrossBoundary(r, b, hx, hy, tx, ty, 2, &x, &y);
            if (hit && y > 0.0)
                y = 0.0;
        } else {
            // Every row with the first row's length and angle ①.
            hx = -heads[i].dPos;
            hy = -r->m_dFootingDepth;
            S = r->m_aGroupBearingPileLength[0] + r->m_dProjection;
            const double theta = raked ? Rad(heads[0].dAngle) : 0.0;
            tx = hx - S * std::cos(kHalfPi - theta);
            ty = hy - S * std::sin(kHalfPi - theta);
            // A non-raked pile overrides the trigonometric tip with an exactly vertical line.
            if (!raked) {
                tx = hx;
                ty = hy - S;
            }
            P = vertical ? S * std::cos(theta) : S;
            hit = LineToLine(hx, hy, tx, ty, -100.0, ytop, 100.0, ytop, &x, &y, 1) == -1;
        }
        if (!hit)
            return Refuse("杭列%dの杭が支持層の上面と交わりません。", i + 1);
        const double dist = vertical ? std::fabs(hy - y) : std::hypot(x - hx, y - hy) * factor;
        wing[i] = P - dist;
    }
    // Wing embedments are written only after every row has crossed the bearing top.
    for (int i = 0; i < rows; ++i)
        m_aWingEmbed[i] = wing[i];
    return 0;
}

} // namespace zeko
