// The stress routines of each pile kind against hand values: the steel pipe's stresses and
// item slots in both unit systems and the field-weld reduction, the H-steel shear areas, the
// PHC block section, the RC ring with and without the rectangle, the cast-in-place shear
// factors and hoop requirement, the missing second head condition, and the sections that no
// stress can be divided by.
#include "calc/stress/ouryoku_calc.hpp"

#include "platform/text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

using namespace zeko;

namespace {

// An engine on a design of one pile kind whose case 0 has load state 1, with the forces of
// both head conditions put at the check depth by hand.
struct Engine {
    // The record is declared before the engine, so the engine, which is built on rec.get(), is
    // destroyed first and never outlives the record it reads.
    std::unique_ptr<CDesignRecord> rec = CDesignRecord::Create();
    std::unique_ptr<COuryokuCalc> e;

    // Sets what a one-case design needs: SI units, head fixity 3, case 0 with the given direction,
    // spring case 1, load state 1 and a 90 % field-weld rate. Setup then runs, so it can override
    // any of these.
    Engine(int kind, const std::function<void(CDesignRecord&)>& setup, int direction = 1) {
        CDesignRecord& r = *rec;
        r.m_nPileKind = static_cast<int16_t>(kind);
        r.m_nUnitSI = 1;
        r.m_nHeadFix = 3;
        r.m_nCases = 1;
        r.m_aCases[0].m_nDirection = static_cast<int16_t>(direction);
        r.m_aCases[0].m_nSpringCase = 1;
        r.m_aCaseCodes[0].m_nCode = 1;
        r.m_dSiteWeldRate = 90.0;
        setup(r);
        // The pages keep No. 0's entries equal to the fields they show.
        r.m_aPileClass[0] = r.m_nPileClass;
        r.m_aThickness[0] = r.m_dThickness;
        r.m_aPipeThickness[0] = r.m_dPipeThickness;
        r.m_aCorrosion[0] = r.m_dCorrosion;
        // The engine is made only after setup and the copies into entry 0, so it sees the finished
        // record.
        e = std::make_unique<COuryokuCalc>(rec.get());
        e->m_nCase = 0;
        e->m_nPile = 0;
    }
    // Lets tests reach engine members as e->m_x through the wrapper.
    COuryokuCalc* operator->() { return e.get(); }

    // Section values of the case, then the stresses for M, N, S of both sets at depth z.
    int Stresses(double M, double N, double S, double M2, double N2, double S2, double z = 2.0) {
        // Section values are computed first because the stresses are divided by them. Tests that
        // change m_bRecordSection or m_nScSection must do so before calling Stresses.
        // StressByPileKind's result is returned as is: 1 when the items are filled, 0 when the
        // section cannot be computed.
        e->ComputeCase(e->m_bRecordSection, e->m_nScSection);
        e->m_dMomentA = M;
        e->m_dAxialA = N;
        e->m_dShearA = S;
        e->m_dMomentB = M2;
        e->m_dAxialB = N2;
        e->m_dShearB = S2;
        e->m_dCheckDepthA = e->m_dCheckDepthB = z;
        return e->StressByPileKind();
    }
    // Work item 0 holds the fixed-head set A and item 1 the hinged set B, as head codes 1 and 2 in
    // slot 15 show.
    const StressItem& Item(int k) const { return e->m_aWork[k]; }
};

void SteelPipe(CDesignRecord& r) {
    r.m_dDiameter = 0.8;
    r.m_dThickness = 12.0;
    r.m_dCorrosion = 1.0;
    r.m_dSteelAllow = 140.0;
    r.m_dAllowShear = 80.0;
}

TEST(SteelStresses, SteelPipeWorkedValues) {
    Engine e(kPileSteelPipe, SteelPipe);
    // The area matches a 798 mm outer diameter with an 11 mm wall: π/4·(79.8² − 77.6²) = 271.97
    // cm². Then σ = 1000 kN / 27 197 mm² ± 300 kN·m / 5.278e6 mm³ = 36.77 ± 56.84, which gives
    // 93.61 and −20.07 N/mm². τ = 100 kN / 27 197 mm² = 3.677.
    ASSERT_EQ(e.Stresses(300.0, 1000.0, 100.0, 200.0, 1000.0, -50.0), 1);
    EXPECT_NEAR(e->m_dSecArea, 271.968, 0.0005);
    EXPECT_NEAR(e->m_dSecModulus, 5278.235, 0.0005);
    const StressItem& i1 = e.Item(0);
    EXPECT_NEAR(i1.Slot(11), 93.606, 0.0005);
    EXPECT_NEAR(i1.Slot(12), -20.068, 0.0005);
    EXPECT_NEAR(i1.Slot(17), 3.677, 0.0005);
    // Slots 4 and 5 keep the nominal 800 mm diameter and 12 mm thickness. Slots 6 and 7 hold the
    // corroded area and modulus in mm² and mm³.
    EXPECT_DOUBLE_EQ(i1.Slot(4), 800.0);
    EXPECT_DOUBLE_EQ(i1.Slot(5), 12.0);
    EXPECT_NEAR(i1.Slot(6), 27196.768, 0.0005);
    EXPECT_NEAR(i1.Slot(7), 5278234.825, 0.0005);
    EXPECT_EQ(i1.Slot(8), 1.0);
    for (int k : {9, 10, 16, 18})
        EXPECT_EQ(i1.Slot(k), 0.0) << k;
    EXPECT_EQ(i1.Slot(14), 140.0); // +σta for steel
    EXPECT_EQ(i1.Slot(15), 1.0);
    // The hinged item keeps the sign of its shear and its own head code.
    const StressItem& i2 = e.Item(1);
    // The hinged −50 kN keeps its sign: it is divided by the area in cm² and scaled by 1000/100
    // into N/mm².
    EXPECT_NEAR(i2.Slot(17), -50.0 * 1000.0 / e->m_dSecArea / 100.0, 1e-12);
    EXPECT_EQ(i2.Slot(15), 2.0);
    EXPECT_EQ(i2.Slot(0), 2.0);
}

TEST(SteelStresses, GravitationalUnitsKeepCentimetres) {
    Engine e(kPileSteelPipe, [](CDesignRecord& r) {
        SteelPipe(r);
        // Setup runs after the defaults, so this switch to gravitational units survives.
        r.m_nUnitSI = 0;
    });
    ASSERT_EQ(e.Stresses(300.0, 1000.0, 100.0, 0.0, 0.0, 0.0), 1);
    const StressItem& i1 = e.Item(0);
    // Each value is the SI one times 100, with lengths in cm: 300 tf·m / 5278 cm³ + 1000 tf /
    // 271.97 cm² = 5684 + 3677 ≈ 9361 kgf/cm².
    EXPECT_NEAR(i1.Slot(11), 9360.6, 0.05); // kgf/cm2 for tf·m and tf
    EXPECT_DOUBLE_EQ(i1.Slot(4), 80.0);
    EXPECT_DOUBLE_EQ(i1.Slot(5), 1.2);
    EXPECT_NEAR(i1.Slot(6), 271.968, 0.0005);
    EXPECT_NEAR(i1.Slot(7), 5278.235, 0.0005);
}

// The reduction holds only when the position name equals the field-weld name exactly and the pile
// is a steel pipe or soil-cement pipe. A trailing blank, another name or H-steel leaves every slot
// as in the unnamed run.
TEST(SteelStresses, FieldWeldReducesTheAllowablesOnly) {
    const std::string weld = ToCp932("現場溶接");
    struct Row {
        const char* why;
        int kind;
        std::string name;
        bool reduced;
    } rows[] = {
        {"steel pipe at the field weld", kPileSteelPipe, weld, true},
        {"soil-cement pipe at the field weld", kPileSoilCement, weld, true},
        {"a blank after the name", kPileSteelPipe, weld + " ", false},
        {"another position", kPileSteelPipe, ToCp932("杭頭"), false},
        {"H-steel is not welded on site", kPileHSteel, weld, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        auto setup = [&](CDesignRecord& r) {
            SteelPipe(r);
            r.m_dSteelPipeDiameter = 0.8;
            r.m_dPipeThickness = 12.0;
            if (row.kind == kPileHSteel)
                r.m_dDiameter = 0.3;
            r.m_dSectionArea = 100.0;
            r.m_dSectionModulus = 1000.0;
            r.m_dModulusWeak = 500.0;
        };
        Engine e(row.kind, setup);
        std::strncpy(e->m_szPosName, row.name.c_str(), sizeof e->m_szPosName - 1);
        ASSERT_EQ(e.Stresses(300.0, 1000.0, 100.0, 200.0, 900.0, 80.0), 1);
        // A second engine with no position name gives the reference value of each slot.
        Engine plain(row.kind, setup);
        ASSERT_EQ(plain.Stresses(300.0, 1000.0, 100.0, 200.0, 900.0, 80.0), 1);
        for (int k = 0; k < 2; ++k) {
            // Allowable slots 13, 14 and 19 scale by the 90 % rate, while stress slots 11, 12 and
            // 17 must stay bit-identical.
            for (int s : {13, 14, 19})
                EXPECT_DOUBLE_EQ(e.Item(k).Slot(s), plain.Item(k).Slot(s) * (row.reduced ? 0.9 : 1.0)) << s;
            for (int s : {11, 12, 17})
                EXPECT_EQ(e.Item(k).Slot(s), plain.Item(k).Slot(s)) << s;
        }
    }
}

TEST(SteelStresses, HSteelShearByWebOrFlanges) {
    // Size 300 (H 300, t1 10, t2 15 mm) with 1 mm corrosion: web (300 − 30)(10 − 2) = 21.6 cm2,
    // flanges 2 (300 − 2)(15 − 2) = 77.48 cm2.
    struct Row {
        int orientation, direction;
        double tau;
    } rows[] = {{0, 1, 46.296}, {0, 2, 12.907}, {1, 1, 12.907}, {1, 2, 46.296}};
    // Orientation 0 carries the shear on the web in direction 1 and on the flanges in direction 2,
    // and orientation 1 swaps them. So 100 kN / 2160 mm² = 46.296 and 100 kN / 7748 mm² = 12.907
    // N/mm².
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.orientation) + "/" + std::to_string(row.direction));
        Engine e(
            kPileHSteel,
            [&](CDesignRecord& r) {
                SteelPipe(r);
                r.m_dDiameter = 0.3;
                r.m_nHStrongAxis = static_cast<int16_t>(row.orientation);
                r.m_dSectionArea = 100.0;
                r.m_dSectionModulus = 1000.0;
                r.m_dModulusWeak = 500.0;
            },
            row.direction);
        // Only shear is applied, so slot 17 depends on the shear area alone.
        ASSERT_EQ(e.Stresses(0.0, 0.0, 100.0, 0.0, 0.0, 100.0), 1);
        EXPECT_NEAR(e.Item(0).Slot(17), row.tau, 0.0005);
        EXPECT_EQ(e.Item(0).Slot(8), 0.0); // no prestress
    }
}

// The record's own PHC values, class 1 and prestress 4, differ from the block constants in m_Zone,
// so a test can tell which section was used.
void PhcBlock(CDesignRecord& r) {
    r.m_dDiameter = 0.6;
    r.m_dThickness = 90.0;
    r.m_dPrestress = 4.0;
    r.m_dAllowTension = 1.0;
    r.m_nShearMethod = 1;
    r.m_nRectConversion = 1;
    r.m_nPileClass = 1;
}

// These are the block constants the engine takes instead of the record's section when
// m_bRecordSection is 0 in zone 2.
void FillZone(COuryokuCalc& e) {
    ZonePhcConstants& z = e.m_Zone;
    z.m_dDiameter = 0.5;
    z.m_dThickness = 80.0;
    z.m_dPrestress = 8.0;
    z.m_dArea = 1055.6;
    z.m_dModulus = 9981.0;
    z.m_dConcAllow = 27.0;
    z.m_dAllowTension = 1.0;
    z.m_dAllowTensionEq = 5.0;
    z.m_dAllowShear = 0.85;
    z.m_dAllowShearEq = 1.275;
    z.m_nShearMethod = 1;
    z.m_nRectConvert = 1;
    z.m_nClass = 3;
}

TEST(SteelStresses, PhcBlockSection) {
    Engine e(kPilePhc, PhcBlock);
    FillZone(*e.e);
    e->m_bRecordSection = 0;
    e->m_nZone = 2;
    // sN = 400 kN / 1055.6 cm² = 3.789 N/mm² and sM = 50 kN·m / 9981 cm³ = 5.009 N/mm². With the
    // block's prestress 8, not the record's 4, the faces are 16.80 and 6.78.
    ASSERT_EQ(e.Stresses(50.0, 400.0, 30.0, 1e-20, 400.0, 30.0), 1);
    const StressItem& i1 = e.Item(0);
    const double sN = 400.0 * 1000.0 / 1055.6 / 100.0;
    const double sM = 50.0 * 100000.0 / 9981.0 / 100.0;
    EXPECT_NEAR(i1.Slot(11), sM + sN + 8.0, 1e-9); // the block's prestress is in the stresses
    EXPECT_NEAR(i1.Slot(12), sN - sM + 8.0, 1e-9);
    EXPECT_EQ(i1.Slot(8), 8.0);
    // −999 in slot 20 marks a result from the block section; the record-section run below has 0
    // there.
    EXPECT_EQ(i1.Slot(20), -999.0);
    EXPECT_LT(i1.Slot(14), 0.0);
    EXPECT_EQ(i1.Slot(21), 3.0); // the block's class
    EXPECT_DOUBLE_EQ(i1.Slot(4), 500.0);
    EXPECT_GT(i1.Slot(18), 1.0); // an axial-force factor for the compressed section
    // M₂ = 1e-20 marks a second head condition that does not exist: item 2 is all zeros.
    const StressItem& i2 = e.Item(1);
    for (int k = 0; k < StressItem::kSlots; ++k)
        EXPECT_EQ(i2.Slot(k), 0.0) << k;

    // In zone 1 the pile's own section: no block mark, the record's class.
    Engine own(kPilePhc, [](CDesignRecord& r) {
        PhcBlock(r);
        r.m_dSectionArea = 1442.0;
        r.m_dSectionModulus = 17100.0;
    });
    // Without the zone constants the record's area 1442 and modulus 17100 are used.
    ASSERT_EQ(own.Stresses(50.0, 400.0, 30.0, 40.0, 400.0, 30.0), 1);
    EXPECT_EQ(own.Item(0).Slot(20), 0.0);
    EXPECT_EQ(own.Item(0).Slot(21), 1.0);
    EXPECT_LT(own.Item(0).Slot(14), 0.0);
}

// A 0.6 m RC pile with a 90 mm wall, 5 cm cover and 24 bars of size 19.
void RcPile(CDesignRecord& r) {
    r.m_dDiameter = 0.6;
    r.m_dThickness = 90.0;
    r.m_dBarCover = 5.0;
    r.m_nRcBarSize = 19;
    r.m_nRcBarCount = 24;
    r.m_nShearMethod = 1;
    r.m_dAllowShear = 0.23;
    r.m_dAllowShearHead = 0.23;
    r.m_dConcAllow = 8.0;
    r.m_dAllowTension = 180.0;
}

TEST(ConcreteStresses, RcRing) {
    for (int conversion : {0, 1}) {
        SCOPED_TRACE(conversion);
        Engine e(kPileRc, [&](CDesignRecord& r) {
            RcPile(r);
            r.m_nRectConversion = static_cast<int16_t>(conversion);
        });
        // Zone entries 0 and 2 carry the bar size and count. Slot 6 packs them as 19·1000 + 24,
        // and slot 12 is 24 × 286.5 = 6876 mm² of steel.
        e->m_adZoneSection[0] = 19;
        e->m_adZoneSection[2] = 24;
        ASSERT_EQ(e.Stresses(120.0, 500.0, 80.0, 90.0, 500.0, -60.0), 1);
        const StressItem& i1 = e.Item(0);
        EXPECT_EQ(i1.Slot(6), 19024.0);
        // Radii in mm: outer 300, bar circle 300 − 50 = 250, inner 300 − 90 = 210.
        EXPECT_DOUBLE_EQ(i1.Slot(4), 300.0);
        EXPECT_DOUBLE_EQ(i1.Slot(5), 250.0);
        EXPECT_DOUBLE_EQ(i1.Slot(8), 210.0);
        EXPECT_DOUBLE_EQ(i1.Slot(9), 0.7);
        EXPECT_NEAR(i1.Slot(12), 6876.0, 1e-9);
        EXPECT_EQ(i1.Slot(7), 15.0);
        // The equivalent rectangle of the ring: R 300, Ri 210, bars on 250 mm.
        const double b = std::sqrt(kPi) * (300.0 - 210.0);
        const double d = std::sqrt(kPi) * 300.0 / 2.0 + 2.0 * std::sqrt(2.0) * 250.0 / kPi;
        const double ring = kPi * (30.0 * 30.0 - 21.0 * 21.0); // cm2
        for (int k = 0; k < 2; ++k) {
            const double S = k == 0 ? 80.0 : 60.0;
            // Conversion 0 divides by the equivalent rectangle: b = √π·90 = 159.5 mm and d = 265.9
            // + 225.1 = 491.0 mm, so 80 kN gives 1.022 N/mm². Conversion 1 divides by the ring,
            // π(30² − 21²) = 1442 cm², giving 0.555. The hinged −60 kN is expected as +60: this
            // slot holds a magnitude.
            const double tau = conversion == 0 ? S * 1000.0 / (b * d) : S * 1000.0 / ring / 100.0;
            EXPECT_NEAR(e.Item(k).Slot(23), tau, 1e-9) << k;
            // b and d reach slots 52 and 53 only when the rectangle is used.
            EXPECT_NEAR(e.Item(k).Slot(52), conversion == 0 ? b : 0.0, 1e-9);
            EXPECT_NEAR(e.Item(k).Slot(53), conversion == 0 ? d : 0.0, 1e-9);
            EXPECT_EQ(e.Item(k).Slot(48), 0.0);
        }
    }
}

// A 1.0 m cast-in-place pile with 15 cm cover, putting the bar circle at 50 − 15 = 35 cm, and a
// 150 mm hoop pitch.
void CastInPlace(CDesignRecord& r) {
    r.m_dDiameter = 1.0;
    r.m_dBarCover = 15.0;
    r.m_nShearMethod = 1;
    r.m_dAllowShear = 0.23;
    r.m_dConcAllow = 8.0;
    r.m_dAllowTension = 180.0;
    r.m_dSpiralAllow = 180.0;
    r.m_dStirrupPitch = 150.0;
    r.m_nStressPoint = 1;
}

TEST(ConcreteStresses, CastInPlaceShearFactorsAndHoops) {
    Engine e(kPileCastInPlace, CastInPlace);
    e->m_adZoneSection[0] = 25;
    e->m_adZoneSection[2] = 20;
    ASSERT_EQ(e.Stresses(300.0, 1500.0, 50.0, 200.0, 1500.0, 2000.0), 1);
    // 20 × D25 on r − c = 35 cm: bs = √(π·50²) = 88.623, d = bs/2 + 2√2·35/π = 75.822 cm.
    EXPECT_NEAR(e->m_dBarArea, 101.34, 1e-9);
    EXPECT_NEAR(e->m_dBarRadius, 35.0, 1e-9);
    EXPECT_NEAR(e->m_dCe, 1.1382, 0.00005);
    EXPECT_NEAR(e->m_dCpt, 1.3524, 0.00005);
    // This checks only the hand arithmetic of the ratio of half the bars to b·d in percent; no
    // engine value is involved.
    EXPECT_NEAR((101.34 / 2.0) / (75.822 * 88.623) * 100.0, 0.7541, 0.00005);
    // The allowable shear is the base 0.23 times the three factors the engine derives.
    EXPECT_NEAR(e->m_dTauAllowA, 1.1382 * 1.3524 * e->m_dShearCnA * 0.23, 0.0001);
    const StressItem& i1 = e.Item(0);
    EXPECT_EQ(i1.Slot(31), e->m_dCe);
    EXPECT_EQ(i1.Slot(30), e->m_dCpt);
    // No layer 2: slots 9 to 11 are 0 and the centroid is the bar circle.
    for (int k : {9, 10, 11})
        EXPECT_EQ(i1.Slot(k), 0.0) << k;
    EXPECT_DOUBLE_EQ(i1.Slot(5), 350.0);
    // Hoops in mm: b = √π·500, d = 2√2·350/π + b/2; the small shear needs none.
    const double b = std::sqrt(kPi) * 500.0;
    const double d = 2.0 * std::sqrt(2.0) * 350.0 / kPi + b / 2.0;
    EXPECT_NEAR(i1.Slot(36), b, 1e-9);
    EXPECT_NEAR(i1.Slot(37), d, 1e-9);
    EXPECT_EQ(i1.Slot(40), 150.0);
    // Item 1's τ does not exceed the allowable in slot 28, so the hoop slots must stay 0.
    ASSERT_LE(i1.Slot(23), i1.Slot(28));
    for (int k : {38, 39, 41})
        EXPECT_EQ(i1.Slot(k), 0.0) << k;
    // The large shear of item 2 leaves S − Sc to hoops of the required area.
    const StressItem& i2 = e.Item(1);
    ASSERT_GT(i2.Slot(23), i2.Slot(28));
    // Sc is the force the concrete carries at the allowable stress over b·d, in kN. The remainder
    // S − Sc sets the hoop area through 1.15 × pitch / (d · 180).
    const double Sc = i2.Slot(28) * b * d / 1000.0;
    EXPECT_NEAR(i2.Slot(38), Sc, 1e-9);
    EXPECT_NEAR(i2.Slot(39), 2000.0 - Sc, 1e-9);
    EXPECT_NEAR(i2.Slot(41), (2000.0 - Sc) * 1000.0 * 1.15 * 150.0 / (d * 180.0), 1e-6);

    // A size the table does not hold gives area 0; size 25 gives 506.7 mm².
    EXPECT_EQ(COuryokuCalc::BarAreaMm2(8), 0.0);
    EXPECT_EQ(COuryokuCalc::BarAreaMm2(25), 506.7);
}

TEST(ConcreteStresses, ASecondLayerOfNoBarsHasNoPitch) {
    Engine e(kPileCastInPlace, CastInPlace);
    e->m_adZoneSection[0] = 25;
    // Entries 1 and 3 describe a second layer of size 22 with a count of 0.
    e->m_adZoneSection[1] = 22;
    e->m_adZoneSection[2] = 20;
    e->m_adZoneSection[3] = 0;
    ASSERT_EQ(e.Stresses(300.0, 1500.0, 50.0, 200.0, 1500.0, 60.0), 1);
    EXPECT_EQ(e.Item(0).Slot(11), 0.0);
    // With no bars in layer 2, its pitch is left 0 rather than derived from a zero count.
    EXPECT_EQ(e->m_adZonePitch[1], 0.0);
}

// Each row leaves a section value that would be a zero or undefined divisor. StressByPileKind must
// return 0 and leave both work items entirely zero.
TEST(SteelStresses, SectionsWithoutADivisorAreNotComputed) {
    struct Row {
        const char* why;
        int kind;
        std::function<void(CDesignRecord&)> setup;
        std::function<void(COuryokuCalc&)> zone;
    } rows[] = {
        {"steel pipe as thin as its corrosion allowance",
         kPileSteelPipe,
         [](CDesignRecord& r) {
             SteelPipe(r);
             // The wall equals the 1 mm corrosion allowance, so none of it remains.
             r.m_dThickness = 1.0;
         },
         {}},
        {"H-steel of a size outside the table",
         kPileHSteel,
         [](CDesignRecord& r) {
             SteelPipe(r);
             // 0.32 m is an H size the table does not hold.
             r.m_dDiameter = 0.32;
             r.m_dSectionArea = 100.0;
             r.m_dSectionModulus = 1000.0;
             r.m_dModulusWeak = 1000.0;
         },
         {}},
        {"PHC block without a modulus", kPilePhc, PhcBlock,
         [](COuryokuCalc& e) {
             FillZone(e);
             e.m_Zone.m_dModulus = 0.0;
             e.m_bRecordSection = 0;
         }},
        {"PHC rectangle of no width", kPilePhc, PhcBlock,
         [](COuryokuCalc& e) {
             FillZone(e);
             // With rectangle conversion off and a zero thickness, the section has no width.
             e.m_Zone.m_nRectConvert = 0;
             e.m_Zone.m_dThickness = 0.0;
             e.m_bRecordSection = 0;
         }},
        {"cast-in-place zone without bars", kPileCastInPlace, CastInPlace,
         [](COuryokuCalc& e) {
             e.m_adZoneSection[0] = 25;
             e.m_adZoneSection[2] = 0;
         }},
        {"RC bar designation no table holds", kPileRc, RcPile,
         [](COuryokuCalc& e) {
             // A bar size so large that no table entry matches it.
             e.m_adZoneSection[0] = 1e300;
             e.m_adZoneSection[2] = 24;
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        Engine e(row.kind, row.setup);
        if (row.zone)
            row.zone(*e.e);
        EXPECT_EQ(e.Stresses(100.0, 500.0, 50.0, 80.0, 500.0, 40.0), 0);
        for (int k = 0; k < 2; ++k)
            for (int s = 0; s < StressItem::kSlots; ++s)
                ASSERT_EQ(e.Item(k).Slot(s), 0.0) << s;
    }
}

// PHC shear by method 2 with a spiral pitch of 0: slot 49 stays 0 and slot 50 equals slot 48, so
// the spiral contributes nothing.
TEST(SteelStresses, ShearBarsOfNoSpacingCarryNothing) {
    Engine e(kPilePhc, [](CDesignRecord& r) {
        PhcBlock(r);
        r.m_dSectionArea = 1442.0;
        r.m_dSectionModulus = 17100.0;
        r.m_nShearMethod = 2;
        r.m_dPcCover = 50.0;
        r.m_dSpiralArea = 28.3;
        r.m_dSpiralPitch = 0.0;
        r.m_dSpiralAllow = 180.0;
        r.m_dAllowShear = 0.85;
    });
    e->m_nZone = 1;
    ASSERT_EQ(e.Stresses(50.0, 400.0, 30.0, 40.0, 400.0, 30.0), 1);
    EXPECT_EQ(e.Item(0).Slot(49), 0.0);
    EXPECT_GT(e.Item(0).Slot(48), 0.0);
    EXPECT_EQ(e.Item(0).Slot(50), e.Item(0).Slot(48));
}

// An SC pile of 0.6 m: a 9 mm steel shell with 1 mm corrosion, a 90 mm concrete wall and Young's
// ratio 6.
void ScPile(CDesignRecord& r) {
    r.m_dDiameter = 0.6;
    r.m_dPipeThickness = 9.0;
    r.m_dThickness = 90.0;
    r.m_dCorrosion = 1.0;
    r.m_dYoungRatio = 6.0;
    r.m_dConcAllow = 27.0;
    r.m_dSteelAllow = 140.0;
    r.m_dAllowShear = 80.0;
    r.m_dConcreteShear = 0.85;
}

TEST(SteelStresses, ScCompositeSection) {
    for (int basis : {1, 2}) {
        SCOPED_TRACE(basis);
        Engine e(kPileSc, [&](CDesignRecord& r) {
            ScPile(r);
            r.m_nScShearBasis = static_cast<int16_t>(basis);
            r.m_nRectConversion = 0;
        });
        e->m_bRecordSection = 0;
        e->m_nScSection = 1;
        ASSERT_EQ(e.Stresses(150.0, 800.0, 60.0, 100.0, 800.0, 40.0), 1);
        const StressItem& i1 = e.Item(0);
        // Radii in mm: the corroded shell's centre, the concrete's outer and inner faces.
        EXPECT_NEAR(i1.Slot(4), 295.0, 1e-9);
        EXPECT_NEAR(i1.Slot(5), 291.0, 1e-9);
        EXPECT_NEAR(i1.Slot(6), 210.0, 1e-9);
        // The steel ring loses its corrosion on the outer face: 598 mm outside, 582 mm inside.
        const double A = kPi / 4.0 * (59.8 * 59.8 - 58.2 * 58.2);
        const double Ac = kPi / 4.0 * (58.2 * 58.2 - 42.0 * 42.0);
        EXPECT_NEAR(i1.Slot(7), A * 100.0, 1e-6);
        EXPECT_NEAR(i1.Slot(23), Ac * 100.0, 1e-6);
        EXPECT_EQ(i1.Slot(8), 6.0);
        EXPECT_EQ(i1.Slot(25), 9.0);
        EXPECT_EQ(i1.Slot(26), 1.0);
        EXPECT_GT(i1.Slot(12), 0.0); // the concrete in compression
        EXPECT_EQ(i1.Slot(20), 1.0);
        const double b = std::sqrt(kPi) * (291.0 - 210.0);
        const double d = std::sqrt(kPi) * 291.0 / 2.0 + 2.0 * std::sqrt(2.0) * 291.0 / kPi;
        if (basis == 2) {
            // On the steel pipe's area; the concrete factor is not used.
            EXPECT_NEAR(i1.Slot(15), 60.0 * 1000.0 / A / 100.0, 1e-9);
            EXPECT_EQ(i1.Slot(22), 0.0);
            EXPECT_EQ(i1.Slot(19), 80.0);
        } else {
            // Basis 1 divides by the concrete's equivalent rectangle, with the concrete's outer
            // radius 291 taking the place of the bar circle in d.
            EXPECT_NEAR(i1.Slot(15), 60.0 * 1000.0 / (b * d), 1e-9);
            EXPECT_GT(i1.Slot(22), 1.0);
            EXPECT_LE(i1.Slot(22), 2.0);
            EXPECT_DOUBLE_EQ(i1.Slot(19), i1.Slot(22) * 0.85);
            EXPECT_NEAR(i1.Slot(51), 291.0, 1e-9); // r_1 in mm
            EXPECT_NEAR(i1.Slot(52), b, 1e-9);
            EXPECT_NEAR(i1.Slot(53), d, 1e-9);
        }
    }
}

// Each toggled pile gets the next number, and clearing one lowers every later number by one.
TEST(Selections, ToggleRenumbersTheLaterOnes) {
    Engine e(kPileSteelPipe, SteelPipe);
    for (int p : {4, 1, 7}) {
        e->m_nPile = p;
        e->ToggleSelection();
    }
    EXPECT_EQ(e->m_anSelection[0][4], 1);
    EXPECT_EQ(e->m_anSelection[0][1], 2);
    EXPECT_EQ(e->m_anSelection[0][7], 3);
    e->m_nPile = 4;
    e->ToggleSelection();
    EXPECT_EQ(e->m_anSelection[0][4], 0);
    EXPECT_EQ(e->m_anSelection[0][1], 1);
    EXPECT_EQ(e->m_anSelection[0][7], 2);
    // At most 150 numbered selections.
    for (int p = 10; p < 200; ++p) {
        e->m_nPile = p;
        e->ToggleSelection();
    }
    // Once piles 1 and 7 hold numbers 1 and 2, pile p gets p − 7. So pile 157 reaches the cap of
    // 150, and piles from 158 on get 0.
    EXPECT_EQ(e->m_anSelection[0][157], 150);
    EXPECT_EQ(e->m_anSelection[0][158], 0);
}

} // namespace
