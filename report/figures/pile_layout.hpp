// The plan of the pile arrangement: a frame around the group, every pile the calculation has
// as a circle filled in the colour of its kind, the row and column lines through the pile
// centres with their numbers, and the two direction labels. The main view draws it on screen;
// the design conditions of the stability report draw it into "KUIHAICHI.EMF".
#pragma once

#include "report/figures/figure.hpp"

namespace zeko {

struct CDesignRecord;

class CPileLayoutFigure : public CFigure {
  public:
    CPileLayoutFigure();

    // Draws the plan into `rect` of a drawing `size` large; in half mode the plan takes the left
    // half (the caller's size is halved in place) and the strata figure the right half.
    void Draw(CDC* pDC, CRect* rect, CSize* size, CDesignRecord* record, int zoom, BOOL half);
    void CopyPositions();
    // 2 when `point` moved by `offset` lies on a pile of the last drawing (that pile is then
    // picked), else 0.
    int Pick(int unused1, CDesignRecord* record, int unused2, CPoint point, CSize offset, int unused3);

    // The identifier of the pile of 0-based row i along the axis and perpendicular row j.
    static int PileId(int i, int j) { return (i + 1) * 100 + (j + 1); }
    // The fill colour of a pile kind; kinds outside 1..7 are light grey.
    static COLORREF KindColour(int kind);

    CDesignRecord* m_pRecord = nullptr;
    CDrawObj* m_pPicked = nullptr;
    double m_adRowPos[30] = {};
    double m_adColPos[30] = {};
};

} // namespace zeko
