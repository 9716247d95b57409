// The hand entry of pile-head forces and the single calculation, on the 3 × 3 design without
// stability results: deleting and adding rows, the row limit, what OK refuses, the names of
// column 3, the head modes, the largest in-ground moments against the semi-infinite pile, and
// the head condition that only a calculation that ran changes.
#include "calc/section/danmen/pile_head_force_dlg.hpp"
#include "calc/section/danmen/tests/danmen_fixture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace zeko;
using namespace zeko::test;

namespace {

using D = CPileHeadForceDlg;

// The five values of one hand-entered row. PutRow puts n, h and m in cells 0 to 2 and nh and hh in
// cells 4 and 5, and leaves cells 3 and 6 to the calculation, which fills them with the largest
// in-ground moments.
struct Forces {
    double n, h, m, nh, hh;
};

// Each test gets a new design and an open section session. SetUp sets the head condition to 1
// before Open, so a test can tell whether a calculation changed it (it becomes 3 after a run) or
// left it alone.
struct HandEntry : ::testing::Test {
    AnteiDesign d;
    DanmenSession s;
    void SetUp() override {
        d->m_nHeadFix = 1;
        ASSERT_EQ(s.Open(d.get(), false), 0);
    }
    // This is the engine behind the session's dialog. Rows written into it here are the rows the
    // hand-entry dialog loads when it opens.
    CDanmenCalc& e() { return *s.dlg->m_pCalc; }
    // Row i of the engine's single calculation, complete unless told otherwise.
    void PutRow(int i, Forces f, int direction = 1, int state = 1, int spring = 1) {
        // The row is cleared first so nothing from an earlier PutRow stays in it. A direction,
        // state or spring of 0 leaves that choice unmade, which is how the refusal test builds its
        // incomplete rows.
        CasePileInfo& info = e().m_aCasePileInfo[kManualCase][i];
        info = CasePileInfo{};
        info.m_nDirection = static_cast<int16_t>(direction);
        info.m_nKind = 1;
        info.m_nLoadState = static_cast<int16_t>(state);
        info.m_nKhSet = static_cast<int16_t>(spring);
        double* c = e().m_aHeadForces[kManualCase][i].d;
        c[0] = f.n;
        c[1] = f.h;
        c[2] = f.m;
        c[4] = f.nh;
        c[5] = f.hh;
        // The row count only grows to cover row i; it never shrinks. So putting row 1 after row 0
        // gives 2 rows, and a test that reuses row 0 must reset the count itself, as the head-mode
        // test does.
        e().m_nManualPiles = static_cast<int16_t>(std::max<int>(e().m_nManualPiles, i + 1));
    }
    // Opens 単独計算 with `step` as the user inside the hand-entry dialog.
    void Single(std::function<void()> step) {
        // The step is queued before the click so that it runs inside the modal dialog the click
        // opens. Every step here ends with OK or Cancel, and the captured values are checked after
        // Single returns.
        s.ui.services.Then(std::move(step));
        s.ui.driver.Click(IDC_DANMEN_SINGLE_CALC);
    }
    // Grid rows 0 and 1 are headers, so engine row i shows at grid row i + 2. Columns 6 to 10 hold
    // n, h, m, nh and hh; for example, row 0's n of 1 shows at (2, 6) as "1.000".
    CGridCtrl& Grid() { return s.ui.driver.Grid(D::kGrid); }
    std::string Cell(long row, long col) { return Grid().GetTextMatrix(row, col); }
};

TEST_F(HandEntry, DeleteThenAddGivesAnEmptyRow) {
    PutRow(0, {1, 2, 3, 4, 5});
    PutRow(1, {11, 12, 13, 14, 15}, 2);
    PutRow(2, {21, 22, 23, 24, 25});
    std::string count, row2, row3;
    std::vector<std::string> row4;
    Single([&] {
        EXPECT_EQ(Cell(2, 6), "1.000");
        EXPECT_EQ(Cell(3, 2), "直角");
        EXPECT_EQ(Cell(0, 10), "杭軸直角\n方向(kN･m)");
        // Without a press on the number column nothing is deleted.
        s.ui.driver.ClickCell(D::kGrid, 2, 6);
        s.ui.driver.Click(D::kDeleteRow);
        EXPECT_EQ(s.ui.services.Beeps(), 1);
        // Column 0 of grid row 2 selects engine row 0. Deleting it moves the old rows 1 and 2 up
        // to grid rows 3 and 4 minus one, so row 1's n of 11 shows at (2, 6) and row 2's hh of 25
        // shows at (3, 10). Add then appends an empty grid row 4.
        s.ui.driver.ClickCell(D::kGrid, 2, 0);
        s.ui.driver.Click(D::kDeleteRow);
        s.ui.driver.Click(D::kAddRow);
        count = s.ui.driver.Item(D::kRowCount).GetWindowText();
        row2 = Cell(2, 6);
        row3 = Cell(3, 10);
        for (long c = 2; c <= 11; ++c)
            row4.push_back(Cell(4, c));
        s.ui.driver.Click(IDCANCEL);
    });
    EXPECT_EQ(count, "3");
    EXPECT_EQ(row2, "11.000");
    EXPECT_EQ(row3, " 25.000");
    for (const std::string& cell : row4)
        EXPECT_EQ(cell, "");
    // Cancel wrote nothing back, and the single calculation did not run.
    EXPECT_EQ(e().m_aHeadForces[kManualCase][0].d[0], 1.0);
    EXPECT_EQ(+d->m_nHeadFix, 1) << "a cancelled entry leaves the head condition (mended)";
    EXPECT_FALSE(s.Modified());
}

TEST_F(HandEntry, ThirtyRowsAreTheLimit) {
    // Thirty rows already fill the grid, so the Add below can only beep, and the dialog's row
    // count stays at 30.
    for (int i = 0; i < 30; ++i)
        PutRow(i, {1, 1, 1, 1, 1});
    int rows = 0;
    Single([&] {
        s.ui.driver.Click(D::kAddRow);
        rows = dynamic_cast<D&>(s.ui.driver.Window()).m_nRows;
        s.ui.driver.Click(IDCANCEL);
    });
    EXPECT_EQ(s.ui.services.Beeps(), 1);
    EXPECT_EQ(rows, 30);
}

TEST_F(HandEntry, OkRefusesIncompleteRows) {
    struct Row {
        const char* why;
        Forces f;
        int direction, state, spring;
    };
    const Row rows[] = {
        {"a force not entered", {1, 2, kNotEntered, 4, 5}, 1, 1, 1},
        {"no direction chosen (mended)", {1, 2, 3, 4, 5}, 0, 1, 1},
        {"no member-increase state chosen (mended)", {1, 2, 3, 4, 5}, 1, 0, 1},
        {"no spring treatment chosen (mended)", {1, 2, 3, 4, 5}, 1, 1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        // The records are cleared for each case so that Beeps() counts only this case's refusal.
        s.ui.services.ClearRecords();
        PutRow(0, {10, 10, 10, 10, 10});
        PutRow(1, row.f, row.direction, row.state, row.spring);
        // The incomplete row is entered in the dialog: the engine holds a complete one.
        const CasePileInfo bad = e().m_aCasePileInfo[kManualCase][1];
        PutRow(1, {1, 2, 3, 4, 5});
        bool stayedOpen = false;
        Single([&] {
            auto& dlg = dynamic_cast<D&>(s.ui.driver.Window());
            dlg.m_aRows[1].m_Info = bad;
            // The fixed-head moment follows the case, so the first case really holds kNotEntered
            // in the dialog.
            dlg.m_aRows[1].m_dMomentFixed = row.f.m;
            s.ui.driver.Click(IDOK);
            // IsEnding stays false when OK refused to close the dialog.
            stayedOpen = !dlg.IsEnding();
            s.ui.driver.Click(IDCANCEL);
        });
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(s.ui.services.Beeps(), 1);
        // Cell 2 of engine row 1 still holds the complete row's 3, not the dialog's row, which
        // shows OK copied nothing.
        EXPECT_EQ(e().m_aHeadForces[kManualCase][1].d[2], 3.0) << "nothing written back";
    }
}

TEST_F(HandEntry, EditingTheRows) {
    std::string shownKind, shownNumber, refused, outOfRange;
    Single([&] {
        s.ui.driver.Click(D::kAddRow);
        s.ui.driver.ClickCell(D::kGrid, 2, 2); // the first move after opening arms editing
        // The list items map to stored values as follows: direction item 1 is stored as 2, kind
        // item 5 as 6, load-state item 6 as 7, and spring item 1 as 2. The buoyancy item 1 in
        // column 4 is stored as 1.
        ASSERT_TRUE(s.ui.driver.ChooseCellItem(D::kGrid, 2, 2, 1));
        ASSERT_TRUE(s.ui.driver.ChooseCellItem(D::kGrid, 2, 3, 5));
        shownKind = Cell(2, 3);
        ASSERT_TRUE(s.ui.driver.ChooseCellItem(D::kGrid, 2, 4, 1));
        ASSERT_TRUE(s.ui.driver.ChooseCellItem(D::kGrid, 2, 5, 6));
        ASSERT_TRUE(s.ui.driver.ChooseCellItem(D::kGrid, 2, 11, 1));
        const char* values[5] = {"1200", "150", "-80.5", "1100", "140"};
        for (long c = 6; c <= 10; ++c)
            ASSERT_TRUE(s.ui.driver.EditCell(D::kGrid, 2, c, values[c - 6]));
        shownNumber = Cell(2, 8);
        // Letters never reach a number cell; a number out of range is not taken.
        s.ui.driver.EditCell(D::kGrid, 2, 6, "x5");
        refused = Cell(2, 6);
        // 100000 is outside the range of column 7, so the cell keeps its earlier 150.
        s.ui.driver.EditCell(D::kGrid, 2, 7, "100000");
        outOfRange = Cell(2, 7);
        s.ui.driver.Click(IDOK);
    });
    EXPECT_EQ(shownKind, "LV1地震+温度");
    EXPECT_EQ(shownNumber, "-80.500");
    EXPECT_EQ(refused, "5.000");
    EXPECT_EQ(outOfRange, "150.000");
    const CasePileInfo& info = e().m_aCasePileInfo[kManualCase][0];
    EXPECT_EQ(+info.m_nDirection, 2);
    EXPECT_EQ(+info.m_nKind, 6);
    EXPECT_EQ(ToUtf8(FieldText(info.m_szName)), "LV1地震+温") << "ten bytes of the name";
    EXPECT_EQ(+info.m_nBuoyancy, 1);
    EXPECT_EQ(+info.m_nLoadState, 7);
    EXPECT_EQ(+info.m_nKhSet, 2);
    // The step added exactly one row, so the engine holds one manual pile.
    EXPECT_EQ(e().m_nManualPiles, 1);
    const double* c = e().m_aHeadForces[kManualCase][0].d;
    EXPECT_EQ(c[0], 5.0);
    EXPECT_EQ(c[1], 150.0);
    EXPECT_EQ(c[2], -80.5);
    EXPECT_EQ(c[4], 1100.0);
    EXPECT_EQ(c[5], 140.0);
    // The single calculation ran: both head conditions, the design marked, the row selected
    // and shown.
    EXPECT_EQ(+d->m_nHeadFix, 3);
    EXPECT_TRUE(s.Modified());
    EXPECT_EQ(s.dlg->m_aSelState[kManualCase][0], 1);
    EXPECT_EQ(s.dlg->m_aSelOrder[kManualCase][0], 1);
    EXPECT_EQ(s.dlg->m_pCalc->m_nCase, kManualCase);
    // The section dialog's pile grid shows the new row's n of 5 and its nh of 1100.
    EXPECT_EQ(s.Pile(2, 4), "  5.00");
    EXPECT_EQ(s.Pile(2, 7), "1100.00");

    // A name typed in that is no list entry: kind 9.
    Single([&] {
        s.ui.driver.ClickCell(D::kGrid, 2, 2);
        ASSERT_TRUE(s.ui.driver.EditCell(D::kGrid, 2, 3, "特殊荷重ケース"));
        s.ui.driver.Click(IDOK);
    });
    EXPECT_EQ(+info.m_nKind, 9);
    EXPECT_EQ(ToUtf8(FieldText(info.m_szName)), "特殊荷重ケ");
}

// For a semi-infinite pile, a hinged head's moment H·e^(−βx)·sin βx / β peaks at βx = π/4. A fixed
// head's moment H·e^(−βx)·(sin βx − cos βx) / (2β) starts at −H/(2β) and peaks in the ground at βx
// = π/2. The expected cells carry the sign the engine gives them.
TEST_F(HandEntry, HeadModesAndLargestInGroundMoments) {
    const double beta = HandBeta(0);
    const double kHingedPeak = std::sqrt(2.0) / 2.0 * std::exp(-kPi / 4.0); // 0.3224
    const double kFixedPeak = std::exp(-kPi / 2.0) / 2.0;                   // 0.1039
    constexpr double H = 100.0, Hh = 60.0;
    struct Row {
        const char* why;
        Forces f;
        int mode;
        double cell3, cell6; // in units of 1/β
    };
    // With H = 100, a fixed head expects cell 3 ≈ −10.39/β. The hinged cell 6 expects ≈ −32.24/β
    // with H, or ≈ −19.34/β with Hh = 60. A row with no hinged forces takes its hinged moment from
    // the fixed H.
    const Row rows[] = {
        {"all zero", {0, 0, 0, 0, 0}, 0, 0.0, 0.0},
        {"fixed head only: the hinged moment takes the fixed H",
         {800, H, -H / (2 * beta), 0, 0},
         1,
         -kFixedPeak * H,
         -kHingedPeak * H},
        {"hinged head only", {0, 0, 0, 700, Hh}, 2, 0.0, -kHingedPeak * Hh},
        {"both", {800, H, -H / (2 * beta), 700, Hh}, 3, -kFixedPeak * H, -kHingedPeak * Hh},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        // The count is reset so each case calculates only row 0, because PutRow alone never lowers
        // the count.
        e().m_nManualPiles = 0;
        PutRow(0, row.f);
        // OK runs the single calculation on the row, and that run sets the head mode and the cells
        // checked below.
        Single([&] { s.ui.driver.Click(IDOK); });
        EXPECT_EQ(e().m_nHeadMode, row.mode);
        const double* c = e().m_aHeadForces[kManualCase][0].d;
        EXPECT_NEAR(c[3], row.cell3 / beta, 1e-6 * H / beta);
        EXPECT_NEAR(c[6], row.cell6 / beta, 1e-6 * H / beta);
        if (row.mode == 1 || row.mode == 3) {
            // The fixed-head depth is checked only when a fixed head is part of the mode (1 or 3).
            // The hinged depth is checked for every non-zero mode, because a fixed-only row also
            // fills the hinged moment.
            EXPECT_NEAR(e().m_dMmaxDepthA, kPi / 2.0 / beta, 0.002);
        }
        if (row.mode != 0) {
            EXPECT_NEAR(e().m_dMmaxDepthB, kPi / 4.0 / beta, 0.002);
        }
    }
}

} // namespace
