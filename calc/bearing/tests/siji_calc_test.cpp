// The bearing engine against a calculation done by hand, and the worked numbers of its rules.
#include "calc/bearing/tests/bearing_fixture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace zeko::test {
namespace {

// Hand calculation (SI):
//   tip depth z = zf + L = 10 m. N1 = 30 (rows 9.5 and 10.5). N2 over 4D = 2 m above the tip:
//   N at 8 m = 20 (between 7.5 and 8.5), trapezoids 0.5·(20+30)/2 + 1·30 + 0.5·30 = 57.5, / 2
//   = 28.75. Design N (30 + 28.75)/2 = 29.375. Df = 9 − (8 − 1) = 2, Df/D = 4, so
//   qd = min(40·4 + 100, 300)·29.375 = 260 × 29.375 = 7637.5 kN/m2.
//   Friction from 1 m to 10 m: clay N 4 without c gives 0, sand N 10 gives 2·10 = 20 over 4 m,
//   sand N 30 gives 60 over 2 m: ΣRf = π·0.5·(80 + 120) = 314.16 kN.
//   A = π·0.25/4 = 0.19635: Ru = 7637.5·0.19635 + 314.16 = 1813.78; Ra = 1813.78/3 = 604.59
//   (normal), /2 = 906.89 (level 1). Pa = 314.16/6 + 20 = 72.36.
//   a = 0.014·18 + 0.72 = 0.972; Ap = π/4·(50² − 34²) cm2 = 0.1055575 m2;
//   Kv = 0.972·0.1055575·4e7/9 = 456,008 kN/m.
//   TG = 4·(4/(100·4^⅓) + 4/(80·10^⅓) + 4/(80·30^⅓)) = 0.2580 s (type II ground).
TEST(BearingCalc, HandCalculation) {
    Bearing b;
    ASSERT_EQ(b.Calculate(), 0) << b.calc->m_szCalcError;
    const CSijiCalc& c = *b.calc;
    EXPECT_DOUBLE_EQ(c.m_dTipDepth, 10.0);
    EXPECT_NEAR(c.m_dTipN, 30.0, 1e-9);
    EXPECT_NEAR(c.m_dAverageN4D, 28.75, 1e-9);
    EXPECT_NEAR(c.m_dDesignN, 29.375, 1e-9);
    EXPECT_NEAR(+b->m_aGroupBearingEmbed[0], 2.0, 1e-9);
    EXPECT_NEAR(c.m_dEmbedDepth, 2.0, 1e-9);
    EXPECT_NEAR(c.m_dQd, 7637.5, 1e-6);
    EXPECT_EQ(c.m_bTipIsForce, 0);
    EXPECT_NEAR(c.m_aFrictionSum[0], 314.16, 0.005);
    EXPECT_NEAR(c.m_aRu[0], 1813.78, 0.005);
    EXPECT_NEAR(+b->m_dRaNormal, 604.59, 0.005);
    EXPECT_NEAR(+b->m_dRaSeismic, 906.89, 0.005);
    EXPECT_NEAR(+b->m_dPaNormal, 72.36, 0.005);
    EXPECT_NEAR(c.m_dSpringFactorA, 0.972, 1e-12);
    EXPECT_NEAR(c.m_dSpringKv, 456008.0, 1.0);
    EXPECT_NEAR(c.m_dGroundPeriod, 0.2580, 0.00005);
    // Layers of the friction table: 1-4, 4-8, 8-10 m with N 4, 10, 30.
    ASSERT_EQ(c.m_PushLayers.m_nCount, 3);
    EXPECT_DOUBLE_EQ(c.m_PushLayers.m_aDepth[3], 10.0);
    EXPECT_DOUBLE_EQ(c.m_PushLayers.m_aN[0], 4.0);
    EXPECT_DOUBLE_EQ(c.m_PushLayers.m_aN[2], 30.0);
    // kH is finite and positive in both directions, the same for a round pile.
    EXPECT_GT(c.m_aKh[0], 0.0);
    EXPECT_DOUBLE_EQ(c.m_aKh[0], c.m_aKh[1]);

    // With a cohesion of 30 kN/m2 the clay adds 30 over its 3 m: π·0.5·90 = 141.37 kN.
    Bearing withC;
    withC->m_aStrata[0].dCohesion = 30.0;
    ASSERT_EQ(withC.Calculate(), 0);
    EXPECT_NEAR(withC.calc->m_aFrictionSum[0] - c.m_aFrictionSum[0], 141.37, 0.005);

    // E0 estimated from N goes into the strata: 2800·N of every stratum down to the tip.
    Bearing fromN;
    fromN->m_nE0Method = 4;
    ASSERT_EQ(fromN.Calculate(), 0);
    EXPECT_DOUBLE_EQ(+fromN->m_aStrata[0].dE0, 2800.0 * 4.0);
    EXPECT_DOUBLE_EQ(+fromN->m_aStrata[1].dE0, 2800.0 * 10.0);
    EXPECT_DOUBLE_EQ(+fromN->m_aStrata[2].dE0, 2800.0 * 30.0);
}

} // namespace
} // namespace zeko::test
