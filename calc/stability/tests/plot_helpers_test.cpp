// The plotting helpers on the recording canvas: rounding of the scale, the walk, centred text in
// both orientations and what a text leaves behind.
#include "calc/stability/plot_helpers.hpp"

#include <gtest/gtest.h>

using namespace zeko;

namespace {

TEST(PlotHelpers, ScaleAddsAHalfAndTruncatesTowardZero) {
    struct Case {
        double value, factor;
        int expected;
    };
    const Case cases[] = {
        {2.5, 1.0, 3}, // half up
        {2.4, 1.0, 2},
        {-2.3, 1.0, -1}, // a negative product moves toward zero after the half
        {-0.7, 1.0, 0},
        {10.0, 37.0, 370},
        {1e300, 1e10, kDeviceLimit}, // no int overflow: bounded like every coordinate
        {-1e300, 1e10, -kDeviceLimit},
    };
    for (const Case& c : cases) {
        PlotSetScaleX(c.factor);
        PlotSetScaleY(c.factor);
        EXPECT_EQ(PlotScaleX(c.value), c.expected) << c.value;
        EXPECT_EQ(PlotScaleY(c.value), c.expected) << c.value;
    }
    PlotSetScaleX(1.0);
    PlotSetScaleY(1.0);
}

TEST(PlotHelpers, WalkStepsFromTheStartPlusAllSteps) {
    CRecordingDC dc;
    PlotSetDC(&dc);
    PlotWalkStart(10, 20);
    PlotWalkStep(5, 0);
    PlotWalkStep(0, 5);
    PlotWalkLine(100, 40, -5, 0);
    // Something else moved the pen: the next step still ends at start + sum.
    PlotLine(0, 0, 1, 1);
    PlotWalkStep(0, 10);
    std::vector<std::string> lines;
    for (const DrawOp* op : dc.OfKind(DrawOp::Line))
        lines.push_back(std::to_string(op->rect.left) + "," + std::to_string(op->rect.top) + "-" +
                        std::to_string(op->rect.right) + "," + std::to_string(op->rect.bottom));
    EXPECT_EQ(lines, (std::vector<std::string>{"10,20-15,20", "15,20-15,25", "100,40-95,40", "0,0-1,1",
                                               "1,1-95,50"}));
    PlotSetDC(nullptr);
}

TEST(PlotHelpers, TextIsCentredInItsOrientationAndRestoresColourAndFont) {
    CRecordingDC dc;
    PlotSetDC(&dc);
    CFont horizontal, vertical;
    // Height 41 and two half-width characters measure 41 units on the fixed-pitch canvas.
    PlotCreateFont(0, &horizontal, 41);
    PlotCreateFont(1, &vertical, 41);
    EXPECT_EQ(horizontal.Log().lfFaceName, "MS Pゴシック");
    EXPECT_EQ(horizontal.Log().lfCharSet, SHIFTJIS_CHARSET);
    EXPECT_EQ(horizontal.Log().lfEscapement, 0);
    EXPECT_EQ(vertical.Log().lfEscapement, 900);
    EXPECT_EQ(vertical.Log().lfOrientation, 900);
    const CFont* before = dc.CurrentFont();
    dc.SetTextColor(RGB(1, 2, 3));

    struct Case {
        char orientation;
        const char* text;
        int x, y; // where it lands for (100, 50)
        int escapement;
    };
    const Case cases[] = {
        {'H', "ab", 80, 50, 0},
        {'V', "ab", 100, 70, 900},
        {'h', "ab", 100, 70, 900}, // anything but 'H' is vertical
        {'H', "", 100, 50, 0},     // empty: width 0, no characters
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orientation);
        dc.m_ops.clear();
        PlotText(c.orientation, 100, 50, c.text, RGB(0, 0, 128));
        ASSERT_EQ(dc.m_ops.size(), 1u);
        const DrawOp& op = dc.m_ops[0];
        // A vertical text's box ends at the point it was written at and rises from there.
        EXPECT_EQ(op.rect.left, c.x);
        EXPECT_EQ(c.escapement == 0 ? op.rect.top : op.rect.bottom, c.y);
        EXPECT_EQ(op.text, c.text);
        EXPECT_EQ(op.textColour, RGB(0, 0, 128));
        EXPECT_EQ(op.font.lfEscapement, c.escapement);
        EXPECT_EQ(dc.GetTextColor(), RGB(1, 2, 3));
        EXPECT_EQ(dc.CurrentFont(), before);
    }
    PlotSetDC(nullptr);
}

} // namespace
