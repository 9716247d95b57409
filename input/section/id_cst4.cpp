// The cast-in-place page: template, defaults on activation, its own reading of E and I, the shear
// defaults by concrete strength and shear method, the level-1 shear edit greyed under method 2,
// and the kept shear stresses of the kind the sheet opened with.
#include "input/section/id_cst4.hpp"

#include "input/framework/edit_helpers.hpp"
#include "input/stability/page_util.hpp"
#include "record/design_record.hpp"

#include <cmath>

namespace zeko {

using namespace section_ids;

namespace {

constexpr int kDiameter = 1031, kEmbed = 1033, kProjection = 1036, kConc = 1058;
constexpr int kTension = 1045, kTensionEq = 1046, kSpiral = 1167, kSpiralEq = 1168;
constexpr int kShearEq = 2621, kCover = 1026, kLayerGap = 1029, kStirrup = 1030;
constexpr int kShearAlone = 1043, kShearWithBars = 1044, kCentroid = 1049, kOutermost = 1050;
constexpr int kYoungUnit = 2950, kConcTitle = 2951, kShearEqUnit = 2960, kNote = 1225;

// The level-1 allowable shear of a cast-in-place pile has its own slot (record+8130) with the
// page's copy beside it; record+8020 holds the copy of the normal value.
DoubleField Level1Shear(CDesignRecord& r) {
    // The same accessor serves the kShearEq edit row and ApplyShearDefaults, so both read and
    // write one slot.
    return ZEKO_FIELD(r.m_dAllowStress2);
}

// kCover and kLayerGap carry an extra true and a factor of 10.0 that the other rows lack. kStirrup
// shows "0" when empty.
const SectionEdit kEdits[] = {
    {kDiameter, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dDiameter); }, 0.1, 9.9, "%1.4f", nullptr},
    {kEmbed, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dEmbedLength); }, 0.1, 99, "%2.3f", nullptr},
    {kProjection, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dProjection); }, 0, 99, "%2.3f", "0.000"},
    {kConc, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dConcAllow); }, 0.1, 999, "%3.3f", nullptr},
    {kTension, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dAllowTension); }, 0, 9999, "%4.1f", nullptr},
    {kTensionEq, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dAllowTensionEq); }, 0, 9999, "%4.1f", nullptr},
    {kSpiral, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dSpiralAllow); }, 0, 200, "%4.1f", "0.0"},
    {kSpiralEq, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dSpiralAllowEq); }, 0, 200, "%4.1f", "0.0"},
    {kShear, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dAllowShear); }, 0.01, 99, "%2.3f", nullptr},
    {kShearEq, Level1Shear, 0.01, 99, "%2.3f", nullptr},
    {kCover, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dBarCover); }, 0.01, 9999, "%4.1f", nullptr, true,
     10.0},
    {kLayerGap, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dRebarLayerGap); }, 0.01, 9999, "%4.1f", nullptr,
     true, 10.0},
    {kStirrup, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dStirrupPitch); }, 0, 1000, "%4.0f", "0"},
};

DialogTemplate BuildTemplate() {
    using namespace dlg;
    DialogTemplate t{CIDCst4::kTemplateId, "杭の定数", {0, 0, 379, 266}, "ＭＳ Ｐゴシック", 9, {}};
    auto& c = t.controls;
    c.push_back(Static(-1, "杭種：", {9, 8, 24, 8}));
    c.push_back(Static(-1, "場所打ち杭", {35, 8, 90, 8}));
    c.push_back(Static(-1, "杭種No.：", {270, 8, 40, 8}));
    c.push_back(ComboBox(kKindNoSelector, {312, 6, 50, 120}));

    c.push_back(GroupBox(-1, "杭の寸法", {9, 22, 178, 56}));
    int y = 34;
    AddLabeledEdits(c, 14, y, 74, 44, 52,
                    {{2650, "杭　　径　", 1087, "(ｍ)：", kDiameter},
                     {-1, "杭の根入れ長さ", -1, "(ｍ)：", kEmbed},
                     {2817, "杭の突出長", 2818, "(ｍ)：", kProjection}});
    c.push_back(GroupBox(-1, "杭の定数", {9, 82, 178, 40}));
    y = 94;
    AddLabeledEdits(c, 14, y, 74, 44, 52,
                    {{-1, "杭の弾性係数", kYoungUnit, "(kN/㎡)：", kYoung},
                     {-1, "断面２次モーメント", -1, "(m4)：", kInertia}});
    c.push_back(GroupBox(-1, "鉄筋", {9, 126, 178, 54}));
    y = 138;
    AddLabeledEdits(c, 14, y, 74, 44, 52,
                    {{-1, "鉄筋のかぶり", 2955, "(mm)：", kCover},
                     {-1, "１段目と２段目の離れ", 2956, "(mm)：", kLayerGap},
                     {-1, "スターラップ間隔", 2958, "(mm)：", kStirrup}});
    // The stress-position radios map to m_nStressPosition 1 and 2. Changing them only refreshes E
    // and I.
    c.push_back(GroupBox(1048, "鉄筋応力度の計算位置", {9, 184, 178, 26},
                         {Radio(kCentroid, "鉄筋の図心位置", {18, 196, 74, 10}).Group().TabStop(),
                          Radio(kOutermost, "最遠鉄筋位置", {100, 196, 74, 10})}));

    c.push_back(GroupBox(-1, "許容応力度", {193, 22, 177, 188}));
    c.push_back(Static(kConcTitle, "コンクリート許容圧縮応力度　(N/m㎡)：", {198, 34, 168, 8}));
    y = 44;
    AddLabeledEdits(c, 198, y, 62, 50, 52, {{-1, "常　時", 2957, "", kConc}});
    c.push_back(Static(-1, "主鉄筋の許容引張応力度（基本値）", {198, y + 2, 168, 8}));
    y += 12;
    AddLabeledEdits(c, 198, y, 62, 50, 52,
                    {{-1, "常　 時", 2952, "(N/m㎡)：", kTension},
                     {-1, "レベル１地震時", 2953, "(N/m㎡)：", kTensionEq}});
    c.push_back(Static(-1, "斜引張鉄筋の許容引張応力度（基本値）", {198, y + 2, 168, 8}));
    y += 12;
    AddLabeledEdits(c, 198, y, 62, 50, 52,
                    {{2963, "常　 時", 2964, "(N/m㎡)：", kSpiral},
                     {2678, "レベル１地震時", 2740, "(N/m㎡)：", kSpiralEq}});
    c.push_back(Static(-1, "許容せん断応力度", {198, y + 2, 168, 8}));
    y += 12;
    AddLabeledEdits(c, 198, y, 62, 50, 52,
                    {{-1, "常　 時", 2954, "(N/m㎡)：", kShear},
                     {-1, "レベル１地震時", kShearEqUnit, "(N/m㎡)：", kShearEq}});

    c.push_back(GroupBox(
        -1, "せん断応力度の考え方", {9, 214, 361, 26},
        {Radio(kShearAlone, "コンクリートのみでせん断力を負担する場合", {18, 226, 170, 10}).Group().TabStop(),
         Radio(kShearWithBars, "斜引張鉄筋と共同して負担する場合", {192, 226, 170, 10})}));

    c.push_back(Button(kRecalc, "計算実行", {9, 246, 60, 14}));
    c.push_back(Static(kNote, "※必ず計算実行ボタンを押してください。", {76, 249, 200, 8}));
    return t;
}

} // namespace

const DialogTemplate& CIDCst4::Template() {
    static const DialogTemplate t = BuildTemplate();
    return t;
}

// The frame receives only the normal and head shear pointers. The two level-1 pointers are kept on
// this page for AfterChange, and any of them may be null.
CIDCst4::CIDCst4(int* openPileKind, double* keptShear, double* keptShearEq, double* keptShearHead,
                 double* keptShearEqHead)
    : CIDCstFrame(Template(), kEdits, openPileKind, keptShear, keptShearHead), m_pKeptShearEq(keptShearEq),
      m_pKeptShearEqHead(keptShearEqHead) {}

const MessageMap* CIDCst4::ClassMessageMap() {
    static const MessageMap map = MessageMapBuilder<CIDCst4>(CIDCstFrame::ClassMessageMap())
                                      .Command(kShearAlone, &CIDCst4::OnShearMethod)
                                      .Command(kShearWithBars, &CIDCst4::OnShearMethod)
                                      .Command(kCentroid, &CIDCst4::OnStressPosition)
                                      .Command(kOutermost, &CIDCst4::OnStressPosition)
                                      .Build();
    return &map;
}

void CIDCst4::DoDataExchange(CDataExchange* pDX) {
    DDX_Radio(pDX, kShearAlone, m_nShearRadio);
    DDX_Radio(pDX, kCentroid, m_nPositionRadio);
}

// Only the pile values and the three bar spacings follow the kind No. The allowable stresses and
// radio choices stay shared by all kind Nos.
void CIDCst4::MoveKindNo(int k, bool store) {
    CDesignRecord& r = *m_pRec;
    MovePileValues(k, store);
    Move(ZEKO_FIELD(r.m_dBarCover), ZEKO_FIELD(r.m_aBarCover[k]), store);
    Move(ZEKO_FIELD(r.m_dRebarLayerGap), ZEKO_FIELD(r.m_aRebarLayerGap[k]), store);
    Move(ZEKO_FIELD(r.m_dStirrupPitch), ZEKO_FIELD(r.m_aStirrupPitch[k]), store);
}

void CIDCst4::EnableLevel1Shear() {
    // Any method other than 2 counts as concrete-alone here, including 0.
    const bool alone = m_pRec->m_nShearMethod != 2;
    EnableItems(this, {kShearEqUnit}, alone);
    // The unit label follows the method only. The edit additionally requires the first kind No.,
    // like the other shared stresses.
    EnableItems(this, {kShearEq}, alone && m_pRec->m_nCurGroup <= 0);
}

bool CIDCst4::OnSetActive() {
    if (m_pRec == nullptr)
        return CIDCstFrame::OnSetActive();
    CDesignRecord& r = *m_pRec;
    const bool si = IsSI();
    FillKindNoSelector();
    LoadKindNo(r.m_nCurGroup);
    // Both radio indexes are clamped to 0, so an unset method or position shows the first radio.
    m_nShearRadio = std::max(r.m_nShearMethod - 1, 0);
    m_nPositionRadio = std::max(r.m_nStressPosition - 1, 0);
    UpdateData(false);
    // The same defaults in both unit systems.
    if (!(r.m_dAllowTension > 0.0))
        r.m_dAllowTension = 160.0;
    if (!(r.m_dAllowTensionEq > 0.0))
        r.m_dAllowTensionEq = 200.0;
    // The default modulus 2.5e7 is written regardless of the unit system. Only the unit label
    // below changes.
    if (!(r.m_dYoungModulus > 0.0))
        r.m_dYoungModulus = 2.5e7;
    ShowAllEdits();

    SetDlgItemText(kYoungUnit, si ? "(kN/㎡)：" : "(tf/㎡)：");
    SetDlgItemText(kConcTitle,
                   si ? "コンクリート許容圧縮応力度　(N/m㎡)：" : "コンクリート許容圧縮応力度　(kgf/c㎡)：");
    for (int id : {2952, 2953, 2954, 2960})
        SetDlgItemText(id, si ? "(N/m㎡)：" : "(kgf/c㎡)：");
    // The edits hold millimetres in both unit systems.
    for (int id : {2955, 2956})
        SetDlgItemText(id, "(mm)：");

    // Kind No. 0 or below edits the shared values. Later kind Nos. see them greyed and edit only
    // per-kind values.
    const bool first = r.m_nCurGroup <= 0;
    EnableItems(this, {2650,           1087,  kDiameter, 2817,       2818,   kProjection, kShearAlone,
                       kShearWithBars, kConc, kTension,  kTensionEq, kShear, kCentroid,   kOutermost,
                       2963,           2964,  kSpiral,   2678,       2740,   kSpiralEq},
                first);
    // Called after the block above, so the level-1 shear edit follows the method as well as the
    // kind No.
    EnableLevel1Shear();
    ShowModulusAndInertia();
    return CIDCstFrame::OnSetActive();
}

void CIDCst4::BeforeEditFocus(int id) {
    // On focus the modulus is shown in full with no decimals. For example, 2.5e7 appears as
    // 25000000.
    if (id == kYoung)
        ShowEditValue(GetDlgItem(id), ZEKO_FIELD(m_pRec->m_dYoungModulus), 1.0, 1e100, "%11.0f");
}

bool CIDCst4::ReadIntegerEdit(int id) {
    if (id != kYoung && id != kInertia)
        return false;
    ReadKeptModulusOrInertia(id, "%11.0f", false);
    return true;
}

void CIDCst4::ApplyShearDefaults() {
    CDesignRecord& r = *m_pRec;
    struct Row {
        double alone, withBars, eqAlone, eqWithBars; // SI, N/mm²
        double gAlone, gWithBars;                    // gravitational, kgf/cm²
    };
    // Concrete strength 7, 8, 9, 10 N/mm² (70 .. 100 kgf/cm²).
    static constexpr Row kRows[] = {{0.22, 1.6, 0.33, 1.6, 2.2, 16.0},
                                    {0.23, 1.7, 0.35, 1.7, 2.3, 17.0},
                                    {0.24, 1.8, 0.36, 1.8, 2.4, 18.0},
                                    {0.25, 1.9, 0.37, 1.9, 2.5, 19.0}};
    const bool si = IsSI();
    // Only method 1 takes the concrete-alone column. Method 0 or 2 takes the with-bars values.
    const bool alone = r.m_nShearMethod == 1;
    // The allowable compressive stress is truncated before lookup. SI 8.4 becomes 8, which selects
    // row 1: 0.23 and 0.35 alone, 1.7 and 1.7 with bars. Gravitational values must be exactly 70,
    // 80, 90 or 100, so 85 matches no row and leaves the shear unchanged.
    if (IsEntered(r.m_dConcAllow) && std::isfinite(+r.m_dConcAllow)) {
        const double c = std::trunc(+r.m_dConcAllow);
        int row = -1;
        if (si && c >= 7.0 && c <= 10.0)
            row = static_cast<int>(c) - 7;
        else if (!si && (c == 70.0 || c == 80.0 || c == 90.0 || c == 100.0))
            row = static_cast<int>(c) / 10 - 7;
        if (row >= 0) {
            const Row& v = kRows[row];
            if (si) {
                r.m_dAllowShear = alone ? v.alone : v.withBars;
                Level1Shear(r).Set(alone ? v.eqAlone : v.eqWithBars);
            } else {
                // Gravitational designs keep their level-1 value.
                r.m_dAllowShear = alone ? v.gAlone : v.gWithBars;
            }
        }
    }
    // The head copies are made even when no row matched, so they always mirror the current normal
    // and level-1 values.
    r.m_dAllowShearHead = r.m_dAllowShear;
    r.m_dAllowShearEqHead = Level1Shear(r).Get();
    ShowEdits({kShear, kShearEq});
}

void CIDCst4::AfterChange(int id) {
    CDesignRecord& r = *m_pRec;
    // The kept values belong only to the pile kind the sheet opened with. A null pointer or
    // another kind skips them.
    const bool openKind = m_pOpenPileKind != nullptr && r.m_nPileKind == *m_pOpenPileKind;
    switch (id) {
    case kDiameter:
        // A new diameter recalculates every kind No.
        RecalcEveryKindNo(false, 0, 1, 1, 0);
        ShowModulusAndInertia();
        break;
    case kEmbed:
        RecalcAfterEmbedment();
        ShowModulusAndInertia();
        break;
    case kConc:
        // A new concrete strength overwrites both shear edits with the table values.
        ApplyShearDefaults();
        break;
    case kShear:
        // The frame kept the normal value already.
        r.m_dAllowShearHead = r.m_dAllowShear;
        // The head copy is propagated only for the opening kind.
        if (openKind && m_pKeptShearHead != nullptr)
            *m_pKeptShearHead = r.m_dAllowShearHead;
        break;
    case kShearEq:
        // The level-1 head value always follows the edit. The kept copies follow only for the
        // opening kind.
        r.m_dAllowShearEqHead = Level1Shear(r).Get();
        if (openKind) {
            if (m_pKeptShearEq != nullptr)
                *m_pKeptShearEq = Level1Shear(r).Get();
            if (m_pKeptShearEqHead != nullptr)
                *m_pKeptShearEqHead = r.m_dAllowShearEqHead;
        }
        break;
    default:
        break;
    }
}

void CIDCst4::AfterNoChange(int id) {
    if (id == kDiameter && InRange(m_pRec->m_dDiameter, 0.1, 9.9)) {
        // Leaving a valid diameter unchanged recalculates only the current kind No.
        RecalcPileConstants(0, 1, 1, 0, 0, 0);
        ShowModulusAndInertia();
    }
}

void CIDCst4::OnShearMethod() {
    if (m_pRec == nullptr || !ReadRadio(m_nShearRadio, ZEKO_FIELD(m_pRec->m_nShearMethod)))
        return;
    EnableLevel1Shear();
    // Switching method re-applies the table, so shear values typed earlier are replaced whenever
    // the strength matches a row.
    ApplyShearDefaults();
}

void CIDCst4::OnStressPosition() {
    if (m_pRec != nullptr && ReadRadio(m_nPositionRadio, ZEKO_FIELD(m_pRec->m_nStressPosition)))
        ShowModulusAndInertia();
}

void CIDCst4::AfterRecalc() {
    ShowModulusAndInertia();
    // The shear edits are refreshed, since the recalculation can change them.
    ShowEdits({kShear, kShearEq});
}

bool CIDCst4::OnKillActive() {
    if (m_pRec == nullptr)
        return CIDCstFrame::OnKillActive();
    CDesignRecord& r = *m_pRec;
    // The radios are read into their members before StoreRadio copies them into the record.
    UpdateData(true);
    StoreRadio(m_nShearRadio, ZEKO_FIELD(r.m_nShearMethod));
    StoreRadio(m_nPositionRadio, ZEKO_FIELD(r.m_nStressPosition));
    // The current values go back into the kind No.'s slot, and the completeness check is run.
    StoreKindNoAndCheck(&CheckInput);
    return CIDCstFrame::OnKillActive();
}

} // namespace zeko
