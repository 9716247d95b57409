// The section sheet's pages, each in a plain sheet: the basic-data page's pile-kind change and
// relaxation controls, the pile-condition page, and the steel-pipe, RC, PHC and cut-off pages.
#include "input/section/tests/section_sheet_fixture.hpp"

#include "engine/catalogue.hpp"
#include "platform/file.hpp"
#include "record/design_file.hpp"

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace zeko::testing {
namespace {

// Fixture shared by every test. Each test starts with a fresh design record and with the catalogue
// folder pointed at the test data. Teardown turns any problem the session recorded into a failure.
class SectionPageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rec = CDesignRecord::Create();
        // The catalogue folder must be set before any page opens. The RC, PHC and SC tests below
        // expect thicknesses and bars that Open takes from the catalogue.
        SetCatalogueFolder(std::filesystem::path(ZEKO_TEST_DATA) / "engine" / "data");
    }
    // Clearing the folder keeps this global setting from reaching later suites. The streamed
    // front() runs only when the expectation fails, so it is never called on an empty list.
    void TearDown() override {
        SetCatalogueFolder({});
        EXPECT_TRUE(ui.services.Problems().empty()) << ui.services.Problems().front();
    }
    HeadlessSession ui;
    std::unique_ptr<CDesignRecord> rec;
};

// ---- 基本データ

struct KihonSheet : OnePageSheet<CIDKihon> {
    // Passes the opening-kind pointer and the four double pointers through to OnePageSheet
    // unchanged.
    explicit KihonSheet(CDesignRecord* rec, int* open, double* s, double* seq, double* h, double* heq)
        : OnePageSheet<CIDKihon>(rec, open, s, seq, h, heq) {}
};

// The RC and PHC clicks replace both shears with that kind's defaults. The click back to steel
// pipe restores exactly what the record held when the page opened, including the not-entered head
// value. The PHC head value 1.275 is 1.5 × 0.85.
TEST_F(SectionPageTest, APileKindChangeSetsOrRestoresTheShearStresses) {
    rec->m_nUnitSI = 1;
    rec->m_nPileKind = 1;
    rec->m_dAllowShear = 77.0;
    rec->m_dAllowShearHead = kNotEntered;
    int open = 0;
    double s = 0, seq = 0, h = 0, heq = 0;
    KihonSheet sheet(rec.get(), &open, &s, &seq, &h, &heq);
    sheet.Open(ui);
    // Open writes the record's pile kind, 1, through the pointer, so open no longer holds its
    // starting 0.
    EXPECT_EQ(open, 1);
    ui.driver.Click(1328); // RC: the RC defaults
    EXPECT_EQ(+rec->m_dAllowShear, 0.36);
    EXPECT_EQ(+rec->m_dAllowShearHead, 0.36);
    ui.driver.Click(1329); // PHC, neither the opening kind
    EXPECT_EQ(+rec->m_dAllowShear, 0.85);
    EXPECT_EQ(+rec->m_dAllowShearHead, 1.275);
    ui.driver.Click(1327); // back to steel pipe: the design's own values
    EXPECT_EQ(+rec->m_dAllowShear, 77.0);
    EXPECT_EQ(+rec->m_dAllowShearHead, kNotEntered);
}

// Each case builds a new record so that values written by one click cannot reach the next case.
TEST_F(SectionPageTest, CastInPlaceShearByConcreteRow) {
    struct Case {
        const char* what;
        double conc;
        int method;
        double shear, head, level1; // the level-1 value has its own slot beside the head copy
    };
    // Concrete 8.5 matches row 8 and gives 0.23 for the shear and head and 0.35 for level 1.
    // Concrete 11 matches no row: the shear keeps 0.5, the head takes that 0.5 in place of 0.9,
    // and level 1 keeps its 0.7.
    const Case cases[] = {
        {"8.5 takes row 8, concrete alone", 8.5, 1, 0.23, 0.23, 0.35},
        {"11 keeps the values, head copies", 11.0, 1, 0.5, 0.5, 0.7},
    };
    for (const Case& c : cases) {
        rec = CDesignRecord::Create();
        rec->m_nUnitSI = 1;
        rec->m_nPileKind = 1;
        rec->m_dConcAllow = c.conc;
        // The record's flag fields are int16_t, so the case's int is narrowed explicitly.
        rec->m_nShearMethod = static_cast<int16_t>(c.method);
        rec->m_dAllowShear = 0.5;
        rec->m_dAllowShearEq = 0.6;
        rec->m_dAllowShearHead = 0.9;
        rec->m_dAllowStress2 = 0.7;
        OnePageSheet<CIDKihon> sheet(rec.get());
        sheet.Open(ui);
        ui.driver.Click(1330); // 場所打ち杭
        EXPECT_EQ(+rec->m_dAllowShear, c.shear) << c.what;
        EXPECT_EQ(+rec->m_dAllowShearHead, c.head) << c.what;
        EXPECT_EQ(+rec->m_dAllowStress2, c.level1) << c.what;
    }
}

// The same two controls, 1034 and 1120, follow the pile kind, the structure, pier or abutment, and
// whether stability results exist.
TEST_F(SectionPageTest, TheRelaxationFollowsKindStructureAndStabilityResults) {
    struct Case {
        const char* what;
        int kind, structure, pier, anteiDone;
        bool enabled;
    };
    const Case cases[] = {
        {"steel pipe, no results, abutment", 1, 0, 0, 0, true},
        {"with results an abutment cannot relax", 1, 0, 0, 1, false},
        {"with results a pier can", 3, 0, 1, 1, true},
        {"retaining wall without results", 6, 1, 0, 0, false},
        {"RC never", 2, 0, 1, 1, false},
    };
    // m_nRelaxChoice is 1 in every case, so a change in enabling comes from the case's fields and
    // not from the choice.
    for (const Case& c : cases) {
        rec = CDesignRecord::Create();
        rec->m_nPileKind = static_cast<int16_t>(c.kind);
        rec->m_nStructure = static_cast<int16_t>(c.structure);
        rec->m_nPier = static_cast<int16_t>(c.pier);
        rec->m_nAnteiDone = static_cast<int16_t>(c.anteiDone);
        rec->m_nRelaxChoice = 1;
        OnePageSheet<CIDKihon> sheet(rec.get());
        sheet.Open(ui);
        EXPECT_EQ(sheet.Enabled(1034), c.enabled) << c.what;
        EXPECT_EQ(sheet.Enabled(1120), c.enabled) << c.what;
    }
}

// With pile kind 2 a relaxation set on the page is dropped when the page is left.
TEST_F(SectionPageTest, ARelaxationChosenUnderRcIsNotStored) {
    rec->m_nPileKind = 2;
    rec->m_nRelaxChoice = 0;
    OnePageSheet<CIDKihon> sheet(rec.get());
    sheet.Open(ui);
    // The radio is set on the page member and pushed to the controls with UpdateData(false), so
    // Leave reads 1 back from the control. The stored choice still stays 0.
    sheet.page.m_nRelaxRadio = 1;
    sheet.page.UpdateData(false);
    sheet.Leave(ui);
    EXPECT_EQ(+rec->m_nRelaxChoice, 0);
}

// With m_nCurGroup at -1 the kind change leaves every per-No. Young's modulus at 123.
TEST_F(SectionPageTest, ANegativeCurrentNoMakesNoPerNoCopies) {
    rec->m_nUnitSI = 1;
    rec->m_nPileKind = 1;
    rec->m_nLengthMode = 1;
    rec->m_nGroupRowsAxis = 3;
    rec->m_nCurGroup = -1;
    rec->m_dDiameter = 0.6;
    for (int i = 0; i < 3; ++i)
        rec->m_aYoungModulus[i] = 123.0;
    OnePageSheet<CIDKihon> sheet(rec.get());
    sheet.Open(ui);
    ui.driver.Click(1328);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(+rec->m_aYoungModulus[i], 123.0);
    // Once the current No. is 0, a kind change also rewrites index 2, so the copy reaches Nos.
    // other than the current one.
    rec->m_nCurGroup = 0;
    ui.driver.Click(1327);
    EXPECT_NE(+rec->m_aYoungModulus[2], 123.0);
}

// ---- 杭条件

TEST_F(SectionPageTest, PileConditionsRowsAndFigureSizes) {
    // In length mode 0 the row count and the three figure controls show nothing and are disabled.
    rec->m_nLengthMode = 0;
    {
        OnePageSheet<CDanKuiJoken> sheet(rec.get());
        sheet.Open(ui);
        for (int id : {1301, 1130, 1131, 1132}) {
            EXPECT_EQ(sheet.Text(id), "");
            EXPECT_FALSE(sheet.Enabled(id));
        }
    }
    rec->m_nLengthMode = 1;
    rec->m_nSlopeDir = 0;
    rec->m_nGroupRowsAxis = 4;
    OnePageSheet<CDanKuiJoken> sheet(rec.get());
    sheet.Open(ui);
    // A count of 31 is refused with one beep, and the edit goes back to the stored 4.
    ui.driver.SetText(1301, "31");
    ui.driver.Tab();
    EXPECT_EQ(ui.services.Beeps(), 1);
    EXPECT_EQ(sheet.Text(1301), "4");
    // Emptying the count stores 0 rather than keeping 4.
    ui.driver.SetText(1301, "");
    ui.driver.Tab();
    EXPECT_EQ(+rec->m_nGroupRowsAxis, 0);
    // -99.999 is accepted for the plus width, while -1 is refused for the minus width, so the two
    // edits have different lower limits.
    ui.driver.SetText(1136, "-99.999");
    ui.driver.Tab();
    EXPECT_EQ(+rec->m_dFigFootingWidthPlus, -99.999);
    ui.driver.SetText(1135, "-1");
    ui.driver.Tab();
    EXPECT_NE(+rec->m_dFigFootingWidthMinus, -1.0);
}

// ---- 鋼管杭

void SteelPipe(CDesignRecord& r, int nos) {
    // The length mode follows the count: 1 for several Nos., 0 for one. The embed lengths differ
    // per No. (10, 11, …) so that per-No. values can be told apart.
    r.m_nUnitSI = 1;
    r.m_nPileKind = 1;
    r.m_nLengthMode = nos > 1 ? 1 : 0;
    r.m_nGroupRowsAxis = static_cast<int16_t>(nos);
    r.m_dDiameter = 0.6;
    for (int i = 0; i < nos; ++i) {
        r.m_aThickness[i] = 12.0;
        r.m_aCorrosion[i] = 1.0;
        r.m_aEmbedLength[i] = 10.0 + i;
        r.m_aProjection[i] = 0.0;
    }
}

// Runs in SI and in gravitational units. Gravitational defaults are ten times the SI ones: 1400
// against 140 and 800 against 80.
TEST_F(SectionPageTest, SteelPipeDefaultsByUnitSystemAndGreyingOnLaterNos) {
    for (int si : {1, 0}) {
        rec = CDesignRecord::Create();
        SteelPipe(*rec, 2);
        rec->m_nUnitSI = static_cast<int16_t>(si);
        rec->m_dSteelAllow = kNotEntered;
        rec->m_dAllowShear = kNotEntered;
        OnePageSheet<CIDCst1> sheet(rec.get());
        sheet.Open(ui);
        EXPECT_EQ(+rec->m_dSteelAllow, si ? 140.0 : 1400.0);
        EXPECT_EQ(+rec->m_dAllowShear, si ? 80.0 : 800.0);
        EXPECT_EQ(sheet.Text(1090), si ? "(kN/㎡)：" : "(tf/㎡)：");
        EXPECT_TRUE(sheet.Enabled(1031));
        // On the second No. the common controls are disabled and the diameter shows No. 1's 0.6
        // with four decimals. Thickness 1189 stays editable per No.
        ui.driver.ChooseItem(1294, 1);
        for (int id : {1031, 1036, 1021, 2620})
            EXPECT_FALSE(sheet.Enabled(id)) << id;
        EXPECT_EQ(sheet.Text(1031), "0.6000");
        EXPECT_TRUE(sheet.Enabled(1189));
    }
}

TEST_F(SectionPageTest, SteelPipeSiteWeldSectionValuesAndE) {
    SteelPipe(*rec, 1);
    rec->m_nSiteWeldCheck = 1;
    OnePageSheet<CIDCst1> sheet(rec.get());
    sheet.Open(ui);
    // Site-weld check 1 leaves 1022 disabled until 1221 is clicked. After Leave the stored check
    // is 2.
    EXPECT_FALSE(sheet.Enabled(1022));
    ui.driver.Click(1221);
    EXPECT_TRUE(sheet.Enabled(1022));
    EXPECT_TRUE(sheet.Enabled(1229));
    sheet.Leave(ui);
    EXPECT_NEAR(+rec->m_dSectionArea, 202.9, 0.05);
    EXPECT_NEAR(+rec->m_aSectionModulus[0], 2923.1, 0.05);
    EXPECT_EQ(+rec->m_nSiteWeldCheck, 2);
    ui.driver.SelectPage(0);
    // The typed E of 987.9 is stored as 987.0, with the fraction dropped. It is shown with two
    // significant digits as 9.9e+02.
    ui.driver.SetText(1325, "987.9");
    ui.driver.Tab();
    EXPECT_EQ(+rec->m_dYoungModulus, 987.0);
    EXPECT_EQ(sheet.Text(1325), "9.9e+02");
    ui.driver.Focus(1325);
    // The modified flag is cleared first. An emptied E then leaves the value not entered without
    // marking the page modified.
    sheet.page.SetModified(false);
    ui.driver.SetText(1325, "");
    ui.driver.Tab();
    EXPECT_FALSE(IsEntered(rec->m_dYoungModulus));
    EXPECT_FALSE(sheet.page.IsModified());
}

// Changing the diameter to 0.8 rewrites the inertia and Kv of all three Nos., not only the current
// one. With a 12 mm wall less 1 mm corrosion, the outer diameter is 0.798 and the inner 0.776.
TEST_F(SectionPageTest, ADiameterChangeRecomputesEveryNo) {
    SteelPipe(*rec, 3);
    for (int i = 0; i < 3; ++i) {
        rec->m_aInertia[i] = 1.0;
        rec->m_aKv[i] = 1.0;
    }
    OnePageSheet<CIDCst1> sheet(rec.get());
    sheet.Open(ui);
    ui.driver.SetText(1031, "0.8");
    ui.driver.Tab();
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(+rec->m_aInertia[i], 1.0) << i;
        EXPECT_NE(+rec->m_aKv[i], 1.0) << i;
    }
    EXPECT_NEAR(+rec->m_aInertia[2], kPi / 64 * (std::pow(0.798, 4) - std::pow(0.776, 4)), 1e-12);
}

// Opening the page does not rewrite an out-of-range value. The edit shows nothing, but the record
// keeps 120.
TEST_F(SectionPageTest, AValueOutsideItsRangeShowsEmptyAndStaysStored) {
    SteelPipe(*rec, 1);
    rec->m_aProjection[0] = 120.0;
    OnePageSheet<CIDCst1> sheet(rec.get());
    sheet.Open(ui);
    EXPECT_EQ(sheet.Text(1036), "");
    EXPECT_EQ(+rec->m_dProjection, 120.0);
}

// ---- ＲＣ杭

void Rc(CDesignRecord& r) {
    // Class 1 with thickness 0 leaves the thickness for Open to take from the catalogue.
    r.m_nUnitSI = 1;
    r.m_nPileKind = 2;
    r.m_dDiameter = 0.4;
    r.m_aPileClass[0] = 1;
    r.m_aThickness[0] = 0.0;
    r.m_aEmbedLength[0] = 10.0;
    r.m_nShearMethod = 1;
}

// Open replaces the typed shear of 120 with the RC default 0.36 and fills the thickness and bar
// diameter from the catalogue. Choosing the other class sets class 2 and still yields a thickness.
TEST_F(SectionPageTest, RcCatalogueBarsAndShearMethod) {
    Rc(*rec);
    rec->m_dAllowShear = 120.0;
    OnePageSheet<CIDCst2> sheet(rec.get());
    sheet.Open(ui);
    EXPECT_GT(+rec->m_dThickness, 0.0); // from the catalogue
    EXPECT_GT(+rec->m_nBarDia, 0);
    EXPECT_EQ(+rec->m_dAllowShear, 0.36);
    const double tA = rec->m_dThickness;
    ui.driver.Click(1323); // Ｂ種
    EXPECT_EQ(+rec->m_nPileClass, 2);
    EXPECT_GT(+rec->m_dThickness, 0.0);
    (void)tA;
    // A bar diameter of 22 is accepted. A diameter of 23 is refused without a beep, and the edit
    // goes back to 22.
    ui.driver.SetText(2608, "22");
    ui.driver.Tab();
    EXPECT_EQ(+rec->m_nBarDia, 22);
    ui.driver.SetText(2608, "23");
    ui.driver.Tab();
    EXPECT_EQ(+rec->m_nBarDia, 22);
    EXPECT_EQ(sheet.Text(2608), "22");
    EXPECT_EQ(ui.services.Beeps(), 0);
    // Bar counts 0 and 1000 are each refused with one beep, which makes two in all, and the stored
    // count does not change.
    const int16_t count = rec->m_nBarCount;
    for (const char* text : {"0", "1000"}) {
        ui.driver.SetText(2609, text);
        ui.driver.Tab();
        EXPECT_EQ(+rec->m_nBarCount, count);
    }
    EXPECT_EQ(ui.services.Beeps(), 2);
    // The rectangle conversion is set straight on the record. The click on 1034 resets it to 0,
    // enables 1165 and disables 1035.
    rec->m_nRectConvert = 1;
    ui.driver.Click(1034);
    EXPECT_TRUE(sheet.Enabled(1165));
    EXPECT_FALSE(sheet.Enabled(1035));
    EXPECT_EQ(+rec->m_nRectConvert, 0);
}

// ---- ＰＨＣ杭

void Phc(CDesignRecord& r, double d) {
    // Cut-off 1 on the first No. The diameter is a parameter because thickness editing depends on
    // it.
    r.m_nUnitSI = 1;
    r.m_nPileKind = 3;
    r.m_dDiameter = d;
    r.m_aPileClass[0] = 1;
    r.m_aEmbedLength[0] = 10.0;
    r.m_aCutoff[0] = 1;
    r.m_nShearMethod = 1;
}

// Prestresses of 8.0 and 7.8 give 5.0, 4.0 gives 3.0, and 3.8 gives 0.
TEST_F(SectionPageTest, PhcTensionFromPrestress) {
    Phc(*rec, 0.6);
    OnePageSheet<CIDCst3> sheet(rec.get());
    sheet.Open(ui);
    const std::pair<const char*, double> cases[] = {{"8.0", 5.0}, {"7.8", 5.0}, {"4.0", 3.0}, {"3.8", 0.0}};
    for (const auto& [text, tension] : cases) {
        ui.driver.SetText(1023, text);
        ui.driver.Tab();
        EXPECT_EQ(+rec->m_dAllowTensionEq, tension) << text;
    }
    // The direct calls use ten times the page's inputs (80 and 38) and return ten times its
    // results (50 and 0).
    EXPECT_EQ(CIDCst3::TensionEqFromPrestress(80.0, false), 50.0);
    EXPECT_EQ(CIDCst3::TensionEqFromPrestress(38.0, false), 0.0);
}

// Cut-off 2 on every case. A 0.6 m pile keeps the thickness disabled. At 1.2 m with results, head
// fixity 2 enables the range and head fixity 1 disables it.
TEST_F(SectionPageTest, PhcThicknessAndCutOffRangeEnabling) {
    struct Case {
        double d;
        int anteiDone, headFix;
        bool thickness, range;
    };
    const Case cases[] = {{0.6, 0, 1, false, true}, {1.2, 1, 2, true, true}, {1.2, 1, 1, true, false}};
    for (const Case& c : cases) {
        rec = CDesignRecord::Create();
        Phc(*rec, c.d);
        rec->m_aCutoff[0] = 2;
        rec->m_nAnteiDone = static_cast<int16_t>(c.anteiDone);
        rec->m_nHeadFix = static_cast<int16_t>(c.headFix);
        OnePageSheet<CIDCst3> sheet(rec.get());
        sheet.Open(ui);
        EXPECT_EQ(sheet.Enabled(1189), c.thickness) << c.d;
        EXPECT_EQ(sheet.Enabled(2656), c.range) << c.d;
    }
}

TEST_F(SectionPageTest, PhcCoverSurvivesTabbingThroughTheDiameter) {
    Phc(*rec, 1.2); // the thickness is editable above 1 m
    OnePageSheet<CIDCst3> sheet(rec.get());
    sheet.Open(ui);
    // Open must have filled a thickness, or the later check of a cover derived from the thickness
    // would not hold.
    ASSERT_GT(+rec->m_dThickness, 0.0);
    rec->m_dBarCover = 5.5; // typed on page カットオフ
    // Tabbing through the diameter without a change keeps a cover set elsewhere. Typing a
    // thickness of 100 mm resets the cover to 100/2 = 50 mm, stored as 5.0 cm.
    ui.driver.Focus(1031);
    ui.driver.Tab();
    EXPECT_EQ(+rec->m_dBarCover, 5.5);
    ui.driver.SetText(1189, "100");
    ui.driver.Tab();
    EXPECT_EQ(+rec->m_dBarCover, 5.0); // t/2 in cm
}

// ---- カットオフ

TEST_F(SectionPageTest, CutOffPerNoGreyingFillingStrengthAndCover) {
    // Two Nos. with cut-off 2 on No. 2. A thickness of 70 mm and no cover on No. 1 make Open
    // derive 35 mm, kept as 3.5 cm and shown as "35.0".
    Phc(*rec, 0.6);
    rec->m_nLengthMode = 1;
    rec->m_nGroupRowsAxis = 2;
    rec->m_aCutoff[1] = 2;
    rec->m_dThickness = 70.0;
    rec->m_aBarCover[0] = kNotEntered;
    rec->m_aBarCount[1] = 6;
    OnePageSheet<CIDCutoff> sheet(rec.get());
    sheet.Open(ui);
    EXPECT_FALSE(sheet.Enabled(2608));
    EXPECT_NEAR(+rec->m_dBarCover, 3.5, 1e-12);
    EXPECT_EQ(sheet.Text(1026), "35.0");
    // On No. 2 the bars 2608 become editable and 1031 is disabled. No. 1 has the reverse.
    ui.driver.ChooseItem(1294, 1);
    EXPECT_TRUE(sheet.Enabled(2608));
    EXPECT_FALSE(sheet.Enabled(1031));
    ui.driver.SelectPage(0);
    ui.driver.ChooseItem(1294, 0);
    // Concrete 8 takes the same row as the cast-in-place test: 0.23 and 0.35. Concrete 7.5 matches
    // no row and leaves both fill shears not entered.
    ui.driver.SetText(1031, "9");
    ui.driver.Tab();
    ui.driver.SetText(1031, "8");
    ui.driver.Tab();
    EXPECT_EQ(+rec->m_dFillShearAllow, 0.23);
    EXPECT_EQ(+rec->m_dFillShearAllowEq, 0.35);
    ui.driver.SetText(1031, "7.5");
    ui.driver.Tab();
    EXPECT_FALSE(IsEntered(rec->m_dFillShearAllow));
    EXPECT_FALSE(IsEntered(rec->m_dFillShearAllowEq));
    ui.driver.ChooseItem(1294, 1);
    // A bar count of 0 on No. 2 is refused without a beep and keeps 6, unlike the RC page, which
    // beeps.
    ui.driver.SetText(2609, "0");
    ui.driver.Tab();
    EXPECT_EQ(+rec->m_nBarCount, 6);
    EXPECT_EQ(ui.services.Beeps(), 0);
}

// ---- 場所打ち杭

void CastInPlace(CDesignRecord& r, int nos, int si) {
    // A cover of 16 cm and a layer gap of 10 cm appear in the edits as 160.0 and 100.0 mm.
    r.m_nUnitSI = static_cast<int16_t>(si);
    r.m_nPileKind = 4;
    r.m_nLengthMode = nos > 1 ? 1 : 0;
    r.m_nGroupRowsAxis = static_cast<int16_t>(nos);
    r.m_dDiameter = 1.2;
    r.m_nShearMethod = 1;
    r.m_nStressPosition = 1;
    for (int i = 0; i < nos; ++i) {
        r.m_aEmbedLength[i] = 15.0 + i;
        r.m_aProjection[i] = 0.0;
        r.m_aBarCover[i] = 16.0;
        r.m_aRebarLayerGap[i] = 10.0;
        r.m_aStirrupPitch[i] = 150.0;
    }
}

// Unlike the steel-pipe page, both unit systems give the same tension of 160, eq tension of 200
// and E of 2.5e7. An eq tension of 0.0 is replaced just as a not-entered one is.
TEST_F(SectionPageTest, CastInPlaceDefaultsInBothUnitSystems) {
    for (int si : {1, 0}) {
        rec = CDesignRecord::Create();
        CastInPlace(*rec, 1, si);
        rec->m_dAllowTension = kNotEntered;
        rec->m_dAllowTensionEq = 0.0;
        rec->m_aYoungModulus[0] = kNotEntered;
        OnePageSheet<CIDCst4> sheet(rec.get());
        sheet.Open(ui);
        EXPECT_EQ(+rec->m_dAllowTension, 160.0) << si;
        EXPECT_EQ(+rec->m_dAllowTensionEq, 200.0) << si;
        EXPECT_EQ(+rec->m_dYoungModulus, 2.5e7) << si;
        EXPECT_EQ(sheet.Text(1325), "2.5e+07") << si;
        EXPECT_EQ(sheet.Text(2950), si ? "(kN/㎡)：" : "(tf/㎡)：");
        EXPECT_EQ(sheet.Text(2955), "(mm)：");
        // After Leave, the first per-No. E holds the default that Open set.
        sheet.Leave(ui);
        EXPECT_EQ(+rec->m_aYoungModulus[0], 2.5e7) << si;
    }
}

// In SI units, concrete 8 (and 8.9, which counts as 8) gives 0.23 and 0.35 from concrete alone, or
// 1.7 for both with the bars. Gravitational rows give only the shear and leave level 1 at kKept.
// Concrete with no row keeps 0.5 and kKept. The head values copy both results in every case.
TEST_F(SectionPageTest, CastInPlaceShearFollowsConcreteAndMethod) {
    constexpr double kKept = 9.5; // a level-1 value that no row gives
    struct Case {
        const char* what;
        int si;
        const char* conc;
        int method; // 1 by its radio, 2 by the other
        double shear, level1;
    };
    const Case cases[] = {
        {"SI 8, concrete alone", 1, "8", 1, 0.23, 0.35},
        {"SI 8, with the bars", 1, "8", 2, 1.7, 1.7},
        {"SI 8.9 counts as 8", 1, "8.9", 1, 0.23, 0.35},
        {"SI 11 is no row", 1, "11", 1, 0.5, kKept},
        {"gravitational 80, concrete alone", 0, "80", 1, 2.3, kKept},
        {"gravitational 80, with the bars", 0, "80", 2, 17.0, kKept},
        {"gravitational 85 is no row", 0, "85", 1, 0.5, kKept},
    };
    for (const Case& c : cases) {
        rec = CDesignRecord::Create();
        CastInPlace(*rec, 1, c.si);
        rec->m_dAllowShear = 0.5;
        rec->m_dAllowStress2 = kKept;
        OnePageSheet<CIDCst4> sheet(rec.get());
        sheet.Open(ui);
        ui.driver.SetText(1058, c.conc);
        ui.driver.Tab();
        if (c.method == 2)
            ui.driver.Click(1044);
        EXPECT_EQ(+rec->m_dAllowShear, c.shear) << c.what;
        EXPECT_EQ(+rec->m_dAllowStress2, c.level1) << c.what;
        EXPECT_EQ(+rec->m_dAllowShearHead, c.shear) << c.what;
        EXPECT_EQ(+rec->m_dAllowShearEqHead, c.level1) << c.what;
    }
}

// Method 2 disables 2621 and 2960. After leaving and returning, the stored method is 2 and both
// stay disabled. Method 1 enables 2621 again.
TEST_F(SectionPageTest, CastInPlaceMethodTwoKeepsTheLevel1EditDisabled) {
    CastInPlace(*rec, 1, 1);
    OnePageSheet<CIDCst4> sheet(rec.get());
    sheet.Open(ui);
    EXPECT_TRUE(sheet.Enabled(2621));
    ui.driver.Click(1044);
    EXPECT_FALSE(sheet.Enabled(2621));
    EXPECT_FALSE(sheet.Enabled(2960));
    sheet.LeaveAndReturn(ui);
    EXPECT_EQ(+rec->m_nShearMethod, 2);
    EXPECT_FALSE(sheet.Enabled(2621));
    EXPECT_FALSE(sheet.Enabled(2960));
    ui.driver.Click(1043);
    EXPECT_TRUE(sheet.Enabled(2621));
}

TEST_F(SectionPageTest, CastInPlaceCoverInMillimetresAndEmptiedEdits) {
    CastInPlace(*rec, 1, 1);
    rec->m_dAllowShear = 0.3;
    OnePageSheet<CIDCst4> sheet(rec.get());
    sheet.Open(ui);
    EXPECT_EQ(sheet.Text(1026), "160.0");
    EXPECT_EQ(sheet.Text(1029), "100.0");
    // A cover typed in millimetres is stored in centimetres: 75 mm becomes 7.5 cm and is shown as
    // "75.0".
    ui.driver.SetText(1026, "75");
    ui.driver.Tab();
    EXPECT_EQ(+rec->m_dBarCover, 7.5);
    EXPECT_EQ(sheet.Text(1026), "75.0");
    ui.driver.SetText(1029, "123456"); // beyond 9999 mm: refused
    ui.driver.Tab();
    EXPECT_EQ(+rec->m_dRebarLayerGap, 10.0);
    EXPECT_EQ(sheet.Text(1029), "100.0");
    // Unlike an emptied E, an emptied stirrup pitch stores 0 and marks the page modified.
    sheet.page.SetModified(false);
    ui.driver.SetText(1030, "");
    ui.driver.Tab();
    EXPECT_EQ(+rec->m_dStirrupPitch, 0.0);
    EXPECT_TRUE(sheet.page.IsModified());
    // An emptied shear leaves the value not entered.
    ui.driver.SetText(2620, "");
    ui.driver.Tab();
    EXPECT_FALSE(IsEntered(rec->m_dAllowShear));
    // An emptied E keeps the stored value; a changed one is stored whole.
    ui.driver.SetText(1325, "");
    ui.driver.Tab();
    EXPECT_EQ(+rec->m_dYoungModulus, 2.5e7);
    ui.driver.SetText(1325, "30000000");
    ui.driver.Tab();
    EXPECT_EQ(+rec->m_dYoungModulus, 3.0e7);
    EXPECT_EQ(sheet.Text(1325), "3.0e+07");
    // Leave copies the current cover and pitch into No. 1's arrays.
    sheet.Leave(ui);
    EXPECT_EQ(+rec->m_aBarCover[0], 7.5);
    EXPECT_EQ(+rec->m_aStirrupPitch[0], 0.0);
}

// The cover edit of the RC and cast-in-place pages shows and reads millimetres over a cover kept
// in cm. Emptied, it keeps the stored cover on the RC page and clears it on the cast-in-place page
// (whose completeness check then asks for it again).
template <class Page>
void TypeAndEmptyTheCover(HeadlessSession& ui, CDesignRecord* rec, bool keptWhenEmptied) {
    // The cover edit is id 1026 on both pages, so one template serves both.
    OnePageSheet<Page> sheet(rec);
    sheet.Open(ui);
    ui.driver.SetText(1026, "75");
    ui.driver.Tab();
    EXPECT_EQ(+rec->m_dBarCover, 7.5);
    EXPECT_EQ(sheet.Text(1026), "75.0");
    ui.driver.SetText(1026, "123456"); // beyond 9999 mm: refused
    ui.driver.Tab();
    EXPECT_EQ(+rec->m_dBarCover, 7.5);
    EXPECT_EQ(sheet.Text(1026), "75.0");
    ui.driver.SetText(1026, "");
    ui.driver.Tab();
    if (keptWhenEmptied)
        EXPECT_EQ(+rec->m_dBarCover, 7.5);
    else
        EXPECT_FALSE(IsEntered(rec->m_dBarCover));
    EXPECT_EQ(sheet.Text(1026), "");
    sheet.Leave(ui);
    // After Leave, No. 1's cover matches the current cover whether it was kept or cleared.
    EXPECT_EQ(+rec->m_aBarCover[0], +rec->m_dBarCover);
}

// A new record for the cast-in-place run keeps the RC values from carrying over.
TEST_F(SectionPageTest, CoverEditKeepsOrClearsAnEmptiedCoverByPage) {
    Rc(*rec);
    TypeAndEmptyTheCover<CIDCst2>(ui, rec.get(), true);
    rec = CDesignRecord::Create();
    CastInPlace(*rec, 1, 1);
    TypeAndEmptyTheCover<CIDCst4>(ui, rec.get(), false);
}

// 計算実行 recalculates the current No.'s constants with the standard E of the pile kind and shows
// them at once, on each page that carries the button.
template <class Page>
void RecalcSetsTheStandardE(HeadlessSession& ui, CDesignRecord* rec, const char* shown) {
    OnePageSheet<Page> sheet(rec);
    sheet.Open(ui);
    // E is changed on the record after Open, so the value shown after the click cannot come from
    // the opening display.
    rec->m_dYoungModulus = 1234.0;
    ui.driver.Click(1121);
    EXPECT_EQ(sheet.Text(1325), shown);
    // The click also computes the inertia, leaving it entered.
    EXPECT_TRUE(IsEntered(rec->m_dInertia));
}

// Standard E per kind as shown: steel pipe 2.0e+08, RC 3.1e+07, cast-in-place 2.5e+07. Each kind
// gets a new record.
TEST_F(SectionPageTest, RecalcButtonSetsTheStandardEOfEachKind) {
    SteelPipe(*rec, 1);
    RecalcSetsTheStandardE<CIDCst1>(ui, rec.get(), "2.0e+08");
    rec = CDesignRecord::Create();
    Rc(*rec);
    RecalcSetsTheStandardE<CIDCst2>(ui, rec.get(), "3.1e+07");
    rec = CDesignRecord::Create();
    CastInPlace(*rec, 1, 1);
    RecalcSetsTheStandardE<CIDCst4>(ui, rec.get(), "2.5e+07");
}

// A solid 1.5 m section gives every No. an inertia of π/64·1.5⁴. On No. 2 the shared edits are
// disabled, and the No.'s own E, cover, gap, pitch and recalculation stay enabled. 1033 shows No.
// 2's embed length, 15+1.
TEST_F(SectionPageTest, CastInPlaceLaterNosEditOnlyTheirOwnValues) {
    CastInPlace(*rec, 3, 1);
    rec->m_nShearMethod = 1;
    OnePageSheet<CIDCst4> sheet(rec.get());
    sheet.Open(ui);
    ui.driver.SetText(1031, "1.5");
    ui.driver.Tab();
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(+rec->m_aInertia[i], kPi / 64 * std::pow(1.5, 4), 1e-12) << i;
    ui.driver.ChooseItem(1294, 1);
    for (int id : {1031, 1036, 1043, 1044, 1058, 1045, 1046, 1167, 1168, 2620, 2621, 1049, 1050})
        EXPECT_FALSE(sheet.Enabled(id)) << id;
    for (int id : {1294, 1033, 1325, 1024, 1026, 1029, 1030, 1121})
        EXPECT_TRUE(sheet.Enabled(id)) << id;
    EXPECT_EQ(sheet.Text(1033), "16.000");
    // A cover of 90 mm typed on No. 2 lands only in index 1 as 9.0 cm. No. 1 still shows 160.0.
    ui.driver.SetText(1026, "90");
    ui.driver.Tab();
    ui.driver.ChooseItem(1294, 0);
    EXPECT_EQ(+rec->m_aBarCover[1], 9.0);
    EXPECT_EQ(+rec->m_aBarCover[0], 16.0);
    EXPECT_EQ(sheet.Text(1026), "160.0");
}

// The head shears typed on the page also reach the four values passed by pointer only when the
// opening kind is 4. With kind 1 they stay 0.
TEST_F(SectionPageTest, CastInPlaceKeptShearFollowsOnlyTheOpeningKind) {
    for (int open : {4, 1}) {
        rec = CDesignRecord::Create();
        CastInPlace(*rec, 1, 1);
        double s = 0, seq = 0, h = 0, heq = 0;
        OnePageSheet<CIDCst4> sheet(rec.get(), &open, &s, &seq, &h, &heq);
        sheet.Open(ui);
        ui.driver.SetText(2620, "0.4");
        ui.driver.Tab();
        ui.driver.SetText(2621, "0.6");
        ui.driver.Tab();
        EXPECT_EQ(+rec->m_dAllowShearHead, 0.4);
        EXPECT_EQ(+rec->m_dAllowShearEqHead, 0.6);
        const bool kept = open == 4;
        EXPECT_EQ(s, kept ? 0.4 : 0.0) << open;
        EXPECT_EQ(h, kept ? 0.4 : 0.0) << open;
        EXPECT_EQ(seq, kept ? 0.6 : 0.0) << open;
        EXPECT_EQ(heq, kept ? 0.6 : 0.0) << open;
    }
}

// ---- 鋼管ソイルセメント杭

void SoilCement(CDesignRecord& r, int nos) {
    // Pipe thickness 12+i makes No. 2 carry 13, which a later test checks.
    r.m_nUnitSI = 1;
    r.m_nPileKind = 7;
    r.m_nLengthMode = nos > 1 ? 1 : 0;
    r.m_nGroupRowsAxis = static_cast<int16_t>(nos);
    r.m_dSoilCementDiameter = 1.0;
    r.m_dSteelPipeDiameter = 0.8;
    for (int i = 0; i < nos; ++i) {
        r.m_aPipeThickness[i] = 12.0 + i;
        r.m_aCorrosion[i] = 1.0;
        r.m_aEmbedLength[i] = 10.0 + i;
        r.m_aProjection[i] = 0.0;
    }
}

// Unlike the steel-pipe page, the defaults are 140 and 80 in both unit systems. A zero shear is
// replaced just as a not-entered one is.
TEST_F(SectionPageTest, SoilCementDefaultsLabelsAndSteelArea) {
    for (int si : {1, 0}) {
        rec = CDesignRecord::Create();
        SoilCement(*rec, 1);
        rec->m_nUnitSI = static_cast<int16_t>(si);
        rec->m_dSteelAllow = kNotEntered;
        rec->m_dAllowShear = 0.0;
        OnePageSheet<CIDCst7> sheet(rec.get());
        sheet.Open(ui);
        EXPECT_EQ(+rec->m_dSteelAllow, 140.0);
        EXPECT_EQ(+rec->m_dAllowShear, 80.0);
        EXPECT_EQ(sheet.Text(2741), si ? "(KN/㎡)：" : "(tf/㎡)：");
        // Leave computes a pipe of 0.8 m with a 12 mm wall and 1 mm corrosion. The outer diameter
        // is 79.8 cm and the inner 77.6 cm, giving π/4·(79.8²−77.6²) ≈ 272.0 cm².
        sheet.Leave(ui);
        EXPECT_NEAR(+rec->m_aSectionArea[0], 272.0, 0.05);
    }
}

// Opening on No. 2 disables the shared diameter edit. Typing 0.9 on No. 1 recomputes every No.
// from its own thickness (12, 13, 14 mm) and sets E to 2.0e8 on each.
TEST_F(SectionPageTest, SoilCementDiameterOnTheSecondOfThreeNos) {
    SoilCement(*rec, 3);
    for (int i = 0; i < 3; ++i)
        rec->m_aSectionModulus[i] = 1.0;
    rec->m_nCurGroup = 1;
    OnePageSheet<CIDCst7> sheet(rec.get());
    sheet.Open(ui);
    // The diameters are common: edited on the first No. only.
    EXPECT_FALSE(sheet.Enabled(1070));
    ui.driver.ChooseItem(1294, 0);
    ui.driver.SetText(1070, "0.9");
    ui.driver.Tab();
    ui.driver.ChooseItem(1294, 1);
    for (int i = 0; i < 3; ++i) {
        // For No. 1, dc = 0.898 and di = 0.9 − 0.024 = 0.876.
        const double dc = 0.9 - 2 * 0.001, di = 0.9 - 2 * (12.0 + i) / 1000;
        EXPECT_NEAR(+rec->m_aInertia[i], kPi / 64 * (std::pow(dc, 4) - std::pow(di, 4)), 1e-12) << i;
        EXPECT_NE(+rec->m_aSectionModulus[i], 1.0) << i;
        EXPECT_EQ(+rec->m_aYoungModulus[i], 2.0e8) << i;
    }
    EXPECT_EQ(+rec->m_dPipeThickness, 13.0); // No. 2 shows its own values
}

// An emptied E keeps 2.0e8 without a beep. An out-of-range inertia read in beeps once only when
// its edit is left, and it stays stored.
TEST_F(SectionPageTest, SoilCementKeepsAnEmptiedEAndBeepsForOneOutOfRange) {
    SoilCement(*rec, 1);
    rec->m_aYoungModulus[0] = 2.0e8;
    rec->m_aInertia[0] = 500.0; // out of range, from a file
    OnePageSheet<CIDCst7> sheet(rec.get());
    sheet.Open(ui);
    ui.driver.SetText(1325, "");
    ui.driver.Tab();
    EXPECT_EQ(+rec->m_dYoungModulus, 2.0e8);
    EXPECT_EQ(ui.services.Beeps(), 0);
    ui.driver.Focus(1024);
    ui.driver.Tab();
    EXPECT_EQ(ui.services.Beeps(), 1);
    EXPECT_EQ(+rec->m_dInertia, 500.0);
}

// ---- Ｈ鋼杭

TEST_F(SectionPageTest, HSteelSizesAreFoundAgain) {
    // 7 * 0.05 and 0.35 need not be the same double, yet both give 7, so the lookup does not rely
    // on exact equality.
    const std::pair<double, int> cases[] = {
        {7 * 0.05, 7}, // ３５０ as the page stores it
        {0.35, 7},     // and as an exact decimal
        {0.30, 6},     // ３００, not the size below
        {0.12, 2},     // between sizes: １５０
        {0.6, 0},      // beyond the table: １００
        {0.125, 1},
    };
    for (const auto& [size, index] : cases)
        EXPECT_EQ(CIDCst5::SizeIndexOf(size), index) << size;
}

TEST_F(SectionPageTest, HSteelSizeRecomputesEveryNoAndRefusesAZeroArea) {
    rec->m_nUnitSI = 1;
    rec->m_nPileKind = 5;
    rec->m_nLengthMode = 1;
    rec->m_nGroupRowsAxis = 3;
    rec->m_dDiameter = 0.3;
    for (int i = 0; i < 3; ++i) {
        rec->m_aCorrosion[i] = 1.0;
        rec->m_aEmbedLength[i] = 10.0;
        rec->m_aSectionArea[i] = 1.0;
        rec->m_aKv[i] = 1.0;
        rec->m_aYoungModulus[i] = 5.0;
    }
    OnePageSheet<CIDCst5> sheet(rec.get());
    sheet.Open(ui);
    // The stored 0.3 opens with radio 6, the index SizeIndexOf gives for 0.30.
    EXPECT_EQ(sheet.page.m_nSizeRadio, 6);
    // The size click rewrites the diameter and recomputes all three Nos.: E 2.0e8, a new area and
    // Kv, and an entered weak-axis inertia.
    ui.driver.Click(9006); // ２５０
    EXPECT_NEAR(+rec->m_dDiameter, 0.25, 1e-15);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(+rec->m_aYoungModulus[i], 2.0e8) << i;
        EXPECT_NE(+rec->m_aSectionArea[i], 1.0) << i;
        EXPECT_TRUE(IsEntered(rec->m_aInertiaWeak[i])) << i;
        EXPECT_NE(+rec->m_aKv[i], 1.0) << i;
    }
    const double area = rec->m_dSectionArea;
    // An area of 0 and a corrosion of "abc" are both refused, and the stored values remain.
    ui.driver.SetText(1061, "0");
    ui.driver.Tab();
    EXPECT_EQ(+rec->m_dSectionArea, area);
    ui.driver.SetText(1190, "abc");
    ui.driver.Tab();
    EXPECT_EQ(+rec->m_dCorrosion, 1.0);
    // On No. 2 the size radios 9001 and 1021 are disabled, while corrosion stays editable per No.
    ui.driver.ChooseItem(1294, 1);
    EXPECT_FALSE(sheet.Enabled(9001));
    EXPECT_FALSE(sheet.Enabled(1021));
    EXPECT_TRUE(sheet.Enabled(1190));
}

// ---- ＳＣ杭

void Sc(CDesignRecord& r, int nos) {
    // A thickness of 100 on every No. lets the next test tell a catalogue thickness apart from the
    // set one.
    r.m_nUnitSI = 1;
    r.m_nPileKind = 6;
    r.m_nLengthMode = nos > 1 ? 1 : 0;
    r.m_nGroupRowsAxis = static_cast<int16_t>(nos);
    r.m_dDiameter = 0.5;
    r.m_nScShearArea = 1;
    for (int i = 0; i < nos; ++i) {
        r.m_aPipeThickness[i] = 6.0;
        r.m_aCorrosion[i] = 1.0;
        r.m_aThickness[i] = 100.0;
        r.m_aEmbedLength[i] = 10.0;
    }
}

// With shear area 1, 2621 is enabled and 2620 disabled. Clicking 1018 stores area 2 and swaps the
// two, while 2621 still shows 0.85.
TEST_F(SectionPageTest, ScDefaultsShearAreaAndSharedShear) {
    Sc(*rec, 3);
    OnePageSheet<CIDCst6> sheet(rec.get());
    sheet.Open(ui);
    EXPECT_EQ(+rec->m_dConcAllow, 27.0);
    EXPECT_EQ(+rec->m_dSteelAllow, 140.0);
    EXPECT_EQ(+rec->m_dConcreteShear, 0.85);
    EXPECT_EQ(+rec->m_dAllowShear, 80.0);
    EXPECT_EQ(+rec->m_dModulusRatio, 6.0);
    EXPECT_EQ(sheet.Text(1090), "(kN/㎡)：");
    EXPECT_EQ(sheet.Text(2741), "(N/m㎡)：");
    EXPECT_TRUE(sheet.Enabled(2621));
    EXPECT_FALSE(sheet.Enabled(2620));
    ui.driver.Click(1018); // 鋼管断面積
    EXPECT_EQ(+rec->m_nScShearArea, 2);
    EXPECT_FALSE(sheet.Enabled(2621));
    EXPECT_TRUE(sheet.Enabled(2620));
    EXPECT_FALSE(sheet.Enabled(1035));
    EXPECT_EQ(sheet.Text(2621), "0.85");
    // A shear typed with area 2 goes to every No.'s array, not only the current one.
    ui.driver.SetText(2620, "90");
    ui.driver.Tab();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(+rec->m_aAllowShear[i], 90.0) << i;
}

TEST_F(SectionPageTest, ScDiameterTakesTheCatalogueThicknessAndKeepsATypedOne) {
    Sc(*rec, 2);
    OnePageSheet<CIDCst6> sheet(rec.get());
    sheet.Open(ui);
    // The new diameter takes the catalogue thickness for both Nos., replacing the 100 set on the
    // record.
    ui.driver.SetText(1031, "0.6");
    ui.driver.Tab();
    const double catalogue = rec->m_aThickness[1];
    EXPECT_TRUE(IsEntered(catalogue));
    EXPECT_GT(catalogue, 0.0);
    EXPECT_NE(catalogue, 100.0);
    EXPECT_EQ(+rec->m_aThickness[0], catalogue);
    // A typed thickness of 95 survives the recalculation button.
    ui.driver.SetText(1189, "95");
    ui.driver.Tab();
    ui.driver.Click(1121);
    EXPECT_EQ(+rec->m_dThickness, 95.0);
    // Editing 1195 writes the current inertia into No. 1's array at once, before any Leave.
    ui.driver.SetText(1195, "7");
    ui.driver.Tab();
    EXPECT_EQ(+rec->m_aInertia[0], +rec->m_dInertia); // stored at once
}

TEST_F(SectionPageTest, ScConcreteShearSurvivesSaveAndReload) {
    // The concrete shear has no per-No. table: its one value must reach the file.
    Sc(*rec, 2);
    // A file in the temp folder, removed once its bytes are read.
    auto path = std::filesystem::temp_directory_path() / "zeko_i54_sc_shear.KUI6";
    {
        OnePageSheet<CIDCst6> sheet(rec.get());
        sheet.Open(ui);
        ui.driver.SetText(2621, "0.95");
        ui.driver.Tab();
        ui.driver.ChooseItem(1294, 1);
        EXPECT_EQ(sheet.Text(2621), "0.95");
        sheet.Leave(ui);
    }
    // A 50-byte header filled from the template.
    std::array<std::uint8_t, 50> header{};
    FillDesignHeaderTemplate(DesignHeader(header));
    CalcResultStoreOwner stored;
    // SaveDesignFile reports success with 1 here, while ReadDesignFile below reports it with 0.
    ASSERT_EQ(SaveDesignFile(path, rec.get(), DesignHeader(header), stored.Get()), 1);
    std::ifstream in(path, std::ios::binary);
    // The whole file is read into memory, so the temporary file can be removed before parsing.
    MemoryFile file(std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), {}));
    in.close();
    std::filesystem::remove(path);
    auto reread = CDesignRecord::Create();
    CalcResultStoreOwner results;
    std::string message;
    ASSERT_EQ(ReadDesignFile(file, *reread, results, 0, &message), 0) << message;
    EXPECT_EQ(+reread->m_dConcreteShear, 0.95);
    // Reopening the page on the reread record shows the saved value.
    OnePageSheet<CIDCst6> sheet(reread.get());
    sheet.Open(ui);
    EXPECT_EQ(sheet.Text(2621), "0.95");
}

} // namespace
} // namespace zeko::testing
