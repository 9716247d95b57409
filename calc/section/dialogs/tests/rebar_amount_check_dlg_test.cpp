// The reinforcement check dialog run modally and headless: the question at construction, the
// amounts and limits of a 1.2 m pile against hand values, the pile-head-only check, the bar edits'
// refusals, and the second layer cleared by a diameter of 0.
#include "calc/section/dialogs/rebar_amount_check_dlg.hpp"

#include <gtest/gtest.h>

#include "platform/headless.hpp"
#include "record/design_record.hpp"
#include "record/vocabulary.hpp"

#include <functional>
#include <memory>

namespace zeko {
namespace {

// The No. index for every per-No. record array the tests touch; it is also passed to the dialog.
constexpr int kNo = 1;
constexpr int kGrid = CRebarAmountCheckDlg::kGrid;

class RebarAmountTest : public ::testing::Test {
  protected:
    RebarAmountTest() : rec(CDesignRecord::Create()) {
        ResetDesignRecord(rec.get());
        rec->m_dDiameter = 1.2;
        rec->m_dBarCover = 15.0;
        rec->m_dRebarLayerGap = 8.0;
        rec->m_dStirrupPitch = 150;
        rec->m_aHoopArea[kNo] = 2000;
        rec->m_aMaxAggregate[kNo] = 25;
    }
    // Runs the dialog on the passed bars (head: 20 × D25 in one layer; change: `change`), with
    // `answer` to the question, `step` as the user, then OK.
    void Run(int answer, double changeCount, double changeDia, std::function<void()> step) {
        // The answer is queued before the dialog is built, because the question is asked during
        // construction.
        ui.services.AnswerNext(answer);
        CRebarAmountCheckDlg dlg(rec.get(), kNo, 20, 25, kNotEntered, kNotEntered, changeCount, changeDia,
                                 kNotEntered, kNotEntered);
        ui.services.Then([&] {
            step();
            ui.driver.Click(IDOK);
        });
        // Every run must end with OK. m_bCheckDone is copied out after DoModal so tests can tell
        // whether the check ran.
        EXPECT_EQ(dlg.DoModal(), IDOK);
        done = dlg.m_bCheckDone;
    }
    std::string Cell(long row, long col) { return ui.driver.Grid(kGrid).GetTextMatrix(row, col); }

    HeadlessSession ui;
    std::unique_ptr<CDesignRecord> rec;
    int done = 0;
};

TEST_F(RebarAmountTest, AmountsSpacingNumberAndHoopsOfA12mPile) {
    std::vector<std::string> cells;
    Run(IDYES, 16, 22, [&] {
        ui.driver.Click(CRebarAmountCheckDlg::kCheck);
        for (long row = 1; row < 8; ++row)
            for (long col = 2; col < 6; ++col)
                cells.push_back(Cell(row, col));
    });
    EXPECT_EQ(done, 1);
    const std::vector<std::string> expected = {
        "D22 mm",
        "D22 mm",
        "－",
        "OK", // the smallest diameter
        "最小 / 最大",
        "D22",
        "D25",
        "1段目", // layer 1
        "最小 / 最大",
        "",
        "",
        "2段目", // layer 2
        "6193.6 / 10134.0 m㎡",
        "4523.9 m㎡",
        "67858.4 m㎡",
        "OK", // Ac, Ah; Amin, Amax
        "141.4 mm",
        "75.0 mm",
        "－",
        "OK", // 3·25 beats 25 + 2·25
        "16 本",
        "6 本",
        "－",
        "OK", //
        "2000 m㎡",
        "180 m㎡",
        "－",
        "OK", // 0.001·1200·150
    };
    EXPECT_EQ(cells, expected);
    EXPECT_EQ(ui.services.Messages().front().text, "鉄筋の情報を更新しますか？");
    EXPECT_DOUBLE_EQ(+rec->m_aHoopPitch[kNo], 150.0) << "the stirrup pitch goes into the No.'s hoop pitch";
}

TEST_F(RebarAmountTest, WithoutSectionChangeBarsOnlyThePileHeadIsChecked) {
    std::string status, amount, spacing;
    // With the change bars unentered, both sides of the amount cell are the head's 10134.0 mm².
    Run(IDYES, kNotEntered, kNotEntered, [&] {
        ui.driver.Focus(1063);
        ui.driver.SetText(1063, "32");
        // Moving the focus off an edit is what commits it, so the check is clicked only after
        // that.
        ui.driver.Focus(1061);
        ui.driver.Click(CRebarAmountCheckDlg::kCheck);
        status = ui.driver.Item(CRebarAmountCheckDlg::kStatus).GetWindowText();
        amount = Cell(4, 2);
        spacing = Cell(5, 3);
    });
    EXPECT_EQ(status, "杭頭部のみ計算します。");
    EXPECT_EQ(amount, "10134.0 / 10134.0 m㎡");
    EXPECT_EQ(spacing, "89.0 mm") << "25 + 2·32 beats 3·25";
}

// With the maximum aggregate missing, the status reports insufficient data. The dialog still
// closes with OK, and m_bCheckDone stays 0.
TEST_F(RebarAmountTest, MissingInputIsSaidAndNothingChecked) {
    rec->m_aMaxAggregate[kNo] = kNotEntered;
    std::string status;
    Run(IDYES, 16, 22, [&] {
        ui.driver.Click(CRebarAmountCheckDlg::kCheck);
        status = ui.driver.Item(CRebarAmountCheckDlg::kStatus).GetWindowText();
    });
    EXPECT_EQ(status, "入力データが不足しています。");
    EXPECT_EQ(done, 0);
}

// D24 is refused: the focus stays, the edit shows 25 again and the record keeps 25. A second layer
// entered as D19 × 10 is then cleared entirely by a diameter of 0, both in the record and in the
// count edit.
TEST_F(RebarAmountTest, BarEditsRefuseUnknownSizesAndZeroClearsTheSecondLayer) {
    int focusAfter24 = 0;
    std::string shown24, count2;
    Run(IDYES, 16, 22, [&] {
        ui.driver.Focus(2608);
        ui.driver.SetText(2608, "24");
        ui.driver.Focus(2609);
        focusAfter24 = CWnd::GetFocus()->GetDlgCtrlID();
        shown24 = ui.driver.Item(2608).GetWindowText();
        ui.driver.Focus(2610);
        ui.driver.SetText(2610, "19");
        ui.driver.Focus(2616);
        ui.driver.SetText(2616, "10");
        ui.driver.Focus(2610);
        ui.driver.SetText(2610, "0");
        ui.driver.Focus(1061);
        count2 = ui.driver.Item(2616).GetWindowText();
    });
    EXPECT_EQ(focusAfter24, 2608) << "the focus stays on the refused diameter";
    EXPECT_EQ(shown24, "25");
    EXPECT_EQ(+rec->m_aHeadBarDia[0][kNo], 25.0);
    EXPECT_EQ(+rec->m_aHeadBarDia[1][kNo], kNotEntered);
    EXPECT_EQ(+rec->m_aHeadBarCount[1][kNo], kNotEntered);
    EXPECT_EQ(count2, "");
}

// Answering No keeps the record's stored bars, D29 × 12 with hoop pitch 125, instead of the passed
// 20 × D25. The stirrup pitch is expected to take the hoop pitch, the reverse of the Yes case.
TEST_F(RebarAmountTest, NoToTheQuestionTakesTheStoredBars) {
    rec->m_aHeadBarDia[0][kNo] = 29;
    rec->m_aHeadBarCount[0][kNo] = 12;
    rec->m_aHoopPitch[kNo] = 125;
    std::string dia;
    Run(IDNO, 16, 22, [&] { dia = ui.driver.Item(2608).GetWindowText(); });
    EXPECT_EQ(dia, "29");
    EXPECT_EQ(+rec->m_aHeadBarCount[0][kNo], 12.0);
    EXPECT_EQ(+rec->m_aHoopPitch[kNo], 125.0);
    EXPECT_EQ(+rec->m_dStirrupPitch, 125.0);
}

} // namespace
} // namespace zeko
