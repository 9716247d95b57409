// Section values and factored allowables per pile kind, against hand values: ring areas and
// moduli from the dimensions, the increase factor of each load state, the 27.0 rule of PHC
// concrete, the cast-in-place factor of states 5 and 6, the H-steel axis by direction, the SC
// variants; and the three shear correction factors at their break points.
#include "calc/section/engine/danmen_calc.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

using namespace zeko;

namespace {

// Owns a one-case record for the given pile kind and load state, and the section calculation built
// on it. rec is declared before e, so e is destroyed first and the calculation never outlives the
// record it was handed.
struct Engine {
    std::unique_ptr<CDesignRecord> rec = CDesignRecord::Create();
    std::unique_ptr<CDanmenCalc> e;

    // A design of pile kind `kind` whose case 0 (direction `direction`) has load state `state`.
    Engine(int kind, int state, const std::function<void(CDesignRecord&)>& setup = {}, int direction = 1) {
        CDesignRecord& r = *rec;
        r.m_nPileKind = static_cast<int16_t>(kind);
        // These defaults are written before setup runs, so a test's setup can still override any
        // of them; ConstructionDefaults sets head fixity 3 this way.
        r.m_nHeadFix = 1;
        r.m_nCases = 1;
        r.m_aCases[0].m_nDirection = static_cast<int16_t>(direction);
        r.m_aCases[0].m_nSpringCase = 1;
        r.m_aCaseCodes[0].m_nCode = static_cast<int16_t>(state);
        if (setup)
            setup(r);
        // The pages keep No. 0's table entries equal to the fields they show.
        r.m_aPileClass[0] = r.m_nPileClass;
        r.m_aThickness[0] = r.m_dThickness;
        r.m_aPipeThickness[0] = r.m_dPipeThickness;
        r.m_aCorrosion[0] = r.m_dCorrosion;
        // The calculation is built only once the record is final. ConstructionDefaults shows it
        // takes head fixity, prestress, corrosion and pile class at construction, without any
        // ComputeCase call.
        e = std::make_unique<CDanmenCalc>(rec.get());
        // Case 0 and pile 0 are the only ones the record fills, since m_nCases is 1.
        e->m_nCase = 0;
        e->m_nPile = 0;
    }
    // Lets a test reach the calculation's members as e->… while e names the Engine.
    CDanmenCalc* operator->() { return e.get(); }
};

// Area of a ring with outer and inner diameters Do and Di. For Do 99.8 and Di 97.6 it is π/4 ×
// 434.28 ≈ 341.08, the 341.1 the steel-pipe test expects.
double Ring(double Do, double Di) {
    return kPi / 4.0 * (Do * Do - Di * Di);
}
// Section modulus of the same ring: the second moment π/64·(Do⁴−Di⁴) divided by Do/2.
double RingZ(double Do, double Di) {
    return kPi / 32.0 * (std::pow(Do, 4) - std::pow(Di, 4)) / Do;
}

TEST(SectionValues, SteelPipe) {
    // A 1.0 m pipe is 100 cm. The 1 mm corrosion comes off the outside only (Do = 100 − 2×0.1 =
    // 99.8) and the 12 mm wall sets the inside (Di = 100 − 2×1.2 = 97.6). m_dSecThickness keeps
    // the uncorroded 12.
    Engine e(kPileSteelPipe, 5, [](CDesignRecord& r) {
        r.m_dDiameter = 1.0;
        r.m_dThickness = 12.0;
        r.m_dCorrosion = 1.0;
        r.m_dSteelAllow = 140.0;
        r.m_dAllowShear = 80.0;
    });
    // A first argument of 1 takes the constants from the record; PhcFromTheZone passes 0 to take
    // the zone's instead.
    e->ComputeCase(1, 0);
    EXPECT_NEAR(e->m_dSecArea, 341.1, 0.05);
    EXPECT_NEAR(e->m_dSecArea, Ring(99.8, 97.6), 1e-9);
    EXPECT_NEAR(e->m_dSecModulus, RingZ(99.8, 97.6), 1e-6);
    EXPECT_EQ(e->m_dSecThickness, 12.0);
    EXPECT_EQ(e->m_dSecPrestress, 0.0);
    // Load state 5 takes the steel factor 1.7.
    EXPECT_DOUBLE_EQ(e->m_dSecCompAllow, 1.7 * 140.0);
    EXPECT_DOUBLE_EQ(e->m_dSecTensionAllow, 1.7 * 140.0);
    EXPECT_DOUBLE_EQ(e->m_dSecShearAllow, 1.7 * 80.0);
}

TEST(SectionValues, SoilCementPipe) {
    // The steel pipe of the soil-cement pile is 80 cm, 79.8 after corrosion, and 80 − 2×1.0 = 78.0
    // inside. Load state 1 leaves 140 unfactored.
    Engine e(kPileSoilCement, 1, [](CDesignRecord& r) {
        r.m_dSteelPipeDiameter = 0.8;
        r.m_dPipeThickness = 10.0;
        r.m_dCorrosion = 1.0;
        r.m_dSteelAllow = 140.0;
    });
    e->ComputeCase(1, 0);
    EXPECT_NEAR(e->m_dSecArea, Ring(79.8, 78.0), 1e-9);
    EXPECT_EQ(e->m_dSecThickness, 10.0);
    EXPECT_DOUBLE_EQ(e->m_dSecCompAllow, 140.0);
}

TEST(SectionValues, PhcConcreteAllowable) {
    // Outside the normal state a base of exactly 27.0 is replaced by 80/3 before the factor: 80/3
    // × 1.5 = 40 in state 6 and 80/3 × 1.65 = 44 in state 7. A base of 27.1 is factored as it
    // stands, giving 40.65.
    struct Row {
        const char* why;
        double base;
        int state;
        double expected;
    } rows[] = {
        {"27.0 under state 6 counts as 80/3", 27.0, 6, 40.0},
        {"27.0 under state 7", 27.0, 7, 80.0 / 3.0 * 1.65},
        {"27.0 in the normal state", 27.0, 1, 27.0},
        {"27.1 is taken as it is", 27.1, 6, 27.1 * 1.5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        Engine e(kPilePhc, row.state, [&](CDesignRecord& r) { r.m_dConcAllow = row.base; });
        e->ComputeCase(1, 0);
        EXPECT_DOUBLE_EQ(e->m_dSecCompAllow, row.expected);
    }
}

TEST(SectionValues, PhcAllowablesByLoadState) {
    auto setup = [](CDesignRecord& r) {
        r.m_dConcAllow = 40.0;
        r.m_dAllowTension = 1.0;
        r.m_dAllowTensionEq = 5.0;
        r.m_dAllowShear = 0.85;
        r.m_dAllowShearHead = 1.275;
        r.m_dFillConcreteAllow = 8.0;
        r.m_dCutoffBarAllow = 180.0;
        r.m_dCutoffBarAllowEq = 200.0;
        r.m_nShearMethod = 2;
        r.m_dSpiralAllow = 100.0;
        r.m_dSpiralAllowEq = 120.0;
        r.m_dPrestress = 7.8;
        r.m_dThickness = 90.0;
    };
    // States 5 and 6 take the seismic entries: fill bar 200 and spiral 120 times 1.5, but head
    // shear 1.275 unfactored. Tension is 1.0 in state 5 and the seismic 5.0 in state 6, both
    // unfactored. State 7 factors the normal values by 1.65, except tension, which is the
    // unfactored 5.0. State 2 factors all four by 1.15.
    struct Row {
        int state;
        double tension, fillBar, shear, spiral, factor;
    } rows[] = {
        {2, 1.15 * 1.0, 1.15 * 180.0, 1.15 * 0.85, 1.15 * 100.0, 1.15},
        {5, 1.0, 1.5 * 200.0, 1.275, 1.5 * 120.0, 1.5},
        {6, 5.0, 1.5 * 200.0, 1.275, 1.5 * 120.0, 1.5},
        {7, 5.0, 1.65 * 180.0, 1.65 * 0.85, 1.65 * 100.0, 1.65},
        {9, 1.0, 180.0, 0.85, 100.0, 1.0}, // an unknown state counts as the normal one
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        Engine e(kPilePhc, row.state, setup);
        e->ComputeCase(1, 0);
        EXPECT_DOUBLE_EQ(e->m_dSecTensionAllow, row.tension);
        EXPECT_DOUBLE_EQ(e->m_dSecFillBarAllow, row.fillBar);
        EXPECT_DOUBLE_EQ(e->m_dSecShearAllow, row.shear);
        EXPECT_DOUBLE_EQ(e->m_dSecSpiralAllow, row.spiral);
        EXPECT_DOUBLE_EQ(e->m_dSecFactor, row.factor);
        // Prestress and thickness pass from the record unchanged in every state.
        EXPECT_EQ(e->m_dSecPrestress, 7.8);
        EXPECT_EQ(e->m_dSecThickness, 90.0);
    }
}

TEST(SectionValues, PhcFromTheZone) {
    Engine e(kPilePhc, 6);
    ZonePhcConstants& z = e->m_Zone;
    z.m_dPrestress = 4.0;
    z.m_dThickness = 100.0;
    z.m_dConcAllow = 27.0;
    z.m_dAllowTension = 0.0;
    z.m_dAllowTensionEq = 3.0;
    z.m_dAllowShear = 0.85;
    z.m_dAllowShearEq = 1.2;
    z.m_nShearMethod = 1;
    // A marker value: with shear method 1, ComputeCase must leave the spiral allowable untouched.
    e->m_dSecSpiralAllow = -5.0;
    e->ComputeCase(0, 0); // not from the record: the zone's constants
    // Taken from the zone, the prestress lands in m_dSecZonePrestress, not in m_dSecPrestress.
    EXPECT_EQ(e->m_dSecZonePrestress, 4.0);
    EXPECT_EQ(e->m_dSecThickness, 100.0);
    // The zone's base of 27.0 in state 6 becomes 80/3 × 1.5 = 40, as the record's would. Tension
    // and shear take the seismic entries 3.0 and 1.2 unfactored.
    EXPECT_DOUBLE_EQ(e->m_dSecCompAllow, 40.0);
    EXPECT_EQ(e->m_dSecTensionAllow, 3.0);
    EXPECT_EQ(e->m_dSecShearAllow, 1.2);
    EXPECT_EQ(e->m_dSecSpiralAllow, -5.0); // concrete alone: no spiral value
}

TEST(SectionValues, ConcreteFactorOfRcAndCastInPlace) {
    struct Row {
        const char* why;
        int kind, state;
        double factor;
    } rows[] = {
        {"cast-in-place, state 5", kPileCastInPlace, 5, 1.0},
        {"cast-in-place, state 6", kPileCastInPlace, 6, 1.0},
        {"cast-in-place, state 7", kPileCastInPlace, 7, 1.65},
        {"RC, state 5", kPileRc, 5, 1.5},
        {"RC, state 6", kPileRc, 6, 1.5},
    };
    // Cast-in-place piles report factor 1.0 in states 5 and 6, yet their allowables are still
    // scaled by 1.5 (8 × 1.5 = 12). Tension uses the seismic 200 in all three states, so state 7
    // gives 200 × 1.65 = 330.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        Engine e(row.kind, row.state, [](CDesignRecord& r) {
            r.m_dDiameter = 1.2;
            r.m_dThickness = 150.0;
            r.m_dConcAllow = 8.0;
            r.m_dAllowTension = 160.0;
            r.m_dAllowTensionEq = 200.0;
        });
        e->ComputeCase(1, 0);
        EXPECT_DOUBLE_EQ(e->m_dSecFactor, row.factor);
        EXPECT_DOUBLE_EQ(e->m_dSecCompAllow, 8.0 * (row.state == 7 ? 1.65 : 1.5));
        EXPECT_DOUBLE_EQ(e->m_dSecTensionAllow, 200.0 * (row.state == 7 ? 1.65 : 1.5));
        // Radius 60 is half the 1.2 m diameter in cm. The RC ring is 120 outside and 120 − 2×15 =
        // 90 inside for the 150 mm wall.
        EXPECT_EQ(e->m_dSecRadius, 60.0);
        if (row.kind == kPileRc) {
            EXPECT_NEAR(e->m_dSecArea, Ring(120.0, 90.0), 1e-9);
        }
    }
}

TEST(SectionValues, HSteelModulusByDirectionAndAxis) {
    struct Row {
        int strongAxis, direction;
        double modulus;
    } rows[] = {{0, 1, 900.0}, {0, 2, 300.0}, {1, 1, 300.0}, {1, 2, 900.0}};
    // Strong axis 0 gives direction 1 the strong modulus 900 and direction 2 the weak 300; axis 1
    // swaps them. Area and allowable come from the record unchanged.
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "axis " << row.strongAxis << " direction " << row.direction);
        Engine e(
            kPileHSteel, 1,
            [&](CDesignRecord& r) {
                r.m_nHStrongAxis = static_cast<int16_t>(row.strongAxis);
                r.m_dSectionModulus = 900.0;
                r.m_dModulusWeak = 300.0;
                r.m_dSectionArea = 118.4;
                r.m_dSteelAllow = 140.0;
            },
            row.direction);
        e->ComputeCase(1, 0);
        EXPECT_EQ(e->m_dSecModulus, row.modulus);
        EXPECT_EQ(e->m_dSecArea, 118.4);
        EXPECT_EQ(e->m_dSecCompAllow, 140.0);
    }
}

TEST(SectionValues, ScVariants) {
    auto setup = [](CDesignRecord& r) {
        r.m_dDiameter = 0.8;
        r.m_dPipeThickness = 9.0;
        r.m_dThickness = 110.0;
        r.m_dCorrosion = 1.0;
        r.m_dPipeArea = 222.0;
        r.m_dSectionArea = 1999.0;
        r.m_dConcAllow = 27.0;
        r.m_dSteelAllow = 140.0;
        r.m_dConcreteShear = 0.9;
        r.m_dAllowShear = 80.0;
        r.m_nScShearArea = 1;
    };
    // The concrete ring of the SC pile is 80 − 2×0.9 = 78.2 outside the 9 mm pipe and 80 − 2×11 =
    // 58.0 inside for the 110 mm wall. All three variants expect this modulus.
    const double Z = RingZ(78.2, 58.0);
    {
        SCOPED_TRACE("variant 0: the record's areas, shear on the concrete");
        Engine e(kPileSc, 5, setup);
        e->ComputeCase(1, 1);
        EXPECT_EQ(e->m_dSecArea, 222.0);
        EXPECT_EQ(e->m_dSecConcreteArea, 1999.0);
        EXPECT_NEAR(e->m_dSecModulus, Z, 1e-6);
        // Here 27.0 is also taken as 80/3, so state 5 gives 80/3 × 1.5 = 40. Shear on the concrete
        // gives 1.5 × 0.9.
        EXPECT_DOUBLE_EQ(e->m_dSecCompAllow, 40.0);
        EXPECT_DOUBLE_EQ(e->m_dSecTensionAllow, 1.5 * 140.0);
        EXPECT_DOUBLE_EQ(e->m_dSecPipeAllow, 1.5 * 140.0);
        EXPECT_DOUBLE_EQ(e->m_dSecShearAllow, 1.5 * 0.9);
    }
    {
        SCOPED_TRACE("variant 1: areas from the dimensions, shear on the pipe (steel factors)");
        Engine e(kPileSc, 5, [&](CDesignRecord& r) {
            setup(r);
            // Shear area 2 puts the shear on the pipe. That moves every factor to the steel 1.7 of
            // state 5, including the one applied to the concrete's 80/3.
            r.m_nScShearArea = 2;
        });
        e->ComputeCase(0, 1);
        // The pipe ring from the dimensions: 79.8 outside after the 1 mm corrosion, 80 − 2×0.9 =
        // 78.2 inside.
        EXPECT_NEAR(e->m_dSecArea, Ring(79.8, 78.2), 1e-9);
        EXPECT_NEAR(e->m_dSecConcreteArea, Ring(78.2, 58.0), 1e-9);
        EXPECT_NEAR(e->m_dSecModulus, Z, 1e-6);
        EXPECT_DOUBLE_EQ(e->m_dSecCompAllow, 1.7 * 80.0 / 3.0);
        EXPECT_DOUBLE_EQ(e->m_dSecTensionAllow, 1.7 * 140.0);
        EXPECT_DOUBLE_EQ(e->m_dSecShearAllow, 1.7 * 80.0);
    }
    {
        SCOPED_TRACE("variant 2: the lower PHC pile from the zone");
        Engine e(kPileSc, 7, setup);
        ZonePhcConstants& z = e->m_Zone;
        z.m_dPrestress = 8.0;
        z.m_dThickness = 100.0;
        z.m_dConcAllow = 40.0;
        z.m_dAllowTension = 1.0;
        z.m_dAllowTensionEq = 5.0;
        z.m_dAllowShear = 0.85;
        z.m_nShearMethod = 2;
        z.m_dSpiralAllow = 100.0;
        // Variant 2 reads prestress, thickness and allowables from m_Zone and scales them by 1.65
        // for state 7. The record's 27.0 and 110 mm do not show up in the results.
        e->ComputeCase(0, 2);
        EXPECT_EQ(e->m_dSecPrestress, 8.0);
        EXPECT_EQ(e->m_dSecThickness, 100.0);
        EXPECT_DOUBLE_EQ(e->m_dSecCompAllow, 1.65 * 40.0);
        EXPECT_DOUBLE_EQ(e->m_dSecTensionAllow, 1.65 * 1.0);
        EXPECT_DOUBLE_EQ(e->m_dSecShearAllow, 1.65 * 0.85);
        EXPECT_DOUBLE_EQ(e->m_dSecSpiralAllow, 1.65 * 100.0);
    }
}

TEST(SectionValues, UnknownPileKindChangesNothing) {
    // Kinds 0, 8 and −1 are not known pile kinds. The record's area and modulus pass through, the
    // allowables keep kNotEntered, and the radius stays 0 despite the 1.0 m diameter.
    for (int kind : {0, 8, -1}) {
        Engine e(kind, 5, [](CDesignRecord& r) {
            r.m_dSectionArea = 12.0;
            r.m_dSectionModulus = 34.0;
            r.m_dDiameter = 1.0;
        });
        e->ComputeCase(1, 0);
        EXPECT_EQ(e->m_dSecArea, 12.0);
        EXPECT_EQ(e->m_dSecModulus, 34.0);
        EXPECT_EQ(e->m_dSecCompAllow, kNotEntered);
        EXPECT_EQ(e->m_dSecShearAllow, kNotEntered);
        EXPECT_EQ(e->m_dSecRadius, 0.0);
    }
}

TEST(SectionValues, ConstructionDefaults) {
    Engine e(kPilePhc, 1, [](CDesignRecord& r) {
        r.m_nHeadFix = 3;
        r.m_nPileClass = 2;
        r.m_dPrestress = 7.8;
        r.m_dCorrosion = 1.0;
    });
    // ComputeCase is never called in this test, so every value checked is set by construction.
    EXPECT_EQ(e->m_nHeadMode, 3);
    EXPECT_EQ(e->m_dSecPrestress, 7.8);
    EXPECT_EQ(e->m_dSecCorrosion, 1.0);
    EXPECT_EQ(e->m_Zone.m_nClass, 2);
    EXPECT_EQ(e->m_Zone.m_dAllowShearEq, kNotEntered);
    EXPECT_EQ(e->m_dHeadMomentAbs, kNotEntered);
    // The far entries of both force tables start as kNotEntered, while entry [49][0] of the head
    // table starts at 0.0.
    EXPECT_EQ(e->m_aHeadForces[50][29].d[6], kNotEntered);
    EXPECT_EQ(e->m_aGridForces[50][29][29].d[0], kNotEntered);
    EXPECT_EQ(e->m_aHeadForces[49][0].d[0], 0.0);
    // The seven factors m_aThirdFactors holds from construction, checked index by index.
    const double third[7] = {1.0, 1.5, 1.15, 1.25, 1.5, 1.65, 1.35};
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(e->m_aThirdFactors[k], third[k]);
}

TEST(ShearFactors, BreakPoints) {
    Engine e(kPileCastInPlace, 1);
    // Depth factor: 1.4 up to 0.3, 1.0 at 1.0, 0.7 at 3, 0.6 at 5 and 0.5 from 10 on. Between
    // break points it is linear: 0.65 lies halfway from 0.3 to 1.0 and gives (1.4 + 1.0)/2 = 1.2.
    const struct {
        double d, ce;
    } depth[] = {{0.0, 1.4}, {0.3, 1.4}, {0.65, 1.2}, {1.0, 1.0},
                 {3.0, 0.7}, {5.0, 0.6}, {10.0, 0.5}, {20.0, 0.5}};
    for (const auto& row : depth)
        EXPECT_NEAR(e->ShearFactorByEffectiveDepth(row.d), row.ce, 1e-12) << row.d;

    // Ratio factor: 0.7 at 0.1, 0.9 at 0.2, 1.2 at 0.5, and 1.5 at 1.0 and above. A ratio of 0.75
    // gives (1.2 + 1.5)/2 = 1.35. A ratio of 0.05 gives 0.6, continuing the slope of 2 per unit
    // that runs from 0.1 to 0.2.
    const struct {
        double pt, cpt;
    } ratio[] = {{0.05, 0.6}, {0.1, 0.7}, {0.2, 0.9}, {0.5, 1.2}, {0.75, 1.35}, {1.0, 1.5}, {3.0, 1.5}};
    for (const auto& row : ratio)
        EXPECT_NEAR(e->ShearFactorByReinforcementRatio(row.pt), row.cpt, 1e-12) << row.pt;

    // Axial factor: the rows fit 1 + M0/|M| with M0 = N·Z/A, capped at 2. M 10, N 4, A 2, Z 2.5
    // gives M0 = 5 and a factor of 1.5, while N 100 with M 1 hits the cap. With no moment,
    // compression gives 2. A pull, no area or a non-positive modulus gives 1.
    const struct {
        const char* why;
        double M, N, A, Z, cN;
    } axial[] = {
        {"no moment, no force", 0.0, 0.0, 10.0, 5.0, 1.0},
        {"no moment, compression", 0.0, 10.0, 10.0, 5.0, 2.0},
        {"no moment, pull", 0.0, -10.0, 10.0, 5.0, 1.0},
        {"decompression moment half of M", 10.0, 4.0, 2.0, 2.5, 1.5},
        {"large force: 2", 1.0, 100.0, 2.0, 2.5, 2.0},
        {"negative moment counts by size", -10.0, 4.0, 2.0, 2.5, 1.5},
        {"a pull: 1", 10.0, -4.0, 2.0, 2.5, 1.0},
        {"no area: 1", 10.0, 4.0, 0.0, 2.5, 1.0},
        {"no modulus: 1", 10.0, 4.0, 2.0, -1.0, 1.0},
    };
    // Unlike the two loops above, these rows demand exact equality with 1, 1.5 or 2.
    for (const auto& row : axial)
        EXPECT_EQ(e->ShearFactorByAxialForce(row.M, row.N, row.A, row.Z), row.cN) << row.why;
}

} // namespace
