// Front resistance of the footing: the Coulomb passive coefficient with wall friction φ/6
// (3.505 for φ = 30°), the face values Be, Le, BH, kH and Pp by hand, the refusal of a footing
// bottom at or above the ground and of empty inputs, and the per-case terms and passive limit.
#include "engine/tests/engine_fixture.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace zeko;
using namespace zeko::test;

namespace {

double Rad(double deg) {
    return deg * kPi / 180.0;
}

TEST(FrontResistance, PassiveCoefficientWithWallFriction) {
    const double phi = Rad(30.0);
    const double kep = CKuiCalc::EarthPressureCoefficient(phi, 0.0, -phi / 6.0, 0.0);
    EXPECT_NEAR(kep, 3.505, 0.0005);
    const double expected =
        std::pow(std::cos(phi), 2) /
        (std::cos(phi / 6.0) *
         std::pow(1.0 - std::sqrt(std::sin(7.0 * phi / 6.0) * std::sin(phi) / std::cos(phi / 6.0)), 2));
    EXPECT_NEAR(kep, expected, 1e-12);
    // φ = 0: no friction anywhere, Kp = 1.
    EXPECT_NEAR(CKuiCalc::EarthPressureCoefficient(0.0, 0.0, 0.0, 0.0), 1.0, 1e-15);
}

class Front : public ::testing::Test {
  protected:
    void SetUp() override {
        r->m_nFrontResist = 1;
        r->m_dProtrusion = 0.0;
        r->m_dFrontDepth = 1.0;
        r->m_dFootingThickness = 2.0;
        r->m_dFootingSizeAxis = 6.0;
        r->m_dFootingSizePerp = 0.5;
        r->m_dFrontAlphaE0 = 28000.0;
        r->m_dFrontPhi = 30.0;
        r->m_dFrontGamma = 18.0;
        r->m_dFrontGammaSub = 9.0;
    }
    PileRecord r;
    std::unique_ptr<CKuiCalc> e = MakeEngine(r);
};

TEST_F(Front, FaceValuesByHand) {
    ASSERT_EQ(e->CalcFrontResistance(), 0);
    const double kep = CKuiCalc::EarthPressureCoefficient(Rad(30.0), 0.0, -Rad(30.0) / 6.0, 0.0);
    EXPECT_EQ(e->m_dFrontLe, 1.0);    // the shallower of depth and thickness
    EXPECT_EQ(e->m_dFrontBe[0], 0.5); // the face across a bridge-axis load
    EXPECT_EQ(e->m_dFrontBe[1], 6.0);
    EXPECT_EQ(e->m_dFrontBH[0], 0.5);                   // narrow face: BH = Be
    EXPECT_DOUBLE_EQ(e->m_dFrontBH[1], std::sqrt(6.0)); // wide face: √(Be·Le)
    EXPECT_DOUBLE_EQ(e->m_dFrontKh0, 28000.0 / 0.3);
    EXPECT_DOUBLE_EQ(e->m_dFrontKh[1], 28000.0 / 0.3 * std::pow(std::sqrt(6.0) / 0.3, -0.75));
    EXPECT_DOUBLE_EQ(e->m_dKep, kep);
    EXPECT_EQ(e->m_dPp[0][0], 0.0); // footing top above the ground
    EXPECT_EQ(e->m_dPp[1][0], 0.0);
    EXPECT_DOUBLE_EQ(e->m_dPp[0][1], kep * 18.0 * 1.0);
    EXPECT_DOUBLE_EQ(e->m_dPp[1][1], kep * 9.0 * 1.0);
}

TEST_F(Front, FootingNotEmbeddedIsRefused) {
    struct Case {
        const char* why;
        double depth, thickness, sizePerp;
    };
    const Case cases[] = {
        {"bottom at the ground: Le = 0", 0.0, 2.0, 0.5},
        {"bottom above the ground", -0.5, 2.0, 0.5},
        {"no thickness", 1.0, 0.0, 0.5},
        {"face without width", 1.0, 2.0, 0.0},
        {"depth not entered", kNotEntered, 2.0, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        r->m_dFrontDepth = c.depth;
        r->m_dFootingThickness = c.thickness;
        r->m_dFootingSizePerp = c.sizePerp;
        e->m_dFrontLe = 123.0;
        EXPECT_EQ(e->CalcFrontResistance(), kCalcFailed);
        EXPECT_EQ(e->m_dFrontLe, 123.0) << "nothing half-written";
    }
    r->m_dFrontDepth = 1.0;
    r->m_dFootingThickness = 2.0;
    r->m_dFootingSizePerp = 0.5;
    r->m_dFrontPhi = kNotEntered;
    EXPECT_EQ(e->CalcFrontResistance(), kCalcFailed);
}

TEST_F(Front, OffOrProtrudingLeavesTheValues) {
    r->m_dFrontDepth = 0.0; // would be refused if it were used
    e->m_dFrontLe = 7.0;
    r->m_nFrontResist = 0;
    EXPECT_EQ(e->CalcFrontResistance(), 0);
    r->m_nFrontResist = 1;
    r->m_dProtrusion = 0.5;
    EXPECT_EQ(e->CalcFrontResistance(), 0);
    EXPECT_EQ(e->m_dFrontLe, 7.0);
    double t1, t2, t3;
    e->FrontTerms(1, kKhQuakeNoLiq, &t1, &t2, &t3);
    EXPECT_EQ(t1, 0.0) << "no case uses the face with a protrusion";
}

TEST_F(Front, TermsOnlyInSeismicCases) {
    ASSERT_EQ(e->CalcFrontResistance(), 0);
    double t1, t2, t3;
    e->FrontTerms(1, kKhNormal, &t1, &t2, &t3);
    EXPECT_EQ(t1, 0.0);
    EXPECT_EQ(t3, 0.0);
    const double kb = e->m_dFrontKh[1] * 6.0;
    for (int set : {kKhQuakeLiq, kKhQuakeNoLiq}) {
        e->FrontTerms(1, set, &t1, &t2, &t3);
        EXPECT_DOUBLE_EQ(t1, kb / 2.0);
        EXPECT_DOUBLE_EQ(t2, kb / 6.0);
        EXPECT_DOUBLE_EQ(t3, kb / 12.0);
    }
}

TEST_F(Front, PassiveLimitIsStrict) {
    ASSERT_EQ(e->CalcFrontResistance(), 0);
    const double pp = e->m_dPp[1][1];
    double pd, hp, mp;
    // δx that gives Pd exactly Pp: not reduced.
    EXPECT_EQ(e->FrontPassiveLimit(0, 1, pp / e->m_dFrontKh[0], &pd, &hp, &mp), 0);
    EXPECT_DOUBLE_EQ(pd, pp);
    EXPECT_EQ(hp, 0.0);
    EXPECT_EQ(e->FrontPassiveLimit(0, 1, 2.0 * pp / e->m_dFrontKh[0], &pd, &hp, &mp), 1);
    EXPECT_DOUBLE_EQ(hp, pp * 0.5 * 1.0 / 2.0);
    EXPECT_DOUBLE_EQ(mp, pp * 0.5 * 1.0 / 6.0);
    EXPECT_EQ(e->FrontPassiveLimit(0, 2, 1.0, &pd, &hp, &mp), kCalcFailed) << "buoyancy flag from a file";
}

} // namespace
