// Horizontal subgrade reaction: kH against its analytic fixed point, the averaging depth 1/β
// against a plain solve of the same condition, the kH arrays, the displacement relaxation,
// the pre-boring split, and the refusals that keep a damaged design from hanging the program.
#include "engine/tests/engine_fixture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace zeko;
using namespace zeko::test;

namespace {

using namespace reference_pile;

// The fixed point of kH = kH0·(BH/w0)^(-3/4), BH = √(D/β), β = (kH·u·D/(4EI))^(1/4), solved
// in closed form: kH^(29/32) = kH0·(s·√D/w0)^(-3/4)·(u·D/(4EI))^(3/32), with u = 1 and s = 1
// in SI, u = 1000 (kgf/cm3 → tf/m3) and s = 100 (BH in cm) in gravitational units.
double AnalyticKh(double kH0, double D, double E, double I, bool si) {
    // w0 is the reference width 0.3 m or 30 cm, in the same unit as BH.
    const double u = si ? 1.0 : 1000.0;
    const double s = si ? 1.0 : 100.0;
    const double w0 = si ? 0.3 : 30.0;
    // From BH = √D · β^(-1/2) and β ∝ kH^(1/4), BH^(-3/4) carries kH^(3/32), which moves to the
    // left side as kH^(1 − 3/32) = kH^(29/32).
    const double rhs =
        kH0 * std::pow(s * std::sqrt(D) / w0, -0.75) * std::pow(u * D / (4.0 * E * I), 3.0 / 32.0);
    // Raising to 32/29 undoes the 29/32 power of the closed form.
    return std::pow(rhs, 32.0 / 29.0);
}

// In gravitational units only kH is scaled by 1000; the result is per metre, so comparisons with
// the engine divide it by 100.
double Beta(double kH, bool si = true) {
    return std::pow(kH * (si ? 1.0 : 1000.0) * kD / (4.0 * kE * kI), 0.25);
}

// Mean kH0 over depth x of vertical layers (thickness, E0), the last layer continuing down.
double MeanKh0(const std::vector<Layer>& layers, double x, double alpha = 1.0) {
    // Thickness-weighted mean of α·E0/0.3 down to depth x; for layers (1.5 m, 1400) and (3 m,
    // 14000) at x = 2 it gives (1.5·1400 + 0.5·14000) / 0.3 / 2.
    double left = x, sum = 0.0;
    for (const Layer& l : layers) {
        const double take = std::min(left, l.thickness);
        sum += take * alpha * l.e0 / 0.3;
        left -= take;
        if (left <= 0.0)
            break;
    }
    // After the loop, left is the depth below all layers, carried at the last layer's E0; it is 0
    // when the layers reach x.
    sum += left * alpha * layers.back().e0 / 0.3;
    return sum / x;
}

// The depth x = 1/β(kH(mean kH0 over x)), by plain bisection on x in (0, L].
double SolveDepth(const std::vector<Layer>& layers, double L) {
    // Positive when x lies deeper than the 1/β it implies, so the bisection moves its upper end
    // down.
    const auto gap = [&](double x) {
        return x - 1.0 / Beta(AnalyticKh(MeanKh0(layers, x), kD, kE, kI, true));
    };
    // 200 halvings of (1e-6, L] go far below double resolution; the search assumes a single change
    // of sign in that range.
    double lo = 1e-6, hi = L;
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2.0;
        (gap(mid) > 0.0 ? hi : lo) = mid;
    }
    return (lo + hi) / 2.0;
}

// Returns the same record so it can be built and passed on in one expression.
PileRecord& Design(PileRecord& r, const std::vector<Layer>& layers, double L = 30.0) {
    r.Pile(4, kD, kE, kI, L);
    r.Layers(layers);
    return r;
}

} // namespace

TEST(IterateKh, SettlesOnTheAnalyticFixedPoint) {
    struct Case {
        const char* why;
        double kH0;
        double D;
        bool si;
        double tolerance;
    };
    const Case cases[] = {
        {"SI, soft ground", 2800.0 / 0.3, 1.0, true, 0.002},
        {"SI, stiff ground, small pile", 56000.0 / 0.3, 0.4, true, 0.002},
        {"gravitational, kgf/cm3", 100.0 / 30.0, 1.0, false, 2e-5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Dividing by standard gravity 9.80665 turns the SI modulus into the gravitational one
        // used with unit flag 0.
        const double E = c.si ? kE : kE / 9.80665;
        const double kH = IterateKh(c.kH0, c.D, E, kI, c.si ? 1 : 0);
        EXPECT_NEAR(kH, AnalyticKh(c.kH0, c.D, E, kI, c.si), c.tolerance);
    }
}

// NaN or infinite inputs, an E0 not entered and a zero stiffness all give kCalcFailed instead of a
// value that never settles, while kH0 = 0 gives exactly 0.
TEST(IterateKh, RefusesWhatCannotSettle) {
    const double nan = std::nan("");
    EXPECT_EQ(IterateKh(nan, kD, kE, kI, 1), kCalcFailed);
    EXPECT_EQ(IterateKh(1000.0, kD, HUGE_VAL, kI, 1), kCalcFailed);
    EXPECT_EQ(IterateKh(-1e200 / 0.3, kD, kE, kI, 1), kCalcFailed); // E0 not entered
    EXPECT_EQ(IterateKh(1000.0, kD, 0.0, kI, 1), kCalcFailed);      // no stiffness: kH → ∞
    EXPECT_EQ(IterateKh(0.0, kD, kE, kI, 1), 0.0);                  // no soil: kH 0
}

TEST(SubgradeReaction, UniformGroundGivesTheFixedPoint) {
    const double E0 = 2800.0;
    PileRecord r;
    Design(r, {{30.0, E0, 0.5}});
    auto e = MakeEngine(r);
    // A return of 0 is success; each test stops here if the set-up refuses.
    ASSERT_EQ(e->SetupSubgradeReaction(0, 0.0, 1, 0), 0);

    const double kH0 = E0 / 0.3;
    const double kH = AnalyticKh(kH0, kD, kE, kI, true);
    EXPECT_NEAR(e->m_dKh, kH, 0.002);
    EXPECT_NEAR(e->m_dE0Avg, E0, 1e-9);
    EXPECT_NEAR(e->m_dBeta, Beta(e->m_dKh), 1e-15);
    EXPECT_NEAR(e->m_dBH, std::sqrt(kD / Beta(e->m_dKh)), 1e-14);
    EXPECT_EQ(e->m_dRelaxFactor, 1.0);

    // The formula kH0·(BH/0.3)^(-3/4), evaluated with the engine's own BH, should already sit on
    // the fixed point.
    const double normal = kH0 * std::pow(e->m_dBH / 0.3, -0.75);
    EXPECT_NEAR(normal, kH, 0.002);
    EXPECT_DOUBLE_EQ(e->LayerArray1()[0], normal);
    // Array 2 carries 2·kH times the layer's third value (0.5 here), array 3 carries 2·kH; with no
    // relaxation arrays 4 to 6 repeat arrays 1 to 3.
    EXPECT_DOUBLE_EQ(e->LayerArray2()[0], 2.0 * normal * 0.5);
    EXPECT_DOUBLE_EQ(e->LayerArray3()[0], 2.0 * normal);
    for (int a = 0; a < 3; ++a)
        EXPECT_DOUBLE_EQ(e->m_apLayerKh[a + 3][0], e->m_apLayerKh[a][0]);

    // 30 m of pile is long: the springs are those of a semi-infinite pile.
    const double EI = kE * kI;
    // The head spring of a semi-infinite pile, K1 = 4EIβ³, with the β of the first layer.
    const double b = e->m_dLayerBeta[0][0];
    EXPECT_NEAR(e->m_dK1[0], 4.0 * EI * b * b * b, 1e-9 * e->m_dK1[0]);
}

TEST(SubgradeReaction, GravitationalUnitsReportCentimetres) {
    const double E0 = 28.0; // kgf/cm2
    PileRecord r;
    Design(r, {{30.0, E0, 1.0}});
    r.Units(0);
    r->m_dYoung = kE / 9.80665 * 1.0;
    auto e = MakeEngine(r);
    ASSERT_EQ(e->SetupSubgradeReaction(0, 0.0, 1, 0), 0);
    const double kH = AnalyticKh(E0 / 30.0, kD, kE / 9.80665, kI, false);
    EXPECT_NEAR(e->m_dKh, kH, 2e-5);
    const double beta = std::pow(e->m_dKh * 1000.0 * kD / (4.0 * kE / 9.80665 * kI), 0.25);
    // The engine reports β per cm and BH in cm, hence the division by 100 and the multiplication
    // by 100.
    EXPECT_NEAR(e->m_dBeta, beta / 100.0, 1e-12);
    EXPECT_NEAR(e->m_dBH, 100.0 * std::sqrt(kD / beta), 1e-9);
}

TEST(SubgradeReaction, AveragesOverTheDepthOneOverBeta) {
    struct Case {
        const char* why;
        std::vector<Layer> layers;
    };
    const Case cases[] = {
        {"soft over stiff, 1/β in the second layer",
         {{1.5, 1400.0, 1.0}, {3.0, 14000.0, 1.0}, {30.0, 28000.0, 1.0}}},
        {"stiff over soft", {{1.0, 28000.0, 1.0}, {30.0, 2800.0, 1.0}}},
        {"1/β below the layers: the last continues", {{0.5, 2800.0, 1.0}, {0.5, 5600.0, 1.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        PileRecord r;
        Design(r, c.layers);
        auto e = MakeEngine(r);
        ASSERT_EQ(e->SetupSubgradeReaction(0, 0.0, 1, 0), 0);
        // The expected depth comes from an independent bisection of the same condition; the engine
        // must agree within 1e-3 relative.
        const double x = SolveDepth(c.layers, 30.0);
        const double mean = MeanKh0(c.layers, x);
        EXPECT_NEAR(e->m_dE0Avg, mean * 0.3, 1e-3 * mean * 0.3);
        EXPECT_NEAR(e->m_dKh, AnalyticKh(mean, kD, kE, kI, true), 1e-3 * e->m_dKh);
        EXPECT_NEAR(1.0 / e->m_dBeta, x, 1e-3);
    }
}

// The shared bisection hands back the depth it converged at, not the first estimate it was
// given: the layer means of the bearing engine run over that depth.
TEST(SubgradeReaction, BisectionReturnsTheConvergedDepth) {
    const std::vector<Layer> layers{{1.5, 1400.0, 1.0}, {3.0, 14000.0, 1.0}, {30.0, 28000.0, 1.0}};
    // The first estimate uses only the top layer's kH0, which lies well away from the converged
    // depth.
    const double start = 1.0 / Beta(AnalyticKh(layers[0].e0 / 0.3, kD, kE, kI, true));
    AveragedKh result;
    ASSERT_TRUE(BisectAveragedKh(
        start, 30.0, false, [&](double x) { return MeanKh0(layers, x); }, kD, kE, kI, 1, 199, &result));
    const double x = SolveDepth(layers, 30.0);
    EXPECT_GT(std::fabs(start - x), 0.5); // several passes away from the first estimate
    EXPECT_NEAR(result.depth, x, 1e-3);
    // Exact equality shows the returned mean was taken at the returned depth, so depth and mean
    // come from the same pass.
    EXPECT_DOUBLE_EQ(result.averageKh0, MeanKh0(layers, result.depth));
    EXPECT_NEAR(result.kH, AnalyticKh(result.averageKh0, kD, kE, kI, true), 1e-3 * result.kH);
}

// Entering E0 with method 2 gives the same kH as a plate test of four times the E0, while the
// reported mean E0 stays as entered.
TEST(SubgradeReaction, BoreholeAndLabTestsTakeFourTimesE0) {
    PileRecord plate, borehole;
    Design(plate, {{30.0, 4 * 2800.0, 1.0}});
    Design(borehole, {{30.0, 2800.0, 1.0}});
    borehole.E0Method(2);
    auto e1 = MakeEngine(plate);
    auto e2 = MakeEngine(borehole);
    ASSERT_EQ(e1->SetupSubgradeReaction(0, 0.0, 1, 0), 0);
    const double kh1 = e1->m_dKh;
    ASSERT_EQ(e2->SetupSubgradeReaction(0, 0.0, 1, 0), 0);
    EXPECT_DOUBLE_EQ(e2->m_dKh, kh1);
    EXPECT_NEAR(e2->m_dE0Avg, 2800.0, 1e-9);
}

TEST(SubgradeReaction, DisplacementRelaxation) {
    struct Case {
        const char* why;
        double D;
        double ratio;
        short noLiquefaction;
        short layerKind;
        double factor;
        bool onlyArray2;
    };
    // The factor is (ratio / 1 %)^(-1/2): 4 % gives 0.5; for D = 1.5 m, 5 % is 75 mm, capped at 50
    // mm against a 1 % reference of 15 mm, giving (0.05/0.015)^(-1/2) ≈ 0.548.
    const Case cases[] = {
        {"1 % is the reference: factor 1", 1.0, 1.0, 0, 1, 1.0, false},
        {"4 % halves the reaction", 1.0, 4.0, 0, 1, 0.5, false},
        {"5 % of 1.5 m is capped at 50 mm", 1.5, 5.0, 1, 1, std::pow(0.05 / 0.015, -0.5), false},
        {"liquefiable sand in liquefying ground: only the DE set", 1.0, 4.0, 0, 0, 0.5, true},
        {"sand in ground that does not liquefy: all three sets", 1.0, 4.0, 1, 0, 0.5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        PileRecord r;
        Design(r, {{30.0, 2800.0, 0.5}});
        r->m_dDiameter = c.D;
        r->m_dRelaxDispRatio = c.ratio;
        r->m_nNoLiquefaction = c.noLiquefaction;
        r->m_nRelaxLayerKind = c.layerKind;
        auto e = MakeEngine(r);
        ASSERT_EQ(e->SetupSubgradeReaction(0, 0.0, 1, 1), 0);
        EXPECT_NEAR(e->m_dRelaxFactor, c.factor, 1e-12);
        const double f = e->m_dRelaxFactor;
        // Arrays 4 to 6 hold the unrelaxed values and 1 to 3 the relaxed ones; in the only-array-2
        // case arrays 1 and 3 keep their unrelaxed values.
        double* a[6] = {e->LayerArray1(), e->LayerArray2(), e->LayerArray3(),
                        e->LayerArray4(), e->LayerArray5(), e->LayerArray6()};
        EXPECT_DOUBLE_EQ(a[1][0], a[4][0] * f);
        EXPECT_DOUBLE_EQ(a[0][0], c.onlyArray2 ? a[3][0] : a[3][0] * f);
        EXPECT_DOUBLE_EQ(a[2][0], c.onlyArray2 ? a[5][0] : a[5][0] * f);
    }
}

TEST(SubgradeReaction, PreBoringZoneWithoutReaction) {
    // Method 5 without skin friction within 1/β: the layers above 1/β lose their reaction and
    // the layer that holds 1/β is split there.
    PileRecord probe;
    Design(probe, {{30.0, 2800.0, 1.0}});
    auto p = MakeEngine(probe);
    ASSERT_EQ(p->SetupSubgradeReaction(0, 0.0, 1, 0), 0);
    // Both layers of every case are the same soil as this probe, so its 1/β is the depth where the
    // split is expected.
    const double z = 1.0 / p->m_dBeta;

    struct Case {
        const char* why;
        double firstThickness; // the rest of 30 m is a second layer of the same soil
        int layersAfter;
        int zeroLayers;
    };
    // With z + 1 the first layer holds 1/β and is split into 3; with z − 0.0005 the boundary is
    // within 0.001 of 1/β, so it is not split and only the first layer loses its reaction; with z
    // − 1 the second layer is split and two layers lose it.
    const Case cases[] = {
        {"1/β inside the first layer: split it", z + 1.0, 3, 1},
        {"1/β within 0.001 below a boundary: no split", z - 0.0005, 2, 1},
        {"1/β inside the second layer: split it", z - 1.0, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        PileRecord r;
        Design(r, {{c.firstThickness, 2800.0, 1.0}, {30.0 - c.firstThickness, 2800.0, 1.0}});
        r->m_nMethod = 5;
        r->m_nFriction1B = 0;
        auto e = MakeEngine(r);
        ASSERT_EQ(e->SetupSubgradeReaction(0, 0.0, 1, 0), 0);
        ASSERT_EQ(int{r->m_nLayers}, c.layersAfter); // packed field: compare a copy
        double top = 0.0;
        for (int i = 0; i < c.layersAfter; ++i) {
            if (i < c.zeroLayers) {
                EXPECT_EQ(e->LayerArray1()[i], 0.0) << "layer " << i;
            } else {
                EXPECT_GT(e->LayerArray1()[i], 0.0) << "layer " << i;
            }
            // Each piece of a split layer keeps the E0 of the layer it came from.
            EXPECT_EQ(double{r->m_aLayers[i].dE0}, 2800.0);
            top += r->m_aLayers[i].dThickness;
            // When a split happened, the thickness summed down to the last layer without reaction
            // ends exactly at 1/β.
            if (i == c.zeroLayers - 1 && c.layersAfter == 3) {
                EXPECT_NEAR(top, z, 1e-9);
            }
        }
        // Splitting keeps the total thickness at 30 m.
        EXPECT_NEAR(top, 30.0, 1e-9);
    }
}

TEST(SubgradeReaction, RefusesADesignItCannotCalculate) {
    struct Case {
        const char* why;
        std::function<void(PileRecord&)> damage;
    };
    const Case cases[] = {
        {"E0 = 0 in the only layer", [](PileRecord& r) { SetLayer(r.get(), 0, 30.0, 0.0, 1.0); }},
        {"E0 not entered", [](PileRecord& r) { SetLayer(r.get(), 0, 30.0, -1e200, 1.0); }},
        {"E0 = 0 in the top layer",
         [](PileRecord& r) {
             r.Layers({{2.0, 0.0, 1.0}, {28.0, 2800.0, 1.0}});
         }},
        {"E0 not entered below",
         [](PileRecord& r) {
             r.Layers({{2.0, 2800.0, 1.0}, {28.0, -1e200, 1.0}});
         }},
        {"D not a number", [](PileRecord& r) { r->m_dDiameter = std::nan(""); }},
        {"no layers", [](PileRecord& r) { r->m_nLayers = 0; }},
        {"E0 method not chosen", [](PileRecord& r) { r.E0Method(0); }},
        {"relaxation with a 0 % reference", [](PileRecord& r) { r->m_dRelaxDispRatio = 0.0; }},
        {"pre-boring with 1/β below the pile",
         [](PileRecord& r) {
             r.Layers({{1.0, 2800.0, 1.0}});
             r->m_nMethod = 5;
         }},
        {"pre-boring split without a free entry",
         [](PileRecord& r) {
             r.Layers(std::vector<Layer>(30, Layer{1.0, 2800.0, 1.0}));
             r->m_nMethod = 5;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        PileRecord r;
        Design(r, {{30.0, 2800.0, 1.0}});
        // The relaxation reference is made valid first, so each case fails only because of its own
        // damage.
        r->m_dRelaxDispRatio = 1.0;
        c.damage(r);
        auto e = MakeEngine(r);
        EXPECT_EQ(e->SetupSubgradeReaction(0, 0.0, 1, 1), kCalcFailed);
    }
}
