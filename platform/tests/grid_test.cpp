// The grid as the load-case and result pages drive it: event order of clicks and edits,
// cancellation and by-reference keys, drop-down lists, check boxes, merged headers, row-header
// clicks that select whole rows, keys, and writes outside the grid.
#include "platform/headless.hpp"

#include <gtest/gtest.h>

namespace zeko {
namespace {

constexpr int kGrid = 1044;

// The function-local static builds this template once; the grid it declares must use kGrid, the
// same id the message map and driver calls look up.
const DialogTemplate& GridTemplate() {
    static const DialogTemplate t{
        200, "作用力", {0, 0, 300, 200}, "ＭＳ Ｐゴシック", 9, {dlg::Grid(kGrid, {5, 5, 290, 180})}};
    return t;
}

// Records every grid event and answers as the test asks.
class GridPage : public CDialog {
  public:
    GridPage() : CDialog(GridTemplate()) {}
    const MessageMap* GetMessageMap() const override {
        // Built once and shared by every GridPage: each entry routes one grid event from control
        // kGrid to the member that logs it, after CDialog's own entries.
        static const MessageMap map = MessageMapBuilder<GridPage>(CDialog::ClassMessageMap())
                                          .GridMouseDown(kGrid, &GridPage::OnMouseDown)
                                          .GridBeforeRowColChange(kGrid, &GridPage::OnBeforeMove)
                                          .GridRowColChange(kGrid, &GridPage::OnMoved)
                                          .GridClick(kGrid, &GridPage::OnClick)
                                          .GridBeforeEdit(kGrid, &GridPage::OnBeforeEdit)
                                          .GridKeyPressEdit(kGrid, &GridPage::OnKeyPressEdit)
                                          .GridChangeEdit(kGrid, &GridPage::OnChangeEdit)
                                          .GridAfterEdit(kGrid, &GridPage::OnAfterEdit)
                                          .GridKeyDown(kGrid, &GridPage::OnKeyDown)
                                          .GridCellButtonClick(kGrid, &GridPage::OnButton)
                                          .GridBeforeScroll(kGrid, &GridPage::OnBeforeScroll)
                                          .Build();
        return &map;
    }
    // Dereferences the control without a check, so it is called only after page.Create() in SetUp
    // has succeeded.
    CGridCtrl& Grid() { return *GetDlgItemAs<CGridCtrl>(kGrid); }

    std::vector<std::string> log;
    // Tests set these flags to steer the handlers; all start false, so by default no handler
    // cancels or rewrites anything.
    bool cancelEdit = false, cancelMoveToCol10 = false, digitsOnly = false, enterAsRight = false,
         cancelScroll = false;
    // Starting values that tell "handler never ran" apart from real values; afterEditIndex starts
    // at -2 because -1 is the index the grid reports for typed text.
    float lastX = -1;
    std::string afterEditText;
    long afterEditIndex = -2;

  private:
    // x is compared with column 0's width in the same units, so with width 320 a press at x = 100
    // switches to row selection and a press further right switches back to free selection.
    void OnMouseDown(short, short, float x, float) {
        lastX = x;
        log.push_back("down");
        // A press on the number column selects whole rows.
        Grid().SetSelectionMode(x < Grid().GetColWidth(0) ? flexSelectionByRow : flexSelectionFree);
    }
    // Logs the target cell; only a move to column 10 is cancelled, and only while the flag is set.
    void OnBeforeMove(long, long, long nr, long nc, bool* cancel) {
        log.push_back("before" + std::to_string(nr) + "," + std::to_string(nc));
        if (cancelMoveToCol10 && nc == 10)
            *cancel = true;
    }
    void OnMoved() { log.push_back("moved"); }
    void OnClick() { log.push_back("click"); }
    // Writes the flag on every call, so clearing cancelEdit re-enables editing at once.
    void OnBeforeEdit(long r, long c, bool* cancel) {
        log.push_back("beforeEdit" + std::to_string(r) + "," + std::to_string(c));
        *cancel = cancelEdit;
    }
    // Replacing the key with 0 drops it: with "1a2" typed, only "12" reaches the cell.
    void OnKeyPressEdit(long, long, short* key) {
        if (digitsOnly && !(*key >= '0' && *key <= '9'))
            *key = 0;
    }
    void OnChangeEdit() { log.push_back("change"); }
    // Reads the grid while the event runs, so tests see the text and combo index as they are at
    // AfterEdit time.
    void OnAfterEdit(long r, long c) {
        log.push_back("afterEdit" + std::to_string(r) + "," + std::to_string(c));
        afterEditText = Grid().GetText();
        afterEditIndex = Grid().GetComboIndex();
    }
    // The original key is logged before the rewrite; the grid then acts on the rewritten key.
    void OnKeyDown(short* key, short) {
        log.push_back("key" + std::to_string(*key));
        if (enterAsRight && *key == VK_RETURN)
            *key = VK_RIGHT;
    }
    void OnButton(long r, long c) { log.push_back("button" + std::to_string(r) + "," + std::to_string(c)); }
    void OnBeforeScroll(long, long, long, long, bool* cancel) { *cancel = cancelScroll; }
};

class GridTest : public ::testing::Test {
  protected:
    HeadlessSession ui;
    GridPage page;
    CGridCtrl* g = nullptr;
    // Create must come before SetWindow and Grid(). The log is cleared last so that events raised
    // by the layout calls below do not count in any test.
    void SetUp() override {
        ASSERT_TRUE(page.Create());
        ui.driver.SetWindow(&page);
        g = &page.Grid();
        // The load-case layout: two header rows, the number column, a hidden column 1.
        g->SetRows(6);
        g->SetCols(12);
        g->SetFixedRows(2);
        // Column 0 is 320 wide, the same units as mouse x; width 0 hides column 1, so clicks and
        // keys land on column 2 instead.
        g->SetColWidth(0, 320);
        g->SetColWidth(1, 0);
        g->SetEditable(flexEDKbdMouse);
        // Column 11 gets a list, which gives its cells the button tested below; column 10 holds
        // check boxes.
        g->SetColComboList(11, "...");
        g->SetColDataType(10, flexDTBoolean);
        // Seed text that the edit tests check to show a cell left unchanged.
        g->SetTextMatrix(2, 5, "12.000");
        page.log.clear();
    }
};

// Each programmatic move raises one before/moved pair. The first pair names column 1 because the
// column is still the starting one when SetRow runs.
TEST_F(GridTest, ProgramMoveRaisesBeforeAndAfterEvents) {
    g->SetRow(3);
    g->SetCol(5);
    EXPECT_EQ(page.log, (std::vector<std::string>{"before3,1", "moved", "before3,5", "moved"}));
    page.cancelMoveToCol10 = true;
    g->SetCol(10);
    EXPECT_EQ(g->GetCol(), 5) << "a cancelled move leaves the current cell";
}

// One "change" per typed character: the three characters of "7.5" give three changes between
// beforeEdit and afterEdit.
TEST_F(GridTest, EditEventsInOrder) {
    ASSERT_TRUE(ui.driver.EditCell(kGrid, 2, 5, "7.5"));
    EXPECT_EQ(page.log, (std::vector<std::string>{"down", "before2,5", "moved", "click", "beforeEdit2,5",
                                                  "change", "change", "change", "afterEdit2,5"}));
    EXPECT_EQ(g->GetTextMatrix(2, 5), "7.5");
    EXPECT_EQ(page.afterEditText, "7.5") << "the cell holds the new text when AfterEdit runs";
}

TEST_F(GridTest, CancelledBeforeEditLeavesTheCellAsItWas) {
    page.cancelEdit = true;
    EXPECT_FALSE(ui.driver.EditCell(kGrid, 2, 5, "99"));
    EXPECT_EQ(g->GetTextMatrix(2, 5), "12.000");
    EXPECT_FALSE(g->IsEditing());
    EXPECT_EQ(std::count(page.log.begin(), page.log.end(), "afterEdit2,5"), 0);
}

// Typed text replaces the whole "12.000", so the cell holds just the digits that got through.
TEST_F(GridTest, KeyDroppedByReferenceNeverReachesTheCell) {
    page.digitsOnly = true;
    ASSERT_TRUE(ui.driver.EditCell(kGrid, 2, 5, "1a2"));
    EXPECT_EQ(g->GetTextMatrix(2, 5), "12");
}

TEST_F(GridTest, NotEditableGridOpensNoEditor) {
    g->SetEditable(flexEDNone);
    EXPECT_FALSE(ui.driver.EditCell(kGrid, 2, 5, "1"));
    EXPECT_EQ(g->GetTextMatrix(2, 5), "12.000");
}

// The list starting with '|' comes out editable with three items; the other is fixed with two. The
// pick is a zero-based index into those items.
TEST_F(GridTest, DropDownListsAndTheChosenIndex) {
    struct Case {
        const char* list;
        int pick;
        const char* text;
        bool editable;
    };
    for (Case c : {Case{"橋軸|直角", 1, "直角", false}, Case{"|常時|LV1地震時|その他|", 2, "その他", true}}) {
        g->SetComboList(c.list);
        ASSERT_TRUE(ui.driver.ChooseCellItem(kGrid, 3, 3, c.pick)) << c.list;
        EXPECT_EQ(g->GetTextMatrix(3, 3), c.text);
        EXPECT_EQ(page.afterEditIndex, c.pick);
        EXPECT_EQ(g->EditorFor(3, 3).editable, c.editable);
        EXPECT_EQ(g->EditorFor(3, 3).items.size(), c.editable ? 3u : 2u);
    }
    // Typed into an editable list: no index.
    ASSERT_TRUE(ui.driver.EditCell(kGrid, 3, 3, "地震時A"));
    EXPECT_EQ(page.afterEditIndex, -1);
    EXPECT_EQ(g->GetTextMatrix(3, 3), "地震時A");
}

// A click toggles the check through the edit events. Cancelling BeforeEdit stops the toggle, the
// text "0" reads as unchecked, and the Checked property sets the check directly.
TEST_F(GridTest, CheckBoxCellTogglesThroughEditEventsUnlessCancelled) {
    ui.driver.ClickCell(kGrid, 2, 10);
    EXPECT_TRUE(g->GetCellChecked(2, 10));
    page.cancelEdit = true;
    ui.driver.ClickCell(kGrid, 3, 10);
    EXPECT_FALSE(g->GetCellChecked(3, 10));
    g->SetTextMatrix(4, 10, "0");
    EXPECT_FALSE(g->GetCellChecked(4, 10));
    g->SetCell(CellProperty::Checked, 4, 10, 4, 10, 1);
    EXPECT_TRUE(g->GetCellChecked(4, 10));
}

TEST_F(GridTest, EllipsisButtonRaisesCellButtonClick) {
    ASSERT_TRUE(ui.driver.ClickCellButton(kGrid, 3, 11));
    EXPECT_EQ(page.log.back(), "button3,11");
    EXPECT_FALSE(ui.driver.ClickCellButton(kGrid, 3, 5)) << "a plain cell has no button";
}

// ColSel 11 is the last column, so row mode selects the whole row; a later click on a data column
// returns to free selection.
TEST_F(GridTest, PressOnTheNumberColumnSelectsTheWholeRow) {
    ui.driver.ClickCell(kGrid, 4, 0);
    EXPECT_LT(page.lastX, 320.0f) << "mouse positions are in twips";
    EXPECT_EQ(g->GetRow(), 4);
    EXPECT_EQ(g->GetCol(), 2) << "the hidden column is skipped";
    EXPECT_EQ(g->GetSelectionMode(), flexSelectionByRow);
    EXPECT_EQ(g->GetColSel(), 11);
    ui.driver.ClickCell(kGrid, 3, 5);
    EXPECT_EQ(g->GetSelectionMode(), flexSelectionFree);
}

// From column 5, Enter rewritten to Right gives 6; four Lefts step 5, 4, 3, 2, and column 1 is
// hidden.
TEST_F(GridTest, KeyChangedByTheHandlerIsTheOneTheGridActsOn) {
    ui.driver.ClickCell(kGrid, 2, 5);
    page.enterAsRight = true;
    ui.driver.GridKey(kGrid, VK_RETURN);
    EXPECT_EQ(g->GetCol(), 6);
    ui.driver.GridKey(kGrid, VK_LEFT);
    ui.driver.GridKey(kGrid, VK_LEFT);
    ui.driver.GridKey(kGrid, VK_LEFT);
    ui.driver.GridKey(kGrid, VK_LEFT);
    EXPECT_EQ(g->GetCol(), 2) << "left stops at the first visible scrollable column";
    ui.driver.GridKey(kGrid, VK_UP);
    EXPECT_EQ(g->GetRow(), 2) << "up stops below the header rows";
}

// UserScroll reports whether the scroll happened; 2 is the first top row below the two fixed rows.
TEST_F(GridTest, CancelledScrollKeepsTheTopRow) {
    page.cancelScroll = true;
    EXPECT_FALSE(g->UserScroll(4, 2));
    EXPECT_EQ(g->GetTopRow(), 2);
    page.cancelScroll = false;
    EXPECT_TRUE(g->UserScroll(4, 2));
    EXPECT_EQ(g->GetTopRow(), 4);
}

// In fixed-only mode, adjacent header cells with equal text merge across a row and down a column
// where merging is enabled. A block is read as {row1, col1, row2, col2}, e.g. (1,9) gives
// {1,8,1,9}.
TEST_F(GridTest, FixedHeaderCellsMergeByEqualText) {
    const char* row0[] = {"No\n",     "",           "荷重\n方向", "荷重状態\n", "浮力\n", "Ｖ\n(kN)",
                          "Ｈ\n(kN)", "Ｍ\n(kN･m)", "バネ\n",     "許容値\n",   "水平力", "水平力"};
    const char* row1[] = {"No\n",     "",           "荷重\n方向", "荷重状態\n", "浮力\n", "Ｖ\n(kN)",
                          "Ｈ\n(kN)", "Ｍ\n(kN･m)", "扱　い\n",   "扱　い\n",   "杭　体", "杭　体"};
    g->SetMergeCells(flexMergeFixedOnly);
    g->SetMergeRow(0, true);
    g->SetMergeRow(1, true);
    for (long c = 0; c < 12; ++c) {
        g->SetMergeCol(c, true);
        g->SetTextMatrix(0, c, row0[c]);
        g->SetTextMatrix(1, c, row1[c]);
    }
    g->SetTextMatrix(2, 6, "1.0");
    g->SetTextMatrix(2, 7, "1.0");
    struct Case {
        long r, c;
        CellRange block;
    };
    for (Case k : {Case{1, 0, {0, 0, 1, 0}},    // equal in both rows: merged down
                   Case{0, 8, {0, 8, 0, 8}},    // "バネ" stands alone
                   Case{1, 9, {1, 8, 1, 9}},    // "扱　い" spans two columns
                   Case{0, 11, {0, 10, 0, 11}}, // "水平力" over "杭　体", not merged down
                   Case{0, 1, {0, 1, 0, 1}},    // empty texts never merge
                   Case{2, 6, {2, 6, 2, 6}}}) { // data cells never merge in fixed-only mode
        EXPECT_EQ(g->GetMergedRange(k.r, k.c), k.block) << k.r << "," << k.c;
    }
}

// Header rows take the fixed alignment and data rows the column's; an alignment set on one cell
// through the current cell overrides the fixed one.
TEST_F(GridTest, HeaderCellsTakeTheFixedAlignmentAndDataCellsTheColumns) {
    g->SetColAlignment(3, flexAlignRightCenter);
    g->SetFixedAlignment(3, flexAlignCenterCenter);
    EXPECT_EQ(g->GetEffectiveAlignment(0, 3), flexAlignCenterCenter);
    EXPECT_EQ(g->GetEffectiveAlignment(2, 3), flexAlignRightCenter);
    g->SetRow(0);
    g->SetCol(3);
    g->SetCellAlignment(flexAlignLeftCenter); // a caption written through the current cell
    EXPECT_EQ(g->GetEffectiveAlignment(0, 3), flexAlignLeftCenter);
}

// Row 6 of rows 0..5, column 12 of columns 0..11, and a range reaching row 9 each count once;
// reads at -1 and SetRow(-1) add nothing.
TEST_F(GridTest, WritesOutsideTheGridAreIgnoredAndCounted) {
    g->SetTextMatrix(6, 0, "x");
    g->SetColWidth(12, 100);
    g->SetCell(CellProperty::BackColor, 2, 2, 9, 11, 0xC0C0C0);
    EXPECT_EQ(g->OutOfRangeAccesses(), 3);
    EXPECT_EQ(g->GetTextMatrix(-1, 0), "");
    g->SetRow(-1);
    EXPECT_EQ(g->GetText(), "") << "no current cell";
    EXPECT_EQ(g->OutOfRangeAccesses(), 3) << "-1 means no cell, not a fault";
}

// Shrinking to 4 rows drops rows 4 and 5, so growing back gives them empty, while row 2 keeps its
// text.
TEST_F(GridTest, ResizeKeepsTheCellsThatRemain) {
    g->SetTextMatrix(5, 11, "last");
    g->SetRows(4);
    g->SetRows(6);
    EXPECT_EQ(g->GetTextMatrix(2, 5), "12.000");
    EXPECT_EQ(g->GetTextMatrix(5, 11), "");
}

} // namespace
} // namespace zeko
