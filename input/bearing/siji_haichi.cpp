// The page 杭配置 of the bearing input: the two row grids with their editing rules and the
// raked-length choice.
#include "input/bearing/siji_haichi.hpp"

#include "record/design_record.hpp"

#include <algorithm>

namespace zeko {

namespace {

// Runs the pile-arrangement page of the bearing input, with one grid for the axis direction and
// one for the perpendicular direction. Both grids edit the record's pile-head rows directly: the
// position, angle ① and angle ② of each row. OnSetActive refills the grids from the record. Inside
// it, m_bFilling keeps OnBeforeCellChange from cancelling the moves that filling makes. After
// that, IsEditable, OnBeforeCellChange, OnBeforeEdit and OnKeyDown all use the same row count from
// Rows and the same raked and single-length flags to decide which cells can be edited. OnAfterEdit
// writes each edited cell back and keeps angle ② in step with angle ① or with the first row.
constexpr int kTemplate = 1026;
// Two header rows plus thirty data rows, so kTableRows is kRows minus kFirstRow.
constexpr long kRows = 32, kCols = 6;
constexpr long kFirstRow = 2;
constexpr int kTableRows = 30;
constexpr double kDistanceLimit = 999.9999;

const DialogTemplate& HaichiTemplate() {
    using namespace dlg;
    using P = CSijiHaichi;
    static const DialogTemplate t{
        kTemplate,
        "杭配置",
        {0, 0, 379, 300},
        "ＭＳ Ｐゴシック",
        9,
        {
            Static(P::kLabelAxis, "橋　軸　方　向", {7, 4, 176, 10}).Center(),
            Grid(P::kGridAxis, {7, 16, 176, 168}),
            Static(P::kLabelPerp, "直　角　方　向", {194, 4, 176, 10}).Center(),
            Grid(P::kGridPerp, {194, 16, 176, 168}),
            GroupBox(P::kRakedBox, "斜杭の計算方法", {7, 190, 176, 40},
                     {Radio(P::kRakedLength, "斜杭長を使用", {15, 202, 150, 10}).Group().TabStop(),
                      Radio(P::kVerticalLength, "鉛直杭換算長を使用", {15, 215, 150, 10})}),
            Static(1319, "※角度①：連成バネ、根入れ長算出用の杭斜角", {194, 190, 178, 10}),
            Static(2825, "角度②：Kv、KH、許容支持力計算用の杭斜角", {194, 201, 178, 10}),
            Static(2828, "ただし、単一杭の場合は角度入力は一つとする。", {194, 212, 178, 10}),
            Static(2829, "また、角度②は正の値で入力してください。", {194, 223, 178, 10}),
            Static(
                1117,
                "角度①≠0度の時、角度①=角度②が固定されます。角度①=0度の場合のみ、角度②に正の数字を\n入力して"
                "ください。 （角度②は奥行き方向の傾斜角として取り扱います。）",
                {7, 236, 365, 20}),
            Static(1118,
                   "＜例＞杭根入長　L=10m、角度①＝0°、角度②=3°の場合、斜杭長を使用の場合はL=10m、\n　　　　 "
                   "鉛直換算長を使用の場合はL=10×cos3°となります。",
                   {7, 258, 365, 20}),
            Static(1119, "なお、杭根入れ長の計算は奥行き方向の傾斜角は考慮しません。", {7, 280, 365, 10}),
        },
    };
    return t;
}

// Angle ② of the perpendicular grid is never negative.
double Angle2Min(bool axis) {
    // The perpendicular grid's lower bound is 0, while the axis grid accepts down to -90.
    return axis ? -90.0 : 0.0;
}

} // namespace

CSijiHaichi::CSijiHaichi() : CISCom(kTemplate) {
    SetTemplate(&HaichiTemplate());
}

const MessageMap* CSijiHaichi::GetMessageMap() const {
    static const MessageMap map = MessageMapBuilder<CSijiHaichi>(CISCom::ClassMessageMap())
                                      .Command(kRakedLength, &CSijiHaichi::OnRakedLengthRadio)
                                      .Command(kVerticalLength, &CSijiHaichi::OnRakedLengthRadio)
                                      .GridClick(kGridAxis, &CSijiHaichi::OnClickAxis)
                                      .GridClick(kGridPerp, &CSijiHaichi::OnClickPerp)
                                      .GridKeyDown(kGridAxis, &CSijiHaichi::OnKeyDownAxis)
                                      .GridKeyDown(kGridPerp, &CSijiHaichi::OnKeyDownPerp)
                                      .GridRowColChange(kGridAxis, &CSijiHaichi::OnCellChangedAxis)
                                      .GridRowColChange(kGridPerp, &CSijiHaichi::OnCellChangedPerp)
                                      .GridBeforeRowColChange(kGridAxis, &CSijiHaichi::OnBeforeCellChangeAxis)
                                      .GridBeforeRowColChange(kGridPerp, &CSijiHaichi::OnBeforeCellChangePerp)
                                      .GridBeforeEdit(kGridAxis, &CSijiHaichi::OnBeforeEditAxis)
                                      .GridBeforeEdit(kGridPerp, &CSijiHaichi::OnBeforeEditPerp)
                                      .GridAfterEdit(kGridAxis, &CSijiHaichi::OnAfterEditAxis)
                                      .GridAfterEdit(kGridPerp, &CSijiHaichi::OnAfterEditPerp)
                                      .GridKeyPressEdit(kGridAxis, &CSijiHaichi::OnKeyPressEdit)
                                      .GridKeyPressEdit(kGridPerp, &CSijiHaichi::OnKeyPressEdit)
                                      .Build();
    return &map;
}

void CSijiHaichi::DoDataExchange(CDataExchange* pDX) {
    CISCom::DoDataExchange(pDX);
    DDX_Control(pDX, kGridAxis, m_gridAxis);
    DDX_Control(pDX, kGridPerp, m_gridPerp);
    DDX_Radio(pDX, kRakedLength, m_nRakedLengthIdx);
}

int CSijiHaichi::Rows(bool axis) const {
    return std::clamp<int>(axis ? m_pRec->m_nGroupRowsAxis : m_pRec->m_nGroupRowsPerp, 0, kTableRows);
}

// The perpendicular grid is shown when the design is different-length or has a nonzero slope
// direction. OnSetActive later sets this again using the length mode alone.
bool CSijiHaichi::OnInitDialog() {
    CISCom::OnInitDialog();
    SetModified(false);
    if (m_pRec == nullptr)
        return true;
    const CDesignRecord& r = *m_pRec;
    m_nRakedLengthIdx = r.m_nRakedLengthMode;
    UpdateData(false);
    const bool both = r.m_nLengthMode != 0 || r.m_nSlopeDir != 0;
    GetDlgItem(kLabelPerp)->ShowWindow(both);
    GetDlgItem(kGridPerp)->ShowWindow(both);
    // The explanatory notes on the angles are drawn in blue.
    for (int id : {1319, 2825, 2828, 2829, 1117, 1118, 1119})
        GetDlgItem(id)->SetTextColor(RGB(0, 0, 255));
    return true;
}

// Row 1 and columns 1 and 3 have zero size, so they are hidden. Data rows 2 to 31 get the numbers
// 1 to 30 in column 0, and the selection is cleared with -1.
void CSijiHaichi::LayOut(CKuiGrid& g) {
    g.SetGridSize(kRows, kCols);
    g.SetRowHeight(0, 460);
    g.SetRowHeight(1, 0);
    const char* headers[kCols] = {
        "No\n", "", "荷重作用原点\nからの距離（ｍ）", "本数\n", "角度①\n（度）", "角度②\n（度）"};
    const int widths[kCols] = {475, 0, 1320, 0, 890, 890};
    for (long c = 0; c < kCols; ++c) {
        g.SetCellTextAligned(0, c, headers[c], flexAlignCenterCenter);
        g.SetColWidth(c, widths[c]);
    }
    g.SetColAlignment(0, flexAlignCenterCenter);
    for (long row = kFirstRow; row < kRows; ++row)
        g.SetCellInt(row, 0, static_cast<int>(row - kFirstRow + 1), "%2d", 0);
    g.SetRow(-1);
    g.SetCol(-1);
}

// Rows beyond the record's count, and every row of an inactive grid (n is 0), are emptied and
// greyed in columns 2 to 5. Columns 2 and 3 of an entered row are always left ungreyed. The angle
// columns are left ungreyed only for raked piles.
void CSijiHaichi::FillGrid(bool axis, bool active) {
    CDesignRecord& r = *m_pRec;
    CKuiGrid& g = Grid(axis);
    LayOut(g);
    const bool single = r.m_nLengthMode == 0;
    const bool raked = r.m_nRakedPile == 1;
    const int n = active ? Rows(axis) : 0;
    for (int j = 0; j < kTableRows; ++j) {
        const long row = kFirstRow + j;
        if (j >= n) {
            for (long c = 2; c < kCols; ++c) {
                g.SetTextMatrix(row, c, "");
                g.SetCellBackColor(row, c, CKuiGrid::kGrey);
            }
            continue;
        }
        for (long c = 2; c < kCols; ++c)
            g.SetCellBackColor(row, c, raked || c < 4 ? 0 : CKuiGrid::kGrey);
        const double pos = axis ? +r.m_aPileHeadsAxis[j].dPos : +r.m_aPileHeadsPerp[j].dPos;
        const double angle1 = axis ? +r.m_aPileHeadsAxis[j].dAngle : +r.m_aPileHeadsPerp[j].dAngle;
        g.SetCellValueInRange(row, 2, pos, -kDistanceLimit, kDistanceLimit, "%3.4f", "");
        g.SetCellValueInRange(row, 4, angle1, -90.0, 90.0, "%3.3f", "");
        // Angle ② follows angle ① of a raked row of a different-length design, and the first
        // row's angle ② in a single-length design.
        if (!single && IsEntered(angle1) && angle1 != 0.0) {
            if (axis)
                r.m_aRakeAngleAxis[j] = angle1;
            else
                r.m_aRakeAngleCross[j] = angle1;
        }
        // In a single-length design, every row after the first takes the first row's axis angle ②.
        // With raked piles and three rows where row 0 has 3°, rows 1 and 2 show 3° in a grey cell.
        if (single && j >= 1) {
            r.m_aRakeAngleAxis[j] = r.m_aRakeAngleAxis[0];
            if (raked)
                g.SetCellBackColor(row, 5, CKuiGrid::kGrey);
        }
        const double angle2 = axis ? +r.m_aRakeAngleAxis[j] : +r.m_aRakeAngleCross[j];
        g.SetCellValueInRange(row, 5, angle2, Angle2Min(axis), 90.0, "%3.3f", "");
    }
    g.SetRow(-1);
    g.SetCol(-1);
    // Scrolls so that the first data row is in view, whatever the previous scroll position was.
    g.ShowCell(kFirstRow, 0); // the first rows in view
    g.EnableWindow(active);
}

bool CSijiHaichi::OnSetActive() {
    if (m_pRec == nullptr)
        return CISCom::OnSetActive();
    const CDesignRecord& r = *m_pRec;
    m_nRakedLengthIdx = r.m_nRakedLengthMode;
    UpdateData(false);
    // Set while the grids are filled, so that their row and column changes are not cancelled by
    // OnBeforeCellChange.
    m_bFilling = 1;
    const bool single = r.m_nLengthMode == 0;
    GetDlgItem(kLabelPerp)->ShowWindow(!single);
    GetDlgItem(kGridPerp)->ShowWindow(!single);
    // A single-length design edits only the axis grid. A different-length design edits the grid
    // chosen by the slope direction, and the other grid is filled empty and disabled.
    if (single) {
        FillGrid(true, true);
    } else {
        const bool perp = r.m_nSlopeDir != 0;
        FillGrid(true, !perp);
        FillGrid(false, perp);
        EnableControls({kLabelAxis}, !perp);
        EnableControls({kLabelPerp}, perp);
    }
    if (single)
        EnableControls({kLabelAxis}, true);
    // A structure value of 1 relabels the two directions as section and extension.
    const bool wall = r.m_nStructure == 1;
    SetDlgItemText(kLabelAxis, wall ? "断　面　方　向" : "橋　軸　方　向");
    SetDlgItemText(kLabelPerp, wall ? "延　長　方　向" : "直　角　方　向");
    m_bFilling = 0;

    // The raked-length choice and the matching notes are adjusted after filling, so m_bFilling
    // does not cover them.
    EnableControls({kRakedBox, kRakedLength, kVerticalLength}, r.m_nRakedPile == 1);
    for (int id : {2828, 2829})
        GetDlgItem(id)->ShowWindow(single);
    for (int id : {1117, 1118, 1119})
        GetDlgItem(id)->ShowWindow(!single);
    return CISCom::OnSetActive();
}

bool CSijiHaichi::OnKillActive() {
    if (m_pRec != nullptr) {
        UpdateData(true);
        // The radio value is stored only for raked piles and only when one of the two buttons is
        // selected, so an unselected -1 never reaches the record.
        if (m_pRec->m_nRakedPile == 1 && (m_nRakedLengthIdx == 0 || m_nRakedLengthIdx == 1))
            m_pRec->m_nRakedLengthMode = static_cast<int16_t>(m_nRakedLengthIdx);
        CheckInput(m_pRec);
    }
    return CISCom::OnKillActive();
}

void CSijiHaichi::OnRakedLengthRadio() {
    if (m_pRec == nullptr)
        return;
    UpdateData(true);
    // A value of -1, meaning no selection, is ignored. The page is marked modified only when the
    // mode really changes.
    if (m_nRakedLengthIdx >= 0 && m_nRakedLengthIdx != m_pRec->m_nRakedLengthMode) {
        m_pRec->m_nRakedLengthMode = static_cast<int16_t>(m_nRakedLengthIdx);
        SetModified();
    }
}

// Only the record's entered rows can be edited. Columns up to 3 are always editable within them.
// Angle ① needs raked piles. Angle ② also needs a different-length design or the first data row.
bool CSijiHaichi::IsEditable(bool axis, long row, long col) const {
    const CDesignRecord& r = *m_pRec;
    if (row < kFirstRow || row - kFirstRow >= Rows(axis))
        return false;
    if (col <= 3)
        return true;
    if (r.m_nRakedPile != 1)
        return false;
    return col == 4 || (col == 5 && (r.m_nLengthMode != 0 || row == kFirstRow));
}

void CSijiHaichi::OnBeforeCellChange(bool axis, long newRow, long newCol, bool* cancel) {
    if (m_bFilling)
        return;
    const CDesignRecord& r = *m_pRec;
    // With 3 rows, data rows 2 to 4 are reachable: moving to row 5 gives 5-1=4>3 and is cancelled.
    if (newRow - 1 > Rows(axis))
        *cancel = true;
    else if (r.m_nRakedPile != 1 && (newCol == 4 || newCol == 5))
        *cancel = true;
    else if (r.m_nRakedPile == 1 && r.m_nLengthMode == 0 && newCol == 5 && newRow >= 3)
        *cancel = true;
}

// In a single-length design, the perpendicular grid and angle ② below the first row are never
// edited. In a different-length design, angle ② can be edited only while angle ① is empty or zero.
void CSijiHaichi::OnBeforeEdit(bool axis, long row, long col, bool* cancel) {
    const CDesignRecord& r = *m_pRec;
    const int j = static_cast<int>(row - kFirstRow);
    if (r.m_nLengthMode == 0) {
        if (!axis || (col == 5 && row != kFirstRow))
            *cancel = true;
        return;
    }
    if (col == 5 && j >= 0 && j < Rows(axis)) {
        const double angle1 = axis ? +r.m_aPileHeadsAxis[j].dAngle : +r.m_aPileHeadsPerp[j].dAngle;
        if (IsEntered(angle1) && angle1 != 0.0)
            *cancel = true; // angle ② is fixed to angle ①
    }
}

void CSijiHaichi::OnAfterEdit(bool axis, long row, long col) {
    CDesignRecord& r = *m_pRec;
    CKuiGrid& g = Grid(axis);
    const int j = static_cast<int>(row - kFirstRow);
    const int n = Rows(axis);
    if (j < 0 || j >= n)
        return;
    switch (col) {
    case 2: {
        // GetCellValue parses the cell into the record field within the given range. Its true
        // result is what marks the page modified.
        const DoubleField pos =
            axis ? ZEKO_FIELD(r.m_aPileHeadsAxis[j].dPos) : ZEKO_FIELD(r.m_aPileHeadsPerp[j].dPos);
        if (g.GetCellValue(row, col, pos, -kDistanceLimit, kDistanceLimit, "%3.4f"))
            SetModified();
        break;
    }
    case 4: {
        const DoubleField angle1 =
            axis ? ZEKO_FIELD(r.m_aPileHeadsAxis[j].dAngle) : ZEKO_FIELD(r.m_aPileHeadsPerp[j].dAngle);
        if (g.GetCellValue(row, col, angle1, -90.0, 90.0, "%3.3f")) {
            SetModified();
            // In a different-length design, angle ② copies the new angle ① and is redisplayed,
            // which matches the lock applied in OnBeforeEdit.
            if (r.m_nLengthMode != 0) {
                const DoubleField angle2 =
                    axis ? ZEKO_FIELD(r.m_aRakeAngleAxis[j]) : ZEKO_FIELD(r.m_aRakeAngleCross[j]);
                angle2.Set(angle1.Get());
                g.SetCellValueInRange(row, 5, angle2.Get(), Angle2Min(axis), 90.0, "%3.3f", "");
            }
        }
        break;
    }
    case 5: {
        const DoubleField angle2 =
            axis ? ZEKO_FIELD(r.m_aRakeAngleAxis[j]) : ZEKO_FIELD(r.m_aRakeAngleCross[j]);
        if (g.GetCellValue(row, col, angle2, Angle2Min(axis), 90.0, "%3.3f")) {
            SetModified();
            // In a single-length design, a new axis angle ② is copied into every later entered
            // row. This keeps the rule that FillGrid applies on the next fill.
            if (r.m_nLengthMode == 0 && axis) {
                for (int k = j + 1; k < n; ++k) {
                    r.m_aRakeAngleAxis[k] = angle2.Get();
                    g.SetCellValueInRange(kFirstRow + k, 5, angle2.Get(), -90.0, 90.0, "%3.3f", "");
                }
            }
        }
        break;
    }
    default:
        break;
    }
}

// Turns on editing for the clicked cell when IsEditable allows it, so the grid opens an editor
// under the mouse.
void CSijiHaichi::OnClick(bool axis) {
    CKuiGrid& g = Grid(axis);
    if (IsEditable(axis, g.GetRow(), g.GetCol()))
        g.SetEditable(flexEDKbdMouse);
}

void CSijiHaichi::OnKeyDown(bool axis, short* key, short shift) {
    CKuiGrid& g = Grid(axis);
    const int n = Rows(axis);
    // A key pressed on a row past the entered rows, or on a cell that cannot be edited, turns
    // editing off and is swallowed.
    if (g.GetRow() - 1 > n) {
        g.SetEditable(flexEDNone);
        *key = 0;
        return;
    }
    if (IsEditable(axis, g.GetRow(), g.GetCol())) {
        g.SetEditable(flexEDKbdMouse);
    } else {
        g.SetEditable(flexEDNone);
        *key = 0;
        return;
    }
    // Enter moves right, as the right arrow does. Clearing m_bEditAfterMove stops the next cell
    // from opening in edit mode.
    if (*key == VK_RETURN) {
        *key = VK_RIGHT;
        m_bEditAfterMove = 0;
    }
    // FilterNavigationKey receives the row count, and any key it rejects is swallowed.
    if (!g.FilterNavigationKey(*key, shift, n))
        *key = 0;
}

// Runs after every cell change. Editing is allowed only if the move did not come from Enter and
// the new cell is editable. The flag is then set again for the next move.
void CSijiHaichi::OnCellChanged(bool axis) {
    CKuiGrid& g = Grid(axis);
    g.SetEditable(m_bEditAfterMove != 0 && IsEditable(axis, g.GetRow(), g.GetCol()) ? flexEDKbdMouse
                                                                                    : flexEDNone);
    m_bEditAfterMove = 1;
}

// Both grids pass the keys typed into their editors through the same number filter.
void CSijiHaichi::OnKeyPressEdit(long, long, short* key) {
    CKuiGrid::FilterNumberKey(key, true);
}

} // namespace zeko
