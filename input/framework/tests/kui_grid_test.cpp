// The grid-cell helper on a headless grid: numbers in and out of cells (not entered, fallback,
// negative zero, range), reading an edited cell back, row colours and numbers, and the Tab/arrow
// filter at the edges of the data rows.
#include "input/framework/kui_grid.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless.hpp"
#include "record/design_record.hpp"

namespace zeko {
namespace {

// Short alias for the not-entered marker.
constexpr double NE = kNotEntered;

// Two header rows, `data` data rows and one grey row after them; six columns.
class GridTest : public ::testing::Test {
  protected:
    // 2 header rows, 3 data rows and 1 grey row make the 6 rows; the "4" counts the data rows plus
    // the grey one.
    void SetUp() override { grid.SetGridSize(2 + 4, 6); }
    HeadlessSession ui;
    CKuiGrid grid{1500};
};

// Cells keep the format's padding, unlike the edit helpers, and a negative zero loses its minus:
// -0.0004 formats as "-0.000" and shows "0.000".
TEST_F(GridTest, SetCellValueFormatsFallsBackAndStripsNegativeZero) {
    struct Row {
        double value, fallback;
        const char* fmt;
        const char* shown;
    };
    const std::vector<Row> rows = {
        {5.0, NE, "%2.3f", "5.000"},
        {NE, 0.0, "%2.3f", "0.000"}, // the fallback stands in
        {NE, NE, "%2.3f", ""},       // both missing: empty
        {-0.0004, NE, "%2.3f", "0.000"},
        {-1.5, NE, "%2.3f", "-1.500"},
        {7.0, NE, "%5.1f", "  7.0"},        // cells keep the format's width
        {-0.001, NE, "%9.2f", "     0.00"}, // the padding hides no minus of a negative zero
    };
    for (const Row& row : rows) {
        // The fallback stands in only when the value is not entered; with both not entered the
        // cell is emptied.
        grid.SetCellValue(2, 3, row.value, row.fmt, row.fallback);
        EXPECT_EQ(grid.GetTextMatrix(2, 3), row.shown) << row.value;
    }
    // The result grids' cells within a range, padded.
    EXPECT_TRUE(grid.SetCellValueInRange(2, 4, -0.0, -9999.99, 99999.99, "%9.2f", ""));
    EXPECT_EQ(grid.GetTextMatrix(2, 4), "     0.00");
    grid.SetCellInt(3, 0, 4, "%2d", 99);
    EXPECT_EQ(grid.GetTextMatrix(3, 0), " 4");
}

// A minus goes only when what follows it is a zero and what precedes it is blank. At the start of
// the text it is removed; after blanks it becomes a blank so the width stays; after "x " it is
// kept.
TEST(KuiGridStatic, StripNegativeZero) {
    struct Row {
        const char* in;
        const char* out;
    };
    for (const Row row :
         {Row{"-0.000", "0.000"}, Row{"-", ""}, Row{"-0", "0"}, Row{"-0.010", "-0.010"},
          Row{"0.000", "0.000"}, Row{"", ""}, Row{"    -0.00", "     0.00"}, Row{"  -0.0e+00", "   0.0e+00"},
          Row{"  -0.01", "  -0.01"}, Row{"x -0.0", "x -0.0"}}) {
        // out starts as "x" to show the function overwrites rather than appends; "" and "-" both
        // end empty.
        std::string out = "x";
        CKuiGrid::StripNegativeZero(&out, row.in);
        EXPECT_EQ(out, row.out) << row.in;
    }
}

// A refused key comes back as 0: 8 and 13 pass in every cell, 9 never does, '-' passes only where
// negatives are allowed, and '+' passes nowhere.
TEST(KuiGridStatic, NumberCellsTakeOnlyTheKeysOfANumber) {
    const struct {
        short key;
        bool plain, signedValue; // passes in a cell without / with negative values
    } rows[] = {
        {'0', true, true},   {'9', true, true},   {'.', true, true},   {'e', true, true},
        {'E', true, true},   {8, true, true},     {13, true, true},    {'-', false, true},
        {'+', false, false}, {'a', false, false}, {' ', false, false}, {9, false, false},
    };
    for (const auto& r : rows) {
        for (bool minus : {false, true}) {
            short key = r.key;
            CKuiGrid::FilterNumberKey(&key, minus);
            // Each key is tried with negatives off and on; the expected result is the key itself
            // when that column lets it through.
            EXPECT_EQ(key, (minus ? r.signedValue : r.plain) ? r.key : 0) << r.key << " minus " << minus;
        }
    }
}

TEST_F(GridTest, SetCellValueInRange) {
    EXPECT_TRUE(grid.SetCellValueInRange(2, 2, 3.0, 0.0, 5.0, "%2.2f", "-"));
    EXPECT_EQ(grid.GetTextMatrix(2, 2), "3.00");
    // Out of range writes the given text "-" into the cell and returns false.
    EXPECT_FALSE(grid.SetCellValueInRange(2, 2, 6.0, 0.0, 5.0, "%2.2f", "-"));
    EXPECT_EQ(grid.GetTextMatrix(2, 2), "-");
    // A not-entered value returns false and writes the empty text, even with the widest range.
    EXPECT_FALSE(grid.SetCellValueInRange(2, 2, NE, -1e300, 1e300, "%2.2f", ""));
    EXPECT_EQ(grid.GetTextMatrix(2, 2), "");
}

// Unlike ReadEditValue, retyping the same number returns false yet rewrites the cell formatted.
// Out of range over a stored 50, with a range of 0..10, empties the cell but keeps 50.
TEST_F(GridTest, GetCellValueAfterAnEdit) {
    struct Case {
        const char* why;
        double old;
        const char* typed;
        bool result;
        double after;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {"a new number in range is taken", 1.0, "2.5", true, 2.5, "2.500"},
        {"out of range shows the old value", 1.0, "20", false, 1.0, "1.000"},
        {"out of range over nothing stays empty", NE, "20", false, NE, ""},
        {"out of range over an out-of-range value shows empty, keeps it", 50.0, "20", false, 50.0, ""},
        {"the same number is rewritten", 1.0, "1", false, 1.0, "1.000"},
        {"no number shows the old value", 1.0, "x", false, 1.0, "1.000"},
        {"an emptied cell is not entered", 1.0, "", false, NE, ""},
        {"hexadecimal is no number", 1.0, "0x3", false, 1.0, "1.000"},
    };
    for (const Case& c : cases) {
        // The current cell is set to (3, 2), so SetText writes the cell that GetCellValue reads.
        grid.SetRow(3);
        grid.SetCol(2);
        grid.SetText(c.typed);
        double target = c.old;
        EXPECT_EQ(grid.GetCellValue(3, 2, &target, 0.0, 10.0, "%2.3f"), c.result) << c.why;
        EXPECT_EQ(target, c.after) << c.why;
        EXPECT_EQ(grid.GetTextMatrix(3, 2), c.shown) << c.why;
    }
    // None of these outcomes raises a message; only a null target does, as the next test shows.
    EXPECT_TRUE(ui.services.Messages().empty());
}

TEST_F(GridTest, GetCellValueWithoutATargetSaysSo) {
    // A null target returns false and raises exactly one warning box, captioned with the grid's
    // class name.
    EXPECT_FALSE(grid.GetCellValue(2, 2, nullptr, 0.0, 1.0, "%2.3f"));
    ASSERT_EQ(ui.services.Messages().size(), 1u);
    EXPECT_EQ(ui.services.Messages()[0].text, "格納先のアドレスが不正です。");
    EXPECT_EQ(ui.services.Messages()[0].caption, "CKuiGrid");
    EXPECT_EQ(ui.services.Messages()[0].flags & MB_ICONMASK, static_cast<UINT>(MB_ICONWARNING));
}

TEST_F(GridTest, TryReadCellTakesOnlyANumberInRange) {
    grid.SetRow(2);
    grid.SetCol(2);
    double v = 1.0;
    grid.SetText("3");
    // The first two arguments are 0, yet the text that is read is the one set on the current cell
    // (2, 2).
    EXPECT_TRUE(grid.TryReadCell(0, 0, &v, 0, 5));
    EXPECT_EQ(v, 3.0);
    grid.SetText("9");
    // 9 is above 5, so the result is false, v keeps 3.0 and the text stays as typed.
    EXPECT_FALSE(grid.TryReadCell(0, 0, &v, 0, 5));
    EXPECT_EQ(grid.GetText(), "9") << "the cell is not rewritten";
    EXPECT_EQ(v, 3.0);
}

TEST_F(GridTest, RowColoursKeepTheCurrentCell) {
    grid.SetRow(3);
    grid.SetCol(4);
    // Painting walks the row's cells but puts the current cell back at (3, 4).
    grid.PaintRowGrey();
    EXPECT_EQ(grid.GetRow(), 3);
    EXPECT_EQ(grid.GetCol(), 4);
    for (long col = 1; col < 6; ++col)
        EXPECT_EQ(grid.GetCell(CellProperty::BackColor, 3, col), 0xC0C0C0) << col;
    // Column 0 holds the row numbers and is skipped.
    EXPECT_EQ(grid.GetCell(CellProperty::BackColor, 3, 0), 0) << "the number column keeps its colour";
    EXPECT_EQ(grid.GetCell(CellProperty::BackColor, 2, 1), 0) << "other rows keep theirs";
    grid.PaintRowWhite();
    EXPECT_EQ(grid.GetCell(CellProperty::BackColor, 3, 5), 0xFFFFFF);
}

TEST_F(GridTest, ToggleRowHighlightMarksWhiteCellsAndUnmarksOthers) {
    grid.SetHighlightColor(0x800000);
    grid.SetRow(2);
    grid.PaintRowWhite();
    grid.SetCellBackColor(2, 3, 0xC0C0C0); // a grey cell in the row (moves to 2, 3)
    // White cells get the highlight background with white text; a cell with any other background
    // turns white with black text.
    grid.ToggleRowHighlight();
    EXPECT_EQ(grid.GetCell(CellProperty::BackColor, 2, 1), 0x800000);
    EXPECT_EQ(grid.GetCell(CellProperty::ForeColor, 2, 1), 0xFFFFFF);
    EXPECT_EQ(grid.GetCell(CellProperty::BackColor, 2, 3), 0xFFFFFF) << "a non-white cell turns white";
    EXPECT_EQ(grid.GetCell(CellProperty::ForeColor, 2, 3), 0x000000);
    // The highlighted cells are no longer white, so the second toggle turns them white again.
    grid.ToggleRowHighlight();
    EXPECT_EQ(grid.GetCell(CellProperty::BackColor, 2, 1), 0xFFFFFF);
    EXPECT_EQ(grid.GetCell(CellProperty::ForeColor, 2, 1), 0x000000);
}

TEST_F(GridTest, NumberRowsAndCaptions) {
    // Numbering starts at grid row 2 as 1 and runs through row 5, the grey row, as 4; header row 1
    // stays empty.
    grid.NumberRows(2);
    EXPECT_EQ(grid.GetTextMatrix(2, 0), "1");
    EXPECT_EQ(grid.GetTextMatrix(5, 0), "4");
    EXPECT_EQ(grid.GetTextMatrix(1, 0), "");
    grid.SetCellTextAligned(0, 2, "層厚", flexAlignCenterCenter);
    EXPECT_EQ(grid.GetTextMatrix(0, 2), "層厚");
    EXPECT_EQ(grid.GetCellAlignment(), flexAlignCenterCenter);
}

TEST_F(GridTest, NavigationStaysInsideTheDataRows) {
    struct Case {
        const char* why;
        long row, col;
        short key, shift;
        bool allowed;
        long rowAfter, colAfter;
    };
    // Three data rows: grid rows 2..4; row 5 is grey. Columns 0..5, the last is 5.
    const std::vector<Case> cases = {
        {"Tab in the last column of the last data row is swallowed", 4, 5, VK_TAB, 0, false, 4, 5},
        {"Tab in the last column wraps to column 2 of the next row", 3, 5, VK_TAB, 0, false, 4, 2},
        {"Right arrow wraps the same way", 2, 5, VK_RIGHT, 0, false, 3, 2},
        {"Tab inside a row is the grid's", 3, 3, VK_TAB, 0, true, 3, 3},
        {"Tab beyond the data is swallowed", 5, 2, VK_TAB, 0, false, 5, 2},
        {"Shift+Tab in column 2 of the first data row is the grid's", 2, 2, VK_TAB, 1, true, 2, 2},
        {"Shift+Tab in column 2 wraps to the end of the row before", 3, 2, VK_TAB, 1, false, 2, 5},
        {"Left arrow wraps the same way", 4, 2, VK_LEFT, 0, false, 3, 5},
        {"Up inside the data", 4, 2, VK_UP, 0, true, 4, 2},
        {"Up from beyond the data", 5, 2, VK_UP, 0, false, 5, 2},
        {"Down from the last data row", 4, 2, VK_DOWN, 0, false, 4, 2},
        {"Down inside the data", 3, 2, VK_DOWN, 0, true, 3, 2},
        {"other keys are the grid's", 5, 2, VK_F2, 0, true, 5, 2},
    };
    // The cases share one grid, and each sets its own current cell first, so none depends on the
    // one before it.
    for (const Case& c : cases) {
        grid.SetRow(c.row);
        grid.SetCol(c.col);
        // The 3 is the data-row count, making rows 2..4 the data. The result is true when the grid
        // should handle the key itself and false when the key is swallowed or the move is done
        // here.
        EXPECT_EQ(grid.FilterNavigationKey(c.key, c.shift, 3), c.allowed) << c.why;
        EXPECT_EQ(grid.GetRow(), c.rowAfter) << c.why;
        EXPECT_EQ(grid.GetCol(), c.colAfter) << c.why;
    }
}

} // namespace
} // namespace zeko
