// The title page and the pages 杭条件, 基本データ and 底版の前面抵抗 inside the sheet, driven as
// the engineer drives them: the unit switch left as stored, link codes, row layout, refused row
// counts (also ones too large for an int), the liquefaction reset inside its tables, the allowed
// methods per pile kind, the hinge messages, and the front-resistance bit.
#include "input/stability/tests/sheet_fixture.hpp"

#include <string>

namespace zeko::testing {
namespace {

// Page indices passed to MakeSheet and SelectPage; the 底版の前面抵抗 tests reach that page as the
// sheet's last page through GetPageCount() - 1, so no fixed index is needed for it.
constexpr int kTitlePage = 0, kKuiJokenPage = 1, kKihonPage = 2;

// ---- 標題

TEST_F(SheetTest, AGravitationalDesignStaysGravitational) {
    // The unit mode and factor are stored before the sheet is built, so the title page starts from
    // them; after OK both must come back unchanged.
    work->m_nUnitSI = 0;
    work->m_dUnitFactor = 1.0;
    auto sheet = MakeSheet(kTitlePage);
    // -1 means the step never ran, so a step that did not run fails against the expected 0 or 1
    // instead of passing by accident.
    int siChecked = -1, gravChecked = -1;
    // Then queues a step that runs inside the modal loop of DoModal; controls are read there
    // because they exist only while the sheet is open, and each step here ends by clicking IDOK or
    // IDCANCEL so the sheet closes.
    ui.services.Then([&] {
        siChecked = ui.driver.Item(1187).GetCheck();
        gravChecked = ui.driver.Item(1186).GetCheck();
        // Leaving the title page before OK makes its leave-time handling run as well as the OK
        // path.
        ui.driver.SelectPage(kKihonPage);
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(+work->m_nUnitSI, 0);
    EXPECT_EQ(+work->m_dUnitFactor, 1.0);
    EXPECT_EQ(siChecked, 0);
    EXPECT_EQ(gravChecked, 1);
}

// One case per link code: the code, stored structure and stored pier go in, and the structure and
// pier expected in the record after OK come out.
struct LinkCase {
    const char* what;
    int linkCode, structure, pier;
    int wantStructure, wantPier;
};
// PrintTo makes gtest print a failing case by its what text instead of raw bytes.
void PrintTo(const LinkCase& c, std::ostream* os) {
    *os << c.what;
}

class TitleLinkTest : public SheetTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(TitleLinkTest, AParentProgramNamesTheStructure) {
    const LinkCase& c = GetParam();
    work->m_nLinkCode = static_cast<int16_t>(c.linkCode);
    work->m_nStructure = c.structure;
    work->m_nPier = static_cast<int16_t>(c.pier);
    auto sheet = MakeSheet(kTitlePage);
    int pierChecked = -1;
    bool pierEnabled = false;
    ui.services.Then([&] {
        pierChecked = ui.driver.Item(1023).GetCheck();
        pierEnabled = ui.driver.Item(1022).IsWindowEnabled();
        ui.driver.Click(IDOK);
    });
    sheet->DoModal();
    EXPECT_EQ(+work->m_nStructure, c.wantStructure);
    EXPECT_EQ(+work->m_nPier, c.wantPier);
    EXPECT_EQ(pierChecked, c.wantPier);
    // From the cases: code 2 gives structure 0 and pier 0, code 10 gives structure 0 and pier 1,
    // and code 0 keeps the stored structure 1 and pier 1; item 1022 must be enabled exactly when
    // the resulting structure is 0.
    EXPECT_EQ(pierEnabled, c.wantStructure == 0); // abutment or pier only for a bridge substructure
}

// The lambda names each instance after its what field, e.g.
// Title/TitleLinkTest.AParentProgramNamesTheStructure/Code10Pier.
INSTANTIATE_TEST_SUITE_P(Title, TitleLinkTest,
                         ::testing::Values(LinkCase{"Code2Abutment", 2, 1, 1, 0, 0},
                                           LinkCase{"Code10Pier", 10, 1, 0, 0, 1},
                                           LinkCase{"OtherCodeKeepsWall", 0, 1, 1, 1, 1}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(SheetTest, TitlePageKeepsAClearedTitleAndARetainingWallDropsThePierAndFootingOptions) {
    // The title field holds CP932 bytes, so it is written through ToCp932 and read back through
    // ToUtf8 for the comparison.
    CopyToField(work->m_szTitle, ToCp932("A1橋台"));
    work->m_nHeadForceFooting = 1;
    work->m_nHeadMomentFooting = 1;
    auto sheet = MakeSheet(kTitlePage);
    bool pierEnabled = true, methodEnabled = true;
    ui.services.Then([&] {
        // The title edit is emptied and then left; the stored "A1橋台" must survive it.
        ui.driver.SetText(1026, "");
        ui.driver.Click(1019); // 擁壁構造; the title edit is left on the way
        pierEnabled = ui.driver.Item(1022).IsWindowEnabled() || ui.driver.Item(1023).IsWindowEnabled();
        methodEnabled = ui.driver.Item(1021).IsWindowEnabled();
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(ToUtf8(FieldText(work->m_szTitle)), "A1橋台");
    EXPECT_EQ(+work->m_nStructure, 1);
    // Both footing options set to 1 above must read 0 once the retaining wall is chosen.
    EXPECT_EQ(+work->m_nHeadForceFooting, 0);
    EXPECT_EQ(+work->m_nHeadMomentFooting, 0);
    EXPECT_FALSE(pierEnabled);
    EXPECT_FALSE(methodEnabled); // the design method is fixed once a design exists
}

TEST_F(SheetTest, EnterOnTheTitleMovesOnAndKeepsTheSheetOpen) {
    auto sheet = MakeSheet(kTitlePage);
    bool open = false;
    int focusAfter = 0;
    ui.services.Then([&] {
        ui.driver.SetText(1026, "改題");
        ui.driver.Enter();
        // IsEnding is read right after Enter and before the step's own OK, so it reflects only
        // what Enter did.
        open = !sheet->IsEnding();
        // GetFocus can return null when nothing has focus; 0 is recorded then, which still differs
        // from 1026.
        focusAfter = CWnd::GetFocus() ? CWnd::GetFocus()->GetDlgCtrlID() : 0;
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_TRUE(open);
    EXPECT_NE(focusAfter, 1026);
    EXPECT_EQ(ToUtf8(FieldText(work->m_szTitle)), "改題");
}

TEST_F(SheetTest, ADesignDrivenByAParentProgramKeepsItsStructure) {
    // With m_bLinked set, neither structure item 1018 nor 1019 may be enabled; either one enabled
    // fails the test.
    work->m_bLinked = 1;
    auto sheet = MakeSheet(kTitlePage);
    bool structureEnabled = true;
    ui.services.Then([&] {
        structureEnabled = ui.driver.Item(1018).IsWindowEnabled() || ui.driver.Item(1019).IsWindowEnabled();
        ui.driver.Click(IDOK);
    });
    sheet->DoModal();
    EXPECT_FALSE(structureEnabled);
}

// ---- 杭条件

void FillFigure(HeadlessDriver& d) {
    // Four figure edits are filled and Tab moves focus off the last one so its value is taken
    // before the page is left.
    d.SetText(1133, "1.5");
    d.SetText(1135, "7");
    d.SetText(1136, "-0.25");
    d.SetText(1138, "2");
    d.Tab();
}

TEST_F(SheetTest, ThreeRowsAtTwoAndAHalfMetresLieAtPlusZeroAndMinus) {
    auto sheet = MakeSheet(kKuiJokenPage);
    ui.services.Then([&] {
        ui.driver.SetText(1301, "3");
        ui.driver.SetText(1131, "2.5");
        FillFigure(ui.driver);
        // Still clear inside the step, after the edits, so the kAnteiKuiJoken bit is shown to come
        // from leaving the page and not from typing.
        EXPECT_EQ(work->m_nAnteiStatus & kAnteiKuiJoken, 0); // set when the page is left
        ui.driver.SelectPage(kKihonPage);
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(+work->m_nRowsAxis, 3);
    EXPECT_EQ(+work->m_nGroupRowsAxis, 3);
    EXPECT_EQ(+work->m_dSpacingAxis, 2.5);
    // Three rows at spacing 2.5 lie symmetric about zero from the positive side: (3 - 1) / 2 × 2.5
    // = 2.5, then 0.0, then -2.5.
    EXPECT_EQ(+work->m_aRowsAxis[0].dDistance, 2.5);
    EXPECT_EQ(+work->m_aRowsAxis[1].dDistance, 0.0);
    EXPECT_EQ(+work->m_aRowsAxis[2].dDistance, -2.5);
    EXPECT_EQ(+work->m_dFigEccentricity, -0.25);
    EXPECT_EQ(work->m_nAnteiStatus & kAnteiKuiJoken, kAnteiKuiJoken);
}

// text is typed into the row count; beep says whether one beep is expected, shown is the edit's
// text after tabbing away, stored the value expected in both axis row counts.
struct RowTextCase {
    const char* what;
    const char* text;
    bool beep;
    const char* shown;
    int stored;
};
void PrintTo(const RowTextCase& c, std::ostream* os) {
    *os << c.what;
}

class KuiJokenRowsTest : public SheetTest, public ::testing::WithParamInterface<RowTextCase> {};

TEST_P(KuiJokenRowsTest, ARowCountOutsideZeroToThirtyBeepsAndKeepsTheStoredOne) {
    const RowTextCase& c = GetParam();
    // The stored 4 is what refused input must fall back to, both in the edit and in the record.
    work->m_nGroupRowsAxis = 4;
    work->m_nRowsAxis = 4;
    auto sheet = MakeSheet(kKuiJokenPage);
    std::string shown;
    ui.services.Then([&] {
        ui.driver.SetText(1301, c.text);
        ui.driver.Tab();
        shown = ui.driver.Item(1301).GetWindowText();
        ui.driver.Click(IDOK);
    });
    sheet->DoModal();
    EXPECT_EQ(ui.services.Beeps(), c.beep ? 1 : 0);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(+work->m_nGroupRowsAxis, c.stored);
    EXPECT_EQ(+work->m_nRowsAxis, c.stored);
}

// Accepted range is 0 to 30 inclusive: 30 is kept, 31 and -1 beep and show the old 4, and an empty
// edit is taken as 0 without a beep.
INSTANTIATE_TEST_SUITE_P(KuiJoken, KuiJokenRowsTest,
                         ::testing::Values(RowTextCase{"ThirtyOne", "31", true, "4", 4},
                                           RowTextCase{"Negative", "-1", true, "4", 4},
                                           // atoi would overflow here: the count saturates and is refused
                                           RowTextCase{"TooLargeForAnInt", "99999999999", true, "4", 4},
                                           RowTextCase{"Cleared", "", false, "0", 0},
                                           RowTextCase{"Thirty", "30", false, "30", 30}),
                         [](const auto& info) { return std::string(info.param.what); });

// With m_nLengthMode 1 and no axis groups, clicking 1298 must disable the axis row edit 1301 and
// enable 1130, and the page must still count as complete with perpendicular rows only.
TEST_F(SheetTest, ADifferentLengthDesignSlopingPerpendicularIsCompleteWithoutAxisRows) {
    work->m_nLengthMode = 1;
    work->m_nGroupRowsAxis = 0;
    auto sheet = MakeSheet(kKuiJokenPage);
    bool axisEnabled = true, perpEnabled = false;
    ui.services.Then([&] {
        ui.driver.Click(1298);
        axisEnabled = ui.driver.Item(1301).IsWindowEnabled();
        perpEnabled = ui.driver.Item(1130).IsWindowEnabled();
        ui.driver.SetText(1130, "4");
        ui.driver.SetText(1132, "3");
        FillFigure(ui.driver);
        ui.driver.SelectPage(kKihonPage);
        ui.driver.Click(IDOK);
    });
    sheet->DoModal();
    EXPECT_FALSE(axisEnabled);
    EXPECT_TRUE(perpEnabled);
    EXPECT_EQ(+work->m_nSlopeDir, 1);
    EXPECT_EQ(+work->m_nGroupRowsPerp, 4);
    // Four rows at spacing 3 put the first row at (4 - 1) / 2 × 3 = 4.5.
    EXPECT_EQ(+work->m_aRowsPerp[0].dDistance, 4.5);
    EXPECT_EQ(work->m_nAnteiStatus & kAnteiKuiJoken, kAnteiKuiJoken);
}

TEST_F(SheetTest, ARetainingWallNamesItsDirections) {
    work->m_nStructure = 1;
    auto sheet = MakeSheet(kKuiJokenPage);
    std::vector<std::string> texts;
    ui.services.Then([&] {
        // Labels from both pages go into one vector so a single comparison covers 杭条件 and 基本データ in
        // order.
        for (int id : {1297, 1298, 1299, 1300})
            texts.push_back(ui.driver.Item(id).GetWindowText());
        ui.driver.SelectPage(kKihonPage);
        for (int id : {1037, 1038})
            texts.push_back(ui.driver.Item(id).GetWindowText());
        ui.driver.Click(IDOK);
    });
    sheet->DoModal();
    EXPECT_EQ(texts, (std::vector<std::string>{"断面方向", "延長方向", "断面方向 ：", "延長方向 ：",
                                               "断面方向", "延長方向"}));
}

TEST_F(SheetTest, NoLiquefactionResetsEveryReductionFactorInsideItsTables) {
    CDesignRecord& r = *work;
    r.m_nNoLiquefaction = 0;
    // Counts of 45 exceed the 30 entries the loops fill; the whole-record byte compare below
    // catches any reset that writes past those 30-entry tables.
    r.m_nStrata = 45; // counts from a damaged file
    r.m_nLayers = 45;
    for (int i = 0; i < 30; ++i) {
        r.m_aStrataDE[i] = 0.5;
        r.m_aStrataDE2[i] = 0.5;
        r.m_aStrataDE3[i] = 0.5;
        r.m_aLayers[i].dDE = 0.5;
        for (int g = 0; g < 30; ++g)
            r.m_aPileLayers[g].dSeismicFactor[i] = 0.5;
    }
    // expected is filled inside the step, after the page has opened, so anything the page changes
    // while opening is in both records and only the click's effects differ.
    auto expected = CDesignRecord::Create();
    auto sheet = MakeSheet(kKuiJokenPage);
    bool calcModeEnabled = true;
    ui.services.Then([&] {
        std::memcpy(expected->Bytes(), r.Bytes(), sizeof(CDesignRecord));
        ui.driver.Item(1309).EnableWindow(true); // a caller that offers the choice
        ui.driver.Click(1309);
        calcModeEnabled = ui.driver.Item(1125).IsWindowEnabled();
        // AnswerNext(IDYES) answers the next message box that appears; it is queued just before
        // Cancel, and the compare below expects the reset values in the record after the sheet
        // closes.
        ui.services.AnswerNext(IDYES);
        ui.driver.Click(IDCANCEL);
    });
    sheet->DoModal();
    EXPECT_FALSE(calcModeEnabled);
    // Only m_nNoLiquefaction and the reduction factors, all 1.0 in the first 30 entries, may
    // differ from the copy; every other byte must match.
    expected->m_nNoLiquefaction = 1;
    for (int i = 0; i < 30; ++i) {
        expected->m_aStrataDE[i] = 1.0;
        expected->m_aStrataDE2[i] = 1.0;
        expected->m_aStrataDE3[i] = 1.0;
        expected->m_aLayers[i].dDE = 1.0;
        for (int g = 0; g < 30; ++g)
            expected->m_aPileLayers[g].dSeismicFactor[i] = 1.0;
    }
    EXPECT_TRUE(SameBytes(r, *expected));
}

// ---- 基本データ

struct KindCase {
    // kindRadio is the pile kind radio clicked, enabledMethods the method items expected enabled
    // in the order of the loop's list, checkedMethod the one expected checked.
    const char* what;
    int kindRadio;
    std::vector<int> enabledMethods;
    int checkedMethod;
};
void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.what;
}

class KihonKindTest : public SheetTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(KihonKindTest, APileKindAllowsItsMethodsAndChecksTheFirstWhenTheOldOneIsNotAllowed) {
    const KindCase& c = GetParam();
    // A fresh record starts at m_nPileKind 4, so every case switches away from 場所打ち杭 except
    // CastInPlace, which clicks it again.
    ASSERT_EQ(+work->m_nPileKind, 4); // a new design: 場所打ち杭
    auto sheet = MakeSheet(kKihonPage);
    std::vector<int> enabled;
    int checked = 0;
    ui.services.Then([&] {
        ui.driver.Click(c.kindRadio);
        // The order of this list sets the order of enabled, and the same order in methodOf maps
        // m_nMethod to an item.
        for (int id : {1050, 1060, 1061, 1051, 1062, 1063, 1076}) {
            if (ui.driver.Item(id).IsWindowEnabled())
                enabled.push_back(id);
            if (ui.driver.Item(id).GetCheck())
                checked = id;
        }
        ui.driver.Click(IDOK);
    });
    sheet->DoModal();
    EXPECT_EQ(enabled, c.enabledMethods);
    EXPECT_EQ(checked, c.checkedMethod);
    const int methodOf[] = {1050, 1060, 1061, 1051, 1062, 1063, 1076};
    // m_nMethod counts from 1: 1062 sits at index 4, so it is method 5, as the pre-boring test
    // below also expects.
    EXPECT_EQ(methodOf[work->m_nMethod - 1], c.checkedMethod);
    // The kind radios are consecutive, so kind = radio - 1326: 1327 gives 1 and 1330 gives 4.
    EXPECT_EQ(+work->m_nPileKind, c.kindRadio - 1326);
}

// When the old method is not allowed the first allowed one is checked: CastInPlace allows and
// checks only 1061, SoilCement only 1063.
INSTANTIATE_TEST_SUITE_P(Kihon, KihonKindTest,
                         ::testing::Values(KindCase{"SteelPipe", 1327, {1050, 1060, 1051, 1076}, 1050},
                                           KindCase{"RC", 1328, {1050, 1051, 1062}, 1050},
                                           KindCase{"PHC", 1329, {1050, 1051, 1062}, 1050},
                                           KindCase{"CastInPlace", 1330, {1061}, 1061},
                                           KindCase{"HSteel", 1331, {1050}, 1050},
                                           KindCase{"SC", 1332, {1050, 1051, 1062}, 1050},
                                           KindCase{"SoilCement", 1333, {1063}, 1063}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(SheetTest, OnlyPreBoringOffersTheSubgradeReactionWithinOneOverBeta) {
    auto sheet = MakeSheet(kKihonPage);
    bool before = true, after = false;
    ui.services.Then([&] {
        ui.driver.Click(1328); // RC: 打撃
        // Item 1039 must be disabled with RC's first method and enabled once 1062 is chosen.
        before = ui.driver.Item(1039).IsWindowEnabled();
        ui.driver.Click(1062); // プレボーリング
        after = ui.driver.Item(1039).IsWindowEnabled();
        ui.driver.Click(IDOK);
    });
    sheet->DoModal();
    EXPECT_FALSE(before);
    EXPECT_TRUE(after);
    EXPECT_EQ(+work->m_nMethod, 5);
}

TEST_F(SheetTest, ANewPileKindReachesEveryPileGroupOfADifferentLengthDesign) {
    CDesignRecord& r = *work;
    r.m_nLengthMode = 1;
    r.m_nSlopeDir = 0;
    r.m_nCurGroup = 0;
    r.m_nGroupRowsAxis = 3;
    r.m_dDiameter = 0.6;
    r.m_dLength = 12.0;
    r.m_dProtrusion = 0.1;
    // All 30 groups start at 99 so that any write beyond the groups in use shows up.
    for (int g = 0; g < 30; ++g) {
        r.m_aGroupLength[g] = 99.0;
        r.m_aGroupYoung[g] = 99.0;
        r.m_aGroupKv[g] = 99.0;
        r.m_aGroupKvCoefMode[g] = 0;
    }
    auto sheet = MakeSheet(kKihonPage);
    ui.services.Then([&] {
        ui.driver.Click(1327); // 鋼管杭
        ui.driver.Click(IDOK);
    });
    sheet->DoModal();
    // m_nGroupRowsAxis is 3 with m_nSlopeDir 0, so groups 0 to 2 must take length 12.0 and
    // m_dYoung, and group 3 must keep 99.
    for (int g = 0; g < 3; ++g) {
        EXPECT_EQ(+r.m_aGroupLength[g], 12.0) << g;
        EXPECT_EQ(+r.m_aGroupYoung[g], +r.m_dYoung) << g;
        EXPECT_NE(+r.m_aGroupKv[g], 99.0) << g;
    }
    EXPECT_EQ(+r.m_aGroupLength[3], 99.0); // beyond the groups in use
    EXPECT_EQ(+r.m_aGroupKv[3], 99.0);
}

struct HingeCase {
    const char* what;
    int lengthMode;
    int rowsAxis, rowsPerp, headFix;
    // A null message means no message box may appear.
    const char* message; // nullptr: none
    bool complete;
};
void PrintTo(const HingeCase& c, std::ostream* os) {
    *os << c.what;
}

class KihonHingeTest : public SheetTest, public ::testing::WithParamInterface<HingeCase> {};

TEST_P(KihonHingeTest, OneRowWithAHingedHeadIsToldAndADifferentLengthDesignStaysIncomplete) {
    const HingeCase& c = GetParam();
    work->m_nLengthMode = static_cast<int16_t>(c.lengthMode);
    work->m_nRowsAxis = static_cast<int16_t>(c.rowsAxis);
    work->m_nRowsPerp = static_cast<int16_t>(c.rowsPerp);
    work->m_nHeadFix = static_cast<int16_t>(c.headFix);
    auto sheet = MakeSheet(kKihonPage);
    // Only OK is clicked, so any message and the completeness bit come from the page's handling of
    // the stored values alone.
    ui.services.Then([&] { ui.driver.Click(IDOK); });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    if (c.message) {
        ASSERT_EQ(ui.services.Messages().size(), 1u);
        EXPECT_EQ(ui.services.LastMessage(), c.message);
    } else {
        EXPECT_TRUE(ui.services.Messages().empty());
    }
    EXPECT_EQ((work->m_nAnteiStatus & kAnteiKihon) != 0, c.complete);
}

// Single-length, one axis row, m_nHeadFix 2: first message, page complete; different-length, one
// perpendicular row, m_nHeadFix 3: second message, page incomplete; m_nHeadFix 1: no message.
INSTANTIATE_TEST_SUITE_P(
    Kihon, KihonHingeTest,
    ::testing::Values(
        HingeCase{"SingleLengthOneRowHinged", 0, 1, 3, 2,
                  "1本杭および1列杭の場合は杭頭ヒンジの計算は成り立ちません。\nよって杭頭固定で杭頭断面力 = "
                  "作用力/杭本数 として変位及び地中部断面力を算出します。",
                  true},
        HingeCase{"DifferentLengthOneRowHinged", 1, 3, 1, 3,
                  "異長杭の場合は、1本杭および1列杭の場合は杭頭ヒンジの計算はできません。", false},
        HingeCase{"OneRowFixed", 1, 1, 1, 1, nullptr, true}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(SheetTest, KihonRowCountsRefuseTooLargeTextsAndClearingMakesThePageIncomplete) {
    work->m_nRowsAxis = 3;
    work->m_nRowsPerp = 2;
    auto sheet = MakeSheet(kKihonPage);
    std::string perpShown;
    ui.services.Then([&] {
        ui.driver.SetText(1043, "99999999999");
        ui.driver.Tab();
        perpShown = ui.driver.Item(1043).GetWindowText();
        ui.driver.SetText(1042, "");
        ui.driver.Tab();
        ui.driver.Click(IDOK);
    });
    sheet->DoModal();
    // Edit 1043 gets a text too large for an int and is refused with one beep, keeping 2; clearing
    // 1042 is accepted as 0 without a beep, and that leaves kAnteiKihon clear.
    EXPECT_EQ(ui.services.Beeps(), 1); // only the perpendicular count beeps
    EXPECT_EQ(perpShown, "2");
    EXPECT_EQ(+work->m_nRowsPerp, 2);
    EXPECT_EQ(+work->m_nRowsAxis, 0);
    EXPECT_EQ(work->m_nAnteiStatus & kAnteiKihon, 0);
}

TEST_F(SheetTest, KihonDisablesTheRelaxationAndTheFootingOptionsOfAWall) {
    // A linked retaining wall with both footing options and relaxation on: the page must disable
    // those items, check 1032 and store 0 in all three fields.
    work->m_bLinked = 1;
    work->m_nStructure = 1;
    work->m_nHeadMomentFooting = 1;
    work->m_nHeadForceFooting = 1;
    work->m_nPileKind = 1;
    work->m_nRelaxDisp = 1;
    auto sheet = MakeSheet(kKihonPage);
    bool optionsEnabled = true, relaxEnabled = true;
    int relaxOff = 0;
    ui.services.Then([&] {
        optionsEnabled = ui.driver.Item(1079).IsWindowEnabled() || ui.driver.Item(1087).IsWindowEnabled();
        relaxEnabled = ui.driver.Item(1034).IsWindowEnabled() || ui.driver.Item(1120).IsWindowEnabled();
        relaxOff = ui.driver.Item(1032).GetCheck();
        ui.driver.Click(IDOK);
    });
    sheet->DoModal();
    EXPECT_FALSE(optionsEnabled);
    EXPECT_FALSE(relaxEnabled);
    EXPECT_EQ(relaxOff, 1);
    EXPECT_EQ(+work->m_nRelaxDisp, 0);
    EXPECT_EQ(+work->m_nHeadMomentFooting, 0);
    EXPECT_EQ(+work->m_nHeadForceFooting, 0);
}

// ---- 底版の前面抵抗

struct FrontCase {
    // front is the stored front-resistance choice, missingValue leaves m_dFrontGamma at
    // kNotEntered, and complete is the expected state of bit 0x100.
    const char* what;
    int front;
    bool missingValue;
    bool complete;
};
void PrintTo(const FrontCase& c, std::ostream* os) {
    *os << c.what;
}

class FrontHTest : public SheetTest, public ::testing::WithParamInterface<FrontCase> {};

TEST_P(FrontHTest, TheFrontBitFollowsTheChoiceAndTheValuesAndLeavesTheCalculationBits) {
    const FrontCase& c = GetParam();
    CDesignRecord& r = *work;
    r.m_nFrontResist = static_cast<int16_t>(c.front);
    if (c.front == 1) {
        r.m_dFrontDepth = 1.0;
        r.m_dFootingSizeAxis = 8.0;
        r.m_dFootingSizePerp = 9.0;
        r.m_dFootingThickness = 2.0;
        r.m_dFrontAlphaE0 = 28000.0;
        r.m_dFrontPhi = 30.0;
        r.m_dFrontGammaSub = 9.0;
        // kNotEntered marks a value as not entered; it is the only missing value in that case.
        r.m_dFrontGamma = c.missingValue ? kNotEntered : 18.0;
    }
    // All kAnteiCalcMask bits start set, and 0x100 starts opposite to its expected end state (set
    // when incomplete is expected), so the test sees the page change it.
    r.m_nAnteiStatus = static_cast<int16_t>(c.complete ? kAnteiCalcMask : kAnteiCalcMask | 0x100);
    app.alert = 0;
    auto sheet = MakeSheet();
    int status = 0;
    ui.services.Then([&] {
        // Visiting the last page and returning to page 0 leaves the front page; status is read
        // before Cancel so closing cannot affect what is checked.
        ui.driver.SelectPage(sheet->GetPageCount() - 1);
        ui.driver.SelectPage(0);
        status = r.m_nAnteiStatus;
        ui.driver.Click(IDCANCEL);
    });
    sheet->DoModal();
    EXPECT_EQ((status & 0x100) != 0, c.complete);
    // Every kAnteiCalcMask bit must still be set, whatever happens to 0x100.
    EXPECT_EQ(status & kAnteiCalcMask, kAnteiCalcMask);
}

INSTANTIATE_TEST_SUITE_P(FrontH, FrontHTest,
                         ::testing::Values(FrontCase{"NotConsidered", 0, false, true},
                                           FrontCase{"ConsideredWhole", 1, false, true},
                                           FrontCase{"ConsideredValueMissing", 1, true, false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(SheetTest, FrontPageShowsAnOutOfRangeDepthEmptyAndKeepsItAndOffersOnlySwitchingOff) {
    work->m_nFrontResist = 1;
    // A depth of 12.0 must be shown as an empty edit yet stay in the record after OK.
    work->m_dFrontDepth = 12.0;
    work->m_dFrontAlphaE0 = 28000.0;
    auto sheet = MakeSheet();
    std::string depthShown, alphaShown, alphaLabel;
    bool onEnabled = true, applyEnabled = false;
    ui.services.Then([&] {
        ui.driver.SelectPage(sheet->GetPageCount() - 1);
        depthShown = ui.driver.Item(1154).GetWindowText();
        alphaShown = ui.driver.Item(1047).GetWindowText();
        alphaLabel = ui.driver.Item(1159).GetWindowText();
        onEnabled = ui.driver.Item(1153).IsWindowEnabled();
        // Clicking 1152 switches front resistance off; it must enable Apply and store 0, while
        // 1153 stays disabled.
        ui.driver.Click(1152);
        applyEnabled = ui.driver.Item(ID_APPLY_NOW).IsWindowEnabled();
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(depthShown, "");
    EXPECT_EQ(+work->m_dFrontDepth, 12.0);
    // αE0 is shown with one decimal place, 28000.0, under a kN/m2 label.
    EXPECT_EQ(alphaShown, "28000.0");
    EXPECT_EQ(alphaLabel, "前面地盤の変形係数 αE0 (kN/m2)");
    EXPECT_FALSE(onEnabled);
    EXPECT_TRUE(applyEnabled);
    EXPECT_EQ(+work->m_nFrontResist, 0);
}

TEST_F(SheetTest, FrontPageLabelsFollowAGravitationalDesign) {
    // With m_nUnitSI 0 both labels must use tf units instead of kN.
    work->m_nUnitSI = 0;
    auto sheet = MakeSheet();
    std::string alphaLabel, gammaLabel;
    ui.services.Then([&] {
        ui.driver.SelectPage(sheet->GetPageCount() - 1);
        alphaLabel = ui.driver.Item(1159).GetWindowText();
        gammaLabel = ui.driver.Item(1162).GetWindowText();
        ui.driver.Click(IDOK);
    });
    sheet->DoModal();
    EXPECT_EQ(alphaLabel, "前面地盤の変形係数 αE0 (tf/m2)");
    EXPECT_EQ(gammaLabel, "前面地盤の単位体積重量 (浮力無視時) (tf/m3)");
}

} // namespace
} // namespace zeko::testing
