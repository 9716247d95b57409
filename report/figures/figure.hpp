// The base of the report figures (pile layout, soil figures, moment distribution): it draws
// into whatever canvas its caller hands it — the view's screen or a metafile for one report
// picture — scaling model units to device units by truncation toward zero, with two fonts
// built from the zoom and a list of drawing objects that maps a point back to a labelled item.
#pragma once

#include "platform/dc.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zeko {

// Where a labelled item was drawn, in device units of that drawing.
class CDrawObj {
  public:
    enum Kind { kText = 0, kButton = 1, kCircle = 2 };
    CDrawObj(int kind, const CRect& rect, int id) : m_nKind(kind), m_rect(rect), m_nID(id) {}
    virtual ~CDrawObj() = default;

    int m_nKind;
    CRect m_rect;
    int m_nID;
};

class CFigure {
  public:
    CFigure();
    virtual ~CFigure();
    CFigure(const CFigure&) = delete;
    CFigure& operator=(const CFigure&) = delete;

    // Model value × factor, truncated toward zero (NaN as 0, bounded like every coordinate).
    int ScaleX(double v) const;
    int ScaleY(double v) const;

    // Scaled primitives: model coordinates.
    void Line(double x1, double y1, double x2, double y2);
    void Box(double x1, double y1, double x2, double y2);
    void Circle(double cx, double cy, double r); // the radius scales with x

    // Device primitives.
    void CircleAt(int x, int y, int r, BOOL fill, COLORREF colour, int id);
    void BoxAt(int left, int top, int right, int bottom);
    void LineAt(int x1, int y1, int x2, int y2);
    void ChainStart(int x, int y);
    void ChainLine(int dx, int dy);
    void ChainFrom(int x, int y, int dx, int dy);

    // Text in the figure's fonts: mode 'H' horizontal, centred on x; any other mode vertical,
    // centred on y. The drawing object (when id is not 0) is the text's box.
    void CenterText(char mode, int x, int y, std::string_view text, COLORREF colour, int id);
    void TextAt(int x, int y, std::string_view text, COLORREF colour, int id);
    void TextVertAt(int x, int y, std::string_view text, COLORREF colour, int id);
    void ButtonBox(const CRect* rect, std::string_view text, int id);
    int LabelBox(int width, int height, const std::string& text, int x, int y);
    void ShowStatusText(std::string_view text);

    HFONT MakeFont(BOOL vertical, int height);
    void FreeFont(HFONT font);
    CDrawObj* FindDrawObj(int x, int y) const;
    // The extent of `text` in `font` on the figure's canvas (0 × 0 without a canvas).
    CSize MeasureText(HFONT font, std::string_view text) const;

    // Fonts from the zoom: rebuilt at zoom × 14 / 100 when the zoom differs from the last one.
    void UpdateFonts(int zoom);
    // Both fonts at `height`, whatever they were.
    void RebuildFonts(int height);
    void ClearDrawObjs();

    std::vector<std::unique_ptr<CDrawObj>> m_objects;
    CDC* m_pDC = nullptr;
    double m_dScaleX = 0.0;
    double m_dScaleY = 0.0;
    int m_nChainX = 0, m_nChainY = 0;
    int m_nChainDX = 0, m_nChainDY = 0;
    HFONT m_hFont = nullptr;
    HFONT m_hFontV = nullptr;

    // Shared by every figure: data changed since the last drawing; the zoom of the fonts (0:
    // none yet); the fonts' character height.
    int m_bRebuild = 1;
    int m_nZoom = 0;
    int m_nFontSize = 14;

  private:
    void WriteText(HFONT font, int x, int y, std::string_view text, COLORREF colour);
};

} // namespace zeko
