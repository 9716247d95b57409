// The page Ｎ値データ: the N-value grid with its add, insert and delete buttons.
#include "input/bearing/is_n.hpp"

#include "input/framework/edit_helpers.hpp"
#include "platform/services.hpp"
#include "record/design_record.hpp"

#include <algorithm>

namespace zeko {

namespace {

// The page's own dialog template id; the default constructor passes it to the protected
// constructor together with this page's layout.
constexpr int kTemplate = 1008;
// Grid row 0 holds the headers and row 1 is hidden (height 0 in OnInitDialog), so table row k sits
// in grid row k + 2, and grid column c + 2 holds cell c.
constexpr long kFirstRow = 2;
// 82 grid rows: the header, the hidden row and 80 data rows.
constexpr long kGridRows = kFirstRow + CISN::kMaxRows;

// The limits and printf format used both to show a cell and to read an edited one back.
struct Column {
    double min, max;
    const char* format;
};
// Depth, N and corrected N in grid columns 2, 3 and 4.
constexpr Column kColumns[] = {{0.15, 999.999, "%3.3f"}, {0.0, 99.999, "%2.3f"}, {0.0, 99.999, "%2.3f"}};

// Built on first use and kept for the program's life, so the constructor can hold a pointer to it.
const DialogTemplate& NTemplate() {
    using namespace dlg;
    static const DialogTemplate t{
        kTemplate,
        "Ｎ値データ",
        {0, 0, 379, 260},
        "ＭＳ Ｐゴシック",
        9,
        {
            Static(-1, "柱状図の作成にはＮ値を使用し、支持力計算には補正Ｎ値を使用します。", {7, 4, 365, 10}),
            Grid(CISN::kGrid, {7, 18, 190, 228}),
            Button(CISN::kAddRow, "Ｎ値追加", {210, 18, 70, 16}),
            Button(CISN::kInsertRow, "Ｎ値挿入", {210, 40, 70, 16}),
            Button(CISN::kDeleteRow, "Ｎ値削除", {210, 62, 70, 16}),
            Static(-1, "Ｎ値の総数：\n（MAX80)", {210, 88, 60, 20}),
            Static(CISN::kRowCount, "0", {272, 88, 30, 10}),
            Static(2950, "※液状化より連動された場合は、", {210, 120, 160, 10}),
            Static(2951, "各層の中心にＮ値を想定して", {210, 131, 160, 10}),
            Static(2952, "デフォルト値として入力します。", {210, 142, 160, 10}),
            Static(2953, "必要に応じて修正してください。", {210, 153, 160, 10}),
            Static(2954, "※Ｎ値は深度の浅いものから順に\n　入力してください。", {210, 170, 160, 20}),
        },
    };
    return t;
}

} // namespace

CISN::CISN() : CISN(kTemplate, &NTemplate()) {}

CISN::CISN(UINT templateId, const DialogTemplate* tmpl) : CISCom(templateId) {
    SetTemplate(tmpl);
}

const MessageMap* CISN::GetMessageMap() const {
    static const MessageMap map = MessageMapBuilder<CISN>(CISCom::ClassMessageMap())
                                      .Command(kAddRow, &CISN::OnAddRow)
                                      .Command(kInsertRow, &CISN::OnInsertRow)
                                      .Command(kDeleteRow, &CISN::OnDeleteRow)
                                      .GridAfterEdit(kGrid, &CISN::OnAfterEdit)
                                      .GridRowColChange(kGrid, &CISN::OnCellChanged)
                                      .GridBeforeRowColChange(kGrid, &CISN::OnBeforeCellChange)
                                      .GridKeyDown(kGrid, &CISN::OnKeyDown)
                                      .GridKeyPressEdit(kGrid, &CISN::OnKeyPressEdit)
                                      .GridMouseDown(kGrid, &CISN::OnMouseDown)
                                      .GridClick(kGrid, &CISN::OnClick)
                                      .Build();
    return &map;
}

void CISN::DoDataExchange(CDataExchange* pDX) {
    CISCom::DoDataExchange(pDX);
    DDX_Control(pDX, kGrid, m_grid);
}

ShortField CISN::CountField() {
    return ZEKO_FIELD(m_pRec->m_nNValueCount);
}

// Any col other than 0 or 1 gives the corrected N, so callers must pass only 0, 1 or 2.
DoubleField CISN::CellField(int k, int col) {
    CDesignRecord& r = *m_pRec;
    return col == 0   ? ZEKO_FIELD(r.m_aNValues[k].dDepth)
           : col == 1 ? ZEKO_FIELD(r.m_aNValues[k].dN)
                      : ZEKO_FIELD(r.m_aNValues[k].dNCorrected);
}

const std::array<const char*, 5>& CISN::HeaderTexts() const {
    static const std::array<const char*, 5> headers{"No\n", "", "深度(m)", "N値", "補正N値"};
    return headers;
}

// Colours the note on values linked from liquefaction blue and the note on entering depths in
// order red.
void CISN::ColourNotes() {
    GetDlgItem(2950)->SetTextColor(RGB(0, 0, 255));
    GetDlgItem(2954)->SetTextColor(RGB(255, 0, 0));
}

void CISN::RefuseRowOperation() {
    MessageBeep(MB_OK);
}

// The same 0 to 999 range that ExtrapolateDepth applies to a depth carried on by Enter, so on this
// page both paths keep the same depths.
bool CISN::KeepsAddedDepth(double depth) const {
    return depth >= 0.0 && depth <= 999.0;
}

bool CISN::CopiesNToCorrected(int) {
    return true;
}

bool CISN::KeepsCellAfterDelete() const {
    return true;
}

// The stored count is clamped before it is used as a loop bound or index, e.g. −3 gives 0 and 120
// gives 80, so no slot past the 80th is touched.
int CISN::Rows() {
    return std::clamp<int>(CountField().Get(), 0, kMaxRows);
}

// Shows the stored count as it is, not the clamped Rows().
void CISN::ShowRowCount() {
    SetDlgItemText(kRowCount, std::to_string(CountField().Get()));
}

// A row at or past the count is blanked and greyed; a data row gets background 0 and its three
// values.
void CISN::ShowRow(int k) {
    const long row = kFirstRow + k;
    if (k >= Rows()) {
        for (long c = 2; c <= 4; ++c) {
            m_grid.SetTextMatrix(row, c, "");
            m_grid.SetCellBackColor(row, c, CKuiGrid::kGrey);
        }
        return;
    }
    for (int c = 0; c < 3; ++c) {
        const DoubleField field = CellField(k, c);
        const Column& col = kColumns[c];
        m_grid.SetCellBackColor(row, c + 2, 0);
        // A value the column cannot hold is no value.
        if (!m_grid.SetCellValueInRange(row, c + 2, field.Get(), col.min, col.max, col.format, ""))
            field.Set(kNotEntered);
    }
}

// m_bFilling lets OnBeforeCellChange pass any row change the grid makes while all 80 rows are
// rewritten.
void CISN::ShowRows() {
    m_bFilling = 1;
    for (int k = 0; k < kMaxRows; ++k)
        ShowRow(k);
    m_bFilling = 0;
}

// Clears the record only; the caller redisplays the row.
void CISN::ClearRow(int k) {
    for (int c = 0; c < 3; ++c)
        CellField(k, c).Set(kNotEntered);
}

// Without a record the grid is left unset and the page shows nothing.
bool CISN::OnInitDialog() {
    CISCom::OnInitDialog();
    if (m_pRec == nullptr)
        return true;
    m_bFilling = 1;
    CKuiGrid& g = m_grid;
    // Column 1 gets width 0 below, so only No., depth, N and corrected N are visible.
    g.SetGridSize(kGridRows, 5);
    g.SetRowHeight(1, 0);
    const auto& headers = HeaderTexts();
    const int widths[] = {460, 0, 1150, 1150, 1150};
    for (long c = 0; c < 5; ++c) {
        g.SetCellTextAligned(0, c, headers[c], flexAlignCenterCenter);
        g.SetColWidth(c, widths[c]);
    }
    g.SetColAlignment(0, flexAlignCenterCenter);
    for (long row = kFirstRow; row < kGridRows; ++row)
        g.SetCellInt(row, 0, static_cast<int>(row - 1), "%2d", 0);
    ShowRows();
    g.SetEditable(flexEDKbdMouse);
    // Row and column −1 leave no cell current until the user picks one.
    g.SetRow(-1);
    g.SetCol(-1);
    g.ShowCell(kFirstRow, 0);
    ShowRowCount();
    ColourNotes();
    m_bFilling = 0;
    return true;
}

// The status text asks for base data first, then for the projection; the page still opens either
// way.
bool CISN::OnSetActive() {
    if (m_pRec == nullptr)
        return CISCom::OnSetActive();
    const CDesignRecord& r = *m_pRec;
    if (!IsEntered(r.m_dBearingPileLength) || !IsEntered(r.m_dFootingDepth))
        SetStatusText("基本データを入力して下さい");
    else if (!IsEntered(r.m_dProjection))
        SetStatusText("突出長を入力して下さい");
    // The cursor is put on the first depth cell under m_bFilling so the move is not cancelled.
    m_bFilling = 1;
    m_grid.SetRow(kFirstRow);
    m_grid.SetCol(2);
    m_bFilling = 0;
    return CISCom::OnSetActive();
}

bool CISN::OnKillActive() {
    CheckInput(m_pRec);
    return CISCom::OnKillActive();
}

// Continues the spacing of the two rows above, e.g. depths 1.0 and 2.5 give 4.0 for row k; rows 0
// and 1, or a blank depth above, leave row k unchanged.
void CISN::ExtrapolateDepth(int k, bool added) {
    if (k < 2)
        return;
    const double d1 = CellField(k - 2, 0).Get(), d2 = CellField(k - 1, 0).Get();
    if (!IsEntered(d1) || !IsEntered(d2))
        return;
    const double depth = d2 + (d2 - d1);
    const DoubleField field = CellField(k, 0);
    // An added row uses the overridable KeepsAddedDepth; Enter on an empty depth cell uses the
    // fixed range.
    if (added ? KeepsAddedDepth(depth) : depth >= 0.0 && depth <= 999.0) {
        field.Set(depth);
        m_grid.SetTextMatrix(kFirstRow + k, 2, FormatEditValue(depth, "%3.3f"));
    } else {
        field.Set(kNotEntered);
        m_grid.SetTextMatrix(kFirstRow + k, 2, "");
    }
}

// Appends an empty row at index n; the count is raised before ShowRow so that row is drawn as data
// rather than greyed.
void CISN::OnAddRow() {
    if (m_pRec == nullptr)
        return;
    const int n = Rows();
    if (n >= kMaxRows) {
        RefuseRowOperation();
        return;
    }
    CountField().Set(static_cast<int16_t>(n + 1));
    ShowRowCount();
    ClearRow(n);
    ShowRow(n);
    ExtrapolateDepth(n, true);
    m_grid.Refresh();
    m_grid.SetCol(1);
    m_grid.SetFocus();
    // Clearing the choice means insert and delete need a fresh mouse press on a row.
    m_bRowChosen = false;
}

// Needs a row chosen by mouse press, fewer than 80 rows and a current grid row inside the data.
void CISN::OnInsertRow() {
    if (m_pRec == nullptr)
        return;
    const int n = Rows();
    const long row = m_grid.GetRow();
    if (!m_bRowChosen || n >= kMaxRows || row < kFirstRow || row - kFirstRow >= n) {
        RefuseRowOperation();
        return;
    }
    const int at = static_cast<int>(row - kFirstRow);
    // Copies from the bottom up so no row is overwritten before it moves, e.g. n = 3, at = 1: row
    // 3 takes row 2, row 2 takes row 1, then row 1 is cleared.
    for (int k = n; k > at; --k)
        for (int c = 0; c < 3; ++c)
            CellField(k, c).Set(CellField(k - 1, c).Get());
    ClearRow(at);
    CountField().Set(static_cast<int16_t>(n + 1));
    ShowRows();
    ShowRowCount();
    m_grid.SetRow(row);
    m_grid.SetCol(1);
    m_grid.SetFocus();
    m_bRowChosen = false;
}

// Shifts the rows below the chosen one up by one, clears the old last row and lowers the count.
void CISN::OnDeleteRow() {
    if (m_pRec == nullptr)
        return;
    const int n = Rows();
    const long row = m_grid.GetRow();
    if (!m_bRowChosen || n == 0 || row < kFirstRow || row - kFirstRow >= n) {
        RefuseRowOperation();
        return;
    }
    const int at = static_cast<int>(row - kFirstRow);
    for (int k = at; k < n - 1; ++k)
        for (int c = 0; c < 3; ++c)
            CellField(k, c).Set(CellField(k + 1, c).Get());
    ClearRow(n - 1);
    CountField().Set(static_cast<int16_t>(n - 1));
    ShowRows();
    ShowRowCount();
    SetModified();
    if (!KeepsCellAfterDelete()) {
        m_grid.SetRow(-1);
        m_grid.SetCol(-1);
    } else if (row - kFirstRow >= n - 1 && n - 1 > 0) {
        m_grid.SetRow(kFirstRow + n - 2);
    }
    m_bRowChosen = false;
}

// Only data rows and columns 2 to 4 are read; a value GetCellValue rejects leaves the record
// unmodified.
void CISN::OnAfterEdit(long row, long col) {
    const int k = static_cast<int>(row - kFirstRow);
    if (k < 0 || k >= Rows() || col < 2 || col > 4)
        return;
    const Column& c = kColumns[col - 2];
    const DoubleField field = CellField(k, static_cast<int>(col - 2));
    if (!m_grid.GetCellValue(row, col, field, c.min, c.max, c.format))
        return;
    SetModified();
    // The N typed is the corrected N until the engineer corrects it.
    if (col == 3 && CopiesNToCorrected(k)) {
        const DoubleField corrected = CellField(k, 2);
        corrected.Set(field.Get());
        m_grid.SetTextMatrix(row, 4, FormatEditValue(field.Get(), kColumns[2].format));
    }
}

// After Enter, OnKeyDown sets m_bEnterEdits to 0 and turns the key into a move right, so the cell
// reached by that move is not opened for editing; the flag is then set back to 1 for the next
// move.
void CISN::OnCellChanged() {
    const long row = m_grid.GetRow();
    const bool data = row >= kFirstRow && row - kFirstRow < Rows();
    m_grid.SetEditable(data && m_bEnterEdits != 0 ? flexEDKbdMouse : flexEDNone);
    m_bEnterEdits = 1;
}

// A move to grid row newRow is cancelled when newRow > Rows() + 1, the last data row; e.g. with 3
// rows, grid row 5 is refused and rows up to 4 pass.
void CISN::OnBeforeCellChange(long, long, long newRow, long, bool* cancel) {
    if (!m_bFilling && newRow - 1 > Rows())
        *cancel = true;
}

void CISN::OnClick() {
    const long row = m_grid.GetRow();
    if (row >= kFirstRow && row - kFirstRow < Rows())
        m_grid.SetEditable(flexEDKbdMouse);
}

// The press decides m_bRowChosen, which insert and delete require.
void CISN::OnMouseDown(short, short, float x, float) {
    m_bRowChosen = m_grid.SelectByPress(x);
}

// Keys on a row outside the data are swallowed and editing is turned off.
void CISN::OnKeyDown(short* key, short shift) {
    const long row = m_grid.GetRow(), col = m_grid.GetCol();
    const int n = Rows();
    const int k = static_cast<int>(row - kFirstRow);
    if (k < 0 || k >= n) {
        m_grid.SetEditable(flexEDNone);
        *key = 0;
        return;
    }
    m_grid.SetEditable(flexEDKbdMouse);
    if (*key == VK_RETURN) {
        // Enter on an empty N or corrected N stores 0; on an empty depth it carries the depth on
        // from the two rows above.
        if ((col == 3 || col == 4) && m_grid.GetTextMatrix(row, col).empty()) {
            CellField(k, static_cast<int>(col - 2)).Set(0.0);
            m_grid.SetTextMatrix(row, col, FormatEditValue(0.0, kColumns[col - 2].format));
            SetModified();
        } else if (col == 2 && m_grid.GetTextMatrix(row, col).empty()) {
            ExtrapolateDepth(k, false);
        }
        *key = VK_RIGHT;
        m_bEnterEdits = 0;
    }
    // FilterNavigationKey gets the row count, and a key it refuses is swallowed.
    if (!m_grid.FilterNavigationKey(*key, shift, n))
        *key = 0;
}

// Keys typed into a cell editor pass the numeric filter.
void CISN::OnKeyPressEdit(long, long, short* key) {
    CKuiGrid::FilterNumberKey(key, false);
}

} // namespace zeko
