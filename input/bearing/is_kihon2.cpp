// The page 基本データ(２): template, data exchange, the method table and handlers.
#include "input/bearing/is_kihon2.hpp"

#include "input/framework/edit_helpers.hpp"
#include "platform/services.hpp"
#include "record/design_record.hpp"

#include <algorithm>

namespace zeko {

namespace {

// Template id of this page, handed to the base through the constructor.
constexpr int kTemplate = 1002;
// The method radios in the order of the method codes 1..7.
constexpr int kMethodRadios[] = {1050, 1060, 1062, 1051, 1061, 1063, 1064};
// The safety-factor, converted-embedment and γ edits. Each one gets the focus, update and
// kill-focus handlers.
constexpr int kPushNormal = 1129, kPushSeismic = 1130, kPullNormal = 1131, kPullSeismic = 1132;
constexpr int kConvEmbed = 1140, kGamma = 1133;
// Row count of m_aStrata that is cleared when the E0 method changes.
constexpr int kStrataRows = 30;

// The method radios each pile kind leaves disabled (kind 0: a design without a pile kind).
struct KindMethods {
    int kind;
    std::initializer_list<int> disabled;
};
const KindMethods kDisabledMethods[] = {
    {0, {1060, 1062, 1051, 1061, 1063, 1064}},
    {1, {1062, 1061, 1063}},
    {2, {1060, 1062, 1063, 1064}},
    {3, {1060, 1062, 1063, 1064}},
    {4, {1050, 1051, 1060, 1061, 1063, 1064}},
    {5, {1051, 1060, 1061, 1062, 1063, 1064}},
    {6, {1060, 1062, 1063, 1064}},
    {7, {1050, 1051, 1060, 1061, 1062, 1064}},
};

const DialogTemplate& Kihon2Template() {
    using namespace dlg;
    static const DialogTemplate t{
        kTemplate,
        "基本データ(２)",
        {0, 0, 379, 286},
        "ＭＳ Ｐゴシック",
        9,
        {
            GroupBox(1035, "施工法", {7, 4, 150, 98},
                     {Radio(1050, "打込み杭工法(打撃)", {15, 16, 136, 10}).Group().TabStop(),
                      Radio(1060, "打込み杭工法(バイブロハンマ)", {15, 28, 136, 10}),
                      Radio(1062, "場所打ち杭工法", {15, 40, 136, 10}),
                      Radio(1051, "中掘り杭工法", {15, 52, 136, 10}),
                      Radio(1061, "プレボーリング杭工法", {15, 64, 136, 10}),
                      Radio(1063, "鋼管ソイルセメント杭工法", {15, 76, 136, 10}),
                      Radio(1064, "回転杭工法", {15, 88, 136, 10})}),
            GroupBox(1254, "杭の先端処理方法", {7, 105, 150, 50},
                     {Radio(1142, "最終打撃方式", {15, 117, 136, 10}).Group().TabStop(),
                      Radio(1143, "セメントミルク噴出攪拌方式", {15, 129, 136, 10}),
                      Radio(1144, "コンクリート打設方式", {15, 141, 136, 10})}),
            GroupBox(1053, "地盤の変形係数の求め方", {164, 4, 208, 38},
                     {Radio(1052, "平板載荷試験", {172, 16, 90, 10}).Group().TabStop(),
                      Radio(1126, "ボーリング孔内試験", {268, 16, 100, 10}),
                      Radio(1127, "一軸、三軸圧縮試験", {172, 28, 90, 10}),
                      Radio(1128, "Ｎ値より推定", {268, 28, 100, 10})}),
            GroupBox(1225, "回転杭工法の計算方法", {164, 45, 208, 26},
                     {Radio(1032, "道路橋示方書Ⅳ(H24.3)", {172, 57, 96, 10}).Group().TabStop(),
                      Radio(1033, "杭基礎設計便覧(H19.1)", {270, 57, 98, 10})}),
            GroupBox(
                1284, "安　全　率", {164, 74, 208, 62},
                {Static(1285, "許容押し込み支持力", {172, 86, 76, 10}),
                 Static(1289, "常　 時", {250, 86, 30, 10}), Edit(kPushNormal, {318, 84, 46, 12}).Right(),
                 Static(1286, "〃", {172, 98, 76, 10}), Static(1290, "レベル１地震時", {250, 98, 60, 10}),
                 Edit(kPushSeismic, {318, 96, 46, 12}).Right(),
                 Static(1287, "許容引き抜き力", {172, 110, 76, 10}),
                 Static(1291, "常　 時", {250, 110, 30, 10}), Edit(kPullNormal, {318, 108, 46, 12}).Right(),
                 Static(1288, "〃", {172, 122, 76, 10}), Static(1292, "レベル１地震時", {250, 122, 60, 10}),
                 Edit(kPullSeismic, {318, 120, 46, 12}).Right()}),
            GroupBox(
                1141, "許容押し込み支持力における安全率補正係数", {164, 140, 208, 26},
                {Static(1293, "補正係数 γ", {172, 152, 60, 10}), Edit(kGamma, {318, 150, 46, 12}).Right()}),
            GroupBox(1137, "支持層の換算根入れ深さ", {7, 158, 150, 52},
                     {Radio(1138, "支持層が明確", {15, 170, 136, 10}).Group().TabStop(),
                      Radio(1139, "支持層が明確でない", {15, 182, 136, 10}),
                      Static(1281, "支持層の換算根入れ深さ (ｍ)：", {15, 196, 100, 10}),
                      Edit(kConvEmbed, {115, 194, 38, 12}).Right()}),
            GroupBox(1228, "1/βの範囲の周面摩擦力", {164, 169, 208, 26},
                     {Radio(1039, "考慮しない", {172, 181, 90, 10}).Group().TabStop(),
                      Radio(2641, "考慮する", {268, 181, 90, 10})}),
            GroupBox(1229, "押込み支持力計算時の杭先端から1Dの範囲の周面摩擦力", {164, 198, 208, 26},
                     {Radio(1040, "考慮しない", {172, 210, 90, 10}).Group().TabStop(),
                      Radio(2642, "考慮する", {268, 210, 90, 10})}),
            Static(
                1319,
                "・支持層が明確な場合は自動計算を行います。明確でない場合は、支持層への換算根入れ深さを入力",
                {7, 228, 365, 10}),
            Static(2825, "　してください。", {7, 239, 365, 10}),
            Static(
                2828,
                "・L/D<10の場合はL/D=10の補正係数aを使用します。変更する場合は「入力値使用」を選択してaを入力",
                {7, 252, 365, 10}),
            Static(2829, "　してください。", {7, 263, 365, 10}),
        },
    };
    return t;
}

} // namespace

// Example: a steel pipe with 打撃 (1) gives 2. A steel pipe with 中掘り (4) and tip treatment 1
// (最終打撃方式) also gives 2. A cast-in-place pile gives 3. Every other combination gives 1. It runs
// after each change of method or tip treatment.
int CISKihon2::DefaultBearingMethod(const CDesignRecord& r) {
    if (r.m_nPileKind == kPileSteelPipe && (r.m_nMethod == 1 || (r.m_nMethod == 4 && r.m_nTipTreatment == 1)))
        return 2;
    if (r.m_nPileKind == kPileCastInPlace)
        return 3;
    return 1;
}

CISKihon2::CISKihon2() : CISCom(kTemplate) {
    SetTemplate(&Kihon2Template());
}

// The map is built in a lambda because the non-consecutive method radios need a loop. 1052 is
// registered alone because the other E0 radios are 1126..1128. Every numeric edit gets the same
// three handlers.
const MessageMap* CISKihon2::GetMessageMap() const {
    static const MessageMap map = [] {
        MessageMapBuilder<CISKihon2> b(CISCom::ClassMessageMap());
        for (int id : kMethodRadios)
            b.Command(id, &CISKihon2::OnMethodClicked);
        b.CommandRange(1142, 1144, &CISKihon2::OnTipTreatmentClicked)
            .Command(1052, &CISKihon2::OnE0MethodClicked)
            .CommandRange(1126, 1128, &CISKihon2::OnE0MethodClicked)
            .CommandRange(1138, 1139, &CISKihon2::OnBearingLayerClicked)
            .CommandRange(1032, 1033, &CISKihon2::OnRotaryMethodClicked)
            .Command(1039, &CISKihon2::OnBetaFrictionClicked)
            .Command(2641, &CISKihon2::OnBetaFrictionClicked)
            .Command(1040, &CISKihon2::OnTipFrictionClicked)
            .Command(2642, &CISKihon2::OnTipFrictionClicked);
        for (int id : {kPushNormal, kPushSeismic, kPullNormal, kPullSeismic, kConvEmbed, kGamma}) {
            b.ControlRange(EN_SETFOCUS, id, id, &CISKihon2::OnSetFocusEdit);
            b.ControlRange(EN_UPDATE, id, id, &CISKihon2::OnNumericUpdate);
            b.ControlRange(EN_KILLFOCUS, id, id, &CISKihon2::OnKillFocusEdit);
        }
        return b.Build();
    }();
    return &map;
}

void CISKihon2::DoDataExchange(CDataExchange* pDX) {
    DDX_Radio(pDX, 1050, m_nMethodIdx);
    DDX_Radio(pDX, 1052, m_nE0MethodIdx);
    DDX_Radio(pDX, 1138, m_nBearingLayerIdx);
    DDX_Radio(pDX, 1032, m_nRotaryIdx);
    DDX_Radio(pDX, 1039, m_nBetaFrictionIdx);
    DDX_Radio(pDX, 1040, m_nTipFrictionIdx);
    DDX_Radio(pDX, 1142, m_nTipTreatmentIdx);
}

// Method, E0 method and tip treatment are stored 1-based, so std::max turns an unset 0 into the
// first radio. The rotary method and both friction choices are stored 0-based and used as they
// are.
bool CISKihon2::OnInitDialog() {
    CISCom::OnInitDialog();
    SetModified(false);
    if (m_pRec == nullptr)
        return true;
    const CDesignRecord& r = *m_pRec;
    m_nMethodIdx = std::max(r.m_nMethod - 1, 0);
    m_nE0MethodIdx = std::max(r.m_nE0Method - 1, 0);
    m_nRotaryIdx = r.m_nRotaryMethod;
    m_nBetaFrictionIdx = r.m_nBetaFriction;
    m_nTipFrictionIdx = r.m_nTipFriction1D;
    m_nTipTreatmentIdx = std::max(r.m_nTipTreatment - 1, 0);
    UpdateData(false);
    for (int id : {1319, 2825, 2828, 2829})
        GetDlgItem(id)->SetTextColor(RGB(0, 0, 255));
    return true;
}

// This only disables radios. Callers first enable all seven radios so that a kind chosen earlier
// does not leave extra radios grey. A kind outside 1..7 uses row 0, which leaves only 打撃. A
// friction-type bearing also loses 中掘り. A steel pipe that is not 支持杭 also loses 回転.
void CISKihon2::ApplyMethodAvailability() {
    const CDesignRecord& r = *m_pRec;
    const int kind = IsPileKind(r.m_nPileKind) ? +r.m_nPileKind : 0;
    for (const KindMethods& row : kDisabledMethods) {
        if (row.kind != kind)
            continue;
        for (int id : row.disabled)
            GetDlgItem(id)->EnableWindow(false);
    }
    if (r.m_nBearingType == 2 || r.m_nBearingType == 3)
        GetDlgItem(1051)->EnableWindow(false);
    if (kind == kPileSteelPipe && r.m_nBearingType != 1)
        GetDlgItem(1064)->EnableWindow(false);
}

// The two radios are checked straight from the record with SetCheck rather than through DDX. The
// converted-depth edit is enabled only for 支持層が明確でない. When the whole group is off, that edit is
// greyed as well.
void CISKihon2::EnableConvertedEmbedment(bool enable) {
    CDesignRecord& r = *m_pRec;
    EnableControls({1137, 1138, 1139}, enable);
    if (!enable) {
        EnableControls({1281, kConvEmbed}, false);
        return;
    }
    m_nBearingLayerIdx = r.m_nBearingLayerUnclear != 0 ? 1 : 0;
    GetDlgItem(1138)->SetCheck(m_nBearingLayerIdx == 0);
    GetDlgItem(1139)->SetCheck(m_nBearingLayerIdx == 1);
    const bool unclear = m_nBearingLayerIdx == 1;
    EnableControls({1281, kConvEmbed}, unclear);
    if (unclear)
        ShowEditValue(GetDlgItem(kConvEmbed), ZEKO_FIELD(r.m_dConvEmbedDepth), 0.0, 99.0, "%2.3f");
}

// Example: 中掘り (4) with 最終打撃方式 (t = 1) enables the converted embedment, the same as the driven
// methods 1 and 2. A steel pipe with 回転 (7) enables the rotary calculation choice. 1/β friction
// belongs to プレボーリング (5) only. The tip-1D friction needs method 3..6 and 支持杭.
void CISKihon2::RefreshDependentGroups() {
    const CDesignRecord& r = *m_pRec;
    const int m = r.m_nMethod, k = r.m_nPileKind, s = r.m_nBearingType, t = r.m_nTipTreatment;
    EnableConvertedEmbedment(m == 1 || m == 2 || (m == 4 && t == 1));
    EnableControls({1225, 1032, 1033}, k == kPileSteelPipe && m == 7);
    EnableControls({1228, 1039, 2641}, m == 5);
    EnableControls({1229, 1040, 2642}, (m == 3 || m == 4 || m == 5 || m == 6) && s == 1);
    EnableControls({1254, 1142, 1143, 1144}, m == 4);
}

// All method radios are unchecked and re-enabled, the kind's limits are applied, and only then is
// the record's method checked. A method of 0, for example one cleared by 基本データ(１), leaves none
// checked. If UpdateData fails, activation stops.
bool CISKihon2::OnSetActive() {
    if (m_pRec == nullptr)
        return CISCom::OnSetActive();
    CDesignRecord& r = *m_pRec;
    if (r.m_nPileKind == 0) {
        MessageBeep(MB_OK);
        SetStatusText("基本データ(1)を入力して下さい");
    }
    for (int id : kMethodRadios) {
        GetDlgItem(id)->SetCheck(0);
        GetDlgItem(id)->EnableWindow(true);
    }
    ApplyMethodAvailability();
    if (r.m_nMethod >= 1 && r.m_nMethod <= 7) {
        m_nMethodIdx = r.m_nMethod - 1;
        GetDlgItem(kMethodRadios[m_nMethodIdx])->SetCheck(1);
    }
    if (!UpdateData(true))
        return false;

    // Safety factors the engineer has not given (or that cannot be right) take the defaults of
    // the bearing form.
    if (r.m_nBearingType >= 1 && r.m_nBearingType <= 3) {
        const bool friction = r.m_nBearingType == 2;
        const struct {
            DoubleField field;
            double fallback;
        } defaults[] = {{ZEKO_FIELD(r.m_dSafetyPushNormal), friction ? 4.0 : 3.0},
                        {ZEKO_FIELD(r.m_dSafetyPushSeismic), friction ? 3.0 : 2.0},
                        {ZEKO_FIELD(r.m_dSafetyPullNormal), 6.0},
                        {ZEKO_FIELD(r.m_dSafetyPullSeismic), 3.0}};
        for (const auto& d : defaults) {
            if (!InRange(d.field.Get(), 0.1, 999.0))
                d.field.Set(d.fallback);
        }
    }

    // Without a valid pile kind, the methods, safety factors, E0 method and γ are greyed, and the
    // values are not shown.
    const bool kind = IsPileKind(r.m_nPileKind);
    EnableControls({1035, kPushNormal, kPushSeismic, kPullNormal, kPullSeismic, 1284, 1285, 1286, 1287, 1288,
                    1053, 1052, 1126, 1127, 1128, kGamma},
                   kind);
    if (!kind) {
        EnableControls({1225, 1032, 1033}, false);
    } else {
        ShowEditValue(GetDlgItem(kPushNormal), ZEKO_FIELD(r.m_dSafetyPushNormal), 0.1, 999.0, "%3.3f");
        ShowEditValue(GetDlgItem(kPushSeismic), ZEKO_FIELD(r.m_dSafetyPushSeismic), 0.1, 999.0, "%3.3f");
        ShowEditValue(GetDlgItem(kPullNormal), ZEKO_FIELD(r.m_dSafetyPullNormal), 0.1, 999.0, "%3.3f");
        ShowEditValue(GetDlgItem(kPullSeismic), ZEKO_FIELD(r.m_dSafetyPullSeismic), 0.1, 999.0, "%3.3f");
        ShowEditValue(GetDlgItem(kGamma), ZEKO_FIELD(r.m_dSafetyGamma), 0.01, 99.99, "%3.1f");
    }
    RefreshDependentGroups();
    if (!kind)
        EnableControls({1225, 1032, 1033}, false);
    return CISCom::OnSetActive();
}

// The index is saved before UpdateData, because a click that leaves no radio checked reads -1.
// Availability is re-applied first, so the radios are right even when the method is unchanged. A
// real change resets the bearing method to its default and refreshes the dependent groups.
void CISKihon2::OnMethodClicked() {
    if (m_pRec == nullptr)
        return;
    CDesignRecord& r = *m_pRec;
    const int remembered = m_nMethodIdx;
    UpdateData(true);
    if (m_nMethodIdx < 0)
        m_nMethodIdx = remembered;
    for (int id : kMethodRadios)
        GetDlgItem(id)->EnableWindow(true);
    ApplyMethodAvailability();
    if (m_nMethodIdx < 0 || r.m_nMethod == m_nMethodIdx + 1)
        return;
    r.m_nMethod = static_cast<int16_t>(m_nMethodIdx + 1);
    SetModified();
    r.m_nBearingMethod = static_cast<int16_t>(DefaultBearingMethod(r));
    RefreshDependentGroups();
}

// The tip treatment is part of DefaultBearingMethod and of the converted-embedment condition, so
// both are refreshed after a change.
void CISKihon2::OnTipTreatmentClicked() {
    if (m_pRec == nullptr)
        return;
    CDesignRecord& r = *m_pRec;
    UpdateData(true);
    if (m_nTipTreatmentIdx < 0 || r.m_nTipTreatment == m_nTipTreatmentIdx + 1)
        return;
    r.m_nTipTreatment = static_cast<int16_t>(m_nTipTreatmentIdx + 1);
    SetModified();
    r.m_nBearingMethod = static_cast<int16_t>(DefaultBearingMethod(r));
    RefreshDependentGroups();
}

void CISKihon2::OnE0MethodClicked() {
    if (m_pRec == nullptr)
        return;
    CDesignRecord& r = *m_pRec;
    UpdateData(true);
    if (m_nE0MethodIdx < 0 || r.m_nE0Method == m_nE0MethodIdx + 1)
        return;
    r.m_nE0Method = static_cast<int16_t>(m_nE0MethodIdx + 1);
    SetModified();
    // The strata page asks for E0 again in the new way (unless it comes from the N values).
    for (int i = 0; i < kStrataRows; ++i)
        r.m_aStrata[i].dE0 = 0.0;
}

// The converted-depth edit follows the new choice straight away. The value is shown only when the
// bearing layer is unclear.
void CISKihon2::OnBearingLayerClicked() {
    if (m_pRec == nullptr)
        return;
    CDesignRecord& r = *m_pRec;
    UpdateData(true);
    if (m_nBearingLayerIdx < 0 || r.m_nBearingLayerUnclear == m_nBearingLayerIdx)
        return;
    r.m_nBearingLayerUnclear = static_cast<int16_t>(m_nBearingLayerIdx);
    SetModified();
    const bool unclear = m_nBearingLayerIdx == 1;
    EnableControls({1281, kConvEmbed}, unclear);
    if (unclear)
        ShowEditValue(GetDlgItem(kConvEmbed), ZEKO_FIELD(r.m_dConvEmbedDepth), 0.0, 99.0, "%2.3f");
}

void CISKihon2::OnRotaryMethodClicked() {
    if (m_pRec == nullptr)
        return;
    UpdateData(true);
    if (m_nRotaryIdx != m_pRec->m_nRotaryMethod) {
        m_pRec->m_nRotaryMethod = static_cast<int16_t>(m_nRotaryIdx);
        SetModified();
    }
}

void CISKihon2::OnBetaFrictionClicked() {
    if (m_pRec == nullptr)
        return;
    UpdateData(true);
    if (m_nBetaFrictionIdx != m_pRec->m_nBetaFriction) {
        m_pRec->m_nBetaFriction = static_cast<int16_t>(m_nBetaFrictionIdx);
        SetModified();
    }
}

void CISKihon2::OnTipFrictionClicked() {
    if (m_pRec == nullptr)
        return;
    UpdateData(true);
    if (m_nTipFrictionIdx != m_pRec->m_nTipFriction1D) {
        m_pRec->m_nTipFriction1D = static_cast<int16_t>(m_nTipFrictionIdx);
        SetModified();
    }
}

void CISKihon2::OnSetFocusEdit(UINT id) {
    SetEditLeftAligned(GetDlgItem(static_cast<int>(id)));
}

void CISKihon2::OnNumericUpdate(UINT id) {
    CWnd* focus = GetFocus();
    if (focus != nullptr && focus->GetDlgCtrlID() == static_cast<int>(id) && focus->GetParent() == this)
        FilterNumericEdit(dynamic_cast<CEdit*>(focus));
}

// Each case uses its own upper and lower limits and format. The edit is right-aligned again for
// every id on this page, whether the value changed or not.
void CISKihon2::OnKillFocusEdit(UINT id) {
    CWnd* edit = GetDlgItem(static_cast<int>(id));
    if (m_pRec == nullptr || edit == nullptr)
        return;
    CDesignRecord& r = *m_pRec;
    bool changed = false;
    switch (id) {
    case kPushNormal:
        changed = ReadEditValue(edit, ZEKO_FIELD(r.m_dSafetyPushNormal), 999.0, 0.1, "%3.3f", "");
        break;
    case kPushSeismic:
        changed = ReadEditValue(edit, ZEKO_FIELD(r.m_dSafetyPushSeismic), 999.0, 0.1, "%3.3f", "");
        break;
    case kPullNormal:
        changed = ReadEditValue(edit, ZEKO_FIELD(r.m_dSafetyPullNormal), 999.0, 0.1, "%3.3f", "");
        break;
    case kPullSeismic:
        changed = ReadEditValue(edit, ZEKO_FIELD(r.m_dSafetyPullSeismic), 999.0, 0.1, "%3.3f", "");
        break;
    case kConvEmbed:
        changed = ReadEditValue(edit, ZEKO_FIELD(r.m_dConvEmbedDepth), 99.0, 0.0, "%2.3f", "");
        break;
    case kGamma:
        changed = ReadEditValue(edit, ZEKO_FIELD(r.m_dSafetyGamma), 99.99, 0.01, "%3.1f", "");
        break;
    default:
        return;
    }
    if (changed)
        SetModified();
    SetEditRightAligned(edit);
}

// All choices are written back on leaving. A page with no method checked stores method 0. The
// bearing-layer choice is stored only for methods 1 and 2. CheckInput then recomputes this page's
// completeness from the record.
bool CISKihon2::OnKillActive() {
    if (m_pRec != nullptr) {
        CDesignRecord& r = *m_pRec;
        UpdateData(true);
        r.m_nMethod = static_cast<int16_t>(m_nMethodIdx + 1);
        r.m_nE0Method = static_cast<int16_t>(m_nE0MethodIdx + 1);
        r.m_nBetaFriction = static_cast<int16_t>(m_nBetaFrictionIdx);
        if (r.m_nMethod == 1 || r.m_nMethod == 2)
            r.m_nBearingLayerUnclear = static_cast<int16_t>(m_nBearingLayerIdx);
        r.m_nRotaryMethod = static_cast<int16_t>(m_nRotaryIdx);
        r.m_nTipFriction1D = static_cast<int16_t>(m_nTipFrictionIdx);
        r.m_nTipTreatment = static_cast<int16_t>(m_nTipTreatmentIdx + 1);
        CheckInput(m_pRec);
    }
    return CISCom::OnKillActive();
}

} // namespace zeko
