// The embedment-length check dialog: the check table, the ground-section figure and the
// embedment report.
#include "calc/bearing/embed_check_dlg.hpp"

#include "calc/bearing/embedment_tables.hpp"
#include "calc/bearing/siji_calc.hpp"
#include "cross/cross.hpp"
#include "platform/services.hpp"
#include "record/design_record.hpp"
#include "record/work_folder.hpp"
#include "report/figures/chiso.hpp"
#include "report/figures/metafile.hpp"
#include "report/output_tool_start.hpp"
#include "report/report_file.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace zeko {

namespace {

// Checks how far each pile row reaches into the bearing stratum against the required embedment,
// draws a scaled ground section of footing, column, piles and strata, and writes both into a
// report that the output tool then opens. CheckEmbedment fills m_nRows and m_aEmbed from
// FindEmbedmentLine and PileRowEmbedment, copies them into the record, and fills the grid only
// when asked. OnCheck runs it and then invalidates the canvas, whose paint callback, set in the
// constructor, calls DrawFigure(dc, client). OnPrintFigure has WriteReport rerun the check without
// the grid. Painting is not read-only: a single-length design gets its boundary arrays rewritten
// on every paint.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kFootingGrey = RGB(160, 160, 160);
constexpr COLORREF kProjectionGreen = RGB(100, 200, 100);
constexpr COLORREF kBoundaryBrown = RGB(128, 0, 0);
// One fixed header row plus 30 data rows, one for each slot of m_aEmbed.
constexpr long kGridRows = 31;
// Number, required embedment, computed embedment and verdict, in that order.
constexpr long kGridCols = 4;
// The grid shows the required embedment and the embedment rounded in this range, else 0.000.
constexpr double kGridLimit = 9999.999;
// The check of the dialog: NG once the required embedment exceeds the actual by more than this.
constexpr double kGridTolerance = 0.00001;

// A value of the record for drawing: 0 when it is not given.
double Given(double v) {
    return IsEnteredFinite(v) ? v : 0.0;
}

// True for a different-length design (length mode 1) sloping across (slope direction not 0).
// WritePileArrangementTable uses the same test to choose the perpendicular head table.
bool PerpendicularRows(const CDesignRecord& r) {
    return r.m_nLengthMode == 1 && r.m_nSlopeDir != 0;
}

int FigureRows(const CDesignRecord& r) {
    // The row count is clamped to 0..kMaxGroups, so a negative or oversized count in the record
    // cannot index past the head arrays.
    return std::clamp<int>(PerpendicularRows(r) ? r.m_nGroupRowsPerp : r.m_nGroupRowsAxis, 0, kMaxGroups);
}

// Fills the convex polygon `p` (device points) with lines of the current pen, one per pixel row.
void FillConvex(CDC& dc, const std::vector<CPoint>& p) {
    // Fewer than three points enclose no area, so nothing is drawn.
    if (p.size() < 3)
        return;
    int top = p[0].y, bottom = p[0].y;
    for (const CPoint& q : p) {
        top = std::min(top, q.y);
        bottom = std::max(bottom, q.y);
    }
    // Each pixel row from the highest to the lowest vertex is cut by every edge. In a convex
    // polygon the inside of a row is a single span from the leftmost to the rightmost cut.
    for (int y = top; y <= bottom; ++y) {
        double left = 1e300, right = -1e300;
        for (std::size_t k = 0; k < p.size(); ++k) {
            const CPoint a = p[k], b = p[(k + 1) % p.size()];
            // Edges lying wholly above or wholly below this row do not meet it.
            if ((y < a.y && y < b.y) || (y > a.y && y > b.y))
                continue;
            // A level edge on this row adds both of its ends. It also has to be kept out of the
            // interpolation below, which would divide by b.y - a.y = 0.
            if (a.y == b.y) {
                left = std::min({left, double(a.x), double(b.x)});
                right = std::max({right, double(a.x), double(b.x)});
                continue;
            }
            // Linear interpolation along the edge. For example, the edge (0,0)–(10,20) cut at y =
            // 5 gives x = 0 + 10·5/20 = 2.5.
            const double x = a.x + double(b.x - a.x) * (y - a.y) / double(b.y - a.y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        // If no edge met the row, left stays above right and the row is skipped.
        if (left <= right) {
            dc.MoveTo(ToDevice(left), y);
            // The span runs one pixel past the right cut, so that the rightmost cut pixel is
            // covered as well.
            dc.LineTo(ToDevice(right) + 1, y);
        }
    }
}

} // namespace

// The template is built once, on the first call, by the immediately invoked lambda and then
// shared. Coordinates are in dialog units, with the figure on the left and the grid, buttons and
// note on the right.
const DialogTemplate& EmbedCheckDialogTemplate() {
    static const DialogTemplate t = [] {
        using E = CEmbedCheckDlg;
        DialogTemplate d{E::IDD, "支持層根入長確認", {0, 0, 432, 262}, "ＭＳ Ｐゴシック", 9, {}};
        auto& c = d.controls;
        c.push_back(dlg::Static(E::kFigure, "", {6, 6, 276, 250}).Border());
        c.push_back(dlg::Grid(E::kGrid, {290, 6, 136, 176}));
        c.push_back(dlg::Button(E::kCheck, "支持層根入確認", {290, 190, 66, 16}));
        c.push_back(dlg::Button(E::kPrint, "根入図印刷", {360, 190, 66, 16}));
        c.push_back(dlg::Static(E::kNote, "※斜杭の根入れ長は、杭軸線方向長を示します。", {290, 212, 136, 20})
                        .Multiline());
        c.push_back(dlg::Button(E::kBack, "戻る", {360, 240, 66, 16}).Default());
        return d;
    }();
    return t;
}

CEmbedCheckDlg::CEmbedCheckDlg(CDesignRecord* record)
    : CDialog(EmbedCheckDialogTemplate()), m_pRecord(record) {
    // Until a check runs, every slot is marked not entered. m_nRows starts at 0, so no row is
    // shown or reported.
    std::fill(std::begin(m_aEmbed), std::end(m_aEmbed), kNotEntered);
    // The canvas is a member of this dialog, so the captured this pointer stays valid for as long
    // as the canvas can paint.
    m_figure.m_onPaint = [this](CDC& dc, const CRect& client) { DrawFigure(dc, client); };
}

const MessageMap* CEmbedCheckDlg::ClassMessageMap() {
    // Chained to CDialog's map and built once. It routes the clicks of the check, back and print
    // buttons.
    static const MessageMap map = MessageMapBuilder<CEmbedCheckDlg>(CDialog::ClassMessageMap())
                                      .Control(BN_CLICKED, kCheck, &CEmbedCheckDlg::OnCheck)
                                      .Control(BN_CLICKED, kBack, &CEmbedCheckDlg::OnBack)
                                      .Control(BN_CLICKED, kPrint, &CEmbedCheckDlg::OnPrintFigure)
                                      .Build();
    return &map;
}

const MessageMap* CEmbedCheckDlg::GetMessageMap() const {
    return ClassMessageMap();
}

bool CEmbedCheckDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The grid and the canvas are bound to their members before the grid is configured below and
    // before any paint can reach DrawFigure.
    SubclassDlgItem(kGrid, m_grid);
    SubclassDlgItem(kFigure, m_figure);
    if (CWnd* note = GetDlgItem(kNote))
        note->SetTextColor(kBlue);
    if (CWnd* check = GetDlgItem(kCheck))
        check->EnableWindow(m_pRecord != nullptr && m_pRecord->m_nBearingType == 1);

    CKuiGrid& g = m_grid;
    g.SetGridSize(kGridRows, kGridCols);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    g.SetRowHeight(0, 460);
    static const int kWidths[kGridCols] = {400, 850, 850, 600};
    static const char* const kHeads[kGridCols] = {"№\n", "必要\n根入長", "根入長\n", "判定\n"};
    for (long c = 0; c < kGridCols; ++c) {
        g.SetColWidth(c, kWidths[c]);
        g.SetFixedAlignment(c, flexAlignCenterCenter);
        g.SetTextMatrix(0, c, kHeads[c]);
    }
    // The fixed first column is numbered 1 to 30 once; CheckEmbedment never rewrites it.
    for (long row = 1; row < kGridRows; ++row)
        g.SetCellInt(row, 0, static_cast<int>(row), "%2d", 0);
    // The grid is display only.
    g.SetEditable(flexEDNone);
    return true;
}

void CEmbedCheckDlg::OnCheck() {
    CheckEmbedment(1);
    DrawFigure();
}

// showInGrid 0 computes and stores the result without touching the grid; WriteReport calls it this
// way.
void CEmbedCheckDlg::CheckEmbedment(int showInGrid) {
    CDesignRecord* r = m_pRecord;
    if (r == nullptr)
        return;
    EmbedmentLine line;
    // m_nRows is taken from line.rows whether or not the search succeeded. When it failed, every
    // counted row stays not computable.
    const bool usable = FindEmbedmentLine(*r, &line) == EmbedmentFault::None;
    m_nRows = std::clamp(line.rows, 0, kMaxGroups);
    // Every slot is reset first, so rows past this check's count keep no value from an earlier
    // check.
    for (int i = 0; i < kMaxGroups; ++i)
        m_aEmbed[i] = kNotEntered;
    for (int i = 0; i < m_nRows; ++i) {
        double embed;
        // A row whose pile misses the bearing stratum is not computable: it keeps no embedment.
        if (usable && PileRowEmbedment(*r, line, i, &embed))
            m_aEmbed[i] = embed;
        // For each counted row the record receives the same value as m_aEmbed, not-entered markers
        // included. Record slots past m_nRows are left as they were.
        r->m_aGroupBearingEmbed[i] = m_aEmbed[i];
    }
    // The grid window exists only while the dialog is open. A check run for the report alone stops
    // here.
    if (showInGrid == 0 || !m_grid.IsCreated())
        return;

    CKuiGrid& g = m_grid;
    // Redraw is suspended while up to 30 rows are rewritten, then turned back on and refreshed at
    // the end.
    g.SetRedraw(false);
    const double required = r->m_dRequiredEmbedment;
    for (long row = 1; row < kGridRows; ++row) {
        const int i = static_cast<int>(row) - 1;
        // Columns 1 to 3 of every row are blanked and reset to black, so a check with fewer rows
        // leaves nothing behind from a longer one.
        for (long col = 1; col < kGridCols; ++col) {
            g.SetTextMatrix(row, col, "");
            g.SetCellForeColor(row, col, kBlack);
        }
        if (i >= m_nRows)
            continue;
        const bool computed = IsEnteredFinite(m_aEmbed[i]);
        if (computed)
            g.SetCellValueInRange(row, 2, m_aEmbed[i], -kGridLimit, kGridLimit, "%2.3f", "0.000");
        else
            g.SetCellTextAligned(row, 2, "計算不可", flexAlignCenterCenter);
        // A required embedment never entered is missing, not 0.000, and judges nothing.
        if (!IsEnteredFinite(required)) {
            g.SetCellTextAligned(row, 1, "---", flexAlignCenterCenter);
            continue;
        }
        g.SetCellValueInRange(row, 1, required, -kGridLimit, kGridLimit, "%2.3f", "0.000");
        // Example with required 10.0: a computed 9.99999 differs by 0.00001, which is not above
        // the tolerance, so OK; 9.9999 differs by 0.0001, so NG. A row that is not computable is
        // always NG.
        const bool ng = !computed || required - m_aEmbed[i] > kGridTolerance;
        g.SetCellTextAligned(row, 3, ng ? "NG" : "OK", flexAlignCenterCenter);
        g.SetCellForeColor(row, 3, ng ? kRed : kBlue);
    }
    g.SetRow(-1);
    g.SetCol(-1);
    g.SetRedraw(true);
    g.Refresh();
}

void CEmbedCheckDlg::DrawFigure() {
    // Invalidating makes the canvas repaint through the callback set in the constructor. Before
    // the canvas window exists nothing happens.
    if (m_figure.IsCreated())
        m_figure.Invalidate();
}

void CEmbedCheckDlg::DrawFigure(CDC& dc, const CRect& client) {
    CDesignRecord* rec = m_pRecord;
    CBrush white(kWhite);
    // The white background is painted even when there is no record, so a stale figure never
    // remains.
    dc.FillRect(&client, &white);
    if (rec == nullptr)
        return;
    CDesignRecord& r = *rec;
    const bool multi = r.m_nLengthMode == 1;
    // At most 30 strata are read, the size of the strata table.
    const int n = std::clamp<int>(r.m_nStrataCount, 0, 30);
    const double zf = Given(r.m_dFootingDepth), hf = Given(r.m_dFigFootingThick);
    const double b = Given(r.m_dFigFootingWidth), e = Given(r.m_dFigEccentricity);
    const double bp = Given(r.m_dFigColumnWidth), lp = Given(r.m_dProjection);
    const double D = EffectiveDiameter(r.m_nPileKind, r.m_dDiameter, r.m_dColumnDiameter);
    // When the diameter is not entered, half is 0 and both pile edges fall on the axis.
    const double half = IsEnteredFinite(D) ? D / 2.0 : 0.0;

    // 1. A single-length design draws level lines at the bottoms of its strata.
    if (!multi) {
        // y starts at the footing depth zf, and each stratum's thickness moves it down to that
        // stratum's bottom. Example: zf = 2 with thicknesses 3 and 5 gives boundaries at −1 and
        // −6.
        double y = zf;
        for (int j = 0; j < n; ++j) {
            y -= Given(r.m_aStrata[j].dThickness);
            // Each boundary becomes a level two-node polyline from x = −100 to 100. Columns 0–29
            // hold the node x values and 30–59 the matching y values.
            r.m_aStrataBoundary[j][0] = -100.0;
            r.m_aStrataBoundary[j][1] = 100.0;
            r.m_aStrataBoundary[j][30] = y;
            r.m_aStrataBoundary[j][31] = y;
            // Node 2 is marked not entered on both x and y, so every walk over the nodes stops
            // after the two level nodes.
            r.m_aStrataBoundary[j][2] = kNotEntered;
            r.m_aStrataBoundary[j][32] = kNotEntered;
        }
    }
    // Unary plus yields the value itself rather than a reference into the record.
    auto nodeX = [&r](int j, int k) { return +r.m_aStrataBoundary[j][k]; };
    auto nodeY = [&r](int j, int k) { return +r.m_aStrataBoundary[j][30 + k]; };
    auto nodeSet = [&](int j, int k) { return IsEnteredFinite(nodeX(j, k)) && IsEnteredFinite(nodeY(j, k)); };

    // The piles: head, tip, drawn length S', and the row it stands in (its number is the row's,
    // also when a row before it is skipped).
    struct Pile {
        // hx, hy are the head, tx, ty the tip, and S the drawn length: pile length plus that row's
        // projection. S limits which boundary crossings count and scales the axis overrun.
        double hx, hy, tx, ty, S;
        int row;
    };
    std::vector<Pile> piles;
    const int rows = FigureRows(r);
    // A row is skipped when its head position or pile length is not entered, when a raked pile
    // lacks its angle, or when the computed tip is not finite. Its number is not reused, so labels
    // still match the grid's row numbers.
    for (int i = 0; i < rows; ++i) {
        const GroupGeom& head = PerpendicularRows(r) ? r.m_aPileHeadsPerp[i] : r.m_aPileHeadsAxis[i];
        // A single-length design uses slot 0's length and projection for every row.
        const double L = multi ? r.m_aGroupBearingPileLength[i] : r.m_aGroupBearingPileLength[0];
        const double lpRow = multi ? r.m_aGroupProjection[i] : r.m_aGroupProjection[0];
        if (!IsEnteredFinite(head.dPos) || !IsEnteredFinite(L) ||
            (r.m_nRakedPile == 1 && !IsEnteredFinite(head.dAngle)))
            continue;
        Pile p{};
        SectionPileLine(r, i, multi, false, &p.hx, &p.hy, &p.tx, &p.ty);
        p.S = L + Given(lpRow);
        p.row = i;
        if (!std::isfinite(p.tx) || !std::isfinite(p.ty))
            continue;
        piles.push_back(p);
    }

    // 2. The world box.
    double xmin = -b, xmax = b;
    for (const Pile& p : piles) {
        xmin = std::min(xmin, p.tx);
        xmax = std::max(xmax, p.tx);
    }
    xmin -= b;
    xmax += b;
    // Vertically the box covers the footing bottom (0) up to the higher of the footing top and the
    // ground. It is then widened by every set boundary node and every tip.
    double ymin = 0.0, ymax = std::max(hf, zf);
    for (int j = 0; j < n; ++j)
        for (int k = 0; k < 30 && nodeSet(j, k); ++k) {
            ymin = std::min(ymin, nodeY(j, k));
            ymax = std::max(ymax, nodeY(j, k));
        }
    for (const Pile& p : piles) {
        ymin = std::min(ymin, p.ty);
        ymax = std::max(ymax, p.ty);
    }
    const double bw = xmax - xmin, bh = ymax - ymin;
    // Written as !(x > 0) so that a NaN width or height also returns. Only the white background is
    // then drawn.
    if (!(bw > 0.0) || !(bh > 0.0) || !std::isfinite(bw) || !std::isfinite(bh))
        return;

    // 3. Pixels per metre, the box centred in the client rectangle, y upwards.
    const double s = std::min((client.Width() - 80) / bw, (client.Height() - 40) / bh);
    // A client smaller than the margins gives s ≤ 0. The early returns all come before any pen or
    // font is selected, so the DC is left as it was.
    if (!(s > 0.0))
        return;
    const double cx = (client.left + client.right) / 2.0, cy = (client.top + client.bottom) / 2.0;
    const double mx = (xmin + xmax) / 2.0, my = (ymin + ymax) / 2.0;
    auto X = [&](double x) { return ToDevice(cx + (x - mx) * s); };
    // Device y grows downward, so world y is subtracted from the centre to point upward.
    auto Y = [&](double y) { return ToDevice(cy - (y - my) * s); };
    auto line = [&](double x1, double y1, double x2, double y2) {
        dc.MoveTo(X(x1), Y(y1));
        dc.LineTo(X(x2), Y(y2));
    };

    LOGFONT log;
    log.lfHeight = 12;
    log.lfWeight = 400;
    log.lfCharSet = SHIFTJIS_CHARSET;
    log.lfFaceName = "ＭＳ　Ｐゴシック";
    CFont font(log);
    const CFont* oldFont = dc.SelectObject(&font);
    // The previous pen, font, background mode and text colour are kept here and restored in step
    // 10.
    const CPen* oldPen = dc.CurrentPen();
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    const COLORREF oldText = dc.SetTextColor(kBlack);

    // 4. The ground line.
    CPen black(PS_SOLID, 1, kBlack);
    dc.SelectObject(&black);
    // The ground line is drawn at the footing depth zf across the whole box.
    line(xmin, zf, xmax, zf);

    // 5. The footing, its sides in blue.
    CBrush grey(kFootingGrey);
    CPen blue(PS_SOLID, 1, kBlue);
    // The footing spans x = ±b, from its bottom at y = 0 up to its top at hf.
    const CRect footing(X(-b), Y(hf), X(b), Y(0.0));
    dc.FillRect(&footing, &grey);
    dc.SelectObject(&blue);
    line(-b, hf, -b, 0.0);
    line(-b, 0.0, b, 0.0);
    line(b, 0.0, b, hf);
    // Front and back toe labels are used for single-length designs and for rows along the axis;
    // otherwise left and right.
    const bool axisLabels = !multi || r.m_nSlopeDir == 0;
    dc.TextOut(X(-b) - 30, Y(0.0), axisLabels ? "前趾" : "左側");
    dc.TextOut(X(b) + 6, Y(0.0), axisLabels ? "後趾" : "右側");

    // 6. The column, 10 pixels above the higher of the footing top and the ground.
    const int top = Y(std::max(hf, zf)) - 10;
    // The column is bp wide, centred on the eccentricity e, and runs from the footing top up to
    // the computed top.
    const CRect column(X(e - bp / 2.0), top, X(e + bp / 2.0), Y(hf));
    dc.FillRect(&column, &grey);
    dc.MoveTo(X(-b), Y(hf));
    dc.LineTo(X(e - bp / 2.0), Y(hf));
    dc.LineTo(X(e - bp / 2.0), top);
    dc.MoveTo(X(e + bp / 2.0), top);
    dc.LineTo(X(e + bp / 2.0), Y(hf));
    dc.LineTo(X(b), Y(hf));

    // 7. The level of the pile heads below a projection.
    CPen green(PS_DASHDOT, 1, kProjectionGreen);
    // A projection of 0 draws no head level. Otherwise the level lies lp below the footing bottom.
    if (lp != 0.0) {
        dc.SelectObject(&green);
        line(-b, -lp, b, -lp);
    }

    // 8. The piles, the part in the bearing stratum of end-bearing piles in red.
    CPen red(PS_SOLID, 1, kRed);
    CPen axis(PS_DASHDOT, 1, kBlue);
    const bool endBearing = r.m_nBearingType == 1;
    for (std::size_t i = 0; i < piles.size(); ++i) {
        const Pile& p = piles[i];
        double ex[2][4]; // per edge: head x, head y, tip x, tip y
        double hit[2][2];
        bool crossed[2] = {false, false};
        for (int k = 0; k < 2; ++k) {
            // The axis is offset by +half and −half to give the two edges. Each edge's head and
            // tip are stored in ex[k].
            Parallel(p.hx, p.hy, p.tx, p.ty, k == 0 ? half : -half, &ex[k][0], &ex[k][1], &ex[k][2],
                     &ex[k][3]);
            double x, y;
            // Only a crossing of the bearing boundary within S of the edge's head counts.
            if (CrossBoundaryLine(r, r.m_nBearingBoundary, ex[k][0], ex[k][1], ex[k][2], ex[k][3], 2, &x,
                                  &y) &&
                std::hypot(x - ex[k][0], y - ex[k][1]) <= p.S) {
                // A crossing above the footing bottom (y > 0) is moved to the edge's head.
                if (y > 0.0) {
                    x = ex[k][0];
                    y = ex[k][1];
                }
                crossed[k] = true;
                hit[k][0] = x;
                hit[k][1] = y;
            }
        }
        // The red part is drawn only for end-bearing piles, and only when both edges reach the
        // bearing boundary.
        const bool redPart = endBearing && crossed[0] && crossed[1];
        if (redPart) {
            dc.SelectObject(&red);
            // The quadrilateral runs from the two crossings down to the two tips. FillConvex fills
            // it with the red pen that was just selected.
            FillConvex(dc, {CPoint(X(hit[0][0]), Y(hit[0][1])), CPoint(X(ex[0][2]), Y(ex[0][3])),
                            CPoint(X(ex[1][2]), Y(ex[1][3])), CPoint(X(hit[1][0]), Y(hit[1][1]))});
        }
        // The axis, 5 pixels beyond both ends.
        const double dx = (p.hx - p.tx) * 5.0 / p.S, dy = (p.hy - p.ty) * 5.0 / p.S;
        const int ax1 = ToDevice(X(p.hx) + dx), ay1 = ToDevice(Y(p.hy) - dy);
        const int ax2 = ToDevice(X(p.tx) - dx), ay2 = ToDevice(Y(p.ty) + dy);
        dc.SelectObject(&axis);
        dc.MoveTo(ax1, ay1);
        dc.LineTo(ax2, ay2);
        // The outline: down edge 1, across the tip, up edge 2, across the head.
        dc.SelectObject(&blue);
        // With a red part, edge 1 is blue down to its crossing, then red across the tip and up
        // edge 2 to its crossing. The rest of edge 2 and the head line are blue.
        if (redPart) {
            line(ex[0][0], ex[0][1], hit[0][0], hit[0][1]);
            dc.SelectObject(&red);
            dc.LineTo(X(ex[0][2]), Y(ex[0][3]));
            dc.LineTo(X(ex[1][2]), Y(ex[1][3]));
            dc.LineTo(X(hit[1][0]), Y(hit[1][1]));
            dc.SelectObject(&blue);
        } else {
            line(ex[0][0], ex[0][1], ex[0][2], ex[0][3]);
            dc.LineTo(X(ex[1][2]), Y(ex[1][3]));
        }
        dc.LineTo(X(ex[1][0]), Y(ex[1][1]));
        dc.LineTo(X(ex[0][0]), Y(ex[0][1]));
        char number[16];
        // The label is the row number, placed at the lower end of the axis.
        std::snprintf(number, sizeof number, "%d", p.row + 1);
        dc.TextOut(ax2, ay2, number);
    }

    // 9. The boundary lines between the strata, cut at the sides of the box, each labelled.
    CPen dotted(PS_DOT, 1, kBoundaryBrown);
    dc.SelectObject(&dotted);
    // The loop stops one short of n, so no boundary is drawn below the last stratum.
    for (int j = 0; j + 1 < n; ++j) {
        bool drawn = false;
        int lastX = 0, lastY = 0;
        for (int k = 0; k + 1 < 30 && nodeSet(j, k) && nodeSet(j, k + 1); ++k) {
            double x1, y1, x2, y2;
            // Each segment is clipped to the box horizontally and to the box widened by 1 m
            // vertically. A segment wholly outside is skipped.
            if (!CChisoFigure::ClipBoundary(nodeX(j, k), nodeY(j, k), nodeX(j, k + 1), nodeY(j, k + 1), xmin,
                                            xmax, ymin - 1.0, ymax + 1.0, &x1, &y1, &x2, &y2))
                continue;
            line(x1, y1, x2, y2);
            drawn = true;
            lastX = X(x2);
            lastY = Y(y2);
        }
        // The label goes 5 pixels right of the end of the last segment drawn, and only if some
        // segment was drawn.
        if (drawn) {
            char label[32];
            std::snprintf(label, sizeof label, "第%d層", j + 1);
            dc.TextOut(lastX + 5, lastY, label);
        }
    }

    // 10. The canvas as it was.
    dc.SetTextColor(oldText);
    // Restored in reverse order of change, so the caller's DC is left unchanged.
    dc.SetBkMode(oldMode);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldFont);
}

void CEmbedCheckDlg::OnPrintFigure() {
    CDesignRecord* r = m_pRecord;
    if (r == nullptr)
        return;
    const std::string folder = WorkFolder(*r);
    // Without a work folder the user is warned and no file is written.
    if (folder.empty()) {
        AfxMessageBox(NoWorkFolderText(kReportFile), MB_OK | MB_ICONWARNING);
        return;
    }
    const std::string path = folder + kReportFile;
    bool written;
    {
        // The file is the record's report only while it is written, and closed before the
        // output tool reads it.
        CReportFile report(path, 0);
        ReportBinding bound(*r, report);
        WriteReport(&report);
        // Flush's result decides whether the tool is started.
        written = report.Flush();
    }
    // A report that could not be written has told the user so: the tool would show an old one.
    if (written)
        StartOutputTool(1, path);
}

void CEmbedCheckDlg::WriteReport(CReportFile* file) {
    CDesignRecord* r = m_pRecord;
    if (file == nullptr || r == nullptr)
        return;
    // Three protected blocks are written in order: the strata figure, the pile arrangement table
    // and the embedment check table.
    file->Printf("<PROTECT>");
    file->Printf("<PRE>\n");
    file->Printf("杭根入図\n");
    file->Printf("</PRE>\n");
    // The figure is drawn by CChisoFigure into a 400×640 metafile. If no image text comes back,
    // the block keeps only its heading.
    const auto img = DrawFigureMetafile(*r, kFigureFile, ImgForm{40, ImgForm::kAfterEach}, [&](CDC& dc) {
        CChisoFigure figure;
        CRect rect(0, 0, 400, 640);
        CSize size(400, 640);
        figure.DrawStrata(&dc, &rect, &size, r, 100, 0);
    });
    if (img)
        file->Printf("%s", img->c_str());
    file->Printf("</PROTECT>\n");
    // Three line breaks separate the figure from the arrangement table.
    for (int k = 0; k < 3; ++k)
        file->Printf("<BR>\n");

    file->Printf("<PROTECT><PRE>\n\n");
    // The heading names the same direction that WritePileArrangementTable chooses by the same
    // test.
    file->Printf(PerpendicularRows(*r) ? "                              杭配置　【直角方向】\n"
                                       : "                              杭配置　【橋軸方向】\n");
    file->Printf("</PRE>\n");
    file->Printf("<INDENT NO=17>\n");
    WritePileArrangementTable(file, *r, 12);
    file->Printf("</PROTECT>\n");

    file->Printf("<PROTECT>\n");
    file->Printf("<PRE>\n\n");
    file->Printf("                        杭の根入れ長照査\n");
    file->Printf("</PRE>\n");
    // The check runs again without the grid, so the table reflects the record as it is now rather
    // than the last button press. It also writes the embedments back into the record.
    CheckEmbedment(0);
    file->Printf("<INDENT NO=14>\n");
    WriteEmbedmentCheckTable(file, *r, m_nRows, m_aEmbed);
    file->Printf("</PROTECT>\n");
}

} // namespace zeko
