// The moment figure on the recording canvas: the scale step and grid of small and large moments,
// depth ticks and labels of short and long piles, one curve for a hinged head, and values from
// damaged results that must neither overflow nor run without end.
#include "report/figures/moment.hpp"

#include "record/vocabulary.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using namespace zeko;

namespace {

struct Figure {
    CRecordingDC dc;
    CMomentFigure figure;
    std::unique_ptr<MomentTable> table = std::make_unique<MomentTable>();
    // 400 × 540 as the section report draws it: X1 = 66, T = 60, R = 333, B = 450, XL = 33, Xc = 199.
    void Draw(double length, int headFix = 1) {
        CRect rect(0, 0, 400, 540);
        CSize size(400, 540);
        figure.Draw(&dc, &rect, &size, headFix, length, table.get(), 100);
    }
    std::vector<const DrawOp*> Lines(unsigned style) const {
        std::vector<const DrawOp*> out;
        for (const DrawOp* op : dc.OfKind(DrawOp::Line))
            if (op->pen.lopnStyle == style)
                out.push_back(op);
        return out;
    }
    // Grid labels: the texts written with their bottom on the top line (y + height = T = 60).
    std::vector<std::string> ScaleLabels() const {
        std::vector<std::string> out;
        for (const DrawOp* op : dc.OfKind(DrawOp::Text))
            if (op->rect.bottom == 60)
                out.push_back(op->text);
        return out;
    }
    // Depth labels: right end 5 units left of the depth axis.
    std::vector<std::string> DepthLabels() const {
        std::vector<std::string> out;
        for (const DrawOp* op : dc.OfKind(DrawOp::Text))
            if (op->rect.right == 33 - 5)
                out.push_back(op->text);
        return out;
    }
};

TEST(MomentFigure, ScaleStepAndGridFollowTheLargestMoment) {
    struct Case {
        double maxMoment;
        std::vector<std::string> labels; // "0", then each grid value left and right
        int firstLeft;                   // x of the grid line at the first value, left of zero
    };
    const Case cases[] = {
        {0.05, {"0", "1", "1", "2", "2", "3", "3"}, 199 - 44}, // below 0.1: the scale uses 3
        {-430, {"0", "200", "200", "400", "400"}, 199 - 62},   // magnitude 430, A = 215: step 200
        {12, {"0", "5", "5", "10", "10"}, 199 - 55},           // A = 6: step 5
        {1.5, {"0", "1", "1"}, 199 - 89},                      // A = 0: step 1
    };
    for (const Case& c : cases) {
        Figure f;
        f.table->dMaxMoment = c.maxMoment;
        f.Draw(10);
        EXPECT_EQ(f.ScaleLabels(), c.labels) << c.maxMoment;
        const auto grid = f.Lines(PS_DOT);
        ASSERT_EQ(grid.size(), c.labels.size() - 1) << c.maxMoment;
        EXPECT_EQ(grid[0]->rect, CRect(c.firstLeft, 60, c.firstLeft, 450)) << c.maxMoment;
        EXPECT_EQ(grid[0]->pen.lopnColor, RGB(0, 0, 255));
        EXPECT_EQ(grid[0]->pen.lopnWidth, 1);
    }
}

TEST(MomentFigure, DepthTicksAndLabels) {
    struct Case {
        double length;
        int ticks;
        std::vector<int> longTicks;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {12.5, 13, {0, 5, 10}, {"5", "10"}},
        {10, 11, {0, 5, 10}, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
        {0.5, 1, {0}, {}},
    };
    for (const Case& c : cases) {
        Figure f;
        f.table->dMaxMoment = 100;
        f.Draw(c.length);
        std::vector<const DrawOp*> ticks;
        for (const DrawOp* op : f.dc.OfKind(DrawOp::Line))
            if (op->rect.left == 33 && op->rect.top == op->rect.bottom)
                ticks.push_back(op);
        ASSERT_EQ(static_cast<int>(ticks.size()), c.ticks) << c.length;
        std::vector<int> longTicks;
        for (int i = 0; i < c.ticks; ++i) {
            EXPECT_EQ(ticks[i]->rect.right, 33 - (i % 5 == 0 ? 5 : 3)) << c.length;
            if (ticks[i]->rect.right == 28)
                longTicks.push_back(i);
        }
        EXPECT_EQ(longTicks, c.longTicks) << c.length;
        EXPECT_EQ(ticks.front()->rect.top, 60);
        EXPECT_EQ(f.DepthLabels(), c.labels) << c.length;
    }
}

TEST(MomentFigure, HingedHeadDrawsOneCurve) {
    for (int headFix : {1, 2, 3}) {
        Figure f;
        f.table->dMaxMoment = 100;
        f.table->nPoints = 3;
        for (int k = 0; k < 2; ++k)
            for (int p = 0; p < 3; ++p) {
                f.table->adMoment[k][p] = (k == 0 ? 1 : -1) * 50.0 * p;
                f.table->adDepth[k][p] = 2.0 * p;
            }
        f.Draw(10, headFix);
        // The curves are the solid lines off both axes and the top line.
        std::vector<std::string> curves;
        for (const DrawOp* op : f.Lines(PS_SOLID))
            if (op->rect.left != 33 && !(op->rect.left == 199 && op->rect.right == 199) &&
                op->rect.top != op->rect.bottom)
                curves.push_back(Describe(*op));
        // 390 / 10 = 39 per metre down, 134 / 100 = 1.34 per kN·m across.
        std::vector<std::string> expected = {"line 199,60-266,138 pen 0/0/000000",
                                             "line 266,138-333,216 pen 0/0/000000"};
        if (headFix != 2) {
            expected.push_back("line 199,60-132,138 pen 0/0/000000");
            expected.push_back("line 132,138-65,216 pen 0/0/000000");
        }
        EXPECT_EQ(curves, expected) << headFix;
    }
}

TEST(MomentFigure, DamagedValuesStayBounded) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* why;
        double maxMoment, length;
        int points;
        std::size_t maxLines;
    };
    const Case cases[] = {
        {"unset length", 100, kNotEntered, 3, 100},
        {"zero length", 100, 0, 3, 100},
        {"huge length", 100, 1e200, 3, 3000},
        {"huge moment", 1e200, 10, 3, 4 * CMomentFigure::kMaxSteps},
        {"NaN moment", nan, 10, 3, 100},
        {"NaN length", 100, nan, 3, 100},
        {"too many points", 100, 10, 100000, 1300},
        {"negative points", 100, 10, -5, 100},
    };
    for (const Case& c : cases) {
        Figure f;
        f.table->dMaxMoment = c.maxMoment;
        f.table->nPoints = c.points;
        f.table->adDepth[0][599] = 1e300;
        f.Draw(c.length);
        EXPECT_LE(f.dc.m_ops.size(), c.maxLines + 100) << c.why;
        for (const DrawOp& op : f.dc.m_ops) {
            EXPECT_LE(std::abs(op.rect.top), 2 * kDeviceLimit) << c.why;
            EXPECT_LE(std::abs(op.rect.left), 2 * kDeviceLimit) << c.why;
        }
    }
}

} // namespace
