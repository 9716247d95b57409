// The figure base: truncation toward zero, text placement and its drawing objects, hit tests
// on edges and overlaps, the fonts built from the zoom, and chained lines.
#include "report/figures/figure.hpp"

#include "platform/headless.hpp"

#include <gtest/gtest.h>

using namespace zeko;

namespace {

// Points the figure's m_pDC at its own recording DC, so every drawing call lands in dc and can be
// inspected; building the fonts at zoom 100 gives the 14-high font that the text positions below
// rely on.
struct Drawn : CFigure {
    CRecordingDC dc;
    Drawn() {
        m_pDC = &dc;
        UpdateFonts(100);
    }
};

// ScaleX and ScaleY truncate rather than round: 3 × −0.5 = −1.5 gives −1, 2.5 × −1.9 = −4.75 gives
// −4, and a product far out of range is clamped to −kDeviceLimit instead of overflowing the int.
TEST(FigureBase, ScaleTruncatesTowardZero) {
    struct Case {
        double factor, v;
        int expected;
    };
    const Case cases[] = {
        {3, -0.5, -1}, {1, 0.99, 0}, {3, 0.5, 1}, {2.5, -1.9, -4}, {1, -1e200, -kDeviceLimit}};
    for (const Case& c : cases) {
        CFigure f;
        f.m_dScaleX = f.m_dScaleY = c.factor;
        EXPECT_EQ(f.ScaleX(c.v), c.expected) << c.factor << " × " << c.v;
        EXPECT_EQ(f.ScaleY(c.v), c.expected) << c.factor << " × " << c.v;
    }
}

TEST(FigureBase, CenteredTextAndItsDrawingObjects) {
    Drawn f;                                            // font height 14: a half-width character is 7 wide
    f.CenterText('H', 100, 20, "A", RGB(255, 0, 0), 5); // width 7: left edge at 100 − 3
    f.CenterText('V', 30, 200, "ABC", RGB(0, 0, 0), 6); // width 21: y moves down by 10
    // TextAt anchors the text's top-left corner at the point, while TextVertAt uses the vertical
    // font and extends upward from the point.
    f.TextAt(10, 10, "12", RGB(0, 0, 0), 7);
    f.TextVertAt(50, 60, "12", RGB(0, 0, 0), 8);
    // An ID of 0 still draws the text but records no drawing object, which is why there are five
    // texts and only four objects below.
    f.TextAt(0, 0, "no object", RGB(0, 0, 0), 0);
    const auto texts = f.dc.OfKind(DrawOp::Text);
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(texts[0]->rect, CRect(97, 20, 104, 34));
    EXPECT_EQ(texts[0]->textColour, RGB(255, 0, 0));
    EXPECT_EQ(texts[0]->font.lfEscapement, 0);
    EXPECT_EQ(texts[1]->rect, CRect(30, 189, 44, 210));
    EXPECT_EQ(texts[1]->font.lfEscapement, 900);
    EXPECT_EQ(texts[3]->font.lfEscapement, 900);
    EXPECT_EQ(f.dc.GetTextColor(), RGB(0, 0, 0)) << "the colour is restored";
    EXPECT_NE(f.dc.CurrentFont(), f.m_hFont) << "the font is restored";
    ASSERT_EQ(f.m_objects.size(), 4u);
    // "12" is 14 wide and 14 high: TextAt gives (10, 10)-(24, 24), and TextVertAt at (50, 60)
    // spans y 46..60, above its point.
    const CRect expected[] = {{97, 20, 104, 34}, {30, 189, 44, 210}, {10, 10, 24, 24}, {50, 46, 64, 60}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(f.m_objects[k]->m_nKind, CDrawObj::kText);
        EXPECT_EQ(f.m_objects[k]->m_rect, expected[k]) << k;
        EXPECT_EQ(f.m_objects[k]->m_nID, 5 + k);
    }
}

TEST(FigureBase, FindDrawObjExcludesRightAndBottomEdgesAndPrefersTheFirst) {
    Drawn f;
    // The fill colour passed here becomes the ellipse's brush, and the ID becomes the hit-test
    // result.
    f.CircleAt(10, 10, 5, 1, RGB(1, 2, 3), 1); // (5, 5)-(15, 15)
    f.CircleAt(14, 14, 5, 0, 0, 2);            // (9, 9)-(19, 19), overlapping
    f.CircleAt(50, 50, 5, 0, 0, 0);            // no object
    struct Case {
        int x, y, id; // 0: none
    };
    // Left and top edges belong to a circle but right and bottom edges do not: (15, 10) misses
    // circle 1 and hits circle 2, and (19, 19) misses both; (14, 14) is inside both and returns
    // circle 1, the first one added.
    const Case cases[] = {{5, 5, 1},   {14, 14, 1}, {15, 10, 2}, {10, 15, 2},
                          {18, 18, 2}, {19, 19, 0}, {50, 50, 0}};
    for (const Case& c : cases) {
        const CDrawObj* o = f.FindDrawObj(c.x, c.y);
        EXPECT_EQ(o == nullptr ? 0 : o->m_nID, c.id) << c.x << "," << c.y;
    }
    const auto ellipses = f.dc.OfKind(DrawOp::Ellipse);
    ASSERT_EQ(ellipses.size(), 3u);
    EXPECT_EQ(ellipses[0]->brush.lbColor, RGB(1, 2, 3));
    EXPECT_EQ(ellipses[1]->brush.lbColor, RGB(255, 255, 255)) << "without fill: the current brush";
    // After the filled circle the fill brush is deselected again, leaving the stock white brush
    // current.
    EXPECT_EQ(f.dc.CurrentBrush(), &StockWhiteBrush());
}

TEST(FigureBase, FontsFollowTheZoom) {
    Drawn f;
    const HFONT first = f.m_hFont;
    ASSERT_NE(first, nullptr);
    // At zoom 100 the height is 14, stored negative as a character height.
    EXPECT_EQ(f.m_hFont->Log().lfHeight, -14);
    EXPECT_EQ(f.m_hFont->Log().lfCharSet, SHIFTJIS_CHARSET);
    EXPECT_EQ(f.m_hFont->Log().lfFaceName, "ＭＳ Ｐゴシック");
    EXPECT_EQ(f.m_hFontV->Log().lfEscapement, 900);
    EXPECT_EQ(f.m_hFontV->Log().lfOrientation, 900);
    f.UpdateFonts(100);
    // Fonts are rebuilt only when the zoom changes, so the handle stays the same.
    EXPECT_EQ(f.m_hFont, first) << "the same zoom keeps the fonts";
    struct Case {
        int zoom, height;
    };
    // The height is 14 × zoom / 100, truncated: 110 gives 15.4 → 15, 40 gives 5.6 → 5, and 310
    // gives 43.4 → 43.
    for (const Case& c : {Case{110, 15}, Case{40, 5}, Case{310, 43}}) {
        f.UpdateFonts(c.zoom);
        EXPECT_EQ(f.m_nFontSize, c.height) << c.zoom;
        EXPECT_EQ(f.m_hFontV->Log().lfHeight, -c.height) << c.zoom;
    }
}

TEST(FigureBase, ChainsAndScaledPrimitives) {
    Drawn f;
    f.m_dScaleX = 10;
    f.m_dScaleY = 20;
    // ChainFrom and ChainLine take device units and are not scaled: (100, 40) moved by (−5, 0)
    // ends at (95, 40), and the next link continues from that end point.
    f.ChainFrom(100, 40, -5, 0);
    f.ChainLine(0, 5);
    // Scaled by 10 and 20: 2.55 × 10 = 25.5 truncates to 25, giving 10,20-25,40.
    f.Line(1, 1, 2.55, 2);
    f.Box(0, 0, 1, 1);
    // The centre maps to (10, 20) and the radius is 0.5 × 10 = 5 on both axes, giving the
    // 5,15-15,25 bounding box.
    f.Circle(1, 1, 0.5); // radius on the x factor
    std::vector<std::string> d;
    for (const DrawOp& op : f.dc.m_ops)
        d.push_back(Describe(op));
    EXPECT_EQ(d, (std::vector<std::string>{
                     "line 100,40-95,40 pen 0/0/000000",
                     "line 95,40-95,45 pen 0/0/000000",
                     "line 10,20-25,40 pen 0/0/000000",
                     "rect 0,0-10,20 pen 0/0/000000 brush 0/ffffff",
                     "ellipse 5,15-15,25 pen 0/0/000000 brush 0/ffffff",
                 }));
}

TEST(FigureBase, LabelBoxButtonBoxAndStatusText) {
    HeadlessServices services;
    // ShowStatusText reports through the installed services. They are cleared again before any
    // ASSERT can return, so the global never points at this local after the test.
    SetServices(&services);
    Drawn f;
    f.dc.SelectObject(f.m_hFont);
    EXPECT_EQ(f.LabelBox(30, 14, "AB", 10, 20), 39);
    f.LabelBox(10, 14, "ABCDEFGH", 10, 60); // frame 6..28: only what fits stays, at the right
    const CRect button(0, 0, 40, 20);
    f.ButtonBox(&button, "OK", 9);
    f.ShowStatusText("作図中");
    SetServices(nullptr);

    const auto texts = f.dc.OfKind(DrawOp::Text);
    ASSERT_EQ(texts.size(), 3u);
    // The label is right-aligned: its right edge is 10 + 30 + 8 − 5 = 43, and "AB" is 14 wide,
    // which puts the left edge at 29.
    EXPECT_EQ(texts[0]->rect.left, 10 + 30 + 8 - 5 - 14);
    EXPECT_EQ(texts[1]->text, "GH");
    EXPECT_EQ(texts[1]->rect.right, 10 + 10 + 8 - 5);
    // The status text is drawn with a transparent background, and the DC's opaque mode is put back
    // afterwards.
    EXPECT_EQ(texts[2]->bkMode, TRANSPARENT);
    EXPECT_EQ(f.dc.GetBkMode(), OPAQUE);
    ASSERT_EQ(f.dc.OfKind(DrawOp::FillRect).size(), 1u);
    // The button face is filled one pixel inside its frame on every side: (0, 0, 40, 20) becomes
    // (1, 1, 39, 19).
    EXPECT_EQ(f.dc.OfKind(DrawOp::FillRect)[0]->rect, CRect(1, 1, 39, 19));
    // Only ButtonBox records a drawing object; the two label boxes record none.
    ASSERT_EQ(f.m_objects.size(), 1u);
    EXPECT_EQ(f.m_objects[0]->m_nKind, CDrawObj::kButton);
    EXPECT_EQ(services.StatusTexts().back(), "作図中");
}

} // namespace
