// The liquefaction input sheet as the view opens it: the design keeps its unit system, Apply
// copies into the document at once, help follows the page; the basic-data page's repairs on
// opening, its ranges and the basic-data bit.
#include "input/framework/tests/input_sheet_fixture.hpp"
#include "input/liquefaction/in_eki_sheet.hpp"
#include "record/vocabulary.hpp"

#include <string>

namespace zeko::testing {
namespace {

class EkiSheetTest : public InputSheetTest {
  protected:
    std::unique_ptr<CInEkiSheet> MakeSheet(UINT startPage = 0) {
        return std::make_unique<CInEkiSheet>("液状化の入力(test)", &view, startPage, work.get(),
                                             doc.m_rec.get());
    }
    // Every basic-data value entered, the khg computed.
    void EnterBasicData(CDesignRecord& r) {
        r.m_dEkiWaterLevel = 1.5;
        r.m_dEkiFootingDepth = 2.0;
        r.m_dEkiShoreDistance = 50.0;
        r.m_dEkiWaterBottomDiff = 3.0;
        r.m_dEkiTestSurface = 0.0;
        r.m_nEkiRegion = 2;
        r.m_nEkiGroundType = 3;
        r.m_nEkiKhgInput = 0;
        r.m_nEkiJudgeRule = 1;
    }
};

TEST_F(EkiSheetTest, AGravitationalDesignStaysGravitationalAndApplyCopiesAtOnce) {
    // A unit system of 0 with a factor of 1 is the gravitational design. Opening and applying must
    // leave both values as they are.
    Doc().m_nUnitSI = 0;
    Doc().m_dUnitFactor = 1.0;
    SyncWork();
    auto sheet = MakeSheet();
    bool sameAfterApply = false;
    ui.services.Then([&] {
        ui.driver.SetText(CEkiHyodaiPage::kTitleEdit, "護岸部");
        ui.driver.SelectPage(1); // the title is taken when the edit is left
        ASSERT_TRUE(ui.driver.Click(ID_APPLY_NOW));
        // Apply copies the working copy into the document at once, byte for byte. The view counts
        // one apply, and the document is marked modified.
        sameAfterApply = SameBytes(Doc(), *work);
        // IDYES is queued for the message box that Cancel raises, so the sheet closes with
        // IDCANCEL.
        ui.services.AnswerNext(IDYES);
        ui.driver.Click(IDCANCEL);
    });
    EXPECT_EQ(sheet->DoModal(), IDCANCEL);
    EXPECT_TRUE(sameAfterApply);
    EXPECT_EQ(view.applied, 1);
    EXPECT_TRUE(doc.IsModified()) << "applied input must not be lost by closing without a question";
    // Cancel does not take back what Apply copied.
    EXPECT_EQ(ToUtf8(FieldText(Doc().m_szTitle)), "護岸部");
    EXPECT_EQ(+Doc().m_nUnitSI, 0);
    EXPECT_EQ(+Doc().m_dUnitFactor, 1.0);
}

TEST_F(EkiSheetTest, AnEmptiedTitleKeepsTheStoredOne) {
    // The title field holds CP932 text. The emptied edit keeps it when the page is left.
    CopyToField(Doc().m_szTitle, ToCp932("橋台A1"));
    SyncWork();
    auto sheet = MakeSheet();
    ui.services.Then([&] {
        ui.driver.SetText(CEkiHyodaiPage::kTitleEdit, "");
        ui.driver.SelectPage(1);
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(ToUtf8(FieldText(work->m_szTitle)), "橋台A1");
}

TEST_F(EkiSheetTest, HelpShowsTheTopicOfTheActivePage) {
    auto sheet = MakeSheet();
    ui.services.Then([&] {
        // IDHELP on the title page and F1 on the basic-data page each show their own page's topic.
        // The second queued step then closes the sheet.
        ui.driver.Click(IDHELP);
        ASSERT_TRUE(ui.driver.SelectPage(1));
        ui.driver.F1();
    });
    ui.services.Then([&] { ui.driver.Click(IDOK); });
    sheet->DoModal();
    ASSERT_EQ(ui.services.HelpShown().size(), 2u);
    EXPECT_EQ(ui.services.HelpShown()[0].second, HelpTopicPath(HelpTopicId::LiquefactionTitle));
    EXPECT_EQ(ui.services.HelpShown()[1].second, HelpTopicPath(HelpTopicId::LiquefactionBasicData));
}

TEST_F(EkiSheetTest, OpeningRepairsChoicesButLeavesLevelsNotEntered) {
    // Region 0, ground type 7 and judge rule 0 are repaired on opening, to 1, 1 and 2. The
    // matching region button 1501 and rule button 1047 are checked.
    Doc().m_nEkiRegion = 0;
    Doc().m_nEkiGroundType = 7;
    Doc().m_nEkiJudgeRule = 0;
    Doc().m_nEkiKhgInput = 0;
    Doc().m_dEkiWaterLevel = kNotEntered;
    Doc().m_dEkiFootingDepth = 1200.0; // outside its range
    SyncWork();
    auto sheet = MakeSheet(1);
    bool a1 = false, averageFl = false, khgEnabled = true;
    std::string h1 = "?", h2 = "?";
    ui.services.Then([&] {
        a1 = ui.driver.Item(1501).GetCheck();
        averageFl = ui.driver.Item(1047).GetCheck();
        // With a khg input of 0, the khg edits are disabled.
        khgEnabled = ui.driver.Item(1095).IsWindowEnabled();
        h1 = ui.driver.Item(1040).GetWindowText();
        h2 = ui.driver.Item(1041).GetWindowText();
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_TRUE(a1);
    EXPECT_TRUE(averageFl);
    EXPECT_FALSE(khgEnabled) << "計算値使用: the khg edits are grey";
    EXPECT_EQ(+work->m_nEkiRegion, 1);
    EXPECT_EQ(+work->m_nEkiGroundType, 1);
    EXPECT_EQ(+work->m_nEkiJudgeRule, 2);
    // The edit for the water level (1040) and the one for the footing depth (1041) are shown
    // empty. For the water level, the value was never entered. For the footing depth, 1200 lies
    // outside its range.
    EXPECT_EQ(h1, "");
    EXPECT_EQ(h2, "");
    // Shown empty, and kept as they were: a level never entered is not a level of 0.
    EXPECT_FALSE(IsEntered(work->m_dEkiWaterLevel));
    EXPECT_EQ(+work->m_dEkiFootingDepth, 1200.0);
}

TEST_F(EkiSheetTest, EditsTakeValuesInsideTheirRangesOnly) {
    EnterBasicData(Doc());
    Doc().m_nEkiKhgInput = 1;
    Doc().m_dEkiKhgLevel1 = 0.2;
    SyncWork();
    auto sheet = MakeSheet(1);
    ui.services.Then([&] {
        ui.driver.SetText(1041, "-1.5");
        // Each Tab leaves an edit, which is when its text is taken or refused.
        ui.driver.Tab();
        // The water level keeps its 1.5 and khg level 1 keeps its 0.2. The footing depth takes
        // −1.5, and level 2 type 1 takes 0.35.
        ui.driver.SetText(1040, "1000"); // H1 up to 999.999: refused, 1.5 stays
        ui.driver.Tab();
        ui.driver.SetText(1095, "10.0"); // khg up to 9.99: refused
        ui.driver.Tab();
        ui.driver.SetText(1094, "0.35");
        ui.driver.Tab();
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(+work->m_dEkiFootingDepth, -1.5);
    EXPECT_EQ(+work->m_dEkiWaterLevel, 1.5);
    EXPECT_EQ(+work->m_dEkiKhgLevel1, 0.2);
    EXPECT_EQ(+work->m_dEkiKhgLevel2Type1, 0.35);
}

TEST_F(EkiSheetTest, TheBasicDataBitFollowsWhatIsEntered) {
    struct Case {
        const char* name;
        // The lambdas capture nothing, so they convert to this function pointer.
        void (*change)(CDesignRecord&);
        bool set;
    };
    const Case cases[] = {
        {"everything entered, khg computed", [](CDesignRecord&) {}, true},
        {"H1 never entered", [](CDesignRecord& r) { r.m_dEkiWaterLevel = kNotEntered; }, false},
        {"H4 never entered", [](CDesignRecord& r) { r.m_dEkiTestSurface = kNotEntered; }, false},
        {"khg input, none entered", [](CDesignRecord& r) { r.m_nEkiKhgInput = 1; }, false},
        {"khg input, all three entered",
         [](CDesignRecord& r) {
             r.m_nEkiKhgInput = 1;
             r.m_dEkiKhgLevel1 = 0.2;
             r.m_dEkiKhgLevel2Type1 = 0.4;
             r.m_dEkiKhgLevel2Type2 = 0.5;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnterBasicData(Doc());
        // The khg levels are cleared, so only a case's own change enters them.
        Doc().m_dEkiKhgLevel1 = kNotEntered;
        Doc().m_dEkiKhgLevel2Type1 = kNotEntered;
        Doc().m_dEkiKhgLevel2Type2 = kNotEntered;
        c.change(Doc());
        // Each case starts from the opposite state of the basic-data bit. Where the bit must
        // clear, the strata bit is also set, to show that other bits survive.
        Doc().m_nEkiStatus = c.set ? 0 : kEkiBitBasicData | kEkiBitStrata;
        SyncWork();
        auto sheet = MakeSheet(1);
        ui.services.Then([&] {
            ui.driver.SelectPage(0); // leaving the page decides the bit
            ui.driver.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        EXPECT_EQ((work->m_nEkiStatus & kEkiBitBasicData) != 0, c.set);
        if (!c.set) {
            EXPECT_EQ(work->m_nEkiStatus & kEkiBitStrata, kEkiBitStrata) << "other bits stay";
        }
    }
}

TEST_F(EkiSheetTest, ClearingAnEnteredKhgMakesItNotEnteredAndClearsTheBit) {
    EnterBasicData(Doc());
    Doc().m_nEkiKhgInput = 1;
    Doc().m_dEkiKhgLevel1 = 0.2;
    Doc().m_dEkiKhgLevel2Type1 = 0.4;
    Doc().m_dEkiKhgLevel2Type2 = 0.5;
    Doc().m_nEkiStatus = kEkiBitBasicData;
    SyncWork();
    auto sheet = MakeSheet(1);
    ui.services.Then([&] {
        // Edit 1045 holds khg level 2 type 2. Emptying it makes the value not entered, so the bit
        // is cleared when the page is left.
        ui.driver.SetText(1045, "");
        ui.driver.Tab();
        ui.driver.SelectPage(0);
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_FALSE(IsEntered(work->m_dEkiKhgLevel2Type2));
    EXPECT_EQ(work->m_nEkiStatus & kEkiBitBasicData, 0);
}

TEST_F(EkiSheetTest, ChoosingInputKhgEnablesItsEditsAndStoresTheChoices) {
    EnterBasicData(Doc());
    SyncWork();
    auto sheet = MakeSheet(1);
    bool enabledAfter = false;
    ui.services.Then([&] {
        // Button 1123 chooses input khg and enables the khg edits 1095 and 1045. Buttons 1505,
        // 1035 and 1047 store region 5, ground type 1 and judge rule 2.
        ui.driver.Click(1123);
        enabledAfter = ui.driver.Item(1095).IsWindowEnabled() && ui.driver.Item(1045).IsWindowEnabled();
        ui.driver.Click(1505);
        ui.driver.Click(1035);
        ui.driver.Click(1047);
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_TRUE(enabledAfter);
    EXPECT_EQ(+work->m_nEkiKhgInput, 1);
    EXPECT_EQ(+work->m_nEkiRegion, 5);
    EXPECT_EQ(+work->m_nEkiGroundType, 1);
    EXPECT_EQ(+work->m_nEkiJudgeRule, 2);
}

} // namespace
} // namespace zeko::testing
