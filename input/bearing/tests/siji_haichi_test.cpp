// The page 杭配置 of the bearing sheet: the grid of each direction by length mode and slope, the
// one angle ② of a single-length design, angle ② fixed to angle ① in a different-length design,
// the ranges of the cells and the vertical piles' closed angle columns.
#include "input/bearing/tests/siji_fixture.hpp"

namespace zeko::siji_testing {
namespace {

// Page index 2 is passed as the start page, so the sheet opens on this page.
constexpr int kHaichiPage = 2;
constexpr int kAxis = CSijiHaichi::kGridAxis, kPerp = CSijiHaichi::kGridPerp;

// All 30 entries are filled. The first three give axis positions 2.5, 0 and −2.5, perpendicular
// positions 2, 0 and −2, and all angles 0. The perpendicular direction gets 3 rows or none.
void ThreeRows(CDesignRecord& r, bool perp) {
    for (int j = 0; j < 30; ++j) {
        r.m_aPileHeadsAxis[j].dPos = 2.5 - 2.5 * j;
        r.m_aPileHeadsAxis[j].dAngle = 0.0;
        r.m_aPileHeadsPerp[j].dPos = 2.0 - 2.0 * j;
        r.m_aPileHeadsPerp[j].dAngle = 0.0;
        r.m_aRakeAngleAxis[j] = 0.0;
        r.m_aRakeAngleCross[j] = 0.0;
    }
    r.m_nGroupRowsAxis = 3;
    r.m_nGroupRowsPerp = perp ? 3 : 0;
}

TEST_F(SijiSheetTest, ASingleLengthDesignHasOneAngleTwoForAllRows) {
    W().m_nLengthMode = 0;
    W().m_nRakedPile = 1;
    ThreeRows(W(), false);
    W().m_aRakeAngleAxis[2] = 7.0; // rows after the first follow the first
    auto sheet = MakeSheet(kHaichiPage);
    bool secondRowEdited = true, perpShown = true, rakedBox = false;
    std::string third;
    ui.services.Then([&] {
        perpShown = ui.driver.Item(kPerp).IsWindowVisible();
        rakedBox = ui.driver.Item(CSijiHaichi::kRakedBox).IsWindowEnabled();
        // Column 5 holds angle ②, and row 2 is the first pile row. Only that row can be edited.
        // Rows 3 and 4 follow it, so row 4 shows 5.000, and all three stored angles become 5.
        EXPECT_TRUE(ui.driver.EditCell(kAxis, 2, 5, "5"));
        secondRowEdited = ui.driver.EditCell(kAxis, 3, 5, "9");
        third = ui.driver.Grid(kAxis).GetTextMatrix(4, 5);
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_FALSE(perpShown);
    EXPECT_TRUE(rakedBox);
    EXPECT_FALSE(secondRowEdited);
    EXPECT_EQ(third, "5.000");
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(+W().m_aRakeAngleAxis[j], 5.0) << j;
    EXPECT_EQ(W().m_nSijiStatus & kSijiHaichi, kSijiHaichi);
}

TEST_F(SijiSheetTest, OnlyTheGridOfTheSlopeDirectionIsEditedWithItsOwnAngleRange) {
    // Each row gives the slope direction, the grid that can be edited, the closed grid, and
    // whether −3 is within the angle ② range. W() is reused across rows; ThreeRows rewrites the
    // positions and angles for each one.
    const struct {
        const char* why;
        int16_t slope;
        int grid, closed;
        bool minusThreeTaken;
    } rows[] = {
        {"perpendicular slope: angle ② from 0", 1, kPerp, kAxis, false},
        {"slope along the axis: angle ② from −90", 0, kAxis, kPerp, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.why);
        W().m_nLengthMode = 1;
        W().m_nSlopeDir = row.slope;
        W().m_nRakedPile = 1;
        ThreeRows(W(), true);
        auto sheet = MakeSheet(kHaichiPage);
        bool closedEnabled = true;
        std::string closedText = "?";
        ui.services.Then([&] {
            closedEnabled = ui.driver.Item(row.closed).IsWindowEnabled();
            closedText = ui.driver.Grid(row.closed).GetTextMatrix(2, 2);
            // −3 is taken only when the slope runs along the axis. Otherwise angle ② of row index
            // 1 stays 0.
            ui.driver.EditCell(row.grid, 3, 5, "-3");
            ui.driver.Click(IDOK);
        });
        EXPECT_EQ(sheet->DoModal(), IDOK);
        EXPECT_FALSE(closedEnabled);
        EXPECT_EQ(closedText, "");
        const double angle2 = row.slope == 1 ? +W().m_aRakeAngleCross[1] : +W().m_aRakeAngleAxis[1];
        EXPECT_EQ(angle2, row.minusThreeTaken ? -3.0 : 0.0);
    }
}

TEST_F(SijiSheetTest, AngleOneFixesAngleTwoInADifferentLengthDesign) {
    W().m_nLengthMode = 1;
    W().m_nSlopeDir = 0;
    W().m_nRakedPile = 1;
    ThreeRows(W(), false);
    // An angle ① of 4 fixes angle ② to it, so angle ② shows 4.000 and refuses edits. Once angle ①
    // is set to 0, angle ② takes the typed 2.
    W().m_aPileHeadsAxis[0].dAngle = 4.0;
    auto sheet = MakeSheet(kHaichiPage);
    std::string shown;
    bool editedWhileFixed = true, editedAfterZero = false;
    ui.services.Then([&] {
        shown = ui.driver.Grid(kAxis).GetTextMatrix(2, 5);
        editedWhileFixed = ui.driver.EditCell(kAxis, 2, 5, "2");
        ui.driver.EditCell(kAxis, 2, 4, "0");
        editedAfterZero = ui.driver.EditCell(kAxis, 2, 5, "2");
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(shown, "4.000");
    EXPECT_FALSE(editedWhileFixed);
    EXPECT_TRUE(editedAfterZero);
    EXPECT_EQ(+W().m_aPileHeadsAxis[0].dAngle, 0.0);
    EXPECT_EQ(+W().m_aRakeAngleAxis[0], 2.0);
}

TEST_F(SijiSheetTest, DistancesKeepTheirRangeAndVerticalPilesHaveNoAngles) {
    W().m_nLengthMode = 0;
    W().m_nRakedPile = 0;
    W().m_nStructure = 1;
    ThreeRows(W(), false);
    auto sheet = MakeSheet(kHaichiPage);
    bool angleEdited = true, rakedBox = true;
    std::string label, refusedShows;
    ui.services.Then([&] {
        // A distance of 1000 is refused, and the cell shows the previous 2.5 with four decimals,
        // as 2.5000. −999.9999 is taken at the edge of the range.
        ui.driver.EditCell(kAxis, 2, 2, "1000");
        refusedShows = ui.driver.Grid(kAxis).GetTextMatrix(2, 2);
        ui.driver.EditCell(kAxis, 3, 2, "-999.9999");
        angleEdited = ui.driver.EditCell(kAxis, 2, 4, "3");
        rakedBox = ui.driver.Item(CSijiHaichi::kRakedBox).IsWindowEnabled();
        label = ui.driver.Item(CSijiHaichi::kLabelAxis).GetWindowText();
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(sheet->DoModal(), IDOK);
    EXPECT_EQ(+W().m_aPileHeadsAxis[0].dPos, 2.5);
    EXPECT_EQ(refusedShows, "2.5000");
    EXPECT_EQ(+W().m_aPileHeadsAxis[1].dPos, -999.9999);
    EXPECT_FALSE(angleEdited);
    EXPECT_EQ(+W().m_aPileHeadsAxis[0].dAngle, 0.0);
    EXPECT_FALSE(rakedBox);
    EXPECT_EQ(label, "断　面　方　向");
}

} // namespace
} // namespace zeko::siji_testing
