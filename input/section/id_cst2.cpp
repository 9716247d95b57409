// The RC page: template, catalogue fill on activation, class and shear-method choices, the bar
// edits and the section area and modulus it stores on leaving.
#include "input/section/id_cst2.hpp"

#include "input/framework/edit_helpers.hpp"
#include "input/stability/page_util.hpp"
#include "record/design_record.hpp"
#include "record/unit_labels.hpp"

namespace zeko {

using namespace section_ids;

namespace {

// kClassA, kClassA+1 and kClassC must stay consecutive, because CommandRange and DDX_Radio depend
// on them. Radio 0–2 matches pile class 1–3 (A, B, C).
constexpr int kClassA = 1322, kClassC = 1324;
constexpr int kShearAlone = 1032, kShearWithBars = 1034;
constexpr int kRectYes = 1035, kRectNo = 1037;
constexpr int kDiameter = 2610, kThickness = 1189, kEmbed = 1033, kProjection = 1036;
constexpr int kConc = 1058, kTension = 1045, kTensionEq = 1046;
constexpr int kBarDia = 2608, kBarCount = 2609, kCover = 1026;
constexpr int kSpiralArea = 1165, kSpiralPitch = 1166, kSpiralAllow = 1167, kSpiralAllowEq = 1168;
constexpr int kYoungUnit = 1090, kCoverUnit = 2741;
constexpr int kThicknessLabel = 1018, kThicknessUnit = 1282;

// The bar diameter and bar count are not in this table. ReadIntegerEdit reads them and ShowShort
// shows them.
const SectionEdit kEdits[] = {
    {kDiameter, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dDiameter); }, 0.1, 9.9, "%1.4f", nullptr},
    {kThickness, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dThickness); }, 0.099, 99999, "%3.1f", nullptr},
    {kEmbed, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dEmbedLength); }, 0.1, 99, "%2.3f", nullptr},
    {kProjection, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dProjection); }, 0, 99, "%2.3f", "0.000"},
    {kConc, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dConcAllow); }, 0.1, 999, "%3.3f", nullptr},
    {kShear, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dAllowShear); }, 0.01, 99, "%2.3f", nullptr},
    {kShearHead, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dAllowShearHead); }, 0.1, 99, "%2.3f", nullptr},
    {kTension, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dAllowTension); }, 0, 9999, "%4.1f", nullptr},
    {kTensionEq, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dAllowTensionEq); }, 0, 9999, "%4.1f", nullptr},
    // Typed in mm, kept in cm; an emptied edit keeps the stored cover.
    {kCover, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dBarCover); }, 0.01, 9999, "%4.1f", nullptr, true,
     10.0, true},
    {kSpiralArea, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dSpiralArea); }, 0.01, 99999.99, "%5.2f",
     nullptr},
    {kSpiralPitch, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dSpiralPitch); }, 1, 9999, "%4.0f", nullptr},
    {kSpiralAllow, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dSpiralAllow); }, 0, 9999.9, "%4.1f", "0.0"},
    {kSpiralAllowEq, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dSpiralAllowEq); }, 0, 9999.9, "%4.1f",
     "0.0"},
};

// These are the labels, unit statics, heading and edits of the spiral-bar rows. EnableShearGroups
// enables or disables all of them together.
constexpr std::initializer_list<int> kSpiralGroup = {2960, 2674, 1165, 2961, 2675, 1166, 1184,
                                                     2962, 2676, 1167, 2963, 2677, 1168};

DialogTemplate BuildTemplate() {
    using namespace dlg;
    DialogTemplate t{CIDCst2::kTemplateId, "杭の定数", {0, 0, 379, 300}, "ＭＳ Ｐゴシック", 9, {}};
    auto& c = t.controls;
    c.push_back(Static(-1, "杭種：", {9, 8, 24, 8}));
    c.push_back(Static(-1, "Ｒ Ｃ 杭", {35, 8, 90, 8}));
    c.push_back(Static(-1, "杭種No.：", {270, 8, 40, 8}));
    c.push_back(ComboBox(kKindNoSelector, {312, 6, 50, 120}));

    c.push_back(GroupBox(-1, "杭の種類", {9, 20, 178, 24},
                         {Radio(kClassA, "Ａ　種", {18, 31, 44, 10}).Group().TabStop(),
                          Radio(kClassA + 1, "Ｂ　種", {70, 31, 44, 10}),
                          Radio(kClassC, "Ｃ　種", {122, 31, 44, 10})}));
    c.push_back(GroupBox(-1, "杭の寸法", {9, 48, 178, 136}));
    int y = 60;
    AddLabeledEdits(c, 14, y, 74, 34, 56,
                    {{1030, "杭　　径　", 1087, "(ｍ)：", kDiameter},
                     {kThicknessLabel, "杭の肉厚　", kThicknessUnit, "(mm)：", kThickness},
                     {-1, "杭の根入れ長さ", -1, "(ｍ)：", kEmbed},
                     {2817, "杭の突出長", 2818, "(ｍ)：", kProjection},
                     {-1, "鉄 筋 径　", -1, "(mm)：", kBarDia},
                     {-1, "鉄筋本数　", -1, "(本)：", kBarCount},
                     {-1, "鉄筋のかぶり", kCoverUnit, "(mm)：", kCover}});
    c.push_back(Static(1233, "適用範囲外の杭径については[A、B、C]の区分は出来ません。任意入力願います。",
                       {14, 160, 170, 20}));

    c.push_back(GroupBox(-1, "杭の定数", {193, 20, 177, 40}));
    y = 32;
    AddLabeledEdits(c, 198, y, 70, 40, 56,
                    {{-1, "杭の弾性係数　", kYoungUnit, "(kN/㎡)：", kYoung},
                     {-1, "断面２次モーメント　", -1, "(m4)：", kInertia}});
    c.push_back(GroupBox(-1, "許容応力度", {193, 62, 177, 122}));
    y = 73;
    c.push_back(Static(2659, "コンクリート許容圧縮応力度", {198, y, 160, 8}));
    y += 8;
    AddLabeledEdits(c, 198, y, 70, 40, 56, {{-1, "", 1092, "(N/m㎡)：", kConc}});
    c.push_back(Static(-1, "許容せん断応力度", {198, y, 160, 8}));
    y += 8;
    AddLabeledEdits(
        c, 198, y, 70, 40, 56,
        {{2661, "一般部", 1091, "(N/m㎡)：", kShear}, {2662, "杭頭部　", 2740, "(N/m㎡)：", kShearHead}});
    c.push_back(Static(-1, "鉄筋の許容引張応力度", {198, y, 160, 8}));
    y += 8;
    AddLabeledEdits(c, 198, y, 70, 40, 56,
                    {{2955, "常　 時", 2742, "(N/m㎡)：", kTension},
                     {2956, "レベル１地震時", 2743, "(N/m㎡)：", kTensionEq}});

    c.push_back(GroupBox(
        -1, "せん断照査", {9, 188, 361, 80},
        {Radio(kShearAlone, "ｺﾝｸﾘｰﾄのみでせん断力を負担する場合", {18, 199, 170, 10}).Group().TabStop(),
         Radio(kShearWithBars, "斜引張鉄筋と共同で負担する場合", {190, 199, 170, 10})}));
    y = 212;
    AddLabeledEdits(c, 18, y, 90, 30, 50,
                    {{2960, "ｽﾊﾟｲﾗﾙ鉄筋の断面積 Aw", 2674, "(m㎡)：", kSpiralArea},
                     {2961, "ｽﾊﾟｲﾗﾙ鉄筋の間隔　　s", 2675, "(mm)：", kSpiralPitch}});
    c.push_back(Static(1184, "ｽﾊﾟｲﾗﾙ鉄筋の許容引張応力度の基本値", {196, 214, 170, 8}));
    y = 226;
    AddLabeledEdits(c, 196, y, 70, 46, 50,
                    {{2962, "常　 時", 2676, "(N/m㎡)：", kSpiralAllow},
                     {2963, "レベル１地震時", 2677, "(N/m㎡)：", kSpiralAllowEq}});
    // Group box 1164 is enabled and disabled together with its two radios.
    c.push_back(GroupBox(1164, "矩形換算", {18, 242, 150, 22},
                         {Radio(kRectYes, "する", {26, 252, 50, 10}).Group().TabStop(),
                          Radio(kRectNo, "しない", {86, 252, 50, 10})}));

    c.push_back(Button(kRecalc, "計算実行", {9, 274, 60, 14}));
    c.push_back(Static(1227, "※必ず計算実行ボタンを押してください。", {76, 272, 200, 8}));
    c.push_back(Static(1226, "※φ300～φ600までは、デフォルト値を表示します。", {76, 282, 200, 8}));
    return t;
}

} // namespace

const DialogTemplate& CIDCst2::Template() {
    static const DialogTemplate t = BuildTemplate();
    return t;
}

CIDCst2::CIDCst2(int* openPileKind, double* keptShear, double* keptShearHead)
    : CIDCstFrame(Template(), kEdits, openPileKind, keptShear, keptShearHead) {}

const MessageMap* CIDCst2::ClassMessageMap() {
    static const MessageMap map = MessageMapBuilder<CIDCst2>(CIDCstFrame::ClassMessageMap())
                                      .CommandRange(kClassA, kClassC, &CIDCst2::OnPileClass)
                                      .Command(kShearAlone, &CIDCst2::OnShearMethod)
                                      .Command(kShearWithBars, &CIDCst2::OnShearMethod)
                                      .Command(kRectYes, &CIDCst2::OnRectConvert)
                                      .Command(kRectNo, &CIDCst2::OnRectConvert)
                                      .Build();
    return &map;
}

// The class and shear radios hold the stored value minus one. The rectangle radio holds the stored
// value itself, as OnSetActive and OnKillActive set them.
void CIDCst2::DoDataExchange(CDataExchange* pDX) {
    DDX_Radio(pDX, kClassA, m_nClassRadio);
    DDX_Radio(pDX, kShearAlone, m_nShearRadio);
    DDX_Radio(pDX, kRectYes, m_nRectRadio);
}

// Pile class, thickness, bar cover, bar diameter and bar count are kept per kind No. slot k,
// besides the frame's shared pile values.
void CIDCst2::MoveKindNo(int k, bool store) {
    CDesignRecord& r = *m_pRec;
    Move(ZEKO_FIELD(r.m_nPileClass), ZEKO_FIELD(r.m_aPileClass[k]), store);
    Move(ZEKO_FIELD(r.m_dThickness), ZEKO_FIELD(r.m_aThickness[k]), store);
    MovePileValues(k, store);
    Move(ZEKO_FIELD(r.m_dBarCover), ZEKO_FIELD(r.m_aBarCover[k]), store);
    Move(ZEKO_FIELD(r.m_nBarDia), ZEKO_FIELD(r.m_aBarDia[k]), store);
    Move(ZEKO_FIELD(r.m_nBarCount), ZEKO_FIELD(r.m_aBarCount[k]), store);
}

void CIDCst2::ShowSectionValues() {
    CDesignRecord& r = *m_pRec;
    ShowModulusAndInertia();
    ShowEdit(kThickness);
    EnableItems(this, {kThicknessLabel, kThicknessUnit, kThickness}, true);
    ShowEdit(kCover);
    ShowShort(kBarDia, ZEKO_FIELD(r.m_nBarDia), 1, 99);
    ShowShort(kBarCount, ZEKO_FIELD(r.m_nBarCount), 1, 999);
}

// Shear method 2 enables the spiral rows and disables the rectangle choice. Method 1 does the
// reverse, and any other value disables both. Method 2 also resets the rectangle choice to value 0
// and pushes it to radio index 0.
void CIDCst2::EnableShearGroups() {
    CDesignRecord& r = *m_pRec;
    EnableItems(this, kSpiralGroup, r.m_nShearMethod == 2);
    EnableItems(this, {1164, kRectYes, kRectNo}, r.m_nShearMethod == 1);
    if (r.m_nShearMethod == 2) {
        r.m_nRectConvert = 0;
        m_nRectRadio = 0;
        UpdateData(false);
    }
}

bool CIDCst2::OnSetActive() {
    if (m_pRec == nullptr)
        return CIDCstFrame::OnSetActive();
    CDesignRecord& r = *m_pRec;
    const bool si = IsSI();
    FillKindNoSelector();
    LoadKindNo(r.m_nCurGroup);
    // A stored class of 0 or less is shown and stored as class 1 (Ａ種), so the class radios always
    // have one selected.
    m_nClassRadio = r.m_nPileClass - 1;
    if (m_nClassRadio < 0) {
        m_nClassRadio = 0;
        r.m_nPileClass = 1;
    }
    m_nShearRadio = r.m_nShearMethod - 1;
    m_nRectRadio = r.m_nRectConvert;
    UpdateData(false);
    // If the thickness is not positive, or the bar diameter or count is below 1, the section
    // values are recomputed and shown before the other values.
    if (!(r.m_dThickness > 0.0) || r.m_nBarDia < 1 || r.m_nBarCount < 1) {
        RecalcPileConstants(0, 0, 0, 0, 0, 1);
        ShowSectionValues();
    }
    // These defaults replace values that are not positive, NaN included. Each SI default is one
    // tenth of the other system's default, except the level-1 tension default (200 against 1800).
    if (!(r.m_dConcAllow > 0.0))
        r.m_dConcAllow = si ? 13.5 : 135.0;
    if (!(r.m_dAllowTension > 0.0))
        r.m_dAllowTension = si ? 160.0 : 1600.0;
    if (!(r.m_dAllowTensionEq > 0.0))
        r.m_dAllowTensionEq = si ? 200.0 : 1800.0;
    // The shear defaults replace any value outside 0–99 and NaN. A stored 0 is kept.
    if (!(r.m_dAllowShear >= 0.0 && r.m_dAllowShear <= 99.0))
        r.m_dAllowShear = si ? 0.36 : 3.6;
    if (!(r.m_dAllowShearHead >= 0.0 && r.m_dAllowShearHead <= 99.0))
        r.m_dAllowShearHead = si ? 0.36 : 3.6;
    // All edits are shown only after the defaults are set, so the defaults appear on the page.
    ShowAllEdits();

    SetDlgItemText(kYoungUnit, std::string("(") + PageUnitLabel(UnitKind::Stress, si) + ")：");
    for (int id : {1092, 1091, 2740, 2742, 2743, 2676, 2677})
        SetDlgItemText(id, si ? "(N/m㎡)：" : "(kgf/c㎡)：");
    // The edit holds millimetres in both unit systems.
    SetDlgItemText(kCoverUnit, "(mm)：");

    // A kind No. of 0 or less counts as the first one. Only there are the values common to the
    // design editable.
    const bool first = r.m_nCurGroup <= 0;
    EnableItems(this,
                {1030, 1087, kDiameter,  2817, 2818, kProjection, 2659, 1092, kConc,     2661, 1091, kShear,
                 2662, 2740, kShearHead, 2955, 2742, kTension,    2956, 2743, kTensionEq},
                first);
    // The shear groups are set last, because for method 2 they overwrite the rectangle radio that
    // the UpdateData above pushed.
    ShowSectionValues();
    EnableShearGroups();
    return CIDCstFrame::OnSetActive();
}

// A diameter change recomputes every kind No. Emptying the thickness sets the last recompute flag,
// while an entered thickness leaves it at 0.
void CIDCst2::AfterChange(int id) {
    CDesignRecord& r = *m_pRec;
    switch (id) {
    case kDiameter:
        RecalcEveryKindNo(true, 1, 1, 1, 1);
        ShowSectionValues();
        break;
    case kThickness:
        RecalcPileConstants(0, 1, 1, 0, 0, IsEntered(r.m_dThickness) ? 0 : 1);
        ShowSectionValues();
        break;
    case kEmbed:
        RecalcAfterEmbedment();
        ShowSectionValues();
        break;
    default:
        break;
    }
}

// An unchanged diameter within 0.1–9.9 still recomputes the current kind No. with every section
// flag set.
void CIDCst2::AfterNoChange(int id) {
    if (id == kDiameter && InRange(m_pRec->m_dDiameter, 0.1, 9.9)) {
        RecalcPileConstants(1, 1, 1, 0, 0, 1);
        ShowSectionValues();
    }
}

// Returns true only for the bar diameter and bar count, which are read here as integers. Any other
// id returns false.
bool CIDCst2::ReadIntegerEdit(int id) {
    CDesignRecord& r = *m_pRec;
    switch (id) {
    case kBarDia:
        ReadBarDiameter(id, ZEKO_FIELD(r.m_nBarDia));
        return true;
    case kBarCount:
        ReadBarCount(id, ZEKO_FIELD(r.m_nBarCount), true);
        return true;
    default:
        return false;
    }
}

// A changed class clears the thickness before recomputing, so the thickness of the previous class
// is not kept. Nothing happens when ReadRadio returns false.
void CIDCst2::OnPileClass() {
    if (m_pRec == nullptr)
        return;
    CDesignRecord& r = *m_pRec;
    if (!ReadRadio(m_nClassRadio, ZEKO_FIELD(r.m_nPileClass)))
        return;
    r.m_dThickness = 0.0;
    RecalcPileConstants(1, 1, 1, 0, 0, 1);
    ShowSectionValues();
}

void CIDCst2::OnShearMethod() {
    if (m_pRec != nullptr && ReadRadio(m_nShearRadio, ZEKO_FIELD(m_pRec->m_nShearMethod)))
        EnableShearGroups();
}

// The offset 0 stores the radio index itself as the rectangle value.
void CIDCst2::OnRectConvert() {
    if (m_pRec == nullptr)
        return;
    ReadRadio(m_nRectRadio, ZEKO_FIELD(m_pRec->m_nRectConvert), 0);
}

// After 計算実行, the section values and both allowable shear edits are refreshed.
void CIDCst2::AfterRecalc() {
    ShowSectionValues();
    ShowEdits({kShear, kShearHead});
}

// The check runs inside StoreKindNoAndCheck, before A and Z below are written.
bool CIDCst2::OnKillActive() {
    if (m_pRec == nullptr)
        return CIDCstFrame::OnKillActive();
    CDesignRecord& r = *m_pRec;
    UpdateData(true);
    StoreRadio(m_nClassRadio, ZEKO_FIELD(r.m_nPileClass));
    StoreRadio(m_nShearRadio, ZEKO_FIELD(r.m_nShearMethod));
    StoreRadio(m_nRectRadio, ZEKO_FIELD(r.m_nRectConvert), 0);
    StoreKindNoAndCheck(&CheckInput);
    const int g = r.m_nCurGroup;
    if (g >= 0 && g < kMaxGroups) {
        double area = kNotEntered, modulus = kNotEntered;
        if (IsEntered(r.m_dDiameter) && IsEntered(r.m_dThickness)) {
            // The outer diameter in centimetres has no corrosion allowance taken off. Example: D
            // 0.6 m, t 60 mm gives d 60 and di 48. A is then π/4·(3600−2304) ≈ 1017.9 cm², and Z
            // is π/32·(60⁴−48⁴)/60 ≈ 12520 cm³.
            const double d = 100.0 * r.m_dDiameter;
            const double di = 100.0 * r.m_dDiameter - 2.0 * r.m_dThickness / 10.0;
            area = kPi / 4.0 * (d * d - di * di);
            modulus = kPi / 64.0 * (d * d * d * d - di * di * di * di) / d * 2.0;
        }
        // Both the current fields and slot g receive A and Z. A missing diameter or thickness
        // stores kNotEntered in all four.
        r.m_dSectionArea = area;
        r.m_dSectionModulus = modulus;
        r.m_aSectionArea[g] = area;
        r.m_aSectionModulus[g] = modulus;
    }
    return CIDCstFrame::OnKillActive();
}

} // namespace zeko
