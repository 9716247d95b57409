// The section sheet as the view runs it: the page set by pile kind and its changes from the
// basic-data and PHC pages, Apply (a byte-for-byte copy, one input-applied message, the document
// modified), Cancel and the close box under the CanselAlert setting, help by active page, and a
// title page that neither empties the title nor changes the unit system.
#include "input/section/tests/section_sheet_fixture.hpp"

#include "platform/commands.hpp"

namespace zeko::testing {
namespace {

// Captions of the page set for a kind that has no cut-off page; kWithCutoff inserts カットオフ right
// after 杭の定数.
const std::vector<std::string> kPlain = {"標題", "基本データ", "杭の定数", "地盤反力係数"};
const std::vector<std::string> kWithCutoff = {"標題", "基本データ", "杭の定数", "カットオフ", "地盤反力係数"};

// Makes a PHC design of different lengths with two axis rows, so two pile-kind Nos.; 1 marks a No.
// that skips the cut-off and 2 one that computes it.
void MakePhc(CDesignRecord& r, int cutoffNo) {
    r.m_nPileKind = 3;
    r.m_nLengthMode = 1;
    r.m_nGroupRowsAxis = 2;
    r.m_aCutoff[0] = 1;
    r.m_aCutoff[1] = 1;
    if (cutoffNo >= 0)
        r.m_aCutoff[cutoffNo] = 2;
}

// Each case rebuilds the design and the sheet. The kind is set after MakePhc, so the cut-off
// entries matter only for kind 3; kind 0 gets the steel-pipe pages, and a kind outside 1..7 gets
// no constants page.
TEST_F(SectionSheetTest, ThePageSetFollowsThePileKindAndTheCutOffOfAnyNo) {
    struct Case {
        const char* what;
        int kind;
        int cutoffNo; // -1: no No. computes the cut-off
        std::vector<std::string> pages;
    };
    const Case cases[] = {
        {"no kind counts as steel pipe", 0, -1, kPlain},
        {"steel pipe", 1, -1, kPlain},
        {"RC", 2, -1, kPlain},
        {"PHC without cut-off", 3, -1, kPlain},
        {"cast-in-place", 4, -1, kPlain},
        {"H-steel", 5, -1, kPlain},
        {"SC", 6, -1, kPlain},
        {"steel-pipe soil-cement", 7, -1, kPlain},
        {"PHC, only the second No. cuts off", 3, 1, kWithCutoff},
        {"a kind outside 1..7", 9, -1, {"標題", "基本データ", "地盤反力係数"}},
    };
    for (const Case& c : cases) {
        MakePhc(*work, c.cutoffNo);
        work->m_nPileKind = static_cast<int16_t>(c.kind);
        EXPECT_EQ(Captions(*MakeSection()), c.pages) << c.what;
    }
}

// Picks RC on the basic-data page while the PHC cut-off page is present: the cut-off page must go,
// page 2 must become the RC constants page, the basic-data page must stay active and the kind must
// be stored as 2.
TEST_F(SectionSheetTest, PhcWithCutOffToRcSwapsThePagesAndShowsBasicData) {
    MakePhc(*work, 0);
    auto sheet = MakeSection(2);
    std::vector<std::string> afterSwap;
    std::string active;
    // The queued steps run while the sheet is modal; their results are checked after DoModal
    // returns.
    ui.services.Then([&] {
        ui.driver.SelectPage(1);
        ui.driver.Click(1328); // Ｒ Ｃ 杭
        afterSwap = Captions(*sheet);
        active = sheet->GetActivePage()->GetCaption();
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(afterSwap, kPlain);
    EXPECT_EQ(sheet->GetPage(2), sheet->m_pCst2.get());
    EXPECT_EQ(active, "基本データ");
    EXPECT_EQ(+sheet->m_bCutoffPage, 0);
    EXPECT_EQ(+work->m_nPileKind, 2);
}

// A second rebuild notice while the cut-off page is already shown must not add it twice; choosing
// 計算しない then removes it.
TEST_F(SectionSheetTest, TheCutOffChoiceAddsThePageOnceAndRemovesIt) {
    MakePhc(*work, -1);
    work->m_nLengthMode = 0;
    auto sheet = MakeSection(2);
    std::vector<std::string> afterOn, afterTwice, afterOff;
    ui.services.Then([&] {
        ui.driver.Click(1065); // 計算する
        afterOn = Captions(*sheet);
        sheet->m_pCst3->NotifySheet(3036, kNotifyRebuildPages); // the same notice again
        afterTwice = Captions(*sheet);
        ui.driver.Click(1064); // 計算しない
        afterOff = Captions(*sheet);
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(afterOn, kWithCutoff);
    EXPECT_EQ(afterTwice, kWithCutoff);
    EXPECT_EQ(afterOff, kPlain);
}

// Tab leaves the title edit so its text is taken before Apply. Apply must leave the document
// byte-for-byte equal to the working copy and send one input-applied message; the document then
// stays modified and keeps the title even though the sheet is cancelled afterwards.
TEST_F(SectionSheetTest, ApplyCopiesOnceAndMarksTheDocumentModified) {
    auto sheet = MakeSection();
    bool sameAfterApply = false;
    ui.services.Then([&] {
        ui.driver.SetText(1203, "橋脚P2");
        ui.driver.Tab();
        ui.driver.Click(ID_APPLY_NOW);
        sameAfterApply = SameBytes(Doc(), *work);
        // Answers the message box that the Cancel may raise.
        ui.services.AnswerNext(IDYES);
        ui.driver.Click(IDCANCEL);
    });
    EXPECT_EQ(sheet->DoModal(), IDCANCEL);
    EXPECT_TRUE(sameAfterApply);
    EXPECT_EQ(view.applied, 1);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(ToUtf8(FieldText(Doc().m_szTitle)), "橋脚P2");
}

// Runs all four combinations of setting and button. With the alert on, the first press answered No
// keeps the sheet open and the second, answered Yes, closes it, so two messages appear. With the
// alert off it closes with none. The document is never modified and never gets the typed title.
TEST_F(SectionSheetTest, CancelAndTheCloseBoxFollowTheCanselAlertSetting) {
    for (int alert : {1, 0}) {
        for (bool closeBox : {false, true}) {
            app.alert = alert;
            // Clears the recorded messages and resyncs the working copy, so each round starts from
            // the document.
            ui.services.ClearRecords();
            SyncWork();
            auto sheet = MakeSection();
            bool openAfterNo = false;
            const auto press = [&] { closeBox ? ui.driver.CloseBox() : ui.driver.Click(IDCANCEL); };
            ui.services.Then([&] {
                ui.driver.SetText(1203, "取り消す");
                ui.driver.Tab();
                if (alert != 0) {
                    ui.services.AnswerNext(IDNO);
                    press();
                    openAfterNo = !sheet->IsEnding();
                    ui.services.AnswerNext(IDYES);
                }
                press();
            });
            EXPECT_EQ(sheet->DoModal(), IDCANCEL);
            EXPECT_EQ(openAfterNo, alert != 0) << alert << closeBox;
            EXPECT_EQ(ui.services.Messages().size(), alert != 0 ? 2u : 0u);
            EXPECT_FALSE(doc.IsModified());
            EXPECT_NE(ToUtf8(FieldText(Doc().m_szTitle)), "取り消す");
        }
    }
}

// With a PHC cut-off design there are five pages; help is asked on each in order and must show one
// topic per page in that order.
TEST_F(SectionSheetTest, HelpShowsTheTopicOfTheActivePage) {
    MakePhc(*work, 0);
    auto sheet = MakeSection();
    std::vector<HelpTopicId> shown;
    sheet->m_showHelpTopic = [&](HelpTopicId t) { shown.push_back(t); };
    ui.services.Then([&] {
        for (int i = 0; i < sheet->GetPageCount(); ++i) {
            ui.driver.SelectPage(i);
            ui.driver.Click(IDHELP);
        }
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    const std::vector<HelpTopicId> expected = {HelpTopicId::SectionTitle, HelpTopicId::SectionBasicData,
                                               HelpTopicId::SectionPhcConstants, HelpTopicId::SectionCutoff,
                                               HelpTopicId::SectionSubgrade};
    EXPECT_EQ(shown, expected);
}

// Clearing the title edit and pressing OK must keep the stored title, and must leave the unit
// system and factor as stored.
TEST_F(SectionSheetTest, TheTitlePageKeepsATitleAndTheStoredUnitSystem) {
    CopyToField(work->m_szTitle, ToCp932("元の標題"));
    work->m_nUnitSI = 0;
    work->m_dUnitFactor = 1.0;
    auto sheet = MakeSection();
    ui.services.Then([&] {
        ui.driver.SetText(1203, "");
        ui.driver.Tab();
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModalWithFont(nullptr, 0), IDOK);
    EXPECT_EQ(ToUtf8(FieldText(work->m_szTitle)), "元の標題");
    EXPECT_EQ(+work->m_nUnitSI, 0);
    EXPECT_EQ(+work->m_dUnitFactor, 1.0);
}

} // namespace
} // namespace zeko::testing
