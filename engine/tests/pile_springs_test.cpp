// Pile-head springs checked against the textbook forms of a semi-infinite pile in uniform
// ground (flexibilities 1/(2EIβ³), 1/(2EIβ²), 1/(EIβ), inverted with the protrusion), the
// transfer-matrix path against them as βL grows, a cantilever without soil, and the refusals
// of overflowing or damaged input.
#include "engine/tests/engine_fixture.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace zeko;
using namespace zeko::test;

namespace {

using namespace reference_pile;

// The five head springs of one set, in the engine's order; k2 and k3 are the coupling terms, and
// hinge is the horizontal spring of a head free to turn.
struct Springs {
    double k1, k2, k3, k4, hinge;
};

// Springs of a semi-infinite pile with protrusion h, by inverting its head flexibilities.
Springs SemiInfinite(double beta, double h) {
    // The ground flexibilities of a semi-infinite pile are carried up a cantilever protrusion of
    // length h to give dHH, dHM and dMM. The springs invert that symmetric 2×2 matrix, and hinge
    // is 1/dHH because a free-turning head carries no moment. With h = 0, det = 1/(4E²I²β⁴), so k1
    // = 4EIβ³, k2 = 2EIβ², k4 = 2EIβ and hinge = 2EIβ³.
    const double fHH = 1.0 / (2.0 * kEI * beta * beta * beta);
    const double fHM = 1.0 / (2.0 * kEI * beta * beta);
    const double fMM = 1.0 / (kEI * beta);
    const double dHH = fHH + 2.0 * fHM * h + fMM * h * h + h * h * h / (3.0 * kEI);
    const double dHM = fHM + fMM * h + h * h / (2.0 * kEI);
    const double dMM = fMM + h / kEI;
    const double det = dHH * dMM - dHM * dHM;
    return {dMM / det, dHM / det, dHM / det, dHH / det, 1.0 / dHH};
}

Springs Computed(const CKuiCalc& e, int set) {
    return {e.m_dK1[set], e.m_dK2[set], e.m_dK3[set], e.m_dK4[set], e.m_dKHinge[set]};
}

double RelErr(double got, double want) {
    return std::fabs(got - want) / std::fabs(want);
}

// The largest relative error of the five springs, so one bound covers the whole set.
double WorstRelErr(const Springs& got, const Springs& want) {
    return std::max({RelErr(got.k1, want.k1), RelErr(got.k2, want.k2), RelErr(got.k3, want.k3),
                     RelErr(got.k4, want.k4), RelErr(got.hinge, want.hinge)});
}

// A pile of total length L split into `layers` equal layers of one kH, with protrusion h.
void UniformPile(PileRecord& r, double beta, double L, int layers, double h, short tip) {
    // Each layer gets thickness L/layers and the kH that KhForBeta gives for beta, so β is the
    // same along the whole pile.
    r.Pile(4, kD, kE, kI, L, h);
    r.TipCond(tip);
    std::vector<Layer> ls(layers, Layer{L / layers, 0.0, 1.0});
    r.Layers(ls);
    FillKh(std::vector<double>(layers, KhForBeta(beta)));
}

} // namespace

// L = 5/β gives one layer of βL = 5, which takes the closed form. So all three sets match the
// semi-infinite springs to 1e-12 for every tip condition and protrusion.
TEST(PileSprings, LongPileTakesTheClosedForm) {
    const double beta = 0.25;
    struct Case {
        const char* why;
        double h;
    };
    const Case cases[] = {
        {"no protrusion: 4EIβ³, 2EIβ², 2EIβ, hinged 2EIβ³", 0.0},
        {"short protrusion", 0.5},
        {"protrusion comparable to 1/β", 4.0},
        {"long protrusion", 12.0},
    };
    for (const Case& c : cases) {
        for (short tip = 1; tip <= 3; ++tip) {
            SCOPED_TRACE(std::string(c.why) + ", tip " + std::to_string(tip));
            PileRecord r;
            UniformPile(r, beta, 5.0 / beta, 1, c.h, tip);
            auto e = MakeEngine(r);
            ASSERT_EQ(e->CalcSpringConstants(0, 0.0), 0);
            for (int set = 0; set < 3; ++set)
                EXPECT_LT(WorstRelErr(Computed(*e, set), SemiInfinite(beta, c.h)), 1e-12);
            if (c.h == 0.0) {
                EXPECT_NEAR(e->m_dK1[0], 4.0 * kEI * beta * beta * beta, 1e-6);
                EXPECT_NEAR(e->m_dK2[0], 2.0 * kEI * beta * beta, 1e-6);
                EXPECT_NEAR(e->m_dK4[0], 2.0 * kEI * beta, 1e-6);
                EXPECT_NEAR(e->m_dKHinge[0], 2.0 * kEI * beta * beta * beta, 1e-6);
            }
        }
    }
}

TEST(PileSprings, TransferPathConvergesToTheClosedFormAsBetaLGrows) {
    // Two equal layers always take the transfer matrices; the tip's influence dies out as
    // e^(-βL), whatever the tip condition.
    const double beta = 0.3;
    for (short tip = 1; tip <= 3; ++tip) {
        for (double h : {0.0, 3.0}) {
            // previous restarts at 1 for each tip and protrusion, so the error may not grow as βL
            // rises. The bound 4e^(-βL) is about 0.2 at βL = 3 and below 1e-8 at βL = 20.
            double previous = 1.0;
            for (double betaL : {3.0, 5.0, 8.0, 12.0, 20.0}) {
                SCOPED_TRACE("tip " + std::to_string(tip) + ", h " + std::to_string(h) + ", βL " +
                             std::to_string(betaL));
                PileRecord r;
                UniformPile(r, beta, betaL / beta, 2, h, tip);
                auto e = MakeEngine(r);
                ASSERT_EQ(e->CalcSpringConstants(0, 0.0), 0);
                const double err = WorstRelErr(Computed(*e, 0), SemiInfinite(beta, h));
                EXPECT_LT(err, 4.0 * std::exp(-betaL) + 1e-12);
                EXPECT_LE(err, previous);
                previous = err;
            }
        }
    }
}

// One layer of βL 2.5 and two layers of 1.25 each describe the same pile. So set 1's springs, the
// transfer matrix stored for the last layer and the depth of the pile's foot must agree.
TEST(PileSprings, TwoEqualLayersActAsOne) {
    // βL = 2.5 keeps the single layer on the transfer path too.
    const double beta = 0.2;
    for (short tip = 1; tip <= 3; ++tip) {
        for (double h : {0.0, 1.5}) {
            SCOPED_TRACE("tip " + std::to_string(tip) + ", h " + std::to_string(h));
            PileRecord one, two;
            UniformPile(one, beta, 2.5 / beta, 1, h, tip);
            UniformPile(two, beta, 2.5 / beta, 2, h, tip);
            auto e1 = MakeEngine(one);
            ASSERT_EQ(e1->CalcSpringConstants(0, 0.0), 0);
            auto e2 = MakeEngine(two);
            ASSERT_EQ(e2->CalcSpringConstants(0, 0.0), 0);
            EXPECT_LT(WorstRelErr(Computed(*e2, 1), Computed(*e1, 1)), 1e-12);
            for (int i = 0; i < 4; ++i)
                for (int k = 0; k < 4; ++k)
                    EXPECT_NEAR(e2->m_dTransfer[1][1][i][k], e1->m_dTransfer[1][0][i][k],
                                1e-12 * (1.0 + std::fabs(e1->m_dTransfer[1][0][i][k])));
            EXPECT_DOUBLE_EQ(e2->m_dLayerDepth[2], e1->m_dLayerDepth[1]);
        }
    }
}

TEST(PileSprings, LayerWithoutSoilIsABeam) {
    // kH = 0 with a fixed tip: a cantilever of length L clamped at the tip.
    const double L = 6.0;
    PileRecord r;
    r.Pile(4, kD, kE, kI, L);
    r.Layers({{L, 0.0, 1.0}});
    FillKh({0.0});
    auto e = MakeEngine(r);
    ASSERT_EQ(e->CalcSpringConstants(0, 0.0), 0);
    // With L = 6 the ground flexibilities are 72/EI, 18/EI twice and 6/EI. The hinge spring 1/fHH
    // is 3EI/L³ = EI/72.
    EXPECT_NEAR(e->m_dGroundFlex[0][0], L * L * L / (3.0 * kEI), 1e-15);
    EXPECT_NEAR(e->m_dGroundFlex[1][0], L * L / (2.0 * kEI), 1e-15);
    EXPECT_NEAR(e->m_dGroundFlex[2][0], L * L / (2.0 * kEI), 1e-15);
    EXPECT_NEAR(e->m_dGroundFlex[3][0], L / kEI, 1e-15);
    EXPECT_NEAR(e->m_dKHinge[0], 3.0 * kEI / (L * L * L), 1e-9);
}

TEST(PileSprings, RakedPileStretchesLayersAlongThePile) {
    // 斜杭長を使用: the layer lengths and the protrusion are divided by cos θ.
    const double beta = 0.25;
    const double angle = 20.0;
    // c is 1/cos 20°. Layers of 2 stretch to 2c each, so the foot of the second layer lies at 4c
    // and the first layer's βL is 2c·0.25. The same engine is rerun in mode 1, which keeps the
    // vertical 4.
    const double c = 1.0 / std::cos(angle * 3.14159265358979 / 180.0);
    PileRecord r;
    UniformPile(r, beta, 4.0, 2, 1.0, 1);
    r->m_nRaked = 1;
    r->m_nRakedLengthMode = 0;
    auto e = MakeEngine(r);
    ASSERT_EQ(e->CalcSpringConstants(0, angle), 0);
    EXPECT_DOUBLE_EQ(e->m_dLayerDepth[2], 2.0 * c + 2.0 * c);
    EXPECT_DOUBLE_EQ(e->m_dLayerBetaL[0][0], 2.0 * c * beta);

    r->m_nRakedLengthMode = 1; // 鉛直杭換算長を使用: no factor
    ASSERT_EQ(e->CalcSpringConstants(0, angle), 0);
    EXPECT_DOUBLE_EQ(e->m_dLayerDepth[2], 4.0);
}

// exp(710) exceeds the largest double, so one layer of βL 710 overflows. Five layers of 80 each
// pass alone but overflow together at βL 400, while four of 75, βL 300, still compute. An overflow
// returns 1 and sets m_nStatus to 1.
TEST(PileSprings, OverflowIsReportedNeverNaN) {
    struct Case {
        const char* why;
        int layers;
        double betaLEach;
        int result;
    };
    const Case cases[] = {
        {"one layer beyond exp's range", 1, 710.0, 1},
        {"layers each small, product overflows", 5, 80.0, 1},
        {"total βL 300 still computes", 4, 75.0, 0},
    };
    const double beta = 0.5;
    for (const Case& c : cases) {
        for (short tip = 1; tip <= 3; ++tip) {
            SCOPED_TRACE(std::string(c.why) + ", tip " + std::to_string(tip));
            PileRecord r;
            UniformPile(r, beta, c.layers * c.betaLEach / beta, c.layers, 0.0, tip);
            auto e = MakeEngine(r);
            EXPECT_EQ(e->CalcSpringConstants(0, 0.0), c.result);
            EXPECT_EQ(e->m_nStatus, c.result);
            if (c.result == 0) {
                // Set 2 of the βL-300 pile still matches the semi-infinite springs, at the looser
                // 1e-9.
                EXPECT_LT(WorstRelErr(Computed(*e, 2), SemiInfinite(beta, 0.0)), 1e-9);
            }
        }
    }
}

TEST(PileSprings, StatusStaysSetAfterAnOverflow) {
    const double beta = 0.5;
    PileRecord r;
    UniformPile(r, beta, 5 * 80.0 / beta, 5, 0.0, 1);
    auto e = MakeEngine(r);
    EXPECT_EQ(e->CalcSpringConstants(0, 0.0), 1);
    // The same record is reshaped into a short pile. The call succeeds with 0, yet m_nStatus keeps
    // the 1 left by the overflow.
    UniformPile(r, beta, 5.0 / beta, 2, 0.0, 1);
    EXPECT_EQ(e->CalcSpringConstants(0, 0.0), 0);
    EXPECT_EQ(e->m_nStatus, 1);
}

TEST(PileSprings, RefusesInputItCannotUse) {
    struct Case {
        const char* why;
        void (*damage)(PileRecord&);
    };
    const Case cases[] = {
        {"kH not a number", [](PileRecord&) { PendingKh()[1][1] = std::nan(""); }},
        {"negative kH", [](PileRecord&) { PendingKh()[0][0] = -1.0; }},
        {"no layers", [](PileRecord& r) { r->m_nLayers = 0; }},
        {"31 layers", [](PileRecord& r) { r->m_nLayers = 31; }},
        {"tip condition 0", [](PileRecord& r) { r.TipCond(0); }},
        {"tip condition 4", [](PileRecord& r) { r.TipCond(4); }},
        {"no bending stiffness", [](PileRecord& r) { r->m_dYoung = 0.0; }},
        {"I not entered", [](PileRecord& r) { r->m_dInertia = -1e200; }},
        {"thickness infinite", [](PileRecord& r) { SetLayer(r.get(), 0, HUGE_VAL, 0.0, 1.0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        PileRecord r;
        UniformPile(r, 0.25, 8.0, 2, 0.0, 1);
        c.damage(r);
        auto e = MakeEngine(r);
        // Each damaged input is refused with kCalcFailed, and unlike an overflow the refusal
        // leaves m_nStatus at 0.
        EXPECT_EQ(e->CalcSpringConstants(0, 0.0), kCalcFailed);
        EXPECT_EQ(e->m_nStatus, 0);
    }
}

TEST(PileSprings, HSteelTakesTheWeakAxisAcrossItsStrongAxis) {
    PileRecord r;
    UniformPile(r, 0.25, 8.0, 2, 0.0, 1);
    r->m_nPileKind = 5;
    r->m_dInertiaWeak = kI / 4.0;
    r->m_nHStrongAxis = 1; // strong axis in direction 1
    auto e = MakeEngine(r);
    // Direction 1 lies along the strong axis and keeps kI, so β stays 0.25. Direction 0 takes
    // kI/4, and since β varies as I^(-1/4) it grows by 4^(1/4) ≈ 1.414.
    ASSERT_EQ(e->CalcSpringConstants(1, 0.0), 0);
    EXPECT_NEAR(e->m_dLayerBeta[0][0], 0.25, 1e-12);
    ASSERT_EQ(e->CalcSpringConstants(0, 0.0), 0);
    EXPECT_NEAR(e->m_dLayerBeta[0][0], 0.25 * std::pow(4.0, 0.25), 1e-12);
}

TEST(SolvePileHead, WithoutProtrusionLoadsAllIsZero) {
    PileRecord r;
    UniformPile(r, 0.25, 20.0, 1, 2.0, 1);
    r.CaseKhSet(3, 2);
    auto e = MakeEngine(r);
    ASSERT_EQ(e->CalcSpringConstants(0, 0.0), 0);
    e->m_bBodyLoad = 0;
    // Every output starts at 9, so the zeros prove that each one is written.
    double disp[2] = {9, 9}, H = 9, M = 9, Hh = 9;
    EXPECT_EQ(e->SolvePileHead(3, 0, kEI, disp, &H, &M, &Hh), 0);
    EXPECT_EQ(disp[0], 0.0);
    EXPECT_EQ(disp[1], 0.0);
    EXPECT_EQ(H, 0.0);
    EXPECT_EQ(M, 0.0);
    EXPECT_EQ(Hh, 0.0);
}

TEST(SolvePileHead, RefusesCaseOrSetOutsideItsTable) {
    PileRecord r;
    UniformPile(r, 0.25, 20.0, 1, 2.0, 1);
    r.CaseKhSet(0, 4);
    auto e = MakeEngine(r);
    ASSERT_EQ(e->CalcSpringConstants(0, 0.0), 0);
    double disp[2], H, M, Hh;
    // Case 0 was given kH set 4, and cases -1 and 101 lie outside the case table; the head
    // solution refuses each of these calls.
    EXPECT_EQ(e->SolvePileHead(0, 0, kEI, disp, &H, &M, &Hh), kCalcFailed);
    EXPECT_EQ(e->SolvePileHead(-1, 0, kEI, disp, &H, &M, &Hh), kCalcFailed);
    EXPECT_EQ(e->SolvePileHead(101, 0, kEI, disp, &H, &M, &Hh), kCalcFailed);
}

TEST(SolvePileHead, HeadForceOnTheProtrusionMatchesTheFlexibilities) {
    // A concentrated force P at the head of the protrusion displaces the free head by
    // δHH·P and turns it by δMH·P; the closed form (one long layer) and the transfer path
    // (two equal layers) must both say so.
    const double beta = 0.25;
    const double h0 = 2.0;
    const double P = 100.0;
    for (int layers : {1, 2}) {
        SCOPED_TRACE(layers == 1 ? "closed form" : "transfer matrices");
        PileRecord r;
        UniformPile(r, beta, 14.0 / beta, layers, h0, 1);
        r.CaseKhSet(0, 1);
        auto e = MakeEngine(r);
        ASSERT_EQ(e->CalcSpringConstants(0, 0.0), 0);
        e->m_bBodyLoad = 1;
        // Clearing the table leaves one entry, a point load at height 0 (z1 = z2) whose intensity
        // is w1; w2 stays 0.
        e->m_BodyLoad = {};
        e->m_BodyLoad.nCount = 1;
        e->m_BodyLoad.adH[0][0] = e->m_BodyLoad.adH[0][1] = 0.0;
        e->m_BodyLoad.adP[0][0] = P;

        const double fHH = 1.0 / (2.0 * kEI * beta * beta * beta);
        const double fHM = 1.0 / (2.0 * kEI * beta * beta);
        const double fMM = 1.0 / (kEI * beta);
        const double dHH = fHH + 2.0 * fHM * h0 + fMM * h0 * h0 + h0 * h0 * h0 / (3.0 * kEI);
        // dMH equals dHM of SemiInfinite: the head's turn under a unit head force.
        const double dMH = fHM + fMM * h0 + h0 * h0 / (2.0 * kEI);

        double disp[2], H, M, Hh;
        ASSERT_EQ(e->SolvePileHead(0, 0, kEI, disp, &H, &M, &Hh), 0);
        EXPECT_NEAR(disp[0], dHH * P, 1e-9 * dHH * P);
        EXPECT_NEAR(disp[1], dMH * P, 1e-9 * dMH * P);
        // The head force K1·δ − K2·θ is P(k1·dHH − k2·dMH) = P·det/det = P. The moment k3·dHH −
        // k4·dMH vanishes, and KHinge·δ = P follows from hinge = 1/dHH.
        EXPECT_NEAR(H, e->m_dK1[0] * disp[0] - e->m_dK2[0] * disp[1], 1e-9);
        EXPECT_NEAR(Hh, e->m_dKHinge[0] * disp[0], 1e-9);
        // Held in place, the head takes back the whole force and no moment; so does a hinge.
        EXPECT_NEAR(H, P, 1e-6 * P);
        EXPECT_NEAR(M, 0.0, 1e-6 * P * h0);
        EXPECT_NEAR(Hh, P, 1e-6 * P);
    }
}
