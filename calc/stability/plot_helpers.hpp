// Drawing helpers of the two stability-report figures (the member-force diagram and the
// subgrade-reaction figure): metres to logical units with an x and a y factor, single lines,
// walks of relative steps, and centred horizontal or vertical text. The state is module-wide:
// one figure is drawn at a time, on the user-interface thread, and every figure sets the canvas,
// its factors and its fonts at its start (nothing is reset between figures).
#pragma once

#include "platform/dc.hpp"

#include <string_view>

namespace zeko {

void PlotSetDC(CDC* dc);
void PlotSetScaleX(double factor);
void PlotSetScaleY(double factor);
// value × factor + 0.5, truncated toward zero: rounded half up for non-negative products,
// toward zero for negative ones (−2.3 gives −1). Computed in doubles and bounded like every
// canvas coordinate, so a huge or undefined value gives a limit (NaN 0), never an overflow.
int PlotScaleX(double value);
int PlotScaleY(double value);

// A line from (x1, y1) to (x2, y2) with the canvas's current pen.
BOOL PlotLine(int x1, int y1, int x2, int y2);
// A walk: each step draws from the current position to the start plus the sum of all steps.
void PlotWalkStart(int x, int y);
void PlotWalkStep(int dx, int dy);
void PlotWalkLine(int x, int y, int dx, int dy);

// Text in colour: orientation 'H' centred on x with its top at y; any other orientation in the
// vertical font, centred on y. Colour and font are restored afterwards.
void PlotText(char orientation, int x, int y, std::string_view utf8, COLORREF colour);
// Fills `font` (owned by the caller, kept alive while it draws) with the plotting face at
// `height`; vertical != 0 makes it the vertical font of PlotText, else the horizontal one.
void PlotCreateFont(int vertical, CFont* font, int height);

} // namespace zeko
