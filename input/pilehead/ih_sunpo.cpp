// The pile-head dimensions page: template, loading and storing the pile-kind Nos., activation
// with the virtual-diameter default, the enabling table and the numeric edits (lengths in mm).
#include "input/pilehead/ih_sunpo.hpp"

#include "engine/section_props.hpp"
#include "input/framework/edit_helpers.hpp"
#include "input/stability/page_util.hpp"
#include "record/design_record.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace zeko {

namespace {

constexpr int kKindName = 1008, kSelector = 1294;
constexpr int kEmbed = 4129, kHeadToTop = 4130, kFrontToSide = 4131, kPullOut = 4132;
constexpr int kVirtualDiameter = 4133, kVirtualCover = 4134, kVirtualGap = 4135, kAnchor = 4138;
constexpr int kCentroid = 1049, kOutermost = 1050, kMomentHead = 3664, kMomentLarger = 3665;
constexpr int kPunchingConcrete = 3667, kPunchingBars = 3668;
constexpr int kFootingBarDia = 4136, kFootingBarCount = 4137;
constexpr int kStrength = 4116, kConcAllow = 4128, kShearAllow = 4127, kBondAllow = 4126;
constexpr int kBearingH = 4125, kBearingV = 4124, kYoung = 4145;
constexpr int kDiagDia = 4139, kDiagCount = 4140, kDiagPitch = 4141, kDiagLength = 4142, kDiagArea = 4143;

struct HeadEdit {
    int id;
    DoubleField (*field)(CDesignRecord&);
    double min;
    double max;
    const char* fmt;
    const char* emptyText;
    // shown = stored × scale and stored = shown ÷ scale: a stored 45.0 appears as 450.00, and a
    // typed 450 is stored as 45.0.
    double scale; // lengths are typed in mm and kept in cm
};

// The diagonal-bar diameter and count are absent: they are short fields handled by
// ReadDiagonalBar. Only the three virtual-section rows accept 0 and give "0.0" for an empty edit.
const HeadEdit kEdits[] = {
    {kEmbed, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dHeadEmbed); }, 0.1, 99999.99, "%5.2f", nullptr,
     10},
    {kHeadToTop, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dHeadToTop); }, 0.1, 99999.99, "%5.2f", nullptr,
     10},
    {kFrontToSide, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dFrontToSide); }, 0.1, 99999.99, "%5.2f",
     nullptr, 10},
    {kPullOut, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dPullOutDepth); }, 0.1, 99999.99, "%5.2f",
     nullptr, 10},
    {kVirtualDiameter, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dVirtualDiameter); }, 0, 99999.99,
     "%5.2f", "0.0", 10},
    {kVirtualCover, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dVirtualCover); }, 0, 99999.99, "%5.2f",
     "0.0", 10},
    {kVirtualGap, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dVirtualLayerGap); }, 0, 99999.99, "%5.2f",
     "0.0", 10},
    {kAnchor, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dHeadAnchorFactor); }, 0.01, 999.99, "%3.2f",
     nullptr, 1},
    {kFootingBarDia, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dFootingBarDia); }, 0, 999, "%3.0f",
     nullptr, 1},
    {kFootingBarCount, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dFootingBarCount); }, 0, 999, "%3.0f",
     nullptr, 1},
    {kStrength, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dFootingStrength); }, 0.1, 99, "%2.1f", nullptr,
     1},
    {kConcAllow, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dHeadConcreteAllow); }, 1, 999.99, "%3.2f",
     nullptr, 1},
    {kShearAllow, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dHeadShearAllow); }, 0.1, 99.99, "%2.2f",
     nullptr, 1},
    {kBondAllow, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dHeadBondAllow); }, 0.1, 99, "%2.2f", nullptr,
     1},
    {kBearingH, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dHeadBearingAllowH); }, 0.1, 999, "%3.2f",
     nullptr, 1},
    {kBearingV, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dHeadBearingAllowV); }, 0.1, 999, "%3.2f",
     nullptr, 1},
    {kYoung, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dFootingYoung); }, 1, 99999, "%5.0f", nullptr, 1},
    {kDiagPitch, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dDiagBarPitch); }, 1, 999, "%3.0f", nullptr, 1},
    {kDiagLength, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dDiagEffLength); }, 1, 9999, "%4.0f", nullptr,
     1},
    {kDiagArea, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dDiagBarArea); }, 0.01, 999999.99, "%6.2f",
     nullptr, 1},
};

const HeadEdit* FindEdit(int id) {
    for (const HeadEdit& e : kEdits)
        if (e.id == id)
            return &e;
    return nullptr;
}

// The two short-valued edits outside kEdits; the focus and update handlers accept them beside the
// table's ids.
bool IsDiagonalBarEdit(int id) {
    return id == kDiagDia || id == kDiagCount;
}

// Places label, unit and edit side by side: with x 16, label width 124 and unit width 28, the edit
// starts at x 168.
void AddRow(std::vector<ControlTemplate>& c, int x, int y, int label, const char* text, int labelWidth,
            int unit, const char* unitText, int unitWidth, int edit, int editWidth) {
    using namespace dlg;
    c.push_back(Static(label, text, {x, y + 2, labelWidth, 8}));
    c.push_back(Static(unit, unitText, {x + labelWidth, y + 2, unitWidth, 8}));
    c.push_back(Edit(edit, {x + labelWidth + unitWidth, y, editWidth, 12}).Right().Border());
}

DialogTemplate BuildTemplate() {
    using namespace dlg;
    DialogTemplate t{CIHSunpo::kTemplateId, "諸寸法", {0, 0, 379, 306}, "ＭＳ Ｐゴシック", 9, {}};
    auto& c = t.controls;
    c.push_back(Static(-1, "杭種：", {9, 8, 24, 8}));
    c.push_back(Static(kKindName, "", {33, 8, 120, 8}));
    c.push_back(Static(-1, "杭種No.：", {270, 8, 40, 8}));
    c.push_back(ComboBox(kSelector, {312, 6, 50, 120}));

    c.push_back(GroupBox(-1, "杭頭部の寸法", {9, 22, 220, 124}));
    const struct {
        int label;
        const char* text;
        int unit;
        int edit;
    } lengths[] = {{2950, "杭の埋め込み長", 3651, kEmbed},
                   {2951, "杭頭より底版上面までの距離", 3652, kHeadToTop},
                   {2952, "杭前面より底版側面までの距離", 3653, kFrontToSide},
                   {3607, "引き抜きせん断に対する有効高", 3654, kPullOut},
                   {3608, "仮想鉄筋コンクリート断面の径", 3655, kVirtualDiameter},
                   {3609, "かぶり", 3656, kVirtualCover},
                   {3610, "１段目鉄筋と２段目鉄筋の離れ", 3657, kVirtualGap}};
    // Seven length rows at y 34 to 112, in steps of 13; the anchor row follows at 125.
    int y = 34;
    for (const auto& l : lengths) {
        AddRow(c, 16, y, l.label, l.text, 124, l.unit, "(mm)：", 28, l.edit, 52);
        y += 13;
    }
    // The anchor factor n is a plain number: empty unit text and scale 1.
    AddRow(c, 16, y, 3619, "定着長 L0 = n・D,　n =", 124, 3659, "", 28, kAnchor, 52);

    c.push_back(GroupBox(1048, "鉄筋応力度計算位置", {235, 22, 135, 34},
                         {Radio(kCentroid, "鉄筋図心位置", {242, 33, 120, 10}).Group().TabStop(),
                          Radio(kOutermost, "最遠鉄筋位置", {242, 44, 120, 10})}));
    c.push_back(GroupBox(
        3666, "水平方向押抜きせん断", {235, 58, 135, 88},
        {Radio(kPunchingConcrete, "コンクリートのみの押抜きせん断", {242, 69, 126, 10}).Group().TabStop(),
         Radio(kPunchingBars, "底版の鉄筋を考慮した押抜きせん断", {242, 81, 126, 10})}));
    c.push_back(Static(3617, "底版の鉄筋径 D", {242, 97, 78, 8}));
    c.push_back(Edit(kFootingBarDia, {322, 95, 40, 12}).Right().Border());
    c.push_back(Static(3618, "有効幅内に配置される鉄筋本数 n", {242, 111, 124, 8}));
    c.push_back(Edit(kFootingBarCount, {322, 121, 40, 12}).Right().Border());

    c.push_back(GroupBox(
        3663, "設計曲げモーメント", {9, 150, 361, 36},
        {Radio(kMomentHead, "杭頭モーメントを使用する", {16, 161, 200, 10}).Group().TabStop(),
         Radio(kMomentLarger, "杭頭モーメントと地中部モーメントを比較して大きい方（杭頭部設計曲げﾓｰﾒﾝﾄ）",
               {16, 173, 340, 10})}));

    c.push_back(GroupBox(1236, "斜引張鉄筋", {9, 190, 361, 40}));
    c.push_back(Static(1237, "鉄筋径 D", {16, 203, 34, 8}));
    c.push_back(Edit(kDiagDia, {50, 201, 24, 12}).Right().Border());
    c.push_back(Static(1242, "－", {77, 203, 8, 8}));
    c.push_back(Edit(kDiagCount, {86, 201, 24, 12}).Right().Border());
    c.push_back(Static(1238, "本", {112, 203, 12, 8}));
    c.push_back(Static(1239, "間隔(mm):", {134, 203, 44, 8}));
    c.push_back(Edit(kDiagPitch, {178, 201, 36, 12}).Right().Border());
    c.push_back(Static(1240, "有効長 (mm):", {222, 203, 50, 8}));
    c.push_back(Edit(kDiagLength, {272, 201, 40, 12}).Right().Border());
    c.push_back(Static(1241, "鉄筋量 (m㎡):", {16, 217, 56, 8}));
    c.push_back(Edit(kDiagArea, {72, 215, 60, 12}).Right().Border());

    c.push_back(
        GroupBox(3614, "底版コンクリートの許容応力度（設計基準強度がその他の場合）", {9, 234, 361, 66}));
    AddRow(c, 16, 246, 3621, "コンクリート設計基準強度", 104, 3670, "(N/m㎡)：", 34, kStrength, 36);
    AddRow(c, 16, 259, 3611, "コンクリート許容圧縮応力度", 104, 3658, "(N/m㎡)：", 34, kConcAllow, 36);
    AddRow(c, 16, 272, 3612, "コンクリート許容せん断応力度", 104, 2620, "(N/m㎡)：", 34, kShearAllow, 36);
    AddRow(c, 16, 285, 3613, "コンクリート許容付着応力度", 104, 3660, "(N/m㎡)：", 34, kBondAllow, 36);
    AddRow(c, 193, 246, 3615, "許容支圧応力度（水平方向）", 104, 3661, "(N/m㎡)：", 34, kBearingH, 36);
    AddRow(c, 193, 259, 3616, "許容支圧応力度（鉛直方向）", 104, 3662, "(N/m㎡)：", 34, kBearingV, 36);
    AddRow(c, 193, 272, 4112, "コンクリートヤング係数", 104, 4115, "(N/m㎡)：", 34, kYoung, 36);
    return t;
}

} // namespace

const DialogTemplate& CIHSunpo::Template() {
    static const DialogTemplate t = BuildTemplate();
    return t;
}

CIHSunpo::CIHSunpo() : CIACom(kTemplateId, -1) {
    SetTemplate(&Template());
}

const MessageMap* CIHSunpo::ClassMessageMap() {
    // The edit notifications cover 4100 to 4199, which holds every edit id of this page; choosing
    // a No. in the list calls OnSelectKindNo.
    static const MessageMap map =
        MessageMapBuilder<CIHSunpo>(CIACom::ClassMessageMap())
            .CommandRange(kCentroid, kOutermost, &CIHSunpo::OnStressPos)
            .CommandRange(kMomentHead, kMomentLarger, &CIHSunpo::OnHeadMoment)
            .CommandRange(kPunchingConcrete, kPunchingBars, &CIHSunpo::OnPunchingMethod)
            .Control(CBN_SELENDOK, kSelector, &CIHSunpo::OnSelectKindNo)
            .ControlRange(EN_SETFOCUS, 4100, 4199, &CIHSunpo::OnEditSetFocus)
            .ControlRange(EN_KILLFOCUS, 4100, 4199, &CIHSunpo::OnEditKillFocus)
            .ControlRange(EN_UPDATE, 4100, 4199, &CIHSunpo::OnEditUpdate)
            .Build();
    return &map;
}

void CIHSunpo::DoDataExchange(CDataExchange* pDX) {
    DDX_Radio(pDX, kCentroid, m_nStressPosRadio);
    DDX_Radio(pDX, kMomentHead, m_nMomentRadio);
    DDX_Radio(pDX, kPunchingConcrete, m_nPunchingRadio);
}

double CIHSunpo::DefaultVirtualDiameter(double d) {
    // The diameter in whole mm (rounded at 0.1 mm, then cut).
    const double mm = std::floor(std::floor(d * 10000.0 + 0.5) / 10.0);
    const double margin = std::min(0.25 * mm + 100.0, 400.0);
    return (mm + margin) / 10.0;
}

void CIHSunpo::LoadKindNo(int k) {
    // An out-of-range No. leaves the working fields as they were. The common values are loaded
    // from slot k too; StoreKindNo copies them into every slot when No. 1 is stored.
    if (k < 0 || k >= kMaxGroups)
        return;
    CDesignRecord& r = *m_pRec;
    r.m_dHeadEmbed = r.m_aHeadEmbed[k];
    r.m_dHeadToTop = r.m_aHeadToTop[k];
    r.m_dFrontToSide = r.m_aFrontToSide[k];
    r.m_dPullOutDepth = r.m_aPullOutDepth[k];
    r.m_dVirtualDiameter = r.m_aVirtualDiameter[k];
    r.m_dVirtualCover = r.m_aVirtualCover[k];
    r.m_dVirtualLayerGap = r.m_aVirtualLayerGap[k];
    r.m_nHeadStressPos = r.m_aHeadStressPos[k];
    r.m_nHeadMoment = r.m_aHeadMoment[k];
    r.m_dFootingBarDia = r.m_aFootingBarDia[k];
    r.m_dFootingBarCount = r.m_aFootingBarCount[k];
    r.m_nDiagBarDia = r.m_aDiagBarDia[k];
    r.m_nDiagBarCount = r.m_aDiagBarCount[k];
    r.m_dDiagBarPitch = r.m_aDiagBarPitch[k];
    r.m_dDiagEffLength = r.m_aDiagEffLength[k];
    r.m_dDiagBarArea = r.m_aDiagBarArea[k];
}

void CIHSunpo::StoreKindNo() {
    CDesignRecord& r = *m_pRec;
    // Writes the working fields back into the current No.'s slot. The four common values are
    // written only from No. 1, into every slot; on a later No. they are not written back, and
    // ApplyEnabling disables their controls there and blanks their edits.
    const int k = r.m_nCurGroup;
    if (k < 0 || k >= kMaxGroups)
        return;
    r.m_aHeadEmbed[k] = r.m_dHeadEmbed;
    r.m_aVirtualCover[k] = r.m_dVirtualCover;
    r.m_aVirtualLayerGap[k] = r.m_dVirtualLayerGap;
    r.m_aHeadStressPos[k] = r.m_nHeadStressPos;
    r.m_aPullOutDepth[k] = r.m_dPullOutDepth;
    r.m_aFootingBarDia[k] = r.m_dFootingBarDia;
    r.m_aFootingBarCount[k] = r.m_dFootingBarCount;
    r.m_aDiagBarDia[k] = r.m_nDiagBarDia;
    r.m_aDiagBarCount[k] = r.m_nDiagBarCount;
    r.m_aDiagBarPitch[k] = r.m_dDiagBarPitch;
    r.m_aDiagEffLength[k] = r.m_dDiagEffLength;
    r.m_aDiagBarArea[k] = r.m_dDiagBarArea;
    if (k == 0) {
        // Values common to the design, edited on No. 1.
        for (int i = 0; i < kMaxGroups; ++i) {
            r.m_aHeadToTop[i] = r.m_dHeadToTop;
            r.m_aFrontToSide[i] = r.m_dFrontToSide;
            r.m_aVirtualDiameter[i] = r.m_dVirtualDiameter;
            r.m_aHeadMoment[i] = r.m_nHeadMoment;
        }
    }
}

bool CIHSunpo::OnInitDialog() {
    CIACom::OnInitDialog();
    SetModified(false);
    if (m_pRec != nullptr) {
        CDesignRecord& r = *m_pRec;
        // Stress position and punching method are 1-based; unset values are repaired to 1 so that
        // the radios have an index to show.
        if (r.m_nHeadStressPos < 1)
            r.m_nHeadStressPos = 1;
        if (r.m_nPunchingMethod < 1)
            r.m_nPunchingMethod = 1;
        m_nStressPosRadio = r.m_nHeadStressPos - 1;
        m_nPunchingRadio = r.m_nPunchingMethod - 1;
        UpdateData(false);
    }
    return true;
}

void CIHSunpo::ShowEdit(int id) {
    const HeadEdit* e = FindEdit(id);
    CWnd* edit = GetDlgItem(id);
    if (e == nullptr || edit == nullptr || m_pRec == nullptr)
        return;
    // Showing never changes what is stored: a value outside the range shows empty.
    const double stored = e->field(*m_pRec).Get();
    // A value not entered is passed on as kNotEntered instead of being scaled; ShowEditValue gets
    // this local copy, so the record is untouched.
    double shown = IsEntered(stored) ? stored * e->scale : kNotEntered;
    ShowEditValue(edit, &shown, e->min, e->max, e->fmt);
}

bool CIHSunpo::OnSetActive() {
    if (m_pRec == nullptr)
        return CIACom::OnSetActive();
    CDesignRecord& r = *m_pRec;
    const bool castInPlace = r.m_nPileKind == kPileCastInPlace;
    // Only cast-in-place piles have the horizontal punching choice; every other kind is set to
    // concrete only (1).
    if (!castInPlace) {
        m_nPunchingRadio = 0;
        r.m_nPunchingMethod = 1;
    }
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(kSelector));
    ComboResetContent(combo);
    // In length mode 1 the list holds one entry per No. and shows the current one; in any other
    // mode the list is hidden and No. 1 is used.
    if (r.m_nLengthMode == 1) {
        const int n = r.GetGroupCount();
        // The current No. comes from a file: it must name an entry of the tables and the list.
        if (r.m_nCurGroup < 0 || r.m_nCurGroup >= std::max(n, 1))
            r.m_nCurGroup = 0;
        for (int i = 0; i < n; ++i)
            ComboAddString(combo, std::to_string(i + 1));
        if (combo != nullptr) {
            combo->ShowWindow(true);
            combo->SetCurSel(r.m_nCurGroup);
        }
    } else {
        r.m_nCurGroup = 0;
        if (combo != nullptr)
            combo->ShowWindow(false);
    }
    // From here on, everything shown comes from the working fields of the chosen No.
    LoadKindNo(r.m_nCurGroup);
    // The radios show the No. just loaded.
    m_nStressPosRadio = std::max(r.m_nHeadStressPos - 1, 0);
    m_nMomentRadio = r.m_nHeadMoment - 1;
    // An unset moment choice becomes the head moment (1) for a pier of structure 0 and stays
    // unchecked (0) otherwise.
    if (m_nMomentRadio < 0) {
        const bool pier = r.m_nStructure == 0 && r.m_nPier == 1;
        m_nMomentRadio = pier ? 0 : -1;
        r.m_nHeadMoment = pier ? 1 : 0;
    }
    // Without stability results only the head moment is used; ApplyEnabling also disables the
    // moment group then.
    if (r.m_nAnteiDone == 0) {
        m_nMomentRadio = 0;
        r.m_nHeadMoment = 1;
    }
    UpdateData(false);

    SetDlgItemText(kKindName, std::string(" ") + r.GetPileKindName());
    for (int id : {3651, 3652, 3653, 3654, 3655, 3656, 3657})
        SetDlgItemText(id, "(mm)：");
    for (int id : {3658, 2620, 3661, 3662, 3660, 4115, 3670})
        SetDlgItemText(id, "(N/m㎡)：");

    const bool methodA = r.m_nHeadJoint == 1;
    // Method B without a positive virtual diameter gets the default from the pile diameter, the
    // soil-cement column's for soil-cement piles; an unusable diameter leaves it as it is. The
    // default goes into the record without SetModified.
    if (!methodA && !(r.m_dVirtualDiameter > 0.0)) {
        const double d = r.m_nPileKind == kPileSoilCement ? +r.m_dSoilCementDiameter : +r.m_dDiameter;
        if (IsEntered(d) && std::isfinite(d) && d > 0.0)
            r.m_dVirtualDiameter = DefaultVirtualDiameter(d);
    }
    for (int id : {kEmbed, kHeadToTop, kFrontToSide, kPullOut, kVirtualDiameter, kVirtualCover, kVirtualGap,
                   kFootingBarDia, kFootingBarCount})
        ShowEdit(id);
    // The anchor factor belongs to method B; under method A its edit is blank.
    if (methodA)
        SetDlgItemText(kAnchor, "");
    else
        ShowEdit(kAnchor);
    // The footing allowables are typed in only for grade 5 (その他); for the fixed grades the edits
    // are blank and the stored values are kept.
    const bool otherGrade = r.m_nFootingGrade == 5;
    for (int id : {kStrength, kConcAllow, kShearAllow, kBondAllow, kBearingH, kBearingV, kYoung}) {
        if (otherGrade)
            ShowEdit(id);
        else
            SetDlgItemText(id, "");
    }
    // The diagonal bars count only for the yield check (0); their diameter and count are shorts
    // shown in the range 1 to 99.
    if (r.m_nVirtualRcCheck == 0) {
        ShowEditShort(GetDlgItem(kDiagDia), ZEKO_FIELD(r.m_nDiagBarDia), 1, 99, "%d");
        ShowEditShort(GetDlgItem(kDiagCount), ZEKO_FIELD(r.m_nDiagBarCount), 1, 99, "%d");
        for (int id : {kDiagPitch, kDiagLength, kDiagArea})
            ShowEdit(id);
    } else {
        for (int id : {kDiagDia, kDiagCount, kDiagPitch, kDiagLength, kDiagArea})
            SetDlgItemText(id, "");
    }
    ApplyEnabling();
    return CIACom::OnSetActive();
}

void CIHSunpo::ApplyEnabling() {
    CDesignRecord& r = *m_pRec;
    const bool a = r.m_nHeadJoint == 1;
    const bool b = r.m_nHeadJoint == 2;
    // incomplete: the basic-data page has left pile kind, joint or grade unset. later: a No. after
    // the first in length mode 1.
    const bool incomplete = r.m_nPileKind < 1 || r.m_nHeadJoint < 1 || r.m_nFootingGrade < 1;
    const bool later = r.m_nLengthMode == 1 && r.m_nCurGroup > 0;
    const bool castInPlace = r.m_nPileKind == kPileCastInPlace;
    const bool otherGrade = r.m_nFootingGrade == 5;
    const bool yieldCheck = r.m_nVirtualRcCheck == 0;
    EnableItems(this, {3666}, castInPlace);
    // The punching radios need cast-in-place, method B and No. 1; their group box needs
    // cast-in-place only.
    EnableItems(this, {kPunchingConcrete, kPunchingBars}, castInPlace && b && !later);
    // The pull-out depth is used by method-A steel pipes alone.
    EnableItems(this, {3607, kPullOut, 3654}, a && r.m_nPileKind == kPileSteelPipe && !incomplete);
    EnableItems(this, {3608, 3609, 3610, kVirtualCover, kVirtualGap, 3655, 3656, 3657}, b && !incomplete);
    EnableItems(this, {kVirtualDiameter}, b && !incomplete && !later);
    EnableItems(this, {3619, 3659, kAnchor}, b);
    EnableItems(this, {kEmbed, 2950, 3651}, !incomplete);
    EnableItems(this, {kFrontToSide, 2952, 3653}, !incomplete && !later);
    EnableItems(this, {kHeadToTop, 2951}, !incomplete && r.m_nBearingCalc == 1 && !later);
    EnableItems(this, {3652}, !incomplete && !later);
    EnableItems(this, {1048, kCentroid, kOutermost}, b && r.m_nVirtualRcCheck != 0 && !incomplete && !later);
    EnableItems(this, {3663, kMomentHead, kMomentLarger}, b && r.m_nAnteiDone != 0 && !incomplete && !later);
    EnableItems(this,
                {3611, 3612, 3613, 3614, 3615, 3616, kConcAllow, kShearAllow, kBondAllow, kBearingH,
                 kBearingV, 3658, 2620, 3660, 3661, 3662},
                otherGrade && !incomplete);
    // The footing bar edits follow the punching radio being 1 (bars considered) under method B.
    EnableItems(this, {3617, 3618, kFootingBarDia, kFootingBarCount}, b && m_nPunchingRadio == 1);
    EnableItems(
        this,
        {1236, 1237, 1238, 1239, 1240, 1241, 1242, kDiagDia, kDiagCount, kDiagPitch, kDiagLength, kDiagArea},
        yieldCheck);
    EnableItems(this, {4112, 4115, kStrength, 3621, 3670, kYoung}, otherGrade && yieldCheck);
    // Common values are edited on No. 1.
    if (later) {
        for (int id : {kHeadToTop, kFrontToSide, kVirtualDiameter})
            SetDlgItemText(id, "");
    }
}

void CIHSunpo::OnStressPos() {
    if (m_pRec == nullptr)
        return;
    UpdateData(true);
    if (m_nStressPosRadio < 0 || m_nStressPosRadio + 1 == m_pRec->m_nHeadStressPos)
        return;
    m_pRec->m_nHeadStressPos = static_cast<int16_t>(m_nStressPosRadio + 1);
    SetModified();
}

void CIHSunpo::OnHeadMoment() {
    if (m_pRec == nullptr)
        return;
    UpdateData(true);
    if (m_nMomentRadio < 0 || m_nMomentRadio + 1 == m_pRec->m_nHeadMoment)
        return;
    m_pRec->m_nHeadMoment = static_cast<int16_t>(m_nMomentRadio + 1);
    SetModified();
}

void CIHSunpo::OnPunchingMethod() {
    if (m_pRec == nullptr)
        return;
    UpdateData(true);
    if (m_nPunchingRadio >= 0 && m_nPunchingRadio + 1 != m_pRec->m_nPunchingMethod) {
        m_pRec->m_nPunchingMethod = static_cast<int16_t>(m_nPunchingRadio + 1);
        SetModified();
    }
    // Here the bar edits follow the radio alone, whether or not it changed.
    EnableItems(this, {kFootingBarDia, kFootingBarCount, 3617, 3618}, m_nPunchingRadio == 1);
}

void CIHSunpo::OnSelectKindNo() {
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(kSelector));
    if (m_pRec == nullptr || combo == nullptr)
        return;
    const int sel = combo->GetCurSel();
    // Entries beyond the kMaxGroups slots of the tables are ignored.
    if (sel < 0 || sel >= kMaxGroups)
        return;
    // The current No. is stored before switching, so that its edits land in its own slot;
    // OnSetActive then loads the new No. and redraws the page.
    StoreKindNo();
    m_pRec->m_nCurGroup = static_cast<int16_t>(sel);
    SetModified();
    OnSetActive();
}

void CIHSunpo::OnEditSetFocus(UINT id) {
    if (FindEdit(static_cast<int>(id)) != nullptr || IsDiagonalBarEdit(static_cast<int>(id)))
        SetEditLeftAligned(GetDlgItem(static_cast<int>(id)));
}

void CIHSunpo::OnEditUpdate(UINT id) {
    if (FindEdit(static_cast<int>(id)) == nullptr && !IsDiagonalBarEdit(static_cast<int>(id)))
        return;
    CWnd* focus = GetFocus();
    if (focus != nullptr && focus->GetDlgCtrlID() == static_cast<int>(id) && focus->GetParent() == this)
        FilterNumericEdit(dynamic_cast<CEdit*>(focus));
}

void CIHSunpo::ReadDiagonalBar(int id) {
    CDesignRecord& r = *m_pRec;
    CWnd* edit = GetDlgItem(id);
    const ShortField field = id == kDiagDia ? ZEKO_FIELD(r.m_nDiagBarDia) : ZEKO_FIELD(r.m_nDiagBarCount);
    // A short below 1 counts as not entered, so the edit can show it empty.
    double value = field.Get() >= 1 ? static_cast<double>(field.Get()) : kNotEntered;
    const bool changed = ReadEditValue(edit, &value, 99, 1, "%2.0f", nullptr);
    if (!IsEntered(value)) {
        // An emptied diameter or count leaves no bar set: the area made from it goes with it.
        if (field.Get() == 0)
            return;
        field.Set(0);
        r.m_dDiagBarArea = kNotEntered;
        ShowEdit(kDiagArea);
        SetModified();
        return;
    }
    // Only the whole part is kept, so 12.7 is stored as 12. A value that ReadEditValue did not
    // report as changed, or that truncates to the stored one, changes nothing.
    const auto whole = static_cast<int16_t>(std::trunc(value));
    if (!changed || whole == field.Get())
        return;
    field.Set(whole);
    SetModified();
    // The area is recalculated only when both diameter and count are set; × 100 turns cm² into
    // mm², so 1.5 cm² per bar and 4 bars give 600 mm².
    if (r.m_nDiagBarDia > 0 && r.m_nDiagBarCount > 0) {
        // RebarArea gives one bar in cm².
        r.m_dDiagBarArea = RebarArea(r.m_nDiagBarDia, nullptr) * 100.0 * r.m_nDiagBarCount;
        ShowEdit(kDiagArea);
    }
}

void CIHSunpo::OnEditKillFocus(UINT uid) {
    const int id = static_cast<int>(uid);
    CWnd* edit = GetDlgItem(id);
    if (edit == nullptr || m_pRec == nullptr)
        return;
    const HeadEdit* e = FindEdit(id);
    if (e == nullptr && !IsDiagonalBarEdit(id))
        return;
    if (!IsClosingFocus()) {
        if (e == nullptr) {
            ReadDiagonalBar(id);
        } else {
            // Lengths are typed in mm and kept in cm, in both unit systems.
            const DoubleField field = e->field(*m_pRec);
            const double stored = field.Get();
            double shown = IsEntered(stored) ? stored * e->scale : kNotEntered;
            // Example: 450 typed into the embedment edit is stored as 45.0; the range is checked
            // on the shown mm value.
            if (ReadEditValue(edit, &shown, e->max, e->min, e->fmt, e->emptyText)) {
                field.Set(IsEntered(shown) ? shown / e->scale : kNotEntered);
                SetModified();
            } else if (!IsEntered(shown)) {
                field.Set(kNotEntered); // an emptied edit clears what it showed
            }
        }
    }
    SetEditRightAligned(edit);
}

bool CIHSunpo::OnKillActive() {
    if (m_pRec != nullptr) {
        // The current No.'s slot is filled before the completeness check reads the record.
        StoreKindNo();
        CheckInput(m_pRec);
    }
    return CIACom::OnKillActive();
}

} // namespace zeko
