// The stability sheet as the view runs it: Apply copies into the document (byte for byte, one
// input-applied message, the document modified), OK leaves the document to the view and runs its
// checks on the working copy only, Cancel and the close box follow the CanselAlert setting, the
// page set follows the virtual-caisson choice, and the arrangement hand-over to the bearing input.
#include "input/stability/tests/sheet_fixture.hpp"

#include <cmath>
#include <string>

namespace zeko::testing {
namespace {

// The working copy starts as a synced copy of the document with m_nAnteiDone at 1. A single title
// edit must be enough to leave the done flag at 0 in the document after Apply. The applied title
// must then survive the Cancel that closes the sheet.
TEST_F(SheetTest, ApplyCopiesTheWorkingCopyIntoTheDocumentAndMarksItModified) {
    Doc().m_nAnteiDone = 1;
    SyncWork();
    auto sheet = MakeSheet();
    bool sameAfterApply = false;
    // The callback runs while DoModal's loop is active. Results it needs after the sheet closes
    // are kept in locals such as sameAfterApply and checked once DoModal returns.
    ui.services.Then([&] {
        ui.driver.SetText(1026, "橋脚P1");
        ui.driver.Tab(); // the title is taken when the edit is left
        ASSERT_TRUE(ui.driver.Click(ID_APPLY_NOW));
        // The comparison is taken straight after Apply, before the Cancel below can touch
        // anything.
        sameAfterApply = SameBytes(Doc(), *work);
        // The reply is queued for the next message box. The Cancel question is answered Yes and
        // the sheet closes, which proves Cancel does not undo what Apply already copied.
        ui.services.AnswerNext(IDYES);
        ui.driver.Click(IDCANCEL);
    });
    EXPECT_EQ(sheet->DoModal(), IDCANCEL);
    EXPECT_TRUE(sameAfterApply);
    EXPECT_EQ(view.applied, 1);
    ASSERT_EQ(view.senders.size(), 1u);
    // The input-applied message carries the sending sheet's address in its WPARAM.
    EXPECT_EQ(view.senders[0], reinterpret_cast<WPARAM>(sheet.get()));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(+Doc().m_nAnteiDone, 0);
    EXPECT_EQ(ToUtf8(FieldText(Doc().m_szTitle)), "橋脚P1");
}

// Two Apply presses, each after an edit, must give exactly two input-applied messages. The IDs
// 1133 and 1135 are the fields whose values end up in m_dFigFootingThick and m_dFigFootingWidth.
TEST_F(SheetTest, EachApplyPressCopiesOnceAndAPressWithoutANoticeCopiesNothing) {
    auto sheet = MakeSheet(1); // 杭条件
    ui.services.Then([&] {
        ui.driver.SetText(1133, "1.5");
        ui.driver.Tab();
        ui.driver.Click(ID_APPLY_NOW);
        ui.driver.SetText(1135, "6");
        ui.driver.Tab();
        ui.driver.Click(ID_APPLY_NOW);
        // A notice of another page while no Apply is pending copies nothing.
        sheet->m_pageKuiJoken.NotifySheet(2026, kNotifyApply);
        // OK does not copy into the document, so the two document values can only have come from
        // the two Apply presses.
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(view.applied, 2);
    EXPECT_EQ(+Doc().m_dFigFootingThick, 1.5);
    EXPECT_EQ(+Doc().m_dFigFootingWidth, 6.0);
}

// Three axis rows 2.5 m apart and no bearing status set. OK must leave the document byte-identical
// and unmodified, and do its work on the working copy only.
TEST_F(SheetTest, OkLeavesTheDocumentToTheViewAndChecksTheWorkingCopy) {
    Doc().m_nAnteiDone = 1;
    Doc().m_nRowsAxis = 3;
    Doc().m_nRowsPerp = 2;
    Doc().m_dSpacingAxis = 2.5;
    for (int i = 0; i < 3; ++i)
        Doc().m_aRowsAxis[i].dDistance = 2.5 - 2.5 * i;
    SyncWork();
    // A byte snapshot of the document from before the sheet opens is the reference for
    // "untouched".
    auto before = CDesignRecord::Create();
    std::memcpy(before->Bytes(), Doc().Bytes(), sizeof(CDesignRecord));
    auto sheet = MakeSheet();
    ui.services.Then([&] {
        ui.driver.SetText(1026, "OK で閉じる");
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_TRUE(SameBytes(Doc(), *before));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(view.applied, 0);
    EXPECT_EQ(+work->m_nAnteiDone, 0);
    EXPECT_EQ(work->m_nAnteiStatus & kAnteiKihon, kAnteiKihon); // both row counts lie in 1..30
    // The bearing arrangement was incomplete: it took the stability rows.
    EXPECT_EQ(+work->m_nGroupRowsAxis, 3);
    EXPECT_EQ(+work->m_aSijiRowsAxis[2].dPos, -2.5);
    EXPECT_EQ(ToUtf8(FieldText(work->m_szTitle)), "OK で閉じる");
}

// alert is written to app.alert, the CanselAlert setting. closeBox presses the close box instead
// of the Cancel button.
struct CancelCase {
    const char* what;
    int alert;
    bool closeBox;
};

// The test's name in reports (gtest would otherwise print the bytes, padding included).
void PrintTo(const CancelCase& c, std::ostream* os) {
    *os << c.what;
}

class CancelTest : public SheetTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(CancelTest, NoKeepsTheSheetAndYesLeavesTheDocumentAsItWas) {
    const CancelCase& c = GetParam();
    app.alert = c.alert;
    auto before = CDesignRecord::Create();
    std::memcpy(before->Bytes(), Doc().Bytes(), sizeof(CDesignRecord));
    auto sheet = MakeSheet();
    bool openAfterNo = false;
    // One press helper serves both buttons, so every case runs the same sequence.
    const auto press = [&] { c.closeBox ? ui.driver.CloseBox() : ui.driver.Click(IDCANCEL); };
    ui.services.Then([&] {
        ui.driver.SetText(1026, "取り消す標題");
        // A second change besides the title, so more than one edited field has to be discarded.
        ui.driver.Click(1019); // 擁壁構造
        // With the alert on, the first press answered No must keep the sheet open and the second,
        // answered Yes, closes it. With the alert off, a single press closes at once with no
        // message.
        if (c.alert != 0) {
            ui.services.AnswerNext(IDNO);
            press();
            openAfterNo = !sheet->IsEnding();
            ui.services.AnswerNext(IDYES);
        }
        press();
    });
    EXPECT_EQ(sheet->DoModal(), IDCANCEL);
    EXPECT_TRUE(SameBytes(Doc(), *before));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(view.applied, 0);
    if (c.alert != 0) {
        EXPECT_TRUE(openAfterNo);
        // One question per press: two presses, two boxes with the same text and Yes/No buttons.
        ASSERT_EQ(ui.services.Messages().size(), 2u);
        EXPECT_EQ(ui.services.Messages()[0].text, "入力処理を中止します。よろしいですか？");
        EXPECT_EQ(ui.services.Messages()[0].flags, MB_ICONQUESTION | MB_YESNO);
    } else {
        EXPECT_TRUE(ui.services.Messages().empty());
    }
}

// Instance names come from the what field, so reports read CancelAsks, CloseBoxAsks and so on.
INSTANTIATE_TEST_SUITE_P(Sheet, CancelTest,
                         ::testing::Values(CancelCase{"CancelAsks", 1, false},
                                           CancelCase{"CloseBoxAsks", 1, true},
                                           CancelCase{"CancelAtOnce", 0, false},
                                           CancelCase{"CloseBoxAtOnce", 0, true}),
                         [](const auto& info) { return std::string(info.param.what); });

// The sheet is built directly rather than through MakeSheet. Escape stands in for Cancel, and two
// messages show the question is asked once per Escape even without a document application.
TEST_F(SheetTest, WithoutADocumentApplicationCancelAsks) {
    CAnteiIn sheet("入力", nullptr, 0, work.get(), doc.m_rec.get());
    ui.services.Then([&] {
        ui.services.AnswerNext(IDNO);
        ui.driver.Escape();
        ui.services.AnswerNext(IDYES);
        ui.driver.Escape();
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(ui.services.Messages().size(), 2u);
}

// Page captions in sheet order, so a whole page set can be compared in one expectation.
std::vector<std::string> Captions(const CPropertySheet& sheet) {
    std::vector<std::string> out;
    for (int i = 0; i < sheet.GetPageCount(); ++i)
        out.push_back(sheet.GetPage(i)->GetCaption());
    return out;
}

// Equal lengths, group effect and push-in give the eleven-page set. Index 9 is 仮想ケーソン, and
// removing it gives the ten-page set.
TEST_F(SheetTest, TheVirtualCaissonPageComesAndGoesWithTheAllowableValuesNotice) {
    work->m_nLengthMode = 0;
    work->m_nGroupEffect = 1;
    work->m_nPushInMode = 1;
    auto sheet = MakeSheet();
    const std::vector<std::string> withCason = {"標題",   "杭条件",       "基本データ",    "許容値",
                                                "杭配置", "杭配置２",     "杭の定数",      "地盤反力係数",
                                                "作用力", "仮想ケーソン", "底版の前面抵抗"};
    std::vector<std::string> withoutCason = withCason;
    withoutCason.erase(withoutCason.begin() + 9);
    std::vector<std::string> afterOff, afterTitleNotice, afterOn;
    ui.services.Then([&] {
        EXPECT_EQ(Captions(*sheet), withCason);
        ui.driver.SelectPage(3); // 許容値 sends the notice when the group effect changes
        work->m_nGroupEffect = 0;
        // A rebuild notice from 許容値 (2004) while the group effect is 0 drops the caisson page.
        sheet->m_pageKyoyo.NotifySheet(2004, kNotifyRebuildPages);
        afterOff = Captions(*sheet);
        work->m_nGroupEffect = 1;
        // A rebuild notice from the title page (2009) leaves the page out even though the group
        // effect is back at 1. Only the 許容値 notice that follows restores it.
        sheet->m_pageHyodai.SendNotify(sheet.get(), 2009, kNotifyRebuildPages);
        afterTitleNotice = Captions(*sheet);
        sheet->m_pageKyoyo.NotifySheet(2004, kNotifyRebuildPages);
        afterOn = Captions(*sheet);
        // Index 10 exists only in the eleven-page set, so selecting it proves the page really came
        // back.
        ui.driver.SelectPage(10);
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(afterOff, withoutCason);
    EXPECT_EQ(afterTitleNotice, withoutCason);
    EXPECT_EQ(afterOn, withCason);
    EXPECT_EQ(+sheet->m_bCasonAdded, 1);
}

// Different lengths drop the caisson page, leaving ten pages with 底版の前面抵抗 last at index 9.
TEST_F(SheetTest, AWholeDesignShowsTenPagesWithoutTheVirtualCaisson) {
    work->m_nGroupEffect = 1;
    work->m_nPushInMode = 1;
    work->m_nLengthMode = 1; // different lengths: no virtual caisson
    auto sheet = MakeSheet();
    EXPECT_EQ(sheet->GetPageCount(), 10);
    EXPECT_EQ(sheet->GetPage(9)->GetCaption(), "底版の前面抵抗");
    EXPECT_EQ(+sheet->m_bCasonAdded, 0);
}

// The sheet opens on 杭条件, so the Help button shows that topic. F1 on the last page must show the
// front-resistance topic.
TEST_F(SheetTest, HelpShowsTheTopicOfTheActivePageByButtonAndF1) {
    auto sheet = MakeSheet(1);
    ui.services.Then([&] {
        ui.driver.Click(IDHELP);
        ASSERT_TRUE(ui.driver.SelectPage(sheet->GetPageCount() - 1));
        ui.driver.F1(); // posted: it runs from the queue
    });
    // The OK click is queued as a separate step so that it runs after the posted F1 has been
    // handled.
    ui.services.Then([&] { ui.driver.Click(IDOK); });
    sheet->DoModal();
    ASSERT_EQ(ui.services.HelpShown().size(), 2u);
    EXPECT_EQ(ui.services.HelpShown()[0].second, HelpTopicPath(HelpTopicId::StabilityPileConditions));
    EXPECT_EQ(ui.services.HelpShown()[1].second, HelpTopicPath(HelpTopicId::StabilityFrontResistance));
}

// The face and size given to DoModalWithFont must reach the sheet and the selected page.
// m_pageFrontH, which is never selected, must still report 9 points.
TEST_F(SheetTest, TheRequestedFontReachesTheSheetAndEveryPage) {
    auto sheet = MakeSheet();
    std::string sheetFace, pageFace;
    ui.services.Then([&] {
        ui.driver.SelectPage(2);
        sheetFace = sheet->GetFontFace();
        pageFace = sheet->GetActivePage()->GetFontFace();
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModalWithFont("MS UI Gothic", 9), IDOK);
    EXPECT_EQ(sheetFace, "MS UI Gothic");
    EXPECT_EQ(pageFace, "MS UI Gothic");
    EXPECT_EQ(sheet->m_pageFrontH.GetFontPoints(), 9);
}

// ---- Arrangement hand-over on OK

struct HandOverCase {
    // One row of the hand-over table: the inputs (completeness, spacings, direction, how far row 1
    // moved) and the expected outcome (message shown, row copied).
    const char* what;
    bool bearingComplete;
    bool spacingsEntered;
    bool perpendicular; // a different-length design sloping perpendicular to the bridge axis
    double moved;       // how far row 1 of the stability arrangement moved
    bool message;
    bool copied;
};
void PrintTo(const HandOverCase& c, std::ostream* os) {
    *os << c.what;
}

class HandOverTest : public SheetTest, public ::testing::WithParamInterface<HandOverCase> {};

TEST_P(HandOverTest, TheBearingArrangementFollowsWhenItDiffers) {
    const HandOverCase& c = GetParam();
    CDesignRecord& r = *work;
    r.m_nLengthMode = c.perpendicular ? 1 : 0;
    r.m_nSlopeDir = c.perpendicular ? 1 : 0;
    // In this test 0x80 stands for a complete bearing arrangement and 0 for an incomplete one.
    r.m_nSijiStatus = static_cast<int16_t>(c.bearingComplete ? 0x80 : 0);
    r.m_dSpacingAxis = c.spacingsEntered ? 2.5 : kNotEntered;
    r.m_dSpacingPerp = c.spacingsEntered ? 2.5 : kNotEntered;
    r.m_nRowsAxis = 3;
    r.m_nRowsPerp = 3;
    r.m_nGroupRowsAxis = 3;
    r.m_nGroupRowsPerp = 3;
    r.m_dGroupSpacingAxis = r.m_dSpacingAxis;
    r.m_dGroupSpacingPerp = r.m_dSpacingPerp;
    // Both arrangements start identical: rows at 2.5, 0 and -2.5 with all angles 0. The only
    // difference is the moved row set below.
    for (int i = 0; i < 3; ++i) {
        const double d = 2.5 - 2.5 * i;
        r.m_aRowsAxis[i].dDistance = d;
        r.m_aRowsPerp[i].dDistance = d;
        r.m_aRowAngles[i][0] = 0.0;
        r.m_aRowAngles[i][1] = 0.0;
        r.m_aAngle2Axis[i] = 0.0;
        r.m_aAngle2Perp[i] = 0.0;
        r.m_aSijiRowsAxis[i].dPos = d;
        r.m_aSijiRowsAxis[i].dAngle = 0.0;
        r.m_aSijiRowsPerp[i].dPos = d;
        r.m_aSijiRowsPerp[i].dAngle = 0.0;
        r.m_aSijiAngle2Axis[i] = 0.0;
        r.m_aSijiAngle2Perp[i] = 0.0;
    }
    // Only the row in the compared direction moves, so the untouched direction must stay at 0.0.
    if (c.perpendicular)
        r.m_aRowsPerp[1].dDistance = c.moved;
    else
        r.m_aRowsAxis[1].dDistance = c.moved;
    // Row 1's bearing position starts at 0.0. It stays there unless the case expects a copy.
    const double bearingBefore = c.perpendicular ? +r.m_aSijiRowsPerp[1].dPos : +r.m_aSijiRowsAxis[1].dPos;

    auto sheet = MakeSheet();
    // The close check is called directly, without a modal loop, so only the hand-over itself is
    // exercised.
    sheet->CheckOnClose();

    const double bearing = c.perpendicular ? +r.m_aSijiRowsPerp[1].dPos : +r.m_aSijiRowsAxis[1].dPos;
    // With a copy, the bearing row takes the moved distance. Without one it keeps its starting
    // 0.0.
    EXPECT_EQ(bearing, c.copied ? c.moved : bearingBefore);
    if (c.message) {
        ASSERT_EQ(ui.services.Messages().size(), 1u);
        EXPECT_EQ(ui.services.LastMessage(),
                  "支持力計算の杭配置が変更されます。再度、支持力計算を実行してください。");
        EXPECT_EQ(ui.services.Messages()[0].flags, MB_ICONINFORMATION);
    } else {
        EXPECT_TRUE(ui.services.Messages().empty());
    }
    // The other direction's bearing copies are never touched.
    EXPECT_EQ(c.perpendicular ? +r.m_aSijiRowsAxis[1].dPos : +r.m_aSijiRowsPerp[1].dPos, 0.0);
}

// The moves of 0.00002 and 0.000005 lie on either side of the 0.00001 m limit.
INSTANTIATE_TEST_SUITE_P(
    Sheet, HandOverTest,
    ::testing::Values(
        // A complete bearing arrangement: a move beyond 0.00001 m is told and copied ...
        HandOverCase{"MovedTwentyMicrons", true, true, false, 0.00002, true, true},
        // ... a smaller one is not.
        HandOverCase{"MovedFiveMicrons", true, true, false, 0.000005, false, false},
        // An incomplete bearing arrangement takes the rows silently, even without spacings.
        HandOverCase{"BearingIncomplete", false, false, false, 0.00002, false, true},
        // Without both spacings a complete bearing arrangement is left alone.
        HandOverCase{"SpacingsUnset", true, false, false, 0.5, false, false},
        // A different-length design sloping perpendicular compares the perpendicular rows.
        HandOverCase{"PerpendicularSlope", true, true, true, 0.00002, true, true}),
    [](const auto& info) { return std::string(info.param.what); });

// A stored count of 400 must only ever be used up to the 30-row tables. Row distances 1..30 make
// every copied row identifiable.
TEST_F(SheetTest, HandOverStaysInsideTheRowTablesForAnyStoredRowCount) {
    CDesignRecord& r = *work;
    r.m_nSijiStatus = 0;
    r.m_nRowsAxis = 400; // from a damaged file
    for (int i = 0; i < 30; ++i)
        r.m_aRowsAxis[i].dDistance = 1.0 + i;
    auto before = CDesignRecord::Create();
    std::memcpy(before->Bytes(), r.Bytes(), sizeof(CDesignRecord));
    MakeSheet()->CheckOnClose();
    // Only the 30 bearing rows of the axis, their angles ② and the count and spacing changed.
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(+r.m_aSijiRowsAxis[i].dPos, 1.0 + i);
        // The snapshot is patched with every field allowed to change. SameBytes then proves
        // nothing else in the record was written.
        before->m_aSijiRowsAxis[i].dPos = r.m_aSijiRowsAxis[i].dPos;
        before->m_aSijiRowsAxis[i].dAngle = r.m_aSijiRowsAxis[i].dAngle;
        before->m_aSijiAngle2Axis[i] = r.m_aSijiAngle2Axis[i];
    }
    before->m_nGroupRowsAxis = r.m_nGroupRowsAxis;
    before->m_dGroupSpacingAxis = r.m_dGroupSpacingAxis;
    EXPECT_TRUE(SameBytes(r, *before));
}

} // namespace
} // namespace zeko::testing
