// Cross-checks of the engine's numerics as a whole chain (subgrade reaction, springs, held pile
// head, pile body): the same pile entered in gravitational units must give the SI results in
// tf, kgf/cm2 and kgf/cm3, and a pile whose top layer has no soil must behave, below that
// layer, as a semi-infinite pile with the longer protrusion (layers chained in their order).
#include "engine/tests/engine_fixture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace zeko;
using namespace zeko::test;

namespace {

constexpr double kG = 9.80665;      // kN per tf
constexpr double kE0Grav = 98.0665; // kN/m2 per kgf/cm2
constexpr double kKhGrav = 9806.65; // kN/m3 per kgf/cm3

struct Design {
    const char* why;
    std::vector<Layer> layers; // thickness (m), E0 (kN/m2), DE
    double h0;
    short tip;
    bool raked;
    bool relax;
    bool preBoring;
};

const Design kDesigns[] = {
    {"three layers, fixed tip",
     {{2.0, 2800.0, 1.0}, {4.5, 8400.0, 0.5}, {12.0, 21000.0, 1.0}},
     0.0,
     1,
     false,
     false,
     false},
    {"raked, relaxed, protrusion with body loads, free tip",
     {{1.5, 1400.0, 0.0}, {3.0, 5600.0, 0.67}, {10.0, 14000.0, 1.0}},
     1.8,
     3,
     true,
     true,
     false},
    {"pre-boring zone, hinged tip", {{6.0, 4200.0, 1.0}, {14.0, 11200.0, 1.0}}, 0.6, 2, false, false, true},
    {"one long layer: closed forms", {{25.0, 7000.0, 0.5}}, 1.2, 1, false, false, false},
};

// The design in SI (si = 1) or with every input converted to gravitational units.
void Build(PileRecord& r, const Design& d, int si) {
    const double D = 1.2;
    const double E = 2.5e7; // kN/m2
    const double I = 0.04908738521234047 * D * D * D * D;
    double L = 0.0;
    for (const Layer& l : d.layers)
        L += l.thickness;
    r.Pile(4, D, si ? E : E / kG, I, L, d.h0);
    r.Units(si);
    r.TipCond(d.tip);
    std::vector<Layer> layers = d.layers;
    if (!si)
        for (Layer& l : layers)
            l.e0 /= kE0Grav;
    r.Layers(layers);
    r->m_nRaked = d.raked ? 1 : 0;
    r->m_nRakedLengthMode = 0;
    r->m_dRelaxDispRatio = 2.5;
    r->m_nNoLiquefaction = 0;
    r->m_nRelaxLayerKind = 1;
    if (d.preBoring) {
        r->m_nMethod = 5;
        r->m_nFriction1B = 0;
    }
    r.CaseKhSet(7, 2);
}

// Loads on the protrusion (m from the head, kN/m in SI): a trapezoid, a concentrated force and a
// segment that reaches above the head.
void LoadProtrusion(CKuiCalc& e, double unit) {
    e.m_bBodyLoad = 1;
    e.m_BodyLoad = {};
    e.m_BodyLoad.nCount = 3;
    const double ends[3][2] = {{0.2, 1.1}, {0.9, 0.9}, {-0.5, 0.6}};
    const double loads[3][2] = {{12.0, 30.0}, {-25.0, 0.0}, {8.0, 4.0}};
    for (int k = 0; k < 3; ++k)
        for (int j = 0; j < 2; ++j) {
            e.m_BodyLoad.adH[k][j] = ends[k][j];
            e.m_BodyLoad.adP[k][j] = loads[k][j] / unit;
        }
}

void ExpectRel(double got, double want, double tol, const std::string& what) {
    EXPECT_NEAR(got, want, tol * std::fabs(want) + 1e-300) << what;
}

} // namespace

TEST(UnitSystems, GravitationalDesignGivesTheSiResultsInTonnes) {
    // The kH iteration stops at 0.01 kN/m3 in SI but at 0.0001 kgf/cm3 (about 1 kN/m3) in
    // gravitational units: the two runs agree to some 1e-5, far from any unit slip.
    constexpr double kTol = 1e-4;
    const double angle = 12.0;
    for (const Design& d : kDesigns) {
        SCOPED_TRACE(d.why);
        PileRecord si, grav;
        Build(si, d, 1);
        Build(grav, d, 0);
        auto es = MakeEngine(si);
        auto eg = MakeEngine(grav);
        const int relax = d.relax ? 1 : 0;

        ASSERT_EQ(es->SetupSubgradeReaction(0, angle, 1, relax), 0);
        double arrays[6][30];
        for (int k = 0; k < 6; ++k)
            for (int i = 0; i < 30; ++i)
                arrays[k][i] = es->m_apLayerKh[k][i];
        double springs[3][5];
        for (int j = 0; j < 3; ++j) {
            springs[j][0] = es->m_dK1[j];
            springs[j][1] = es->m_dK2[j];
            springs[j][2] = es->m_dK3[j];
            springs[j][3] = es->m_dK4[j];
            springs[j][4] = es->m_dKHinge[j];
        }
        // The kH arrays are shared by every engine: the gravitational run overwrites them.
        ASSERT_EQ(eg->SetupSubgradeReaction(0, angle, 1, relax), 0);

        ExpectRel(eg->m_dKh * kKhGrav, es->m_dKh, kTol, "kH");
        ExpectRel(eg->m_dBeta * 100.0, es->m_dBeta, kTol, "β");
        ExpectRel(eg->m_dBH / 100.0, es->m_dBH, kTol, "BH");
        ExpectRel(eg->m_dE0Avg * kE0Grav, es->m_dE0Avg, kTol, "E0 average");
        EXPECT_DOUBLE_EQ(eg->m_dRelaxFactor, es->m_dRelaxFactor);
        ASSERT_EQ(int{grav->m_nLayers}, int{si->m_nLayers});
        for (int k = 0; k < 6; ++k)
            for (int i = 0; i < si->m_nLayers; ++i)
                ExpectRel(eg->m_apLayerKh[k][i] * kKhGrav, arrays[k][i], kTol,
                          "kH array " + std::to_string(k + 1) + " layer " + std::to_string(i));
        for (int j = 0; j < 3; ++j)
            for (int q = 0; q < 5; ++q) {
                const double g = q == 0   ? eg->m_dK1[j]
                                 : q == 1 ? eg->m_dK2[j]
                                 : q == 2 ? eg->m_dK3[j]
                                 : q == 3 ? eg->m_dK4[j]
                                          : eg->m_dKHinge[j];
                ExpectRel(g * kG, springs[j][q], kTol,
                          "spring " + std::to_string(q) + " set " + std::to_string(j));
            }

        // The same pile in both systems again, now side by side, for the head and the body.
        ASSERT_EQ(es->SetupSubgradeReaction(0, angle, 1, relax), 0);
        const double EIs = si->m_dYoung * si->m_dInertia;
        const double EIg = grav->m_dYoung * grav->m_dInertia;
        LoadProtrusion(*es, 1.0);
        LoadProtrusion(*eg, kG);
        double ds[2], Hs, Ms, Hhs;
        ASSERT_EQ(es->SolvePileHead(7, 0, EIs, ds, &Hs, &Ms, &Hhs), 0);
        const double H = 180.0, M = -240.0; // kN, kN·m
        const double depths[] = {-0.4, 0.0, 0.8, 2.5, 6.0};
        double bodyS[5][4];
        for (int p = 0; p < 5; ++p)
            ASSERT_EQ(es->AnalysePileBody(EIs, H, M, 1, ds, depths[p], bodyS[p]), 0);
        double mmaxS, depthS;
        ASSERT_EQ(es->MaxPileBodyMoment(1, EIs, H, M, ds, &mmaxS, &depthS), 0);

        ASSERT_EQ(eg->SetupSubgradeReaction(0, angle, 1, relax), 0);
        double dg[2], Hg, Mg, Hhg;
        ASSERT_EQ(eg->SolvePileHead(7, 0, EIg, dg, &Hg, &Mg, &Hhg), 0);
        if (d.h0 > 0.0) {
            ASSERT_NE(ds[0], 0.0);
            ExpectRel(dg[0], ds[0], kTol, "head displacement of the body loads");
            ExpectRel(dg[1], ds[1], kTol, "head rotation of the body loads");
            ExpectRel(Hg * kG, Hs, kTol, "holding force");
            ExpectRel(Mg * kG, Ms, kTol, "holding moment");
            ExpectRel(Hhg * kG, Hhs, kTol, "holding force of a hinged head");
        }
        for (int p = 0; p < 5; ++p) {
            double v[4];
            ASSERT_EQ(eg->AnalysePileBody(EIg, H / kG, M / kG, 1, dg, depths[p], v), 0);
            const std::string at = " at z = " + std::to_string(depths[p]);
            const double scaleY = std::fabs(bodyS[0][0]) + std::fabs(bodyS[1][0]);
            const double scaleT = std::fabs(bodyS[0][1]) + std::fabs(bodyS[1][1]) + std::fabs(bodyS[2][1]);
            EXPECT_NEAR(v[0], bodyS[p][0], kTol * scaleY) << "y" << at;
            EXPECT_NEAR(v[1], bodyS[p][1], kTol * scaleT) << "θ" << at;
            EXPECT_NEAR(v[2] * kG, bodyS[p][2], kTol * std::fabs(M)) << "moment" << at;
            EXPECT_NEAR(v[3] * kG, bodyS[p][3], kTol * std::fabs(H)) << "shear" << at;
        }
        double mmaxG, depthG;
        ASSERT_EQ(eg->MaxPileBodyMoment(1, EIg, H / kG, M / kG, dg, &mmaxG, &depthG), 0);
        ExpectRel(mmaxG * kG, mmaxS, kTol, "largest body moment");
        EXPECT_NEAR(depthG, depthS, 1e-3);
    }
}

namespace {

// A pile whose top layer carries no soil is, below that layer, a semi-infinite pile in uniform
// ground with a longer protrusion: the check that the layer matrices are chained from the top
// down, which piles of equal layers cannot tell.
constexpr double kBeta = 0.25;
constexpr double kDiam = 1.0;
constexpr double kEI = 2.5e7 * 0.04908738521234047;

// Head flexibilities and springs of a semi-infinite pile with protrusion h.
struct Semi {
    double dHH, dHM, dMM;
    double k1, k2, k4, hinge;
};

Semi SemiInfinite(double h) {
    const double b = kBeta;
    const double fHH = 1.0 / (2.0 * kEI * b * b * b);
    const double fHM = 1.0 / (2.0 * kEI * b * b);
    const double fMM = 1.0 / (kEI * b);
    Semi s;
    s.dHH = fHH + 2.0 * fHM * h + fMM * h * h + h * h * h / (3.0 * kEI);
    s.dHM = fHM + fMM * h + h * h / (2.0 * kEI);
    s.dMM = fMM + h / kEI;
    const double det = s.dHH * s.dMM - s.dHM * s.dHM;
    s.k1 = s.dMM / det;
    s.k2 = s.dHM / det;
    s.k4 = s.dHH / det;
    s.hinge = 1.0 / s.dHH;
    return s;
}

// (y, θ, m, s) in the state convention at depth ζ below the ground of a semi-infinite pile
// carrying shear S and moment M0 at its ground level.
void SemiInfiniteBody(double S, double M0, double zeta, double out[4]) {
    const double b = kBeta;
    const double e = std::exp(-b * zeta);
    const double c = std::cos(b * zeta);
    const double s = std::sin(b * zeta);
    out[0] = e / (2.0 * kEI * b * b * b) * ((S + b * M0) * c - b * M0 * s);
    out[1] = e / (2.0 * kEI * b * b) * ((S + 2.0 * b * M0) * c + S * s);
    out[2] = -(e / b) * (b * M0 * c + (S + b * M0) * s);
    out[3] = -e * (S * c - (S + 2.0 * b * M0) * s);
}

} // namespace

TEST(LayeredPile, TopLayerWithoutSoilActsAsAProtrusion) {
    const double h0 = 0.8;
    const double a = 1.2;             // soilless top layer
    const double soil = 12.0 / kBeta; // βL = 12: the tip is felt as e^-12
    const double kh = 4.0 * kEI * std::pow(kBeta, 4) / kDiam;
    const Semi want = SemiInfinite(h0 + a);
    for (short tip = 1; tip <= 3; ++tip) {
        SCOPED_TRACE("tip " + std::to_string(tip));
        PileRecord r;
        r.Pile(4, kDiam, 2.5e7, 0.04908738521234047, a + soil, h0);
        r.TipCond(tip);
        r.Layers({{a, 0.0, 1.0}, {soil, 0.0, 1.0}});
        FillKh({0.0, kh});
        auto e = MakeEngine(r);
        ASSERT_EQ(e->CalcSpringConstants(0, 0.0), 0);
        constexpr double kTol = 1e-4;
        for (int set = 0; set < 3; ++set) {
            ExpectRel(e->m_dHeadFlex[0][set], want.dHH, kTol, "δHH");
            ExpectRel(e->m_dHeadFlex[1][set], want.dHM, kTol, "δHM");
            ExpectRel(e->m_dHeadFlex[2][set], want.dHM, kTol, "δMH");
            ExpectRel(e->m_dHeadFlex[3][set], want.dMM, kTol, "δMM");
            ExpectRel(e->m_dK1[set], want.k1, kTol, "K1");
            ExpectRel(e->m_dK2[set], want.k2, kTol, "K2");
            ExpectRel(e->m_dK3[set], want.k2, kTol, "K3");
            ExpectRel(e->m_dK4[set], want.k4, kTol, "K4");
            ExpectRel(e->m_dKHinge[set], want.hinge, kTol, "hinged head");
        }

        // Free head force: below the soilless layer the body is the semi-infinite pile loaded
        // at its ground by H and H·(h0 + a).
        const double H = 150.0;
        const double none[2] = {0.0, 0.0};
        for (double zeta : {0.0, 0.7, 2.9, 6.5}) {
            double got[4], ref[4];
            ASSERT_EQ(e->AnalysePileBody(kEI, H, 0.0, 0, none, a + zeta, got), 0);
            SemiInfiniteBody(H, H * (h0 + a), zeta, ref);
            const std::string at = " at ζ = " + std::to_string(zeta);
            EXPECT_NEAR(got[0], ref[0], 1e-4 * H * want.dHH) << "y" << at;
            EXPECT_NEAR(got[1], ref[1], 1e-4 * H * want.dHM) << "θ" << at;
            EXPECT_NEAR(got[2], ref[2], 1e-4 * H * (h0 + a)) << "moment" << at;
            EXPECT_NEAR(got[3], ref[3], 1e-4 * H) << "shear" << at;
        }
        // The largest moment lies in the soil, where the closed form of a long pile puts it.
        const double hp = h0 + a;
        const double lm = std::atan(1.0 / (2.0 * kBeta * hp + 1.0)) / kBeta;
        const double mmax = -(H / (2.0 * kBeta)) * std::sqrt(std::pow(2.0 * kBeta * hp + 1.0, 2) + 1.0) *
                            std::exp(-kBeta * lm);
        double got, depth;
        ASSERT_EQ(e->MaxPileBodyMoment(0, kEI, H, 0.0, none, &got, &depth), 0);
        ExpectRel(got, mmax, 1e-4, "largest body moment");
        EXPECT_NEAR(depth, a + lm, 2e-3);
    }
}

TEST(LayeredPile, VeryLongPileGivesItsSpringsOrAnOverflowNeverZeros) {
    // Two equal layers, total βL from 300 to 400: each layer's matrix is in range, but the tip
    // determinant of the product outgrows a double from about βL 345 (earlier for a free tip).
    // Each pile either gets the springs of a semi-infinite pile or reports the overflow.
    const double kh = 4.0 * kEI * std::pow(kBeta, 4) / kDiam;
    const Semi want = SemiInfinite(0.0);
    int overflows = 0;
    for (short tip = 1; tip <= 3; ++tip) {
        for (double betaL :
             {300.0, 335.0, 340.0, 342.5, 345.0, 347.5, 350.0, 352.5, 355.0, 357.5, 360.0, 400.0}) {
            SCOPED_TRACE("tip " + std::to_string(tip) + ", βL " + std::to_string(betaL));
            PileRecord r;
            const double L = betaL / kBeta;
            r.Pile(4, kDiam, 2.5e7, 0.04908738521234047, L);
            r.TipCond(tip);
            r.Layers({{L / 2.0, 0.0, 1.0}, {L / 2.0, 0.0, 1.0}});
            FillKh({kh, kh});
            auto e = MakeEngine(r);
            const int rc = e->CalcSpringConstants(0, 0.0);
            if (rc != 0) {
                EXPECT_EQ(rc, 1);
                EXPECT_EQ(e->m_nStatus, 1);
                ++overflows;
                continue;
            }
            EXPECT_EQ(e->m_nStatus, 0);
            for (int set = 0; set < 3; ++set) {
                ExpectRel(e->m_dK1[set], want.k1, 1e-9, "K1");
                ExpectRel(e->m_dK2[set], want.k2, 1e-9, "K2");
                ExpectRel(e->m_dK4[set], want.k4, 1e-9, "K4");
                ExpectRel(e->m_dKHinge[set], want.hinge, 1e-9, "hinged head");
            }
        }
    }
    EXPECT_GT(overflows, 0);
}
