// The primitives every figure draws with. They report nothing: a canvas that cannot draw
// simply draws nothing, and a figure without a canvas draws nothing either.
#include "report/figures/figure.hpp"

#include "platform/services.hpp"
#include "platform/text.hpp"

#include <cmath>

namespace zeko {

namespace {

// The system colour of button faces.
constexpr COLORREF kButtonFace = RGB(240, 240, 240);

} // namespace

CFigure::CFigure() = default;

// Deletes both fonts that RebuildFonts made; a figure whose fonts were never built passes whatever
// the two handles hold.
CFigure::~CFigure() {
    FreeFont(m_hFont);
    FreeFont(m_hFontV);
}

// Figure units become device units by multiplying by the axis's own scale factor, then converting
// through ToDevice; Line and Box go through these two methods.
int CFigure::ScaleX(double v) const {
    return ToDevice(v * m_dScaleX);
}
int CFigure::ScaleY(double v) const {
    return ToDevice(v * m_dScaleY);
}

void CFigure::Line(double x1, double y1, double x2, double y2) {
    LineAt(ScaleX(x1), ScaleY(y1), ScaleX(x2), ScaleY(y2));
}

void CFigure::Box(double x1, double y1, double x2, double y2) {
    BoxAt(ScaleX(x1), ScaleY(y1), ScaleX(x2), ScaleY(y2));
}

// The radius is scaled by the x factor only, so the circle stays round even when the two axes use
// different scales.
void CFigure::Circle(double cx, double cy, double r) {
    if (m_pDC == nullptr)
        return;
    const int a = ScaleX(cx), b = ScaleY(cy), c = ScaleX(r);
    m_pDC->Ellipse(a - c, b - c, a + c, b + c);
}

void CFigure::CircleAt(int x, int y, int r, BOOL fill, COLORREF colour, int id) {
    if (m_pDC == nullptr)
        return;
    if (fill) {
        // The brush is selected only while the ellipse is drawn and the old brush is put back
        // before `brush` is destroyed at the end of this block.
        CBrush brush(colour);
        const CBrush* old = m_pDC->SelectObject(&brush);
        m_pDC->Ellipse(x - r, y - r, x + r, y + r);
        m_pDC->SelectObject(old);
    } else {
        m_pDC->Ellipse(x - r, y - r, x + r, y + r);
    }
    // A non-zero id records the circle's bounding box for hit-testing by FindDrawObj; id 0 draws
    // without recording.
    if (id != 0)
        m_objects.push_back(
            std::make_unique<CDrawObj>(CDrawObj::kCircle, CRect(x - r, y - r, x + r, y + r), id));
}

void CFigure::BoxAt(int left, int top, int right, int bottom) {
    if (m_pDC != nullptr)
        m_pDC->Rectangle(left, top, right, bottom);
}

void CFigure::LineAt(int x1, int y1, int x2, int y2) {
    if (m_pDC == nullptr)
        return;
    m_pDC->MoveTo(x1, y1);
    m_pDC->LineTo(x2, y2);
}

// The chain position is kept even without a canvas, so later ChainLine calls still add up
// correctly.
void CFigure::ChainStart(int x, int y) {
    if (m_pDC != nullptr)
        m_pDC->MoveTo(x, y);
    m_nChainX = x;
    m_nChainY = y;
    m_nChainDX = 0;
    m_nChainDY = 0;
}

// Each step is relative to the end of the previous one: ChainStart(10, 10), ChainLine(5, 0),
// ChainLine(0, 5) draws to (15, 10) and then (15, 15).
void CFigure::ChainLine(int dx, int dy) {
    if (m_pDC != nullptr)
        m_pDC->LineTo(m_nChainX + m_nChainDX + dx, m_nChainY + m_nChainDY + dy);
    m_nChainDX += dx;
    m_nChainDY += dy;
}

void CFigure::ChainFrom(int x, int y, int dx, int dy) {
    ChainStart(x, y);
    ChainLine(dx, dy);
}

// Reads m_pDC without checking it, so every caller returns early when there is no canvas. The font
// is put back only when selecting returned one.
void CFigure::WriteText(HFONT font, int x, int y, std::string_view text, COLORREF colour) {
    const COLORREF oldColour = m_pDC->SetTextColor(colour);
    const CFont* oldFont = m_pDC->SelectObject(font);
    m_pDC->TextOut(x, y, text);
    if (oldFont != nullptr)
        m_pDC->SelectObject(oldFont);
    m_pDC->SetTextColor(oldColour);
}

// Mode 'H' uses the horizontal font and any other mode uses the rotated one. Vertical text runs
// upward from (x, y), so centring moves y down: for a text 40 units long at y = 100, writing
// starts at 120 and the box spans y 80..120.
void CFigure::CenterText(char mode, int x, int y, std::string_view text, COLORREF colour, int id) {
    if (m_pDC == nullptr)
        return;
    const bool horizontal = mode == 'H';
    HFONT font = horizontal ? m_hFont : m_hFontV;
    const CSize extent = MeasureText(font, text);
    CRect box;
    if (horizontal) {
        x -= extent.cx / 2;
        box = CRect(x, y, x + extent.cx, y + extent.cy);
    } else {
        y += extent.cx / 2;
        box = CRect(x, y - extent.cx, x + extent.cy, y);
    }
    WriteText(font, x, y, text, colour);
    if (id != 0)
        m_objects.push_back(std::make_unique<CDrawObj>(CDrawObj::kText, box, id));
}

void CFigure::TextAt(int x, int y, std::string_view text, COLORREF colour, int id) {
    if (m_pDC == nullptr)
        return;
    WriteText(m_hFont, x, y, text, colour);
    if (id != 0) {
        const CSize e = MeasureText(m_hFont, text);
        m_objects.push_back(std::make_unique<CDrawObj>(CDrawObj::kText, CRect(x, y, x + e.cx, y + e.cy), id));
    }
}

void CFigure::TextVertAt(int x, int y, std::string_view text, COLORREF colour, int id) {
    if (m_pDC == nullptr)
        return;
    WriteText(m_hFontV, x, y, text, colour);
    if (id != 0) {
        const CSize e = MeasureText(m_hFontV, text);
        // The box of upward-running text reaches from y minus the text's length up to y, and its
        // width is the text height.
        m_objects.push_back(std::make_unique<CDrawObj>(CDrawObj::kText, CRect(x, y - e.cx, x + e.cy, y), id));
    }
}

void CFigure::ButtonBox(const CRect* rect, std::string_view text, int id) {
    if (m_pDC == nullptr || rect == nullptr)
        return;
    m_pDC->Rectangle(rect->left, rect->top, rect->right, rect->bottom);
    CBrush face(kButtonFace);
    const CRect inner(rect->left + 1, rect->top + 1, rect->right - 1, rect->bottom - 1);
    m_pDC->FillRect(&inner, &face);
    const int oldMode = m_pDC->SetBkMode(TRANSPARENT);
    m_pDC->TextOut(rect->left + 2, rect->top + 2, text);
    m_pDC->SetBkMode(oldMode);
    if (id != 0)
        m_objects.push_back(std::make_unique<CDrawObj>(CDrawObj::kButton, *rect, id));
}

// Returns width + 9 whether or not anything is drawn, so labels laid out side by side advance the
// same way without a canvas.
int CFigure::LabelBox(int width, int height, const std::string& text, int x, int y) {
    if (m_pDC == nullptr)
        return width + 9;
    const CRect frame(x - 4, y - 2, x + width + 8, y + height + 1);
    m_pDC->Rectangle(frame.left, frame.top, frame.right, frame.bottom);
    // Right-aligned 5 units inside the right edge and clipped to the frame: with a fixed pitch,
    // clipping the left end is dropping whole characters from the front.
    std::string_view shown = text;
    while (!shown.empty() && frame.right - 5 - m_pDC->GetTextExtent(shown).cx < frame.left) {
        // Drops one whole UTF-8 sequence at a time, judged by its lead byte: 0xF0 and above is 4
        // bytes, 0xE0 and above is 3, 0xC0 and above is 2, and any other byte is 1. The std::min
        // keeps a cut-off sequence from running past the end.
        const unsigned char lead = static_cast<unsigned char>(shown.front());
        std::size_t n = 1;
        if (lead >= 0xC0)
            n = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        shown.remove_prefix(std::min(n, shown.size()));
    }
    m_pDC->TextOut(frame.right - 5 - m_pDC->GetTextExtent(shown).cx, y, shown);
    return width + 9;
}

void CFigure::ShowStatusText(std::string_view text) {
    GetServices().SetStatusText(text);
}

HFONT CFigure::MakeFont(BOOL vertical, int height) {
    LOGFONT log;
    // A negative LOGFONT height requests the character height rather than the cell height.
    log.lfHeight = -height;
    log.lfCharSet = SHIFTJIS_CHARSET;
    log.lfFaceName = "ＭＳ Ｐゴシック";
    if (vertical) {
        // Escapement and orientation are given in tenths of a degree, so 900 turns the text 90° to
        // run upward.
        log.lfEscapement = 900;
        log.lfOrientation = 900;
    }
    return new CFont(log);
}

void CFigure::FreeFont(HFONT font) {
    delete font;
}

// Rectangles are half-open, and the earliest recorded object wins where objects overlap.
CDrawObj* CFigure::FindDrawObj(int x, int y) const {
    for (const auto& o : m_objects) {
        const CRect& r = o->m_rect;
        if (r.left <= x && x < r.right && r.top <= y && y < r.bottom)
            return o.get();
    }
    return nullptr;
}

CSize CFigure::MeasureText(HFONT font, std::string_view text) const {
    if (m_pDC == nullptr)
        return CSize();
    const CFont* old = m_pDC->SelectObject(font);
    const CSize extent = m_pDC->GetTextExtent(text);
    if (old != nullptr)
        m_pDC->SelectObject(old);
    return extent;
}

void CFigure::RebuildFonts(int height) {
    FreeFont(m_hFont);
    FreeFont(m_hFontV);
    m_nFontSize = height;
    m_hFont = MakeFont(0, height);
    m_hFontV = MakeFont(1, height);
}

// Fonts are rebuilt only when the zoom changes or no font exists yet. Zoom 100 asks for a height
// of 14, and zoom 150 for 21 before ToDevice converts it.
void CFigure::UpdateFonts(int zoom) {
    if (zoom == m_nZoom && m_hFont != nullptr)
        return;
    m_nZoom = zoom;
    RebuildFonts(ToDevice(zoom * 14.0 / 100.0));
}

void CFigure::ClearDrawObjs() {
    m_objects.clear();
}

} // namespace zeko
