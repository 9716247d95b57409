// Page 杭の定数: the template, the kind table and the further enabling rules, the edits with
// their formats and ranges, activation with the defaults by kind, the change handlers with their
// recalculation flags and propagation rules, and the swap of pile groups in a different-length
// design. Record members are packed: reached by name or through ZEKO_FIELD, never by reference.
#include "input/stability/ia_kuicst.hpp"

#include <algorithm>
#include <cmath>

#include "input/framework/edit_helpers.hpp"
#include "input/stability/pile_groups.hpp"
#include "platform/services.hpp"
#include "record/design_record.hpp"
#include "record/steel_sections.hpp"
#include "record/unit_labels.hpp"

namespace zeko {

namespace {

// Upper bound on a pile-group index, checked before any per-group array (m_aGroupLowerPile,
// m_aGroupLength, m_aGroupBearingLength) is indexed here and before a group-combo selection is
// accepted.
constexpr int kGroupTable = 30;

// Controls of the page.
enum : int {
    // Control ids. The edit notifications are routed for the whole span 1012..1325, which also
    // holds the combo, radio, label and box ids, so each edit handler filters by its own id list.
    kKindName = 1008,
    kMethodName = 1074,
    kKindNote = 1226,
    kGroupLabel = 1295,
    kGroupCombo = 1294,
    kDimBox = 1300,
    kDiameterLabel = 1030,
    kDiameterUnit = 1087,
    kDiameter = 1031,
    kPipeLabel = 1089,
    kPipeUnit = 1097,
    kPipe = 1070,
    kLength = 1033,
    kProtrusionLabel = 2817,
    kProtrusionUnit = 2818,
    kProtrusion = 1036,
    kSteelLabel = 1017,
    kSteel = 1012,
    kWallLabel = 1018,
    kWallUnit = 1028,
    kWall = 1189,
    kCorrosionLabel = 1019,
    kCorrosion = 1190,
    kRatioLabel = 1096,
    kRatio = 1195,
    kStrengthLabel = 1217,
    kStrengthUnit = 1091,
    kStrength = 1166,
    kClassBox = 1321,
    kClassA = 1322,
    kClassB = 1323,
    kClassC = 1324,
    kClassNote = 1233,
    kHSizeBox = 1010,
    // The nine size radios take consecutive ids, so id minus kHSizeFirst is the size index 0..8
    // used by DDX_Radio, sizes[] and HSteelSizeOf.
    kHSizeFirst = 8001,
    kHSizeLast = 8009,
    kStrongLabel = 1229,
    kStrongCombo = 1127,
    kWingLabel = 1228,
    kWingCombo = 1126,
    kYoungUnit = 1090,
    kYoung = 1325,
    kInertiaLabel = 2952,
    kInertia = 1024,
    kWeakLabel = 2954,
    kWeakUnit = 1093,
    kWeak = 1029,
    kKvUnit = 1092,
    kKv = 1025,
    kCoefComputed = 1032,
    kCoefEntered = 1046,
    kCoef = 1134,
    kShortBox = 1251,
    // Consecutive ids: CheckedIndex(kShortFirst, kShortSecond) returns 0 or 1 from this pairing.
    kShortFirst = 1141,
    kShortSecond = 1142,
    kShortNote = 1231,
    kLowerBox = 1138,
    kLowerSc = 1139,
    kLowerPhc = 1149,
    kFormulaBox = 1140,
    kFormulaFirst = 1035,
    kFormulaSecond = 1037,
    kRecalc = 1121,
    kRecalcNote = 1227,
    kHiddenNote = 1230,
    kSpacingBox = 2953,
    kSpacingAxisLabel = 1039,
    kSpacingPerpLabel = 1040,
    kSpacingAxisUnit = 1042,
    kSpacingPerpUnit = 1043,
    kSpacingAxis = 1021,
    kSpacingPerp = 1022,
};

// The numeric edits whose typing is filtered (1029 and 1134 are not).
constexpr int kFilteredEdits[] = {1031, 1070, 1033, 1036, 1021, 1022, 1325, 1024,
                                  1025, 1012, 1189, 1190, 1166, 1134, 1195};
// The edits whose kill-focus commits a value through OnEditChanged. The two spacing edits are not
// listed, so leaving them stores nothing from this page.
constexpr int kEdits[] = {1031, 1070, 1033, 1036, 1012, 1189, 1190, 1166, 1195, 1325, 1024, 1029, 1025, 1134};

// Text colour of the note labels, set once in OnInitDialog.
constexpr COLORREF kBlue = RGB(0, 0, 255);

// Indexed by kind - 1 for kinds 1..7; kKindNotes below is the parallel note per kind and has the
// same seven entries.
const char* const kKindNames[] = {
    "鋼管杭", "ＲＣ杭", "ＰＨＣ杭", "場所打ち杭", "Ｈ鋼杭", "ＳＣ杭", "鋼管ソイルセメント杭"};
const char* const kKindNotes[] = {
    "",
    "※φ300～φ600までは、デフォルト値を表示します。",
    "※φ300～φ1000までは、デフォルト値を表示します。",
    "",
    "",
    "※φ318.5～φ1000までは、デフォルト値を表示します。",
    "",
};
// Indexed by method - 1, so method 7 shows the last entry; ApplyKindRules and OnKillActive test
// method 7 for the wing-ratio combo.
const char* const kMethodNames[] = {
    "打込み杭工法(打撃)",   "打込み杭工法(バイブロハンマ)", "場所打ち杭工法", "中掘り杭工法",
    "プレボーリング杭工法", "鋼管ソイルセメント杭工法",     "回転杭工法"};

// Rects here are {x, y, width, height}, as the row helper below shows by passing xu - x0 as a
// width.
ControlTemplate Label(int id, std::string text, Rect r) {
    return dlg::Static(id, std::move(text), r);
}
// Numeric edits start right-aligned; OnEditSetFocus switches a filtered edit to left alignment and
// OnEditKillFocus sets right alignment again.
ControlTemplate NumEdit(int id, Rect r) {
    return dlg::Edit(id, r).Right().Border();
}

// Builds the whole page layout in one pass; the order of push_back matters only within a radio
// group, whose first member carries Group() so that DDX_Radio counts from it.
DialogTemplate BuildTemplate() {
    DialogTemplate t;
    t.id = CIAKuicst::kTemplateId;
    t.caption = "杭の定数";
    t.size = {0, 0, 375, 313};
    auto& c = t.controls;
    c.push_back(Label(-1, "杭種：", {9, 8, 24, 8}));
    c.push_back(Label(kKindName, "", {35, 8, 90, 8}));
    c.push_back(Label(-1, "工法：", {128, 8, 24, 8}));
    c.push_back(Label(kMethodName, "", {154, 8, 126, 8}));
    c.push_back(Label(kGroupLabel, "杭番号：", {292, 8, 30, 8}));
    c.push_back(dlg::ComboBox(kGroupCombo, {324, 6, 40, 120}));

    // Dimensions: label, unit and edit per row.
    c.push_back(dlg::GroupBox(kDimBox, "杭の寸法", {9, 22, 178, 142}));
    // Column layout shared by the nine dimension rows: label from x0 to xu, unit from xu to xe,
    // then a 52-wide edit at xe.
    const int x0 = 14, xu = 92, xe = 128, we = 52;
    // Nine rows of 14 starting at 34 end at 160, inside the group box that spans 22 to 164.
    int y = 34;
    // Captures y by reference, so each call places its row one 14-unit step below the previous
    // one.
    auto row = [&](int labelId, const char* label, int unitId, const char* unit, int editId) {
        c.push_back(Label(labelId, label, {x0, y + 2, xu - x0, 8}));
        c.push_back(Label(unitId, unit, {xu, y + 2, xe - xu, 8}));
        c.push_back(NumEdit(editId, {xe, y, we, 12}));
        y += 14;
    };
    row(kDiameterLabel, "杭径", kDiameterUnit, "(m)：", kDiameter);
    row(kPipeLabel, "鋼管径", kPipeUnit, "(m)：", kPipe);
    // An id of -1 marks a label that is never addressed or enabled later.
    row(-1, "杭の根入れ長さ", -1, "(m)：", kLength);
    row(kProtrusionLabel, "杭の突出長", kProtrusionUnit, "(m)：", kProtrusion);
    row(kSteelLabel, "杭の鋼管厚", -1, "(mm)：", kSteel);
    row(kWallLabel, "杭の肉厚", kWallUnit, "(mm)：", kWall);
    row(kCorrosionLabel, "杭の腐食代", -1, "(mm)：", kCorrosion);
    row(kRatioLabel, "ヤング係数比 n", -1, "：", kRatio);
    row(kStrengthLabel, "ｿｲﾙｾﾒﾝﾄの一軸圧縮強度", kStrengthUnit, "(N/m㎡)：", kStrength);

    c.push_back(dlg::GroupBox(kClassBox, "杭の区分", {9, 168, 178, 24}));
    // Group() on the first class radio makes kClassA..kClassC one group, read as index 0..2 into
    // m_nClassIndex.
    c.push_back(dlg::Radio(kClassA, "Ａ  種", {18, 178, 40, 10}).Group());
    c.push_back(dlg::Radio(kClassB, "Ｂ  種", {70, 178, 40, 10}));
    c.push_back(dlg::Radio(kClassC, "Ｃ  種", {122, 178, 40, 10}));
    c.push_back(Label(kClassNote, "適用範囲外の杭径については[A、B、C]の区分は出来ません。任意入力願います。",
                      {9, 195, 178, 18}));

    c.push_back(dlg::GroupBox(kHSizeBox, "Ｈ鋼杭のサイズ", {9, 214, 178, 38}));
    const char* const sizes[] = {"１００", "１２５", "１５０", "１７５", "２００",
                                 "２５０", "３００", "３５０", "４００"};
    // Five radios per row, two rows: i = 7 gives rx = 16 + 2*34 = 84 and ry = 226 + 12 = 238.
    for (int i = 0; i < 9; ++i) {
        const int rx = 16 + (i % 5) * 34, ry = 226 + (i / 5) * 12;
        auto radio = dlg::Radio(kHSizeFirst + i, sizes[i], {rx, ry, 32, 10});
        if (i == 0)
            radio.Group();
        c.push_back(radio);
    }
    c.push_back(Label(kStrongLabel, "強軸方向：", {9, 258, 44, 8}));
    c.push_back(dlg::ComboBox(kStrongCombo, {56, 256, 100, 60}));
    c.push_back(Label(kWingLabel, "羽根外径/杭径：", {9, 274, 62, 8}));
    c.push_back(dlg::ComboBox(kWingCombo, {74, 272, 60, 60}));

    // Constants.
    c.push_back(dlg::GroupBox(-1, "杭の定数", {193, 22, 173, 72}));
    c.push_back(Label(-1, "杭の弾性係数", {198, 36, 64, 8}));
    c.push_back(Label(kYoungUnit, "（kN/㎡)：", {262, 36, 42, 8}));
    c.push_back(NumEdit(kYoung, {306, 34, 56, 12}));
    c.push_back(Label(kInertiaLabel, "断面２次モーメント", {198, 50, 86, 8}));
    c.push_back(Label(-1, "(m4)：", {284, 50, 22, 8}));
    c.push_back(NumEdit(kInertia, {306, 48, 56, 12}));
    c.push_back(Label(kWeakLabel, "断面２次モーメント(弱軸)", {198, 64, 86, 8}));
    c.push_back(Label(kWeakUnit, "(m4)：", {284, 64, 22, 8}));
    c.push_back(NumEdit(kWeak, {306, 62, 56, 12}));
    c.push_back(Label(-1, "杭軸方向バネ定数", {198, 78, 64, 8}));
    c.push_back(Label(kKvUnit, "（kN/m)：", {262, 78, 42, 8}));
    c.push_back(NumEdit(kKv, {306, 76, 56, 12}));

    c.push_back(dlg::GroupBox(-1, "係数 a", {193, 98, 173, 26}));
    // Computed versus entered coefficient; index 1 enables the kCoef edit beside them.
    c.push_back(dlg::Radio(kCoefComputed, "計算値使用", {198, 109, 52, 10}).Group());
    c.push_back(dlg::Radio(kCoefEntered, "入力値使用", {252, 109, 52, 10}));
    c.push_back(NumEdit(kCoef, {306, 107, 56, 12}));

    c.push_back(dlg::GroupBox(kShortBox, "L/D＜10 の場合", {193, 128, 173, 38}));
    // Enabled only while 10·D exceeds L with the computed coefficient, as decided by
    // EnableShortPileGroup.
    c.push_back(dlg::Radio(kShortFirst, "杭長L、係数aを　L=10D で計算", {198, 139, 164, 10}).Group());
    c.push_back(dlg::Radio(kShortSecond, "係数aのみ　　　　L=10D で計算", {198, 151, 164, 10}));
    c.push_back(Label(kShortNote, "※ 変更した場合は計算実行ボタンを押してください。", {193, 168, 173, 8}));

    c.push_back(dlg::GroupBox(kLowerBox, "下杭", {193, 180, 173, 24}));
    c.push_back(dlg::Radio(kLowerSc, "SC杭", {198, 190, 50, 10}).Group());
    c.push_back(dlg::Radio(kLowerPhc, "PHC杭", {252, 190, 50, 10}));
    c.push_back(dlg::GroupBox(kFormulaBox, "Kvの算出式", {193, 206, 173, 24}));
    // The formula group is enabled only by EnableKvFormulaGroup.
    c.push_back(dlg::Radio(kFormulaFirst, "a･Ap･Ep/L", {198, 216, 56, 10}).Group());
    c.push_back(dlg::Radio(kFormulaSecond, "a･(Asp･Esp+Acp･Ecp)/L", {256, 216, 106, 10}));

    // Runs the recalculation directly through OnRecalcClicked.
    c.push_back(dlg::Button(kRecalc, "計算実行", {193, 236, 56, 14}));
    c.push_back(Label(kRecalcNote, "※必ず計算実行ボタンを押してください。", {193, 254, 173, 8}));
    c.push_back(Label(kKindNote, "", {9, 292, 357, 8}));
    // Starts hidden; OnInitDialog still gives it the blue note colour.
    c.push_back(Label(kHiddenNote, "", {193, 266, 173, 8}).Hidden());

    // The spacings are entered on page 杭配置; the page still fills and enables them.
    c.push_back(dlg::GroupBox(kSpacingBox, "杭間隔", {193, 270, 173, 18}).Hidden());
    c.push_back(Label(kSpacingAxisLabel, "橋軸方向", {198, 280, 30, 8}).Hidden());
    c.push_back(Label(kSpacingAxisUnit, "(m)", {228, 280, 12, 8}).Hidden());
    c.push_back(NumEdit(kSpacingAxis, {242, 278, 36, 12}).Hidden());
    c.push_back(Label(kSpacingPerpLabel, "直角方向", {282, 280, 30, 8}).Hidden());
    c.push_back(Label(kSpacingPerpUnit, "(m)", {312, 280, 12, 8}).Hidden());
    c.push_back(NumEdit(kSpacingPerp, {326, 278, 36, 12}).Hidden());
    return t;
}

// Bounds both the kind and the method to 1..7, matching the seven entries of each name table, so
// kind - 1 and method - 1 index them without going out of range.
bool IsValidKindOrMethod(int v) {
    return v >= 1 && v <= 7;
}

} // namespace

// Built once on first use and shared by every instance of the page.
const DialogTemplate& CIAKuicst::Template() {
    // A function-local static, so BuildTemplate runs only the first time.
    static const DialogTemplate t = BuildTemplate();
    return t;
}

// Built once; the CommandRange entries rely on the consecutive radio ids, and the edit ranges
// reach controls that are not edits, which the handlers skip.
const MessageMap* CIAKuicst::ClassMessageMap() {
    static const MessageMap map = MessageMapBuilder<CIAKuicst>(CIACom::ClassMessageMap())
                                      .ControlRange(EN_UPDATE, 1012, 1325, &CIAKuicst::OnEditUpdate)
                                      .ControlRange(EN_SETFOCUS, 1012, 1325, &CIAKuicst::OnEditSetFocus)
                                      .ControlRange(EN_KILLFOCUS, 1012, 1325, &CIAKuicst::OnEditKillFocus)
                                      .CommandRange(kClassA, kClassC, &CIAKuicst::OnClassClicked)
                                      .CommandRange(kHSizeFirst, kHSizeLast, &CIAKuicst::OnHSizeClicked)
                                      .Command(kLowerSc, &CIAKuicst::OnLowerPileClicked)
                                      .Command(kLowerPhc, &CIAKuicst::OnLowerPileClicked)
                                      .CommandRange(kShortFirst, kShortSecond, &CIAKuicst::OnShortPileClicked)
                                      .Command(kFormulaFirst, &CIAKuicst::OnKvFormulaClicked)
                                      .Command(kFormulaSecond, &CIAKuicst::OnKvFormulaClicked)
                                      .Command(kCoefComputed, &CIAKuicst::OnKvCoefClicked)
                                      .Command(kCoefEntered, &CIAKuicst::OnKvCoefClicked)
                                      .Control(CBN_SELENDOK, kWingCombo, &CIAKuicst::OnWingSelected)
                                      .Control(CBN_SELENDOK, kStrongCombo, &CIAKuicst::OnStrongAxisSelected)
                                      .Control(CBN_SELENDOK, kGroupCombo, &CIAKuicst::OnGroupSelected)
                                      .Command(kRecalc, &CIAKuicst::OnRecalcClicked)
                                      .Build();
    return &map;
}

// The template pointer is set right after base construction, so every instance uses the shared
// layout.
CIAKuicst::CIAKuicst() : CIACom(kTemplateId, -1) {
    SetTemplate(&Template());
}
CIAKuicst::~CIAKuicst() = default;

// DDX_Radio gives the zero-based index within the group whose first id is passed, and -1 when none
// of its radios is checked.
void CIAKuicst::DoDataExchange(CDataExchange* pDX) {
    CIACom::DoDataExchange(pDX);
    DDX_Radio(pDX, kClassA, m_nClassIndex);
    DDX_Radio(pDX, kHSizeFirst, m_nHSizeIndex);
    DDX_Radio(pDX, kLowerSc, m_nLowerPileIndex);
    DDX_CBIndex(pDX, kWingCombo, m_nWingIndex);
    DDX_CBIndex(pDX, kStrongCombo, m_nStrongAxisIndex);
    DDX_Radio(pDX, kShortFirst, m_nShortPileIndex);
    DDX_Radio(pDX, kFormulaFirst, m_nKvFormulaIndex);
    DDX_Radio(pDX, kCoefComputed, m_nKvCoefIndex);
}

// ---- Small helpers

bool CIAKuicst::DifferentLength() const {
    // A nonzero length mode means per-group values, which shows the group combo and limits shared
    // inputs to the first group.
    return m_pRec->m_nLengthMode != 0;
}

// Zero whenever the design is not different-length, because FillGroupCombo forces the current
// group to 0 in that case.
int CIAKuicst::GroupIndex() const {
    return m_pRec->m_nCurGroup;
}

void CIAKuicst::Enable(int id, bool on) {
    if (CWnd* w = GetDlgItem(id))
        w->EnableWindow(on);
}

// Disabling also empties the text so that no stale value shows; enabling does not refill it, which
// is why the Show* calls follow ApplyKindRules.
void CIAKuicst::EnableAndEmpty(int id, bool on) {
    Enable(id, on);
    if (!on)
        if (CWnd* w = GetDlgItem(id))
            w->SetWindowText("");
}

// Note the order: maximum before minimum, the reverse of ShowEditValue. Callers treat false as
// nothing stored and return without marking the page modified.
bool CIAKuicst::Read(int id, DoubleField field, double max, double min, const char* fmt,
                     const char* emptyText) {
    return ReadEditValue(GetDlgItem(id), field, max, min, fmt, emptyText);
}

// GetCheckedRadioButton returns 0 when no radio in the span is checked, giving -1 here; otherwise,
// for example, 1142 - 1141 = 1.
int CIAKuicst::CheckedIndex(int first, int last) const {
    const int id = GetCheckedRadioButton(first, last);
    return id == 0 ? -1 : id - first;
}

// ---- The pile-number combo and the values shown

void CIAKuicst::FillGroupCombo() {
    // The combo and its label are visible only in a different-length design; otherwise the current
    // group is forced to 0 and no items are added.
    CDesignRecord& r = *m_pRec;
    auto* combo = GetDlgItemAs<CComboBox>(kGroupCombo);
    if (combo)
        ComboResetContent(combo);
    const bool different = DifferentLength();
    if (combo)
        combo->ShowWindow(different);
    if (CWnd* label = GetDlgItem(kGroupLabel))
        label->ShowWindow(different);
    if (!different) {
        r.m_nCurGroup = 0;
        return;
    }
    // The group count comes from the file: at most the 30 entries of the group tables.
    const int n = r.GetGroupCount();
    // Out-of-range groups fall back to 0: with n = 3 a stored group of 5 becomes 0. With n = 0 a
    // non-negative index is left as it is.
    if (r.m_nCurGroup < 0 || (n > 0 && r.m_nCurGroup >= n))
        r.m_nCurGroup = 0;
    if (combo == nullptr)
        return;
    // Items are the one-based group numbers "1".."n", so item i stands for group i.
    for (int i = 0; i < n; ++i)
        ComboAddString(combo, FormatInt("%d", i + 1));
    combo->SetCurSel(r.m_nCurGroup);
}

// Used on its own after the class or diameter changes, which recompute the wall thickness without
// a full refresh of every edit.
void CIAKuicst::ShowThickness() {
    ShowEditValue(GetDlgItem(kWall), ZEKO_FIELD(m_pRec->m_dWallThickness), 0.1, 999.9, "%3.1f");
}

// Writes every edit from the record. H-steel piles leave the diameter and pipe edits empty because
// D comes from the size radios; soil-cement piles show the column diameter in the diameter edit
// and the steel-pipe diameter in the pipe edit.
void CIAKuicst::ShowEdits() {
    CDesignRecord& r = *m_pRec;
    const int kind = r.m_nPileKind;
    SetDlgItemText(kDiameterLabel, kind == kPileSoilCement ? "ソイルセメント柱径" : "杭径");
    if (kind == kPileHSteel) {
        SetDlgItemText(kDiameter, "");
        SetDlgItemText(kPipe, "");
    } else if (kind == kPileSoilCement) {
        ShowEditValue(GetDlgItem(kDiameter), ZEKO_FIELD(r.m_dColumnDiameter), 0.1, 9.9, "%1.4f");
        ShowEditValue(GetDlgItem(kPipe), ZEKO_FIELD(r.m_dPipeDiameter), 0.1, 9.9, "%1.4f");
    } else {
        ShowEditValue(GetDlgItem(kDiameter), ZEKO_FIELD(r.m_dDiameter), 0.1, 9.9, "%1.4f");
        SetDlgItemText(kPipe, "");
    }
    ShowEditValue(GetDlgItem(kSpacingAxis), ZEKO_FIELD(r.m_dSpacingAxis), 0.0, 99999.0, "%4.3f");
    ShowEditValue(GetDlgItem(kSpacingPerp), ZEKO_FIELD(r.m_dSpacingPerp), 0.0, 99999.0, "%4.3f");
    ShowEditValue(GetDlgItem(kLength), ZEKO_FIELD(r.m_dLength), 0.1, 99.0, "%2.3f");
    ShowEditValue(GetDlgItem(kProtrusion), ZEKO_FIELD(r.m_dProtrusion), 0.0, 99.0, "%2.3f");
    ShowEditValue(GetDlgItem(kYoung), ZEKO_FIELD(r.m_dYoung), 1.0, 1e100, "%10.1e");
    ShowEditValue(GetDlgItem(kInertia), ZEKO_FIELD(r.m_dInertia), 1e-10, 99.0, "%11.4e");
    ShowEditValue(GetDlgItem(kKv), ZEKO_FIELD(r.m_dKv), 1.0, 1e10, "%8.4f");
    ShowEditValue(GetDlgItem(kSteel), ZEKO_FIELD(r.m_dSteelThickness), 1.0, 99999.0, "%3.1f");
    ShowThickness();
    ShowEditValue(GetDlgItem(kCorrosion), ZEKO_FIELD(r.m_dCorrosion), 0.0, 99999.0, "%5.1f");
    ShowEditValue(GetDlgItem(kRatio), ZEKO_FIELD(r.m_dModulusRatio), 0.0, 99.999, "%2.3f");
    ShowEditValue(GetDlgItem(kWeak), ZEKO_FIELD(r.m_dInertiaWeak), 1e-10, 99.0, "%11.4e");
    ShowEditValue(GetDlgItem(kCoef), ZEKO_FIELD(r.m_dKvCoef), 0.001, 9.999, "%1.3f");
}

void CIAKuicst::ShowValues() {
    CDesignRecord& r = *m_pRec;
    const int kind = r.m_nPileKind;
    ShowEditValue(GetDlgItem(kSpacingAxis), ZEKO_FIELD(r.m_dSpacingAxis), 0.0, 99999.0, "%4.3f");
    ShowEditValue(GetDlgItem(kSpacingPerp), ZEKO_FIELD(r.m_dSpacingPerp), 0.0, 99999.0, "%4.3f");
    ShowEditValue(GetDlgItem(kYoung), ZEKO_FIELD(r.m_dYoung), 1.0, 1e100, "%10.1e");
    ShowEditValue(GetDlgItem(kInertia), ZEKO_FIELD(r.m_dInertia), 1e-10, 99.0, "%11.4e");
    if (kind == kPileHSteel)
        ShowEditValue(GetDlgItem(kWeak), ZEKO_FIELD(r.m_dInertiaWeak), 1e-10, 99.0, "%11.4e");
    ShowEditValue(GetDlgItem(kKv), ZEKO_FIELD(r.m_dKv), 1.0, 1e10, "%8.4f");
    if (kind == kPileSoilCement) {
        const bool si = r.m_nUnitSI != 0;
        // An unset strength defaults to 1000 in SI designs, shown as 1.00, or 100 otherwise.
        if (!IsEntered(r.m_dQu))
            r.m_dQu = si ? 1000.0 : 100.0;
        // Typed in N/mm² and kept in kN/m² in SI designs; kept as typed (tf/m²) otherwise.
        double shown = si ? r.m_dQu / 1000.0 : +r.m_dQu;
        ShowEditValue(GetDlgItem(kStrength), &shown, 0.01, 99999.0, "%5.2f");
    } else {
        SetDlgItemText(kStrength, "");
    }
}

// ---- Enabling

void CIAKuicst::EnableShortPileGroup() {
    // On when L < 10·D and the coefficient is computed: with D = 0.6 a length of 5 enables the
    // group, while 6 does not, because the test is strict.
    const CDesignRecord& r = *m_pRec;
    const double d = EffectiveDiameter(r.m_nPileKind, r.m_dDiameter, r.m_dColumnDiameter);
    const bool on = 10.0 * d > r.m_dLength && r.m_nKvCoefMode == 0;
    for (int id : {kShortBox, kShortFirst, kShortSecond, kShortNote})
        Enable(id, on);
}

void CIAKuicst::EnableKvFormulaGroup() {
    const CDesignRecord& r = *m_pRec;
    // Only an SC pile, in the first group, with an SC lower pile (m_nLowerPile 0) enables the Kv
    // formula choice.
    const bool on = r.m_nPileKind == kPileSc && GroupIndex() < 1 && r.m_nLowerPile == 0;
    for (int id : {kFormulaBox, kFormulaFirst, kFormulaSecond})
        Enable(id, on);
}

// Sets labels and enables every section from the pile kind, the method and the group. When either
// the kind or the method falls outside 1..7, every kind-dependent section, including the constants
// and spacings, is disabled.
void CIAKuicst::ApplyKindRules() {
    CDesignRecord& r = *m_pRec;
    const int kind = r.m_nPileKind;
    const int method = r.m_nMethod;
    const bool validKind = IsValidKindOrMethod(kind);
    const bool validMethod = IsValidKindOrMethod(method);
    const bool valid = validKind && validMethod;
    SetDlgItemText(kKindName, validKind ? kKindNames[kind - 1] : "");
    SetDlgItemText(kMethodName, validMethod ? kMethodNames[method - 1] : "");
    SetDlgItemText(kKindNote, validKind ? kKindNotes[kind - 1] : "");
    SetDlgItemText(kDiameterLabel, kind == kPileSoilCement ? "ソイルセメント柱径" : "杭径");
    SetDlgItemText(kInertiaLabel, kind == kPileHSteel ? "断面２次モーメント(強軸)" : "断面２次モーメント");
    SetDlgItemText(kStrengthLabel, "ｿｲﾙｾﾒﾝﾄの一軸圧縮強度");

    // Labels name the units the values are kept in.
    const bool si = r.m_nUnitSI != 0;
    SetDlgItemText(kYoungUnit, std::string("（") + PageUnitLabel(UnitKind::Stress, si) + ")：");
    SetDlgItemText(kKvUnit, std::string("（") + PageUnitLabel(UnitKind::ForcePerLength, si) + ")：");
    SetDlgItemText(kStrengthUnit, si ? "(N/m㎡)：" : "(tf/㎡)：");

    const bool classOn = valid && (kind == kPileRc || kind == kPilePhc);
    const bool hOn = valid && kind == kPileHSteel;
    const bool steelOn = valid && (kind == kPileSc || kind == kPileSoilCement);
    // A PHC pile gets an editable wall only above 1.0 m: D = 1.2 enables it, D = 1.0 does not.
    const bool wallOn = valid && (kind == kPileSteelPipe || kind == kPileRc || kind == kPileSc ||
                                  (kind == kPilePhc && r.m_dDiameter > 1.0));
    const bool corrosionOn = valid && (kind == kPileSteelPipe || kind == kPileHSteel || kind == kPileSc ||
                                       kind == kPileSoilCement);
    const bool ratioOn = valid && kind == kPileSc;
    const bool strengthOn = valid && kind == kPileSoilCement;
    const bool diameterOn = valid && kind != kPileHSteel;
    const bool pipeOn = valid && kind == kPileSoilCement;

    for (int id : {kClassBox, kClassA, kClassB, kClassC})
        Enable(id, classOn);
    Enable(kHSizeBox, hOn);
    for (int id = kHSizeFirst; id <= kHSizeLast; ++id)
        Enable(id, hOn);
    Enable(kSteelLabel, steelOn);
    EnableAndEmpty(kSteel, steelOn);
    for (int id : {kWallLabel, kWallUnit, kWall})
        Enable(id, wallOn);
    Enable(kCorrosionLabel, corrosionOn);
    EnableAndEmpty(kCorrosion, corrosionOn);
    Enable(kRatioLabel, ratioOn);
    Enable(kRatio, ratioOn);
    for (int id : {kStrengthLabel, kStrengthUnit, kStrength})
        Enable(id, strengthOn);
    for (int id : {kDiameterLabel, kDiameterUnit})
        Enable(id, diameterOn);
    EnableAndEmpty(kDiameter, diameterOn);
    for (int id : {kPipeLabel, kPipeUnit})
        Enable(id, pipeOn);
    EnableAndEmpty(kPipe, pipeOn);
    for (int id : {kYoungUnit, kYoung, kInertiaLabel, kInertia, kKvUnit, kKv, kSpacingBox, kSpacingAxisLabel,
                   kSpacingPerpLabel, kSpacingAxisUnit, kSpacingPerpUnit, kSpacingAxis, kSpacingPerp})
        Enable(id, valid);

    // Groups after the first see the shared inputs disabled below; the first group, or any design
    // that is not different-length, keeps them.
    const int g = GroupIndex();
    const bool first = g < 1;
    // The wing-ratio combo applies only to a steel-pipe pile with method 7, and only in the first
    // group.
    for (int id : {kWingLabel, kWingCombo})
        Enable(id, kind == kPileSteelPipe && method == 7 && first);
    for (int id : {kStrongLabel, kStrongCombo})
        Enable(id, kind == kPileHSteel && first);
    for (int id : {kWeakLabel, kWeakUnit, kWeak})
        Enable(id, kind == kPileHSteel);
    for (int id : {kLowerBox, kLowerSc, kLowerPhc})
        Enable(id, kind == kPileSc);
    EnableKvFormulaGroup();
    // The coefficient edit is typed into only in entered mode (1); in computed mode it just shows
    // the value.
    Enable(kCoef, r.m_nKvCoefMode == 1);
    EnableShortPileGroup();

    for (int id : {kProtrusion, kProtrusionLabel, kProtrusionUnit})
        Enable(id, first);
    // Runs after the kind rules and overrides them: steel thickness stays editable for SC and
    // soil-cement piles, and an SC pile loses its wall edit.
    if (!first) {
        // Only the first group edits what all groups share.
        for (int id : {kDiameterLabel, kDiameterUnit, kDiameter, kPipeLabel, kPipeUnit, kPipe, kHSizeBox,
                       kSpacingBox, kSpacingAxisLabel, kSpacingPerpLabel, kSpacingAxisUnit, kSpacingPerpUnit,
                       kSpacingAxis, kSpacingPerp, kRatio, kRatioLabel})
            Enable(id, false);
        for (int id = kHSizeFirst; id <= kHSizeLast; ++id)
            Enable(id, false);
        Enable(kSteelLabel, kind == kPileSc || kind == kPileSoilCement);
        Enable(kSteel, kind == kPileSc || kind == kPileSoilCement);
        if (kind == kPileSc)
            for (int id : {kWall, kWallLabel, kWallUnit})
                Enable(id, false);
    }
}

// ---- Lifecycle

bool CIAKuicst::OnInitDialog() {
    CDesignRecord& r = *m_pRec;
    // The two fixed combos are refilled at each dialog creation; their item indices are what
    // m_nWingRatio and m_nHStrongAxis store.
    for (int id : {kWingCombo, kStrongCombo})
        if (auto* combo = GetDlgItemAs<CComboBox>(id))
            ComboResetContent(combo);
    if (auto* wing = GetDlgItemAs<CComboBox>(kWingCombo)) {
        ComboAddString(wing, "1.5倍径");
        ComboAddString(wing, "2.0倍径");
    }
    if (auto* axis = GetDlgItemAs<CComboBox>(kStrongCombo)) {
        ComboAddString(axis, "軸方向(断面方向)");
        ComboAddString(axis, "直角方向(延長方向)");
    }
    CIACom::OnInitDialog();
    SetModified(false);

    // The record keeps the class 1-based (1..3 for A..C) while the radio index is 0-based; an
    // unset class becomes A and is written back.
    m_nClassIndex = r.m_nPileClass - 1;
    if (m_nClassIndex < 0) {
        m_nClassIndex = 0;
        r.m_nPileClass = 1;
    }
    FillGroupCombo();
    // Called after FillGroupCombo, so the group index it receives has already been clamped into
    // range.
    SwapInPileGroup(m_pRec, GroupIndex());

    // Negative stored choices are reset to 0 so that each combo and radio starts with a selection;
    // only the short-pile option may stay at -1, leaving both of its radios unchecked.
    if (r.m_nLowerPile < 0)
        r.m_nLowerPile = 0;
    m_nLowerPileIndex = r.m_nLowerPile;
    if (r.m_nWingRatio < 0)
        r.m_nWingRatio = 0;
    m_nWingIndex = r.m_nWingRatio;
    if (r.m_nHStrongAxis < 0)
        r.m_nHStrongAxis = 0;
    m_nStrongAxisIndex = r.m_nHStrongAxis;
    // The unary plus makes both branches values, so the packed member is not bound by reference.
    m_nShortPileIndex = r.m_nShortPileOption < 0 ? -1 : +r.m_nShortPileOption;
    m_nKvFormulaIndex = r.m_nKvFormula;
    m_nKvCoefIndex = r.m_nKvCoefMode < 0 ? 0 : +r.m_nKvCoefMode;
    UpdateData(false);

    // Initial display before any activation; OnSetActive repeats it because the group on display
    // may change.
    ShowEdits();
    for (int id : {kKindNote, kRecalcNote, kClassNote, kHiddenNote, kShortNote})
        if (CWnd* w = GetDlgItem(id))
            w->SetTextColor(kBlue);
    return true;
}

bool CIAKuicst::OnSetActive() {
    CDesignRecord& r = *m_pRec;
    // A missing embedded length only prompts for the basic data; the page still activates.
    if (!IsEntered(r.m_dLength))
        SetStatusText("基本データを入力して下さい");

    FillGroupCombo();
    const int g = GroupIndex();
    SwapInPileGroup(m_pRec, g);
    m_nLowerPileIndex = r.m_nLowerPile;
    m_nClassIndex = r.m_nPileClass - 1;
    if (m_nClassIndex < 0) {
        m_nClassIndex = 0;
        r.m_nPileClass = 1;
    }
    m_nKvCoefIndex = r.m_nKvCoefMode < 0 ? 0 : +r.m_nKvCoefMode;

    // Defaults by kind.
    const int kind = r.m_nPileKind;
    // Defaults are computed only while a key value is still unset, so values the user entered
    // survive reactivation.
    if (kind == kPileRc || kind == kPilePhc) {
        if (!IsEntered(r.m_dWallThickness)) {
            RecalcPileConstants(0, 0, 0, 0, 0, 1);
            ShowValues();
        }
    } else if (kind == kPileHSteel) {
        if (!IsEntered(r.m_dDiameter) || !IsEntered(r.m_dYoung) || !IsEntered(r.m_dKv)) {
            // D is set from the size table only when the current radio index is 0..8; otherwise
            // the recalculation runs with the stored D.
            if (m_nHSizeIndex >= 0 && m_nHSizeIndex <= 8)
                r.m_dDiameter = HSteelSizeOf(m_nHSizeIndex);
            RecalcPileConstants(1, 1, 1, 1, 1, 0);
            ShowValues();
        }
    } else if (kind == kPileSc) {
        if (!IsEntered(r.m_dKv)) {
            if (r.m_nLowerPile == 0) {
                RecalcPileConstants(0, 0, 0, 0, 0, 0);
            } else {
                // A PHC lower pile takes the PHC defaults.
                r.m_nPileKind = kPilePhc;
                RecalcPileConstants(1, 1, 0, 0, 0, 0);
                r.m_nPileKind = kPileSc;
            }
            ShowValues();
        }
    } else if (!IsEntered(r.m_dKv)) {
        RecalcPileConstants(0, 0, 0, 0, 0, 0);
        ShowValues();
    }

    if (kind == kPileHSteel) {
        // A D that is none of the nine sizes shows ２００ and is kept as it is.
        const int index = HSteelIndexOf(r.m_dDiameter);
        m_nHSizeIndex = index < 0 ? 4 : index;
    }
    // For an SC pile the current group's own lower-pile choice replaces the record value, with a
    // negative entry reset to 0 first.
    if (kind == kPileSc && g >= 0 && g < kGroupTable) {
        if (r.m_aGroupLowerPile[g] < 0)
            r.m_aGroupLowerPile[g] = 0;
        r.m_nLowerPile = r.m_aGroupLowerPile[g];
        m_nLowerPileIndex = r.m_nLowerPile;
    }
    if (m_nLowerPileIndex < 0)
        m_nLowerPileIndex = 0;

    // A nonzero m_nStructure only relabels the two spacing rows.
    const bool wall = r.m_nStructure != 0;
    SetDlgItemText(kSpacingAxisLabel, wall ? "断面方向" : "橋軸方向");
    SetDlgItemText(kSpacingPerpLabel, wall ? "延長方向" : "直角方向");

    // The group on display may have changed: every edit shows its values.
    ShowEdits();
    // Must follow ShowEdits: it empties the disabled edits, so they end up blank instead of
    // showing the values just written.
    ApplyKindRules();
    // Pushes the radio and combo indices set above to the controls before the values are refreshed
    // once more.
    UpdateData(false);
    ShowValues();
    return CIACom::OnSetActive();
}

// Reads the controls first, then stores the first-group-only choices by kind, saves the current
// group and re-runs the completeness check before leaving.
bool CIAKuicst::OnKillActive() {
    CDesignRecord& r = *m_pRec;
    UpdateData(true);
    // Stored back 1-based, the inverse of the mapping made on activation.
    r.m_nPileClass = static_cast<int16_t>(m_nClassIndex + 1);
    // Wing ratio, strong axis and Kv formula are kept only from the first group, where their
    // controls are enabled.
    if (GroupIndex() < 1) {
        const int kind = r.m_nPileKind;
        if (kind == kPileSteelPipe && r.m_nMethod == 7)
            r.m_nWingRatio = static_cast<int16_t>(m_nWingIndex);
        if (kind == kPileHSteel)
            r.m_nHStrongAxis = static_cast<int16_t>(m_nStrongAxisIndex);
        if (kind == kPileSc)
            r.m_nKvFormula = static_cast<int16_t>(m_nKvFormulaIndex);
    }
    r.m_nShortPileOption = static_cast<int16_t>(m_nShortPileIndex);
    WriteBackPileGroup(m_pRec, GroupIndex(), true);
    CheckInput(m_pRec);
    return CIACom::OnKillActive();
}

// ---- Edits

void CIAKuicst::OnEditUpdate() {
    // Works from the focused control instead of the notified id and ignores focus held by a
    // control of another dialog.
    CWnd* focus = GetFocus();
    if (focus == nullptr)
        return;
    const int id = focus->GetDlgCtrlID();
    // The coefficient a and the weak-axis I take their text unfiltered.
    if (id == kCoef || id == kWeak)
        return;
    if (std::find(std::begin(kFilteredEdits), std::end(kFilteredEdits), id) == std::end(kFilteredEdits))
        return;
    if (focus->GetParentDialog() != this)
        return;
    FilterNumericEdit(dynamic_cast<CEdit*>(focus));
}

void CIAKuicst::OnEditSetFocus(UINT id) {
    CWnd* edit = GetDlgItem(static_cast<int>(id));
    if (edit == nullptr)
        return;
    const CDesignRecord& r = *m_pRec;
    // E and I are edited in their read formats, not the exponent form they are shown in.
    if (id == kWeak) {
        if (IsEntered(r.m_dInertiaWeak))
            edit->SetWindowText(FormatEditValue(r.m_dInertiaWeak, "%2.8f"));
        return;
    }
    if (std::find(std::begin(kFilteredEdits), std::end(kFilteredEdits), static_cast<int>(id)) ==
        std::end(kFilteredEdits))
        return;
    SetEditLeftAligned(edit);
    // While focused, E is shown in full digits instead of exponent form: 2.0e8 becomes
    // "200000000".
    if (id == kYoung && IsEntered(r.m_dYoung))
        edit->SetWindowText(FormatEditValue(r.m_dYoung, "%100.0f"));
    if (id == kInertia && IsEntered(r.m_dInertia))
        edit->SetWindowText(FormatEditValue(r.m_dInertia, "%2.8f"));
}

// Only ids in kEdits commit their value; the edit is set right-aligned again whether or not a
// commit ran.
void CIAKuicst::OnEditKillFocus(UINT uid) {
    const int id = static_cast<int>(uid);
    CWnd* edit = GetDlgItem(id);
    if (edit == nullptr || std::find(std::begin(kEdits), std::end(kEdits), id) == std::end(kEdits))
        return;
    // When IsClosingFocus reports true, the text is left uncommitted.
    if (!IsClosingFocus())
        OnEditChanged(id);
    SetEditRightAligned(edit);
}

// Reads the edited value, recalculates the constants, refreshes the display and, where needed,
// copies the value to the other groups. Cases that break reach the final SetModified; those that
// return mark the page themselves. A failed Read leaves the page unmodified.
void CIAKuicst::OnEditChanged(int id) {
    CDesignRecord& r = *m_pRec;
    const int kind = r.m_nPileKind;
    const bool different = DifferentLength();
    switch (id) {
    case kDiameter: {
        if (kind == kPileSoilCement) {
            if (!Read(id, ZEKO_FIELD(r.m_dColumnDiameter), 9.9, 0.1, "%1.4f"))
                return;
            // The spacing across the slope direction is set to 2.5 times the column diameter: 0.8
            // gives 2.0. For a soil-cement pile this is always overwritten, and the row layouts
            // are redone to match.
            const double s = 2.5 * r.m_dColumnDiameter;
            if (r.m_nSlopeDir == 0)
                r.m_dSpacingPerp = s;
            else
                r.m_dSpacingAxis = s;
            LayoutRowsBridgeAxis();
            LayoutRowsPerpendicular();
            PropagatePileConstants(*this, PileConstantRule::SectionValues);
            r.CalcDiameterDefaults();
            EnableShortPileGroup();
            SetModified();
            return;
        }
        if (!Read(id, ZEKO_FIELD(r.m_dDiameter), 9.9, 0.1, "%1.4f"))
            return;
        // For these three kinds the wall thickness is cleared before the recalculation, then shown
        // again by ShowThickness.
        const bool catalogue = kind == kPileRc || kind == kPilePhc || kind == kPileSc;
        if (catalogue)
            r.m_dWallThickness = 0.0;
        RecalcPileConstants(1, 1, 1, 0, 0, catalogue ? 1 : 0);
        // Other kinds fill the spacing only while the perpendicular spacing is still unset, using
        // the same 2.5·D rule.
        if (!IsEntered(r.m_dSpacingPerp)) {
            const double s = 2.5 * r.m_dDiameter;
            if (r.m_nSlopeDir == 0)
                r.m_dSpacingPerp = s;
            else
                r.m_dSpacingAxis = s;
            LayoutRowsBridgeAxis();
            LayoutRowsPerpendicular();
        }
        ShowValues();
        if (catalogue) {
            ShowThickness();
            // The same wall rule as ApplyKindRules for these three kinds; the label and unit
            // follow the edit's resulting state.
            Enable(kWall, kind == kPileRc || kind == kPileSc || (kind == kPilePhc && r.m_dDiameter > 1.0));
            for (int label : {kWallLabel, kWallUnit})
                Enable(label, GetDlgItem(kWall)->IsWindowEnabled());
        }
        PropagatePileConstants(*this, PileConstantRule::Diameter);
        r.CalcDiameterDefaults();
        EnableShortPileGroup();
        break;
    }
    case kPipe: {
        if (!Read(id, ZEKO_FIELD(r.m_dPipeDiameter), 9.9, 0.1, "%1.4f"))
            return;
        RecalcPileConstants(1, 1, 1, 0, 0, 0);
        const int n = r.GetGroupCount();
        // The new E is copied into every group's slot, up to the group count of the file.
        for (int g = 0; g < n; ++g)
            r.m_aGroupYoung[g] = r.m_dYoung;
        ShowValues();
        break;
    }
    case kLength: {
        if (!Read(id, ZEKO_FIELD(r.m_dLength), 99.0, 0.1, "%2.3f"))
            return;
        RecalcPileConstants(0, 0, 1, 0, 0, 0);
        // When bit 0x04 of m_nSijiStatus is set, the bearing length is reset to the new length
        // and, in range, the current group's lengths too.
        if (r.m_nSijiStatus & 0x04) {
            AfxMessageBox("根入長が変更されています。再度、支持力計算の根入長を確認し再計算してください。",
                          MB_OK | MB_ICONINFORMATION);
            r.m_dBearingLength = r.m_dLength;
            const int g = GroupIndex();
            if (g >= 0 && g < kGroupTable) {
                r.m_aGroupLength[g] = r.m_dLength;
                r.m_aGroupBearingLength[g] = r.m_dLength;
            }
        }
        EnableShortPileGroup();
        ShowValues();
        break;
    }
    case kProtrusion: {
        // Passes "0.000" as the empty text, and 0.0 as the minimum, so that no protrusion is
        // accepted.
        if (!Read(id, ZEKO_FIELD(r.m_dProtrusion), 99.0, 0.0, "%2.3f", "0.000"))
            return;
        if (different) {
            const int n = r.GetGroupCount();
            // Groups from index 1 up receive the same protrusion.
            for (int g = 1; g < n; ++g)
                r.m_aGroupProtrusion[g] = r.m_dProtrusion;
        }
        // A protruding pile leaves no footing front to resist.
        if (r.m_dProtrusion > 0.0 && r.m_nFrontResist == 1)
            r.m_nFrontResist = 0;
        if (r.m_nSijiStatus & 0x04)
            AfxMessageBox("突出長が変更されています。再度、支持力計算の突出長を確認し再計算してください。",
                          MB_OK | MB_ICONINFORMATION);
        SetModified();
        return;
    }
    case kYoung: {
        // The result of Read is not checked; only an entered value is truncated and shown again.
        Read(id, ZEKO_FIELD(r.m_dYoung), 1e100, 1.0, "%100.0f");
        // E keeps its whole part only.
        if (IsEntered(r.m_dYoung)) {
            // Example: 123456.7 is stored as 123456 and shown as 1.2e+05.
            r.m_dYoung = std::trunc(+r.m_dYoung);
            ShowEditValue(GetDlgItem(id), ZEKO_FIELD(r.m_dYoung), 1.0, 1e100, "%10.1e");
            SetModified();
        }
        return;
    }
    case kInertia:
        if (!Read(id, ZEKO_FIELD(r.m_dInertia), 99.0, 1e-10, "%2.8f"))
            return;
        if (IsEntered(r.m_dInertia))
            GetDlgItem(id)->SetWindowText(FormatEditValue(r.m_dInertia, "%11.4e"));
        SetModified();
        return;
    case kWeak:
        if (!Read(id, ZEKO_FIELD(r.m_dInertiaWeak), 99.0, 1e-10, "%2.8f"))
            return;
        if (IsEntered(r.m_dInertiaWeak))
            GetDlgItem(id)->SetWindowText(FormatEditValue(r.m_dInertiaWeak, "%10.4e"));
        SetModified();
        return;
    case kKv:
        if (!Read(id, ZEKO_FIELD(r.m_dKv), 1e10, 1.0, "%8.4f"))
            return;
        SetModified();
        return;
    case kSteel:
        if (!Read(id, ZEKO_FIELD(r.m_dSteelThickness), 99999.0, 1.0, "%3.1f"))
            return;
        RecalcPileConstants(0, 1, 1, 0, 0, 0);
        PropagatePileConstants(*this, PileConstantRule::Thickness);
        ShowValues();
        break;
    case kWall:
        if (!Read(id, ZEKO_FIELD(r.m_dWallThickness), 999.9, 0.1, "%3.1f"))
            return;
        if (kind == kPileRc || kind == kPilePhc)
            RecalcPileConstants(0, 1, 1, 0, 0, 0);
        else
            RecalcPileConstants(1, 1, 1, 0, 0, 0);
        ShowThickness();
        PropagatePileConstants(*this, PileConstantRule::Thickness);
        ShowValues();
        break;
    case kCorrosion:
        if (!Read(id, ZEKO_FIELD(r.m_dCorrosion), 99999.0, 0.0, "%5.1f"))
            return;
        RecalcPileConstants(1, 1, 1, 0, 0, 0);
        PropagatePileConstants(*this, PileConstantRule::Corrosion);
        ShowValues();
        break;
    case kStrength: {
        const bool si = r.m_nUnitSI != 0;
        // The edit holds the typed unit while the record holds the stored one: an SI input of 1.5
        // is kept as 1500.
        double typed = IsEntered(r.m_dQu) ? (si ? r.m_dQu / 1000.0 : +r.m_dQu) : kNotEntered;
        if (!Read(id, &typed, 99999.0, 0.01, "%5.2f")) {
            // A cleared edit clears the stored strength as well; other read failures keep it.
            if (!IsEntered(typed))
                r.m_dQu = kNotEntered;
            return;
        }
        r.m_dQu = si ? typed * 1000.0 : typed;
        RecalcPileConstants(0, 1, 1, 0, 0, 0);
        ShowValues();
        break;
    }
    case kRatio:
        // Passes "0" as the empty text, and 0.0 as the minimum.
        if (!Read(id, ZEKO_FIELD(r.m_dModulusRatio), 99.999, 0.0, "%2.3f", "0"))
            return;
        RecalcPileConstants(0, 1, 1, 0, 0, 0);
        ShowValues();
        break;
    case kCoef:
        if (!Read(id, ZEKO_FIELD(r.m_dKvCoef), 9.999, 0.001, "%1.3f"))
            return;
        RecalcPileConstants(0, 0, 1, 0, 0, 0);
        ShowValues();
        break;
    default:
        return;
    }
    SetModified();
}

// ---- Radios, combos and the button

void CIAKuicst::OnClassClicked() {
    const int index = CheckedIndex(kClassA, kClassC);
    if (index < 0 || index == m_nClassIndex)
        return;
    m_nClassIndex = index;
    m_pRec->m_nPileClass = static_cast<int16_t>(index + 1);
    RecalcPileConstants(0, 0, 0, 0, 0, 1);
    ShowThickness();
    PropagatePileConstants(*this, PileConstantRule::Class);
    ShowValues();
    SetModified();
}

// Sets D from the chosen size, re-enables the short-pile group for the new D, then recomputes the
// section values and copies them to the other groups.
void CIAKuicst::OnHSizeClicked() {
    const int index = CheckedIndex(kHSizeFirst, kHSizeLast);
    if (index < 0 || index == m_nHSizeIndex)
        return;
    m_nHSizeIndex = index;
    m_pRec->m_dDiameter = HSteelSizeOf(index);
    EnableShortPileGroup();
    RecalcPileConstants(1, 1, 1, 1, 1, 0);
    PropagatePileConstants(*this, PileConstantRule::SectionValues);
    ShowValues();
    SetModified();
}

void CIAKuicst::OnLowerPileClicked() {
    // A checked PHC radio gives 1 and a checked SC radio 0; with neither checked nothing happens.
    const int index = IsDlgButtonChecked(kLowerPhc) ? 1 : IsDlgButtonChecked(kLowerSc) ? 0 : -1;
    if (index < 0 || index == m_nLowerPileIndex)
        return;
    m_nLowerPileIndex = index;
    m_pRec->m_nLowerPile = static_cast<int16_t>(index);
    RecalcPileConstants(1, 1, 1, 0, 0, 1);
    EnableKvFormulaGroup();
    ShowValues();
    SetModified();
}

void CIAKuicst::OnShortPileClicked() {
    // May store -1 when no radio is checked; nothing is recalculated here.
    m_nShortPileIndex = CheckedIndex(kShortFirst, kShortSecond);
    m_pRec->m_nShortPileOption = static_cast<int16_t>(m_nShortPileIndex);
    SetModified();
}

void CIAKuicst::OnKvFormulaClicked() {
    // Like the short-pile choice, the formula is stored without a recalculation.
    m_nKvFormulaIndex = IsDlgButtonChecked(kFormulaSecond) ? 1 : IsDlgButtonChecked(kFormulaFirst) ? 0 : -1;
    m_pRec->m_nKvFormula = static_cast<int16_t>(m_nKvFormulaIndex);
    SetModified();
}

// Changing the mode also refreshes the short-pile group, which is enabled only in computed mode
// (0).
void CIAKuicst::OnKvCoefClicked() {
    const int index = IsDlgButtonChecked(kCoefEntered) ? 1 : IsDlgButtonChecked(kCoefComputed) ? 0 : -1;
    if (index < 0 || index == m_nKvCoefIndex)
        return;
    m_nKvCoefIndex = index;
    m_pRec->m_nKvCoefMode = static_cast<int16_t>(index);
    RecalcPileConstants(0, 0, 1, 0, 0, 0);
    Enable(kCoef, index == 1);
    EnableShortPileGroup();
    ShowValues();
    SetModified();
}

void CIAKuicst::OnWingSelected() {
    auto* combo = GetDlgItemAs<CComboBox>(kWingCombo);
    const int sel = combo ? combo->GetCurSel() : -1;
    if (sel < 0 || sel == m_nWingIndex)
        return;
    m_nWingIndex = sel;
    m_pRec->m_nWingRatio = static_cast<int16_t>(sel);
    // In a different-length design the other groups are recalculated for the new ratio as well.
    RecalcPileConstants(0, 0, 1, 1, 1, 0);
    if (DifferentLength())
        RecalcGroupsAfterWingRatio(*this);
    ShowValues();
    SetModified();
}

void CIAKuicst::OnStrongAxisSelected() {
    auto* combo = GetDlgItemAs<CComboBox>(kStrongCombo);
    // Stores -1 when the combo is missing or has no selection; no recalculation follows.
    m_nStrongAxisIndex = combo ? combo->GetCurSel() : -1;
    m_pRec->m_nHStrongAxis = static_cast<int16_t>(m_nStrongAxisIndex);
    SetModified();
}

// Recalculates and refreshes the display but does not mark the page modified.
void CIAKuicst::OnRecalcClicked() {
    RecalcPileConstants(1, 1, 1, 0, 0, 1);
    ShowValues();
}

void CIAKuicst::OnGroupSelected() {
    auto* combo = GetDlgItemAs<CComboBox>(kGroupCombo);
    const int sel = combo ? combo->GetCurSel() : -1;
    if (sel < 0 || sel >= kGroupTable)
        return;
    // The group being left must be saved before m_nCurGroup changes, or its values would be
    // written into the slot of the new group.
    WriteBackPileGroup(m_pRec, GroupIndex(), false);
    m_pRec->m_nCurGroup = static_cast<int16_t>(sel);
    SetModified();
    // Re-running activation loads the new group and refreshes every control and enable state.
    OnSetActive();
}

} // namespace zeko
