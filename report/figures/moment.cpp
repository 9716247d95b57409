// The moment figure: depth scale on the left, moment scale across the top, curves below.
#include "report/figures/moment.hpp"

#include "platform/text.hpp"

#include <algorithm>
#include <cmath>

namespace zeko {

CMomentFigure::CMomentFigure() = default;

// The canvas and the fonts are taken before the null check, so the fonts follow the zoom even when
// nothing is drawn; both exits clear m_bRebuild.
void CMomentFigure::Draw(CDC* pDC, CRect* rect, CSize* size, int headFix, double length, MomentTable* table,
                         int zoom) {
    m_pDC = pDC;
    UpdateFonts(zoom);
    if (pDC == nullptr || table == nullptr) {
        m_bRebuild = 0;
        return;
    }
    // Layout with l = 0 and cx = 600: X1 = 100, R = 500, the depth axis XL = 50 and the zero line
    // Xc = 300; T leaves 60 units above for the moment labels.
    const int l = rect->left, t = rect->top, cx = size->cx, cy = size->cy;
    const int X1 = l + cx / 6;
    const int T = t + 60;
    const int R = X1 + cx - cx / 3;
    const int B = t + cy - cy / 6;
    const int XL = (l + X1) / 2;
    const int Xc = (X1 + R) / 2;

    // A maximum below 0.1 in magnitude is replaced by 3, so the scale below never divides by a
    // near-zero magnitude and the grid covers ±3.
    double mmax = table->dMaxMoment;
    if (std::fabs(mmax) < 0.1)
        mmax = 3.0;
    const double absMax = std::fabs(mmax);
    // The shown length spans T..B, and ±absMax spans X1..R around Xc: with R − Xc = 200 and absMax
    // 40 that is 5 units per unit of moment.
    m_dScaleY = (B - T) / length;
    m_dScaleX = (R - Xc) / absMax;

    LineAt(XL, T, XL, B);
    LineAt(Xc, T, Xc, B);
    const int w = ScaleX(absMax);
    LineAt(Xc - w, T, Xc + w, T);

    // One tick per metre from 0 to n, drawn leftward from the axis: every fifth is 5 units long,
    // the rest 3.
    const int n = std::min(ToDevice(length), kMaxSteps);
    for (int i = 0; i <= n; ++i)
        ChainFrom(XL, T + ScaleY(i), i % 5 == 0 ? -5 : -3, 0);

    // Depth labels every metre up to 10 m and every 5 m beyond; 0 gets no label, and each label
    // ends 5 units left of the axis.
    const int labelStep = length > 10 ? 5 : 1;
    for (int i = labelStep; i <= n; i += labelStep) {
        const std::string label = Format("%d", i);
        TextAt(XL - MeasureText(m_hFont, label).cx - 5, T + ScaleY(i) - m_nFontSize / 2, label, RGB(0, 0, 0),
               0);
    }

    // The grid step is the largest candidate not above A, which is half the maximum magnitude:
    // with A = 65 it is 50; below 2 it stays 1.
    const int A = ToDevice(std::fabs(mmax / 2));
    int S = 1;
    for (int candidate : {500, 250, 200, 100, 50, 25, 20, 10, 5, 2}) {
        if (A >= candidate) {
            S = candidate;
            break;
        }
    }

    const CSize zero = MeasureText(m_hFont, "0");
    TextAt(Xc - zero.cx / 2, T - zero.cy, "0", RGB(0, 0, 0), 0);

    // Dotted blue grid lines at each multiple of S up to the truncated maximum, mirrored about the
    // zero line and labelled above T; the caller's pen is put back afterwards.
    CPen dots(PS_DOT, 1, RGB(0, 0, 255));
    const CPen* old = pDC->SelectObject(&dots);
    const double top = std::trunc(absMax);
    for (int k = 1; k <= kMaxSteps && static_cast<double>(k) * S <= top; ++k) {
        const int v = k * S;
        const int xl = Xc - ScaleX(v);
        const int xr = Xc + ScaleX(v);
        LineAt(xl, T, xl, B);
        LineAt(xr, T, xr, B);
        const std::string label = Format("%d", v);
        const CSize e = MeasureText(m_hFont, label);
        TextAt(xl - e.cx / 2, T - e.cy, label, RGB(0, 0, 0), 0);
        TextAt(xr - e.cx / 2, T - e.cy, label, RGB(0, 0, 0), 0);
    }
    pDC->SelectObject(old);

    // Clamped to the 600 entries of each curve; a hinged head (2) draws curve 0 only.
    const int points = std::clamp(table->nPoints, 0, 600);
    const int curves = headFix == 2 ? 1 : 2;
    for (int k = 0; k < curves; ++k) {
        pDC->MoveTo(Xc + ScaleX(table->adMoment[k][0]), T + ScaleY(table->adDepth[k][0]));
        for (int p = 1; p < points; ++p)
            pDC->LineTo(Xc + ScaleX(table->adMoment[k][p]), T + ScaleY(table->adDepth[k][p]));
    }

    m_bRebuild = 0;
}

} // namespace zeko
