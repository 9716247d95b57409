// The pile-head sheet's 基本データ and 諸寸法 pages in the sheet: the connection method by kind,
// radio and picture, the bond-stress defaults, the enabling of the yield points; the lengths in
// mm kept in cm in both unit systems, the virtual-diameter default, the common values of No. 1,
// the punching method of other kinds and the diagonal-bar area.
#include "input/pilehead/tests/pilehead_sheet_fixture.hpp"

#include "engine/section_props.hpp"

#include <array>
#include <cmath>

namespace zeko::testing {
namespace {

// Page indices passed to Open and SelectPage: 1 is the 基本データ page and 2 is the 諸寸法 page.
constexpr int kBasic = 1, kDimensions = 2;

// ---- 基本データ

TEST_F(PileHeadSheetTest, CastInPlaceTakesMethodBAndOtherKindsKeepIt) {
    CompleteDesign(*work);
    // With method A and a bond stress of 0.9 stored, the method-A radio 4606 starts checked and
    // the bond-stress edit 4126 starts enabled.
    work->m_nHeadJoint = 1;
    work->m_dHeadBondAllowA = 0.9;
    Open(kBasic);
    EXPECT_TRUE(Checked(4606));
    EXPECT_TRUE(Enabled(4126));
    ui.driver.Click(1330); // 場所打ち杭
    // Cast-in-place piles force method B (2). Its radio 4607 becomes checked, and the method-A
    // radio, the picture 4101 and the bond-stress edit grey out.
    EXPECT_EQ(+work->m_nHeadJoint, 2);
    EXPECT_TRUE(Checked(4607));
    EXPECT_FALSE(Enabled(4606));
    EXPECT_FALSE(Enabled(4101));
    EXPECT_FALSE(Enabled(4126));
    // Switching to another kind re-enables method A but leaves the joint on B, so method A is not
    // restored.
    ui.driver.Click(1328); // ＲＣ杭
    EXPECT_TRUE(Enabled(4606));
    EXPECT_TRUE(Enabled(4101));
    EXPECT_EQ(+work->m_nHeadJoint, 2);
    // The forced method counts as a change, so the page is modified.
    EXPECT_TRUE(sheet->m_pageKihon.IsModified());
}

TEST_F(PileHeadSheetTest, MethodAByRadioSetsTheChecksByPictureNot) {
    // Each pass opens a new sheet on a freshly completed design, so the two ways of choosing
    // method A do not see each other's state.
    for (bool byPicture : {false, true}) {
        CompleteDesign(*work);
        // Both checks start off, so a 1 afterwards can only come from the click.
        work->m_nBearingCalc = 0;
        work->m_nVirtualRcCheck = 0;
        Open(kBasic);
        EXPECT_TRUE(Enabled(1036));
        // The fixture design is on method B, and clicking either the picture 4101 or the radio
        // 4606 switches it to method A.
        ui.driver.Click(byPicture ? 4101 : 4606);
        EXPECT_EQ(+work->m_nHeadJoint, 1) << byPicture;
        EXPECT_TRUE(Checked(4606)) << byPicture;
        EXPECT_EQ(+work->m_dHeadBondAllowA, 0.85) << byPicture; // steel pipe, grade ２１
        // Only the radio turns on the bearing calculation and the stress check.
        EXPECT_EQ(+work->m_nBearingCalc, byPicture ? 0 : 1);
        EXPECT_EQ(+work->m_nVirtualRcCheck, byPicture ? 0 : 1);
        // The radio re-greys the groups of method A; the picture leaves them.
        EXPECT_EQ(Enabled(1036), byPicture);
        sheet->DestroyWindow();
    }
}

TEST_F(PileHeadSheetTest, BondStressDefaultsByKindAndGrade) {
    struct Case {
        const char* what;
        int kind, grade;
        double bond;
    };
    // Every case starts at 7.7, a value no default gives, so a 7.7 that remains shows that no
    // default applied.
    const Case cases[] = {
        {"steel pipe ２４", 1, 2, 0.9},
        {"steel pipe ３０", 1, 4, 1.0},
        {"steel pipe その他 keeps", 1, 5, 7.7},
        {"H-steel keeps any value", 5, 2, 7.7},
        {"soil-cement", 7, 3, 1.4},
        {"RC", 2, 2, 0.14},
    };
    for (const Case& c : cases) {
        CompleteDesign(*work);
        work->m_nPileKind = static_cast<int16_t>(c.kind);
        work->m_nHeadJoint = 1;
        // Grade 1 is set first, so clicking any of the grade radios below counts as a change.
        work->m_nFootingGrade = 1;
        work->m_dHeadBondAllowA = 7.7;
        Open(kBasic);
        EXPECT_EQ(Text(4126), "7.70") << c.what;
        // The grade picks its radio by position: grade 2 clicks 4115 and grade 4 clicks 4117.
        ui.driver.Click(std::array{4112, 4115, 4116, 4117, 4118}[c.grade - 1]);
        EXPECT_EQ(+work->m_dHeadBondAllowA, c.bond) << c.what;
        // For steel pipes the label 3660 names only the pull-out shear stress; for other kinds it
        // names both stresses.
        EXPECT_EQ(Text(3660), c.kind == 1 ? "許容引抜せん断応力度" : "許容付着応力度 (許容引抜せん断応力度)")
            << c.what;
        sheet->DestroyWindow();
    }
}

TEST_F(PileHeadSheetTest, AKindChangeUnderMethodATakesTheKindsBondStress) {
    CompleteDesign(*work);
    work->m_nHeadJoint = 1;
    work->m_dHeadBondAllowA = 0.85;
    Open(kBasic);
    // A kind with its own default replaces the method-A bond stress, so 0.85 becomes 0.14 for RC.
    ui.driver.Click(1328); // ＲＣ杭
    EXPECT_EQ(+work->m_dHeadBondAllowA, 0.14);
    // The typed value is committed by moving the focus, and the next kind must then keep it.
    ui.driver.SetText(4126, "0.5");
    ui.driver.Tab();
    ui.driver.Click(1331); // Ｈ鋼杭: no default, the value stays
    EXPECT_EQ(+work->m_dHeadBondAllowA, 0.5);
    // The kept value shows with two decimals.
    EXPECT_EQ(Text(4126), "0.50");
}

TEST_F(PileHeadSheetTest, TheStressCheckDisablesTheYieldPoints) {
    CompleteDesign(*work);
    Open(kBasic);
    EXPECT_TRUE(Enabled(4121));
    EXPECT_FALSE(Enabled(1038)); // compression needs the stress check
    // Clicking 1037 turns the stress check on (1). This greys both yield points, 4121 and 4122,
    // and enables 1038.
    ui.driver.Click(1037);
    EXPECT_EQ(+work->m_nVirtualRcCheck, 1);
    EXPECT_FALSE(Enabled(4121));
    EXPECT_FALSE(Enabled(4122));
    EXPECT_TRUE(Enabled(1038));
    // With the main yield point not entered, leaving the basic page sets bit 0x01 of
    // m_nKuiHedStatus.
    work->m_dYieldMain = kNotEntered;
    ui.driver.SelectPage(kDimensions);
    EXPECT_EQ(+work->m_nKuiHedStatus & 0x01, 0x01);
}

TEST_F(PileHeadSheetTest, SoilCementShowsItsTwoDiametersAndAZeroDiameterStays) {
    CompleteDesign(*work);
    work->m_dDiameter = 0.0;
    Open(kBasic);
    // A zero diameter shows as an empty edit 1031 and stays 0 in the record.
    EXPECT_EQ(Text(1031), "");
    EXPECT_EQ(+work->m_dDiameter, 0.0);
    EXPECT_FALSE(Enabled(2687));
    // Both diameters are set before the click so the soil-cement kind has values to show.
    work->m_dSoilCementDiameter = 1.2;
    work->m_dSteelPipeDiameter = 1.0;
    ui.driver.Click(1333);
    EXPECT_FALSE(Enabled(1031));
    EXPECT_TRUE(Enabled(2687));
    // 2687 shows the soil-cement diameter 1.2 with four decimals, while the single diameter 1031
    // greys out.
    EXPECT_EQ(Text(2687), "1.2000");
}

// ---- 諸寸法

TEST_F(PileHeadSheetTest, VirtualDiameterDefaultForMethodB) {
    // Each pair is a diameter in m and the default shown in mm: 1.0 gives 1350.00, 2.0 gives
    // 2400.00 and 1.2 gives 1600.00.
    const std::pair<double, const char*> cases[] = {{1.0, "1350.00"}, {2.0, "2400.00"}, {1.2, "1600.00"}};
    for (const auto& [d, shown] : cases) {
        CompleteDesign(*work);
        work->m_dDiameter = d;
        // With every No.'s virtual diameter not entered, the page fills in the default when it
        // opens.
        for (int g = 0; g < kMaxGroups; ++g)
            work->m_aVirtualDiameter[g] = kNotEntered;
        Open(kDimensions);
        EXPECT_EQ(Text(4133), shown) << d;
        // The record keeps cm, so 1350.00 mm is stored as 135.0.
        EXPECT_EQ(+work->m_dVirtualDiameter, std::stod(shown) / 10) << d;
        sheet->DestroyWindow();
    }
    // The same default can be reached without a sheet, given in cm.
    EXPECT_EQ(CIHSunpo::DefaultVirtualDiameter(1.0), 135.0);
    EXPECT_EQ(CIHSunpo::DefaultVirtualDiameter(2.0), 240.0);
}

TEST_F(PileHeadSheetTest, LengthsAreTypedInMmAndKeptInCmInBothUnitSystems) {
    // The mm display and cm storage hold for SI (1) and for the other unit system (0) alike.
    for (int si : {1, 0}) {
        CompleteDesign(*work);
        work->m_nUnitSI = static_cast<int16_t>(si);
        work->m_aHeadToTop[0] = 0.0; // shows empty and stays
        Open(kDimensions);
        // The fixture's embedment of 10.0 cm shows as 100.00 mm.
        EXPECT_EQ(Text(4129), "100.00") << si;
        EXPECT_EQ(Text(4130), "") << si;
        ui.driver.SetText(4129, "500");
        ui.driver.Tab();
        EXPECT_EQ(+work->m_dHeadEmbed, 50.0) << si;
        EXPECT_EQ(Text(4129), "500.00") << si;
        // 200000 mm is out of the edit's range, so the stored 50 cm stays and the edit shows
        // 500.00 again.
        ui.driver.SetText(4129, "200000");
        ui.driver.Tab();
        EXPECT_EQ(+work->m_dHeadEmbed, 50.0) << si;
        EXPECT_EQ(Text(4129), "500.00") << si;
        // Leaving the page and coming back must keep the value, and the No. 1 table entry then
        // holds 50 cm and the zero head-to-top distance.
        ui.driver.SelectPage(kBasic);
        ui.driver.SelectPage(kDimensions);
        EXPECT_EQ(Text(4129), "500.00") << si;
        EXPECT_EQ(+work->m_aHeadEmbed[0], 50.0) << si;
        EXPECT_EQ(+work->m_dHeadToTop, 0.0) << si;
        sheet->DestroyWindow();
    }
}

TEST_F(PileHeadSheetTest, CommonValuesOfNoOneReachEveryNo) {
    CompleteDesign(*work);
    Open(kDimensions);
    ui.driver.SetText(4130, "1600");
    ui.driver.Tab();
    ui.driver.SetText(4131, "900");
    ui.driver.Tab();
    ui.driver.SetText(4133, "1500");
    ui.driver.Tab();
    // After 3665, the values typed on No. 1 reach every No. The edits 4130, 4131 and 4133 empty
    // and grey out, and 3664 greys out.
    ui.driver.Click(3665);
    ui.driver.ChooseItem(1294, 1);
    for (int g = 0; g < kMaxGroups; ++g) {
        EXPECT_EQ(+work->m_aHeadToTop[g], 160.0) << g;
        EXPECT_EQ(+work->m_aFrontToSide[g], 90.0) << g;
        EXPECT_EQ(+work->m_aVirtualDiameter[g], 150.0) << g;
        EXPECT_EQ(+work->m_aHeadMoment[g], 2) << g;
    }
    for (int id : {4130, 4131, 4133}) {
        EXPECT_EQ(Text(id), "") << id;
        EXPECT_FALSE(Enabled(id)) << id;
    }
    EXPECT_FALSE(Enabled(3664));
    // The embedment 4129 stays per No.: 120 typed on No. 2 is stored there as 12.0 cm, while No. 1
    // keeps its 10.0.
    EXPECT_TRUE(Enabled(4129));
    ui.driver.SetText(4129, "120");
    ui.driver.Tab();
    ui.driver.SelectPage(kBasic);
    EXPECT_EQ(+work->m_aHeadEmbed[1], 12.0);
    EXPECT_EQ(+work->m_aHeadEmbed[0], 10.0);
}

TEST_F(PileHeadSheetTest, ThePunchingMethodIsForcedToOneForOtherKinds) {
    // Kind 4 keeps method 2 and its controls. Kind 1 has the stored 2 replaced by 1 on opening,
    // and 3668 and 4136 are greyed.
    for (int kind : {4, 1}) {
        CompleteDesign(*work);
        work->m_nPileKind = static_cast<int16_t>(kind);
        work->m_nPunchingMethod = 2;
        Open(kDimensions);
        EXPECT_EQ(+work->m_nPunchingMethod, kind == 4 ? 2 : 1) << kind;
        EXPECT_EQ(Enabled(3668), kind == 4) << kind;
        EXPECT_EQ(Enabled(4136), kind == 4) << kind; // the footing bars follow the second method
        sheet->DestroyWindow();
    }
}

TEST_F(PileHeadSheetTest, DiagonalBarsGiveTheirArea) {
    CompleteDesign(*work);
    // No. 1 starts with no diameter, count or area, so an area can only come from the two edits.
    work->m_aDiagBarDia[0] = 0;
    work->m_aDiagBarCount[0] = 0;
    work->m_aDiagBarArea[0] = kNotEntered;
    Open(kDimensions);
    ui.driver.SetText(4139, "22");
    ui.driver.Tab();
    // A diameter alone gives no area.
    EXPECT_FALSE(IsEntered(work->m_dDiagBarArea));
    ui.driver.SetText(4140, "4");
    ui.driver.Tab();
    // For 22 with 4 bars, RebarArea(22) times 100 is 387.1 per bar, and 4 bars give 1548.4, shown
    // with two decimals in 4143.
    EXPECT_NEAR(+work->m_dDiagBarArea, 1548.4, 1e-9);
    EXPECT_EQ(+work->m_dDiagBarArea, RebarArea(22, nullptr) * 100.0 * 4);
    EXPECT_EQ(Text(4143), "1548.40");
    // Leaving the page stores the typed diameter and count into No. 1's tables.
    ui.driver.SelectPage(kBasic);
    EXPECT_EQ(+work->m_aDiagBarDia[0], 22);
    EXPECT_EQ(+work->m_aDiagBarCount[0], 4);
}

// Emptying the diameter or the count leaves no bar: the value is 0, the area made from the pair
// goes, and the page is modified (so Apply stores it); emptying it again changes nothing.
TEST_F(PileHeadSheetTest, AnEmptiedDiagonalBarTakesItsAreaAlong) {
    for (int id : {4139, 4140}) {
        SCOPED_TRACE(id);
        CompleteDesign(*work);
        work->m_aDiagBarDia[0] = 22;
        work->m_aDiagBarCount[0] = 4;
        work->m_aDiagBarArea[0] = 1548.4;
        Open(kDimensions);
        CPropertyPage* page = sheet->GetActivePage();
        // The page must start unmodified for the later IsModified checks to mean anything.
        ASSERT_FALSE(page->IsModified());
        ui.driver.SetText(id, "");
        ui.driver.Tab();
        EXPECT_EQ(id == 4139 ? +work->m_nDiagBarDia : +work->m_nDiagBarCount, 0);
        EXPECT_FALSE(IsEntered(work->m_dDiagBarArea));
        EXPECT_EQ(Text(4143), "");
        EXPECT_TRUE(page->IsModified());
        // Apply clears the modified flag, so the second emptying is checked against an unmodified
        // page.
        ui.driver.Click(ID_APPLY_NOW);
        ui.driver.SetText(id, "");
        ui.driver.Tab();
        EXPECT_FALSE(page->IsModified()) << "nothing left to empty";
        ui.driver.SelectPage(kBasic);
        // Leaving the page carries the missing area into No. 1's table.
        EXPECT_FALSE(IsEntered(work->m_aDiagBarArea[0]));
        sheet->DestroyWindow();
    }
}

TEST_F(PileHeadSheetTest, TheStressCheckDisablesTheDiagonalBarsAndTheStrength) {
    CompleteDesign(*work);
    // With grade 5, the diagonal bars, 4145 and 4128 start enabled.
    work->m_nFootingGrade = 5;
    Open(kDimensions);
    EXPECT_TRUE(Enabled(4139));
    EXPECT_TRUE(Enabled(4145));
    EXPECT_TRUE(Enabled(4128));
    sheet->DestroyWindow();
    // The stress check is set in the record before reopening, so the page greys its controls from
    // the stored value.
    work->m_nVirtualRcCheck = 1;
    Open(kDimensions);
    for (int id : {4139, 4140, 4141, 4142, 4143, 4116, 4145})
        EXPECT_FALSE(Enabled(id)) << id;
    // 4128 stays enabled with or without the stress check.
    EXPECT_TRUE(Enabled(4128));
    EXPECT_TRUE(Enabled(1049)); // the stress check chooses its bar-stress position
}

} // namespace
} // namespace zeko::testing
