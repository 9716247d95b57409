// The plotting helpers' module state and operations.
#include "calc/stability/plot_helpers.hpp"

namespace zeko {

namespace {

struct PlotState {
    CDC* dc = nullptr;
    double scaleX = 1.0;
    double scaleY = 1.0;
    int walkX = 0, walkY = 0;
    int sumX = 0, sumY = 0;
    LOGFONT horizontal;
    LOGFONT vertical;
    CFont* fontH = nullptr;
    CFont* fontV = nullptr;
};

PlotState& State() {
    static PlotState state;
    return state;
}

} // namespace

// Every drawing helper reads this canvas; a null canvas turns PlotLine, PlotText and the walk's
// drawing into no-ops, while the walk still keeps its sums.
void PlotSetDC(CDC* dc) {
    State().dc = dc;
}
void PlotSetScaleX(double factor) {
    State().scaleX = factor;
}
void PlotSetScaleY(double factor) {
    State().scaleY = factor;
}

int PlotScaleX(double value) {
    return ToDevice(value * State().scaleX + 0.5);
}
int PlotScaleY(double value) {
    return ToDevice(value * State().scaleY + 0.5);
}

// Returns the result of LineTo, or 0 when no canvas is set.
BOOL PlotLine(int x1, int y1, int x2, int y2) {
    CDC* dc = State().dc;
    if (dc == nullptr)
        return 0;
    dc->MoveTo(x1, y1);
    return dc->LineTo(x2, y2);
}

void PlotWalkStart(int x, int y) {
    PlotState& s = State();
    if (s.dc != nullptr)
        s.dc->MoveTo(x, y);
    s.walkX = x;
    s.walkY = y;
    s.sumX = 0;
    s.sumY = 0;
}

// The target is the walk's start plus all steps so far, this one included: from start (10, 10),
// steps (5, 0) then (0, 5) draw to (15, 10) and then (15, 15).
void PlotWalkStep(int dx, int dy) {
    PlotState& s = State();
    if (s.dc != nullptr)
        s.dc->LineTo(s.walkX + s.sumX + dx, s.walkY + s.sumY + dy);
    s.sumX += dx;
    s.sumY += dy;
}

void PlotWalkLine(int x, int y, int dx, int dy) {
    PlotWalkStart(x, y);
    PlotWalkStep(dx, dy);
}

void PlotText(char orientation, int x, int y, std::string_view utf8, COLORREF colour) {
    PlotState& s = State();
    CDC* dc = s.dc;
    if (dc == nullptr)
        return;
    const COLORREF oldColour = dc->SetTextColor(colour);
    const bool horizontal = orientation == 'H';
    const CFont* oldFont = dc->SelectObject(horizontal ? s.fontH : s.fontV);
    const int w = dc->GetTextExtent(utf8).cx;
    // Vertical text in a 900 escapement runs upward from its start point, so starting w/2 below y
    // centres it on y.
    if (horizontal)
        dc->TextOut(x - w / 2, y, utf8);
    else
        dc->TextOut(x, y + w / 2, utf8);
    // A font that was never created selects nothing, and nothing needs selecting back.
    if (oldFont != nullptr)
        dc->SelectObject(oldFont);
    dc->SetTextColor(oldColour);
}

void PlotCreateFont(int vertical, CFont* font, int height) {
    PlotState& s = State();
    LOGFONT& log = vertical != 0 ? s.vertical : s.horizontal;
    // Clearing the record first keeps a horizontal font from inheriting the escapement of an
    // earlier vertical one.
    log = LOGFONT{};
    log.lfFaceName = "MS Pゴシック";
    log.lfHeight = height;
    log.lfCharSet = SHIFTJIS_CHARSET;
    if (vertical != 0) {
        log.lfEscapement = 900;
        log.lfOrientation = 900;
        // Only the pointer is kept, so the caller's CFont must outlive every PlotText that uses
        // it; a null font is stored too.
        s.fontV = font;
    } else {
        s.fontH = font;
    }
    if (font != nullptr)
        font->CreateFontIndirect(&log);
}

} // namespace zeko
