// The pile-constant recalculation for each pile kind in both unit systems against values worked
// out by hand from the dimensions, the catalogue look-ups against the shipped catalogues, the
// default spacing and row layout, and the pile counts per row against the engine's list of pile
// positions (deleted positions that hold no pile, or are listed twice, take nothing off).
#include "input/framework/ia_com.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/catalogue.hpp"
#include "engine/kui_calc.hpp"
#include "platform/headless.hpp"
#include "record/design_record.hpp"

namespace zeko {
namespace {

// Short alias for the not-entered marker.
constexpr double NE = kNotEntered;

// The catalogue files are read from engine/data under the ZEKO_TEST_DATA folder, which is fixed at
// build time.
std::filesystem::path ShippedCatalogues() {
    return std::filesystem::path(ZEKO_TEST_DATA) / "engine" / "data";
}

// Relative closeness for values worked out by hand (printed to 15 digits or more).
void ExpectNear(double actual, double expected, const char* what) {
    // The tolerance is 1e-12 of the expected value, so an expected 0 would have to match exactly.
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-12) << what;
}

class RecalcTest : public ::testing::Test {
  protected:
    // Shared setup: SI units, two axis rows and one perpendicular row, computed Kv coefficient,
    // short-pile option 0 and vertical piles. Fixtures and tests change only what they need.
    RecalcTest() : rec(CDesignRecord::Create()) {
        ResetDesignRecord(rec.get());
        page.m_pRec = rec.get();
        // The catalogue folder is process-wide; the destructor resets it to an empty path so later
        // tests do not see it.
        SetCatalogueFolder(ShippedCatalogues());
        CDesignRecord& r = *rec;
        r.m_nUnitSI = 1;
        r.m_nRowsAxis = 2;
        r.m_nRowsPerp = 1;
        r.m_nKvCoefMode = 0;
        r.m_nShortPileOption = 0;
        r.m_nRaked = 0;
    }
    ~RecalcTest() override { SetCatalogueFolder({}); }

    HeadlessSession ui;
    std::unique_ptr<CDesignRecord> rec;
    // The page gets its record in the constructor body; RecalcPileConstants reads and writes
    // through m_pRec.
    CIACom page{2005, -1};
};

// ---- Kind 1, steel pipe: D 0.8 m, t 12 mm, c 1 mm, method 1 ----------------------------------

class SteelPipe : public RecalcTest {
  protected:
    void SetUp() override {
        CDesignRecord& r = *rec;
        r.m_nPileKind = 1;
        r.m_nMethod = 1;
        // The 12 wall and 1 corrosion enter the section as 0.024 and 0.002 m, giving the 0.776 and
        // 0.798 in the constants below.
        r.m_dDiameter = 0.8;
        r.m_dWallThickness = 12.0;
        r.m_dCorrosion = 1.0;
        r.m_dLength = 5.0;
        r.m_dYoung = 2.0e8;
    }
    // π/4 ((0.8 - 0.002)² - (0.8 - 0.024)²) and π/64 ((0.798)⁴ - (0.776)⁴)
    static constexpr double kAp = 0.027196767602126807;
    static constexpr double kI = 0.0021060156952301947;
};

TEST_F(SteelPipe, ShortPileUsesTenDiametersInAAndTheDenominator) {
    page.RecalcPileConstants(1, 1, 1, 0, 0, 0);
    ExpectNear(+rec->m_dYoung, 2.0e8, "E (SI)");
    ExpectNear(+rec->m_dInertia, kI, "I");
    // r = 5 / 0.8 = 6.25 is raised to 10: a = 0.86, Kv = 0.86·Ap·E / (10·0.8).
    ExpectNear(+rec->m_dKv, 584730.5034457264, "Kv");
    // The pile length keeps the entered 5 m; the raising to 10 D affects only the ratio used for a
    // and for the denominator.
    EXPECT_EQ(page.m_dPileLength, 5.0);
}

TEST_F(SteelPipe, ShortPileOptionOneDividesByTheLength) {
    rec->m_nShortPileOption = 1;
    page.RecalcPileConstants(1, 1, 1, 0, 0, 0);
    // The same 4 677 844 divided by the length 5 in place of 8 gives 935 568.8.
    ExpectNear(+rec->m_dKv, 935568.8055131622, "Kv = 0.86·Ap·E / 5");
}

TEST_F(SteelPipe, GravitationalUnits) {
    // Gravitational units make E 2.1e7 in place of 2.0e8, and Kv follows E over the same 8 m
    // denominator.
    rec->m_nUnitSI = 0;
    page.RecalcPileConstants(1, 1, 1, 0, 0, 0);
    ExpectNear(+rec->m_dYoung, 2.1e7, "E (gravitational)");
    ExpectNear(+rec->m_dKv, 0.86 * kAp * 2.1e7 / 8.0, "Kv");
}

TEST_F(SteelPipe, RakedPilesWithTheVerticalLengthUseLCosTheta) {
    CDesignRecord& r = *rec;
    r.m_nRaked = 1;
    r.m_nRakedLengthMode = 1;
    r.m_aAngle2Axis[0] = 10.0;
    r.m_dLength = 20.0;
    // In the vertical-length mode the pile length becomes 20 cos 10° = 19.696 m, which also makes
    // r = 19.696 / 0.8 = 24.6, above the 10 that short piles are raised to.
    page.RecalcPileConstants(0, 0, 1, 0, 0, 0);
    ExpectNear(page.m_dPileLength, 19.696155060244163, "20 cos 10°");
    ExpectNear(+r.m_dKv, 294026.2019868395, "r = 19.696/0.8 in a and the denominator");

    // A section-sheet page before any stability result takes the length as it is.
    CIACom section(3001, 0);
    section.m_pRec = rec.get();
    section.RecalcPileConstants(0, 0, 1, 0, 0, 0);
    EXPECT_EQ(section.m_dPileLength, 20.0);
}

// With length mode 1 and slope direction 1, the angle comes from the perpendicular table at the
// current group 2, so 20 cos 60° = 10.
TEST_F(SteelPipe, RakedAngleOfTheCurrentGroupInADifferentLengthDesign) {
    CDesignRecord& r = *rec;
    r.m_nRaked = 1;
    r.m_nRakedLengthMode = 1;
    r.m_nLengthMode = 1;
    r.m_nSlopeDir = 1;
    r.m_nCurGroup = 2;
    r.m_aAngle2Perp[2] = 60.0;
    r.m_dLength = 20.0;
    page.RecalcPileConstants(0, 0, 1, 0, 0, 0);
    EXPECT_NEAR(page.m_dPileLength, 10.0, 1e-12);
}

TEST_F(SteelPipe, KvMissingIsComputedEvenWithoutItsFlag) {
    rec->m_dKv = NE;
    // All six flags are 0, yet a not-entered Kv is filled in.
    page.RecalcPileConstants(0, 0, 0, 0, 0, 0);
    EXPECT_TRUE(IsEntered(+rec->m_dKv));
    rec->m_dKv = 123.0;
    page.RecalcPileConstants(0, 0, 0, 0, 0, 0);
    EXPECT_EQ(+rec->m_dKv, 123.0) << "an entered Kv is left alone without flag 3";
}

TEST_F(SteelPipe, NoKvFromALengthThatIsNotThere) {
    CDesignRecord& r = *rec;
    r.m_dLength = NE;
    page.RecalcPileConstants(0, 0, 1, 0, 0, 0);
    // The short-pile rule replaces r by 10, so the denominator 10 × 0.8 needs no L, and Kv matches
    // the first test.
    ExpectNear(+r.m_dKv, 584730.5034457264, "the short-pile rule needs no length");
    r.m_nShortPileOption = 1; // divides by L itself
    page.RecalcPileConstants(0, 0, 1, 0, 0, 0);
    EXPECT_EQ(+r.m_dKv, NE) << "a length that is not entered gives no Kv";
    r.m_nRaked = 1;
    r.m_nRakedLengthMode = 1;
    r.m_aAngle2Axis[0] = 10.0;
    page.RecalcPileConstants(0, 0, 1, 0, 0, 0);
    // A not-entered length stays not entered rather than being multiplied by cos 10°.
    EXPECT_EQ(page.m_dPileLength, NE) << "the raked correction keeps a missing length missing";
}

TEST(KvFactor, ByKindAndMethod) {
    // Kind, method, wing ratio, expected a at r = 10 (L = 10 D, so Kv = a·Ap·E / L exactly).
    struct Row {
        int kind, method, wing;
        double a;
    };
    const std::vector<Row> rows = {
        {1, 1, 0, 0.86}, {1, 2, 0, 0.156}, {1, 7, 0, 0.67}, {1, 7, 1, 0.46}, {1, 5, 0, 0.46},
        {2, 1, 0, 0.86}, {3, 4, 0, 0.46},  {2, 5, 0, 0.66}, {4, 3, 0, 0.16}, {5, 1, 0, 0.86},
    };
    // This test has no fixture, so the session and the catalogue folder are set up by hand, and
    // the folder is reset at the end.
    HeadlessSession ui;
    SetCatalogueFolder(ShippedCatalogues());
    for (const Row& row : rows) {
        auto rec = CDesignRecord::Create();
        ResetDesignRecord(rec.get());
        CDesignRecord& r = *rec;
        r.m_nUnitSI = 1;
        r.m_nPileKind = static_cast<int16_t>(row.kind);
        r.m_nMethod = static_cast<int16_t>(row.method);
        r.m_nWingRatio = static_cast<int16_t>(row.wing);
        r.m_nKvCoefMode = 0;
        r.m_nShortPileOption = 0;
        r.m_nRowsAxis = 1;
        r.m_nRowsPerp = 1;
        r.m_nPileClass = 1;
        r.m_dDiameter = 0.4; // also an H-400 and a catalogue RC/PHC diameter
        // The 75 wall enters as D − 0.15, twice 0.075 m; for the steel pipe the 1 corrosion enters
        // as D − 0.002.
        r.m_dWallThickness = 75.0;
        r.m_dCorrosion = 1.0;
        r.m_dLength = 4.0;
        CIACom page(2005, -1);
        page.m_pRec = rec.get();
        page.RecalcPileConstants(1, 1, 1, 0, 0, 0);
        double apE = 0.0;
        // A shortened π; its gap from the full value is about 1e-15 relative, far inside the 1e-12
        // tolerance.
        const double D = 0.4, pi = 3.14159265358979;
        switch (row.kind) {
        case 1:
            apE = pi / 4 * (std::pow(D - 0.002, 2) - std::pow(D - 0.15, 2)) * 2.0e8;
            break;
        case 2:
            apE = pi / 4 * (D * D - std::pow(D - 0.15, 2)) * 3.1e7;
            break;
        case 3:
            apE = pi / 4 * (D * D - std::pow(D - 0.15, 2)) * 4.0e7;
            break;
        case 4:
            apE = pi / 4 * D * D * 2.5e7;
            break;
        case 5:
            // The record holds the H-section area scaled by 1e4, as the H-steel test also shows,
            // so it is scaled back here.
            apE = r.m_dArea / 1e4 * 2.0e8;
            break;
        }
        // Since L = 10 D exactly, no short-pile raising applies, and Kv = a·Ap·E / 4 for each
        // row's a.
        EXPECT_NEAR(+r.m_dKv, row.a * apE / 4.0, row.a * apE / 4.0 * 1e-12) << row.kind << "/" << row.method;
    }
    SetCatalogueFolder({});
}

TEST_F(RecalcTest, UserCoefficientKeepsTheRatio) {
    CDesignRecord& r = *rec;
    r.m_nPileKind = 4;
    r.m_dDiameter = 1.0;
    r.m_dLength = 5.0;
    r.m_nKvCoefMode = 1;
    r.m_dKvCoef = 0.5;
    // Kind 4 is not raised to 10 D here: r = 5 stays, Ap = π/4 × 1² = 0.7854 and E = 2.5e7, so Kv
    // = 0.5 × 0.7854 × 2.5e7 / 5 = 1 963 495.
    page.RecalcPileConstants(1, 1, 1, 0, 0, 0);
    // r = 5 stays 5: Kv = 0.5·Ap·E / (5·1).
    ExpectNear(+r.m_dKv, 0.5 * 0.7853981633974475 * 2.5e7 / 5.0, "Kv");
}

// ---- Kinds 2 and 3 from the catalogues ---------------------------------------------------------

TEST_F(RecalcTest, RcPileFromTheCatalogue) {
    // Both unit systems run on one record, reset at the start of each pass so the SI results do
    // not leak into the gravitational pass.
    for (int si : {1, 0}) {
        CDesignRecord& r = *rec;
        ResetDesignRecord(rec.get());
        r.m_nUnitSI = si;
        r.m_nRowsAxis = 2;
        r.m_nRowsPerp = 1;
        r.m_nShortPileOption = 0;
        r.m_nPileKind = 2;
        r.m_nMethod = 1;
        r.m_nPileClass = 1;
        r.m_dDiameter = 0.4;
        // Wall thickness and the allowable compression and tension start not entered, so the
        // catalogue and the defaults fill them.
        r.m_dWallThickness = NE;
        r.m_dLength = 10.0;
        r.m_dAllowComp = NE;
        r.m_dAllowTension = NE;
        page.RecalcPileConstants(1, 1, 1, 0, 0, 1);
        // Row "400 75 A 13 8 ... 106488.9" of RC.DAT.
        EXPECT_EQ(+r.m_dWallThickness, 75.0);
        // The catalogue figure is divided by 1e8 into the record's unit.
        ExpectNear(+r.m_dInertia, 106488.9 / 1e8, "I from the catalogue");
        EXPECT_EQ(+r.m_nRebarDia, 13);
        EXPECT_EQ(+r.m_nRebarCount, 8);
        EXPECT_EQ(+r.m_dRebarCover, 3.5);
        EXPECT_EQ(page.m_bCalcInertia, 0) << "a catalogue hit clears flag 2";
        // Gravitational E is one tenth of the SI value, 3.1e6 against 3.1e7, so Kv is a tenth too:
        // 1.07 × 0.076576 × 3.1e7 / 10 = 254 003.7 in SI and 25 400.37 otherwise.
        EXPECT_EQ(+r.m_dYoung, si ? 3.1e7 : 3.1e6);
        EXPECT_EQ(+r.m_dAllowComp, si ? 13.5 : 270.0);
        EXPECT_EQ(+r.m_dAllowTension, 0.0);
        // r = 25: a = 1.07, Ap = π/4 (0.4² - 0.25²).
        ExpectNear(+r.m_dKv, si ? 254003.65652896007 : 25400.365652896005, "Kv");
    }
}

TEST_F(RecalcTest, PhcPileFromTheCatalogueConvertsThePrestress) {
    struct Row {
        int si;
        short cls;
        double prestress, allowTensionEq;
    };
    // Classes A, B, C of D = 0.3 hold σce 40, 80 and 100 kgf/cm2.
    for (const Row row :
         {Row{1, 1, 4.0, 3.0}, Row{1, 2, 8.0, 5.0}, Row{0, 1, 40.0, 30.0}, Row{0, 3, 100.0, 50.0}}) {
        // The record is not reset between rows; each pass sets kind, class, diameter and wall
        // again, the wall back to not entered so the catalogue's 60 is taken.
        CDesignRecord& r = *rec;
        r.m_nUnitSI = row.si;
        r.m_nPileKind = 3;
        r.m_nPileClass = row.cls;
        r.m_dDiameter = 0.3;
        r.m_dWallThickness = NE;
        r.m_dLength = 10.0;
        page.RecalcPileConstants(1, 1, 1, 0, 0, 1);
        EXPECT_EQ(+r.m_dWallThickness, 60.0);
        ExpectNear(+r.m_dInertia, 34607.8 / 1e8, "I");
        EXPECT_EQ(+r.m_dModulusZ, 2307.2);
        EXPECT_EQ(+r.m_dArea, 452.4);
        // In SI the catalogue's σce is divided by ten, so 40 becomes 4.0 and 80 becomes 8.0; in
        // gravitational units 40 and 100 stay as they are.
        ExpectNear(+r.m_dPrestress, row.prestress, "σce");
        EXPECT_EQ(+r.m_dAllowTensionEq, row.allowTensionEq) << row.si << "/" << row.cls;
        EXPECT_EQ(+r.m_dYoung, row.si ? 4.0e7 : 4.0e6);
    }
}

TEST_F(RecalcTest, PhcPileMissingFromTheCatalogueIsComputed) {
    CDesignRecord& r = *rec;
    r.m_nPileKind = 3;
    r.m_nPileClass = 1;
    // 0.33 m is no catalogue diameter, so the section is computed: A = π/4 (0.33² − 0.21²) =
    // 0.050894 m², scaled by 1e4 to 508.94, and I = π/64 (0.33⁴ − 0.21⁴) = 0.00048667.
    r.m_dDiameter = 0.33;
    r.m_dWallThickness = 60.0;
    r.m_dLength = 10.0;
    page.RecalcPileConstants(0, 1, 1, 0, 0, 1);
    // Z = I / (D/2) = 0.00048667 / 0.165 = 0.0029495, scaled by 1e6 to 2949.5.
    ExpectNear(+r.m_dModulusZ, 2949.527102722596, "Z");
    ExpectNear(+r.m_dArea, 508.93800988154595, "A");
    ExpectNear(+r.m_dInertia, 0.00048667197194922834, "I");
}

TEST_F(RecalcTest, CatalogueThatIsMissingIsToldByThePage) {
    // The catalogue reader only reports; the page tells the user once, with the file's path,
    // and computes the section as for a diameter the catalogue does not hold.
    const std::filesystem::path empty = std::filesystem::temp_directory_path() / "zeko_no_catalogues";
    // A folder of its own with no files makes PHC.DAT missing without touching the shipped
    // catalogues.
    std::filesystem::create_directories(empty);
    SetCatalogueFolder(empty);
    CDesignRecord& r = *rec;
    r.m_nPileKind = 3;
    r.m_nPileClass = 1;
    r.m_dDiameter = 0.3;
    r.m_dWallThickness = 60.0;
    r.m_dLength = 10.0;
    page.RecalcPileConstants(1, 1, 1, 0, 0, 1);
    ASSERT_EQ(ui.services.Messages().size(), 1u);
    EXPECT_EQ(ui.services.LastMessage(),
              "既製杭データファイルが見つかりません\n" + (empty / "PHC.DAT").string());
    // 2307.2 is the catalogue's Z for this diameter and class, so a different value shows that the
    // section was computed.
    EXPECT_NE(+r.m_dModulusZ, 2307.2);
}

// ---- Kind 4, cast in place ----------------------------------------------------------------------

TEST_F(RecalcTest, CastInPlaceDefaultsInBothUnits) {
    struct Row {
        int si;
        double E, comp, tension, tensionEq, shear, cover, kv;
    };
    // Gravitational allowable stresses are ten times the SI ones, while E and Kv are one tenth;
    // the cover differs otherwise, 16 against 15.
    for (const Row row : {Row{1, 2.5e7, 8.0, 160.0, 200.0, 0.23, 16.0, 518362.78784231545},
                          Row{0, 2.5e6, 80.0, 1600.0, 2000.0, 2.3, 15.0, 51836.27878423154}}) {
        CDesignRecord& r = *rec;
        r.m_nUnitSI = row.si;
        r.m_nPileKind = 4;
        r.m_dDiameter = 1.2;
        r.m_dLength = 20.0;
        // Every value the page defaults starts not entered, so each pass gets the defaults rather
        // than the values left by the pass before.
        r.m_dAllowComp = r.m_dAllowTension = r.m_dAllowTensionEq = r.m_dAllowShear = r.m_dAllowShearEq = NE;
        r.m_dAllowStress2 = r.m_dAllowStress2Eq = NE;
        r.m_dRebarCover = r.m_dRebarGap = NE;
        r.m_dSpacingAxis = NE;
        r.m_dSpacingPerp = NE;
        page.RecalcPileConstants(1, 1, 1, 0, 0, 0);
        EXPECT_EQ(+r.m_dYoung, row.E);
        EXPECT_EQ(+r.m_nShearMode, 1);
        EXPECT_EQ(+r.m_dAllowComp, row.comp);
        EXPECT_EQ(+r.m_dAllowTension, row.tension);
        EXPECT_EQ(+r.m_dAllowTensionEq, row.tensionEq);
        EXPECT_EQ(+r.m_dAllowShear, row.shear);
        EXPECT_EQ(+r.m_dAllowShearEq, row.shear);
        // The second allowable stress has a default only in SI; in gravitational units it stays
        // not entered.
        EXPECT_EQ(+r.m_dAllowStress2, row.si ? 0.35 : NE);
        EXPECT_EQ(+r.m_dRebarCover, row.cover);
        EXPECT_EQ(+r.m_dRebarGap, 10.0);
        EXPECT_EQ(+r.m_nStressPoint, 1);
        ExpectNear(+r.m_dInertia, 0.10178760197630919, "I = π/64 D⁴");
        ExpectNear(+r.m_dKv, row.kv, "Kv");
        EXPECT_EQ(+r.m_dSpacingAxis, 3.0) << "2.5 D for two rows";
        EXPECT_EQ(+r.m_dSpacingPerp, 0.0) << "one row needs no spacing";
    }
    // Entered allowable stresses are kept.
    rec->m_dAllowComp = 9.5;
    // An entered compression stress stops the default from being written over it.
    page.RecalcPileConstants(1, 1, 1, 0, 0, 0);
    EXPECT_EQ(+rec->m_dAllowComp, 9.5);
}

// ---- Kind 5, H-steel ----------------------------------------------------------------------------

TEST_F(RecalcTest, HSteelSectionsBySizeAndH150BeyondTheTable) {
    struct Row {
        double D, size;
    };
    // 0.3 m is in the size table; 0.5 m is beyond it, so the section of size 0.150 is used.
    for (const Row row : {Row{0.3, 0.3}, Row{0.5, 0.150}}) {
        CDesignRecord& r = *rec;
        r.m_nPileKind = 5;
        r.m_dDiameter = row.D;
        r.m_dCorrosion = 1.0;
        r.m_dLength = 12.0;
        page.RecalcPileConstants(1, 1, 1, 0, 0, 0);
        EXPECT_EQ(+r.m_dArea, CDesignRecord::HSteelArea(row.size, 1.0) * 1e4) << row.D;
        EXPECT_EQ(+r.m_dInertia, CDesignRecord::HSteelInertiaX(row.size, 1.0));
        EXPECT_EQ(+r.m_dInertiaWeak, CDesignRecord::HSteelInertiaY(row.size, 1.0));
        EXPECT_EQ(+r.m_dModulusZ, CDesignRecord::HSteelModulusX(row.size, 1.0) * 1e6);
        EXPECT_EQ(+r.m_dModulusZWeak, CDesignRecord::HSteelModulusY(row.size, 1.0) * 1e6);
        // For D = 0.3, r = 40 and a = 0.014 × 40 + 0.72 = 1.28; r × D is the length 12 again.
        const double ratio = 12.0 / row.D, a = 0.014 * ratio + 0.72;
        ExpectNear(+r.m_dKv, a * (r.m_dArea / 1e4) * 2.0e8 / (ratio * row.D), "Kv with Dk = D");
    }
}

// ---- Kind 6, SC ---------------------------------------------------------------------------------

class ScPile : public RecalcTest {
  protected:
    void SetUp() override {
        CDesignRecord& r = *rec;
        r.m_nPileKind = 6;
        r.m_nMethod = 2;
        r.m_dDiameter = 0.6;
        r.m_dWallThickness = 90.0;
        r.m_dSteelThickness = 9.0;
        r.m_dCorrosion = 1.0;
        r.m_dModulusRatio = 6.0;
        r.m_dLength = 15.0;
        r.m_nLowerPile = 0;
    }
};

TEST_F(ScPile, SectionFromTheDimensionsAndBothKvFormulas) {
    CDesignRecord& r = *rec;
    r.m_nKvFormula = 0;
    page.RecalcPileConstants(1, 1, 1, 0, 0, 0);
    ExpectNear(+r.m_dYoung, 3.5e7, "E");
    ExpectNear(+r.m_dInertia, 0.007976554013732338, "I");
    ExpectNear(+r.m_dArea, 1274.8897147532725, "concrete area");
    ExpectNear(+r.m_dPipeArea, 148.28317324943816, "steel area");
    ExpectNear(+r.m_dModulusZ, 26677.438173017854, "Z");
    ExpectNear(+r.m_dKv, 283922.9911565408, "Kv = a·Ap·E/L, formula 0");
    r.m_nKvFormula = 1;
    // From here on only the third flag is passed, so only Kv is redone for each formula and
    // lower-pile setting.
    page.RecalcPileConstants(0, 0, 1, 0, 0, 0);
    ExpectNear(+r.m_dKv, 431835.45647285535, "Kv with (At - As + n·As)·E, formula 1");
    r.m_nKvFormula = -1; // a new design: as formula 1
    page.RecalcPileConstants(0, 0, 1, 0, 0, 0);
    ExpectNear(+r.m_dKv, 431835.45647285535, "Kv, formula not chosen");
    r.m_nLowerPile = 1;
    page.RecalcPileConstants(0, 0, 1, 0, 0, 0);
    ExpectNear(+r.m_dKv, 287677.2100855439, "PHC lower pile: its 90 mm wall");
}

TEST_F(ScPile, CatalogueKeepsAWallThicknessTheUserEntered) {
    CDesignRecord& r = *rec;
    r.m_dWallThickness = 70.0;
    r.m_dCorrosion = NE; // no own section: the catalogue's stays
    // Only the second flag is passed; the catalogue hit then raises the page's m_bCalcKv.
    page.RecalcPileConstants(0, 1, 0, 0, 0, 0);
    EXPECT_EQ(+r.m_dWallThickness, 70.0);
    ExpectNear(+r.m_dInertia, 848295.3 / 1e8, "I of row 600/9");
    // The steel area comes straight from the catalogue row for 600 and 9.
    EXPECT_EQ(+r.m_dPipeArea, 167.1);
    EXPECT_EQ(page.m_bCalcKv, 1) << "a catalogue hit asks for Kv";
    r.m_dWallThickness = NE;
    page.RecalcPileConstants(0, 1, 0, 0, 0, 0);
    EXPECT_EQ(+r.m_dWallThickness, 90.0) << "without an entered wall the catalogue's is taken";
}

// ---- Kind 7, steel-pipe soil cement -----------------------------------------------------------

TEST_F(RecalcTest, SoilCementPile) {
    CDesignRecord& r = *rec;
    r.m_nPileKind = 7;
    r.m_dColumnDiameter = 1.0;
    r.m_dPipeDiameter = 0.8;
    r.m_dSteelThickness = 12.0;
    r.m_dCorrosion = 1.0;
    r.m_dQu = 1000.0;
    r.m_dLength = 20.0;
    r.m_dSpacingAxis = NE;
    page.RecalcPileConstants(1, 1, 1, 0, 0, 0);
    ExpectNear(+r.m_dInertia, 0.0021060156952301947, "I of the corroded pipe");
    ExpectNear(+r.m_dModulusZ, 5278.234825138333, "Z");
    // r = 20: a = 0.95; As·E + Asc·500 qu over r·Dc.
    ExpectNear(+r.m_dKv, 276316.95972275094, "Kv");
    EXPECT_EQ(+r.m_dSpacingAxis, 2.5) << "2.5 times the column diameter";
    r.m_dQu = NE;
    // Only the third flag is passed: Kv is redone and, with no qu, set to not entered rather than
    // kept.
    page.RecalcPileConstants(0, 0, 1, 0, 0, 0);
    EXPECT_EQ(+r.m_dKv, NE) << "no soil-cement strength, no Kv";
}

// ---- Spacing, layout and pile counts --------------------------------------------------------------

TEST_F(RecalcTest, DefaultSpacingAndSymmetricRows) {
    CDesignRecord& r = *rec;
    r.m_nPileKind = 1;
    r.m_nMethod = 7;
    r.m_nWingRatio = 1; // wings of 2.0 D: 3 D
    r.m_dDiameter = 1.0;
    r.m_nRowsAxis = 5;
    r.m_nRowsPerp = 2;
    r.m_dSpacingAxis = 9.0;
    r.m_dSpacingPerp = 9.0;
    // Only the fourth flag is passed: the axis spacing is replaced by the default and the axis
    // rows are laid out, while the perpendicular side is left alone.
    page.RecalcPileConstants(0, 0, 0, 1, 0, 0);
    EXPECT_EQ(+r.m_dSpacingAxis, 3.0);
    EXPECT_EQ(+r.m_dSpacingPerp, 9.0) << "an entered spacing without its flag stays";
    // Five rows 3.0 m apart, centred on zero, from the largest offset down: +2 × 3 to −2 × 3.
    const double expected[] = {6.0, 3.0, 0.0, -3.0, -6.0};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(+r.m_aRowsAxis[i].dDistance, expected[i]) << i;
    r.m_nWingRatio = 0;
    r.m_dDiameter = 1.234;
    // The fifth flag gives a perpendicular spacing of 2.5 × 1.234 = 3.085, rounded to 3.09, and
    // two rows at ±3.09 / 2 = ±1.545.
    page.RecalcPileConstants(0, 0, 0, 0, 1, 0);
    EXPECT_EQ(+r.m_dSpacingPerp, 3.09) << "2.5 D rounded to 0.01 m";
    EXPECT_EQ(+r.m_aRowsPerp[0].dDistance, 1.545);
    EXPECT_EQ(+r.m_aRowsPerp[1].dDistance, -1.545);
}

TEST_F(RecalcTest, RowLayoutIgnoresACountBeyondItsTable) {
    CDesignRecord& r = *rec;
    // 31 rows are more than the layout table holds, so nothing is written and entry 0 keeps its
    // 7.0.
    r.m_nRowsAxis = 31;
    r.m_dSpacingAxis = 1.0;
    r.m_aRowsAxis[0].dDistance = 7.0;
    page.LayoutRowsBridgeAxis();
    EXPECT_EQ(+r.m_aRowsAxis[0].dDistance, 7.0);
}

// Pile counts per row as the engine's list of positions has them.
void CountFromPositions(CDesignRecord* rec, std::vector<int>* axis, std::vector<int>* perp) {
    // Counters indexed by the row numbers the engine returns for each position.
    axis->assign(30, 0);
    perp->assign(30, 0);
    auto calc = std::make_unique<CKuiCalc>(rec); // too large for the stack
    // 900 slots cover 30 × 30 positions.
    short rows[900], cols[900], n = 0;
    // A non-zero return fails this assertion, which ends only the helper, not the calling test.
    ASSERT_EQ(calc->ListPilePositions(0, 1, rows, cols, &n), 0);
    for (int k = 0; k < n; ++k) {
        // Each listed position adds one pile to its axis row and one to its perpendicular row.
        ++(*axis)[rows[k]];
        ++(*perp)[cols[k]];
    }
}

TEST_F(RecalcTest, PilesPerRowAgreeWithThePilePositions) {
    struct Case {
        const char* why;
        int pattern, nx, ny;
        // Deleted places are given 1-based: {2, 2} is the centre of a 3 × 3 grid and takes a pile
        // from row index 1.
        std::vector<std::pair<int, int>> deleted;
        std::vector<int> axis, perp;
    };
    // Staggered 4 × 5 holds 10 piles, 3, 2, 3, 2 along the axis rows and 2 in each of 5
    // perpendicular rows; {4, 1} and {1, 0} fall outside a 3 × 3 grid.
    const std::vector<Case> cases = {
        {"grid", 1, 3, 3, {}, {3, 3, 3}, {3, 3, 3}},
        {"grid with the centre deleted", 1, 3, 3, {{2, 2}}, {3, 2, 3}, {3, 2, 3}},
        {"staggered 4 x 5", 2, 4, 5, {}, {3, 2, 3, 2}, {2, 2, 2, 2, 2}},
        {"staggered: a deleted place without a pile takes nothing",
         2,
         4,
         5,
         {{2, 3}},
         {3, 2, 3, 2},
         {2, 2, 2, 2, 2}},
        {"staggered: a real pile deleted", 2, 4, 5, {{2, 2}}, {3, 1, 3, 2}, {2, 1, 2, 2, 2}},
        {"a place listed twice counts once", 1, 3, 3, {{1, 1}, {1, 1}}, {2, 3, 3}, {2, 3, 3}},
        {"a place outside the rows takes nothing", 1, 3, 3, {{4, 1}, {1, 0}}, {3, 3, 3}, {3, 3, 3}},
    };
    for (const Case& c : cases) {
        CDesignRecord& r = *rec;
        r.m_nPattern = static_cast<int16_t>(c.pattern);
        r.m_nRowsAxis = static_cast<int16_t>(c.nx);
        r.m_nRowsPerp = static_cast<int16_t>(c.ny);
        // Only the first m_nDeleted slots are read: the staggered case with no deletions runs
        // after a case that left (2, 2) in slot 0, and it still counts every pile.
        r.m_nDeleted = static_cast<int16_t>(c.deleted.size());
        for (std::size_t k = 0; k < c.deleted.size(); ++k) {
            r.m_aDeleted[k].nAxis = static_cast<int16_t>(c.deleted[k].first);
            r.m_aDeleted[k].nPerp = static_cast<int16_t>(c.deleted[k].second);
        }
        // Each case is checked against the hand counts and against the engine's own positions for
        // the same record.
        page.CountPilesPerRow();
        std::vector<int> axis, perp;
        CountFromPositions(rec.get(), &axis, &perp);
        for (int i = 0; i < c.nx; ++i) {
            EXPECT_EQ(+r.m_aRowsAxis[i].nPiles, c.axis[static_cast<std::size_t>(i)])
                << c.why << ", axis row " << i;
            EXPECT_EQ(+r.m_aRowsAxis[i].nPiles, axis[static_cast<std::size_t>(i)])
                << c.why << ": as the positions";
        }
        for (int i = 0; i < c.ny; ++i) {
            EXPECT_EQ(+r.m_aRowsPerp[i].nPiles, c.perp[static_cast<std::size_t>(i)])
                << c.why << ", perp row " << i;
            EXPECT_EQ(+r.m_aRowsPerp[i].nPiles, perp[static_cast<std::size_t>(i)])
                << c.why << ": as the positions";
        }
    }
}

TEST_F(RecalcTest, PileCountsRefuseCountsBeyondTheirTables) {
    CDesignRecord& r = *rec;
    r.m_nPattern = 1;
    r.m_nRowsAxis = 2;
    r.m_nRowsPerp = 2;
    r.m_nDeleted = 500; // from a damaged file: only the 40 slots are read
    // All 40 slots name (1, 1), which is counted once, so axis row 0 keeps 1 of its 2 piles.
    for (int k = 0; k < 40; ++k) {
        r.m_aDeleted[k].nAxis = 1;
        r.m_aDeleted[k].nPerp = 1;
    }
    page.CountPilesPerRow();
    EXPECT_EQ(+r.m_aRowsAxis[0].nPiles, 1);
    EXPECT_EQ(+r.m_aRowsAxis[1].nPiles, 2);
    // 40 axis rows exceed the table, and the counts are cleared to 0 rather than left at the 1 and
    // 2 from the call before.
    r.m_nRowsAxis = 40;
    page.CountPilesPerRow();
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(+r.m_aRowsAxis[i].nPiles, 0) << i;
}

TEST_F(RecalcTest, UnknownKindChangesNothing) {
    // Kind 9 matches no pile kind; even with every flag set, E stays 1.0.
    rec->m_nPileKind = 9;
    rec->m_dYoung = 1.0;
    page.RecalcPileConstants(1, 1, 1, 1, 1, 1);
    EXPECT_EQ(+rec->m_dYoung, 1.0);
}

} // namespace
} // namespace zeko
