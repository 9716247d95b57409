// Page 作用力 in a headless sheet: the completeness of a case (the one predicate the page and
// automation share), a new case through the grid, the load-state names, the number cells, deleting
// a case with its pile-body loads, counts from outside the page's 50 rows, the pile-body dialog's
// OK and Cancel, the tick of a reopened sheet and the headers of a gravitational design.
#include "input/stability/ia_sayo.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "input/stability/ia_kuih.hpp"
#include "input/stability/ia_sayo1.hpp"
#include "input/stability/tests/loads_sheet.hpp"
#include "platform/text.hpp"

namespace zeko {
namespace {

using testing_loads::LoadsSheet;
constexpr double NE = kNotEntered;
constexpr int kGrid = CIASayo::kGrid;

// A case in which IsCaseComplete accepts every field. The name is stored as CP932 bytes in the
// fixed field.
LoadCase CompleteCase() {
    LoadCase c{};
    c.m_nDirection = 1;
    c.m_nKind = 1;
    CopyToField(c.m_szName, ToCp932("常時"));
    c.m_nBuoyancy = 0;
    c.m_dV = 1000.0;
    c.m_dH = 200.0;
    c.m_dM = 300.0;
    c.m_nSpringCase = 1;
    c.m_nAllowCase = 1;
    return c;
}

// Reads the fixed field back as UTF-8 so it can be compared with literals.
std::string StoredName(const LoadCase& c) {
    return ToUtf8(FieldText(c.m_szName));
}

// Each row changes one field of the complete case. Accepted at both ends are direction 1 and 2,
// kind 1 and 9, buoyancy 0 and 1, and spring and allowable treatment 1 and 2. The codes tested
// outside these are refused, as are a V that is not entered and an H or M that is not finite.
TEST(SayoCompleteness, OnlyCodesTheCalculationAcceptsMakeACaseComplete) {
    struct Row {
        const char* why;
        void (*change)(LoadCase&);
        bool complete;
    };
    const Row rows[] = {
        {"every field given", [](LoadCase&) {}, true},
        {"perpendicular, kind 9, buoyancy considered, LV1 both",
         [](LoadCase& c) {
             c.m_nDirection = 2;
             c.m_nKind = 9;
             c.m_nBuoyancy = 1;
             c.m_nSpringCase = 2;
             c.m_nAllowCase = 2;
         },
         true},
        {"no direction", [](LoadCase& c) { c.m_nDirection = 0; }, false},
        {"direction 3 from automation", [](LoadCase& c) { c.m_nDirection = 3; }, false},
        {"no kind", [](LoadCase& c) { c.m_nKind = 0; }, false},
        {"kind 10", [](LoadCase& c) { c.m_nKind = 10; }, false},
        {"buoyancy of a new case", [](LoadCase& c) { c.m_nBuoyancy = -1; }, false},
        {"buoyancy 2", [](LoadCase& c) { c.m_nBuoyancy = 2; }, false},
        {"V not entered", [](LoadCase& c) { c.m_dV = NE; }, false},
        {"H not a number", [](LoadCase& c) { c.m_dH = std::numeric_limits<double>::quiet_NaN(); }, false},
        {"M infinite", [](LoadCase& c) { c.m_dM = std::numeric_limits<double>::infinity(); }, false},
        {"no spring treatment", [](LoadCase& c) { c.m_nSpringCase = 0; }, false},
        {"spring treatment 3", [](LoadCase& c) { c.m_nSpringCase = 3; }, false},
        {"allowable treatment 0", [](LoadCase& c) { c.m_nAllowCase = 0; }, false},
    };
    for (const Row& row : rows) {
        LoadCase c = CompleteCase();
        row.change(c);
        EXPECT_EQ(CIASayo::IsCaseComplete(c), row.complete) << row.why;
    }

    // 0, 51 and -2 cases are refused, while 50 complete cases are accepted. 51 entries are filled,
    // so the count of 51 fails on the page's row limit and not on content.
    auto rec = CDesignRecord::Create();
    ResetDesignRecord(rec.get());
    EXPECT_FALSE(CIASayo::IsInputComplete(rec.get())) << "no case";
    for (int k = 0; k < 51; ++k)
        rec->m_aCases[k] = CompleteCase();
    rec->m_nCases = 50;
    EXPECT_TRUE(CIASayo::IsInputComplete(rec.get()));
    rec->m_nCases = 51;
    EXPECT_FALSE(CIASayo::IsInputComplete(rec.get())) << "more cases than the page shows";
    rec->m_nCases = -2;
    EXPECT_FALSE(CIASayo::IsInputComplete(rec.get()));
}

class SayoTest : public ::testing::Test {
  protected:
    // A single-length design with a 2.5 protrusion, the setting under which the pile-body columns
    // 10 and 11 show.
    SayoTest() : rec(CDesignRecord::Create()) {
        ResetDesignRecord(rec.get());
        rec->m_nLengthMode = 0;
        rec->m_aGroupProtrusion[0] = 2.5;
    }
    CGridCtrl& Grid() { return ui.driver.Grid(kGrid); }
    // Fills n complete cases that are told apart by V = 100·(k+1), so case 3 has V 300.
    void Cases(int n) {
        rec->m_nCases = static_cast<int16_t>(n);
        for (int k = 0; k < n; ++k) {
            rec->m_aCases[k] = CompleteCase();
            rec->m_aCases[k].m_dV = 100.0 * (k + 1);
        }
    }
    // Selects the whole row of case k (1-based) by its number.
    void SelectCase(int k) { ui.driver.ClickCell(kGrid, k + 1, 0); }

    HeadlessSession ui;
    std::unique_ptr<CDesignRecord> rec;
};

// A new case row is no longer grey and is counted, but the page stays unmodified and buoyancy
// starts at -1. For direction, kind, spring and allowable treatment the list index plus 1 is
// stored, so index 1 gives direction 2, shown as 直角. For buoyancy the index itself is stored.
TEST_F(SayoTest, NewCaseStaysIncompleteUntilBuoyancyIsChosen) {
    LoadsSheet<CIASayo> sheet(rec.get());
    sheet.Open(ui);
    CGridCtrl& g = Grid();
    EXPECT_EQ(sheet.page.GetDlgItemText(CIASayo::kCountLabel), "0");
    EXPECT_EQ(g.GetCell(CellProperty::BackColor, 2, 5), static_cast<long>(CKuiGrid::kGrey));

    ui.driver.Click(CIASayo::kAddCase);
    EXPECT_EQ(+rec->m_nCases, 1);
    EXPECT_EQ(sheet.page.GetDlgItemText(CIASayo::kCountLabel), "1");
    EXPECT_EQ(+rec->m_aCases[0].m_nBuoyancy, -1);
    EXPECT_EQ(g.GetCell(CellProperty::BackColor, 2, 5), 0) << "the new row is no longer grey";
    EXPECT_FALSE(sheet.page.IsModified()) << "adding alone changes nothing worth applying";

    ASSERT_TRUE(ui.driver.ChooseCellItem(kGrid, 2, 2, 1));
    ASSERT_TRUE(ui.driver.ChooseCellItem(kGrid, 2, 3, 0));
    ASSERT_TRUE(ui.driver.EditCell(kGrid, 2, 5, "1200"));
    ASSERT_TRUE(ui.driver.EditCell(kGrid, 2, 6, "-35.5"));
    ASSERT_TRUE(ui.driver.EditCell(kGrid, 2, 7, "0"));
    ASSERT_TRUE(ui.driver.ChooseCellItem(kGrid, 2, 8, 1));
    ASSERT_TRUE(ui.driver.ChooseCellItem(kGrid, 2, 9, 0));
    const LoadCase& c = rec->m_aCases[0];
    EXPECT_EQ(+c.m_nDirection, 2);
    EXPECT_EQ(+c.m_nKind, 1);
    EXPECT_EQ(+c.m_dV, 1200.0);
    EXPECT_EQ(+c.m_dH, -35.5);
    EXPECT_EQ(+c.m_dM, 0.0);
    EXPECT_EQ(+c.m_nSpringCase, 2);
    EXPECT_EQ(+c.m_nAllowCase, 1);
    EXPECT_EQ(g.GetTextMatrix(2, 2), "直角");
    EXPECT_EQ(g.GetTextMatrix(2, 5), "1200.000");
    EXPECT_EQ(g.GetTextMatrix(2, 6), "-35.500");
    EXPECT_TRUE(sheet.page.IsModified());

    rec->m_nAnteiStatus = kAnteiSayo; // a stale bit must not survive the check
    sheet.LeaveAndReturn(ui);
    EXPECT_EQ(+rec->m_nAnteiStatus & kAnteiSayo, 0) << "buoyancy still not chosen";

    ASSERT_TRUE(ui.driver.ChooseCellItem(kGrid, 2, 4, 1));
    EXPECT_EQ(+c.m_nBuoyancy, 1);
    sheet.LeaveAndReturn(ui);
    EXPECT_NE(+rec->m_nAnteiStatus & kAnteiSayo, 0);
}

// The name field keeps at most 10 CP932 bytes. A chosen list item stores kind index + 1 and still
// shows its full text. A typed name is kind 2 when it holds 地震 and kind 9 otherwise, and its cell
// shows the cut name. LV1地震+温度 is 12 bytes, so 度 is dropped. In ABC地震温度時 the cut at 10 would split
// 度, so the name stops at 9 bytes.
TEST_F(SayoTest, LoadStateNamesAndKinds) {
    struct Row {
        const char* why;
        int listIndex;    // -1: typed
        const char* text; // typed text
        int kind;
        const char* stored;
        const char* shown;
    };
    const Row rows[] = {
        {"chosen LV1地震+温度 keeps 10 bytes and shows whole", 5, "", 6, "LV1地震+温", "LV1地震+温度"},
        {"chosen 死荷重時", 7, "", 8, "死荷重時", "死荷重時"},
        {"typed text with 地震", -1, "L2地震動", 2, "L2地震動", "L2地震動"},
        {"typed text without it", -1, "風荷重", 9, "風荷重", "風荷重"},
        {"typed kind-6 text is a quake kind, cut at 10 bytes", -1, "LV1地震+温度", 2, "LV1地震+温",
         "LV1地震+温"},
        {"a cut inside a character drops the whole character", -1, "ABC地震温度時", 2, "ABC地震温",
         "ABC地震温"},
    };
    Cases(1);
    LoadsSheet<CIASayo> sheet(rec.get());
    sheet.Open(ui);
    // The rows run in order on the same case, each one replacing the previous name.
    for (const Row& row : rows) {
        if (row.listIndex >= 0)
            ASSERT_TRUE(ui.driver.ChooseCellItem(kGrid, 2, 3, row.listIndex)) << row.why;
        else
            ASSERT_TRUE(ui.driver.EditCell(kGrid, 2, 3, row.text)) << row.why;
        EXPECT_EQ(+rec->m_aCases[0].m_nKind, row.kind) << row.why;
        EXPECT_EQ(StoredName(rec->m_aCases[0]), row.stored) << row.why;
        EXPECT_LE(std::strlen(rec->m_aCases[0].m_szName), 10u) << row.why;
        EXPECT_EQ(Grid().GetTextMatrix(2, 3), row.shown) << row.why;
    }
}

// V beyond its range is refused and keeps 100, leaving the page unmodified, while M accepts
// -9999999. Emptying V stores not entered, which clears the completeness bit.
TEST_F(SayoTest, ForceCellsRefuseOutOfRangeEmptyAndEnter) {
    Cases(1);
    LoadsSheet<CIASayo> sheet(rec.get());
    sheet.Open(ui);
    CGridCtrl& g = Grid();
    ASSERT_TRUE(ui.driver.EditCell(kGrid, 2, 5, "1000000"));
    EXPECT_EQ(+rec->m_aCases[0].m_dV, 100.0);
    EXPECT_EQ(g.GetTextMatrix(2, 5), "100.000");
    EXPECT_FALSE(sheet.page.IsModified());
    ASSERT_TRUE(ui.driver.EditCell(kGrid, 2, 7, "-9999999"));
    EXPECT_EQ(+rec->m_aCases[0].m_dM, -9999999.0) << "M has the wider range";

    ASSERT_TRUE(ui.driver.EditCell(kGrid, 2, 5, ""));
    EXPECT_EQ(+rec->m_aCases[0].m_dV, NE);
    sheet.LeaveAndReturn(ui);
    EXPECT_EQ(+rec->m_nAnteiStatus & kAnteiSayo, 0);

    // Enter on an empty V writes 0.000 and moves on to H.
    ASSERT_TRUE(ui.driver.ClickCell(kGrid, 2, 5));
    ui.driver.GridKey(kGrid, VK_RETURN);
    EXPECT_EQ(+rec->m_aCases[0].m_dV, 0.0);
    EXPECT_EQ(g.GetTextMatrix(2, 5), "0.000");
    EXPECT_EQ(g.GetCol(), 6);

    // Letters never reach a number cell; the name column takes any key.
    ASSERT_TRUE(ui.driver.EditCell(kGrid, 2, 6, "1x2"));
    // Only the digits 1 and 2 reach the cell.
    EXPECT_EQ(+rec->m_aCases[0].m_dH, 12.0);
}

TEST_F(SayoTest, DeletingCaseThreeOfFiveMovesTheLaterCasesWithTheirLoads) {
    Cases(5);
    for (int k = 0; k < 5; ++k) {
        rec->m_nCaseBodyLoad[k] = static_cast<int16_t>(k % 2);
        rec->m_aPileLoads[k].nCount = k + 1;
        rec->m_aPileLoads[k].adP[0][0] = 10.0 * (k + 1);
        rec->m_aCasePileTable[k][0].dH1 = k + 0.5;
    }
    LoadsSheet<CIASayo> sheet(rec.get());
    sheet.Open(ui);
    CGridCtrl& g = Grid();
    // Column 10 shows the body-load flag, and case 4 is on row 5.
    EXPECT_EQ(g.GetTextMatrix(5, 10), "1") << "case 4 carries loads";

    // Without the row selected by its number, nothing happens.
    ASSERT_TRUE(ui.driver.ClickCell(kGrid, 4, 5));
    ui.driver.Click(CIASayo::kDeleteCase);
    EXPECT_EQ(+rec->m_nCases, 5);

    // Clicking the case number switches the grid to row selection, which the delete needs.
    SelectCase(3);
    EXPECT_EQ(g.GetSelectionMode(), flexSelectionByRow);
    ui.driver.Click(CIASayo::kDeleteCase);
    EXPECT_EQ(+rec->m_nCases, 4);
    EXPECT_EQ(sheet.page.GetDlgItemText(CIASayo::kCountLabel), "4");
    const double v[] = {100.0, 200.0, 400.0, 500.0};
    const int flags[] = {0, 1, 1, 0};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(+rec->m_aCases[k].m_dV, v[k]) << k;
        EXPECT_EQ(+rec->m_nCaseBodyLoad[k], flags[k]) << k;
        EXPECT_EQ(g.GetTextMatrix(k + 2, 10), flags[k] ? "1" : "0") << k;
    }
    EXPECT_EQ(+rec->m_aPileLoads[2].nCount, 4);
    EXPECT_EQ(+rec->m_aPileLoads[3].adP[0][0], 50.0);
    EXPECT_EQ(+rec->m_aCasePileTable[2][0].dH1, 3.5);
    EXPECT_EQ(+rec->m_aCasePileTable[3][0].dH1, 4.5);
    EXPECT_EQ(g.GetTextMatrix(4, 5), "400.000");
    EXPECT_EQ(g.GetTextMatrix(5, 5), "500.000");
    EXPECT_EQ(g.GetTextMatrix(6, 5), "") << "row 6 no longer holds a case";
    EXPECT_EQ(g.GetCell(CellProperty::BackColor, 6, 5), static_cast<long>(CKuiGrid::kGrey));
    EXPECT_TRUE(sheet.page.IsModified());
}

// The record holds 51 cases but the page has 50 rows, so the add is refused and the input counts
// as incomplete. Deleting case 1 brings the 51st case, with V 5100, to index 49, which is shown on
// row 51.
TEST_F(SayoTest, CountsBeyondTheFiftyRowsStayInsideTheTables) {
    Cases(50);
    rec->m_aCases[50] = CompleteCase();
    rec->m_aCases[50].m_dV = 5100.0;
    rec->m_nCases = 51; // automation can make 51
    LoadsSheet<CIASayo> sheet(rec.get());
    sheet.Open(ui);
    CGridCtrl& g = Grid();
    // Row 51 shows case 50, whose V is 100·50 = 5000; the 51st case has no row.
    EXPECT_EQ(g.GetTextMatrix(51, 5), "5000.000");
    ui.driver.Click(CIASayo::kAddCase);
    EXPECT_EQ(+rec->m_nCases, 51);
    sheet.LeaveAndReturn(ui);
    EXPECT_EQ(+rec->m_nAnteiStatus & kAnteiSayo, 0) << "51 cases are more than the page shows";

    SelectCase(1);
    ui.driver.Click(CIASayo::kDeleteCase);
    EXPECT_EQ(+rec->m_nCases, 50);
    EXPECT_EQ(+rec->m_aCases[49].m_dV, 5100.0) << "the 51st case moved up into the page";
    EXPECT_EQ(g.GetTextMatrix(51, 5), "5100.000");
    EXPECT_EQ(g.OutOfRangeAccesses(), 0);

    // Adding stops at 50.
    ui.driver.Click(CIASayo::kAddCase);
    EXPECT_EQ(+rec->m_nCases, 50);
    EXPECT_EQ(sheet.page.GetDlgItemText(CIASayo::kCountLabel), "50");
}

// Columns 10 and 11 show only for length mode 0 with protrusion 2.5. A different-length design or
// a protrusion of 0.0 hides them.
TEST_F(SayoTest, PileBodyColumnsShowForASingleLengthDesignWithAProtrusion) {
    struct Row {
        int lengthMode;
        double protrusion;
        bool shown;
    };
    for (const Row& row : {Row{0, 2.5, true}, Row{1, 2.5, false}, Row{0, 0.0, false}}) {
        rec->m_nLengthMode = static_cast<int16_t>(row.lengthMode);
        rec->m_aGroupProtrusion[0] = row.protrusion;
        LoadsSheet<CIASayo> sheet(rec.get());
        sheet.Open(ui);
        EXPECT_EQ(Grid().GetColHidden(10), !row.shown);
        EXPECT_EQ(Grid().GetColHidden(11), !row.shown);
    }
}

// On opening, the check column is set from m_nCaseBodyLoad, so only case 2 on row 3 is ticked.
TEST_F(SayoTest, ReopenedSheetShowsTheCasesWithLoadsTicked) {
    Cases(3);
    rec->m_nCaseBodyLoad[1] = 1;
    LoadsSheet<CIASayo> sheet(rec.get());
    sheet.Open(ui);
    CGridCtrl& g = Grid();
    EXPECT_FALSE(g.GetCellChecked(2, 10));
    EXPECT_TRUE(g.GetCellChecked(3, 10));
    EXPECT_FALSE(g.GetCellChecked(4, 10));
}

// The button in column 11 of row 2 opens the pile-body dialog on entry 0. The queued step runs
// inside that dialog, so each ClickCellButton returns after the step has clicked OK or Cancel.
TEST_F(SayoTest, PileBodyDialogOkSetsTheFlagAndCancelRestores) {
    Cases(2);
    rec->m_aGroupProtrusion[0] = 3.0;
    LoadsSheet<CIASayo> sheet(rec.get());
    sheet.Open(ui);
    CGridCtrl& g = Grid();

    // Cancel: the entry is as it was, whatever the dialog did.
    ui.services.Then([&] {
        ui.driver.Click(CIAKuiH::kAddLoad);
        ui.driver.EditCell(CIAKuiH::kGrid, 1, 1, "1.5");
        ui.driver.Click(IDCANCEL);
    });
    // Cancel leaves the count at 0, no tick and no modification, even though a load was added and
    // edited.
    ASSERT_TRUE(ui.driver.ClickCellButton(kGrid, 2, 11));
    EXPECT_EQ(+rec->m_aPileLoads[0].nCount, 0);
    EXPECT_FALSE(g.GetCellChecked(2, 10));
    EXPECT_FALSE(sheet.page.IsModified());

    // OK with two loads, one of them without P2: entered but not valid.
    auto enterLoad = [&](long row, const char* h1, const char* h2, const char* p1, const char* p2) {
        ui.driver.Click(CIAKuiH::kAddLoad);
        ui.driver.EditCell(CIAKuiH::kGrid, row, 1, h1);
        ui.driver.EditCell(CIAKuiH::kGrid, row, 2, h2);
        ui.driver.EditCell(CIAKuiH::kGrid, row, 3, p1);
        if (*p2)
            ui.driver.EditCell(CIAKuiH::kGrid, row, 4, p2);
    };
    ui.services.Then([&] {
        enterLoad(1, "0", "2", "10", "5");
        enterLoad(2, "1", "1", "8", "");
        ui.driver.Click(IDOK);
    });
    // OK stores both loads, but with one P2 missing the case's body-load flag stays 0 and its cell
    // stays unticked. The page is still modified.
    ASSERT_TRUE(ui.driver.ClickCellButton(kGrid, 2, 11));
    EXPECT_EQ(+rec->m_aPileLoads[0].nCount, 2);
    EXPECT_EQ(+rec->m_nCaseBodyLoad[0], 0);
    EXPECT_FALSE(g.GetCellChecked(2, 10));
    EXPECT_TRUE(sheet.page.IsModified());

    // Completing P2 makes the case carry its loads.
    ui.services.Then([&] {
        ui.driver.EditCell(CIAKuiH::kGrid, 2, 4, "0");
        ui.driver.Click(IDOK);
    });
    // 0 counts as entered, so load 2's P2 becomes 0.0 and the case now carries its loads.
    ASSERT_TRUE(ui.driver.ClickCellButton(kGrid, 2, 11));
    EXPECT_EQ(+rec->m_nCaseBodyLoad[0], 1);
    EXPECT_TRUE(g.GetCellChecked(2, 10));
    EXPECT_EQ(+rec->m_aPileLoads[0].adP[1][1], 0.0);
}

// H of case 2 is typed, then that case's pile-body dialog is closed with OK without any change.
// The earlier modification must survive.
TEST_F(SayoTest, UnchangedDialogOkKeepsEarlierEditsForApply) {
    Cases(2);
    LoadsSheet<CIASayo> sheet(rec.get());
    sheet.Open(ui);
    ASSERT_TRUE(ui.driver.EditCell(kGrid, 3, 6, "77"));
    ASSERT_TRUE(sheet.page.IsModified());
    ui.services.Then([&] { ui.driver.Click(IDOK); });
    ASSERT_TRUE(ui.driver.ClickCellButton(kGrid, 3, 11));
    EXPECT_TRUE(sheet.page.IsModified()) << "the H typed before still waits for Apply";
}

// Both header rows of V, H and M carry the unit of m_nUnitSI. The pile-body dialog's P1 and P2
// headers follow the same setting; that dialog is opened from case 1's button and then cancelled.
TEST_F(SayoTest, HeadersFollowTheStoredUnitSystem) {
    struct Row {
        int si;
        const char* v;
        const char* h;
        const char* m;
        const char* p1;
        const char* p2;
    };
    const Row rows[] = {
        {1, "Ｖ\n(kN)", "Ｈ\n(kN)", "Ｍ\n(kN･m)", "P1 (kN/m)", "P2 (kN/m)"},
        {0, "Ｖ\n(tf)", "Ｈ\n(tf)", "Ｍ\n(tf･m)", "P1 (tf/m)", "P2 (tf/m)"},
    };
    for (const Row& row : rows) {
        rec->m_nUnitSI = row.si;
        Cases(1);
        LoadsSheet<CIASayo> sheet(rec.get());
        sheet.Open(ui);
        CGridCtrl& g = Grid();
        for (long r : {0L, 1L}) {
            EXPECT_EQ(g.GetTextMatrix(r, 5), row.v);
            EXPECT_EQ(g.GetTextMatrix(r, 6), row.h);
            EXPECT_EQ(g.GetTextMatrix(r, 7), row.m);
        }
        EXPECT_EQ(g.GetMergedRange(1, 8), (CellRange{1, 8, 1, 9})) << "扱　い spans both treatments";
        std::string p1, p2;
        ui.services.Then([&] {
            CGridCtrl& d = ui.driver.Grid(CIAKuiH::kGrid);
            p1 = d.GetTextMatrix(0, 3);
            p2 = d.GetTextMatrix(0, 4);
            ui.driver.Click(IDCANCEL);
        });
        ASSERT_TRUE(ui.driver.ClickCellButton(kGrid, 2, 11));
        EXPECT_EQ(p1, row.p1);
        EXPECT_EQ(p2, row.p2);
    }
}

// With m_nStructure set to 1, direction 1 reads 断面 and direction 2 reads 延長, where the default
// record shows 直角 for direction 2.
TEST_F(SayoTest, RetainingWallDirectionWords) {
    rec->m_nStructure = 1;
    Cases(2);
    rec->m_aCases[1].m_nDirection = 2;
    LoadsSheet<CIASayo> sheet(rec.get());
    sheet.Open(ui);
    EXPECT_EQ(Grid().GetTextMatrix(2, 2), "断面");
    EXPECT_EQ(Grid().GetTextMatrix(3, 2), "延長");
}

// The spatial page shows V and Mz in the stored unit. A count of 60 exceeds its 50 rows, so row 51
// is numbered 50 and nothing beyond it is accessed. A count of 0 greys row 2 and shows 0 in the
// count label.
TEST_F(SayoTest, SpatialCasePageShowsAnEmptyGridInTheStoredUnits) {
    struct Row {
        int si;
        const char* v;
        const char* mz;
    };
    for (const Row& row : {Row{1, "Ｖ\n(kN)", "Ｍz\n(kN･m)"}, Row{0, "Ｖ\n(tf)", "Ｍz\n(tf･m)"}}) {
        rec->m_nUnitSI = row.si;
        rec->m_nSpatialCases = 60; // beyond the grid: no row is left white
        LoadsSheet<CIASayo1> sheet(rec.get());
        sheet.Open(ui);
        CGridCtrl& g = Grid();
        EXPECT_EQ(g.GetTextMatrix(0, 4), row.v);
        EXPECT_EQ(g.GetTextMatrix(1, 9), row.mz);
        EXPECT_EQ(g.GetTextMatrix(1, 10), "バネ\n");
        EXPECT_EQ(g.GetTextMatrix(51, 0), "50");
        EXPECT_EQ(g.OutOfRangeAccesses(), 0);
    }
    rec->m_nSpatialCases = 0;
    LoadsSheet<CIASayo1> sheet(rec.get());
    sheet.Open(ui);
    EXPECT_EQ(Grid().GetCell(CellProperty::BackColor, 2, 2), static_cast<long>(CKuiGrid::kGrey));
    EXPECT_EQ(sheet.page.GetDlgItemText(CIASayo1::kCountLabel), "0");
}

} // namespace
} // namespace zeko
