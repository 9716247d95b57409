// The cut-off resistance of one PHC pile head worked by hand: ring and filling geometry, the
// ring's steel with the class share, the body's shear on the rectangle and on the ring area,
// the filling's shear with its reinforcement-ratio and effective-depth factors, the SI scaling
// of the stored record; and which head-force set each check takes in the three head modes.
#include "calc/section/engine/danmen_calc.hpp"

#include "calc/section/engine/circle_section.hpp"
#include "calc/section/engine/tests/cutoff_fixture.hpp"
#include "engine/section_props.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

using namespace zeko;
using namespace zeko::test;

namespace {

// The shared head with the spiral bars of shear method 2.
struct Head : CutoffHead {
    // The spiral fields are written after the base constructor has built the engine and found the
    // M1/2 depth; the method-2 row expects 71.33 in its result, so CalcCutoffResistance reads them
    // from the record when it runs.
    Head(int headFix, int state, int method, int rect) : CutoffHead(headFix, state, method, rect) {
        CDesignRecord* r = design.get();
        r->m_dCutoffSpiralArea = 71.33;
        r->m_dCutoffSpiralPitch = 100.0;
        r->m_dCutoffSpiralAllow = 180.0;
        r->m_dCutoffSpiralAllowEq = 200.0;
    }
};

// Axial force, moment and shear of set A, then of set B, in the order ForcesAtDepth hands them
// back.
struct Forces {
    double nA, mA, sA, nB, mB, sB;
};
// Depth in m below the head (0 is the head, 2.0 the check range); a refused depth fails the test
// and leaves the zero-initialised values.
Forces At(CDanmenCalc& e, double depth) {
    Forces f{};
    EXPECT_TRUE(e.ForcesAtDepth(depth, &f.nA, &f.mA, &f.sA, &f.nB, &f.mB, &f.sB));
    return f;
}

// The geometry of the head (cm).
constexpr double R = 30.0, ri = 21.0, rs = 25.0, rf = 16.0;
// Ring area in cm² for 60 cm outer and 42 cm inner diameter: π/4·1836 ≈ 1442 cm².
const double Ac = kPi / 4.0 * (60.0 * 60.0 - 42.0 * 42.0);
// Section modulus of the ring in cm³ from (D⁴−d⁴)/D: (12 960 000 − 3 111 696)/60 ≈ 164 138, times
// the coefficient ≈ 16 114 cm³.
const double Zc = 0.09817477042468094 * (std::pow(60.0, 4) - std::pow(42.0, 4)) / 60.0;
// Twelve D13 bars of 1.267 cm² (15.20 cm²) plus the 1 % class share of the ring (14.42 cm²), about
// 29.62 cm² in all.
const double As = 12 * 1.267 + 0.01 * Ac;
// Eight D16 filling bars of 1.986 cm², 15.888 cm².
const double Asf = 8 * 1.986;

TEST(CutoffResistance, OnePileHeadByHand) {
    struct Row {
        const char* why;
        int method, rect;
    } rows[] = {
        {"concrete alone on the rectangle", 1, 0},
        {"concrete alone on the ring area", 1, 1},
        {"with spiral bars: the body always on the rectangle", 2, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        Head h(1, 2, row.method, row.rect); // fixed head, load state 2 (factor 1.15)
        const double f = 1.15;
        double Mr = 0.0, Sr = 0.0;
        const int result = h->CalcCutoffResistance(&Mr, &Sr);
        const CutoffResult& c = h->m_Cutoff;

        // Both checks take set A at the head.
        const Forces head = At(*h.e, 0.0);
        // Source 0: both the bending and the shear check take set A.
        EXPECT_EQ(c.m_dForceSource, 0.0);
        EXPECT_EQ(c.m_dAxial, head.nA);
        EXPECT_EQ(c.m_dMoment, head.mA);
        EXPECT_EQ(c.m_dShear, head.sA);

        // Geometry and steel, in mm and mm2 (SI).
        EXPECT_DOUBLE_EQ(c.m_dOuterRadius, 300.0);
        EXPECT_DOUBLE_EQ(c.m_dInnerRadius, 210.0);
        // Bar radius 250 mm is the 300 mm face less the 5 cm cover, as rs = 25 cm; rf = 16 cm is
        // ri less the 5 cm layer gap.
        EXPECT_DOUBLE_EQ(c.m_dBarRadius, 250.0);
        EXPECT_NEAR(+h.design->m_dBarArea, As, 1e-9);
        // Areas go from cm² to mm² by ×100, radii from cm to mm by ×10.
        EXPECT_NEAR(c.m_dRingBarArea, As * 100.0, 1e-7);
        EXPECT_NEAR(c.m_dFillBarArea, Asf * 100.0, 1e-7);
        EXPECT_NEAR(c.m_dRingArea, Ac * 100.0, 1e-7);
        EXPECT_EQ(c.m_dSteelShareRatio, 0.01);

        // Ring: the annulus in kgf and cm, its moment back in kN·m.
        CircleStressResult ring{};
        // The ring routine takes the axial force divided by 10 and the allowances multiplied by
        // 10, each allowance already raised by the factor f.
        double ringMr = 0.0, so, ta;
        const int ringResult =
            AnnularSectionResistingMoment(ri, R, rs, 15.0, &ringMr, head.nA / 10.0, As, f * 40.0 * 10.0,
                                          f * 180.0 * 10.0, &so, &ta, &ring, kPilePhc);
        // The engine's result is the ring routine's code, so a failed ring check shows in
        // CalcCutoffResistance's return.
        EXPECT_EQ(result, ringResult);
        // The ring moment is multiplied by 10 to give kN·m only when the ring routine returns 0;
        // otherwise the stored moment is 0.
        EXPECT_NEAR(c.m_dRingMr, ringResult == 0 ? ringMr * 10.0 : 0.0, 1e-9);
        EXPECT_NEAR(c.m_aSection[8][0], ring.m_dSigmaC / 10.0, 1e-9);
        EXPECT_NEAR(c.m_aSection[4][0], ring.m_dMomentSum * 10.0, 1e-9);

        // Filling: the solid circle with stresses in N/cm2, its moment directly in kN·m.
        CircleStressResult fill{};
        double fillMr = 0.0;
        // The filling takes no axial force, and its allowances are multiplied by 100 into N/cm².
        CircularSectionResistingMoment(ri, 15.0, rf, &fillMr, 0.0, Asf, 100.0 * f * 8.0, 100.0 * f * 180.0,
                                       100.0 * 0.5, &fill);
        EXPECT_NEAR(c.m_dFillMr, fillMr, 1e-9);
        EXPECT_EQ(c.m_aSection[1][1], 100000.0);
        EXPECT_NEAR(c.m_aSection[9][1], fill.m_dSigmaS / 100.0, 1e-9);
        // The resisting moment is the ring's and the filling's added.
        EXPECT_NEAR(Mr, c.m_dRingMr + fillMr, 1e-9);

        // Body shear.
        const double cN =
            h->ShearFactorByAxialForce(head.mA * 1e6, head.nA * 1000.0, Ac * 100.0, Zc * 1000.0);
        EXPECT_EQ(c.m_dCn, cN);
        // 0.85 × 1.15 × 100 = 97.75 N/cm².
        const double tau = 0.85 * f * 100.0; // N/cm2
        // Width of the equivalent square ring: √(π·30²) − √(π·21²) ≈ 53.17 − 37.22 = 15.95 cm.
        const double b = std::sqrt(kPi * R * R) - std::sqrt(kPi * ri * ri);
        // Effective depth: 53.17/2 + 2√2/π·25 ≈ 26.59 + 22.51 = 49.10 cm.
        const double d = std::sqrt(kPi * R * R) / 2.0 + 2.0 * std::sqrt(2.0) / kPi * rs;
        double body = 0.0;
        // Only concrete alone on the ring area leaves the rectangle's width and the concrete share
        // at zero.
        if (row.method == 1 && row.rect == 1) {
            body = cN * tau * kPi * (R * R - ri * ri) / 1000.0;
            EXPECT_EQ(c.m_dRingWidth, 0.0);
            EXPECT_EQ(c.m_dRingSc, 0.0);
        } else {
            body = cN * tau * b * d / 1000.0;
            EXPECT_NEAR(c.m_dRingWidth, b * 10.0, 1e-9);
            EXPECT_NEAR(c.m_dRingDepth, d * 10.0, 1e-9);
        }
        if (row.method == 2) {
            const double sigmaW = f * 180.0;
            // Spiral share: area × allowance × depth over the pitch of 100 mm taken as 10 cm, then
            // /1000 for kN.
            const double Ss = 71.33 * sigmaW * d / (1.15 * 100.0 / 10.0) / 1000.0;
            EXPECT_NEAR(c.m_dRingSc, body, 1e-9);
            EXPECT_NEAR(c.m_dRingSs, Ss, 1e-9);
            EXPECT_EQ(c.m_dSpiralAllow, sigmaW);
            body += Ss;
        }
        EXPECT_NEAR(c.m_dRingSr, body, 1e-9);

        // Filling shear.
        const double bf = std::sqrt(kPi * ri * ri);
        const double df = 2.0 * std::sqrt(2.0) / kPi * rf + bf / 2.0;
        // Half the filling bars count: 7.944/(33.02·37.22)·100 ≈ 0.646 %, so cpt ≈ 1.288 and ce ≈
        // 1.383.
        const double pt = Asf / 2.0 / (df * bf) * 100.0;
        const double cpt = 0.6 * (pt - 0.5) + 1.2;
        const double ce = (0.3 - df / 100.0) * 0.5714285714285715 + 1.4;
        EXPECT_NEAR(c.m_dCpt, cpt, 1e-12);
        EXPECT_NEAR(c.m_dCe, ce, 1e-12);
        // Rectangle bf·df for rect 0, the full circle π·ri² for rect 1.
        const double fillSr = row.rect == 0 ? 100.0 * cpt * ce * f * 0.5 * bf * df / 1000.0
                                            : 100.0 * cpt * ce * f * 0.5 * kPi * ri * ri / 1000.0;
        EXPECT_NEAR(c.m_dFillSr, fillSr, 1e-9);
        // The filling width is recorded only on the rectangle.
        EXPECT_EQ(c.m_dFillWidth, row.rect == 0 ? bf * 10.0 : 0.0);
        EXPECT_NEAR(Sr, body + fillSr, 1e-9);
        EXPECT_EQ(c.m_dSr, Sr);

        EXPECT_DOUBLE_EQ(c.m_dRingConcAllow, f * 40.0);
        EXPECT_DOUBLE_EQ(c.m_dBarAllow, f * 180.0);
        EXPECT_DOUBLE_EQ(c.m_dFactor, f);
        EXPECT_EQ(c.m_dKey, 0.0);
        EXPECT_EQ(c.m_dSlot29, 0.0);
        EXPECT_EQ(c.m_dSlot44, 0.0);
    }
}

TEST(CutoffResistance, FillingShearUnderEarthquakeStates) {
    // Factor 1.5: the level-1 value unfactored; 1.65 (state 7): the normal value times 1.65.
    const struct {
        int state;
        double tau;
    } rows[] = {{6, 0.75}, {7, 1.65 * 0.5}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.state);
        Head h(1, row.state, 1, 1);
        double Mr, Sr;
        EXPECT_NE(h->CalcCutoffResistance(&Mr, &Sr), kCalcFailed);
        const CutoffResult& c = h->m_Cutoff;
        // rect is 1 here, so the filling shear is taken on the circle π·ri².
        EXPECT_NEAR(c.m_dFillSr, 100.0 * c.m_dCpt * c.m_dCe * row.tau * kPi * ri * ri / 1000.0, 1e-9);
    }
}

TEST(CutoffResistance, ForceSetsByHeadMode) {
    {
        SCOPED_TRACE("hinged head only: bending at the check range, shear at the head");
        Head h(2, 1, 1, 0);
        double Mr, Sr;
        EXPECT_NE(h->CalcCutoffResistance(&Mr, &Sr), kCalcFailed);
        const Forces range = At(*h.e, 2.0);
        const Forces head = At(*h.e, 0.0);
        const CutoffResult& c = h->m_Cutoff;
        // Source 11: the moment comes from set B at the check range and the shear from set B at
        // the head; the axial force 700 is the hinged one in the cell.
        EXPECT_EQ(c.m_dForceSource, 11.0);
        EXPECT_EQ(c.m_dAxial, 700.0);
        EXPECT_EQ(c.m_dMoment, range.mA);
        EXPECT_EQ(c.m_dShear, head.sA);
        EXPECT_EQ(c.m_dCn,
                  h->ShearFactorByAxialForce(range.mA * 1e6, 700.0 * 1000.0, Ac * 100.0, Zc * 1000.0));
    }
    // Cell index 1 is the fixed head's H, 2 the head moment and 5 the hinged H; the tens digit of
    // the source picks the moment set, the units digit the shear set.
    struct Row {
        const char* why;
        double headMoment, fixedH, hingedH;
        double source;
    } rows[] = {
        {"both heads, the fixed head governs both", -150.0, 100.0, 90.0, 0.0},
        {"the hinged moment at the range is larger", -5.0, 100.0, 90.0, 10.0},
        {"the hinged shear at the head is larger", -300.0, 100.0, 110.0, 1.0},
        {"both from the hinged head", -5.0, 100.0, 110.0, 11.0},
        {"a hinged shear larger by exactly 0.0001 keeps the fixed head", -150.0, 0.0, 0.0001, 0.0},
        {"a hinged shear larger by more than 0.0001", -150.0, 0.0, 0.00011, 1.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        Head h(3, 1, 1, 0);
        double* cell = h->m_aHeadForces[0][0].d;
        cell[1] = row.fixedH;
        cell[2] = row.headMoment;
        cell[5] = row.hingedH;
        double Mr, Sr;
        EXPECT_NE(h->CalcCutoffResistance(&Mr, &Sr), kCalcFailed);
        const CutoffResult& c = h->m_Cutoff;
        EXPECT_EQ(c.m_dForceSource, row.source);
        const Forces range = At(*h.e, 2.0);
        const Forces head = At(*h.e, 0.0);
        EXPECT_EQ(c.m_dMoment, row.source >= 10.0 ? range.mB : head.mA);
        EXPECT_EQ(c.m_dAxial, row.source >= 10.0 ? 700.0 : 800.0);
        // Units digit 1 means set B's head shear; the hinged shear must exceed the fixed one by
        // more than 0.0001 to take it.
        EXPECT_EQ(c.m_dShear, std::fmod(row.source, 10.0) == 1.0 ? head.sB : head.sA);
    }
}

// Case 77 lies outside the case tables: the call fails and both outputs become not entered, even
// though they start at 1.
TEST(CutoffResistance, CaseOutsideTheTablesComputesNothing) {
    Head h(1, 1, 1, 0);
    h->m_nCase = 77;
    double Mr = 1.0, Sr = 1.0;
    EXPECT_EQ(h->CalcCutoffResistance(&Mr, &Sr), kCalcFailed);
    EXPECT_EQ(Mr, kNotEntered);
    EXPECT_EQ(Sr, kNotEntered);
}

} // namespace
