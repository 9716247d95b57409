// The page 基本データ: template, data exchange and handlers. A new pile kind or method
// recomputes the pile constants of the current pile and of every pile group; a new row count
// recomputes the default spacing and the piles per row.
#include "input/stability/ia_kihon.hpp"

#include "input/framework/edit_helpers.hpp"
#include "input/stability/page_util.hpp"
#include "platform/services.hpp"
#include "platform/text.hpp"
#include "record/design_record.hpp"

#include <algorithm>
#include <array>

namespace zeko {

namespace {

// Dialog template id, passed both to the base page and to the template built below.
constexpr int kTemplate = 2001;
// Control ids of the two row-count edits and the relaxation-ratio edit, which share the focus,
// update and kill-focus handlers in the message map.
constexpr int kRowsAxis = 1042, kRowsPerp = 1043, kRatio = 1120;
// Upper bound on a row count. OnKillFocusRows rejects counts outside 1..kTableRows, and
// OnKillActive copies rows into the group values only inside that range, matching the caption "杭列数
// (1～30)".
constexpr int kTableRows = 30;

// Method radios in the order of the method numbers 1..7.
constexpr std::array<int, 7> kMethodIds = {1050, 1060, 1061, 1051, 1062, 1063, 1076};

// Built once, on first call, as a function-local static. A radio marked Group() starts a new radio
// group, and DDX_Radio numbers the radios of a group from zero in the order listed. So the method
// radios here must stay in the same order as kMethodIds, and the kind radios in the order of kinds
// 1..7.
const DialogTemplate& KihonTemplate() {
    using namespace dlg;
    static const DialogTemplate t{
        kTemplate,
        "基本データ",
        {0, 0, 379, 236},
        "ＭＳ Ｐゴシック",
        9,
        {
            GroupBox(1326, "杭種", {7, 4, 120, 100},
                     {Radio(1327, "鋼 管 杭", {15, 16, 105, 10}).Group().TabStop(),
                      Radio(1328, "Ｒ Ｃ 杭", {15, 28, 105, 10}), Radio(1329, "ＰＨＣ杭", {15, 40, 105, 10}),
                      Radio(1330, "場所打ち杭", {15, 52, 105, 10}),
                      Radio(1331, "Ｈ 鋼 杭", {15, 64, 105, 10}), Radio(1332, "Ｓ Ｃ 杭", {15, 76, 105, 10}),
                      Radio(1333, "鋼管ソイルセメント杭", {15, 88, 105, 10})}),
            GroupBox(1049, "施工工法", {133, 4, 130, 100},
                     {Radio(1050, "打込み杭工法（打撃）", {141, 16, 118, 10}).Group().TabStop(),
                      Radio(1060, "打込み杭工法（バイブロハンマ）", {141, 28, 118, 10}),
                      Radio(1061, "場所打ち杭工法", {141, 40, 118, 10}),
                      Radio(1051, "中掘り杭工法", {141, 52, 118, 10}),
                      Radio(1062, "プレボーリング杭工法", {141, 64, 118, 10}),
                      Radio(1063, "鋼管ソイルセメント杭工法", {141, 76, 118, 10}),
                      Radio(1076, "回転杭工法", {141, 88, 118, 10})}),
            GroupBox(-1, "杭列数 (1～30)", {269, 4, 103, 46},
                     {Static(1037, "橋軸方向", {277, 18, 44, 10}), Edit(kRowsAxis, {322, 16, 40, 12}).Right(),
                      Static(1038, "直角方向", {277, 33, 44, 10}),
                      Edit(kRowsPerp, {322, 31, 40, 12}).Right()}),
            GroupBox(-1, "杭頭の固定条件", {269, 54, 103, 50},
                     {Radio(1052, "固  定", {277, 66, 80, 10}).Group().TabStop(),
                      Radio(1053, "ヒンジ", {277, 78, 80, 10}),
                      Radio(1054, "固定ヒンジ", {277, 90, 80, 10})}),
            GroupBox(-1, "杭先端の条件", {7, 108, 120, 50},
                     {Radio(1055, "固  定", {15, 120, 80, 10}).Group().TabStop(),
                      Radio(1056, "ヒンジ", {15, 132, 80, 10}), Radio(1057, "自  由", {15, 144, 80, 10})}),
            GroupBox(1077, "杭頭拘束モーメント（底版設計用）", {133, 108, 130, 24},
                     {Radio(1078, "考慮しない", {141, 119, 58, 10}).Group().TabStop(),
                      Radio(1079, "考慮する", {203, 119, 55, 10})}),
            GroupBox(1080, "杭頭水平力（底版設計用）", {133, 134, 130, 24},
                     {Radio(1086, "考慮しない", {141, 145, 58, 10}).Group().TabStop(),
                      Radio(1087, "考慮する", {203, 145, 55, 10})}),
            GroupBox(1228, "1/βの範囲の地盤反力係数", {269, 108, 103, 50},
                     {Radio(1033, "考慮しない", {277, 122, 80, 10}).Group().TabStop(),
                      Radio(1039, "考慮する", {277, 137, 80, 10})}),
            GroupBox(
                1131, "水平変位の制限値の緩和", {7, 160, 365, 44},
                {Radio(1032, "緩和しない", {15, 173, 58, 10}).Group().TabStop(),
                 Radio(1034, "緩和する", {15, 186, 58, 10}), Static(1132, "対象層：", {80, 173, 34, 10}),
                 Radio(1044, "砂質液状化層", {115, 173, 64, 10}).Group().TabStop(),
                 Radio(1045, "軟弱粘性土層", {183, 173, 64, 10}),
                 Static(1133, "着目変位量 (%)", {80, 187, 62, 10}), Edit(kRatio, {145, 185, 35, 12}).Right(),
                 Static(1213, "※着目変位量の上限値は50mmとして内部計\n算されます。", {185, 182, 185, 20})}),
            Static(
                1319,
                "・L/D<10の場合はL/D=10の補正係数aを使用します。変更する場合は「入力値使用」を選択してaを入力",
                {7, 208, 365, 10}),
            Static(2825, "　してください。", {7, 219, 365, 10}),
        },
    };
    return t;
}

// The methods a pile kind may be built with (1..7).
bool MethodAllowed(int kind, int method) {
    // Kinds are 1..7 in the order of the kind radios. For example, kind 4 (the fourth radio,
    // 場所打ち杭) allows only method 3 (1061, 場所打ち杭工法). Any other kind number allows no method.
    switch (kind) {
    case 1:
        return method == 1 || method == 2 || method == 4 || method == 7;
    case 2:
    case 3:
    case 6:
        return method == 1 || method == 4 || method == 5;
    case 4:
        return method == 3;
    case 5:
        return method == 1;
    case 7:
        return method == 6;
    default:
        return false;
    }
}

// Kv is computed unless the group's coefficient comes from an unknown mode or is typed as 0 or
// less.
bool KvWanted(const CDesignRecord& r, int g) {
    // Mode 0 always wants Kv. Mode 1 wants it only for a coefficient above 0, so a typed 0 or -1
    // turns it off. Any other mode never wants it.
    const int mode = r.m_aGroupKvCoefMode[g];
    if (mode != 0 && mode != 1)
        return false;
    return !(mode == 1 && r.m_aGroupKvCoef[g] <= 0.0);
}

} // namespace

// The base page receives the template id and mode -1; the template object itself is attached right
// after.
CIAKihon::CIAKihon() : CIACom(kTemplate, -1) {
    SetTemplate(&KihonTemplate());
}

const MessageMap* CIAKihon::GetMessageMap() const {
    // Built once. The method radios are registered one by one or in short ranges because their ids
    // are not contiguous: 1060..1063 are methods 2, 3, 5 and 6. 1032/1034 and 1033/1039 are listed
    // singly because their ids interleave.
    static const MessageMap map =
        MessageMapBuilder<CIAKihon>(CIACom::ClassMessageMap())
            .CommandRange(1327, 1333, &CIAKihon::OnKind)
            .Command(1050, &CIAKihon::OnMethod)
            .Command(1051, &CIAKihon::OnMethod)
            .CommandRange(1060, 1063, &CIAKihon::OnMethod)
            .Command(1076, &CIAKihon::OnMethod)
            .CommandRange(1052, 1054, &CIAKihon::OnHeadFix)
            .CommandRange(1055, 1057, &CIAKihon::OnTip)
            .CommandRange(1078, 1079, &CIAKihon::OnHeadMoment)
            .CommandRange(1086, 1087, &CIAKihon::OnHeadShear)
            .Command(1033, &CIAKihon::OnFriction1B)
            .Command(1039, &CIAKihon::OnFriction1B)
            .Command(1032, &CIAKihon::OnRelax)
            .Command(1034, &CIAKihon::OnRelax)
            .CommandRange(1044, 1045, &CIAKihon::OnRelaxLayer)
            .ControlRange(EN_SETFOCUS, kRowsAxis, kRowsPerp, &CIAKihon::OnSetFocusEdit)
            .ControlRange(EN_SETFOCUS, kRatio, kRatio, &CIAKihon::OnSetFocusEdit)
            .ControlRange(EN_UPDATE, kRowsAxis, kRowsPerp, &CIAKihon::OnUpdateEdit)
            .ControlRange(EN_UPDATE, kRatio, kRatio, &CIAKihon::OnUpdateEdit)
            .ControlRange(EN_KILLFOCUS, kRowsAxis, kRowsPerp, &CIAKihon::OnKillFocusRows)
            .Control(EN_KILLFOCUS, kRatio, &CIAKihon::OnKillFocusRatio)
            .Build();
    return &map;
}

// Each call names the first radio of a group and exchanges the zero-based index of the checked
// radio. Record fields are 1-based for kind, method, head fix and tip, so the handlers add 1 to
// these indices.
void CIAKihon::DoDataExchange(CDataExchange* pDX) {
    DDX_Radio(pDX, 1327, m_nKindRadio);
    DDX_Radio(pDX, 1052, m_nHeadFixRadio);
    DDX_Radio(pDX, 1055, m_nTipRadio);
    DDX_Radio(pDX, 1050, m_nMethodRadio);
    DDX_Radio(pDX, 1078, m_nHeadMomentRadio);
    DDX_Radio(pDX, 1033, m_nFriction1BRadio);
    DDX_Radio(pDX, 1086, m_nHeadShearRadio);
    DDX_Radio(pDX, 1032, m_nRelaxRadio);
    DDX_Radio(pDX, 1044, m_nRelaxLayerRadio);
}

// In different-length mode with no pile group selected (negative current group), this gives 0, so
// the per-group loops in OnKind and OnMethod do nothing.
int CIAKihon::GroupCount() const {
    const CDesignRecord& r = *m_pRec;
    if (r.m_nLengthMode != 0 && r.m_nCurGroup < 0)
        return 0;
    return r.GetGroupCount();
}

// Clears every method radio, enables only those MethodAllowed permits, and keeps the record's
// method if it is allowed; otherwise it checks the lowest allowed method. Example: kind 4 with
// stored method 1 fails the first loop, the second picks 3, radio 1061 is checked and
// m_nMethodRadio becomes 2. The record is not written here; OnMethod stores the new choice.
void CIAKihon::ShowMethods() {
    if (m_pRec == nullptr)
        return;
    const int kind = m_pRec->m_nPileKind;
    int checked = 0;
    for (std::size_t i = 0; i < kMethodIds.size(); ++i) {
        CWnd* radio = GetDlgItem(kMethodIds[i]);
        const int method = static_cast<int>(i) + 1;
        const bool allowed = MethodAllowed(kind, method);
        radio->SetCheck(0);
        radio->EnableWindow(allowed);
        if (allowed && method == m_pRec->m_nMethod)
            checked = method;
    }
    if (checked == 0) {
        for (int method = 1; method <= 7; ++method) {
            if (MethodAllowed(kind, method)) {
                checked = method;
                break;
            }
        }
    }
    if (checked > 0)
        GetDlgItem(kMethodIds[checked - 1])->SetCheck(1);
    // Keeps the member in step with the checked radio. For a kind with no allowed method this is
    // -1, which OnMethod treats as no choice.
    m_nMethodRadio = checked - 1;
    // The 1/β group is only enabled for method 5, プレボーリング杭工法.
    EnableItems(this, {1228, 1033, 1039}, checked == 5);
}

// Disables the whole relaxation group on every call. If 緩和する was checked, it also reverts the
// control, the member and the record to 緩和しない.
void CIAKihon::DisableRelaxation() {
    if (m_pRec == nullptr)
        return;
    EnableItems(this, {1131, 1032, 1034, 1132, 1044, 1045, 1133, kRatio, 1213}, false);
    if (IsDlgButtonChecked(1034)) {
        // Not CheckRadioButton: 1033 of the 1/β pair lies between the two ids.
        GetDlgItem(1034)->SetCheck(0);
        GetDlgItem(1032)->SetCheck(1);
        m_nRelaxRadio = 0;
        m_pRec->m_nRelaxDisp = 0;
    }
}

// The base dialog is initialised first, then the page starts out unmodified before any record
// values are shown.
bool CIAKihon::OnInitDialog() {
    CIACom::OnInitDialog();
    SetModified(false);
    if (m_pRec == nullptr)
        return true;
    CDesignRecord& r = *m_pRec;
    m_strTitle = ToUtf8(FieldText(r.m_szTitle));

    // A record with no pile kind gets kind 1 and its constants computed before the radios are
    // filled.
    if (r.m_nPileKind < 1) {
        r.m_nPileKind = 1;
        RecalcPileConstants(1, 1, 1, 1, 1, 0);
    }
    m_nKindRadio = r.m_nPileKind - 1;
    // Stored 1-based values below 1 select the first radio of the group.
    m_nMethodRadio = r.m_nMethod < 1 ? 0 : +r.m_nMethod - 1;
    m_nHeadFixRadio = r.m_nHeadFix < 1 ? 0 : +r.m_nHeadFix - 1;
    m_nTipRadio = r.m_nTipCond < 1 ? 0 : +r.m_nTipCond - 1;
    // Any footing-option value other than 0 or 1 shows as 0 (考慮しない).
    const auto zeroOrOne = [](int v) { return v == 0 || v == 1 ? v : 0; };
    m_nHeadMomentRadio = zeroOrOne(r.m_nHeadMomentFooting);
    m_nHeadShearRadio = zeroOrOne(r.m_nHeadForceFooting);
    m_nFriction1BRadio = r.m_nFriction1B;
    m_nRelaxRadio = r.m_nRelaxDisp;
    m_nRelaxLayerRadio = r.m_nRelaxLayerKind;
    // The footing-design options belong to a parent program.
    if (r.m_bLinked == 0)
        EnableItems(this, {1077, 1078, 1079, 1080, 1086, 1087}, false);
    // Pushes the members into the radios first; ShowMethods must run after, because it clears the
    // method radios and re-checks a permitted one.
    UpdateData(false);
    ShowMethods();
    // The note texts are drawn in blue.
    for (int id : {1319, 2825, 1213})
        GetDlgItem(id)->SetTextColor(RGB(0, 0, 255));
    return true;
}

// Before showing the counts, fills in the page's own row count and spacing from the group values,
// for the direction SlopeIsPerpendicular selects. This happens only where the page's value is
// still missing, so a typed count is never overwritten.
bool CIAKihon::OnSetActive() {
    if (m_pRec == nullptr)
        return CIACom::OnSetActive();
    CDesignRecord& r = *m_pRec;
    if (SlopeIsPerpendicular(r)) {
        if (r.m_nGroupRowsPerp > 0 && r.m_nRowsPerp <= 0)
            r.m_nRowsPerp = r.m_nGroupRowsPerp;
        if (IsEntered(r.m_dGroupSpacingPerp) && !IsEntered(r.m_dSpacingPerp))
            r.m_dSpacingPerp = r.m_dGroupSpacingPerp;
    } else {
        if (r.m_nGroupRowsAxis > 0 && r.m_nRowsAxis <= 0)
            r.m_nRowsAxis = r.m_nGroupRowsAxis;
        if (IsEntered(r.m_dGroupSpacingAxis) && !IsEntered(r.m_dSpacingAxis))
            r.m_dSpacingAxis = r.m_dGroupSpacingAxis;
    }
    // Row counts are shown only within 1..30.
    ShowEditShort(GetDlgItem(kRowsAxis), ZEKO_FIELD(r.m_nRowsAxis), 1, 30, "%d");
    ShowEditShort(GetDlgItem(kRowsPerp), ZEKO_FIELD(r.m_nRowsPerp), 1, 30, "%d");

    // For structure 1 the directions are renamed, and both footing options are forced to 考慮しない and
    // disabled, in the record as well as on screen.
    const bool wall = r.m_nStructure == 1;
    SetDlgItemText(1037, wall ? "断面方向" : "橋軸方向");
    SetDlgItemText(1038, wall ? "延長方向" : "直角方向");
    if (wall) {
        r.m_nHeadMomentFooting = 0;
        r.m_nHeadForceFooting = 0;
        m_nHeadMomentRadio = 0;
        m_nHeadShearRadio = 0;
        CheckRadioButton(1078, 1079, 1078);
        CheckRadioButton(1086, 1087, 1086);
        EnableItems(this, {1077, 1078, 1079, 1080, 1086, 1087}, false);
    }
    // The relaxation ratio is shown within 0..99 with one decimal; DisableRelaxation then runs on
    // every activation.
    ShowEditValue(GetDlgItem(kRatio), ZEKO_FIELD(r.m_dRelaxDispRatio), 0.0, 99.0, "%2.1f");
    DisableRelaxation();
    return CIACom::OnSetActive();
}

// Nothing is recomputed unless the kind really changes. OnMethod is still called at the end, so a
// fallback method that ShowMethods checked for the new kind reaches the record.
void CIAKihon::OnKind() {
    if (m_pRec == nullptr)
        return;
    CDesignRecord& r = *m_pRec;
    UpdateData(true);
    const int kind = m_nKindRadio + 1;
    if (kind >= 1 && kind != r.m_nPileKind) {
        r.m_nPileKind = static_cast<int16_t>(kind);
        SetModified();
        ShowMethods();
        // For these three kinds the wall thickness is reset to 0 before the constants are
        // recomputed.
        const bool oneWall =
            kind == kPileRc || kind == kPilePhc || kind == kPileSc; // the catalogue decides t
        if (oneWall)
            r.m_dWallThickness = 0.0;
        // Group 0's coefficient decides for every group whether Kv is computed. The single-pile
        // results are copied into each group's arrays, and a group's Kv is set to kNotEntered when
        // Kv is not wanted.
        const int groups = GroupCount();
        const bool kv = KvWanted(r, 0);
        RecalcPileConstants(1, 1, kv ? 1 : 0, 1, 1, 1);
        for (int g = 0; g < groups; ++g) {
            if (oneWall)
                r.m_aGroupWallThickness[g] = r.m_dWallThickness;
            r.m_aGroupLength[g] = r.m_dLength;
            r.m_aGroupProtrusion[g] = r.m_dProtrusion;
            r.m_aGroupYoung[g] = r.m_dYoung;
            r.m_aGroupInertia[g] = r.m_dInertia;
            r.m_aGroupKv[g] = kv ? +r.m_dKv : kNotEntered;
        }
        DisableRelaxation();
        r.CalcDiameterDefaults();
    }
    OnMethod();
}

// Returns early when no method is checked (index -1 gives 0) or the method is unchanged, so
// repeated clicks do not recompute.
void CIAKihon::OnMethod() {
    if (m_pRec == nullptr)
        return;
    CDesignRecord& r = *m_pRec;
    UpdateData(true);
    const int method = m_nMethodRadio + 1;
    if (method < 1 || method == r.m_nMethod)
        return;
    r.m_nMethod = static_cast<int16_t>(method);
    SetModified();
    EnableItems(this, {1228, 1033, 1039}, method == 5);
    // Single-length design: only the working pile is recomputed, and its Kv is copied into group
    // 0.
    if (r.m_nLengthMode == 0) {
        RecalcPileConstants(0, 0, KvWanted(r, 0) ? 1 : 0, 0, 0, 0);
        r.m_aGroupKv[0] = r.m_dKv;
        return;
    }
    const int groups = GroupCount();
    // Each group's values are loaded into the record's working fields, the constants are
    // recomputed, and Kv is stored back per group. When the loop ends, the working fields hold the
    // last group's values.
    for (int g = 0; g < groups; ++g) {
        const bool kv = KvWanted(r, g);
        r.m_nPileClass = r.m_aGroupClass[g];
        r.m_dLength = r.m_aGroupLength[g];
        r.m_dProtrusion = r.m_aGroupProtrusion[g];
        r.m_dBearingLength = r.m_aGroupBearingLength[g];
        r.m_dYoung = r.m_aGroupYoung[g];
        r.m_dInertia = r.m_aGroupInertia[g];
        r.m_dSteelThickness = r.m_aGroupSteelThickness[g];
        r.m_dWallThickness = r.m_aGroupWallThickness[g];
        r.m_dCorrosion = r.m_aGroupCorrosion[g];
        r.m_nLowerPile = r.m_aGroupLowerPile[g];
        r.m_nKvCoefMode = r.m_aGroupKvCoefMode[g];
        r.m_dKvCoef = r.m_aGroupKvCoef[g];
        RecalcPileConstants(0, 0, kv ? 1 : 0, 0, 0, 0);
        r.m_aGroupKv[g] = r.m_dKv;
    }
}

void CIAKihon::OnHeadFix() {
    if (m_pRec == nullptr)
        return;
    UpdateData(true);
    // The record stores the head condition 1-based, with 固定 as 1. Modified is set only on a real
    // change.
    if (m_nHeadFixRadio + 1 != m_pRec->m_nHeadFix) {
        m_pRec->m_nHeadFix = static_cast<int16_t>(m_nHeadFixRadio + 1);
        SetModified();
    }
}

void CIAKihon::OnTip() {
    if (m_pRec == nullptr)
        return;
    UpdateData(true);
    if (m_nTipRadio + 1 != m_pRec->m_nTipCond) {
        m_pRec->m_nTipCond = static_cast<int16_t>(m_nTipRadio + 1);
        SetModified();
    }
}

// The record field is written from m_nHeadMomentRadio in OnKillActive, not here.
void CIAKihon::OnHeadMoment() {
    // Stored when the page is left.
    UpdateData(true);
    SetModified();
}

void CIAKihon::OnHeadShear() {
    if (m_pRec == nullptr)
        return;
    UpdateData(true);
    // The footing-force option is stored 0-based, the same as the radio index.
    if (m_nHeadShearRadio != m_pRec->m_nHeadForceFooting) {
        m_pRec->m_nHeadForceFooting = static_cast<int16_t>(m_nHeadShearRadio);
        SetModified();
    }
}

void CIAKihon::OnFriction1B() {
    if (m_pRec == nullptr)
        return;
    UpdateData(true);
    if (m_nFriction1BRadio != m_pRec->m_nFriction1B) {
        m_pRec->m_nFriction1B = static_cast<int16_t>(m_nFriction1BRadio);
        SetModified();
    }
}

// CalcDiameterDefaults runs even when the choice is unchanged, and DisableRelaxation runs after
// it.
void CIAKihon::OnRelax() {
    if (m_pRec == nullptr)
        return;
    UpdateData(true);
    if (m_nRelaxRadio != m_pRec->m_nRelaxDisp) {
        m_pRec->m_nRelaxDisp = static_cast<int16_t>(m_nRelaxRadio);
        SetModified();
    }
    m_pRec->CalcDiameterDefaults();
    DisableRelaxation();
}

void CIAKihon::OnRelaxLayer() {
    if (m_pRec == nullptr)
        return;
    UpdateData(true);
    if (m_nRelaxLayerRadio != m_pRec->m_nRelaxLayerKind) {
        m_pRec->m_nRelaxLayerKind = static_cast<int16_t>(m_nRelaxLayerRadio);
        SetModified();
    }
    m_pRec->CalcDiameterDefaults();
}

// The edit is left-aligned while it has focus; the kill-focus handlers set right alignment again.
void CIAKihon::OnSetFocusEdit(UINT id) {
    SetEditLeftAligned(GetDlgItem(static_cast<int>(id)));
}

// Filters only when the notifying edit itself has focus and belongs to this page. Text set by code
// into an unfocused edit is left as it is.
void CIAKihon::OnUpdateEdit(UINT id) {
    CWnd* focus = GetFocus();
    if (focus != nullptr && focus->GetDlgCtrlID() == static_cast<int>(id) && focus->GetParent() != nullptr &&
        focus->GetParentDialog() == this)
        FilterNumericEdit(dynamic_cast<CEdit*>(focus));
}

// Nothing is read when IsClosingFocus is true, but the edit is still right-aligned.
void CIAKihon::OnKillFocusRows(UINT id) {
    CWnd* edit = GetDlgItem(static_cast<int>(id));
    if (m_pRec != nullptr && edit != nullptr && !IsClosingFocus()) {
        CDesignRecord& r = *m_pRec;
        const bool axis = id == kRowsAxis;
        const int stored = axis ? +r.m_nRowsAxis : +r.m_nRowsPerp;
        const std::string text = edit->GetWindowText();
        const int n = ReadCount(text);
        // Counts outside 1..30 are rejected. A non-empty entry is replaced by the stored count
        // (blank when 0). Example: typing 31 over a stored 4 shows 4 again and leaves the record
        // alone. An emptied edit clears a stored nonzero count to 0.
        if (n < 1 || n > kTableRows) {
            if (!axis)
                MessageBeep(MB_OK);
            if (!text.empty()) {
                edit->SetWindowText(stored == 0 ? std::string() : std::to_string(stored));
            } else if (stored != 0) {
                if (axis)
                    r.m_nRowsAxis = 0;
                else
                    r.m_nRowsPerp = 0;
                SetModified();
            }
        } else if (n != stored) {
            if (axis)
                r.m_nRowsAxis = static_cast<int16_t>(n);
            else
                r.m_nRowsPerp = static_cast<int16_t>(n);
            edit->SetWindowText(std::to_string(n));
            SetModified();
            if (axis)
                RecalcPileConstants(0, 0, 0, 1, 0, 0);
            else
                RecalcPileConstants(0, 0, 0, 0, 1, 0);
            CountPilesPerRow();
        }
    }
    SetEditRightAligned(edit);
}

void CIAKihon::OnKillFocusRatio() {
    CWnd* edit = GetDlgItem(kRatio);
    if (m_pRec != nullptr && edit != nullptr && !IsClosingFocus()) {
        // Reads the ratio within 0..99. The diameter defaults are recomputed and the page marked
        // modified only when ReadEditValue returns true.
        if (ReadEditValue(edit, ZEKO_FIELD(m_pRec->m_dRelaxDispRatio), 99.0, 0.0, "%2.1f", "00.0")) {
            m_pRec->CalcDiameterDefaults();
            SetModified();
        }
    }
    SetEditRightAligned(edit);
}

bool CIAKihon::OnKillActive() {
    if (m_pRec != nullptr) {
        CDesignRecord& r = *m_pRec;
        UpdateData(true);
        // Every radio is written back to the record, the 1-based fields adding 1 to the index.
        r.m_nPileKind = static_cast<int16_t>(m_nKindRadio + 1);
        r.m_nMethod = static_cast<int16_t>(m_nMethodRadio + 1);
        r.m_nHeadFix = static_cast<int16_t>(m_nHeadFixRadio + 1);
        r.m_nTipCond = static_cast<int16_t>(m_nTipRadio + 1);
        r.m_nHeadMomentFooting = static_cast<int16_t>(m_nHeadMomentRadio);
        r.m_nHeadForceFooting = static_cast<int16_t>(m_nHeadShearRadio);
        r.m_nFriction1B = static_cast<int16_t>(m_nFriction1BRadio);
        const int kind = r.m_nPileKind;
        // The relaxation choice is kept only for these four kinds, and the target layer only when
        // relaxation is on.
        if (kind == kPileSteelPipe || kind == kPilePhc || kind == kPileSc || kind == kPileSoilCement) {
            r.m_nRelaxDisp = static_cast<int16_t>(m_nRelaxRadio);
            if (m_nRelaxRadio == 1)
                r.m_nRelaxLayerKind = static_cast<int16_t>(m_nRelaxLayerRadio);
        }

        bool differentLengthHinge = false;
        // With a single row in either direction and a head that is not fixed, the user is told how
        // the case is computed. For a different-length design the flag also stops the copy into
        // the group values below.
        const bool oneRow = r.m_nRowsAxis == 1 || r.m_nRowsPerp == 1;
        if (oneRow && r.m_nHeadFix != 1) {
            if (r.m_nLengthMode == 0) {
                AfxMessageBox(
                    "1本杭および1列杭の場合は杭頭ヒンジの計算は成り立ちません。\nよって杭頭固定で杭頭断面力 = "
                    "作用力/杭本数 として変位及び地中部断面力を算出します。",
                    MB_OK);
            } else {
                AfxMessageBox("異長杭の場合は、1本杭および1列杭の場合は杭頭ヒンジの計算はできません。",
                              MB_OK);
                differentLengthHinge = true;
            }
        }
        const auto inRows = [](int n) { return n >= 1 && n <= kTableRows; };
        // Row counts and spacing are copied into the group values only when both counts lie in
        // 1..30, for the direction SlopeIsPerpendicular selects.
        if (inRows(r.m_nRowsAxis) && inRows(r.m_nRowsPerp) && !differentLengthHinge) {
            if (SlopeIsPerpendicular(r)) {
                r.m_nGroupRowsPerp = r.m_nRowsPerp;
                r.m_dGroupSpacingPerp = r.m_dSpacingPerp;
            } else {
                r.m_nGroupRowsAxis = r.m_nRowsAxis;
                r.m_dGroupSpacingAxis = r.m_dSpacingAxis;
            }
        }
        // The record is checked before the base page deactivates.
        CheckInput(m_pRec);
    }
    return CIACom::OnKillActive();
}

} // namespace zeko
