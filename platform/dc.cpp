// The canvas state model shared by every backend, the fixed-pitch text metrics and the
// recording canvas of the tests.
#include "platform/dc.hpp"

#include "platform/text.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zeko {

// Each stock object is a function-local static, built on the first call and kept until the program
// ends, so the pointers a CDC keeps to it stay valid for as long as the canvas lives.
const CPen& StockBlackPen() {
    static const CPen pen(PS_SOLID, 0, RGB(0, 0, 0));
    return pen;
}

const CBrush& StockWhiteBrush() {
    static const CBrush brush(RGB(255, 255, 255));
    return brush;
}

const CFont& StockSystemFont() {
    // Only height 16, weight 700, the Shift-JIS charset and the face are set. Every other LOGFONT
    // field keeps its zero default, so escapement 0 makes this a horizontal font.
    static const CFont font = [] {
        LOGFONT log;
        log.lfHeight = 16;
        log.lfWeight = 700;
        log.lfCharSet = SHIFTJIS_CHARSET;
        log.lfFaceName = "System";
        return CFont(log);
    }();
    return font;
}

// Height 0 gives the system font's 16. Any other height gives its absolute value, capped at
// kDeviceLimit, so lfHeight -12 gives 12 and 2000000 gives 1000000.
int FontCharHeight(const LOGFONT& font) {
    if (font.lfHeight == 0)
        return 16;
    // |INT_MIN| does not fit an int; no real font comes near it.
    const long long h = std::llabs(static_cast<long long>(font.lfHeight));
    return static_cast<int>(h > kDeviceLimit ? kDeviceLimit : h);
}

// The width is the byte count of ToCp932(utf8) times the height, halved and truncated. It is
// worked in long long and then capped at kDeviceLimit. Five bytes at height 12 give 30; three
// bytes at height 15 give 22; an empty string gives width 0.
CSize TextExtentOf(const LOGFONT& font, std::string_view utf8) {
    const long long h = FontCharHeight(font);
    const long long bytes = static_cast<long long>(ToCp932(utf8).size());
    // h is at most kDeviceLimit, so the product stays well inside long long for any string held in
    // memory.
    const long long w = bytes * h / 2;
    return CSize(static_cast<int>(w > kDeviceLimit ? kDeviceLimit : w), static_cast<int>(h));
}

// Only an escapement of exactly 900 is vertical. Its box runs up from the point, with the text
// width along y. So at (10,100) with extent (30,12) the box is (10,70,22,100). Every other
// escapement gets the horizontal box.
CRect TextBox(CPoint at, CSize extent, const LOGFONT& font) {
    if (font.lfEscapement == 900)
        return CRect(at.x, at.y - extent.cx, at.x + extent.cy, at.y);
    return CRect(at.x, at.y, at.x + extent.cx, at.y + extent.cy);
}

// NaN gives 0, and every other value is truncated toward zero before the clamp. So -2.7 gives -2,
// -1e200 gives -1000000, and infinity is clamped as well.
int ToDevice(double v) {
    if (std::isnan(v))
        return 0;
    const double t = std::trunc(v);
    // The bounds are compared while the value is still a double, so the cast below only ever sees
    // a value that fits an int.
    if (t > kDeviceLimit)
        return kDeviceLimit;
    if (t < -kDeviceLimit)
        return -kDeviceLimit;
    return static_cast<int>(t);
}

// A new canvas selects the stock pen, brush and font. Because SelectObject refuses null,
// CurrentPen, CurrentBrush and CurrentFont never return null, which Snapshot relies on.
CDC::CDC() : m_pen(&StockBlackPen()), m_brush(&StockWhiteBrush()), m_font(&StockSystemFont()) {}

CDC::~CDC() = default;

// The position is updated before the hook, so the backend already sees the new state; the old
// position is returned.
CPoint CDC::MoveTo(int x, int y) {
    const CPoint previous = m_position;
    m_position = CPoint(x, y);
    OnMoveTo(m_position);
    return previous;
}

// The end point becomes the current position, so consecutive LineTo calls draw a connected
// polyline, each segment starting where the last one ended.
BOOL CDC::LineTo(int x, int y) {
    const CPoint from = m_position;
    m_position = CPoint(x, y);
    OnLineTo(from, m_position);
    return 1;
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom) {
    OnRectangle(CRect(left, top, right, bottom));
    return 1;
}

BOOL CDC::Ellipse(int left, int top, int right, int bottom) {
    OnEllipse(CRect(left, top, right, bottom));
    return 1;
}

// A null rect or brush draws nothing. The brush goes to the backend as its LOGBRUSH and is not
// selected, so the current brush stays as it was.
void CDC::FillRect(const CRect* rect, CBrush* brush) {
    if (rect == nullptr || brush == nullptr)
        return;
    OnFillRect(*rect, brush->Log());
}

// The extent is measured with the font selected now, before the hook runs, so the backend receives
// the point, the text and the size it will occupy.
BOOL CDC::TextOut(int x, int y, std::string_view utf8) {
    OnTextOut(CPoint(x, y), utf8, GetTextExtent(utf8));
    return 1;
}

CSize CDC::GetTextExtent(std::string_view utf8) const {
    return TextExtentOf(m_font->Log(), utf8);
}

// A null pointer changes nothing and returns null. Otherwise the previous object is returned so
// the caller can select it back. Only the pointer is stored, so the object must outlive its
// selection.
const CPen* CDC::SelectObject(const CPen* pen) {
    if (pen == nullptr)
        return nullptr;
    const CPen* previous = m_pen;
    m_pen = pen;
    OnSelectPen();
    return previous;
}

const CBrush* CDC::SelectObject(const CBrush* brush) {
    if (brush == nullptr)
        return nullptr;
    const CBrush* previous = m_brush;
    m_brush = brush;
    OnSelectBrush();
    return previous;
}

const CFont* CDC::SelectObject(const CFont* font) {
    if (font == nullptr)
        return nullptr;
    const CFont* previous = m_font;
    m_font = font;
    OnSelectFont();
    return previous;
}

COLORREF CDC::SetTextColor(COLORREF colour) {
    const COLORREF previous = m_textColour;
    m_textColour = colour;
    OnTextColor();
    return previous;
}

COLORREF CDC::SetBkColor(COLORREF colour) {
    const COLORREF previous = m_bkColour;
    m_bkColour = colour;
    OnBkColor();
    return previous;
}

// Only TRANSPARENT and OPAQUE are accepted. Any other mode returns 0, leaves the mode unchanged
// and does not call the hook.
int CDC::SetBkMode(int mode) {
    if (mode != TRANSPARENT && mode != OPAQUE)
        return 0;
    const int previous = m_bkMode;
    m_bkMode = mode;
    OnBkMode();
    return previous;
}

// Only the origin is stored here; coordinates are passed to the hooks unshifted, and backends read
// GetViewportOrg themselves.
CPoint CDC::SetViewportOrg(int x, int y) {
    const CPoint previous = m_viewportOrg;
    m_viewportOrg = CPoint(x, y);
    OnViewportOrg();
    return previous;
}

std::string Describe(const DrawOp& op) {
    static const char* const kNames[] = {"line", "rect", "ellipse", "fill", "text"};
    // One buffer is reused for each piece; snprintf cuts any piece to 511 characters, which can
    // shorten a long text.
    char buf[512];
    std::snprintf(buf, sizeof buf, "%s %d,%d-%d,%d", kNames[op.kind], op.rect.left, op.rect.top,
                  op.rect.right, op.rect.bottom);
    std::string s = buf;
    switch (op.kind) {
    case DrawOp::Line:
        std::snprintf(buf, sizeof buf, " pen %u/%d/%06x", op.pen.lopnStyle, op.pen.lopnWidth,
                      op.pen.lopnColor);
        break;
    case DrawOp::Rectangle:
    case DrawOp::Ellipse:
        std::snprintf(buf, sizeof buf, " pen %u/%d/%06x brush %u/%06x", op.pen.lopnStyle, op.pen.lopnWidth,
                      op.pen.lopnColor, op.brush.lbStyle, op.brush.lbColor);
        break;
    case DrawOp::FillRect:
        std::snprintf(buf, sizeof buf, " brush %u/%06x", op.brush.lbStyle, op.brush.lbColor);
        break;
    case DrawOp::Text:
        std::snprintf(buf, sizeof buf, " \"%s\" font %d/%d/%d/%u/%s colour %06x bk %d/%06x", op.text.c_str(),
                      op.font.lfHeight, op.font.lfEscapement, op.font.lfWeight, op.font.lfCharSet,
                      op.font.lfFaceName.c_str(), op.textColour, op.bkMode, op.bkColour);
        break;
    }
    s += buf;
    if (op.viewportOrg != CPoint()) {
        std::snprintf(buf, sizeof buf, " org %d,%d", op.viewportOrg.x, op.viewportOrg.y);
        s += buf;
    }
    return s;
}

// The pointers point into m_ops and are valid only until the vector reallocates, for example on
// the next recorded operation.
std::vector<const DrawOp*> CRecordingDC::OfKind(DrawOp::Kind kind) const {
    std::vector<const DrawOp*> out;
    for (const DrawOp& op : m_ops)
        if (op.kind == kind)
            out.push_back(&op);
    return out;
}

// The hooks run after CDC has updated its state, so every op captures the pen, brush, font,
// colours, mode and origin in force at that call.
DrawOp CRecordingDC::Snapshot(DrawOp::Kind kind, const CRect& rect) const {
    DrawOp op;
    op.kind = kind;
    op.rect = rect;
    op.pen = CurrentPen()->Log();
    op.brush = CurrentBrush()->Log();
    op.font = CurrentFont()->Log();
    op.textColour = GetTextColor();
    op.bkColour = GetBkColor();
    op.bkMode = GetBkMode();
    op.viewportOrg = GetViewportOrg();
    return op;
}

void CRecordingDC::OnLineTo(CPoint from, CPoint to) {
    // For a line, the rect holds the two end points as given (from as left/top, to as
    // right/bottom), not a normalised box.
    m_ops.push_back(Snapshot(DrawOp::Line, CRect(from.x, from.y, to.x, to.y)));
}

void CRecordingDC::OnRectangle(const CRect& r) {
    m_ops.push_back(Snapshot(DrawOp::Rectangle, r));
}

void CRecordingDC::OnEllipse(const CRect& r) {
    m_ops.push_back(Snapshot(DrawOp::Ellipse, r));
}

void CRecordingDC::OnFillRect(const CRect& r, const LOGBRUSH& brush) {
    DrawOp op = Snapshot(DrawOp::FillRect, r);
    // FillRect paints with its own brush argument, so that brush replaces the selected one the
    // snapshot took.
    op.brush = brush;
    m_ops.push_back(op);
}

void CRecordingDC::OnTextOut(CPoint at, std::string_view utf8, CSize extent) {
    // The box comes from TextBox with the current font, so vertical text is recorded with its
    // upward box; TextOut measured the extent with the same font.
    DrawOp op = Snapshot(DrawOp::Text, TextBox(at, extent, CurrentFont()->Log()));
    op.text = std::string(utf8);
    m_ops.push_back(op);
}

} // namespace zeko
