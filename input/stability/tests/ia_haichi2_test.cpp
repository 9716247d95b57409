// Page 杭配置２ in a headless sheet: "---" for angles that do not apply, the single angle ② of a
// single-length design, the embedment-length column by design kind, the locked counts and the
// angle ① → ② rule of different-length designs, the distance edits, the notes and counts from
// files.
#include "input/stability/ia_haichi2.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/stability/tests/page_sheet.hpp"

namespace zeko {
namespace {

using testing_pages::PageSheet;
using P = CIAHaichi2;
// The fixture describes a design with 3 axis rows and 2 perpendicular rows, each with a distance
// and a pile count, and a first group length of 10. A test picks vertical piles or a raked design
// kind through Raked(lengthMode, slopeDir) before opening a PageSheet. It then edits or reads
// cells of the axis and perpendicular grids and checks the record's angle, distance, count and
// length arrays. In both grids the used rows start at grid row 2. EditCell and ClickCell return
// false when the cell refuses to open or take the cursor.
constexpr double NE = kNotEntered;
constexpr long kDist = P::kColDistance, kCount = P::kColCount, kA1 = P::kColAngle1, kA2 = P::kColAngle2,
               kLen = P::kColLength;

class Haichi2Test : public ::testing::Test {
  protected:
    Haichi2Test() : rec(CDesignRecord::Create()) {
        ResetDesignRecord(rec.get());
        rec->m_nRowsAxis = 3;
        rec->m_nRowsPerp = 2;
        // The axis rows lie at 2.5, 0 and −2.5 and the perpendicular rows at 1.25 and −1.25, each
        // 2.5 apart.
        for (int i = 0; i < 3; ++i) {
            rec->m_aRowsAxis[i].dDistance = 2.5 - 2.5 * i;
            rec->m_aRowsAxis[i].nPiles = 2;
        }
        for (int i = 0; i < 2; ++i) {
            rec->m_aRowsPerp[i].dDistance = 1.25 - 2.5 * i;
            rec->m_aRowsPerp[i].nPiles = 3;
        }
        rec->m_aGroupLength[0] = 10.0;
    }
    CGridCtrl& Axis() { return ui.driver.Grid(P::kGridAxis); }
    CGridCtrl& Perp() { return ui.driver.Grid(P::kGridPerp); }
    // lengthMode 0 is used for the single-length design and 1 for the different-length design.
    // slopeDir 0 puts the length groups in the axis grid and 1 in the perpendicular grid.
    void Raked(int lengthMode, int slopeDir) {
        rec->m_nRaked = 1;
        rec->m_nLengthMode = static_cast<int16_t>(lengthMode);
        rec->m_nSlopeDir = static_cast<int16_t>(slopeDir);
    }

    HeadlessSession ui;
    std::unique_ptr<CDesignRecord> rec;
};

TEST_F(Haichi2Test, VerticalPilesShowNoAnglesAnywhere) {
    rec->m_nRaked = 0;
    PageSheet<P> sheet(rec.get());
    sheet.Open(ui);
    EXPECT_EQ(Axis().GetRow(), -1) << "no current cell";
    for (int grid : {P::kGridAxis, P::kGridPerp}) {
        CGridCtrl& g = ui.driver.Grid(grid);
        // Only rows 2 up to 2 + used belong to the design: 3 in the axis grid, 2 in the
        // perpendicular grid.
        const long used = grid == P::kGridAxis ? 3 : 2;
        for (long row = 2; row < 2 + used; ++row) {
            for (long col : {kA1, kA2}) {
                EXPECT_EQ(g.GetTextMatrix(row, col), "---") << grid << ":" << row << "," << col;
                EXPECT_EQ(g.GetEffectiveAlignment(row, col), flexAlignCenterCenter);
                EXPECT_EQ(g.GetCell(CellProperty::BackColor, row, col), 0xC0C0C0);
            }
        }
        EXPECT_FALSE(ui.driver.EditCell(grid, 2, kA1, "5")) << grid;
        EXPECT_FALSE(ui.driver.EditCell(grid, 2, kA2, "5")) << grid;
        EXPECT_EQ(g.GetTextMatrix(2 + used, kDist), "") << "rows beyond the count are empty";
        EXPECT_EQ(g.GetCell(CellProperty::BackColor, 2 + used, kDist), 0xC0C0C0);
        EXPECT_EQ(g.OutOfRangeAccesses(), 0);
    }
    // Distances are shown with four decimals; lengths and angles are shown with three.
    EXPECT_EQ(Axis().GetTextMatrix(2, kDist), "2.5000");
    EXPECT_EQ(Axis().GetTextMatrix(4, kDist), "-2.5000");
    EXPECT_EQ(Perp().GetTextMatrix(3, kCount), "3");
    EXPECT_EQ(Axis().GetTextMatrix(2, kLen), "10.000");
    EXPECT_EQ(Axis().GetCell(CellProperty::BackColor, 2, kLen), 0x99FFFF);
    EXPECT_FALSE(ui.driver.EditCell(P::kGridAxis, 2, kLen, "12")) << "the length is never typed";
}

TEST_F(Haichi2Test, SingleLengthDesignHasOneAngle2TypedInTheFirstAxisRow) {
    Raked(0, 0);
    rec->m_aAngle2Axis[0] = 3.0;
    rec->m_aAngle2Axis[1] = 7.0; // older values give way to the design's one angle
    rec->m_aAngle2Perp[1] = 8.0;
    rec->m_aRowAngles[0][0] = -1000.0; // never entered
    PageSheet<P> sheet(rec.get());
    sheet.Open(ui);
    // Every axis and perpendicular row shows angle ② of the first axis row, 3.000, whatever its
    // own slot held.
    for (long row = 2; row < 5; ++row)
        EXPECT_EQ(Axis().GetTextMatrix(row, kA2), "3.000") << row;
    for (long row = 2; row < 4; ++row)
        EXPECT_EQ(Perp().GetTextMatrix(row, kA2), "3.000") << row;
    // Opening the page also writes the single angle back into the other slots, not only into the
    // display.
    EXPECT_EQ(+rec->m_aAngle2Perp[1], 3.0);
    EXPECT_EQ(+rec->m_aRowAngles[0][0], 0.0) << "an angle below -90 is shown as 0";
    EXPECT_EQ(Axis().GetTextMatrix(2, kA1), "0.000");
    // Only the first axis row's angle ② is white and editable; every other angle ② cell is grey.
    EXPECT_EQ(Axis().GetCell(CellProperty::BackColor, 2, kA2), 0);
    EXPECT_EQ(Axis().GetCell(CellProperty::BackColor, 3, kA2), 0xC0C0C0);
    EXPECT_EQ(Perp().GetCell(CellProperty::BackColor, 2, kA2), 0xC0C0C0);

    EXPECT_FALSE(ui.driver.EditCell(P::kGridAxis, 3, kA2, "4")) << "only the first axis row";
    EXPECT_FALSE(ui.driver.EditCell(P::kGridPerp, 2, kA2, "4"));
    // One edit spreads 4.5 into all three axis slots and both perpendicular slots, and redraws
    // those cells.
    ASSERT_TRUE(ui.driver.EditCell(P::kGridAxis, 2, kA2, "4.5"));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(+rec->m_aAngle2Axis[i], 4.5) << i;
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(+rec->m_aAngle2Perp[i], 4.5) << i;
    EXPECT_EQ(Axis().GetTextMatrix(4, kA2), "4.500");
    EXPECT_EQ(Perp().GetTextMatrix(3, kA2), "4.500");
    EXPECT_TRUE(sheet.page.IsModified());

    // Angle ② is positive; angle ① may lean either way.
    ASSERT_TRUE(ui.driver.EditCell(P::kGridAxis, 2, kA2, "-2"));
    EXPECT_EQ(+rec->m_aAngle2Axis[0], 4.5);
    EXPECT_EQ(Axis().GetTextMatrix(2, kA2), "4.500");
    ASSERT_TRUE(ui.driver.EditCell(P::kGridPerp, 3, kA1, "-12"));
    EXPECT_EQ(+rec->m_aRowAngles[1][1], -12.0);
    EXPECT_EQ(+rec->m_aAngle2Perp[1], 4.5) << "a single-length design keeps its angle ②";
    // 95 is refused for angle ① and the cell goes back to -12.000. Together with the -1000 shown
    // as 0 above, this bounds angle ① at ±90.
    ASSERT_TRUE(ui.driver.EditCell(P::kGridPerp, 3, kA1, "95"));
    EXPECT_EQ(+rec->m_aRowAngles[1][1], -12.0);
    EXPECT_EQ(Perp().GetTextMatrix(3, kA1), "-12.000");
}

TEST_F(Haichi2Test, EmbedmentLengthsByGroupInTheSlopeDirectionAndTheirRangeAcross) {
    struct Case {
        int slopeDir;
        bool axisGroups;
    };
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        Raked(1, c.slopeDir);
        rec->m_aGroupLength[0] = 12.0;
        rec->m_aGroupLength[1] = 10.5;
        rec->m_aGroupLength[2] = 15.0;
        PageSheet<P> sheet(rec.get());
        sheet.Open(ui);
        CGridCtrl& groups = c.axisGroups ? Axis() : Perp();
        CGridCtrl& across = c.axisGroups ? Perp() : Axis();
        const int groupRows = c.axisGroups ? 3 : 2;
        const int acrossRows = c.axisGroups ? 2 : 3;
        const char* lengths[] = {"12.000", "10.500", "15.000"};
        for (int i = 0; i < groupRows; ++i)
            EXPECT_EQ(groups.GetTextMatrix(2 + i, kLen), lengths[i]) << c.slopeDir;
        // The rows across the slope show the smallest to largest length over the groups in use.
        // With the slope along the axis, the 3 groups 12, 10.5 and 15 give 10.500～15.000. Along
        // the perpendicular only the first 2 groups count, 12 and 10.5, so the range is
        // 10.500～12.000.
        const std::string range = c.axisGroups ? "10.500～15.000" : "10.500～12.000";
        for (int i = 0; i < acrossRows; ++i) {
            EXPECT_EQ(across.GetTextMatrix(2 + i, kLen), range) << c.slopeDir;
            EXPECT_EQ(across.GetEffectiveAlignment(2 + i, kLen), flexAlignLeftCenter);
        }
        for (int i = 0; i < acrossRows; ++i) {
            const double stored = c.axisGroups ? +rec->m_aRowLengthPerp[i] : +rec->m_aRowLengthAxis[i];
            EXPECT_EQ(stored, 0.0) << "rows across the slope hold no length";
        }
        // Only the slope direction's angles can be edited; across it angle ② does not apply.
        EXPECT_EQ(across.GetCell(CellProperty::BackColor, 2, kA1), 0xC0C0C0);
        EXPECT_EQ(across.GetTextMatrix(2, kA2), "---");
        EXPECT_EQ(groups.GetTextMatrix(2, kA2), "0.000");
    }
}

TEST_F(Haichi2Test, AGroupWithoutLengthLeavesItsCellAndTheRangeEmpty) {
    Raked(1, 0);
    rec->m_aGroupLength[0] = 12.0;
    rec->m_aGroupLength[1] = NE;
    rec->m_aGroupLength[2] = 15.0;
    PageSheet<P> sheet(rec.get());
    sheet.Open(ui);
    EXPECT_EQ(Axis().GetTextMatrix(2, kLen), "12.000");
    // The missing length leaves both its own cell and the range empty, while the other groups
    // still show theirs.
    EXPECT_EQ(Axis().GetTextMatrix(3, kLen), "");
    EXPECT_EQ(Perp().GetTextMatrix(2, kLen), "") << "no range while a group's length is missing";
}

TEST_F(Haichi2Test, DifferentLengthDesignLocksCountsAndTiesAngle2ToANonZeroAngle1) {
    Raked(1, 0);
    PageSheet<P> sheet(rec.get());
    sheet.Open(ui);
    EXPECT_TRUE(ui.driver.Item(P::kNoteLocked).IsShown());
    EXPECT_FALSE(ui.driver.Item(P::kNoteSameAngles).IsShown());

    // A count cannot be typed, and an editor committed without keys changes nothing.
    ui.driver.EditCell(P::kGridAxis, 2, kCount, "7");
    EXPECT_EQ(+rec->m_aRowsAxis[0].nPiles, 2);
    EXPECT_EQ(Axis().GetTextMatrix(2, kCount), "2");
    EXPECT_FALSE(sheet.page.IsModified());

    // In a different-length design, a non-zero angle ① is copied into angle ② of the same row, and
    // that angle ② cell is then locked.
    ASSERT_TRUE(ui.driver.EditCell(P::kGridAxis, 2, kA1, "5"));
    EXPECT_EQ(+rec->m_aRowAngles[0][0], 5.0);
    EXPECT_EQ(+rec->m_aAngle2Axis[0], 5.0);
    EXPECT_EQ(Axis().GetTextMatrix(2, kA2), "5.000");
    EXPECT_FALSE(ui.driver.EditCell(P::kGridAxis, 2, kA2, "3")) << "angle ② follows angle ①";
    ASSERT_TRUE(ui.driver.EditCell(P::kGridAxis, 3, kA2, "3")) << "with angle ① = 0 angle ② is typed";
    EXPECT_EQ(+rec->m_aAngle2Axis[1], 3.0);
    EXPECT_EQ(+rec->m_aRowAngles[1][0], 0.0);
    EXPECT_FALSE(ui.driver.EditCell(P::kGridPerp, 2, kA1, "5")) << "across the slope no angle";
    EXPECT_TRUE(sheet.page.IsModified());
}

TEST_F(Haichi2Test, PerpendicularSlopeCarriesAngle2IntoTheAxisRows) {
    Raked(1, 1);
    rec->m_nGroupRowsPerp = 2;
    PageSheet<P> sheet(rec.get());
    sheet.Open(ui);
    // With the slope perpendicular, perpendicular row 1's angle ② is also written into axis slot
    // 1, which the axis grid shows only as "---".
    ASSERT_TRUE(ui.driver.EditCell(P::kGridPerp, 3, kA2, "6"));
    EXPECT_EQ(+rec->m_aAngle2Perp[1], 6.0);
    EXPECT_EQ(+rec->m_aAngle2Axis[1], 6.0) << "the axis rows, whose angle ② cannot be edited, follow";
    EXPECT_EQ(Axis().GetTextMatrix(3, kA2), "---");
}

TEST_F(Haichi2Test, DistanceAndCountEdits) {
    struct Case {
        long col;
        const char* typed;
        double distance;
        int count;
        std::string shown;
        bool modified;
    };
    // Row 0 holds 2.5 m and 2 piles before each edit.
    const std::vector<Case> cases = {
        {kDist, "", NE, 2, "", false}, // cleared: not entered, not a change
        {kDist, "1.25", 1.25, 2, "1.2500", true},
        {kDist, "-3", -3.0, 2, "-3.0000", true},
        {kDist, "1000", 2.5, 2, "2.5000", false},
        {kDist, "2.5", 2.5, 2, "2.5000", false},
        {kDist, "1..2", 2.5, 2, "2.5000", false},
        {kCount, "7", 2.5, 7, "7", true},
        {kCount, "0", 2.5, 0, "0", true},
        {kCount, "10000", 2.5, 2, "2", false},
        {kCount, "99999999999999999999", 2.5, 2, "2", false},
    };
    // Each case resets row 0 to 2.5 m and 2 piles. Refused input ("1000", "1..2", counts of 10000
    // and up) restores the old text without a change. Retyping the stored 2.5 is not a change
    // either, while an empty distance becomes not entered.
    for (const Case& c : cases) {
        rec->m_aRowsAxis[0].dDistance = 2.5;
        rec->m_aRowsAxis[0].nPiles = 2;
        PageSheet<P> sheet(rec.get());
        sheet.Open(ui);
        ASSERT_TRUE(ui.driver.EditCell(P::kGridAxis, 2, c.col, c.typed)) << c.typed;
        EXPECT_EQ(+rec->m_aRowsAxis[0].dDistance, c.distance) << c.typed;
        EXPECT_EQ(+rec->m_aRowsAxis[0].nPiles, c.count) << c.typed;
        EXPECT_EQ(Axis().GetTextMatrix(2, c.col), c.shown) << c.typed;
        EXPECT_EQ(sheet.page.IsModified(), c.modified) << c.typed;
    }
}

TEST_F(Haichi2Test, CursorStaysInTheUsedRowsAndEnterDoesNotOpenTheNextCell) {
    PageSheet<P> sheet(rec.get());
    sheet.Open(ui);
    CGridCtrl& g = Perp();
    // Grid row 4 would be the third perpendicular row, but the design has only two.
    EXPECT_FALSE(ui.driver.ClickCell(P::kGridPerp, 4, kDist)) << "beyond the two perpendicular rows";
    EXPECT_FALSE(ui.driver.ClickCell(P::kGridPerp, 2, kLen)) << "the length column takes no cursor";
    ASSERT_TRUE(ui.driver.ClickCell(P::kGridPerp, 3, kDist));
    ui.driver.GridKey(P::kGridPerp, VK_RETURN);
    EXPECT_EQ(g.GetCol(), kCount);
    EXPECT_EQ(g.GetEditable(), flexEDNone);
    ui.driver.GridKey(P::kGridPerp, VK_DOWN);
    EXPECT_EQ(g.GetRow(), 3);
}

TEST_F(Haichi2Test, NotesFollowTheDesignKindAndTheTitlesTheStructure) {
    struct Case {
        int lengthMode, structure;
        const char* axisTitle;
    };
    for (const Case c : {Case{0, 0, "橋　軸　方　向"}, Case{1, 1, "断　面　方　向"}}) {
        rec->m_nLengthMode = static_cast<int16_t>(c.lengthMode);
        rec->m_nStructure = c.structure;
        PageSheet<P> sheet(rec.get());
        sheet.Open(ui);
        // The single-length notes and the different-length notes are shown in turn. The
        // length-column note moves up into the space the hidden notes leave, or sits below the
        // depth note.
        const bool single = c.lengthMode == 0;
        for (int id : {P::kNoteSameAngles, P::kNotePositive})
            EXPECT_EQ(ui.driver.Item(id).IsShown(), single) << id;
        for (int id : {P::kNoteLocked, P::kNoteExample, P::kNoteDepth})
            EXPECT_EQ(ui.driver.Item(id).IsShown(), !single) << id;
        const Rect last = ui.driver.Item(P::kNoteLengthColumn).GetRect();
        const Rect example = ui.driver.Item(P::kNoteExample).GetRect();
        const Rect depth = ui.driver.Item(P::kNoteDepth).GetRect();
        if (single) {
            EXPECT_GT(last.y, example.y);
            EXPECT_LT(last.y, example.y + example.h) << "in the place the hidden notes leave";
            EXPECT_GE(last.y, ui.driver.Item(P::kNotePositive).GetRect().y +
                                  ui.driver.Item(P::kNotePositive).GetRect().h);
        } else {
            EXPECT_GT(last.y, depth.y + depth.h) << "below the last note of a different-length design";
        }
        EXPECT_EQ(ui.driver.Item(P::kTitleAxis).GetWindowText(), c.axisTitle);
        EXPECT_EQ(ui.driver.Item(P::kNoteAngle1).GetTextColor(), RGB(0, 0, 255));
    }
}

TEST_F(Haichi2Test, RowCountsFromFilesNeverReachBeyondTheTables) {
    for (int rows : {500, -3, 31}) {
        rec->m_nRowsAxis = static_cast<int16_t>(rows);
        rec->m_nRowsPerp = static_cast<int16_t>(rows);
        Raked(1, 0);
        PageSheet<P> sheet(rec.get());
        sheet.Open(ui);
        EXPECT_EQ(Axis().OutOfRangeAccesses(), 0) << rows;
        EXPECT_EQ(Perp().OutOfRangeAccesses(), 0) << rows;
        // Grid row 31 holds row index 29. It is in use for 31 rows, and 500 still leaves it in
        // use, while a negative count leaves it unused and grey.
        const long usedBack = rows < 0 ? 0xC0C0C0 : 0;
        EXPECT_EQ(Axis().GetCell(CellProperty::BackColor, 31, kDist), usedBack) << rows;
    }
}

} // namespace
} // namespace zeko
