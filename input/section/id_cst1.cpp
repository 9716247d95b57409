// The steel-pipe page: template, defaults by unit system, greying of the values common to the
// design on later kind Nos., and the section area and modulus it stores on leaving.
#include "input/section/id_cst1.hpp"

#include "input/framework/edit_helpers.hpp"
#include "input/stability/page_util.hpp"
#include "record/design_record.hpp"
#include "record/unit_labels.hpp"

namespace zeko {

using namespace section_ids;

namespace {

constexpr int kKindLabel = 2956;
constexpr int kDiameter = 1031, kThickness = 1189, kCorrosion = 1190, kEmbed = 1033, kProjection = 1036;
constexpr int kSteelAllow = 1021, kSiteWeldRate = 1022, kSiteWeldLabel = 1229;
constexpr int kWeldNo = 1220, kWeldYes = 1221;
constexpr int kYoungUnit = 1090, kShearUnit = 1091, kSteelUnit = 1092;

// Each entry binds an edit id to a record field, with its lower and upper limit and its printf
// format. The frame reads and shows the edits through this table.
const SectionEdit kEdits[] = {
    {kDiameter, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dDiameter); }, 0.1, 9.9, "%1.4f", nullptr},
    {kThickness, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dThickness); }, 0.099, 99999, "%3.1f", nullptr},
    {kCorrosion, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dCorrosion); }, 0, 99999, "%5.1f", "0.0"},
    {kEmbed, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dEmbedLength); }, 0.1, 99, "%2.3f", nullptr},
    {kProjection, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dProjection); }, 0, 99, "%2.3f", "0.000"},
    {kSteelAllow, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dSteelAllow); }, 1, 9999, "%4.1f", nullptr},
    {kShear, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dAllowShear); }, 0.01, 9999, "%4.2f", nullptr},
    // The reduction rate's keystrokes are not filtered.
    {kSiteWeldRate, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dSiteWeldRate); }, 1, 100, "%3.2f", nullptr,
     false},
};

DialogTemplate BuildTemplate() {
    using namespace dlg;
    DialogTemplate t{CIDCst1::kTemplateId, "杭の定数", {0, 0, 379, 236}, "ＭＳ Ｐゴシック", 9, {}};
    auto& c = t.controls;
    c.push_back(Static(-1, "杭種：", {9, 8, 24, 8}));
    c.push_back(Static(kKindLabel, "鋼 管 杭", {35, 8, 90, 8}));
    c.push_back(Static(-1, "杭種No.：", {270, 8, 40, 8}));
    c.push_back(ComboBox(kKindNoSelector, {312, 6, 50, 120}));

    c.push_back(GroupBox(-1, "杭の寸法", {9, 22, 178, 92}));
    int y = 34;
    AddLabeledEdits(c, 14, y, 74, 34, 56,
                    {{1030, "杭　　径　", 1087, "(ｍ)：", kDiameter},
                     {-1, "杭の肉厚　", -1, "(mm)：", kThickness},
                     {-1, "腐 食 代　", -1, "(mm)：", kCorrosion},
                     {-1, "杭の根入れ長さ", -1, "(ｍ)：", kEmbed},
                     {2817, "杭の突出長", 2818, "(ｍ)：", kProjection}});

    c.push_back(GroupBox(-1, "杭の定数", {193, 22, 177, 48}));
    y = 34;
    AddLabeledEdits(c, 198, y, 70, 40, 56,
                    {{-1, "杭の弾性係数　", kYoungUnit, "(kN/㎡)：", kYoung},
                     {-1, "断面２次モーメント", -1, "(m4)：", kInertia}});

    c.push_back(GroupBox(-1, "許容応力度", {193, 74, 177, 40}));
    y = 86;
    AddLabeledEdits(c, 198, y, 70, 40, 56,
                    {{2951, "許容応力度　常　時", kSteelUnit, "(N/m㎡)：", kSteelAllow},
                     {2952, "許容せん断応力度", kShearUnit, "(N/m㎡)：", kShear}});

    // kWeldNo and kWeldYes must keep consecutive ids. CommandRange depends on this, and DDX_Radio
    // gives index 0 for 計算しない and 1 for 計算する.
    c.push_back(GroupBox(-1, "現場溶接部の照査", {9, 120, 361, 42},
                         {Radio(kWeldNo, "計算しない", {18, 132, 60, 10}).Group().TabStop(),
                          Radio(kWeldYes, "計算する", {86, 132, 60, 10})}));
    c.push_back(Static(kSiteWeldLabel, "現場溶接部の許容応力度低減率 (%)：", {18, 147, 150, 8}));
    c.push_back(Edit(kSiteWeldRate, {170, 145, 56, 12}).Right().Border());

    c.push_back(Button(kRecalc, "計算実行", {9, 172, 60, 14}));
    c.push_back(Static(1225, "※必ず計算実行ボタンを押してください。", {76, 175, 200, 8}));
    return t;
}

} // namespace

// The template is built once, on first use, and then shared by every instance.
const DialogTemplate& CIDCst1::Template() {
    static const DialogTemplate t = BuildTemplate();
    return t;
}

CIDCst1::CIDCst1(int* openPileKind, double* keptShear, double* keptShearHead)
    : CIDCstFrame(Template(), kEdits, openPileKind, keptShear, keptShearHead) {}

const MessageMap* CIDCst1::ClassMessageMap() {
    static const MessageMap map = MessageMapBuilder<CIDCst1>(CIDCstFrame::ClassMessageMap())
                                      .CommandRange(kWeldNo, kWeldYes, &CIDCst1::OnSiteWeldCheck)
                                      .Build();
    return &map;
}

void CIDCst1::DoDataExchange(CDataExchange* pDX) {
    DDX_Radio(pDX, kWeldNo, m_nSiteWeldRadio);
}

// Thickness and corrosion allowance are kept per kind No. in slot k. store picks the direction of
// the copy, and the frame's shared pile values move through MovePileValues.
void CIDCst1::MoveKindNo(int k, bool store) {
    CDesignRecord& r = *m_pRec;
    Move(ZEKO_FIELD(r.m_dThickness), ZEKO_FIELD(r.m_aThickness[k]), store);
    Move(ZEKO_FIELD(r.m_dCorrosion), ZEKO_FIELD(r.m_aCorrosion[k]), store);
    MovePileValues(k, store);
}

// Without a record, the page only does the frame's activation.
bool CIDCst1::OnSetActive() {
    if (m_pRec == nullptr)
        return CIDCstFrame::OnSetActive();
    CDesignRecord& r = *m_pRec;
    const bool si = IsSI();
    FillKindNoSelector();
    // Maps the stored check to a radio index: check 1 gives radio 0 (計算しない), and check 2 gives
    // radio 1 (計算する).
    m_nSiteWeldRadio = r.m_nSiteWeldCheck - 1;
    UpdateData(false);
    // LoadKindNo brings the current kind No.'s values into the working fields before any edit
    // below shows them.
    LoadKindNo(r.m_nCurGroup);

    const std::initializer_list<int> valueIds = {kDiameter, kEmbed,   kProjection, kThickness, kCorrosion,
                                                 kYoung,    kInertia, kSteelAllow, kShear};
    // A kind of 0 means no pile kind is chosen, so every value edit is blanked and disabled.
    if (r.m_nPileKind > 0) {
        SetDlgItemText(kKindLabel, "鋼 管 杭");
        // The negated comparison also replaces NaN. The SI default is one tenth of the other
        // system's default; for example, 140 becomes 1400.
        if (!(r.m_dSteelAllow > 0.0))
            r.m_dSteelAllow = si ? 140.0 : 1400.0;
        if (!(r.m_dAllowShear > 0.0))
            r.m_dAllowShear = si ? 80.0 : 800.0;
        ShowEdits({kDiameter, kThickness, kCorrosion, kEmbed, kProjection, kSteelAllow, kShear});
        EnableItems(this, valueIds, true);
        EnableItems(this, {1030, 1087, 2817, 2818, 2951, 1092, 2952, 1091}, true);
        SetDlgItemText(kYoungUnit, std::string("(") + PageUnitLabel(UnitKind::Stress, si) + ")：");
        const std::string stress = si ? "(N/m㎡)：" : "(kgf/c㎡)：";
        SetDlgItemText(kSteelUnit, stress);
        SetDlgItemText(kShearUnit, stress);
    } else {
        SetDlgItemText(kKindLabel, "");
        for (int id : valueIds)
            SetDlgItemText(id, "");
        EnableItems(this, valueIds, false);
        EnableItems(this, {1030, 1087, 2817, 2818, 2951, 1092, 2952, 1091}, false);
    }
    // Values common to the design are edited on the first kind No. only.
    if (r.m_nCurGroup > 0)
        EnableItems(
            this,
            {1030, 1087, kDiameter, 2817, 2818, kProjection, 2951, 1092, kSteelAllow, 2952, 1091, kShear},
            false);
    // The reduction-rate row is enabled only when the stored check is 2.
    const bool weld = r.m_nSiteWeldCheck == 2;
    EnableItems(this, {kSiteWeldLabel, kSiteWeldRate}, weld);
    if (weld)
        ShowEdit(kSiteWeldRate);
    if (r.m_nPileKind > 0)
        ShowModulusAndInertia();
    return CIDCstFrame::OnSetActive();
}

// After the diameter changes, every kind No. is recomputed, because the diameter is edited on the
// first kind No. only. Thickness and corrosion affect only the current kind No.
void CIDCst1::AfterChange(int id) {
    switch (id) {
    case kDiameter:
        RecalcEveryKindNo(false, 1, 1, 1, 0);
        ShowModulusAndInertia();
        break;
    case kThickness:
    case kCorrosion:
        RecalcPileConstants(1, 1, 1, 0, 0, 0);
        ShowModulusAndInertia();
        break;
    case kEmbed:
        RecalcAfterEmbedment();
        ShowModulusAndInertia();
        break;
    default:
        break;
    }
}

// The diameter edit was left unchanged, but if it holds a value within 0.1–9.9 the current kind
// No.'s constants are still recomputed and shown.
void CIDCst1::AfterNoChange(int id) {
    if (id == kDiameter && InRange(m_pRec->m_dDiameter, 0.1, 9.9)) {
        RecalcPileConstants(0, 1, 1, 0, 0, 0);
        ShowModulusAndInertia();
    }
}

// The rate row follows the radio only when ReadRadio returns true, and it is enabled only for
// check 2.
void CIDCst1::OnSiteWeldCheck() {
    if (m_pRec != nullptr && ReadRadio(m_nSiteWeldRadio, ZEKO_FIELD(m_pRec->m_nSiteWeldCheck)))
        EnableItems(this, {kSiteWeldLabel, kSiteWeldRate}, m_pRec->m_nSiteWeldCheck == 2);
}

void CIDCst1::AfterRecalc() {
    ShowModulusAndInertia();
    ShowEdit(kShear);
}

// The steps run in a fixed order: edits into members, radio into the record, current fields into
// the kind-No. slot, then A and Z, then the check, so the check sees the new A and Z.
bool CIDCst1::OnKillActive() {
    if (m_pRec == nullptr)
        return CIDCstFrame::OnKillActive();
    CDesignRecord& r = *m_pRec;
    UpdateData(true);
    StoreRadio(m_nSiteWeldRadio, ZEKO_FIELD(r.m_nSiteWeldCheck));
    StoreKindNo(r.m_nCurGroup);
    const int g = r.m_nCurGroup;
    if (g >= 0 && g < kMaxGroups) {
        // Without a diameter, a wall thickness or a corrosion allowance there is no section: A
        // and Z are not entered (the completeness check then fails on the missing value).
        double area = kNotEntered, modulus = kNotEntered;
        if (IsEntered(r.m_dDiameter) && IsEntered(r.m_dThickness) && IsEntered(r.m_dCorrosion)) {
            // The diameter in metres ×100 and the millimetre values ÷10 give centimetres. Example:
            // D 0.6 m, t 9 mm, corrosion 1 mm gives dc 59.8 and di 58.2. A is then
            // π/4·(3576.04−3387.24) ≈ 148.3 cm², and Z is π/32·(dc⁴−di⁴)/dc ≈ 2158 cm³.
            const double dc = 100.0 * r.m_dDiameter - 2.0 * r.m_dCorrosion / 10.0;
            const double di = 100.0 * r.m_dDiameter - 2.0 * r.m_dThickness / 10.0;
            area = kPi / 4.0 * (dc * dc - di * di);
            modulus = kPi / 64.0 * (dc * dc * dc * dc - di * di * di * di) / dc * 2.0;
        }
        // Both the current fields and slot g are written. A kind No. outside 0..kMaxGroups−1
        // leaves both untouched.
        r.m_dSectionArea = area;
        r.m_dSectionModulus = modulus;
        r.m_aSectionArea[g] = area;
        r.m_aSectionModulus[g] = modulus;
    }
    CheckInput(m_pRec);
    return CIDCstFrame::OnKillActive();
}

} // namespace zeko
