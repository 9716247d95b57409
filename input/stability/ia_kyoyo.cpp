// Page 許容値: the allowables grid, its fill from the bearing-capacity results and the diameter,
// the cell and key rules, the two choices and the completeness bit 0x08.
#include "input/stability/ia_kyoyo.hpp"

#include "input/framework/edit_helpers.hpp"
#include "platform/services.hpp"
#include "record/design_record.hpp"
#include "record/unit_labels.hpp"

#include <algorithm>

namespace zeko {

namespace {

// Both ends are inclusive. ShowValues uses the same range to show a value and OnAfterEditGrid uses
// it to read one back, so a stored value outside it shows as a blank cell and is reset to
// kNotEntered.
constexpr double kMinValue = 0.0;
constexpr double kMaxValue = 999999.0;
constexpr const char* kValueFormat = "%6.2f";
// Group index g uses rows kFirstGroupRow + 2g (push-in) and kFirstGroupRow + 2g + 1 (pull-out).
// For example, group index 2 uses rows 8 and 9. This value has to stay one below kDispRow.
constexpr long kFirstGroupRow = 4;
constexpr COLORREF kBlue = RGB(0, 0, 255);

// The template is a function-local static, built on the first call, so the reference the
// constructor passes to SetTemplate stays valid for as long as the page exists.
const DialogTemplate& KyoyoTemplate() {
    using namespace dlg;
    static const DialogTemplate t{
        CIAKyoyo::kTemplateId,
        "許容値",
        {0, 0, 375, 295},
        "ＭＳ Ｐゴシック",
        9,
        {
            GroupBox(CIAKyoyo::kGroupEffectBox, "群杭の影響", {43, 5, 56, 42},
                     {Radio(CIAKyoyo::kGroupEffectOff, "考慮しない", {48, 18, 47, 10}).Group().TabStop(),
                      Radio(CIAKyoyo::kGroupEffectOn, "考慮する", {48, 32, 47, 10})}),
            GroupBox(-1, "軸方向押し込み支持力", {102, 5, 83, 41},
                     {Radio(CIAKyoyo::kPushInSingle, "単杭", {114, 18, 30, 10}).Group().TabStop(),
                      Radio(CIAKyoyo::kPushInCaisson, "仮想ケーソン", {114, 32, 54, 10})}),
            GroupBox(-1, "", {36, 49, 305, 205}, {Grid(CIAKyoyo::kGrid, {44, 61, 289, 182})}),
            Static(
                CIAKyoyo::kNoteRelaxed,
                "※液状化考慮時で水平緩和した場合の許容変位量は着目変位量の値をデフォルト値として表示します。",
                {20, 262, 345, 10}),
            Static(CIAKyoyo::kNoteSinglePile,
                   "※上記値は単杭としての許容支持力度を入力ください。\n"
                   "　 許容押込支持力については、上記値と仮想ケーソン支持力と比較し最小値を適用します。",
                   {20, 274, 345, 18})
                .Multiline(),
        },
    };
    return t;
}

// A NaN fails both comparisons, so it counts as out of range just like a negative or too-large
// value.
bool InValueRange(double v) {
    return v >= kMinValue && v <= kMaxValue;
}

} // namespace

CIAKyoyo::CIAKyoyo() : CIACom(kTemplateId, -1) {
    SetTemplate(&KyoyoTemplate());
    // -1 leaves both group-effect radios unchecked until OnInitDialog copies the record's choice.
    m_nGroupEffectIndex = -1;
    m_bEditOnMove = 0;
}

const MessageMap* CIAKyoyo::GetMessageMap() const {
    // Both radios of each pair go to one handler, which reads the whole pair back through
    // UpdateData(true) rather than looking at which button was pressed.
    static const MessageMap map = MessageMapBuilder<CIAKyoyo>(CIACom::ClassMessageMap())
                                      .Command(kGroupEffectOff, &CIAKyoyo::OnGroupEffectClicked)
                                      .Command(kGroupEffectOn, &CIAKyoyo::OnGroupEffectClicked)
                                      .Command(kPushInSingle, &CIAKyoyo::OnPushInModeClicked)
                                      .Command(kPushInCaisson, &CIAKyoyo::OnPushInModeClicked)
                                      .GridBeforeEdit(kGrid, &CIAKyoyo::OnBeforeEditGrid)
                                      .GridAfterEdit(kGrid, &CIAKyoyo::OnAfterEditGrid)
                                      .GridRowColChange(kGrid, &CIAKyoyo::OnRowColChangeGrid)
                                      .GridKeyDown(kGrid, &CIAKyoyo::OnKeyDownGrid)
                                      .GridBeforeRowColChange(kGrid, &CIAKyoyo::OnBeforeRowColChangeGrid)
                                      .GridKeyPressEdit(kGrid, &CIAKyoyo::OnKeyPressEditGrid)
                                      .GridKeyUp(kGrid, &CIAKyoyo::OnKeyUpGrid)
                                      .GridClick(kGrid, &CIAKyoyo::OnClickGrid)
                                      .GridBeforeScroll(kGrid, &CIAKyoyo::OnBeforeScrollGrid)
                                      .Build();
    return &map;
}

void CIAKyoyo::DoDataExchange(CDataExchange* pDX) {
    CIACom::DoDataExchange(pDX);
    DDX_Control(pDX, kGrid, m_grid);
    // DDX_Radio exchanges the position of the checked button counted from the first id of the
    // group: 0 for 考慮しない or 単杭, 1 for the other button.
    DDX_Radio(pDX, kGroupEffectOff, m_nGroupEffectIndex);
    DDX_Radio(pDX, kPushInSingle, m_nPushInIndex);
}

bool CIAKyoyo::OnInitDialog() {
    CIACom::OnInitDialog();
    SetModified(false);
    for (int id : {kNoteRelaxed, kNoteSinglePile}) {
        if (CWnd* note = GetDlgItem(id))
            note->SetTextColor(kBlue);
    }

    // The record's choices and any diameter defaults must be in place before SetUpGrid and
    // ShowValues run, so that the grid shows them.
    CDesignRecord& r = *m_pRec;
    m_nGroups = r.GetGroupCount();
    m_nGroupEffectIndex = r.m_nGroupEffect;
    // A negative push-in mode means no choice has been made, and it is shown as 単杭.
    m_nPushInIndex = r.m_nPushInMode < 0 ? 0 : r.m_nPushInMode;
    // The diameter defaults are computed only when none of the three displacements is in range. If
    // even one has been entered, the other two are left as they are.
    if (!InValueRange(r.m_dAllowDispNormal) && !InValueRange(r.m_dAllowDispLiq) &&
        !InValueRange(r.m_dAllowDispQuake))
        r.CalcDiameterDefaults();

    SetUpGrid(false);
    ShowValues();
    m_grid.SetEditable(flexEDKbdMouse);
    m_grid.SetOption(0x67, 0);
    // UpdateData(false) pushes the radio indexes to the buttons. UpdateCaissonChoice runs after it
    // because it may change m_nPushInIndex and it enables or disables the caisson button.
    UpdateData(false);
    UpdateCaissonChoice();
    return true;
}

bool CIAKyoyo::OnSetActive() {
    // The group count is re-read from the record on each activation, so the white rows, the
    // captions and the navigation limits follow the count the record holds now.
    m_nGroups = m_pRec->GetGroupCount();
    SetUpGrid(true);
    ShowValues();
    m_grid.SetEditable(flexEDKbdMouse);
    m_grid.SetOption(0x67, 0);
    // The current cell starts on the 常時 displacement.
    m_grid.SetRow(kDispRow);
    m_grid.SetCol(2);
    UpdateCaissonChoice();
    return CIACom::OnSetActive();
}

void CIAKyoyo::SetUpGrid(bool activation) {
    const CDesignRecord& r = *m_pRec;
    CKuiGrid& g = m_grid;
    g.SetGridSize(kGridRows, kGridCols);
    g.SetFixedRows(2);
    g.SetFixedCols(2);
    g.SetMergeCells(flexMergeFixedOnly);
    // Equal captions side by side (rows 0, 1 and 3) or one above the other (columns 0 to 2)
    // show as one cell.
    for (long row : {0L, 1L, 3L})
        g.SetMergeRow(row, true);
    for (long col : {0L, 1L, 2L})
        g.SetMergeCol(col, true);
    g.SetOption(0x65, 1);
    g.SetOption(0x67, 0);
    // A height of 0 hides row 2, so the displacement row sits directly under the captions.
    g.SetRowHeight(2, 0);

    auto caption = [&g](long row, long col, const char* text) {
        g.SetTextMatrix(row, col, text);
        g.SetCell(CellProperty::Alignment, row, col, row, col, flexAlignCenterCenter);
    };
    caption(0, 0, " ");
    caption(0, 1, " ");
    caption(1, 0, " ");
    caption(1, 1, " ");
    caption(0, 2, "常  時");
    caption(1, 2, "常  時");
    // Row 0 holds the same text in columns 3 and 4, so the two cells merge into one レベル１地震時
    // heading. Row 1 holds different texts, so the liquefaction and no-liquefaction columns stay
    // separate under it.
    caption(0, 3, "レベル１地震時");
    caption(0, 4, "レベル１地震時");
    caption(1, 3, "液状化考慮時");
    caption(1, 4, "液状化無視時");

    const int widths[kGridCols] = {550, 1900, 1500, 1500, 1500};
    for (long col = 0; col < kGridCols; ++col)
        g.SetColWidth(col, widths[col]);

    // Without liquefaction, column 3 is greyed in the displacement row and in every group row.
    // OnBeforeRowColChangeGrid keeps the cursor out of that column.
    const bool noLiquefaction = r.m_nNoLiquefaction != 0;
    g.SetCell(CellProperty::BackColor, kDispRow, 3, kDispRow, 3,
              static_cast<long>(noLiquefaction ? CKuiGrid::kGrey : CKuiGrid::kWhite));
    // The loop runs over all kMaxGroups rows, so rows past the group count are greyed. Within a
    // row, white or grey is applied first and the no-liquefaction grey second, so the second one
    // wins in column 3.
    for (int group = 0; group < kMaxGroups; ++group) {
        const long row = kFirstGroupRow + 2L * group;
        const COLORREF back = group < m_nGroups ? CKuiGrid::kWhite : CKuiGrid::kGrey;
        g.SetCell(CellProperty::BackColor, row, 2, row + 1, 4, static_cast<long>(back));
        if (noLiquefaction)
            g.SetCell(CellProperty::BackColor, row, 3, row + 1, 3, static_cast<long>(CKuiGrid::kGrey));
    }

    // On activation every group number is cleared first. If the group count has shrunk since the
    // last visit, the numbers of removed groups disappear, because the loop below rewrites only
    // the groups that are shown.
    if (activation) {
        for (int group = 0; group < kMaxGroups; ++group)
            g.SetTextMatrix(kFirstGroupRow + 2L * group, 0, "");
    }
    g.SetTextMatrix(kDispRow, 0, "許容変位　　　(mm)");
    g.SetTextMatrix(kDispRow, 1, "許容変位　　　(mm)");
    const bool si = r.m_nUnitSI != 0;
    for (int group = 0; group < m_nGroups; ++group) {
        const long row = kFirstGroupRow + 2L * group;
        // Both rows of a group get the same number, so the column merge joins them into one label
        // cell. Example: group index 0 shows 杭 1 in rows 4 and 5.
        const std::string number = FormatInt("杭%2d", group + 1);
        g.SetTextMatrix(row, 0, number);
        g.SetTextMatrix(row + 1, 0, number);
        const std::string force = PageUnitLabel(UnitKind::Force, si);
        g.SetTextMatrix(row, 1, "許容押し込み力(" + force + ")");
        g.SetTextMatrix(row + 1, 1, "許容引き抜き力(" + force + ")");
    }
    g.SetColAlignment(0, flexAlignCenterCenter);
    g.SetColAlignment(1, flexAlignCenterCenter);
}

// Example: row 7, col 3 gives (7 - 4) / 2 = 1 and (7 - 4) % 2 = 1, so the cell is the pull-out
// value of group index 1 under liquefaction, m_aAllowPullLiq[1]. Caption columns 0 and 1 give a
// null field.
DoubleField CIAKyoyo::ValueField(long row, long col) const {
    CDesignRecord& r = *m_pRec;
    if (col < 2 || col > 4)
        return nullptr;
    if (row == kDispRow) {
        if (col == 2)
            return ZEKO_FIELD(r.m_dAllowDispNormal);
        if (col == 3)
            return ZEKO_FIELD(r.m_dAllowDispLiq);
        return ZEKO_FIELD(r.m_dAllowDispQuake);
    }
    // Rows 0 to 2, and rows past the last group, give a null field, so the group index below is
    // always between 0 and kMaxGroups - 1.
    if (row < kFirstGroupRow || row >= kFirstGroupRow + 2L * kMaxGroups)
        return nullptr;
    const long group = (row - kFirstGroupRow) / 2;
    const bool pushIn = (row - kFirstGroupRow) % 2 == 0;
    if (pushIn) {
        if (col == 2)
            return ZEKO_FIELD(r.m_aAllowPushNormal[group]);
        if (col == 3)
            return ZEKO_FIELD(r.m_aAllowPushLiq[group]);
        return ZEKO_FIELD(r.m_aAllowPushQuake[group]);
    }
    if (col == 2)
        return ZEKO_FIELD(r.m_aAllowPullNormal[group]);
    if (col == 3)
        return ZEKO_FIELD(r.m_aAllowPullLiq[group]);
    return ZEKO_FIELD(r.m_aAllowPullQuake[group]);
}

void CIAKyoyo::ShowValues() {
    CDesignRecord& r = *m_pRec;
    auto show = [this](long row, long col) {
        DoubleField field = ValueField(row, col);
        // When a value is out of range the cell is shown blank and the field is set to
        // kNotEntered, so the record and the grid agree on what counts as entered.
        if (!m_grid.SetCellValueInRange(row, col, field.Get(), kMinValue, kMaxValue, kValueFormat, ""))
            field.Set(kNotEntered);
    };
    for (long col = 2; col <= 4; ++col)
        show(kDispRow, col);

    // An unentered force of a shown group takes the bearing-capacity result of the current pile.
    for (int group = 0; group < m_nGroups; ++group) {
        const long push = kFirstGroupRow + 2L * group;
        const long pull = push + 1;
        // The sources are the single current-pile fields and not per-group arrays, so every
        // unentered group receives the same result. A negative source leaves the field unentered.
        const struct {
            long row, col;
            double source;
        } fills[] = {
            {push, 2, r.m_dAllowPushNormal}, {pull, 2, r.m_dAllowPullNormal}, {push, 3, r.m_dAllowPushLiq},
            {pull, 3, r.m_dAllowPullLiq},    {push, 4, r.m_dAllowPushQuake},  {pull, 4, r.m_dAllowPullQuake},
        };
        for (const auto& f : fills) {
            DoubleField field = ValueField(f.row, f.col);
            // Only kNotEntered is replaced. A value the user has entered is kept even when the
            // result differs from it.
            if (field.Get() == kNotEntered && f.source >= 0.0)
                field.Set(f.source);
            show(f.row, f.col);
        }
    }
}

void CIAKyoyo::UpdateCaissonChoice() {
    CDesignRecord& r = *m_pRec;
    // Example: m_nLengthMode 1, or m_nGroupEffect 0, makes the caisson impossible. If it was
    // chosen, the choice falls back to 単杭 both in the page index and in the record, and
    // UpdateData(false) moves the checked radio to match.
    const bool possible = r.m_nLengthMode == 0 && r.m_nGroupEffect == 1;
    if (!possible && m_nPushInIndex == 1) {
        m_nPushInIndex = 0;
        r.m_nPushInMode = 0;
        UpdateData(false);
    }
    if (CWnd* caisson = GetDlgItem(kPushInCaisson))
        caisson->EnableWindow(possible);
}

void CIAKyoyo::OnGroupEffectClicked() {
    UpdateData(true);
    CDesignRecord& r = *m_pRec;
    // Clicking the radio that is already checked changes nothing and sends no rebuild notice.
    if (m_nGroupEffectIndex == r.m_nGroupEffect)
        return;
    r.m_nGroupEffect = static_cast<int16_t>(m_nGroupEffectIndex);
    // This call comes before the notice, so when the sheet rebuilds its pages the record already
    // holds 単杭 if the caisson is no longer possible.
    UpdateCaissonChoice();
    SetModified();
    NotifySheet(kTemplateId, kNotifyRebuildPages);
}

void CIAKyoyo::OnPushInModeClicked() {
    UpdateData(true);
    CDesignRecord& r = *m_pRec;
    if (m_nPushInIndex == r.m_nPushInMode)
        return;
    // m_nPushInMode drives which pages the sheet rebuilds (see the header), so every real change
    // is reported to the sheet.
    r.m_nPushInMode = static_cast<int16_t>(m_nPushInIndex);
    UpdateCaissonChoice();
    SetModified();
    NotifySheet(kTemplateId, kNotifyRebuildPages);
}

void CIAKyoyo::OnBeforeEditGrid(long, long, bool*) {}

void CIAKyoyo::OnAfterEditGrid(long row, long col) {
    DoubleField field = ValueField(row, col);
    // Caption cells have no field and are ignored.
    if (field.IsNull())
        return;
    // GetCellValue reads the cell into the record field within the range. Its return value decides
    // whether the page is marked as modified.
    if (m_grid.GetCellValue(row, col, field, kMinValue, kMaxValue, kValueFormat))
        SetModified();
}

void CIAKyoyo::OnRowColChangeGrid() {
    // After Enter, m_bEditOnMove is 0, so the cell that the Enter move reaches is not opened for
    // editing. The flag is then set again, so later moves open cells normally.
    m_grid.SetEditable(m_bEditOnMove ? flexEDKbdMouse : flexEDNone);
    m_bEditOnMove = 1;
}

void CIAKyoyo::OnKeyDownGrid(short* key, short shift) {
    m_grid.SetEditable(flexEDKbdMouse);
    if (*key == VK_RETURN) {
        const long row = m_grid.GetRow();
        const long col = m_grid.GetCol();
        DoubleField field = ValueField(row, col);
        // Enter on an unentered value stores 0 in the record and shows 0 in the cell, so
        // confirming an empty cell counts as an entry of zero.
        if (!field.IsNull() && field.Get() == kNotEntered) {
            field.Set(0.0);
            m_grid.SetCellValue(row, col, 0.0, kValueFormat, kNotEntered);
        }
        *key = VK_RIGHT;
        m_bEditOnMove = 0;
    }
    // The limit 2 * m_nGroups + 3 is the last pull-out row. For example, with 3 groups it is row
    // 9, which is 4 + 2·2 + 1.
    if (!m_grid.FilterNavigationKey(*key, shift, 2 * m_nGroups + 3))
        *key = 0;
}

void CIAKyoyo::OnBeforeRowColChangeGrid(long, long, long newRow, long newCol, bool* cancel) {
    // Rows from 2·m_nGroups + 4 down hold no group. For example, with 3 groups, row 10 and every
    // row below it are refused.
    if (newRow >= 2L * m_nGroups + 4)
        *cancel = true;
    // Column 3 is refused from the displacement row down when there is no liquefaction, which
    // matches the cells SetUpGrid greys.
    if (newRow >= 3 && newCol == 3 && m_pRec->m_nNoLiquefaction != 0)
        *cancel = true;
}

void CIAKyoyo::OnKeyPressEditGrid(long, long, short* key) {
    CKuiGrid::FilterNumberKey(key, false);
}

void CIAKyoyo::OnKeyUpGrid(short*, short) {}

void CIAKyoyo::OnClickGrid() {
    m_grid.SetEditable(flexEDKbdMouse);
}

void CIAKyoyo::OnBeforeScrollGrid(long, long, long, long, bool* cancel) {
    // With fewer than 10 groups, scrolling the grid is refused.
    if (m_nGroups < 10)
        *cancel = true;
}

bool CIAKyoyo::OnKillActive() {
    CDesignRecord& r = *m_pRec;
    const int n = r.GetGroupCount();
    const bool liquefies = r.m_nNoLiquefaction == 0;
    // With liquefaction and calc mode 0, both the liquefaction and the no-liquefaction columns are
    // needed. Example: m_nNoLiquefaction 0 and m_nLiqCalcMode 1 check only the liquefaction
    // column.
    const bool withoutLiquefaction = r.m_nNoLiquefaction == 1 || (liquefies && r.m_nLiqCalcMode == 0);

    // The 常時 displacement must be above zero. The 常時 forces below may be zero, but the forces of
    // the earthquake columns that are checked must be above zero.
    bool complete = r.m_dAllowDispNormal > 0.0;
    if (withoutLiquefaction && !(r.m_dAllowDispQuake > 0.0))
        complete = false;
    if (liquefies && !(r.m_dAllowDispLiq > 0.0))
        complete = false;
    if (complete) {
        // The loop stops at the first incomplete group. Only groups below the record's current
        // count are checked.
        for (int g = 0; g < n && complete; ++g) {
            if (!(r.m_aAllowPushNormal[g] >= 0.0 && r.m_aAllowPullNormal[g] >= 0.0))
                complete = false;
            if (withoutLiquefaction && !(r.m_aAllowPushQuake[g] > 0.0 && r.m_aAllowPullQuake[g] > 0.0))
                complete = false;
            if (liquefies && !(r.m_aAllowPushLiq[g] > 0.0 && r.m_aAllowPullLiq[g] > 0.0))
                complete = false;
        }
    }
    // The bit is set when the check succeeds and cleared when it fails.
    SetAnteiStatusBits(&r, kAnteiKyoyo, complete);
    return CIACom::OnKillActive();
}

} // namespace zeko
