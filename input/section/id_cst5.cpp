// The H-steel page: template, the size buttons, its own reading of E, I and the section values,
// and the recalculation of every kind No. after a new size.
#include "input/section/id_cst5.hpp"

#include "input/framework/edit_helpers.hpp"
#include "record/steel_sections.hpp"
#include "input/stability/page_util.hpp"
#include "record/design_record.hpp"

#include <cmath>

namespace zeko {

using namespace section_ids;

namespace {

// The nine size buttons, in the same order as kSizes and the labels below. 9056 is not next to
// 9001–9008, so the message map registers it on its own.
constexpr int kSizeIds[] = {9001, 9002, 9003, 9004, 9005, 9006, 9007, 9008, 9056};
// Pile sizes in metres, indexed like kSizeIds. OnSizeSelect reads this table only for indices 0–3
// and computes the rest as index × 0.05, which gives the same values.
constexpr double kSizes[] = {0.100, 0.125, 0.150, 0.175, 0.2, 0.25, 0.3, 0.35, 0.4};
constexpr int kEmbed = 1033, kProjection = 1036, kStrongAxis = 1127, kCorrosion = 1190;
constexpr int kArea = 1061, kInertiaWeak = 1025, kModulus = 1062, kModulusWeak = 1063;
constexpr int kSteelAllow = 1021;

// Each entry ties an edit ID to the record field it shows, with its accepted minimum, maximum and
// display format. The constructor hands this table to the frame, and ReadIntegerEdit looks up the
// format of the section edits here through FindEdit.
const SectionEdit kEdits[] = {
    {kEmbed, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dEmbedLength); }, 0.1, 99, "%2.3f", nullptr},
    {kProjection, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dProjection); }, 0, 99, "%2.3f", "0.000"},
    // The corrosion allowance takes any keystroke; a non-number is refused when it is left.
    {kCorrosion, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dCorrosion); }, 0, 99999, "%5.1f", "0.0",
     false},
    {kSteelAllow, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dSteelAllow); }, 1, 9999, "%4.1f", nullptr},
    {kShear, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dAllowShear); }, 0.1, 9999, "%4.3f", nullptr},
    {kArea, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dSectionArea); }, 1e-10, 1e100, "%6.3f", nullptr},
    {kModulus, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dSectionModulus); }, 1e-10, 1e100, "%7.0f",
     nullptr},
    {kModulusWeak, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dModulusWeak); }, 1e-10, 1e100, "%7.0f",
     nullptr},
};

DialogTemplate BuildTemplate() {
    using namespace dlg;
    DialogTemplate t{CIDCst5::kTemplateId, "杭の定数", {0, 0, 379, 236}, "ＭＳ Ｐゴシック", 9, {}};
    auto& c = t.controls;
    c.push_back(Static(-1, "杭種：", {9, 8, 24, 8}));
    c.push_back(Static(-1, "Ｈ 鋼 杭", {35, 8, 90, 8}));
    c.push_back(Static(-1, "杭種No.：", {270, 8, 40, 8}));
    c.push_back(ComboBox(kKindNoSelector, {312, 6, 50, 120}));

    const char* const labels[] = {"１００", "１２５", "１５０", "１７５", "２００",
                                  "２５０", "３００", "３５０", "４００"};
    std::vector<ControlTemplate> sizes;
    // Five buttons per row: column i % 5 and row i / 5. For example, i = 6 gives x = 16 + 1 × 34 =
    // 50 and y = 34 + 12 = 46, the second button of the second row.
    for (int i = 0; i < 9; ++i) {
        auto radio = Radio(kSizeIds[i], labels[i], {16 + (i % 5) * 34, 34 + (i / 5) * 12, 32, 10});
        // Starting the group on the first button makes the nine buttons one radio group, so
        // DDX_Radio on kSizeIds[0] exchanges a single index from 0 to 8.
        if (i == 0)
            radio.Group().TabStop();
        sizes.push_back(radio);
    }
    c.push_back(GroupBox(-1, "サイズ", {9, 22, 178, 40}, sizes));

    c.push_back(GroupBox(-1, "杭の寸法", {9, 66, 178, 86}));
    int y = 78;
    AddLabeledEdits(c, 14, y, 74, 34, 56,
                    {{-1, "杭の根入れ長さ", -1, "(ｍ)：", kEmbed},
                     {2817, "杭の突出長", 2818, "(ｍ)：", kProjection},
                     {-1, "腐 食 代", 2742, "(mm)：", kCorrosion}});
    c.push_back(Static(-1, "強軸方向：", {14, y + 2, 50, 8}));
    c.push_back(ComboBox(kStrongAxis, {70, y, 100, 60}));

    c.push_back(GroupBox(-1, "杭の定数", {193, 22, 177, 100}));
    y = 34;
    AddLabeledEdits(c, 198, y, 94, 32, 44,
                    {{-1, "杭の弾性係数", 1090, "(kN/㎡)：", kYoung},
                     {-1, "断 面 積", 1092, "(c㎡)：", kArea},
                     {-1, "断面２次モーメント(強軸)", -1, "(m4)：", kInertia},
                     {-1, "断面２次モーメント(弱軸)", -1, "(m4)：", kInertiaWeak},
                     {-1, "断面係数(強軸)", 1091, "(cm3)：", kModulus},
                     {-1, "断面係数(弱軸)", 1093, "(cm3)：", kModulusWeak}});
    c.push_back(GroupBox(-1, "許容応力度", {193, 126, 177, 44}));
    y = 138;
    AddLabeledEdits(c, 198, y, 94, 32, 44,
                    {{2662, "許容応力度　　　　　　常　時　", 2740, "(N/m㎡)：", kSteelAllow},
                     {2663, "許容せん断応力度　 常　時", 2741, "(N/m㎡)：", kShear}});

    c.push_back(Button(kRecalc, "計算実行", {9, 180, 60, 14}));
    c.push_back(Static(1225, "※必ず計算実行ボタンを押してください。", {76, 183, 200, 8}));
    return t;
}

} // namespace

// Built once on the first call; every page instance shares the same template.
const DialogTemplate& CIDCst5::Template() {
    static const DialogTemplate t = BuildTemplate();
    return t;
}

CIDCst5::CIDCst5(int* openPileKind, double* keptShear, double* keptShearHead)
    : CIDCstFrame(Template(), kEdits, openPileKind, keptShear, keptShearHead) {}

const MessageMap* CIDCst5::ClassMessageMap() {
    // The size buttons come as the range 9001–9008 plus 9056 separately, and all nine go to
    // OnSizeSelect, which reads the new index through UpdateData.
    static const MessageMap map = MessageMapBuilder<CIDCst5>(CIDCstFrame::ClassMessageMap())
                                      .CommandRange(9001, 9008, &CIDCst5::OnSizeSelect)
                                      .Command(9056, &CIDCst5::OnSizeSelect)
                                      .Control(CBN_SELENDOK, kStrongAxis, &CIDCst5::OnStrongAxis)
                                      .Build();
    return &map;
}

// First tries an exact catalogue match. Otherwise it falls back to whole(size / 0.05 + 1). For
// example, 0.22 gives q = 5.4, so n = 5 and index 4 (the 200 button). A size of 0.5 gives n = 11,
// which is out of range, so index 0.
int CIDCst5::SizeIndexOf(double size) {
    const int exact = HSteelIndexOf(size);
    if (exact >= 0)
        return exact;
    const double q = size / 0.05 + 1.0;
    // The negated test also catches NaN and infinity. It keeps the int cast below in range, so
    // these inputs fall back to the first button.
    if (!(std::fabs(q) < 1e9))
        return 0;
    const int n = static_cast<int>(q);
    // Zero or negative sizes give n ≤ 0 and also land on the first button.
    return n >= 1 && n <= 9 ? n - 1 : 0;
}

void CIDCst5::DoDataExchange(CDataExchange* pDX) {
    // The radio index can stay -1 until a diameter is entered; in that case DDX_Radio leaves no
    // size button checked.
    DDX_Radio(pDX, kSizeIds[0], m_nSizeRadio);
    // If the combo is not found, m_nStrongAxis is neither read nor shown.
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(kStrongAxis))) {
        if (pDX->m_bSaveAndValidate)
            m_nStrongAxis = combo->GetCurSel();
        else
            combo->SetCurSel(m_nStrongAxis);
    }
}

// The base initialisation runs first. The two entries fill the combo in this order, so
// m_nStrongAxis 0 means the axial direction and 1 the perpendicular one.
bool CIDCst5::OnInitDialog() {
    CIDCstFrame::OnInitDialog();
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(kStrongAxis))) {
        ComboResetContent(combo);
        ComboAddString(combo, "軸方向(断面方向)");
        ComboAddString(combo, "直角方向(延長方向)");
    }
    return true;
}

// Copies between the current-value fields and slot k of the per-No. tables, in the direction set
// by store. Corrosion and the four section values get their own tables here; E and the shared pile
// values go through MovePileValues.
void CIDCst5::MoveKindNo(int k, bool store) {
    CDesignRecord& r = *m_pRec;
    Move(ZEKO_FIELD(r.m_dCorrosion), ZEKO_FIELD(r.m_aCorrosion[k]), store);
    MovePileValues(k, store);
    Move(ZEKO_FIELD(r.m_dSectionArea), ZEKO_FIELD(r.m_aSectionArea[k]), store);
    Move(ZEKO_FIELD(r.m_dSectionModulus), ZEKO_FIELD(r.m_aSectionModulus[k]), store);
    Move(ZEKO_FIELD(r.m_dInertiaWeak), ZEKO_FIELD(r.m_aInertiaWeak[k]), store);
    Move(ZEKO_FIELD(r.m_dModulusWeak), ZEKO_FIELD(r.m_aModulusWeak[k]), store);
}

void CIDCst5::ShowSectionValues() {
    CDesignRecord& r = *m_pRec;
    ShowModulusAndInertia();
    // An unentered weak-axis inertia shows as an empty edit rather than a number.
    SetDlgItemText(kInertiaWeak,
                   IsEntered(r.m_dInertiaWeak) ? FormatEditValue(r.m_dInertiaWeak, "%10.4e") : "");
    ShowEdits({kArea, kModulus, kModulusWeak});
}

// The selected No. is loaded before the defaults are checked, so the defaults and the
// recalculation act on that No.'s values rather than on the previous No.'s.
bool CIDCst5::OnSetActive() {
    if (m_pRec == nullptr)
        return CIDCstFrame::OnSetActive();
    CDesignRecord& r = *m_pRec;
    const bool si = IsSI();
    FillKindNoSelector();
    LoadKindNo(r.m_nCurGroup);
    // With no diameter entered, the size radio keeps its previous index.
    if (IsEntered(r.m_dDiameter))
        m_nSizeRadio = SizeIndexOf(r.m_dDiameter);
    m_nStrongAxis = r.m_nHStrongAxis;
    UpdateData(false);
    ShowEdits({kEmbed, kProjection, kCorrosion});
    // The negated tests also replace NaN and not-entered values: steel allowable 140, shear 80. A
    // missing area or modulus triggers a recalculation of the current No.
    if (!(r.m_dSteelAllow > 0.0))
        r.m_dSteelAllow = 140.0;
    if (!(r.m_dAllowShear > 0.0))
        r.m_dAllowShear = 80.0;
    if (!(r.m_dSectionArea > 0.0) || !(r.m_dSectionModulus > 0.0))
        RecalcPileConstants(0, 0, 1, 0, 0, 0);
    ShowEdits({kSteelAllow, kShear});
    SetDlgItemText(1090, si ? "(kN/㎡)：" : "(tf/㎡)：");
    for (int id : {2740, 2741})
        SetDlgItemText(id, si ? "(N/m㎡)：" : "(kgf/c㎡)：");
    // Sizes, projection and both allowable stresses can be edited only on the first kind No.
    // (m_nCurGroup ≤ 0). Later Nos. show them read-only.
    const bool first = r.m_nCurGroup <= 0;
    for (int id : kSizeIds)
        GetDlgItem(id)->EnableWindow(first);
    EnableItems(this, {2817, 2818, kProjection, 2662, 2740, kSteelAllow, 2663, 2741, kShear}, first);
    ShowSectionValues();
    return CIDCstFrame::OnSetActive();
}

// While focused, the weak-axis inertia is shown as %2.8f instead of the exponent form, so every
// digit can be edited.
void CIDCst5::BeforeEditFocus(int id) {
    if (id == kInertiaWeak)
        ShowEditValue(GetDlgItem(id), ZEKO_FIELD(m_pRec->m_dInertiaWeak), 1e-10, 99.0, "%2.8f");
}

// Returns false for IDs it does not own, so the frame reads those itself. When the focus is
// closing, it returns true without reading.
bool CIDCst5::ReadIntegerEdit(int id) {
    CDesignRecord& r = *m_pRec;
    const bool modulusEdit = id == kYoung || id == kInertia || id == kInertiaWeak;
    const bool sectionEdit = id == kArea || id == kModulus || id == kModulusWeak;
    if (!modulusEdit && !sectionEdit)
        return false;
    CWnd* edit = GetDlgItem(id);
    if (IsClosingFocus())
        return true;
    DoubleField field;
    double min = 1e-10, max = 99.0;
    const char* fmt = "%2.8f";
    const char* shown = "%10.4e";
    if (id == kYoung) {
        field = ZEKO_FIELD(r.m_dYoungModulus);
        min = 1.0;
        max = 1e100;
        fmt = "%100.0f";
        shown = "%10.1e";
    } else if (id == kInertia) {
        field = ZEKO_FIELD(r.m_dInertia);
    } else if (id == kInertiaWeak) {
        field = ZEKO_FIELD(r.m_dInertiaWeak);
    } else {
        field = FindEdit(id)->field(r);
        max = 1e100;
        fmt = FindEdit(id)->fmt;
    }
    double local = field.Get();
    ReadEditValue(edit, &local, max, min, fmt, nullptr);
    // An emptied edit keeps the stored value.
    if (IsEntered(local)) {
        // The field changes, and the page is marked modified, only for an in-range value that
        // differs from the stored one. An out-of-range entry keeps the old value, which is then
        // shown again.
        if (local >= min && local <= max && local != field.Get()) {
            field.Set(local);
            SetModified();
        }
        // E and the inertias are shown back in exponent form; section values use their table
        // format.
        if (modulusEdit)
            edit->SetWindowText(FormatEditValue(field.Get(), shown));
        else
            ShowEditValue(edit, field, min, max, fmt);
    }
    SetEditRightAligned(edit);
    return true;
}

// A new embedment length or corrosion allowance recalculates only the current kind No. and
// refreshes the section values.
void CIDCst5::AfterChange(int id) {
    if (id == kEmbed) {
        RecalcPileConstants(0, 0, 1, 0, 0, 0);
        ShowSectionValues();
    } else if (id == kCorrosion) {
        RecalcPileConstants(1, 1, 1, 0, 0, 0);
        ShowSectionValues();
    }
}

void CIDCst5::OnSizeSelect() {
    if (m_pRec == nullptr)
        return;
    // The old index is saved before UpdateData, so clicking the button that is already selected
    // changes nothing.
    const int old = m_nSizeRadio;
    UpdateData(true);
    if (m_nSizeRadio < 0 || m_nSizeRadio > 8 || m_nSizeRadio == old)
        return;
    // The larger sizes as index × 0.05, which finds its own button again.
    m_pRec->m_dDiameter = m_nSizeRadio >= 4 ? m_nSizeRadio * 0.05 : kSizes[m_nSizeRadio];
    // The size belongs to the whole design, so the section values of every kind No. are
    // recalculated, not just the shown one.
    RecalcEveryKindNo(false, 1, 1, 1, 0);
    ShowSectionValues();
    SetModified();
}

void CIDCst5::OnStrongAxis() {
    if (m_pRec == nullptr)
        return;
    // Copies the combo choice into the design's strong-axis field.
    ReadRadio(m_nStrongAxis, ZEKO_FIELD(m_pRec->m_nHStrongAxis), 0);
}

void CIDCst5::AfterRecalc() {
    ShowSectionValues();
}

bool CIDCst5::OnKillActive() {
    if (m_pRec != nullptr) {
        // Stores the shown No. into its tables before CheckInput runs over the tables of every No.
        StoreKindNoAndCheck(&CheckInput);
    }
    return CIDCstFrame::OnKillActive();
}

} // namespace zeko
