// The steel-pipe soil-cement page: template, defaults, its own reading of E and I, the diameter
// walk and the corroded steel area it stores on leaving.
#include "input/section/id_cst7.hpp"

#include "input/framework/edit_helpers.hpp"
#include "input/stability/page_util.hpp"
#include "platform/services.hpp"
#include "record/design_record.hpp"

namespace zeko {

using namespace section_ids;

namespace {

// Drives the steel-pipe soil-cement pile-constants page on top of CIDCstFrame. kEdits binds each
// edit to a record field, BuildTemplate lays the controls out once, and the frame's hooks call
// back into the overrides here. Activation loads the current pile-kind No., fills missing
// allowable stresses and section modulus, and shows every edit but the weld rate, which follows
// the weld radios. Changes to the diameters, thickness, corrosion or embedment recalculate and
// redisplay the section values. Leaving stores the weld radio, runs the completeness check and
// writes the corroded steel area for the current No.
constexpr int kSoilCement = 2687, kPipe = 1070, kThickness = 1012, kCorrosion = 1190, kEmbed = 1033;
constexpr int kProjection = 1036, kModulus = 1062, kSteelAllow = 1021, kSiteWeldRate = 1022;
constexpr int kSiteWeldLabel = 1229, kWeldNo = 1220, kWeldYes = 1221;

const SectionEdit kEdits[] = {
    {kSoilCement, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dSoilCementDiameter); }, 0.1, 9.9, "%1.4f",
     nullptr},
    {kPipe, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dSteelPipeDiameter); }, 0.1, 9.9, "%1.4f", nullptr},
    {kThickness, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dPipeThickness); }, 1, 99999, "%3.1f", nullptr},
    {kCorrosion, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dCorrosion); }, 0, 99, "%2.0f", nullptr},
    {kEmbed, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dEmbedLength); }, 0.1, 99, "%2.3f", nullptr, false},
    {kProjection, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dProjection); }, 0, 99, "%2.3f", "0.000",
     false},
    {kModulus, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dSectionModulus); }, 1, 9999999999, "%10.2f",
     nullptr},
    {kSteelAllow, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dSteelAllow); }, 0.1, 9999, "%4.3f", nullptr},
    {kShear, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dAllowShear); }, 0.1, 9999, "%4.3f", nullptr},
    {kSiteWeldRate, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dSiteWeldRate); }, 1, 100, "%3.2f", nullptr,
     false},
};

DialogTemplate BuildTemplate() {
    using namespace dlg;
    DialogTemplate t{CIDCst7::kTemplateId, "杭の定数", {0, 0, 379, 236}, "ＭＳ Ｐゴシック", 9, {}};
    auto& c = t.controls;
    c.push_back(Static(-1, "杭種：", {9, 8, 24, 8}));
    c.push_back(Static(-1, "鋼管ソイルセメント杭", {35, 8, 110, 8}));
    c.push_back(Static(-1, "杭種No.：", {270, 8, 40, 8}));
    c.push_back(ComboBox(kKindNoSelector, {312, 6, 50, 120}));

    c.push_back(GroupBox(-1, "杭の寸法", {9, 22, 178, 104}));
    int y = 34;
    AddLabeledEdits(c, 14, y, 74, 34, 56,
                    {{2819, "ソイルセメント柱径", 2820, "(m)：", kSoilCement},
                     {1089, "鋼 管 径", 1097, "(m)：", kPipe},
                     {-1, "杭の鋼管厚", 1091, "(mm)：", kThickness},
                     {-1, "腐 食 代", 2740, "(mm)：", kCorrosion},
                     {-1, "杭の根入れ長さ", -1, "(ｍ)：", kEmbed},
                     {2817, "杭の突出長", 2818, "(ｍ)：", kProjection}});

    c.push_back(GroupBox(-1, "杭の定数", {193, 22, 177, 56}));
    y = 34;
    AddLabeledEdits(c, 198, y, 94, 32, 44,
                    {{-1, "杭（鋼管）の弾性係数", 2741, "(KN/㎡)：", kYoung},
                     {-1, "杭（鋼管）の断面２次モーメント", 2742, "(m4)：", kInertia},
                     {-1, "杭（鋼管）の断面係数", 2743, "(cm3)：", kModulus}});
    c.push_back(GroupBox(-1, "許容応力度", {193, 82, 177, 44}));
    y = 94;
    AddLabeledEdits(c, 198, y, 94, 32, 44,
                    {{2957, "許容応力度　  常時　", 2744, "(N/m㎡)：", kSteelAllow},
                     {2958, "許容せん断応力度", 2745, "(N/m㎡)：", kShear}});

    // The radio index is the stored m_nSiteWeldCheck minus one (see OnSetActive). So 計算する at index
    // 1 is stored as 2, the value EnableSiteWeld tests.
    c.push_back(GroupBox(-1, "現場溶接部の照査", {9, 132, 361, 42},
                         {Radio(kWeldNo, "計算しない", {18, 144, 60, 10}).Group().TabStop(),
                          Radio(kWeldYes, "計算する", {86, 144, 60, 10})}));
    c.push_back(Static(kSiteWeldLabel, "現場溶接部の許容応力度低減率 (%)：", {18, 159, 150, 8}));
    c.push_back(Edit(kSiteWeldRate, {170, 157, 56, 12}).Right().Border());

    c.push_back(Button(kRecalc, "計算実行", {9, 184, 60, 14}));
    c.push_back(Static(1225, "※必ず計算実行ボタンを押してください。", {76, 187, 200, 8}));
    return t;
}

} // namespace

// Built on the first call and kept for the program's life; the constructor hands it to the frame.
const DialogTemplate& CIDCst7::Template() {
    static const DialogTemplate t = BuildTemplate();
    return t;
}

CIDCst7::CIDCst7(int* openPileKind, double* keptShear, double* keptShearHead)
    : CIDCstFrame(Template(), kEdits, openPileKind, keptShear, keptShearHead) {}

// Both weld radios route to OnSiteWeldCheck; every other command comes from the frame's map.
const MessageMap* CIDCst7::ClassMessageMap() {
    static const MessageMap map = MessageMapBuilder<CIDCst7>(CIDCstFrame::ClassMessageMap())
                                      .CommandRange(kWeldNo, kWeldYes, &CIDCst7::OnSiteWeldCheck)
                                      .Build();
    return &map;
}

void CIDCst7::DoDataExchange(CDataExchange* pDX) {
    DDX_Radio(pDX, kWeldNo, m_nSiteWeldRadio);
}

// Only the thickness, corrosion and section modulus are this page's own per-No. values; the rest
// goes through MovePileValues. store picks the direction between the current field and slot k.
void CIDCst7::MoveKindNo(int k, bool store) {
    CDesignRecord& r = *m_pRec;
    Move(ZEKO_FIELD(r.m_dPipeThickness), ZEKO_FIELD(r.m_aPipeThickness[k]), store);
    Move(ZEKO_FIELD(r.m_dCorrosion), ZEKO_FIELD(r.m_aCorrosion[k]), store);
    MovePileValues(k, store);
    Move(ZEKO_FIELD(r.m_dSectionModulus), ZEKO_FIELD(r.m_aSectionModulus[k]), store);
}

void CIDCst7::ShowSectionValues() {
    ShowModulusAndInertia();
    ShowEdit(kModulus);
}

// The rate edit is refreshed only while it is enabled, which is why OnSetActive skips it in its
// loop.
void CIDCst7::EnableSiteWeld() {
    const bool weld = m_pRec->m_nSiteWeldCheck == 2;
    EnableItems(this, {kSiteWeldLabel, kSiteWeldRate}, weld);
    if (weld)
        ShowEdit(kSiteWeldRate);
}

bool CIDCst7::OnSetActive() {
    if (m_pRec == nullptr)
        return CIDCstFrame::OnSetActive();
    CDesignRecord& r = *m_pRec;
    const bool si = IsSI();
    FillKindNoSelector();
    m_nSiteWeldRadio = r.m_nSiteWeldCheck - 1;
    UpdateData(false);
    // Loading the current No. comes before the defaults, so they fill only what that No. lacks.
    LoadKindNo(r.m_nCurGroup);
    // The same defaults in both unit systems.
    if (!IsEntered(r.m_dSteelAllow) || r.m_dSteelAllow == 0.0)
        r.m_dSteelAllow = 140.0;
    if (!IsEntered(r.m_dAllowShear) || r.m_dAllowShear == 0.0)
        r.m_dAllowShear = 80.0;
    // A missing or zero modulus triggers a recalculation instead of a fixed default.
    if (!IsEntered(r.m_dSectionModulus) || r.m_dSectionModulus == 0.0)
        RecalcPileConstants(0, 0, 0, 0, 0, 0);

    SetDlgItemText(2741, si ? "(KN/㎡)：" : "(tf/㎡)：");
    for (int id : {2744, 2745})
        SetDlgItemText(id, si ? "(N/m㎡)：" : "(kgf/c㎡)：");
    for (const SectionEdit& e : kEdits)
        if (e.id != kSiteWeldRate)
            ShowEdit(e.id);

    // The diameters, projection and allowable stresses are editable only while the current group
    // index is 0 or below; on any later No. they are shown disabled.
    EnableItems(this,
                {2819, 2820, kSoilCement, 1089, 1097, kPipe, 2817, 2818, kProjection, 2957, 2744, kSteelAllow,
                 2958, 2745, kShear},
                r.m_nCurGroup <= 0);
    EnableSiteWeld();
    ShowSectionValues();
    return CIDCstFrame::OnSetActive();
}

bool CIDCst7::ReadIntegerEdit(int id) {
    if (id != kYoung && id != kInertia)
        return false;
    // An out-of-range value from a file is refused with a beep.
    ReadKeptModulusOrInertia(id, "%100.0f", true);
    return true;
}

// A diameter change recalculates every pile-kind No., while a thickness or corrosion change
// recalculates only the current one. An embedment change takes its own path, and every other edit
// needs no recalculation.
void CIDCst7::AfterChange(int id) {
    switch (id) {
    case kSoilCement:
    case kPipe:
        RecalcEveryKindNo(false, 1, 1, 1, 0);
        ShowSectionValues();
        break;
    case kThickness:
    case kCorrosion:
        RecalcPileConstants(1, 1, 1, 0, 0, 0);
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

void CIDCst7::OnSiteWeldCheck() {
    // The weld controls are re-enabled only when ReadRadio reports true.
    if (m_pRec != nullptr && ReadRadio(m_nSiteWeldRadio, ZEKO_FIELD(m_pRec->m_nSiteWeldCheck)))
        EnableSiteWeld();
}

void CIDCst7::AfterRecalc() {
    ShowSectionValues();
    ShowEdit(kShear);
}

bool CIDCst7::OnKillActive() {
    if (m_pRec == nullptr)
        return CIDCstFrame::OnKillActive();
    CDesignRecord& r = *m_pRec;
    // The radio is stored before StoreKindNoAndCheck, so the completeness check sees the current
    // choice.
    StoreRadio(m_nSiteWeldRadio, ZEKO_FIELD(r.m_nSiteWeldCheck));
    StoreKindNoAndCheck(&CheckInput);
    const int g = r.m_nCurGroup;
    if (g >= 0 && g < kMaxGroups) {
        // Without a dimension there is no steel area (the completeness check fails on it).
        double area = kNotEntered;
        if (IsEntered(r.m_dSteelPipeDiameter) && IsEntered(r.m_dPipeThickness) && IsEntered(r.m_dCorrosion)) {
            // The diameter in m becomes cm, and the corrosion and thickness in mm become cm. The
            // outer face loses the corrosion; the inner face stays at the nominal diameter less
            // the wall. For 0.6 m, 12 mm and 1 mm: outer 59.8, inner 57.6, area
            // π/4·(3576.04−3317.76) ≈ 202.85 cm².
            const double outer = 100.0 * r.m_dSteelPipeDiameter - 2.0 * r.m_dCorrosion / 10.0;
            const double inner = 100.0 * r.m_dSteelPipeDiameter - 2.0 * r.m_dPipeThickness / 10.0;
            area = kPi / 4.0 * (outer * outer - inner * inner);
        }
        r.m_dSectionArea = area;
        // The area goes both to the current field and to the slot of the current No., and only for
        // a group index inside the slot array.
        r.m_aSectionArea[g] = area;
    }
    return CIDCstFrame::OnKillActive();
}

} // namespace zeko
