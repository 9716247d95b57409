// The SC page: template, defaults, its own reading of E and I, the diameter walk with the
// catalogue's wall thickness, the shear-area choice and the shear stresses kept equal on every
// kind No.
#include "input/section/id_cst6.hpp"

#include "input/framework/edit_helpers.hpp"
#include "input/stability/page_util.hpp"
#include "record/design_record.hpp"

namespace zeko {

using namespace section_ids;

namespace {

// Edit, static and radio IDs of this page; the statics are enabled or disabled together with their
// edits.
constexpr int kDiameter = 1031, kPipeThickness = 1012, kCorrosion = 1190, kThickness = 1189;
constexpr int kEmbed = 1033, kProjection = 1036, kRatio = 1195, kPipeArea = 1067, kArea = 1061;
constexpr int kModulus = 1062, kConc = 1058, kSteelAllow = 1021, kConcShear = 2621;
constexpr int kAreaConcrete = 1017, kAreaPipe = 1018, kRectYes = 1035, kRectNo = 1037;
constexpr int kLowerSc = 1015, kLowerPhc = 1016;

// The concrete shear stress entry carries the trailing false flag, like the corrosion allowance on
// the H-steel page.
const SectionEdit kEdits[] = {
    {kDiameter, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dDiameter); }, 0.1, 9.9, "%1.4f", nullptr},
    {kPipeThickness, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dPipeThickness); }, 1, 99999, "%3.1f",
     nullptr},
    {kCorrosion, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dCorrosion); }, 0, 99, "%2.0f", "0"},
    {kThickness, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dThickness); }, 1, 999, "%3.1f", nullptr},
    {kEmbed, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dEmbedLength); }, 0.1, 99, "%2.3f", nullptr},
    {kProjection, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dProjection); }, 0, 99, "%2.3f", "0.000"},
    {kRatio, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dModulusRatio); }, 0, 99.999, "%2.3f", "0"},
    {kPipeArea, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dPipeArea); }, 1, 9999999, "%7.1f", nullptr},
    {kArea, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dSectionArea); }, 1, 9999999, "%7.1f", nullptr},
    {kModulus, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dSectionModulus); }, 1, 9999999999, "%10.2f",
     nullptr},
    {kConc, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dConcAllow); }, 0.1, 9999, "%4.3f", nullptr},
    {kSteelAllow, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dSteelAllow); }, 0.1, 9999, "%4.3f", nullptr},
    {kConcShear, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dConcreteShear); }, 0.01, 9999, "%4.2f",
     nullptr, false},
    {kShear, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dAllowShear); }, 0.01, 9999, "%4.2f", nullptr},
};

DialogTemplate BuildTemplate() {
    using namespace dlg;
    DialogTemplate t{CIDCst6::kTemplateId, "杭の定数", {0, 0, 379, 260}, "ＭＳ Ｐゴシック", 9, {}};
    auto& c = t.controls;
    c.push_back(Static(-1, "杭種：", {9, 8, 24, 8}));
    c.push_back(Static(-1, "Ｓ Ｃ 杭", {35, 8, 90, 8}));
    c.push_back(Static(-1, "杭種No.：", {270, 8, 40, 8}));
    c.push_back(ComboBox(kKindNoSelector, {312, 6, 50, 120}));

    c.push_back(GroupBox(-1, "杭の寸法", {9, 22, 178, 104}));
    int y = 34;
    AddLabeledEdits(c, 14, y, 74, 34, 56,
                    {{1030, "杭　　径　", 1087, "(ｍ)：", kDiameter},
                     {-1, "鋼 管 厚", -1, "(mm)：", kPipeThickness},
                     {-1, "腐 食 代", -1, "(mm)：", kCorrosion},
                     {-1, "杭の肉厚", -1, "(mm)：", kThickness},
                     {-1, "杭の根入れ長さ", -1, "(ｍ)：", kEmbed},
                     {2817, "杭の突出長", 2818, "(ｍ)：", kProjection}});
    // The lower-pile group and its buttons are hidden. They are still exchanged, so m_nLowerRadio
    // round-trips m_nLowerPile unchanged.
    c.push_back(GroupBox(1014, "下杭", {9, 128, 178, 22},
                         {Radio(kLowerSc, "Ｓ Ｃ 杭", {18, 138, 60, 10}).Group().TabStop().Hidden(),
                          Radio(kLowerPhc, "ＰＨＣ杭", {86, 138, 60, 10}).Hidden()})
                    .Hidden());

    c.push_back(GroupBox(-1, "杭の定数", {193, 22, 177, 100}));
    y = 34;
    AddLabeledEdits(c, 198, y, 94, 32, 44,
                    {{-1, "杭の弾性係数(コンクリート)", 1090, "(kN/㎡)：", kYoung},
                     {2958, "ヤング係数比 n", -1, "", kRatio},
                     {-1, "断面２次モーメント", -1, "(m4)：", kInertia},
                     {-1, "鋼管断面積", 1092, "(c㎡)：", kPipeArea},
                     {-1, "コンクリート断面積", 1091, "(c㎡)：", kArea},
                     {-1, "杭の断面係数", 2740, "(cm3)：", kModulus}});
    c.push_back(GroupBox(-1, "許容応力度", {193, 126, 177, 44}));
    y = 138;
    AddLabeledEdits(c, 198, y, 94, 32, 44,
                    {{2954, "コンクリート許容圧縮応力度", 2741, "(N/m㎡)：", kConc},
                     {2955, "鋼管許容引張応力度", 2742, "(N/m㎡)：", kSteelAllow}});

    // Button index 0 stands for the concrete section area and 1 for the pipe area. The record
    // keeps these as 1 and 2.
    c.push_back(GroupBox(-1, "せん断応力度", {9, 174, 361, 56},
                         {Radio(kAreaConcrete, "コンクリート断面積", {18, 186, 90, 10}).Group().TabStop(),
                          Radio(kAreaPipe, "鋼管断面積", {18, 200, 90, 10})}));
    y = 184;
    AddLabeledEdits(c, 198, y, 94, 32, 44,
                    {{2957, "コンクリートせん断応力度", 2744, "(N/m㎡)：", kConcShear},
                     {2956, "鋼管許容せん断応力度", 2743, "(N/m㎡)：", kShear}});
    // The rectangular-conversion choice; EnableShearControls enables it only while the concrete
    // area is chosen.
    c.push_back(GroupBox(1164, "矩形換算", {18, 212, 150, 16},
                         {Radio(kRectYes, "する", {70, 214, 40, 10}).Group().TabStop(),
                          Radio(kRectNo, "しない", {112, 214, 40, 10})}));

    c.push_back(Button(kRecalc, "計算実行", {9, 236, 60, 14}));
    c.push_back(Static(1227, "※必ず計算実行ボタンを押してください。", {76, 234, 200, 8}));
    c.push_back(Static(1226, "※φ318.5～φ1000までは、デフォルト値を表示します。", {76, 244, 200, 8}));
    return t;
}

} // namespace

const DialogTemplate& CIDCst6::Template() {
    static const DialogTemplate t = BuildTemplate();
    return t;
}

CIDCst6::CIDCst6(int* openPileKind, double* keptShear, double* keptShearHead)
    : CIDCstFrame(Template(), kEdits, openPileKind, keptShear, keptShearHead) {}

const MessageMap* CIDCst6::ClassMessageMap() {
    static const MessageMap map = MessageMapBuilder<CIDCst6>(CIDCstFrame::ClassMessageMap())
                                      .CommandRange(kAreaConcrete, kAreaPipe, &CIDCst6::OnShearArea)
                                      .Command(kRectYes, &CIDCst6::OnRectConvert)
                                      .Command(kRectNo, &CIDCst6::OnRectConvert)
                                      .Build();
    return &map;
}

void CIDCst6::DoDataExchange(CDataExchange* pDX) {
    DDX_Radio(pDX, kLowerSc, m_nLowerRadio);
    DDX_Radio(pDX, kAreaConcrete, m_nShearAreaRadio);
    DDX_Radio(pDX, kRectYes, m_nRectRadio);
}

// Any value other than 1 or 2, for example 0, becomes 1, the concrete area. This runs before the
// frame's initialisation, so the radio index is set from the start.
bool CIDCst6::OnInitDialog() {
    if (m_pRec != nullptr) {
        if (m_pRec->m_nScShearArea != 1 && m_pRec->m_nScShearArea != 2)
            m_pRec->m_nScShearArea = 1;
        m_nShearAreaRadio = m_pRec->m_nScShearArea - 1;
    }
    return CIDCstFrame::OnInitDialog();
}

// Besides the shared pile values, the wall thicknesses, corrosion, both areas, the modulus, the
// lower pile and the steel allowable shear each have a per-No. table.
void CIDCst6::MoveKindNo(int k, bool store) {
    CDesignRecord& r = *m_pRec;
    Move(ZEKO_FIELD(r.m_dPipeThickness), ZEKO_FIELD(r.m_aPipeThickness[k]), store);
    Move(ZEKO_FIELD(r.m_dCorrosion), ZEKO_FIELD(r.m_aCorrosion[k]), store);
    Move(ZEKO_FIELD(r.m_dThickness), ZEKO_FIELD(r.m_aThickness[k]), store);
    MovePileValues(k, store);
    Move(ZEKO_FIELD(r.m_dPipeArea), ZEKO_FIELD(r.m_aPipeArea[k]), store);
    Move(ZEKO_FIELD(r.m_dSectionArea), ZEKO_FIELD(r.m_aSectionArea[k]), store);
    Move(ZEKO_FIELD(r.m_dSectionModulus), ZEKO_FIELD(r.m_aSectionModulus[k]), store);
    Move(ZEKO_FIELD(r.m_nLowerPile), ZEKO_FIELD(r.m_aLowerPile[k]), store);
    // The concrete shear stress has no per-No. table: every No. holds the design's value.
    Move(ZEKO_FIELD(r.m_dAllowShear), ZEKO_FIELD(r.m_aAllowShear[k]), store);
}

void CIDCst6::ShowSectionValues() {
    ShowModulusAndInertia();
    ShowEdits({kThickness, kPipeArea, kArea, kModulus});
}

// The two shear stress edits are toggled only on the first kind No.; on later Nos. OnSetActive has
// already disabled them. The rectangular conversion follows the choice on every No.
void CIDCst6::EnableShearControls() {
    const bool concrete = m_nShearAreaRadio == 0;
    if (m_pRec->m_nCurGroup <= 0) {
        EnableItems(this, {2957, 2744, kConcShear}, concrete);
        EnableItems(this, {2956, 2743, kShear}, !concrete);
    }
    EnableItems(this, {1164, kRectYes, kRectNo}, concrete);
}

// Writes the current steel allowable shear into every No.'s table. The count is capped at
// kMaxGroups so a larger group count cannot run past the table.
void CIDCst6::CopyShearIntoKindNos() {
    CDesignRecord& r = *m_pRec;
    const int n = std::min(r.GetGroupCount(), kMaxGroups);
    for (int i = 0; i < n; ++i)
        r.m_aAllowShear[i] = r.m_dAllowShear;
}

bool CIDCst6::OnSetActive() {
    if (m_pRec == nullptr)
        return CIDCstFrame::OnSetActive();
    CDesignRecord& r = *m_pRec;
    FillKindNoSelector();
    const int g = r.m_nCurGroup;
    // A current group outside 0 to kMaxGroups − 1 keeps the existing m_nLowerPile.
    if (g >= 0 && g < kMaxGroups)
        r.m_nLowerPile = r.m_aLowerPile[g];
    // A negative stored lower pile selects the first (SC) button.
    m_nLowerRadio = std::max<int>(r.m_nLowerPile, 0);
    m_nRectRadio = r.m_nRectConvert;
    UpdateData(false);
    LoadKindNo(g);
    // Defaults for values not entered or 0 (a negative value stays).
    const auto fill = [](DoubleField f, double v) {
        if (!IsEntered(f.Get()) || f.Get() == 0.0)
            f.Set(v);
    };
    // Defaults: concrete 27, steel 140, concrete shear 0.85, steel shear 80, modulus ratio 6.
    fill(ZEKO_FIELD(r.m_dConcAllow), 27.0);
    fill(ZEKO_FIELD(r.m_dSteelAllow), 140.0);
    fill(ZEKO_FIELD(r.m_dConcreteShear), 0.85);
    fill(ZEKO_FIELD(r.m_dAllowShear), 80.0);
    fill(ZEKO_FIELD(r.m_dModulusRatio), 6.0);
    const auto missing = [](double v) { return !IsEntered(v) || v == 0.0; };
    // Any missing area or modulus triggers a recalculation of the current No. before the edits are
    // shown.
    if (missing(r.m_dSectionArea) || missing(r.m_dPipeArea) || missing(r.m_dSectionModulus))
        RecalcPileConstants(0, 1, 0, 0, 0, 0);
    ShowAllEdits();
    // E follows the unit system the recalculation gives it in; the stresses stay in the units
    // the page's defaults are given in.
    SetDlgItemText(1090, IsSI() ? "(kN/㎡)：" : "(tf/㎡)：");
    SetDlgItemText(1092, "(c㎡)：");
    SetDlgItemText(1091, "(c㎡)：");
    SetDlgItemText(2740, "(cm3)：");
    for (int id : {2741, 2742, 2743, 2744})
        SetDlgItemText(id, "(N/m㎡)：");
    ShowSectionValues();
    // Diameter, projection, the shear-area choice, the ratio and all four stresses can be edited
    // only on the first kind No.
    const bool first = g <= 0;
    EnableItems(this,
                {1030, 1087, kDiameter, 2817, 2818, kProjection, kAreaConcrete, kAreaPipe, 2958, kRatio, 2954,
                 2741, kConc, 2955, 2742, kSteelAllow, kConcShear, kShear},
                first);
    EnableShearControls();
    return CIDCstFrame::OnSetActive();
}

// While focused, E is shown as a whole number (%11.0f) so every digit can be edited.
void CIDCst6::BeforeEditFocus(int id) {
    if (id == kYoung)
        ShowEditValue(GetDlgItem(id), ZEKO_FIELD(m_pRec->m_dYoungModulus), 1.0, 1e100, "%11.0f");
}

// Only E and the inertia are read here; every other edit is left to the frame.
bool CIDCst6::ReadIntegerEdit(int id) {
    if (id != kYoung && id != kInertia)
        return false;
    ReadKeptModulusOrInertia(id, "%11.0f", false);
    return true;
}

void CIDCst6::AfterChange(int id) {
    CDesignRecord& r = *m_pRec;
    switch (id) {
    case kDiameter:
        // A cleared wall thickness lets the catalogue's thickness of the new diameter in.
        RecalcEveryKindNo(true, 1, 1, 1, 1);
        ShowSectionValues();
        break;
    case kPipeThickness:
    case kCorrosion:
    case kThickness:
        RecalcPileConstants(1, 1, 1, 0, 0, 0);
        ShowSectionValues();
        break;
    case kEmbed:
        RecalcPileConstants(1, 0, 1, 0, 0, 0);
        ShowSectionValues();
        break;
    // A new modulus ratio is stored into the No.'s tables at once, after the recalculation.
    case kRatio:
        RecalcPileConstants(0, 1, 1, 0, 0, 0);
        ShowSectionValues();
        StoreKindNo(r.m_nCurGroup);
        break;
    // The shear stresses are design-wide, so an edit to either is copied to every kind No.
    case kConcShear:
    case kShear:
        CopyShearIntoKindNos();
        break;
    default:
        break;
    }
}

// For the diameter within 0.1–9.9, the current No. is recalculated with the last flag set. For
// either shear edit, the value is copied to every No. again.
void CIDCst6::AfterNoChange(int id) {
    CDesignRecord& r = *m_pRec;
    if (id == kDiameter && InRange(r.m_dDiameter, 0.1, 9.9)) {
        RecalcPileConstants(1, 1, 1, 0, 0, 1);
        ShowSectionValues();
    }
    if (id == kConcShear || id == kShear)
        CopyShearIntoKindNos();
}

void CIDCst6::OnShearArea() {
    if (m_pRec == nullptr)
        return;
    // m_nScShearArea holds the 1-based choice, matching the −1 mapping in OnInitDialog.
    ReadRadio(m_nShearAreaRadio, ZEKO_FIELD(m_pRec->m_nScShearArea));
    EnableShearControls();
}

void CIDCst6::OnRectConvert() {
    if (m_pRec == nullptr)
        return;
    ReadRadio(m_nRectRadio, ZEKO_FIELD(m_pRec->m_nRectConvert), 0);
}

void CIDCst6::AfterRecalc() {
    ShowSectionValues();
}

bool CIDCst6::OnKillActive() {
    if (m_pRec != nullptr) {
        CDesignRecord& r = *m_pRec;
        // Reading the controls first makes the rectangular-conversion index current before it is
        // stored. The shown No. is then stored and checked across every No.
        UpdateData(true);
        StoreRadio(m_nRectRadio, ZEKO_FIELD(r.m_nRectConvert), 0);
        StoreKindNoAndCheck(&CheckInput);
    }
    return CIDCstFrame::OnKillActive();
}

} // namespace zeko
