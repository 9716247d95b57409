// The dialog 杭体水平荷重: template, the loads grid with its cell and key rules, adding and
// deleting loads. Every accepted value goes into the case's entry at once; the depths are bounded
// by the protrusion of the first pile group.
#include "input/stability/ia_kuih.hpp"

#include "input/framework/edit_helpers.hpp"
#include "platform/services.hpp"
#include "record/design_record.hpp"
#include "record/unit_labels.hpp"

#include <algorithm>

namespace zeko {

namespace {

constexpr COLORREF kBlue = RGB(0, 0, 255);
// Eleven rows: one heading row plus the ten load rows that kMaxLoads allows. Five columns: the row
// number, then h1, h2, P1 and P2.
constexpr long kRows = 11;
constexpr long kCols = 5;
// HasEntry refuses any case index at or above this count, so indexing m_aPileLoads never goes past
// the table size given here.
constexpr int kEntries = 51; // m_aPileLoads

const DialogTemplate& KuiHTemplate() {
    using namespace dlg;
    static const DialogTemplate t{
        CIAKuiH::kTemplateId,
        "杭体水平荷重",
        {0, 0, 330, 244},
        "ＭＳ Ｐゴシック",
        9,
        {
            GroupBox(-1, "杭体水平荷重", {7, 4, 316, 182},
                     {Picture(-1, CIAKuiH::kBitmap, {14, 16, 71, 92}).Border(),
                      Grid(CIAKuiH::kGrid, {92, 16, 224, 144}),
                      Button(CIAKuiH::kAddLoad, "荷重追加", {92, 166, 54, 14}),
                      Button(CIAKuiH::kDeleteLoad, "荷重削除", {150, 166, 54, 14})}),
            Static(1319, "※全杭同一の水平荷重を作用させます。", {7, 190, 316, 9}),
            Static(2825, "※突出部のみ入力可能です。", {7, 200, 316, 9}),
            Static(2826, "※集中荷重の場合は　ｈ1＝ｈ2　　Ｐ2＝0　にしてください。", {7, 210, 316, 9}),
            Button(IDOK, "OK", {210, 224, 54, 14}).Default(),
            Button(IDCANCEL, "ｷｬﾝｾﾙ", {269, 224, 54, 14}),
        },
    };
    return t;
}

} // namespace

CIAKuiH::CIAKuiH() : CDialog(kTemplateId, nullptr) {
    SetTemplate(&KuiHTemplate());
}

CIAKuiH::CIAKuiH(CWnd* parent, int caseIndex, CDesignRecord* record)
    : CDialog(kTemplateId, parent), m_nCase(caseIndex), m_pRec(record) {
    SetTemplate(&KuiHTemplate());
}

const MessageMap* CIAKuiH::GetMessageMap() const {
    static const MessageMap map = MessageMapBuilder<CIAKuiH>(CDialog::ClassMessageMap())
                                      .Command(kAddLoad, &CIAKuiH::OnAddLoad)
                                      .Command(kDeleteLoad, &CIAKuiH::OnDeleteLoad)
                                      .GridBeforeEdit(kGrid, &CIAKuiH::OnBeforeEditGrid)
                                      .GridAfterEdit(kGrid, &CIAKuiH::OnAfterEditGrid)
                                      .GridRowColChange(kGrid, &CIAKuiH::OnRowColChangeGrid)
                                      .GridClick(kGrid, &CIAKuiH::OnClickGrid)
                                      .GridMouseDown(kGrid, &CIAKuiH::OnMouseDownGrid)
                                      .GridBeforeRowColChange(kGrid, &CIAKuiH::OnBeforeRowColChangeGrid)
                                      .GridKeyPressEdit(kGrid, &CIAKuiH::OnKeyPressEditGrid)
                                      .GridKeyDown(kGrid, &CIAKuiH::OnKeyDownGrid)
                                      .GridKeyUp(kGrid, &CIAKuiH::OnKeyUpGrid)
                                      .Build();
    return &map;
}

void CIAKuiH::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kGrid, m_grid);
}

// Requires a record and a case index that is below both the record's case count and the table
// size. Every handler that touches the entry tests this first; FillRows is only reached after it.
bool CIAKuiH::HasEntry() const {
    return m_pRec != nullptr && m_nCase >= 0 && m_nCase < m_pRec->m_nCases && m_nCase < kEntries;
}

int CIAKuiH::Count() const {
    return HasEntry() ? static_cast<int>(m_pRec->m_aPileLoads[m_nCase].nCount) : 0;
}

// Only group 0's protrusion is read, so h1 and h2 for every pile are bounded by the first group.
// It dereferences m_pRec, so callers reach it only after HasEntry.
double CIAKuiH::Protrusion() const {
    return m_pRec->m_aGroupProtrusion[0];
}

bool CIAKuiH::OnInitDialog() {
    CDialog::OnInitDialog();
    UpdateData(false);
    // The three notes are coloured blue; a note whose control is not found is skipped.
    for (int id : {1319, 2825, 2826}) {
        if (CWnd* note = GetDlgItem(id))
            note->SetTextColor(kBlue);
    }
    // Without an entry the grid is never sized or filled, which is how the default-created dialog
    // ends up with an empty grid.
    if (!HasEntry())
        return true;
    PileLoadEntry& e = m_pRec->m_aPileLoads[m_nCase];
    // The stored count is clamped in the record itself, so no later loop indexes past ten loads.
    // For example, a stored 12 becomes 10 and a stored -1 becomes 0.
    e.nCount = std::clamp(static_cast<int>(e.nCount), 0, kMaxLoads);

    CKuiGrid& g = m_grid;
    g.SetRedraw(false);
    g.SetGridSize(kRows, kCols);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    g.SetOption(0x65, 1);
    for (long col = 0; col < kCols; ++col)
        g.SetFixedAlignment(col, flexAlignCenterCenter);
    // The intensities follow the unit system the values are held in.
    const bool si = m_pRec->m_nUnitSI != 0;
    const std::string load = PageUnitLabel(UnitKind::ForcePerLength, si);
    const std::string heads[kCols] = {"No", "h1 (m)", "h2 (m)", "P1 (" + load + ")", "P2 (" + load + ")"};
    for (long col = 0; col < kCols; ++col)
        g.SetTextMatrix(0, col, heads[col]);
    // Rows 1 to 10 are numbered in the fixed column whatever the load count, so unused rows still
    // show their number.
    for (long row = 1; row < kRows; ++row)
        g.SetCellInt(row, 0, static_cast<int>(row), "%2d", 0);
    g.SetRedraw(true);
    FillRows();
    g.SetEditable(flexEDKbdMouse);
    return true;
}

// Repaints the grid from the entry. Rows 1..count are white and filled; the rest are grey and
// blank. When SetCellValueInRange refuses a stored value for its bounds, the cell stays empty and
// the value is set back to kNotEntered in the record. For example, with a protrusion of 1.5, a
// stored h1 of 2.0 is cleared.
void CIAKuiH::FillRows() {
    PileLoadEntry& e = m_pRec->m_aPileLoads[m_nCase];
    const int count = Count();
    const double hp = Protrusion();
    CKuiGrid& g = m_grid;
    g.SetRedraw(false);
    for (int i = 0; i < count; ++i) {
        const long row = i + 1;
        g.SetCell(CellProperty::BackColor, row, 1, row, kCols - 1, CKuiGrid::kWhite);
        for (int j = 0; j < 2; ++j) {
            if (!g.SetCellValueInRange(row, 1 + j, e.adH[i][j], 0.0, hp, "%2.3f", ""))
                e.adH[i][j] = kNotEntered;
            if (!g.SetCellValueInRange(row, 3 + j, e.adP[i][j], -kMaxP, kMaxP, "%4.3f", ""))
                e.adP[i][j] = kNotEntered;
        }
    }
    // Only runs when at least one unused row remains. With ten loads, count + 1 equals kRows and
    // nothing is greyed.
    if (count + 1 < kRows) {
        g.SetCell(CellProperty::BackColor, count + 1, 1, kRows - 1, kCols - 1, CKuiGrid::kGrey);
        // A row without a load shows nothing, also after its load was deleted.
        g.SetCellText(count + 1, 1, kRows - 1, kCols - 1, "");
    }
    g.SetRedraw(true);
}

void CIAKuiH::OnAddLoad() {
    if (!HasEntry())
        return;
    PileLoadEntry& e = m_pRec->m_aPileLoads[m_nCase];
    if (Count() >= kMaxLoads) {
        AfxMessageBox("これ以上の追加はできません。", MB_OK | MB_ICONINFORMATION);
        return;
    }
    // The new load is the next slot of the entry. FillRows shows whatever values that slot holds
    // and clears those outside their bounds.
    e.nCount = Count() + 1;
    FillRows();
}

void CIAKuiH::OnDeleteLoad() {
    if (!HasEntry())
        return;
    PileLoadEntry& e = m_pRec->m_aPileLoads[m_nCase];
    const int count = Count();
    if (count <= 0) {
        AfxMessageBox("これ以上の削除はできません。", MB_OK | MB_ICONINFORMATION);
        return;
    }
    // Deletes the load on the grid's current row, with grid row 1 holding load 0. If the current
    // row is the heading or a grey row, nothing happens.
    const int i = static_cast<int>(m_grid.GetRow()) - 1;
    if (i < 0 || i >= count)
        return;
    // Later loads move up one place. For example, with count 4 and row 2 current (i = 1), loads 2
    // and 3 move to slots 1 and 2, and the count becomes 3.
    for (int j = i; j < count - 1; ++j) {
        for (int k = 0; k < 2; ++k) {
            e.adH[j][k] = e.adH[j + 1][k];
            e.adP[j][k] = e.adP[j + 1][k];
        }
    }
    e.nCount = count - 1;
    FillRows();
}

void CIAKuiH::OnBeforeEditGrid(long row, long col, bool* cancel) {
    (void)col;
    m_bBusy = 1;
    // Editing is cancelled on the heading row and on every grey row past the load count.
    if (row == 0 || row > Count())
        *cancel = true;
    m_bBusy = 0;
}

void CIAKuiH::OnAfterEditGrid(long row, long col) {
    const int i = static_cast<int>(row) - 1;
    if (!HasEntry() || i < 0 || i >= Count())
        return;
    m_bBusy = 1;
    PileLoadEntry& e = m_pRec->m_aPileLoads[m_nCase];
    // Columns 3 and 4 map to adP[i][0] and adP[i][1]; columns 1 and 2 map to adH[i][0] and
    // adH[i][1]. Intensities are bounded to ±kMaxP and depths to 0..Protrusion(). GetCellValue
    // writes straight into the entry, which is why the caller's copy is needed for Cancel.
    if (col == 3 || col == 4) {
        m_grid.GetCellValue(row, col, ZEKO_FIELD(e.adP[i][col - 3]), -kMaxP, kMaxP, "%4.3f");
    } else if (col == 1 || col == 2) {
        m_grid.GetCellValue(row, col, ZEKO_FIELD(e.adH[i][col - 1]), 0.0, Protrusion(), "%2.3f");
    }
    m_bBusy = 0;
}

void CIAKuiH::OnRowColChangeGrid() {
    // Editing is switched off whenever the current row is a grey one, and back on for a load row.
    m_grid.SetEditable(m_grid.GetRow() > Count() ? flexEDNone : flexEDKbdMouse);
}

void CIAKuiH::OnClickGrid() {
    const long row = m_grid.GetRow();
    if (row >= 1 && row <= Count())
        m_grid.SetEditable(flexEDKbdMouse);
}

void CIAKuiH::OnMouseDownGrid(short button, short shift, float x, float y) {
    (void)button;
    (void)shift;
    (void)y;
    m_grid.SelectByPress(x);
}

void CIAKuiH::OnBeforeRowColChangeGrid(long oldRow, long oldCol, long newRow, long newCol, bool* cancel) {
    (void)oldRow;
    (void)oldCol;
    (void)newCol;
    // Unless m_bRowsOpen is set, a move into a grey row is cancelled, so the cursor stays on the
    // load rows.
    if (!m_bRowsOpen && newRow > Count())
        *cancel = true;
}

void CIAKuiH::OnKeyPressEditGrid(long row, long col, short* key) {
    (void)row;
    (void)col;
    // Every key typed into a cell editor passes through CKuiGrid::FilterNumberKey before it
    // reaches the cell.
    CKuiGrid::FilterNumberKey(key, true);
}

void CIAKuiH::OnKeyDownGrid(short* key, short shift) {
    const long row = m_grid.GetRow();
    const long col = m_grid.GetCol();
    const int count = Count();
    // On a grey row the key is swallowed and editing is turned off, so typing there never starts
    // an edit.
    if (row > count) {
        m_grid.SetEditable(flexEDNone);
        *key = 0;
        return;
    }
    m_grid.SetEditable(flexEDKbdMouse);
    // Enter on an empty value cell stores 0 in both the grid text and the record. The key is then
    // turned into a right arrow, so the cursor moves on to the next cell.
    if (*key == VK_RETURN) {
        const int i = static_cast<int>(row) - 1;
        if (HasEntry() && i >= 0 && col >= 1 && col <= 4) {
            PileLoadEntry& e = m_pRec->m_aPileLoads[m_nCase];
            DoubleField field = col <= 2 ? ZEKO_FIELD(e.adH[i][col - 1]) : ZEKO_FIELD(e.adP[i][col - 3]);
            if (!IsEntered(field.Get())) {
                m_grid.SetTextMatrix(row, col, "0.000");
                field.Set(0.0);
            }
        }
        *key = VK_RIGHT;
    }
    // The load count is passed so the grid can bound the move. A false result swallows the key.
    if (!m_grid.FilterNavigationKey(*key, shift, count))
        *key = 0;
}

void CIAKuiH::OnKeyUpGrid(short* key, short shift) {
    (void)key;
    (void)shift;
}

} // namespace zeko
