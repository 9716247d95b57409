// The grid control of the input pages and result dialogs: rows and columns with fixed header
// rows and columns, cell texts, colours and alignment, widths and heights in twips, hidden rows
// and columns, merged header cells, editability with drop-down, editable drop-down, check-box
// and ellipsis-button cells, redraw, selection mode, and the events (with cancel and
// by-reference arguments) in the order a person's mouse and keys cause them.
#pragma once

#include "platform/window.hpp"

#include <map>
#include <string>
#include <vector>

namespace zeko {

// Cell alignments, as the pages pass them (1 left, 4 centre, 7 right).
enum GridAlign : int {
    flexAlignLeftTop = 0,
    flexAlignLeftCenter = 1,
    flexAlignLeftBottom = 2,
    flexAlignCenterTop = 3,
    flexAlignCenterCenter = 4,
    flexAlignCenterBottom = 5,
    flexAlignRightTop = 6,
    flexAlignRightCenter = 7,
    flexAlignRightBottom = 8,
    flexAlignGeneral = 9, // the default: numbers right, other texts left
};

// Settings of SetCell/GetCell over a range of cells.
enum class CellProperty : int {
    Text = 0,
    Alignment = 2,
    PictureAlignment = 4, // where a check box sits in its cell
    Checked = 5,          // 1 checked, 2 clear
    BackColor = 6,
    ForeColor = 7,
};

enum GridDataType : int { flexDTDefault = 0, flexDTBoolean = 11 };
enum GridMerge : int { flexMergeNever = 0, flexMergeFree = 1, flexMergeFixedOnly = 5 };
enum GridSelection : int { flexSelectionFree = 0, flexSelectionByRow = 1, flexSelectionByColumn = 2 };
enum GridEditable : int { flexEDNone = 0, flexEDKbd = 1, flexEDKbdMouse = 2 };

// Key codes the grid acts on.
enum : short {
    VK_BACK = 0x08,
    VK_TAB = 0x09,
    VK_RETURN = 0x0D,
    VK_ESCAPE = 0x1B,
    VK_SPACE = 0x20,
    VK_PRIOR = 0x21,
    VK_NEXT = 0x22,
    VK_END = 0x23,
    VK_HOME = 0x24,
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
    VK_DELETE = 0x2E,
    VK_F2 = 0x71,
};
// Shift state bits of key and mouse events.
enum : short { kShiftMask = 1, kCtrlMask = 2, kAltMask = 4 };

// A merged block of cells: rows r1..r2, columns c1..c2.
struct CellRange {
    long r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    friend bool operator==(const CellRange&, const CellRange&) = default;
};

class CGridCtrl : public CWnd {
  public:
    explicit CGridCtrl(int id = 0);

    static constexpr int kDefaultColWidth = 960;  // twips
    static constexpr int kDefaultRowHeight = 285; // twips
    static constexpr int kTwipsPerPixel = 15;     // at 96 dots per inch

    // Size. Changing it keeps the cells that remain; a current cell beyond the end moves in.
    long GetRows() const { return m_rows; }
    void SetRows(long rows);
    long GetCols() const { return m_cols; }
    void SetCols(long cols);
    long GetFixedRows() const { return m_fixedRows; }
    void SetFixedRows(long n);
    long GetFixedCols() const { return m_fixedCols; }
    void SetFixedCols(long n);

    // The current cell (-1: none). Setting it, by the program as by the user, raises
    // BeforeRowColChange (which may cancel) and then RowColChange.
    long GetRow() const { return m_row; }
    void SetRow(long row);
    long GetCol() const { return m_col; }
    void SetCol(long col);
    // The far corner of the selection (whole rows in row-selection mode).
    long GetRowSel() const { return m_rowSel; }
    long GetColSel() const { return m_colSel; }
    void Select(long row, long col, long rowSel = -1, long colSel = -1);
    std::vector<long> GetSelectedRows() const;

    // The current cell's text, colours and alignment.
    std::string GetText() const;
    void SetText(std::string_view text);
    COLORREF GetCellBackColor() const;
    void SetCellBackColor(COLORREF color);
    COLORREF GetCellForeColor() const;
    void SetCellForeColor(COLORREF color);
    int GetCellAlignment() const;
    void SetCellAlignment(int align);

    // Any cell by row and column, without moving the current cell.
    std::string GetTextMatrix(long row, long col) const;
    void SetTextMatrix(long row, long col, std::string_view text);
    // A property over the range r1..r2, c1..c2 (corners in any order); r2/c2 of -1 mean r1/c1.
    void SetCell(CellProperty what, long r1, long c1, long r2, long c2, long value);
    void SetCellText(long r1, long c1, long r2, long c2, std::string_view text);
    long GetCell(CellProperty what, long row, long col) const;
    // The alignment a cell is drawn with: its own, else its column's (the fixed alignment for
    // header cells).
    int GetEffectiveAlignment(long row, long col) const;
    // Check-box cells: checked when the text is neither empty, "0" nor "False".
    bool GetCellChecked(long row, long col) const;
    // Whether the cell shows a check box: the data cells of a Boolean column, and any cell
    // whose check state was set.
    bool HasCheckBox(long row, long col) const;

    // Back colour 0 is "the grid's default"; the renderer draws white cells and grey headers.
    COLORREF GetHighlightColor() const { return m_highlight; }
    void SetHighlightColor(COLORREF c) {
        m_highlight = c;
        Touch();
    }

    // Columns and rows.
    int GetColWidth(long col) const;
    void SetColWidth(long col, int twips);
    int GetRowHeight(long row) const;
    void SetRowHeight(long row, int twips);
    int GetColAlignment(long col) const;
    void SetColAlignment(long col, int align);
    int GetFixedAlignment(long col) const;
    void SetFixedAlignment(long col, int align);
    int GetColDataType(long col) const;
    void SetColDataType(long col, int type);
    bool GetColHidden(long col) const;
    void SetColHidden(long col, bool hidden);
    bool GetRowHidden(long row) const;
    void SetRowHidden(long row, bool hidden);
    // "..." gives every cell of the column an ellipsis button; a "|"-separated list a drop-down.
    std::string GetColComboList(long col) const;
    void SetColComboList(long col, std::string_view list);
    bool GetMergeRow(long row) const;
    void SetMergeRow(long row, bool merge);
    bool GetMergeCol(long col) const;
    void SetMergeCol(long col, bool merge);
    int GetMergeCells() const { return m_mergeMode; }
    void SetMergeCells(int mode) {
        m_mergeMode = mode;
        Touch();
    }
    // The block the cell belongs to under the merge rules (the cell itself when unmerged):
    // neighbours with equal, non-empty text merge along rows whose merge flag is set and then
    // down columns whose merge flag is set; mode 5 merges fixed cells only, 0 none.
    CellRange GetMergedRange(long row, long col) const;

    // Whole-grid settings.
    bool GetRedraw() const { return m_redraw; }
    void SetRedraw(bool on);
    int GetSelectionMode() const { return m_selectionMode; }
    void SetSelectionMode(int mode);
    int GetEditable() const { return m_editable; }
    void SetEditable(int mode) { m_editable = mode; }
    // The list of the cell editor: "a|b" a drop-down list, "|a|b" one the user may also type
    // into, "..." an ellipsis button; empty: the column's list, else a plain text editor.
    std::string GetComboList() const { return m_comboList; }
    void SetComboList(std::string_view list) { m_comboList = std::string(list); }
    // The entry chosen in the editor's list, -1 when the text was typed.
    long GetComboIndex() const { return m_comboIndex; }
    void SetComboIndex(long index);
    // The cell editor's text (while editing and in AfterEdit).
    std::string GetEditText() const { return m_editText; }
    void SetEditText(std::string_view text) { m_editText = std::string(text); }
    // Settings that only pass through the grid, by their number.
    void SetOption(int dispid, long value) { m_options[dispid] = value; }
    long GetOption(int dispid) const;

    // The first scrollable row and column shown.
    long GetTopRow() const { return m_topRow; }
    long GetLeftCol() const { return m_leftCol; }
    // The cell ShowCell last asked to bring into view (-1 before any), for the renderer.
    long GetShowRow() const { return m_showRow; }
    long GetShowCol() const { return m_showCol; }
    // Methods: bring a cell into view; repaint; clear (where 0 every cell, 1 scrollable cells;
    // what 0 texts and formats, 1 texts, 2 formats).
    void ShowCell(long row, long col);
    void Refresh();
    void Clear(int where = 0, int what = 0);

    // Twips from the grid's left (top) edge to column `col` (row `row`), hidden ones counting 0.
    long ColPos(long col) const;
    long RowPos(long row) const;

    bool IsEditing() const { return m_editing; }
    long EditRow() const { return m_editRow; }
    long EditCol() const { return m_editCol; }
    // The list entries of the editor for a cell (without a leading empty entry), whether the
    // user may type, and whether it is an ellipsis button.
    struct EditorKind {
        bool list = false;
        bool editable = true; // free text allowed
        bool ellipsis = false;
        bool checkBox = false;
        std::vector<std::string> items;
    };
    EditorKind EditorFor(long row, long col) const;

    // Out-of-range row or column arguments are ignored (setters) or answered with defaults
    // (getters); this counts them, so tests can catch a page that writes past its grid.
    int OutOfRangeAccesses() const { return m_outOfRange; }

    // ---- User actions, in the event order of a real grid. The headless driver and the Qt
    // binding call these; pages never do.
    // Mouse press, move and click on a cell: MouseDown, then the move (BeforeRowColChange,
    // RowColChange), MouseUp, Click. A press in a fixed column of a data row moves to the row's
    // first scrollable column and, in row-selection mode, selects the whole row. A check-box
    // cell of an editable grid toggles (BeforeEdit may cancel; AfterEdit follows).
    // The press position (twips from the grid's corner) goes to MouseDown; -1 means the middle
    // of the cell.
    void UserClickCell(long row, long col, short button = 1, short shift = 0, float xTwips = -1,
                       float yTwips = -1);
    void UserDblClickCell(long row, long col);
    // Opens the cell editor on the current cell: false when the grid is not editable there or
    // BeforeEdit cancelled.
    bool UserBeginEdit();
    // A character typed into the open editor: KeyPressEdit (a handler may drop it by setting
    // the key to 0 or change it), then ChangeEdit.
    bool UserEditChar(char32_t ch);
    // Replaces the editor's text as typed (one ChangeEdit); for the Qt editor's final text.
    void UserSetEditText(std::string_view text);
    // Picks entry `index` of the editor's list.
    bool UserChooseListItem(int index);
    // Closes the editor: the cell takes its text, then AfterEdit.
    void UserCommitEdit();
    // Closes the editor without taking its text (Esc).
    void UserCancelEdit();
    // A key pressed while no editor is open: KeyDown (the handler may swallow it by setting 0 or
    // change it), the grid's own move for arrows, Tab and Enter-as-set, then KeyUp.
    void UserKeyDown(short key, short shift = 0);
    // The ellipsis button of the current cell: CellButtonClick.
    bool UserClickCellButton();
    // Scrolling: BeforeScroll may cancel.
    bool UserScroll(long topRow, long leftCol);

    // Raises an event to the parent dialog's table. Returns the (possibly changed) arguments.
    void FireEvent(GridEventArgs& args);

  private:
    struct Cell {
        std::string text;
        COLORREF back = 0;
        COLORREF fore = 0;
        int align = -1;
        int pictureAlign = -1;
    };
    struct ColInfo {
        int width = -1;
        int align = -1;
        int fixedAlign = -1;
        int dataType = 0;
        bool hidden = false;
        bool merge = false;
        std::string comboList;
    };
    struct RowInfo {
        int height = -1;
        bool hidden = false;
        bool merge = false;
    };

    bool ValidCell(long row, long col) const { return row >= 0 && row < m_rows && col >= 0 && col < m_cols; }
    bool CheckCell(long row, long col) const;
    bool CheckCol(long col) const;
    bool CheckRow(long row) const;
    // The range of SetCell: r2/c2 of -1 become r1/c1, both corners are checked, then ordered so
    // that r1 <= r2 and c1 <= c2. False when a corner is outside the grid.
    bool OrderRange(long& r1, long& c1, long& r2, long& c2) const;
    Cell* CellAt(long row, long col);
    const Cell* CellAt(long row, long col) const;
    void Resize(long rows, long cols);
    bool MoveTo(long row, long col);
    void Touch();
    bool MergeAllowed(long row, long col) const;
    long FirstScrollableCol() const;
    // The next visible column after (before) `col` inside the scrollable area, or -1.
    long NextVisibleCol(long col, int step) const;
    long NextVisibleRow(long row, int step) const;

    long m_rows = 2, m_cols = 2, m_fixedRows = 1, m_fixedCols = 1;
    long m_row = 1, m_col = 1, m_rowSel = 1, m_colSel = 1;
    long m_topRow = 1, m_leftCol = 1;
    std::vector<Cell> m_cells;
    std::vector<ColInfo> m_colInfo;
    std::vector<RowInfo> m_rowInfo;
    COLORREF m_highlight = RGB(0, 0, 128);
    bool m_redraw = true;
    bool m_dirty = false;
    int m_selectionMode = 0;
    int m_mergeMode = 0;
    int m_editable = 0;
    std::string m_comboList;
    long m_comboIndex = -1;
    std::string m_editText;
    bool m_editing = false;
    long m_editRow = -1, m_editCol = -1;
    std::map<int, long> m_options;
    std::map<std::pair<long, long>, int> m_checked; // check states of cells outside Boolean columns
    long m_showRow = -1, m_showCol = -1;
    mutable int m_outOfRange = 0;
};

} // namespace zeko
