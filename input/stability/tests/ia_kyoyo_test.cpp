// Page 許容値 in a headless sheet: the defaults of a new design, the fill from bearing results,
// cell edits and Enter, the completeness of the three liquefaction settings, grey groups that
// stop the cursor and the scrolling, and the two choices with the sheet's page set.
#include "input/stability/ia_kyoyo.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/framework/edit_helpers.hpp"
#include "input/stability/tests/page_sheet.hpp"

namespace zeko {
namespace {

using testing_pages::PageSheet;
constexpr double NE = kNotEntered;
constexpr int kGrid = CIAKyoyo::kGrid;

std::string Shown(double v) {
    return FormatDouble("%6.2f", v);
}

class KyoyoTest : public ::testing::Test {
  protected:
    // A steel-pipe pile of diameter 1.0 in ground that liquefies, so the normal, liquefied and
    // earthquake columns all take input.
    KyoyoTest() : rec(CDesignRecord::Create()) {
        ResetDesignRecord(rec.get());
        rec->m_nPileKind = kPileSteelPipe;
        rec->m_dDiameter = 1.0;
        rec->m_nNoLiquefaction = 0;
        // No bearing-capacity results unless a test gives them.
        rec->m_dAllowPushNormal = rec->m_dAllowPullNormal = NE;
        rec->m_dAllowPushLiq = rec->m_dAllowPullLiq = NE;
        rec->m_dAllowPushQuake = rec->m_dAllowPullQuake = NE;
    }
    CGridCtrl& Grid() { return ui.driver.Grid(kGrid); }
    // A different-length design of n pile groups along the bridge axis.
    void Groups(int n) {
        rec->m_nLengthMode = 1;
        rec->m_nSlopeDir = 0;
        rec->m_nGroupRowsAxis = static_cast<int16_t>(n);
    }

    HeadlessSession ui;
    std::unique_ptr<CDesignRecord> rec;
};

// Row 3 holds the displacements and each group has two force rows, push-in and pull-out. Columns 2
// to 4 are normal, liquefied and earthquake. With no displacement entered, the page shows the
// values that CalcDiameterDefaults gives for the same pile. The force cells stay empty because no
// bearing result exists.
TEST_F(KyoyoTest, NewDesignShowsEmptyForcesDiameterDefaultsAndUnitCaptions) {
    auto expected = CDesignRecord::Create();
    ResetDesignRecord(expected.get());
    expected->m_nPileKind = kPileSteelPipe;
    expected->m_dDiameter = 1.0;
    expected->CalcDiameterDefaults();

    // The captions are checked in both unit systems: 1 gives kN and 0 gives tf. The displacements
    // are cleared each round, so the second opening again starts with none entered.
    for (int si : {1, 0}) {
        rec->m_nUnitSI = si;
        rec->m_dAllowDispNormal = rec->m_dAllowDispQuake = rec->m_dAllowDispLiq = NE;
        PageSheet<CIAKyoyo> sheet(rec.get());
        sheet.Open(ui);
        CGridCtrl& g = Grid();
        EXPECT_EQ(g.GetTextMatrix(3, 2), Shown(expected->m_dAllowDispNormal));
        EXPECT_EQ(g.GetTextMatrix(3, 3), Shown(expected->m_dAllowDispLiq));
        EXPECT_EQ(g.GetTextMatrix(3, 4), Shown(expected->m_dAllowDispQuake));
        for (long row : {4L, 5L})
            for (long col : {2L, 3L, 4L})
                EXPECT_EQ(g.GetTextMatrix(row, col), "") << row << "," << col;
        // Each group is labelled once in column 0 of its push-in row.
        EXPECT_EQ(g.GetTextMatrix(4, 0), "杭 1");
        EXPECT_EQ(g.GetTextMatrix(6, 0), "") << "a single-length design shows one group";
        EXPECT_EQ(g.GetTextMatrix(4, 1), si ? "許容押し込み力(kN)" : "許容押し込み力(tf)");
        EXPECT_EQ(g.GetTextMatrix(5, 1), si ? "許容引き抜き力(kN)" : "許容引き抜き力(tf)");
        EXPECT_EQ(g.GetMergedRange(0, 3), (CellRange{0, 3, 0, 4})) << "レベル１地震時 spans both columns";
        EXPECT_EQ(g.GetMergedRange(4, 0), (CellRange{4, 0, 5, 0})) << "one number for the group's two rows";
        // The cursor starts on the normal displacement cell, and opening the page alone leaves it
        // unmodified.
        EXPECT_EQ(g.GetRow(), 3);
        EXPECT_EQ(g.GetCol(), 2);
        EXPECT_FALSE(sheet.page.IsModified());
    }

    // An entered displacement keeps the others unentered: the defaults are for a page with none.
    rec->m_dAllowDispNormal = 12.0;
    rec->m_dAllowDispQuake = rec->m_dAllowDispLiq = NE;
    PageSheet<CIAKyoyo> sheet(rec.get());
    sheet.Open(ui);
    EXPECT_EQ(Grid().GetTextMatrix(3, 2), Shown(12.0));
    EXPECT_EQ(Grid().GetTextMatrix(3, 4), "");
    EXPECT_EQ(+rec->m_dAllowDispQuake, NE);
}

// Group g's push-in row is 4 + 2g and its pull-out row is 5 + 2g. Each record-level result is
// copied into every shown group whose value is not entered: group 1 keeps its 320 and the other
// two get 500. A result that is not entered copies nothing, so the liquefied pull-out cells stay
// blank.
TEST_F(KyoyoTest, BearingResultsFillOnlyUnenteredForcesOfEveryShownGroup) {
    Groups(3);
    rec->m_dAllowPushNormal = 500.0;
    rec->m_dAllowPullNormal = 0.0; // 0 is a result too
    rec->m_dAllowPushLiq = 400.0;
    rec->m_dAllowPullLiq = NE; // no result: nothing to copy
    rec->m_dAllowPushQuake = 450.0;
    rec->m_dAllowPullQuake = 150.0;
    // Every group slot is cleared first, so the fill is the only source of values.
    for (int g = 0; g < kMaxGroups; ++g) {
        rec->m_aAllowPushNormal[g] = rec->m_aAllowPullNormal[g] = NE;
        rec->m_aAllowPushLiq[g] = rec->m_aAllowPullLiq[g] = NE;
        rec->m_aAllowPushQuake[g] = rec->m_aAllowPullQuake[g] = NE;
    }
    rec->m_aAllowPushNormal[1] = 320.0; // entered: kept

    PageSheet<CIAKyoyo> sheet(rec.get());
    sheet.Open(ui);
    for (int g = 0; g < 3; ++g) {
        EXPECT_EQ(+rec->m_aAllowPushNormal[g], g == 1 ? 320.0 : 500.0) << g;
        EXPECT_EQ(+rec->m_aAllowPullNormal[g], 0.0);
        EXPECT_EQ(+rec->m_aAllowPushLiq[g], 400.0);
        EXPECT_EQ(+rec->m_aAllowPullLiq[g], NE);
        EXPECT_EQ(+rec->m_aAllowPushQuake[g], 450.0);
        EXPECT_EQ(+rec->m_aAllowPullQuake[g], 150.0);
        EXPECT_EQ(Grid().GetTextMatrix(4 + 2 * g, 2), Shown(g == 1 ? 320.0 : 500.0));
        EXPECT_EQ(Grid().GetTextMatrix(5 + 2 * g, 3), "");
    }
    EXPECT_EQ(+rec->m_aAllowPushNormal[3], NE) << "groups not shown are not filled";
}

// The edited cell is row 4, column 3, group 1's liquefied push-in. A value out of range or one
// that is not a number leaves 100 and redraws it, and typing the value already held counts as no
// change. Emptying the cell stores not entered but does not mark the page. "-5" arrives as 5 and
// does count as a change.
TEST_F(KyoyoTest, CellEditsTakeNumbersInRangeAndShowTheStoredValueOtherwise) {
    struct Case {
        const char* typed;
        double stored;
        std::string shown;
        bool modified;
    };
    // The cell holds 100 before each edit. Letters other than e and a minus cannot be typed.
    const std::vector<Case> cases = {
        {"12.5", 12.5, Shown(12.5), true},
        {"1e7", 100.0, Shown(100.0), false},
        {"1.5.2", 100.0, Shown(100.0), false},
        {"100", 100.0, Shown(100.0), false},
        {"", NE, "", false},
        {"-5", 5.0, Shown(5.0), true},
        {"0", 0.0, Shown(0.0), true},
    };
    // A new sheet is opened for each case with 100 restored, so each modified flag reflects only
    // that one edit.
    for (const Case& c : cases) {
        rec->m_aAllowPushLiq[0] = 100.0;
        PageSheet<CIAKyoyo> sheet(rec.get());
        sheet.Open(ui);
        ASSERT_TRUE(ui.driver.EditCell(kGrid, 4, 3, c.typed)) << c.typed;
        EXPECT_EQ(+rec->m_aAllowPushLiq[0], c.stored) << c.typed;
        EXPECT_EQ(Grid().GetTextMatrix(4, 3), c.shown) << c.typed;
        EXPECT_EQ(sheet.page.IsModified(), c.modified) << c.typed;
    }
}

// Row 5, column 2 is group 1's normal pull-out. Enter writes 0 into the empty cell and moves right
// without opening the next cell. From a cell that has a value it only moves on. At column 4 of the
// last group it does not move to another row.
TEST_F(KyoyoTest, EnterWritesZeroIntoAnEmptyCellAndMovesRight) {
    rec->m_aAllowPullNormal[0] = NE;
    rec->m_aAllowPullLiq[0] = 7.0;
    PageSheet<CIAKyoyo> sheet(rec.get());
    sheet.Open(ui);
    ASSERT_TRUE(ui.driver.ClickCell(kGrid, 5, 2));
    ui.driver.GridKey(kGrid, VK_RETURN);
    EXPECT_EQ(+rec->m_aAllowPullNormal[0], 0.0);
    EXPECT_EQ(Grid().GetTextMatrix(5, 2), "  0.00");
    EXPECT_EQ(Grid().GetCol(), 3);
    EXPECT_EQ(Grid().GetEditable(), flexEDNone) << "the cell reached by Enter is not opened";
    ui.driver.GridKey(kGrid, VK_RETURN);
    EXPECT_EQ(+rec->m_aAllowPullLiq[0], 7.0) << "a cell with a value only moves on";
    EXPECT_EQ(Grid().GetCol(), 4);
    ui.driver.GridKey(kGrid, VK_RETURN);
    EXPECT_EQ(Grid().GetRow(), 5) << "no group row follows: the cursor stays in the last group";
}

// Which values must be present depends on the two settings. With no liquefaction, the normal and
// earthquake columns are needed. With liquefaction and calc mode 1, the normal and liquefied
// columns are needed. With liquefaction and mode 0, all three are needed. A normal pull-out of 0
// counts as given, while 0 for the earthquake or liquefied pull-out, or for the normal
// displacement, does not.
TEST_F(KyoyoTest, CompletenessFollowsTheLiquefactionSetting) {
    struct Case {
        const char* name;
        int noLiquefaction, liqCalcMode;
        double dispNormal, dispLiq, dispQuake;
        double pushNormal, pullNormal, pushLiq, pullLiq, pushQuake, pullQuake;
        bool complete;
    };
    const std::vector<Case> cases = {
        {"no liquefaction", 1, 0, 10, NE, 15, 100, 0, NE, NE, 100, 50, true},
        {"no liquefaction, earthquake pull-out 0", 1, 0, 10, NE, 15, 100, 0, NE, NE, 100, 0, false},
        {"no liquefaction, normal push-in missing", 1, 0, 10, NE, 15, NE, 0, NE, NE, 100, 50, false},
        {"liquefaction only", 0, 1, 10, 20, NE, 100, 0, 80, 40, NE, NE, true},
        {"liquefaction only, liquefied pull-out 0", 0, 1, 10, 20, NE, 100, 0, 80, 0, NE, NE, false},
        {"liquefaction only, displacement missing", 0, 1, 10, NE, NE, 100, 0, 80, 40, NE, NE, false},
        {"both", 0, 0, 10, 20, 15, 100, 0, 80, 40, 100, 50, true},
        {"both, ignoring-liquefaction forces missing", 0, 0, 10, 20, 15, 100, 0, 80, 40, NE, NE, false},
        {"normal displacement 0", 1, 0, 0, NE, 15, 100, 0, NE, NE, 100, 50, false},
    };
    for (const Case& c : cases) {
        rec->m_nNoLiquefaction = static_cast<int16_t>(c.noLiquefaction);
        rec->m_nLiqCalcMode = static_cast<int16_t>(c.liqCalcMode);
        rec->m_dAllowDispNormal = c.dispNormal;
        rec->m_dAllowDispLiq = c.dispLiq;
        rec->m_dAllowDispQuake = c.dispQuake;
        rec->m_aAllowPushNormal[0] = c.pushNormal;
        rec->m_aAllowPullNormal[0] = c.pullNormal;
        rec->m_aAllowPushLiq[0] = c.pushLiq;
        rec->m_aAllowPullLiq[0] = c.pullLiq;
        rec->m_aAllowPushQuake[0] = c.pushQuake;
        rec->m_aAllowPullQuake[0] = c.pullQuake;
        rec->m_nAnteiStatus = static_cast<int16_t>(c.complete ? 0x77 : 0x7F); // the opposite of the answer
        PageSheet<CIAKyoyo> sheet(rec.get());
        sheet.Open(ui);
        // Leaving the page runs the check that sets or clears the page's bit in m_nAnteiStatus.
        sheet.LeaveAndReturn(ui);
        EXPECT_EQ((rec->m_nAnteiStatus & kAnteiKyoyo) != 0, c.complete) << c.name;
        EXPECT_EQ(rec->m_nAnteiStatus & ~kAnteiKyoyo, 0x77) << c.name << ": other bits untouched";
    }
}

// Four groups fill rows 4 to 11, with group 4 on rows 10 and 11. Every later row is grey, refuses
// the click and stops the Down key. With all the shown groups in view, the grid does not scroll.
TEST_F(KyoyoTest, UnusedGroupsAreGreyAndStopTheCursorAndTheScrolling) {
    Groups(4);
    rec->m_nNoLiquefaction = 0;
    PageSheet<CIAKyoyo> sheet(rec.get());
    sheet.Open(ui);
    CGridCtrl& g = Grid();
    for (long row = 4; row < CIAKyoyo::kGridRows; ++row) {
        const long expected = row <= 11 ? 0xFFFFFF : 0xC0C0C0;
        for (long col = 2; col <= 4; ++col)
            EXPECT_EQ(g.GetCell(CellProperty::BackColor, row, col), expected) << row;
    }
    EXPECT_EQ(g.GetTextMatrix(10, 0), "杭 4");
    EXPECT_EQ(g.GetTextMatrix(12, 0), "");
    ASSERT_TRUE(ui.driver.ClickCell(kGrid, 11, 3));
    ui.driver.GridKey(kGrid, VK_DOWN);
    EXPECT_EQ(g.GetRow(), 11) << "the cursor stops at the last group";
    EXPECT_FALSE(ui.driver.ClickCell(kGrid, 12, 3));
    EXPECT_FALSE(g.UserScroll(8, 2)) << "four groups fit without scrolling";
    // Drawing and moving never read a row outside the grid.
    EXPECT_EQ(g.OutOfRangeAccesses(), 0);

    // Twelve groups may scroll; a file's count beyond the table shows 30 groups.
    for (int groups : {12, 300}) {
        Groups(groups);
        PageSheet<CIAKyoyo> more(rec.get());
        more.Open(ui);
        EXPECT_TRUE(Grid().UserScroll(8, 2)) << groups;
        // Group 30 sits at row 4 + 2·29 = 62, so only the 300-group file labels it, and twelve
        // groups leave it blank.
        EXPECT_EQ(Grid().GetTextMatrix(62, 0), groups == 300 ? "杭30" : "") << groups;
        EXPECT_EQ(Grid().OutOfRangeAccesses(), 0) << groups;
    }
}

// With m_nNoLiquefaction set, column 3 is grey from the displacement row down and cannot be
// clicked. Right from column 2 leaves the cursor where it was.
TEST_F(KyoyoTest, GroundThatDoesNotLiquefyGreysTheLiquefactionColumn) {
    rec->m_nNoLiquefaction = 1;
    PageSheet<CIAKyoyo> sheet(rec.get());
    sheet.Open(ui);
    CGridCtrl& g = Grid();
    for (long row : {3L, 4L, 5L})
        EXPECT_EQ(g.GetCell(CellProperty::BackColor, row, 3), 0xC0C0C0) << row;
    EXPECT_EQ(g.GetCell(CellProperty::BackColor, 3, 2), 0)
        << "the displacement cells keep the default colour";
    EXPECT_FALSE(ui.driver.ClickCell(kGrid, 4, 3));
    ASSERT_TRUE(ui.driver.ClickCell(kGrid, 4, 2));
    ui.driver.GridKey(kGrid, VK_RIGHT);
    EXPECT_EQ(g.GetCol(), 2) << "the grey column cannot be entered";
}

// In a single-length design with group effect on and the caisson push-in chosen, the caisson page
// is present. Turning the effect off resets push-in to single pile, disables the caisson radio,
// asks the sheet once to rebuild its pages and marks the page modified.
TEST_F(KyoyoTest, ChoicesKeepTheCaissonValidAndAskTheSheetForItsPages) {
    rec->m_nLengthMode = 0;
    rec->m_nGroupEffect = 1;
    rec->m_nPushInMode = 1;
    PageSheet<CIAKyoyo> sheet(rec.get());
    sheet.Open(ui);
    ASSERT_TRUE(sheet.HasCaissonPage());
    EXPECT_EQ(ui.driver.Item(CIAKyoyo::kPushInCaisson).GetCheck(), 1);
    EXPECT_TRUE(ui.driver.Item(CIAKyoyo::kPushInCaisson).IsWindowEnabled());

    // 考慮しない: the caisson goes, the push-in choice returns to 単杭, the page set changes.
    ASSERT_TRUE(ui.driver.Click(CIAKyoyo::kGroupEffectOff));
    EXPECT_EQ(+rec->m_nGroupEffect, 0);
    EXPECT_EQ(+rec->m_nPushInMode, 0);
    EXPECT_EQ(ui.driver.Item(CIAKyoyo::kPushInSingle).GetCheck(), 1);
    EXPECT_FALSE(ui.driver.Item(CIAKyoyo::kPushInCaisson).IsWindowEnabled());
    EXPECT_EQ(sheet.rebuilds, 1);
    EXPECT_FALSE(sheet.HasCaissonPage());
    EXPECT_TRUE(sheet.page.IsModified());

    // The radio that is already chosen sends nothing.
    ASSERT_TRUE(ui.driver.Click(CIAKyoyo::kGroupEffectOff));
    ASSERT_TRUE(ui.driver.Click(CIAKyoyo::kPushInSingle));
    EXPECT_EQ(sheet.rebuilds, 1);

    ASSERT_TRUE(ui.driver.Click(CIAKyoyo::kGroupEffectOn));
    EXPECT_TRUE(ui.driver.Item(CIAKyoyo::kPushInCaisson).IsWindowEnabled());
    EXPECT_FALSE(sheet.HasCaissonPage()) << "still 単杭";
    ASSERT_TRUE(ui.driver.Click(CIAKyoyo::kPushInCaisson));
    EXPECT_EQ(+rec->m_nPushInMode, 1);
    // Rebuilds now stand at 3, one for turning the effect on and one for choosing the caisson,
    // since the repeated clicks added none.
    EXPECT_EQ(sheet.rebuilds, 3);
    EXPECT_TRUE(sheet.HasCaissonPage());
    EXPECT_EQ(sheet.GetPageIndex(&sheet.last), sheet.GetPageCount() - 1) << "底版の前面抵抗 stays last";

    // A different-length design never offers the caisson.
    sheet.DestroyWindow();
    Groups(2);
    rec->m_nGroupEffect = 1;
    rec->m_nPushInMode = 1; // as a file may hold it
    PageSheet<CIAKyoyo> other(rec.get());
    // Opening with the stored caisson choice resets it to single pile and disables that radio.
    other.Open(ui);
    EXPECT_FALSE(ui.driver.Item(CIAKyoyo::kPushInCaisson).IsWindowEnabled());
    EXPECT_EQ(+rec->m_nPushInMode, 0);
    EXPECT_EQ(ui.driver.Item(CIAKyoyo::kPushInSingle).GetCheck(), 1);
}

} // namespace
} // namespace zeko
