// The bearing engine against a calculation done by hand, and the worked numbers of its rules.
#include "calc/bearing/tests/bearing_fixture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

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

// The hand-calculated design with a soft clay (E0 2800 kN/m2): 1/β lies below the clay, so the
// bisection moves the averaging depth x over several passes from the clay's own 1/β. By hand
// (I = π/64·(0.5⁴ − 0.34⁴), E 4e7): x = 3.35559 m (within 0.0001 of 1/β), 0.35559 m of it in
// the sand (E0 28000), so E0 = (3·2800 + 0.35559·28000)/3.35559 = 5470.40, kH0 = E0/0.3,
// β = 0.298012, BH = √(D/β) = 1.29529, kH = kH0·(BH/0.3)^(-3/4) = 6087.83, and without
// liquefaction 2·kH = 12175.67. The layer values kH0·(BH/0.3)^(-3/4) of clay and sand are
// 3116.03 and 31160.32; their mean over x gives kH back, and with DE 0.5 in the sand the
// liquefied mean is 2·(3·3116.03 + 0.35559·0.5·31160.32)/3.35559 = 8873.69.
TEST(BearingCalc, SubgradeReactionAveragedOverTheConvergedDepth) {
    Bearing b;
    b->m_aStrata[0].dE0 = 2800.0;
    b->m_aStrataDE1[1] = 0.5;
    ASSERT_EQ(b.Calculate(), 0) << b.calc->m_szCalcError;
    const CSijiCalc& c = *b.calc;
    for (int d = 0; d < 2; ++d) {
        SCOPED_TRACE(d);
        EXPECT_NEAR(c.m_aBeta[d], 0.298012, 5e-7);
        EXPECT_NEAR(c.m_aBH[d], 1.29529, 5e-6);
        EXPECT_NEAR(c.m_aE0[d], 5470.40, 0.01);
        EXPECT_NEAR(c.m_aLayerKh[d][0], 3116.03, 0.01);
        EXPECT_NEAR(c.m_aLayerKh[d][1], 31160.32, 0.01);
        EXPECT_NEAR(c.m_aKh[d], 6087.83, 0.01);
        EXPECT_NEAR(c.m_aKhSeismic[d], 12175.67, 0.01);
        EXPECT_NEAR(c.m_aKhSeismicLiq[d], 8873.69, 0.05);
    }
}

// A steel pipe pile (D 0.5 m, t 12 mm, corrosion 1 mm) with the given method, bearing method 2
// on rock unless changed.
void SteelPipe(Bearing& b, int method) {
    b->m_nPileKind = kPileSteelPipe;
    b->m_nMethod = static_cast<int16_t>(method);
    b->m_dWallThickness = 12.0;
    b->m_dCorrosion = 1.0;
    b->m_dYoungModulus = 2.0e8;
    b->m_dTipPhi = 30.0;
}

struct RuleCase {
    const char* what;
    std::function<double()> value;
    double expected;
};

// Worked numbers of the rules, each on the hand-calculated design with one change.
TEST(BearingCalc, WorkedNumbers) {
    auto qd = [](std::function<void(Bearing&)> setup) {
        return [setup]() {
            Bearing b;
            setup(b);
            EXPECT_EQ(b.Calculate(), 0) << b.calc->m_szCalcError;
            return b.calc->m_dQd;
        };
    };
    auto castInPlaceRock = [](double N) {
        return [N](Bearing& b) {
            b->m_nPileKind = kPileCastInPlace;
            b->m_nMethod = 3;
            b->m_nBearingMethod = 4;
            b->m_dTipStrength = 2000.0;
            b->m_dTipNInput = N;
        };
    };
    auto rotary = [](int rule) {
        return [rule](Bearing& b) {
            SteelPipe(b, 7);
            b->m_nBearingMethod = 1;
            b->m_nWingRatio = 0;
            b->m_nRotaryMethod = static_cast<int16_t>(rule);
            b->m_dTipNInput = 60.0;
        };
    };
    auto preBoring = [](Bearing& b) {
        b->m_nMethod = 5;
        b->m_dTipNInput = 60.0;
    };
    auto drivenSteel = [](int tip) {
        return [tip](Bearing& b) {
            SteelPipe(b, 1);
            b->m_nBearingMethod = 1;
            b->m_nDrivenTip = tip;
            b->m_nBearingLayerUnclear = 1;
            b->m_dConvEmbedDepth = 0.5; // Df/D = 1
            b->m_dTipNInput = 20.0;
            b->m_dAverageNInput = 20.0;
        };
    };
    auto friction = [](int method, int unitSI, std::function<double(CSijiCalc&)> rule) {
        return [method, unitSI, rule]() {
            Bearing b;
            b->m_nMethod = static_cast<int16_t>(method);
            b->m_nUnitSI = unitSI;
            b->m_nRotaryMethod = 1;
            return rule(*b.calc);
        };
    };
    const RuleCase cases[] = {
        {"cast-in-place on rock, qu 2000, N 40: min(3qu, 60N)", qd(castInPlaceRock(40.0)), 2400.0},
        {"cast-in-place on rock, N 100: the cap 5000, not 6000", qd(castInPlaceRock(100.0)), 5000.0},
        {"rotary, sand, wings 1.5D, N 60, first rule: 120N capped", qd(rotary(0)), 6000.0},
        {"rotary, the same under the second rule: 135N capped", qd(rotary(1)), 6750.0},
        {"N rule in sand, N 60: 150N capped at 7500", qd(preBoring), 7500.0},
        {"N rule in sand, N 60, gravitational: 750", qd([&](Bearing& b) {
             preBoring(b);
             b.Gravitational();
         }),
         750.0},
        {"driven PHC, Df/D 5, design N 45: 300 × 40", qd([](Bearing& b) {
             b->m_nBearingLayerUnclear = 1;
             b->m_dConvEmbedDepth = 2.5;
             b->m_dTipNInput = 45.0;
             b->m_dAverageNInput = 45.0;
         }),
         12000.0},
        {"N table ending at 8.5 m, between the top of the 4D range (8 m) and the tip (10 m): the "
         "range top takes the last row's N 30, so N2 = 30 and qd = 260 × 30",
         qd([](Bearing& b) { b->m_nNValueCount = 8; }), 7800.0},
        {"closed steel pipe, Df/D 1: 140·N", qd(drivenSteel(1)), 140.0 * 20.0},
        {"open steel pipe, Df/D 1: 60·N", qd(drivenSteel(2)), 60.0 * 20.0},
        {"steel pipe in gravitational units, closed tip too: min(6·Df/D, 30)·N", qd([&](Bearing& b) {
             drivenSteel(1)(b);
             b.Gravitational();
         }),
         6.0 * 20.0},
        // N2 is the sum over the 4D/g of depth above the tip divided by that length, so a
        // uniform N stays itself (a division by 4D would give 20·cos 10°).
        {"raked single length, uniform N 20: the average over 4D stays 20",
         [] {
             Bearing b;
             for (int k = 0; k < b->m_nNValueCount; ++k)
                 b->m_aNValues[k].dN = b->m_aNValues[k].dNCorrected = 20.0;
             b->m_nRakedPile = 1;
             b->m_nRakedLengthMode = 0;
             b->m_aPileHeadsAxis[0].dAngle = 10.0;
             b->m_aRakeAngleAxis[0] = 10.0;
             EXPECT_EQ(b.Calculate(), 0) << b.calc->m_szCalcError;
             return b.calc->m_dAverageN4D;
         },
         20.0},
        // z0 (9.8199, the reference row's edge) lies above the tip z (9.8633) with a row at 9.84
        // between them: the trapezoids run over [zt, z0] = [7.8502, 9.8199], N 17.873 at zt
        // (at z − 4D/g), rows 8.5 and 9.5 with N 30, and to z0 with N1 = 51.369 (row 9.84 at z);
        // the sum 58.566 over 4D/g = 1.9696. Running the rows down to z would count 9.84
        // and then take a negative last piece back.
        {"raked single length, rows between z0 and the tip: the trapezoids end at z0",
         [] {
             Bearing b;
             const double depth[5] = {7.5, 8.5, 9.5, 9.84, 10.5}, N[5] = {10.0, 30.0, 30.0, 50.0, 50.0};
             for (int k = 0; k < 5; ++k)
                 b->m_aNValues[6 + k] = {depth[k], N[k], N[k]};
             b->m_nRakedPile = 1;
             b->m_nRakedLengthMode = 0;
             b->m_aPileHeadsAxis[0].dAngle = 10.0;
             b->m_aRakeAngleAxis[0] = 10.0;
             EXPECT_EQ(b.Calculate(), 0) << b.calc->m_szCalcError;
             EXPECT_NEAR(b.calc->m_dTipN, 51.368810418227795, 1e-9);
             return b.calc->m_dAverageN4D;
         },
         29.73482698530501},
        {"inner excavation with final driving on rock: the tip force is added without the area",
         [] {
             Bearing b;
             SteelPipe(b, 4);
             b->m_nTipTreatment = 1;
             b->m_nBearingMethod = 2;
             b->m_dTipStrength = 50000.0;
             EXPECT_EQ(b.Calculate(), 0) << b.calc->m_szCalcError;
             EXPECT_EQ(b.calc->m_bTipIsForce, 1);
             EXPECT_GT(b.calc->m_dQd, 0.0);
             return b.calc->m_aRu[0] - b.calc->m_aFrictionSum[0] - b.calc->m_dQd;
         },
         0.0},
        // Maximum skin friction fi (kN/m2; tf/m2 in gravitational units).
        {"driven, sand N 3, no c: weak, 0",
         friction(1, 1, [](CSijiCalc& c) { return c.MaxFrictionDriven(0, 3, 0); }), 0.0},
        {"driven, sand N 3, c 30: the cohesion",
         friction(1, 1, [](CSijiCalc& c) { return c.MaxFrictionDriven(0, 3, 30); }), 30.0},
        {"driven, sand N 6, c 30: 2N, c ignored",
         friction(1, 1, [](CSijiCalc& c) { return c.MaxFrictionDriven(0, 6, 30); }), 12.0},
        {"cast-in-place, clay N 20, c 0: capped 150",
         friction(3, 1, [](CSijiCalc& c) { return c.MaxFrictionCastInPlace(1, 20, 0); }), 150.0},
        {"inner excavation, clay c 150: min(0.8c, 100)",
         friction(4, 1, [](CSijiCalc& c) { return c.MaxFrictionInnerExcavation(1, 0, 150); }), 100.0},
        {"rotary, second rule, sand N 2: 0",
         friction(7, 1, [](CSijiCalc& c) { return c.MaxFrictionRotary(0, 2, 0); }), 0.0},
        {"rotary, second rule, sand N 3: 2N",
         friction(7, 1, [](CSijiCalc& c) { return c.MaxFrictionRotary(0, 3, 0); }), 6.0},
        {"gravitational, driven sand N 6: one tenth",
         friction(1, 0, [](CSijiCalc& c) { return c.MaxFrictionDriven(0, 6, 3); }), 1.2},
        {"gravitational, cast-in-place clay N 20: one tenth of the cap",
         friction(3, 0, [](CSijiCalc& c) { return c.MaxFrictionCastInPlace(1, 20, 0); }), 15.0},
        {"gravitational, clay with c 3 tf/m2: the cohesion as given",
         friction(1, 0, [](CSijiCalc& c) { return c.MaxFrictionDriven(1, 0, 3); }), 3.0},
        {"negative friction considered: the weak sand counts 2N above the neutral point",
         [] {
             Bearing b;
             b->m_aStrata[0].nSoilType = 0;
             b->m_nNegFriction = 2;
             b->m_dNeutralPoint = 6.0;
             b->m_nNegFrictionType = 1;
             EXPECT_EQ(b.Calculate(), 0) << b.calc->m_szCalcError;
             EXPECT_EQ(b.calc->m_aMaxFriction[0], 0.0);
             EXPECT_EQ(b.calc->m_aMaxFrictionNsf[0], 8.0);
             return b.calc->m_aNegFriction[0];
         },
         kPi * 0.5 * (8.0 * 3.0 + 20.0 * 2.0)},
        {"reduction (b), spacings beyond 2·re: Ai = Ao, Rnf unchanged",
         [] {
             Bearing b;
             b->m_nNegFriction = 2;
             b->m_dNeutralPoint = 6.0;
             b->m_nNegFrictionType = 3;
             b->m_nNegFrictionArrangement = 1;
             b->m_aFrictionLayers[0].dGamma = 18.0;
             b->m_dNegFrictionL1 = 100.0;
             b->m_dNegFrictionL2 = 100.0;
             EXPECT_EQ(b.Calculate(), 0) << b.calc->m_szCalcError;
             EXPECT_GT(b.calc->m_dInfluenceArea, 0.0);
             EXPECT_DOUBLE_EQ(b.calc->m_aRnfReduced[0], b.calc->m_aNegFriction[0]);
             return b.calc->m_dShareArea / b.calc->m_dInfluenceArea;
         },
         1.0},
        {"reduction (a): (L·Σli·τi + A·Σγi·li)/n in all four states",
         [] {
             Bearing b;
             b->m_nNegFriction = 2;
             b->m_dNeutralPoint = 6.0;
             b->m_nNegFrictionType = 2;
             b->m_nLevel2Ultimate = 1;
             b->m_nFrictionLayerCount = 1;
             b->m_aFrictionLayers[0] = {3.0, 10.0, 8.0};
             b->m_nGroupPileCount = 4;
             b->m_dGroupPerimeter = 10.0;
             b->m_dGroupBaseArea = 20.0;
             EXPECT_EQ(b.Calculate(), 0) << b.calc->m_szCalcError;
             for (int s = 1; s < 4; ++s)
                 EXPECT_EQ(b.calc->m_aRnfReduced[s], b.calc->m_aRnfReduced[0]);
             return b.calc->m_aRnfReduced[3];
         },
         (10.0 * 30.0 + 20.0 * 24.0) / 4.0},
        {"level-2 block with level 2 off: flag, fixed entries, the kept level-2 fields",
         [] {
             Bearing b;
             b->m_dRuLevel2 = 123.0;
             EXPECT_EQ(b.Calculate(), 0) << b.calc->m_szCalcError;
             EXPECT_EQ(+b->m_aLevel2Limits.nFlag, 1);
             for (int k : {0, 3, 6, 8})
                 EXPECT_EQ(+b->m_aLevel2Limits.adValues[k], -1.79769313486231e308);
             return +b->m_aLevel2Limits.adValues[2];
         },
         123.0},
        {"friction pile: no tip resistance, Ru is the friction",
         [] {
             Bearing b;
             b->m_nBearingType = 2;
             EXPECT_EQ(b.Calculate(), 0) << b.calc->m_szCalcError;
             EXPECT_EQ(b.calc->m_dQd, 0.0);
             EXPECT_GT(b.calc->m_dSpringKv, 0.0);
             return b.calc->m_aRu[0];
         },
         kPi * 0.5 * 200.0},
        {"tip N given alone: the driven rule keeps its own N1",
         [] {
             Bearing b;
             b->m_dTipNInput = 50.0;
             EXPECT_EQ(b.Calculate(), 0) << b.calc->m_szCalcError;
             return b.calc->m_dTipN;
         },
         30.0},
        {"tip N given alone: the N rule takes it", qd([](Bearing& b) {
             b->m_nMethod = 5;
             b->m_dTipNInput = 12.0;
         }),
         150.0 * 12.0},
        {"thin bearing layer, H/D' = 0.8: 3·qu2", qd([](Bearing& b) {
             b->m_nPileKind = kPileCastInPlace;
             b->m_nMethod = 3;
             b->m_nBearingMethod = 3;
             b->m_dTipStrength = 3000.0;
             b->m_nThinLayerMode = 1;
             b->m_dThinLayerThickness = 0.4;
             b->m_dLowerClayQu = 500.0;
         }),
         1500.0},
        {"seismic base at 0: no ground period",
         [] {
             Bearing b;
             b->m_dSeismicBaseDepth = 0.0;
             EXPECT_EQ(b.Calculate(), 0) << b.calc->m_szCalcError;
             return b.calc->m_dGroundPeriod;
         },
         0.0},
        {"H-steel pile: calculated (and kept) as driven",
         [] {
             Bearing b;
             b->m_nPileKind = kPileHSteel;
             b->m_nMethod = 0;
             b->m_dDiameter = 0.3;
             b->m_dCorrosion = 1.0;
             b->m_dInertiaWeak = 0.00006;
             EXPECT_EQ(b.Calculate(), 0) << b.calc->m_szCalcError;
             EXPECT_NEAR(b.calc->m_dNetArea, CDesignRecord::HSteelArea(0.3, 1.0), 1e-12);
             return +b->m_nMethod;
         },
         1.0},
        // 0.7 − 0.4 = 0.29999999999999993 is the 300 size: Ap of H 298×298×8×13, r 14 after
        // 1 mm of corrosion, 2·298·13 + 272·8 + (4 − π)·14² = 10092.25 mm², not D² = 0.09 m²;
        // a = 0.014·9/0.3 + 0.72 = 1.14, Kv = 1.14·0.01009225·4e7/9 = 51,134.06 kN/m (456,000
        // with D²).
        {"H-steel pile of a size reached by arithmetic: the size table's area in Kv",
         [] {
             Bearing b;
             b->m_nPileKind = kPileHSteel;
             b->m_dDiameter = 0.7 - 0.4;
             b->m_dCorrosion = 1.0;
             b->m_dInertiaWeak = 0.00006;
             EXPECT_EQ(b.Calculate(), 0) << b.calc->m_szCalcError;
             return b.calc->m_dSpringKv;
         },
         1.14 * (2.0 * 298.0 * 13.0 + 272.0 * 8.0 + (4.0 - kPi) * 14.0 * 14.0) * 1e-6 * 4.0e7 / 9.0},
        // Different lengths, row 1 raked 10° (L 9.1287 m): z = 9.1287·cos 10° + 1 = 9.99001, z0 =
        // z − sin 10°·0.25 = 9.94660, 4D/g = 2·cos 10° = 1.96962, zt = z0 − 4D/g = 7.97699. The
        // range [zt, z0] holds 1.94660 m of N 30 below the stratum top at 8 m and 0.02301 m of
        // N 10 above it: N2 = (1.94660·30 + 0.02301·10)/1.96962 = 29.7663. Measuring the last
        // piece from z − 4D/g = 8.02040 gave (1.99001·30 − 0.02040·10)/1.96962 = 30.2071.
        {"raked different lengths, the 4D range across a stratum top: N2 over [zt, z0]",
         [] {
             Bearing b;
             b.DifferentLengths(9.1287);
             b->m_nRakedPile = 1;
             b->m_nRakedLengthMode = 0;
             for (int g = 0; g < 3; ++g) {
                 b->m_aPileHeadsAxis[g].dAngle = 10.0;
                 b->m_aRakeAngleAxis[g] = 10.0;
             }
             EXPECT_EQ(b.calc->SetPileGeometry(), 0) << b.calc->m_szCalcError;
             EXPECT_EQ(b.calc->SetPileStrata(0), 0) << b.calc->m_szCalcError;
             EXPECT_EQ(b.Calculate(), 0) << b.calc->m_szCalcError;
             EXPECT_DOUBLE_EQ(b.calc->m_dTipN, 30.0);
             EXPECT_GE(b.calc->m_dAverageN4D, 10.0);
             EXPECT_LE(b.calc->m_dAverageN4D, 30.0);
             return b.calc->m_dAverageN4D;
         },
         29.766319716226690},
        {"footing-centre strata: a node at x = 0 gives its own level (vertical segment there)",
         [] {
             Bearing b;
             b->m_nLengthMode = 1;
             b->m_nStrataCount = 1;
             b->m_aStrataBoundary[0][0] = 0.0;
             b->m_aStrataBoundary[0][1] = 0.0;
             b->m_aStrataBoundary[0][2] = 5.0;
             b->m_aStrataBoundary[0][3] = kNotEntered;
             b->m_aStrataBoundary[0][30] = -3.0;
             b->m_aStrataBoundary[0][31] = -4.0;
             b->m_aStrataBoundary[0][32] = -4.0;
             EXPECT_EQ(b.calc->SetPileStrata(-1), 0) << b.calc->m_szCalcError;
             return +b->m_aStrata[0].dThickness;
         },
         1.0 + 3.0},
        {"short pile, L/D = 8: a at L/D = 10 over 10·D, or over its own length",
         [] {
             double kv[2];
             for (int shortRule = 0; shortRule < 2; ++shortRule) {
                 Bearing b;
                 b->m_dBearingPileLength = b->m_aGroupBearingPileLength[0] = 4.0;
                 b->m_nKvShortPile = static_cast<int16_t>(shortRule);
                 EXPECT_EQ(b.Calculate(), 0) << b.calc->m_szCalcError;
                 EXPECT_NEAR(b.calc->m_dSpringFactorA, 0.014 * 10.0 + 0.72, 1e-12);
                 kv[shortRule] = b.calc->m_dSpringKv;
             }
             return kv[1] / kv[0];
         },
         5.0 / 4.0},
        {"rotary pile: the tip acts on the wing circle",
         [] {
             Bearing b;
             SteelPipe(b, 7);
             b->m_nWingRatio = 0;
             EXPECT_EQ(b.Calculate(), 0) << b.calc->m_szCalcError;
             return (b.calc->m_aRu[0] - b.calc->m_aFrictionSum[0]) / b.calc->m_dQd;
         },
         kPi * 0.75 * 0.75 / 4.0},
        {"ground water below the tip: Ws = L·γt·A",
         [] {
             Bearing b;
             b->m_dWaterLevel = 20.0;
             EXPECT_EQ(b.Calculate(), 0) << b.calc->m_szCalcError;
             return b.calc->m_dWs;
         },
         9.0 * 18.0 * kPi * 0.25 / 4.0},
        {"two horizontal boundaries 3 and 8 m below the footing bottom (zf 2): levels -5 and -10",
         [] {
             Bearing b;
             b->m_nLengthMode = 1;
             b->m_dFootingDepth = 2.0;
             b->m_nStrataCount = 2;
             b->m_aGroupBearingPileLength[0] = 12.0;
             const double y[2] = {-3.0, -8.0};
             for (int j = 0; j < 2; ++j) {
                 b->m_aStrataBoundary[j][0] = -10.0;
                 b->m_aStrataBoundary[j][1] = 10.0;
                 b->m_aStrataBoundary[j][2] = kNotEntered;
                 b->m_aStrataBoundary[j][30] = b->m_aStrataBoundary[j][31] = y[j];
             }
             EXPECT_EQ(b.calc->SetPileGeometry(), 0) << b.calc->m_szCalcError;
             EXPECT_DOUBLE_EQ(+b->m_aPileBoundaryLevels[0][0], -5.0);
             return +b->m_aPileBoundaryLevels[0][1];
         },
         -10.0},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(c.value(), c.expected, 1e-9 * std::max(1.0, std::fabs(c.expected)));
    }
}

struct TwinCase {
    const char* what;
    std::function<void(Bearing&)> setup;
    double tolerance; // relative
};

// The same design in gravitational units gives every force and intensity one tenth, kH one
// ten-thousandth (kgf/cm3 against kN/m3), β per cm, and the same Kv (kgf/cm is kN/m) and TG.
TEST(BearingCalc, GravitationalTwins) {
    auto steel = [](int method, int bm, int tip) {
        return [=](Bearing& b) {
            SteelPipe(b, method);
            b->m_nBearingMethod = static_cast<int16_t>(bm);
            b->m_nDrivenTip = tip;
            b->m_dTipStrength = 50000.0;
        };
    };
    auto castInPlace = [](int bm) {
        return [bm](Bearing& b) {
            b->m_nPileKind = kPileCastInPlace;
            b->m_nMethod = 3;
            b->m_nBearingMethod = static_cast<int16_t>(bm);
            b->m_dDiameter = 1.0;
            b->m_dInertia = kPi / 64.0;
            b->m_dYoungModulus = 2.5e7;
            b->m_nEffWeightMode = 0;
            b->m_dWaterLevel = 3.0;
            b->m_nTipGround = 2;
            b->m_dTipStrength = 2000.0;
            b->m_nThinLayerMode = 0;
            b->m_dThinLayerFactor = 0.8;
        };
    };
    const TwinCase cases[] = {
        {"driven PHC, N over 4D, clay with cohesion", [](Bearing& b) { b->m_aStrata[0].dCohesion = 30.0; },
         1e-9},
        // A closed tip has no twin: in gravitational units every steel pipe takes the open-tip
        // rule (the rules table).
        {"open steel pipe, N over 4D", steel(1, 1, 2), 1e-9},
        // 140 against 440·√10/10 = 139.1: the tip force of rock differs by 0.6 %.
        {"steel pipe on rock: tip force from qu", steel(1, 2, 1), 0.01},
        {"cast-in-place, given strength (3qu)", castInPlace(1), 1e-9},
        {"cast-in-place on rock (3qu, 60N, 5000)", castInPlace(4), 1e-9},
        {"cast-in-place, thin bearing layer", castInPlace(3), 1e-9},
        {"pre-boring, N rule, friction within 1/β ignored",
         [](Bearing& b) {
             b->m_nMethod = 5;
             b->m_nBetaFriction = 0;
         },
         1e-5}, // the depth 1/β carries the kH tolerance
        {"pre-boring on rock (3qu, 200N, 10000)",
         [](Bearing& b) {
             b->m_nMethod = 5;
             b->m_nBetaFriction = 1;
             b->m_nBearingMethod = 4;
             b->m_dTipStrength = 20000.0;
         },
         1e-9},
        {"inner excavation, cement milk, N rule",
         [](Bearing& b) {
             b->m_nMethod = 4;
             b->m_nTipTreatment = 2;
         },
         1e-9},
        {"steel-pipe soil-cement pile",
         [](Bearing& b) {
             b->m_nPileKind = kPileSoilCement;
             b->m_nMethod = 6;
             b->m_dColumnDiameter = 0.8;
             b->m_dPipeDiameter = 0.6;
             b->m_dPipeThickness = 12.0;
             b->m_dCorrosion = 1.0;
             b->m_dYoungModulus = 2.0e8;
             b->m_dTipStrength = 1000.0;
             b->m_nEffWeightMode = 0;
         },
         1e-9},
        {"rotary steel pipe",
         [](Bearing& b) {
             SteelPipe(b, 7);
             b->m_nWingRatio = 0;
             b->m_nRotaryMethod = 0;
             b->m_dTipPhi = 38.0;
         },
         1e-9},
        {"cast-in-place on rock, at the cap",
         [&](Bearing& b) {
             castInPlace(4)(b);
             b->m_dTipNInput = 100.0;
         },
         1e-9},
        {"rotary steel pipe, at the cap",
         [](Bearing& b) {
             SteelPipe(b, 7);
             b->m_nWingRatio = 1;
             b->m_nRotaryMethod = 1;
             b->m_dTipNInput = 60.0;
         },
         1e-9},
        {"SC pile with a PHC lower pile",
         [](Bearing& b) {
             b->m_nPileKind = kPileSc;
             b->m_nLowerPile = 1;
             b->m_dCorrosion = 1.0;
             b->m_dPipeThickness = 12.0;
         },
         1e-9},
        {"E0 from N", [](Bearing& b) { b->m_nE0Method = 4; }, 1e-9},
    };
    for (const TwinCase& c : cases) {
        SCOPED_TRACE(c.what);
        Bearing si, grav;
        c.setup(si);
        c.setup(grav);
        grav.Gravitational();
        ASSERT_EQ(si.Calculate(), 0) << si.calc->m_szCalcError;
        ASSERT_EQ(grav.Calculate(), 0) << grav.calc->m_szCalcError;
        const CSijiCalc& a = *si.calc;
        const CSijiCalc& g = *grav.calc;
        auto near = [&](double gv, double sv, double factor, double tol, const char* name) {
            EXPECT_NEAR(gv, sv * factor, tol * std::max(1e-12, std::fabs(sv * factor))) << name;
        };
        ASSERT_GT(a.m_dQd, 0.0);
        ASSERT_GT(a.m_aFrictionSum[0], 0.0);
        near(g.m_dQd, a.m_dQd, 0.1, c.tolerance, "qd");
        near(g.m_aFrictionSum[0], a.m_aFrictionSum[0], 0.1, c.tolerance, "friction");
        near(g.m_aPullSum[0], a.m_aPullSum[0], 0.1, c.tolerance, "pull-out friction");
        near(g.m_aRu[0], a.m_aRu[0], 0.1, c.tolerance, "Ru");
        near(+grav->m_dRaNormal, +si->m_dRaNormal, 0.1, c.tolerance, "Ra");
        near(+grav->m_dRaSeismic, +si->m_dRaSeismic, 0.1, c.tolerance, "Ra seismic");
        near(+grav->m_dPaNormal, +si->m_dPaNormal, 0.1, c.tolerance, "Pa");
        near(+grav->m_dEffWeight, +si->m_dEffWeight, 0.1, 1e-9, "W");
        near(g.m_dSpringKv, a.m_dSpringKv, 1.0, 1e-9, "Kv");
        near(g.m_dGroundPeriod, a.m_dGroundPeriod, 1.0, 1e-9, "TG");
        // kH settles within the fixed-point tolerance of each unit system.
        near(g.m_aKh[0], a.m_aKh[0], 1e-4, std::max(c.tolerance, 1e-5), "kH");
        near(g.m_aBeta[0], a.m_aBeta[0], 0.01, std::max(c.tolerance, 1e-5), "beta");
    }
}

// The hand-calculated ground as a design with piles of different lengths: three identical rows
// at x = -2, 0 and 2 m, horizontal boundary lines 4, 8 and 12 m below the ground, N constant in
// each stratum.
void DifferentLengths(Bearing& b, double length) {
    b.DifferentLengths(length);
}

struct PileResult {
    double friction, pull, kh, kv, tg, qd, ra;
};

PileResult ResultOf(Bearing& b) {
    const CSijiCalc& c = *b.calc;
    return {c.m_aFrictionSum[0], c.m_aPullSum[0], c.m_aKh[0],     c.m_dSpringKv,
            c.m_dGroundPeriod,   c.m_dQd,         +b->m_dRaNormal};
}

TEST(BearingCalc, DifferentLengthsMatchSingleLength) {
    // Single length on the same strata, N rows every metre, constant within each stratum.
    Bearing single;
    single->m_nNValueCount = 12;
    for (int k = 0; k < 12; ++k) {
        const double depth = 0.5 + k;
        const double N = depth < 4.0 ? 4.0 : depth < 8.0 ? 10.0 : 30.0;
        single->m_aNValues[k] = {depth, N, N};
    }
    ASSERT_EQ(single.Calculate(), 0) << single.calc->m_szCalcError;
    const PileResult one = ResultOf(single);

    Bearing multi;
    DifferentLengths(multi, 9.0);
    CSijiCalc& c = *multi.calc;
    ASSERT_EQ(c.SetPileGeometry(), 0) << c.m_szCalcError;
    ASSERT_EQ(c.SetPileStrata(-1), 0) << c.m_szCalcError;
    ASSERT_EQ(multi.Calculate(), 0) << c.m_szCalcError;
    PileResult rows[3];
    for (int g = 2; g >= 0; --g) {
        multi->m_nCurGroup = static_cast<int16_t>(g);
        multi->m_dBearingPileLength = multi->m_aGroupBearingPileLength[g];
        ASSERT_EQ(c.SetPileStrata(g), 0) << c.m_szCalcError;
        for (int j = 0; j < 3; ++j) {
            EXPECT_NEAR(+multi->m_aStrata[j].dThickness, 4.0, 1e-12);
            EXPECT_NEAR(+multi->m_aNValues[j].dDepth, 4.0 * j + 2.0, 1e-12);
        }
        EXPECT_EQ(c.FindTipRow(g), 2);
        ASSERT_EQ(multi.Calculate(), 0) << c.m_szCalcError;
        EXPECT_NEAR(+multi->m_aGroupBearingEmbed[g], 2.0, 1e-12);
        rows[g] = ResultOf(multi);
    }
    for (int g = 0; g < 3; ++g) {
        SCOPED_TRACE(g);
        EXPECT_DOUBLE_EQ(rows[g].qd, rows[0].qd);
        EXPECT_DOUBLE_EQ(rows[g].ra, rows[0].ra);
        EXPECT_NEAR(rows[g].friction, one.friction, 1e-9);
        EXPECT_NEAR(rows[g].pull, one.pull, 1e-9);
        EXPECT_NEAR(rows[g].kh, one.kh, 1e-9 * one.kh);
        EXPECT_NEAR(rows[g].kv, one.kv, 1e-6);
        EXPECT_NEAR(rows[g].tg, one.tg, 1e-12);
    }
    // The tip N is the N of the tip's stratum, the average over 4D lies wholly in it.
    EXPECT_DOUBLE_EQ(c.m_dTipN, 30.0);
    EXPECT_DOUBLE_EQ(c.m_dAverageN4D, 30.0);

    // A short pile whose 4D range reaches into the first stratum: tip at 4.5 m, range 2.5-4.5 m,
    // so N2 = (0.5·10 + 1.5·4)/2 = 5.5 (the walk takes stratum 0 as well; without it 2.5).
    Bearing shortPile;
    DifferentLengths(shortPile, 3.5);
    ASSERT_EQ(shortPile.calc->SetPileGeometry(), 0);
    ASSERT_EQ(shortPile.calc->SetPileStrata(0), 0);
    ASSERT_EQ(shortPile.Calculate(), 0) << shortPile.calc->m_szCalcError;
    EXPECT_DOUBLE_EQ(shortPile.calc->m_dTipN, 10.0);
    EXPECT_NEAR(shortPile.calc->m_dAverageN4D, 5.5, 1e-12);
}

using Polyline = std::vector<std::pair<double, double>>;

struct MeetingLinesCase {
    const char* what;
    Polyline lines[3]; // lines 1 to 3 of the design; the fourth is plain's third, flat at y = -11
    int zero;          // the stratum 0 m thick where two lines meet
    int strata;        // its thicknesses at pile row `strata`, or at the footing centre (-1)
    int pile;          // the current No.
};

// Boundary lines that meet, at a shared node or along a shared stretch (the strata page accepts
// both), leave a stratum 0 m thick at a pile row or at the footing centre. The engine skips it as
// the layer tables do: the row gives exactly what the same ground without that stratum gives
// (the flat lines at y = -3, -7 and -11 of DifferentLengths, N 4, 10, 30), also with E0 from N,
// whose moduli follow the strata past the skipped one. The added stratum is a clay of N 50 with
// its own cohesion, DE and E0, none of which may show.
TEST(BearingCalc, DifferentLengthsWhereBoundaryLinesMeet) {
    const Polyline flat3 = {{-10.0, -3.0}, {10.0, -3.0}}, flat7 = {{-10.0, -7.0}, {10.0, -7.0}};
    // Down to line 1 at row 1 (x = -2), where both lines have a node.
    const Polyline node = {{-10.0, -5.0}, {-2.0, -3.0}, {10.0, -5.0}};
    const Polyline flat3Node = {{-10.0, -3.0}, {-2.0, -3.0}, {10.0, -3.0}};
    // Along line 3 from x = -1 to 1, over the footing centre and row 2 (x = 0).
    const Polyline stretch = {{-10.0, -5.0}, {-1.0, -7.0}, {1.0, -7.0}, {10.0, -5.0}};
    const Polyline flat7Stretch = {{-10.0, -7.0}, {-1.0, -7.0}, {1.0, -7.0}, {10.0, -7.0}};
    const MeetingLinesCase cases[] = {
        {"a shared node at pile row 1", {flat3Node, node, flat7}, 1, 0, 0},
        {"a shared stretch at pile row 2", {flat3, stretch, flat7Stretch}, 2, 1, 1},
        {"a shared stretch at the footing centre", {flat3, stretch, flat7Stretch}, 2, -1, 0},
    };
    for (const MeetingLinesCase& c : cases) {
        for (const int e0Method : {1, 4}) {
            SCOPED_TRACE(std::string(c.what) + (e0Method == 4 ? ", E0 from N" : ""));
            Bearing meet, plain;
            for (Bearing* b : {&meet, &plain}) {
                b->DifferentLengths(9.0);
                (*b)->m_nCurGroup = static_cast<int16_t>(c.pile);
                (*b)->m_nE0Method = static_cast<int16_t>(e0Method);
                if (e0Method == 4)
                    for (int i = 0; i < 3; ++i)
                        (*b)->m_aStrata[i].dE0 = 1.0;
            }
            meet.InsertStratum(c.zero);
            meet->m_nBearingBoundary = 2; // the same line as plain's 1
            for (int j = 0; j < 3; ++j)
                meet.Line(j, c.lines[j]);
            const CDesignRecord* r = meet.rec.get();
            for (Bearing* b : {&meet, &plain}) {
                ASSERT_EQ(b->calc->SetPileGeometry(), 0) << b->calc->m_szCalcError;
                ASSERT_EQ(b->calc->SetPileStrata(c.strata), 0) << b->calc->m_szCalcError;
            }
            ASSERT_EQ(+r->m_aStrata[c.zero].dThickness, 0.0);
            ASSERT_EQ(meet.Calculate(), 0) << meet.calc->m_szCalcError;
            ASSERT_EQ(plain.Calculate(), 0) << plain.calc->m_szCalcError;
            const CSijiCalc& m = *meet.calc;
            const CSijiCalc& p = *plain.calc;
            EXPECT_EQ(m.m_dQd, p.m_dQd);
            EXPECT_EQ(m.m_dTipN, p.m_dTipN);
            EXPECT_EQ(m.m_dAverageN4D, p.m_dAverageN4D);
            EXPECT_EQ(m.m_dGroundPeriod, p.m_dGroundPeriod);
            EXPECT_EQ(m.m_dSpringKv, p.m_dSpringKv);
            EXPECT_EQ(+meet->m_dRaNormal, +plain->m_dRaNormal);
            EXPECT_EQ(+meet->m_dPaNormal, +plain->m_dPaNormal);
            for (int d = 0; d < 2; ++d) {
                EXPECT_EQ(m.m_aFrictionSum[d], p.m_aFrictionSum[d]);
                EXPECT_EQ(m.m_aPullSum[d], p.m_aPullSum[d]);
                EXPECT_EQ(m.m_aKh[d], p.m_aKh[d]);
                EXPECT_EQ(m.m_aKhSeismic[d], p.m_aKhSeismic[d]);
                EXPECT_EQ(m.m_aE0[d], p.m_aE0[d]);
            }
            for (int i = 0; i < 4; ++i) {
                SCOPED_TRACE(i);
                if (i == c.zero)
                    EXPECT_EQ(+r->m_aStrata[i].dE0, e0Method == 4 ? E0FromN(50.0, true) : 1.0);
                else
                    EXPECT_EQ(+r->m_aStrata[i].dE0, +plain->m_aStrata[i < c.zero ? i : i - 1].dE0);
            }
            if (e0Method == 4) {
                EXPECT_EQ(+plain->m_aStrata[2].dE0, E0FromN(30.0, true));
                EXPECT_EQ(m.m_nCalcLayers, p.m_nCalcLayers + 1);
            }
        }
    }
}

// Ground without a reaction at the top, or anywhere, still gives finite kH.
TEST(BearingCalc, SubgradeReactionWithoutReactingGround) {
    Bearing top;
    top->m_aStrata[0].dE0 = 0.0;
    ASSERT_EQ(top.Calculate(), 0) << top.calc->m_szCalcError;
    EXPECT_TRUE(std::isfinite(top.calc->m_aKh[0]));
    EXPECT_GT(top.calc->m_aKh[0], 0.0);
    EXPECT_EQ(top.calc->m_aLayerKh[0][0], 0.0);
    EXPECT_GT(top.calc->m_aLayerKh[0][1], 0.0);

    Bearing none;
    for (int i = 0; i < 3; ++i)
        none->m_aStrata[i].dE0 = 0.0;
    ASSERT_EQ(none.Calculate(), 0) << none.calc->m_szCalcError;
    for (int d = 0; d < 2; ++d) {
        EXPECT_EQ(none.calc->m_aKh[d], 0.0);
        EXPECT_EQ(none.calc->m_aKhSeismic[d], 0.0);
        EXPECT_EQ(none.calc->m_aKhSeismicLiq[d], 0.0);
        EXPECT_EQ(none.calc->m_aBeta[d], 0.0);
    }
    // The rest of the calculation goes on.
    EXPECT_NEAR(+none->m_dRaNormal, 604.59, 0.005);
}

struct RefusalCase {
    const char* what;
    std::function<void(Bearing&)> setup;
    const char* message; // part of the message
    std::function<int(Bearing&)> run = [](Bearing& b) { return b.Calculate(); };
};

// Designs the engine cannot calculate are refused with a message that names the cause, and the
// record stays byte for byte as it was.
TEST(BearingCalc, Refusals) {
    auto nsf = [](int type) {
        return [type](Bearing& b) {
            b->m_nNegFriction = 2;
            b->m_dNeutralPoint = 6.0;
            b->m_nNegFrictionType = static_cast<int16_t>(type);
            b->m_nNegFrictionArrangement = 1;
            b->m_aFrictionLayers[0] = {3.0, 10.0, 18.0};
            b->m_nFrictionLayerCount = 1;
            b->m_nGroupPileCount = 4;
            b->m_dGroupPerimeter = 10.0;
            b->m_dGroupBaseArea = 20.0;
            b->m_dNegFrictionL1 = 2.0;
            b->m_dNegFrictionL2 = 2.0;
        };
    };
    auto then = [](std::function<void(Bearing&)> a, std::function<void(Bearing&)> c) {
        return [a, c](Bearing& b) {
            a(b);
            c(b);
        };
    };
    const RefusalCase cases[] = {
        {"diameter not entered", [](Bearing& b) { b->m_dDiameter = kNotEntered; }, "杭径が入力されていない"},
        // A single-length stratum's thickness is the user's: 0 or none is refused, never skipped.
        {"single length, stratum 2 of 0 m", [](Bearing& b) { b->m_aStrata[1].dThickness = 0.0; },
         "地層2の層厚が入力されていないか、0以下です。"},
        {"single length, stratum 2 not entered", [](Bearing& b) { b->m_aStrata[1].dThickness = kNotEntered; },
         "地層2の層厚が入力されていないか、0以下です。"},
        {"different lengths, stratum 2 below 0 m (crossed lines)",
         [](Bearing& b) {
             DifferentLengths(b, 9.0);
             b->m_aStrata[0].dThickness = b->m_aStrata[2].dThickness = 4.0;
             b->m_aStrata[1].dThickness = -1.0;
         },
         "地層2の層厚が入力されていないか、0以下です。"},
        {"cast-in-place pile, no bearing method chosen",
         [](Bearing& b) {
             b->m_nPileKind = kPileCastInPlace;
             b->m_nMethod = 3;
             b->m_nBearingMethod = 0;
             b->m_dTipStrength = 3000.0;
         },
         "支持力の計算方法が選択されていません。"},
        {"bearing method 5", [](Bearing& b) { b->m_nBearingMethod = 5; },
         "支持力の計算方法 (5) が正しくありません。"},
        {"zero pile length", [](Bearing& b) { b->m_dBearingPileLength = 0.0; }, "杭根入長"},
        {"pile length not finite", [](Bearing& b) { b->m_dBearingPileLength = INFINITY; }, "杭根入長"},
        {"31 strata", [](Bearing& b) { b->m_nStrataCount = 31; }, "地層数 (31)"},
        {"81 N rows", [](Bearing& b) { b->m_nNValueCount = 81; }, "N値データ数 (81)"},
        {"N row not entered", [](Bearing& b) { b->m_aNValues[4].dNCorrected = kNotEntered; },
         "N値データの5行目"},
        {"current No. 31", [](Bearing& b) { b->m_nCurGroup = 30; }, "杭種No. (31)"},
        {"no pile rows", [](Bearing& b) { b->m_nGroupRowsAxis = 0; }, "杭列数 (0)"},
        {"31 pile rows", [](Bearing& b) { b->m_nGroupRowsAxis = 31; }, "杭列数 (31)"},
        {"pile kind and method", [](Bearing& b) { b->m_nMethod = 3; }, "組み合わせ"},
        {"tip N not finite", [](Bearing& b) { b->m_dTipNInput = INFINITY; }, "先端N値"},
        {"safety factor 0", [](Bearing& b) { b->m_dSafetyPushSeismic = 0.0; }, "安全率"},
        {"31 negative-friction layers", then(nsf(2), [](Bearing& b) { b->m_nFrictionLayerCount = 31; }),
         "負の周面摩擦力の層数 (31)"},
        {"reduction (a) without piles", then(nsf(2), [](Bearing& b) { b->m_nGroupPileCount = 0; }),
         "杭本数 (0)"},
        {"reduction (b), neutral point at the footing bottom",
         then(nsf(3), [](Bearing& b) { b->m_dNeutralPoint = 1.0; }), "中立点が底版下面より深くありません"},
        {"reduction (b), γs 0", then(nsf(3), [](Bearing& b) { b->m_aFrictionLayers[0].dGamma = 0.0; }), "γs"},
        {"reduction (b), arrangement 3", then(nsf(3), [](Bearing& b) { b->m_nNegFrictionArrangement = 3; }),
         "杭の配置 (3)"},
        {"rotary pile bearing below the last stratum",
         [](Bearing& b) {
             SteelPipe(b, 7);
             b->m_nBearingBoundary = 2;
         },
         "回転杭の支持層 (地層4)"},
        {"ground whose kH cannot be iterated (negative E0)", [](Bearing& b) { b->m_aStrata[0].dE0 = -100.0; },
         "地盤反力係数が計算できません"},
        {"footing-centre strata, a line that does not reach x = 0",
         [](Bearing& b) {
             DifferentLengths(b, 9.0);
             b->m_aStrataBoundary[1][0] = 1.0;
         },
         "地層2の境界線が底版中心", [](Bearing& b) { return b.calc->SetPileStrata(-1); }},
        {"more than 30 layers along the pile",
         [](Bearing& b) {
             b->m_nStrataCount = 30;
             for (int i = 0; i < 30; ++i)
                 b->m_aStrata[i].dThickness = 0.4;
             b->m_dFootingDepth = 0.0;
             b->m_dBearingPileLength = b->m_aGroupBearingPileLength[0] = 12.0;
             b->m_nNegFriction = 2;
             b->m_dNeutralPoint = 5.1;
             b->m_nNegFrictionType = 1;
         },
         "層の数が30を超えます"},
        {"pile row along a line that misses the bearing line",
         [](Bearing& b) {
             DifferentLengths(b, 9.0);
             for (int j = 0; j < 3; ++j)
                 b->m_aStrata[j].dThickness = 4.0;
             b->m_aStrataBoundary[1][0] = -1.0; // the line of the bearing top starts at x = -1
             // An H-steel pile: its method is forced to 1 before the geometry refuses.
             b->m_nPileKind = kPileHSteel;
             b->m_nMethod = 0;
             b->m_dDiameter = 0.3;
             b->m_dInertiaWeak = 0.0001;
         },
         "杭列1の杭が支持層の上面と交わりません"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        Bearing b;
        c.setup(b);
        const auto before = b.Snapshot();
        EXPECT_EQ(c.run(b), -1);
        EXPECT_NE(std::string(b.calc->m_szCalcError).find(c.message), std::string::npos)
            << b.calc->m_szCalcError;
        EXPECT_TRUE(b.Unchanged(before));
    }
}

} // namespace
} // namespace zeko::test
