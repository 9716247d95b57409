// The pile plan. Which positions hold a pile is the engine's answer (ListPilePositions), so the
// plan shows exactly the piles the calculation computed, staggered patterns and deletions
// included.
#include "report/figures/pile_layout.hpp"

#include "engine/kui_calc.hpp"
#include "report/figures/chiso.hpp"
#include "platform/text.hpp"
#include "record/design_record.hpp"
#include "record/vocabulary.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

namespace zeko {

namespace {

// The capacity of the position tables and of the present grid; row counts above it are not drawn.
constexpr int kRows = 30;

// Both counts must lie in 1..30, which keeps the indexes na − 1 and np − 1 used in Draw inside the
// tables.
bool RowCountsDrawable(const CDesignRecord& r) {
    return r.m_nRowsAxis >= 1 && r.m_nRowsAxis <= kRows && r.m_nRowsPerp >= 1 && r.m_nRowsPerp <= kRows;
}

// present[i][j]: a pile stands at row i along the axis and perpendicular row j.
void ListPresent(CDesignRecord* record, bool present[kRows][kRows]) {
    // Cleared first, so a failing engine call leaves a plan without piles; listed positions
    // outside 0..29 are skipped.
    for (int i = 0; i < kRows; ++i)
        for (int j = 0; j < kRows; ++j)
            present[i][j] = false;
    // A fresh engine on the record for each call; a nonzero return counts as no piles listed.
    const auto engine = std::make_unique<CKuiCalc>(record);
    short rows[kRows * kRows], cols[kRows * kRows], count = 0;
    if (engine->ListPilePositions(0, 1, rows, cols, &count) != 0)
        return;
    for (int k = 0; k < count; ++k)
        if (rows[k] >= 0 && rows[k] < kRows && cols[k] >= 0 && cols[k] < kRows)
            present[rows[k]][cols[k]] = true;
}

} // namespace

CPileLayoutFigure::CPileLayoutFigure() = default;

COLORREF CPileLayoutFigure::KindColour(int kind) {
    switch (kind) {
    case 1:
        return RGB(255, 207, 156);
    case 2:
        return RGB(206, 255, 206);
    case 3:
        return RGB(206, 255, 255);
    case 4:
        return RGB(255, 154, 206);
    case 5:
        return RGB(255, 255, 156);
    case 6:
        return RGB(206, 154, 255);
    case 7:
        return RGB(198, 195, 198);
    default:
        return RGB(192, 192, 192);
    }
}

// The counts are clamped to 0..30; entries beyond the counts keep what they held.
void CPileLayoutFigure::CopyPositions() {
    if (m_pRecord == nullptr)
        return;
    const int na = std::clamp<int>(m_pRecord->m_nRowsAxis, 0, kRows);
    const int np = std::clamp<int>(m_pRecord->m_nRowsPerp, 0, kRows);
    for (int i = 0; i < na; ++i)
        m_adRowPos[i] = m_pRecord->m_aRowsAxis[i].dDistance;
    for (int j = 0; j < np; ++j)
        m_adColPos[j] = m_pRecord->m_aRowsPerp[j].dDistance;
}

// The point is moved by offset before the lookup among the last drawing's objects; the record and
// the picked object change only on a hit.
int CPileLayoutFigure::Pick(int, CDesignRecord* record, int, CPoint point, CSize offset, int) {
    CDrawObj* found = FindDrawObj(point.x + offset.cx, point.y + offset.cy);
    if (found == nullptr)
        return 0;
    m_pRecord = record;
    m_pPicked = found;
    return 2;
}

// On a rebuild the positions are copied again and the draw objects cleared before anything is
// drawn, so the identifiers given below match the new plan. In half mode the caller's width is
// halved even when nothing is drawn.
void CPileLayoutFigure::Draw(CDC* pDC, CRect* rect, CSize* size, CDesignRecord* record, int zoom, BOOL half) {
    m_pRecord = record;
    m_pDC = pDC;
    UpdateFonts(zoom);
    if (m_bRebuild) {
        CopyPositions();
        ClearDrawObjs();
        m_pPicked = nullptr;
    }
    if (half)
        size->cx = size->cx / 2;
    // Row counts outside the tables come only from damaged files; nothing sensible can be drawn.
    if (pDC == nullptr || record == nullptr || !RowCountsDrawable(*record)) {
        m_bRebuild = 0;
        return;
    }

    const CDesignRecord& rec = *record;
    const int na = rec.m_nRowsAxis;
    const int np = rec.m_nRowsPerp;
    const int cx = size->cx, cy = size->cy;
    const int l = rect->left, t = rect->top;
    // L lies midway between l and l + cx / 5; T leaves 80 units above the frame for the column
    // numbers and the direction label.
    const int x1 = l + cx / 5;
    const int L = (l + x1) / 2;
    const int T = t + 80;
    const int R = x1 + cx - cx / 3;
    const int B = t + cy - cy / 6;

    // Each extent is the spread of the outer rows plus 1.5 D on each side. One scale, the smaller
    // of the two, keeps the circles round and the group inside in both directions: columns 0..6 m
    // with D = 1 give EX = 9, and 300 units across give 33.3 per metre.
    const double D = EffectiveDiameter(rec.m_nPileKind, rec.m_dDiameter, rec.m_dColumnDiameter);
    const double EX = std::fabs(m_adColPos[np - 1] - m_adColPos[0]) + 3 * D;
    const double EY = std::fabs(m_adRowPos[na - 1] - m_adRowPos[0]) + 3 * D;
    const double sx = (R - L) / EX;
    const double sy = (B - T) / EY;
    m_dScaleX = m_dScaleY = std::min(sx, sy);

    // X0 and Y0 are the frame's centre; each distance is subtracted from them, so larger distances
    // lie further left and higher.
    const int X0 = L + ScaleX(EX / 2);
    const int Y0 = T + ScaleY(EY / 2);
    const int w = ScaleX(EX);
    const int h = ScaleY(EY);
    BoxAt(L, T, L + w, T + h);

    const int r = ScaleX(D / 2);
    bool present[kRows][kRows];
    ListPresent(record, present);
    const COLORREF fill = KindColour(rec.m_nPileKind);
    CPen blue(PS_SOLID, 0, RGB(0, 0, 255));
    // The pile numbers shrink with the group: full size when both counts are under 10, two thirds
    // under 20, half otherwise.
    const int pileFont = na < 10 && np < 10   ? ToDevice(zoom * 14.0 / 100.0)
                         : na < 20 && np < 20 ? ToDevice(zoom * 14.0 / 150.0)
                                              : ToDevice(zoom * 14.0 / 200.0);
    const int normalFont = ToDevice(zoom * 14.0 / 100.0);

    for (int i = 0; i < na; ++i) {
        // Each row switches back to the pile font, because the row number below it is written in
        // the normal font.
        RebuildFonts(pileFont);
        const int y = Y0 - ScaleY(m_adRowPos[i]);
        for (int j = 0; j < np; ++j) {
            if (!present[i][j])
                continue;
            const int x = X0 - ScaleX(m_adColPos[j]);
            // Identifiers are given only on a rebuild drawing, when the objects were just cleared:
            // row i and column j give (i + 1) × 100 + j + 1.
            CircleAt(x, y, r, 1, fill, m_bRebuild ? PileId(i, j) : 0);
            // In different-length mode each pile carries its group number: its row along the axis
            // when the slope direction is 0, otherwise its perpendicular row.
            if (rec.m_nLengthMode != 0) {
                const int group = rec.m_nSlopeDir == 0 ? i + 1 : j + 1;
                CenterText('H', x, y - m_nFontSize / 2, Format("%d", group), RGB(0, 0, 0), 0);
            }
        }
        const CPen* old = pDC->SelectObject(&blue);
        // The row line runs half a font height beyond the frame on each side, and the row number
        // is right-aligned left of it.
        LineAt(L - m_nFontSize / 2, y, L + w + m_nFontSize / 2, y);
        pDC->SelectObject(old);

        RebuildFonts(normalFont);
        const std::string number = Format("%d", i + 1);
        TextAt(L - MeasureText(m_hFont, number).cx - m_nFontSize / 2, y - m_nFontSize / 2, number,
               RGB(0, 0, 0), 0);
    }

    // Column lines with their numbers centred above the frame, in the normal font left by the last
    // row.
    const CPen* old = pDC->SelectObject(&blue);
    for (int j = 0; j < np; ++j) {
        const int x = X0 - ScaleX(m_adColPos[j]);
        LineAt(x, T - m_nFontSize / 2, x, T + h + m_nFontSize / 2);
        const std::string number = Format("%d", j + 1);
        TextAt(x - MeasureText(m_hFont, number).cx / 2, T - m_nFontSize - m_nFontSize / 2, number,
               RGB(0, 0, 0), 0);
    }
    pDC->SelectObject(old);

    // A nonzero structure takes the wall names for both directions; the vertical label sits left
    // of the row numbers.
    const bool wall = rec.m_nStructure != 0;
    CenterText('H', L + w / 2, T - 2 * m_nFontSize - m_nFontSize / 2,
               Format("行　%s", wall ? "延長方向" : "直角方向"), RGB(0, 0, 0), 0);
    CenterText('V', L - 2 * m_nFontSize - m_nFontSize / 2, T + h / 2,
               Format("列　%s", wall ? "断面方向" : "橋軸方向"), RGB(0, 0, 0), 0);

    if (half) {
        // The embedment figure takes the right half.
        CChisoFigure strataFigure;
        // The strata figure draws right of the middle at zoom 100, below a fixed top of 80, with
        // the width already halved.
        CRect right(rect->right / 2, 80, rect->right, rect->bottom - cx / 8);
        CSize rightSize(cx, cy - 80 - cx / 8);
        strataFigure.DrawStrata(pDC, &right, &rightSize, record, 100, 1);
    }

    m_bRebuild = 0;
}

} // namespace zeko
