// Page 杭配置 in a headless sheet: the pattern buttons, the deleted-pile list (adding, filling,
// removing, typed positions), Enter in the grid, the raked-length choice, the spacings with their
// row layout, the status prompts, counts from files, and the piles per row after a pattern change
// checked against the engine's pile positions.
#include "input/stability/ia_haichi1.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/kui_calc.hpp"
#include "input/stability/tests/page_sheet.hpp"

namespace zeko {
namespace {

using testing_pages::PageSheet;
using P = CIAHaichi1;
// Each test sets up the fixture's design record first and only then builds a PageSheet over it and
// opens it in the HeadlessSession, because the page reads the record when it opens. The driver
// clicks buttons, edits grid cells, types into edits and tabs, and the assertions read back both
// record fields and controls. LeaveAndReturn is used wherever a value is only written or recounted
// when the page is left, as happens with the piles per row and the arrangement bits. Table-driven
// loops build a fresh sheet for each case, but ui and rec last for the whole test, so record
// changes carry over unless reset.
constexpr double NE = kNotEntered;
constexpr int kGrid = P::kGrid;

// The fixture design is 4 axis rows by 3 perpendicular rows at 2.5 spacing, in pattern 1 (grid),
// with diameter 1.0. These are the values for which StatusPromptAsksForWhatIsMissing expects no
// prompt, so an ordinary test opens without a beep.
class Haichi1Test : public ::testing::Test {
  protected:
    Haichi1Test() : rec(CDesignRecord::Create()) {
        ResetDesignRecord(rec.get());
        rec->m_dDiameter = 1.0;
        rec->m_nRowsAxis = 4;
        rec->m_nRowsPerp = 3;
        rec->m_dSpacingAxis = 2.5;
        rec->m_dSpacingPerp = 2.5;
        rec->m_nPattern = 1;
    }
    CGridCtrl& Grid() { return ui.driver.Grid(kGrid); }
    // Writes the count as int16_t and copies the entries from index 0 up. Slots past the new count
    // keep whatever they held, so a test that relies on cleared slots has to set them itself.
    void SetDeleted(std::vector<DeletedPile> entries) {
        rec->m_nDeleted = static_cast<int16_t>(entries.size());
        for (std::size_t k = 0; k < entries.size(); ++k)
            rec->m_aDeleted[k] = entries[k];
    }
    // Reads only the first m_nDeleted entries as (axis, perp) pairs, so a zero or negative count
    // gives an empty list.
    std::vector<std::pair<int, int>> Deleted() const {
        std::vector<std::pair<int, int>> out;
        for (int k = 0; k < rec->m_nDeleted; ++k)
            out.emplace_back(+rec->m_aDeleted[k].nAxis, +rec->m_aDeleted[k].nPerp);
        return out;
    }

    HeadlessSession ui;
    std::unique_ptr<CDesignRecord> rec;
};

TEST_F(Haichi1Test, PatternButtonsShowThePatternAndAnUnknownOneOpensAsGrid) {
    struct Case {
        int stored, pattern;
        bool modified;
    };
    // Stored patterns 1 and 2 open unchanged. Any other value, here 3, 0 and -4, is rewritten to 1
    // (grid) when the page opens, and that rewrite counts as a change.
    for (const Case c :
         {Case{1, 1, false}, Case{2, 2, false}, Case{3, 1, true}, Case{0, 1, true}, Case{-4, 1, true}}) {
        rec->m_nPattern = static_cast<int16_t>(c.stored);
        PageSheet<P> sheet(rec.get());
        sheet.Open(ui);
        EXPECT_EQ(+rec->m_nPattern, c.pattern) << c.stored;
        EXPECT_EQ(ui.driver.Item(P::kPatternGrid).GetCheck(), c.pattern == 1 ? 1 : 0) << c.stored;
        EXPECT_EQ(ui.driver.Item(P::kPatternStaggered).GetCheck(), c.pattern == 2 ? 1 : 0) << c.stored;
        EXPECT_EQ(sheet.page.IsModified(), c.modified) << c.stored;
    }

    // Switching: the old button is released, the counts follow, the page is modified.
    PageSheet<P> sheet(rec.get());
    sheet.Open(ui);
    ASSERT_TRUE(ui.driver.Click(P::kPatternStaggered));
    EXPECT_EQ(+rec->m_nPattern, 2);
    EXPECT_EQ(ui.driver.Item(P::kPatternGrid).GetCheck(), 0);
    EXPECT_EQ(ui.driver.Item(P::kPatternStaggered).GetCheck(), 1);
    // With 3 perpendicular rows, the staggered pattern gives the first axis row 2 piles and the
    // second 1. These counts are checked before any LeaveAndReturn, so they are recomputed on the
    // click itself.
    EXPECT_EQ(+rec->m_aRowsAxis[0].nPiles, 2);
    EXPECT_EQ(+rec->m_aRowsAxis[1].nPiles, 1);
    EXPECT_TRUE(sheet.page.IsModified());
    ASSERT_TRUE(ui.driver.Click(P::kPatternStaggered));
    EXPECT_EQ(ui.driver.Item(P::kPatternStaggered).GetCheck(), 1)
        << "pressing the chosen pattern keeps it pressed";
}

TEST_F(Haichi1Test, AnAddedEntryLeftEmptyClearsTheArrangementBitsAndFillingItSetsThem) {
    // All seven low bits are set, so the checks below can separate the arrangement bits from the
    // others.
    rec->m_nAnteiStatus = 0x7F;
    PageSheet<P> sheet(rec.get());
    sheet.Open(ui);
    ASSERT_TRUE(ui.driver.Click(P::kAddDeleted));
    EXPECT_EQ(+rec->m_nDeleted, 1);
    EXPECT_EQ(ui.driver.Item(P::kDeletedCount).GetWindowText(), "1");
    // Entry k sits in grid row 2 + k, with its axis position in column 2 and its perpendicular
    // position in column 3. Row 3 belongs to no entry yet and stays grey.
    EXPECT_EQ(Grid().GetCell(CellProperty::BackColor, 2, 2), 0) << "the new entry's cells lose their grey";
    EXPECT_EQ(Grid().GetCell(CellProperty::BackColor, 3, 2), 0xC0C0C0);
    EXPECT_EQ(CWnd::GetFocus(), &Grid());
    sheet.LeaveAndReturn(ui);
    EXPECT_EQ(rec->m_nAnteiStatus & kAnteiHaichi, 0);
    EXPECT_EQ(rec->m_nAnteiStatus & ~kAnteiHaichi, 0x1F) << "other bits untouched";

    // An entry holding only its axis position still leaves the arrangement bits clear; both
    // positions are needed.
    ASSERT_TRUE(ui.driver.EditCell(kGrid, 2, 2, "2"));
    sheet.LeaveAndReturn(ui);
    EXPECT_EQ(rec->m_nAnteiStatus & kAnteiHaichi, 0) << "one number is not enough";
    ASSERT_TRUE(ui.driver.EditCell(kGrid, 2, 3, "3"));
    EXPECT_TRUE(sheet.page.IsModified());
    sheet.LeaveAndReturn(ui);
    EXPECT_EQ(rec->m_nAnteiStatus & kAnteiHaichi, kAnteiHaichi);
    // Deleting (2, 3) from the 4 × 3 grid leaves axis row 2 with 3 − 1 = 2 piles and perpendicular
    // row 3 with 4 − 1 = 3, at zero-based indices 1 and 2.
    EXPECT_EQ(+rec->m_aRowsAxis[1].nPiles, 2) << "the piles were counted on leaving";
    EXPECT_EQ(+rec->m_aRowsPerp[2].nPiles, 3);
}

TEST_F(Haichi1Test, TypedPositionsAreWholeNumbersInsideTheRowRange) {
    struct Case {
        const char* typed;
        int stored;
        std::string shown;
    };
    // The entry holds (1, 1); the design has 4 rows along the axis. Only digits, ".", "e" and
    // "E" can be typed.
    const std::vector<Case> cases = {
        {"4", 4, "4"}, {"5", 1, "1"},  {"0", 1, "1"}, {"2.7", 2, "2"}, {"99999999999999999999", 1, "1"},
        {"", 1, "1"},  {"-3", 3, "3"}, {"e", 1, "1"},
    };
    // Each case starts from the single entry (1, 1). A rejected input ("5" and "0" beyond the 1..4
    // rows, the overflowing number, empty, "e") restores the shown 1 and leaves the page
    // unmodified. "2.7" is cut to 2, and "-3" arrives as 3 because the minus sign cannot be typed.
    for (const Case& c : cases) {
        SetDeleted({{1, 1}});
        PageSheet<P> sheet(rec.get());
        sheet.Open(ui);
        ASSERT_TRUE(ui.driver.EditCell(kGrid, 2, 2, c.typed)) << c.typed;
        EXPECT_EQ(+rec->m_aDeleted[0].nAxis, c.stored) << c.typed;
        EXPECT_EQ(Grid().GetTextMatrix(2, 2), c.shown) << c.typed;
        EXPECT_EQ(sheet.page.IsModified(), c.stored != 1) << c.typed;
    }
}

TEST_F(Haichi1Test, RemovingByTheNumberColumnShiftsTheEntriesUp) {
    SetDeleted({{1, 1}, {2, 2}, {3, 3}});
    PageSheet<P> sheet(rec.get());
    sheet.Open(ui);
    CGridCtrl& g = Grid();

    // A row not chosen by its number: a beep, nothing removed.
    ASSERT_TRUE(ui.driver.ClickCell(kGrid, 3, 2));
    // The click goes through a different cell each time; the beep count shows whether the removal
    // was refused.
    ui.driver.Click(P::kRemoveDeleted);
    EXPECT_EQ(ui.services.Beeps(), 1);
    EXPECT_EQ(+rec->m_nDeleted, 3);

    // The middle entry.
    ASSERT_TRUE(ui.driver.ClickCell(kGrid, 3, 0));
    ui.driver.Click(P::kRemoveDeleted);
    EXPECT_EQ(Deleted(), (std::vector<std::pair<int, int>>{{1, 1}, {3, 3}}));
    // The former third entry (3, 3) moves up into row 3. Row 4 is emptied and greyed again, since
    // it no longer belongs to an entry.
    EXPECT_EQ(g.GetTextMatrix(3, 2), "3");
    EXPECT_EQ(g.GetTextMatrix(4, 2), "");
    EXPECT_EQ(g.GetCell(CellProperty::BackColor, 4, 2), 0xC0C0C0);
    EXPECT_EQ(ui.driver.Item(P::kDeletedCount).GetWindowText(), "2");
    // The cursor stays on row 3, now the former third entry, and selection is back in free mode.
    EXPECT_EQ(g.GetRow(), 3);
    EXPECT_EQ(g.GetSelectionMode(), flexSelectionFree);
    EXPECT_TRUE(sheet.page.IsModified());

    // The last entry: the cursor goes to the new last entry.
    ASSERT_TRUE(ui.driver.ClickCell(kGrid, 3, 0));
    ui.driver.Click(P::kRemoveDeleted);
    EXPECT_EQ(Deleted(), (std::vector<std::pair<int, int>>{{1, 1}}));
    // The slot past the shortened list is zeroed, not just hidden by the lower count.
    EXPECT_EQ(+rec->m_aDeleted[1].nAxis, 0) << "the freed entry is cleared";
    EXPECT_EQ(g.GetRow(), 2);

    // The number cell of the header names no entry: refused, nothing written outside the list.
    sheet.LeaveAndReturn(ui);
    // Leaving and returning drops the current cell, so the header click below is the only
    // selection before the removal.
    ASSERT_EQ(g.GetRow(), -1);
    g.UserClickCell(0, 0);
    EXPECT_EQ(g.GetSelectionMode(), flexSelectionByRow);
    const int beeps = ui.services.Beeps();
    ui.driver.Click(P::kRemoveDeleted);
    EXPECT_EQ(ui.services.Beeps(), beeps + 1);
    EXPECT_EQ(Deleted(), (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_EQ(g.OutOfRangeAccesses(), 0);
}

TEST_F(Haichi1Test, EnterMovesRightWithoutOpeningTheNextCell) {
    SetDeleted({{1, 1}, {2, 2}});
    PageSheet<P> sheet(rec.get());
    sheet.Open(ui);
    CGridCtrl& g = Grid();
    ASSERT_TRUE(ui.driver.ClickCell(kGrid, 2, 2));
    EXPECT_EQ(g.GetEditable(), flexEDKbdMouse);
    // The click opened the cell for keyboard and mouse editing. Enter commits it, moves one column
    // right and switches the grid to flexEDNone, so the next cell is not opened by itself.
    ui.driver.GridKey(kGrid, VK_RETURN);
    EXPECT_EQ(g.GetCol(), 3);
    EXPECT_EQ(g.GetEditable(), flexEDNone);
    ui.driver.GridKey(kGrid, VK_RETURN);
    EXPECT_EQ(g.GetRow(), 3) << "the end of a row wraps to the next entry";
    EXPECT_EQ(g.GetCol(), 2);
    ui.driver.GridKey(kGrid, VK_DOWN);
    EXPECT_EQ(g.GetRow(), 3) << "no entry below";
}

TEST_F(Haichi1Test, RakedLengthChoiceIsStoredOnlyForRakedPiles) {
    struct Case {
        int raked, stored;
        int clicked; // the radio chosen on the page, 0 for none
        int storedAfter;
    };
    // For raked piles, the raked-length radio stores 0 and the vertical-length radio stores 1.
    // With vertical piles (raked 0), even a checked radio leaves the stored value alone on
    // leaving.
    const std::vector<Case> cases = {
        {0, 1, P::kRakedLength, 1}, // vertical piles: the option is left as it is
        {1, 1, P::kRakedLength, 0},
        {1, 0, P::kVerticalLength, 1},
        {1, 5, 0, 5}, // a file's value that no radio shows is not replaced by "none"
    };
    for (const Case& c : cases) {
        rec->m_nRaked = static_cast<int16_t>(c.raked);
        rec->m_nRakedLengthMode = static_cast<int16_t>(c.stored);
        PageSheet<P> sheet(rec.get());
        sheet.Open(ui);
        const bool enabled = c.raked == 1;
        for (int id : {P::kRakedBox, P::kRakedLength, P::kVerticalLength})
            EXPECT_EQ(ui.driver.Item(id).IsWindowEnabled(), enabled) << id;
        // A disabled radio cannot be clicked. For vertical piles the radio is therefore checked
        // directly on the page, to show that leaving still ignores it.
        if (c.clicked && enabled)
            ASSERT_TRUE(ui.driver.Click(c.clicked));
        else if (c.clicked)
            sheet.page.CheckRadioButton(P::kRakedLength, P::kVerticalLength, c.clicked);
        sheet.LeaveAndReturn(ui);
        EXPECT_EQ(+rec->m_nRakedLengthMode, c.storedAfter) << c.raked << "/" << c.stored;
    }
}

TEST_F(Haichi1Test, SpacingsLayTheRowsOutAndAreEditableOnlyForTheFirstGroup) {
    rec->m_nCurGroup = 1;
    {
        PageSheet<P> sheet(rec.get());
        sheet.Open(ui);
        for (int id : {P::kSpacingBox, P::kSpacingAxis, P::kSpacingPerp, P::kLabelAxis})
            EXPECT_FALSE(ui.driver.Item(id).IsWindowEnabled()) << id;
    }
    rec->m_nCurGroup = 0;
    rec->m_nRowsPerp = 3;
    PageSheet<P> sheet(rec.get());
    sheet.Open(ui);
    // Spacings are shown with three decimals.
    EXPECT_EQ(ui.driver.Item(P::kSpacingPerp).GetWindowText(), "2.500");
    ui.driver.Focus(P::kSpacingPerp);
    ui.driver.SetText(P::kSpacingPerp, "3");
    ui.driver.Tab();
    EXPECT_EQ(+rec->m_dSpacingPerp, 3.0);
    EXPECT_EQ(ui.driver.Item(P::kSpacingPerp).GetWindowText(), "3.000");
    // Laying out 3 perpendicular rows at spacing 3 puts the first row at +3 and the last at −3,
    // symmetric about the centre.
    EXPECT_EQ(+rec->m_aRowsPerp[0].dDistance, 3.0);
    EXPECT_EQ(+rec->m_aRowsPerp[2].dDistance, -3.0);
    EXPECT_TRUE(sheet.page.IsModified());

    // An emptied edit stores 0.
    ui.driver.Focus(P::kSpacingAxis);
    ui.driver.SetText(P::kSpacingAxis, "");
    ui.driver.Tab();
    EXPECT_EQ(+rec->m_dSpacingAxis, 0.0);
    EXPECT_EQ(ui.driver.Item(P::kSpacingAxis).GetWindowText(), "0.000");

    // A spacing beyond the range (from a file) shows empty and survives passing through.
    rec->m_dSpacingAxis = 150000.0;
    sheet.LeaveAndReturn(ui);
    EXPECT_EQ(ui.driver.Item(P::kSpacingAxis).GetWindowText(), "");
    ui.driver.Focus(P::kSpacingAxis);
    // Tabbing through an edit that shows empty must not store 0 the way an emptied edit does
    // above.
    ui.driver.Tab();
    EXPECT_EQ(+rec->m_dSpacingAxis, 150000.0);
}

TEST_F(Haichi1Test, ReturningToThePageShowsWhatOtherPagesChanged) {
    rec->m_dSpacingAxis = NE;
    SetDeleted({{4, 3}});
    PageSheet<P> sheet(rec.get());
    sheet.Open(ui);
    EXPECT_EQ(ui.driver.Item(P::kSpacingAxis).GetWindowText(), "");
    // The record is changed while the other page is showing, as another page would change it;
    // selecting this page again must redisplay it.
    ui.driver.SelectPage(sheet.GetPageIndex(&sheet.other));
    // 杭の定数 sets the default spacing, 基本データ takes a row away.
    rec->m_dSpacingAxis = 3.0;
    rec->m_nRowsAxis = 3;
    ui.driver.SelectPage(sheet.GetPageIndex(&sheet.page));
    EXPECT_EQ(ui.driver.Item(P::kSpacingAxis).GetWindowText(), "3.000");
    ui.driver.Focus(P::kSpacingAxis);
    ui.driver.Tab();
    EXPECT_EQ(+rec->m_dSpacingAxis, 3.0) << "passing through the edit keeps the spacing";
    // The design now has 3 axis rows, so the stored axis position 4 is out of range. It is hidden
    // but not clamped.
    EXPECT_EQ(Grid().GetTextMatrix(2, 2), "") << "a position beyond the rows shows empty";
    EXPECT_EQ(+rec->m_aDeleted[0].nAxis, 4) << "and is kept";
}

TEST_F(Haichi1Test, StatusPromptAsksForWhatIsMissing) {
    struct Case {
        double diameter;
        int rowsAxis;
        double spacing;
        const char* prompt;
    };
    // A missing diameter or zero axis rows asks for the basic data. With those present, a missing
    // perpendicular spacing asks for the pile constants. Every prompt comes with exactly one beep.
    const std::vector<Case> cases = {
        {NE, 4, 2.5, "基本データを入力して下さい"},
        {1.0, 0, 2.5, "基本データを入力して下さい"},
        {1.0, 4, NE, "杭の定数を入力して下さい"},
        {1.0, 4, 2.5, nullptr},
    };
    for (const Case& c : cases) {
        // Status text and recorded beeps are reset for each case, because ui lives for the whole
        // test.
        ui.services.ClearRecords();
        ui.services.SetStatusText("");
        rec->m_dDiameter = c.diameter;
        rec->m_nRowsAxis = static_cast<int16_t>(c.rowsAxis);
        rec->m_dSpacingPerp = c.spacing;
        PageSheet<P> sheet(rec.get());
        sheet.Open(ui);
        EXPECT_EQ(ui.services.GetStatusText(), c.prompt ? c.prompt : "") << c.diameter;
        EXPECT_EQ(ui.services.Beeps(), c.prompt ? 1 : 0);
    }
}

TEST_F(Haichi1Test, CountsFromFilesNeverReachBeyondTheTables) {
    for (int count : {300, -7, 41}) {
        rec->m_nDeleted = static_cast<int16_t>(count);
        // Every slot is filled, so whatever count the page settles on reads valid-looking entries
        // rather than leftovers.
        for (int k = 0; k < P::kMaxDeleted; ++k)
            rec->m_aDeleted[k] = {1, 1};
        rec->m_nRowsAxis = 500; // a damaged row count as well
        rec->m_nAnteiStatus = 0;
        PageSheet<P> sheet(rec.get());
        sheet.Open(ui);
        sheet.LeaveAndReturn(ui);
        ui.driver.Click(P::kAddDeleted);
        EXPECT_EQ(Grid().OutOfRangeAccesses(), 0) << count;
        // A negative count is read as an empty list, so the add gives 1. For 300 and 41 the shown
        // count is not changed by the add.
        EXPECT_EQ(ui.driver.Item(P::kDeletedCount).GetWindowText(), count < 0 ? "1" : std::to_string(count))
            << count;
    }
}

TEST_F(Haichi1Test, PilesPerRowAfterSwitchingToStaggeredAgreeWithThePilePositions) {
    rec->m_nRowsAxis = 4;
    rec->m_nRowsPerp = 5;
    // (3, 3) stands in both patterns, (2, 3) and (1, 2) only in the grid pattern; (3, 3) twice.
    SetDeleted({{2, 3}, {3, 3}, {1, 2}, {3, 3}});
    PageSheet<P> sheet(rec.get());
    sheet.Open(ui);
    ASSERT_TRUE(ui.driver.Click(P::kPatternStaggered));

    auto engine = std::make_unique<CKuiCalc>(rec.get()); // too large for the stack
    short rows[900], cols[900], n = 0;
    // The return value 0 is required before the arrays are read; n receives the number of
    // positions listed.
    ASSERT_EQ(engine->ListPilePositions(0, 1, rows, cols, &n), 0);
    // The engine's positions are tallied per axis row and per perpendicular row. rows and cols are
    // zero-based, since they index these vectors directly.
    std::vector<int> axis(4, 0), perp(5, 0);
    for (int i = 0; i < n; ++i) {
        ++axis[rows[i]];
        ++perp[cols[i]];
    }
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(+rec->m_aRowsAxis[i].nPiles, axis[i]) << "axis row " << i;
    for (int j = 0; j < 5; ++j)
        EXPECT_EQ(+rec->m_aRowsPerp[j].nPiles, perp[j]) << "perpendicular row " << j;
    // The page's counts are compared with the engine's rather than with fixed numbers, so the
    // grid-only deletions and the repeated (3, 3) are counted as the engine counts them. This line
    // pins the axis totals as well.
    EXPECT_EQ(axis, (std::vector<int>{3, 2, 2, 2}));
}

} // namespace
} // namespace zeko
