// Regression rows from an independent check of the geometry routines against hand geometry:
// tangent points from a point almost level with the circle's centre must still lie on the circle
// and touch it, in the same slot order as for any point off the level: the lower tangent point first
// when the outside point lies right of the centre, the upper one first when it lies to the left.
#include "cross/cross.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct NearLevelCase {
    const char* why;
    double xc, yc, r, px, py;
    double x, yLow, yHigh; // the two expected tangent points (x, yLow) and (x, yHigh)
    bool lowFirst;
};

TEST(CrossAudit, TangentPointsFromANearlyLevelPointStayOnTheCircle) {
    const NearLevelCase cases[] = {
        // From 1e-14 above the centre's level the y offsets used to come out 0.11 off.
        {"1e-14 above, centre (100, 50)", 100, 50, 3, 110, 50 + 1e-14, 100.9, 50 - 2.861817604250837,
         50 + 2.861817604250837, true},
        {"1e-12 above, unit circle", 0, 0, 1, 2, 1e-12, 0.5, -0.8660254037844386, 0.8660254037844386, true},
        {"1e-12 below, unit circle", 0, 0, 1, 2, -1e-12, 0.5, -0.8660254037844386, 0.8660254037844386, true},
        {"1e-13 above, from the left", 0, 0, 1, -2, 1e-13, -0.5, -0.8660254037844386, 0.8660254037844386,
         false},
        {"1e-3 above, ordinary placement", 0, 0, 1, 2, 1e-3, 0.5, -0.8660254037844386, 0.8660254037844386,
         true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.why);
        double pts[4], a1, a2;
        ASSERT_EQ(CircleLine(k.xc, k.yc, k.r, k.px, k.py, pts, &a1, &a2), -1);
        for (int s = 0; s < 2; ++s) {
            const double tx = pts[2 * s] - k.xc, ty = pts[2 * s + 1] - k.yc;
            EXPECT_NEAR(std::hypot(tx, ty), k.r, 1e-12) << "slot " << s + 1 << " off the circle";
            EXPECT_NEAR(tx * (pts[2 * s] - k.px) + ty * (pts[2 * s + 1] - k.py), 0, 1e-11)
                << "slot " << s + 1 << " does not touch";
        }
        const double tol = 2e-3; // the last row lies 1e-3 off level, so its points move that much
        EXPECT_NEAR(pts[0], k.x, tol);
        EXPECT_NEAR(pts[2], k.x, tol);
        EXPECT_NEAR(pts[1], k.lowFirst ? k.yLow : k.yHigh, tol);
        EXPECT_NEAR(pts[3], k.lowFirst ? k.yHigh : k.yLow, tol);
    }
}

} // namespace
