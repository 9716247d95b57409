// The grid model: cells, rows and columns, merging, the cell editor and the user actions that
// raise the grid's events.
#include "platform/grid.hpp"

#include "platform/utf16.hpp"

#include <algorithm>

namespace zeko {

namespace {

// Every text except empty, "0", "False" and "false" counts as checked; for example "True", "1" and
// "no" all read as checked.
bool TextMeansChecked(const std::string& t) {
    return !(t.empty() || t == "0" || t == "False" || t == "false");
}

} // namespace

// Resize runs with the member defaults, so the cell store and the row and column info match the
// declared size before any other call.
CGridCtrl::CGridCtrl(int id) : CWnd(ControlKind::Grid, id) {
    Resize(m_rows, m_cols);
}

// ---- Bounds

bool CGridCtrl::CheckCell(long row, long col) const {
    // A failed check returns false to the caller, which then skips the access; the failure is also
    // counted in m_outOfRange.
    if (ValidCell(row, col))
        return true;
    if (row != -1 && col != -1)
        ++m_outOfRange; // -1 is "no current cell", not a page fault
    return false;
}

// Unlike CheckCell, a column or row of -1 is counted here like any other value out of range.
bool CGridCtrl::CheckCol(long col) const {
    if (col >= 0 && col < m_cols)
        return true;
    ++m_outOfRange;
    return false;
}

bool CGridCtrl::CheckRow(long row) const {
    if (row >= 0 && row < m_rows)
        return true;
    ++m_outOfRange;
    return false;
}

// Cells are stored row by row at row * m_cols + col; with 5 columns, cell (2,3) is at index 13. An
// invalid cell gives nullptr.
CGridCtrl::Cell* CGridCtrl::CellAt(long row, long col) {
    return CheckCell(row, col) ? &m_cells[static_cast<std::size_t>(row * m_cols + col)] : nullptr;
}

const CGridCtrl::Cell* CGridCtrl::CellAt(long row, long col) const {
    return CheckCell(row, col) ? &m_cells[static_cast<std::size_t>(row * m_cols + col)] : nullptr;
}

// An option that was never set reads as 0.
long CGridCtrl::GetOption(int dispid) const {
    auto it = m_options.find(dispid);
    return it == m_options.end() ? 0 : it->second;
}

// While redraw is off, a change is only noted in m_dirty; SetRedraw(true) or Refresh reports it
// later.
void CGridCtrl::Touch() {
    if (m_redraw)
        Changed(Change::Grid);
    else
        m_dirty = true;
}

// ---- Size

void CGridCtrl::Resize(long rows, long cols) {
    // Surviving cells are moved to their new row-major places; when 4 columns shrink to 3, old
    // cell (1,2) at index 6 moves to 1*3+2 = 5. Cells beyond the smaller bounds are dropped, and
    // new ones start default-constructed.
    std::vector<Cell> cells(static_cast<std::size_t>(rows * cols));
    for (long r = 0; r < std::min(rows, m_rows); ++r) {
        for (long c = 0; c < std::min(cols, m_cols); ++c) {
            std::size_t from = static_cast<std::size_t>(r * m_cols + c);
            // The old store can be shorter than m_rows * m_cols; in the constructor it is still
            // empty, so nothing is copied.
            if (from < m_cells.size())
                cells[static_cast<std::size_t>(r * cols + c)] = std::move(m_cells[from]);
        }
    }
    m_cells = std::move(cells);
    m_rows = rows;
    m_cols = cols;
    // Existing column and row entries keep their settings; added ones are default-constructed.
    m_colInfo.resize(static_cast<std::size_t>(cols));
    m_rowInfo.resize(static_cast<std::size_t>(rows));
    m_fixedRows = std::min(m_fixedRows, rows);
    m_fixedCols = std::min(m_fixedCols, cols);
    // The current cell is pulled into range; once either count is 0, both coordinates become -1,
    // meaning no current cell.
    if (m_row >= rows)
        m_row = rows - 1;
    if (m_col >= cols)
        m_col = cols - 1;
    if (m_row < 0 || m_col < 0)
        m_row = m_col = -1;
    // With 0 rows or 0 columns, the selection end drops to -1 as well.
    m_rowSel = std::min(m_rowSel, rows - 1);
    m_colSel = std::min(m_colSel, cols - 1);
    // An edit whose cell no longer exists is dropped without writing back and without AfterEdit.
    if (m_editing && (m_editRow >= rows || m_editCol >= cols))
        m_editing = false;
    Touch();
}

void CGridCtrl::SetRows(long rows) {
    // A negative count is refused and counted. Zero is allowed and leaves the grid with no current
    // cell.
    if (rows < 0) {
        ++m_outOfRange;
        return;
    }
    Resize(rows, m_cols);
}

void CGridCtrl::SetCols(long cols) {
    if (cols < 0) {
        ++m_outOfRange;
        return;
    }
    Resize(m_rows, cols);
}

void CGridCtrl::SetFixedRows(long n) {
    // n may equal the row count, which makes every row fixed.
    if (n < 0 || n > m_rows) {
        ++m_outOfRange;
        return;
    }
    m_fixedRows = n;
    // The top row is pushed past the fixed rows, so scrolling never starts inside them.
    m_topRow = std::max(m_topRow, n);
    Touch();
}

void CGridCtrl::SetFixedCols(long n) {
    if (n < 0 || n > m_cols) {
        ++m_outOfRange;
        return;
    }
    m_fixedCols = n;
    m_leftCol = std::max(m_leftCol, n);
    Touch();
}

// ---- Current cell

bool CGridCtrl::MoveTo(long row, long col) {
    // Moving to the cell that is already current returns true and fires no events.
    if (row == m_row && col == m_col)
        return true;
    // A pending edit is committed first, so its AfterEdit comes before BeforeRowColChange.
    if (m_editing)
        UserCommitEdit();
    // A handler may end the control; each check of the token after FireEvent returns before any
    // member is used again.
    std::weak_ptr<bool> alive = AliveToken();
    GridEventArgs before;
    before.kind = GridEvent::BeforeRowColChange;
    before.oldRow = m_row;
    before.oldCol = m_col;
    before.newRow = row;
    before.newCol = col;
    FireEvent(before);
    // A handler vetoes the move by setting cancel, and the current cell then stays where it was.
    if (alive.expired() || before.cancel)
        return false;
    // A handler may have resized the grid.
    if (row >= m_rows || col >= m_cols)
        return false;
    m_row = row;
    m_col = col;
    // A move shrinks the selection to the new cell.
    m_rowSel = row;
    m_colSel = col;
    Touch();
    GridEventArgs after;
    after.kind = GridEvent::RowColChange;
    after.row = row;
    after.col = col;
    // RowColChange fires after the state is set, so its handlers read the new position.
    FireEvent(after);
    return true;
}

void CGridCtrl::SetRow(long row) {
    if (row < -1 || row >= m_rows) {
        ++m_outOfRange;
        return;
    }
    // SetRow(-1) keeps the column. Otherwise a missing column becomes 0: with no current cell,
    // SetRow(3) moves to (3,0).
    MoveTo(row, row < 0 ? m_col : (m_col < 0 ? 0 : m_col));
}

void CGridCtrl::SetCol(long col) {
    if (col < -1 || col >= m_cols) {
        ++m_outOfRange;
        return;
    }
    MoveTo(col < 0 ? m_row : (m_row < 0 ? 0 : m_row), col);
}

void CGridCtrl::Select(long row, long col, long rowSel, long colSel) {
    // The anchor must be a valid cell. The far corner is clamped to the last row and column, and a
    // negative value means the anchor itself: on 10 rows, Select(2,1,99,-1) gives rowSel 9 and
    // colSel 1.
    if (!CheckCell(row, col))
        return;
    // If a handler cancels the move, the selection is left as it was.
    if (!MoveTo(row, col))
        return;
    m_rowSel = rowSel < 0 ? row : std::min(rowSel, m_rows - 1);
    m_colSel = colSel < 0 ? col : std::min(colSel, m_cols - 1);
    Touch();
}

std::vector<long> CGridCtrl::GetSelectedRows() const {
    // The rows lie between the current row and the selection row, both included: m_row 5 with
    // m_rowSel 2 gives {2,3,4,5}. The result is empty when there is no current cell.
    std::vector<long> rows;
    if (m_row < 0 || m_rowSel < 0)
        return rows;
    for (long r = std::min(m_row, m_rowSel); r <= std::max(m_row, m_rowSel); ++r)
        rows.push_back(r);
    return rows;
}

std::string CGridCtrl::GetText() const {
    // The current-cell accessors go through CellAt. With no current cell, reads give an empty
    // string or 0, and writes do nothing.
    const Cell* c = CellAt(m_row, m_col);
    return c ? c->text : std::string();
}

void CGridCtrl::SetText(std::string_view text) {
    if (Cell* c = CellAt(m_row, m_col)) {
        c->text = std::string(text);
        Touch();
    }
}

COLORREF CGridCtrl::GetCellBackColor() const {
    const Cell* c = CellAt(m_row, m_col);
    return c ? c->back : 0;
}

void CGridCtrl::SetCellBackColor(COLORREF color) {
    if (Cell* c = CellAt(m_row, m_col)) {
        c->back = color;
        Touch();
    }
}

COLORREF CGridCtrl::GetCellForeColor() const {
    const Cell* c = CellAt(m_row, m_col);
    return c ? c->fore : 0;
}

void CGridCtrl::SetCellForeColor(COLORREF color) {
    if (Cell* c = CellAt(m_row, m_col)) {
        c->fore = color;
        Touch();
    }
}

int CGridCtrl::GetCellAlignment() const {
    // A negative cell alignment means unset, and the column's alignment is used instead. Unlike
    // GetEffectiveAlignment, fixed alignment is never consulted here.
    const Cell* c = CellAt(m_row, m_col);
    return c && c->align >= 0 ? c->align
                              : (m_col >= 0 && m_col < m_cols ? GetColAlignment(m_col) : flexAlignGeneral);
}

void CGridCtrl::SetCellAlignment(int align) {
    if (Cell* c = CellAt(m_row, m_col)) {
        c->align = align;
        Touch();
    }
}

// ---- Any cell

std::string CGridCtrl::GetTextMatrix(long row, long col) const {
    const Cell* c = CellAt(row, col);
    return c ? c->text : std::string();
}

void CGridCtrl::SetTextMatrix(long row, long col, std::string_view text) {
    if (Cell* c = CellAt(row, col)) {
        c->text = std::string(text);
        Touch();
    }
}

bool CGridCtrl::OrderRange(long& r1, long& c1, long& r2, long& c2) const {
    // A negative end means a single cell. Both corners must be valid before they are put in order:
    // (5,3,2,-1) becomes (2,3,5,3).
    if (r2 < 0)
        r2 = r1;
    if (c2 < 0)
        c2 = c1;
    if (!CheckCell(r1, c1) || !CheckCell(r2, c2))
        return false;
    if (r1 > r2)
        std::swap(r1, r2);
    if (c1 > c2)
        std::swap(c1, c2);
    return true;
}

void CGridCtrl::SetCell(CellProperty what, long r1, long c1, long r2, long c2, long value) {
    if (!OrderRange(r1, c1, r2, c2))
        return;
    // The same value goes into every cell of the range, followed by a single Touch.
    for (long r = r1; r <= r2; ++r) {
        for (long c = c1; c <= c2; ++c) {
            Cell& cell = m_cells[static_cast<std::size_t>(r * m_cols + c)];
            switch (what) {
            case CellProperty::Text:
                // The number is stored as decimal text, and GetCell reads it back with atol.
                cell.text = std::to_string(value);
                break;
            case CellProperty::Alignment:
                cell.align = static_cast<int>(value);
                break;
            case CellProperty::PictureAlignment:
                cell.pictureAlign = static_cast<int>(value);
                break;
            case CellProperty::Checked:
                // In boolean columns, 1 writes "1" and any other value writes "0". In other
                // columns the value is kept as given, and only 1 later reads as checked.
                if (GetColDataType(c) == flexDTBoolean)
                    cell.text = value == 1 ? "1" : "0";
                else
                    m_checked[{r, c}] = static_cast<int>(value);
                break;
            case CellProperty::BackColor:
                cell.back = static_cast<COLORREF>(value);
                break;
            case CellProperty::ForeColor:
                cell.fore = static_cast<COLORREF>(value);
                break;
            }
        }
    }
    Touch();
}

void CGridCtrl::SetCellText(long r1, long c1, long r2, long c2, std::string_view text) {
    if (!OrderRange(r1, c1, r2, c2))
        return;
    for (long r = r1; r <= r2; ++r) {
        for (long c = c1; c <= c2; ++c)
            m_cells[static_cast<std::size_t>(r * m_cols + c)].text = std::string(text);
    }
    Touch();
}

long CGridCtrl::GetCell(CellProperty what, long row, long col) const {
    const Cell* cell = CellAt(row, col);
    if (!cell)
        return 0;
    switch (what) {
    case CellProperty::Text:
        // atol reads leading digits only: "12abc" gives 12, and text that is not numeric gives 0.
        return std::atol(cell->text.c_str());
    case CellProperty::Alignment:
        return cell->align >= 0 ? cell->align : GetColAlignment(col);
    case CellProperty::PictureAlignment:
        return cell->pictureAlign;
    case CellProperty::Checked:
        // The result is 1 for checked and 2 otherwise, the same values a click stores in
        // m_checked.
        return GetCellChecked(row, col) ? 1 : 2;
    case CellProperty::BackColor:
        return static_cast<long>(cell->back);
    case CellProperty::ForeColor:
        return static_cast<long>(cell->fore);
    }
    return 0;
}

int CGridCtrl::GetEffectiveAlignment(long row, long col) const {
    const Cell* cell = CellAt(row, col);
    if (!cell)
        return flexAlignGeneral;
    if (cell->align >= 0)
        return cell->align;
    // Without an alignment of its own, a cell in a fixed row or fixed column takes the fixed
    // alignment, which falls back to the column alignment; other cells take the column alignment.
    return row < m_fixedRows || col < m_fixedCols ? GetFixedAlignment(col) : GetColAlignment(col);
}

bool CGridCtrl::GetCellChecked(long row, long col) const {
    const Cell* cell = CellAt(row, col);
    if (!cell)
        return false;
    if (GetColDataType(col) == flexDTBoolean)
        return TextMeansChecked(cell->text);
    auto it = m_checked.find({row, col});
    return it != m_checked.end() && it->second == 1;
}

bool CGridCtrl::HasCheckBox(long row, long col) const {
    // ValidCell does not count failures. Boolean columns show a box in every scrollable row, and a
    // cell with an entry in m_checked shows one anywhere, fixed rows included.
    if (!ValidCell(row, col))
        return false;
    if (row >= m_fixedRows && GetColDataType(col) == flexDTBoolean)
        return true;
    return m_checked.count({row, col}) != 0;
}

// ---- Columns and rows

int CGridCtrl::GetColWidth(long col) const {
    if (!CheckCol(col))
        return 0;
    int w = m_colInfo[static_cast<std::size_t>(col)].width;
    // A negative stored width means the default; setting a negative width stores -1, which
    // restores it. Row heights follow the same rule.
    return w < 0 ? kDefaultColWidth : w;
}

void CGridCtrl::SetColWidth(long col, int twips) {
    if (!CheckCol(col))
        return;
    m_colInfo[static_cast<std::size_t>(col)].width = twips < 0 ? -1 : twips;
    Touch();
}

int CGridCtrl::GetRowHeight(long row) const {
    if (!CheckRow(row))
        return 0;
    int h = m_rowInfo[static_cast<std::size_t>(row)].height;
    return h < 0 ? kDefaultRowHeight : h;
}

void CGridCtrl::SetRowHeight(long row, int twips) {
    if (!CheckRow(row))
        return;
    m_rowInfo[static_cast<std::size_t>(row)].height = twips < 0 ? -1 : twips;
    Touch();
}

int CGridCtrl::GetColAlignment(long col) const {
    if (!CheckCol(col))
        return flexAlignGeneral;
    int a = m_colInfo[static_cast<std::size_t>(col)].align;
    // A negative column alignment reads as general.
    return a < 0 ? flexAlignGeneral : a;
}

void CGridCtrl::SetColAlignment(long col, int align) {
    if (!CheckCol(col))
        return;
    m_colInfo[static_cast<std::size_t>(col)].align = align;
    Touch();
}

int CGridCtrl::GetFixedAlignment(long col) const {
    if (!CheckCol(col))
        return flexAlignGeneral;
    int a = m_colInfo[static_cast<std::size_t>(col)].fixedAlign;
    // An unset fixed alignment falls back to the column's alignment.
    return a < 0 ? GetColAlignment(col) : a;
}

void CGridCtrl::SetFixedAlignment(long col, int align) {
    if (!CheckCol(col))
        return;
    m_colInfo[static_cast<std::size_t>(col)].fixedAlign = align;
    Touch();
}

int CGridCtrl::GetColDataType(long col) const {
    // This getter and the hidden, combo-list and merge getters below answer out-of-range indexes
    // with 0, false or empty text and count nothing.
    return col >= 0 && col < m_cols ? m_colInfo[static_cast<std::size_t>(col)].dataType : 0;
}

void CGridCtrl::SetColDataType(long col, int type) {
    if (!CheckCol(col))
        return;
    m_colInfo[static_cast<std::size_t>(col)].dataType = type;
    Touch();
}

bool CGridCtrl::GetColHidden(long col) const {
    return col >= 0 && col < m_cols && m_colInfo[static_cast<std::size_t>(col)].hidden;
}

void CGridCtrl::SetColHidden(long col, bool hidden) {
    if (!CheckCol(col))
        return;
    m_colInfo[static_cast<std::size_t>(col)].hidden = hidden;
    Touch();
}

bool CGridCtrl::GetRowHidden(long row) const {
    return row >= 0 && row < m_rows && m_rowInfo[static_cast<std::size_t>(row)].hidden;
}

void CGridCtrl::SetRowHidden(long row, bool hidden) {
    if (!CheckRow(row))
        return;
    m_rowInfo[static_cast<std::size_t>(row)].hidden = hidden;
    Touch();
}

std::string CGridCtrl::GetColComboList(long col) const {
    return col >= 0 && col < m_cols ? m_colInfo[static_cast<std::size_t>(col)].comboList : std::string();
}

void CGridCtrl::SetColComboList(long col, std::string_view list) {
    if (!CheckCol(col))
        return;
    m_colInfo[static_cast<std::size_t>(col)].comboList = std::string(list);
    Touch();
}

bool CGridCtrl::GetMergeRow(long row) const {
    return row >= 0 && row < m_rows && m_rowInfo[static_cast<std::size_t>(row)].merge;
}

void CGridCtrl::SetMergeRow(long row, bool merge) {
    if (!CheckRow(row))
        return;
    m_rowInfo[static_cast<std::size_t>(row)].merge = merge;
    Touch();
}

bool CGridCtrl::GetMergeCol(long col) const {
    return col >= 0 && col < m_cols && m_colInfo[static_cast<std::size_t>(col)].merge;
}

void CGridCtrl::SetMergeCol(long col, bool merge) {
    if (!CheckCol(col))
        return;
    m_colInfo[static_cast<std::size_t>(col)].merge = merge;
    Touch();
}

bool CGridCtrl::MergeAllowed(long row, long col) const {
    // flexMergeNever merges nothing, and flexMergeFixedOnly merges only cells in a fixed row or
    // column; every other mode allows any cell.
    if (m_mergeMode == flexMergeNever)
        return false;
    if (m_mergeMode == flexMergeFixedOnly)
        return row < m_fixedRows || col < m_fixedCols;
    return true;
}

CellRange CGridCtrl::GetMergedRange(long row, long col) const {
    // The block starts as the cell itself. Empty text never merges.
    CellRange block{row, col, row, col};
    if (!ValidCell(row, col) || !MergeAllowed(row, col))
        return block;
    auto text = [this](long r, long c) -> const std::string& {
        // Indexing is direct because every caller keeps r and c inside the grid.
        return m_cells[static_cast<std::size_t>(r * m_cols + c)].text;
    };
    const std::string& t = text(row, col);
    if (t.empty())
        return block;
    // Along the row first.
    auto run = [&](long r, long& c1, long& c2) {
        // The run always grows outward from col, even for other rows; sameRun has already checked
        // that row r holds t at col.
        c1 = c2 = col;
        // Without the row's merge flag the run is the single column, so two such runs still match
        // and cells can merge down a column alone.
        if (!GetMergeRow(r))
            return;
        while (c1 > 0 && MergeAllowed(r, c1 - 1) && text(r, c1 - 1) == t)
            --c1;
        while (c2 + 1 < m_cols && MergeAllowed(r, c2 + 1) && text(r, c2 + 1) == t)
            ++c2;
    };
    run(row, block.c1, block.c2);
    // Then down the column, over rows whose run covers the same columns.
    if (!GetMergeCol(col))
        return block;
    // A neighbouring row joins only when its own run covers the same columns. If rows 2 and 3 both
    // hold "A" in columns 1..3 with both merge flags on, the block is (2,1)-(3,3); if row 3 holds
    // "A" only in columns 1..2, the block stays in row 2.
    auto sameRun = [&](long r) {
        if (!MergeAllowed(r, col) || text(r, col) != t)
            return false;
        long a = 0, b = 0;
        run(r, a, b);
        return a == block.c1 && b == block.c2;
    };
    while (block.r1 > 0 && sameRun(block.r1 - 1))
        --block.r1;
    while (block.r2 + 1 < m_rows && sameRun(block.r2 + 1))
        ++block.r2;
    return block;
}

// ---- Whole grid

void CGridCtrl::SetRedraw(bool on) {
    // Switching redraw on reports any changes noted while it was off, once.
    m_redraw = on;
    if (on && m_dirty) {
        m_dirty = false;
        Changed(Change::Grid);
    }
}

void CGridCtrl::SetSelectionMode(int mode) {
    m_selectionMode = mode;
    // Row selection stretches the selection to the last column. A current cell in a fixed column
    // moves straight to the first scrollable one, without MoveTo's events.
    if (mode == flexSelectionByRow && m_row >= 0) {
        m_colSel = m_cols - 1;
        m_col = m_col < m_fixedCols ? FirstScrollableCol() : m_col;
    }
    Touch();
}

void CGridCtrl::SetComboIndex(long index) {
    m_comboIndex = index;
    // While editing, an index inside the list replaces the edit text with that item. An index out
    // of range is still stored but leaves the text alone, and no ChangeEdit fires.
    if (m_editing && index >= 0) {
        EditorKind k = EditorFor(m_editRow, m_editCol);
        if (index < static_cast<long>(k.items.size()))
            m_editText = k.items[static_cast<std::size_t>(index)];
    }
}

void CGridCtrl::ShowCell(long row, long col) {
    if (!CheckCell(row, col))
        return;
    // The view scrolls only when the cell lies above or left of the first shown row or column;
    // fixed cells never scroll it. The target is kept in m_showRow and m_showCol.
    if (row >= m_fixedRows && row < m_topRow)
        m_topRow = row;
    if (col >= m_fixedCols && col < m_leftCol)
        m_leftCol = col;
    m_showRow = row;
    m_showCol = col;
    Touch();
}

void CGridCtrl::Refresh() {
    // Refresh reports a change even while redraw is off.
    m_dirty = false;
    Changed(Change::Grid);
}

void CGridCtrl::Clear(int where, int what) {
    for (long r = 0; r < m_rows; ++r) {
        for (long c = 0; c < m_cols; ++c) {
            // where 1 skips fixed cells, and any other value covers the whole grid. what 0 clears
            // text and formatting, 1 text only, 2 colors, alignments and check states only.
            if (where == 1 && (r < m_fixedRows || c < m_fixedCols))
                continue;
            Cell& cell = m_cells[static_cast<std::size_t>(r * m_cols + c)];
            if (what == 0 || what == 1)
                cell.text.clear();
            if (what == 0 || what == 2) {
                cell.back = cell.fore = 0;
                cell.align = cell.pictureAlign = -1;
                m_checked.erase({r, c});
            }
        }
    }
    Touch();
}

long CGridCtrl::ColPos(long col) const {
    // The result adds the widths of the visible columns before col: with widths 1000, hidden, 500,
    // ColPos(3) is 1500. A col past the end counts every column.
    long x = 0;
    for (long c = 0; c < std::min(col, m_cols); ++c) {
        if (!GetColHidden(c))
            x += GetColWidth(c);
    }
    return x;
}

long CGridCtrl::RowPos(long row) const {
    long y = 0;
    for (long r = 0; r < std::min(row, m_rows); ++r) {
        if (!GetRowHidden(r))
            y += GetRowHeight(r);
    }
    return y;
}

CGridCtrl::EditorKind CGridCtrl::EditorFor(long row, long col) const {
    EditorKind k;
    if (!ValidCell(row, col))
        return k;
    // Boolean columns get a check box instead of typed text.
    if (GetColDataType(col) == flexDTBoolean) {
        k.checkBox = true;
        k.editable = false;
        return k;
    }
    // A grid-wide list set for the current cell overrides the column's own list.
    std::string list =
        !m_comboList.empty() && row == m_row && col == m_col ? m_comboList : GetColComboList(col);
    if (list.empty())
        return k;
    if (list == "...") {
        k.ellipsis = true;
        return k;
    }
    k.list = true;
    // A leading bar makes the list editable and is skipped. Items are split on '|': "|a|b|" gives
    // an editable list {a,b}, and "a||b" gives {a,"",b}.
    k.editable = list.front() == '|';
    std::size_t pos = k.editable ? 1 : 0;
    while (pos <= list.size()) {
        std::size_t bar = list.find('|', pos);
        std::string item = list.substr(pos, bar == std::string::npos ? std::string::npos : bar - pos);
        if (bar == std::string::npos) {
            if (!item.empty())
                k.items.push_back(item); // a closing bar leaves no entry behind it
            break;
        }
        k.items.push_back(item);
        pos = bar + 1;
    }
    return k;
}

long CGridCtrl::FirstScrollableCol() const {
    // The result is the first scrollable column that is visible with a width above zero. Failing
    // that it is the first scrollable column even if hidden, and -1 when every column is fixed.
    for (long c = m_fixedCols; c < m_cols; ++c) {
        if (!GetColHidden(c) && GetColWidth(c) > 0)
            return c;
    }
    return m_fixedCols < m_cols ? m_fixedCols : -1;
}

long CGridCtrl::NextVisibleCol(long col, int step) const {
    // The search starts just past col and stays within the scrollable columns; -1 means none is
    // left. Home starts at m_fixedCols - 1 going right, and End starts at m_cols going left.
    for (long c = col + step; c >= m_fixedCols && c < m_cols; c += step) {
        if (!GetColHidden(c) && GetColWidth(c) > 0)
            return c;
    }
    return -1;
}

long CGridCtrl::NextVisibleRow(long row, int step) const {
    // Rows are skipped only when hidden; their height is not checked.
    for (long r = row + step; r >= m_fixedRows && r < m_rows; r += step) {
        if (!GetRowHidden(r))
            return r;
    }
    return -1;
}

// ---- Events and user actions

void CGridCtrl::FireEvent(GridEventArgs& args) {
    // Nothing is sent before creation or without a parent dialog. args goes by reference so
    // callers can read back cancel or key as the handler set them.
    CWnd* parent = GetParentDialog();
    if (!parent || !m_created)
        return;
    parent->HandleGridEvent(static_cast<UINT>(m_id), args);
}

void CGridCtrl::UserClickCell(long row, long col, short button, short shift, float xTwips, float yTwips) {
    // The order is focus, MouseDown, the move, an optional check toggle wrapped in BeforeEdit and
    // AfterEdit, MouseUp, then Click.
    if (!ValidCell(row, col) || !m_created || !m_enabled)
        return;
    std::weak_ptr<bool> alive = AliveToken();
    SetFocus();
    if (alive.expired())
        return;
    GridEventArgs down;
    down.kind = GridEvent::MouseDown;
    down.button = button;
    down.shift = shift;
    // A negative coordinate means the cell's centre in twips, from ColPos plus half the width.
    down.x = xTwips >= 0 ? xTwips : static_cast<float>(ColPos(col) + GetColWidth(col) / 2);
    down.y = yTwips >= 0 ? yTwips : static_cast<float>(RowPos(row) + GetRowHeight(row) / 2);
    FireEvent(down);
    // A handler may have resized the grid and left the clicked cell outside it.
    if (alive.expired() || !ValidCell(row, col))
        return;

    bool moved = false;
    // Clicks in fixed rows never move the current cell. A click in a row header moves to that
    // row's first scrollable column.
    if (row >= m_fixedRows) {
        bool rowHeader = col < m_fixedCols;
        long target = rowHeader ? FirstScrollableCol() : col;
        if (target >= 0)
            moved = MoveTo(row, target);
        if (alive.expired())
            return;
        if (moved && m_selectionMode == flexSelectionByRow) {
            m_colSel = m_cols - 1;
            Touch();
        }
    }
    // A check box toggles under the press.
    if (moved && m_editable != flexEDNone && col >= m_fixedCols && HasCheckBox(row, col) && m_row == row &&
        m_col == col) {
        GridEventArgs before;
        before.kind = GridEvent::BeforeEdit;
        before.row = row;
        before.col = col;
        FireEvent(before);
        if (alive.expired())
            return;
        if (!before.cancel && ValidCell(row, col)) {
            bool on = !GetCellChecked(row, col);
            if (GetColDataType(col) == flexDTBoolean)
                m_cells[static_cast<std::size_t>(row * m_cols + col)].text = on ? "1" : "0";
            else
                m_checked[{row, col}] = on ? 1 : 2;
            Touch();
            GridEventArgs after;
            after.kind = GridEvent::AfterEdit;
            after.row = row;
            after.col = col;
            FireEvent(after);
            if (alive.expired())
                return;
        }
    }
    // MouseUp repeats MouseDown's button, shift and coordinates.
    GridEventArgs up = down;
    up.kind = GridEvent::MouseUp;
    FireEvent(up);
    if (alive.expired())
        return;
    GridEventArgs click;
    click.kind = GridEvent::Click;
    FireEvent(click);
}

void CGridCtrl::UserDblClickCell(long row, long col) {
    // A double click runs the whole click sequence first, then adds DblClick.
    std::weak_ptr<bool> alive = AliveToken();
    UserClickCell(row, col);
    if (alive.expired())
        return;
    GridEventArgs dbl;
    dbl.kind = GridEvent::DblClick;
    FireEvent(dbl);
}

bool CGridCtrl::UserBeginEdit() {
    // A call during an edit returns true without firing events. Otherwise the current cell must be
    // scrollable, the grid editable, its row and column visible, and its editor not a check box.
    if (m_editing)
        return true;
    long r = m_row, c = m_col;
    if (!ValidCell(r, c) || r < m_fixedRows || c < m_fixedCols)
        return false;
    if (m_editable == flexEDNone || GetRowHidden(r) || GetColHidden(c))
        return false;
    if (EditorFor(r, c).checkBox)
        return false; // check boxes toggle under the mouse
    std::weak_ptr<bool> alive = AliveToken();
    GridEventArgs before;
    before.kind = GridEvent::BeforeEdit;
    before.row = r;
    before.col = c;
    FireEvent(before);
    if (alive.expired() || before.cancel)
        return false;
    // This is checked again because the handler may have moved the current cell, resized the grid
    // or turned editing off.
    if (!ValidCell(r, c) || m_row != r || m_col != c || m_editable == flexEDNone)
        return false;
    // The handler may have set the list; read the editor kind now.
    EditorKind k = EditorFor(r, c);
    m_editing = true;
    m_editRow = r;
    m_editCol = c;
    m_editText = m_cells[static_cast<std::size_t>(r * m_cols + c)].text;
    m_comboIndex = -1;
    // The loop does not stop at the first match, so with duplicate items the last matching one is
    // selected.
    for (std::size_t i = 0; i < k.items.size(); ++i) {
        if (k.items[i] == m_editText)
            m_comboIndex = static_cast<long>(i);
    }
    Touch();
    return true;
}

bool CGridCtrl::UserEditChar(char32_t ch) {
    if (!m_editing)
        return false;
    std::weak_ptr<bool> alive = AliveToken();
    // The event carries a short, so code points above 0x7FFF are sent as 0x7FFF.
    short original = static_cast<short>(ch <= 0x7FFF ? ch : 0x7FFF);
    GridEventArgs press;
    press.kind = GridEvent::KeyPressEdit;
    press.row = m_editRow;
    press.col = m_editCol;
    press.key = original;
    FireEvent(press);
    // A handler sets key to 0 to swallow the character.
    if (alive.expired() || !m_editing || press.key == 0)
        return false;
    // A changed key replaces the character. An unchanged key keeps the full code point, so typing
    // U+1F600 sends 0x7FFF but still appends U+1F600.
    char32_t typed =
        press.key == original ? ch : static_cast<char32_t>(static_cast<unsigned short>(press.key));
    if (typed == VK_BACK) {
        // Backspace removes the last character.
        std::size_t n = m_editText.size();
        // Continuation bytes (10xxxxxx) are stepped over, then the lead byte is dropped. "aé",
        // stored as 61 C3 A9, becomes "a".
        while (n > 0 && (static_cast<unsigned char>(m_editText[n - 1]) & 0xC0) == 0x80)
            --n;
        m_editText.resize(n > 0 ? n - 1 : 0);
    } else {
        AppendUtf8(m_editText, typed);
    }
    // Typed text no longer matches a chosen list item.
    m_comboIndex = -1;
    Touch();
    GridEventArgs change;
    change.kind = GridEvent::ChangeEdit;
    FireEvent(change);
    return true;
}

void CGridCtrl::UserSetEditText(std::string_view text) {
    if (!m_editing)
        return;
    // ChangeEdit fires even when the text is unchanged, and the combo index is recomputed from the
    // list, keeping the last match.
    m_editText = std::string(text);
    m_comboIndex = -1;
    EditorKind k = EditorFor(m_editRow, m_editCol);
    for (std::size_t i = 0; i < k.items.size(); ++i) {
        if (k.items[i] == m_editText)
            m_comboIndex = static_cast<long>(i);
    }
    GridEventArgs change;
    change.kind = GridEvent::ChangeEdit;
    FireEvent(change);
}

bool CGridCtrl::UserChooseListItem(int index) {
    if (!m_editing)
        return false;
    EditorKind k = EditorFor(m_editRow, m_editCol);
    // Only list editors take a choice, and the index must lie inside the item list.
    if (!k.list || index < 0 || index >= static_cast<int>(k.items.size()))
        return false;
    m_editText = k.items[static_cast<std::size_t>(index)];
    m_comboIndex = index;
    Touch();
    GridEventArgs change;
    change.kind = GridEvent::ChangeEdit;
    FireEvent(change);
    return true;
}

void CGridCtrl::UserCommitEdit() {
    if (!m_editing)
        return;
    long r = m_editRow, c = m_editCol;
    // Editing ends before the write, so nothing is written when the cell no longer exists, and
    // AfterEdit handlers already see the edit as over.
    m_editing = false;
    if (!ValidCell(r, c))
        return;
    m_cells[static_cast<std::size_t>(r * m_cols + c)].text = m_editText;
    Touch();
    GridEventArgs after;
    after.kind = GridEvent::AfterEdit;
    after.row = r;
    after.col = c;
    FireEvent(after);
}

void CGridCtrl::UserCancelEdit() {
    if (!m_editing)
        return;
    // The typed text is discarded without an event, and the cell keeps its old text.
    m_editing = false;
    Touch();
}

void CGridCtrl::UserKeyDown(short key, short shift) {
    if (!m_created)
        return;
    // While editing, Return and Tab commit and Escape cancels. Only Tab then goes on to move;
    // every other key ends here.
    if (m_editing) {
        if (key == VK_RETURN || key == VK_TAB)
            UserCommitEdit();
        else if (key == VK_ESCAPE)
            UserCancelEdit();
        if (key != VK_TAB)
            return;
    }
    std::weak_ptr<bool> alive = AliveToken();
    GridEventArgs down;
    down.kind = GridEvent::KeyDown;
    down.key = key;
    down.shift = shift;
    FireEvent(down);
    if (alive.expired())
        return;
    // A handler may change the key or set it to 0 to stop the move. KeyUp reports the key as the
    // handler left it.
    key = down.key;
    if (key != 0 && m_row >= 0 && m_col >= 0) {
        long r = m_row, c = m_col;
        // Shift makes Tab step to the left.
        bool back = (shift & kShiftMask) != 0;
        switch (key) {
        case VK_LEFT:
            c = NextVisibleCol(m_col, -1);
            break;
        case VK_RIGHT:
            c = NextVisibleCol(m_col, +1);
            break;
        case VK_TAB:
            c = NextVisibleCol(m_col, back ? -1 : +1);
            break;
        case VK_UP:
            r = NextVisibleRow(m_row, -1);
            break;
        case VK_DOWN:
            r = NextVisibleRow(m_row, +1);
            break;
        case VK_HOME:
            c = NextVisibleCol(m_fixedCols - 1, +1);
            break;
        case VK_END:
            c = NextVisibleCol(m_cols, -1);
            break;
        case VK_F2:
            UserBeginEdit();
            // -2 marks a key that moves nothing.
            r = c = -2;
            break;
        default:
            r = c = -2;
            break;
        }
        // A -1 from the search means the edge was reached, so the key does nothing.
        if (r >= 0 && c >= 0) {
            if (MoveTo(r, c) && !alive.expired())
                ShowCell(r, c);
        }
    }
    if (alive.expired())
        return;
    GridEventArgs up;
    up.kind = GridEvent::KeyUp;
    up.key = key;
    up.shift = shift;
    FireEvent(up);
}

bool CGridCtrl::UserClickCellButton() {
    // The button works only on an editable grid whose current cell has the "..." editor.
    if (!ValidCell(m_row, m_col) || m_editable == flexEDNone)
        return false;
    if (!EditorFor(m_row, m_col).ellipsis)
        return false;
    GridEventArgs button;
    button.kind = GridEvent::CellButtonClick;
    button.row = m_row;
    button.col = m_col;
    FireEvent(button);
    return true;
}

bool CGridCtrl::UserScroll(long topRow, long leftCol) {
    // Targets are clamped into the scrollable range: with 3 fixed rows out of 10, a request for
    // row 0 gives 3 and one for row 50 gives 9.
    topRow = std::clamp(topRow, m_fixedRows, std::max(m_fixedRows, m_rows - 1));
    leftCol = std::clamp(leftCol, m_fixedCols, std::max(m_fixedCols, m_cols - 1));
    // An unchanged position returns true without BeforeScroll.
    if (topRow == m_topRow && leftCol == m_leftCol)
        return true;
    GridEventArgs before;
    before.kind = GridEvent::BeforeScroll;
    before.oldRow = m_topRow;
    before.oldCol = m_leftCol;
    before.newRow = topRow;
    before.newCol = leftCol;
    std::weak_ptr<bool> alive = AliveToken();
    FireEvent(before);
    if (alive.expired() || before.cancel)
        return false;
    m_topRow = topRow;
    m_leftCol = leftCol;
    Touch();
    return true;
}

} // namespace zeko
