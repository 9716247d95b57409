// Tests of the angle routines: directions at quadrant boundaries and near a full turn, turn removal,
// arc lengths, degree/minute/second conversion with its carries and signs, and the exact quarter-turn
// values of RevCos/RevSin. Expected values are hand values (written out, not recomputed by the code).
#include "cross/cross.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The library's π as written in drawings of earlier builds.
constexpr double kLibPi = 3.14159265358979;
constexpr double kQuarterPi = 0.7853981633974483; // atan(1), full precision

struct ArcTanCase {
    const char* why;
    double dx, dy, expected;
};

TEST(ArcTan, DirectionsInEveryQuadrantAndOnTheAxes) {
    const ArcTanCase cases[] = {
        {"+x axis", 1, 0, 0},
        {"+y axis is the library's pi/2", 0, 1, 1.570796326794895},
        {"-x axis is the library's pi", -1, 0, 3.14159265358979},
        {"-y axis is the library's 3pi/2", 0, -1, 4.712388980384685},
        {"zero vector has direction 0", 0, 0, 0},
        {"first quadrant", 1, 1, kQuarterPi},
        {"second quadrant", -1, 1, 3.14159265358979 - kQuarterPi},
        {"third quadrant", -1, -1, 3.14159265358979 + kQuarterPi},
        {"fourth quadrant: 2pi of the library's pi less pi/4", 1, -1, 6.28318530717958 - kQuarterPi},
        {"just below +x within 1e-14 of 2pi snaps to 0", 1, -1e-16, 0},
        {"just below +x but 1e-12 short of 2pi stays", 1, -1e-12, 6.28318530717958 - 1e-12},
        {"negative zero dy on +x", 1, -0.0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_NEAR(ArcTan(c.dx, c.dy), c.expected, 1e-15);
    }
    // The axis values are exact multiples of the short π, not of full-precision π.
    EXPECT_EQ(ArcTan(-1, 0), kLibPi);
    EXPECT_EQ(ArcTan(0, 1), kLibPi * 0.5);
    EXPECT_EQ(ArcTan(0, -1), kLibPi * 1.5);
    EXPECT_EQ(ArcTan(1, -1e-16), 0.0);
}

struct CorrectAngleCase {
    const char* why;
    double angle, expected;
};

TEST(CorrectAngle, RemovesWholeTurns) {
    const CorrectAngleCase cases[] = {
        {"negative gets one turn", -1, 5.28318530717958},
        {"exactly 2pi becomes 0", 6.28318530717958, 0},
        {"just over one turn", 7, 7 - 6.28318530717958},
        {"inside the range is unchanged", 3, 3},
        {"zero", 0, 0},
        {"three turns off", 20, 1.1504440784612413},
        {"four turns on", -20, 5.132741228718345},
        // Turns added to a negative angle are not checked against 2pi again.
        {"tiny negative comes back as 2pi", -1e-17, 6.28318530717958},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_NEAR(CorrectAngle(c.angle), c.expected, 1e-12);
    }
    EXPECT_EQ(CorrectAngle(6.28318530717958), 0.0);
}

TEST(CorrectAngle, HugeAndNonFiniteAnglesFinishAtOnce) {
    // Stepping one turn at a time would never end for infinity and take ages for 1e300.
    EXPECT_TRUE(std::isnan(CorrectAngle(std::numeric_limits<double>::infinity())));
    EXPECT_TRUE(std::isnan(CorrectAngle(-std::numeric_limits<double>::infinity())));
    EXPECT_TRUE(std::isnan(CorrectAngle(std::numeric_limits<double>::quiet_NaN())));
    for (double big : {1e300, -1e300, 1e7, -1e7}) {
        SCOPED_TRACE(big);
        const double a = CorrectAngle(big);
        EXPECT_GE(a, 0.0);
        EXPECT_LT(a, 6.28318530717958);
    }
    // 1e7 less 1591549 turns of the short 2pi (a hand remainder, good to rounding of the turns).
    EXPECT_NEAR(CorrectAngle(1e7), 1e7 - 1591549 * 6.28318530717958, 1e-8);
    EXPECT_TRUE(std::isnan(RevCos(std::numeric_limits<double>::infinity())));
}

struct ArcLengthCase {
    const char* why;
    double radius, angle1, angle2;
    int flag;
    double expected;
};

TEST(CalcArcLength, SweepsCounterClockwiseOrTakesTheOpening) {
    const ArcLengthCase cases[] = {
        {"half circle 0 to pi", 2, 0, kLibPi, 0, 2 * kLibPi},
        {"pi on through 2pi to 0", 2, kLibPi, 0, 0, 2 * kLibPi},
        {"equal angles sweep nothing", 2, 1, 1, 0, 0},
        {"through the zero direction", 1, 1.5 * kLibPi, 0.5 * kLibPi, 0, kLibPi},
        {"negative start is reduced first", 1, -0.5 * kLibPi, 0.5 * kLibPi, 0, kLibPi},
        {"flag: angle1 is the opening, angle2 ignored", 2, -0.5 * kLibPi, 123, 1, 2 * 1.5 * kLibPi},
        {"flag with an opening of a quarter", 4, 0.5 * kLibPi, 0, 7, 2 * kLibPi},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_NEAR(CalcArcLength(c.radius, c.angle1, c.angle2, c.flag), c.expected, 1e-12);
    }
}

TEST(DegToRad, AddsThePartsWithTheirOwnSigns) {
    EXPECT_NEAR(DegToRad(30, 30, 36), 0.53249995478347, 1e-13);    // 30.51 degrees
    EXPECT_NEAR(DegToRad(-30, 30, 0), -0.5148721293383273, 1e-13); // -29.5 degrees
    EXPECT_NEAR(DegToRad(0, 0, 3600), 0.017453292519943295, 1e-15);
    EXPECT_NEAR(DegToRad(0, -30, 0), -0.008726646259971648, 1e-15);
    EXPECT_DOUBLE_EQ(DegToRad(180, 0, 0), kLibPi);
}

struct DmsCase {
    const char* why;
    double radians;
    int decimals;
    double d, m, s, result;
};

TEST(RadToDeg, SplitsIntoDegreesMinutesSeconds) {
    const double deg = kLibPi / 180; // one degree in the library's radians
    const DmsCase cases[] = {
        {"right angle, 0 decimals", kLibPi * 0.5, 0, 90, 0, 0, 90},
        {"right angle, 2 decimals", kLibPi * 0.5, 2, 90, 0, 0, 90},
        {"right angle, 6 decimals", kLibPi * 0.5, 6, 90, 0, 0, 90},
        {"minus 45", -kLibPi / 4, 0, -45, 0, 0, -45},
        {"10 15 45", 10.2625 * deg, 0, 10, 15, 45, 10.2625},
        {"seconds to one decimal", (1 + 0.4 / 3600) * deg, 1, 1, 0, 0.4, 1 + 0.4 / 3600},
        {"seconds rounded away", (1 + 0.4 / 3600) * deg, 0, 1, 0, 0, 1 + 0.4 / 3600},
        {"negative decimals round to tens of seconds", 10.2625 * deg, -1, 10, 15, 50, 10.2625},
        {"seconds reaching 60 carry into minutes", 30.5 * deg, 0, 30, 30, 0, 30.5},
        {"minutes reaching 60 carry into degrees", 29.99999999 * deg, 0, 30, 0, 0, 29.99999999},
        {"only degrees carry the sign", -10.2625 * deg, 0, -10, 15, 45, -10.2625},
        {"zero degrees pass the sign to minutes", -0.5 * deg, 0, 0, -30, 0, -0.5},
        {"zero degrees and minutes pass it to seconds", -0.004 * deg, 0, 0, 0, -14, -0.004},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        double d = 99, m = 99, s = 99;
        const double result = RadToDeg(c.radians, &d, &m, &s, c.decimals);
        EXPECT_NEAR(d, c.d, 1e-9);
        EXPECT_NEAR(m, c.m, 1e-9);
        EXPECT_NEAR(s, c.s, 1e-6);
        EXPECT_NEAR(result, c.result, 1e-9);
    }
}

TEST(RadToDeg, ZeroPartsTakeANegativeSignAsNegativeZero) {
    const double deg = kLibPi / 180;
    double d, m, s;
    RadToDeg(-0.5 * deg, &d, &m, &s, 0);
    EXPECT_TRUE(d == 0 && std::signbit(d));
    EXPECT_EQ(m, -30);
    EXPECT_TRUE(s == 0 && !std::signbit(s)); // after the first non-zero part the parts stay positive

    RadToDeg(-0.004 * deg, &d, &m, &s, 0);
    EXPECT_TRUE(std::signbit(d) && std::signbit(m));
    EXPECT_EQ(s, -14);

    RadToDeg(-1 * deg, &d, &m, &s, 0);
    EXPECT_EQ(d, -1);
    EXPECT_FALSE(std::signbit(m));
    EXPECT_FALSE(std::signbit(s));
}

TEST(RadToDeg, ExtremeDecimalsGiveNumbersNotNaN) {
    // 10 to the power of the decimals overflows to infinity or underflows to 0 here.
    const double deg = kLibPi / 180;
    double d, m, s;
    RadToDeg(10.2625 * deg, &d, &m, &s, 400);
    EXPECT_EQ(d, 10);
    EXPECT_EQ(m, 15);
    EXPECT_NEAR(s, 45, 1e-6);
    RadToDeg(kLibPi * 0.5, &d, &m, &s, 400); // zero seconds times infinity
    EXPECT_EQ(s, 0);
    RadToDeg(10.2625 * deg, &d, &m, &s, -400);
    EXPECT_EQ(d, 10);
    EXPECT_EQ(m, 15);
    EXPECT_EQ(s, 0);
}

struct RevCase {
    const char* why;
    double angle, cosine, sine;
};

TEST(RevCosRevSin, ExactAtQuarterTurnsPlainElsewhere) {
    const double p = kLibPi;
    const RevCase cases[] = {
        {"zero", 0, 1, 0},
        {"quarter", p * 0.5, 0, 1},
        {"half", p, -1, 0},
        {"three quarters", p * 1.5, 0, -1},
        {"full turn of the short pi", p + p, 1, 0},
        {"minus a quarter", -p * 0.5, 0, -1},
        {"minus a half", -p, -1, 0},
        {"three quarters plus a turn", p * 1.5 + (p + p), 0, -1},
        {"within 1e-7 of zero", 5e-8, 1, 0},
        {"within 1e-7 below a full turn", -1e-8, 1, 0},
        {"full-precision pi/2 is within the snap", 1.5707963267948966, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(RevCos(c.angle), c.cosine);
        EXPECT_EQ(RevSin(c.angle), c.sine);
    }
    EXPECT_NEAR(RevCos(1), 0.5403023058681398, 1e-15);
    EXPECT_NEAR(RevSin(2e-7), 2e-7, 1e-20); // outside the snap: the plain sine
    EXPECT_NEAR(RevCos(-1), 0.5403023058681398, 1e-12);
}

} // namespace
