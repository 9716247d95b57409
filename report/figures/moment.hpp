// The bending-moment distribution along one pile: a depth axis with a tick every metre and
// depth labels, the zero line, a symmetric moment scale with dotted grid lines and their values,
// and one curve (hinged head) or two. The section report draws it into "DANMS<i><j>.EMF".
#pragma once

#include "report/figures/figure.hpp"

namespace zeko {

// The values the section report hands over.
struct MomentTable {
    double dMaxMoment = 0.0; // moment of largest magnitude, either sign; sets the scale
    int nPoints = 0;         // points of each curve, at most 600
    double adMoment[2][600] = {};
    double adDepth[2][600] = {}; // m, from 0 at the top of the depth axis
};

class CMomentFigure : public CFigure {
  public:
    CMomentFigure();

    // headFix: 1 fixed, 2 hinged (one curve), 3 fixed-hinged; length: the pile length shown (m).
    void Draw(CDC* pDC, CRect* rect, CSize* size, int headFix, double length, MomentTable* table, int zoom);

    // At most this many depth ticks and grid lines per side: a length or moment from damaged
    // results cannot make the figure draw without end.
    static constexpr int kMaxSteps = 1000;
};

} // namespace zeko
