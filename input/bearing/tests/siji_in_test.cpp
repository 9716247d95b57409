// The bearing sheet as the view runs it: the page set by length mode and negative skin friction
// (and its changes from 基本データ(１) and 負の周面摩擦力(１)), Apply into the document, Cancel by
// the CanselAlert setting, the help topics, the font request and the arrangement hand-over to
// the stability input.
#include "input/bearing/tests/siji_fixture.hpp"

namespace zeko::siji_testing {
namespace {

const std::vector<std::string> kSingleBase = {"標題",           "杭条件",   "杭配置",    "基本データ(１)",
                                              "基本データ(２)", "杭の定数", "地層データ"};

std::vector<std::string> With(std::vector<std::string> pages, std::initializer_list<const char*> more) {
    pages.insert(pages.end(), more.begin(), more.end());
    return pages;
}

// Each row sets the length mode, the friction switch and the friction type before the sheet is
// built, so the page list checked is the one chosen when the sheet is made, not one produced by a
// later change.
TEST_F(SijiSheetTest, ThePageSetFollowsTheLengthModeAndTheNegativeFriction) {
    const struct {
        const char* why;
        int16_t lengthMode, negFriction, type;
        int groupsOfTypeB; // different lengths: Nos. 1 and 3 of four have reduction (b)
        std::vector<std::string> pages;
        // Expected m_nFrictionPageB after construction: 1 for a single-length type 3, 2 when two
        // group Nos. use reduction (b), and 0 otherwise.
        int counterB;
    } rows[] = {
        {"single length without friction", 0, 1, 3, 0, With(kSingleBase, {"Ｎ値データ"}), 0},
        {"single length with reduction (b)", 0, 2, 3, 0,
         With(kSingleBase, {"負の周面摩擦力(１)", "負の周面摩擦力(２)", "Ｎ値データ"}), 1},
        {"single length with reduction (a)", 0, 2, 2, 0,
         With(kSingleBase, {"負の周面摩擦力(１)", "負の周面摩擦力(２)", "Ｎ値データ"}), 0},
        {"single length without reduction", 0, 2, 1, 0,
         With(kSingleBase, {"負の周面摩擦力(１)", "Ｎ値データ"}), 0},
        {"different lengths: one page (b) for two Nos., no N values",
         1,
         2,
         1,
         2,
         {"標題", "杭条件", "杭配置", "基本データ(１)", "基本データ(２)", "杭の定数", "地層データ",
          "負の周面摩擦力(１)", "負の周面摩擦力(２)"},
         2},
    };
    // SCOPED_TRACE tags every failure inside the loop body with the row's why text, so a failing
    // row can be told apart from the others.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        W().m_nLengthMode = row.lengthMode;
        // Slope direction 0 and four group rows on the axis are the same in every row, so only the
        // varied fields can change the page set.
        W().m_nSlopeDir = 0;
        W().m_nGroupRowsAxis = 4;
        W().m_nNegFriction = row.negFriction;
        W().m_nNegFrictionType = row.type;
        // Fills all 30 group entries. A row with groupsOfTypeB above 0 gives groups 0 and 2 the
        // value 3 and every other group 1; with groupsOfTypeB 0, all 30 groups get 1.
        for (int g = 0; g < 30; ++g)
            W().m_aGroupNegFrictionType[g] =
                static_cast<int16_t>(row.groupsOfTypeB > 0 && (g == 0 || g == 2) ? 3 : 1);
        auto sheet = MakeSheet();
        EXPECT_EQ(Captions(*sheet), row.pages);
        EXPECT_EQ(sheet->m_nFrictionPageB, row.counterB);
        // In every row the captions include 地層データ, but m_pageChiso1 has a non-negative index only
        // in the different-length row.
        EXPECT_EQ(sheet->GetPageIndex(&sheet->m_pageChiso1) >= 0, row.lengthMode == 1);
    }
}

// Group Nos. 0 and 2 start on reduction (b). Each rebuild notification is expected to release one
// of them, and the (b) page m_pageSyuhen3 stays until no No. uses it.
TEST_F(SijiSheetTest, ANoThatLeavesReductionBKeepsItsPageWhileAnotherStillUsesIt) {
    W().m_nLengthMode = 1;
    W().m_nGroupRowsAxis = 4;
    W().m_nNegFriction = 2;
    for (int g = 0; g < 30; ++g)
        W().m_aGroupNegFrictionType[g] = static_cast<int16_t>(g == 0 || g == 2 ? 3 : 1);
    auto sheet = MakeSheet();
    // afterSecond starts true, so the later EXPECT_FALSE passes only if the queued step really ran
    // and read the page index.
    bool afterFirst = false, afterSecond = true;
    int counter = -1;
    // The step queued with Then runs once DoModal has the sheet open, which is why its results go
    // into locals and are checked only after DoModal returns.
    ui.services.Then([&] {
        ui.driver.SelectPage(sheet->GetPageIndex(&sheet->m_pageSyuhen1));
        W().m_nNegFrictionType = 1; // No. 1 leaves reduction (b)
        // Notifying with 1005 and kNotifyRebuildPages makes the sheet work out its page set again
        // from the working copy W().
        sheet->m_pageSyuhen1.NotifySheet(1005, kNotifyRebuildPages);
        afterFirst = sheet->GetPageIndex(&sheet->m_pageSyuhen3) >= 0;
        // With one of the two (b) users gone, the counter is expected to drop from 2 to 1.
        counter = sheet->m_nFrictionPageB;
        sheet->m_pageSyuhen1.NotifySheet(1005, kNotifyRebuildPages); // No. 3 leaves it too
        afterSecond = sheet->GetPageIndex(&sheet->m_pageSyuhen3) >= 0;
        // The active page must stay on 負の周面摩擦力(１) through both rebuilds, even though a page after
        // it is removed.
        EXPECT_EQ(sheet->GetActivePage(), &sheet->m_pageSyuhen1);
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_TRUE(afterFirst);
    EXPECT_EQ(counter, 1);
    EXPECT_FALSE(afterSecond);
}

// Opens on index 3, 基本データ(１), with reduction (a) stored, then switches friction off and back on
// from that page.
TEST_F(SijiSheetTest, NegativeFrictionTurnedOffAndOnOnBasicDataOneMovesEveryFrictionPage) {
    W().m_nNegFriction = 2;
    W().m_nNegFrictionType = 2;
    auto sheet = MakeSheet(3); // 基本データ(１)
    std::vector<std::string> off, on;
    const CPropertyPage* activeAfterOff = nullptr;
    ui.services.Then([&] {
        ui.driver.Click(1112); // 考慮しない
        off = Captions(*sheet);
        // Removing the friction pages must not move the selection away from the page whose radio
        // was clicked.
        activeAfterOff = sheet->GetActivePage();
        ui.driver.Click(1113); // 考慮する
        on = Captions(*sheet);
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(off, With(kSingleBase, {"Ｎ値データ"}));
    EXPECT_EQ(activeAfterOff, &sheet->m_pageKihon1);
    EXPECT_EQ(on, With(kSingleBase, {"負の周面摩擦力(１)", "負の周面摩擦力(２)", "Ｎ値データ"}));
    // After off and on, the stored switch is back at 2 and one (a) page is counted.
    EXPECT_EQ(+W().m_nNegFriction, 2);
    EXPECT_EQ(sheet->m_nFrictionPageA, 1);
}

// Help is clicked on each of the ten pages in turn. Then F1 is pressed while the last page, Ｎ値データ,
// is still active, so the expected list ends with that topic twice.
TEST_F(SijiSheetTest, HelpOpensTheTopicOfTheActivePage) {
    W().m_nNegFriction = 2;
    W().m_nNegFrictionType = 3;
    auto sheet = MakeSheet();
    ui.services.Then([&] {
        for (int i = 0; i < sheet->GetPageCount(); ++i) {
            ui.driver.SelectPage(i);
            ui.driver.Click(IDHELP);
        }
        ui.driver.F1(); // posted: it runs from the queue
    });
    // A second queued step cancels only after the posted F1 has been handled, so its topic is
    // recorded before the sheet closes.
    ui.services.Then([&] { ui.driver.Click(IDCANCEL); });
    sheet->DoModal();
    std::vector<std::string> shown;
    // HelpShown yields pairs, and only the second element, the topic path, is compared.
    for (const auto& h : ui.services.HelpShown())
        shown.push_back(h.second);
    using H = HelpTopicId;
    std::vector<std::string> expected;
    for (H id : {H::BearingTitle, H::BearingPileConditions, H::BearingArrangement, H::BearingBasicData1,
                 H::BearingBasicData2, H::BearingPileConstants, H::BearingStrataSingle, H::BearingFriction1,
                 H::BearingFriction2, H::BearingNValues, H::BearingNValues})
        expected.push_back(HelpTopicPath(id));
    EXPECT_EQ(shown, expected);
    // One concrete path is pinned so that HelpTopicPath itself is checked, not just compared with
    // its own results.
    EXPECT_EQ(std::string(HelpTopicPath(H::BearingFriction2)),
              "Html/支持力計算/10 負の周面摩擦力(2)/0000.html");
}

TEST_F(SijiSheetTest, ApplyCopiesTheWorkingCopyOnceAndMarksTheDocumentModified) {
    // Opens on index 1, 杭条件.
    auto sheet = MakeSheet(1); // 杭条件
    bool sameAfterApply = false;
    ui.services.Then([&] {
        // Typing 1.5 into control 1133 and tabbing away commits it to the working copy; the
        // document later reads it as m_dFigFootingThick.
        ui.driver.SetText(1133, "1.5");
        ui.driver.Tab();
        // A failed ASSERT here leaves only the queued step, not the whole test.
        ASSERT_TRUE(ui.driver.Click(ID_APPLY_NOW));
        // Straight after Apply, the document's bytes must equal the working copy's.
        sameAfterApply = SameBytes(Doc(), W());
        ui.driver.SelectPage(0);
        // Apply's copy already stands, so after this Cancel the document keeps 1.5 and stays
        // modified, although DoModal returns IDCANCEL.
        ui.driver.Click(IDCANCEL);
    });
    EXPECT_EQ(sheet->DoModal(), IDCANCEL);
    EXPECT_TRUE(sameAfterApply);
    EXPECT_EQ(view.applied, 1) << "every created page answers Apply; one copy";
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(+Doc().m_dFigFootingThick, 1.5);
    EXPECT_TRUE(ui.services.Messages().empty());
}

TEST_F(SijiSheetTest, CancelWithTheQuestionOnAndNoKeepsTheSheetAndItsData) {
    // An alert value of 1 turns on the question asked before cancelling.
    app.alert = 1;
    // A byte snapshot of the document taken before the sheet opens; it is compared at the end to
    // show that nothing entered in the sheet reached the document.
    auto before = CDesignRecord::Create();
    std::memcpy(before->Bytes(), Doc().Bytes(), sizeof(CDesignRecord));
    auto sheet = MakeSheet();
    bool openAfterNo = false;
    std::string titleAfterNo;
    ui.services.Then([&] {
        ui.driver.SetText(1203, "取り消す標題");
        ui.driver.Tab();
        // AnswerNext queues the reply for the next message box. IDNO keeps the sheet open, and the
        // typed title stays in the working copy.
        ui.services.AnswerNext(IDNO);
        ui.driver.Click(IDCANCEL);
        openAfterNo = !sheet->IsEnding();
        titleAfterNo = ToUtf8(FieldText(W().m_szTitle));
        ui.services.AnswerNext(IDYES);
        // Closing the box asks the same question again. IDYES this time ends the sheet with
        // IDCANCEL, which gives the two messages counted below.
        ui.driver.CloseBox();
    });
    EXPECT_EQ(sheet->DoModal(), IDCANCEL);
    EXPECT_TRUE(openAfterNo);
    EXPECT_EQ(titleAfterNo, "取り消す標題");
    // The working copy holds the new title, yet the document still matches its snapshot byte for
    // byte.
    EXPECT_TRUE(SameBytes(Doc(), *before));
    EXPECT_FALSE(doc.IsModified());
    ASSERT_EQ(ui.services.Messages().size(), 2u);
    EXPECT_EQ(ui.services.Messages()[0].text, "入力処理を中止します。よろしいですか？");
    EXPECT_EQ(ui.services.Messages()[0].flags, MB_ICONQUESTION | MB_YESNO);
}

// Opens on 基本データ(１), where control 1113 turns negative friction on. The font passed to
// DoModalWithFont must also reach the pages that join after the sheet is open.
TEST_F(SijiSheetTest, TheRequestedFontReachesTheSheetAndPagesAddedLater) {
    auto sheet = MakeSheet(3);
    std::string sheetFace, addedFace;
    ui.services.Then([&] {
        sheetFace = sheet->GetFontFace();
        ui.driver.Click(1113); // the friction pages join the open sheet
        addedFace = sheet->m_pageSyuhen1.GetFontFace();
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModalWithFont("MS UI Gothic", 9), IDOK);
    EXPECT_EQ(sheetFace, "MS UI Gothic");
    EXPECT_EQ(addedFace, "MS UI Gothic");
}

// ---- Arrangement hand-over on OK and Apply

struct HandOverCase {
    const char* what;
    // Whether m_nAnteiStatus holds kAnteiHaichi, so that the stability arrangement counts as
    // entered.
    bool stabilityEntered;
    bool perpendicular; // a different-length design sloping perpendicular to the bridge axis
    double moved;       // how far row 1 of the bearing arrangement moved
    // Whether the single information box about the changed stability arrangement is expected.
    bool message;
    // Whether row 1 of the stability table is expected to end at moved rather than keep its
    // earlier value.
    bool copied;
};
// gtest uses this to print a case by its what text instead of its raw bytes.
void PrintTo(const HandOverCase& c, std::ostream* os) {
    *os << c.what;
}

class HandOverTest : public SijiSheetTest, public ::testing::WithParamInterface<HandOverCase> {};

// The bearing and stability tables start the same: three rows at 2.5, 0 and -2.5 on the axis and
// at 2.0, 0 and -2.0 perpendicular. Only pile-head row 1 is then moved to c.moved.
TEST_P(HandOverTest, TheStabilityArrangementFollowsTheBearingOne) {
    const HandOverCase& c = GetParam();
    CDesignRecord& r = W();
    r.m_nLengthMode = c.perpendicular ? 1 : 0;
    r.m_nSlopeDir = c.perpendicular ? 1 : 0;
    r.m_nAnteiStatus = static_cast<int16_t>(c.stabilityEntered ? kAnteiHaichi : 0);
    r.m_dRowSpacingAxis = 2.5;
    r.m_dRowSpacingPerp = 2.0;
    r.m_nRowsAxis = 3;
    r.m_nRowsPerp = 3;
    r.m_nGroupRowsAxis = 3;
    r.m_nGroupRowsPerp = 3;
    r.m_dGroupSpacingAxis = 2.5;
    r.m_dGroupSpacingPerp = 2.0;
    for (int i = 0; i < 3; ++i) {
        // For i = 0, 1 and 2 this gives 2.5, 0.0 and -2.5; the perpendicular line gives 2.0, 0.0
        // and -2.0.
        r.m_aRowTableAxis[i].dDistance = 2.5 - 2.5 * i;
        r.m_aRowTablePerp[i].dDistance = 2.0 - 2.0 * i;
        r.m_aPileHeadsAxis[i].dPos = 2.5 - 2.5 * i;
        r.m_aPileHeadsPerp[i].dPos = 2.0 - 2.0 * i;
        r.m_aPileHeadsAxis[i].dAngle = 0.0;
        r.m_aPileHeadsPerp[i].dAngle = 0.0;
        r.m_aRowAngles[i][0] = 0.0;
        r.m_aRowAngles[i][1] = 0.0;
    }
    // Only the direction under test moves. In "Unchanged", moved is 0.0, which equals row 1's
    // existing value, so nothing differs.
    if (c.perpendicular)
        r.m_aPileHeadsPerp[1].dPos = c.moved;
    else
        r.m_aPileHeadsAxis[1].dPos = c.moved;
    // In every case, before is row 1's starting value of 0.0.
    const double before = c.perpendicular ? +r.m_aRowTablePerp[1].dDistance : +r.m_aRowTableAxis[1].dDistance;
    // The other direction's spacing is kept so the test can show that the hand-over never touches
    // it.
    const double otherSpacing = c.perpendicular ? +r.m_dRowSpacingAxis : +r.m_dRowSpacingPerp;

    auto sheet = MakeSheet();
    ui.services.Then([&] { ui.driver.Click(IDOK); });
    EXPECT_EQ(sheet->DoModal(), IDOK);

    const double after = c.perpendicular ? +r.m_aRowTablePerp[1].dDistance : +r.m_aRowTableAxis[1].dDistance;
    // When copied, stability row 1 takes the moved head position; otherwise it stays at 0.0.
    EXPECT_EQ(after, c.copied ? c.moved : before);
    if (c.message) {
        ASSERT_EQ(ui.services.Messages().size(), 1u);
        EXPECT_EQ(ui.services.LastMessage(),
                  "安定計算の杭配置が変更されます。再度、安定計算を実行してください。");
        EXPECT_EQ(ui.services.Messages()[0].flags, MB_ICONINFORMATION);
    } else {
        EXPECT_TRUE(ui.services.Messages().empty()) << ui.services.LastMessage();
    }
    // The other direction's spacing is never written.
    EXPECT_EQ(c.perpendicular ? +r.m_dRowSpacingAxis : +r.m_dRowSpacingPerp, otherSpacing);
}

INSTANTIATE_TEST_SUITE_P(
    Sheet, HandOverTest,
    ::testing::Values(
        // Entered and the same: nothing to tell, nothing to copy.
        HandOverCase{"Unchanged", true, false, 0.0, false, false},
        // A move beyond 0.00001 m is told and copied ...
        HandOverCase{"MovedTwentyMicrons", true, false, 0.00002, true, true},
        // ... a smaller one is not.
        HandOverCase{"MovedFiveMicrons", true, false, 0.000005, false, false},
        // A stability arrangement not yet entered takes the rows silently.
        HandOverCase{"StabilityNotEntered", false, false, 0.5, false, true},
        // A different-length design sloping perpendicular writes the perpendicular rows only.
        HandOverCase{"PerpendicularSlope", true, true, 0.00002, true, true}),
    [](const auto& info) { return std::string(info.param.what); });

// Calls TransferArrangementToStability directly, without running the dialog. Stability is not
// entered and both spacings are kNotEntered, so only the perpendicular fields are expected to be
// written.
TEST_F(SijiSheetTest, APerpendicularSlopeWritesOnlyThePerpendicularSpacing) {
    W().m_nLengthMode = 1;
    W().m_nSlopeDir = 1;
    W().m_nAnteiStatus = 0;
    W().m_dRowSpacingAxis = kNotEntered;
    W().m_dRowSpacingPerp = kNotEntered;
    W().m_nGroupRowsPerp = 2;
    W().m_dGroupSpacingPerp = 3.0;
    W().m_aPileHeadsPerp[0].dPos = 1.5;
    W().m_aPileHeadsPerp[0].dAngle = 10.7;
    W().m_aRakeAngleCross[0] = 5.0;
    auto sheet = MakeSheet();
    sheet->TransferArrangementToStability();
    // The perpendicular group spacing of 3.0 becomes the row spacing, and the 2 group rows become
    // the row count.
    EXPECT_EQ(+W().m_dRowSpacingPerp, 3.0);
    EXPECT_EQ(+W().m_dRowSpacingAxis, kNotEntered);
    EXPECT_EQ(+W().m_nRowsPerp, 2);
    EXPECT_EQ(+W().m_aRowTablePerp[0].dDistance, 1.5);
    // nSpare receives 10 from the 10.7 angle, with the fraction dropped; the full 10.7 goes into
    // m_aRowAngles[0][1].
    EXPECT_EQ(+W().m_aRowTablePerp[0].nSpare, 10);
    EXPECT_EQ(+W().m_aRowAngles[0][1], 10.7);
    EXPECT_EQ(+W().m_aRowRakeAngleCross[0], 5.0);
}

} // namespace
} // namespace zeko::siji_testing
