// The boring log and the embedment figure. The record is packed: its fields are read by name
// into locals (never bound to a reference), and the boundary rows are written point by point.
#include "report/figures/chiso.hpp"

#include "cross/cross.hpp"
#include "platform/text.hpp"
#include "record/design_record.hpp"
#include "record/vocabulary.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zeko {

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr int kTableRows = 30;    // strata, layers, rows and pile groups
constexpr int kBoundaryRows = 31; // rows of the boundary-line table
constexpr int kRowPoints = 30;    // points of one boundary row

// Inclination of pile group g for the log: the bridge-axis rows unless a different-length design
// slopes perpendicular.
double GroupAngle(const CDesignRecord& r, int g) {
    const bool axis = r.m_nLengthMode == 0 || r.m_nSlopeDir == 0;
    return axis ? r.m_aGroupGeomAxis[g].dAngle : r.m_aGroupGeomPerp[g].dAngle;
}

// How many marks a count from the layer's size allows: none for a negative or NaN count.
int MarkCount(double count) {
    if (!(count >= 1.0))
        return 0;
    return count >= CChisoFigure::kMaxMarks ? CChisoFigure::kMaxMarks : static_cast<int>(count);
}

} // namespace

CChisoFigure::CChisoFigure() = default;

// ---------------------------------------------------------------------------------------------
// Boring log

void CChisoFigure::DrawBoringLog(CDC* pDC, CRect* rect, CSize* size, CDesignRecord* record, int zoom,
                                 BOOL half) {
    m_pDC = pDC;
    UpdateFonts(zoom);
    // The width is halved before the null checks, so with half set the caller's size changes even
    // when nothing is drawn; the log then takes the left half and the strata figure the right.
    if (half && size != nullptr)
        size->cx = size->cx / 2;
    // Any missing argument ends the call with nothing drawn, but the rebuild flag is still
    // cleared.
    if (pDC == nullptr || rect == nullptr || size == nullptr || record == nullptr) {
        m_bRebuild = 0;
        return;
    }
    const CDesignRecord& rec = *record;
    const int cx = size->cx, cy = size->cy;
    const int l = rect->left, t = rect->top;
    // Layout in pixels: X1 leaves a tenth of the width as left margin, T a 40-pixel top band, and
    // R and B are the chart's right and bottom edges. For cx = 800, cy = 1000 at (0, 0): X1 = 80,
    // T = 40, R = 720, B = 900.
    const int X1 = l + cx / 10;
    const int T = t + 40;
    const int R = X1 + cx - cx / 5;
    const int B = t + cy - cx / 8;
    // The chart origin sits a quarter of the chart width right of X1, leaving room for the pile
    // sketch, and an eighth of its height below T for the header. The example gives Xs = 240 and
    // Ys = 147.
    const int Xs = X1 + (R - X1) / 4;
    const int Ys = T + (B - T) / 8;

    // Depth range: the strata, the last N value, and the longest pile below the footing.
    const int strata = std::clamp<int>(rec.m_nStrataCount, 0, kTableRows);
    double dmax = 0.0;
    // dmax starts as the total stratum thickness, e.g. strata of 2, 3 and 5 give 10.
    for (int i = 0; i < strata; ++i)
        dmax += rec.m_aStrata[i].dThickness;
    const int nValues = std::clamp<int>(rec.m_nNValueCount, 0, 80);
    if (nValues > 0) {
        // Only the last entry's depth is compared, so a deeper entry earlier in the table does not
        // extend the range.
        const double last = rec.m_aNValues[nValues - 1].dDepth;
        if (last > dmax)
            dmax = last;
    }
    const int groups = rec.GetGroupCount();
    double lmax = 0.0;
    int gmax = 0;
    // The strict comparison keeps the first of several equally long groups as gmax; with no groups
    // lmax and gmax both stay 0.
    for (int g = 0; g < groups; ++g) {
        const double length = rec.m_adGroupPileLength[g];
        if (length > lmax) {
            lmax = length;
            gmax = g;
        }
    }
    const bool raked = rec.m_nRakedPiles != 0;
    // When raked piles are measured by the nonzero method, the vertical reach is the length times
    // the cosine of the longest group's inclination; otherwise c = 1.
    const double c =
        raked && rec.m_nRakedLengthMethod != 0 ? std::cos(GroupAngle(rec, gmax) * kPi / 180.0) : 1.0;
    const double F = rec.m_dFootingDepth;
    const double P = rec.m_dProjection;
    // The test uses the unreduced length, but the new range uses the vertical reach. F = 2, P =
    // 0.5, lmax = 20 and c = 1 give dmax = 22.5 when the strata and N values reach less.
    if (lmax + F + P > dmax)
        dmax = F + (lmax + P) * c;

    // Unset or zero thicknesses leave no depth to draw; every scale below would be infinite.
    if (std::isfinite(dmax) && dmax > 0.0) {
        // Pixels per depth unit downward, and 13 horizontal units across the chart: depth labels
        // in 0–3, the log in 3–6 and N values in 6–13.
        m_dScaleY = (B - Ys) / dmax;
        m_dScaleX = (R - Xs) / 13.0;
        pDC->SetBkColor(RGB(255, 255, 255));
        // From here chart coordinates are relative to (Xs, Ys), so the header at y = −2..0 lies
        // above the chart.
        const CPoint oldOrigin = pDC->SetViewportOrg(Xs, Ys);

        // Header.
        Line(0, -2, 0, 0);
        Line(0, -2, 13, -2);
        Line(13, -2, 13, 0);
        TextAt(ScaleX(0.4), ScaleY(-1.8), "深　度", kBlack, 0);
        Line(3, -2, 3, 0);
        TextAt(ScaleX(3.4), ScaleY(-1.8), "柱状図", kBlack, 0);
        Line(6, -2, 6, 0);
        TextAt(ScaleX(8.0), ScaleY(-1.8), "Ｎ　値", kBlack, 0);
        Line(6, -1, 13, -1);
        // N is plotted at x = 6 + N/10, so the label at x = 11 marks N = 50.
        TextAt(ScaleX(11.0), -m_nFontSize - 2, "50", kBlack, 0);

        // Pile sketch left of the log: footing base, pile, each group's tip and the ground.
        const double W = 13.0 / (R - Xs) * (Xs - X1);
        Line(-W, 0, 0, 0);
        Line(-W, 0, -W, dmax);
        Line(-W, dmax, 0, dmax);
        Line(-W, F, -0.2, F);
        // The pile shaft reaches down to F + (lmax + P)·c, the longest group's vertical reach.
        Box(-0.65 * W, F, -0.45 * W, F + (lmax + P) * c);
        // Different-length designs mark each group's tip across the shaft. With raked piles each
        // tip uses its own inclination's cosine, and the constant converts degrees to radians.
        if (rec.m_nLengthMode != 0) {
            for (int g = 0; g < groups; ++g) {
                const double length = rec.m_adGroupPileLength[g];
                const double factor = raked ? std::cos(GroupAngle(rec, g) * 0.017453292519943278) : 1.0;
                const double y = F + (P + length) * factor;
                Line(-0.65 * W, y, -0.45 * W, y);
            }
        }
        // A wider mark at the reduced projection depth, drawn only when it is positive.
        if (c * P > 0.0)
            Line(-0.75 * W, F + c * P, -0.35 * W, F + c * P);

        Box(0, 0, 13, dmax);
        Box(3, 0, 6, dmax);

        // A tick at every whole depth, longer at multiples of 5; kMaxSteps bounds the count for a
        // very deep range.
        for (int i = 1; i <= dmax && i <= kMaxSteps; ++i)
            Line(0, i, i % 5 == 0 ? 0.7 : 0.3, i);
        // Labels go every 5 depth units beyond a 10-unit range and every unit otherwise: dmax = 23
        // gives 5, 10, 15 and 20. Each label is raised half a font height to centre it on its
        // tick.
        const int step = dmax > 10.0 ? 5 : 1;
        for (int i = step, n = 0; i <= dmax && n < kMaxSteps; i += step, ++n)
            TextAt(ScaleX(0.8), ScaleY(i) - m_nFontSize / 2, Format("%d", i), kBlack, 0);

        CPen grid(PS_DOT, 1, kBlue);
        const CPen* oldPen = pDC->SelectObject(&grid);
        // Dotted blue verticals at x = 7..12, i.e. N = 10 to 60.
        for (int j = 1; j <= 6; ++j)
            Line(6 + j, 0, 6 + j, dmax);
        pDC->SelectObject(oldPen);

        // Soil layers, hatched by soil kind.
        const double k = (B - Ys) / dmax;
        // The factors of 3 cancel to (X1 − Xs) / 13. X1 lies left of Xs, so e is negative, which
        // only flips the direction of the symmetric marks that use it.
        const double e = (X1 - Xs) * 3.0 / 13.0 / 3.0;
        double z = 0.0;
        for (int i = 0; i < strata; ++i) {
            const double thickness = rec.m_aStrata[i].dThickness;
            z += thickness;
            // No boundary is drawn at or below the range's bottom, where the frame closes the log.
            // Each line starts at 2.5, so it also crosses the edge of the depth column.
            if (z < dmax)
                Line(2.5, z, 6, z);
            HatchLayer(rec.m_aStrata[i].nSoil, z - thickness, z, k, e, dmax);
        }

        // N values, measured and corrected, at most 70 on the chart's right edge.
        const auto point = [&](int i, bool corrected) {
            double n = corrected ? rec.m_aNValues[i].dNCorrected : rec.m_aNValues[i].dN;
            // Values above 70 are pinned so the point stays on the right edge at x = 13.
            if (n > 70.0)
                n = 70.0;
            return std::pair<double, double>(6.0 + n / 10.0, rec.m_aNValues[i].dDepth);
        };
        CPen dotted(PS_DOT, 1, kBlack);
        // Pass 0 plots measured N with the current pen, and pass 1 the corrected N with a dotted
        // pen. Each pass circles every point and joins neighbours; with no values both passes are
        // skipped.
        for (int pass = 0; pass < 2 && nValues > 0; ++pass) {
            const bool corrected = pass == 1;
            const auto first = point(0, corrected);
            Circle(first.first, first.second, 0.15);
            // A null old pen marks the measured pass, whose pen is left as it was.
            const CPen* old = corrected ? pDC->SelectObject(&dotted) : nullptr;
            for (int i = 1; i < nValues; ++i) {
                const auto a = point(i - 1, corrected);
                const auto b = point(i, corrected);
                Circle(b.first, b.second, 0.15);
                Line(a.first, a.second, b.first, b.second);
            }
            if (old != nullptr)
                pDC->SelectObject(old);
        }

        // Restored before the strata figure, so that figure draws in unshifted device coordinates.
        pDC->SetViewportOrg(oldOrigin.x, oldOrigin.y);
    }

    // The strata figure is drawn by a separate figure object at zoom 100, so this object's members
    // stay as the log set them. Its rectangle starts at x = rect->right / 2 and y = 40 whatever
    // rect's own left and top are.
    if (half) {
        CChisoFigure strataFigure;
        CRect right(rect->right / 2, 40, rect->right, rect->bottom - cx / 8);
        CSize rightSize(cx, cy - 40 - cx / 8);
        strataFigure.DrawStrata(pDC, &right, &rightSize, record, 100, 0);
    }
    m_bRebuild = 0;
}

// Dispatches on the stratum's soil code. Codes 14–21 overlay two patterns, code 12 and unknown
// codes leave the layer blank, and codes 4 and 5 share the diagonal pattern, dotted for 4 and
// solid for 5.
void CChisoFigure::HatchLayer(int code, double top, double bottom, double k, double e, double depthRange) {
    switch (code) {
    case 1:
        HatchCobbles(top, bottom, k);
        break;
    case 2:
        HatchGravel(top, bottom, k);
        break;
    case 3:
        HatchSand(top, bottom, k);
        break;
    case 4: {
        CPen dotted(PS_DOT, 1, kBlack);
        const CPen* old = m_pDC->SelectObject(&dotted);
        HatchCohesive(top, bottom, k);
        m_pDC->SelectObject(old);
        break;
    }
    case 5:
        HatchCohesive(top, bottom, k);
        break;
    case 6:
        HatchSilt(top, bottom, k, e);
        break;
    case 7:
        HatchClay(top, bottom, k);
        break;
    case 8:
        HatchLoam(top, bottom, k);
        break;
    case 9:
        HatchOrganic(top, bottom, k, e);
        break;
    case 10:
        HatchShells(top, bottom, k, depthRange);
        break;
    case 11: {
        // Code 11 fills the whole log column, x = 3..6, between the layer's top and bottom.
        const CRect band(ScaleX(3), ScaleY(top), ScaleX(6), ScaleY(bottom));
        CBrush fill(kBlack);
        m_pDC->FillRect(&band, &fill);
        break;
    }
    case 12:
        break; // hard rock stays white
    case 13:
        HatchSoftRock(top, bottom, k);
        break;
    case 14:
        HatchGravel(top, bottom, k);
        HatchClay(top, bottom, k);
        break;
    case 15:
        HatchGravel(top, bottom, k);
        HatchSand(top, bottom, k);
        break;
    case 16:
        HatchGravel(top, bottom, k);
        HatchLoam(top, bottom, k);
        break;
    case 17:
        HatchGravel(top, bottom, k);
        HatchCohesive(top, bottom, k);
        break;
    case 18:
        HatchSand(top, bottom, k);
        HatchClay(top, bottom, k);
        break;
    case 19:
        HatchSand(top, bottom, k);
        HatchLoam(top, bottom, k);
        break;
    case 20:
        HatchOrganic(top, bottom, k, e);
        HatchClay(top, bottom, k);
        break;
    case 21:
        HatchShells(top, bottom, k, depthRange);
        HatchClay(top, bottom, k);
        break;
    default:
        break;
    }
}

void CChisoFigure::HatchClay(double top, double bottom, double k) {
    // Lines run every 8 pixels, starting one spacing below the top. The negated test also ends the
    // loop on NaN, and kMaxSteps caps it for a thick layer.
    const double s = 8.0 / k;
    for (int i = 1; i <= kMaxSteps; ++i) {
        const double y = top + i * s;
        if (!(y <= bottom))
            break;
        Line(3, y, 6, y);
    }
}

// Clips a diagonal running from (3, y1) to (6, y1 − 3), i.e. 3 depth units over the log's 3
// columns, to the band top..bottom by sliding each out-of-band end along the line. For top = 10,
// bottom = 12, y1 = 13: x1 = 3 + 1 = 4 and y1 = 12, giving (4, 12)–(6, 10).
void CChisoFigure::ClipDiagonal(double& x1, double& y1, double& x2, double& y2, double top, double bottom) {
    const double t = bottom - top;
    // With both ends outside, the line crosses the whole band: it enters at the bottom and leaves
    // at the top t = bottom − top columns further right.
    if (y2 < top && y1 > bottom) {
        x1 = 3 + y1 - bottom;
        x2 = x1 + t;
        y1 = bottom;
        y2 = top;
    } else if (y2 < top) {
        // This equals 3 + y1 − top, where the line reaches the top.
        x2 = 3 + y1 - bottom + t;
        y2 = top;
    } else if (y1 > bottom) {
        x1 = 3 + y1 - bottom;
        y1 = bottom;
    }
}

void CChisoFigure::HatchCohesive(double top, double bottom, double k) {
    const double s = 8.0 / k;
    for (int i = 1; i <= kMaxSteps; ++i) {
        const double y = top + i * s;
        // The loop continues while the line's upper end is still above the bottom; early lines are
        // clipped at the top and late ones at the bottom.
        if (!(y - 3 <= bottom))
            break;
        double x1 = 3, y1 = y, x2 = 6, y2 = y - 3;
        ClipDiagonal(x1, y1, x2, y2, top, bottom);
        Line(x1, y1, x2, y2);
    }
}

void CChisoFigure::HatchSoftRock(double top, double bottom, double k) {
    // Soft rock crosses the cohesive diagonals with the opposite slope, from (3, y − 3) down to
    // (6, y), clipped inline below.
    HatchCohesive(top, bottom, k);
    const double s = 8.0 / k;
    for (int i = 1; i <= kMaxSteps; ++i) {
        const double y = top + i * s;
        if (!(y - 3 <= bottom))
            break;
        double x1 = 3, y1 = y - 3, x2 = 6, y2 = y;
        if (y1 < top) {
            // Moves the start along the line to where it meets the top: top = 10 and y = 11 give
            // x1 = 5.
            x1 = 3 + top - (y - 3);
            y1 = top;
        }
        if (y2 > bottom) {
            // Pulls the end back to the bottom: y = 13 with bottom = 12 gives x2 = 5.
            x2 = 6 - (y - bottom);
            y2 = bottom;
        }
        Line(x1, y1, x2, y2);
    }
}

void CChisoFigure::HatchLoam(double top, double bottom, double k) {
    // Zigzag rows run every 8 pixels, each swinging h = 2 pixels above and below its row.
    const double s = 8.0 / k;
    const double h = 2.0 / k;
    for (int i = 1; i <= kMaxSteps; ++i) {
        const double y = top + i * s;
        if (!(y <= bottom))
            break;
        // Seven segments, each 0.4 units wide, cover x = 3.0..5.8 and alternate rising and
        // falling, so neighbours meet end to end in one zigzag.
        for (int m = 0; m < 7; ++m) {
            const double xx = 3.4 + 0.4 * m;
            const bool odd = m % 2 == 0; // the first, third, … segment
            Line(xx, odd ? y - h : y + h, xx - 0.4, odd ? y + h : y - h);
        }
    }
}

void CChisoFigure::HatchSilt(double top, double bottom, double k, double e) {
    // Rows of five crosses at x = 3.5..5.5, 10 pixels apart, with each arm reaching 2 pixels from
    // its centre vertically.
    const double dx = 2.0 / e, dy = 2.0 / k;
    for (int i = 1; i <= kMaxSteps; ++i) {
        const double y = top + i * 10.0 / k;
        if (!(y <= bottom))
            break;
        for (int m = 0; m < 5; ++m) {
            const double x = 3.5 + 0.5 * m;
            Line(x - dx, y - dy, x + dx, y + dy);
            Line(x - dx, y + dy, x + dx, y - dy);
        }
    }
}

void CChisoFigure::HatchOrganic(double top, double bottom, double k, double e) {
    // A tuft is a V with its point at (x, base) and arms 8 pixels tall.
    const auto tuft = [&](double x, double base) {
        Line(x - 1.0 / e, base - 8.0 / k, x, base);
        Line(x, base, x + 1.0 / e, base - 8.0 / k);
    };
    for (int i = 1; i <= kMaxSteps; ++i) {
        // Rows run 20 pixels apart; each has two tufts 1 pixel above y and three staggered tufts 9
        // pixels above it.
        const double y = top + i * 20.0 / k;
        if (!(y <= bottom))
            break;
        for (double x : {4.0, 5.0})
            tuft(x, y - 1.0 / k);
        for (double x : {3.7, 4.4, 5.1})
            tuft(x, y - 9.0 / k);
    }
}

// Places n random marks of size d in the log column. For Random() values between 0 and 1, each
// centre stays d/2 inside x = 3..6 and inside the layer's depth band.
void CChisoFigure::Scatter(double top, double bottom, double d, double count) {
    const double t = bottom - top;
    const int n = MarkCount(count);
    for (int i = 0; i < n; ++i) {
        const double x = Random() * (3 - d) + 3 + d / 2;
        const double y = Random() * (t - d) + top + d / 2;
        Circle(x, y, d);
    }
}

void CChisoFigure::HatchCobbles(double top, double bottom, double k) {
    const double t = bottom - top;
    // About one mark per 7 pixels of layer height: a 1.4-unit layer at k = 50 is 70 pixels and
    // gets 10 marks. Layers thinner than 0.6 get the smaller size.
    Scatter(top, bottom, t < 0.6 ? 0.2 : 0.3, t * k / 7.0);
}

void CChisoFigure::HatchGravel(double top, double bottom, double k) {
    const double t = bottom - top;
    // A coarse set at one mark per 7 pixels, then a finer set at half the size and one per 5
    // pixels.
    const double d = t < 0.4 ? 0.1 : 0.2;
    Scatter(top, bottom, d, t * k / 7.0);
    Scatter(top, bottom, d / 2, t * k / 5.0);
}

void CChisoFigure::HatchSand(double top, double bottom, double k) {
    // A metafile is printed larger than the screen shows it: its dots are twice as big.
    const double d = m_pDC->IsMetafile() ? 0.1 : 0.05;
    // Two dots per pixel of height, so a 70-pixel layer asks for 140, cut to kMaxMarks.
    Scatter(top, bottom, d, (bottom - top) * k / 0.5);
}

void CChisoFigure::HatchShells(double top, double bottom, double k, double depthRange) {
    // Shells grow with the depth range: dmax = 50 gives g = 3, and dmax = 0 gives 1.
    const double g = 2.0 * depthRange / 50.0 + 1.0;
    for (double x : {3.75, 5.25}) {
        for (int m : {0, 5, 10}) {
            // Three circles per column sit at mid-depth and lower by 0.04·k·g and 0.08·k·g, never
            // below the bottom. Radii shrink by m, and a negative radius becomes 0.1.
            double y = (top + bottom) / 2 + m * 0.008 * k * g;
            if (y > bottom)
                y = bottom;
            double r = k / 70.0 * g - m;
            if (r < 0)
                r = 0.1;
            Circle(x, y, r);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Embedment figure

namespace {

// A pile in the embedment figure's units, with y upward from the footing base, so tips have
// negative y.
struct PileLine {
    double xt, yt, xb, yb;
    double lr; // the pile's length without the projection
};

// A pile from its head at (x, 0) with inclination `angle` (degrees from the vertical).
PileLine MakePile(double x, double angle, double length, double lr, bool raked) {
    // Vertical by default: the tip lies straight below the head at y = −length.
    PileLine p{x, 0.0, x, -length, lr};
    if (raked) {
        // a is 90° minus the inclination, in radians, so the tip moves left by length·sin(angle).
        // Angle 10° and length 10 put the tip at (x − 1.74, −9.85).
        const double a = 1.570796326794895 - angle * 3.14159265358979 / 180.0;
        p.xb = x - std::cos(a) * length;
        p.yb = 0.0 - std::sin(a) * length;
    }
    return p;
}

// One boundary row as a polyline of at most kRowPoints points; Add ignores points beyond that.
struct Row {
    double x[kRowPoints];
    double y[kRowPoints];
    int count = 0;
    void Add(double px, double py) {
        if (count < kRowPoints) {
            x[count] = px;
            y[count] = py;
            ++count;
        }
    }
};

} // namespace

// Clips segment a–b to the band xmin..xmax. An end beyond a side is replaced by the crossing
// LineToLine finds with that side, drawn from ymax to ymin. Returns false when the segment lies
// wholly outside the band or a needed crossing is not found.
bool CChisoFigure::ClipBoundary(double ax, double ay, double bx, double by, double xmin, double xmax,
                                double ymin, double ymax, double* x1, double* y1, double* x2, double* y2) {
    // The band's side at `x`, where the segment crosses it between ymin and ymax.
    const auto cross = [&](double x, double* px, double* py) {
        return LineToLine(ax, ay, bx, by, x, ymax, x, ymin, px, py, 2) != 0;
    };
    const auto inside = [&](double x) { return xmin <= x && x <= xmax; };
    // A segment running leftward is clipped as the same segment running rightward, so that an
    // end beyond the band is never drawn whichever way the row runs.
    if (ax > bx) {
        // The outputs are swapped too, so (x1, y1) stays the end that came from a.
        const bool kept = ClipBoundary(bx, by, ax, ay, xmin, xmax, ymin, ymax, x2, y2, x1, y1);
        return kept;
    }
    *x1 = ax, *y1 = ay, *x2 = bx, *y2 = by;
    if (inside(ax) && inside(bx))
        return true;
    // A segment spanning the band from side to side has both ends replaced.
    if (ax <= xmin && bx >= xmax)
        return cross(xmin, x1, y1) && cross(xmax, x2, y2);
    // After the swap ax ≤ bx, so two outside ends that do not span the band lie on the same side.
    if (!inside(ax) && !inside(bx))
        return false;
    // Only a lies left of the band, so it moves to the crossing at xmin.
    if (ax < xmin && bx > xmin && !cross(xmin, x1, y1))
        return false;
    if (ax < xmax && bx > xmax && !cross(xmax, x2, y2))
        return false;
    return true;
}

// Draws the footing in elevation with its piles, layer boundaries and dimensions, scaled to fit
// rect. It also writes derived boundary rows into the record, so the record is changed here.
void CChisoFigure::DrawStrata(CDC* pDC, CRect* rect, CSize* size, CDesignRecord* record, int zoom, int flag) {
    (void)size;
    (void)flag;
    m_pDC = pDC;
    UpdateFonts(zoom);
    // Unlike the log, size may be null here because it is never read.
    if (pDC == nullptr || rect == nullptr || record == nullptr)
        return;
    CDesignRecord& rec = *record;

    LOGFONT log;
    log.lfHeight = 12;
    log.lfWeight = 400;
    log.lfCharSet = SHIFTJIS_CHARSET;
    log.lfFaceName = "ＭＳ　Ｐゴシック";
    CFont plain(log);
    const CFont* oldFont = pDC->SelectObject(&plain);
    const CPen* oldPen = pDC->CurrentPen();

    const double l = rect->left, t = rect->top, r = rect->right, bt = rect->bottom;
    // Leaves 10% of the width and 10 pixels of the height as margin.
    const double W0 = (r - l) * 0.9;
    const double H0 = bt - t - 10;
    const double hf = rec.m_dFigHf, b = rec.m_dFigB, e = rec.m_dFigE, bp = rec.m_dFigBp;
    const double F = rec.m_dFootingDepth, P = rec.m_dProjection;
    // The extent starts as the footing, ±b wide and from the base at 0 up to its height hf, and
    // grows below to take in every pile tip.
    double xmin = -b, xmax = b, ymin = 0.0, ymax = hf;

    const bool strata = rec.m_nStrataCount != 0;
    const bool different = rec.m_nLengthMode != 0;
    const bool raked = rec.m_nRakedPiles != 0;
    // A different-length design sloping perpendicular is drawn across the perpendicular rows.
    const bool perp = different && rec.m_nSlopeDir == 1;

    // Pile lines, heads on the footing base.
    std::vector<PileLine> piles;
    // Without strata, piles come from the row tables and are drawn at their bare length. With
    // strata they come from the group geometry and are drawn with P added, while lr keeps the bare
    // length.
    if (!strata) {
        const int rows = std::clamp<int>(perp ? rec.m_nRowsPerp : rec.m_nRowsAxis, 0, kTableRows);
        for (int i = 0; i < rows; ++i) {
            const double distance = perp ? rec.m_aRowsPerp[i].dDistance : rec.m_aRowsAxis[i].dDistance;
            const double angle = rec.m_aRowAngles[i][perp ? 1 : 0];
            // A uniform-length design reads the first entry for every row; heads sit at x =
            // −distance.
            const double length = rec.m_adGroupLength[different ? i : 0];
            piles.push_back(MakePile(-distance, angle, length, length, raked));
        }
    } else {
        const int rows = std::clamp<int>(perp ? rec.m_nGroupRowsPerp : rec.m_nGroupRowsAxis, 0, kTableRows);
        for (int i = 0; i < rows; ++i) {
            const double pos = perp ? rec.m_aGroupGeomPerp[i].dPos : rec.m_aGroupGeomAxis[i].dPos;
            const double angle = perp ? rec.m_aGroupGeomPerp[i].dAngle : rec.m_aGroupGeomAxis[i].dAngle;
            const double length = rec.m_adGroupPileLength[different ? i : 0];
            piles.push_back(MakePile(-pos, angle, length + P, length, raked));
        }
    }
    for (const PileLine& p : piles) {
        xmin = std::min(xmin, p.xb);
        xmax = std::max(xmax, p.xb);
        ymin = std::min(ymin, p.yb);
        ymax = std::max(ymax, p.yb);
    }

    // Boundary rows: derived and stored, or the entered rows of a different-length design with
    // bearing strata.
    std::vector<Row> rows;
    int n = 0;
    if (strata) {
        n = std::clamp<int>(rec.m_nStrataCount, 0, kTableRows);
        rows.resize(n);
        if (!different) {
            // For uniform-length strata, flat rows span ±100, each one stratum lower than the
            // last, starting from the ground at y = F. F = 2 with thicknesses 1.5 and 3 gives rows
            // at 0.5 and −2.5.
            double y = F;
            for (int i = 0; i < n; ++i) {
                y -= rec.m_aStrata[i].dThickness;
                rows[i].Add(-100.0, y);
                rows[i].Add(100.0, y);
            }
        } else {
            for (int i = 0; i < n; ++i) {
                for (int j = 0; j < kRowPoints; ++j) {
                    const double px = rec.m_aBoundaryLines[i].x[j], py = rec.m_aBoundaryLines[i].y[j];
                    // Copies entered points up to the first unentered coordinate.
                    if (!IsEntered(px) || !IsEntered(py))
                        break;
                    rows[i].Add(px, py);
                }
            }
        }
    } else {
        // Without strata there is one row more than there are layers. Row t lies at the bottom of
        // layer t, and row n sums one entry further, which adds nothing when n = 30.
        n = std::clamp<int>(rec.m_nLayers, 0, kTableRows);
        rows.resize(n + 1);
        const int groups = different ? rec.GetGroupCount() : 1;
        // Depth of boundary t of group g; the row beyond the last layer adds nothing past the table.
        const auto depth = [&](int g, int t) {
            double sum = 0.0;
            for (int j = 0; j <= t && j < kTableRows; ++j)
                sum += different ? rec.m_aPileLayers[g].dThickness[j] : rec.m_aLayers[j].dThickness;
            return -sum;
        };
        for (int t = 0; t <= n; ++t) {
            Row& row = rows[t];
            if (!different) {
                row.Add(-100.0, depth(0, t));
                row.Add(100.0, depth(0, t));
                continue;
            }
            // The start, at most 28 crossings with the pile lines that exist, the end.
            row.Add(-100.0, depth(0, t));
            const int crossings = std::min<int>(groups, static_cast<int>(piles.size()));
            // One slot stays free for the end point, and a group adds a point only where
            // LineToLine reports its pile line crossing that group's boundary depth.
            for (int g = 0; g < crossings && row.count < kRowPoints - 1; ++g) {
                const PileLine& p = piles[g];
                const double y = depth(g, t);
                double X = 0.0, Y = 0.0;
                if (LineToLine(p.xt, p.yt, p.xb, p.yb, -100.0, y, 100.0, y, &X, &Y, 1) != 0)
                    row.Add(X, Y);
            }
            // max keeps the index at 0 when there are no groups.
            row.Add(100.0, depth(std::max(groups - 1, 0), t));
        }
    }
    // Derived rows are stored in the record, while the entered rows of a different-length design
    // with strata stay as entered. A stored row with fewer than kRowPoints points is closed by an
    // unentered marker.
    if (!(strata && different)) {
        for (int i = 0; i < static_cast<int>(rows.size()) && i < kBoundaryRows; ++i) {
            const Row& row = rows[i];
            for (int j = 0; j < row.count; ++j) {
                rec.m_aBoundaryLines[i].x[j] = row.x[j];
                rec.m_aBoundaryLines[i].y[j] = row.y[j];
            }
            if (row.count < kRowPoints) {
                rec.m_aBoundaryLines[i].x[row.count] = kNotEntered;
                rec.m_aBoundaryLines[i].y[row.count] = kNotEntered;
            }
        }
    }

    // Adds a margin of b on each side of the piles; with strata, the ground at y = F is kept in
    // view.
    xmax += b;
    xmin -= b;
    if (strata && F > ymax)
        ymax = F;

    // One scale serves both axes, the tighter of the two fits, so shapes keep their proportions. X
    // centres the extent horizontally, and Y flips y so higher values are drawn higher. An extent
    // of −3..3 across W0 = 540 allows 90 pixels per unit.
    const double s = std::min(W0 / (xmax - xmin), H0 / (ymax - ymin));
    const double cxd = (l + r) / 2, cyd = (t + bt) / 2;
    const auto X = [&](double x) { return cxd + s * (x - (xmin + xmax) / 2); };
    const auto Y = [&](double y) { return cyd + s * (ymax + ymin) / 2 - s * y; };
    const auto moveTo = [&](double x, double y) { pDC->MoveTo(ToDevice(x), ToDevice(y)); };
    const auto lineTo = [&](double x, double y) { pDC->LineTo(ToDevice(x), ToDevice(y)); };
    const auto line = [&](double x1, double y1, double x2, double y2) {
        moveTo(x1, y1);
        lineTo(x2, y2);
    };

    // Ground, footing and column.
    CPen black(PS_SOLID, 1, kBlack);
    pDC->SelectObject(&black);
    // With strata the ground line sits at the footing depth above the base; without strata it sits
    // at the base itself.
    const double Yg = strata ? Y(F) : Y(0);
    line(X(xmin), Yg, X(xmax), Yg);
    moveTo(X(-b), Y(hf));
    lineTo(X(-b), Y(0));
    // perp switches both end labels to the other pair.
    pDC->TextOut(ToDevice(X(-b) - 30), ToDevice(Y(0)) + 1, perp ? "左側" : "前趾");
    lineTo(X(b), Y(0));
    pDC->TextOut(ToDevice(X(b)) + 6, ToDevice(Y(0)) + 1, perp ? "右側" : "後趾");
    lineTo(X(b), Y(hf));
    // The column rises to the footing top, or with strata to the ground if that is higher, then 10
    // pixels further.
    const double Ytop = !strata ? Y(hf) : (hf <= F ? Y(F) : Y(hf));
    moveTo(X(-b), Y(hf));
    lineTo(X(e - bp / 2), Y(hf));
    lineTo(X(e - bp / 2), Ytop - 10);
    moveTo(X(e + bp / 2), Ytop - 10);
    lineTo(X(e + bp / 2), Y(hf));
    lineTo(X(b), Y(hf));

    CPen ground(PS_DASHDOT, 1, RGB(100, 200, 100));
    // A dash-dot line at depth P below the base, drawn only for a nonzero projection.
    if (P != 0.0) {
        pDC->SelectObject(&ground);
        line(X(-b), Y(-P), X(b), Y(-P));
    }

    // Dimensions.
    CPen blue(PS_SOLID, 1, kBlue);
    pDC->SelectObject(&blue);
    const auto arrow = [&](double x, double y, double dx1, double dy1, double dx2, double dy2) {
        line(x, y, x + dx1, y + dy1);
        line(x, y, x + dx2, y + dy2);
    };
    // The width dimension sits 25 pixels above the column top, and its label shows 2b in
    // thousandths: b = 2.5 prints 5000.
    const double Yw = Ytop - 25;
    line(X(-b), Y(hf) - 2, X(-b), Yw - 2);
    line(X(b), Y(hf) - 2, X(b), Yw - 2);
    line(X(-b), Yw, X(b), Yw);
    arrow(X(-b), Yw, 5, 2, 5, -2);
    arrow(X(b), Yw, -5, 2, -5, -2);
    CenterText('H', ToDevice((X(-b) + X(b)) / 2), ToDevice(Yw - 15), Format("%d", ToDevice(b * 2 * 1000)),
               kBlack, 0);

    // The height dimension sits 50 pixels left of the footing and is labelled hf in thousandths.
    const double xh = X(-b) - 50;
    line(X(-b) - 2, Y(hf), xh - 2, Y(hf));
    line(X(-b) - 2, Y(0), xh - 2, Y(0));
    line(xh, Y(hf), xh, Y(0));
    arrow(xh, Y(hf), 2, 5, -2, 5);
    arrow(xh, Y(0), 2, -5, -2, -5);
    CenterText('V', ToDevice(xh - 17), ToDevice((Y(hf) + Y(0)) / 2), Format("%d", ToDevice(hf * 1000)),
               kBlack, 0);

    // The depth dimension runs between ground and base, 55 pixels to the right, and is drawn only
    // when F is entered.
    if (IsEntered(F)) {
        const double xf = X(b) + 55;
        line(X(b) + 2, Y(0), xf + 2, Y(0));
        line(xf, Yg, xf, Y(0));
        arrow(xf, Yg, 2, 5, -2, 5);
        arrow(xf, Y(0), 2, -5, -2, -5);
        CenterText('V', ToDevice(xf - 17), ToDevice((Yg + Y(0)) / 2), Format("%d", ToDevice(F * 1000)),
                   kBlack, 0);
    }

    // Piles: axis sticking out five units beyond head and tip, outline, number at the tip.
    const double D = EffectiveDiameter(rec.m_nPileKind, rec.m_dDiameter, rec.m_dColumnDiameter);
    const double radius = D / 2;
    CPen axis(PS_DASHDOT, 1, kBlue);
    for (std::size_t i = 0; i < piles.size(); ++i) {
        const PileLine& p = piles[i];
        // The tip-to-head direction divided by lr is a unit vector when the drawn length equals
        // lr. Times 5 and added in pixels, it lets the axis overhang each end by about 5 pixels, a
        // little more with strata, where the drawn length includes P.
        const double dx = (p.xt - p.xb) * 5 / p.lr;
        const double dy = (p.yt - p.yb) * 5 / p.lr;
        double ax1 = 0, ay1 = 0, ax2 = 0, ay2 = 0, bx1 = 0, by1 = 0, bx2 = 0, by2 = 0;
        // Offsets of ±radius on either side of the axis give the four corners of the pile outline.
        Parallel(p.xt, p.yt, p.xb, p.yb, radius, &ax1, &ay1, &ax2, &ay2);
        Parallel(p.xt, p.yt, p.xb, p.yb, -radius, &bx1, &by1, &bx2, &by2);
        pDC->SelectObject(&axis);
        line(X(p.xt) + dx, Y(p.yt) - dy, X(p.xb) - dx, Y(p.yb) + dy);
        pDC->SelectObject(&blue);
        moveTo(X(ax1), Y(ay1));
        lineTo(X(ax2), Y(ay2));
        lineTo(X(bx2), Y(by2));
        lineTo(X(bx1), Y(by1));
        lineTo(X(ax1), Y(ay1));
        // Piles are numbered from 1 in table order, beside the tip just beyond the axis.
        pDC->TextOut(ToDevice(X(p.xb) - dx), ToDevice(Y(p.yb) + dy), Format("%d", static_cast<int>(i) + 1));
    }

    // Layer boundaries inside the band of the figure; the deepest row is the frame's business.
    CPen dotted(PS_DOT, 1, RGB(128, 0, 0));
    pDC->SelectObject(&dotted);
    // Rows from index n − 1 on are skipped, so without strata the last two of the n + 1 rows are
    // left out.
    for (int i = 0; i + 1 < n && i < static_cast<int>(rows.size()); ++i) {
        const Row& row = rows[i];
        bool drawn = false;
        double endX = 0.0, endY = 0.0;
        // Each segment is clipped to the figure's extent; the layer label goes 5 pixels right of
        // the end of the last drawn piece.
        for (int j = 0; j + 1 < row.count; ++j) {
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            if (!ClipBoundary(row.x[j], row.y[j], row.x[j + 1], row.y[j + 1], xmin, xmax, ymin, ymax, &x1,
                              &y1, &x2, &y2))
                continue;
            line(X(x1), Y(y1), X(x2), Y(y2));
            drawn = true;
            endX = X(x2);
            endY = Y(y2);
        }
        if (drawn)
            pDC->TextOut(ToDevice(endX + 5), ToDevice(endY), Format("第%d層", i + 1));
    }

    // Ground-surface symbol right of the footing.
    pDC->SelectObject(&black);
    // Three groups of three slanted strokes, 10 pixels apart, then two groups of short strokes
    // between them, all hanging below the ground line.
    const double xr = X(b);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            line(xr + 40 + 10 * i + 2.5 * j, Yg, xr + 27.5 + 10 * i + 2.5 * j, Yg + 12.5);
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j)
            line(xr + 42.5 + 10 * i - 2.5 * j, Yg + 2.5 + 2.5 * j, xr + 45 + 10 * i - 2.5 * j,
                 Yg + 5 + 2.5 * j);

    // Restores the font and pen current on entry before the local pens and font go out of scope.
    pDC->SelectObject(oldFont);
    pDC->SelectObject(oldPen);
}

} // namespace zeko
