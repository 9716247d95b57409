// The page 基本データ(１): template, data exchange and handlers. The pile-kind choice is the one
// with wide effects: it recomputes the section, copies it to every pile-kind No., may force the
// effective-weight input and clears a construction method that no longer fits.
#include "input/bearing/is_kihon1.hpp"

#include "input/framework/edit_helpers.hpp"
#include "platform/services.hpp"
#include "record/design_record.hpp"

#include <algorithm>

namespace zeko {

namespace {

// Template id of this page; it is handed to the base through the constructor, and it names the
// sender when the sheet is told to rebuild its pages after the negative-friction choice changes.
constexpr int kTemplate = 1001;
// The ids of the numeric edits. Each one is wired to the set-focus, update and kill-focus handlers
// in the message map, and OnKillFocusEdit reads each one into its record field.
constexpr int kFootingDepth = 1116, kRequiredEmbed = 1118, kSeismicBase = 1213;
constexpr int kMuAxis = 1123, kMuPerp = 1124, kRelaxPercent = 1120;
constexpr int kStressAfter = 1129, kStressBefore = 1136, kYieldStress = 1134;
// Upper bound for the loops over the per-group and per-stratum arrays. Counts taken from the
// record are clamped into 0..30 before they are used as loop limits.
constexpr int kGroupSlots = 30;

// The template is built once as a function-local static, so the pointer that SetTemplate keeps
// stays valid. Inside each group, the radio marked Group() starts the set that DDX_Radio indexes.
// The radios are listed in code order, so for example pile-kind radio index i is kind i+1.
const DialogTemplate& Kihon1Template() {
    using namespace dlg;
    static const DialogTemplate t{
        kTemplate,
        "基本データ(１)",
        {0, 0, 379, 300},
        "ＭＳ Ｐゴシック",
        9,
        {
            GroupBox(-1, "杭の支持形式", {7, 4, 118, 50},
                     {Radio(1101, "支持杭", {15, 16, 100, 10}).Group().TabStop(),
                      Radio(1102, "摩擦杭", {15, 28, 100, 10}),
                      Radio(1103, "支持杭と同等の摩擦杭", {15, 40, 106, 10})}),
            GroupBox(-1, "杭の種類", {7, 57, 118, 98},
                     {Radio(1327, "鋼管杭", {15, 69, 100, 10}).Group().TabStop(),
                      Radio(1328, "ＲＣ杭", {15, 81, 100, 10}), Radio(1329, "ＰＨＣ杭", {15, 93, 100, 10}),
                      Radio(1330, "場所打ち杭", {15, 105, 100, 10}),
                      Radio(1331, "Ｈ鋼杭", {15, 117, 100, 10}), Radio(1332, "ＳＣ杭", {15, 129, 100, 10}),
                      Radio(1333, "鋼管ソイルセメント杭", {15, 141, 106, 10})}),
            GroupBox(-1, "負の周面摩擦力", {7, 158, 118, 26},
                     {Radio(1112, "考慮しない", {15, 170, 50, 10}).Group().TabStop(),
                      Radio(1113, "考慮する", {68, 170, 50, 10})}),
            GroupBox(1137, "レベル2極限支持力の計算", {7, 187, 118, 26},
                     {Radio(1126, "行わない", {15, 199, 50, 10}).Group().TabStop(),
                      Radio(1127, "行う", {68, 199, 50, 10})}),
            Static(-1, "底版下面の深度 (G.L-ｍ)", {132, 8, 110, 10}),
            Edit(kFootingDepth, {245, 6, 44, 12}).Right(),
            Static(1227, "支持層への必要根入長", {132, 23, 80, 10}),
            Static(1279, "(ｍ)", {222, 23, 20, 10}),
            Edit(kRequiredEmbed, {245, 21, 44, 12}).Right(),
            Static(-1, "耐震設計上の基盤面 (G.L-ｍ)", {132, 38, 110, 10}),
            Edit(kSeismicBase, {245, 36, 44, 12}).Right(),
            GroupBox(1131, "水平変位の制限緩和", {132, 54, 240, 44},
                     {Radio(1032, "緩和しない", {140, 66, 54, 10}).Group().TabStop(),
                      Radio(1034, "緩和する", {140, 80, 54, 10}),
                      GroupBox(1132, "", {198, 62, 164, 32},
                               {Radio(1035, "砂質液状化層", {204, 70, 66, 10}).Group().TabStop(),
                                Radio(1036, "軟弱粘性土層", {204, 82, 66, 10}),
                                Static(1133, "基準変位量 (%)：", {274, 70, 60, 10}),
                                Edit(kRelaxPercent, {334, 80, 30, 12}).Right()})}),
            GroupBox(1125, "鉛直バネkvのL/D＜10の対応", {132, 101, 240, 38},
                     {Radio(1138, "杭長L、係数aを　L=10D で計算", {140, 113, 200, 10}).Group().TabStop(),
                      Radio(1139, "係数aのみ　L=10D で計算", {140, 125, 200, 10})}),
            GroupBox(1119, "群杭の影響", {132, 142, 240, 58},
                     {Radio(1064, "考慮しない", {140, 154, 54, 10}).Group().TabStop(),
                      Radio(1065, "考慮する", {140, 168, 54, 10}),
                      GroupBox(1122, "群杭のKhの補正係数μに用いる杭間隔", {198, 150, 170, 46},
                               {Static(1121, "橋軸方向 (ｍ)：", {204, 164, 80, 10}),
                                Edit(kMuAxis, {290, 162, 44, 12}).Right(),
                                Static(1280, "直角方向 (ｍ)：", {204, 180, 80, 10}),
                                Edit(kMuPerp, {290, 178, 44, 12}).Right()})}),
            GroupBox(-1, "圧密沈下の判定", {7, 216, 365, 58},
                     {Radio(1037, "判定しない", {15, 228, 54, 10}).Group().TabStop(),
                      Radio(1038, "判定する", {15, 242, 54, 10}), Static(1128, "", {80, 228, 220, 10}),
                      Edit(kStressAfter, {305, 226, 60, 12}).Right(), Static(1135, "", {80, 242, 220, 10}),
                      Edit(kStressBefore, {305, 240, 60, 12}).Right(), Static(1130, "", {80, 256, 220, 10}),
                      Edit(kYieldStress, {305, 254, 60, 12}).Right()}),
            Static(1319, "・「支持杭」のみ支持層根入れ計算を行います。", {7, 278, 365, 10}),
            Static(
                2825,
                "・異長杭の場合、TGの計算はフーチング中心で行うため、耐震設計上の基盤面はフーチング中心の位置で入力してください。",
                {7, 288, 365, 10}),
            Static(2829, "・支持層への必要根入長は、支持層への根入れ深さの照査に用います。",
                   {132, 203, 240, 10}),
        },
    };
    return t;
}

// Pile diameter D of the group factor and the short-pile test: the soil-cement column for kind 7.
double PileD(const CDesignRecord& r) {
    return EffectiveDiameter(r.m_nPileKind, r.m_dDiameter, r.m_dColumnDiameter);
}

} // namespace

// The codes follow the method radios of 基本データ(２): 1 打撃, 2 バイブロハンマ, 3 場所打ち, 4 中掘り, 5 プレボーリング, 6
// 鋼管ソイルセメント, 7 回転. The sets agree with that page's kDisabledMethods. For example, kind 1 allows 1,
// 2, 4 and 7, which are the radios left enabled there for a steel pipe.
bool IsMethodOfPileKind(int kind, int method) {
    switch (kind) {
    case kPileSteelPipe:
        return method == 1 || method == 2 || method == 4 || method == 7;
    case kPileRc:
    case kPilePhc:
    case kPileSc:
        return method == 1 || method == 4 || method == 5;
    case kPileCastInPlace:
        return method == 3;
    case kPileSoilCement:
        return method == 6;
    default: // H-steel, and a pile without a kind
        return method == 1;
    }
}

// The base receives the template id, and SetTemplate then points the page at the shared static
// template.
CISKihon1::CISKihon1() : CISCom(kTemplate) {
    SetTemplate(&Kihon1Template());
}

// The map is built once and chained to the CISCom map, so the base's own handlers still run. Each
// radio group goes to one handler through a range. 1032 and 1034 are registered one by one because
// their ids are not consecutive. kMuAxis..kMuPerp forms a range because the two ids are adjacent.
const MessageMap* CISKihon1::GetMessageMap() const {
    static const MessageMap map =
        MessageMapBuilder<CISKihon1>(CISCom::ClassMessageMap())
            .CommandRange(1327, 1333, &CISKihon1::OnPileKindClicked)
            .CommandRange(1101, 1103, &CISKihon1::OnBearingTypeClicked)
            .CommandRange(1112, 1113, &CISKihon1::OnNegFrictionClicked)
            .CommandRange(1064, 1065, &CISKihon1::OnGroupEffectClicked)
            .CommandRange(1126, 1127, &CISKihon1::OnLevel2Clicked)
            .CommandRange(1138, 1139, &CISKihon1::OnKvShortPileClicked)
            .Command(1032, &CISKihon1::OnRelaxClicked)
            .Command(1034, &CISKihon1::OnRelaxClicked)
            .CommandRange(1035, 1036, &CISKihon1::OnRelaxLayerClicked)
            .CommandRange(1037, 1038, &CISKihon1::OnConsolidationClicked)
            .ControlRange(EN_SETFOCUS, kFootingDepth, kFootingDepth, &CISKihon1::OnSetFocusEdit)
            .ControlRange(EN_SETFOCUS, kRequiredEmbed, kRequiredEmbed, &CISKihon1::OnSetFocusEdit)
            .ControlRange(EN_SETFOCUS, kSeismicBase, kSeismicBase, &CISKihon1::OnSetFocusEdit)
            .ControlRange(EN_SETFOCUS, kRelaxPercent, kRelaxPercent, &CISKihon1::OnSetFocusEdit)
            .ControlRange(EN_SETFOCUS, kMuAxis, kMuPerp, &CISKihon1::OnSetFocusEdit)
            .ControlRange(EN_SETFOCUS, kStressAfter, kStressAfter, &CISKihon1::OnSetFocusEdit)
            .ControlRange(EN_SETFOCUS, kStressBefore, kStressBefore, &CISKihon1::OnSetFocusEdit)
            .ControlRange(EN_SETFOCUS, kYieldStress, kYieldStress, &CISKihon1::OnSetFocusEdit)
            .ControlRange(EN_UPDATE, kFootingDepth, kFootingDepth, &CISKihon1::OnUpdateEdit)
            .ControlRange(EN_UPDATE, kRequiredEmbed, kRequiredEmbed, &CISKihon1::OnUpdateEdit)
            .ControlRange(EN_UPDATE, kSeismicBase, kSeismicBase, &CISKihon1::OnUpdateEdit)
            .ControlRange(EN_UPDATE, kRelaxPercent, kRelaxPercent, &CISKihon1::OnUpdateEdit)
            .ControlRange(EN_UPDATE, kMuAxis, kMuPerp, &CISKihon1::OnUpdateEdit)
            .ControlRange(EN_UPDATE, kStressAfter, kStressAfter, &CISKihon1::OnUpdateEdit)
            .ControlRange(EN_UPDATE, kYieldStress, kYieldStress, &CISKihon1::OnUpdateEdit)
            .ControlRange(EN_KILLFOCUS, kFootingDepth, kFootingDepth, &CISKihon1::OnKillFocusEdit)
            .ControlRange(EN_KILLFOCUS, kRequiredEmbed, kRequiredEmbed, &CISKihon1::OnKillFocusEdit)
            .ControlRange(EN_KILLFOCUS, kSeismicBase, kSeismicBase, &CISKihon1::OnKillFocusEdit)
            .ControlRange(EN_KILLFOCUS, kRelaxPercent, kRelaxPercent, &CISKihon1::OnKillFocusEdit)
            .ControlRange(EN_KILLFOCUS, kMuAxis, kMuPerp, &CISKihon1::OnKillFocusEdit)
            .ControlRange(EN_KILLFOCUS, kStressAfter, kStressAfter, &CISKihon1::OnKillFocusEdit)
            .ControlRange(EN_KILLFOCUS, kStressBefore, kStressBefore, &CISKihon1::OnKillFocusEdit)
            .ControlRange(EN_KILLFOCUS, kYieldStress, kYieldStress, &CISKihon1::OnKillFocusEdit)
            .Build();
    return &map;
}

// Each DDX_Radio takes the first radio of its group and exchanges the 0-based index of the checked
// radio. The index is -1 when no radio in the group is checked.
void CISKihon1::DoDataExchange(CDataExchange* pDX) {
    DDX_Radio(pDX, 1327, m_nPileKindIdx);
    DDX_Radio(pDX, 1101, m_nBearingTypeIdx);
    DDX_Radio(pDX, 1112, m_nNegFrictionIdx);
    DDX_Radio(pDX, 1064, m_nGroupEffectIdx);
    DDX_Radio(pDX, 1126, m_nLevel2Idx);
    DDX_Radio(pDX, 1138, m_nKvShortPileIdx);
    DDX_Radio(pDX, 1032, m_nRelaxIdx);
    DDX_Radio(pDX, 1035, m_nRelaxLayerIdx);
    DDX_Radio(pDX, 1037, m_nConsolidationIdx);
}

// Bearing type, pile kind and negative friction are stored 1-based, so the page uses code−1. The
// other choices are stored 0-based. The std::max calls turn an unset 0 or a negative code into the
// first radio. For example, m_nBearingType 0 gives index 0, which is 支持杭.
bool CISKihon1::OnInitDialog() {
    CISCom::OnInitDialog();
    SetModified(false);
    if (m_pRec == nullptr)
        return true;
    CDesignRecord& r = *m_pRec;
    m_nBearingTypeIdx = std::max(r.m_nBearingType - 1, 0);
    if (!IsPileKind(r.m_nPileKind)) {
        // A design without a pile kind starts as a steel pipe with its section values.
        r.m_nPileKind = kPileSteelPipe;
        RecalcPileConstants();
    }
    // The pile kind is now in 1..7, so the index is 0..6 and matches the radio order.
    m_nPileKindIdx = r.m_nPileKind - 1;
    m_nNegFrictionIdx = std::max(r.m_nNegFriction - 1, 0);
    m_nGroupEffectIdx = std::max<int>(r.m_nGroupEffect, 0);
    m_nLevel2Idx = std::max<int>(r.m_nLevel2Ultimate, 0);
    m_nRelaxIdx = std::max<int>(r.m_nRelaxDisp, 0);
    m_nConsolidationIdx = std::max<int>(r.m_nConsolidationCheck, 0);
    // A negative stored code stays -1, so no radio of the group is checked. The unary + promotes
    // the int16_t to int.
    m_nKvShortPileIdx = r.m_nKvShortPile < 0 ? -1 : +r.m_nKvShortPile;
    m_nRelaxLayerIdx = r.m_nRelaxLayer < 0 ? -1 : +r.m_nRelaxLayer;
    // Pushes the indices just set onto the radios.
    UpdateData(false);
    // The three consolidation labels are blank in the template. They are filled here with kN/m2 or
    // tf/m2 according to the design's unit system.
    const bool si = r.m_nUnitSI != 0;
    SetDlgItemText(1128, si ? "構造物構築後の粘性土層上面の鉛直応力 (kN/m2)："
                            : "構造物構築後の粘性土層上面の鉛直応力 (tf/m2)：");
    SetDlgItemText(1135, si ? "構造物構築前の粘性土層上面の鉛直応力 σz (kN/m2)："
                            : "構造物構築前の粘性土層上面の鉛直応力 σz (tf/m2)：");
    SetDlgItemText(1130, si ? "粘性土層の圧密降伏応力 pc (kN/m2)：" : "粘性土層の圧密降伏応力 pc (tf/m2)：");
    for (int id : {1319, 2825, 2829})
        GetDlgItem(id)->SetTextColor(RGB(0, 0, 255));
    return true;
}

// D comes from PileD, so kind 7 uses the soil-cement column. The test !(spacing > 0) also catches
// zero, negative values and NaN. Example: D = 0.8 and s = 1.6 give s/D = 2, so μ = 1 − 0.2·0.5 =
// 0.9. With s = 2.0 = 2.5 D the value is not below 2.5 D, so μ = 1. With D = 0 no positive spacing
// is below 0, so the division is never reached.
double CISKihon1::GroupFactorMu(double spacing) const {
    const double D = PileD(*m_pRec);
    if (!(spacing > 0.0))
        return 1.0;
    if (spacing < 2.5 * D)
        return 1.0 - 0.2 * (2.5 - spacing / D);
    return 1.0;
}

// UpdateData(true) reads the radios first, so a 緩和する that is checked on screen is seen. When
// relaxation no longer applies, that choice is turned back to 緩和しない on screen and in the record.
// The inner layer and percent controls follow the record's m_nRelaxDisp, not the page index.
void CISKihon1::EnableRelaxControls() {
    CDesignRecord& r = *m_pRec;
    const bool applies = r.CanRelaxDisplacementLimit() == 1;
    EnableControls({1131, 1032, 1034}, applies);
    UpdateData(true);
    if (!applies && m_nRelaxIdx == 1) {
        m_nRelaxIdx = 0;
        UpdateData(false);
        r.m_nRelaxDisp = 0;
    }
    EnableControls({1132, 1035, 1036, 1133, kRelaxPercent}, applies && r.m_nRelaxDisp == 1);
}

// Any bearing type above 1 (摩擦杭 or 支持杭と同等の摩擦杭) greys out and blanks the required-embedment edit.
// This matches the note that only 支持杭 gets the embedment calculation. For 支持杭 the value is shown
// in 0..99 with three decimals.
void CISKihon1::ShowRequiredEmbedment() {
    CDesignRecord& r = *m_pRec;
    if (r.m_nBearingType > 1) {
        EnableControls({1227, 1279, kRequiredEmbed}, false);
        GetDlgItem(kRequiredEmbed)->SetWindowText("");
    } else {
        EnableControls({1227, 1279, kRequiredEmbed}, true);
        ShowEditValue(GetDlgItem(kRequiredEmbed), ZEKO_FIELD(r.m_dRequiredEmbedment), 0.0, 99.0, "%2.3f");
    }
}

// The axis spacing follows the group-effect switch. The perpendicular spacing is enabled only for
// structure 0 with a pier. When the effect is off, both edits are blanked and the rest is skipped.
void CISKihon1::ShowGroupEffect() {
    CDesignRecord& r = *m_pRec;
    const bool on = r.m_nGroupEffect != 0;
    const bool pier = r.m_nStructure == 0 && r.m_nPier == 1;
    EnableControls({1122, 1121, kMuAxis}, on);
    EnableControls({1280, kMuPerp}, on && pier);
    if (!on) {
        GetDlgItem(kMuAxis)->SetWindowText("");
        GetDlgItem(kMuPerp)->SetWindowText("");
        return;
    }
    // A spacing is copied only when it has not been entered, so a value the engineer typed is
    // kept. The slope direction decides whether the axis spacing or the perpendicular spacing is
    // filled.
    if (r.m_nLengthMode != 0) {
        // A different-length design takes the pile spacing of the pile conditions.
        if (r.m_nSlopeDir == 0 && !IsEntered(r.m_dMuSpacingAxis) && IsEntered(r.m_dGroupSpacingAxis))
            r.m_dMuSpacingAxis = r.m_dGroupSpacingAxis;
        if (r.m_nSlopeDir == 1 && (r.m_nStructure == 1 || r.m_nPier == 1) && !IsEntered(r.m_dMuSpacingPerp) &&
            IsEntered(r.m_dGroupSpacingPerp))
            r.m_dMuSpacingPerp = r.m_dGroupSpacingPerp;
    }
    ShowEditValue(GetDlgItem(kMuAxis), ZEKO_FIELD(r.m_dMuSpacingAxis), 0.1, 99.0, "%2.3f");
    if (pier)
        ShowEditValue(GetDlgItem(kMuPerp), ZEKO_FIELD(r.m_dMuSpacingPerp), 0.1, 99.0, "%2.3f");
    else
        GetDlgItem(kMuPerp)->SetWindowText("");
}

// Works from the page index rather than the record. The three values are shown only when the check
// is on. When it is off the edits are greyed but keep their text.
void CISKihon1::EnableConsolidation() {
    CDesignRecord& r = *m_pRec;
    const bool on = m_nConsolidationIdx == 1;
    EnableControls({1128, kStressAfter, 1135, kStressBefore, 1130, kYieldStress}, on);
    if (on) {
        ShowEditValue(GetDlgItem(kStressAfter), ZEKO_FIELD(r.m_dStressAfter), 0.0, 99999.99, "%5.2f");
        ShowEditValue(GetDlgItem(kStressBefore), ZEKO_FIELD(r.m_dStressBefore), 0.0, 99999.99, "%5.2f");
        ShowEditValue(GetDlgItem(kYieldStress), ZEKO_FIELD(r.m_dYieldStress), 0.0, 99999.99, "%5.2f");
    }
}

// Every dependent control is refreshed from the record each time the page is shown, because other
// pages can change the structure, the length mode, the pile length or the kv mode. A wall
// (structure 1) relabels the spacings as 断面/延長 directions.
bool CISKihon1::OnSetActive() {
    if (m_pRec == nullptr)
        return CISCom::OnSetActive();
    CDesignRecord& r = *m_pRec;
    const bool wall = r.m_nStructure == 1;
    SetDlgItemText(1121, wall ? "断面方向 (ｍ)：" : "橋軸方向 (ｍ)：");
    SetDlgItemText(1280, wall ? "延長方向 (ｍ)：" : "直角方向 (ｍ)：");
    ShowRequiredEmbedment();
    ShowEditValue(GetDlgItem(kFootingDepth), ZEKO_FIELD(r.m_dFootingDepth), 0.0, 99.0, "%2.3f");
    ShowEditValue(GetDlgItem(kSeismicBase), ZEKO_FIELD(r.m_dSeismicBaseDepth), 0.0, 99.0, "%2.3f");
    ShowGroupEffect();
    ShowEditValue(GetDlgItem(kRelaxPercent), ZEKO_FIELD(r.m_dRelaxPercent), 0.0, 99.0, "%2.1f");
    EnableRelaxControls();
    EnableConsolidation();
    // The short-pile choice is asked exactly when the completeness check demands it.
    const bool shortPile = r.m_dBearingPileLength < 10.0 * PileD(r) && r.m_nKvFactorMode == 0;
    EnableControls({1125, 1138, 1139}, shortPile);
    return CISCom::OnSetActive();
}

// Clicking the radio that is already checked, or an index outside 1..7, returns before anything
// changes, so the section is recalculated only on a real change of kind.
void CISKihon1::OnPileKindClicked() {
    if (m_pRec == nullptr)
        return;
    CDesignRecord& r = *m_pRec;
    UpdateData(true);
    const int kind = m_nPileKindIdx + 1;
    if (kind == r.m_nPileKind || !IsPileKind(kind))
        return;
    r.m_nPileKind = static_cast<int16_t>(kind);
    SetModified();
    // Ready-made piles take their wall from the catalogue.
    if ((kind == kPileRc || kind == kPilePhc || kind == kPileSc) && r.m_dDiameter > 0.0)
        r.m_dWallThickness = 0.0;
    RecalcPileConstants();
    // A single-length design has one slot, No. 0. A different-length design with a negative
    // m_nCurGroup copies nothing. Otherwise the design copies the row count of its slope
    // direction. Example: different length, slope direction 1 and m_nGroupRowsPerp 4 give slots
    // 0..3 the new wall, E and I.
    const int groups =
        r.m_nLengthMode == 0
            ? 1
            : (r.m_nCurGroup < 0 ? 0 : (r.m_nSlopeDir != 0 ? r.m_nGroupRowsPerp : r.m_nGroupRowsAxis));
    for (int g = 0; g < std::clamp(groups, 0, kGroupSlots); ++g) {
        r.m_aGroupWallThickness[g] = r.m_dWallThickness;
        r.m_aGroupYoungModulus[g] = r.m_dYoungModulus;
        r.m_aGroupInertia[g] = r.m_dInertia;
    }
    // A steel pipe always forces the effective-weight input on.
    if (kind == kPileSteelPipe)
        r.m_nEffWeightMode = 1;
    // The relaxation depends on the pile kind, so its controls are re-evaluated. This may also
    // turn off a relaxation that was chosen before.
    EnableRelaxControls();
    // Method 0 means no method. 基本データ(２) then checks no method radio, because it checks one only
    // for codes 1..7.
    if (r.m_nMethod != 0 && !IsMethodOfPileKind(kind, r.m_nMethod))
        r.m_nMethod = 0;
}

// The safety factors below are reset on every click, even when the type is unchanged.
void CISKihon1::OnBearingTypeClicked() {
    if (m_pRec == nullptr)
        return;
    CDesignRecord& r = *m_pRec;
    UpdateData(true);
    if (m_nBearingTypeIdx + 1 != r.m_nBearingType) {
        r.m_nBearingType = static_cast<int16_t>(m_nBearingTypeIdx + 1);
        SetModified();
    }
    ShowRequiredEmbedment();
    // For 支持杭 whose depths are given but whose required embedment is missing, this page's
    // completeness bit is cleared. The design then counts as incomplete until the embedment is
    // entered.
    if (r.m_nBearingType == 1 && IsEntered(r.m_dFootingDepth) && IsEntered(r.m_dSeismicBaseDepth) &&
        !IsEntered(r.m_dRequiredEmbedment))
        r.m_nSijiStatus = static_cast<int16_t>(r.m_nSijiStatus & ~kSijiKihon1);
    const bool friction = r.m_nBearingType == 2;
    // Example: 摩擦杭 gives push factors 4.0 and 3.0, while 支持杭 and its equivalent give 3.0 and 2.0.
    // Pull factors are always 6.0 and 3.0. These are the same fallbacks that 基本データ(２) applies.
    r.m_dSafetyPushNormal = friction ? 4.0 : 3.0;
    r.m_dSafetyPushSeismic = friction ? 3.0 : 2.0;
    r.m_dSafetyPullNormal = 6.0;
    r.m_dSafetyPullSeismic = 3.0;
}

void CISKihon1::OnNegFrictionClicked() {
    if (m_pRec == nullptr)
        return;
    UpdateData(true);
    if (m_nNegFrictionIdx + 1 == m_pRec->m_nNegFriction)
        return;
    m_pRec->m_nNegFriction = static_cast<int16_t>(m_nNegFrictionIdx + 1);
    SetModified();
    // The sheet is told to rebuild its pages, so the negative-friction pages appear or disappear
    // with this choice.
    NotifySheet(kTemplate, kNotifyRebuildPages);
}

void CISKihon1::OnGroupEffectClicked() {
    if (m_pRec == nullptr)
        return;
    CDesignRecord& r = *m_pRec;
    UpdateData(true);
    if (m_nGroupEffectIdx == r.m_nGroupEffect)
        return;
    r.m_nGroupEffect = static_cast<int16_t>(m_nGroupEffectIdx);
    // ShowGroupEffect runs before the loop because in a different-length design it may first copy
    // the pile-condition spacings. The μ values below are then computed from those spacings.
    ShowGroupEffect();
    // Turning the effect on fills μ for every stratum. Turning it off leaves the stored μ values
    // as they are. The perpendicular μ is filled only for a wall or a pier.
    if (r.m_nGroupEffect != 0) {
        const int strata = std::clamp<int>(r.m_nStrataCount, 0, kGroupSlots);
        const bool perp = r.m_nStructure == 1 || r.m_nPier == 1;
        for (int i = 0; i < strata; ++i) {
            r.m_aStrataMuAxis[i] = GroupFactorMu(r.m_dMuSpacingAxis);
            if (perp)
                r.m_aStrataMuPerp[i] = GroupFactorMu(r.m_dMuSpacingPerp);
        }
    }
    SetModified();
}

void CISKihon1::OnLevel2Clicked() {
    if (m_pRec == nullptr)
        return;
    UpdateData(true);
    if (m_nLevel2Idx != m_pRec->m_nLevel2Ultimate) {
        m_pRec->m_nLevel2Ultimate = static_cast<int16_t>(m_nLevel2Idx);
        SetModified();
    }
}

void CISKihon1::OnKvShortPileClicked() {
    if (m_pRec == nullptr)
        return;
    UpdateData(true);
    if (m_nKvShortPileIdx != m_pRec->m_nKvShortPile) {
        m_pRec->m_nKvShortPile = static_cast<int16_t>(m_nKvShortPileIdx);
        SetModified();
    }
}

// After the change, EnableRelaxControls may still switch the choice back if relaxation does not
// apply. CalcDiameterDefaults is rerun after every relaxation change; it is also rerun after the
// layer and percent edits.
void CISKihon1::OnRelaxClicked() {
    if (m_pRec == nullptr)
        return;
    UpdateData(true);
    if (m_nRelaxIdx != m_pRec->m_nRelaxDisp) {
        m_pRec->m_nRelaxDisp = static_cast<int16_t>(m_nRelaxIdx);
        SetModified();
        EnableRelaxControls();
        m_pRec->CalcDiameterDefaults();
    }
}

void CISKihon1::OnRelaxLayerClicked() {
    if (m_pRec == nullptr)
        return;
    UpdateData(true);
    if (m_nRelaxLayerIdx != m_pRec->m_nRelaxLayer) {
        m_pRec->m_nRelaxLayer = static_cast<int16_t>(m_nRelaxLayerIdx);
        SetModified();
        m_pRec->CalcDiameterDefaults();
    }
}

void CISKihon1::OnConsolidationClicked() {
    if (m_pRec == nullptr)
        return;
    UpdateData(true);
    if (m_nConsolidationIdx != m_pRec->m_nConsolidationCheck) {
        m_pRec->m_nConsolidationCheck = static_cast<int16_t>(m_nConsolidationIdx);
        EnableConsolidation();
        SetModified();
    }
}

// The edit is left-aligned while it is being typed in. OnKillFocusEdit right-aligns it again.
void CISKihon1::OnSetFocusEdit(UINT id) {
    SetEditLeftAligned(GetDlgItem(static_cast<int>(id)));
}

// The filter runs only for the focused edit with this id on this page. Text that the page sets
// itself with SetWindowText on an edit without focus is not filtered.
void CISKihon1::OnUpdateEdit(UINT id) {
    CWnd* focus = GetFocus();
    if (focus != nullptr && focus->GetDlgCtrlID() == static_cast<int>(id) && focus->GetParent() == this)
        FilterNumericEdit(dynamic_cast<CEdit*>(focus));
}

// The case of each edit reads it with its own upper and lower limits and format. SetModified
// follows a successful read, which the case's if treats as a change to the stored value.
void CISKihon1::OnKillFocusEdit(UINT id) {
    CWnd* edit = GetDlgItem(static_cast<int>(id));
    if (m_pRec == nullptr || edit == nullptr)
        return;
    CDesignRecord& r = *m_pRec;
    switch (id) {
    case kFootingDepth:
        if (ReadEditValue(edit, ZEKO_FIELD(r.m_dFootingDepth), 99.0, 0.0, "%2.3f", "0.000")) {
            // The friction layers start at the depth where the pile enters the ground, so a new
            // footing depth rebuilds them when the negative-friction type is 2.
            if (r.m_nNegFrictionType == 2)
                BuildFrictionLayers(m_pRec);
            SetModified();
        }
        break;
    case kRequiredEmbed:
        if (ReadEditValue(edit, ZEKO_FIELD(r.m_dRequiredEmbedment), 99.0, 0.0, "%2.3f", ""))
            SetModified();
        break;
    case kSeismicBase:
        if (ReadEditValue(edit, ZEKO_FIELD(r.m_dSeismicBaseDepth), 99.0, 0.0, "%2.3f", "0.000"))
            SetModified();
        break;
    case kMuAxis:
    case kMuPerp: {
        const bool axis = id == kMuAxis;
        const DoubleField spacing = axis ? ZEKO_FIELD(r.m_dMuSpacingAxis) : ZEKO_FIELD(r.m_dMuSpacingPerp);
        if (ReadEditValue(edit, spacing, 99.0, 0.1, "%2.3f", "0.000")) {
            // The new spacing's μ replaces the axis or the perpendicular μ of every stratum, up to
            // 30. Example: with D = 0.8, a spacing of 1.6 puts 0.9 in each row.
            const double mu = GroupFactorMu(spacing.Get());
            const int strata = std::clamp<int>(r.m_nStrataCount, 0, kGroupSlots);
            for (int i = 0; i < strata; ++i) {
                if (axis)
                    r.m_aStrataMuAxis[i] = mu;
                else
                    r.m_aStrataMuPerp[i] = mu;
            }
        }
        SetModified();
        break;
    }
    case kRelaxPercent:
        if (ReadEditValue(edit, ZEKO_FIELD(r.m_dRelaxPercent), 99.0, 0.0, "%2.1f", "00.0")) {
            SetModified();
            // The displacement percent is another input that the diameter defaults are recomputed
            // from.
            r.CalcDiameterDefaults();
        }
        break;
    case kStressAfter:
        if (ReadEditValue(edit, ZEKO_FIELD(r.m_dStressAfter), 99999.99, 0.0, "%5.2f", "0.000"))
            SetModified();
        break;
    case kStressBefore:
        if (ReadEditValue(edit, ZEKO_FIELD(r.m_dStressBefore), 99999.99, 0.0, "%5.2f", "0.000"))
            SetModified();
        break;
    case kYieldStress:
        if (ReadEditValue(edit, ZEKO_FIELD(r.m_dYieldStress), 99999.99, 0.0, "%5.2f", "0.000"))
            SetModified();
        break;
    default:
        // Ids without a case return here and are not right-aligned.
        return;
    }
    SetEditRightAligned(edit);
}

// All indices are written back whether or not a radio was clicked, with +1 for the 1-based codes.
// A group with no radio checked writes 0 or -1.
bool CISKihon1::OnKillActive() {
    if (m_pRec != nullptr) {
        CDesignRecord& r = *m_pRec;
        UpdateData(true);
        r.m_nBearingType = static_cast<int16_t>(m_nBearingTypeIdx + 1);
        r.m_nPileKind = static_cast<int16_t>(m_nPileKindIdx + 1);
        r.m_nNegFriction = static_cast<int16_t>(m_nNegFrictionIdx + 1);
        r.m_nGroupEffect = static_cast<int16_t>(m_nGroupEffectIdx);
        r.m_nLevel2Ultimate = static_cast<int16_t>(m_nLevel2Idx);
        r.m_nKvShortPile = static_cast<int16_t>(m_nKvShortPileIdx);
        // A cast-in-place pile that was left on bearing method 2 is set to method 1.
        if (r.m_nPileKind == kPileCastInPlace && r.m_nBearingMethod == 2)
            r.m_nBearingMethod = 1;
        const int kind = r.m_nPileKind;
        // The relaxation choice is stored only for these four kinds. Its layer is stored only when
        // relaxation is chosen.
        if (kind == kPileSteelPipe || kind == kPilePhc || kind == kPileSc || kind == kPileSoilCement) {
            r.m_nRelaxDisp = static_cast<int16_t>(m_nRelaxIdx);
            if (m_nRelaxIdx == 1)
                r.m_nRelaxLayer = static_cast<int16_t>(m_nRelaxLayerIdx);
        }
        r.m_nConsolidationCheck = static_cast<int16_t>(m_nConsolidationIdx);
        // The page's completeness bit is recomputed from the record just written, before the page
        // is left.
        CheckInput(m_pRec);
    }
    return CISCom::OnKillActive();
}

} // namespace zeko
