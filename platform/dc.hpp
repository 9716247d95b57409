// The drawing canvas every figure draws on: the GDI operations the figures use (lines,
// rectangles, ellipses, text with horizontal and vertical fonts, pens, solid brushes, colours,
// background mode, viewport origin) over one state model, with backends for the screen (gui/),
// enhanced-metafile files (emf_writer.hpp) and a recording canvas for tests. Text is measured
// without a font engine, with the fixed pitch of the one face the figures are shown in.
#pragma once

#include "platform/ui_types.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zeko {

using BOOL = int;

struct CPoint {
    int x = 0;
    int y = 0;
    CPoint() = default;
    CPoint(int px, int py) : x(px), y(py) {}
    bool operator==(const CPoint&) const = default;
};

struct CSize {
    int cx = 0;
    int cy = 0;
    CSize() = default;
    CSize(int w, int h) : cx(w), cy(h) {}
    bool operator==(const CSize&) const = default;
};

struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    CRect() = default;
    CRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const CRect&) const = default;
};

// Pen styles, brush styles and background modes with their GDI values (the metafile stores them).
enum : unsigned { PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_DASHDOT = 3, PS_DASHDOTDOT = 4, PS_NULL = 5 };
enum : unsigned { BS_SOLID = 0, BS_NULL = 1 };
enum : int { TRANSPARENT = 1, OPAQUE = 2 };
enum : std::uint8_t { ANSI_CHARSET = 0, DEFAULT_CHARSET = 1, SHIFTJIS_CHARSET = 128 };

struct LOGPEN {
    unsigned lopnStyle = PS_SOLID;
    int lopnWidth = 0; // 0 and 1 are one device pixel
    COLORREF lopnColor = 0;
    bool operator==(const LOGPEN&) const = default;
};

struct LOGBRUSH {
    unsigned lbStyle = BS_SOLID;
    COLORREF lbColor = 0;
    bool operator==(const LOGBRUSH&) const = default;
};

struct LOGFONT {
    std::int32_t lfHeight = 0; // negative: character height; positive: cell height
    std::int32_t lfWidth = 0;
    std::int32_t lfEscapement = 0; // tenths of a degree, counter-clockwise
    std::int32_t lfOrientation = 0;
    std::int32_t lfWeight = 0;
    std::uint8_t lfItalic = 0;
    std::uint8_t lfUnderline = 0;
    std::uint8_t lfStrikeOut = 0;
    std::uint8_t lfCharSet = 0;
    std::uint8_t lfOutPrecision = 0;
    std::uint8_t lfClipPrecision = 0;
    std::uint8_t lfQuality = 0;
    std::uint8_t lfPitchAndFamily = 0;
    std::string lfFaceName; // UTF-8; the metafile keeps up to 31 UTF-16 units
    bool operator==(const LOGFONT&) const = default;
};

// Drawing objects: descriptions that any canvas can select. The caller owns them and keeps
// them alive while they are selected.
class CGdiObject {
  public:
    virtual ~CGdiObject() = default;
};

class CPen : public CGdiObject {
  public:
    CPen() = default;
    CPen(unsigned style, int width, COLORREF colour) : m_log{style, width, colour} {}
    explicit CPen(const LOGPEN& log) : m_log(log) {}
    const LOGPEN& Log() const { return m_log; }

  private:
    LOGPEN m_log;
};

class CBrush : public CGdiObject {
  public:
    CBrush() = default;
    explicit CBrush(COLORREF colour) : m_log{BS_SOLID, colour} {}
    explicit CBrush(const LOGBRUSH& log) : m_log(log) {}
    const LOGBRUSH& Log() const { return m_log; }

  private:
    LOGBRUSH m_log;
};

class CFont : public CGdiObject {
  public:
    CFont() = default;
    explicit CFont(const LOGFONT& log) : m_log(log) {}
    BOOL CreateFontIndirect(const LOGFONT* log) {
        m_log = *log;
        return 1;
    }
    const LOGFONT& Log() const { return m_log; }

  private:
    LOGFONT m_log;
};

using HFONT = CFont*;

// The objects a canvas starts with, as GDI has them: a black one-pixel solid pen, a white
// solid brush and the system font.
const CPen& StockBlackPen();
const CBrush& StockWhiteBrush();
const CFont& StockSystemFont();

// Text metrics of the one fixed-pitch face every figure is shown in: a half-width character is
// half as wide as it is high, a full-width one as wide: width = CP932 bytes × |height| / 2
// (truncated), height = |height|. A height of 0 stands for the system font's 16.
int FontCharHeight(const LOGFONT& font);
CSize TextExtentOf(const LOGFONT& font, std::string_view utf8);
// The box of a text of `extent` drawn at `at`: right and down from the point, or for vertical
// text (escapement 900) right and up from it.
CRect TextBox(CPoint at, CSize extent, const LOGFONT& font);

// A coordinate computed in doubles as the canvas takes it: truncated toward zero, NaN as 0 and
// bounded to ±kDeviceLimit, so an unset value (-1e200) or a zero extent never overflows an int.
constexpr int kDeviceLimit = 1000000;
int ToDevice(double v);

class CDC {
  public:
    CDC();
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // Drawing at logical coordinates; the device adds the viewport origin.
    CPoint MoveTo(int x, int y);
    BOOL LineTo(int x, int y);
    BOOL Rectangle(int left, int top, int right, int bottom);
    BOOL Ellipse(int left, int top, int right, int bottom);
    void FillRect(const CRect* rect, CBrush* brush);
    BOOL TextOut(int x, int y, std::string_view utf8);
    CSize GetTextExtent(std::string_view utf8) const;

    // Selection returns the previous object; a canvas forgets nothing it was given.
    const CPen* SelectObject(const CPen* pen);
    const CBrush* SelectObject(const CBrush* brush);
    const CFont* SelectObject(const CFont* font);

    COLORREF SetTextColor(COLORREF colour);
    COLORREF SetBkColor(COLORREF colour);
    int SetBkMode(int mode);
    CPoint SetViewportOrg(int x, int y);

    COLORREF GetTextColor() const { return m_textColour; }
    COLORREF GetBkColor() const { return m_bkColour; }
    int GetBkMode() const { return m_bkMode; }
    CPoint GetViewportOrg() const { return m_viewportOrg; }
    CPoint GetCurrentPosition() const { return m_position; }
    const CPen* CurrentPen() const { return m_pen; }
    const CBrush* CurrentBrush() const { return m_brush; }
    const CFont* CurrentFont() const { return m_font; }

    // True for a canvas that writes a metafile.
    virtual bool IsMetafile() const { return false; }

  protected:
    // What a backend does with each operation; the state above is already updated.
    virtual void OnMoveTo(CPoint to) { (void)to; }
    virtual void OnLineTo(CPoint from, CPoint to) = 0;
    virtual void OnRectangle(const CRect& r) = 0;
    virtual void OnEllipse(const CRect& r) = 0;
    virtual void OnFillRect(const CRect& r, const LOGBRUSH& brush) = 0;
    virtual void OnTextOut(CPoint at, std::string_view utf8, CSize extent) = 0;
    virtual void OnSelectPen() {}
    virtual void OnSelectBrush() {}
    virtual void OnSelectFont() {}
    virtual void OnTextColor() {}
    virtual void OnBkColor() {}
    virtual void OnBkMode() {}
    virtual void OnViewportOrg() {}

  private:
    const CPen* m_pen;
    const CBrush* m_brush;
    const CFont* m_font;
    COLORREF m_textColour = RGB(0, 0, 0);
    COLORREF m_bkColour = RGB(255, 255, 255);
    int m_bkMode = OPAQUE;
    CPoint m_viewportOrg;
    CPoint m_position;
};

// One operation of the recording canvas with the state it was drawn in.
struct DrawOp {
    enum Kind { Line, Rectangle, Ellipse, FillRect, Text };
    Kind kind = Line;
    CRect rect;       // Line: from (left, top) to (right, bottom); text: its box
    std::string text; // UTF-8
    LOGPEN pen;
    LOGBRUSH brush;
    LOGFONT font;
    COLORREF textColour = 0;
    COLORREF bkColour = 0;
    int bkMode = 0;
    CPoint viewportOrg;
};

// "line 1,2-3,4 pen 0/0/0000ff ..." — one line per operation, for comparing drawings.
std::string Describe(const DrawOp& op);

class CRecordingDC : public CDC {
  public:
    std::vector<DrawOp> m_ops;

    std::vector<const DrawOp*> OfKind(DrawOp::Kind kind) const;

  protected:
    void OnLineTo(CPoint from, CPoint to) override;
    void OnRectangle(const CRect& r) override;
    void OnEllipse(const CRect& r) override;
    void OnFillRect(const CRect& r, const LOGBRUSH& brush) override;
    void OnTextOut(CPoint at, std::string_view utf8, CSize extent) override;

  private:
    DrawOp Snapshot(DrawOp::Kind kind, const CRect& rect) const;
};

} // namespace zeko
