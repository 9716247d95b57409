// The member-force diagram on the recording canvas: the moment grid from the largest moment,
// depth ticks and labels, one or two curves, the parabola fit, and the figures of no moment
// and no length.
#include "calc/stability/antei.hpp"
#include "calc/stability/ground_forces.hpp"

#include "engine/tests/design_fixture.hpp"
#include "platform/dc.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using namespace zeko;
using namespace zeko::test;

namespace {

struct Diagram {
    Design d;
    std::unique_ptr<CAntei> owner = std::make_unique<CAntei>(d.get()); // megabytes: on the heap
    CAntei& a = *owner;
    CRecordingDC dc;

    // A walk of n points, 0.5 m apart from the head, with moments m(t).
    template <class F> void Walk(int n, F m) {
        a.m_nDepthPoints = n;
        for (int i = 0; i < n; ++i) {
            a.m_dDepth[i] = 0.5 * i - d->m_dProjection;
            a.m_dMomentFixed[i] = m(0.5 * i);
            a.m_dMomentHinged[i] = m(0.5 * i) / 2.0;
        }
    }
    void Draw(double L, double P, double Mmax, int headFix = 1) {
        d->m_dLength = L;
        d->m_dProjection = P;
        d->m_nHeadFix = static_cast<int16_t>(headFix);
        a.DrawMemberForceDiagram(&dc, Mmax);
    }
    std::vector<const DrawOp*> Lines(unsigned style) const {
        std::vector<const DrawOp*> out;
        for (const DrawOp* op : dc.OfKind(DrawOp::Line))
            if (op->pen.lopnStyle == style)
                out.push_back(op);
        return out;
    }
    // Texts above the top line (grid values), and left of the depth axis (depths).
    std::vector<std::string> Texts(bool above) const {
        std::vector<std::string> out;
        for (const DrawOp* op : dc.OfKind(DrawOp::Text))
            if ((op->rect.bottom == 20) == above)
                out.push_back(op->text);
        return out;
    }
};

TEST(MemberForceDiagram, GridStepFollowsTheLargestMoment) {
    struct Case {
        double Mmax;
        std::vector<int> lines; // x of the dotted lines, left then right of 270, per value
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        // u = 90: step 50; 150/180 units per kN･m, rounded half up.
        {180.0, {228, 312, 187, 353, 145, 395}, {"0", "50", "50", "100", "100", "150", "150"}},
        // u = 1: step 1; the labels of both sides are positive.
        {3.9, {232, 308, 193, 347, 155, 385}, {"0", "1", "1", "2", "2", "3", "3"}},
        {-180.0, {228, 312, 187, 353, 145, 395}, {"0", "50", "50", "100", "100", "150", "150"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Mmax);
        Diagram g;
        g.Draw(10.0, 0.0, c.Mmax);
        std::vector<int> xs;
        for (const DrawOp* op : g.Lines(PS_DOT)) {
            EXPECT_EQ(op->rect.top, 17);
            EXPECT_EQ(op->rect.bottom, 390);
            EXPECT_EQ(op->pen.lopnColor, RGB(0, 0, 255));
            xs.push_back(op->rect.left);
        }
        EXPECT_EQ(xs, c.lines);
        EXPECT_EQ(g.Texts(true), c.labels);
    }
}

TEST(MemberForceDiagram, DepthTicksAndLabels) {
    struct Case {
        double L, P;
        std::vector<std::string> labels;
        int ticks, longTicks;
    };
    const Case cases[] = {
        {10.0, 0.0, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, 11, 3},
        {9.5, 1.0, {"5", "10"}, 11, 3}, // 10.5 m: labels every 5 m, ticks every metre
        {4.0, 0.0, {"1", "2", "3", "4"}, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.L + c.P);
        Diagram g;
        g.Draw(c.L, c.P, 100.0);
        int ticks = 0, longTicks = 0;
        for (const DrawOp* op : g.Lines(PS_SOLID)) {
            if (op->rect.right == 95 && op->rect.left == 100)
                ++longTicks;
            if (op->rect.left == 100 && (op->rect.right == 95 || op->rect.right == 97))
                ++ticks;
        }
        EXPECT_EQ(g.Texts(false), c.labels);
        EXPECT_EQ(ticks, c.ticks);
        EXPECT_EQ(longTicks, c.longTicks);
    }
}

TEST(MemberForceDiagram, HingedHeadsDrawOneCurveTheOthersTwo) {
    for (int headFix : {1, 2, 3}) {
        SCOPED_TRACE(headFix);
        Diagram g;
        g.Walk(21, [](double t) { return 100.0 - 10.0 * t; });
        g.Draw(10.0, 0.0, 100.0, headFix);
        // Each curve starts with its line along the top from the zero axis to its head moment.
        std::vector<int> starts;
        for (const DrawOp* op : g.Lines(PS_SOLID))
            if (op->rect.left == 270 && op->rect.top == 20 && op->rect.bottom == 20)
                starts.push_back(op->rect.right);
        // Fixed heads meet the top at 100 kN･m (270 + 150), hinged ones at half of it.
        EXPECT_EQ(starts, headFix == 2 ? std::vector<int>{345} : (std::vector<int>{420, 345}));
        // A straight moment line stays straight: the curve ends at the tip on its value.
        const DrawOp* last = g.Lines(PS_SOLID).back();
        EXPECT_EQ(last->rect.bottom, 390);
        EXPECT_EQ(last->rect.right, 270 + 0);
    }
}

TEST(MemberForceDiagram, ParabolaThroughThreePoints) {
    struct Case {
        double x[3];
        double a, b, c;
    };
    const Case cases[] = {
        {{0.0, 1.0, 3.0}, 2.0, -3.0, 1.0},
        {{-1.3, -1.0, -0.5}, -0.25, 4.0, 12.5},
        {{10.0, 10.5, 11.0}, 0.0, 7.0, -2.0}, // a line is a parabola with a = 0
    };
    for (const Case& k : cases) {
        double y[3];
        for (int i = 0; i < 3; ++i)
            y[i] = (k.a * k.x[i] + k.b) * k.x[i] + k.c;
        double a, b, c;
        FitParabola(k.x[0], k.x[1], k.x[2], y[0], y[1], y[2], &a, &b, &c);
        EXPECT_NEAR(a, k.a, 1e-9);
        EXPECT_NEAR(b, k.b, 1e-9);
        EXPECT_NEAR(c, k.c, 1e-9);
    }
}

TEST(MemberForceDiagram, NoMomentNoLengthAndShortWalksDrawWithoutFault) {
    {
        // No moment: frame and depth scale, no grid, the curves on the zero axis.
        Diagram g;
        g.Walk(21, [](double) { return 0.0; });
        g.Draw(10.0, 0.0, 0.0);
        EXPECT_TRUE(g.Lines(PS_DOT).empty());
        EXPECT_EQ(g.Texts(false).size(), 10u);
        for (const DrawOp* op : g.Lines(PS_SOLID)) {
            if (op->rect.top >= 20 && op->rect.left >= 270) {
                EXPECT_EQ(op->rect.left, 270);
            }
        }
    }
    for (double L :
         {0.0, -3.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        // No length: the frame alone.
        Diagram g;
        g.Walk(21, [](double t) { return t; });
        g.Draw(L, 0.0, 50.0);
        EXPECT_EQ(g.dc.m_ops.size(), 4u) << L;
    }
    {
        // Huge values neither overflow nor draw without end.
        Diagram g;
        g.Walk(21, [](double t) { return 1e300 * t; });
        g.Draw(1e12, 0.0, 1e300);
        EXPECT_LE(g.Lines(PS_DOT).size(), 2000u);
    }
    for (int n : {1, 2}) {
        // Fewer than three points: straight lines, from the top line's end through each point.
        Diagram g;
        g.Walk(n, [](double t) { return 40.0 * (t + 1.0); });
        g.Draw(10.0, 0.0, 80.0, 2);
        const auto lines = g.Lines(PS_SOLID);
        EXPECT_EQ(lines.back()->rect.right, n == 1 ? 308 : 326) << n; // 20 and 30 kN･m at 1.875 units
    }
}

} // namespace
