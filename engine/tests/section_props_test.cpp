// Section properties by pile kind against hand-worked values, the not-entered rules, and the
// deformed-bar table.
#include "engine/section_props.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace zeko;

namespace {
// The not-entered marker, passed as an input and expected back as the result.
constexpr double kNot = -1e200;
// Factor of the ring formula I = π/64 · (Do⁴ − Di⁴) used by the expected values.
constexpr double k = 0.04908738521234047; // π/64
double P4(double v) {
    return v * v * v * v;
}
} // namespace

TEST(PileMomentOfInertia, ByKind) {
    struct Case {
        const char* why;
        short kind;
        double D, c, t, ts, n;
        double I;
    };
    // Thicknesses are entered in mm and diameters in m: the steel pipe loses 2c = 0.002 outside
    // (0.998) and 2t = 0.024 inside (0.976), the RC ring 0.6 − 0.2 = 0.4, the SC steel ring spans
    // 0.598 to 0.582 and its concrete 0.582 to 0.6 − 0.18 = 0.42.
    const Case cases[] = {
        {"steel pipe with corrosion", 1, 1.0, 1.0, 12.0, kNot, kNot, k * (P4(0.998) - P4(0.976))},
        {"RC hollow section", 2, 0.6, kNot, 100.0, kNot, kNot, k * (P4(0.6) - P4(0.4))},
        {"PHC hollow section", 3, 0.5, kNot, 80.0, kNot, kNot, k * (P4(0.5) - P4(0.34))},
        {"cast-in-place needs only D", 4, 1.2, kNot, kNot, kNot, kNot, k * P4(1.2)},
        {"H-steel size code 4, whatever c and t", 5, 4.0, 3.0, 9.0, kNot, kNot, 2.02e-04},
        {"H-steel size code outside the table", 5, 7.0, kNot, kNot, kNot, kNot, 0.0},
        {"SC: concrete ring plus n steel rings", 6, 0.6, 1.0, 90.0, 9.0, 6.0,
         k * (P4(0.582) - P4(0.42)) + 6.0 * k * (P4(0.598) - P4(0.582))},
        {"steel-pipe soil-cement", 7, 0.8, 1.0, kNot, 12.0, kNot, k * (P4(0.798) - P4(0.776))},
        {"unknown kind", 9, 1.0, 1.0, 1.0, 1.0, 1.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // An absolute tolerance of 1e-15 fits moments of inertia of order 1e-2 m⁴ and smaller.
        EXPECT_NEAR(PileMomentOfInertia(c.kind, c.D, c.c, c.t, c.ts, c.n), c.I, 1e-15);
    }
}

TEST(PileMomentOfInertia, NotEnteredInputsGiveNotEntered) {
    struct Case {
        const char* why;
        short kind;
        double D, c, t, ts, n;
    };
    const Case cases[] = {
        {"no diameter", 4, kNot, 0, 0, 0, 0},
        {"steel pipe without t", 1, 1.0, 1.0, kNot, 0, 0},
        {"steel pipe without c", 1, 1.0, kNot, 12.0, 0, 0},
        {"RC without t", 2, 0.6, 0, kNot, 0, 0},
        {"SC without ts", 6, 0.6, 1.0, 90.0, kNot, 6.0},
        {"SC without n", 6, 0.6, 1.0, 90.0, 9.0, kNot},
        {"soil-cement without c", 7, 0.8, kNot, 0, 12.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Missing any one input the kind needs gives exactly the marker, not a partial result.
        EXPECT_EQ(PileMomentOfInertia(c.kind, c.D, c.c, c.t, c.ts, c.n), kNot);
    }
}

TEST(PileYoungModulus, ByKindAndUnits) {
    // Indexed by kind − 1; unit flag 1 gives the SI value, 0 the gravitational one, and kind 0
    // gives the marker.
    const double si[] = {2.0e8, 3.1e7, 4.0e7, 2.5e7, 2.0e8, 3.5e7, 2.0e8};
    const double grav[] = {2.1e7, 3.1e6, 4.0e6, 2.5e6, 2.1e7, 3.5e6, 2.1e7};
    for (short kind = 1; kind <= 7; ++kind) {
        EXPECT_EQ(PileYoungModulus(kind, 1), si[kind - 1]) << "kind " << kind;
        EXPECT_EQ(PileYoungModulus(kind, 0), grav[kind - 1]) << "kind " << kind;
    }
    EXPECT_EQ(PileYoungModulus(0, 1), kNot);
}

TEST(RebarArea, NominalAreaAndPerimeter) {
    struct Case {
        short designation;
        double area, perimeter;
    };
    // Designation 0 gives zeros and a designation outside the table (24) gives -9999 for the area
    // and -999 for the perimeter.
    const Case cases[] = {
        {10, 0.7133, 3.0}, {25, 5.067, 8.0}, {51, 20.27, 16.0}, {0, 0.0, 0.0}, {24, -9999.0, -999.0},
    };
    for (const Case& c : cases) {
        double perimeter = 0.0;
        EXPECT_EQ(RebarArea(c.designation, &perimeter), c.area) << "D" << c.designation;
        EXPECT_EQ(perimeter, c.perimeter) << "D" << c.designation;
    }
    // A null perimeter pointer is accepted and only the area is returned.
    EXPECT_EQ(RebarArea(19, nullptr), 2.865);
}

TEST(UncalledSectionHelpers, KeepTheirForms) {
    const double pi = 3.14159265358979;
    // Areas are expected in cm² (× 1e4) and section moduli in cm³ (× 1e6); H-steel kind 5 takes
    // its area from the table by size code.
    EXPECT_NEAR(PileSectionAreaByKind(3, 0.5, 0, 80.0), pi / 4 * (0.25 - 0.34 * 0.34) * 1e4, 1e-9);
    EXPECT_NEAR(PileSectionModulusByKind(2, 0.6, 0, 100.0), pi / (32 * 0.6) * (P4(0.6) - P4(0.4)) * 1e6,
                1e-9);
    EXPECT_EQ(PileSectionAreaByKind(5, 2.0, 0, 0), 63.53);
    EXPECT_EQ(PileSectionModulusByKind(6, 0.6, 0, 0), 0.0);
    EXPECT_DOUBLE_EQ(RoundTimes2p5(1.23), 3.1); // 30.75 → 31.2501 → 31 → 3.1
}
