// The PHC page: template, catalogue fill on activation, class, cut-off and shear choices, the
// level-1 tensile stress from the effective prestress and the body-bar cover from the thickness.
#include "input/section/id_cst3.hpp"

#include "input/framework/edit_helpers.hpp"
#include "input/stability/page_util.hpp"
#include "record/design_record.hpp"
#include "record/unit_labels.hpp"

#include <cmath>

namespace zeko {

using namespace section_ids;

namespace {

constexpr int kClassA = 1322, kClassC = 1324;
constexpr int kCutoffNo = 1064, kCutoffYes = 1065;
constexpr int kShearAlone = 1032, kShearWithBars = 1211;
constexpr int kRectYes = 1035, kRectNo = 1037;
constexpr int kDiameter = 1031, kThickness = 1189, kEmbed = 1033, kProjection = 1036, kPrestress = 1023;
constexpr int kArea = 1061, kModulus = 1062, kConc = 1058, kTension = 1045, kTensionEq = 1046;
constexpr int kSpiralArea = 1165, kSpiralPitch = 1166, kSpiralAllow = 1167, kSpiralAllowEq = 1168;
constexpr int kPcCover = 2624, kCutoffRange = 2656;
constexpr int kThicknessLabel = 1018, kThicknessUnit = 1282;

// Each row ties an edit to its record field, the lowest and highest value it accepts, and its
// print format. kDiameter accepts 0.1 to 9.9, the same range AfterNoChange checks before it
// recalculates.
const SectionEdit kEdits[] = {
    {kDiameter, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dDiameter); }, 0.1, 9.9, "%1.4f", nullptr},
    {kThickness, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dThickness); }, 0.099, 99999, "%3.1f", nullptr},
    {kEmbed, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dEmbedLength); }, 0.1, 99, "%2.3f", nullptr},
    {kProjection, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dProjection); }, 0, 99, "%2.3f", "0.000"},
    {kPrestress, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dPrestress); }, 0.1, 9999, "%4.3f", nullptr},
    {kArea, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dSectionArea); }, 1, 999999, "%6.2f", nullptr},
    {kModulus, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dSectionModulus); }, 1, 99999999, "%8.2f",
     nullptr},
    {kConc, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dConcAllow); }, 0.1, 999, "%3.3f", nullptr},
    {kTension, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dAllowTension); }, 0, 9999, "%4.1f", nullptr},
    {kTensionEq, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dAllowTensionEq); }, 0, 9999, "%4.1f", nullptr},
    {kShear, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dAllowShear); }, 0.01, 99, "%2.3f", nullptr},
    {kShearHead, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dAllowShearHead); }, 0.1, 99, "%2.3f", nullptr},
    {kSpiralArea, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dSpiralArea); }, 0.01, 99999.99, "%5.2f",
     nullptr},
    {kSpiralPitch, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dSpiralPitch); }, 1, 9999, "%4.0f", nullptr},
    {kSpiralAllow, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dSpiralAllow); }, 0, 9999.9, "%4.1f", "0.0"},
    {kSpiralAllowEq, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dSpiralAllowEq); }, 0, 9999.9, "%4.1f",
     "0.0"},
    {kPcCover, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dPcCover); }, 0, 999.9, "%3.1f", "0.0"},
    {kCutoffRange, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dCutoffRange); }, 0, 1, "%1.3f", nullptr,
     false},
};

// These are the labels, unit statics and edits of the spiral-bar area, pitch and both allowable
// stresses, plus the static 1184. EnableShearGroups enables the whole list only under shear method
// 2.
constexpr std::initializer_list<int> kSpiralGroup = {2960, 2674, 1165, 2961, 2675, 1166, 1184,
                                                     2962, 2676, 1167, 2963, 2677, 1168};

DialogTemplate BuildTemplate() {
    using namespace dlg;
    DialogTemplate t{CIDCst3::kTemplateId, "杭の定数", {0, 0, 379, 318}, "ＭＳ Ｐゴシック", 9, {}};
    auto& c = t.controls;
    c.push_back(Static(-1, "杭種：", {9, 8, 24, 8}));
    c.push_back(Static(-1, "ＰＨＣ杭", {35, 8, 90, 8}));
    c.push_back(Static(-1, "杭種No.：", {270, 8, 40, 8}));
    c.push_back(ComboBox(kKindNoSelector, {312, 6, 50, 120}));

    // The three class radios have consecutive ids (kClassA, kClassA + 1, kClassC). That lets one
    // CommandRange cover them, and lets DDX_Radio turn them into the 0-based index in
    // m_nClassRadio, starting from the Group() radio.
    c.push_back(GroupBox(-1, "杭の種類", {9, 20, 178, 24},
                         {Radio(kClassA, "Ａ　種", {18, 31, 44, 10}).Group().TabStop(),
                          Radio(kClassA + 1, "Ｂ　種", {70, 31, 44, 10}),
                          Radio(kClassC, "Ｃ　種", {122, 31, 44, 10})}));
    c.push_back(GroupBox(-1, "杭の寸法", {9, 48, 178, 108}));
    int y = 60;
    AddLabeledEdits(c, 14, y, 74, 40, 56,
                    {{1030, "杭　　径　", 2735, "(ｍ)：", kDiameter},
                     {kThicknessLabel, "杭の肉厚　　　　", kThicknessUnit, "(mm)：", kThickness},
                     {-1, "杭の根入れ長さ", -1, "(ｍ)：", kEmbed},
                     {2817, "杭の突出長", 2818, "(ｍ)：", kProjection},
                     {-1, "有効プレストレス　", 1090, "(N/m㎡)：", kPrestress},
                     {-1, "杭の断面積　", 1091, "(ｃ㎡)：", kArea},
                     {-1, "杭の断面係数　", 2740, "(cm3)：", kModulus}});

    c.push_back(GroupBox(-1, "杭の定数", {193, 20, 177, 40}));
    y = 32;
    AddLabeledEdits(c, 198, y, 70, 40, 56,
                    {{-1, "杭の弾性係数　", 1092, "(kN/㎡)：", kYoung},
                     {-1, "断面２次モーメント", -1, "(m4)：", kInertia}});
    c.push_back(GroupBox(-1, "許容応力度", {193, 62, 177, 94}));
    y = 74;
    AddLabeledEdits(c, 198, y, 110, 0, 56, {{2954, "コンクリート許容圧縮応力度　(N/m㎡)：", -1, "", kConc}});
    c.push_back(Static(2959, "コンクリート許容引張応力度", {198, y + 1, 160, 8}));
    y += 10;
    AddLabeledEdits(c, 198, y, 110, 0, 56,
                    {{2955, "常　 時　　(N/m㎡)：", -1, "", kTension},
                     {2956, "レベル１地震時　　(N/m㎡)：", -1, "", kTensionEq}});
    c.push_back(Static(2672, "コンクリート許容せん断応力度", {198, y + 1, 160, 8}));
    y += 10;
    AddLabeledEdits(c, 198, y, 110, 0, 56,
                    {{2957, "常　 時　　(N/m㎡)：", -1, "", kShear},
                     {2958, "レベル１地震時　　(N/m㎡)：", 2673, "", kShearHead}});

    // kShearAlone and kShearWithBars are not consecutive ids, so the message map routes each one
    // with its own Command entry.
    c.push_back(GroupBox(
        -1, "せん断照査", {9, 160, 361, 92},
        {Radio(kShearAlone, "ｺﾝｸﾘｰﾄのみでせん断力を負担する場合", {18, 171, 170, 10}).Group().TabStop(),
         Radio(kShearWithBars, "斜引張鉄筋と共同で負担する場合", {190, 171, 170, 10})}));
    y = 184;
    AddLabeledEdits(c, 18, y, 90, 30, 50,
                    {{2960, "ｽﾊﾟｲﾗﾙ鉄筋の断面積 Aw", 2674, "(m㎡)：", kSpiralArea},
                     {2961, "ｽﾊﾟｲﾗﾙ鉄筋の間隔　　s", 2675, "(mm)：", kSpiralPitch}});
    c.push_back(Static(1184, "ｽﾊﾟｲﾗﾙ鉄筋の許容引張応力度の基本値", {196, 186, 170, 8}));
    y = 198;
    AddLabeledEdits(c, 196, y, 70, 46, 50,
                    {{2962, "常　 時", 2676, "(N/m㎡)：", kSpiralAllow},
                     {2963, "レベル１地震時", 2677, "(N/m㎡)：", kSpiralAllowEq}});
    // Group box 1164 is enabled and disabled together with its two radios, by id, in
    // EnableShearGroups.
    c.push_back(GroupBox(1164, "矩形換算", {18, 214, 150, 22},
                         {Radio(kRectYes, "する", {26, 224, 50, 10}).Group().TabStop(),
                          Radio(kRectNo, "しない", {86, 224, 50, 10})}));
    y = 232;
    AddLabeledEdits(c, 196, y, 70, 46, 50, {{2964, "PC鋼材のかぶり", 2678, "(mm)：", kPcCover}});

    // The cut-off radios map to m_nCutoff 1 and 2. Choosing 計算する (m_nCutoff 2) is what
    // ShowSectionValues uses to show and enable the range edit below.
    c.push_back(GroupBox(-1, "杭頭カットオフ", {9, 256, 178, 24},
                         {Radio(kCutoffNo, "計算しない", {18, 267, 60, 10}).Group().TabStop(),
                          Radio(kCutoffYes, "計算する", {86, 267, 60, 10})}));
    c.push_back(Static(2657, "カットオフの照査範囲", {193, 264, 80, 8}));
    c.push_back(Static(2658, "(ｍ)：", {274, 264, 30, 8}));
    c.push_back(Edit(kCutoffRange, {306, 262, 56, 12}).Right().Border());
    c.push_back(Static(1227, "※杭頭カットオフの照査範囲は\n   杭頭ヒンジの場合の照査位置となります。",
                       {193, 276, 177, 24}));

    c.push_back(Button(kRecalc, "計算実行", {9, 290, 60, 14}));
    c.push_back(Static(1228, "※必ず計算実行ボタンを押してください。", {76, 288, 114, 8}));
    c.push_back(Static(1226, "※φ300～φ1000までは、デフォルト値を表示します。", {76, 298, 114, 16}));
    return t;
}

} // namespace

const DialogTemplate& CIDCst3::Template() {
    static const DialogTemplate t = BuildTemplate();
    return t;
}

CIDCst3::CIDCst3(int* openPileKind, double* keptShear, double* keptShearHead)
    : CIDCstFrame(Template(), kEdits, openPileKind, keptShear, keptShearHead) {}

const MessageMap* CIDCst3::ClassMessageMap() {
    // The CommandRange entries send every radio in a group to one handler. The handler reads the
    // chosen index back through ReadRadio instead of looking at which id fired.
    static const MessageMap map = MessageMapBuilder<CIDCst3>(CIDCstFrame::ClassMessageMap())
                                      .CommandRange(kClassA, kClassC, &CIDCst3::OnPileClass)
                                      .CommandRange(kCutoffNo, kCutoffYes, &CIDCst3::OnCutoff)
                                      .Command(kShearAlone, &CIDCst3::OnShearMethod)
                                      .Command(kShearWithBars, &CIDCst3::OnShearMethod)
                                      .Command(kRectYes, &CIDCst3::OnRectConvert)
                                      .Command(kRectNo, &CIDCst3::OnRectConvert)
                                      .Build();
    return &map;
}

void CIDCst3::DoDataExchange(CDataExchange* pDX) {
    // DDX_Radio's index is 0-based from the first radio in each group. OnSetActive converts class,
    // cut-off and shear method from the 1-based record values, but copies m_nRectConvert
    // unchanged.
    DDX_Radio(pDX, kClassA, m_nClassRadio);
    DDX_Radio(pDX, kShearAlone, m_nShearRadio);
    DDX_Radio(pDX, kRectYes, m_nRectRadio);
    DDX_Radio(pDX, kCutoffNo, m_nCutoffRadio);
}

// store picks the direction: between the current-value fields and slot k of the per-kind-No.
// arrays. Only the fields listed here and in MovePileValues follow the kind No. The others stay
// shared.
void CIDCst3::MoveKindNo(int k, bool store) {
    CDesignRecord& r = *m_pRec;
    Move(ZEKO_FIELD(r.m_nPileClass), ZEKO_FIELD(r.m_aPileClass[k]), store);
    Move(ZEKO_FIELD(r.m_dThickness), ZEKO_FIELD(r.m_aThickness[k]), store);
    MovePileValues(k, store);
    Move(ZEKO_FIELD(r.m_dSectionArea), ZEKO_FIELD(r.m_aSectionArea[k]), store);
    Move(ZEKO_FIELD(r.m_dSectionModulus), ZEKO_FIELD(r.m_aSectionModulus[k]), store);
    Move(ZEKO_FIELD(r.m_dPrestress), ZEKO_FIELD(r.m_aPrestress[k]), store);
    Move(ZEKO_FIELD(r.m_dAllowTension), ZEKO_FIELD(r.m_aAllowTension[k]), store);
    Move(ZEKO_FIELD(r.m_dAllowTensionEq), ZEKO_FIELD(r.m_aAllowTensionEq[k]), store);
    Move(ZEKO_FIELD(r.m_nCutoff), ZEKO_FIELD(r.m_aCutoff[k]), store);
    Move(ZEKO_FIELD(r.m_dBarCover), ZEKO_FIELD(r.m_aBarCover[k]), store);
}

double CIDCst3::TensionEqFromPrestress(double prestress, bool si) {
    // Gravitational designs hold stresses ten times the SI number, so both limits scale.
    const double scale = si ? 1.0 : 10.0;
    // Negated comparison, so a NaN or unentered prestress also gives 0. Example: SI 5.0 passes 3.9
    // and is below 7.8, so it gives 3.0. Gravitational 80 passes 39 but not below 78, so it gives
    // 50.
    if (!(prestress >= 3.9 * scale))
        return 0.0;
    return (prestress < 7.8 * scale ? 3.0 : 5.0) * scale;
}

void CIDCst3::ShowSectionValues() {
    CDesignRecord& r = *m_pRec;
    ShowModulusAndInertia();
    // The thickness label, unit and edit are enabled only for a diameter above 1.0 m. At or below
    // that they remain visible but greyed.
    EnableItems(this, {kThicknessLabel, kThicknessUnit, kThickness}, r.m_dDiameter > 1.0);
    ShowEdits({kThickness, kPrestress, kArea, kModulus});
    // The level-1 tensile edit is refreshed only for pile kind 3.
    if (r.m_nPileKind == 3)
        ShowEdit(kTensionEq);
    // The range value is displayed only when the cut-off is calculated (m_nCutoff 2). Otherwise
    // the edit is blanked, without touching m_dCutoffRange.
    if (r.m_nCutoff == 2)
        ShowEdit(kCutoffRange);
    else
        SetDlgItemText(kCutoffRange, "");
    // Even with the cut-off calculated, the range stays greyed when m_nAnteiDone is non-zero and
    // m_nHeadFix is 1.
    const bool rangeOn = r.m_nCutoff == 2 && !(r.m_nAnteiDone != 0 && r.m_nHeadFix == 1);
    EnableItems(this, {2657, 2658, kCutoffRange}, rangeOn);
}

void CIDCst3::EnableShearGroups() {
    CDesignRecord& r = *m_pRec;
    // The rectangular-conversion group is enabled only under method 1.
    EnableItems(this, {1164, kRectYes, kRectNo}, r.m_nShearMethod == 1);
    // Method 2 forces the conversion off in both the record and the radio. UpdateData(false) then
    // pushes every radio member back to its control, not only this one.
    if (r.m_nShearMethod == 2) {
        r.m_nRectConvert = 0;
        m_nRectRadio = 0;
        UpdateData(false);
    }
    EnableItems(this, kSpiralGroup, r.m_nShearMethod == 2);
    // The prestressing-steel cover is enabled under method 2, or whenever rectangular conversion
    // is off. It is greyed only for method 1 (or 0) with conversion on.
    EnableItems(this, {2964, 2678, kPcCover}, !(r.m_nShearMethod != 2 && r.m_nRectConvert != 0));
}

bool CIDCst3::OnSetActive() {
    if (m_pRec == nullptr)
        return CIDCstFrame::OnSetActive();
    CDesignRecord& r = *m_pRec;
    const bool si = IsSI();
    // The selector is filled before LoadKindNo, so the current kind No. can be selected and its
    // slot values moved into the current fields.
    FillKindNoSelector();
    LoadKindNo(r.m_nCurGroup);
    m_nClassRadio = r.m_nPileClass - 1;
    // A stored class of 0 or below is repaired to class A in the record as well as in the radio.
    if (m_nClassRadio < 0) {
        m_nClassRadio = 0;
        r.m_nPileClass = 1;
    }
    // The cut-off index is clamped to 0, so an unset cut-off shows 計算しない. The shear method is not
    // clamped: 0 gives index -1.
    m_nCutoffRadio = std::max(r.m_nCutoff - 1, 0);
    m_nShearRadio = r.m_nShearMethod - 1;
    m_nRectRadio = r.m_nRectConvert;
    UpdateData(false);
    // A zero or unentered thickness or prestress triggers a recalculation before defaults are
    // applied. This way the tensile default below can use the recalculated prestress.
    const bool noThickness = r.m_dThickness == 0.0 || !IsEntered(r.m_dThickness);
    const bool noPrestress = r.m_dPrestress == 0.0 || !IsEntered(r.m_dPrestress);
    if (noThickness || noPrestress) {
        RecalcPileConstants(0, 0, 0, 0, 0, 1);
        ShowSectionValues();
    }
    // The defaults use the same negated tests, so NaN, zero or negative values are replaced. A
    // negative normal tensile stress becomes 0.
    if (!(r.m_dConcAllow > 0.0))
        r.m_dConcAllow = si ? 27.0 : 270.0;
    if (!(r.m_dAllowTension > 0.0))
        r.m_dAllowTension = 0.0;
    if (!(r.m_dAllowTensionEq > 0.0))
        r.m_dAllowTensionEq = TensionEqFromPrestress(r.m_dPrestress, si);
    // The shear stresses are replaced whenever they fall outside 0 to 99, not only when they are
    // empty.
    if (!(r.m_dAllowShear >= 0.0 && r.m_dAllowShear <= 99.0))
        r.m_dAllowShear = si ? 0.85 : 8.5;
    if (!(r.m_dAllowShearHead >= 0.0 && r.m_dAllowShearHead <= 99.0))
        r.m_dAllowShearHead = si ? 1.275 : 12.75;
    ShowAllEdits();

    // The stress labels are rewritten on every activation, because the template text carries only
    // the SI units.
    const std::string stress = si ? "(N/m㎡)：" : "(kgf/c㎡)：";
    SetDlgItemText(1090, stress);
    SetDlgItemText(1092, std::string("(") + PageUnitLabel(UnitKind::Stress, si) + ")：");
    SetDlgItemText(2954, "コンクリート許容圧縮応力度　" + stress);
    for (int id : {2955, 2957})
        SetDlgItemText(id, "常　 時　　" + stress);
    for (int id : {2956, 2958})
        SetDlgItemText(id, "レベル１地震時　　" + stress);
    SetDlgItemText(2676, stress);
    SetDlgItemText(2677, stress);

    // The tensile stresses belong to the kind No. and stay editable.
    EnableItems(this,
                {1030, 2735, kDiameter, 2817, 2818, kProjection, kConc, kShear, kShearHead, 2954, 2959, 2957,
                 2672, 2958, 2673},
                r.m_nCurGroup <= 0);
    // Called again after the defaults and enabling, so the section values and the thickness and
    // cut-off enabling reflect the final record state.
    ShowSectionValues();
    // This may reset the rectangular conversion when the stored method is 2.
    EnableShearGroups();
    return CIDCstFrame::OnSetActive();
}

void CIDCst3::CoverFromThickness() {
    CDesignRecord& r = *m_pRec;
    if (!IsEntered(r.m_dThickness))
        return;
    // The value is rounded to three decimals of t/2, then divided by 10. Example: t = 60 gives 30,
    // stored as 3.0.
    r.m_dBarCover = std::round(r.m_dThickness / 2.0 * 1000.0) / 1000.0 / 10.0;
}

void CIDCst3::CoverAfterDiameter(double thicknessBefore) {
    CDesignRecord& r = *m_pRec;
    // The cover is recomputed when the diameter change moved the thickness, or when the cover is
    // not positive. A typed cover on an unchanged thickness survives.
    if (r.m_dThickness != thicknessBefore || !(r.m_dBarCover > 0.0))
        CoverFromThickness();
}

void CIDCst3::AfterChange(int id) {
    CDesignRecord& r = *m_pRec;
    switch (id) {
    case kDiameter: {
        // The thickness is captured before the recalculation, so CoverAfterDiameter can tell
        // whether the recalculation moved it.
        const double before = r.m_dThickness;
        // A new diameter recalculates every kind No., not just the current one.
        RecalcEveryKindNo(true, 1, 1, 1, 1);
        CoverAfterDiameter(before);
        ShowSectionValues();
        break;
    }
    case kThickness:
        // The last argument becomes 1 only when the typed thickness is not entered.
        RecalcPileConstants(1, 1, 1, 0, 0, IsEntered(r.m_dThickness) ? 0 : 1);
        CoverFromThickness();
        ShowSectionValues();
        break;
    case kEmbed:
        RecalcAfterEmbedment();
        ShowSectionValues();
        break;
    case kPrestress:
        // Every prestress edit overwrites the level-1 tensile stress, including one the engineer
        // typed.
        r.m_dAllowTensionEq = TensionEqFromPrestress(r.m_dPrestress, IsSI());
        ShowSectionValues();
        break;
    default:
        break;
    }
}

void CIDCst3::AfterNoChange(int id) {
    CDesignRecord& r = *m_pRec;
    // Leaving a valid diameter unchanged still recalculates the current kind No. An out-of-range
    // diameter does nothing.
    if (id == kDiameter && InRange(r.m_dDiameter, 0.1, 9.9)) {
        const double before = r.m_dThickness;
        RecalcPileConstants(1, 1, 1, 0, 0, 1);
        CoverAfterDiameter(before);
        ShowSectionValues();
    }
}

void CIDCst3::OnPileClass() {
    if (m_pRec == nullptr)
        return;
    CDesignRecord& r = *m_pRec;
    if (!ReadRadio(m_nClassRadio, ZEKO_FIELD(r.m_nPileClass)))
        return;
    // The thickness is zeroed before the recalculation, so the previous class's value is not
    // carried over. The cover is recomputed last, from whatever thickness results.
    r.m_dThickness = 0.0;
    RecalcPileConstants(1, 1, 1, 0, 0, 1);
    ShowSectionValues();
    CoverFromThickness();
}

void CIDCst3::OnCutoff() {
    if (m_pRec == nullptr)
        return;
    CDesignRecord& r = *m_pRec;
    if (!ReadRadio(m_nCutoffRadio, ZEKO_FIELD(r.m_nCutoff)))
        return;
    // The per-kind slot is written only for a valid group index. The current value is kept even
    // when the index is out of range.
    if (r.m_nCurGroup >= 0 && r.m_nCurGroup < kMaxGroups)
        r.m_aCutoff[r.m_nCurGroup] = r.m_nCutoff;
    ShowSectionValues();
    // The sheet is asked to rebuild its pages, since the chosen cut-off decides whether page カットオフ
    // is present.
    NotifySheet(kTemplateId, kNotifyRebuildPages);
}

void CIDCst3::OnShearMethod() {
    if (m_pRec != nullptr && ReadRadio(m_nShearRadio, ZEKO_FIELD(m_pRec->m_nShearMethod)))
        EnableShearGroups();
}

void CIDCst3::OnRectConvert() {
    if (m_pRec == nullptr)
        return;
    // The ReadRadio result is ignored here, so the enabling is refreshed even when the choice did
    // not change.
    ReadRadio(m_nRectRadio, ZEKO_FIELD(m_pRec->m_nRectConvert), 0);
    EnableShearGroups();
}

void CIDCst3::AfterRecalc() {
    CDesignRecord& r = *m_pRec;
    // The standard effective prestress of the class, in the design's units.
    const double scale = IsSI() ? 1.0 : 10.0;
    // Only classes 1 to 3 have a standard prestress. Any other class keeps the current value.
    // Example: class 2 in a gravitational design gives 80.
    switch (r.m_nPileClass) {
    case 1:
        r.m_dPrestress = 4.0 * scale;
        break;
    case 2:
        r.m_dPrestress = 8.0 * scale;
        break;
    case 3:
        r.m_dPrestress = 10.0 * scale;
        break;
    default:
        break;
    }
    ShowSectionValues();
    // The shear edits are refreshed because the recalculation can change them.
    ShowEdits({kShear, kShearHead});
}

bool CIDCst3::OnKillActive() {
    if (m_pRec == nullptr)
        return CIDCstFrame::OnKillActive();
    CDesignRecord& r = *m_pRec;
    // The controls are read into the radio members first, because the StoreRadio calls copy from
    // those members.
    UpdateData(true);
    StoreRadio(m_nClassRadio, ZEKO_FIELD(r.m_nPileClass));
    StoreRadio(m_nCutoffRadio, ZEKO_FIELD(r.m_nCutoff));
    StoreRadio(m_nShearRadio, ZEKO_FIELD(r.m_nShearMethod));
    StoreRadio(m_nRectRadio, ZEKO_FIELD(r.m_nRectConvert), 0);
    // The current values go back into the kind No.'s slot, and CheckInput is handed over as the
    // completeness check.
    StoreKindNoAndCheck(&CheckInput);
    return CIDCstFrame::OnKillActive();
}

} // namespace zeko
