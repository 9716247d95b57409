// The page 作用力: template, the load-case grid and its cell, key and mouse rules, adding and
// deleting cases (the case table, the hidden panel's table, the pile-body flags and the pile-body
// loads move together), the pile-body dialog with its copy and restore, and bit 0x10.
//
// The case count comes from design files and from automation, which can make 51: every loop
// runs over the cases the page shows (at most 50) and every table move stays inside its table.
#include "input/stability/ia_sayo.hpp"

#include "input/framework/edit_helpers.hpp"
#include "input/stability/ia_kuih.hpp"
#include "platform/services.hpp"
#include "platform/text.hpp"
#include "record/design_record.hpp"
#include "record/unit_labels.hpp"

#include <algorithm>
#include <cstring>

namespace zeko {

namespace {

constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr long kFirstRow = 2; // row of case 1
// These ranges are applied both when a value is shown (FillCaseRow) and when one is read back
// (OnAfterEditGrid). A stored value outside them becomes kNotEntered.
constexpr double kMaxVH = 999999.0;
constexpr double kMaxM = 9999999.0;
constexpr int kCaseTableSize = 51;     // m_aCases, m_nCaseBodyLoad, m_aPileLoads
constexpr int kCasePileTableSize = 50; // m_aCasePileTable
// The list position is stored as it stands: 0 is 無視 and 1 is 考慮, which are the only m_nBuoyancy
// values IsCaseComplete accepts.
constexpr const char* kBuoyancyList = "無視|考慮";
// Position 0 is stored as code 1 and position 1 as code 2, for both the spring column and the
// allowable-value column.
constexpr const char* kTreatmentList = "常時|LV1地震時";

const DialogTemplate& SayoTemplate() {
    using namespace dlg;
    // The template is a function-local static built once, so the pointer the constructor hands to
    // SetTemplate stays valid.
    static const DialogTemplate t{
        CIASayo::kTemplateId,
        "作用力",
        {0, 0, 436, 318},
        "ＭＳ Ｐゴシック",
        9,
        {
            Static(-1, "計算ケース数：", {7, 9, 56, 10}),
            Static(CIASayo::kCountLabel, "0", {64, 9, 30, 10}),
            Button(CIASayo::kAddCase, "計算ｹｰｽ追加", {300, 5, 62, 15}),
            Button(CIASayo::kDeleteCase, "計算ｹｰｽ削除", {366, 5, 62, 15}),
            Grid(CIASayo::kGrid, {7, 24, 421, 237}),
            Static(1319, "＜注意＞　", {7, 266, 36, 10}),
            Static(2825,
                   "負の周面を考慮した支持力又は、杭耐力の判定の為に死荷重時の結果が必要となります。\n"
                   "「荷重状態」の「死荷重時」の文字より判定されますので、文字変更される場合は注意ください。",
                   {44, 266, 384, 20})
                .Multiline(),
            Static(2828,
                   "連動でご使用の場合、荷重状態の名称「常時　死」（下部構造の計算から）及び\n"
                   "「常時無視」（擁壁の計算から）は、「死荷重時」に変換して受け取ります。\n"
                   "死荷重時の荷重状態は、この名称でご確認ください。",
                   {44, 288, 384, 28})
                .Multiline(),
        },
    };
    return t;
}

// Every column is merged vertically, so where top equals bottom the two caption rows show as one
// cell.
struct ColumnHead {
    int width;
    const char* top;
    const char* bottom;
};

constexpr ColumnHead kColumns[CIASayo::kGridCols] = {
    {320, "No\n", "No\n"},
    {0, "", ""},
    {550, "荷重\n方向", "荷重\n方向"},
    {1500, "荷重状態\n", "荷重状態\n"},
    {550, "浮力\n", "浮力\n"},
    {1140, "Ｖ\n(kN)", "Ｖ\n(kN)"},
    {1140, "Ｈ\n(kN)", "Ｈ\n(kN)"},
    {1240, "Ｍ\n(kN･m)", "Ｍ\n(kN･m)"},
    {1040, "バネ\n", "扱　い\n"},
    {1040, "許容値\n", "扱　い\n"},
    {350, "水平力", "杭　体"},
    {300, "水平力", "杭　体"},
};

// A pile-body entry the engine can use: 1..10 loads, every depth in [0, 99.999] and every
// intensity in [-9999.999, 9999.999].
bool BodyLoadsValid(const PileLoadEntry& e) {
    // The count is checked before any array is indexed, so a count of 0 or one above kMaxLoads is
    // rejected without reading the loads.
    if (e.nCount < 1 || e.nCount > CIAKuiH::kMaxLoads)
        return false;
    for (int i = 0; i < e.nCount; ++i) {
        if (!InRange(e.adH[i][0], 0.0, 99.999) || !InRange(e.adH[i][1], 0.0, 99.999))
            return false;
        if (!InRange(e.adP[i][0], -CIAKuiH::kMaxP, CIAKuiH::kMaxP) ||
            !InRange(e.adP[i][1], -CIAKuiH::kMaxP, CIAKuiH::kMaxP))
            return false;
    }
    return true;
}

// Whether the dialog changed the entry: the count, or a depth or intensity of the loads counted.
bool BodyLoadsDiffer(const PileLoadEntry& a, const PileLoadEntry& b) {
    if (a.nCount != b.nCount)
        return true;
    // The clamp keeps the loop inside the kMaxLoads rows even when the count holds an out-of-range
    // value. The two counts are already equal at this point.
    const int n = std::clamp(static_cast<int>(a.nCount), 0, CIAKuiH::kMaxLoads);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < 2; ++j) {
            if (a.adH[i][j] != b.adH[i][j] || a.adP[i][j] != b.adP[i][j])
                return true;
        }
    }
    return false;
}

// Moves the entries after `index` down by one, within the `used` entries of a table of `size`.
template <class T> void MoveDown(T* table, int size, int used, int index) {
    // Example: used 5 and index 2 copy entry 3 into 2 and entry 4 into 3. Entry 4 keeps its old
    // bytes. Taking the smaller of used and size keeps every copy inside the table even when used
    // is 51 and the table holds 50.
    const int last = std::min(used, size) - 1;
    for (int i = index; i < last; ++i)
        std::memcpy(&table[i], &table[i + 1], sizeof(T));
}

} // namespace

CIASayo::CIASayo() : CIACom(kTemplateId, -1) {
    SetTemplate(&SayoTemplate());
}

const MessageMap* CIASayo::GetMessageMap() const {
    static const MessageMap map = MessageMapBuilder<CIASayo>(CIACom::ClassMessageMap())
                                      .Command(kAddCase, &CIASayo::OnAddCase)
                                      .Command(kDeleteCase, &CIASayo::OnDeleteCase)
                                      .GridMouseDown(kGrid, &CIASayo::OnMouseDownGrid)
                                      .GridClick(kGrid, &CIASayo::OnClickGrid)
                                      .GridRowColChange(kGrid, &CIASayo::OnRowColChangeGrid)
                                      .GridBeforeRowColChange(kGrid, &CIASayo::OnBeforeRowColChangeGrid)
                                      .GridChangeEdit(kGrid, &CIASayo::OnChangeEditGrid)
                                      .GridBeforeEdit(kGrid, &CIASayo::OnBeforeEditGrid)
                                      .GridAfterEdit(kGrid, &CIASayo::OnAfterEditGrid)
                                      .GridKeyPressEdit(kGrid, &CIASayo::OnKeyPressEditGrid)
                                      .GridKeyDown(kGrid, &CIASayo::OnKeyDownGrid)
                                      .GridKeyUp(kGrid, &CIASayo::OnKeyUpGrid)
                                      .GridCellButtonClick(kGrid, &CIASayo::OnCellButtonGrid)
                                      .Build();
    return &map;
}

void CIASayo::DoDataExchange(CDataExchange* pDX) {
    CIACom::DoDataExchange(pDX);
    DDX_Control(pDX, kGrid, m_grid);
}

const char* CIASayo::KindName(int kind) {
    static const char* const names[9] = {"常時",         "LV1地震時", "温度時",   "風　時", "衝突時",
                                         "LV1地震+温度", "温度+風",   "死荷重時", "その他"};
    // Codes 1 to 9 index the table. Any other code, including 0 for a new case, shows as an empty
    // name.
    return kind >= 1 && kind <= 9 ? names[kind - 1] : "";
}

bool CIASayo::IsCaseComplete(const LoadCase& c) {
    const int direction = c.m_nDirection;
    const int kind = c.m_nKind;
    const int buoyancy = c.m_nBuoyancy;
    const int spring = c.m_nSpringCase;
    const int allow = c.m_nAllowCase;
    // Every choice must be set to one of its codes and all three forces must be entered and
    // finite. The fresh case that OnAddCase writes fails each of these tests.
    return (direction == 1 || direction == 2) && kind >= 1 && kind <= 9 && (buoyancy == 0 || buoyancy == 1) &&
           IsEnteredFinite(c.m_dV) && IsEnteredFinite(c.m_dH) && IsEnteredFinite(c.m_dM) &&
           (spring == 1 || spring == 2) && (allow == 1 || allow == 2);
}

bool CIASayo::IsInputComplete(const CDesignRecord* rec) {
    if (rec == nullptr)
        return false;
    const int n = rec->m_nCases;
    // No cases, or more than kMaxCases, counts as incomplete, so a count of 51 never sets the bit.
    if (n < 1 || n > kMaxCases)
        return false;
    for (int k = 0; k < n; ++k) {
        if (!IsCaseComplete(rec->m_aCases[k]))
            return false;
    }
    return true;
}

int CIASayo::ShownCases() const {
    return std::clamp(static_cast<int>(m_pRec->m_nCases), 0, kMaxCases);
}

std::string CIASayo::DirectionList() const {
    // The list order matches the direction codes: position 0 is stored as 1 and position 1 as 2,
    // as in OnAfterEditGrid and DirectionWord.
    return m_pRec->m_nStructure == 1 ? "断面|延長" : "橋軸|直角";
}

std::string CIASayo::DirectionWord(int code) const {
    if (code == 1)
        return m_pRec->m_nStructure == 1 ? "断面" : "橋軸";
    if (code == 2)
        return m_pRec->m_nStructure == 1 ? "延長" : "直角";
    return "";
}

void CIASayo::ShowCount() {
    SetDlgItemText(kCountLabel, FormatInt("%d", m_pRec->m_nCases));
}

bool CIASayo::OnInitDialog() {
    CIACom::OnInitDialog();
    SetModified(false);
    for (int id : {1319, 2825, 2828}) {
        if (CWnd* note = GetDlgItem(id))
            note->SetTextColor(kBlue);
    }
    if (m_pRec == nullptr)
        return true;

    // Redraw stays off while every row is filled. The two flags make the grid handlers ignore the
    // cursor moves that filling causes.
    m_grid.SetRedraw(false);
    m_bActivating = 1;
    m_bBusy = 1;
    SetUpGrid();

    const int n = ShownCases();
    for (int k = 0; k < n; ++k)
        FillCaseRow(k);
    // Every row is numbered, including those below the last case, so a row added later already has
    // its number.
    for (long row = kFirstRow; row < kGridRows; ++row)
        m_grid.SetCellInt(row, 0, static_cast<int>(row - kFirstRow + 1), "%2d", 0);
    // Example: with 3 cases, the rows from 5 to the end are greyed from column 2 onwards.
    if (n + kFirstRow < kGridRows)
        m_grid.SetCell(CellProperty::BackColor, n + kFirstRow, 2, kGridRows - 1, kGridCols - 1,
                       CKuiGrid::kGrey);
    // The check-box and button columns are greyed for the case rows too, which marks them as not
    // typed into.
    if (n > 0)
        m_grid.SetCell(CellProperty::BackColor, kFirstRow, kColBodyCheck, n + kFirstRow - 1, kColBodyButton,
                       CKuiGrid::kGrey);

    for (long col : {0L, 2L, 3L, 4L, 8L, 9L})
        m_grid.SetColAlignment(col, flexAlignCenterCenter);
    m_grid.SetOption(0x65, 1);
    m_grid.SetOption(0x67, 0);
    m_grid.SetEditable(flexEDKbdMouse);
    m_grid.SetRedraw(true);
    m_grid.Refresh();
    m_bActivating = 0;
    m_bBusy = 0;
    ShowCount();
    return true;
}

void CIASayo::SetUpGrid() {
    CKuiGrid& g = m_grid;
    g.SetGridSize(kGridRows, kGridCols);
    g.SetFixedRows(2);
    g.SetMergeCells(flexMergeFixedOnly);
    g.SetMergeRow(0, true);
    g.SetMergeRow(1, true);
    g.SetOption(0x65, 1);
    // The force headers follow the unit system the values are held in.
    const bool si = m_pRec->m_nUnitSI != 0;
    for (long col = 0; col < kGridCols; ++col) {
        const ColumnHead& h = kColumns[col];
        g.SetColWidth(col, h.width);
        g.SetMergeCol(col, true);
        const char* top = h.top;
        const char* bottom = h.bottom;
        std::string unit;
        // The non-SI labels come from PageUnitLabel. The string unit lives until the end of the
        // loop body, so the pointers taken from it stay valid through both SetTextMatrix calls.
        if (!si && (col == 5 || col == 6 || col == 7)) {
            static const char* const kNames[3] = {"Ｖ", "Ｈ", "Ｍ"};
            unit = std::string(kNames[col - 5]) + "\n(" +
                   PageUnitLabel(col == 7 ? UnitKind::Moment : UnitKind::Force, false) + ")";
            top = bottom = unit.c_str();
        }
        g.SetTextMatrix(0, col, top);
        g.SetTextMatrix(1, col, bottom);
        g.SetCell(CellProperty::Alignment, 0, col, 1, col, flexAlignCenterCenter);
    }
    // The check-box column is boolean and the button column gets a "..." list. OnCellButtonGrid
    // reacts to that button and opens the pile-body dialog.
    g.SetColDataType(kColBodyCheck, flexDTBoolean);
    g.SetColComboList(kColBodyButton, "...");
    g.SetCell(CellProperty::PictureAlignment, kFirstRow, kColBodyCheck, kGridRows - 1, kColBodyCheck, 4);
}

void CIASayo::FillCaseRow(int k) {
    CDesignRecord& r = *m_pRec;
    LoadCase& c = r.m_aCases[k];
    CKuiGrid& g = m_grid;
    const long row = k + kFirstRow;
    g.SetTextMatrix(row, 2, DirectionWord(c.m_nDirection));
    const int kind = c.m_nKind;
    std::string name;
    // Kind 6 always shows its fixed name. The other kinds show the name stored in the case, which
    // may be a typed variant.
    if (kind == 6)
        name = KindName(6);
    else if (kind >= 1 && kind <= 9)
        name = ToUtf8(FieldText(c.m_szName));
    g.SetTextMatrix(row, 3, name);
    const int buoyancy = c.m_nBuoyancy;
    g.SetTextMatrix(row, 4, buoyancy == 0 ? "無視" : buoyancy == 1 ? "考慮" : "");
    // A value outside its range is shown blank and reset to kNotEntered in the record, so
    // IsCaseComplete then reports the case as unfinished.
    if (!g.SetCellValueInRange(row, 5, c.m_dV, -kMaxVH, kMaxVH, "%6.3f", ""))
        c.m_dV = kNotEntered;
    if (!g.SetCellValueInRange(row, 6, c.m_dH, -kMaxVH, kMaxVH, "%6.3f", ""))
        c.m_dH = kNotEntered;
    if (!g.SetCellValueInRange(row, 7, c.m_dM, -kMaxM, kMaxM, "%7.3f", ""))
        c.m_dM = kNotEntered;
    const int spring = c.m_nSpringCase;
    const int allow = c.m_nAllowCase;
    g.SetTextMatrix(row, 8, spring == 1 ? "常時" : spring == 2 ? "LV1地震時" : "");
    g.SetTextMatrix(row, 9, allow == 1 ? "常時" : allow == 2 ? "LV1地震時" : "");
    // The tick shows the flag the record keeps, so a reopened sheet shows the cases with loads.
    g.SetTextMatrix(row, kColBodyCheck, r.m_nCaseBodyLoad[k] == 1 ? "1" : "0");
}

bool CIASayo::OnSetActive() {
    m_bActivating = 1;
    m_bBusy = 1;
    if (m_pRec != nullptr && m_grid.IsCreated()) {
        // Row and column -1 leave no current cell, so no cell of the previous visit is still
        // active.
        m_grid.SetRow(-1);
        m_grid.SetCol(-1);
        // The pile-body loads act on the protrusion of a single-length design.
        const bool body = m_pRec->m_nLengthMode == 0 && m_pRec->m_aGroupProtrusion[0] > 0.0;
        m_grid.SetColHidden(kColBodyCheck, !body);
        m_grid.SetColHidden(kColBodyButton, !body);
    }
    m_bActivating = 0;
    return CIACom::OnSetActive();
}

bool CIASayo::OnKillActive() {
    if (m_pRec != nullptr)
        SetAnteiStatusBits(m_pRec, kAnteiSayo, IsInputComplete(m_pRec));
    return CIACom::OnKillActive();
}

void CIASayo::OnAddCase() {
    if (m_pRec == nullptr)
        return;
    m_bBusy = 1;
    CDesignRecord& r = *m_pRec;
    const int count = r.m_nCases;
    // At kMaxCases nothing is added. A negative count is treated as 0, so the first case goes to
    // index 0.
    if (count < kMaxCases) {
        const int n = std::max(count, 0);
        r.m_nCases = static_cast<int16_t>(n + 1);
        ShowCount();
        LoadCase& c = r.m_aCases[n];
        // The new case gets codes that IsCaseComplete rejects, so bit 0x10 stays clear until every
        // cell of the case has been entered.
        c.m_nDirection = 0;
        c.m_nKind = 0;
        c.m_nBuoyancy = -1;
        c.m_dV = c.m_dH = c.m_dM = kNotEntered;
        c.m_nSpringCase = 0;
        c.m_nAllowCase = 0;
        // The pile-body flag and load count of the new slot are cleared, so a slot reused after a
        // delete carries no loads.
        r.m_nCaseBodyLoad[n] = 0;
        r.m_aPileLoads[n].nCount = 0;

        m_grid.SetRedraw(false);
        m_bActivating = 1;
        FillCaseRow(n);
        m_bActivating = 0;
        m_grid.SetCell(CellProperty::BackColor, n + kFirstRow, 2, n + kFirstRow, kGridCols - 1, 0);
        m_grid.SetRedraw(true);
        m_grid.Refresh();
        m_grid.SetCol(1);
        m_grid.SetFocus();
    }
    m_grid.SetSelectionMode(flexSelectionFree);
    m_bBusy = 0;
}

void CIASayo::OnDeleteCase() {
    if (m_pRec == nullptr)
        return;
    m_bBusy = 1;
    CDesignRecord& r = *m_pRec;
    const long R = m_grid.GetRow();
    const long C = m_grid.GetCol();
    const int count = r.m_nCases;
    // Example: with 3 cases, rows 2 to 4 hold cases and row 5 still passes this test. Row 6 and
    // the rows below it return without deleting anything.
    if (R - 1 > count) {
        m_grid.SetSelectionMode(flexSelectionFree);
        m_bBusy = 0;
        return;
    }
    // A case is deleted only while whole rows are selected.
    if (m_grid.GetSelectionMode() != flexSelectionByRow) {
        m_bBusy = 0;
        return;
    }
    if (count > 0 && R >= kFirstRow) {
        m_bActivating = 1;
        const int k = static_cast<int>(R - kFirstRow);
        if (count <= kMaxCases) {
            // The last shown row is greyed and blanked before the tables shift, because after the
            // shift it no longer holds a case.
            const long last = count + kFirstRow - 1;
            m_grid.SetCell(CellProperty::BackColor, last, 2, last, kGridCols - 1, CKuiGrid::kGrey);
            m_grid.SetCellText(last, 2, last, kGridCols - 1, "");
        }
        r.m_nCases = static_cast<int16_t>(count - 1);
        // All four tables shift by the same index, so the case, its hidden-panel entry, its
        // pile-body flag and its loads stay aligned. Each table moves within its own size.
        MoveDown(r.m_aCases, kCaseTableSize, count, k);
        MoveDown(r.m_aCasePileTable, kCasePileTableSize, count, k);
        MoveDown(r.m_nCaseBodyLoad, kCaseTableSize, count, k);
        MoveDown(r.m_aPileLoads, kCaseTableSize, count, k);
        m_bActivating = 0;

        const int n = ShownCases();
        // Every row is refilled, because each row below the deleted one now shows the case that
        // followed it.
        for (int i = 0; i < n; ++i)
            FillCaseRow(i);
        ShowCount();
        SetModified(true);
        m_grid.SetCol(C);
        // Example: with 3 cases, deleting row 4 leaves n = 2. R - 1 = 3 is greater than 2, so the
        // cursor goes to row 3, the new last case. Otherwise the cursor stays on row R.
        m_grid.SetRow(R - 1 > n ? n + 1 : R);
        m_grid.SetFocus();
    }
    m_grid.SetSelectionMode(flexSelectionFree);
    m_bBusy = 0;
}

void CIASayo::OnMouseDownGrid(short button, short shift, float x, float y) {
    (void)button;
    (void)shift;
    (void)y;
    m_grid.SelectByPress(x);
}

void CIASayo::PrepareList(long col) {
    // Only the combo columns get a list, and each list starts at position 0. Other columns return
    // before SetComboIndex is called.
    if (col == 2)
        m_grid.SetComboList(DirectionList());
    else if (col == 4)
        m_grid.SetComboList(kBuoyancyList);
    else if (col == 8 || col == 9)
        m_grid.SetComboList(kTreatmentList);
    else
        return;
    m_grid.SetComboIndex(0);
}

void CIASayo::OnClickGrid() {
    if (m_pRec == nullptr)
        return;
    const long row = m_grid.GetRow();
    // Clicks outside the case rows change neither m_nCurCase nor the list.
    if (row < kFirstRow || row - kFirstRow >= ShownCases())
        return;
    m_grid.SetEditable(flexEDKbdMouse);
    m_nCurCase = static_cast<short>(row - kFirstRow);
    PrepareList(m_grid.GetCol());
}

void CIASayo::OnRowColChangeGrid() {
    if (m_pRec == nullptr)
        return;
    m_grid.SetComboList("");
    const long row = m_grid.GetRow();
    // Rows up to ShownCases() + 1 are the case rows, because the first case sits in row 2.
    // m_bCellEntered is 0 right after Enter, so the cell that the Enter move reaches is not opened
    // for editing.
    m_grid.SetEditable(row <= ShownCases() + 1 && m_bCellEntered ? flexEDKbdMouse : flexEDNone);
    m_nCurCase = static_cast<short>(row - kFirstRow);
    m_bCellEntered = 1;
}

void CIASayo::OnBeforeRowColChangeGrid(long oldRow, long oldCol, long newRow, long newCol, bool* cancel) {
    (void)oldCol;
    if (m_bActivating || m_pRec == nullptr)
        return;
    // The check-box column is never entered, nor a row more than one below the last case.
    if ((newRow >= kFirstRow && newCol == kColBodyCheck) || newRow - kFirstRow > ShownCases()) {
        *cancel = true;
        return;
    }
    // Row changes made while a handler has m_bBusy set leave m_nCurCase unchanged.
    if (!m_bBusy && newRow != oldRow)
        m_nCurCase = static_cast<short>(newRow - kFirstRow);
}

void CIASayo::OnChangeEditGrid() {
    if (!m_bBusy)
        m_nCurCase = static_cast<short>(m_grid.GetRow() - kFirstRow);
}

void CIASayo::OnBeforeEditGrid(long row, long col, bool* cancel) {
    // m_bBusy stays set while the list is prepared, so cursor events raised by the grid meanwhile
    // do not move m_nCurCase.
    m_bBusy = 1;
    // Only the rows of cases are edited: an edit below them would write into a case the count
    // does not hold.
    if (m_pRec == nullptr || row < kFirstRow || row - kFirstRow >= ShownCases()) {
        *cancel = true;
        m_bBusy = 0;
        return;
    }
    switch (col) {
    case 2:
        m_grid.SetComboList(DirectionList());
        m_grid.SetComboIndex(0);
        break;
    case 3: {
        // The kind list is combined with an editable cell, so a name can be typed as well as
        // picked. OnAfterEditGrid decides the kind of a typed name.
        std::string list = "|";
        for (int kind = 1; kind <= 9; ++kind)
            list += std::string(KindName(kind)) + "|";
        m_grid.SetComboList(list);
        m_grid.SetEditable(flexEDKbdMouse);
        break;
    }
    case 4:
        m_grid.SetComboList(kBuoyancyList);
        m_grid.SetComboIndex(0);
        break;
    case 8:
    case 9:
        m_grid.SetComboList(kTreatmentList);
        m_grid.SetComboIndex(0);
        break;
    case kColBodyCheck:
    case kColBodyButton:
        *cancel = true;
        break;
    default:
        m_grid.SetComboList("");
        break;
    }
    m_bBusy = 0;
}

void CIASayo::OnAfterEditGrid(long row, long col) {
    if (m_pRec == nullptr)
        return;
    const int k = static_cast<int>(row - kFirstRow);
    if (k < 0 || k >= ShownCases())
        return;
    CDesignRecord& r = *m_pRec;
    LoadCase& c = r.m_aCases[k];
    const std::string text = m_grid.GetEditText();
    const long index = m_grid.GetComboIndex();
    switch (col) {
    case 2:
        // Position 0 or 1 is stored as code 1 or 2. Picking the value already stored does not mark
        // the page as modified.
        if (index >= 0 && index <= 1 && index + 1 != c.m_nDirection) {
            c.m_nDirection = static_cast<int16_t>(index + 1);
            SetModified(true);
        }
        break;
    case 3: {
        // A picked entry gives its position + 1. A typed text that is not in the list gives kind 2
        // if it contains 地震, and kind 9 otherwise. Example: a typed 地震時A becomes kind 2 while
        // keeping its own name.
        int kind = 9;
        if (index >= 0 && index < 9)
            kind = static_cast<int>(index) + 1;
        else if (text.find("地震") != std::string::npos)
            kind = 2;
        c.m_nKind = static_cast<int16_t>(kind);
        // The name field holds 10 bytes: cut whole characters only.
        CopyToField(c.m_szName, ToCp932(text));
        // The cell is rewritten from the stored field, so it shows the name as it was cut to fit,
        // or the fixed name for kind 6.
        m_grid.SetTextMatrix(row, 3, kind == 6 ? std::string(KindName(6)) : ToUtf8(FieldText(c.m_szName)));
        SetModified(true);
        break;
    }
    case 4:
        if (index >= 0 && index <= 1 && index != c.m_nBuoyancy) {
            c.m_nBuoyancy = static_cast<int16_t>(index);
            SetModified(true);
        }
        break;
    case 5:
    case 6:
    case 7: {
        const double max = col == 7 ? kMaxM : kMaxVH;
        const char* fmt = col == 7 ? "%7.3f" : "%6.3f";
        // The same range and format as FillCaseRow are used, so a value that is read back shows
        // just as it would after reopening the page.
        DoubleField field = col == 5   ? ZEKO_FIELD(c.m_dV)
                            : col == 6 ? ZEKO_FIELD(c.m_dH)
                                       : ZEKO_FIELD(c.m_dM);
        if (m_grid.GetCellValue(row, col, field, -max, max, fmt))
            SetModified(true);
        break;
    }
    case 8:
    case 9: {
        const int16_t old = col == 8 ? c.m_nSpringCase : c.m_nAllowCase;
        if (index >= 0 && index <= 1 && index + 1 != old) {
            if (col == 8)
                c.m_nSpringCase = static_cast<int16_t>(index + 1);
            else
                c.m_nAllowCase = static_cast<int16_t>(index + 1);
            SetModified(true);
        }
        break;
    }
    default:
        break;
    }
    m_bBusy = 0;
}

void CIASayo::OnKeyPressEditGrid(long row, long col, short* key) {
    (void)row;
    // The kind-name column accepts any key. The force columns accept only the keys FilterNumberKey
    // lets through.
    if (col == 3)
        return;
    CKuiGrid::FilterNumberKey(key, true);
}

void CIASayo::OnKeyDownGrid(short* key, short shift) {
    if (m_pRec == nullptr)
        return;
    const long row = m_grid.GetRow();
    const long col = m_grid.GetCol();
    const int n = ShownCases();
    // Rows from n + 2 down lie below the last case row. There, keys do nothing and cells are not
    // editable.
    if (row - 1 > n) {
        m_grid.SetEditable(flexEDNone);
        *key = 0;
        return;
    }
    m_grid.SetEditable(flexEDKbdMouse);
    if (*key == VK_RETURN) {
        const int k = static_cast<int>(row - kFirstRow);
        if (col >= 5 && col <= 7 && k >= 0 && k < n) {
            LoadCase& c = m_pRec->m_aCases[k];
            DoubleField field = col == 5   ? ZEKO_FIELD(c.m_dV)
                                : col == 6 ? ZEKO_FIELD(c.m_dH)
                                           : ZEKO_FIELD(c.m_dM);
            // Enter on an unentered force stores 0 and shows 0.000, so confirming an empty cell
            // counts as an entry of zero.
            if (!IsEntered(field.Get())) {
                m_grid.SetTextMatrix(row, col, "0.000");
                field.Set(0.0);
            }
        }
        *key = VK_RIGHT;
        m_bCellEntered = 0;
    }
    // n limits how far FilterNavigationKey lets the keys move the cursor.
    if (!m_grid.FilterNavigationKey(*key, shift, n))
        *key = 0;
}

void CIASayo::OnKeyUpGrid(short* key, short shift) {
    (void)key;
    (void)shift;
}

void CIASayo::OnCellButtonGrid(long row, long col) {
    if (m_pRec == nullptr || col != kColBodyButton)
        return;
    const int k = static_cast<int>(row - kFirstRow);
    if (k < 0 || k >= ShownCases())
        return;
    CDesignRecord& r = *m_pRec;
    PileLoadEntry copy;
    // The dialog is given the record and works on the case's entry in place, so this copy is what
    // a cancel puts back.
    std::memcpy(&copy, &r.m_aPileLoads[k], sizeof copy);

    CIAKuiH dlg(this, k, m_pRec);
    if (dlg.DoModal() == IDOK) {
        // The flag and the tick follow the validity of the entry. A dialog confirmed with an empty
        // or out-of-range entry clears both of them.
        const bool valid = BodyLoadsValid(r.m_aPileLoads[k]);
        r.m_nCaseBodyLoad[k] = valid ? 1 : 0;
        m_grid.SetTextMatrix(row, kColBodyCheck, valid ? "1" : "0");
        // Only ever set: clearing the mark would hide earlier edits of this page from Apply.
        if (BodyLoadsDiffer(r.m_aPileLoads[k], copy))
            SetModified(true);
    } else {
        std::memcpy(&r.m_aPileLoads[k], &copy, sizeof copy);
    }
}

} // namespace zeko
