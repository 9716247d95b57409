// Pile-body values and the largest body moment, checked against the closed form of a long pile
// in uniform ground (free head 0.3224·H/β at π/(4β), fixed head 0.1039·H/β at π/(2β)), the
// transfer-matrix path against the same numbers, continuity where the protrusion meets the
// ground, the moment at the ground when it is the largest, and refused input.
#include "engine/tests/engine_fixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace zeko;
using namespace zeko::test;

namespace {

using namespace reference_pile;

constexpr double kBeta = 0.25;
const double kNoLoad[2] = {0.0, 0.0};

// A uniform pile of βL = betaL in `layers` equal layers with its springs computed; one layer
// with βL ≥ 3 takes the closed form, two layers the transfer matrices.
std::unique_ptr<CKuiCalc> UniformPile(PileRecord& r, double betaL, int layers, double h0 = 0.0,
                                      short tip = 3) {
    const double L = betaL / kBeta;
    r.Pile(4, kD, kE, kI, L, h0);
    r.TipCond(tip);
    r.Layers(std::vector<Layer>(layers, Layer{L / layers, 0.0, 1.0}));
    FillKh(std::vector<double>(layers, KhForBeta(kBeta)));
    auto e = MakeEngine(r);
    EXPECT_EQ(e->CalcSpringConstants(0, 0.0), 0);
    return e;
}

TEST(PileBody, ClosedFormAtTheGround) {
    PileRecord r;
    auto e = UniformPile(r, 6.0, 1);
    const double H = 250.0, M = -180.0;
    double v[4];
    ASSERT_EQ(e->AnalysePileBody(kEI, H, M, 1, kNoLoad, 0.0, v), 0);
    EXPECT_NEAR(v[0], (H + kBeta * M) / (2.0 * kEI * kBeta * kBeta * kBeta), 1e-15);
    EXPECT_NEAR(v[2], -M, 1e-9);
    EXPECT_NEAR(v[3], -H, 1e-9);
}

struct MomentCase {
    const char* why;
    double headMoment; // as a multiple of H/β
    double moment;     // largest body moment as a multiple of H/β (state sign)
    double depth;      // its depth as a multiple of 1/β
};

const MomentCase kMomentCases[] = {
    {"free head: 0.3224 H/β at π/(4β)", 0.0, -std::sqrt(2.0) / 2.0 * std::exp(-kPi / 4.0), kPi / 4.0},
    {"fixed head M = -H/(2β): 0.1039 H/β at π/(2β)", -0.5, -std::exp(-kPi / 2.0) / 2.0, kPi / 2.0},
};

TEST(PileBody, LargestMomentOfALongPile) {
    const double H = 400.0;
    for (const MomentCase& c : kMomentCases) {
        SCOPED_TRACE(c.why);
        PileRecord r;
        auto e = UniformPile(r, 6.0, 1);
        double m, z;
        ASSERT_EQ(e->MaxPileBodyMoment(0, kEI, H, c.headMoment * H / kBeta, kNoLoad, &m, &z), 0);
        EXPECT_NEAR(m, c.moment * H / kBeta, 1e-9);
        EXPECT_NEAR(z, c.depth / kBeta, 1e-9);
    }
}

TEST(PileBody, TransferPathFindsTheSameMoment) {
    // Two layers take the transfer matrices and the golden-section search; with βL = 12 the tip
    // no longer matters.
    const double H = 400.0;
    for (const MomentCase& c : kMomentCases) {
        SCOPED_TRACE(c.why);
        PileRecord r;
        auto e = UniformPile(r, 12.0, 2);
        double m, z;
        ASSERT_EQ(e->MaxPileBodyMoment(2, kEI, H, c.headMoment * H / kBeta, kNoLoad, &m, &z), 0);
        EXPECT_NEAR(m, c.moment * H / kBeta, 1e-6 * H / kBeta);
        EXPECT_NEAR(z, c.depth / kBeta, 0.002);
        double v[4];
        ASSERT_EQ(e->AnalysePileBody(kEI, H, c.headMoment * H / kBeta, 2, kNoLoad, z, v), 0);
        EXPECT_NEAR(v[2], m, 1e-9 * H / kBeta);
    }
}

TEST(PileBody, ProtrusionMeetsTheGroundContinuously) {
    // A protrusion of 2 m carrying a trapezoidal load and a point load; the head displacement
    // of the loads comes from the head solution of the case.
    const double h0 = 2.0;
    PileRecord r;
    auto e = UniformPile(r, 10.0, 2, h0, 1);
    r.CaseKhSet(0, 2);
    e->m_bBodyLoad = 1;
    e->m_BodyLoad.nCount = 2;
    e->m_BodyLoad.adH[0][0] = 0.5;
    e->m_BodyLoad.adH[0][1] = 1.8;
    e->m_BodyLoad.adP[0][0] = 10.0;
    e->m_BodyLoad.adP[0][1] = 30.0;
    e->m_BodyLoad.adH[1][0] = 1.0;
    e->m_BodyLoad.adH[1][1] = 1.0;
    e->m_BodyLoad.adP[1][0] = 15.0;
    double disp[2], F, G, FH;
    ASSERT_EQ(e->SolvePileHead(0, 0, kEI, disp, &F, &G, &FH), 0);
    ASSERT_NE(disp[0], 0.0);

    const double H = 120.0, M = -90.0;
    double above[4], at[4], head[4];
    ASSERT_EQ(e->AnalysePileBody(kEI, H, M, 1, disp, -1e-9, above), 0);
    ASSERT_EQ(e->AnalysePileBody(kEI, H, M, 1, disp, 0.0, at), 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(above[i], at[i], 1e-7 * (std::fabs(at[i]) + 1e-6)) << "entry " << i;
    // M0: the trapezoid's resultant 26 acts at its centroid 0.5 + 1.3·70/120 below the head.
    const double centroid = 0.5 + 1.3 * 70.0 / 120.0;
    EXPECT_NEAR(e->m_dGroundMoment, M + H * h0 + 26.0 * (h0 - centroid) + 15.0 * (h0 - 1.0), 1e-9);

    // At the head: the head's own displacement and the applied forces.
    ASSERT_EQ(e->AnalysePileBody(kEI, H, M, 1, disp, -h0, head), 0);
    EXPECT_NEAR(head[0], H * e->m_dHeadFlex[0][1] + M * e->m_dHeadFlex[1][1] + disp[0], 1e-15);
    EXPECT_NEAR(head[2], -M, 1e-9);
    EXPECT_NEAR(head[3], -H, 1e-9);
}

TEST(PileBody, HeldHeadDoesNotMove) {
    // The head force -F and moment -G of the head solution hold the loaded protrusion: with
    // them the head neither moves nor turns.
    PileRecord r;
    auto e = UniformPile(r, 7.0, 3, 1.5, 2);
    r.CaseKhSet(4, 1);
    e->m_bBodyLoad = 1;
    e->m_BodyLoad.nCount = 1;
    e->m_BodyLoad.adH[0][0] = 0.2;
    e->m_BodyLoad.adH[0][1] = 1.4;
    e->m_BodyLoad.adP[0][0] = 40.0;
    e->m_BodyLoad.adP[0][1] = 5.0;
    double disp[2], F, G, FH;
    ASSERT_EQ(e->SolvePileHead(4, 0, kEI, disp, &F, &G, &FH), 0);
    double v[4];
    ASSERT_EQ(e->AnalysePileBody(kEI, -F, -G, 0, disp, -1.5, v), 0);
    EXPECT_NEAR(v[0], 0.0, 1e-12 * std::fabs(disp[0]) + 1e-15);
    EXPECT_NEAR(v[1], 0.0, 1e-12 * std::fabs(disp[1]) + 1e-15);
}

// Loads on the protrusion against a plain integration of the piecewise-linear intensity:
// P = ∫w, Q = ∫w·t, R = ∫w·t²/2, S = ∫w·t³/6, t measured upwards from the reference point.
TEST(ProtrusionLoad, MatchesDirectIntegration) {
    struct Segment {
        double z1, z2, w1, w2;
    };
    struct Case {
        const char* why;
        double limit;
        std::vector<Segment> segments;
    };
    const double h0 = 3.0;
    const std::vector<Case> cases = {
        {"trapezoid inside the protrusion", 10.0, {{0.5, 2.5, 10.0, 40.0}}},
        {"segment reaching above the head is cut there", 10.0, {{-1.0, 1.0, 0.0, 20.0}}},
        {"segment reaching below the reference point", 2.0, {{1.0, 2.6, 30.0, 6.0}}},
        {"segments wholly outside count nothing", 2.0, {{2.1, 2.9, 5.0, 5.0}, {-2.0, -0.5, 5.0, 5.0}}},
        {"point load and a strip", 3.0, {{1.2, 1.2, 25.0, 0.0}, {0.0, 3.0, 8.0, 8.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        PileRecord r;
        r->m_dProtrusion = h0;
        auto e = MakeEngine(r);
        e->m_bBodyLoad = 1;
        e->m_BodyLoad.nCount = static_cast<int32_t>(c.segments.size());
        const double ref = std::min(c.limit, h0);
        double want[4] = {0, 0, 0, 0};
        for (std::size_t k = 0; k < c.segments.size(); ++k) {
            const Segment& s = c.segments[k];
            e->m_BodyLoad.adH[k][0] = s.z1;
            e->m_BodyLoad.adH[k][1] = s.z2;
            e->m_BodyLoad.adP[k][0] = s.w1;
            e->m_BodyLoad.adP[k][1] = s.w2;
            if (s.z1 == s.z2) {
                if (s.z1 >= 0.0 && s.z1 <= ref) {
                    const double t = ref - s.z1;
                    want[0] += s.w1;
                    want[1] += s.w1 * t;
                    want[2] += s.w1 * t * t / 2.0;
                    want[3] += s.w1 * t * t * t / 6.0;
                }
                continue;
            }
            const int steps = 20000; // midpoint rule over the part within [0, ref]
            const double a = std::max(s.z1, 0.0), b = std::min(s.z2, ref);
            for (int i = 0; i < steps && b > a; ++i) {
                const double z = a + (b - a) * (i + 0.5) / steps;
                const double w = s.w1 + (s.w2 - s.w1) * (z - s.z1) / (s.z2 - s.z1);
                const double t = ref - z;
                const double dz = (b - a) / steps;
                want[0] += w * dz;
                want[1] += w * t * dz;
                want[2] += w * t * t / 2.0 * dz;
                want[3] += w * t * t * t / 6.0 * dz;
            }
        }
        double got[4];
        e->ProtrusionLoad(c.limit, &got[0], &got[1], &got[2], &got[3]);
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(got[i], want[i], 1e-6 * (1.0 + std::fabs(want[i]))) << "term " << i;
    }
}

TEST(PileBody, GroundMomentWinsWhenItIsTheLargest) {
    // Head moment against the shear: M0 = M + H·h0 = -200 at the ground, the soil side only
    // reaches about 42. The result is the body value at the ground, in the sign of the others.
    PileRecord r;
    auto e = UniformPile(r, 12.0, 2, 1.0);
    double m, z, v[4];
    ASSERT_EQ(e->MaxPileBodyMoment(0, kEI, 100.0, -300.0, kNoLoad, &m, &z), 0);
    ASSERT_EQ(e->AnalysePileBody(kEI, 100.0, -300.0, 0, kNoLoad, 0.0, v), 0);
    EXPECT_NEAR(m, 200.0, 1e-9);
    EXPECT_NEAR(m, v[2], 1e-6);
    EXPECT_EQ(z, 0.0);
}

TEST(PileBody, ShortPileStillSearchesFromTheTop) {
    // Layers thinner than the first scan point: no coarse scan, refinement on [0.1, 0.5].
    PileRecord r;
    r.Pile(4, kD, kE, kI, 0.08);
    r.TipCond(1);
    r.Layers({{0.04, 0.0, 1.0}, {0.04, 0.0, 1.0}});
    FillKh({KhForBeta(kBeta), KhForBeta(kBeta)});
    auto e = MakeEngine(r);
    ASSERT_EQ(e->CalcSpringConstants(0, 0.0), 0);
    double m = 1, z = 1;
    EXPECT_EQ(e->MaxPileBodyMoment(0, kEI, 10.0, 0.0, kNoLoad, &m, &z), 0);
    EXPECT_TRUE(std::isfinite(m));
    EXPECT_GE(z, 0.08 - 1e-12);
    EXPECT_LE(z, 0.1 + 1e-12);
}

TEST(PileBody, RefusesWhatItCannotUse) {
    PileRecord r;
    auto e = UniformPile(r, 6.0, 2);
    const double nan = std::nan("");
    const double badDisp[2] = {nan, 0.0};
    struct Case {
        const char* why;
        int set;
        double EI, H;
        const double* disp;
        short layers;
    };
    const Case cases[] = {
        {"kH set outside 0..2", 3, kEI, 10.0, kNoLoad, 2},
        {"negative set", -1, kEI, 10.0, kNoLoad, 2},
        {"no bending stiffness", 0, 0.0, 10.0, kNoLoad, 2},
        {"NaN force", 0, kEI, nan, kNoLoad, 2},
        {"infinite force", 0, kEI, INFINITY, kNoLoad, 2},
        {"NaN head displacement", 0, kEI, 10.0, badDisp, 2},
        {"layer count beyond the table", 0, kEI, 10.0, kNoLoad, 31},
        {"no layers", 0, kEI, 10.0, kNoLoad, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        r->m_nLayers = c.layers;
        double v[4] = {1, 1, 1, 1}, m = 1, z = 1;
        EXPECT_EQ(e->AnalysePileBody(c.EI, c.H, 0.0, c.set, c.disp, 1.0, v), kCalcFailed);
        EXPECT_EQ(v[0], 0.0);
        EXPECT_EQ(e->MaxPileBodyMoment(c.set, c.EI, c.H, 0.0, c.disp, &m, &z), kCalcFailed);
        EXPECT_EQ(m, 0.0);
        EXPECT_EQ(z, 0.0);
    }
}

} // namespace
