// Tests of the line routines (intersections of lines, segments and rays, perpendicular feet and
// offsets). The program links this file against its own static copy as well, since the strata figure
// and the bearing input intersect and offset layer boundaries with LineToLine and Parallel.
#include "cross/cross.hpp"

#include <gtest/gtest.h>

namespace {

// Checks each line routine against rows of inputs, an expected result code and expected outputs.
// Every output is pre-filled with kUntouched so that a row can demand that nothing was written. A
// result of -1 marks a hit under the row's mode and 0 a miss. Many miss rows still expect the
// point to be written, while parallel or directionless input must leave it alone. Angles passed in
// use kLibPi, pi to 14 decimals.
constexpr double kLibPi = 3.14159265358979;
constexpr double kUntouched = 777.0; // what the caller's outputs held before the call

// One LineToLine row: line A through points 1-2 and line B through 3-4, the mode (0 bounds both
// segments, 1 neither, 2 only segment 3-4, any other value neither), the expected result and, when
// written, the crossing.
struct LineCase {
    const char* why;
    double x1, y1, x2, y2, x3, y3, x4, y4;
    int mode;
    int result;
    bool written; // false: the outputs keep the caller's values
    double x, y;
};

TEST(LineToLine, IntersectionsAndSegmentTests) {
    // The diagonals y = x and y = 2 - x cross at (1, 1). Lines through (0,0),(1,1) and
    // (2,0),(3,-1) also meet at (1, 1), which lies outside both segments, so only the unbounded
    // modes return -1. The segment-end tolerance lies between 5e-6 and 2e-5. Parallel pairs,
    // including two near-vertical lines and coincident lines, return 0 with the outputs untouched.
    const LineCase cases[] = {
        {"crossing diagonals, both segments", 0, 0, 2, 2, 0, 2, 2, 0, 0, -1, true, 1, 1},
        {"crossing diagonals, unbounded", 0, 0, 2, 2, 0, 2, 2, 0, 1, -1, true, 1, 1},
        {"crossing diagonals, segment 3-4", 0, 0, 2, 2, 0, 2, 2, 0, 2, -1, true, 1, 1},
        {"segments that miss, unbounded", 0, 0, 1, 1, 2, 0, 3, -1, 1, -1, true, 1, 1},
        {"segments that miss: point written, result 0", 0, 0, 1, 1, 2, 0, 3, -1, 0, 0, true, 1, 1},
        {"point off segment 3-4 in mode 2", 0, 0, 1, 1, 2, 0, 3, -1, 2, 0, true, 1, 1},
        {"any other mode is unbounded", 0, 0, 1, 1, 2, 0, 3, -1, 7, -1, true, 1, 1},
        {"line A unbounded in mode 2", 0, 0, 1, 0, 5, -1, 5, 1, 2, -1, true, 5, 0},
        {"same point misses segment A in mode 0", 0, 0, 1, 0, 5, -1, 5, 1, 0, 0, true, 5, 0},
        {"x extent 5e-5 counts as vertical", 2, 0, 2.00005, 10, 0, 1, 4, 1, 1, -1, true, 2, 1},
        {"vertical A, sloped B", 3, -1, 3, 5, 0, 0, 6, 3, 0, -1, true, 3, 1.5},
        {"sloped A, vertical B", 0, 0, 6, 3, 3, -1, 3, 5, 0, -1, true, 3, 1.5},
        {"5e-6 past the segment end still touches", 0, 0, 1, 0, 1.000005, -1, 1.000005, 1, 0, -1, true,
         1.000005, 0},
        {"2e-5 past the segment end misses", 0, 0, 1, 0, 1.00002, -1, 1.00002, 1, 0, 0, true, 1.00002, 0},
        {"two vertical lines", 0, 0, 0, 1, 1, 0, 1, 1, 1, 0, false, 0, 0},
        {"two almost vertical lines", 0, 0, 1e-4, 1, 5, 0, 5.00005, 1, 1, 0, false, 0, 0},
        {"equal slopes", 0, 0, 1, 1, 0, 1, 1, 2, 1, 0, false, 0, 0},
        {"coincident lines", 0, 0, 1, 1, 2, 2, 3, 3, 1, 0, false, 0, 0},
        {"horizontal parallels", 0, 5, 10, 5, -3, 2, 4, 2, 1, 0, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        double x = kUntouched, y = kUntouched;
        EXPECT_EQ(LineToLine(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, &x, &y, c.mode), c.result);
        EXPECT_NEAR(x, c.written ? c.x : kUntouched, 1e-12);
        EXPECT_NEAR(y, c.written ? c.y : kUntouched, 1e-12);
    }
}

TEST(LineToLine, VerticalLineTakesXFromItsFirstPointExactly) {
    double x = 0, y = 0;
    // Line A runs from x = 2.00005 to x = 2, within the vertical tolerance, so the crossing's x is
    // taken from its first point rather than computed and must equal 2.00005 exactly.
    ASSERT_EQ(LineToLine(2.00005, 0, 2, 10, 0, 1, 4, 1, &x, &y, 1), -1);
    EXPECT_EQ(x, 2.00005);
}

TEST(LineToLine, NearlyParallelLinesMeetFarAway) {
    double x = 0, y = 0;
    // Line B rises 1e-12 per unit, so the lines meet where 1 + 1e-12 x = 0, at x = -1e12. The
    // crossing is found in unbounded mode and rejected in mode 0, far outside both segments.
    ASSERT_EQ(LineToLine(0, 0, 1, 0, 0, 1, 1, 1 + 1e-12, &x, &y, 1), -1);
    EXPECT_LT(x, -1e11);
    EXPECT_EQ(LineToLine(0, 0, 1, 0, 0, 1, 1, 1 + 1e-12, &x, &y, 0), 0);
}

// One LineToAngle row: the line's two points, the ray's origin, its length (0 for unbounded) and
// direction angle, the mode, the expected result and the point, which every row expects written.
struct RayCase {
    const char* why;
    double x1, y1, x2, y2, px, py, length, angle;
    int mode;
    int result;
    double x, y;
};

TEST(LineToAngle, RayMeetsLine) {
    // The ray from (5, 5) at angle pi meets x = 0 at (0, 5), 5 away, so in mode 0 a length of 3
    // misses and 6 reaches, while mode 1 ignores the length. A direction given as -pi/2 returns 0
    // where 3pi/2 returns -1, though both write the point. The last angle is 2pi minus 1e-4, so
    // the ray from the origin meets x = 10 at y = -10 tan(1e-4) ≈ -0.001.
    const RayCase cases[] = {
        {"unbounded ray pointing at the line", 0, 0, 0, 10, 5, 5, 0, kLibPi, 0, -1, 0, 5},
        {"line lies behind the ray", 0, 0, 0, 10, 5, 5, 0, 0, 0, 0, 0, 5},
        {"short ray in mode 0 stops before the line", 0, 0, 0, 10, 5, 5, 3, kLibPi, 0, 0, 0, 5},
        {"long ray in mode 0 reaches it", 0, 0, 0, 10, 5, 5, 6, kLibPi, 0, -1, 0, 5},
        {"short ray in mode 1 is a direction only", 0, 0, 0, 10, 5, 5, 3, kLibPi, 1, -1, 0, 5},
        {"downward ray given as 3pi/2", 0, 0, 10, 0, 5, 5, 0, kLibPi * 1.5, 0, -1, 5, 0},
        {"downward ray given as -pi/2 never matches", 0, 0, 10, 0, 5, 5, 0, -kLibPi * 0.5, 0, 0, 5, 0},
        {"ray just below the x axis direction", 10, -10, 10, 10, 0, 0, 0, 6.283085307179586, 1, -1, 10,
         -0.001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        double x = kUntouched, y = kUntouched;
        EXPECT_EQ(LineToAngle(c.x1, c.y1, c.x2, c.y2, c.px, c.py, c.length, c.angle, &x, &y, c.mode),
                  c.result);
        EXPECT_NEAR(x, c.x, 1e-9);
        EXPECT_NEAR(y, c.y, 1e-9);
    }
    double x = kUntouched, y = kUntouched;
    EXPECT_EQ(LineToAngle(0, 0, 10, 0, 0, 5, 0, 0, &x, &y, 1), 0); // ray parallel to the line
    EXPECT_EQ(x, kUntouched);
    EXPECT_EQ(y, kUntouched);
}

// One AngleToAngle row: each ray's origin, length and angle, the mode and the expected result; the
// rays in every row meet at (1, 1).
struct TwoRayCase {
    const char* why;
    double x1, y1, length1, angle1, x2, y2, length2, angle2;
    int mode;
    int result;
};

TEST(AngleToAngle, TwoRaysMeet) {
    const double q = kLibPi / 4;
    // Rays from (0, 0) at 45 degrees and from (2, 0) at 135 degrees meet at (1, 1), sqrt(2) ≈
    // 1.414 from each origin. In mode 0, lengths of 1 are too short and lengths of 2 reach. The
    // point is written even when the result is 0.
    const TwoRayCase cases[] = {
        {"unbounded rays meeting at (1, 1)", 0, 0, 0, q, 2, 0, 0, 3 * q, 0, -1},
        {"second ray points away", 0, 0, 0, q, 2, 0, 0, 7 * q, 0, 0},
        {"first ray points away", 0, 0, 0, 5 * q, 2, 0, 0, 3 * q, 0, 0},
        {"segments too short in mode 0", 0, 0, 1, q, 2, 0, 1, 3 * q, 0, 0},
        {"segments long enough in mode 0", 0, 0, 2, q, 2, 0, 2, 3 * q, 0, -1},
        {"a length of 0 beside a length counts as 1", 0, 0, 0, q, 2, 0, 2, 3 * q, 0, 0},
        {"short segments in mode 1 are directions", 0, 0, 1, q, 2, 0, 1, 3 * q, 1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        double x = kUntouched, y = kUntouched;
        EXPECT_EQ(
            AngleToAngle(c.x1, c.y1, c.length1, c.angle1, c.x2, c.y2, c.length2, c.angle2, &x, &y, c.mode),
            c.result);
        EXPECT_NEAR(x, 1, 1e-12);
        EXPECT_NEAR(y, 1, 1e-12);
    }
    double x = kUntouched, y = kUntouched;
    EXPECT_EQ(AngleToAngle(0, 0, 0, 0, 0, 1, 0, 0, &x, &y, 1), 0); // parallel rays
    EXPECT_EQ(x, kUntouched);
}

// One Perpendicular row: the line, the point, the mode, the expected result, and the foot and
// distance, which every row expects written.
struct FootCase {
    const char* why;
    double x1, y1, x2, y2, px, py;
    int mode;
    int result;
    double x, y, distance;
};

TEST(Perpendicular, FootAndDistance) {
    // In mode 0, -1 means the foot lies on the segment. In mode 1 the rows expect -1 for a point
    // right of the direction and 0 for one left of it or on the line. From (4, 0) to the line y =
    // x the foot is (2, 2) at distance 2 sqrt(2) ≈ 2.828; from (0, -10) to the line through (10,
    // -10) the foot is (5, -5) at 5 sqrt(2).
    const FootCase cases[] = {
        {"foot beyond the segment", 0, 0, 10, 0, 12, 4, 0, 0, 12, 0, 4},
        {"foot on the segment", 0, 0, 10, 0, 3, -4, 0, -1, 3, 0, 4},
        {"foot on the segment, point on the left", 0, 0, 10, 0, 3, 4, 0, -1, 3, 0, 4},
        {"mode 1: point to the right", 0, 0, 10, 0, 3, -4, 1, -1, 3, 0, 4},
        {"mode 1: point to the left", 0, 0, 10, 0, 3, 4, 1, 0, 3, 0, 4},
        {"mode 1: point on the line", 0, 0, 10, 0, 3, 0, 1, 0, 3, 0, 0},
        {"mode 1: line direction at or past 3pi/2", 0, 0, 10, -10, 0, -10, 1, 0, 5, -5, 7.0710678118654755},
        {"sloped line, foot on the segment", 0, 0, 4, 4, 4, 0, 0, -1, 2, 2, 2.8284271247461903},
        {"vertical line", 2, 0, 2, 10, 5, 3, 0, -1, 2, 3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        double x = kUntouched, y = kUntouched, d = kUntouched;
        EXPECT_EQ(Perpendicular(c.x1, c.y1, c.x2, c.y2, c.px, c.py, &x, &y, &d, c.mode), c.result);
        EXPECT_NEAR(x, c.x, 1e-9);
        EXPECT_NEAR(y, c.y, 1e-9);
        EXPECT_NEAR(d, c.distance, 1e-9);
    }
}

TEST(Perpendicular, LineWithoutDirectionHasNoFoot) {
    // The caller's X and Y stay and the distance is measured from them; the result must not claim a
    // foot, even when the caller's point happens to lie in the (single-point) box of the line.
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        double x = 1, y = 1, d = 0;
        EXPECT_EQ(Perpendicular(1, 1, 1, 1, 4, 5, &x, &y, &d, mode), 0);
        EXPECT_EQ(x, 1);
        EXPECT_EQ(y, 1);
        // (4, 5) - (1, 1) = (3, 4), so the distance is 5.
        EXPECT_NEAR(d, 5, 1e-12);
    }
    double x = 0, y = 0, d = 0;
    EXPECT_EQ(Perpendicular(0, 0, 1e-5, 0, 4, 5, &x, &y, &d, 0), 0); // shorter than the vertical test
}

// One Parallel row: the line, the offset distance and the expected moved end points.
struct OffsetCase {
    const char* why;
    double x1, y1, x2, y2, distance;
    double ex1, ey1, ex2, ey2;
};

TEST(Parallel, MovesRightOfTheDirectionForPositiveDistances) {
    // Direction (3, 4) has unit vector (0.6, 0.8), whose right normal is (0.8, -0.6); times 5,
    // that moves each end by (4, -3).
    const OffsetCase cases[] = {
        {"east, right is south", 0, 0, 10, 0, 2, 0, -2, 10, -2},
        {"east, negative moves north", 0, 0, 10, 0, -2, 0, 2, 10, 2},
        {"north, right is east", 0, 0, 0, 10, 1, 1, 0, 1, 10},
        {"west, right is north", 10, 0, 0, 0, 2, 10, 2, 0, 2},
        {"3-4-5 direction", 0, 0, 3, 4, 5, 4, -3, 7, 1},
        {"zero distance", 1, 2, 3, 4, 0, 1, 2, 3, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        double x1, y1, x2, y2;
        Parallel(c.x1, c.y1, c.x2, c.y2, c.distance, &x1, &y1, &x2, &y2);
        EXPECT_NEAR(x1, c.ex1, 1e-12);
        EXPECT_NEAR(y1, c.ey1, 1e-12);
        EXPECT_NEAR(x2, c.ex2, 1e-12);
        EXPECT_NEAR(y2, c.ey2, 1e-12);
    }
}

TEST(ParallelPoint, MovesRightOfTheDirectionAngle) {
    // ParallelPoint takes a direction angle instead of a second point. A negative distance moves
    // left, so facing south with -1 lands east, at (1, 0).
    const struct {
        const char* why;
        double x, y, angle, distance, ex, ey;
    } cases[] = {
        {"east", 1, 1, 0, 2, 1, -1},
        {"north", 1, 1, kLibPi * 0.5, 2, 3, 1},
        {"west", 0, 0, kLibPi, 1, 0, 1},
        {"south, negative distance", 0, 0, kLibPi * 1.5, -1, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        double x, y;
        ParallelPoint(c.x, c.y, c.angle, c.distance, &x, &y);
        EXPECT_NEAR(x, c.ex, 1e-12);
        EXPECT_NEAR(y, c.ey, 1e-12);
    }
}

} // namespace
