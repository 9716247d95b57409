// Tests of the circle and arc routines: circle/line and arc/line intersections with their segment and
// arc tests, circle/circle intersections (tangent, disjoint, coincident, rounding at level centres),
// tangents from a point and between two circles, and fillets in corners of every orientation. Hand
// values come first; placements without round values are checked by the geometry they must satisfy.
#include "cross/cross.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Runs table-driven checks of each circle routine. Every case row carries its inputs, the expected
// return value and the expected output slots, and each loop pre-fills the outputs with kUntouched
// so that a routine that must not write can be caught. The Out enum and expectPoints decide, row
// by row, whether slots are compared with hand values, with the sentinel, or not at all.
// Placements without hand values are checked instead by distances, dot products and sides computed
// here with std::hypot and kTruePi, and ccwMid gives the midpoint direction used to check which
// way the returned arcs run. kLibPi is pi to 14 decimals, used for angles passed to or expected
// from the routines; it differs from kTruePi by about 3e-15, far below every tolerance.
constexpr double kLibPi = 3.14159265358979;
// Sentinel written into output arrays before each call; a slot that still holds it afterwards was
// not written. 777 lies outside every coordinate and angle used in these cases.
constexpr double kUntouched = 777.0;
// sqrt(3)/2, the y of the unit circle at 60 degrees, e.g. the points (0.5, ±c) where the line x =
// 0.5 cuts it.
constexpr double kRoot3Half = 0.8660254037844386;
// Used where the test derives its own expected geometry rather than echoing an angle given to a
// routine.
constexpr double kTruePi = std::numbers::pi;

// Values compares slots with the row's hand points, Untouched requires every slot to still hold
// kUntouched, and Any skips the slots so that only the return count is checked.
enum class Out { Values, Untouched, Any };

// Two points flattened as x1, y1, x2, y2, in the same order as the four-slot output arrays.
struct TwoPoints {
    double x1, y1, x2, y2;
};

// Compares all four slots within 1e-9 and tags a failure with its index. Rows with Out::Any or
// Out::Untouched leave p empty, and e is only read for Out::Values.
void expectPoints(const double* pts, Out out, const TwoPoints& e) {
    if (out == Out::Any)
        return;
    const double want[4] = {e.x1, e.y1, e.x2, e.y2};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(pts[i], out == Out::Untouched ? kUntouched : want[i], 1e-9) << "element " << i;
}

// One CircleToLine row: circle centre and radius, two points defining the line, mode 0 to bound to
// the segment between them or 1 for the whole line, and the expected count n.
struct CircleLineCase {
    const char* why;
    double xc, yc, r, x1, y1, x2, y2;
    int mode;
    int n;
    Out out;
    TwoPoints p;
};

TEST(CircleToLine, IntersectionsWithLinesAndSegments) {
    const double c = kRoot3Half;
    // The counts show the slot rules: a tangent or a single hit gives 1 with the point in both
    // slots, and a line through two equal points gives 0 with nothing written. The line y = 0.999
    // is within the tangent tolerance, so n is 1, yet the slots hold both roots x = ±sqrt(1 -
    // 0.999^2) ≈ ±0.0447. Offset circle: (x - 3)^2 + 16 = 25 on y = 0 gives x = 0 and x = 6, lower
    // x first.
    const CircleLineCase cases[] = {
        {"diameter, segment", 0, 0, 1, -2, 0, 2, 0, 0, 2, Out::Values, {-1, 0, 1, 0}},
        {"diameter, line", 0, 0, 1, -2, 0, 2, 0, 1, 2, Out::Values, {-1, 0, 1, 0}},
        {"segment from the centre out: one point in both slots",
         0,
         0,
         1,
         0,
         0,
         2,
         0,
         0,
         1,
         Out::Values,
         {1, 0, 1, 0}},
        {"segment from outside to the centre", 0, 0, 1, -2, 0, 0, 0, 0, 1, Out::Values, {-1, 0, -1, 0}},
        {"segment inside the circle", 0, 0, 1, -0.5, 0, 0.5, 0, 0, 0, Out::Any, {}},
        {"segment touching the circle at its end", 0, 0, 1, 1, 0, 3, 0, 0, 1, Out::Values, {1, 0, 1, 0}},
        {"vertical line, lower point first", 0, 0, 1, 0.5, -2, 0.5, 2, 1, 2, Out::Values, {0.5, -c, 0.5, c}},
        {"almost vertical line is solved for y",
         0,
         0,
         1,
         0.5,
         -2,
         0.5000005,
         2,
         1,
         2,
         Out::Values,
         {0.5000001417468348, -0.8660253219468500, 0.5000003582531496, 0.8660251969467875}},
        {"tangent line y = 1", 0, 0, 1, -2, 1, 2, 1, 1, 1, Out::Values, {0, 1, 0, 1}},
        {"y = 0.999 counts as tangent but keeps both points",
         0,
         0,
         1,
         -2,
         0.999,
         2,
         0.999,
         1,
         1,
         Out::Values,
         {-0.04471017781221601, 0.999, 0.04471017781221601, 0.999}},
        {"line that misses", 0, 0, 1, -2, 2, 2, 2, 1, 0, Out::Untouched, {}},
        {"line of two equal points", 0, 0, 1, 0.5, 0.5, 0.5, 0.5, 1, 0, Out::Untouched, {}},
        {"line of two equal points, segment", 0, 0, 1, 0.5, 0.5, 0.5, 0.5, 0, 0, Out::Untouched, {}},
        {"offset circle", 3, 4, 5, -10, 0, 10, 0, 1, 2, Out::Values, {0, 0, 6, 0}},
        {"diagonal through the centre",
         0,
         0,
         std::sqrt(2.0),
         -2,
         -2,
         2,
         2,
         1,
         2,
         Out::Values,
         {-1, -1, 1, 1}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.why);
        // Fresh sentinels for every row, so a write left over from an earlier row cannot hide a
        // missing write.
        double pts[4] = {kUntouched, kUntouched, kUntouched, kUntouched};
        EXPECT_EQ(CircleToLine(k.xc, k.yc, k.r, k.x1, k.y1, k.x2, k.y2, pts, k.mode), k.n);
        expectPoints(pts, k.out, k.p);
    }
}

// One ArcToLine row: start and end angles of an arc on the unit circle at the origin, the line's
// two points, mode and expected count.
struct ArcCase {
    const char* why;
    double start, end;
    double x1, y1, x2, y2;
    int mode;
    int n;
    Out out;
    TwoPoints p;
};

TEST(ArcToLine, KeepsThePointsOnTheArc) {
    // The hit (c, 0.5) lies at pi/6 and (-c, 0.5) at 5pi/6, so each row's arc decides which
    // survive; the arc from 1.5pi to 0.5pi runs counter-clockwise through 0 and holds only pi/6.
    // When only slot 2's point survives it is copied into slot 1 as well; when only slot 1's
    // survives, slot 2 still holds the second intersection, as the second-quadrant row expects.
    const double p = kLibPi, c = kRoot3Half;
    // Circle (0, 0), radius 1; the line y = 0.5 meets it at (-c, 0.5) (slot 1) and (c, 0.5).
    const ArcCase cases[] = {
        {"upper half", 0, p, -2, 0.5, 2, 0.5, 1, 2, Out::Values, {-c, 0.5, c, 0.5}},
        {"lower half", p, 2 * p, -2, 0.5, 2, 0.5, 1, 0, Out::Any, {}},
        {"through the zero direction",
         1.5 * p,
         0.5 * p,
         -2,
         0.5,
         2,
         0.5,
         1,
         1,
         Out::Values,
         {c, 0.5, c, 0.5}},
        {"first quadrant keeps the second point",
         0,
         0.5 * p,
         -2,
         0.5,
         2,
         0.5,
         1,
         1,
         Out::Values,
         {c, 0.5, c, 0.5}},
        {"second quadrant keeps the first point",
         0.5 * p,
         p,
         -2,
         0.5,
         2,
         0.5,
         1,
         1,
         Out::Values,
         {-c, 0.5, c, 0.5}},
        {"equal angles are the whole circle", 1, 1, -2, 0.5, 2, 0.5, 1, 2, Out::Values, {-c, 0.5, c, 0.5}},
        {"negative start is reduced",
         -0.5 * p,
         0.5 * p,
         -2,
         0.5,
         2,
         0.5,
         1,
         1,
         Out::Values,
         {c, 0.5, c, 0.5}},
        {"angles a turn up are reduced", 2 * p, 3 * p, -2, 0.5, 2, 0.5, 1, 2, Out::Values, {-c, 0.5, c, 0.5}},
        {"segment limits first", 0, p, 0, 0.5, 2, 0.5, 0, 1, Out::Values, {c, 0.5, c, 0.5}},
        {"line that misses the circle", 0, p, -2, 3, 2, 3, 1, 0, Out::Untouched, {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.why);
        double pts[4] = {kUntouched, kUntouched, kUntouched, kUntouched};
        // The circle stays at (0, 0) with radius 1 for every row; only the arc and the line vary.
        EXPECT_EQ(ArcToLine(0, 0, 1, k.start, k.end, k.x1, k.y1, k.x2, k.y2, pts, k.mode), k.n);
        expectPoints(pts, k.out, k.p);
    }
}

// One CircleToCircle row: both centres and radii, the expected count n and the two points.
struct TwoCirclesCase {
    const char* why;
    double x1, y1, r1, x2, y2, r2;
    int n;
    Out out;
    TwoPoints p;
};

TEST(CircleToCircle, IntersectionPoints) {
    const double c = kRoot3Half;
    // Level centres (0, 0) and (1, 0) give x = 0.5 with the upper point (0.5, c) first. Touching
    // circles give n = 1 with the contact in both slots, e.g. (2, 0) for radius 2 about the origin
    // and radius 1 about (1, 0). In the rounding row x = 0.05 and y = ±sqrt(0.25 - 0.0025) ≈
    // ±0.4975. Disjoint, nested, concentric and coincident circles all give 0 and write nothing.
    const TwoCirclesCase cases[] = {
        {"diagonal centres", 0, 0, 1, 1, 1, 1, 2, Out::Values, {0, 1, 1, 0}},
        {"falling diagonal centres", 0, 0, 1, 1, -1, 1, 2, Out::Values, {1, 0, 0, -1}},
        {"level centres", 0, 0, 1, 1, 0, 1, 2, Out::Values, {0.5, c, 0.5, -c}},
        {"centres one above the other", 0, 0, 1, 0, 1, 1, 2, Out::Values, {-c, 0.5, c, 0.5}},
        {"touching outside", 0, 0, 1, 2, 0, 1, 1, Out::Values, {1, 0, 1, 0}},
        {"touching inside", 0, 0, 2, 1, 0, 1, 1, Out::Values, {2, 0, 2, 0}},
        // Here the shared x is a double root whose discriminant rounds to -3e-21.
        {"level centres where rounding goes below zero",
         0,
         0,
         0.5,
         0.1,
         0,
         0.5,
         2,
         Out::Values,
         {0.05, 0.49749371855331, 0.05, -0.49749371855331}},
        {"disjoint, 3 apart", 0, 0, 1, 3, 0, 1, 0, Out::Untouched, {}},
        {"one inside the other", 0, 0, 3, 0.5, 0, 1, 0, Out::Untouched, {}},
        {"concentric", 0, 0, 2, 0, 0, 1, 0, Out::Untouched, {}},
        {"coincident circles", 1, 1, 2, 1, 1, 2, 0, Out::Untouched, {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.why);
        double pts[4] = {kUntouched, kUntouched, kUntouched, kUntouched};
        double angles[4] = {kUntouched, kUntouched, kUntouched, kUntouched};
        EXPECT_EQ(CircleToCircle(k.x1, k.y1, k.r1, k.x2, k.y2, k.r2, pts, angles), k.n);
        expectPoints(pts, k.out, k.p);
        // For rows that write no points the angle array must stay unwritten too; its first slot is
        // checked for the whole array.
        if (k.out == Out::Untouched) {
            EXPECT_EQ(angles[0], kUntouched);
        }
        // A discriminant that rounds below zero, as in the level-centre rounding row, must not
        // turn any slot into NaN.
        for (double v : pts)
            EXPECT_FALSE(std::isnan(v));
    }
}

TEST(CircleToCircle, AnglesFromEachCentre) {
    double pts[4], angles[4];
    ASSERT_EQ(CircleToCircle(0, 0, 1, 1, 1, 1, pts, angles), 2);
    // angles holds, from centre 1, the directions of point 1 and point 2, then the same from
    // centre 2. For centres (0, 0) and (1, 1) the points are (0, 1) and (1, 0): pi/2 and 0 from
    // the origin, then pi and 3pi/2 from (1, 1), the last one given in [0, 2pi) rather than as
    // -pi/2.
    const double expected[4] = {kLibPi * 0.5, 0, kLibPi, kLibPi * 1.5};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(angles[i], expected[i], 1e-12) << "angle " << i;
}

TEST(CircleToCircle, PointsLieOnBothCirclesInAnyPlacement) {
    // Placements with no round answers. Each must give two points that lie within 1e-7 of the
    // right distance from both centres.
    const struct {
        double x1, y1, r1, x2, y2, r2;
    } cases[] = {
        {0, 0, 2, 3, 4, 4},
        {1.3, -2.2, 1.7, 2.9, -0.4, 2.1},
        {-4.98, 1.85, 2.9, -0.87, 1.85, 3.23},
        {6.14, 6.13, 3.09, 2.84, 6.13, 1.47},
        {3, 3, 1, 3, 4.5, 1},
        {10, 20, 5, 2, 14, 7},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message()
                     << k.x1 << "," << k.y1 << "," << k.r1 << " / " << k.x2 << "," << k.y2 << "," << k.r2);
        double pts[4], angles[4];
        ASSERT_EQ(CircleToCircle(k.x1, k.y1, k.r1, k.x2, k.y2, k.r2, pts, angles), 2);
        for (int s = 0; s < 2; ++s) {
            const double x = pts[2 * s], y = pts[2 * s + 1];
            EXPECT_NEAR(std::hypot(x - k.x1, y - k.y1), k.r1, 1e-7) << "slot " << s + 1;
            EXPECT_NEAR(std::hypot(x - k.x2, y - k.y2), k.r2, 1e-7) << "slot " << s + 1;
        }
        EXPECT_GT(std::hypot(pts[0] - pts[2], pts[1] - pts[3]), 1e-3); // two distinct points
    }
}

// One CircleLine row: the outside point, the expected result (-1 when tangents exist, 0
// otherwise), both tangent points and their angles a1 and a2 about the centre.
struct TangentCase {
    const char* why;
    double px, py;
    int result;
    Out out;
    TwoPoints p;
    double a1, a2;
};

TEST(CircleLine, TangentPointsFromAnOutsidePoint) {
    const double c = kRoot3Half, p = kLibPi;
    // From (2, 0) the tangent points satisfy cos = r / d = 1/2, which gives (0.5, ±c) at pi/3 and
    // 5pi/3; the second angle is given as 5pi/3, not -pi/3. A point at the centre, inside the
    // circle or on it gives 0 and leaves the points and both angles at the sentinel.
    const TangentCase cases[] = {
        {"from the right", 2, 0, -1, Out::Values, {0.5, c, 0.5, -c}, p / 3, 5 * p / 3},
        {"from the left", -2, 0, -1, Out::Values, {-0.5, c, -0.5, -c}, 2 * p / 3, 4 * p / 3},
        {"from above", 0, 2, -1, Out::Values, {c, 0.5, -c, 0.5}, p / 6, 5 * p / 6},
        {"from the centre", 0, 0, 0, Out::Untouched, {}, kUntouched, kUntouched},
        {"from inside", 0.5, 0, 0, Out::Untouched, {}, kUntouched, kUntouched},
        {"from the circle itself", 1, 0, 0, Out::Untouched, {}, kUntouched, kUntouched},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.why);
        double pts[4] = {kUntouched, kUntouched, kUntouched, kUntouched};
        double a1 = kUntouched, a2 = kUntouched;
        EXPECT_EQ(CircleLine(0, 0, 1, k.px, k.py, pts, &a1, &a2), k.result);
        expectPoints(pts, k.out, k.p);
        EXPECT_NEAR(a1, k.a1, 1e-12);
        EXPECT_NEAR(a2, k.a2, 1e-12);
    }
}

TEST(CircleLine, TangentPointsAreTangentInAnyPlacement) {
    const struct {
        double xc, yc, r, px, py;
    } cases[] = {{1, 1, 2, 4, 5}, {1, 1, 2, -3, 2}, {-2, 3, 0.5, 4, -1}, {0, 0, 3, 0, -7}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "from " << k.px << "," << k.py);
        double pts[4], a1, a2;
        // Each tangent point must lie on the circle, and its radius must be perpendicular to the
        // line to the outside point.
        ASSERT_EQ(CircleLine(k.xc, k.yc, k.r, k.px, k.py, pts, &a1, &a2), -1);
        for (int s = 0; s < 2; ++s) {
            const double tx = pts[2 * s] - k.xc, ty = pts[2 * s + 1] - k.yc;
            EXPECT_NEAR(std::hypot(tx, ty), k.r, 1e-9);
            // radius at right angles to the line from the tangent point to the outside point
            EXPECT_NEAR(tx * (pts[2 * s] - k.px) + ty * (pts[2 * s + 1] - k.py), 0, 1e-9);
        }
        // a1 must match atan2 of the first tangent point, shifted up by 2pi when the point lies
        // below the centre, which keeps it in [0, 2pi).
        EXPECT_NEAR(a1, std::atan2(pts[1] - k.yc, pts[0] - k.xc) + (pts[1] < k.yc ? 2 * kTruePi : 0), 1e-9);
    }
}

TEST(CircleCircle, ExternalTangentsOfLevelCircles) {
    // Centres 5 apart with radii 2 and 1: the external tangent normals satisfy cos a = (r1 - r2) /
    // d = 0.2, so a = acos(0.2) ≈ 1.3694. The touch points are 2 * (0.2, ±sqrt(0.96)) = (0.4,
    // ±1.9596) and (5, 0) + (0.2, ±0.9798) = (5.2, ±0.9798).
    const double s = 1.9595917942265424, h = 0.9797958971132712, a = 1.369438406004566;
    // pts holds tangent 1 as (point on circle 1, point on circle 2), then tangent 2 the same way;
    // angles holds the arc of circle 1, then the arc of circle 2.
    double pts[8], angles[4];
    ASSERT_EQ(CircleCircle(0, 0, 2, 5, 0, 1, pts, angles), -1);
    const double want[8] = {0.4, -s, 5.2, -h, 0.4, s, 5.2, h}; // the lower tangent first
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(pts[i], want[i], 1e-12) << "element " << i;
    // Circle 1's arc runs from a to 2pi - a and circle 2's from 2pi - a to a. Read
    // counter-clockwise, each is the side that faces away from the other circle.
    const double wantAngles[4] = {a, 2 * kTruePi - a, 2 * kTruePi - a, a};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(angles[i], wantAngles[i], 1e-12) << "angle " << i;

    // With equal radii the normals point straight down and up, so the tangents are y = -1 and y =
    // 1, again with the lower one first.
    ASSERT_EQ(CircleCircle(0, 0, 1, 4, 0, 1, pts, angles), -1);
    const double equalRadii[8] = {0, -1, 4, -1, 0, 1, 4, 1};
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(pts[i], equalRadii[i], 1e-12) << "element " << i;
}

TEST(CircleCircle, NoTangentsWhenACentreLiesInsideTheOther) {
    // In each row one centre lies inside or on the other circle, including two circles of radius 0
    // at one point.
    const struct {
        const char* why;
        double x1, y1, r1, x2, y2, r2;
    } cases[] = {
        {"concentric", 0, 0, 2, 0, 0, 1},
        {"concentric, equal", 0, 0, 1, 0, 0, 1},
        {"second centre inside the first", 0, 0, 3, 2, 0, 1},
        {"first centre inside the second", 2, 0, 1, 0, 0, 3},
        {"two points in one place", 1, 1, 0, 1, 1, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.why);
        double pts[8], angles[4];
        // All eight points and the angles start as sentinels, so that any partial write shows.
        std::fill(pts, pts + 8, kUntouched);
        std::fill(angles, angles + 4, kUntouched);
        EXPECT_EQ(CircleCircle(k.x1, k.y1, k.r1, k.x2, k.y2, k.r2, pts, angles), 0);
        for (double v : pts)
            EXPECT_EQ(v, kUntouched);
        EXPECT_EQ(angles[0], kUntouched);
    }
}

// Mid direction of the counter-clockwise arc from a to b.
double ccwMid(double a, double b) {
    // Adding 4pi before fmod keeps the argument positive for a and b in [0, 2pi), so sweep falls
    // in [0, 2pi). For a = 5.5 and b = 0.5, sweep = 2pi - 5 ≈ 1.283 and mid ≈ 6.14, past 2pi,
    // which is harmless because callers only take cos and sin of it. Equal angles give a sweep of
    // 0 and return a.
    double sweep = std::fmod(b - a + 4 * kTruePi, 2 * kTruePi);
    return a + sweep / 2;
}

TEST(CircleCircle, TangentsAndOutlineInAnyPlacement) {
    // Every placement must give the two external tangents, and the counter-clockwise arcs between
    // the returned angles must be the outer sides, so that the arcs and tangents close one outline.
    const struct {
        double x1, y1, r1, x2, y2, r2;
    } cases[] = {
        {0, 0, 2, 5, 0, 1}, {5, 0, 1, 0, 0, 2},       {0, 0, 2, 3, 4, 1}, {0, 0, 1, 0, 5, 2},
        {0, 5, 2, 0, 0, 1}, {-2, 3, 1.5, 4, -1, 0.5}, {1, 1, 1, 4, 5, 1}, {3, -1, 0.5, -4, -6, 2.5},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message()
                     << k.x1 << "," << k.y1 << "," << k.r1 << " / " << k.x2 << "," << k.y2 << "," << k.r2);
        double pts[8], angles[4];
        ASSERT_EQ(CircleCircle(k.x1, k.y1, k.r1, k.x2, k.y2, k.r2, pts, angles), -1);
        // u runs from centre 1 to centre 2; it fixes the side of each tangent and the facing of
        // each arc.
        const double ux = k.x2 - k.x1, uy = k.y2 - k.y1;
        for (int t = 0; t < 2; ++t) {
            const double* p1 = pts + 4 * t; // on circle 1
            const double* p2 = p1 + 2;      // on circle 2
            const double n1x = p1[0] - k.x1, n1y = p1[1] - k.y1;
            const double n2x = p2[0] - k.x2, n2y = p2[1] - k.y2;
            EXPECT_NEAR(std::hypot(n1x, n1y), k.r1, 1e-9) << "tangent " << t + 1;
            EXPECT_NEAR(std::hypot(n2x, n2y), k.r2, 1e-9) << "tangent " << t + 1;
            const double lx = p2[0] - p1[0], ly = p2[1] - p1[1];
            EXPECT_NEAR(n1x * lx + n1y * ly, 0, 1e-9) << "tangent " << t + 1; // touches circle 1
            EXPECT_NEAR(n2x * lx + n2y * ly, 0, 1e-9) << "tangent " << t + 1; // touches circle 2
            // Equal unit normals at both touch points mean both circles lie on the same side of
            // the line. That holds for external tangents and fails for crossing ones.
            EXPECT_NEAR(n1x / k.r1 - n2x / k.r2, 0, 1e-9) << "external tangent " << t + 1;
            EXPECT_NEAR(n1y / k.r1 - n2y / k.r2, 0, 1e-9) << "external tangent " << t + 1;
            const double side = ux * n1y - uy * n1x; // < 0: right of centre 1 -> centre 2
            EXPECT_TRUE(t == 0 ? side < 0 : side > 0) << "tangent " << t + 1 << " on the wrong side";
        }
        // A negative dot product at the midpoint of circle 1's arc means that arc bulges away from
        // circle 2. The positive one at circle 2's arc means it bulges away from circle 1.
        const double m1 = ccwMid(angles[0], angles[1]), m2 = ccwMid(angles[2], angles[3]);
        EXPECT_LT(std::cos(m1) * ux + std::sin(m1) * uy, 0) << "arc of circle 1 faces circle 2";
        EXPECT_GT(std::cos(m2) * ux + std::sin(m2) * uy, 0) << "arc of circle 2 faces circle 1";
    }
}

TEST(ArcCorner, FilletOfARightAngle) {
    const double p = kLibPi;
    double pts[6], s, e;
    // Legs run from the corner (0, 0) to (1, 0) and (0, 1) with r = 0.5, so the tangent points lie
    // r / tan(45°) = 0.5 along each leg and the centre is at (0.5, 0.5). pts holds the leg-1
    // point, the leg-2 point, then the centre. S = 3pi/2 points from the centre to (0.5, 0) and E
    // = pi to (0, 0.5); result 1 marks the clockwise quarter between them.
    ASSERT_EQ(ArcCorner(1, 0, 0, 0, 0, 1, 0.5, pts, &s, &e), 1);
    const double want[6] = {0.5, 0, 0, 0.5, 0.5, 0.5};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(pts[i], want[i], 1e-12) << "element " << i;
    EXPECT_NEAR(s, 1.5 * p, 1e-12);
    EXPECT_NEAR(e, p, 1e-12);

    // Swapping the legs swaps S and E and turns the result to -1: counter-clockwise from pi to
    // 3pi/2.
    ASSERT_EQ(ArcCorner(0, 1, 0, 0, 1, 0, 0.5, pts, &s, &e), -1);
    EXPECT_NEAR(s, p, 1e-12);
    EXPECT_NEAR(e, 1.5 * p, 1e-12);

    double untouched[6] = {kUntouched, kUntouched, kUntouched, kUntouched, kUntouched, kUntouched};
    s = e = kUntouched;
    // Both legs lie along +x, so there is no corner. The result is 0, and neither the points nor S
    // is written.
    EXPECT_EQ(ArcCorner(1, 0, 0, 0, 2, 0, 0.5, untouched, &s, &e), 0); // both legs one way
    for (double v : untouched)
        EXPECT_EQ(v, kUntouched);
    EXPECT_EQ(s, kUntouched);
}

TEST(ArcCorner, DirectionIsRightInEveryOrientation) {
    // Corners turned all the way round, including arcs that cross the zero direction: the returned
    // direction (-1 counter-clockwise, 1 clockwise from S to E) must describe the short fillet arc.
    const double r = 0.5, xc = 2, yc = -1;
    // There are 24 turns of 15 degrees, offset by 7 so that no leg lies on an axis, five openings
    // and both leg orders, which gives 240 corners. With b reaching 502 degrees, many legs wrap
    // past zero.
    for (int turn = 0; turn < 24; ++turn) {
        for (int openingDeg : {30, 60, 90, 120, 150}) {
            for (bool swapped : {false, true}) {
                const double a = (turn * 15 + 7) * kTruePi / 180, b = a + openingDeg * kTruePi / 180;
                const double l1 = swapped ? b : a, l2 = swapped ? a : b;
                SCOPED_TRACE(testing::Message()
                             << "leg 1 at " << l1 * 180 / kTruePi << ", leg 2 at " << l2 * 180 / kTruePi);
                double pts[6], s, e;
                const int result = ArcCorner(xc + 3 * std::cos(l1), yc + 3 * std::sin(l1), xc, yc,
                                             xc + 3 * std::cos(l2), yc + 3 * std::sin(l2), r, pts, &s, &e);
                ASSERT_NE(result, 0);
                // The tangent points lie r / tan(half) from the corner along each leg, and the
                // centre lies r / sin(half) along the bisector. For 90 degrees and r = 0.5 these
                // are 0.5 and about 0.7071.
                const double half = openingDeg * kTruePi / 360, tangentDistance = r / std::tan(half);
                EXPECT_NEAR(pts[0], xc + tangentDistance * std::cos(l1), 1e-9);
                EXPECT_NEAR(pts[1], yc + tangentDistance * std::sin(l1), 1e-9);
                EXPECT_NEAR(pts[2], xc + tangentDistance * std::cos(l2), 1e-9);
                EXPECT_NEAR(pts[3], yc + tangentDistance * std::sin(l2), 1e-9);
                const double bisector = (a + b) / 2, centreDistance = r / std::sin(half);
                EXPECT_NEAR(pts[4], xc + centreDistance * std::cos(bisector), 1e-9);
                EXPECT_NEAR(pts[5], yc + centreDistance * std::sin(bisector), 1e-9);

                // The arc is walked in the direction the result names, so its sweep must be pi
                // minus the opening, the short arc: 90 degrees for a 90-degree corner.
                const double mid = result == -1 ? ccwMid(s, e) : ccwMid(e, s);
                const double sweep = std::fmod((result == -1 ? e - s : s - e) + 4 * kTruePi, 2 * kTruePi);
                EXPECT_NEAR(sweep, kTruePi - openingDeg * kTruePi / 180, 1e-9);
                // the fillet arc bulges towards the corner
                const double mx = pts[4] + r * std::cos(mid), my = pts[5] + r * std::sin(mid);
                // The short arc's midpoint is the circle's nearest point to the corner, exactly
                // centreDistance - r away, hence the 1e-9 slack; the long arc's midpoint would be
                // centreDistance + r away.
                EXPECT_LT(std::hypot(mx - xc, my - yc), centreDistance - r + 1e-9);
            }
        }
    }
}

} // namespace
