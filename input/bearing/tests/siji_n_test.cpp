// The page Ｎ値データ of the bearing sheet: rows added with the depth carried on, the 80-row
// limit, N copied into the corrected N, insert and delete on a chosen row only, and Enter on an
// empty cell.
#include "input/bearing/tests/siji_fixture.hpp"

namespace zeko::siji_testing {
namespace {

// Control id of the N-value grid, the target of every cell edit and read below.
constexpr int kGrid = CISN::kGrid;

// Fills one record per depth. N and the corrected N are both 10 plus the index, so record 0 holds
// 10 and record 1 holds 11, which later checks rely on.
void Rows(CDesignRecord& r, std::initializer_list<double> depths) {
    r.m_nNValueCount = static_cast<int16_t>(depths.size());
    int k = 0;
    for (double d : depths) {
        r.m_aNValues[k].dDepth = d;
        r.m_aNValues[k].dN = 10.0 + k;
        r.m_aNValues[k].dNCorrected = 10.0 + k;
        ++k;
    }
}

// Ｎ値データ is the last page of the default sheet, so Sheet records its index as the page count minus
// one.
class NPageTest : public SijiSheetTest {
  protected:
    std::unique_ptr<CSijiIn> Sheet() {
        auto sheet = MakeSheet();
        page = sheet->GetPageCount() - 1;
        return sheet;
    }
    // Selects the recorded page and is meant to be called inside a queued step, once the sheet is
    // open.
    void Open() { ui.driver.SelectPage(page); }
    int page = 0;
};

// Each row gives the stored depths and the depth the added row should get. With 1.0 and 2.5 the
// step of 1.5 carries on to 4.0. With 500 and 998 the next depth would be 1496, above 999, so it
// is left not entered. A single row has no step to carry on.
TEST_F(NPageTest, AddedRowsCarryTheDepthOnWithinItsLimit) {
    const struct {
        const char* why;
        std::initializer_list<double> depths;
        double added; // depth of the new row
    } rows[] = {
        {"one row: nothing to carry on", {1.0}, kNotEntered},
        {"1.0 and 2.5 give 4.000", {1.0, 2.5}, 4.0},
        {"beyond 999: not entered", {500.0, 998.0}, kNotEntered},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        Rows(W(), row.depths);
        auto sheet = Sheet();
        std::string shown = "?";
        // Grid row 2 holds record 0, so the new record k appears at grid row 2 + k; column 2 is
        // the depth.
        const long newRow = 2 + static_cast<long>(row.depths.size());
        ui.services.Then([&] {
            Open();
            ui.driver.Click(CISN::kAddRow);
            shown = ui.driver.Grid(kGrid).GetTextMatrix(newRow, 2);
            // The count and values are read afterwards from the working copy W(), which the added
            // row has already changed even though the sheet is cancelled.
            ui.driver.Click(IDCANCEL);
        });
        sheet->DoModal();
        const int k = static_cast<int>(row.depths.size());
        EXPECT_EQ(+W().m_nNValueCount, k + 1);
        EXPECT_EQ(+W().m_aNValues[k].dDepth, row.added);
        EXPECT_EQ(+W().m_aNValues[k].dN, kNotEntered);
        // A not-entered depth shows as an empty cell; 4.0 shows with three decimals.
        EXPECT_EQ(shown, row.added == kNotEntered ? "" : "4.000");
    }
}

TEST_F(NPageTest, TheEightyFirstRowBeeps) {
    W().m_nNValueCount = 80;
    for (int k = 0; k < 80; ++k)
        W().m_aNValues[k] = {1.0 + k, 5.0, 5.0};
    auto sheet = Sheet();
    std::string label;
    ui.services.Then([&] {
        Open();
        ui.driver.Click(CISN::kAddRow);
        // Control kRowCount shows the row count, which must still read 80 after the refused add.
        label = ui.driver.Item(CISN::kRowCount).GetWindowText();
        ui.driver.Click(IDCANCEL);
    });
    sheet->DoModal();
    EXPECT_EQ(ui.services.Beeps(), 1);
    EXPECT_EQ(label, "80");
    EXPECT_EQ(+W().m_nNValueCount, 80);
}

// Column 3 is N and column 4 the corrected N. Grid row 2 is record 0 and grid row 3 is record 1.
TEST_F(NPageTest, TheNTypedIsAlsoTheCorrectedNAndRefusedValuesStay) {
    Rows(W(), {1.0, 2.0});
    auto sheet = Sheet();
    std::string corrected;
    ui.services.Then([&] {
        Open();
        ui.driver.EditCell(kGrid, 2, 3, "12");
        corrected = ui.driver.Grid(kGrid).GetTextMatrix(2, 4);
        ui.driver.EditCell(kGrid, 3, 3, "100"); // beyond 99.999: the old value stays
        ui.driver.EditCell(kGrid, 3, 4, "");    // cleared: not entered
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(+W().m_aNValues[0].dN, 12.0);
    EXPECT_EQ(+W().m_aNValues[0].dNCorrected, 12.0);
    EXPECT_EQ(corrected, "12.000");
    // Record 1 keeps the N of 11 set by Rows, because 100 was refused.
    EXPECT_EQ(+W().m_aNValues[1].dN, 11.0);
    EXPECT_EQ(+W().m_aNValues[1].dNCorrected, kNotEntered);
}

// Clicking a data cell in column 2 chooses no row, so the first insert and delete each beep. Only
// a click on column 0, the row number, chooses a row.
TEST_F(NPageTest, InsertAndDeleteActOnAChosenRowOnly) {
    Rows(W(), {1.0, 2.0});
    auto sheet = Sheet();
    int beepsWithoutChoice = -1;
    std::vector<double> afterInsert;
    ui.services.Then([&] {
        Open();
        ui.driver.ClickCell(kGrid, 3, 2); // a cell, not a row
        ui.driver.Click(CISN::kInsertRow);
        ui.driver.Click(CISN::kDeleteRow);
        beepsWithoutChoice = ui.services.Beeps();
        ui.driver.ClickCell(kGrid, 3, 0); // row 2 chosen by its number
        // Inserting at record 1 moves 2.0 down to index 2 and leaves a not-entered row in its
        // place.
        ui.driver.Click(CISN::kInsertRow);
        for (int k = 0; k < 3; ++k)
            afterInsert.push_back(W().m_aNValues[k].dDepth);
        // Grid row 2 is record 0, depth 1.0. Deleting it leaves the inserted empty row first and
        // 2.0 second.
        ui.driver.ClickCell(kGrid, 2, 0);
        ui.driver.Click(CISN::kDeleteRow);
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(beepsWithoutChoice, 2);
    EXPECT_EQ(afterInsert, (std::vector<double>{1.0, kNotEntered, 2.0}));
    EXPECT_EQ(+W().m_nNValueCount, 2);
    EXPECT_EQ(+W().m_aNValues[0].dDepth, kNotEntered);
    EXPECT_EQ(+W().m_aNValues[1].dDepth, 2.0);
    EXPECT_EQ(+W().m_aNValues[2].dDepth, kNotEntered) << "the vacated row holds nothing";
}

// Deleting the only record leaves a count of 0, paints the first data cell grey and clears the
// kSijiNValues bit of m_nSijiStatus.
TEST_F(NPageTest, DeletingTheOnlyRowLeavesAnEmptyGreyTable) {
    Rows(W(), {1.5});
    auto sheet = Sheet();
    long colour = -1;
    ui.services.Then([&] {
        Open();
        ui.driver.ClickCell(kGrid, 2, 0);
        ui.driver.Click(CISN::kDeleteRow);
        colour = ui.driver.Grid(kGrid).GetCell(CellProperty::BackColor, 2, 2);
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(+W().m_nNValueCount, 0);
    EXPECT_EQ(colour, static_cast<long>(CKuiGrid::kGrey));
    EXPECT_EQ(W().m_nSijiStatus & kSijiNValues, 0);
}

// Enter on the empty corrected N of record 0 (grid row 2, column 4) stores 0 and shows it as
// 0.000.
TEST_F(NPageTest, EnterOnAnEmptyCorrectedNSetsNoughtAndMovesOn) {
    Rows(W(), {1.0});
    W().m_aNValues[0].dNCorrected = kNotEntered;
    auto sheet = Sheet();
    std::string shown;
    ui.services.Then([&] {
        Open();
        ui.driver.ClickCell(kGrid, 2, 4);
        ui.driver.GridKey(kGrid, VK_RETURN);
        shown = ui.driver.Grid(kGrid).GetTextMatrix(2, 4);
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(+W().m_aNValues[0].dNCorrected, 0.0);
    EXPECT_EQ(shown, "0.000");
}

} // namespace
} // namespace zeko::siji_testing
