// The page 杭条件: template, data exchange and handlers. The rows typed here are the pile groups
// of a different-length design, or the arrangement's rows along the bridge axis of a
// single-length design; both are laid out at once from the spacing.
#include "input/stability/ia_kuijoken.hpp"

#include "input/framework/edit_helpers.hpp"
#include "input/framework/pile_rows_page.hpp"
#include "input/stability/page_util.hpp"
#include "platform/services.hpp"
#include "record/design_record.hpp"

#include <algorithm>

namespace zeko {

namespace {

// The template id, used both by the constructor and as the template's own id.
constexpr int kTemplate = 2026;
// kRowsAxis (1301) lies outside the 1130..1138 run of the other edits, so the message map
// registers it separately for every notification.
constexpr int kRowsAxis = 1301, kRowsPerp = 1130, kSpacingAxis = 1131, kSpacingPerp = 1132;
constexpr int kHf = 1133, kB = 1135, kE = 1136, kHp = 1137, kBp = 1138;
constexpr int kRowsBox = 1306, kSpacingBox = 1307, kSlopeBox = 1305;
constexpr int kFigDifferent = 1117, kFigSingle = 1118;
// Upper bound for the row counts and size of the strata, layer and pile-group tables that
// OnLiquefaction resets.
constexpr int kTableRows = 30;

const DialogTemplate& KuiJokenTemplate() {
    using namespace dlg;
    // Both figures occupy the same rectangle; OnSetActive shows only the one for the current
    // length mode. The hp edit starts hidden and disabled but is still read and written like the
    // other figure dimensions.
    static const DialogTemplate t{
        kTemplate,
        "杭条件",
        {0, 0, 379, 236},
        "ＭＳ Ｐゴシック",
        9,
        {
            GroupBox(kSlopeBox, "地盤の傾斜方向", {7, 4, 176, 27},
                     {Radio(1297, "橋軸方向", {17, 16, 70, 10}).Group().TabStop(),
                      Radio(1298, "直角方向", {97, 16, 70, 10})}),
            GroupBox(
                kRowsBox, "橋軸方向の杭列数 (1～30)", {7, 34, 176, 42},
                {Static(1299, "橋軸方向 ：", {17, 47, 52, 10}), Edit(kRowsAxis, {72, 45, 40, 12}).Right(),
                 Static(1300, "直角方向 ：", {17, 61, 52, 10}), Edit(kRowsPerp, {72, 59, 40, 12}).Right()}),
            GroupBox(kSpacingBox, "杭間隔 (m)", {7, 79, 176, 42},
                     {Static(1302, "橋軸方向 ：", {17, 92, 52, 10}),
                      Edit(kSpacingAxis, {72, 90, 50, 12}).Right(),
                      Static(1303, "直角方向 ：", {17, 106, 52, 10}),
                      Edit(kSpacingPerp, {72, 104, 50, 12}).Right()}),
            GroupBox(-1, "杭の形式", {7, 124, 176, 26},
                     {Radio(1123, "鉛直杭", {17, 136, 70, 10}).Group().TabStop(),
                      Radio(1308, "斜杭", {97, 136, 70, 10})}),
            GroupBox(-1, "杭根入れ地盤の液状化の有無", {7, 153, 176, 26},
                     {Radio(1124, "する", {17, 165, 70, 10}).Group().TabStop(),
                      Radio(1309, "しない", {97, 165, 70, 10})}),
            GroupBox(-1, "液状化を考慮する場合の計算", {7, 182, 176, 26},
                     {Radio(1125, "両方実行", {17, 194, 70, 10}).Group().TabStop(),
                      Radio(1310, "液状化時のみ実行", {97, 194, 80, 10})}),
            Picture(kFigDifferent, 2029, {190, 6, 182, 124}),
            Picture(kFigSingle, 2030, {190, 6, 182, 124}),
            GroupBox(-1, "図の寸法 (m)", {190, 134, 182, 74},
                     {Static(-1, "底版厚 hf", {198, 148, 42, 10}), Edit(kHf, {240, 146, 40, 12}).Right(),
                      Static(-1, "偏心量 e", {287, 148, 38, 10}), Edit(kE, {326, 146, 40, 12}).Right(),
                      Static(-1, "底版幅 b", {198, 166, 42, 10}), Edit(kB, {240, 164, 40, 12}).Right(),
                      Static(-1, "柱(壁)幅 bp", {287, 166, 38, 10}), Edit(kBp, {326, 164, 40, 12}).Right(),
                      Static(-1, "柱(壁)高 hp", {198, 184, 42, 10}).Hidden().Disabled(),
                      Edit(kHp, {240, 182, 40, 12}).Right().Hidden().Disabled()}),
            Static(1319, "※単一長杭の場合は、軸方向で図を作成してください。", {7, 212, 365, 10}),
            Static(2825,
                   "※単一長杭の場合は、斜杭を選択するとバネ定数、\n　許容支持力等は全て斜杭扱いとなります。",
                   {190, 212, 182, 20}),
        },
    };
    return t;
}

} // namespace

CIAKuiJoken::CIAKuiJoken() : CIACom(kTemplate, -1) {
    SetTemplate(&KuiJokenTemplate());
}

const MessageMap* CIAKuiJoken::GetMessageMap() const {
    // Each radio pair shares one handler. Focus and update notifications cover kRowsPerp..kBp plus
    // kRowsAxis. Kill-focus notifications are split by role: row counts, the two spacings
    // (1131..1132), and figure dimensions (kHf..kBp).
    static const MessageMap map =
        MessageMapBuilder<CIAKuiJoken>(CIACom::ClassMessageMap())
            .CommandRange(1297, 1298, &CIAKuiJoken::OnSlopeDir)
            .Command(1123, &CIAKuiJoken::OnRaked)
            .Command(1308, &CIAKuiJoken::OnRaked)
            .Command(1124, &CIAKuiJoken::OnLiquefaction)
            .Command(1309, &CIAKuiJoken::OnLiquefaction)
            .Command(1125, &CIAKuiJoken::OnLiqCalcMode)
            .Command(1310, &CIAKuiJoken::OnLiqCalcMode)
            .ControlRange(EN_SETFOCUS, kRowsPerp, kBp, &CIAKuiJoken::OnSetFocusEdit)
            .ControlRange(EN_SETFOCUS, kRowsAxis, kRowsAxis, &CIAKuiJoken::OnSetFocusEdit)
            .ControlRange(EN_UPDATE, kRowsPerp, kBp, &CIAKuiJoken::OnUpdateEdit)
            .ControlRange(EN_UPDATE, kRowsAxis, kRowsAxis, &CIAKuiJoken::OnUpdateEdit)
            .ControlRange(EN_KILLFOCUS, kRowsAxis, kRowsAxis, &CIAKuiJoken::OnKillFocusRows)
            .ControlRange(EN_KILLFOCUS, kRowsPerp, kRowsPerp, &CIAKuiJoken::OnKillFocusRows)
            .ControlRange(EN_KILLFOCUS, kSpacingAxis, kSpacingPerp, &CIAKuiJoken::OnKillFocusSpacing)
            .ControlRange(EN_KILLFOCUS, kHf, kBp, &CIAKuiJoken::OnKillFocusFigure)
            .Build();
    return &map;
}

void CIAKuiJoken::DoDataExchange(CDataExchange* pDX) {
    // Each radio member holds the index of the checked button in the group that starts at the
    // given id: 0 for the first and 1 for the second.
    DDX_Radio(pDX, 1297, m_nSlopeDirRadio);
    DDX_Radio(pDX, 1123, m_nRakedRadio);
    DDX_Radio(pDX, 1124, m_nLiqRadio);
    DDX_Radio(pDX, 1125, m_nLiqCalcRadio);
}

// Copies the record into the radio members and must run before UpdateData(false). m_nLiqRadio
// holds m_nNoLiquefaction, so index 0 ("する") means liquefaction is considered.
void CIAKuiJoken::LoadRadios() {
    const CDesignRecord& r = *m_pRec;
    m_nSlopeDirRadio = r.m_nSlopeDir;
    m_nRakedRadio = r.m_nRaked;
    m_nLiqRadio = r.m_nNoLiquefaction;
    m_nLiqCalcRadio = r.m_nLiqCalcMode;
}

bool CIAKuiJoken::OnInitDialog() {
    CIACom::OnInitDialog();
    // Without a record the page keeps the template's defaults, and every handler returns early.
    if (m_pRec == nullptr)
        return true;
    LoadRadios();
    UpdateData(false);
    // The liquefaction choice is made on the soil pages; here it is only shown.
    EnableItems(this, {1124, 1309}, false);
    // Reads the radios straight back, so the members match what the controls actually show.
    UpdateData(true);
    for (int id : {1319, 2825})
        GetDlgItem(id)->SetTextColor(RGB(0, 0, 255));
    return true;
}

// Only the row-count and spacing edits of the slope direction show values; the other pair is
// blanked. A group spacing that is not positive is first seeded from the bearing spacing when
// fallbackToBearing is set, or otherwise from the arrangement spacing. For example, a group
// spacing of 0 with m_dSpacingAxis 2.5 becomes 2.5 before it is shown.
void CIAKuiJoken::ShowDirectionFields(bool fallbackToBearing) {
    CDesignRecord& r = *m_pRec;
    if (SlopeIsPerpendicular(r)) {
        GetDlgItem(kRowsAxis)->SetWindowText("");
        GetDlgItem(kSpacingAxis)->SetWindowText("");
        ShowEditShort(GetDlgItem(kRowsPerp), ZEKO_FIELD(r.m_nGroupRowsPerp), 0, 30, "%d");
        const double from = fallbackToBearing ? +r.m_dSijiL2 : +r.m_dSpacingPerp;
        if (!(r.m_dGroupSpacingPerp > 0.0) && from > 0.0)
            r.m_dGroupSpacingPerp = from;
        ShowEditValue(GetDlgItem(kSpacingPerp), ZEKO_FIELD(r.m_dGroupSpacingPerp), 0.0, 99.999, "%3.3f");
    } else {
        ShowEditShort(GetDlgItem(kRowsAxis), ZEKO_FIELD(r.m_nGroupRowsAxis), 0, 30, "%d");
        GetDlgItem(kRowsPerp)->SetWindowText("");
        const double from = fallbackToBearing ? +r.m_dSijiL1 : +r.m_dSpacingAxis;
        if (!(r.m_dGroupSpacingAxis > 0.0) && from > 0.0)
            r.m_dGroupSpacingAxis = from;
        ShowEditValue(GetDlgItem(kSpacingAxis), ZEKO_FIELD(r.m_dGroupSpacingAxis), 0.0, 99.999, "%3.3f");
        GetDlgItem(kSpacingPerp)->SetWindowText("");
    }
}

// The slope-direction radios are usable only in a different-length design. Each direction's edits
// are enabled only while the slope runs that way, and both boxes always stay enabled.
void CIAKuiJoken::EnableDirectionFields() {
    const CDesignRecord& r = *m_pRec;
    EnableItems(this, {kSlopeBox, 1297, 1298}, r.m_nLengthMode != 0);
    const bool perp = SlopeIsPerpendicular(r);
    EnableItems(this, {1300, kRowsPerp, 1303, kSpacingPerp}, perp);
    EnableItems(this, {1299, kRowsAxis, 1302, kSpacingAxis}, !perp);
    EnableItems(this, {kRowsBox, kSpacingBox}, true);
}

bool CIAKuiJoken::OnSetActive() {
    if (m_pRec == nullptr)
        return CIACom::OnSetActive();
    CDesignRecord& r = *m_pRec;
    // Everything is refilled from the record on each activation, so values changed elsewhere since
    // the last visit are shown.
    LoadRadios();
    UpdateData(false);

    const bool different = r.m_nLengthMode != 0;
    // In a different-length design the rows are counted along the slope direction, and the box
    // heading says so.
    GetDlgItem(kRowsBox)->SetWindowText(different ? "傾斜方向の杭列数 (1～30)" : "橋軸方向の杭列数 (1～30)");
    GetDlgItem(kFigDifferent)->ShowWindow(different);
    GetDlgItem(kFigSingle)->ShowWindow(!different);
    // On activation an empty group spacing is seeded from the arrangement spacing, not the bearing
    // spacing.
    ShowDirectionFields(false);

    ShowEditValue(GetDlgItem(kB), ZEKO_FIELD(r.m_dFigFootingWidth), 0.0, 99.999, "%3.3f");
    // The eccentricity is the one figure dimension that may be negative.
    ShowEditValue(GetDlgItem(kE), ZEKO_FIELD(r.m_dFigEccentricity), -99.999, 99.999, "%3.3f");
    ShowEditValue(GetDlgItem(kBp), ZEKO_FIELD(r.m_dFigColumnWidth), 0.0, 99.999, "%3.3f");
    ShowEditValue(GetDlgItem(kHf), ZEKO_FIELD(r.m_dFigFootingThick), 0.0, 99.999, "%3.3f");
    ShowEditValue(GetDlgItem(kHp), ZEKO_FIELD(r.m_dFigColumnHeight), 0.0, 99.999, "%3.3f");

    EnableDirectionFields();

    // When m_nStructure is 1, the two directions are labelled 断面/延長 instead of 橋軸/直角, on the
    // radios and the edit captions alike.
    const bool wall = r.m_nStructure == 1;
    SetDlgItemText(1297, wall ? "断面方向" : "橋軸方向");
    SetDlgItemText(1298, wall ? "延長方向" : "直角方向");
    for (int id : {1299, 1302})
        SetDlgItemText(id, wall ? "断面方向 ：" : "橋軸方向 ：");
    for (int id : {1300, 1303})
        SetDlgItemText(id, wall ? "延長方向 ：" : "直角方向 ：");

    // The calculation-mode radios are usable only when liquefaction is considered.
    EnableItems(this, {1125, 1310}, r.m_nNoLiquefaction == 0);
    return CIACom::OnSetActive();
}

void CIAKuiJoken::OnSlopeDir() {
    if (m_pRec == nullptr)
        return;
    CDesignRecord& r = *m_pRec;
    UpdateData(true);
    // A negative index means no radio of the group is checked; the record is then left unchanged.
    if (m_nSlopeDirRadio >= 0 && m_nSlopeDirRadio != r.m_nSlopeDir) {
        r.m_nSlopeDir = static_cast<int16_t>(m_nSlopeDirRadio);
        SetModified();
    }
    // In a different-length design the fields are refilled with the bearing spacing as fallback.
    // In a single-length design all four direction edits are blanked.
    if (r.m_nLengthMode != 0) {
        ShowDirectionFields(true);
    } else {
        for (int id : {kRowsAxis, kRowsPerp, kSpacingAxis, kSpacingPerp})
            GetDlgItem(id)->SetWindowText("");
    }
    EnableDirectionFields();
}

void CIAKuiJoken::OnRaked() {
    if (m_pRec == nullptr)
        return;
    UpdateData(true);
    if (m_nRakedRadio != m_pRec->m_nRaked) {
        m_pRec->m_nRaked = static_cast<int16_t>(m_nRakedRadio);
        SetModified();
    }
}

void CIAKuiJoken::OnLiquefaction() {
    if (m_pRec == nullptr)
        return;
    CDesignRecord& r = *m_pRec;
    UpdateData(true);
    if (m_nLiqRadio != r.m_nNoLiquefaction) {
        r.m_nNoLiquefaction = static_cast<int16_t>(m_nLiqRadio);
        if (m_nLiqRadio == 1) {
            // Without liquefaction every reduction factor is 1. The counts come from files:
            // each loop stays inside its 30-entry table.
            const int strata = std::clamp<int>(r.m_nStrata, 0, kTableRows);
            for (int i = 0; i < strata; ++i) {
                r.m_aStrataDE[i] = 1.0;
                r.m_aStrataDE2[i] = 1.0;
                r.m_aStrataDE3[i] = 1.0;
            }
            const int layers = std::clamp<int>(r.m_nLayers, 0, kTableRows);
            // The seismic factor is reset in all 30 pile groups, each for its first `layers`
            // entries.
            for (int g = 0; g < kTableRows; ++g) {
                for (int i = 0; i < layers; ++i)
                    r.m_aPileLayers[g].dSeismicFactor[i] = 1.0;
            }
            for (int i = 0; i < layers; ++i)
                r.m_aLayers[i].dDE = 1.0;
        }
        SetModified();
    }
    // Re-evaluated even when nothing changed, so the calculation-mode radios always match the
    // stored choice.
    EnableItems(this, {1125, 1310}, r.m_nNoLiquefaction == 0);
}

void CIAKuiJoken::OnLiqCalcMode() {
    if (m_pRec == nullptr)
        return;
    UpdateData(true);
    if (m_nLiqCalcRadio != m_pRec->m_nLiqCalcMode) {
        m_pRec->m_nLiqCalcMode = static_cast<int16_t>(m_nLiqCalcRadio);
        SetModified();
    }
}

void CIAKuiJoken::OnSetFocusEdit(UINT id) {
    SetEditLeftAligned(GetDlgItem(static_cast<int>(id)));
}

void CIAKuiJoken::OnUpdateEdit(UINT id) {
    // The eccentricity may be negative: it is not filtered while typed.
    if (id == kE)
        return;
    // The filter applies only when the notifying edit has the focus and belongs to this page, so
    // text that code writes into an unfocused edit is not filtered.
    CWnd* focus = GetFocus();
    if (focus != nullptr && focus->GetDlgCtrlID() == static_cast<int>(id) && focus->GetParent() == this)
        FilterNumericEdit(dynamic_cast<CEdit*>(focus));
}

void CIAKuiJoken::OnKillFocusRows(UINT id) {
    CWnd* edit = GetDlgItem(static_cast<int>(id));
    if (m_pRec != nullptr && edit != nullptr && !IsClosingFocus()) {
        CDesignRecord& r = *m_pRec;
        const bool axis = id == kRowsAxis;
        // A negative result means no count was accepted; the record is then left unchanged, and
        // only the alignment is restored.
        const int n = ReadRowCountEdit(edit, axis ? +r.m_nGroupRowsAxis : +r.m_nGroupRowsPerp, kTableRows);
        if (n >= 0) {
            // The count goes into both the group field and the arrangement field. The piles per
            // row are recounted before the rows are laid out again from that direction's spacing,
            // which happens only if the spacing is positive.
            const auto n16 = static_cast<int16_t>(n);
            if (axis) {
                r.m_nGroupRowsAxis = n16;
                r.m_nRowsAxis = n16;
            } else {
                r.m_nGroupRowsPerp = n16;
                r.m_nRowsPerp = n16;
            }
            CountPilesPerRow();
            if (axis && r.m_dSpacingAxis > 0.0)
                LayoutRowsBridgeAxis();
            if (!axis && r.m_dSpacingPerp > 0.0)
                LayoutRowsPerpendicular();
            SetModified();
        }
    }
    SetEditRightAligned(edit);
}

void CIAKuiJoken::OnKillFocusSpacing(UINT id) {
    CWnd* edit = GetDlgItem(static_cast<int>(id));
    if (m_pRec == nullptr || edit == nullptr)
        return;
    CDesignRecord& r = *m_pRec;
    const bool axis = id == kSpacingAxis;
    if (axis) {
        // The accepted range is 0..99.999, with the maximum passed before the minimum. Only an
        // accepted value is copied to the arrangement spacing, but the layout is redone whenever
        // the row count is positive.
        if (ReadEditValue(edit, ZEKO_FIELD(r.m_dGroupSpacingAxis), 99.999, 0.0, "%3.3f", ""))
            r.m_dSpacingAxis = r.m_dGroupSpacingAxis;
        if (r.m_nRowsAxis > 0)
            LayoutRowsBridgeAxis();
    } else {
        if (ReadEditValue(edit, ZEKO_FIELD(r.m_dGroupSpacingPerp), 99.999, 0.0, "%3.3f", ""))
            r.m_dSpacingPerp = r.m_dGroupSpacingPerp;
        if (r.m_nRowsPerp > 0)
            LayoutRowsPerpendicular();
    }
    // The page is marked modified after every spacing kill-focus, even when the value was refused.
    SetModified();
    SetEditRightAligned(edit);
}

void CIAKuiJoken::OnKillFocusFigure(UINT id) {
    // Figure dimensions are read and stored by the shared helper, using the control id to pick the
    // field.
    if (m_pRec != nullptr)
        ReadFigureDimensionEdit(*this, *m_pRec, static_cast<int>(id));
}

// All radios are written back on leaving the page. The slope direction is written only in a
// different-length design, so a single-length design keeps its stored direction. CheckInput then
// runs on the updated record before the base class handles the deactivation.
bool CIAKuiJoken::OnKillActive() {
    if (m_pRec != nullptr) {
        CDesignRecord& r = *m_pRec;
        UpdateData(true);
        if (r.m_nLengthMode != 0)
            r.m_nSlopeDir = static_cast<int16_t>(m_nSlopeDirRadio);
        r.m_nRaked = static_cast<int16_t>(m_nRakedRadio);
        r.m_nNoLiquefaction = static_cast<int16_t>(m_nLiqRadio);
        r.m_nLiqCalcMode = static_cast<int16_t>(m_nLiqCalcRadio);
        CheckInput(m_pRec);
    }
    return CIACom::OnKillActive();
}

} // namespace zeko
