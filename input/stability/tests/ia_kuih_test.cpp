// The dialog 杭体水平荷重 run modally and headless: deleting and adding loads, its two messages,
// the depth bound of the protrusion, Enter on an empty cell, a stored count beyond ten and a case
// the record does not hold.
#include "input/stability/ia_kuih.hpp"

#include <gtest/gtest.h>

#include "platform/headless.hpp"
#include "record/design_record.hpp"

namespace zeko {
namespace {

// The dialog's load grid: row r shows load r, columns 1 and 2 hold the depths adH[r-1][0..1] and
// columns 3 and 4 the intensities adP[r-1][0..1].
constexpr int kGrid = CIAKuiH::kGrid;
constexpr double NE = kNotEntered;

class KuiHTest : public ::testing::Test {
  protected:
    // Two cases, so that the dialog's case index 1 is held by the record. The 2.5 protrusion of
    // the first group is the depth bound that the edits are checked against.
    KuiHTest() : rec(CDesignRecord::Create()) {
        ResetDesignRecord(rec.get());
        rec->m_nCases = 2;
        rec->m_aGroupProtrusion[0] = 2.5;
    }
    // The entry of case index 1, which is the case every Run opens.
    PileLoadEntry& Entry() { return rec->m_aPileLoads[1]; }
    // Fills n loads whose values grow with their position, so a moved load can be recognised: load
    // 1 has P1 10 and load 4 has P1 40.
    void Loads(int n) {
        Entry().nCount = n;
        for (int i = 0; i < n; ++i) {
            Entry().adH[i][0] = 0.1 * (i + 1);
            Entry().adH[i][1] = 0.2 * (i + 1);
            Entry().adP[i][0] = 10.0 * (i + 1);
            Entry().adP[i][1] = 20.0 * (i + 1);
        }
    }
    // Runs the dialog on case 2 with `step` as what the user does, then OK.
    void Run(std::function<void()> step) {
        // No parent window. 1 is the 0-based case index, so the second case's entry is the one
        // edited.
        CIAKuiH dlg(nullptr, 1, rec.get());
        // The step runs once the modal loop is up and ends with OK, so DoModal returns IDOK and
        // the edits stay in the record.
        ui.services.Then([&] {
            step();
            ui.driver.Click(IDOK);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
    }
    CGridCtrl& Grid() { return ui.driver.Grid(kGrid); }

    HeadlessSession ui;
    std::unique_ptr<CDesignRecord> rec;
};

// P1 starts as 10, 20, 30, 40. Deleting load 2 leaves 10, 30, 40 with the count at 3, so row 3
// shows 40 and row 4 is blank. The following add raises the count back to 4 without clearing the
// fourth slot, which still holds 40.
TEST_F(KuiHTest, DeletingLoadTwoOfFourMovesTheLaterLoadsUp) {
    Loads(4);
    std::string row4AfterDelete, row4AfterAdd, row3;
    Run([&] {
        // Deleting acts on the load of the current row, here row 2.
        ASSERT_TRUE(ui.driver.ClickCell(kGrid, 2, 1));
        ui.driver.Click(CIAKuiH::kDeleteLoad);
        row3 = Grid().GetTextMatrix(3, 3);
        row4AfterDelete = Grid().GetTextMatrix(4, 3);
        ui.driver.Click(CIAKuiH::kAddLoad);
        row4AfterAdd = Grid().GetTextMatrix(4, 3);
    });
    EXPECT_EQ(row3, "40.000");
    EXPECT_EQ(row4AfterDelete, "") << "the row without a load shows nothing";
    EXPECT_EQ(row4AfterAdd, "40.000") << "the slot keeps the values of the load that was there";
    EXPECT_EQ(+Entry().nCount, 4);
    const double p1[] = {10.0, 30.0, 40.0, 40.0};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(+Entry().adP[i][0], p1[i]) << i;
    EXPECT_TRUE(ui.services.Messages().empty());
}

// With no load, the delete is refused with the first message. Ten adds succeed and only the
// eleventh is refused, so exactly two messages appear and the count ends at 10.
TEST_F(KuiHTest, TheEleventhLoadAndDeletingWithoutALoadAreRefused) {
    Loads(0);
    Run([&] {
        ui.driver.Click(CIAKuiH::kDeleteLoad);
        for (int i = 0; i < 11; ++i)
            ui.driver.Click(CIAKuiH::kAddLoad);
    });
    ASSERT_EQ(ui.services.Messages().size(), 2u);
    EXPECT_EQ(ui.services.Messages()[0].text, "これ以上の削除はできません。");
    EXPECT_EQ(ui.services.Messages()[1].text, "これ以上の追加はできません。");
    EXPECT_EQ(ui.services.Messages()[1].flags & MB_ICONMASK, static_cast<UINT>(MB_ICONINFORMATION));
    EXPECT_EQ(+Entry().nCount, 10);
}

// Each row opens a new dialog on the same entry, and a refused value leaves the stored one, which
// the cell shows again. Rows one and two both edit H1: the first leaves 0.1 and the second
// replaces it with 2.5.
TEST_F(KuiHTest, DepthsAreBoundedByTheProtrusion) {
    Loads(1);
    struct Row {
        long col;
        const char* typed;
        double stored;
        const char* shown;
    };
    const Row rows[] = {
        {1, "3.0", 0.1, "0.100"},     // deeper than the 2.5 m protrusion
        {1, "2.5", 2.5, "2.500"},     // the protrusion itself
        {2, "-0.1", 0.2, "0.200"},    // above the footing
        {3, "10000", 10.0, "10.000"}, // beyond the intensity range
        {4, "-9999.999", -9999.999, "-9999.999"},
        {3, "", NE, ""}, // emptied: not entered
    };
    for (const Row& row : rows) {
        std::string shown;
        Run([&] {
            ui.driver.EditCell(kGrid, 1, row.col, row.typed);
            shown = Grid().GetTextMatrix(1, row.col);
        });
        // Columns 1 and 2 index adH and columns 3 and 4 index adP, each from its first column.
        const double stored = row.col <= 2 ? Entry().adH[0][row.col - 1] : Entry().adP[0][row.col - 3];
        EXPECT_EQ(stored, row.stored) << row.typed;
        EXPECT_EQ(shown, row.shown) << row.typed;
    }
}

// A P1 stored as not entered becomes 0.0 on Enter and shows as 0.000, and the cursor steps on to
// P2 in column 4.
TEST_F(KuiHTest, EnterOnAnEmptyCellWritesZeroAndMovesOn) {
    Loads(1);
    Entry().adP[0][0] = NE;
    long col = -1;
    std::string shown;
    Run([&] {
        ASSERT_TRUE(ui.driver.ClickCell(kGrid, 1, 3));
        ui.driver.GridKey(kGrid, VK_RETURN);
        shown = Grid().GetTextMatrix(1, 3);
        col = Grid().GetCol();
    });
    EXPECT_EQ(+Entry().adP[0][0], 0.0);
    EXPECT_EQ(shown, "0.000");
    EXPECT_EQ(col, 4);
}

// With two loads, row 3 has none, so the edit is refused and adds no load.
TEST_F(KuiHTest, RowsWithoutALoadCannotBeEnteredOrEdited) {
    Loads(2);
    bool edited = true;
    Run([&] { edited = ui.driver.EditCell(kGrid, 3, 1, "1.0"); });
    EXPECT_FALSE(edited);
    EXPECT_EQ(+Entry().nCount, 2);
}

// Opening with a stored count of 12 and pressing OK writes back 10, the largest count the dialog
// keeps.
TEST_F(KuiHTest, AStoredCountBeyondTenIsCutAndAnAbsentCaseLeavesTheGridAlone) {
    Loads(10);
    Entry().nCount = 12;
    Run([] {});
    EXPECT_EQ(+Entry().nCount, 10);

    rec->m_nCases = 1; // the dialog's case 2 is not held
    Entry().nCount = 12;
    long rows = 0;
    Run([&] {
        rows = Grid().GetRows();
        ui.driver.Click(CIAKuiH::kAddLoad);
    });
    // With the case absent, the grid keeps the template's two rows, adding does nothing and the
    // stored count of 12 is left as it is.
    EXPECT_EQ(rows, 2) << "the grid as the template makes it";
    EXPECT_EQ(+Entry().nCount, 12);

    // A dialog built without a record still opens and closes with Cancel.
    CIAKuiH bare;
    ui.services.Then([&] { ui.driver.Click(IDCANCEL); });
    EXPECT_EQ(bare.DoModal(), IDCANCEL);
}

} // namespace
} // namespace zeko
