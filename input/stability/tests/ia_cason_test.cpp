// Page 仮想ケーソン in a headless sheet: widths and area from arrangements (grid, staggered with a
// deleted pile, none), defaults from the bearing input, wide widths kept visible, the strata grid
// rules, the calculation through the page against a hand-worked design, liquefaction not
// considered, counts from a damaged file and bit 0x200.
#include "input/stability/ia_cason.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "input/framework/edit_helpers.hpp"
#include "input/stability/tests/loads_sheet.hpp"

namespace zeko {
namespace {

using testing_loads::LoadsSheet;
// Short names for the not-entered marker and the strata grid's control ID.
constexpr double NE = kNotEntered;
constexpr int kGrid = CIACason::kStrataGrid;

// Every test starts from a reset record with steel pipes of diameter 1.0, liquefaction considered,
// and a centred 3 × 4 grid at 2.5 m.
class CasonTest : public ::testing::Test {
  protected:
    CasonTest() : rec(CDesignRecord::Create()) {
        ResetDesignRecord(rec.get());
        rec->m_nPileKind = kPileSteelPipe;
        rec->m_dDiameter = 1.0;
        rec->m_nNoLiquefaction = 0;
        Arrangement(3, 4, 2.5);
    }
    // A grid pattern of `axis` rows along the bridge axis and `perp` across, centred, spacing s.
    void Arrangement(int axis, int perp, double s) { Arrangement(axis, perp, s, s); }
    // Distances are centred on zero. Three rows at 2.5 give -2.5, 0 and 2.5, and four give -3.75,
    // -1.25, 1.25 and 3.75. Each row's pile count is the number of rows in the other direction.
    void Arrangement(int axis, int perp, double s, double sPerp) {
        rec->m_nPattern = 1;
        rec->m_nDeleted = 0;
        rec->m_nRowsAxis = static_cast<int16_t>(axis);
        rec->m_nRowsPerp = static_cast<int16_t>(perp);
        for (int i = 0; i < axis; ++i) {
            rec->m_aRowsAxis[i].dDistance = s * (i - (axis - 1) / 2.0);
            rec->m_aRowsAxis[i].nPiles = static_cast<int16_t>(perp);
        }
        for (int j = 0; j < perp; ++j) {
            rec->m_aRowsPerp[j].dDistance = sPerp * (j - (perp - 1) / 2.0);
            rec->m_aRowsPerp[j].nPiles = static_cast<int16_t>(axis);
        }
    }
    // Field order is thickness, cohesion, φ, wet weight, submerged weight and DE.
    void Stratum(int i, double t, double c, double phi, double wet, double sub, double de) {
        rec->m_aCaissonStrata[i] = CaissonStratum{t, c, phi, wet, sub, de};
    }
    // Reads the page control's text as shown, which is what the formatting expectations compare.
    std::string Edit(LoadsSheet<CIACason>& sheet, int id) { return sheet.page.GetDlgItemText(id); }
    CGridCtrl& Grid() { return ui.driver.Grid(kGrid); }
    CGridCtrl& Results() { return ui.driver.Grid(CIACason::kResultGrid); }

    HeadlessSession ui;
    std::unique_ptr<CDesignRecord> rec;
};

// Row spans of 5.0 m and 7.5 m plus one diameter give 6.0 × 8.5, minus twelve circles of π·1²/4.
// H-steel takes the bare spans, 5.0 × 7.5 = 37.5. Soil-cement adds the 1.2 column diameter: 6.2 ×
// 8.7, minus twelve circles of π·1.2²/4.
TEST_F(CasonTest, WidthsAndAreaFromTheArrangement) {
    const double pi = kPi;
    struct Row {
        const char* why;
        int kind;
        double b1, b2, ag;
    };
    const Row rows[] = {
        {"steel pipes D 1.0", kPileSteelPipe, 6.0, 8.5, 6.0 * 8.5 - 12 * pi / 4},
        {"H-steel: nothing added or deducted", kPileHSteel, 5.0, 7.5, 37.5},
        {"soil-cement: the column diameter", kPileSoilCement, 6.2, 8.7, 6.2 * 8.7 - 12 * pi * 1.2 * 1.2 / 4},
    };
    rec->m_dColumnDiameter = 1.2;
    for (const Row& row : rows) {
        rec->m_nPileKind = static_cast<int16_t>(row.kind);
        LoadsSheet<CIACason> sheet(rec.get());
        sheet.Open(ui);
        EXPECT_NEAR(+rec->m_dCaissonWidthX, row.b1, 1e-12) << row.why;
        EXPECT_NEAR(+rec->m_dCaissonWidthY, row.b2, 1e-12) << row.why;
        EXPECT_NEAR(+rec->m_dCaissonArea, row.ag, 1e-9) << row.why;
        EXPECT_EQ(Edit(sheet, CIACason::kWidthX), FormatEditValue(row.b1, "%6.3f")) << row.why;
        EXPECT_EQ(Edit(sheet, CIACason::kArea), FormatEditValue(row.ag, "%8.3f")) << row.why;
    }
    // 51 − 3π = 41.5752…, shown with three decimals.
    EXPECT_EQ(FormatEditValue(6.0 * 8.5 - 12 * pi / 4, "%8.3f"), "41.575");
}

// Axis rows at ±1.25 span 2.5, plus 1.0, giving 3.5. Perpendicular positions 1 to 3 span -3.75 to
// 1.25, i.e. 5.0 plus 1.0, giving 6.0. Three of the four piles remain for the deduction.
TEST_F(CasonTest, StaggeredPatternWithADeletedCornerPile) {
    // Two rows of a staggered pattern over four positions: piles at (1,1), (1,3), (2,2), (2,4);
    // the corner (2,4) is deleted, so the perpendicular width spans positions 1 to 3 only.
    Arrangement(2, 4, 2.5);
    rec->m_nPattern = 2;
    rec->m_aRowsAxis[0].nPiles = 2;
    rec->m_aRowsAxis[1].nPiles = 1;
    rec->m_nDeleted = 1;
    rec->m_aDeleted[0] = DeletedPile{2, 4};
    LoadsSheet<CIACason> sheet(rec.get());
    sheet.Open(ui);
    EXPECT_DOUBLE_EQ(+rec->m_dCaissonWidthX, 3.5);
    EXPECT_DOUBLE_EQ(+rec->m_dCaissonWidthY, 6.0);
    EXPECT_NEAR(+rec->m_dCaissonArea, 3.5 * 6.0 - 3 * kPi / 4, 1e-12);
}

// Each row damages a count. The page must not index past any table, must not call the input
// complete, and must not set the caisson bit even after Add and Calculate.
TEST_F(CasonTest, ArrangementWithoutPilesOrWithDamagedCountsLeavesEmptyWidths) {
    struct Row {
        const char* why;
        int axis, perp, deleted, strata;
    };
    const Row rows[] = {
        {"no piles", 0, 0, 0, 0},
        {"row count beyond the table", 45, 4, 0, 2},
        {"deleted count beyond its table", 3, 4, 99, 2},
        {"strata count beyond the grid", 3, 4, 0, 40},
        {"negative counts", -3, 4, -1, -5},
    };
    for (const Row& row : rows) {
        rec->m_nRowsAxis = static_cast<int16_t>(row.axis);
        rec->m_nRowsPerp = static_cast<int16_t>(row.perp);
        rec->m_nDeleted = static_cast<int16_t>(row.deleted);
        rec->m_nCaissonStrata = static_cast<int16_t>(row.strata);
        rec->m_dCaissonArea = 12.0;
        LoadsSheet<CIACason> sheet(rec.get());
        sheet.Open(ui);
        // The cases with no usable arrangement. Here the width shows empty, stays not entered, and
        // a previously stored area of 12.0 is left as it was.
        if (row.axis == 0 || row.axis > 30 || row.axis < 0 || row.deleted > 40 || row.deleted < 0) {
            EXPECT_EQ(Edit(sheet, CIACason::kWidthX), "") << row.why;
            EXPECT_EQ(+rec->m_dCaissonWidthX, NE) << row.why;
            EXPECT_EQ(+rec->m_dCaissonArea, 12.0) << "AG keeps its value: " << row.why;
        }
        EXPECT_EQ(Grid().OutOfRangeAccesses(), 0) << row.why;
        EXPECT_FALSE(CIACason::IsComplete(rec.get())) << row.why;
        ui.driver.Click(CIACason::kAddStratum);
        ui.driver.Click(CIACason::kCalculate);
        sheet.LeaveAndReturn(ui);
        EXPECT_EQ(+rec->m_nAnteiStatus & kAnteiCaisson, 0) << row.why;
        // The arrangement is restored before the next row, because Arrangement also resets the
        // deleted count to 0.
        Arrangement(3, 4, 2.5);
    }
}

// The bearing input holds water level 1.25 and bottom depth 2.0 while both caisson values start
// not entered. In these rows the bottom always takes 2.0, but the water level only for
// cast-in-place, soil-cement or negative friction 2.
TEST_F(CasonTest, DepthsDefaultFromTheBearingInput) {
    struct Row {
        const char* why;
        int kind;
        int negFriction;
        bool waterDefaults;
    };
    const Row rows[] = {
        {"steel pipe", kPileSteelPipe, 0, false},
        {"cast-in-place", kPileCastInPlace, 0, true},
        {"soil-cement", kPileSoilCement, 0, true},
        {"negative friction considered", kPileSteelPipe, 2, true},
    };
    rec->m_dColumnDiameter = 1.0;
    for (const Row& row : rows) {
        rec->m_nPileKind = static_cast<int16_t>(row.kind);
        rec->m_nNegFriction = static_cast<int16_t>(row.negFriction);
        rec->m_dBearingWaterLevel = 1.25;
        rec->m_dBearingBottomDepth = 2.0;
        rec->m_dCaissonWaterLevel = rec->m_dCaissonBottom = NE;
        LoadsSheet<CIACason> sheet(rec.get());
        sheet.Open(ui);
        EXPECT_EQ(+rec->m_dCaissonWaterLevel, row.waterDefaults ? 1.25 : NE) << row.why;
        EXPECT_EQ(+rec->m_dCaissonBottom, 2.0) << row.why;
        EXPECT_EQ(Edit(sheet, CIACason::kBottom), "2.000") << row.why;
    }
    // An entered value is kept.
    rec->m_dCaissonBottom = -0.5;
    LoadsSheet<CIACason> sheet(rec.get());
    sheet.Open(ui);
    EXPECT_EQ(+rec->m_dCaissonBottom, -0.5);
}

// Moving focus commits 150, and the area follows at 150 × 8.5 minus the twelve pile areas.
// Re-entering the page proposes 6.000 from the arrangement again.
TEST_F(CasonTest, AWideTypedWidthStaysVisibleUntilTheNextActivation) {
    LoadsSheet<CIACason> sheet(rec.get());
    sheet.Open(ui);
    ui.driver.SetText(CIACason::kWidthX, "150");
    ui.driver.Focus(CIACason::kWaterLevel);
    EXPECT_EQ(+rec->m_dCaissonWidthX, 150.0);
    EXPECT_NEAR(+rec->m_dCaissonArea, 150.0 * 8.5 - 12 * kPi / 4, 1e-9);
    EXPECT_TRUE(sheet.page.IsModified());
    sheet.LeaveAndReturn(ui);
    EXPECT_EQ(Edit(sheet, CIACason::kWidthX), "6.000");

    // A width over 99.999 m from a long arrangement is used by the calculation, so it shows.
    Arrangement(30, 4, 4.0);
    sheet.LeaveAndReturn(ui);
    EXPECT_EQ(+rec->m_dCaissonWidthX, 117.0);
    EXPECT_EQ(Edit(sheet, CIACason::kWidthX), "117.000");
}

// Stratum i sits on grid row i + 2. Column 2 is thickness, 3 cohesion, 4 φ, 5 wet weight and 7 DE.
TEST_F(CasonTest, StrataCellsAddAndDelete) {
    rec->m_nCaissonStrata = 3;
    Stratum(0, 3.0, 0, 30, 18, 9, 1.0);
    Stratum(1, 5.0, 20, 0, 16, 7, 0.5);
    Stratum(2, 10.0, 0, 35, 19, 10, 1.0);
    LoadsSheet<CIACason> sheet(rec.get());
    sheet.Open(ui);
    CGridCtrl& g = Grid();
    EXPECT_EQ(g.GetTextMatrix(3, 2), "5.000");
    EXPECT_EQ(g.GetTextMatrix(3, 3), "  20.00");

    struct Row {
        const char* why;
        long col;
        const char* typed;
        double stored;
    };
    // Each edit is made on grid row 3, the second stratum, and the stored value is checked after
    // it.
    const Row rows[] = {
        {"a minus sign never reaches the cell", 3, "-5", 5.0},
        {"a wet weight of 0 is refused", 5, "0", 16.0},
        {"a new friction angle", 4, "12.5", 12.5},
        {"an emptied cohesion", 3, "", NE},
    };
    for (const Row& row : rows) {
        ASSERT_TRUE(ui.driver.EditCell(kGrid, 3, row.col, row.typed)) << row.why;
        // The array is indexed by grid column. Columns 0 and 1 are placeholders.
        const double values[] = {NE,
                                 NE,
                                 rec->m_aCaissonStrata[1].dThickness,
                                 rec->m_aCaissonStrata[1].dCohesion,
                                 rec->m_aCaissonStrata[1].dPhi,
                                 rec->m_aCaissonStrata[1].dGammaWet};
        EXPECT_EQ(values[row.col], row.stored) << row.why;
    }
    // Row 6 lies below the three strata (rows 2 to 4), so it is grey and refuses edits.
    EXPECT_FALSE(ui.driver.EditCell(kGrid, 6, 2, "1.0")) << "a grey row is not edited";

    // Deleting needs the stratum selected by its number.
    ASSERT_TRUE(ui.driver.ClickCell(kGrid, 3, 2));
    ui.driver.Click(CIACason::kDeleteStratum);
    EXPECT_EQ(+rec->m_nCaissonStrata, 3);
    EXPECT_EQ(ui.services.Beeps(), 1);

    // Clicking the number column selects the stratum. The third stratum moves up, and the vacated
    // entry gets thickness not entered, DE back at 1.0, and a grey, empty grid row.
    ASSERT_TRUE(ui.driver.ClickCell(kGrid, 3, 0));
    ui.driver.Click(CIACason::kDeleteStratum);
    EXPECT_EQ(+rec->m_nCaissonStrata, 2);
    EXPECT_EQ(+rec->m_aCaissonStrata[1].dThickness, 10.0);
    EXPECT_EQ(+rec->m_aCaissonStrata[2].dThickness, NE);
    EXPECT_EQ(+rec->m_aCaissonStrata[2].dDE, 1.0);
    EXPECT_EQ(g.GetTextMatrix(3, 2), "10.000");
    EXPECT_EQ(g.GetTextMatrix(4, 2), "");
    EXPECT_EQ(g.GetCell(CellProperty::BackColor, 4, 2), static_cast<long>(CKuiGrid::kGrey));

    // Adding turns row 4 white again with the default DE shown as 1.000.
    ui.driver.Click(CIACason::kAddStratum);
    EXPECT_EQ(+rec->m_nCaissonStrata, 3);
    EXPECT_EQ(g.GetTextMatrix(4, 7), "1.000");
    EXPECT_EQ(g.GetCell(CellProperty::BackColor, 4, 2), 0);
    EXPECT_EQ(g.OutOfRangeAccesses(), 0);
}

TEST_F(CasonTest, TheWorkedDesignEnteredThroughThePageComputes) {
    // Two rows of three piles giving B1 4.0 and B2 6.0, support type 1, embedded 10 m below a
    // footing base 1.5 m deep; AG is typed over the proposed 24 - 6π/4.
    Arrangement(2, 3, 3.0, 2.5);
    rec->m_dEmbedLength = 10.0;
    rec->m_nBearingType = 1;
    LoadsSheet<CIACason> sheet(rec.get());
    sheet.Open(ui);
    // Focus moves away after typing so the edit is committed before the next step.
    auto type = [&](int id, const char* text) {
        ui.driver.SetText(id, text);
        ui.driver.Focus(CIACason::kCalculate);
    };
    EXPECT_EQ(Edit(sheet, CIACason::kWidthX), "4.000");
    EXPECT_EQ(Edit(sheet, CIACason::kWidthY), "6.000");
    EXPECT_EQ(Edit(sheet, CIACason::kArea), "19.288");
    type(CIACason::kArea, "20.0");
    type(CIACason::kWaterLevel, "2.0");
    type(CIACason::kBottom, "1.5");
    type(CIACason::kSoilWeight, "27.0");
    const char* strata[3][6] = {{"3.0", "0", "30", "18", "9", "1.0"},
                                {"5.0", "20", "", "16", "7", "0.5"},
                                {"10.0", "0", "35", "19", "10", "1.0"}};
    // Strata are added one at a time and filled cell by cell. The empty string skips the second
    // stratum's φ.
    for (int i = 0; i < 3; ++i) {
        ui.driver.Click(CIACason::kAddStratum);
        for (int c = 0; c < 6; ++c) {
            if (*strata[i][c]) {
                ASSERT_TRUE(ui.driver.EditCell(kGrid, i + 2, c + 2, strata[i][c]));
            }
        }
    }

    // φ of the second stratum is missing: 計算実行 does nothing.
    ui.driver.Click(CIACason::kCalculate);
    // The results grid still shows the stored zeros, so the calculation did not run.
    EXPECT_EQ(Results().GetTextMatrix(2, 1), "    0.00") << "the new design's stored results";
    EXPECT_EQ(+rec->m_aCaissonPush[0][0], 0.0);
    sheet.LeaveAndReturn(ui);
    EXPECT_EQ(+rec->m_nAnteiStatus & kAnteiCaisson, 0);
    // The area is typed again after the page was re-entered, so the calculation runs with 20.0.
    type(CIACason::kArea, "20.0");

    // φ = 0 fills the last gap in the strata.
    ASSERT_TRUE(ui.driver.EditCell(kGrid, 3, 4, "0"));
    ui.driver.Click(CIACason::kCalculate);
    // Two direction rows by three columns of results, checked as the page formats them.
    const char* expected[2][3] = {{" 1888.57", " 2832.85", " 2749.52"}, {" 2019.20", " 3028.80", " 2945.47"}};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(Results().GetTextMatrix(i + 2, j + 1), expected[i][j]) << i << "," << j;
    EXPECT_EQ(Results().GetTextMatrix(2, 0), "橋軸方向");
    EXPECT_EQ(Results().GetMergedRange(0, 2), (CellRange{0, 2, 0, 3})) << "地震時 spans both columns";

    // Complete input: leaving the page sets its bit.
    ui.driver.SelectPage(1);
    EXPECT_NE(+rec->m_nAnteiStatus & kAnteiCaisson, 0);
}

TEST_F(CasonTest, AReductionFactorThatCannotBeShownIsHeldAtTheOneShown) {
    // The cell shows 1.000 for a factor outside 0..999 or never entered; the record takes the
    // value shown, so the calculation uses what the engineer sees and a page that looks complete
    // does not lose its mark over a value nobody can see.
    rec->m_nCaissonStrata = 2;
    // A DE of 1500 lies outside 0..999, and the second stratum has none. Both must show 1.000, and
    // both are stored as 1.0.
    Stratum(0, 5.0, 10.0, 30.0, 18.0, 9.0, 1500.0);
    Stratum(1, 5.0, 10.0, 30.0, 18.0, 9.0, NE);
    LoadsSheet<CIACason> sheet(rec.get());
    sheet.Open(ui);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Grid().GetTextMatrix(2 + i, 7), "1.000") << i;
        EXPECT_EQ(+rec->m_aCaissonStrata[i].dDE, 1.0) << i;
    }
    EXPECT_TRUE(CIACason::AreStrataComplete(rec.get()));
}

// With liquefaction not considered, the DE column and the third result column turn grey while
// column 6 stays white. Edits there are refused, the stored 0.5 remains, and new strata come up
// grey too.
TEST_F(CasonTest, LiquefactionNotConsideredGreysTheReductionFactor) {
    rec->m_nNoLiquefaction = 1;
    rec->m_nCaissonStrata = 1;
    Stratum(0, 3.0, 0, 30, 18, 9, 0.5);
    LoadsSheet<CIACason> sheet(rec.get());
    sheet.Open(ui);
    EXPECT_EQ(Grid().GetCell(CellProperty::BackColor, 2, 7), static_cast<long>(CKuiGrid::kGrey));
    EXPECT_EQ(Grid().GetCell(CellProperty::BackColor, 2, 6), static_cast<long>(CKuiGrid::kWhite));
    EXPECT_EQ(Results().GetCell(CellProperty::BackColor, 2, 3), static_cast<long>(CKuiGrid::kGrey));
    EXPECT_FALSE(ui.driver.EditCell(kGrid, 2, 7, "0.8"));
    EXPECT_EQ(+rec->m_aCaissonStrata[0].dDE, 0.5);
    ui.driver.Click(CIACason::kAddStratum);
    EXPECT_EQ(Grid().GetCell(CellProperty::BackColor, 3, 7), static_cast<long>(CKuiGrid::kGrey));
}

// Structure 1 switches the two width labels to the section and run directions.
TEST_F(CasonTest, RetainingWallWidthLabels) {
    rec->m_nStructure = 1;
    LoadsSheet<CIACason> sheet(rec.get());
    sheet.Open(ui);
    EXPECT_EQ(Edit(sheet, CIACason::kLabelX), "断面方向幅 (m)：");
    EXPECT_EQ(Edit(sheet, CIACason::kLabelY), "延長方向幅 (m)：");
}

} // namespace
} // namespace zeko
