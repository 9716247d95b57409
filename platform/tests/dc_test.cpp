// The canvas: the state a fresh canvas starts in, selection returning the previous object, the
// fixed-pitch text metrics, and the conversion of computed coordinates.
#include "platform/dc.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace zeko;

namespace {

// Builds a font whose escapement and orientation are both `escapement` and whose height is passed
// through unchanged, so a negative value is a character height and a positive one is taken the
// same way by the canvas.
LOGFONT Font(int height, int escapement = 0) {
    LOGFONT f;
    f.lfHeight = height;
    f.lfEscapement = escapement;
    f.lfOrientation = escapement;
    f.lfCharSet = SHIFTJIS_CHARSET;
    f.lfFaceName = "ＭＳ Ｐゴシック";
    return f;
}

// Each drawing call appends exactly one operation to `m_ops`, and each operation carries the
// canvas state at the time of the call, so the defaults are read off the first two operations.
TEST(Canvas, StartsInGdiStateAndBoxesAreFilledWhite) {
    CRecordingDC dc;
    dc.Rectangle(0, 0, 10, 10);
    dc.TextOut(1, 2, "A");
    ASSERT_EQ(dc.m_ops.size(), 2u);
    EXPECT_EQ(Describe(dc.m_ops[0]), "rect 0,0-10,10 pen 0/0/000000 brush 0/ffffff");
    EXPECT_EQ(dc.m_ops[1].textColour, RGB(0, 0, 0));
    EXPECT_EQ(dc.m_ops[1].bkColour, RGB(255, 255, 255));
    EXPECT_EQ(dc.m_ops[1].bkMode, OPAQUE);
    EXPECT_EQ(dc.m_ops[1].rect.left, 1); // top-left alignment: the box starts at the point
    EXPECT_EQ(dc.m_ops[1].rect.top, 2);
    EXPECT_FALSE(dc.IsMetafile());
}

TEST(Canvas, SelectionReturnsThePreviousObjectAndStateSettersThePreviousValue) {
    CRecordingDC dc;
    CPen blue(PS_DOT, 1, RGB(0, 0, 255));
    CBrush grey(RGB(192, 192, 192));
    CFont font(Font(-14));
    // Each `SelectObject` overload returns what was selected before the call: the stock pen, brush
    // and font on a fresh canvas.
    const CPen* oldPen = dc.SelectObject(&blue);
    const CBrush* oldBrush = dc.SelectObject(&grey);
    const CFont* oldFont = dc.SelectObject(&font);
    EXPECT_EQ(oldPen, &StockBlackPen());
    EXPECT_EQ(oldBrush, &StockWhiteBrush());
    EXPECT_EQ(oldFont, &StockSystemFont());
    EXPECT_EQ(dc.SetTextColor(RGB(255, 0, 0)), RGB(0, 0, 0));
    EXPECT_EQ(dc.SetBkMode(TRANSPARENT), OPAQUE);
    // A mode that is neither OPAQUE nor TRANSPARENT returns 0 and leaves TRANSPARENT in place.
    EXPECT_EQ(dc.SetBkMode(7), 0) << "an unknown mode changes nothing";
    EXPECT_EQ(dc.GetBkMode(), TRANSPARENT);
    EXPECT_EQ(dc.SetViewportOrg(5, 6), CPoint(0, 0));
    dc.MoveTo(1, 1);
    dc.LineTo(4, 1);
    // `Describe` writes a pen as style/width/colour and a colour as its COLORREF value, so blue
    // RGB(0,0,255) appears as ff0000; the viewport origin travels with the operation.
    EXPECT_EQ(Describe(dc.m_ops.back()), "line 1,1-4,1 pen 2/1/ff0000 org 5,6");
    EXPECT_EQ(dc.SelectObject(oldPen), &blue);
    EXPECT_EQ(dc.CurrentPen(), &StockBlackPen());
}

// Width is the CP932 byte count times |height| / 2, truncated. For example, height -5 and "123"
// give 3 × 5 / 2 = 7.5, so 7; six full-width characters are 12 bytes, and 12 × 14 / 2 = 84.
TEST(Canvas, TextExtentIsCp932BytesTimesHalfTheHeight) {
    struct Case {
        const char* why;
        int height;
        const char* text;
        CSize extent;
    };
    const Case cases[] = {
        {"half-width digits, character height", -14, "10", {14, 14}},
        {"odd product truncates", -5, "123", {7, 5}},
        {"full-width text counts two bytes a character", -14, "行　直角方向", {84, 14}},
        {"a positive height is taken as the same height", 14, "AB", {14, 14}},
        {"empty text", -14, "", {0, 14}},
        {"height 0 is the system font's 16", 0, "A", {8, 16}},
    };
    for (const Case& c : cases) {
        CRecordingDC dc;
        CFont font(Font(c.height));
        dc.SelectObject(&font);
        EXPECT_EQ(dc.GetTextExtent(c.text), c.extent) << c.why;
    }
}

// An escapement of 900 turns the text upright. Its box then runs from x to x + height and from y −
// width up to y: 100..110 and 50 − 15 = 35..50.
TEST(Canvas, VerticalTextCoversTheBoxAboveItsPoint) {
    CRecordingDC dc;
    CFont font(Font(-10, 900));
    dc.SelectObject(&font);
    dc.TextOut(100, 50, "ABC"); // width 15, height 10
    EXPECT_EQ(dc.m_ops[0].rect, CRect(100, 35, 110, 50));
}

// `ToDevice` truncates toward zero, sends NaN to 0, and clamps everything beyond the limit,
// infinities and 3e9 included, to ±kDeviceLimit.
TEST(Canvas, ComputedCoordinatesTruncateAndStayBounded) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double v;
        int expected;
    };
    const Case cases[] = {
        {-1.5, -1},
        {0.99, 0},
        {2.7, 2},
        {-1e200, -kDeviceLimit},
        {1e200, kDeviceLimit},
        {std::nan(""), 0},
        {inf, kDeviceLimit},
        {-inf, -kDeviceLimit},
        {3e9, kDeviceLimit},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToDevice(c.v), c.expected) << c.v;
}

// A null rectangle records nothing, and the brush passed in is used for the fill without becoming
// the selected brush.
TEST(Canvas, FillRectUsesItsOwnBrush) {
    CRecordingDC dc;
    CBrush face(RGB(240, 240, 240));
    const CRect r(1, 2, 3, 4);
    dc.FillRect(&r, &face);
    dc.FillRect(nullptr, &face);
    ASSERT_EQ(dc.m_ops.size(), 1u);
    EXPECT_EQ(Describe(dc.m_ops[0]), "fill 1,2-3,4 brush 0/f0f0f0");
    EXPECT_EQ(dc.CurrentBrush(), &StockWhiteBrush());
}

} // namespace
