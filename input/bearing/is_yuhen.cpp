// The three negative-skin-friction pages of the bearing input.
#include "input/bearing/is_yuhen.hpp"

#include "input/bearing/is_chiso.hpp"
#include "input/framework/edit_helpers.hpp"
#include "platform/services.hpp"
#include "record/design_record.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace zeko {

namespace {

// The record keeps 30 per-No. slots, so every No. index is kept within 0 to 29.
constexpr int kGroupSlots = 30;
// kPerimeter and kArrangement share 1139; they are on the templates of two different pages, so
// each page's map sends it to its own edit.
constexpr int kNeutral = 1179, kApplyAll = 1061, kPictureA = 1178, kPictureB = 1177;
constexpr int kPerimeter = 1139, kPileCount = 1149, kBaseArea = 1158;
constexpr int kUnitWeight = 1138, kArrangement = 1139, kL1 = 1022, kL2 = 1021;
constexpr int kPictureArr1 = 1180, kPictureArr2 = 1181;
// As on the N-value grid, grid row 0 is the header and row 1 is hidden, so layer j is grid row j +
// 2.
constexpr long kFirstRow = 2;

// The depth of the pile tip below the ground.
double TipDepth(const CDesignRecord& r) {
    // Used as the upper bound of the neutral point, e.g. footing depth 2.0 + pile length 15.0 +
    // projection 0.5 gives 17.5.
    return r.m_dFootingDepth + r.m_dBearingPileLength + r.m_dProjection;
}

// A No. out of range falls to the nearest slot, e.g. −1 gives slot 0 and 40 gives slot 29.
int CurrentSlot(const CDesignRecord& r) {
    return std::clamp<int>(r.m_nCurGroup, 0, kGroupSlots - 1);
}

// Each template is built on first use and kept, so the constructors can hold pointers to them.
const DialogTemplate& Syuhen1Template() {
    using namespace dlg;
    static const DialogTemplate t{
        1005,
        "負の周面摩擦力(１)",
        {0, 0, 379, 236},
        "ＭＳ Ｐゴシック",
        9,
        {
            Static(-1, "杭の種類：", {7, 8, 40, 10}),
            Static(1008, "", {48, 8, 100, 10}),
            Static(-1, "杭種番号：", {160, 8, 40, 10}),
            ComboBox(1294, {202, 6, 40, 80}),
            Static(-1, "中立点の位置　　(G.L.-m)：", {7, 28, 110, 10}),
            Edit(kNeutral, {118, 26, 50, 12}).Right(),
            Button(kApplyAll, "全ての杭に適用", {180, 25, 70, 14}),
            GroupBox(1173, "負の周面摩擦力の低減", {7, 48, 365, 120},
                     {Radio(1174, "低減を行わない", {15, 62, 120, 10}).Group().TabStop(),
                      Radio(1175, "負の周面摩擦力の低減（ａ）", {15, 78, 120, 10}),
                      Radio(1176, "負の周面摩擦力の低減（ｂ）", {15, 94, 120, 10}),
                      Button(kPictureA, "低減（ａ）：杭群全体", {150, 62, 100, 40}),
                      Button(kPictureB, "低減（ｂ）：杭間隔", {260, 62, 100, 40})}),
        },
    };
    return t;
}

const DialogTemplate& Syuhen2Template() {
    using namespace dlg;
    static const DialogTemplate t{
        1006,
        "負の周面摩擦力(２)",
        {0, 0, 379, 236},
        "ＭＳ Ｐゴシック",
        9,
        {
            Static(-1, "杭群の周長　　　 (ｍ)：", {7, 10, 96, 10}),
            Edit(kPerimeter, {104, 8, 50, 12}).Right(),
            Static(-1, "杭  本   数　　　(本)：", {7, 28, 96, 10}),
            Edit(kPileCount, {104, 26, 50, 12}).Right(),
            Static(-1, "杭群の底面積\n（杭部分を除く面積）(㎡)：", {7, 44, 96, 20}),
            Edit(kBaseArea, {104, 48, 50, 12}).Right(),
            Static(2950, "", {7, 80, 150, 10}),
            Static(2951, "", {7, 92, 150, 10}),
            Static(-1, "土　質　定　数", {200, 4, 160, 10}).Center(),
            Grid(CISyuhen2::kGrid, {200, 16, 160, 212}),
        },
    };
    return t;
}

const DialogTemplate& Syuhen3Template() {
    using namespace dlg;
    static const DialogTemplate t{
        1007,
        "負の周面摩擦力(２)",
        {0, 0, 379, 236},
        "ＭＳ Ｐゴシック",
        9,
        {
            Static(-1, "杭の種類：", {7, 8, 40, 10}),
            Static(1008, "", {48, 8, 100, 10}),
            Static(-1, "杭種番号：", {160, 8, 40, 10}),
            ComboBox(1294, {202, 6, 40, 80}),
            Static(2950, "", {7, 28, 150, 10}),
            Edit(kUnitWeight, {160, 26, 50, 12}).Right(),
            GroupBox(1182, "杭　配　置", {7, 46, 365, 78},
                     {Button(kPictureArr1, "配置１", {15, 58, 80, 44}),
                      Button(kPictureArr2, "配置２", {105, 58, 80, 44}),
                      Static(-1, "杭配置 (1 or 2)：", {200, 70, 70, 10}),
                      Edit(kArrangement, {272, 68, 30, 12}).Right()}),
            GroupBox(-1, "杭　間　隔", {7, 128, 200, 46},
                     {Static(-1, "Ｌ１　              　(ｍ)：", {15, 142, 100, 10}),
                      Edit(kL1, {120, 140, 50, 12}).Right(),
                      Static(-1, "Ｌ２　              　(ｍ)：", {15, 158, 100, 10}),
                      Edit(kL2, {120, 156, 50, 12}).Right()}),
            Static(
                2951,
                "※ 異長杭の場合「杭配置」「杭間隔」は各杭種で共通です。\n    「土の単位体積重量」のみ各杭種で変更可能です。",
                {7, 182, 365, 20}),
        },
    };
    return t;
}

} // namespace

// ---- 負の周面摩擦力(１)

CISyuhen1::CISyuhen1() : CISCom(1005) {
    SetTemplate(&Syuhen1Template());
}

// Wires the neutral-point edit, the three reduction radios 1174 to 1176, the two picture buttons,
// the No. selector and the apply-to-all button.
const MessageMap* CISyuhen1::GetMessageMap() const {
    static const MessageMap map =
        MessageMapBuilder<CISyuhen1>(CISCom::ClassMessageMap())
            .Control(EN_KILLFOCUS, kNeutral, &CISyuhen1::OnKillFocusNeutral)
            .ControlRange(EN_SETFOCUS, kNeutral, kNeutral, &CISyuhen1::OnSetFocusEdit)
            .ControlRange(EN_UPDATE, kNeutral, kNeutral, &CISyuhen1::OnUpdateEdit)
            .CommandRange(1174, 1176, &CISyuhen1::OnReductionRadio)
            .Command(kPictureA, &CISyuhen1::OnPictureA)
            .Command(kPictureB, &CISyuhen1::OnPictureB)
            .Control(CBN_SELENDOK, 1294, &CISyuhen1::OnPileSelected)
            .Command(kApplyAll, &CISyuhen1::OnApplyToAllPiles)
            .Build();
    return &map;
}

// The radio group maps to m_nReduction 0, 1 or 2, which is the reduction type minus one.
void CISyuhen1::DoDataExchange(CDataExchange* pDX) {
    DDX_Radio(pDX, 1174, m_nReduction);
}

int CISyuhen1::Slot() const {
    return CurrentSlot(*m_pRec);
}

bool CISyuhen1::OnInitDialog() {
    CISCom::OnInitDialog();
    if (m_pRec == nullptr)
        return true;
    // A type of 0 or below maps to the first radio.
    m_nReduction = std::max(m_pRec->m_nNegFrictionType - 1, 0);
    // The neutral point shows only within 0.1 to 9999.999.
    ShowEditValue(GetDlgItem(kNeutral), ZEKO_FIELD(m_pRec->m_dNeutralPoint), 0.1, 9999.999, "%4.3f");
    UpdateData(false);
    return true;
}

// Loads the current No.'s reduction type and neutral point from its slot into the working fields,
// then fits the controls to the length mode.
bool CISyuhen1::OnSetActive() {
    if (m_pRec == nullptr)
        return CISCom::OnSetActive();
    CDesignRecord& r = *m_pRec;
    if (!IsEntered(r.m_dBearingPileLength) || !IsEntered(r.m_dFootingDepth))
        SetStatusText("基本データを入力して下さい");
    else if (!IsEntered(r.m_dProjection))
        SetStatusText("突出長を入力してください。");
    FillPileSelector();
    ShowPileKind();
    const int g = Slot();
    r.m_nNegFrictionType = r.m_aGroupNegFrictionType[g];
    r.m_dNeutralPoint = r.m_aGroupNeutralPoint[g];
    ShowEditValue(GetDlgItem(kNeutral), ZEKO_FIELD(r.m_dNeutralPoint), 0.1, 9999.999, "%4.3f");
    const bool different = r.m_nLengthMode != 0;
    // Reduction (a) works on the pile group of a single-length design only.
    if (different && r.m_nNegFrictionType == 2)
        r.m_nNegFrictionType = 1;
    // In a different-length design the radio of reduction (a) is disabled and apply-to-all is
    // enabled; in a single-length design the reverse.
    EnableControls({1175}, !different);
    EnableControls({kApplyAll}, different);
    m_nReduction = r.m_nNegFrictionType - 1;
    return CISCom::OnSetActive();
}

void CISyuhen1::OnSetFocusEdit(UINT id) {
    SetEditLeftAligned(GetDlgItem(static_cast<int>(id)));
}

// Only the edit that has focus on this page is filtered, so text set by the program into an edit
// without focus is left as written.
void CISyuhen1::OnUpdateEdit(UINT id) {
    CWnd* focus = GetFocus();
    if (focus != nullptr && focus->GetDlgCtrlID() == static_cast<int>(id) && focus->GetParent() == this)
        FilterNumericEdit(dynamic_cast<CEdit*>(focus));
}

// In a different-length design the No.'s pile length and projection are first copied into the
// working fields, so TipDepth bounds the neutral point by that No.'s tip.
void CISyuhen1::ReadNeutralPoint() {
    CDesignRecord& r = *m_pRec;
    if (r.m_nLengthMode != 0) {
        const int g = Slot();
        r.m_dBearingPileLength = r.m_aGroupBearingPileLength[g];
        r.m_dProjection = r.m_aGroupProjection[g];
    }
    // The range is 0.1 up to the tip depth; when the value is taken and reduction (a) is chosen,
    // the friction layers are rebuilt from the new point.
    if (ReadEditValue(GetDlgItem(kNeutral), ZEKO_FIELD(r.m_dNeutralPoint), TipDepth(r), 0.1, "%4.3f", "")) {
        if (r.m_nNegFrictionType == 2)
            BuildFrictionLayers(m_pRec);
        SetModified();
    }
}

void CISyuhen1::OnKillFocusNeutral() {
    if (m_pRec == nullptr)
        return;
    ReadNeutralPoint();
    SetEditRightAligned(GetDlgItem(kNeutral));
}

// UpdateData(true) reads the radios first; no radio chosen or the type already in force changes
// nothing.
void CISyuhen1::OnReductionRadio() {
    if (m_pRec == nullptr)
        return;
    CDesignRecord& r = *m_pRec;
    UpdateData(true);
    if (m_nReduction < 0 || m_nReduction + 1 == r.m_nNegFrictionType)
        return;
    // Radio index plus one is the type: 1174 gives 1 (no reduction), 1175 gives 2 (a), 1176 gives
    // 3 (b).
    r.m_nNegFrictionType = static_cast<int16_t>(m_nReduction + 1);
    SetModified();
    if (r.m_nNegFrictionType == 2)
        BuildFrictionLayers(m_pRec);
    // The sheet counts the users of the page of reduction (b) by No.: the No.'s slot first.
    r.m_aGroupNegFrictionType[Slot()] = r.m_nNegFrictionType;
    NotifySheet(1005, kNotifyRebuildPages);
}

// Lets a picture button choose a type as its radio would, then shows the choice with
// UpdateData(false) and moves focus to that radio.
void CISyuhen1::ChooseType(int type, int radio) {
    CDesignRecord& r = *m_pRec;
    if (r.m_nNegFrictionType == type)
        return;
    m_nReduction = type - 1;
    r.m_nNegFrictionType = static_cast<int16_t>(type);
    r.m_aGroupNegFrictionType[Slot()] = r.m_nNegFrictionType;
    UpdateData(false);
    SetModified();
    if (type == 2)
        BuildFrictionLayers(m_pRec);
    NotifySheet(1005, kNotifyRebuildPages);
    if (CWnd* button = GetDlgItem(radio))
        button->SetFocus();
}

void CISyuhen1::OnPictureA() {
    // Reduction (a) is not offered to a different-length design.
    if (m_pRec != nullptr && m_pRec->m_nLengthMode == 0)
        ChooseType(2, 1175);
}

void CISyuhen1::OnPictureB() {
    if (m_pRec != nullptr)
        ChooseType(3, 1176);
}

// Must run while m_nCurGroup still names the No. being left, or its values land in the next No.'s
// slot.
void CISyuhen1::StoreSlots() {
    CDesignRecord& r = *m_pRec;
    const int g = Slot();
    r.m_aGroupNegFrictionType[g] = r.m_nNegFrictionType;
    r.m_aGroupNeutralPoint[g] = r.m_dNeutralPoint;
}

// Saves the No. being left, switches to the selected index, and reruns OnSetActive to load the new
// No.'s slot; the list index itself is taken as the slot.
void CISyuhen1::OnPileSelected() {
    if (m_pRec == nullptr)
        return;
    StoreSlots();
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(1294));
    if (combo != nullptr && combo->GetCurSel() >= 0)
        m_pRec->m_nCurGroup = static_cast<int16_t>(combo->GetCurSel());
    SetModified();
    OnSetActive();
}

// Copies only the working neutral point, not the reduction type, into slots 0 up to
// GetGroupCount() − 1, at most 30.
void CISyuhen1::OnApplyToAllPiles() {
    if (m_pRec == nullptr)
        return;
    CDesignRecord& r = *m_pRec;
    const int groups = std::clamp(r.GetGroupCount(), 0, kGroupSlots);
    for (int g = 0; g < groups; ++g)
        r.m_aGroupNeutralPoint[g] = r.m_dNeutralPoint;
}

bool CISyuhen1::OnKillActive() {
    if (m_pRec != nullptr) {
        // The edit is read before StoreSlots so the slot gets the value still in the edit.
        ReadNeutralPoint();
        UpdateData(true);
        // With no radio chosen m_nReduction is −1 and the type becomes 0.
        m_pRec->m_nNegFrictionType = static_cast<int16_t>(m_nReduction + 1);
        StoreSlots();
        CheckFrictionInput(m_pRec);
    }
    return CISCom::OnKillActive();
}

// ---- 負の周面摩擦力(２), reduction (a)

CISyuhen2::CISyuhen2() : CISCom(1006) {
    SetTemplate(&Syuhen2Template());
}

// The three edits share the same focus, update and kill-focus handlers.
const MessageMap* CISyuhen2::GetMessageMap() const {
    static const MessageMap map = [] {
        MessageMapBuilder<CISyuhen2> b(CISCom::ClassMessageMap());
        for (int id : {kPerimeter, kPileCount, kBaseArea}) {
            b.ControlRange(EN_SETFOCUS, id, id, &CISyuhen2::OnSetFocusEdit);
            b.ControlRange(EN_UPDATE, id, id, &CISyuhen2::OnUpdateEdit);
            b.ControlRange(EN_KILLFOCUS, id, id, &CISyuhen2::OnKillFocusEdit);
        }
        b.GridAfterEdit(kGrid, &CISyuhen2::OnAfterEdit)
            .GridRowColChange(kGrid, &CISyuhen2::OnCellChanged)
            .GridBeforeRowColChange(kGrid, &CISyuhen2::OnBeforeCellChange)
            .GridKeyDown(kGrid, &CISyuhen2::OnKeyDown)
            .GridKeyPressEdit(kGrid, &CISyuhen2::OnKeyPressEdit)
            .GridClick(kGrid, &CISyuhen2::OnClick);
        return b.Build();
    }();
    return &map;
}

void CISyuhen2::DoDataExchange(CDataExchange* pDX) {
    CISCom::DoDataExchange(pDX);
    DDX_Control(pDX, kGrid, m_grid);
}

// The grid has 30 data rows, so the layer count is clamped to 0 to 30.
int CISyuhen2::Rows() const {
    return std::clamp<int>(m_pRec->m_nFrictionLayerCount, 0, kGroupSlots);
}

// A pile count outside 1 to 999 shows blank.
void CISyuhen2::ShowPileCount() {
    const int n = m_pRec->m_nGroupPileCount;
    GetDlgItem(kPileCount)->SetWindowText(n >= 1 && n <= 999 ? FormatEditValue(n, "%3.0f") : std::string());
}

bool CISyuhen2::OnInitDialog() {
    CISCom::OnInitDialog();
    if (m_pRec == nullptr)
        return true;
    CDesignRecord& r = *m_pRec;
    ShowEditValue(GetDlgItem(kPerimeter), ZEKO_FIELD(r.m_dGroupPerimeter), 0.1, 999.0, "%3.3f");
    ShowEditValue(GetDlgItem(kBaseArea), ZEKO_FIELD(r.m_dGroupBaseArea), 0.1, 999.0, "%3.3f");
    ShowPileCount();
    m_bFilling = 1;
    CKuiGrid& g = m_grid;
    // 32 grid rows give 30 layer rows after the header and hidden row; column 1 gets width 0
    // below.
    g.SetGridSize(32, 5);
    g.SetRowHeight(1, 0);
    const char* headers[] = {"No\n", "", "層厚", "τ", "γ"};
    const int widths[] = {450, 0, 905, 905, 905};
    for (long c = 0; c < 5; ++c) {
        g.SetCellTextAligned(0, c, headers[c], flexAlignCenterCenter);
        g.SetColWidth(c, widths[c]);
    }
    g.SetColAlignment(0, flexAlignCenterCenter);
    for (long row = kFirstRow; row < 32; ++row)
        g.SetCellInt(row, 0, static_cast<int>(row - 1), "%2d", 0);
    m_bFilling = 0;
    return true;
}

// The status prompts go in order: base data, strata, neutral point, projection; the page opens
// regardless.
bool CISyuhen2::OnSetActive() {
    if (m_pRec == nullptr)
        return CISCom::OnSetActive();
    CDesignRecord& r = *m_pRec;
    if (!IsEntered(r.m_dFootingDepth))
        SetStatusText("基本データを入力して下さい");
    else if (r.m_nStrataCount == 0)
        SetStatusText("地層データを入力して下さい");
    else if (!IsEntered(r.m_dNeutralPoint))
        SetStatusText("負の周辺摩擦力(1)を入力して下さい");
    else if (!IsEntered(r.m_dProjection))
        SetStatusText("突出長を入力して下さい");
    const bool si = r.m_nUnitSI != 0;
    SetDlgItemText(2950, si ? "τ：土のせん断抵抗力度（kN/㎡）" : "τ：土のせん断抵抗力度（tf/㎡）");
    SetDlgItemText(2951, si ? "γ：土の単位体積重量（kN/ｍ3）" : "γ：土の単位体積重量（tf/ｍ3）");
    // The grid is refilled on every activation, since page (１) can rebuild the friction layers.
    m_bFilling = 1;
    const int n = Rows();
    for (int j = 0; j < kGroupSlots; ++j) {
        const long row = kFirstRow + j;
        if (j < n) {
            for (long c = 2; c <= 4; ++c)
                m_grid.SetCellBackColor(row, c, 0);
            // A value outside its range shows blank, but unlike the N-value grid the record keeps
            // it.
            m_grid.SetCellValueInRange(row, 2, r.m_aFrictionLayers[j].dThickness, 0.01, 999.0, "%3.2f", "");
            m_grid.SetCellValueInRange(row, 3, r.m_aFrictionLayers[j].dTau, 0.0, 999.99, "%3.2f", "");
            m_grid.SetCellValueInRange(row, 4, r.m_aFrictionLayers[j].dGamma, 0.1, 99.0, "%3.2f", "");
        } else {
            for (long c = 2; c <= 4; ++c) {
                m_grid.SetTextMatrix(row, c, "");
                m_grid.SetCellBackColor(row, c, CKuiGrid::kGrey);
            }
        }
    }
    m_grid.SetRow(-1);
    m_grid.SetCol(-1);
    m_grid.ShowCell(kFirstRow, 0);
    m_bFilling = 0;
    return CISCom::OnSetActive();
}

void CISyuhen2::OnSetFocusEdit(UINT id) {
    SetEditLeftAligned(GetDlgItem(static_cast<int>(id)));
}

void CISyuhen2::OnUpdateEdit(UINT id) {
    CWnd* focus = GetFocus();
    if (focus != nullptr && focus->GetDlgCtrlID() == static_cast<int>(id) && focus->GetParent() == this)
        FilterNumericEdit(dynamic_cast<CEdit*>(focus));
}

// The pile count is parsed and truncated, e.g. 12.7 gives 12; a value outside 1 to 999 leaves the
// count as it was, and text that does not parse is left in the edit.
void CISyuhen2::OnKillFocusEdit(UINT id) {
    CWnd* edit = GetDlgItem(static_cast<int>(id));
    if (m_pRec == nullptr || edit == nullptr)
        return;
    CDesignRecord& r = *m_pRec;
    if (id == kPileCount) {
        if (IsClosingFocus())
            return;
        const std::string text = edit->GetWindowText();
        double value = 0.0;
        if (!text.empty() && ParseDouble(text, &value)) {
            if (value >= 1.0 && value <= 999.0 &&
                static_cast<int>(std::trunc(value)) != r.m_nGroupPileCount) {
                r.m_nGroupPileCount = static_cast<int16_t>(std::trunc(value));
                SetModified();
            }
            ShowPileCount();
        }
    } else {
        // The perimeter and base area are read within 0.1 to 999.
        const DoubleField field =
            id == kPerimeter ? ZEKO_FIELD(r.m_dGroupPerimeter) : ZEKO_FIELD(r.m_dGroupBaseArea);
        if (ReadEditValue(edit, field, 999.0, 0.1, "%3.3f", ""))
            SetModified();
    }
    SetEditRightAligned(edit);
}

// Only τ (column 3) and γ (column 4) are read back; thickness is display only.
void CISyuhen2::OnAfterEdit(long row, long col) {
    const int j = static_cast<int>(row - kFirstRow);
    if (j < 0 || j >= Rows() || (col != 3 && col != 4))
        return;
    CDesignRecord& r = *m_pRec;
    const bool tau = col == 3;
    const DoubleField field =
        tau ? ZEKO_FIELD(r.m_aFrictionLayers[j].dTau) : ZEKO_FIELD(r.m_aFrictionLayers[j].dGamma);
    if (m_grid.GetCellValue(row, col, field, tau ? 0.0 : 0.1, tau ? 999.99 : 99.0, "%3.2f"))
        SetModified();
}

// As on the N-value grid, a move made by Enter does not open the reached cell; only τ and γ cells
// of data rows become editable.
void CISyuhen2::OnCellChanged() {
    const long row = m_grid.GetRow(), col = m_grid.GetCol();
    const bool editable = row >= kFirstRow && row - kFirstRow < Rows() && (col == 3 || col == 4);
    m_grid.SetEditable(m_bEnterEdits != 0 && editable ? flexEDKbdMouse : flexEDNone);
    m_bEnterEdits = 1;
}

// Refuses a move past the last layer or onto the thickness column; the header and hidden rows give
// a negative index and pass.
void CISyuhen2::OnBeforeCellChange(long, long, long newRow, long newCol, bool* cancel) {
    if (m_bFilling)
        return;
    if (newRow - kFirstRow >= Rows() || newCol == 2)
        *cancel = true;
}

void CISyuhen2::OnClick() {
    const long row = m_grid.GetRow();
    if (row >= kFirstRow && row - kFirstRow < Rows() && m_grid.GetCol() != 2)
        m_grid.SetEditable(flexEDKbdMouse);
}

// Left or Shift+Tab from τ goes to γ of the row above; Right or Tab from γ goes to τ of the row
// below; at the first or last such cell, and for Up or Down at either end, the key is swallowed.
void CISyuhen2::OnKeyDown(short* key, short shift) {
    const long row = m_grid.GetRow(), col = m_grid.GetCol();
    const long last = kFirstRow + Rows() - 1;
    // With no layers last is 1, so every data row is treated as outside.
    if (row > last) {
        m_grid.SetEditable(flexEDNone);
        *key = 0;
        return;
    }
    m_grid.SetEditable(flexEDKbdMouse);
    if (*key == VK_RETURN) {
        m_bEnterEdits = 0;
        *key = VK_RIGHT;
    }
    const bool back = *key == VK_LEFT || (*key == VK_TAB && (shift & kShiftMask) != 0);
    const bool forward = *key == VK_RIGHT || (*key == VK_TAB && (shift & kShiftMask) == 0);
    if (back && col <= 3) {
        if (row > kFirstRow) {
            m_grid.SetRow(row - 1);
            m_grid.SetCol(4);
        }
        *key = 0;
    } else if (forward && col >= 4) {
        if (row < last) {
            m_grid.SetRow(row + 1);
            m_grid.SetCol(3);
        }
        *key = 0;
    } else if ((*key == VK_UP && row <= kFirstRow) || (*key == VK_DOWN && row >= last)) {
        *key = 0;
    }
}

void CISyuhen2::OnKeyPressEdit(long, long, short* key) {
    CKuiGrid::FilterNumberKey(key, false);
}

bool CISyuhen2::OnKillActive() {
    CheckFrictionInput(m_pRec);
    return CISCom::OnKillActive();
}

// ---- 負の周面摩擦力(２), reduction (b)

CISyuhen3::CISyuhen3() : CISCom(1007) {
    SetTemplate(&Syuhen3Template());
}

const MessageMap* CISyuhen3::GetMessageMap() const {
    static const MessageMap map = [] {
        MessageMapBuilder<CISyuhen3> b(CISCom::ClassMessageMap());
        for (int id : {kUnitWeight, kArrangement, kL1, kL2}) {
            b.ControlRange(EN_SETFOCUS, id, id, &CISyuhen3::OnSetFocusEdit);
            b.ControlRange(EN_UPDATE, id, id, &CISyuhen3::OnUpdateEdit);
            b.ControlRange(EN_KILLFOCUS, id, id, &CISyuhen3::OnKillFocusEdit);
        }
        b.CommandRange(kPictureArr1, kPictureArr2, &CISyuhen3::OnArrangementPicture)
            .Control(CBN_SELENDOK, 1294, &CISyuhen3::OnPileSelected);
        return b.Build();
    }();
    return &map;
}

int CISyuhen3::Slot() const {
    return CurrentSlot(*m_pRec);
}

// The arrangement shows only as 1 or 2, otherwise blank.
void CISyuhen3::ShowArrangement() {
    const int a = m_pRec->m_nNegFrictionArrangement;
    GetDlgItem(kArrangement)->SetWindowText(a == 1 || a == 2 ? std::to_string(a) : std::string());
}

bool CISyuhen3::OnInitDialog() {
    CISCom::OnInitDialog();
    if (m_pRec == nullptr)
        return true;
    CDesignRecord& r = *m_pRec;
    ShowEditValue(GetDlgItem(kUnitWeight), ZEKO_FIELD(r.m_aGroupSoilUnitWeight[Slot()]), 0.1, 99.0, "%3.2f");
    ShowArrangement();
    SetDlgItemText(2950, r.m_nUnitSI != 0 ? "土の単位重量　                    　(kN/m3)："
                                          : "土の単位重量　                    　(tf/m3)：");
    return true;
}

// In a different-length design the selector lists only the Nos. whose slot type is 3, each item
// holding its slot index as item data; the count of Nos. comes from the perpendicular rows when
// m_nSlopeDir is set, else from the axis rows.
int CISyuhen3::FillPileSelector() {
    if (m_pRec == nullptr)
        return 1;
    CDesignRecord& r = *m_pRec;
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(1294));
    if (combo == nullptr)
        return 1;
    combo->ResetContent();
    if (r.m_nLengthMode != 0) {
        combo->ShowWindow(true);
        if (r.m_nCurGroup < 0)
            r.m_nCurGroup = 0;
        const int n =
            std::clamp<int>(r.m_nSlopeDir != 0 ? r.m_nGroupRowsPerp : r.m_nGroupRowsAxis, 0, kGroupSlots);
        int chosen = -1;
        for (int k = 0; k < n; ++k) {
            if (r.m_aGroupNegFrictionType[k] != 3)
                continue;
            const int item = combo->AddString(std::to_string(k + 1));
            combo->SetItemData(item, k);
            if (k == r.m_nCurGroup)
                chosen = item;
        }
        // When the current No. is not listed the last item is selected, e.g. slot types 1, 3, 3
        // with current No. 0 select slot 2; with no items GetCount() − 1 is −1 and nothing is
        // selected.
        combo->SetCurSel(chosen >= 0 ? chosen : combo->GetCount() - 1);
    } else {
        // A single-length design hides the selector and works on slot 0.
        r.m_nCurGroup = 0;
        combo->ShowWindow(false);
    }
    UpdateData(false);
    return 1;
}

bool CISyuhen3::OnSetActive() {
    if (m_pRec == nullptr)
        return CISCom::OnSetActive();
    CDesignRecord& r = *m_pRec;
    ShowPileKind();
    FillPileSelector();
    ShowEditValue(GetDlgItem(kUnitWeight), ZEKO_FIELD(r.m_aGroupSoilUnitWeight[Slot()]), 0.1, 99.0, "%3.2f");
    // A blank spacing takes the group spacing: L2 from the axis spacing, or in a different-length
    // design with m_nSlopeDir set, L1 from the perpendicular spacing.
    const bool perp = r.m_nLengthMode != 0 && r.m_nSlopeDir != 0;
    if (!perp && !IsEntered(r.m_dNegFrictionL2) && IsEntered(r.m_dGroupSpacingAxis))
        r.m_dNegFrictionL2 = r.m_dGroupSpacingAxis;
    if (perp && !IsEntered(r.m_dNegFrictionL1) && IsEntered(r.m_dGroupSpacingPerp))
        r.m_dNegFrictionL1 = r.m_dGroupSpacingPerp;
    // The spacings are shown as they are now, defaults included.
    ShowEditValue(GetDlgItem(kL1), ZEKO_FIELD(r.m_dNegFrictionL1), 0.1, 99.0, "%2.3f");
    ShowEditValue(GetDlgItem(kL2), ZEKO_FIELD(r.m_dNegFrictionL2), 0.1, 99.0, "%2.3f");
    return CISCom::OnSetActive();
}

void CISyuhen3::OnSetFocusEdit(UINT id) {
    SetEditLeftAligned(GetDlgItem(static_cast<int>(id)));
}

void CISyuhen3::OnUpdateEdit(UINT id) {
    CWnd* focus = GetFocus();
    if (focus != nullptr && focus->GetDlgCtrlID() == static_cast<int>(id) && focus->GetParent() == this)
        FilterNumericEdit(dynamic_cast<CEdit*>(focus));
}

// The weight is read into the current No.'s slot within 0.1 to 99.
void CISyuhen3::ReadUnitWeight() {
    CDesignRecord& r = *m_pRec;
    if (ReadEditValue(GetDlgItem(kUnitWeight), ZEKO_FIELD(r.m_aGroupSoilUnitWeight[Slot()]), 99.0, 0.1,
                      "%3.2f", ""))
        SetModified();
}

void CISyuhen3::OnKillFocusEdit(UINT id) {
    CWnd* edit = GetDlgItem(static_cast<int>(id));
    if (m_pRec == nullptr || edit == nullptr)
        return;
    CDesignRecord& r = *m_pRec;
    switch (id) {
    case kUnitWeight:
        ReadUnitWeight();
        break;
    // Only 1 or 2 is taken; any other text is replaced by the stored arrangement, while empty text
    // is left as is.
    case kArrangement: {
        if (IsClosingFocus())
            return;
        const std::string text = edit->GetWindowText();
        double value = 0.0;
        if (text.empty())
            break;
        if (ParseDouble(text, &value) && (value == 1.0 || value == 2.0) &&
            static_cast<int>(value) != r.m_nNegFrictionArrangement) {
            r.m_nNegFrictionArrangement = static_cast<int16_t>(value);
            SetModified();
        }
        ShowArrangement();
        break;
    }
    case kL1:
        if (ReadEditValue(edit, ZEKO_FIELD(r.m_dNegFrictionL1), 99.0, 0.1, "%2.3f", ""))
            SetModified();
        break;
    case kL2:
        if (ReadEditValue(edit, ZEKO_FIELD(r.m_dNegFrictionL2), 99.0, 0.1, "%2.3f", ""))
            SetModified();
        break;
    // An id not handled here leaves the edit's alignment unchanged.
    default:
        return;
    }
    SetEditRightAligned(edit);
}

// The picture buttons set the arrangement directly: the first gives 1, the second 2.
void CISyuhen3::OnArrangementPicture(UINT id) {
    if (m_pRec == nullptr)
        return;
    m_pRec->m_nNegFrictionArrangement = static_cast<int16_t>(id == kPictureArr1 ? 1 : 2);
    SetModified();
    ShowArrangement();
    GetDlgItem(kArrangement)->SetFocus();
}

void CISyuhen3::OnPileSelected() {
    if (m_pRec == nullptr)
        return;
    CDesignRecord& r = *m_pRec;
    // The weight in the edit is stored under the No. being left before m_nCurGroup changes.
    ReadUnitWeight();
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(1294));
    if (combo != nullptr && combo->GetCurSel() >= 0)
        r.m_nCurGroup = static_cast<int16_t>(combo->GetItemData(combo->GetCurSel()));
    // The new No.'s weight goes into the first friction layer, then OnSetActive reloads the page
    // for that No.
    r.m_aFrictionLayers[0].dGamma = r.m_aGroupSoilUnitWeight[Slot()];
    SetModified();
    OnSetActive();
}

bool CISyuhen3::OnKillActive() {
    if (m_pRec != nullptr) {
        CDesignRecord& r = *m_pRec;
        ReadUnitWeight();
        auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(1294));
        // With no selection g stays −1: m_nCurGroup is kept, and the clamp below takes slot 0 for
        // the weight.
        int g = -1;
        if (combo != nullptr && combo->GetCurSel() >= 0)
            g = static_cast<int>(combo->GetItemData(combo->GetCurSel()));
        if (g >= 0)
            r.m_nCurGroup = static_cast<int16_t>(g);
        // Reduction (b) reads the soil unit weight of its No. from the first friction layer.
        r.m_aFrictionLayers[0].dGamma = r.m_aGroupSoilUnitWeight[std::clamp(g, 0, kGroupSlots - 1)];
        SetModified();
        CheckFrictionInput(m_pRec);
    }
    return CISCom::OnKillActive();
}

} // namespace zeko
