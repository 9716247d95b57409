// Bearing-capacity factors against the worked values and against the closed forms of Nq and Nc
// that the general formulas reduce to, and the log-linear interpolation at its known points.
#include "record/design_record.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace zeko {
namespace {

struct Factors {
    double nc, nq, ngamma;
};

// Starts each factor at -1 so that a factor the call leaves unwritten fails the checks instead of
// matching an expected 0 by chance.
Factors FactorsOf(double phi) {
    Factors f{-1.0, -1.0, -1.0};
    CDesignRecord::CalcBearingFactors(phi, &f.nc, &f.nq, &f.ngamma);
    return f;
}

struct FactorCase {
    double phi;
    Factors expected;
    const char* why;
};

// Expected values are given to four decimals, so the tolerance of 5e-5 is half a unit in the last
// place. The cases cover the edges of the formulas: exactly 0, 30 against 30.1, and a negative
// angle.
TEST(BearingFactors, WorkedValuesToFourDecimals) {
    const FactorCase cases[] = {
        {0.0, {5.1400, 1.0000, 0.0000}, "exactly 0 takes the fixed cohesive values"},
        {0.5, {5.2587, 1.0459, 0.0108}, "just above 0 the general formulas apply"},
        {10.0, {8.3449, 2.4714, 0.5641}, ""},
        {20.0, {14.8347, 6.3994, 3.1943}, ""},
        {30.0, {30.1396, 18.4011, 14.9553}, "30 itself takes the factor 1.12"},
        {30.1, {30.3809, 18.6112, 15.8715}, "above 30 the factor is 1.17"},
        {35.0, {46.1236, 33.2961, 35.2702}, ""},
        {40.0, {75.3131, 64.1952, 85.6937}, ""},
        {45.0, {133.8738, 134.8738, 232.8130}, ""},
        {-5.0, {4.1391, 0.6379, 0.0}, "a negative angle is not refused; Ngamma is clamped to 0"},
    };
    for (const FactorCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "phi " << c.phi << " " << c.why);
        const Factors f = FactorsOf(c.phi);
        EXPECT_NEAR(f.nc, c.expected.nc, 5e-5);
        EXPECT_NEAR(f.nq, c.expected.nq, 5e-5);
        EXPECT_NEAR(f.ngamma, c.expected.ngamma, 5e-5);
    }
}

// Checks against Nq = exp(pi tan r) tan^2(pi/4 + r/2) and Nc = (Nq - 1)/tan r, with a relative
// tolerance of 1e-9. Angle 0 is left out because tan r = 0 there.
TEST(BearingFactors, MatchTheClosedFormsOfNqAndNc) {
    for (double phi : {1.0, 12.5, 27.0, 33.3, 42.0}) {
        SCOPED_TRACE(phi);
        const double r = phi * kPi / 180.0;
        const double nq = std::exp(kPi * std::tan(r)) * std::pow(std::tan(kPi / 4.0 + r / 2.0), 2.0);
        const Factors f = FactorsOf(phi);
        EXPECT_NEAR(f.nq, nq, 1e-9 * nq);
        EXPECT_NEAR(f.nc, (nq - 1.0) / std::tan(r), 1e-9 * f.nc);
    }
}

// The step test compares both sides of 30 degrees, where only the 1.12 and 1.17 factors differ.
// Near 0, Nc tends to pi + 2 (about 5.1416), close to the fixed value 5.14 used at exactly 0.
TEST(BearingFactors, NgammaStepsAtThirtyDegreesAndNcApproachesPiPlusTwoNearZero) {
    const Factors at30 = FactorsOf(30.0);
    const Factors above = FactorsOf(30.0 + 1e-9);
    EXPECT_NEAR(above.ngamma / at30.ngamma, 1.17 / 1.12, 1e-6);
    EXPECT_NEAR(FactorsOf(1e-7).nc, kPi + 2.0, 1e-5);
}

// With x1 = 2 and x2 = 6, the point x = 4 lies halfway, so the result is sqrt(3 * 48) = 12.
TEST(LogLogInterpolate, GivesTheEndValuesAndTheGeometricMeanHalfway) {
    const double y1 = 3.0, y2 = 48.0, x1 = 2.0, x2 = 6.0;
    EXPECT_NEAR(LogLogInterpolate(x1, y1, x1, y2, x2), y1, 1e-12);
    EXPECT_NEAR(LogLogInterpolate(x2, y1, x1, y2, x2), y2, 1e-12);
    EXPECT_NEAR(LogLogInterpolate(4.0, y1, x1, y2, x2), std::sqrt(y1 * y2), 1e-12);
    // x enters linearly: a quarter of the way gives y1 * (y2/y1)^0.25.
    EXPECT_NEAR(LogLogInterpolate(3.0, y1, x1, y2, x2), y1 * std::pow(y2 / y1, 0.25), 1e-12);
}

} // namespace
} // namespace zeko
