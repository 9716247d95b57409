// The whole calculation of a single-length design against hand calculation: 3 × 3 vertical
// piles in uniform ground (springs of a semi-infinite pile, the footing's 2 × 2 system), the
// three head fixities, raked rows symmetric about the centre (symmetry and equilibrium), the
// front face's passive limit with its one re-solve, and loads on protruding piles.
#include "engine/tests/design_fixture.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace zeko;
using namespace zeko::test;

namespace {

constexpr double kRows[3] = {-2.5, 0.0, 2.5};
constexpr double kPiles = 9.0;        // 3 rows of 3
constexpr double kSumX2 = 3.0 * 12.5; // Σ N·x²

struct Footing {
    double dx, dy, a; // m, m, rad
};

// Vertical piles, rigid heads: Axx = 9K1, Axα = -9K2, Ayy = 9Kv, Aαα = Kv·Σx² + 9K4.
Footing RigidHand(const HandSprings& k, double V, double H, double M, double T1 = 0, double T2 = 0,
                  double T3 = 0) {
    const double axx = kPiles * k.K1 + T1;
    const double axa = -kPiles * k.K2 + T2;
    const double aaa = kSumX2 * kPileKv + kPiles * k.K4 + T3;
    const double det = axx * aaa - axa * axa;
    return {(H * aaa - axa * M) / det, V / (kPiles * kPileKv), (axx * M - axa * H) / det};
}

// Hinged heads: only the horizontal spring, no head moments.
Footing HingedHand(const HandSprings& k, double V, double H, double M) {
    return {H / (kPiles * k.KH), V / (kPiles * kPileKv), M / (kSumX2 * kPileKv)};
}

void ExpectRel(double got, double want, double tol, const char* what) {
    EXPECT_NEAR(got, want, tol * std::fabs(want) + 1e-9) << what;
}

// Tolerance of the comparisons with the hand forms: the engine's kH settles to 0.01 kN/m3.
constexpr double kTol = 1e-5;

void ExpectRigidRows(const CDesignRecord* r, int c, const HandSprings& k, const Footing& f) {
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const PileResultCell& cell = r->m_aReactionTable[c][i];
        ExpectRel(cell.d[0], kPileKv * (f.dy + f.a * kRows[i]), kTol, "PN");
        ExpectRel(cell.d[1], k.K1 * f.dx - k.K2 * f.a, kTol, "PH");
        ExpectRel(cell.d[2], -k.K3 * f.dx + k.K4 * f.a, kTol, "M");
    }
}

void ExpectHingedRows(const CDesignRecord* r, int c, const HandSprings& k, const Footing& f) {
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const PileResultCell& cell = r->m_aReactionTable[c][i];
        ExpectRel(cell.d[4], kPileKv * (f.dy + f.a * kRows[i]), kTol, "PN hinged");
        ExpectRel(cell.d[5], k.KH * f.dx, kTol, "PH hinged");
    }
}

void ExpectDisp(const double disp[3][100], int c, const Footing& f) {
    ExpectRel(disp[0][c], 1000.0 * f.dx, kTol, "δx");
    ExpectRel(disp[1][c], 1000.0 * f.dy, kTol, "δy");
    ExpectRel(disp[2][c], 1000.0 * f.a, kTol, "α");
}

} // namespace

TEST(GroupAnalysis, VerticalGroupAgainstHandCalculation) {
    Design d;
    const double beta0 = HandBeta(0);
    // Normal case, a seismic case, and a normal case whose M holds the footing without rotation.
    d.AddCase(1, 1, 9000.0, 900.0, 2700.0, 1);
    d.AddCase(2, 2, 8000.0, 1800.0, -4000.0, 2);
    d.AddCase(1, 1, 9000.0, 900.0, -900.0 / (2.0 * beta0), 1);
    auto e_ = std::make_unique<CKuiCalc>(d.get());
    CKuiCalc& e = *e_;
    ASSERT_EQ(e.CalcPileGroup(1), 0) << e.m_szCalcError;
    ASSERT_EQ(+d->m_nCalcCases, 3);
    // The ground does not liquefy: the seismic case takes the seismic springs ignoring liquefaction.
    ASSERT_EQ(+d->m_aCheckCases[2].m_nKhSet, 3);

    const int sets[3] = {0, 0, 2};
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        const CheckCase& cc = d->m_aCheckCases[c];
        const double beta = HandBeta(sets[c]);
        const HandSprings k = SemiInfiniteSprings(beta);
        ExpectRel(e.m_dK1[sets[c]], k.K1, kTol, "K1");
        const Footing f = RigidHand(k, cc.m_dV, cc.m_dH, cc.m_dM);
        ExpectDisp(e.m_dDisp, c, f);
        ExpectRigidRows(d.get(), c, k, f);
        // Without a protrusion the ground moves with the head: y(0) = δx.
        ExpectRel(e.m_dGroundDisp[c], 1000.0 * f.dx, kTol, "ground displacement");
        // Vertical piles: the first row stands for all; the others carry no body values.
        const PileResultCell* cells = d->m_aReactionTable[c];
        ExpectRel(std::fabs(cells[0].d[6]), FreeHeadMaxMoment(cells[0].d[1], beta), 1e-4,
                  "Mmax with head moment 0");
        for (int i = 1; i < 3; ++i) {
            EXPECT_EQ(+cells[i].d[3], 0.0);
            EXPECT_EQ(+cells[i].d[6], 0.0);
        }
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(+cells[i].d[4], 0.0);
            EXPECT_EQ(+cells[i].d[5], 0.0);
        }
    }
    EXPECT_EQ(e.m_nRowCalc[0][0], 1);
    EXPECT_EQ(e.m_nRowCalc[0][1], 0);
    EXPECT_EQ(e.m_nRowCalc[1][0], 1);

    // Case 3 does not rotate: each head is fixed-head under H/9, whose largest moment in the
    // ground is (H/9)/(2β)·e^(-π/2) at depth π/(2β).
    EXPECT_NEAR(e.m_dDisp[2][1], 0.0, 1e-6);
    const double H1 = 900.0 / kPiles;
    ExpectRel(std::fabs(d->m_aReactionTable[1][0].d[3]),
              H1 / (2.0 * beta0) * std::exp(-3.14159265358979 / 2.0), 1e-4, "fixed-head Mmax");
    EXPECT_NEAR(e.m_dRowMmaxDepth[1][0], 3.14159265358979 / (2.0 * beta0), 2e-3);
}

TEST(GroupAnalysis, HeadFixities) {
    const double V = 8000.0, H = 1800.0, M = -4000.0;
    const HandSprings k = SemiInfiniteSprings(HandBeta(2));
    const double beta = HandBeta(2);
    const Footing rigid = RigidHand(k, V, H, M);
    const Footing hinged = HingedHand(k, V, H, M);
    for (int fix = 1; fix <= 3; ++fix) {
        SCOPED_TRACE(fix);
        Design d;
        d->m_nHeadFix = static_cast<int16_t>(fix);
        d.AddCase(1, 2, V, H, M, 2);
        auto e_ = std::make_unique<CKuiCalc>(d.get());
        CKuiCalc& e = *e_;
        ASSERT_EQ(e.CalcPileGroup(1), 0) << e.m_szCalcError;
        const PileResultCell* cells = d->m_aReactionTable[0];
        if (fix != 2) {
            ExpectDisp(e.m_dDisp, 0, rigid);
            ExpectRigidRows(d.get(), 0, k, rigid);
            EXPECT_NE(+cells[0].d[3], 0.0);
        } else {
            // Hinged heads only: the rigid values stay 0, the head moment is the hinged one (0),
            // and the displacement shown for the footing is the hinged one.
            for (int i = 0; i < 3; ++i)
                for (int j : {0, 1, 2, 3})
                    EXPECT_EQ(+cells[i].d[j], 0.0) << "row " << i << " double " << j;
            ExpectRel(e.m_dDisp[0][0], 1000.0 * hinged.dx, kTol, "δx shown");
            ExpectRel(e.m_dGroundDisp[0], 1000.0 * hinged.dx, kTol, "ground displacement");
        }
        if (fix != 1) {
            ExpectDisp(e.m_dDispH, 0, hinged);
            ExpectHingedRows(d.get(), 0, k, hinged);
            ExpectRel(e.m_dGroundDispH[0], 1000.0 * hinged.dx, kTol, "hinged ground displacement");
            ExpectRel(std::fabs(cells[0].d[6]), FreeHeadMaxMoment(cells[0].d[5], beta), 1e-4, "hinged Mmax");
        } else {
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(+cells[i].d[4], 0.0);
                EXPECT_EQ(+cells[i].d[5], 0.0);
            }
            ExpectRel(std::fabs(cells[0].d[6]), FreeHeadMaxMoment(cells[0].d[1], beta), 1e-4,
                      "Mmax, head moment 0");
        }
    }
}

TEST(GroupAnalysis, RakedRowsSymmetricAboutTheCentre) {
    Design d;
    d->m_nRaked = 1;
    d->m_nRakedLengthMode = 1;
    d->m_aAngle2Axis[0] = 10.0;
    const double x[2] = {-2.0, 2.0};
    const double theta[2] = {-10.0, 10.0};
    d.Rows(0, {x[0], x[1]}, {3, 3}, {theta[0], theta[1]});
    d.AddCase(1, 1, 6000.0, 0.0, 0.0, 1); // V only
    d.AddCase(1, 1, 0.0, 900.0, 0.0, 1);  // H only
    d.AddCase(1, 1, 6000.0, 900.0, 1500.0, 1);
    auto e_ = std::make_unique<CKuiCalc>(d.get());
    CKuiCalc& e = *e_;
    ASSERT_EQ(e.CalcPileGroup(1), 0) << e.m_szCalcError;
    // Both raked rows carry body values.
    EXPECT_EQ(e.m_nRowCalc[0][0], 1);
    EXPECT_EQ(e.m_nRowCalc[0][1], 1);

    const PileResultCell* v = d->m_aReactionTable[0];
    EXPECT_NEAR(e.m_dDisp[0][0], 0.0, 1e-9);
    EXPECT_NEAR(e.m_dDisp[2][0], 0.0, 1e-9);
    EXPECT_NEAR(+v[0].d[0], +v[1].d[0], 1e-9 * std::fabs(v[0].d[0]));
    EXPECT_NEAR(+v[0].d[1], -v[1].d[1], 1e-9 * std::fabs(v[0].d[1]));
    EXPECT_NEAR(+v[0].d[2], -v[1].d[2], 1e-9 * std::fabs(v[0].d[2]) + 1e-9);
    EXPECT_NEAR(std::fabs(v[0].d[3]), std::fabs(v[1].d[3]), 1e-6 * std::fabs(v[0].d[3]));

    const PileResultCell* h = d->m_aReactionTable[1];
    EXPECT_NEAR(e.m_dDisp[1][1], 0.0, 1e-9);
    EXPECT_NEAR(+h[0].d[0], -h[1].d[0], 1e-9 * std::fabs(h[0].d[0]));
    EXPECT_NEAR(+h[0].d[1], +h[1].d[1], 1e-9 * std::fabs(h[0].d[1]));

    // Equilibrium of the footing in every case: the head forces of the six piles balance V, H, M.
    const double deg = 3.14159265358979 / 180.0;
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        const CheckCase& cc = d->m_aCheckCases[c];
        double sx = 0.0, sy = 0.0, sm = 0.0;
        for (int i = 0; i < 2; ++i) {
            const PileResultCell& p = d->m_aReactionTable[c][i];
            const double s = std::sin(theta[i] * deg), co = std::cos(theta[i] * deg);
            const double fx = co * p.d[1] + s * p.d[0];
            const double fy = co * p.d[0] - s * p.d[1];
            sx += 3.0 * fx;
            sy += 3.0 * fy;
            sm += 3.0 * (x[i] * fy + p.d[2]);
        }
        EXPECT_NEAR(sx, +cc.m_dH, 1e-6);
        EXPECT_NEAR(sy, +cc.m_dV, 1e-6);
        EXPECT_NEAR(sm, +cc.m_dM, 1e-6);
    }
}

namespace {

// Front face of the footing: 8 m × 8 m, bottom 2 m deep, 2 m thick.
void FrontFace(Design& d) {
    d->m_nFrontResist = 1;
    d->m_dFrontDepth = 2.0;
    d->m_dFootingThickness = 2.0;
    d->m_dFootingSizeAxis = 8.0;
    d->m_dFootingSizePerp = 8.0;
    d->m_dFrontAlphaE0 = 28000.0;
    d->m_dFrontPhi = 30.0;
    d->m_dFrontGamma = 18.0;
    d->m_dFrontGammaSub = 8.0;
}

} // namespace

TEST(GroupAnalysis, FrontFaceAndItsPassiveLimit) {
    Design d;
    FrontFace(d);
    d.AddCase(1, 2, 9000.0, 10000.0, 2000.0, 2, 2, 0); // presses beyond the passive limit
    d.AddCase(1, 2, 9000.0, 2000.0, 2000.0, 2, 2, 1);  // stays within it (buoyancy considered)
    d.AddCase(1, 1, 9000.0, 3000.0, 2000.0, 1);        // normal: the face never resists
    auto e_ = std::make_unique<CKuiCalc>(d.get());
    CKuiCalc& e = *e_;
    ASSERT_EQ(e.CalcPileGroup(1), 0) << e.m_szCalcError;

    // The face by hand: Be = 8, Le = 2, BH = √16, kH = αE0/0.3·(BH/0.3)^-¾, Coulomb Kep with δ = φ/6.
    const double pi = 3.14159265358979;
    const double kh = 28000.0 / 0.3 * std::pow(4.0 / 0.3, -0.75);
    const double phi = 30.0 * pi / 180.0;
    const double kep =
        std::pow(std::cos(phi), 2) /
        (std::cos(phi / 6.0) *
         std::pow(1.0 - std::sqrt(std::sin(7.0 * phi / 6.0) * std::sin(phi) / std::cos(phi / 6.0)), 2));
    const double T1 = kh * 8.0 * 2.0 / 2.0, T2 = kh * 8.0 * 4.0 / 6.0, T3 = kh * 8.0 * 8.0 / 12.0;
    const HandSprings k = SemiInfiniteSprings(HandBeta(2));

    {
        SCOPED_TRACE("beyond the limit");
        const Footing first = RigidHand(k, 9000.0, 10000.0, 2000.0, T1, T2, T3);
        const double pp = kep * 18.0 * 2.0;
        ASSERT_GT(first.dx * kh, pp);
        ExpectRel(e.m_dPd[0], first.dx * kh, kTol, "Pd of the first solution");
        const double hp = pp * 8.0 * 2.0 / 2.0, mp = pp * 8.0 * 4.0 / 6.0;
        ExpectRel(e.m_dHp[0], hp, 1e-9, "Hp");
        ExpectRel(e.m_dMp[0], mp, 1e-9, "Mp");
        // Solved again without the face, with the passive force taken off H and M.
        const Footing final = RigidHand(k, 9000.0, 10000.0 - hp, 2000.0 - mp);
        ExpectDisp(e.m_dDisp, 0, final);
        ExpectRigidRows(d.get(), 0, k, final);
    }
    {
        SCOPED_TRACE("within the limit");
        const Footing f = RigidHand(k, 9000.0, 2000.0, 2000.0, T1, T2, T3);
        ASSERT_LT(f.dx * kh, kep * 8.0 * 2.0);
        ExpectRel(e.m_dPd[1], f.dx * kh, kTol, "Pd");
        EXPECT_EQ(e.m_dHp[1], 0.0);
        ExpectDisp(e.m_dDisp, 1, f);
    }
    {
        SCOPED_TRACE("normal case");
        ExpectDisp(e.m_dDisp, 2, RigidHand(SemiInfiniteSprings(HandBeta(0)), 9000.0, 3000.0, 2000.0));
        EXPECT_EQ(e.m_dPd[2], 0.0);
    }
}

TEST(GroupAnalysis, FrontFaceAboveTheGroundIsRefusedOnlyWhenASeismicCaseNeedsIt) {
    for (bool seismic : {false, true}) {
        SCOPED_TRACE(seismic);
        Design d;
        FrontFace(d);
        d->m_dFrontDepth = 0.0; // bottom at the ground: no embedment, kH of the face undefined
        d.AddCase(1, seismic ? 2 : 1, 9000.0, 3000.0, 0.0, seismic ? 2 : 1);
        auto e_ = std::make_unique<CKuiCalc>(d.get());
        CKuiCalc& e = *e_;
        EXPECT_EQ(e.CalcPileGroup(1), seismic ? 1 : 0) << e.m_szCalcError;
        EXPECT_EQ(e.m_szCalcError[0] != '\0', seismic);
    }
}

TEST(GroupAnalysis, LoadsOnTheProtrusionComeOffTheHeadForces) {
    Design d;
    for (int g = 0; g < 30; ++g)
        d.Group(g, kPileL, 2.0, kPileKv);
    const double V = 9000.0, H = 900.0, M = 1500.0;
    d.AddCase(1, 1, V, H, M, 1);
    d.AddCase(1, 1, V, H, M, 1);
    d->m_nCaseBodyLoad[0] = 1;
    PileLoadEntry& load = d->m_aPileLoads[0];
    load.nCount = 1;
    load.adH[0][0] = 0.0;
    load.adH[0][1] = 2.0;
    load.adP[0][0] = 20.0;
    load.adP[0][1] = 20.0;
    auto e_ = std::make_unique<CKuiCalc>(d.get());
    CKuiCalc& e = *e_;
    ASSERT_EQ(e.CalcPileGroup(1), 0) << e.m_szCalcError;
    EXPECT_NE(e.m_dProtF[0], 0.0);
    EXPECT_EQ(e.m_dProtF[1], 0.0);
    for (int c = 0; c < 2; ++c) {
        SCOPED_TRACE(c);
        // What the footing gives the heads balances the case's loads; the protrusion loads are
        // the piles' own.
        double sv = 0.0, sh = 0.0, sm = 0.0;
        for (int i = 0; i < 3; ++i) {
            const PileResultCell& p = d->m_aReactionTable[c][i];
            sv += 3.0 * p.d[0];
            sh += 3.0 * p.d[1];
            sm += 3.0 * (kRows[i] * p.d[0] + p.d[2]);
        }
        EXPECT_NEAR(sv, V, 1e-6);
        EXPECT_NEAR(sh, H, 1e-6);
        EXPECT_NEAR(sm, M, 1e-6);
    }
    // The loaded case moves further and bends its piles harder.
    EXPECT_GT(e.m_dDisp[0][0], e.m_dDisp[0][1]);
    EXPECT_GT(std::fabs(d->m_aReactionTable[0][0].d[3]), std::fabs(d->m_aReactionTable[1][0].d[3]));
}
