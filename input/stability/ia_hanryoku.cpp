// Page 地盤反力係数: the template, the strata grid with its cell, key and mouse rules, the
// pile-number box of a different-length design, the layer-depth check against the embedded
// length, μ from the two spacings, adding, deleting and adjusting layers, and the per-group
// checks on leaving. Layer counts and group indices come from design files and are bounded to
// the 30-entry tables before use. Record members are packed: reached by name or ZEKO_FIELD.
#include "input/stability/ia_hanryoku.hpp"

#include <algorithm>
#include <cmath>

#include "input/framework/edit_helpers.hpp"
#include "input/stability/page_util.hpp"
#include "input/stability/strata.hpp"
#include "platform/services.hpp"
#include "record/design_record.hpp"

namespace zeko {

namespace {

// Size of the record's layer and group tables; counts and indices read from a design file are
// clamped or checked against it before they index an array.
constexpr int kTable = 30;
// One header row, one hidden row (row 1, height 0) and the 30 layer rows 2..31.
constexpr long kGridRows = 32;
// Column 0 numbers the rows, column 1 has width 0, and columns 2..7 hold thickness, N, E0, the two
// μ and DE.
constexpr long kGridCols = 8;
constexpr long kFirstRow = 2; // layer i sits in grid row i + 2

enum : int {
    kMethodFirst = 1059,
    kMethodLast = 1062,
    kSpacingBox = 1122,
    kSpacingAxisLabel = 1121,
    kSpacingPerpLabel = 1280,
    kSpacingAxis = 1123,
    kSpacingPerp = 1124,
    kGrid = 1044,
    kPileNoLabel = 1011,
    kPileNo = 1294,
    kAddLayer = 1191,
    kDeleteLayer = 1193,
    kAdjust = 1029,
    kLayerCount = 1041,
    kEmbedded = 1033,
    kNoteDifferent = 1319,
    kNoteSection = 2825,
    kNoteSingle = 2828,
    kNoteRaked = 2829,
};

// Grid settings that only pass through the grid.
constexpr int kRowSelection = 0x3D;
constexpr int kOption65 = 0x65;
constexpr int kOption67 = 0x67;
constexpr int kEditing = 2; // cells may be edited

constexpr COLORREF kWhite = CKuiGrid::kWhite;
constexpr COLORREF kGrey = CKuiGrid::kGrey;

// Shown in a message box by OnSetActive and OnKillActive whenever CheckLayerDepth returns 1.
const char* const kDepthMessage =
    "層厚の合計が杭長と合致していません。地層を見直してください。\n（層厚調整ボタンで層厚を杭長に自動計算することができます。）";

// Labels and notes are a little wider and taller than the classic layout, so that the program's
// font shows them whole, and the grid is a little wider so that its last column shows too.
DialogTemplate BuildTemplate() {
    DialogTemplate t;
    t.id = CIAHanryoku::kTemplateId;
    t.caption = "地盤反力係数";
    t.size = {0, 0, 375, 313};
    auto& c = t.controls;
    c.push_back(dlg::GroupBox(1058, "変形係数の求め方", {9, 6, 163, 42}));
    c.push_back(dlg::Radio(1059, "平板載荷試験", {14, 20, 74, 10}).Group());
    c.push_back(dlg::Radio(1060, "ボーリング孔内試験", {92, 20, 74, 10}));
    c.push_back(dlg::Radio(1061, "一軸、三軸圧縮試験", {14, 34, 75, 10}));
    c.push_back(dlg::Radio(1062, "Ｎ値より推定", {92, 34, 74, 10}));
    c.push_back(dlg::GroupBox(kSpacingBox, "群杭のKhの補正係数μに用いる杭間隔", {177, 6, 132, 42}));
    c.push_back(dlg::Static(kSpacingAxisLabel, "橋軸方向 (ｍ)：", {181, 20, 58, 8}));
    c.push_back(dlg::Static(kSpacingPerpLabel, "直角方向 (ｍ)：", {181, 34, 58, 8}));
    c.push_back(dlg::Edit(kSpacingAxis, {241, 18, 35, 12}).Right().Border());
    c.push_back(dlg::Edit(kSpacingPerp, {241, 32, 35, 12}).Right().Border());
    c.push_back(dlg::GroupBox(-1, "", {9, 52, 356, 208}));
    c.push_back(dlg::Grid(kGrid, {11, 62, 295, 194}));
    c.push_back(dlg::Static(kPileNoLabel, "杭番号：", {307, 62, 40, 8}));
    c.push_back(dlg::ComboBox(kPileNo, {307, 72, 50, 188}));
    c.push_back(dlg::Button(kAddLayer, "地層追加", {307, 88, 50, 14}));
    c.push_back(dlg::Button(kDeleteLayer, "地層削除", {307, 106, 50, 14}));
    c.push_back(dlg::Button(kAdjust, "層厚調整", {307, 124, 50, 14}));
    c.push_back(dlg::Static(-1, "地層数：", {307, 145, 32, 8}));
    c.push_back(dlg::Static(kLayerCount, "", {340, 144, 18, 10}).Border().Right());
    c.push_back(dlg::Static(-1, "MAX(30)", {309, 155, 26, 8}));
    c.push_back(dlg::Static(-1, "杭の根入長(m)：", {305, 168, 58, 8}));
    c.push_back(dlg::Static(kEmbedded, "", {328, 180, 31, 10}).Border().Right());
    // The three blue notes share one rectangle; OnSetActive shows exactly one of them, chosen by
    // the page mode and the length mode.
    c.push_back(dlg::Static(
        kNoteDifferent,
        "安定計算を単独で計算される場合は、各杭の鉛直層厚を入力ください。斜杭の場合の入力に注意が必要です。"
        "支持力計算から行う場合は自動的に鉛直層厚が連動されます。",
        {13, 270, 347, 28}));
    c.push_back(dlg::Static(
        kNoteSection,
        "※層厚は鉛直方向層厚を示します。斜杭の場合安定計算からの斜杭計算方法、斜角度②により内部で補正されます。\n"
        "　 又、単独計算の場合は自動的に補正されませんので層厚を調整してください。",
        {13, 270, 347, 28}));
    c.push_back(dlg::Static(
        kNoteSingle,
        "※層厚は鉛直方向層厚を示します。斜杭の場合支持力計算からの斜杭計算方法、斜角度②により内部で補正されます。\n"
        "　 又、単独計算も同様に、鉛直の層厚を入力ください。「杭配置2」の角度②により補正させます。",
        {13, 270, 347, 28}));
    // Shown in red next to the embedded length; OnSetActive always shows it.
    c.push_back(
        dlg::Static(kNoteRaked, "※斜杭の場合は鉛\n　 直方向の根入長\n　 となります。", {304, 197, 57, 29}));
    return t;
}

// The columns of the grid: caption, width (twips), format, the edit range and the shown range.
struct Column {
    const char* caption;
    int width;
    const char* fmt;
    double editMin, editMax;
    double showMin, showMax;
};
// Indexed by grid column. editMin and editMax bound typed values in OnAfterEditGrid for columns 2,
// 3, 4 and 7; the μ columns are checked there against 0..99.999 instead.
constexpr Column kColumns[kGridCols] = {
    {"No\n", 450, "%2d", 0, 0, 0, 0},
    {"", 0, "", 0, 0, 0, 0},
    {"層厚\n(ｍ)", 900, "%3.3f", 0.0001, 999.999, 0.0001, 999.999},
    {"Ｎ値", 900, "%2.3f", 0.0, 99.999, 0.0, 99.999},
    {"変形係数 Ｅ0\n(kN/㎡)", 1300, "%7.3f", 0.099, 9999999.0, 0.099, 9999999.0},
    {"群杭の影響\n軸方向μ", 1100, "%3.3f", 0.0, 99.999, 0.0, 999.999},
    {"群杭の影響\n直角方向μ", 1100, "%3.3f", 0.0, 99.999, 0.0, 999.999},
    {"地震時土質定数\nに乗ずる係数", 1500, "%3.3f", 0.0, 999.0, 0.0, 1000.0},
};

} // namespace

const DialogTemplate& CIAHanryoku::Template() {
    // Built on first use and shared by every instance of the page.
    static const DialogTemplate t = BuildTemplate();
    return t;
}

const MessageMap* CIAHanryoku::ClassMessageMap() {
    // The four method radios go to one handler through a range, and both spacing edits share
    // handlers that receive the edit's id.
    static const MessageMap map =
        MessageMapBuilder<CIAHanryoku>(CIACom::ClassMessageMap())
            .CommandRange(kMethodFirst, kMethodLast, &CIAHanryoku::OnMethodClicked)
            .Command(kAddLayer, &CIAHanryoku::OnAddLayer)
            .Command(kDeleteLayer, &CIAHanryoku::OnDeleteLayer)
            .Command(kAdjust, &CIAHanryoku::OnAdjustThickness)
            .Control(CBN_SELENDOK, kPileNo, &CIAHanryoku::OnPileNoSelected)
            .ControlRange(EN_UPDATE, kSpacingAxis, kSpacingPerp, &CIAHanryoku::OnSpacingUpdate)
            .ControlRange(EN_SETFOCUS, kSpacingAxis, kSpacingPerp, &CIAHanryoku::OnSpacingSetFocus)
            .ControlRange(EN_KILLFOCUS, kSpacingAxis, kSpacingPerp, &CIAHanryoku::OnSpacingKillFocus)
            .GridBeforeEdit(kGrid, &CIAHanryoku::OnBeforeEditGrid)
            .GridAfterEdit(kGrid, &CIAHanryoku::OnAfterEditGrid)
            .GridRowColChange(kGrid, &CIAHanryoku::OnRowColChangeGrid)
            .GridKeyDown(kGrid, &CIAHanryoku::OnKeyDownGrid)
            .GridBeforeRowColChange(kGrid, &CIAHanryoku::OnBeforeRowColChangeGrid)
            .GridKeyPressEdit(kGrid, &CIAHanryoku::OnKeyPressEditGrid)
            .GridKeyUp(kGrid, &CIAHanryoku::OnKeyUpGrid)
            .GridMouseDown(kGrid, &CIAHanryoku::OnMouseDownGrid)
            .GridClick(kGrid, &CIAHanryoku::OnClickGrid)
            .Build();
    return &map;
}

// m_nPageMode selects the help topic, the note shown and how the embedded length is derived; 0 is
// the section page.
CIAHanryoku::CIAHanryoku(int mode) : CIACom(kTemplateId, mode), m_nPageMode(mode) {
    SetTemplate(&Template());
}
CIAHanryoku::~CIAHanryoku() = default;

HelpTopicId CIAHanryoku::HelpTopic() const {
    return m_nPageMode == 0 ? HelpTopicId::SectionSubgrade : HelpTopicId::StabilitySubgrade;
}

double CIAHanryoku::GroupFactor(double spacing) const {
    return HanryokuGroupFactor(m_pRec, spacing);
}

double CIAHanryoku::EmbeddedLength(int group, double length) const {
    return HanryokuEmbeddedLength(m_pRec, m_nPageMode, group, length);
}

void CIAHanryoku::DoDataExchange(CDataExchange* pDX) {
    CIACom::DoDataExchange(pDX);
    DDX_Control(pDX, kGrid, m_grid);
    DDX_Radio(pDX, kMethodFirst, m_nMethodIndex);
}

// ---- Small helpers

bool CIAHanryoku::DifferentLength() const {
    // Any nonzero length mode means each pile group has its own strata, its own length and a
    // pile-number box.
    return m_pRec->m_nLengthMode != 0;
}
bool CIAHanryoku::IsPier() const {
    // A bridge pier (structure 0, pier 1) is the only case where the perpendicular μ column is
    // used.
    return m_pRec->m_nStructure == 0 && m_pRec->m_nPier == 1;
}
int CIAHanryoku::Layers() const {
    // The stored count can come straight from a file, so every loop over layers uses this 0..30
    // value.
    return std::clamp<int>(m_pRec->m_nLayers, 0, kTable);
}
int CIAHanryoku::CurGroup() const {
    return m_pRec->m_nCurGroup;
}

int CIAHanryoku::SlopeRowCount() const {
    const CDesignRecord& r = *m_pRec;
    // In a different-length design the groups are the pile rows of the slope direction:
    // perpendicular rows when m_nSlopeDir is set, axis rows otherwise.
    return std::clamp<int>(r.m_nSlopeDir != 0 ? +r.m_nRowsPerp : +r.m_nRowsAxis, 0, kTable);
}

void CIAHanryoku::SetRowSelection(bool on) {
    m_grid.SetOption(kRowSelection, on ? 1 : 0);
}
bool CIAHanryoku::RowSelection() const {
    return m_grid.GetOption(kRowSelection) == 1;
}

void CIAHanryoku::LoadGroup(bool withLength) {
    const int g = CurGroup();
    // A group index outside the table leaves the shared layer arrays unchanged.
    if (g < 0 || g >= kTable)
        return;
    LoadStrataGroup(m_pRec, g);
    // Only OnSetActive asks for the length: after switching group, m_dLength must be that group's
    // pile length, or the depth check would compare against another pile.
    if (withLength)
        m_pRec->m_dLength = m_pRec->m_aGroupLength[g];
}

void CIAHanryoku::StoreGroup() {
    StoreStrataGroup(m_pRec, CurGroup());
}

void CIAHanryoku::ShowLayerCount() {
    SetDlgItemText(kLayerCount, FormatInt("%d", m_pRec->m_nLayers));
}

void CIAHanryoku::ShowColumnCaption4() {
    m_grid.SetTextMatrix(0, 4, m_pRec->m_nUnitSI != 0 ? "変形係数 Ｅ0\n(kN/㎡)" : "変形係数 Ｅ0\n(kgf/cm2)");
}

void CIAHanryoku::FillPileNoBox() {
    CDesignRecord& r = *m_pRec;
    auto* box = GetDlgItemAs<CComboBox>(kPileNo);
    if (box)
        ComboResetContent(box);
    const bool different = DifferentLength();
    if (different) {
        // The count comes from the file: at most the 30 entries of the layer table.
        const int n = r.GetGroupCount();
        // A file may hold an index past the group count; it falls back to the first group so that
        // SetCurSel and the table lookups stay in range. With n = 0 only a negative index is
        // reset.
        if (r.m_nCurGroup < 0 || (n > 0 && r.m_nCurGroup >= n))
            r.m_nCurGroup = 0;
        if (box)
            for (int i = 0; i < n; ++i)
                ComboAddString(box, FormatInt("%d", i + 1));
    } else {
        // A single-length design always works on group 0, and its box shows just "1", disabled.
        r.m_nCurGroup = 0;
        if (box)
            ComboAddString(box, FormatInt("%d", 1));
    }
    if (box) {
        box->SetCurSel(r.m_nCurGroup);
        box->EnableWindow(different);
    }
    if (CWnd* label = GetDlgItem(kPileNoLabel))
        label->EnableWindow(different);
}

// μ of a layer in column 5 or 6: in 0..999.999 it is shown; otherwise `fallbackText` is shown
// and μ becomes its value (0.000 or 1.000).
void CIAHanryoku::ShowMuCell(int layer, int col, const char* fallbackText) {
    PileLayerEntry& e = m_pRec->m_aPileLayers[CurGroup()];
    const double mu = col == 5 ? e.dMuAxis[layer] : e.dMuPerp[layer];
    // When the stored μ is outside 0..999.999, the fallback text is parsed and written back, so
    // the record matches what the cell shows.
    if (!m_grid.SetCellValueInRange(layer + kFirstRow, col, mu, 0.0, 999.999, "%3.3f", fallbackText)) {
        double fallback = 0.0;
        ParseDouble(fallbackText, &fallback);
        if (col == 5)
            e.dMuAxis[layer] = fallback;
        else
            e.dMuPerp[layer] = fallback;
    }
}

void CIAHanryoku::FillLayerRows(bool perpOnlyForPier) {
    CDesignRecord& r = *m_pRec;
    const int g = CurGroup();
    if (g < 0 || g >= kTable)
        return;
    PileLayerEntry& e = r.m_aPileLayers[g];
    const int n = Layers();
    const bool effect = r.m_nGroupEffect != 0;
    for (int i = 0; i < n; ++i) {
        const long row = i + kFirstRow;
        // A value outside its range is replaced by kNotEntered in the record, leaving the cell
        // empty.
        if (!m_grid.SetCellValueInRange(row, 2, r.m_aLayers[i].dThickness, 0.0001, 999.999, "%3.3f", ""))
            r.m_aLayers[i].dThickness = kNotEntered;
        if (!m_grid.SetCellValueInRange(row, 3, e.dN[i], 0.0, 99.999, "%2.3f", ""))
            e.dN[i] = kNotEntered;
        if (!m_grid.SetCellValueInRange(row, 4, r.m_aLayers[i].dE0, 0.099, 9999999.0, "%7.3f", ""))
            r.m_aLayers[i].dE0 = kNotEntered;
        // With the group effect on, μ is recomputed from the spacing on every fill, so a μ typed
        // into the grid is replaced whenever the rows are refilled.
        if (effect) {
            e.dMuAxis[i] = GroupFactor(r.m_dMuSpacingAxis);
            ShowMuCell(i, 5, "0.000");
            // OnDeleteLayer passes true so that the perpendicular μ is recomputed only for a pier;
            // the other callers pass false and refresh both.
            if (!perpOnlyForPier || IsPier()) {
                e.dMuPerp[i] = GroupFactor(r.m_dMuSpacingPerp);
                ShowMuCell(i, 6, "0.000");
            }
        } else {
            // Without the group effect the μ cells are blanked but the stored μ are left as they
            // are; OnKillActive sets them to 1.0.
            m_grid.SetCellText(row, 5, row, 6, "");
        }
        // DE defaults to 1.000, both in the cell and in the record, when the stored value is out
        // of range.
        if (!m_grid.SetCellValueInRange(row, 7, r.m_aLayers[i].dDE, 0.0, 1000.0, "%3.3f", "1.000"))
            r.m_aLayers[i].dDE = 1.0;
    }
}

void CIAHanryoku::NumberRows() {
    // Every one of the 30 layer rows is numbered 1..30, whatever the layer count; rows below the
    // layers are greyed elsewhere.
    for (long row = kFirstRow; row < kGridRows; ++row)
        m_grid.SetCellInt(row, 0, static_cast<int>(row - kFirstRow + 1), "%2d", 0);
}

void CIAHanryoku::GreyRowsBelowLayers() {
    // With 30 layers the first unused row would be 32, past the grid, so nothing is greyed.
    const long first = Layers() + kFirstRow;
    if (first >= kGridRows)
        return;
    m_grid.SetCell(CellProperty::BackColor, first, 2, kGridRows - 1, 7, static_cast<long>(kGrey));
    m_grid.SetCellText(first, 2, kGridRows - 1, 7, "");
}

void CIAHanryoku::CopyGroupSpacing() {
    CDesignRecord& r = *m_pRec;
    if (!DifferentLength())
        return;
    // μ spacing is filled from the group spacing only while it is still empty, and only in the
    // slope direction; a spacing typed here is never overwritten.
    if (r.m_nSlopeDir != 0) {
        if (IsEntered(r.m_dGroupSpacingPerp) && !IsEntered(r.m_dMuSpacingPerp))
            r.m_dMuSpacingPerp = r.m_dGroupSpacingPerp;
    } else {
        if (IsEntered(r.m_dGroupSpacingAxis) && !IsEntered(r.m_dMuSpacingAxis))
            r.m_dMuSpacingAxis = r.m_dGroupSpacingAxis;
    }
}

// The spacings for μ: with the group effect taken from the group spacing when still empty and
// shown, without it left empty.
void CIAHanryoku::ShowMuSpacings(bool effect) {
    if (!effect) {
        SetDlgItemText(kSpacingAxis, "");
        SetDlgItemText(kSpacingPerp, "");
        return;
    }
    CDesignRecord& r = *m_pRec;
    CopyGroupSpacing();
    ShowEditValue(GetDlgItem(kSpacingAxis), ZEKO_FIELD(r.m_dMuSpacingAxis), 0.1, 99.0, "%2.3f");
    ShowEditValue(GetDlgItem(kSpacingPerp), ZEKO_FIELD(r.m_dMuSpacingPerp), 0.1, 99.0, "%2.3f");
}

// ---- Checks

int CIAHanryoku::CheckLayerDepth(int group, int flag) {
    // flag 0 treats both an overshoot and a shortfall as failures; any other flag (OnAfterEditGrid
    // passes -1) fails only on an overshoot, so layers can be typed one at a time from the top.
    const CDesignRecord& r = *m_pRec;
    const int n = Layers();
    double sum = 0.0;
    for (int i = 0; i < n; ++i)
        sum += r.m_aLayers[i].dThickness;
    const double embedded = EmbeddedLength(group, r.m_dLength);
    // The tolerance is 0.001 m: with an embedded length of 10.000, a sum of 10.0008 passes and
    // clears the status text, while 10.002 beeps and returns 1.
    if (sum > embedded && sum - embedded > 0.001) {
        MessageBeep(MB_OK);
        SetStatusText("地層の下端が杭の根入れ長を上回ります");
        return 1;
    }
    if (sum < embedded && embedded - sum > 0.001) {
        MessageBeep(MB_OK);
        SetStatusText("地層の下端が杭の根入れ長を下回ります");
        // A shortfall is still reported in the status bar even when the flag makes it pass.
        return flag == 0 ? 1 : 0;
    }
    SetStatusText("");
    return 0;
}

// ---- Lifecycle

bool CIAHanryoku::OnInitDialog() {
    CDesignRecord& r = *m_pRec;
    CIACom::OnInitDialog();
    SetModified(false);
    // The clamped count is written back, so later code that reads m_nLayers directly also sees
    // 0..30.
    r.m_nLayers = static_cast<int16_t>(Layers());
    FillPileNoBox();
    // Radios are 0-based and methods 1-based (method 4 is the N-value estimate); a method of 0 or
    // less selects the first radio.
    m_nMethodIndex = std::max(r.m_nE0Method - 1, 0);
    const bool effect = r.m_nGroupEffect != 0;
    EnableItems(this, {kSpacingBox, kSpacingAxisLabel, kSpacingAxis, kSpacingPerpLabel, kSpacingPerp},
                effect);
    UpdateData(false);

    // While m_bRefreshing is set, OnBeforeRowColChangeGrid cancels nothing, so the cursor moves
    // made by filling code are not blocked.
    m_bRefreshing = 1;
    m_grid.SetRows(kGridRows);
    m_grid.SetCols(kGridCols);
    m_grid.SetFixedRows(1);
    m_grid.SetFixedCols(1);
    m_grid.SetRowHeight(0, 460);
    m_grid.SetOption(kOption65, 1);
    for (long col = 0; col < kGridCols; ++col) {
        m_grid.SetTextMatrix(0, col, kColumns[col].caption);
        m_grid.SetFixedAlignment(col, flexAlignCenterCenter);
        m_grid.SetColWidth(col, kColumns[col].width);
    }
    ShowColumnCaption4();

    // In a different-length design the shared layer arrays must hold the current group's strata
    // before the rows are filled.
    if (DifferentLength())
        LoadGroup(false);
    FillLayerRows(false);
    NumberRows();
    GreyRowsBelowLayers();

    m_grid.SetColAlignment(0, flexAlignCenterCenter);
    // Hiding row 1 is why layer i lives in row i + 2.
    m_grid.SetRowHeight(1, 0);
    m_grid.SetOption(kOption67, 0);
    ShowLayerCount();
    m_bRefreshing = 0;

    if (CWnd* w = GetDlgItem(kNoteDifferent))
        w->SetTextColor(RGB(0, 0, 255));
    if (CWnd* w = GetDlgItem(kNoteSection))
        w->SetTextColor(RGB(0, 0, 255));
    if (CWnd* w = GetDlgItem(kNoteSingle))
        w->SetTextColor(RGB(0, 0, 255));
    if (CWnd* w = GetDlgItem(kNoteRaked))
        w->SetTextColor(RGB(255, 0, 0));
    return true;
}

void CIAHanryoku::RefreshGroupEffect() {
    CDesignRecord& r = *m_pRec;
    // The radio selection is read back first, so the UpdateData(false) in OnInitDialog cannot
    // reset it.
    UpdateData(true);
    m_bRefreshing = 1;
    const bool effect = r.m_nGroupEffect != 0;
    const bool pier = IsPier();
    EnableItems(this, {kSpacingBox, kSpacingAxisLabel, kSpacingAxis}, effect);
    EnableItems(this, {kSpacingPerpLabel, kSpacingPerp}, effect && pier);

    const int n = Layers();
    const int cur = CurGroup();
    ShowMuSpacings(effect);
    if (effect) {
        // Every group's μ is refreshed, not only the one shown: the current group uses the live
        // layer count, the others their own stored count clamped to 30.
        const int groups = DifferentLength() ? SlopeRowCount() : 1;
        for (int g = 0; g < groups; ++g) {
            PileLayerEntry& e = r.m_aPileLayers[g];
            const int count = g == cur ? n : std::clamp<int>(e.nLayers, 0, kTable);
            for (int j = 0; j < count; ++j) {
                // An empty spacing leaves the stored μ as they are.
                if (IsEntered(r.m_dMuSpacingAxis))
                    e.dMuAxis[j] = GroupFactor(r.m_dMuSpacingAxis);
                if (IsEntered(r.m_dMuSpacingPerp))
                    e.dMuPerp[j] = GroupFactor(r.m_dMuSpacingPerp);
            }
        }
        if (cur >= 0 && cur < kTable) {
            for (int i = 0; i < n; ++i) {
                const long row = i + kFirstRow;
                ShowMuCell(i, 5, "1.000");
                m_grid.SetCell(CellProperty::BackColor, row, 5, row, 5, static_cast<long>(kWhite));
                // Only a pier gets a white, editable perpendicular μ; for any other structure it
                // is blanked and greyed, and grey cells refuse editing in OnBeforeEditGrid.
                if (pier) {
                    ShowMuCell(i, 6, "1.000");
                    m_grid.SetCell(CellProperty::BackColor, row, 6, row, 6, static_cast<long>(kWhite));
                } else {
                    m_grid.SetTextMatrix(row, 6, "");
                    m_grid.SetCell(CellProperty::BackColor, row, 6, row, 6, static_cast<long>(kGrey));
                }
            }
        }
    } else if (n > 0) {
        // With n = 0 the range would end above its start, so it is skipped.
        m_grid.SetCellText(kFirstRow, 5, n + kFirstRow - 1, 6, "");
        m_grid.SetCell(CellProperty::BackColor, kFirstRow, 5, n + kFirstRow - 1, 6, static_cast<long>(kGrey));
    }
    // -1 clears the current cell, so no cell opens with stale content after the refill.
    m_grid.SetCol(-1);
    m_grid.SetRow(-1);
    m_bRefreshing = 0;
    SetModified();
}

bool CIAHanryoku::OnSetActive() {
    CDesignRecord& r = *m_pRec;
    // The order matters: the box first validates m_nCurGroup, the group-effect refresh works with
    // that group, and only then are its strata and length loaded.
    r.m_nLayers = static_cast<int16_t>(Layers());
    FillPileNoBox();
    RefreshGroupEffect();
    if (DifferentLength())
        LoadGroup(true);
    const int cur = CurGroup();

    // Without a pile length there is no embedded length to check the layers against.
    if (!IsEntered(r.m_dLength)) {
        MessageBeep(MB_OK);
        SetStatusText("基本データを入力して下さい");
    } else {
        SetDlgItemText(kEmbedded, FormatEditValue(EmbeddedLength(cur, r.m_dLength), "%8.3f"));
        // Flag 0 reports a shortfall too, so a layer sum that does not reach the embedded length
        // is also flagged on entry.
        if (CheckLayerDepth(cur, 0) == 1)
            AfxMessageBox(kDepthMessage, MB_OK | MB_ICONINFORMATION);
    }

    m_bRefreshing = 1;
    ShowColumnCaption4();
    const bool effect = r.m_nGroupEffect != 0;
    ShowMuSpacings(effect);
    FillLayerRows(false);
    NumberRows();

    // Colours: rows below the layers grey and empty; in the layer rows the μ columns follow the
    // group effect (the perpendicular one a bridge pier), DE the liquefaction switch.
    const int n = Layers();
    GreyRowsBelowLayers();
    // An abutment (structure 0, pier 0) never uses the perpendicular μ, whatever the group effect.
    const bool abutment = r.m_nStructure == 0 && r.m_nPier == 0;
    for (int i = 0; i < n; ++i) {
        const long row = i + kFirstRow;
        m_grid.SetCell(CellProperty::BackColor, row, 2, row, 7, static_cast<long>(kWhite));
        if (!effect) {
            m_grid.SetCell(CellProperty::BackColor, row, 5, row, 6, static_cast<long>(kGrey));
            m_grid.SetCellText(row, 5, row, 6, "");
        }
        if (abutment) {
            m_grid.SetCell(CellProperty::BackColor, row, 6, row, 6, static_cast<long>(kGrey));
            m_grid.SetTextMatrix(row, 6, "");
        }
        // With the liquefaction switch set, DE is greyed and cannot be edited; its value is kept.
        if (r.m_nNoLiquefaction != 0)
            m_grid.SetCell(CellProperty::BackColor, row, 7, row, 7, static_cast<long>(kGrey));
    }

    const bool wall = r.m_nStructure != 0;
    SetDlgItemText(kSpacingAxisLabel, wall ? "断面方向 (ｍ)：" : "橋軸方向 (ｍ)：");
    SetDlgItemText(kSpacingPerpLabel, wall ? "延長方向 (ｍ)：" : "直角方向 (ｍ)：");
    m_grid.SetCol(-1);
    m_grid.SetRow(-1);

    // Mode 0 shows the section-calculation note; otherwise the note depends on whether the piles
    // differ in length.
    const int note = m_nPageMode == 0 ? kNoteSection : (DifferentLength() ? kNoteDifferent : kNoteSingle);
    for (int id : {kNoteDifferent, kNoteSection, kNoteSingle})
        if (CWnd* w = GetDlgItem(id))
            w->ShowWindow(id == note);
    if (CWnd* w = GetDlgItem(kNoteRaked))
        w->ShowWindow(true);
    ShowLayerCount();
    m_bRefreshing = 0;
    return CIACom::OnSetActive();
}

bool CIAHanryoku::OnKillActive() {
    CDesignRecord& r = *m_pRec;
    UpdateData(true);
    // Radio index 0..3 is stored as method 1..4.
    r.m_nE0Method = static_cast<int16_t>(m_nMethodIndex + 1);
    // The current group is stored before the loop below loads each group into the shared arrays in
    // turn.
    StoreGroup();

    const int groups = r.GetGroupCount();
    const int n = Layers();
    // Without the group effect every group's μ becomes 1.0; an abutment keeps its axis μ but gets
    // 1.0 for the perpendicular one.
    if (r.m_nGroupEffect == 0) {
        for (int g = 0; g < groups; ++g)
            for (int j = 0; j < n; ++j) {
                r.m_aPileLayers[g].dMuAxis[j] = 1.0;
                r.m_aPileLayers[g].dMuPerp[j] = 1.0;
            }
    } else if (r.m_nStructure == 0 && r.m_nPier == 0) {
        for (int g = 0; g < groups; ++g)
            for (int j = 0; j < n; ++j)
                r.m_aPileLayers[g].dMuPerp[j] = 1.0;
    }

    // Each group is checked with its own length and strata; the message appears at most once, for
    // the first group that fails.
    for (int g = 0; g < groups; ++g) {
        r.m_dLength = r.m_aGroupLength[g];
        LoadStrataGroup(m_pRec, g);
        if (CheckLayerDepth(g, 0) == 1) {
            AfxMessageBox(kDepthMessage, MB_OK | MB_ICONINFORMATION);
            break;
        }
    }
    CheckStrata(m_pRec, m_nPageMode);
    const int cur = CurGroup();
    // The loop left the last group loaded, so the current group's length and strata are put back.
    if (cur >= 0 && cur < kTable)
        r.m_dLength = r.m_aGroupLength[cur];
    LoadStrataGroup(m_pRec, cur);
    CIACom::OnKillActive();
    return true;
}

// ---- Buttons, box and edits

void CIAHanryoku::OnMethodClicked() {
    UpdateData(true);
    // The page is marked modified only when the method really changes.
    if (m_nMethodIndex + 1 != m_pRec->m_nE0Method) {
        m_pRec->m_nE0Method = static_cast<int16_t>(m_nMethodIndex + 1);
        SetModified();
    }
}

void CIAHanryoku::OnAddLayer() {
    CDesignRecord& r = *m_pRec;
    const int g = CurGroup();
    // Adding stops at 30 layers and needs a valid group index.
    if (r.m_nLayers < kTable && g >= 0 && g < kTable) {
        r.m_nLayers = static_cast<int16_t>(Layers() + 1);
        ShowLayerCount();
        m_grid.SetRedraw(false);
        const int n = r.m_nLayers - 1;
        r.m_aLayers[n].dThickness = kNotEntered;
        r.m_aLayers[n].dE0 = kNotEntered;
        r.m_aLayers[n].dDE = 1.0;
        PileLayerEntry& e = r.m_aPileLayers[g];
        e.dN[n] = kNotEntered;
        // A new layer takes μ from the current spacings and DE = 1.0; thickness, N and E0 start as
        // not entered.
        e.dMuAxis[n] = GroupFactor(r.m_dMuSpacingAxis);
        e.dMuPerp[n] = GroupFactor(r.m_dMuSpacingPerp);
        const long row = n + kFirstRow;
        m_grid.SetTextMatrix(row, 7, "1.000");
        m_grid.SetCell(CellProperty::BackColor, row, 2, row, 7, 0);
        if (r.m_nGroupEffect != 0) {
            ShowMuCell(n, 5, "0.000");
            if (IsPier()) {
                ShowMuCell(n, 6, "0.000");
            } else {
                m_grid.SetTextMatrix(row, 6, "");
                m_grid.SetCell(CellProperty::BackColor, row, 6, row, 6, static_cast<long>(kGrey));
            }
        } else {
            m_grid.SetCellText(row, 5, row, 6, "");
        }
        m_grid.SetRedraw(true);
        m_grid.Refresh();
        m_grid.SetCol(1);
        m_grid.SetFocus();
    }
    SetRowSelection(false);
}

void CIAHanryoku::OnDeleteLayer() {
    CDesignRecord& r = *m_pRec;
    const long row = m_grid.GetRow();
    const long col = m_grid.GetCol();
    const int layers = Layers();
    // Layer rows are 2..layers+1, so a cursor below them beeps and drops the row selection.
    if (row - 1 > layers) {
        SetRowSelection(false);
        MessageBeep(MB_OK);
        return;
    }
    // Deleting needs a whole row selected, which is made by pressing on the number column.
    if (!RowSelection()) {
        MessageBeep(MB_OK);
        return;
    }
    const int g = CurGroup();
    if (layers <= 0 || row <= 1 || g < 0 || g >= kTable) {
        MessageBeep(MB_OK);
        SetRowSelection(false);
        return;
    }
    // With 5 layers and row 3 selected, layer 1 is removed: layers 2..4 move up one slot and the
    // count becomes 4.
    const int i = static_cast<int>(row - kFirstRow);
    // Row layers + 1 is the old last layer row, which is empty after the shift.
    m_grid.SetCell(CellProperty::BackColor, layers + 1, 2, layers + 1, 7, static_cast<long>(kGrey));
    m_grid.SetCellText(layers + 1, 2, layers + 1, 7, "");
    const int n = layers - 1;
    r.m_nLayers = static_cast<int16_t>(n);
    PileLayerEntry& e = r.m_aPileLayers[g];
    for (int j = i; j < n; ++j) {
        r.m_aLayers[j].dThickness = r.m_aLayers[j + 1].dThickness;
        r.m_aLayers[j].dE0 = r.m_aLayers[j + 1].dE0;
        r.m_aLayers[j].dDE = r.m_aLayers[j + 1].dDE;
        e.dN[j] = e.dN[j + 1];
        e.dMuAxis[j] = e.dMuAxis[j + 1];
        e.dMuPerp[j] = e.dMuPerp[j + 1];
    }
    r.m_aLayers[n].dThickness = kNotEntered;
    r.m_aLayers[n].dE0 = kNotEntered;
    r.m_aLayers[n].dDE = kNotEntered;
    FillLayerRows(true);
    ShowLayerCount();
    SetModified();
    m_grid.SetCol(col);
    // The cursor goes to the row above; after deleting the last layer, e.g. row 6 of 5 layers, it
    // goes to row 5, the new last layer.
    m_grid.SetRow(row - 1 > n ? n + 1 : row - 1);
    m_grid.SetFocus();
    SetRowSelection(false);
}

void CIAHanryoku::OnAdjustThickness() {
    CDesignRecord& r = *m_pRec;
    const int n = Layers();
    // Nothing is adjusted when there are no layers.
    if (n == 0)
        return;
    const double embedded = EmbeddedLength(CurGroup(), r.m_dLength);
    double sum = 0.0;
    for (int k = 0; k < n; ++k) {
        const double t = r.m_aLayers[k].dThickness;
        // A missing thickness counts as 1.0 m in the running sum, so the walk still finds where
        // the layers reach the embedded length.
        sum += IsEntered(t) ? t : 1.0;
        double above = 0.0;
        for (int j = 0; j < k; ++j)
            above += r.m_aLayers[j].dThickness;
        // The first layer whose bottom passes the embedded length by more than 0.001 becomes the
        // last one. Example: embedded 10, thicknesses 4, 4, 4, 4: at k = 2 the sum is 12, the
        // count drops to 3 and layer 2 becomes 10 − 8 = 2.
        if (sum > embedded && sum - embedded > 0.001) {
            if (n > k + 1) {
                r.m_nLayers = static_cast<int16_t>(k + 1);
                ShowLayerCount();
            }
            r.m_aLayers[k].dThickness = embedded - above;
            break;
        }
        // If all layers together fall short, the last one is stretched: thicknesses 3, 3 and
        // embedded 10 make layer 1 equal to 10 − 3 = 7.
        if (k == n - 1 && sum < embedded)
            r.m_aLayers[k].dThickness = embedded - above;
    }

    m_bRefreshing = 1;
    m_grid.SetRedraw(false);
    // Layers dropped by the truncation keep their values in the arrays but are greyed and emptied
    // in the grid.
    FillLayerRows(false);
    GreyRowsBelowLayers();
    const bool effect = r.m_nGroupEffect != 0;
    const int layers = Layers();
    for (int i = 0; i < layers; ++i) {
        const long row = i + kFirstRow;
        m_grid.SetCell(CellProperty::BackColor, row, 5, row, 5, static_cast<long>(effect ? kWhite : kGrey));
        m_grid.SetCell(CellProperty::BackColor, row, 6, row, 6,
                       static_cast<long>(effect && IsPier() ? kWhite : kGrey));
    }
    m_grid.SetRedraw(true);
    m_grid.Refresh();
    m_bRefreshing = 0;
    SetModified();
}

void CIAHanryoku::OnPileNoSelected() {
    auto* box = GetDlgItemAs<CComboBox>(kPileNo);
    const int sel = box ? box->GetCurSel() : -1;
    // A selection outside 0..29 is ignored, so the group index stays valid for the tables.
    if (sel < 0 || sel >= kTable)
        return;
    // The group being left is stored before m_nCurGroup changes; OnSetActive then loads and shows
    // the new one.
    StoreGroup();
    m_pRec->m_nCurGroup = static_cast<int16_t>(sel);
    SetModified();
    OnSetActive();
}

void CIAHanryoku::OnSpacingUpdate() {
    CWnd* focus = GetFocus();
    // EN_UPDATE for a spacing edit is filtered only while that edit of this page has the focus, so
    // text set by the program is not filtered.
    if (focus == nullptr || focus->GetParentDialog() != this)
        return;
    const int id = focus->GetDlgCtrlID();
    if (id == kSpacingAxis || id == kSpacingPerp)
        FilterNumericEdit(dynamic_cast<CEdit*>(focus));
}

void CIAHanryoku::OnSpacingSetFocus(UINT id) {
    SetEditLeftAligned(GetDlgItem(static_cast<int>(id)));
}

void CIAHanryoku::OnSpacingKillFocus(UINT uid) {
    CDesignRecord& r = *m_pRec;
    const int id = static_cast<int>(uid);
    const bool axis = id == kSpacingAxis;
    CWnd* edit = GetDlgItem(id);
    DoubleField spacing = axis ? ZEKO_FIELD(r.m_dMuSpacingAxis) : ZEKO_FIELD(r.m_dMuSpacingPerp);
    // μ is recomputed only when ReadEditValue accepts the typed spacing; otherwise the record and
    // μ stay as they were.
    if (ReadEditValue(edit, spacing, 99.0, 0.1, "%2.3f", "0.000")) {
        const double mu = GroupFactor(spacing.Get());
        // Like RefreshGroupEffect, this updates every group of a different-length design, using
        // the stored layer count for the groups not shown.
        const int groups = DifferentLength() ? SlopeRowCount() : 1;
        const int cur = CurGroup();
        const int n = Layers();
        for (int g = 0; g < groups; ++g) {
            PileLayerEntry& e = r.m_aPileLayers[g];
            const int count = g == cur ? n : std::clamp<int>(e.nLayers, 0, kTable);
            for (int j = 0; j < count; ++j) {
                if (axis)
                    e.dMuAxis[j] = mu;
                else
                    e.dMuPerp[j] = mu;
            }
        }
        if (cur >= 0 && cur < kTable)
            for (int i = 0; i < n; ++i)
                ShowMuCell(i, axis ? 5 : 6, "1.000");
        SetModified();
    }
    // Restores the right alignment that OnSpacingSetFocus switched to left while typing.
    SetEditRightAligned(edit);
}

// ---- Grid events

void CIAHanryoku::ShowStoredCell(int layer, int col) {
    // Puts the record's value back into the cell after a rejected entry; like FillLayerRows it
    // clears a stored value that is out of range.
    CDesignRecord& r = *m_pRec;
    PileLayerEntry& e = r.m_aPileLayers[CurGroup()];
    const long row = layer + kFirstRow;
    switch (col) {
    case 2:
        if (!m_grid.SetCellValueInRange(row, col, r.m_aLayers[layer].dThickness, 0.0001, 999.999, "%3.3f",
                                        ""))
            r.m_aLayers[layer].dThickness = kNotEntered;
        break;
    case 3:
        if (!m_grid.SetCellValueInRange(row, col, e.dN[layer], 0.0, 99.999, "%2.3f", ""))
            e.dN[layer] = kNotEntered;
        break;
    case 4:
        if (!m_grid.SetCellValueInRange(row, col, r.m_aLayers[layer].dE0, 0.099, 9999999.0, "%7.3f", ""))
            r.m_aLayers[layer].dE0 = kNotEntered;
        break;
    case 5:
        m_grid.SetCellValueInRange(row, col, e.dMuAxis[layer], 0.0, 999.999, "%3.3f", "");
        break;
    case 6:
        m_grid.SetCellValueInRange(row, col, e.dMuPerp[layer], 0.0, 999.999, "%3.3f", "");
        break;
    case 7:
        if (!m_grid.SetCellValueInRange(row, col, r.m_aLayers[layer].dDE, 0.0, 1000.0, "%3.3f", "1.000"))
            r.m_aLayers[layer].dDE = 1.0;
        break;
    default:
        break;
    }
}

void CIAHanryoku::OnAfterEditGrid(long row, long col) {
    CDesignRecord& r = *m_pRec;
    const int i = static_cast<int>(row - kFirstRow);
    const int g = CurGroup();
    // Edits outside the layer rows, outside columns 2..7 or with a bad group index are ignored.
    if (i < 0 || i >= Layers() || g < 0 || g >= kTable || col < 2 || col > 7)
        return;
    PileLayerEntry& e = r.m_aPileLayers[g];
    DoubleField field;
    switch (col) {
    case 2:
        field = ZEKO_FIELD(r.m_aLayers[i].dThickness);
        break;
    case 3:
        field = ZEKO_FIELD(e.dN[i]);
        break;
    case 4:
        field = ZEKO_FIELD(r.m_aLayers[i].dE0);
        break;
    case 5:
        field = ZEKO_FIELD(e.dMuAxis[i]);
        break;
    case 6:
        field = ZEKO_FIELD(e.dMuPerp[i]);
        break;
    default:
        field = ZEKO_FIELD(r.m_aLayers[i].dDE);
        break;
    }
    const Column& spec = kColumns[col];
    const std::string text = m_grid.GetTextMatrix(row, col);
    double x = 0.0;
    const bool number = ParseDouble(text, &x);

    // μ accepts 0..99.999. Text that is not a number, or an out-of-range value, restores the
    // stored μ; an emptied cell resets μ to the value derived from the spacing of its direction.
    if (col == 5 || col == 6) {
        if (number && x != field.Get() && x >= 0.0 && x <= 99.999) {
            field.Set(x);
            m_grid.SetCellValue(row, col, x, "%3.3f", kNotEntered);
            SetModified();
        } else if (!text.empty()) {
            ShowStoredCell(i, static_cast<int>(col));
        } else {
            field.Set(GroupFactor(col == 5 ? +r.m_dMuSpacingAxis : +r.m_dMuSpacingPerp));
        }
        return;
    }

    // An unchanged value falls through to the end, where the cell is only reformatted.
    if (number && x != field.Get()) {
        if (x < spec.editMin || x > spec.editMax) {
            ShowStoredCell(i, static_cast<int>(col));
            return;
        }
        field.Set(x);
        m_grid.SetCellValue(row, col, x, spec.fmt, kNotEntered);
        // Flag -1 rejects only thicknesses that take the layers past the embedded length: with
        // embedded 10 and layers 4 and 4, typing 3 for the third clears it again.
        if (col == 2 && CheckLayerDepth(g, -1) == 1) {
            field.Set(kNotEntered);
            m_grid.SetTextMatrix(row, col, "");
            return;
        }
        if (col == 3 && r.m_nE0Method == 4) {
            // E0 from N: 2800 N in kN/m², 28 N in kgf/cm² (the gravitational designs' unit).
            r.m_aLayers[i].dE0 = E0FromN(x, r.m_nUnitSI != 0);
            m_grid.SetCellValue(row, 4, r.m_aLayers[i].dE0, "%7.3f", kNotEntered);
        }
        SetModified();
        return;
    }
    // Text that is not a number restores the stored value; an emptied cell marks the field as not
    // entered.
    if (!text.empty())
        ShowStoredCell(i, static_cast<int>(col));
    else
        field.Set(kNotEntered);
}

void CIAHanryoku::OnBeforeEditGrid(long row, long col, bool* cancel) {
    (void)row;
    (void)col;
    // The grey background marks every locked cell, so it alone decides whether editing may start.
    if (m_grid.GetCellBackColor() == kGrey)
        *cancel = true;
}

void CIAHanryoku::OnRowColChangeGrid() {
    const long row = m_grid.GetRow();
    const long col = m_grid.GetCol();
    // row − 1 ≤ layers is true for the layer rows 2..layers+1, and also for the header row.
    const bool layerRow = row - 1 <= Layers();
    const bool effect = m_pRec->m_nGroupEffect != 0;
    // m_bEditOnMove is cleared by Enter in OnKeyDownGrid, so the cell reached by Enter does not
    // open for editing; it is set again at the end.
    const bool edit = layerRow && m_bEditOnMove != 0 && (effect || (col != 5 && col != 6));
    m_grid.SetEditable(edit ? kEditing : flexEDNone);
    // Column 0, or a press on the number column, selects whole rows for OnDeleteLayer.
    SetRowSelection(col == 0 || m_bPressOnNumbers);
    m_bEditOnMove = 1;
}

void CIAHanryoku::OnBeforeRowColChangeGrid(long oldRow, long oldCol, long newRow, long newCol, bool* cancel) {
    (void)oldRow;
    (void)oldCol;
    if (m_bRefreshing)
        return;
    // The cursor can never leave the layer rows, and without the group effect it cannot enter the
    // μ columns.
    if (newRow - 1 > Layers())
        *cancel = true;
    if ((newCol == 5 || newCol == 6) && m_pRec->m_nGroupEffect == 0)
        *cancel = true;
}

void CIAHanryoku::OnKeyDownGrid(short* key, short shift) {
    const long row = m_grid.GetRow();
    // Keys pressed below the layers are swallowed and the grid becomes read-only.
    if (row - 1 > Layers()) {
        m_grid.SetEditable(flexEDNone);
        *key = 0;
    } else {
        m_grid.SetEditable(kEditing);
    }
    if (*key == VK_RETURN) {
        const long col = m_grid.GetCol();
        // Without the group effect Enter from E0 jumps to DE, past the blank μ columns; otherwise
        // Enter acts as the right-arrow key.
        if (m_pRec->m_nGroupEffect == 0 && (col == 4 || col == 5))
            m_grid.SetCol(7);
        else
            *key = VK_RIGHT;
        m_bEditOnMove = 0;
    }
    // FilterNavigationKey gets the layer count; when it returns false the key is swallowed.
    if (!m_grid.FilterNavigationKey(*key, shift, Layers()))
        *key = 0;
}

void CIAHanryoku::OnKeyPressEditGrid(long row, long col, short* key) {
    (void)row;
    (void)col;
    // Only keys accepted by FilterNumberKey reach the cell editor.
    CKuiGrid::FilterNumberKey(key, false);
}

void CIAHanryoku::OnKeyUpGrid(short* key, short shift) {
    (void)key;
    (void)shift;
}

void CIAHanryoku::OnMouseDownGrid(short button, short shift, float x, float y) {
    (void)button;
    (void)shift;
    (void)y;
    m_grid.SetOption(kOption67, 0);
    // A press left of column 0's right edge is a press on the row numbers and turns on row
    // selection.
    m_bPressOnNumbers = x < static_cast<float>(m_grid.GetColWidth(0));
    SetRowSelection(m_bPressOnNumbers);
}

void CIAHanryoku::OnClickGrid() {
    m_bPressOnNumbers = false;
    // A click on a layer row lets its cells be edited again after OnKeyDownGrid made the grid
    // read-only.
    if (m_grid.GetRow() - kFirstRow < Layers())
        m_grid.SetEditable(kEditing);
}

} // namespace zeko
