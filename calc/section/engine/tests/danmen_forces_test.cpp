// The section engine's member forces on a long pile in uniform ground, checked against the
// semi-infinite pile (hinged head: M = H/β·e^(-βz)·sin βz, largest 0.3224·H/β at π/(4β);
// fixed head: largest 0.1039·H/β at π/(2β)); the rows of the tabulation; the check positions
// of ComputeCase; the M1/2 search at the tip; refused case attributes; and a different-length
// design whose construction leaves the current pile-kind No. as the pages and checks expect.
#include "calc/section/engine/danmen_calc.hpp"

#include "engine/tests/design_fixture.hpp"
#include "input/section/id_cst4.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

using namespace zeko;
using namespace zeko::test;

namespace {

constexpr double kH = 100.0; // kN
constexpr double kN = 800.0; // kN

// One load case of direction 1 with the normal springs and load state 1.
struct Fixture {
    Design design;
    std::unique_ptr<CDanmenCalc> engine;

    explicit Fixture(int headFix) {
        design->m_nHeadFix = static_cast<int16_t>(headFix);
        design.AddCase(1, 1, 1000.0, 100.0, 0.0, 1);
        design->m_aCaseCodes[0].m_nCode = 1;
    }
    CDanmenCalc& Make() {
        engine = std::make_unique<CDanmenCalc>(design.get());
        engine->m_nCase = 0;
        engine->m_nPile = 0;
        return *engine;
    }
    double* Cell() { return engine->m_aHeadForces[0][0].d; }
};

// The deeper root of e^(-x)·(sin x) = target beyond π/4 (the hinged curve falls there).
double HingedCrossing(double target) {
    double lo = kPi / 4.0, hi = 10.0;
    for (int i = 0; i < 200; ++i) {
        const double m = (lo + hi) / 2.0;
        (std::exp(-m) * std::sin(m) > target ? lo : hi) = m;
    }
    return lo;
}

const double kHingedPeak = std::sqrt(2.0) / 2.0 * std::exp(-kPi / 4.0); // 0.3224
const double kFixedPeak = std::exp(-kPi / 2.0) / 2.0;                   // 0.1039

TEST(SectionForces, LongPileHingedHead) {
    Fixture f(2);
    CDanmenCalc& e = f.Make();
    const double beta = HandBeta(0);
    double* c = f.Cell();
    c[3] = 55.0;
    c[4] = kN;
    c[5] = kH;
    ASSERT_TRUE(e.FindHalfMomentDepth(&e.m_dMmaxDepthA, &e.m_dMmaxDepthB));
    EXPECT_EQ(c[3], 0.0);
    EXPECT_NEAR(c[6], -kHingedPeak * kH / beta, 1e-6 * kH / beta);
    EXPECT_NEAR(e.m_dMmaxDepthB, kPi / 4.0 / beta, 0.002);
    // Half of the hinged peak, on the falling side of the curve: 1.7989/β.
    EXPECT_NEAR(e.m_dHalfMomentDepth, HingedCrossing(kHingedPeak / 2.0) / beta, 0.002);
    EXPECT_NEAR(HingedCrossing(kHingedPeak / 2.0), 1.7989, 0.0001);

    e.ComputeCase(1, 0);
    EXPECT_EQ(e.m_dAxialA, kN);
    EXPECT_EQ(e.m_dMomentA, c[6]);
    EXPECT_EQ(e.m_dShearA, 0.0);
    EXPECT_EQ(e.m_dCheckDepthA, e.m_dMmaxDepthB);
    EXPECT_EQ(e.m_dAxialB, 0.0);
    EXPECT_EQ(e.m_dCheckDepthB, -9999.0);
    EXPECT_EQ(e.m_dSavedDepthB, -9999.0);
}

TEST(SectionForces, LongPileFixedHead) {
    Fixture f(1);
    CDanmenCalc& e = f.Make();
    const double beta = HandBeta(0);
    double* c = f.Cell();
    c[0] = kN;
    c[1] = kH;
    c[2] = -kH / (2.0 * beta); // the head moment of a fixed head without rotation
    ASSERT_TRUE(e.FindHalfMomentDepth(&e.m_dMmaxDepthA, &e.m_dMmaxDepthB));
    EXPECT_NEAR(c[3], -kFixedPeak * kH / beta, 1e-6 * kH / beta);
    EXPECT_NEAR(e.m_dMmaxDepthA, kPi / 2.0 / beta, 0.002);
    // Set B of a fixed-head design is the same H with a free head.
    EXPECT_NEAR(c[6], -kHingedPeak * kH / beta, 1e-6 * kH / beta);
    // Half of the head moment; below the head the hinged curve is the larger: 1.3650/β.
    EXPECT_NEAR(e.m_dHalfMomentDepth, HingedCrossing(0.25) / beta, 0.002);
    EXPECT_NEAR(HingedCrossing(0.25), 1.3650, 0.0001);

    // The forces at a depth are the tabulated ones.
    ASSERT_TRUE(e.TabulateForcesAlongPile(&e.m_dMmaxDepthA, &e.m_dMmaxDepthB));
    ASSERT_GT(e.m_nRows, 20);
    for (int i : {0, 3, 7, e.m_nRows - 1}) {
        double nA, mA, sA, nB, mB, sB;
        ASSERT_TRUE(e.ForcesAtDepth(e.m_aRowDepth[i], &nA, &mA, &sA, &nB, &mB, &sB));
        EXPECT_EQ(nA, kN);
        EXPECT_EQ(mA, e.m_aMomentA[i]);
        EXPECT_EQ(sA, e.m_aShearA[i]);
        EXPECT_EQ(nB, kN);
        EXPECT_EQ(mB, e.m_aMomentB[i]);
        EXPECT_EQ(sB, e.m_aShearB[i]);
    }
    // The head row: the moment is the head moment in the body's sign, the shear −H.
    EXPECT_NEAR(e.m_aMomentA[0], -c[2], 1e-9);
    EXPECT_NEAR(e.m_aShearA[0], -kH, 1e-9);
}

TEST(SectionForces, GroupEffectSpringsOfFactorOneChangeNothing) {
    // The group-effect variants are kept apart from the plain springs; with every layer's factor
    // 1 they are the same springs, so the body values must agree to the bit.
    auto bodyMoments = [](int groupEffect) {
        Fixture f(3);
        f.design->m_nGroupEffect = static_cast<int16_t>(groupEffect);
        CDanmenCalc& e = f.Make();
        double* c = f.Cell();
        c[1] = kH;
        c[2] = -150.0;
        c[5] = 80.0;
        EXPECT_TRUE(e.TabulateForcesAlongPile(&e.m_dMmaxDepthA, &e.m_dMmaxDepthB));
        return std::vector<double>{c[3], c[6], e.m_aMomentA[5], e.m_aMomentB[9]};
    };
    EXPECT_EQ(bodyMoments(1), bodyMoments(0));
}

TEST(SectionForces, TabulationRows) {
    struct Row {
        const char* why;
        double L, h;
        std::vector<double> first;
        int rows;
    } rows[] = {
        {"1.25 m projection, 30 m in all: 0.5 m steps after the head",
         28.75,
         1.25,
         {-1.25, -1.0, -0.5, 0.0, 0.5},
         62},
        {"30.01 m in all: 1 m steps", 28.76, 1.25, {-1.25, -1.0, 0.0, 1.0}, 32},
        {"projection on the step: rows start at the head", 20.0, 1.5, {-1.5, -1.0, -0.5, 0.0}, 44},
        {"a pile longer than the table", 120.0, 0.0, {0.0, 1.0, 2.0}, 100},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        Fixture f(1);
        f.design.Group(0, row.L, row.h, kPileKv);
        f.design.Ground({{std::max(row.L, 30.0), kGroundE0, 1.0}});
        CDanmenCalc& e = f.Make();
        double* c = f.Cell();
        c[1] = kH;
        c[2] = -200.0;
        ASSERT_TRUE(e.TabulateForcesAlongPile(&e.m_dMmaxDepthA, &e.m_dMmaxDepthB));
        ASSERT_EQ(e.m_nRows, row.rows);
        for (std::size_t i = 0; i < row.first.size(); ++i)
            EXPECT_DOUBLE_EQ(e.m_aRowDepth[i], row.first[i]) << i;
        if (row.rows < 100) {
            EXPECT_EQ(e.m_aRowDepth[row.rows - 1], row.L); // exactly at the tip
        }
    }
}

TEST(SectionForces, CheckPositions) {
    struct Row {
        const char* why;
        int mode;
        double c2, c3;
        double momentA, shearA, depthA, axialB;
    };
    // Cell: N 800, H 100, head M c2, body M c3, hinged N 700, H 90, body M -60; depths 2.5 and
    // 3.0 m below the ground, projection 1 m.
    const Row rows[] = {
        {"head moment larger: the head", 1, -150.0, -40.0, 150.0, -100.0, 0.0, 800.0},
        {"equal magnitudes: the head", 1, -40.0, 40.0, 40.0, -100.0, 0.0, 800.0},
        {"body moment larger: the body", 1, -30.0, -40.0, -40.0, 0.0, 3.5, 800.0},
        {"both heads: set B axial is the hinged one", 3, -150.0, -40.0, 150.0, -100.0, 0.0, 700.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        Fixture f(row.mode);
        f.design.Group(0, kPileL, 1.0, kPileKv);
        CDanmenCalc& e = f.Make();
        const double cell[7] = {800.0, 100.0, row.c2, row.c3, 700.0, 90.0, -60.0};
        std::memcpy(f.Cell(), cell, sizeof cell);
        e.m_dMmaxDepthA = 2.5;
        e.m_dMmaxDepthB = 3.0;
        e.ComputeCase(1, 0);
        EXPECT_EQ(e.m_dAxialA, 800.0);
        EXPECT_EQ(e.m_dMomentA, row.momentA);
        EXPECT_EQ(e.m_dShearA, row.shearA);
        EXPECT_EQ(e.m_dCheckDepthA, row.depthA);
        EXPECT_EQ(e.m_dAxialB, row.axialB);
        EXPECT_EQ(e.m_dMomentB, -60.0);
        EXPECT_EQ(e.m_dShearB, 0.0);
        EXPECT_EQ(e.m_dCheckDepthB, 4.0);
        EXPECT_EQ(e.m_dSavedDepthA, row.depthA);
        EXPECT_EQ(e.m_dSavedMomentB, -60.0);
        EXPECT_EQ(e.m_dSavedAxialB, row.axialB);
    }
}

TEST(SectionForces, HalfMomentAtTheTipStaysAtTheTip) {
    // A short pile with a fixed tip and a hinged head: the moment grows to the tip, so the tip
    // itself reaches half the largest moment. The search ends there, never below the pile.
    Fixture f(2);
    f.design.Group(0, 3.0, 0.0, kPileKv);
    f.design.Ground({{3.0, kGroundE0, 1.0}});
    CDanmenCalc& e = f.Make();
    double* c = f.Cell();
    c[4] = kN;
    c[5] = kH;
    ASSERT_TRUE(e.FindHalfMomentDepth(&e.m_dMmaxDepthA, &e.m_dMmaxDepthB));
    double nA, mA, sA, nB, mB, sB;
    ASSERT_TRUE(e.ForcesAtDepth(3.0, &nA, &mA, &sA, &nB, &mB, &sB));
    ASSERT_GE(std::fabs(mA), std::fabs(c[6]) / 2.0);
    EXPECT_EQ(e.m_dHalfMomentDepth, 3.0);
}

TEST(SectionForces, CaseAttributesOutOfRangeEvaluateNothing) {
    struct Row {
        const char* why;
        int direction, spring, caseIndex, pile;
    } rows[] = {
        {"direction 0", 0, 1, 0, 0}, {"direction 3", 3, 1, 0, 0},   {"kH set 4", 1, 4, 0, 0},
        {"kH set 0", 1, 0, 0, 0},    {"case slot 51", 1, 1, 51, 0}, {"case slot -1", 1, 1, -1, 0},
        {"pile 30", 1, 1, 0, 30},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        Fixture f(1);
        f.design->m_aCases[0].m_nDirection = static_cast<int16_t>(row.direction);
        f.design->m_aCases[0].m_nSpringCase = static_cast<int16_t>(row.spring);
        CDanmenCalc& e = f.Make();
        e.m_nCase = row.caseIndex;
        e.m_nPile = row.pile;
        double* c = f.Cell();
        c[1] = kH;
        c[2] = -200.0;
        c[3] = 7.0;
        EXPECT_FALSE(e.FindHalfMomentDepth(&e.m_dMmaxDepthA, &e.m_dMmaxDepthB));
        EXPECT_EQ(e.m_dHalfMomentDepth, kNotEntered);
        EXPECT_EQ(e.m_dMmaxDepthA, kNotEntered);
        EXPECT_EQ(c[3], 7.0);
        EXPECT_FALSE(e.TabulateForcesAlongPile(&e.m_dMmaxDepthA, &e.m_dMmaxDepthB));
        EXPECT_EQ(e.m_nRows, 0);
        double nA, mA, sA, nB, mB, sB;
        EXPECT_FALSE(e.ForcesAtDepth(1.0, &nA, &mA, &sA, &nB, &mB, &sB));
        EXPECT_EQ(mA, kNotEntered);
        EXPECT_EQ(nB, kNotEntered);
        e.ComputeCase(1, 0);
        EXPECT_EQ(e.m_dMomentA, kNotEntered);
        EXPECT_EQ(e.m_dCheckDepthA, kNotEntered);
    }
}

TEST(SectionForces, HeadForcesTheEngineRefusesStoreNothing) {
    // A damaged stored result (head forces that are not numbers) makes the engine refuse the
    // pile body. Each operation says so and leaves its outputs not entered and the cell's body
    // moments as they were: never the zeros a refused engine step hands back.
    for (int mode : {1, 2, 3}) {
        SCOPED_TRACE(mode);
        Fixture f(mode);
        CDanmenCalc& e = f.Make();
        double* c = f.Cell();
        const double cell[7] = {kN, std::nan(""), -150.0, 7.0, kN, std::nan(""), 9.0};
        std::memcpy(c, cell, sizeof cell);
        EXPECT_FALSE(e.FindHalfMomentDepth(&e.m_dMmaxDepthA, &e.m_dMmaxDepthB));
        EXPECT_STREQ(e.m_szCalcError, kBodyForcesFailed);
        EXPECT_EQ(c[3], 7.0);
        EXPECT_EQ(c[6], 9.0);
        EXPECT_EQ(e.m_dMmaxDepthA, kNotEntered);
        EXPECT_EQ(e.m_dMmaxDepthB, kNotEntered);
        EXPECT_EQ(e.m_dHalfMomentDepth, kNotEntered);
        e.m_nRows = 5;
        EXPECT_FALSE(e.TabulateForcesAlongPile(&e.m_dMmaxDepthA, &e.m_dMmaxDepthB));
        EXPECT_EQ(e.m_nRows, 0);
        EXPECT_EQ(c[3], 7.0);
        double nA, mA, sA, nB, mB, sB;
        EXPECT_FALSE(e.ForcesAtDepth(1.0, &nA, &mA, &sA, &nB, &mB, &sB));
        for (double v : {nA, mA, sA, nB, mB, sB})
            EXPECT_EQ(v, kNotEntered);
        EXPECT_STREQ(e.m_szCalcError, kBodyForcesFailed);
    }
}

TEST(SectionForces, LengthsNotEnteredEvaluateNothing) {
    for (double L : {kNotEntered, std::nan(""), HUGE_VAL}) {
        Fixture f(1);
        CDanmenCalc& e = f.Make();
        f.design->m_dEmbedLength = L;
        double* c = f.Cell();
        c[1] = kH;
        EXPECT_FALSE(e.FindHalfMomentDepth(&e.m_dMmaxDepthA, &e.m_dMmaxDepthB));
        EXPECT_EQ(e.m_dHalfMomentDepth, kNotEntered);
        EXPECT_FALSE(e.TabulateForcesAlongPile(&e.m_dMmaxDepthA, &e.m_dMmaxDepthB));
        EXPECT_EQ(e.m_nRows, 0);
    }
}

TEST(SectionForces, LoadsOnTheProjectionOfACalculatedCase) {
    // With stability results the case's loads on the projecting part act again: a point load
    // of 10 kN 0.5 m below a 2 m projection adds 10 kN to the shear and 15 kN·m to the moment
    // at the ground.
    auto groundForces = [](bool loaded) {
        Fixture f(1);
        CDesignRecord* r = f.design.get();
        f.design.Group(0, kPileL, 2.0, kPileKv);
        r->m_nAnteiDone = 1;
        r->m_aCaseEntry[0] = 3;
        r->m_aCheckCases[3].m_nDirection = 1;
        r->m_aCheckCases[3].m_nKhSet = 1;
        r->m_aCasePileLoad[0] = loaded ? 1 : 0;
        r->m_aPileLoads[0].nCount = 1;
        r->m_aPileLoads[0].adH[0][0] = r->m_aPileLoads[0].adH[0][1] = 0.5;
        r->m_aPileLoads[0].adP[0][0] = 10.0;
        CDanmenCalc& e = f.Make();
        double* c = f.Cell();
        c[0] = kN;
        c[1] = kH;
        c[2] = -150.0;
        EXPECT_TRUE(e.FindHalfMomentDepth(&e.m_dMmaxDepthA, &e.m_dMmaxDepthB));
        double nA, mA, sA, nB, mB, sB;
        EXPECT_TRUE(e.ForcesAtDepth(0.0, &nA, &mA, &sA, &nB, &mB, &sB));
        return std::vector<double>{mA, sA, mB, sB};
    };
    const std::vector<double> plain = groundForces(false);
    const std::vector<double> loaded = groundForces(true);
    EXPECT_NEAR(plain[0], -(-150.0 + kH * 2.0), 1e-9);
    EXPECT_NEAR(loaded[0] - plain[0], -15.0, 1e-9);
    EXPECT_NEAR(loaded[1] - plain[1], -10.0, 1e-9);
    EXPECT_NEAR(loaded[2] - plain[2], -15.0, 1e-9);
    EXPECT_NEAR(loaded[3] - plain[3], -10.0, 1e-9);
}

// Three pile-kind Nos. of different lengths and stiffness along the bridge axis.
struct ThreeNos : Fixture {
    const double L[3] = {20.0, 25.0, 30.0};
    const double E[3] = {2.0e7, 2.5e7, 3.0e7};
    const double I[3] = {0.04, 0.05, 0.06};
    const double h[3] = {0.3, 0.5, 0.0};

    ThreeNos() : Fixture(1) {
        CDesignRecord* r = design.get();
        r->m_nLengthMode = 1;
        r->m_nSlopeDir = 0;
        for (int g = 0; g < 3; ++g) {
            design.Group(g, L[g], h[g], kPileKv, E[g], I[g]);
            r->m_aBarCover[g] = 10.0 + g;
            r->m_aRebarLayerGap[g] = 20.0 + g;
            r->m_aStirrupPitch[g] = 150.0 + g;
        }
        // The pages show No. 1.
        r->m_nCurGroup = 1;
        r->m_dEmbedLength = L[1];
        r->m_dProjection = 0.5;
        r->m_dYoungModulus = E[1];
        r->m_dInertia = I[1];
        r->m_dBarCover = 11.0;
        r->m_dRebarLayerGap = 21.0;
        r->m_dStirrupPitch = 151.0;
    }

    std::vector<double> PerNoTables() const {
        const CDesignRecord* r = design.rec.get();
        std::vector<double> v;
        for (int g = 0; g < 30; ++g)
            for (double x :
                 {+r->m_aEmbedLength[g], +r->m_aProjection[g], +r->m_aYoungModulus[g], +r->m_aInertia[g],
                  +r->m_aBarCover[g], +r->m_aRebarLayerGap[g], +r->m_aStirrupPitch[g]})
                v.push_back(x);
        return v;
    }
};

TEST(SectionForces, ConstructionLeavesTheCurrentNo) {
    ThreeNos f;
    const std::vector<double> before = f.PerNoTables();
    CDanmenCalc& e = f.Make();
    CDesignRecord* r = f.design.get();
    EXPECT_EQ(+r->m_dEmbedLength, f.L[1]);
    EXPECT_EQ(+r->m_dProjection, 0.5);
    EXPECT_EQ(+r->m_dYoungModulus, f.E[1]);
    EXPECT_EQ(+r->m_dInertia, f.I[1]);
    EXPECT_EQ(+r->m_nCurGroup, 1);

    // A pile of No. 2 is evaluated with No. 2's pile and springs: its hinged body maximum is
    // that of a semi-infinite pile of No. 2's stiffness.
    e.m_aPileRow[0] = 2; // group row along the bridge axis (direction 1 is the slope direction)
    e.m_aPileCol[0] = 1;
    double* c = e.m_aGridForces[0][2][1].d;
    c[0] = kN;
    c[1] = kH;
    c[2] = -150.0;
    ASSERT_TRUE(e.FindHalfMomentDepth(&e.m_dMmaxDepthA, &e.m_dMmaxDepthB));
    const double EI2 = f.E[2] * f.I[2];
    const double beta2 = std::pow(HandKh(kGroundE0, kPileD, EI2) * kPileD / (4.0 * EI2), 0.25);
    EXPECT_NEAR(c[6], -kHingedPeak * kH / beta2, 1e-4 * kH / beta2);
    EXPECT_EQ(e.m_dEI, EI2);
    // ... and leaves the current No.'s values where they were.
    EXPECT_EQ(+r->m_dEmbedLength, f.L[1]);
    EXPECT_EQ(+r->m_dProjection, 0.5);
    EXPECT_EQ(+r->m_dYoungModulus, f.E[1]);

    // The cast-in-place completeness check stores the current fields into No. 1's entries.
    CIDCst4::CheckInput(r);
    EXPECT_EQ(f.PerNoTables(), before);
}

} // namespace
