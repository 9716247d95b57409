// The pile-head sheet as the view runs it: its fixed pages, OK closing an incomplete design with
// only the status bits telling, Apply copying into the document (marked modified, one message),
// help by active page with 標題 as the fallback, and a title page that keeps the unit system and
// allows a different-length design only with stability results.
#include "input/pilehead/tests/pilehead_sheet_fixture.hpp"

#include "platform/commands.hpp"

namespace zeko::testing {
namespace {

TEST_F(PileHeadSheetTest, OkWithIncompleteDimensionsClosesAndOnlyTheBitsTell) {
    CompleteDesign(*work);
    work->m_aHeadEmbed[1] = kNotEntered; // No. 2 lacks its embedment
    work->m_nKuiHedStatus = 0x03;
    auto sheet = MakeSheet(0);
    ui.services.Then([&] { ui.driver.Click(IDOK); });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(+work->m_nKuiHedStatus, 0x01);
    EXPECT_EQ(view.applied, 0); // OK leaves the copy to the view
}

TEST_F(PileHeadSheetTest, ApplyCopiesIntoTheDocumentAndMarksItModified) {
    CompleteDesign(*work);
    auto sheet = MakeSheet(0);
    bool sameAfterApply = false;
    ui.services.Then([&] {
        ui.driver.SetText(4605, "杭頭の標題");
        ui.driver.Tab();
        ui.driver.Click(ID_APPLY_NOW);
        sameAfterApply = SameBytes(Doc(), *work);
        ui.services.AnswerNext(IDYES);
        ui.driver.Click(IDCANCEL);
    });
    EXPECT_EQ(sheet->DoModal(), IDCANCEL);
    EXPECT_TRUE(sameAfterApply);
    EXPECT_EQ(ToUtf8(FieldText(Doc().m_szTitle)), "杭頭の標題");
    EXPECT_EQ(+Doc().m_nKuiHedStatus, 0x03);
    EXPECT_EQ(view.applied, 1);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(PileHeadSheetTest, ThePagesAndTheirHelp) {
    CompleteDesign(*work);
    std::vector<HelpTopicId> shown;
    auto& s = Open(0);
    s.m_showHelpTopic = [&](HelpTopicId topic) { shown.push_back(topic); };
    ASSERT_EQ(s.GetPageCount(), 3);
    const std::vector<std::string> captions = {"標題", "基本データ", "諸寸法"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(s.GetPage(i)->GetCaption(), captions[i]);
        ui.driver.SelectPage(i);
        ui.driver.Click(IDHELP);
    }
    EXPECT_EQ(shown, (std::vector<HelpTopicId>{HelpTopicId::PileHeadTitle, HelpTopicId::PileHeadBasicData,
                                               HelpTopicId::PileHeadDimensions}));
}

TEST_F(PileHeadSheetTest, TheDesignMethodNeedsStabilityResults) {
    struct Case {
        const char* what;
        int lengthMode, anteiDone;
        bool single, different;
    };
    const Case cases[] = {
        {"no stability results: single length only", 0, 0, true, false},
        {"single length with results: both", 0, 1, true, true},
        {"different length with results stays so", 1, 1, false, true},
    };
    for (const Case& c : cases) {
        CompleteDesign(*work);
        work->m_nLengthMode = static_cast<int16_t>(c.lengthMode);
        work->m_nAnteiDone = static_cast<int16_t>(c.anteiDone);
        Open(0);
        EXPECT_EQ(Enabled(1020), c.single) << c.what;
        EXPECT_EQ(Enabled(1021), c.different) << c.what;
        sheet->DestroyWindow();
    }
}

TEST_F(PileHeadSheetTest, TheTitlePageKeepsTheUnitSystem) {
    CompleteDesign(*work);
    work->m_nUnitSI = 0;
    work->m_dUnitFactor = 1.0;
    Open(0);
    ui.driver.Click(1019); // 擁壁構造
    ui.driver.SetText(4605, "");
    ui.driver.Tab();
    ui.driver.SelectPage(1);
    EXPECT_EQ(+work->m_nUnitSI, 0);
    EXPECT_EQ(+work->m_dUnitFactor, 1.0);
    EXPECT_EQ(+work->m_nStructure, 1);
}

} // namespace
} // namespace zeko::testing
