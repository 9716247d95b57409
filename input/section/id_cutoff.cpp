// The cut-off page: template, the per-No. bars, the common strengths with their defaults and
// the filling's shear stresses by its strength.
#include "input/section/id_cutoff.hpp"

#include "input/framework/edit_helpers.hpp"
#include "input/stability/page_util.hpp"
#include "record/design_record.hpp"

#include <cmath>

namespace zeko {

using namespace section_ids;

namespace {

// Drives the cut-off page on top of CIDCstFrame. kEdits binds the common strengths and spiral data
// to record fields. The bar diameters and counts are integer edits, and the cover and layer
// position are kept in cm but edited in mm through m_dMm. Activation loads the current No., fills
// default strengths that are absent or out of range, derives a cover from the wall thickness, and
// enables the per-No. bar edits only where that group's cut-off flag is 2. The shear-method and
// rectangle radios feed EnableGroups, which decides which spiral, rectangle and PC-cover controls
// are live. A new filling strength resets the filling's shear stresses from a fixed table.
constexpr int kBarDia = 2608, kBarCount = 2609, kCover = 1026, kFillBarDia = 2610, kFillBarCount = 2616;
constexpr int kLayerGap = 1029, kFillConc = 1031, kFillShear = 2635, kFillShearEq = 2636;
constexpr int kBarAllow = 1033, kBarAllowEq = 1034;
constexpr int kShearAlone = 1194, kShearWithBars = 1035, kRectYes = 1170, kRectNo = 1171;
constexpr int kSpiralArea = 1195, kSpiralPitch = 1196, kSpiralAllow = 1197, kSpiralAllowEq = 1198;
constexpr int kPcCover = 1199;

// Each row gives the edit, its record field, the lower and upper bound and the printf format. The
// bar diameters, counts, cover and layer position are absent because ReadIntegerEdit handles them.
const SectionEdit kEdits[] = {
    {kShear, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dAllowShear); }, 0.1, 999, "%3.2f", nullptr},
    {kFillConc, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dFillConcreteAllow); }, 0.1, 999, "%3.3f",
     nullptr},
    {kFillShear, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dFillShearAllow); }, 0.1, 99, "%2.2f", nullptr},
    {kFillShearEq, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dFillShearAllowEq); }, 0.1, 99, "%2.2f",
     nullptr},
    {kBarAllow, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dCutoffBarAllow); }, 1, 9999, "%4.1f", nullptr},
    {kBarAllowEq, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dCutoffBarAllowEq); }, 1, 9999, "%4.1f",
     nullptr},
    {kSpiralArea, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dCutoffSpiralArea); }, 0.01, 99999.99, "%5.2f",
     nullptr},
    {kSpiralPitch, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dCutoffSpiralPitch); }, 1, 9999, "%4.0f",
     nullptr},
    {kSpiralAllow, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dCutoffSpiralAllow); }, 0, 9999.9, "%4.1f",
     "0.0"},
    {kSpiralAllowEq, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dCutoffSpiralAllowEq); }, 0, 9999.9,
     "%4.1f", "0.0"},
    {kPcCover, [](CDesignRecord& r) { return ZEKO_FIELD(r.m_dCutoffPcCover); }, 0, 999.9, "%3.1f", "0.0"},
};

// The labels and edits of the spiral area, pitch and both spiral allowable stresses, with their
// heading. EnableGroups enables all of them together only for shear method 2.
constexpr std::initializer_list<int> kSpiralGroup = {1201, 1202, 1195, 1203, 1204, 1196, 1200,
                                                     1205, 1206, 1197, 1207, 1208, 1198};

// Each AddLabeledEdits call continues from y. A label too long for one row is split: its first
// part is a Static at y + 2, then y moves down ten units and the next edit row carries the rest.
DialogTemplate BuildTemplate() {
    using namespace dlg;
    DialogTemplate t{CIDCutoff::kTemplateId, "カットオフ", {0, 0, 379, 300}, "ＭＳ Ｐゴシック", 9, {}};
    auto& c = t.controls;
    c.push_back(Static(-1, "杭種No.：", {270, 8, 40, 8}));
    c.push_back(ComboBox(kKindNoSelector, {312, 6, 50, 120}));
    c.push_back(GroupBox(-1, "鉄筋", {9, 20, 178, 104}));
    int y = 32;
    AddLabeledEdits(c, 14, y, 110, 30, 30,
                    {{-1, "杭体内補強鉄筋の径", -1, "(mm)：", kBarDia},
                     {-1, "杭体内補強鉄筋の本数", -1, "(本)：", kBarCount}});
    c.push_back(Static(-1, "杭体内補強鉄筋のかぶり及び", {14, y + 2, 120, 8}));
    y += 10;
    AddLabeledEdits(c, 14, y, 110, 30, 30,
                    {{-1, "スパイラル鉄筋のかぶり", 2950, "(mm)：", kCover},
                     {-1, "中詰め部分の鉄筋径", -1, "(mm)：", kFillBarDia},
                     {-1, "中詰め部分の鉄筋本数", -1, "(本)：", kFillBarCount}});
    c.push_back(Static(-1, "中詰め部分鉄筋の杭体内面からの位置", {14, y + 2, 160, 8}));
    y += 10;
    AddLabeledEdits(c, 14, y, 110, 30, 30, {{-1, "", 2951, "(mm)：", kLayerGap}});

    c.push_back(GroupBox(-1, "コンクリート・鉄筋", {193, 20, 177, 104}));
    y = 32;
    AddLabeledEdits(c, 198, y, 110, 36, 26,
                    {{-1, "杭体コンクリートせん断応力度", 2952, "(N/m㎡)：", kShear},
                     {-1, "中詰めコンクリート許容圧縮応力度", 2953, "(N/m㎡)：", kFillConc}});
    c.push_back(Static(-1, "中詰めコンクリート許容せん断応力度", {198, y + 2, 160, 8}));
    y += 10;
    AddLabeledEdits(c, 198, y, 110, 36, 26,
                    {{-1, "常　 時", 2954, "(N/m㎡)：", kFillShear},
                     {-1, "レベル1地震時", 2957, "(N/m㎡)：", kFillShearEq}});
    c.push_back(Static(-1, "鉄筋の許容引張応力度（基本値）", {198, y + 2, 160, 8}));
    y += 10;
    AddLabeledEdits(c, 198, y, 110, 36, 26,
                    {{-1, "常　 時", 2955, "(N/m㎡)：", kBarAllow},
                     {-1, "レベル1地震時", 2956, "(N/m㎡)：", kBarAllowEq}});

    // The radio order gives the stored method: コンクリートのみ at index 0 is method 1, and 斜引張鉄筋と共同 at
    // index 1 is method 2 (OnSetActive subtracts one).
    c.push_back(GroupBox(
        -1, "せん断照査", {9, 128, 361, 92},
        {Radio(kShearAlone, "ｺﾝｸﾘｰﾄのみでせん断力を負担する場合", {18, 139, 170, 10}).Group().TabStop(),
         Radio(kShearWithBars, "斜引張鉄筋と共同で負担する場合", {190, 139, 170, 10})}));
    y = 152;
    AddLabeledEdits(c, 18, y, 90, 30, 50,
                    {{1201, "ｽﾊﾟｲﾗﾙ鉄筋の断面積 Aw", 1202, "(m㎡)：", kSpiralArea},
                     {1203, "ｽﾊﾟｲﾗﾙ鉄筋の間隔　　s", 1204, "(mm)：", kSpiralPitch}});
    c.push_back(Static(1200, "ｽﾊﾟｲﾗﾙ鉄筋の許容引張応力度の基本値", {196, 154, 170, 8}));
    y = 166;
    AddLabeledEdits(c, 196, y, 70, 46, 50,
                    {{1205, "常　 時", 1206, "(N/m㎡)：", kSpiralAllow},
                     {1207, "レベル１地震時", 1208, "(N/m㎡)：", kSpiralAllowEq}});
    // The record keeps the radio index unchanged (offset 0), so m_nCutoffRectConvert 0 means する
    // and 1 means しない.
    c.push_back(GroupBox(1169, "矩形換算", {18, 182, 150, 22},
                         {Radio(kRectYes, "する", {26, 192, 50, 10}).Group().TabStop(),
                          Radio(kRectNo, "しない", {86, 192, 50, 10})}));
    y = 200;
    AddLabeledEdits(c, 196, y, 70, 46, 50, {{1209, "PC鋼材のかぶり", 1210, "(mm)：", kPcCover}});
    c.push_back(Static(1319,
                       "※曲げ照査のスパイラル鉄筋量は杭体断面積Acに対して\n　 "
                       "『A種：0.5%Ac、B種：1.0%Ac、C種：1.3%Ac』（杭基礎便覧Ｈ4）",
                       {9, 228, 361, 20}));
    return t;
}

} // namespace

const DialogTemplate& CIDCutoff::Template() {
    static const DialogTemplate t = BuildTemplate();
    return t;
}

CIDCutoff::CIDCutoff() : CIDCstFrame(Template(), kEdits, nullptr, nullptr, nullptr) {}

// The radio ids are not contiguous, so each radio gets its own Command entry instead of a range.
const MessageMap* CIDCutoff::ClassMessageMap() {
    static const MessageMap map = MessageMapBuilder<CIDCutoff>(CIDCstFrame::ClassMessageMap())
                                      .Command(kShearAlone, &CIDCutoff::OnShearMethod)
                                      .Command(kShearWithBars, &CIDCutoff::OnShearMethod)
                                      .Command(kRectYes, &CIDCutoff::OnRectConvert)
                                      .Command(kRectNo, &CIDCutoff::OnRectConvert)
                                      .Build();
    return &map;
}

void CIDCutoff::DoDataExchange(CDataExchange* pDX) {
    DDX_Radio(pDX, kShearAlone, m_nShearRadio);
    DDX_Radio(pDX, kRectYes, m_nRectRadio);
}

// Only the bar layout varies per No.; the strengths and the shear check are common to the design.
void CIDCutoff::MoveKindNo(int k, bool store) {
    CDesignRecord& r = *m_pRec;
    Move(ZEKO_FIELD(r.m_nBarDia), ZEKO_FIELD(r.m_aBarDia[k]), store);
    Move(ZEKO_FIELD(r.m_nBarCount), ZEKO_FIELD(r.m_aBarCount[k]), store);
    Move(ZEKO_FIELD(r.m_dBarCover), ZEKO_FIELD(r.m_aBarCover[k]), store);
    Move(ZEKO_FIELD(r.m_nFillBarDia), ZEKO_FIELD(r.m_aFillBarDia[k]), store);
    Move(ZEKO_FIELD(r.m_nFillBarCount), ZEKO_FIELD(r.m_aFillBarCount[k]), store);
    Move(ZEKO_FIELD(r.m_dRebarLayerGap), ZEKO_FIELD(r.m_aRebarLayerGap[k]), store);
}

// The record keeps cm, and the edit shows mm with one decimal: 4.75 cm appears as 47.5. An empty
// value stays empty instead of being scaled. m_dMm exists because ShowEditValue takes a pointer.
void CIDCutoff::ShowMm(int id, double cm) {
    m_dMm = IsEntered(cm) ? cm * 10.0 : kNotEntered;
    ShowEditValue(GetDlgItem(id), &m_dMm, 0.01, 9999, "%4.1f");
}

// Method 2 enables the spiral group, disables the rectangle radios and forces them to する (0).
// Method 1 enables only the rectangle radios. The PC cover is disabled only when the method is not
// 2 and しない is chosen: for example, method 1 with しない disables it, and method 1 with する enables
// it. Under method 2 it is always enabled because the conversion was just forced to 0.
void CIDCutoff::EnableGroups() {
    CDesignRecord& r = *m_pRec;
    const int method = r.m_nCutoffShearMethod;
    EnableItems(this, kSpiralGroup, method == 2);
    EnableItems(this, {1169, kRectYes, kRectNo}, method == 1);
    if (method == 2) {
        r.m_nCutoffRectConvert = 0;
        m_nRectRadio = 0;
        UpdateData(false);
    }
    EnableItems(this, {1209, 1210, kPcCover}, !(method != 2 && r.m_nCutoffRectConvert != 0));
}

bool CIDCutoff::OnSetActive() {
    if (m_pRec == nullptr)
        return CIDCstFrame::OnSetActive();
    CDesignRecord& r = *m_pRec;
    FillKindNoSelector();
    LoadKindNo(r.m_nCurGroup);
    m_nShearRadio = r.m_nCutoffShearMethod - 1;
    m_nRectRadio = r.m_nCutoffRectConvert;
    UpdateData(false);
    ShowShort(kBarDia, ZEKO_FIELD(r.m_nBarDia), 1, 99);
    ShowShort(kFillBarDia, ZEKO_FIELD(r.m_nFillBarDia), 1, 99);
    ShowShort(kBarCount, ZEKO_FIELD(r.m_nBarCount), 1, 999);
    ShowShort(kFillBarCount, ZEKO_FIELD(r.m_nFillBarCount), 1, 999);

    // The same defaults in both unit systems.
    if (!(r.m_dAllowShear >= 0.0 && r.m_dAllowShear <= 999.0))
        r.m_dAllowShear = 0.85;
    if (!(r.m_dFillConcreteAllow > 0.0))
        r.m_dFillConcreteAllow = 8.0;
    if (!(r.m_dFillShearAllow >= 0.0 && r.m_dFillShearAllow <= 99.0))
        r.m_dFillShearAllow = 0.23;
    if (!(r.m_dFillShearAllowEq >= 0.0 && r.m_dFillShearAllowEq <= 99.0))
        r.m_dFillShearAllowEq = 0.35;
    if (!(r.m_dCutoffBarAllow > 0.0))
        r.m_dCutoffBarAllow = 160.0;
    if (!(r.m_dCutoffBarAllowEq > 0.0))
        r.m_dCutoffBarAllowEq = 200.0;
    // With no cover, the cover becomes half the wall thickness, from mm to cm, rounded to three
    // decimals. A 95 mm wall gives 95/10/2 = 4.75 cm, shown as 47.5 mm.
    if (!(r.m_dBarCover > 0.0) && IsEntered(r.m_dThickness))
        r.m_dBarCover = std::round(r.m_dThickness / 10.0 / 2.0 * 1000.0) / 1000.0;
    ShowMm(kCover, r.m_dBarCover);
    ShowMm(kLayerGap, r.m_dRebarLayerGap);
    ShowAllEdits();

    // The common strengths are editable only while the current group index is 0 or below.
    EnableItems(this, {kShear, kFillConc, kFillShear, kFillShearEq, kBarAllow, kBarAllowEq},
                r.m_nCurGroup <= 0);
    const int g = r.m_nCurGroup;
    // The bar edits open only for a group index inside the slot array whose m_aCutoff entry is 2.
    const bool cuts = g >= 0 && g < kMaxGroups && r.m_aCutoff[g] == 2;
    EnableItems(this, {kBarDia, kBarCount, kCover, kFillBarDia, kFillBarCount, kLayerGap}, cuts);
    EnableGroups();
    return CIDCstFrame::OnSetActive();
}

void CIDCutoff::AfterChange(int id) {
    if (id != kFillConc)
        return;
    CDesignRecord& r = *m_pRec;
    // The filling's shear stresses follow its strength; another strength leaves them empty.
    const double tenfold = std::trunc(r.m_dFillConcreteAllow * 10.0);
    double normal = kNotEntered, eq = kNotEntered;
    if (tenfold == 70.0) {
        normal = 0.22;
        eq = 0.33;
    } else if (tenfold == 80.0) {
        normal = 0.23;
        eq = 0.35;
    } else if (tenfold == 90.0) {
        normal = 0.24;
        eq = 0.36;
    } else if (tenfold == 100.0) {
        normal = 0.25;
        eq = 0.37;
    }
    r.m_dFillShearAllow = normal;
    r.m_dFillShearAllowEq = eq;
    ShowEdits({kFillShear, kFillShearEq});
}

bool CIDCutoff::ReadIntegerEdit(int id) {
    CDesignRecord& r = *m_pRec;
    switch (id) {
    case kBarDia:
        ReadBarDiameter(id, ZEKO_FIELD(r.m_nBarDia));
        return true;
    case kFillBarDia:
        ReadBarDiameter(id, ZEKO_FIELD(r.m_nFillBarDia));
        return true;
    case kBarCount:
        ReadBarCount(id, ZEKO_FIELD(r.m_nBarCount), false);
        return true;
    case kFillBarCount:
        ReadBarCount(id, ZEKO_FIELD(r.m_nFillBarCount), false);
        return true;
    case kCover:
    // The cover and the layer position are read unless focus is leaving because the page is
    // closing. The cm value is turned into mm, ReadEditValue accepts 0.01 to 9999 mm, and the
    // result is divided back by ten, so typing 47.5 stores 4.75. Right alignment is restored
    // either way.
    case kLayerGap: {
        CWnd* edit = GetDlgItem(id);
        if (!IsClosingFocus()) {
            const DoubleField field =
                id == kCover ? ZEKO_FIELD(r.m_dBarCover) : ZEKO_FIELD(r.m_dRebarLayerGap);
            m_dMm = IsEntered(field.Get()) ? field.Get() * 10.0 : kNotEntered;
            if (ReadEditValue(edit, &m_dMm, 9999, 0.01, "%4.1f", nullptr)) {
                field.Set(m_dMm / 10.0);
                SetModified();
            }
        }
        SetEditRightAligned(edit);
        return true;
    }
    default:
        return false;
    }
}

void CIDCutoff::OnShearMethod() {
    if (m_pRec != nullptr && ReadRadio(m_nShearRadio, ZEKO_FIELD(m_pRec->m_nCutoffShearMethod)))
        EnableGroups();
}

void CIDCutoff::OnRectConvert() {
    // Unlike OnShearMethod, EnableGroups runs even when ReadRadio reports no change.
    if (m_pRec == nullptr)
        return;
    ReadRadio(m_nRectRadio, ZEKO_FIELD(m_pRec->m_nCutoffRectConvert), 0);
    EnableGroups();
}

bool CIDCutoff::OnKillActive() {
    if (m_pRec == nullptr)
        return CIDCstFrame::OnKillActive();
    CDesignRecord& r = *m_pRec;
    // Both radios are stored before StoreKindNoAndCheck, so the completeness check sees them.
    StoreRadio(m_nShearRadio, ZEKO_FIELD(r.m_nCutoffShearMethod));
    StoreRadio(m_nRectRadio, ZEKO_FIELD(r.m_nCutoffRectConvert), 0);
    StoreKindNoAndCheck(&CheckInput);
    return CIDCstFrame::OnKillActive();
}

} // namespace zeko
