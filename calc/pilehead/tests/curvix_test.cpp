// The stand-in of the section library against an independent fibre calculation of the same
// circles (within 0.2 %), in SI and gravitational units, and input it cannot use.
#include "calc/pilehead/curvix.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace zeko;

namespace {

// Circle holds a section's geometry, bars and material values unscaled; Input multiplies only its
// stresses and moduli by s, so one circle serves both unit systems.
struct Circle {
    double diameter, cover, d12;
    int n1, n2;
    double a1, a2;
    double sck, Ec, fy, Ah, spacing, length, fyh;
};

// Every field is zeroed by memset before the named ones are set, so any field not listed reaches
// CurvixAI as 0; s scales fy, fyh, sck, Ec and the fixed Es of 200000, while lengths, areas and
// the axial force N pass unchanged.
CurvixSectionInput Input(const Circle& c, double s, double N) {
    CurvixSectionInput in;
    std::memset(&in, 0, sizeof in);
    in.m_nOne = 1;
    in.m_dMainYield = c.fy * s;
    in.m_dLateralYield = c.fyh * s;
    in.m_dCover = c.cover;
    in.m_dLayerDistance = c.d12;
    in.m_dSigmaCk = c.sck * s;
    in.m_dEc = c.Ec * s;
    in.m_dEs = 200000.0 * s;
    in.m_dDiameter = c.diameter;
    in.m_nBars1 = static_cast<int16_t>(c.n1);
    in.m_nBars2 = static_cast<int16_t>(c.n2);
    in.m_dBarArea1 = c.a1;
    in.m_dBarArea2 = c.a2;
    in.m_dLateralArea = c.Ah;
    in.m_dLateralSpacing = c.spacing;
    in.m_dLateralLength = c.length;
    in.m_dAxialForce = N;
    return in;
}

// Positional values follow Circle's field order: kOneLayer has diameter 120, cover 15 and 24 bars
// of area 5.067 in the first layer, with layer distance, second-layer count and area all 0.
const Circle kOneLayer{120, 15, 0, 24, 0, 5.067, 0, 24, 25000, 345, 1.267, 15, 100, 345};
const Circle kTwoLayers{150, 15, 10, 30, 30, 6.424, 6.424, 30, 28000, 390, 1.986, 15, 130, 345};

TEST(Curvix, YieldMomentAgainstAnIndependentFibreCalculation) {
    struct Row {
        const char* what;
        Circle c;
        double s, N;
        double My, phi; // phi 0: not compared
    };
    // The rows tie the cases together: pulling the one-layer circle by 2000 kN lowers My from
    // 1302.5 to 538.9, and the gravitational row's 132.82 is 1302.5 divided by about 9.807 while
    // its curvature stays 0.0024059.
    const Row rows[] = {
        {"one layer, N 0", kOneLayer, 100, 0, 1302.5, 0.0024059},
        {"one layer, pulled 2000 kN", kOneLayer, 100, -2000, 538.9, 0},
        {"one layer, gravitational units", kOneLayer, 1, 0, 132.82, 0.0024059},
        {"two layers", kTwoLayers, 100, 0, 5148.5, 0.0022452},
    };
    for (const Row& row : rows) {
        CurvixSectionInput in = Input(row.c, row.s, row.N);
        CurvixSectionOutput out;
        // A return of 0 is required before any result is read; ASSERT ends the test at the first
        // row that fails.
        ASSERT_EQ(CurvixAI("", 0, 0, &in, &out), 0) << row.what;
        // The tolerance is 0.2 % of the expected value, e.g. ±2.605 around 1302.5.
        EXPECT_NEAR(out.m_dYieldMoment, row.My, row.My * 0.002) << row.what;
        if (row.phi != 0) {
            EXPECT_NEAR(out.m_dYieldCurvature, row.phi, row.phi * 0.002) << row.what;
        }
        // m_dOut1 must come back exactly 0, and the axial force in the input must still equal the
        // row's N after the call.
        const double out1 = out.m_dOut1;
        const double N = in.m_dAxialForce;
        EXPECT_EQ(out1, 0.0) << row.what;
        EXPECT_EQ(N, row.N) << row.what; // left as found
    }
}

// Each row starts from the valid one-layer SI input, spoils one field, and requires a return of 1
// with both results set to exactly -1e200.
TEST(Curvix, InputItCannotUse) {
    struct Row {
        const char* what;
        void (*spoil)(CurvixSectionInput&);
    };
    // A cover of 70 exceeds the radius of 60 of the 120 diameter; -1e200 serves as the unset
    // force, the same value the results carry on failure.
    const Row rows[] = {
        {"no diameter", [](CurvixSectionInput& in) { in.m_dDiameter = 0; }},
        {"no bars", [](CurvixSectionInput& in) { in.m_nBars1 = 0; }},
        {"no bar area", [](CurvixSectionInput& in) { in.m_dBarArea1 = -9999; }},
        {"no Es", [](CurvixSectionInput& in) { in.m_dEs = 0; }},
        {"not finite", [](CurvixSectionInput& in) { in.m_dSigmaCk = std::nan(""); }},
        {"unset force", [](CurvixSectionInput& in) { in.m_dAxialForce = -1e200; }},
        {"a cover beyond the radius", [](CurvixSectionInput& in) { in.m_dCover = 70; }},
        {"a compression no section carries", [](CurvixSectionInput& in) { in.m_dAxialForce = 1e9; }},
    };
    for (const Row& row : rows) {
        CurvixSectionInput in = Input(kOneLayer, 100, 0);
        row.spoil(in);
        CurvixSectionOutput out;
        EXPECT_EQ(CurvixAI("", 0, 0, &in, &out), 1) << row.what;
        const double My = out.m_dYieldMoment;
        const double phi = out.m_dYieldCurvature;
        EXPECT_EQ(My, -1e200) << row.what;
        EXPECT_EQ(phi, -1e200) << row.what;
    }
}

} // namespace
