// Page 杭配置: pattern buttons, the deleted-pile grid with its add and remove buttons, the
// spacing edits with the row layout, the raked-length choice and the arrangement bits.
#include "input/stability/ia_haichi1.hpp"

#include "input/framework/edit_helpers.hpp"
#include "input/stability/arrangement_bitmaps.hpp"
#include "input/framework/cell_int.hpp"
#include "input/stability/page_util.hpp"
#include "platform/services.hpp"
#include "record/design_record.hpp"

#include <algorithm>

namespace zeko {

namespace {

constexpr double kSpacingMin = 0.0;
constexpr double kSpacingMax = 99999.0;
constexpr const char* kSpacingFormat = "%4.3f";
constexpr int kRowSlotsMax = 30;
constexpr long kFirstEntryRow = 2;

// The pattern buttons are checkboxes that do not toggle themselves; OnPatternClicked checks and
// unchecks them.
const DialogTemplate& Haichi1Template() {
    using namespace dlg;
    using P = CIAHaichi1;
    static const DialogTemplate t{
        P::kTemplateId,
        "杭配置",
        {0, 0, 375, 295},
        "ＭＳ Ｐゴシック",
        9,
        {
            // The pattern buttons: bitmap buttons whose pressed state the page sets; the captions
            // name their faces ("KOUSHI" + U, D or F).
            GroupBox(P::kPatternBox, "杭配置パターン", {10, 6, 160, 96},
                     {CheckBox(P::kPatternGrid, "KOUSHI", {24, 20, 56, 46}).PushLike().NotAuto(),
                      Static(-1, "格子", {24, 70, 56, 10}).Center(),
                      CheckBox(P::kPatternStaggered, "CHIDORI", {98, 20, 56, 46}).PushLike().NotAuto(),
                      Static(-1, "千鳥", {98, 70, 56, 10}).Center()}),
            GroupBox(P::kRakedBox, "斜杭の計算方法", {10, 108, 160, 46},
                     {Radio(P::kRakedLength, "斜杭長を使用", {22, 122, 130, 10}).Group().TabStop(),
                      Radio(P::kVerticalLength, "鉛直杭換算長を使用", {22, 137, 130, 10})}),
            GroupBox(P::kSpacingBox, "杭間隔", {10, 160, 160, 54},
                     {Static(P::kLabelAxis, "橋軸方向", {20, 176, 44, 10}),
                      Static(P::kUnitAxis, "(m)：", {64, 176, 24, 10}),
                      Edit(P::kSpacingAxis, {90, 174, 60, 13}).Right(),
                      Static(P::kLabelPerp, "直角方向", {20, 194, 44, 10}),
                      Static(P::kUnitPerp, "(m)：", {64, 194, 24, 10}),
                      Edit(P::kSpacingPerp, {90, 192, 60, 13}).Right()}),
            GroupBox(-1, "削除する杭", {178, 6, 187, 208},
                     {Grid(P::kGrid, {186, 20, 80, 116}),
                      Picture(-1, kBitmapDeletedPiles, {272, 20, 86, 116}),
                      Static(-1, "中抜き杭の数：", {186, 146, 56, 10}),
                      Static(P::kDeletedCount, "0", {242, 146, 16, 10}).Right(),
                      Static(-1, "(0-40)", {262, 146, 30, 10}),
                      Button(P::kAddDeleted, "削除杭の追加", {186, 166, 80, 16}),
                      Button(P::kRemoveDeleted, "削除杭の削除", {272, 166, 80, 16})}),
        },
    };
    return t;
}

// Row counts of the two directions as the checks may use them.
int RowsOf(const CDesignRecord& r, bool axis) {
    // Row counts are clamped to 0..30 before they bound an entry or a typed value.
    const int n = axis ? r.m_nRowsAxis : r.m_nRowsPerp;
    return std::clamp(n, 0, kRowSlotsMax);
}

} // namespace

CIAHaichi1::CIAHaichi1() : CIACom(kTemplateId, -1) {
    SetTemplate(&Haichi1Template());
    m_nRakedLengthIndex = -1;
    m_bEditAfterMove = 0;
}

const MessageMap* CIAHaichi1::GetMessageMap() const {
    static const MessageMap map =
        MessageMapBuilder<CIAHaichi1>(CIACom::ClassMessageMap())
            .CommandRange(kPatternGrid, kPatternStaggered, &CIAHaichi1::OnPatternClicked)
            .Command(kAddDeleted, &CIAHaichi1::OnAddDeleted)
            .Command(kRemoveDeleted, &CIAHaichi1::OnRemoveDeleted)
            .Command(kRakedLength, &CIAHaichi1::OnRakedLengthClicked)
            .Command(kVerticalLength, &CIAHaichi1::OnRakedLengthClicked)
            .ControlRange(EN_SETFOCUS, kSpacingAxis, kSpacingPerp, &CIAHaichi1::OnSetFocusSpacing)
            .ControlRange(EN_UPDATE, kSpacingAxis, kSpacingPerp, &CIAHaichi1::OnUpdateSpacing)
            .ControlRange(EN_KILLFOCUS, kSpacingAxis, kSpacingPerp, &CIAHaichi1::OnKillFocusSpacing)
            .GridBeforeEdit(kGrid, &CIAHaichi1::OnBeforeEditGrid)
            .GridAfterEdit(kGrid, &CIAHaichi1::OnAfterEditGrid)
            .GridRowColChange(kGrid, &CIAHaichi1::OnRowColChangeGrid)
            .GridKeyDown(kGrid, &CIAHaichi1::OnKeyDownGrid)
            .GridBeforeRowColChange(kGrid, &CIAHaichi1::OnBeforeRowColChangeGrid)
            .GridKeyPressEdit(kGrid, &CIAHaichi1::OnKeyPressEditGrid)
            .GridKeyUp(kGrid, &CIAHaichi1::OnKeyUpGrid)
            .GridMouseDown(kGrid, &CIAHaichi1::OnMouseDownGrid)
            .GridClick(kGrid, &CIAHaichi1::OnClickGrid)
            .Build();
    return &map;
}

void CIAHaichi1::DoDataExchange(CDataExchange* pDX) {
    CIACom::DoDataExchange(pDX);
    DDX_Control(pDX, kGrid, m_grid);
    DDX_Radio(pDX, kRakedLength, m_nRakedLengthIndex);
}

int CIAHaichi1::DeletedCount() const {
    // The stored count is clamped to 0..kMaxDeleted, so loops over m_aDeleted stay inside the
    // array.
    return std::clamp<int>(m_pRec->m_nDeleted, 0, kMaxDeleted);
}

void CIAHaichi1::ShowDeletedCount() {
    // Shows the stored count itself, not the clamped one.
    SetDlgItemText(kDeletedCount, FormatInt("%d", m_pRec->m_nDeleted));
}

bool CIAHaichi1::OnInitDialog() {
    CIACom::OnInitDialog();
    SetModified(false);

    const int pattern = m_pRec->m_nPattern;
    // Without a valid pattern, a click on the grid pattern is sent, which runs OnPatternClicked.
    // That stores the pattern as the button id less kPatternBox, checks the button and, because
    // the pattern changed, counts the piles per row and marks the page modified.
    if (pattern != 1 && pattern != 2)
        SendMessage(WM_COMMAND, MAKEWPARAM(kPatternGrid, BN_CLICKED), 0);
    else
        CheckDlgButton(pattern == 1 ? kPatternGrid : kPatternStaggered, 1);

    ShowDeletedCount();
    // m_bFilling lets OnBeforeRowColChangeGrid allow every move while the grid is built.
    m_bFilling = 1;
    CKuiGrid& g = m_grid;
    g.SetGridSize(kGridRows, kGridCols);
    g.SetRowHeight(0, 460);
    // Captions that ignore the structure are shown first; OnSetActive replaces them with the
    // structure's own names.
    SetColumnCaptions(false);
    g.SetColWidth(0, 420);
    // Column 1 has width 0 and never shows; OnAddDeleted parks the current cell there.
    g.SetColWidth(1, 0);
    g.SetColWidth(2, 620);
    g.SetColWidth(3, 620);
    // Every one of the kMaxDeleted rows is numbered and painted, blank and grey past the count.
    for (int k = 0; k < kMaxDeleted; ++k) {
        g.SetCellInt(kFirstEntryRow + k, 0, k + 1, "%2d", 0);
        ShowEntry(k);
    }
    g.SetColAlignment(0, flexAlignCenterCenter);
    g.SetRowHeight(1, 0);
    g.SetOption(101, 1);
    g.SetOption(103, 0);
    ShowSpacings();
    m_bFilling = 0;
    return true;
}

void CIAHaichi1::SetColumnCaptions(bool byStructure) {
    const bool wall = m_pRec->m_nStructure == 1;
    const char* axis = !byStructure ? "軸\n方向" : (wall ? "断面\n方向" : "橋軸\n方向");
    const char* perp = !byStructure ? "直角\n方向" : (wall ? "延長\n方向" : "直角\n方向");
    const char* captions[kGridCols] = {"No", "", axis, perp};
    for (long col = 0; col < kGridCols; ++col) {
        m_grid.SetTextMatrix(0, col, captions[col]);
        m_grid.SetCell(CellProperty::Alignment, 0, col, 0, col, flexAlignCenterCenter);
    }
}

// Entry k in its row: the positions that lie in the present row ranges, grey cells beyond the
// count. Painting goes over ranges, so the current cell never moves.
void CIAHaichi1::ShowEntry(int k) {
    const CDesignRecord& r = *m_pRec;
    const long row = kFirstEntryRow + k;
    if (k < DeletedCount()) {
        const int p = r.m_aDeleted[k].nAxis;
        const int q = r.m_aDeleted[k].nPerp;
        // A stored row number outside 1..rows shows blank. Example: with 4 axis rows, an entry of
        // 5 shows empty.
        m_grid.SetTextMatrix(row, 2, p >= 1 && p <= RowsOf(r, true) ? FormatInt("%d", p) : "");
        m_grid.SetTextMatrix(row, 3, q >= 1 && q <= RowsOf(r, false) ? FormatInt("%d", q) : "");
        m_grid.SetCell(CellProperty::BackColor, row, 2, row, 3, 0);
    } else {
        m_grid.SetTextMatrix(row, 2, "");
        m_grid.SetTextMatrix(row, 3, "");
        m_grid.SetCell(CellProperty::BackColor, row, 2, row, 3, static_cast<long>(CKuiGrid::kGrey));
    }
}

void CIAHaichi1::ShowSpacings() {
    ShowEditValue(GetDlgItem(kSpacingAxis), ZEKO_FIELD(m_pRec->m_dSpacingAxis), kSpacingMin, kSpacingMax,
                  kSpacingFormat);
    ShowEditValue(GetDlgItem(kSpacingPerp), ZEKO_FIELD(m_pRec->m_dSpacingPerp), kSpacingMin, kSpacingMax,
                  kSpacingFormat);
}

bool CIAHaichi1::OnSetActive() {
    const CDesignRecord& r = *m_pRec;
    // The page still opens when data is missing; the beep and status text only tell the engineer
    // which page to fill in first.
    if (!IsEntered(r.m_dDiameter) || r.m_nRowsAxis <= 0 || r.m_nRowsPerp <= 0) {
        MessageBeep(MB_OK);
        SetStatusText("基本データを入力して下さい");
    } else if (!IsEntered(r.m_dSpacingAxis) || !IsEntered(r.m_dSpacingPerp)) {
        MessageBeep(MB_OK);
        SetStatusText("杭の定数を入力して下さい");
    }

    m_bFilling = 1;
    m_nRakedLengthIndex = r.m_nRakedLengthMode;
    UpdateData(false);
    SetColumnCaptions(true);
    // Other pages change what this one shows (the row counts on 基本データ, the default spacings
    // on 杭の定数): show the entries and the spacings as they are now, so that an edit never
    // reads back a value it did not show.
    for (int k = 0; k < kMaxDeleted; ++k)
        ShowEntry(k);
    ShowSpacings();
    m_grid.SetRow(-1);
    m_grid.SetCol(-1);
    m_bFilling = 0;

    const bool raked = r.m_nRaked == 1;
    // The raked-length choice is enabled only for raked piles, and the spacings only when
    // m_nCurGroup is 0.
    EnableItems(this, {kRakedBox, kRakedLength, kVerticalLength}, raked);
    const bool groupZero = r.m_nCurGroup == 0;
    EnableItems(this, {kSpacingBox, kLabelAxis, kUnitAxis, kSpacingAxis, kLabelPerp, kUnitPerp, kSpacingPerp},
                groupZero);
    const bool wall = r.m_nStructure == 1;
    SetDlgItemText(kLabelAxis, wall ? "断面方向" : "橋軸方向");
    SetDlgItemText(kLabelPerp, wall ? "延長方向" : "直角方向");
    return CIACom::OnSetActive();
}

bool CIAHaichi1::OnKillActive() {
    CDesignRecord& r = *m_pRec;
    UpdateData(true);
    // The radio choice is stored only for raked piles and only when one of the two radios is
    // chosen.
    if (r.m_nRaked == 1 && (m_nRakedLengthIndex == 0 || m_nRakedLengthIndex == 1))
        r.m_nRakedLengthMode = static_cast<int16_t>(m_nRakedLengthIndex);

    bool complete = true;
    for (int k = 0; k < DeletedCount(); ++k) {
        // An entry with a zero row number leaves the page incomplete. A new entry starts at 0/0,
        // so it stays incomplete until both numbers are typed.
        if (r.m_aDeleted[k].nAxis == 0 || r.m_aDeleted[k].nPerp == 0) {
            complete = false;
            break;
        }
    }
    // The piles per row are counted again before the bit is set, whatever the result of the check.
    CountPilesPerRow();
    SetAnteiStatusBits(&r, kAnteiHaichi, complete && (r.m_nPattern == 1 || r.m_nPattern == 2));
    return CIACom::OnKillActive();
}

void CIAHaichi1::OnPatternClicked(UINT id) {
    CDesignRecord& r = *m_pRec;
    const int old = r.m_nPattern;
    // The button of the old pattern is unchecked before the pattern changes.
    if (old == 1 || old == 2)
        CheckDlgButton(kPatternBox + old, 0);
    r.m_nPattern = static_cast<int16_t>(static_cast<int>(id) - kPatternBox);
    CheckDlgButton(static_cast<int>(id), 1);
    if (r.m_nPattern != old) {
        CountPilesPerRow();
        SetModified();
    }
}

void CIAHaichi1::OnAddDeleted() {
    CDesignRecord& r = *m_pRec;
    const int count = DeletedCount();
    if (count < kMaxDeleted) {
        r.m_nDeleted = static_cast<int16_t>(count + 1);
        ShowDeletedCount();
        m_grid.SetRedraw(false);
        // The new entry starts as 0/0, which ShowEntry shows blank and OnKillActive counts as
        // incomplete.
        r.m_aDeleted[count].nAxis = 0;
        r.m_aDeleted[count].nPerp = 0;
        ShowEntry(count);
        m_grid.SetRedraw(true);
        m_grid.Refresh();
        m_grid.SetCol(1);
        m_grid.SetFocus();
    }
    m_grid.SetSelectionMode(flexSelectionFree);
}

void CIAHaichi1::OnRemoveDeleted() {
    CDesignRecord& r = *m_pRec;
    const long row = m_grid.GetRow();
    const long col = m_grid.GetCol();
    // Removal needs a row selected through the number column, as set by SelectByPress.
    if (m_grid.GetSelectionMode() != flexSelectionByRow) {
        MessageBeep(MB_OK);
        return;
    }
    const int count = DeletedCount();
    if (row - 1 > count) {
        m_grid.SetSelectionMode(flexSelectionFree);
        MessageBeep(MB_OK);
        return;
    }
    // Only a row of an entry can be removed; the header, the hidden row and no row at all
    // (before any cell was chosen) are refused like an empty list.
    if (count < 1 || row < kFirstEntryRow) {
        MessageBeep(MB_OK);
        return;
    }
    const int removed = static_cast<int>(row - kFirstEntryRow);
    const int last = count - 1;
    // Later entries move up one slot, and the freed last slot is zeroed. Example: count 3, current
    // row 3 (entry 1): entry 2 moves to slot 1, slot 2 is cleared, and the count becomes 2.
    for (int k = removed; k < last; ++k)
        r.m_aDeleted[k] = r.m_aDeleted[k + 1];
    r.m_aDeleted[last].nAxis = 0;
    r.m_aDeleted[last].nPerp = 0;
    r.m_nDeleted = static_cast<int16_t>(last);
    // Entries are repainted up to the old last slot, so the slot just freed turns grey.
    for (int k = 0; k <= last; ++k)
        ShowEntry(k);
    ShowDeletedCount();
    SetModified();
    m_grid.SetCol(col);
    // In that example, row 3 is kept, since row - 1 = 2 is not above last = 2.
    m_grid.SetRow(row - 1 > last ? last + 1 : row);
    m_grid.SetFocus();
    m_grid.SetSelectionMode(flexSelectionFree);
}

void CIAHaichi1::OnRakedLengthClicked() {}

void CIAHaichi1::OnSetFocusSpacing(UINT id) {
    SetEditLeftAligned(GetDlgItem(static_cast<int>(id)));
}

void CIAHaichi1::OnUpdateSpacing(UINT) {
    CWnd* focus = GetFocus();
    if (focus && (focus->GetDlgCtrlID() == kSpacingAxis || focus->GetDlgCtrlID() == kSpacingPerp))
        FilterNumericEdit(dynamic_cast<CEdit*>(focus));
}

void CIAHaichi1::OnKillFocusSpacing(UINT id) {
    CWnd* edit = GetDlgItem(static_cast<int>(id));
    // The value is not read while focus leaves because the page is closing. If the edit cannot be
    // read, it shows "0.000".
    if (!IsClosingFocus()) {
        const bool axis = id == kSpacingAxis;
        DoubleField field = axis ? ZEKO_FIELD(m_pRec->m_dSpacingAxis) : ZEKO_FIELD(m_pRec->m_dSpacingPerp);
        if (ReadEditValue(edit, field, kSpacingMax, kSpacingMin, kSpacingFormat, "0.000")) {
            // A changed spacing lays out again the rows of its own direction only.
            if (axis)
                LayoutRowsBridgeAxis();
            else
                LayoutRowsPerpendicular();
            SetModified();
        }
    }
    SetEditRightAligned(edit);
}

void CIAHaichi1::OnBeforeEditGrid(long, long, bool*) {}

void CIAHaichi1::OnAfterEditGrid(long row, long col) {
    if (col != 2 && col != 3)
        return;
    const int k = static_cast<int>(row - kFirstEntryRow);
    if (k < 0 || k >= DeletedCount())
        return;
    CDesignRecord& r = *m_pRec;
    const bool axis = col == 2;
    const int stored = axis ? r.m_aDeleted[k].nAxis : r.m_aDeleted[k].nPerp;
    const int rows = RowsOf(r, axis);
    const long long value = ReadCellInt(m_grid.GetText());
    // An unchanged number, or one outside 1..rows, is not stored, and the stored value is shown
    // again. Example: with 4 perpendicular rows, a typed 6 is replaced by the old number, or by
    // blank.
    if (value == stored || value < 1 || value > rows) {
        m_grid.SetTextMatrix(row, col, stored >= 1 && stored <= rows ? FormatInt("%d", stored) : "");
        return;
    }
    if (axis)
        r.m_aDeleted[k].nAxis = static_cast<int16_t>(value);
    else
        r.m_aDeleted[k].nPerp = static_cast<int16_t>(value);
    m_grid.SetTextMatrix(row, col, FormatInt("%d", static_cast<int>(value)));
    SetModified();
}

void CIAHaichi1::OnRowColChangeGrid() {
    const bool beyond = m_grid.GetRow() - 1 > DeletedCount();
    // A move past the list, or one right after an Enter, leaves the cell read-only; every later
    // move may edit.
    m_grid.SetEditable(beyond || m_bEditAfterMove == 0 ? flexEDNone : flexEDKbdMouse);
    m_bEditAfterMove = 1;
}

void CIAHaichi1::OnKeyDownGrid(short* key, short shift) {
    const int count = DeletedCount();
    if (m_grid.GetRow() - 1 > count) {
        m_grid.SetEditable(flexEDNone);
        *key = 0;
        return;
    }
    m_grid.SetEditable(flexEDKbdMouse);
    // Enter moves right, and the cleared flag keeps the next cell read-only.
    if (*key == VK_RETURN) {
        *key = VK_RIGHT;
        m_bEditAfterMove = 0;
    }
    if (!m_grid.FilterNavigationKey(*key, shift, count))
        *key = 0;
}

void CIAHaichi1::OnBeforeRowColChangeGrid(long, long, long newRow, long, bool* cancel) {
    // Moves to rows past the last entry are cancelled, except while the page fills the grid.
    if (newRow - 1 > DeletedCount() && m_bFilling == 0)
        *cancel = true;
}

void CIAHaichi1::OnKeyPressEditGrid(long, long, short* key) {
    CKuiGrid::FilterNumberKey(key, false);
}

void CIAHaichi1::OnKeyUpGrid(short*, short) {}

void CIAHaichi1::OnMouseDownGrid(short, short, float x, float) {
    // Unlike on 仮想ケーソン, the result of the press is not kept.
    m_grid.SelectByPress(x);
}

void CIAHaichi1::OnClickGrid() {
    // A click on an entry row makes the grid editable. Example: with 2 entries, rows 2 and 3
    // qualify, since row - 2 < 2.
    if (m_grid.GetRow() - kFirstEntryRow < DeletedCount())
        m_grid.SetEditable(flexEDKbdMouse);
}

} // namespace zeko
