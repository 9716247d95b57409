// The subgrade-reaction figure: a side view of the pile in its ground layers with the moduli,
// the depth 1/β and three dimension chains (whole length; projection and layers; 1/β), drawn
// through the plotting helpers into the section's metafile.
#include "calc/stability/plot_helpers.hpp"
#include "calc/stability/subgrade_section.hpp"

#include "platform/text.hpp"
#include "record/design_record.hpp"

#include <algorithm>
#include <cmath>

namespace zeko {

namespace {

constexpr int kPileX = 320; // pile axis
constexpr int kHeadY = 25;  // pile head
constexpr int kChainPoints = 60;

int Sign(int v) {
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

} // namespace

void DrawGroundMark(int x, int y) {
    PlotLine(x, y, x - 5, y + 5);
    PlotLine(x + 2, y, x - 3, y + 5);
    PlotLine(x + 4, y, x - 1, y + 5);
    PlotLine(x + 4, y, x + 8, y + 4);
    PlotLine(x + 3, y + 3, x + 5, y + 5);
    PlotLine(x + 12, y, x + 7, y + 5);
    PlotLine(x + 14, y, x + 9, y + 5);
    PlotLine(x + 16, y, x + 11, y + 5);
}

void DrawDimensionChain(CDC* dc, int n, const int* x, const int* y, int X, std::string side,
                        const std::string* labels) {
    if (dc == nullptr)
        return;
    n = std::clamp(n, 0, kChainPoints - 1);
    CPen pen(PS_SOLID, 1, RGB(0, 0, 255));
    const CPen* oldPen = dc->SelectObject(&pen);

    int e[kChainPoints];
    for (int i = 0; i <= n; ++i)
        e[i] = x[i] - 5 * Sign(x[i] - X);
    if (e[0] != X)
        PlotLine(e[0], y[0], X + 5 * Sign(X - e[0]), y[0]);
    int mid[kChainPoints] = {};
    for (int i = 1; i <= n; ++i) {
        mid[i] = (y[i] + y[i - 1]) / 2;
        if (y[i] - y[i - 1] > 6) {
            PlotLine(X - 1, y[i - 1], X - 1, y[i - 1] + 3);
            PlotLine(X, y[i - 1], X, y[i]);
            PlotLine(X - 1, y[i] - 3, X - 1, y[i]);
        } else {
            // Too short to show: leads at the chain's ends point at it.
            if (i == 1) {
                PlotLine(X, y[0] - 10, X, y[0]);
                PlotLine(X - 1, y[0], X - 1, y[0] - 3);
            }
            if (i == n) {
                PlotLine(X, y[n] + 10, X, y[n]);
                PlotLine(X - 1, y[n], X - 1, y[n] + 3);
            }
        }
        if (e[i] != X)
            PlotLine(e[i], y[i], X + 5 * Sign(X - e[i]), y[i]);
    }

    int w[kChainPoints] = {}, top[kChainPoints] = {}, bottom[kChainPoints] = {};
    for (int i = 1; i <= n; ++i) {
        w[i] = dc->GetTextExtent(labels[i]).cx;
        bottom[i] = mid[i] + w[i] / 2;
        top[i] = bottom[i] - w[i];
    }
    if (n >= 1 && y[1] - y[0] <= 6) {
        bottom[1] = y[0] - 3;
        top[1] = bottom[1] - w[1];
    }
    // In a chain of several segments, a last label longer than its segment would run over the
    // extension line at the chain's end (a thin bottom layer): like a short segment's, it stands
    // below the end. A single dimension keeps its label centred on it.
    if (n >= 1 && (y[n] - y[n - 1] <= 6 || (n >= 2 && w[n] > y[n] - y[n - 1]))) {
        top[n] = y[n] + 3;
        bottom[n] = top[n] + w[n];
    }
    const bool right = side == "RR" || side == "RL";
    const int labelX = right ? X + 20 : X - 17;
    const int away = side == "LL" || side == "RL" ? -20 : 20;

    // Labels that would touch the one before step aside, once or twice, so that three crowded
    // labels in a row stand in three columns.
    int step[kChainPoints] = {};
    for (int i = 2; i <= n; ++i) {
        const int g1 = top[i] - bottom[i - 1];
        if (i == 2) {
            step[i] = g1 <= 3 ? 1 : 0;
            continue;
        }
        const int g2 = top[i] - bottom[i - 2];
        const int a = step[i - 1];
        const int b = step[i - 2];
        if (g1 > 4)
            step[i] = b == 0 && g2 <= 4 ? 1 : 0;
        else if (a == 0)
            step[i] = b == 1 && g2 <= 4 ? 2 : 1;
        else if (b != 0 || g2 > 4)
            step[i] = 0;
        else
            step[i] = a == 1 ? 2 : 1;
    }
    for (int i = 1; i <= n; ++i) {
        int c = (bottom[i] + top[i]) / 2;
        if (c - w[i] / 2 <= 0)
            c = w[i] / 2;
        else if (c + w[i] / 2 > 639)
            c = 639 - w[i] / 2;
        PlotText('V', labelX + away * step[i], c, labels[i], RGB(0, 0, 128));
    }
    dc->SelectObject(oldPen);
}

void DrawModulusFigure(CDC* dc, const CRect* frame, const CDesignRecord* r, double betaPer100) {
    if (dc == nullptr || frame == nullptr || r == nullptr)
        return;
    PlotSetDC(dc);
    CFont horizontal, vertical;
    PlotCreateFont(0, &horizontal, 16);
    PlotCreateFont(1, &vertical, 16);
    const CFont* oldFont = dc->SelectObject(&horizontal);
    dc->TextOut(frame->left, frame->top, " ");
    dc->TextOut(frame->right, frame->bottom, " ");

    const double D = r->m_dDiameter;
    const double L = r->m_dLength;
    const double h = r->m_dProjection;
    const int m = std::clamp<int>(r->m_nLayers, 0, 30);
    // A pile of no length has nothing to scale: the frame alone.
    if (!(L + h > 0.0) || !std::isfinite(L + h)) {
        dc->SelectObject(oldFont);
        return;
    }

    // The widest modulus label decides how much room the pile keeps; rounded in doubles, so a
    // design without layers (−1e8) or a huge modulus cannot overflow.
    double largest = -1e8;
    for (int i = 0; i < m; ++i) {
        const double e0 = r->m_aLayers[i].dE0; // a value: the record's fields are packed
        largest = std::max(largest, e0);
    }
    largest = std::trunc(std::trunc(largest * 100.0 + 0.5) / 100.0);
    const int w = dc->GetTextExtent(Format("E0 =%7.2f", largest)).cx;
    const double a = w > 184 ? 0.0 : static_cast<double>(300 / (w + 116));
    const double b = 330.0 / (L + h);
    const double s = a > b ? a : b;
    PlotSetScaleX(s);
    PlotSetScaleY(s);

    const int x0 = kPileX, y0 = kHeadY;
    const int radius = PlotScaleX(D / 2.0);
    const int hp = PlotScaleX(h);
    const int total = PlotScaleX(h + L);
    const int tip = y0 + total;
    dc->Rectangle(x0 - radius, y0, x0 + radius, tip);
    PlotLine(x0 - 150, y0 + hp, x0 + 150, y0 + hp);
    DrawGroundMark(x0 + PlotScaleX(D), y0 + hp);

    int y = y0 + hp;
    for (int i = 0; i < m; ++i) {
        y = std::min(y + PlotScaleX(r->m_aLayers[i].dThickness), tip);
        PlotLine(x0 + radius + 5, y, x0 + 150, y);
        dc->TextOut(x0 + radius + 8, y - 17, Format("E0 =%7.2f", r->m_aLayers[i].dE0));
        if (y >= tip)
            break;
    }

    const bool withBeta = betaPer100 != 0.0;
    const double ib = withBeta ? 1.0 / betaPer100 / 100.0 : 0.0;
    const int y1 = withBeta ? std::min(y0 + PlotScaleX(ib + h), frame->bottom) : 0;
    if (withBeta)
        PlotLine(x0 - radius - 5, y1, x0 - 150, y1);

    int px[kChainPoints], py[kChainPoints];
    std::string labels[kChainPoints];
    px[0] = h != 0.0 ? x0 + radius + 5 : x0 + 155;
    py[0] = y0;
    px[1] = x0 + 155;
    py[1] = tip;
    labels[1] = Format("%.3f", h + L);
    DrawDimensionChain(dc, 1, px, py, 630, "LL", labels);

    int n = 0;
    px[0] = 590;
    py[0] = y0;
    if (h != 0.0) {
        ++n;
        px[n] = x0 + 155;
        py[n] = y0 + hp;
        labels[n] = Format("%.3f", h);
    }
    for (int i = 0; i < m; ++i) {
        const double t = r->m_aLayers[i].dThickness;
        ++n;
        px[n] = x0 + 155;
        py[n] = std::min(py[n - 1] + PlotScaleX(t), tip);
        labels[n] = Format("%.3f", std::trunc(t * 1e5 + 0.5) / 1e5);
    }
    DrawDimensionChain(dc, n, px, py, 590, "LL", labels);

    if (withBeta) {
        px[0] = px[1] = x0 - 155;
        py[0] = y0 + hp;
        py[1] = y1;
        labels[1] = Format("%.3f", ib) + "(1/β)";
        DrawDimensionChain(dc, 1, px, py, 50, "LR", labels);
    }
    dc->SelectObject(oldFont);
}

} // namespace zeko
