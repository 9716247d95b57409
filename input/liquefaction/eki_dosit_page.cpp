// The liquefaction page 土質定数: the strata grid with its cell and key rules, the side panel with
// the soil-kind list and the soil-number table, the strata buttons and the strata bit.
#include "input/liquefaction/eki_dosit_page.hpp"

#include "input/framework/edit_helpers.hpp"
#include "input/liquefaction/eki_n_page.hpp"
#include "platform/services.hpp"
#include "record/design_record.hpp"
#include "record/vocabulary.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <string>

namespace zeko {

namespace {

// One grid row for each stratum the record can hold, placed below the header rows; rows past the
// stored count stay grey and blank.
constexpr long kGridRows = CEkiDositPage::kFirstRow + CEkiDositPage::kMaxStrata;
// Column 0 holds the stratum number, column 1 is given zero width in OnInitDialog, and columns 2
// to 12 hold the stratum's data.
constexpr long kGridCols = 13;
enum : long {
    kColThickness = 2,
    kColDepth = 3,
    kColKind = 7,
    kColSoilNo = 8,
    kColFc = 9,
    kColIp = 12,
};
// Control ids of the two note lines under the grid, which OnInitDialog colours blue.
enum : int { kNoteKind = 1245, kNoteSurface = 1246 };

// A double column: the field of stratum s, the range an entry must lie in, the range shown.
struct Column {
    long col;
    std::size_t offset; // of the double in EkiStratum
    // editMin and editMax bound a typed value in OnGridAfterEdit; showMin and showMax bound what
    // ShowStratum and ShowDepths display, so a value outside the show range is written as the
    // empty text.
    double editMin, editMax, showMin, showMax;
    const char* format;
};
// Soil kind (column 7) and soil number (column 8) are integers and are not in this table.
// ShowStratum splits the table at kColFc: the entries before it are always shown, and those from
// FC on are greyed for kind 3.
constexpr Column kColumns[] = {
    {kColThickness, offsetof(EkiStratum, dThickness), 0.0, 99.999, 0.0, 99.999, "%2.3f"},
    {kColDepth, offsetof(EkiStratum, dDepth), 0.0, -1.0, -999.999, 999.999, "%3.3f"},
    {4, offsetof(EkiStratum, dGammaT1), 0.01, 99.99, 0.01, 99.99, "%2.2f"},
    {5, offsetof(EkiStratum, dGammaT2), 0.01, 99.99, 0.01, 99.99, "%2.2f"},
    {6, offsetof(EkiStratum, dGammaSub2), 0.01, 99.99, 0.01, 99.99, "%2.2f"},
    {kColFc, offsetof(EkiStratum, dFc), 0.0, 99.9, 0.0, 99.9, "%2.1f"},
    {10, offsetof(EkiStratum, dD50), 0.0, 99.999, 0.001, 99.999, "%2.3f"},
    {11, offsetof(EkiStratum, dD10), 0.0, 99.999, 0.001, 99.999, "%2.3f"},
    {kColIp, offsetof(EkiStratum, dIp), 0.0, 99.9, 0.1, 99.9, "%2.1f"},
};

// The double of column c in stratum s (the record is packed: no typed reference to it).
DoubleField FieldOf(EkiStratum& s, const Column& c) {
    // The offset is taken from offsetof on EkiStratum, so it always points at a double member of
    // the same stratum s.
    return DoubleField::At(reinterpret_cast<char*>(&s) + c.offset);
}

// Returns null for columns 0, 1, 7 and 8, which have no double behind them; callers test for null
// or pass a column known to be in the table.
const Column* FindColumn(long col) {
    for (const Column& c : kColumns)
        if (c.col == col)
            return &c;
    return nullptr;
}

const char* const kKinds[] = {"１：砂質土", "２：礫質土", "３：その他"};
// The 21 names fill the soil-number table column by column, 7 to a column. Number n sits at row
// (n-1)%7, column (n-1)/7; for example, 15 sits at row 0, column 2.
const char* const kSoilNames[21] = {
    " 1:玉石転石",
    " 2:礫",
    " 3:砂",
    " 4:砂質土",
    " 5:粘性土",
    " 6:シルト",
    " 7:粘土",
    " 8:ローム",
    " 9:有機物",
    "10:貝殻",
    "11:埋め土その他",
    "12:硬岩",
    "13:軟岩、風化岩",
    "14:礫混じり粘土",
    "15:礫混じり砂",
    "16:礫混じりローム",
    "17:礫混じり粘性土",
    "18:砂交じり粘土",
    "19:砂交じりローム",
    "20:有機物交じり粘土",
    "21:貝混じり粘土",
};
constexpr int kSoilRows = 7;

// IP is asked only when FC is above 35 or not entered.
bool AsksIp(const EkiStratum& s) {
    // FC 35.0 does not ask for IP, while FC 35.1 or a blank FC does. StrataComplete uses the
    // matching rule and requires a positive IP only when FC is above 35.
    return !(IsEntered(s.dFc) && s.dFc <= 35.0);
}

const DialogTemplate& DositTemplate() {
    using namespace dlg;
    // Built once on first use and shared by every page instance.
    static const DialogTemplate t{
        CEkiDositPage::kTemplate,
        "土質定数",
        {0, 0, 390, 268},
        "ＭＳ Ｐゴシック",
        9,
        {
            Grid(CEkiDositPage::kGrid, {4, 4, 382, 128}),
            Static(-1, "土質種類：", {4, 140, 40, 10}),
            Edit(CEkiDositPage::kKindText, {44, 138, 80, 12}).ReadOnly(),
            ListBox(CEkiDositPage::kKindList, {44, 154, 80, 32}),
            Static(-1, "土質番号：", {132, 140, 40, 10}),
            Edit(CEkiDositPage::kSoilNumberText, {172, 138, 92, 12}).ReadOnly(),
            Grid(CEkiDositPage::kSoilNumberGrid, {132, 154, 206, 84}),
            Button(CEkiDositPage::kAddStratum, "追加", {346, 138, 40, 14}),
            Button(CEkiDositPage::kInsertStratum, "挿入", {346, 156, 40, 14}),
            Button(CEkiDositPage::kDeleteStratum, "削除", {346, 174, 40, 14}),
            Static(-1, "地層の数：", {4, 194, 40, 10}),
            Static(CEkiDositPage::kStrataCount, "0", {44, 194, 16, 10}),
            Static(-1, "Max(30)", {62, 194, 40, 10}),
            Static(kNoteKind, "※「３：その他」は、粘性土等を意味し液状化の判定は行いません。",
                   {4, 242, 380, 10}),
            Static(kNoteSurface, "※ 完成時または貫入試験時の地表面のどちらか高い方から入力してください。",
                   {4, 254, 380, 10}),
        },
    };
    return t;
}

} // namespace

CEkiDositPage::CEkiDositPage() : CIACom(kTemplate, -1) {
    // The page is constructed with kTemplate, and then this call replaces the template with the
    // layout built in DositTemplate.
    SetTemplate(&DositTemplate());
}

const MessageMap* CEkiDositPage::GetMessageMap() const {
    // Built once. It routes the three strata buttons, the kind list's focus and selection change,
    // a cell change in the number table, and the main grid's edit, cell-move, key and mouse events
    // to this page.
    static const MessageMap map = MessageMapBuilder<CEkiDositPage>(CIACom::ClassMessageMap())
                                      .Command(kAddStratum, &CEkiDositPage::OnAddStratum)
                                      .Command(kInsertStratum, &CEkiDositPage::OnInsertStratum)
                                      .Command(kDeleteStratum, &CEkiDositPage::OnDeleteStratum)
                                      .Control(LBN_SETFOCUS, kKindList, &CEkiDositPage::OnKindListFocus)
                                      .Control(LBN_SELCHANGE, kKindList, &CEkiDositPage::OnKindListChange)
                                      .GridRowColChange(kSoilNumberGrid, &CEkiDositPage::OnSoilNumberPick)
                                      .GridAfterEdit(kGrid, &CEkiDositPage::OnGridAfterEdit)
                                      .GridRowColChange(kGrid, &CEkiDositPage::OnGridRowColChange)
                                      .GridBeforeRowColChange(kGrid, &CEkiDositPage::OnGridBeforeRowColChange)
                                      .GridKeyDown(kGrid, &CEkiDositPage::OnGridKeyDown)
                                      .GridKeyPressEdit(kGrid, &CEkiDositPage::OnGridKeyPress)
                                      .GridMouseDown(kGrid, &CEkiDositPage::OnGridMouseDown)
                                      .GridClick(kGrid, &CEkiDositPage::OnGridClick)
                                      .Build();
    return &map;
}

void CEkiDositPage::DoDataExchange(CDataExchange* pDX) {
    CIACom::DoDataExchange(pDX);
    DDX_Control(pDX, kGrid, m_grid);
    DDX_Control(pDX, kSoilNumberGrid, m_soilNumbers);
}

// Only the two read-only text boxes of the side panel get a white face. Returning false for any
// other control leaves its colour to the default.
bool CEkiDositPage::GetControlFaceColor(const CWnd& control, COLORREF* color) const {
    const int id = control.GetDlgCtrlID();
    if (id != kKindText && id != kSoilNumberText)
        return false;
    *color = CKuiGrid::kWhite;
    return true;
}

int CEkiDositPage::Count() const {
    // A stored count below 0 reads as 0, and one above kMaxStrata reads as kMaxStrata. With no
    // record the count is 0, so every row-range check elsewhere fails.
    return m_pRec == nullptr ? 0 : std::clamp<int>(m_pRec->m_nEkiStrataCount, 0, kMaxStrata);
}

void CEkiDositPage::Paint(long row, long col, COLORREF color) {
    m_grid.SetCell(CellProperty::BackColor, row, col, row, col, static_cast<long>(color));
}

// True only for a data column (2 to 12) of an existing stratum whose cell is not painted grey. The
// depth column is always painted grey, so it is never white and never editable.
bool CEkiDositPage::IsWhite(long row, long col) const {
    const int k = static_cast<int>(row - kFirstRow);
    if (k < 0 || k >= Count() || col < kColThickness || col >= kGridCols)
        return false;
    return m_grid.GetCell(CellProperty::BackColor, row, col) != static_cast<long>(CKuiGrid::kGrey);
}

// The last column that key navigation reaches in stratum k: soil number for kind 3, IP when AsksIp
// holds, and otherwise D10 (kColIp - 1).
long CEkiDositPage::LastWhiteColumn(int k) const {
    const EkiStratum& s = m_pRec->m_aEkiStrata[k];
    if (s.nSoilKind == 3)
        return kColSoilNo;
    return AsksIp(s) ? kColIp : kColIp - 1;
}

// Every double, depth included, becomes not-entered. Kind and number 0 mean "not chosen" and show
// as blank cells.
void CEkiDositPage::ClearStratum(int k) {
    EkiStratum& s = m_pRec->m_aEkiStrata[k];
    for (const Column& c : kColumns)
        FieldOf(s, c).Set(kNotEntered);
    s.nSoilKind = 0;
    s.nSoilNo = 0;
}

// For an existing stratum, all data cells are first painted white except depth. The loop further
// down then greys FC to IP again if needed, so a change of kind away from 3 brings those cells
// back to white.
void CEkiDositPage::ShowStratum(int k) {
    const long row = kFirstRow + k;
    // Rows past the count are blanked and greyed, which clears the row that a delete vacates.
    if (k >= Count()) {
        for (long col = kColThickness; col < kGridCols; ++col) {
            m_grid.SetTextMatrix(row, col, "");
            Paint(row, col, CKuiGrid::kGrey);
        }
        return;
    }
    EkiStratum& s = m_pRec->m_aEkiStrata[k];
    for (long col = kColThickness; col < kGridCols; ++col)
        Paint(row, col, col == kColDepth ? CKuiGrid::kGrey : CKuiGrid::kWhite);
    for (const Column& c : kColumns) {
        if (c.col < kColFc)
            m_grid.SetCellValueInRange(row, c.col, FieldOf(s, c).Get(), c.showMin, c.showMax, c.format, "");
    }
    m_grid.SetTextMatrix(row, kColKind,
                         s.nSoilKind >= 1 && s.nSoilKind <= 3 ? std::to_string(s.nSoilKind) : "");
    m_grid.SetTextMatrix(row, kColSoilNo, s.nSoilNo >= 1 && s.nSoilNo <= 21 ? std::to_string(s.nSoilNo) : "");
    for (const Column& c : kColumns) {
        if (c.col < kColFc)
            continue;
        // Kind 3 is not checked for liquefaction; without IP asked its cell is not either.
        if (s.nSoilKind == 3 || (c.col == kColIp && !AsksIp(s))) {
            m_grid.SetTextMatrix(row, c.col, "");
            Paint(row, c.col, CKuiGrid::kGrey);
        } else {
            m_grid.SetCellValueInRange(row, c.col, FieldOf(s, c).Get(), c.showMin, c.showMax, c.format, "");
        }
    }
}

// Handlers that test m_bFilling return at once while it is set, so grid events raised by the
// redraw are not taken as user moves. The previous value is restored, so a call made during
// OnInitDialog keeps the flag set.
void CEkiDositPage::FillGrid() {
    const int saved = m_bFilling;
    m_bFilling = 1;
    for (int k = 0; k < kMaxStrata; ++k)
        ShowStratum(k);
    m_bFilling = saved;
}

// Depth is the running sum of thicknesses from the top. The first missing thickness sets that
// stratum's depth, and every depth below it, to not-entered. For example, thicknesses 1.5, 2.0,
// blank and 3.0 give depths 1.5, 3.5, blank and blank.
void CEkiDositPage::ComputeDepths(CDesignRecord& r) {
    const int n = std::clamp<int>(r.m_nEkiStrataCount, 0, kMaxStrata);
    double depth = 0.0;
    bool broken = false;
    for (int k = 0; k < n; ++k) {
        EkiStratum& s = r.m_aEkiStrata[k];
        broken = broken || !IsEntered(s.dThickness);
        if (broken) {
            s.dDepth = kNotEntered;
        } else {
            depth += s.dThickness;
            s.dDepth = depth;
        }
    }
}

void CEkiDositPage::ShowDepths() {
    // The depth column is always in kColumns, so this dereference cannot meet null.
    const Column& c = *FindColumn(kColDepth);
    for (int k = 0; k < Count(); ++k)
        m_grid.SetCellValueInRange(kFirstRow + k, kColDepth, m_pRec->m_aEkiStrata[k].dDepth, c.showMin,
                                   c.showMax, c.format, "");
}

void CEkiDositPage::ShowStrataCount() {
    SetDlgItemText(kStrataCount, std::to_string(Count()));
}

// With no record the grids are left unset and no other setup runs. m_bFilling stays set for the
// whole setup and is cleared only at the end.
bool CEkiDositPage::OnInitDialog() {
    CIACom::OnInitDialog();
    if (m_pRec == nullptr)
        return true;
    m_bFilling = 1;
    CKuiGrid& g = m_grid;
    g.SetGridSize(kGridRows, kGridCols);
    // Rows 0 and 1 hold the headers, and row 2 gets height 0 below. With merged fixed cells, equal
    // texts join: 土質 spans columns 7 and 8, 液状化の条件 spans 9 to 12, and columns 0, 2 and 3 join
    // vertically because both rows carry the same text.
    g.SetFixedRows(2);
    g.SetFixedCols(1);
    g.SetMergeCells(flexMergeFixedOnly);
    g.SetMergeRow(0, true);
    g.SetMergeRow(1, true);
    g.SetRowHeight(2, 0);
    static const int widths[kGridCols] = {430, 0, 800, 800, 900, 900, 900, 550, 550, 750, 750, 750, 850};
    static const char* const top[kGridCols] = {"No\n",
                                               "",
                                               "層厚\n(m)",
                                               "深度\n(GL-m)",
                                               "",
                                               "",
                                               "",
                                               "土質",
                                               "土質",
                                               "液状化の条件",
                                               "液状化の条件",
                                               "液状化の条件",
                                               "液状化の条件"};
    static const char* const bottom[kGridCols] = {"No\n", "",     "層厚\n(m)", "深度\n(GL-m)", "γt1",
                                                  "γt2",  "γ't2", "種類",      "番号",         "FC",
                                                  "D50",  "D10",  "IP"};
    for (long col = 0; col < kGridCols; ++col) {
        g.SetColWidth(col, widths[col]);
        g.SetTextMatrix(0, col, top[col]);
        g.SetTextMatrix(1, col, bottom[col]);
        g.SetCell(CellProperty::Alignment, 0, col, 1, col, flexAlignCenterCenter);
    }
    for (long col : {0L, long{kColThickness}, long{kColDepth}})
        g.SetMergeCol(col, true);
    g.SetColAlignment(0, flexAlignCenterCenter);
    for (long row = kFirstRow; row < kGridRows; ++row)
        g.SetCellInt(row, 0, static_cast<int>(row - kFirstRow + 1), "%2d", 0);

    CKuiGrid& n = m_soilNumbers;
    // The table has 7 rows and 3 columns of soil names, filled column-major to match
    // OnSoilNumberPick's formula r + 7c + 1.
    n.SetGridSize(kSoilRows, 3);
    n.SetFixedRows(0);
    n.SetFixedCols(0);
    for (long col = 0; col < 3; ++col) {
        n.SetColWidth(col, 1500);
        for (long row = 0; row < kSoilRows; ++row)
            n.SetTextMatrix(row, col, kSoilNames[row + kSoilRows * col]);
    }
    // No cell is selected at the start, so no number appears picked.
    n.SetRow(-1);
    n.SetCol(-1);

    FillGrid();
    g.SetEditable(flexEDKbdMouse);
    g.SetRow(-1);
    g.SetCol(-1);
    if (auto* list = GetDlgItemAs<CListBox>(kKindList)) {
        list->ResetContent();
        for (const char* kind : kKinds)
            list->AddString(kind);
    }
    ShowStrataCount();
    for (int id : {kNoteKind, kNoteSurface})
        GetDlgItem(id)->SetTextColor(RGB(0, 0, 255));
    m_bFilling = 0;
    return true;
}

// The unit-weight header of columns 4 to 6 is rewritten on each activation, so it follows
// m_nUnitSI at that moment. The selection is cleared under m_bFilling so that OnGridRowColChange
// does not react.
bool CEkiDositPage::OnSetActive() {
    if (m_pRec != nullptr) {
        // The unit weights are in the design's unit system.
        const char* header = m_pRec->m_nUnitSI != 0 ? "土の単位体積重量(kN/m3)" : "土の単位体積重量(tf/m3)";
        for (long col = 4; col <= 6; ++col)
            m_grid.SetTextMatrix(0, col, header);
        m_bFilling = 1;
        m_grid.SetRow(-1);
        m_grid.SetCol(-1);
        m_bFilling = 0;
        m_grid.SetFocus();
    }
    return CIACom::OnSetActive();
}

// With zero strata the data is incomplete. Each stratum needs: entered, non-negative thickness and
// depth; all three unit weights; kind 1 to 3; and number 1 to 21. Kind 3 needs nothing more. Other
// kinds also need FC, D50 and D10, plus an entered IP above 0 when FC is over 35; for example, FC
// 40 with IP blank fails.
bool CEkiDositPage::StrataComplete(const CDesignRecord& r) {
    const int n = std::clamp<int>(r.m_nEkiStrataCount, 0, kMaxStrata);
    if (n == 0)
        return false;
    for (int k = 0; k < n; ++k) {
        const EkiStratum& s = r.m_aEkiStrata[k];
        if (!(IsEntered(s.dThickness) && s.dThickness >= 0.0 && IsEntered(s.dDepth) && s.dDepth >= 0.0))
            return false;
        if (!IsEntered(s.dGammaT1) || !IsEntered(s.dGammaT2) || !IsEntered(s.dGammaSub2))
            return false;
        if (s.nSoilKind < 1 || s.nSoilKind > 3 || s.nSoilNo < 1 || s.nSoilNo > 21)
            return false;
        if (s.nSoilKind == 3)
            continue;
        if (!IsEntered(s.dFc) || !IsEntered(s.dD50) || !IsEntered(s.dD10))
            return false;
        if (s.dFc > 35.0 && !(IsEntered(s.dIp) && s.dIp > 0.0))
            return false;
    }
    return true;
}

bool CEkiDositPage::OnKillActive() {
    if (m_pRec != nullptr) {
        CDesignRecord& r = *m_pRec;
        const bool strata = StrataComplete(r);
        // The N data count as complete by the N-value page's own rules.
        const bool nData = strata && CEkiNPage::RowsComplete(r) && CEkiNPage::ReachesPileTip(r) &&
                           CEkiNPage::WithinStrata(r);
        // Only the strata and N-data bits are recomputed, and every other status bit is kept. The
        // N-data bit is set only when the strata bit is also set.
        int status = r.m_nEkiStatus & ~(kEkiBitStrata | kEkiBitNData);
        if (strata)
            status |= kEkiBitStrata;
        if (nData)
            status |= kEkiBitNData;
        r.m_nEkiStatus = static_cast<int16_t>(status);
    }
    return CIACom::OnKillActive();
}

// Edits outside existing strata are ignored. Kind and number go to the integer path, and depth is
// never taken from the grid.
void CEkiDositPage::OnGridAfterEdit(long row, long col) {
    const int k = static_cast<int>(row - kFirstRow);
    if (m_pRec == nullptr || k < 0 || k >= Count())
        return;
    if (col == kColKind || col == kColSoilNo) {
        AfterIntegerEdit(row, col);
        return;
    }
    const Column* c = FindColumn(col);
    if (c == nullptr || col == kColDepth)
        return;
    EkiStratum& s = m_pRec->m_aEkiStrata[k];
    // GetCellValue stores the typed value in the stratum's field within the edit range. The page
    // is marked modified only when the call returns true.
    if (m_grid.GetCellValue(row, col, FieldOf(s, *c), c->editMin, c->editMax, c->format))
        SetModified();
    if (col == kColThickness) {
        // A new thickness shifts the depth of this stratum and every one below it, so the whole
        // depth column is recomputed and redrawn.
        ComputeDepths(*m_pRec);
        ShowDepths();
    } else if (col == kColFc && s.nSoilKind != 3) {
        if (AsksIp(s)) {
            Paint(row, kColIp, CKuiGrid::kWhite);
            m_grid.SetCellValueInRange(row, kColIp, s.dIp, 0.1, 99.9, "%2.1f", "");
        } else {
            Paint(row, kColIp, CKuiGrid::kGrey);
            m_grid.SetTextMatrix(row, kColIp, "");
        }
    }
}

// atoi reads a blank or non-numeric cell as 0. A value equal to the stored one only rewrites the
// text (so "03" becomes "3"). A value outside 1..max puts the stored value back, so a chosen kind
// or number cannot be cleared by emptying its cell.
void CEkiDositPage::AfterIntegerEdit(long row, long col) {
    const int k = static_cast<int>(row - kFirstRow);
    EkiStratum& s = m_pRec->m_aEkiStrata[k];
    const bool kind = col == kColKind;
    const ShortField field = kind ? ZEKO_FIELD(s.nSoilKind) : ZEKO_FIELD(s.nSoilNo);
    const int stored = field.Get();
    const int max = kind ? 3 : 21;
    const std::string text = m_grid.GetTextMatrix(row, col);
    const int typed = std::atoi(text.c_str());
    const auto reshow = [&] {
        m_grid.SetTextMatrix(row, col, stored >= 1 && stored <= max ? std::to_string(stored) : "");
    };
    if (typed == stored) {
        if (!text.empty())
            reshow();
        else
            field.Set(0);
        return;
    }
    if (typed < 1 || typed > max) {
        reshow();
        return;
    }
    field.Set(static_cast<int16_t>(typed));
    SetModified();
    m_grid.SetTextMatrix(row, col, std::to_string(typed));
    // The kind decides whether FC to IP are open, so the whole row is redrawn.
    if (kind)
        ShowStratum(k);
}

// Mirrors the current grid row's kind and number into the list, the two text boxes and the number
// table. Rows without a stratum show nothing selected.
void CEkiDositPage::ShowSidePanel() {
    const long row = m_grid.GetRow();
    const int k = static_cast<int>(row - kFirstRow);
    const bool data = k >= 0 && k < Count();
    const int kind = data ? m_pRec->m_aEkiStrata[k].nSoilKind : 0;
    const int number = data ? m_pRec->m_aEkiStrata[k].nSoilNo : 0;
    auto* list = GetDlgItemAs<CListBox>(kKindList);
    if (kind >= 1 && kind <= 3) {
        SetDlgItemText(kKindText, kKinds[kind - 1]);
        if (list != nullptr)
            list->SetCurSel(kind - 1);
    } else {
        SetDlgItemText(kKindText, "");
        if (list != nullptr)
            list->SetCurSel(-1);
    }
    // Moving the number table's cell is no pick.
    const int saved = m_bFilling;
    m_bFilling = 1;
    if (number >= 1 && number <= 21) {
        // For example, number 11 selects row 3, column 1 of the table.
        m_soilNumbers.Select((number - 1) % kSoilRows, (number - 1) / kSoilRows);
        SetDlgItemText(kSoilNumberText, kSoilNames[number - 1]);
    } else {
        m_soilNumbers.SetRow(-1);
        m_soilNumbers.SetCol(-1);
        SetDlgItemText(kSoilNumberText, "");
    }
    m_bFilling = saved;
}

void CEkiDositPage::OnGridRowColChange() {
    if (m_bFilling || m_pRec == nullptr)
        return;
    ShowSidePanel();
    const bool white = IsWhite(m_grid.GetRow(), m_grid.GetCol());
    // m_bEnterEdits is 0 only right after OnGridKeyDown turned Enter into a move, so the cell
    // reached by Enter is not opened for editing. The flag is reset to 1 for the next move.
    m_grid.SetEditable(white && m_bEnterEdits != 0 ? flexEDKbdMouse : flexEDNone);
    m_bEnterEdits = 1;
}

void CEkiDositPage::OnGridBeforeRowColChange(long, long, long newRow, long, bool* cancel) {
    // Moves onto rows past the last stratum are cancelled, except during a redraw.
    if (!m_bFilling && newRow >= kFirstRow + Count())
        *cancel = true;
}

void CEkiDositPage::OnGridClick() {
    // A click on a white cell reopens editing, for example after an Enter move left the grid
    // closed.
    if (IsWhite(m_grid.GetRow(), m_grid.GetCol()))
        m_grid.SetEditable(flexEDKbdMouse);
}

void CEkiDositPage::OnGridMouseDown(short, short, float x, float) {
    // m_bRowChosen gates insert and delete, and each of those resets it after use, so every insert
    // or delete needs a fresh press in the grid.
    m_bRowChosen = m_grid.SelectByPress(x);
}

void CEkiDositPage::OnKindListFocus() {
    // When the list gets focus, its selection is synced to the current stratum's kind, if that
    // kind is set.
    const int k = static_cast<int>(m_grid.GetRow() - kFirstRow);
    if (m_pRec == nullptr || k < 0 || k >= Count())
        return;
    const int kind = m_pRec->m_aEkiStrata[k].nSoilKind;
    if (kind >= 1 && kind <= 3) {
        if (auto* list = GetDlgItemAs<CListBox>(kKindList))
            list->SetCurSel(kind - 1);
    }
}

void CEkiDositPage::OnKindListChange() {
    auto* list = GetDlgItemAs<CListBox>(kKindList);
    if (list == nullptr || m_pRec == nullptr)
        return;
    const int sel = list->GetCurSel();
    if (sel < 0)
        return;
    // The text box follows the list even when no stratum is current; the record changes only when
    // a data cell of an existing stratum is current.
    SetDlgItemText(kKindText, kKinds[sel]);
    const long row = m_grid.GetRow();
    const int k = static_cast<int>(row - kFirstRow);
    if (k < 0 || k >= Count() || m_grid.GetCol() < kColThickness)
        return;
    EkiStratum& s = m_pRec->m_aEkiStrata[k];
    if (s.nSoilKind == sel + 1)
        return;
    s.nSoilKind = static_cast<int16_t>(sel + 1);
    SetModified();
    // The row's colours follow the kind at once, so that the cells the kind asks for can be typed.
    ShowStratum(k);
}

void CEkiDositPage::OnSoilNumberPick() {
    // Ignored during a redraw, when ShowSidePanel moves the table's cell itself.
    if (m_bFilling || m_pRec == nullptr)
        return;
    const long r = m_soilNumbers.GetRow(), c = m_soilNumbers.GetCol();
    if (r < 0 || c < 0)
        return;
    // For example, row 3, column 1 gives number 11. The number does not change any cell colours,
    // so only its own cell is rewritten.
    const int number = static_cast<int>(r + kSoilRows * c + 1);
    SetDlgItemText(kSoilNumberText, kSoilNames[number - 1]);
    const long row = m_grid.GetRow();
    const int k = static_cast<int>(row - kFirstRow);
    if (k < 0 || k >= Count() || m_grid.GetCol() < kColThickness)
        return;
    EkiStratum& s = m_pRec->m_aEkiStrata[k];
    if (s.nSoilNo == number)
        return;
    s.nSoilNo = static_cast<int16_t>(number);
    m_grid.SetTextMatrix(row, kColSoilNo, std::to_string(number));
    SetModified();
}

void CEkiDositPage::OnAddStratum() {
    if (m_pRec == nullptr)
        return;
    const int n = Count();
    if (n >= kMaxStrata)
        return;
    // The new stratum goes at index n, after the last one, and is cleared before it is shown. The
    // add is refused once kMaxStrata strata exist.
    m_pRec->m_nEkiStrataCount = static_cast<int16_t>(n + 1);
    ShowStrataCount();
    ClearStratum(n);
    ShowStratum(n);
    m_grid.SetCol(1);
    m_grid.SetFocus();
    m_bRowChosen = false;
}

void CEkiDositPage::OnInsertStratum() {
    if (m_pRec == nullptr)
        return;
    const int n = Count();
    const long row = m_grid.GetRow();
    const int at = static_cast<int>(row - kFirstRow);
    if (!m_bRowChosen || n >= kMaxStrata || at < 0 || at >= n)
        return;
    CDesignRecord& r = *m_pRec;
    // Strata at to n-1 move down one slot to at+1 to n. Index n exists because n < kMaxStrata. For
    // example, with n 3 and at 1, strata 1 and 2 become 2 and 3, and slot 1 is cleared.
    std::copy_backward(r.m_aEkiStrata + at, r.m_aEkiStrata + n, r.m_aEkiStrata + n + 1);
    ClearStratum(at);
    r.m_nEkiStrataCount = static_cast<int16_t>(n + 1);
    // The strata below moved: their depths are those of the new sequence.
    ComputeDepths(r);
    FillGrid();
    ShowStrataCount();
    m_grid.Select(row, 1);
    m_bRowChosen = false;
}

void CEkiDositPage::OnDeleteStratum() {
    const int n = Count();
    const long row = m_grid.GetRow();
    const int at = static_cast<int>(row - kFirstRow);
    // Any refused delete still resets m_bRowChosen.
    if (m_pRec == nullptr || !m_bRowChosen || n == 0 || at < 0 || at >= n) {
        m_bRowChosen = false;
        return;
    }
    CDesignRecord& r = *m_pRec;
    // Strata below the deleted one move up one slot, and the vacated last slot is cleared before
    // the count-based redraw.
    std::copy(r.m_aEkiStrata + at + 1, r.m_aEkiStrata + n, r.m_aEkiStrata + at);
    r.m_nEkiStrataCount = static_cast<int16_t>(n - 1);
    ClearStratum(n - 1);
    ComputeDepths(r);
    FillGrid();
    ShowStrataCount();
    SetModified();
    m_grid.SetRow(-1);
    m_grid.SetCol(-1);
    m_bRowChosen = false;
}

// Keys on rows with no stratum are swallowed and editing is closed. Enter becomes a Right move
// that does not open the next cell.
void CEkiDositPage::OnGridKeyDown(short* key, short shift) {
    const long row = m_grid.GetRow(), col = m_grid.GetCol();
    const int n = Count();
    const int k = static_cast<int>(row - kFirstRow);
    if (m_pRec == nullptr || k < 0 || k >= n) {
        m_grid.SetEditable(flexEDNone);
        *key = 0;
        return;
    }
    m_grid.SetEditable(IsWhite(row, col) ? flexEDKbdMouse : flexEDNone);
    if (*key == VK_RETURN) {
        m_bEnterEdits = 0;
        *key = VK_RIGHT;
    }
    const bool back = *key == VK_LEFT || (*key == VK_TAB && shift == 1);
    const bool forward = *key == VK_RIGHT || (*key == VK_TAB && shift == 0);
    const auto moveTo = [&](long r, long c) {
        *key = 0;
        m_grid.ShowCell(r, c);
        m_grid.Select(r, c);
    };
    // Moving forward from thickness skips the grey depth column. From the stratum's last white
    // column, the move wraps to the next stratum's thickness, or stops on the last stratum. Other
    // columns keep the grid's own move.
    if (forward) {
        if (col == kColThickness)
            moveTo(row, 4);
        else if (col >= LastWhiteColumn(k)) {
            if (k + 1 < n)
                moveTo(row + 1, kColThickness);
            else
                *key = 0;
        }
    } else if (back) {
        // Moving back mirrors this: from γt1 it returns to thickness, and from thickness it goes
        // to the previous stratum's last white column, or stops on the first stratum.
        if (col == 4)
            moveTo(row, kColThickness);
        else if (col <= kColThickness) {
            if (k > 0)
                moveTo(row - 1, LastWhiteColumn(k - 1));
            else
                *key = 0;
        }
    } else if (*key == VK_UP || *key == VK_DOWN) {
        // Up and down are blocked when the target cell is not white, for example a greyed FC cell
        // under kind 3 or a row past the last stratum.
        const long target = row + (*key == VK_UP ? -1 : 1);
        if (!IsWhite(target, col))
            *key = 0;
    }
}

// Digits, backspace and Enter always pass. Kind and number cells take nothing else; other cells
// also take '.', 'e' and 'E', and only the depth column takes '-'.
void CEkiDositPage::OnGridKeyPress(long, long col, short* key) {
    const short k = *key;
    if ((k >= '0' && k <= '9') || k == VK_BACK || k == VK_RETURN)
        return;
    if (col == kColKind || col == kColSoilNo) {
        *key = 0;
        return;
    }
    const bool pass = k == '.' || k == 'e' || k == 'E' || (col == kColDepth && k == '-');
    if (!pass)
        *key = 0;
}

} // namespace zeko
