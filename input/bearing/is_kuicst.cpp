// Page 杭の定数 of the bearing sheet: the template, the per-No. slot storage, the section inputs
// with their recalculation and slot writes, the rules by pile kind, and the bearing-data groups
// with the flags that enable and preset them. Record members are packed: reached by name or
// through ZEKO_FIELD, never by reference.
#include "input/bearing/is_kuicst.hpp"

#include "input/framework/edit_helpers.hpp"
#include "platform/services.hpp"
#include "record/design_record.hpp"
#include "record/steel_sections.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace zeko {

namespace {

// Number of per-No. slots in each record array. Group() and OnPileSelected keep the index below
// it, and WriteSlots clamps its count to it.
constexpr int kSlots = 30;
// Text colour of the four note statics, set once in OnInitDialog.
constexpr COLORREF kBlue = RGB(0, 0, 255);

// Control IDs of the page, shared by the template, the message map, DDX and every enable or text
// call. Ranges handled with CommandRange and GetCheckedRadioButton need consecutive values.
// kClassA to kClassC and kTip1 to kTip3 are consecutive. kMethod1 to kMethod4 are not, so those
// radios are registered and checked one by one.
enum : int {
    kKindName = 1008,
    kSelector = 1294,
    kLeftNote = 1225,
    kDiameterLabel = 1224,
    kDiameterUnit = 1284,
    kDiameter = 1157,
    kWingLabel = 1228,
    kWingCombo = 1126,
    kStrongLabel = 1229,
    kStrongCombo = 1127,
    kPipeDiaLabel = 1158,
    kPipeDiaUnit = 1168,
    kPipeDia = 1304,
    kLength = 1033,
    kProjection = 1036,
    kPipeLabel = 1017,
    kPipeUnit = 1026,
    kPipe = 1012,
    kCorrosionLabel = 1020,
    kCorrosionUnit = 1281,
    kCorrosion = 1190,
    kWallLabel = 1018,
    kWallUnit = 1282,
    kWall = 1189,
    kHSizeBox = 1030,
    kClassBox = 1009,
    kClassA = 1322,
    kClassB = 1323,
    kClassC = 1324,
    kRatioLabel = 1096,
    kRatio = 1195,
    kYoungLabel = 2950,
    kYoungUnit = 2952,
    kYoung = 1325,
    kInertiaLabel = 2951,
    kInertiaUnit = 2953,
    kInertia = 1024,
    kWeakLabel = 2954,
    kWeakUnit = 2955,
    kWeak = 1025,
    kClassNote = 1233,
    kCalculate = 1121,
    kEffBox = 1289,
    kEffCalc = 1290,
    kEffInput = 1291,
    kEffWeight = 1164,
    kEffHidden = 1222,
    kMethodBox = 1134,
    kMethod1 = 1135,
    kMethod2 = 1136,
    kMethod3 = 1137,
    kMethod4 = 1141,
    kKvFactorBox = 1040,
    kKvComputed = 1038,
    kKvInput = 1039,
    kKvFactor = 1153,
    kKindNote = 1226,
    kDrivenBox = 1114,
    kDrivenClosed = 1115,
    kDrivenOpen = 1117,
    kTipBox = 1145,
    kTip1 = 1146,
    kTip2 = 1147,
    kTip3 = 1148,
    kPhiLabel = 1019,
    kPhi = 1191,
    kStrengthLabel = 1217,
    kStrength = 1166,
    kThinBox = 1151,
    kThinInput = 1032,
    kThinAuto = 1034,
    kThinFactorLabel = 1223,
    kThinFactor = 1169,
    kThinThickLabel = 1230,
    kThinThick = 1171,
    kClayLabel = 1231,
    kClay = 1172,
    kSoilBox = 1214,
    kWetLabel = 1215,
    kWet = 1150,
    kSubLabel = 1216,
    kSub = 1165,
    kUnitBox = 1245,
    kPileUnitLabel = 1243,
    kPileUnit = 1241,
    kWaterUnitLabel = 1244,
    kWaterUnit = 1242,
    kWaterLabel = 1221,
    kWater = 1167,
    kLowerBox = 1138,
    kLowerSc = 1139,
    kLowerPhc = 1149,
    kFormulaBox = 1140,
    kFormula1 = 1035,
    kFormula2 = 1037,
    kRecalcNote = 1227,
};

// The H-steel size radios in the order of the size index.
constexpr int kHSizeRadios[] = {1173, 1174, 1170, 1175, 1087, 2650, 2735, 2736, 2737};

// Edits filtered while typed (1169, 1025 and 1153 take their text unfiltered).
constexpr int kFiltered[] = {1157, 1304, 1033, 1325, 1024, 1012, 1189, 1190, 1164, 1150,
                             1165, 1167, 1166, 1241, 1242, 1036, 1195, 1191, 1171, 1172};
// Every numeric edit. Each ID is registered on its own for the focus, update and kill-focus
// notifications, because the IDs do not form one run. kFiltered is this same list without the
// three that take raw text.
constexpr int kEdits[] = {1157, 1304, 1033, 1036, 1012, 1189, 1190, 1195, 1325, 1024, 1025, 1164,
                          1150, 1165, 1167, 1166, 1241, 1242, 1169, 1191, 1171, 1172, 1153};

// Indexed by pile kind minus one, so kind 1 is the first entry. ApplyKindRules indexes it only
// when the kind is nonzero.
const char* const kKindNames[] = {
    "鋼管杭", "ＲＣ杭", "ＰＨＣ杭", "場所打ち杭", "Ｈ鋼杭", "ＳＣ杭", "鋼管ソイルセメント杭"};
// Notes shown under the section inputs, indexed like kKindNames. An empty entry clears the note
// for kinds that have none.
const char* const kKindNotes[] = {"",
                                  "※φ300～φ600までは、デフォルト値を表示します。",
                                  "※φ300～φ1000までは、デフォルト値を表示します。",
                                  "",
                                  "",
                                  "※φ318.5～φ1000までは、デフォルト値を表示します。",
                                  ""};

// A label written with its SI unit, in the unit system of the design: the values are held in
// tf, tf/m2 and tf/m3 in a gravitational design.
std::string InUnits(std::string text, bool si) {
    // An SI design shows the labels exactly as written.
    if (si)
        return text;
    // Each SI unit paired with its gravitational counterpart. "(kN)" cannot match inside "(kN/㎡)"
    // because of its closing parenthesis, so the order of the pairs does not matter.
    const struct {
        const char* from;
        const char* to;
    } swaps[] = {{"(kN/㎡)", "(tf/㎡)"}, {"(kN/m3)", "(tf/m3)"}, {"(kN)", "(tf)"}};
    for (const auto& s : swaps) {
        const auto at = text.find(s.from);
        if (at != std::string::npos)
            text.replace(at, std::string(s.from).size(), s.to);
    }
    return text;
}

// Builds the page layout from (x, y, width, height) rectangles in dialog units. Template() calls
// it once, and every instance of the page shares the result.
DialogTemplate BuildTemplate() {
    using namespace dlg;
    DialogTemplate t;
    t.id = CISKuiCst::kTemplateId;
    t.caption = "杭の定数";
    t.size = {0, 0, 379, 340};
    auto& c = t.controls;

    // Left column: the pile and its section.
    c.push_back(Static(-1, "杭種：", {7, 5, 24, 8}));
    // ApplyKindRules overwrites this placeholder with the pile-kind name.
    c.push_back(Static(kKindName, "Static", {32, 5, 100, 8}));
    // The per-No. selector, filled by FillPileSelector. Its height of 100 covers the drop-down
    // list, not the closed box.
    c.push_back(ComboBox(kSelector, {140, 3, 44, 100}));
    c.push_back(Static(kLeftNote, "※ 前趾(左側)より入力してください", {7, 16, 178, 8}));
    // Left-column x positions for label, unit and edit, plus the edit width, shared by every left
    // row.
    const int xl = 7, xu = 95, xe = 126, we = 58;
    // One left-hand row. The 8-high label and unit sit 2 units lower so they line up with the
    // 12-high edit. An ID of -1 gives a static with no ID of its own.
    auto row = [&](int y, int labelId, const char* label, int unitId, const char* unit, int editId) {
        c.push_back(Static(labelId, label, {xl, y + 2, xu - xl, 8}));
        c.push_back(Static(unitId, unit, {xu, y + 2, xe - xu, 8}));
        c.push_back(Edit(editId, {xe, y, we, 12}).Right().Border());
    };
    row(27, kDiameterLabel, "杭　　径", kDiameterUnit, "(m)：", kDiameter);
    row(40, kPipeDiaLabel, "鋼管径　　", kPipeDiaUnit, "(m)：", kPipeDia);
    // The wing-ratio pair and the strong-axis pair sit on the same row and x range as the
    // pipe-diameter row. OnSetActive shows the pipe diameter only for soil-cement piles, the wing
    // only for rotary steel pipes and the strong axis only for H-steel, so at most one of them is
    // ever shown.
    c.push_back(Static(kWingLabel, "羽外径/杭径", {xl, 42, 80, 8}));
    c.push_back(ComboBox(kWingCombo, {xu, 40, 89, 60}));
    c.push_back(Static(kStrongLabel, "強軸方向", {xl, 42, 80, 8}));
    c.push_back(ComboBox(kStrongCombo, {xu, 40, 89, 60}));
    row(53, -1, "杭根入長", -1, "(m)：", kLength);
    row(66, -1, "突出長", -1, "(m)：", kProjection);
    row(79, kPipeLabel, "杭の鋼管厚　  ", kPipeUnit, "(mm)：", kPipe);
    row(92, kCorrosionLabel, "腐食代　　", kCorrosionUnit, "(mm)：", kCorrosion);
    row(105, kWallLabel, "杭の肉厚　", kWallUnit, "(mm)：", kWall);
    c.push_back(Static(kRatioLabel, "ヤング係数比 n", {xl, 120, 86, 8}));
    c.push_back(Edit(kRatio, {xe, 118, we, 12}).Right().Border());

    {
        // Nine H-steel size radios laid out five to a row. Index i sits at column i % 5 and row i
        // / 5; for example, i = 6 lands at x 46, y 153.
        std::vector<ControlTemplate> radios;
        const char* const sizes[] = {"１００", "１２５", "１５０", "１７５", "２００",
                                     "２５０", "３００", "３５０", "４００"};
        for (int i = 0; i < 9; ++i) {
            auto radio = Radio(kHSizeRadios[i], sizes[i], {12 + (i % 5) * 34, 142 + (i / 5) * 11, 32, 10});
            // Only the first radio starts the group, so DDX_Radio can count the checked radio's
            // index from it.
            if (i == 0)
                radio.Group().TabStop();
            radios.push_back(radio);
        }
        c.push_back(GroupBox(kHSizeBox, "Ｈ鋼杭のサイズ", {7, 132, 178, 34}, std::move(radios)));
    }
    // The class radios, in this order, give m_nPileClass 1 to 3.
    c.push_back(GroupBox(kClassBox, "杭の種類", {7, 167, 178, 22},
                         {Radio(kClassA, "Ａ　種", {14, 177, 44, 10}).Group().TabStop(),
                          Radio(kClassB, "Ｂ　種", {70, 177, 44, 10}),
                          Radio(kClassC, "Ｃ　種", {126, 177, 44, 10})}));
    c.push_back(Static(kClassNote,
                       "適用範囲外の杭径については[A、B、C]の区分は出来ません。任意入力願います。",
                       {7, 191, 178, 16}));
    // OnSetActive later replaces the unit static of E to match the design's unit system.
    row(209, kYoungLabel, "杭の弾性係数", kYoungUnit, "(kN/㎡)：", kYoung);
    row(222, kInertiaLabel, "杭の断面２次モーメント", kInertiaUnit, "(m4)：", kInertia);
    row(235, kWeakLabel, "杭の断面２次モーメント(弱軸)", kWeakUnit, "(m4)：", kWeak);
    // The only control that recomputes the section on request; OnCalculate handles it.
    c.push_back(Button(kCalculate, "計算実行", {7, 249, 50, 14}));
    c.push_back(Static(kRecalcNote, "※必ず計算実行ボタンを押してください。", {60, 252, 125, 8}));
    c.push_back(Static(kKindNote, "", {7, 266, 178, 8}));
    // The factor edit belongs to this group. OnKvFactorModeClicked and OnSetActive enable it only
    // in input mode.
    c.push_back(GroupBox(kKvFactorBox, "杭の鉛直方向バネ補正係数 a", {7, 277, 178, 24},
                         {Radio(kKvComputed, "計算値使用", {12, 288, 54, 10}).Group().TabStop(),
                          Radio(kKvInput, "入力値使用", {68, 288, 54, 10}),
                          Edit(kKvFactor, {xe, 286, we, 12}).Right().Border()}));
    // Lower-pile choice of SC piles. OnLowerPileClicked recomputes the section from it.
    c.push_back(GroupBox(kLowerBox, "下杭", {7, 303, 66, 34},
                         {Radio(kLowerSc, "SC杭", {12, 313, 56, 10}).Group().TabStop(),
                          Radio(kLowerPhc, "PHC杭", {12, 324, 56, 10})}));
    // Axial-spring formula, stored as m_nKvFormula 0 or 1. It is usable only for SC piles on the
    // first No. with an SC lower pile.
    c.push_back(GroupBox(kFormulaBox, "杭軸バネ定数Kv計算", {77, 303, 108, 34},
                         {Radio(kFormula1, "a･Ap･Ep/L", {82, 313, 100, 10}).Group().TabStop(),
                          Radio(kFormula2, "a･(Ac+As･n)･Ep/L", {82, 324, 100, 10})}));

    // Right column: the bearing data.
    const int xr = 191, xre = 322, wre = 46, wl = 130;
    // These radios give m_nBearingMethod 1 to 4 in this order. Their IDs are 1135 to 1137 and then
    // 1141.
    c.push_back(GroupBox(kMethodBox, "支持力の計算方法", {xr, 3, 181, 34},
                         {Radio(kMethod1, "道示 12.4", {197, 13, 80, 10}).Group().TabStop(),
                          Radio(kMethod2, "道示参考資料10", {280, 13, 88, 10}),
                          Radio(kMethod3, "薄層支持", {197, 24, 80, 10}),
                          Radio(kMethod4, "岩盤支持(推定値)", {280, 24, 88, 10})}));
    // Closed gives m_nDrivenTip 1 and open gives 2.
    c.push_back(GroupBox(kDrivenBox, "打ち込み先端処理方法", {xr, 39, 181, 23},
                         {Radio(kDrivenClosed, "閉塞", {197, 49, 60, 10}).Group().TabStop(),
                          Radio(kDrivenOpen, "開端", {280, 49, 60, 10})}));
    // These texts are only the two-class form. ShowTipGroundLabels rewrites all three radios when
    // the three-class form applies.
    c.push_back(GroupBox(kTipBox, "杭先端位置の地盤種別", {xr, 64, 181, 45},
                         {Radio(kTip1, "砂　層", {197, 74, 170, 10}).Group().TabStop(),
                          Radio(kTip2, "砂礫層", {197, 85, 170, 10}),
                          Radio(kTip3, "硬質粘性土層 (3qu)", {197, 96, 170, 10})}));
    // One right-hand row: the label at the column's left edge with a fixed width, and the edit at
    // xre.
    auto rrow = [&](int y, int labelId, const char* label, int editId) {
        c.push_back(Static(labelId, label, {xr + 4, y + 2, wl, 8}));
        c.push_back(Edit(editId, {xre, y, wre, 12}).Right().Border());
    };
    rrow(111, kPhiLabel, "内部摩擦角　φ≧35　　　 (度)：", kPhi);
    rrow(124, kStrengthLabel, "杭先端地盤の極限支持力度(kN/㎡)：", kStrength);
    c.push_back(GroupBox(kThinBox, "薄層支持による補正", {xr, 137, 181, 58},
                         {Radio(kThinInput, "入力値", {197, 147, 60, 10}).Group().TabStop(),
                          Radio(kThinAuto, "自動計算", {260, 147, 60, 10})}));
    rrow(158, kThinFactorLabel, "薄層を考慮した支持力度の補正係数　：", kThinFactor);
    rrow(170, kThinThickLabel, "杭先端から薄層下端までの厚さ　  (m)：", kThinThick);
    rrow(182, kClayLabel, "下層粘性地盤の一軸圧縮強度(kN/㎡)：", kClay);
    // Created without child controls. The rows inside it are added as separate controls and
    // enabled on their own.
    c.push_back(GroupBox(kSoilBox, "根入れ部分の土の平均単位体積重量", {xr, 197, 181, 36}));
    rrow(207, kWetLabel, "湿 潤 重 量　(kN/m3)：", kWet);
    rrow(219, kSubLabel, "水 中 重 量　(kN/m3)：", kSub);
    rrow(235, kWaterLabel, "水　　位　(G.L.-m)：", kWater);
    // The hidden "入力" static stays in the template; OnSetActive only enables or disables it.
    c.push_back(GroupBox(kEffBox, "杭及び杭内部の土砂の有効重量　(kN)：", {xr, 248, 181, 24},
                         {Radio(kEffCalc, "計算", {197, 259, 40, 10}).Group().TabStop(),
                          Radio(kEffInput, "入力", {240, 259, 40, 10}),
                          Static(kEffHidden, "入力", {284, 260, 20, 8}).Hidden(),
                          Edit(kEffWeight, {xre, 257, wre, 12}).Right().Border()}));
    c.push_back(GroupBox(kUnitBox, "単位体積重量", {xr, 274, 181, 36}));
    rrow(284, kPileUnitLabel, "杭の単位体積重量　(kN/m3)：", kPileUnit);
    rrow(296, kWaterUnitLabel, "水の単位体積重量　(kN/m3)：", kWaterUnit);
    return t;
}

// Linear search used to test an edit ID against kFiltered.
bool Contains(const int* first, const int* last, int id) {
    return std::find(first, last, id) != last;
}

} // namespace

// Built on first use and kept for the program's lifetime. The page holds a pointer to it, so the
// pointer stays valid.
const DialogTemplate& CISKuiCst::Template() {
    static const DialogTemplate t = BuildTemplate();
    return t;
}

// The page is created from the shared template, which SetTemplate receives by address.
CISKuiCst::CISKuiCst() : CISCom(kTemplateId) {
    SetTemplate(&Template());
}

const MessageMap* CISKuiCst::GetMessageMap() const {
    // Built once on the first call, on top of the base page's map.
    static const MessageMap map = [] {
        MessageMapBuilder<CISKuiCst> b(CISCom::ClassMessageMap());
        // CBN_SELENDOK fires only when a list choice is confirmed, so browsing the list does not
        // switch Nos.
        b.Control(CBN_SELENDOK, kSelector, &CISKuiCst::OnPileSelected)
            .Control(CBN_SELENDOK, kWingCombo, &CISKuiCst::OnWingRatioSelected)
            .Control(CBN_SELENDOK, kStrongCombo, &CISKuiCst::OnStrongAxisSelected)
            .CommandRange(kClassA, kClassC, &CISKuiCst::OnPileClassClicked)
            .Command(kLowerSc, &CISKuiCst::OnLowerPileClicked)
            .Command(kLowerPhc, &CISKuiCst::OnLowerPileClicked)
            .Command(kCalculate, &CISKuiCst::OnCalculate)
            .Command(kDrivenClosed, &CISKuiCst::OnDrivenTipClicked)
            .Command(kDrivenOpen, &CISKuiCst::OnDrivenTipClicked)
            .CommandRange(kTip1, kTip3, &CISKuiCst::OnTipGroundClicked)
            .Command(kEffCalc, &CISKuiCst::OnEffWeightModeClicked)
            .Command(kEffInput, &CISKuiCst::OnEffWeightModeClicked)
            .Command(kThinInput, &CISKuiCst::OnThinLayerModeClicked)
            .Command(kThinAuto, &CISKuiCst::OnThinLayerModeClicked)
            .Command(kKvComputed, &CISKuiCst::OnKvFactorModeClicked)
            .Command(kKvInput, &CISKuiCst::OnKvFactorModeClicked)
            .Command(kFormula1, &CISKuiCst::OnKvFormulaClicked)
            .Command(kFormula2, &CISKuiCst::OnKvFormulaClicked);
        // The size radios are not one ID run, so each one gets its own entry.
        for (int id : kHSizeRadios)
            b.Command(id, &CISKuiCst::OnHSizeClicked);
        for (int id : {kMethod1, kMethod2, kMethod3, kMethod4})
            b.Command(id, &CISKuiCst::OnBearingMethodClicked);
        // Each edit gets its three notifications through a one-ID range. The handlers therefore
        // receive the edit ID as a UINT.
        for (int id : kEdits) {
            b.ControlRange(EN_SETFOCUS, id, id, &CISKuiCst::OnSetFocusEdit);
            b.ControlRange(EN_UPDATE, id, id, &CISKuiCst::OnNumericUpdate);
            b.ControlRange(EN_KILLFOCUS, id, id, &CISKuiCst::OnKillFocusEdit);
        }
        return b.Build();
    }();
    return &map;
}

// DDX_Radio maps a group's first radio to a zero-based index, with -1 meaning none checked. A
// member set to -1 leaves its whole group unchecked on UpdateData(false).
void CISKuiCst::DoDataExchange(CDataExchange* pDX) {
    DDX_Radio(pDX, kHSizeRadios[0], m_nHSizeIdx);
    DDX_Radio(pDX, kTip1, m_nTipGroundIdx);
    DDX_Radio(pDX, kMethod1, m_nBearingMethodIdx);
    DDX_Radio(pDX, kEffCalc, m_nEffWeightIdx);
    DDX_Radio(pDX, kClassA, m_nPileClassIdx);
    DDX_Radio(pDX, kLowerSc, m_nLowerPileIdx);
    DDX_Radio(pDX, kDrivenClosed, m_nDrivenTipIdx);
    DDX_CBIndex(pDX, kWingCombo, m_nWingRatioIdx);
    DDX_CBIndex(pDX, kStrongCombo, m_nStrongAxisIdx);
    DDX_Radio(pDX, kFormula1, m_nKvFormulaIdx);
    DDX_Radio(pDX, kThinInput, m_nThinLayerIdx);
    DDX_Radio(pDX, kKvComputed, m_nKvFactorIdx);
}

// ---- Pile-kind Nos.

int CISKuiCst::Group() const {
    // A current No. outside 0..29 falls back to slot 0, so every slot index used by this page
    // stays in range.
    const int g = m_pRec->m_nCurGroup;
    return g >= 0 && g < kSlots ? g : 0;
}

bool CISKuiCst::FirstNo() const {
    // With length mode 0 there is one set of values, so every No. counts as the first and the
    // shared inputs stay editable.
    return m_pRec->m_nLengthMode == 0 || Group() == 0;
}

int CISKuiCst::Kind() const {
    // An unknown kind becomes 0, which the rules below treat as no pile.
    const int k = m_pRec->m_nPileKind;
    return IsPileKind(k) ? k : 0;
}

// Copies the record's working values of the current No. into its slot, so they survive a switch of
// No. OnPileSelected and OnKillActive call it before the slots are read elsewhere.
void CISKuiCst::StoreCurrentNo() {
    CDesignRecord& r = *m_pRec;
    const int g = Group();
    r.m_aGroupPileClass[g] = r.m_nPileClass;
    r.m_aGroupBearingPileLength[g] = r.m_dBearingPileLength;
    r.m_aGroupInertia[g] = r.m_dInertia;
    r.m_aGroupInertiaWeak[g] = r.m_dInertiaWeak;
    r.m_aGroupPipeThickness[g] = r.m_dPipeThickness;
    r.m_aGroupWallThickness[g] = r.m_dWallThickness;
    r.m_aGroupCorrosion[g] = r.m_dCorrosion;
    r.m_aGroupEffWeight[g] = r.m_dEffWeight;
    r.m_aGroupEffWeightMode[g] = static_cast<int16_t>(r.m_nEffWeightMode);
    r.m_aGroupLowerPile[g] = r.m_nLowerPile;
    r.m_aGroupThinLayerFactor[g] = r.m_dThinLayerFactor;
    r.m_aGroupKvFactorMode[g] = r.m_nKvFactorMode;
    r.m_aGroupKvFactor[g] = r.m_dKvFactor;
    r.m_aGroupSoilWetWeight[g] = r.m_dSoilWetWeight;
    r.m_aGroupSoilSubWeight[g] = r.m_dSoilSubWeight;
    // E and the projection are common to all Nos., so they are written to all 30 slots rather than
    // only the current one.
    for (int i = 0; i < kSlots; ++i) {
        r.m_aGroupYoungModulus[i] = r.m_dYoungModulus;
        r.m_aGroupProjection[i] = r.m_dProjection;
    }
}

// The reverse of StoreCurrentNo for the current No. OnInitDialog and OnSetActive call it before
// anything is shown.
void CISKuiCst::LoadCurrentNo() {
    CDesignRecord& r = *m_pRec;
    const int g = Group();
    r.m_nPileClass = r.m_aGroupPileClass[g];
    r.m_dBearingPileLength = r.m_aGroupBearingPileLength[g];
    r.m_dYoungModulus = r.m_aGroupYoungModulus[g];
    // H-steel takes the inertia of slot 0 for every No.; its size radios are editable only on the
    // first No.
    r.m_dInertia = r.m_aGroupInertia[r.m_nPileKind == kPileHSteel ? 0 : g];
    // The wall of ready-made and cast piles is common: the first No.'s wall stands for all.
    if (g > 0 && r.m_nPileKind != kPileSteelPipe)
        r.m_aGroupWallThickness[g] = r.m_aGroupWallThickness[0];
    r.m_dPipeThickness = r.m_aGroupPipeThickness[g];
    r.m_dWallThickness = r.m_aGroupWallThickness[g];
    r.m_dCorrosion = r.m_aGroupCorrosion[g];
    r.m_dEffWeight = r.m_aGroupEffWeight[g];
    r.m_nEffWeightMode = r.m_aGroupEffWeightMode[g];
    r.m_nLowerPile = r.m_aGroupLowerPile[g];
    r.m_dThinLayerFactor = r.m_aGroupThinLayerFactor[g];
    r.m_nKvFactorMode = r.m_aGroupKvFactorMode[g];
    r.m_dKvFactor = r.m_aGroupKvFactor[g];
    r.m_dSoilWetWeight = r.m_aGroupSoilWetWeight[g];
    r.m_dSoilSubWeight = r.m_aGroupSoilSubWeight[g];
}

// Copies freshly computed section values into the slots. The trigger decides which values go. With
// a nonzero m_nLengthMode they go into every No.'s slot; otherwise only into slot 0.
void CISKuiCst::WriteSlots(SlotTrigger trigger) {
    CDesignRecord& r = *m_pRec;
    const bool different = r.m_nLengthMode != 0;
    const int kind = r.m_nPileKind;
    using T = SlotTrigger;
    // Base set: a thickness or corrosion change writes corrosion and inertia, and a corrosion
    // change also writes the weak-axis inertia. Area and modulus always go. The steel value goes
    // unless the trigger is an H size or a column diameter. The RC values also skip a
    // pipe-diameter trigger.
    const bool thickness = trigger == T::Thickness || trigger == T::Corrosion;
    bool corrosion = thickness, inertia = thickness, weak = trigger == T::Corrosion, young = false,
         wall = false, area = true, modulus = true, weakModulus = false,
         steel = trigger != T::HSize && trigger != T::ColumnDiameter,
         rc = trigger != T::HSize && trigger != T::ColumnDiameter && trigger != T::PipeDiameter;
    // A Young-ratio change writes E and the wall but not the RC values.
    if (trigger == T::YoungRatio) {
        young = wall = true;
        rc = false;
    }
    // Per-No. lengths widen the set. Example: a PileClass trigger writes E, wall, inertia, weak
    // inertia and weak modulus besides area and modulus, into slots 0 to GetGroupCount() - 1.
    if (different) {
        switch (trigger) {
        case T::Thickness:
        case T::Corrosion:
            young = wall = true;
            break;
        case T::PileClass:
            young = wall = inertia = weak = weakModulus = true;
            break;
        case T::YoungRatio:
            inertia = weak = true;
            break;
        case T::Diameter:
            young = wall = inertia = true;
            // With per-No. lengths, a diameter change leaves the steel section value in the slots
            // as it was.
            steel = false;
            break;
        case T::ColumnDiameter:
            steel = true;
            break;
        default:
            break;
        }
    }
    // The count is clamped to 1..30, so a zero count still writes slot 0 and an oversized count
    // never passes the arrays.
    const int count = different ? std::clamp<int>(r.GetGroupCount(), 1, kSlots) : 1;
    for (int g = 0; g < count; ++g) {
        if (corrosion)
            r.m_aGroupCorrosion[g] = r.m_dCorrosion;
        // Only a positive inertia overwrites a slot; zero or negative keeps the previous value.
        if (inertia && r.m_dInertia > 0.0)
            r.m_aGroupInertia[g] = r.m_dInertia;
        // Weak-axis inertia and weak modulus are written only for H-steel, and RC values only for
        // RC piles.
        if (weak && kind == kPileHSteel && r.m_dInertiaWeak > 0.0)
            r.m_aGroupInertiaWeak[g] = r.m_dInertiaWeak;
        if (young)
            r.m_aGroupYoungModulus[g] = r.m_dYoungModulus;
        if (wall)
            r.m_aGroupWallThickness[g] = r.m_dWallThickness;
        if (area)
            r.m_aGroupArea[g] = r.m_dSectionArea;
        if (modulus)
            r.m_aGroupModulus[g] = r.m_dSectionModulus;
        if (weakModulus && kind == kPileHSteel)
            r.m_aGroupModulusWeak[g] = r.m_dModulusWeak;
        if (steel)
            r.m_aGroupSectionValue[g] = r.m_dSteelArea;
        if (rc && kind == kPileRc) {
            r.m_aGroupRCValue1[g] = r.m_nRCValue1;
            r.m_aGroupRCValue2[g] = r.m_nRCValue2;
        }
    }
}

// The order matters: the constants are computed, then shown, then copied. This way the slots never
// receive the values from before the change.
void CISKuiCst::Recalculate(SlotTrigger trigger) {
    RecalcPileConstants();
    ShowSectionConstants();
    SetModified();
    WriteSlots(trigger);
}

// ---- Shown values and labels

void CISKuiCst::ShowSectionConstants() {
    CDesignRecord& r = *m_pRec;
    ShowEditValue(GetDlgItem(kYoung), ZEKO_FIELD(r.m_dYoungModulus), 1.0, 1e100, "%10.2e");
    ShowEditValue(GetDlgItem(kInertia), ZEKO_FIELD(r.m_dInertia), 1e-10, 99.0, "%10.4e");
    if (r.m_nPileKind == kPileHSteel)
        ShowEditValue(GetDlgItem(kWeak), ZEKO_FIELD(r.m_dInertiaWeak), 1e-10, 99.0, "%10.4e");
    if (!IsPileKind(r.m_nPileKind)) {
        EnableControls({kYoung, kInertia}, false);
        return;
    }
    EnableControls({kInertia}, true);
    // E is common to all Nos., so only the first No. edits it.
    EnableControls({kYoung}, FirstNo());
}

void CISKuiCst::ShowTipGroundLabels() {
    const CDesignRecord& r = *m_pRec;
    const int m = r.m_nMethod, t = r.m_nTipTreatment;
    // Method 3, or tip treatment 3 with any method but 7, uses the three-class form with hard
    // clay. Otherwise only sand and gravel show and the third radio is hidden. The radio order
    // does not follow the stored codes; TipGroundCode maps between them.
    if (m == 3 || (t == 3 && m != 7)) {
        SetDlgItemText(kTip1, "砂礫層および砂層 (N≧30)");
        SetDlgItemText(kTip2, "良質な砂礫層 (N≧50)");
        SetDlgItemText(kTip3, "硬質粘性土層 (3qu)");
        GetDlgItem(kTip3)->ShowWindow(true);
    } else {
        SetDlgItemText(kTip1, "砂　層");
        SetDlgItemText(kTip2, "砂礫層");
        GetDlgItem(kTip3)->ShowWindow(false);
    }
}

// Chooses the strength label, first match wins. Method 6 gives the soil-cement strength. Method 5
// without bearing method 4 gives the ultimate bearing intensity. The listed steel-pipe and rock
// cases give the rock strength. Otherwise tip-ground code 2 gives the uniaxial strength. Example:
// a steel pipe with method 1 and bearing method 2 gets the rock label.
void CISKuiCst::ShowTipStrengthLabel() {
    const CDesignRecord& r = *m_pRec;
    const bool si = r.m_nUnitSI != 0;
    const int k = r.m_nPileKind, m = r.m_nMethod, t = r.m_nTipTreatment, b = r.m_nBearingMethod;
    const char* rock = "支持岩盤の一軸圧縮強度(kN/㎡)：";
    const char* text = nullptr;
    if (m == 6)
        text = si ? "ソイルセメントの一軸圧縮強度(N/m㎡)：" : "ソイルセメントの一軸圧縮強度(tf/㎡)：";
    else if (m == 5 && b != 4)
        text = "杭先端地盤の極限支持力度(kN/㎡)：";
    else if (k == kPileSteelPipe && ((m == 1 && b == 2) || m == 2))
        text = rock;
    else if ((k == kPileCastInPlace && b == 4) || (m == 4 && t == 2 && b == 4) || (m == 5 && b == 4))
        text = rock;
    else
        text =
            r.m_nTipGround == 2 ? "杭先端地盤の一軸圧縮強度(kN/㎡)：" : "杭先端地盤の極限支持力度(kN/㎡)：";
    // InUnits turns (kN/㎡) into (tf/㎡) in a gravitational design. The soil-cement texts carry
    // their own units and pass through unchanged.
    SetDlgItemText(kStrengthLabel, InUnits(text, si));
}

// Resets every unit-bearing label to the design's unit system. The strength label gets the rock
// text here, and ShowTipStrengthLabel replaces it when the strength is in use.
void CISKuiCst::ApplyUnitLabels() {
    const bool si = m_pRec->m_nUnitSI != 0;
    SetDlgItemText(kYoungLabel, InUnits("杭の弾性係数　　　　　　　　(kN/㎡)：", si));
    SetDlgItemText(kEffBox, InUnits("杭及び杭内部の土砂の有効重量　(kN)：", si));
    SetDlgItemText(kStrengthLabel, InUnits("支持岩盤の一軸圧縮強度(kN/㎡)：", si));
    SetDlgItemText(kWetLabel, InUnits("湿 潤 重 量　(kN/m3)：", si));
    SetDlgItemText(kSubLabel, InUnits("水 中 重 量　(kN/m3)：", si));
    SetDlgItemText(kPileUnitLabel, InUnits("杭の単位体積重量　(kN/m3)：", si));
    SetDlgItemText(kWaterUnitLabel, InUnits("水の単位体積重量　(kN/m3)：", si));
    SetDlgItemText(kClayLabel, InUnits("下層粘性地盤の一軸圧縮強度(kN/㎡)：", si));
}

void CISKuiCst::ShowThicknessGroups() {
    CDesignRecord& r = *m_pRec;
    const int k = Kind();
    // Pipe thickness applies only to SC and soil-cement piles. The wall is editable for steel
    // pipes, RC, SC, and PHC over 1.0 m. Corrosion applies to the kinds with steel in the section.
    const bool pipe = k == kPileSc || k == kPileSoilCement;
    const bool wall =
        k == kPileSteelPipe || k == kPileRc || k == kPileSc || (k == kPilePhc && r.m_dDiameter > 1.0);
    const bool corrosion = k == kPileSteelPipe || k == kPileHSteel || k == kPileSc || k == kPileSoilCement;
    EnableControls({kPipeLabel, kPipeUnit, kPipe}, pipe);
    if (pipe)
        ShowEditValue(GetDlgItem(kPipe), ZEKO_FIELD(r.m_dPipeThickness), 1.0, 99999.0, "%3.1f");
    else
        SetDlgItemText(kPipe, "");
    EnableControls({kWallLabel, kWallUnit, kWall}, wall);
    // RC, PHC and SC show their wall even when the edit is disabled. For example, a PHC pile of
    // 0.6 m shows its wall greyed out.
    if (wall || k == kPileRc || k == kPilePhc || k == kPileSc)
        ShowEditValue(GetDlgItem(kWall), ZEKO_FIELD(r.m_dWallThickness), 0.1, 999.9, "%3.1f");
    else
        SetDlgItemText(kWall, "");
    EnableControls({kCorrosionLabel, kCorrosionUnit, kCorrosion}, corrosion);
    if (corrosion)
        ShowEditValue(GetDlgItem(kCorrosion), ZEKO_FIELD(r.m_dCorrosion), 0.0, 99999.0, "%5.1f");
    else
        SetDlgItemText(kCorrosion, "");
}

// ---- Rules by pile kind and the bearing-data flags

void CISKuiCst::ApplyKindRules() {
    CDesignRecord& r = *m_pRec;
    const int k = Kind();
    const bool nsf = r.m_nNegFriction == 2;
    const bool si = r.m_nUnitSI != 0;
    int m = r.m_nMethod, t = r.m_nTipTreatment, b = r.m_nBearingMethod;
    // Sets the flags read by the group methods: K for the method group, M for the tip ground, V
    // for the strength, R for the soil weights, U for the water level and D for the driven tip. It
    // also coerces method m, tip treatment t and bearing method b into a combination the kind
    // allows.
    bool K = false, M = false, V = false, R = false, D = false;
    switch (k) {
    case kPileSteelPipe:
        // Methods 1 and 2, or method 4 with tip treatment 1. Outside method 2, a bearing method
        // above 2 becomes 1. The strength is used only with bearing method 2. Example: method 1
        // with b = 3 ends with b = 1, K and D on, V off.
        if (m == 1 || m == 2 || (m == 4 && t == 1)) {
            if (m != 2 && b > 2)
                b = 1;
            K = true;
            V = b == 2;
            D = true; // with 道示 12.4, once the support form has settled the method
        } else if (m == 4) {
            if (t == 2 && b != 1 && b != 3 && b != 4)
                b = 1;
            else if (t != 2 && b > 1)
                b = 1;
            K = t == 2;
            M = t != 1;
            V = t == 3 || (t == 2 && b == 4);
        } else {
            if (b > 2)
                b = 1;
            M = true;
        }
        R = nsf;
        break;
    case kPileRc:
    case kPilePhc:
        // RC and PHC use the method group with method 5, or with method 4 and tip treatment 2.
        // Method 1 uses neither the tip ground nor the strength.
        K = (m == 4 && t == 2) || m == 5;
        if (m == 1) {
            M = V = false;
        } else if (k == kPilePhc && m == 5) {
            M = true;
            V = K && b == 4;
        } else {
            M = t != 1;
            V = (K && b == 4) || t == 3;
        }
        R = nsf;
        break;
    case kPileCastInPlace:
        // Cast-in-place piles are always method 3 with tip treatment 3. Missing or out-of-range
        // unit weights get defaults per unit system: for example, a pile weight of 0 becomes 24.5
        // in SI and 2.5 otherwise.
        t = 3;
        m = 3;
        if (si) {
            if (!(r.m_dPileUnitWeight >= 10.0))
                r.m_dPileUnitWeight = 24.5;
            if (!(r.m_dWaterUnitWeight >= 5.0))
                r.m_dWaterUnitWeight = 10.0;
        } else {
            if (!InRange(r.m_dPileUnitWeight, 0.1, 20.0))
                r.m_dPileUnitWeight = 2.5;
            if (!InRange(r.m_dWaterUnitWeight, 0.1, 9.0))
                r.m_dWaterUnitWeight = 1.0;
        }
        K = true;
        M = b != 4;
        V = R = true;
        break;
    case kPileHSteel: {
        m = 1;
        // The size radio from D by its nominal millimetres; a D of none of the sizes shows ２００
        // and takes that size.
        const int index = HSteelIndexOf(r.m_dDiameter);
        m_nHSizeIdx = index < 0 ? 4 : index;
        r.m_dDiameter = HSteelSizeOf(m_nHSizeIdx);
        R = nsf;
        break;
    }
    case kPileSc:
        // SC piles use the tip ground unless method 1 or tip treatment 1 is set. They use the
        // strength only with tip treatment 3 and a method other than 1.
        M = m != 1 && t != 1;
        V = m != 1 && t == 3;
        R = nsf;
        break;
    case kPileSoilCement:
        // Soil-cement piles are method 6, drop tip treatment 3, and use the method group only with
        // bearing type 1.
        if (t == 3)
            t = 0;
        m = 6;
        K = r.m_nBearingType == 1;
        M = V = R = true;
        break;
    default:
        break;
    }
    // The coerced values are written back to the record, so the group methods called later see the
    // same combination the flags were built from.
    r.m_nMethod = static_cast<int16_t>(m);
    r.m_nTipTreatment = static_cast<int16_t>(t);
    r.m_nBearingMethod = static_cast<int16_t>(b);
    m_bK = K;
    m_bM = M;
    m_bV = V;
    // The water level follows the soil-weight flag here. OnSetActive may turn both on afterwards.
    m_bR = m_bU = R;
    m_bD = D;
    SetDlgItemText(kKindName, k != 0 ? kKindNames[k - 1] : "");
    SetDlgItemText(kKindNote, k != 0 ? kKindNotes[k - 1] : "");
}

void CISKuiCst::ApplyBearingMethodGroup() {
    CDesignRecord& r = *m_pRec;
    const int k = Kind(), s = r.m_nBearingType, m = r.m_nMethod, t = r.m_nTipTreatment;
    int b = r.m_nBearingMethod;
    // Method radio 1 is available whenever the group is. The others depend on kind and bearing
    // type s, and a bearing method whose radio gets disabled falls back to 1. Example: a steel
    // pipe with s = 2 and b = 2 has radio 2 disabled and ends with b = 1.
    if (m_bK) {
        EnableControls({kMethodBox, kMethod1}, true);
        switch (k) {
        case kPileSteelPipe: {
            EnableControls({kMethod2}, s == 1);
            if (s != 1)
                b = 1;
            // Thin-layer and rock methods for steel pipes need bearing type 1, method 4 and tip
            // treatment 2.
            const bool deep = s == 1 && m == 4 && t == 2;
            EnableControls({kMethod3, kMethod4}, deep);
            if (!deep && b > 2)
                b = 1;
            break;
        }
        case kPileCastInPlace:
            EnableControls({kMethod2}, false);
            EnableControls({kMethod3, kMethod4}, s == 1);
            if (s != 1)
                b = 1;
            break;
        case kPileSoilCement:
            EnableControls({kMethod2, kMethod4}, false);
            EnableControls({kMethod3}, s == 1);
            if (s != 1)
                b = 1;
            break;
        default:
            // RC, PHC, SC and H-steel keep their bearing method, with all four radios enabled.
            EnableControls({kMethod2, kMethod3, kMethod4}, true);
            break;
        }
    } else {
        EnableControls({kMethodBox, kMethod1, kMethod2, kMethod3, kMethod4}, false);
    }
    r.m_nBearingMethod = static_cast<int16_t>(b);
    // A bearing method of 0 gives index -1, so the next UpdateData(false) checks no method radio.
    m_nBearingMethodIdx = b - 1;
    // The driven-tip group needs ApplyKindRules' permission, bearing method 1 and the first No.
    EnableControls({kDrivenBox, kDrivenClosed, kDrivenOpen}, m_bD && b == 1 && FirstNo());
}

// Turns a zero-based radio index into the stored tip-ground code. With tip treatment 3, the second
// radio (good gravel) stores 3 and the third (hard clay) stores 2, so index 1 gives 3. Otherwise
// index i gives i + 1. A negative index gives 0.
int CISKuiCst::TipGroundCode(int index) const {
    if (index < 0)
        return 0;
    if (m_pRec->m_nTipTreatment == 3) {
        static constexpr int kCodes[] = {1, 3, 2};
        return index <= 2 ? kCodes[index] : 0;
    }
    return index + 1;
}

// The reverse of TipGroundCode. With tip treatment 3, code 3 gives index 1 and code 2 gives index
// 2. A code of 0 or below gives -1, as does any other code under treatment 3.
int CISKuiCst::TipGroundIndex(int code) const {
    if (code <= 0)
        return -1;
    if (m_pRec->m_nTipTreatment == 3)
        return code == 1 ? 0 : code == 3 ? 1 : code == 2 ? 2 : -1;
    return code - 1;
}

void CISKuiCst::ApplyTipGround() {
    CDesignRecord& r = *m_pRec;
    // Radios 1 and 2 follow the tip-ground flag. Radio 3 does too, except for a cast-in-place pile
    // with the thin-layer method.
    EnableControls({kTipBox, kTip1, kTip2}, m_bM);
    bool clay = m_bM;
    m_nTipGroundIdx = TipGroundIndex(r.m_nTipGround);
    if (Kind() == kPileCastInPlace && r.m_nBearingMethod == 3) {
        // The thin-layer method has no hard-clay tip: a chosen one falls back to the first radio.
        clay = false;
        if (m_nTipGroundIdx == 2) {
            m_nTipGroundIdx = 0;
            r.m_nTipGround = 1;
        }
    }
    EnableControls({kTip3}, clay);
    ShowTipGroundLabels();
}

void CISKuiCst::ShowTipStrength() {
    CDesignRecord& r = *m_pRec;
    const int k = Kind();
    const bool si = r.m_nUnitSI != 0;
    CWnd* edit = GetDlgItem(kStrength);
    // Without the strength flag the edit is disabled and blanked, but the stored strength is kept.
    if (!m_bV) {
        EnableControls({kStrengthLabel, kStrength}, false);
        edit->SetWindowText("");
        return;
    }
    EnableControls({kStrengthLabel, kStrength}, true);
    // An empty strength gets the usual value: 3000 kN/㎡ (300 tf/㎡) for cast-in-place on code 1,
    // 5000 (500) on code 3, and 1000 (100) for method 5 or soil cement.
    if (!IsEntered(r.m_dTipStrength)) {
        const int code = r.m_nTipGround;
        if (k == kPileCastInPlace && code == 1)
            r.m_dTipStrength = si ? 3000.0 : 300.0;
        else if (k == kPileCastInPlace && code == 3)
            r.m_dTipStrength = si ? 5000.0 : 500.0;
        else if (r.m_nMethod == 5 || k == kPileSoilCement)
            r.m_dTipStrength = si ? 1000.0 : 100.0;
    }
    ShowTipStrengthLabel();
    if (k == kPileSoilCement) {
        // Typed in N/mm2 in an SI design, kept in kN/m2.
        double shown = IsEntered(r.m_dTipStrength) && si ? r.m_dTipStrength / 1000.0 : +r.m_dTipStrength;
        ShowEditValue(edit, &shown, 0.01, 99999.0, "%5.2f");
        return;
    }
    // A strength outside 0.01 to 99999 is cleared rather than shown.
    if (IsEntered(r.m_dTipStrength) && !InRange(r.m_dTipStrength, 0.01, 99999.0))
        r.m_dTipStrength = kNotEntered;
    ShowEditValue(edit, ZEKO_FIELD(r.m_dTipStrength), 0.01, 99999.0, "%5.2f");
}

void CISKuiCst::ApplySoilWeights() {
    CDesignRecord& r = *m_pRec;
    EnableControls({kSoilBox, kWetLabel, kSubLabel, kWet, kSub}, m_bR);
    if (m_bR) {
        ShowEditValue(GetDlgItem(kWet), ZEKO_FIELD(r.m_dSoilWetWeight), 0.1, 999.0, "%3.3f");
        ShowEditValue(GetDlgItem(kSub), ZEKO_FIELD(r.m_dSoilSubWeight), 0.1, 999.0, "%3.3f");
    } else {
        // The unit-weight edits are blanked too. ApplyEffWeight, which OnSetActive runs later,
        // refills them in calculation mode.
        for (int id : {kWet, kSub, kPileUnit, kWaterUnit})
            SetDlgItemText(id, "");
    }
}

void CISKuiCst::ApplyEffWeight() {
    CDesignRecord& r = *m_pRec;
    const int k = Kind();
    // Mode 1 is input: the weight edit is used, and the unit weights that would compute it are
    // disabled and blanked. Mode 0 is the reverse.
    const bool input = r.m_nEffWeightMode == 1;
    m_nEffWeightIdx = input ? 1 : 0;
    // The radio is set directly as well as through the member, because this also runs from
    // OnEffWeightModeClicked without an UpdateData call.
    CheckRadioButton(kEffCalc, kEffInput, input ? kEffInput : kEffCalc);
    EnableControls({kEffWeight}, input && k != 0);
    if (input)
        ShowEditValue(GetDlgItem(kEffWeight), ZEKO_FIELD(r.m_dEffWeight), 0.0, 9999.0, "%4.3f");
    else
        SetDlgItemText(kEffWeight, "");
    EnableControls({kUnitBox, kPileUnitLabel, kPileUnit, kWaterUnitLabel, kWaterUnit}, !input);
    if (input) {
        SetDlgItemText(kPileUnit, "");
        SetDlgItemText(kWaterUnit, "");
    } else {
        ShowEditValue(GetDlgItem(kPileUnit), ZEKO_FIELD(r.m_dPileUnitWeight), 0.1, 99.0, "%2.3f");
        ShowEditValue(GetDlgItem(kWaterUnit), ZEKO_FIELD(r.m_dWaterUnitWeight), 0.1, 99.0, "%2.3f");
    }
}

void CISKuiCst::ApplyThinLayer() {
    CDesignRecord& r = *m_pRec;
    // The thin-layer group applies to bearing method 3. On the first No. it also needs the
    // method-group flag. On later Nos. OnSetActive has already cleared that flag, so there only
    // method 3 counts.
    const bool on = r.m_nBearingMethod == 3 && (m_bK || !FirstNo());
    EnableControls({kThinBox, kThinInput, kThinAuto}, on);
    const int mode = r.m_nThinLayerMode;
    EnableControls({kThinFactorLabel, kThinFactor}, on && mode == 0);
    EnableControls({kThinThickLabel, kThinThick, kClayLabel, kClay}, on && mode == 1);
    // The values are shown even when their edits are disabled.
    ShowEditValue(GetDlgItem(kThinFactor), ZEKO_FIELD(r.m_dThinLayerFactor), 0.0, 99.999, "%2.3f");
    ShowEditValue(GetDlgItem(kThinThick), ZEKO_FIELD(r.m_dThinLayerThickness), 0.001, 99.999, "%2.3f");
    ShowEditValue(GetDlgItem(kClay), ZEKO_FIELD(r.m_dLowerClayQu), 0.1, 9999.9, "%4.1f");
}

void CISKuiCst::ApplyKvFormulaGroup() {
    const CDesignRecord& r = *m_pRec;
    EnableControls({kFormulaBox, kFormula1, kFormula2},
                   r.m_nPileKind == kPileSc && FirstNo() && r.m_nLowerPile == 0);
}

// ---- Lifecycle

bool CISKuiCst::OnInitDialog() {
    CISCom::OnInitDialog();
    SetModified(false);
    CDesignRecord& r = *m_pRec;
    // A method not chosen yet stays 0 here: the activation gives it the default of the pile.
    m_nBearingMethodIdx = std::max(r.m_nBearingMethod - 1, 0);
    // Only a negative method is replaced here, by 1.
    if (r.m_nBearingMethod < 0)
        r.m_nBearingMethod = 1;
    // An unset or unknown tip ground starts at the first radio with code 1. The class likewise
    // starts at A.
    m_nTipGroundIdx = TipGroundIndex(r.m_nTipGround);
    if (m_nTipGroundIdx < 0) {
        m_nTipGroundIdx = 0;
        r.m_nTipGround = 1;
    }
    m_nPileClassIdx = r.m_nPileClass - 1;
    if (m_nPileClassIdx < 0) {
        m_nPileClassIdx = 0;
        r.m_nPileClass = 1;
    }
    // Negative values become 0. The lambda works on int16_t locals because the packed members
    // cannot be bound to a reference, and the results are written back below.
    const auto zeroOrField = [](int16_t& field) {
        if (field < 0)
            field = 0;
        return +field;
    };
    int16_t wing = r.m_nWingRatio, axis = r.m_nStrongAxis, formula = r.m_nKvFormula,
            thin = r.m_nThinLayerMode;
    m_nWingRatioIdx = zeroOrField(wing);
    m_nStrongAxisIdx = zeroOrField(axis);
    m_nKvFormulaIdx = zeroOrField(formula);
    m_nThinLayerIdx = zeroOrField(thin);
    r.m_nWingRatio = wing;
    r.m_nStrongAxis = axis;
    r.m_nKvFormula = formula;
    r.m_nThinLayerMode = thin;
    // A driven tip of 0 gives index -1, so neither radio is checked.
    m_nDrivenTipIdx = r.m_nDrivenTip - 1;

    // The combos are filled before UpdateData(false), so the stored indices have items to select.
    if (auto* combo = GetDlgItemAs<CComboBox>(kWingCombo)) {
        ComboResetContent(combo);
        ComboAddString(combo, "1.5倍径");
        ComboAddString(combo, "2.0倍径");
    }
    if (auto* combo = GetDlgItemAs<CComboBox>(kStrongCombo)) {
        ComboResetContent(combo);
        ComboAddString(combo, "軸方向(断面方向)");
        ComboAddString(combo, "直角方向(延長方向)");
    }
    FillPileSelector();
    LoadCurrentNo();
    const int k = r.m_nPileKind;
    // An RC or PHC pile without a wall, or an H-steel pile without a size, gets its section
    // computed now. H-steel takes the size at index 2.
    const bool noWall = (k == kPileRc || k == kPilePhc) && !IsEntered(r.m_dWallThickness);
    const bool noSize = k == kPileHSteel && !IsEntered(r.m_dDiameter);
    if (noWall || noSize) {
        if (noSize)
            r.m_dDiameter = HSteelSizeOf(2);
        RecalcPileConstants();
        ShowSectionConstants();
        // The activation loads the No. from its slots: the catalogue's values go there first.
        StoreCurrentNo();
        WriteSlots(SlotTrigger::Diameter);
    }
    // E is shown in plain digits here; OnSetActive reshows it in exponent form.
    ShowEditValue(GetDlgItem(kYoung), ZEKO_FIELD(r.m_dYoungModulus), 1.0, 1e100, "%100.0f");
    m_nKvFactorIdx = r.m_nKvFactorMode < 0 ? 0 : +r.m_nKvFactorMode;
    // Only a stored 1 selects PHC; any other value shows SC.
    m_nLowerPileIdx = r.m_nLowerPile == 1 ? 1 : 0;
    EnableControls({kLowerBox, kLowerSc, kLowerPhc}, k == kPileSc);
    // Pushes every member index to its radios and combos in one pass.
    UpdateData(false);
    for (int id : {kLeftNote, kKindNote, kRecalcNote, kClassNote})
        GetDlgItem(id)->SetTextColor(kBlue);
    return true;
}

bool CISKuiCst::OnSetActive() {
    // Rebuilds the whole page from the record. The No. selector and bearing-method handlers call
    // it again to redraw after a change.
    CDesignRecord& r = *m_pRec;
    // 1-4: the prompt, the note, the unit labels and the selector.
    if (!IsPileKind(r.m_nPileKind) || (r.m_nPileKind != kPileHSteel && !IsEntered(r.m_dDiameter)))
        SetStatusText("基本データを入力して下さい");
    // The note about the input order shows only with per-No. lengths.
    const bool different = r.m_nLengthMode != 0;
    SetDlgItemText(kLeftNote, different ? "※ 前趾(左側)より入力してください" : "");
    ApplyUnitLabels();
    FillPileSelector();
    // 5: the current No.
    LoadCurrentNo();
    const bool first = FirstNo();
    const int k = Kind();

    // 6: the default bearing method.
    if (r.m_nBearingMethod == 0) {
        const int m = r.m_nMethod, t = r.m_nTipTreatment;
        r.m_nBearingMethod =
            static_cast<int16_t>(k == kPileSteelPipe && (m == 1 || (m == 4 && t == 1)) ? 2 : 1);
    }
    m_nLowerPileIdx = r.m_nLowerPile == 1 ? 1 : 0;
    m_nKvFactorIdx = r.m_nKvFactorMode < 0 ? 0 : +r.m_nKvFactorMode;

    // 7-9: the rules by kind, the E and I labels, and the flags by No., support form and method.
    ApplyKindRules();
    EnableControls({kYoungLabel, kYoungUnit, kInertiaLabel, kInertiaUnit}, k != 0);
    EnableControls({kRatioLabel, kRatio}, k == kPileSc);
    const int s = r.m_nBearingType, m = r.m_nMethod;
    // Later Nos. edit neither the method group, the tip ground nor the strength. Bearing types 2
    // and 3 drop the tip ground except on rotary steel pipes, and drop the strength except on
    // soil-cement piles.
    if (!first) {
        m_bK = m_bM = m_bV = false;
    } else if (s == 2 || s == 3) {
        if (!(k == kPileSteelPipe && m == 7))
            m_bM = false;
        if (k != kPileSoilCement)
            m_bV = false;
    } else {
        // Under any other bearing type, method 4 with tip treatment 1 has no tip ground. Rotary
        // steel pipes and methods 5 and 6 always have one, and methods 5 and 6 also drop tip
        // treatment 3.
        if (m == 4 && r.m_nTipTreatment == 1)
            m_bM = false;
        if (k == kPileSteelPipe && m == 7)
            m_bM = true;
        if (m == 5 || m == 6) {
            m_bM = true;
            if (r.m_nTipTreatment == 3)
                r.m_nTipTreatment = 0;
        }
    }
    // Cast-in-place and soil-cement piles always show the soil weights and water level, on every
    // No.
    if (k == kPileCastInPlace || k == kPileSoilCement)
        m_bR = m_bU = true;

    // 10-13: the embedded length, the diameters, the class and the H-steel sizes.
    ShowEditValue(GetDlgItem(kLength), ZEKO_FIELD(r.m_dBearingPileLength), 0.1, 99.0, "%2.3f");
    ShowEditValue(GetDlgItem(kProjection), ZEKO_FIELD(r.m_dProjection), 0.0, 99.0, "%2.3f");
    // For H-steel the diameter comes from the size radio, so the diameter edit is blanked.
    // Soil-cement piles show the column diameter here and the pipe diameter on the row below.
    if (k == kPileHSteel) {
        SetDlgItemText(kDiameterLabel, "杭　　径");
        EnableControls({kDiameterLabel, kDiameterUnit, kDiameter}, false);
        SetDlgItemText(kDiameter, "");
    } else if (k == kPileSoilCement) {
        SetDlgItemText(kDiameterLabel, "ソイルセメント柱径");
        EnableControls({kDiameterLabel, kDiameterUnit, kDiameter}, true);
        ShowEditValue(GetDlgItem(kDiameter), ZEKO_FIELD(r.m_dColumnDiameter), 0.1, 9.9, "%1.4f");
        SetDlgItemText(kPipeDiaLabel, "鋼管径");
        ShowEditValue(GetDlgItem(kPipeDia), ZEKO_FIELD(r.m_dPipeDiameter), 0.1, 9.9, "%1.4f");
    } else {
        SetDlgItemText(kDiameterLabel, "杭　　径");
        EnableControls({kDiameterLabel, kDiameterUnit, kDiameter}, true);
        ShowEditValue(GetDlgItem(kDiameter), ZEKO_FIELD(r.m_dDiameter), 0.1, 9.9, "%1.4f");
    }
    for (int id : {kPipeDiaLabel, kPipeDiaUnit, kPipeDia})
        GetDlgItem(id)->ShowWindow(k == kPileSoilCement);
    const bool classes = k == kPileRc || k == kPilePhc;
    EnableControls({kClassBox, kClassA, kClassB, kClassC}, classes);
    // Repeated here because a switch of No. may have loaded another class.
    m_nPileClassIdx = r.m_nPileClass - 1;
    if (m_nPileClassIdx < 0) {
        m_nPileClassIdx = 0;
        r.m_nPileClass = 1;
    }
    EnableControls({kHSizeBox}, k == kPileHSteel);
    for (int id : kHSizeRadios)
        EnableControls({id}, k == kPileHSteel);

    // 14: the bearing method, the driven tip, the tip ground and the soil weights.
    ApplyBearingMethodGroup();
    ApplyTipGround();
    ApplySoilWeights();
    // 15: the thicknesses.
    ShowThicknessGroups();
    // 16: the effective-weight edit, the water level and the tip strength.
    EnableControls({kEffHidden, kEffWeight}, k != 0);
    EnableControls({kWaterLabel, kWater}, m_bU);
    if (m_bU)
        ShowEditValue(GetDlgItem(kWater), ZEKO_FIELD(r.m_dWaterLevel), 0.0, 999.0, "%3.3f");
    else
        SetDlgItemText(kWater, "");
    // ShowTipStrength reads the tip-ground code that ApplyTipGround may just have reset.
    ShowTipStrength();
    // 17-18: E and I with their labels.
    ShowSectionConstants();
    SetDlgItemText(kInertiaLabel, k == kPileSoilCement ? "杭(鋼管)の断面２次モーメント"
                                  : k == kPileHSteel   ? "杭の断面２次モーメント(強軸)"
                                                       : "杭の断面２次モーメント");
    SetDlgItemText(kYoungLabel, k == kPileSoilCement ? "杭(鋼管)の弾性係数" : "杭の弾性係数");
    SetDlgItemText(kInertiaUnit, "(m4)：");
    SetDlgItemText(kYoungUnit, r.m_nUnitSI != 0 ? "(kN/㎡)：" : "(tf/㎡)：");
    // The soil-cement strength label is set again after ShowTipStrength, in N/mm² for SI.
    if (k == kPileSoilCement)
        SetDlgItemText(kStrengthLabel, r.m_nUnitSI != 0 ? "ソイルセメントの一軸圧縮強度(N/m㎡)："
                                                        : "ソイルセメントの一軸圧縮強度(tf/㎡)：");

    // 19: the effective weight, the tip-ground index, the radios, the thin layer, the lower pile.
    EnableControls({kEffBox, kEffCalc, kEffInput}, k != 0);
    // Only cast-in-place and soil-cement piles may compute the effective weight. Every other kind
    // is forced into input mode.
    if (k != kPileCastInPlace && k != kPileSoilCement) {
        EnableControls({kEffCalc}, false);
        r.m_nEffWeightMode = 1;
    }
    ApplyEffWeight();
    // Without tip treatment 3 the third index is not kept: it returns to the first radio with code
    // 1.
    if (r.m_nTipTreatment != 3 && m_nTipGroundIdx > 1) {
        m_nTipGroundIdx = 0;
        r.m_nTipGround = 1;
    }
    m_nThinLayerIdx = r.m_nThinLayerMode;
    // All index corrections are done before this push to the radios.
    UpdateData(false);
    ApplyThinLayer();
    EnableControls({kLowerBox, kLowerSc, kLowerPhc}, k == kPileSc);
    EnableControls({kProjection}, true);

    // 20: what all Nos. share is edited on the first one.
    if (!first) {
        EnableControls(
            {kDiameterLabel, kDiameterUnit, kDiameter, kPipeDiaLabel, kPipeDiaUnit, kPipeDia, kProjection},
            false);
        if (k == kPileHSteel) {
            EnableControls({kHSizeBox}, false);
            for (int id : kHSizeRadios)
                EnableControls({id}, false);
        }
        if (k == kPileSc)
            EnableControls({kWallUnit, kWall}, false);
        if (k == kPileRc || k == kPilePhc)
            EnableControls({kWallLabel, kWallUnit, kWall}, false);
        EnableControls(
            {kYoungLabel, kYoungUnit, kYoung, kDrivenBox, kDrivenClosed, kDrivenOpen, kRatio, kRatioLabel},
            false);
    }

    // 21: the rotary and H-steel options, the weak axis, φ and the axial spring.
    const bool wing = k == kPileSteelPipe && m == 7 && first;
    const bool strong = k == kPileHSteel && first;
    for (int id : {kWingLabel, kWingCombo}) {
        GetDlgItem(id)->ShowWindow(wing);
        EnableControls({id}, wing);
    }
    for (int id : {kStrongLabel, kStrongCombo}) {
        GetDlgItem(id)->ShowWindow(strong);
        EnableControls({id}, strong);
    }
    for (int id : {kWeakLabel, kWeakUnit, kWeak})
        GetDlgItem(id)->ShowWindow(k == kPileHSteel);
    // φ is entered only for rotary steel pipes that use the tip ground, on the first No.
    const bool phi = m_bM && k == kPileSteelPipe && m == 7 && first;
    EnableControls({kPhiLabel, kPhi}, phi);
    if (phi)
        ShowEditValue(GetDlgItem(kPhi), ZEKO_FIELD(r.m_dTipPhi), 35.0, 89.999, "%2.3f");
    else
        SetDlgItemText(kPhi, "");
    ApplyKvFormulaGroup();
    EnableControls({kKvFactor}, r.m_nKvFactorMode == 1);
    ShowEditValue(GetDlgItem(kKvFactor), ZEKO_FIELD(r.m_dKvFactor), 0.001, 9.999, "%1.3f");
    return CISCom::OnSetActive();
}

bool CISKuiCst::OnKillActive() {
    CDesignRecord& r = *m_pRec;
    // Reads the radios and combos back into the member indices. An index of -1 means nothing
    // checked and leaves the record field as it was.
    UpdateData(true);
    if (m_nBearingMethodIdx >= 0)
        r.m_nBearingMethod = static_cast<int16_t>(m_nBearingMethodIdx + 1);
    // The index goes through TipGroundCode, so with tip treatment 3 the second radio is stored as
    // 3.
    if (m_nTipGroundIdx >= 0)
        r.m_nTipGround = static_cast<int16_t>(TipGroundCode(m_nTipGroundIdx));
    if (m_nEffWeightIdx >= 0)
        r.m_nEffWeightMode = m_nEffWeightIdx;
    if (m_nPileClassIdx >= 0)
        r.m_nPileClass = static_cast<int16_t>(m_nPileClassIdx + 1);
    // The rotary, strong-axis and formula choices are shared, so only the first No. writes them.
    if (FirstNo()) {
        const int k = r.m_nPileKind;
        if (k == kPileSteelPipe && r.m_nMethod == 7)
            r.m_nWingRatio = static_cast<int16_t>(m_nWingRatioIdx);
        if (k == kPileHSteel)
            r.m_nStrongAxis = static_cast<int16_t>(m_nStrongAxisIdx);
        if (k == kPileSc)
            r.m_nKvFormula = static_cast<int16_t>(m_nKvFormulaIdx);
    }
    // The working values go into the current No.'s slot before the input check reads the record.
    StoreCurrentNo();
    if (r.m_nPileKind == kPileHSteel) {
        // H-steel also keeps its spring and weak modulus per slot.
        r.m_aGroupKv[Group()] = r.m_dKv;
        r.m_aGroupModulusWeak[Group()] = r.m_dModulusWeak;
    }
    CheckInput(m_pRec);
    return CISCom::OnKillActive();
}

// ---- Handlers of the section

void CISKuiCst::OnPileSelected() {
    auto* combo = GetDlgItemAs<CComboBox>(kSelector);
    const int sel = combo != nullptr ? combo->GetCurSel() : -1;
    // An empty or out-of-range selection leaves the No. unchanged.
    if (sel < 0 || sel >= kSlots)
        return;
    // The No. being left is stored first. OnSetActive then loads the new one through
    // LoadCurrentNo.
    StoreCurrentNo();
    m_pRec->m_nCurGroup = static_cast<int16_t>(sel);
    SetModified();
    OnSetActive();
}

void CISKuiCst::OnHSizeClicked() {
    int index = -1;
    // The last checked radio wins. Clicking the size already held does nothing.
    for (int i = 0; i < 9; ++i)
        if (IsDlgButtonChecked(kHSizeRadios[i]) == 1)
            index = i;
    if (index < 0 || index == m_nHSizeIdx)
        return;
    m_nHSizeIdx = index;
    m_pRec->m_dDiameter = HSteelSizeOf(index);
    Recalculate(SlotTrigger::HSize);
}

void CISKuiCst::OnPileClassClicked() {
    // Returns 0 when no class radio is checked. The ID minus kClassA gives 0 to 2, stored as class
    // 1 to 3.
    const int checked = GetCheckedRadioButton(kClassA, kClassC);
    if (checked == 0)
        return;
    const int index = checked - kClassA;
    if (m_pRec->m_nPileClass == index + 1)
        return;
    m_nPileClassIdx = index;
    m_pRec->m_nPileClass = static_cast<int16_t>(index + 1);
    Recalculate(SlotTrigger::PileClass);
    // The recalculation may change the catalogue wall, so the thickness rows are shown again.
    ShowThicknessGroups();
}

void CISKuiCst::OnLowerPileClicked() {
    CDesignRecord& r = *m_pRec;
    // PHC checked gives 1 and SC gives 0. Neither gives -1, and nothing happens.
    const int choice = IsDlgButtonChecked(kLowerPhc) == 1 ? 1 : IsDlgButtonChecked(kLowerSc) == 1 ? 0 : -1;
    if (choice < 0 || r.m_nLowerPile == choice)
        return;
    m_nLowerPileIdx = choice;
    r.m_nLowerPile = static_cast<int16_t>(choice);
    // The lower pile changes the section values, not the upper pile's E and I.
    const double young = r.m_dYoungModulus, inertia = r.m_dInertia;
    // For a PHC lower pile the kind is PHC only for the recalculation and is restored right after,
    // so the section values come from the PHC rules.
    if (choice == 1) {
        const int16_t kind = r.m_nPileKind;
        r.m_nPileKind = kPilePhc;
        RecalcPileConstants();
        r.m_nPileKind = kind;
    } else {
        RecalcPileConstants();
    }
    r.m_dYoungModulus = young;
    r.m_dInertia = inertia;
    ShowSectionConstants();
    SetModified();
    // The formula group depends on the lower pile, so its enabling is redone.
    ApplyKvFormulaGroup();
}

void CISKuiCst::OnCalculate() {
    RecalcPileConstants();
    ShowSectionConstants();
    // A ready-made pile's wall may have come from the catalogue.
    CDesignRecord& r = *m_pRec;
    if (r.m_nPileKind == kPileRc || r.m_nPileKind == kPilePhc || r.m_nPileKind == kPileSc)
        ShowEditValue(GetDlgItem(kWall), ZEKO_FIELD(r.m_dWallThickness), 0.1, 999.9, "%3.1f");
}

// ---- Handlers of the bearing data

void CISKuiCst::OnBearingMethodClicked() {
    // The four radios are not numbered in a row (1139 between them is the lower pile's).
    const int radios[] = {kMethod1, kMethod2, kMethod3, kMethod4};
    int index = -1;
    for (int i = 0; i < 4; ++i)
        if (IsDlgButtonChecked(radios[i]) == 1)
            index = i;
    if (index < 0)
        return;
    if (m_pRec->m_nBearingMethod == index + 1)
        return;
    m_nBearingMethodIdx = index;
    m_pRec->m_nBearingMethod = static_cast<int16_t>(index + 1);
    SetModified();
    // OnSetActive redraws every group that depends on the bearing method.
    OnSetActive();
}

void CISKuiCst::OnDrivenTipClicked() {
    // Open gives 2; anything else gives 1.
    const int tip = IsDlgButtonChecked(kDrivenOpen) == 1 ? 2 : 1;
    m_nDrivenTipIdx = tip - 1;
    if (m_pRec->m_nDrivenTip != tip) {
        m_pRec->m_nDrivenTip = tip;
        SetModified();
    }
}

// Whether the strength edit applies under the current kind, method, tip treatment and bearing
// method. OnTipGroundClicked uses it in place of the flag set by OnSetActive. Bearing types 2 and
// 3 rule it out except for soil cement. Example: a PHC pile with method 5 and bearing method 4 is
// usable.
bool CISKuiCst::TipStrengthUsable() const {
    const CDesignRecord& r = *m_pRec;
    const int k = r.m_nPileKind, m = r.m_nMethod, t = r.m_nTipTreatment, b = r.m_nBearingMethod;
    bool usable = false;
    switch (k) {
    case kPileSteelPipe:
        // Steel pipe: methods 1 and 2 need bearing method 2. Method 4 needs tip treatment 3, or
        // treatment 2 with bearing method 4. Other methods never qualify.
        usable = (m == 1 || m == 2) ? b == 2 : m == 4 ? (t == 3 || (t == 2 && b == 4)) : false;
        break;
    case kPileRc:
        usable = m != 1 && (t == 3 || (m == 4 && t == 2 && b == 4));
        break;
    case kPilePhc:
        usable = m == 5 ? b == 4 : m != 1 && (t == 3 || (m == 4 && t == 2 && b == 4));
        break;
    case kPileCastInPlace:
    case kPileSoilCement:
        usable = true;
        break;
    case kPileSc:
        usable = m != 1 && ((m == 4 && t == 2 && b == 4) || (m == 5 && b == 4) || t == 3);
        break;
    default:
        break;
    }
    if ((r.m_nBearingType == 2 || r.m_nBearingType == 3) && k != kPileSoilCement)
        usable = false;
    return usable;
}

void CISKuiCst::OnTipGroundClicked() {
    CDesignRecord& r = *m_pRec;
    const int checked = GetCheckedRadioButton(kTip1, kTip3);
    if (checked == 0)
        return;
    const int index = checked - kTip1;
    const int code = TipGroundCode(index);
    // A click on the radio whose code is already stored does nothing.
    if (code == r.m_nTipGround)
        return;
    m_nTipGroundIdx = index;
    r.m_nTipGround = static_cast<int16_t>(code);
    SetModified();
    const bool usable = TipStrengthUsable();
    EnableControls({kStrengthLabel, kStrength}, usable);
    if (!usable) {
        SetDlgItemText(kStrength, "");
        return;
    }
    const bool si = r.m_nUnitSI != 0;
    // With tip treatment 3, the new ground presets the strength: 3000 or 300 for code 1, cleared
    // for hard clay (code 2), and 5000 or 500 for code 3. Example: in SI, choosing the second
    // radio stores code 3 and a strength of 5000.
    if (r.m_nTipTreatment == 3) {
        if (code == 1)
            r.m_dTipStrength = si ? 3000.0 : 300.0;
        else if (code == 2)
            r.m_dTipStrength = kNotEntered;
        else if (code == 3)
            r.m_dTipStrength = si ? 5000.0 : 500.0;
    }
    // The soil-cement strength is the engineer's: only an empty one takes the usual value.
    if (r.m_nPileKind == kPileSoilCement && !IsEntered(r.m_dTipStrength))
        r.m_dTipStrength = si ? 1000.0 : 100.0;
    // Setting the flag makes ShowTipStrength show the edit instead of blanking it.
    m_bV = true;
    ShowTipStrength();
}

void CISKuiCst::OnEffWeightModeClicked() {
    const int checked = GetCheckedRadioButton(kEffCalc, kEffInput);
    if (checked == 0)
        return;
    const int mode = checked == kEffInput ? 1 : 0;
    if (m_pRec->m_nEffWeightMode == mode)
        return;
    m_pRec->m_nEffWeightMode = mode;
    SetModified();
    ApplyEffWeight();
}

void CISKuiCst::OnThinLayerModeClicked() {
    const int checked = GetCheckedRadioButton(kThinInput, kThinAuto);
    if (checked == 0)
        return;
    const int mode = checked == kThinAuto ? 1 : 0;
    // The index is set even when the mode is unchanged, so the next DDX matches the click.
    m_nThinLayerIdx = mode;
    if (m_pRec->m_nThinLayerMode == mode)
        return;
    m_pRec->m_nThinLayerMode = static_cast<int16_t>(mode);
    SetModified();
    EnableControls({kThinFactorLabel, kThinFactor}, mode == 0);
    EnableControls({kThinThickLabel, kThinThick, kClayLabel, kClay}, mode == 1);
}

void CISKuiCst::OnKvFactorModeClicked() {
    const int checked = GetCheckedRadioButton(kKvComputed, kKvInput);
    if (checked == 0)
        return;
    const int mode = checked == kKvInput ? 1 : 0;
    m_nKvFactorIdx = mode;
    if (m_pRec->m_nKvFactorMode != mode) {
        m_pRec->m_nKvFactorMode = static_cast<int16_t>(mode);
        SetModified();
    }
    // Enabled on every click, even when the mode was already stored.
    EnableControls({kKvFactor}, mode == 1);
}

void CISKuiCst::OnKvFormulaClicked() {
    const int checked = GetCheckedRadioButton(kFormula1, kFormula2);
    if (checked == 0)
        return;
    const int formula = checked == kFormula2 ? 1 : 0;
    m_nKvFormulaIdx = formula;
    if (m_pRec->m_nKvFormula != formula) {
        m_pRec->m_nKvFormula = static_cast<int16_t>(formula);
        SetModified();
    }
}

void CISKuiCst::OnWingRatioSelected() {
    auto* combo = GetDlgItemAs<CComboBox>(kWingCombo);
    const int sel = combo != nullptr ? combo->GetCurSel() : -1;
    // A -1 selection is kept in the index but never written to the record.
    m_nWingRatioIdx = sel;
    if (sel >= 0 && m_pRec->m_nWingRatio != sel) {
        m_pRec->m_nWingRatio = static_cast<int16_t>(sel);
        SetModified();
    }
}

void CISKuiCst::OnStrongAxisSelected() {
    auto* combo = GetDlgItemAs<CComboBox>(kStrongCombo);
    const int sel = combo != nullptr ? combo->GetCurSel() : -1;
    m_nStrongAxisIdx = sel;
    if (sel >= 0 && m_pRec->m_nStrongAxis != sel) {
        m_pRec->m_nStrongAxis = static_cast<int16_t>(sel);
        SetModified();
    }
}

// ---- Edits

void CISKuiCst::OnSetFocusEdit(UINT uid) {
    const int id = static_cast<int>(uid);
    CWnd* edit = GetDlgItem(id);
    if (edit == nullptr)
        return;
    const CDesignRecord& r = *m_pRec;
    // Left-aligned while typing; OnKillFocusEdit restores right alignment.
    SetEditLeftAligned(edit);
    // E and I are edited in their read formats, not the exponent form they are shown in.
    if (id == kYoung && IsEntered(r.m_dYoungModulus))
        edit->SetWindowText(FormatEditValue(r.m_dYoungModulus, "%100.0f"));
    if (id == kInertia && IsEntered(r.m_dInertia))
        edit->SetWindowText(FormatEditValue(r.m_dInertia, "%2.8f"));
    if (id == kWeak && IsEntered(r.m_dInertiaWeak))
        edit->SetWindowText(FormatEditValue(r.m_dInertiaWeak, "%2.8f"));
}

void CISKuiCst::OnNumericUpdate(UINT id) {
    // Only the focused edit of this page is filtered, so text that the code sets itself passes
    // untouched.
    CWnd* focus = GetFocus();
    if (focus == nullptr || focus->GetDlgCtrlID() != static_cast<int>(id) || focus->GetParent() != this)
        return;
    if (!Contains(std::begin(kFiltered), std::end(kFiltered), static_cast<int>(id)))
        return;
    FilterNumericEdit(dynamic_cast<CEdit*>(focus));
}

bool CISKuiCst::ReadTipStrength(CWnd* edit) {
    CDesignRecord& r = *m_pRec;
    // Outside an SI soil-cement design, the strength is read straight into the record.
    if (r.m_nPileKind != kPileSoilCement || r.m_nUnitSI == 0)
        return ReadEditValue(edit, ZEKO_FIELD(r.m_dTipStrength), 99999.0, 0.01, "%5.2f", "");
    // Typed in N/mm2, kept in kN/m2.
    double typed = IsEntered(r.m_dTipStrength) ? r.m_dTipStrength / 1000.0 : kNotEntered;
    const bool changed = ReadEditValue(edit, &typed, 99999.0, 0.01, "%5.2f", "");
    // An emptied edit clears the strength and reports no change.
    if (!IsEntered(typed)) {
        r.m_dTipStrength = kNotEntered;
        return false;
    }
    if (changed)
        r.m_dTipStrength = typed * 1000.0;
    return changed;
}

void CISKuiCst::OnKillFocusEdit(UINT uid) {
    const int id = static_cast<int>(uid);
    CWnd* edit = GetDlgItem(id);
    if (edit == nullptr)
        return;
    // When focus leaves because the page is closing, the edit is only realigned and nothing is
    // read.
    if (IsClosingFocus()) {
        SetEditRightAligned(edit);
        return;
    }
    CDesignRecord& r = *m_pRec;
    const int k = r.m_nPileKind;
    // The maximum comes before the minimum in these calls.
    const auto read = [&](DoubleField field, double max, double min, const char* fmt) {
        return ReadEditValue(edit, field, max, min, fmt, "");
    };
    bool changed = false;
    switch (id) {
    case kDiameter:
        if (k == kPileSoilCement) {
            if (read(ZEKO_FIELD(r.m_dColumnDiameter), 9.9, 0.1, "%1.4f")) {
                SetModified();
                WriteSlots(SlotTrigger::ColumnDiameter);
            }
            break;
        }
        if (read(ZEKO_FIELD(r.m_dDiameter), 9.9, 0.1, "%1.4f")) {
            // RC, PHC and SC walls come with the catalogue. The wall is zeroed before the
            // recalculation, then the result is shown with the edit enabled by the same rule as
            // ShowThicknessGroups.
            const bool catalogue = k == kPileRc || k == kPilePhc || k == kPileSc;
            if (catalogue)
                r.m_dWallThickness = 0.0;
            Recalculate(SlotTrigger::Diameter);
            if (catalogue) {
                ShowEditValue(GetDlgItem(kWall), ZEKO_FIELD(r.m_dWallThickness), 0.1, 999.9, "%3.1f");
                EnableControls({kWallLabel, kWallUnit, kWall},
                               k == kPileRc || k == kPileSc || (k == kPilePhc && r.m_dDiameter > 1.0));
            }
        }
        break;
    case kPipeDia:
        if (read(ZEKO_FIELD(r.m_dPipeDiameter), 9.9, 0.1, "%1.4f"))
            Recalculate(SlotTrigger::PipeDiameter);
        break;
    case kLength:
        changed = read(ZEKO_FIELD(r.m_dBearingPileLength), 99.0, 0.1, "%2.3f");
        break;
    case kProjection:
        changed = read(ZEKO_FIELD(r.m_dProjection), 99.0, 0.0, "%2.3f");
        break;
    case kPipe:
        if (read(ZEKO_FIELD(r.m_dPipeThickness), 99999.0, 1.0, "%3.1f"))
            Recalculate(SlotTrigger::Thickness);
        break;
    case kWall: {
        // At most half the diameter; without a diameter, the edit's own limit.
        const double max = IsEntered(r.m_dDiameter) ? r.m_dDiameter * 1000.0 / 2.0 : 999.9;
        if (read(ZEKO_FIELD(r.m_dWallThickness), max, 0.1, "%3.1f"))
            Recalculate(SlotTrigger::Thickness);
        break;
    }
    case kCorrosion:
        if (read(ZEKO_FIELD(r.m_dCorrosion), 99999.0, 0.0, "%5.1f"))
            Recalculate(SlotTrigger::Corrosion);
        break;
    case kRatio:
        if (read(ZEKO_FIELD(r.m_dYoungRatio), 99.999, 0.0, "%2.3f"))
            Recalculate(SlotTrigger::YoungRatio);
        break;
    case kYoung:
        read(ZEKO_FIELD(r.m_dYoungModulus), 1e100, 1.0, "%100.0f");
        // E keeps its whole part only.
        if (IsEntered(r.m_dYoungModulus)) {
            // Example: 205000000.7 becomes 205000000 and is then shown again in exponent form.
            r.m_dYoungModulus = std::trunc(+r.m_dYoungModulus);
            edit->SetWindowText(FormatEditValue(r.m_dYoungModulus, "%10.2e"));
            SetModified();
        }
        break;
    case kInertia:
        // The value is read in plain form and shown again in exponent form. Any entered value
        // marks the page modified, even an unchanged one.
        read(ZEKO_FIELD(r.m_dInertia), 99.0, 1e-10, "%2.8f");
        if (IsEntered(r.m_dInertia)) {
            edit->SetWindowText(FormatEditValue(r.m_dInertia, "%10.4e"));
            SetModified();
        }
        break;
    case kWeak:
        read(ZEKO_FIELD(r.m_dInertiaWeak), 99.0, 1e-10, "%2.8f");
        if (IsEntered(r.m_dInertiaWeak)) {
            edit->SetWindowText(FormatEditValue(r.m_dInertiaWeak, "%10.4e"));
            SetModified();
        }
        break;
    case kEffWeight:
        changed = read(ZEKO_FIELD(r.m_dEffWeight), 9999.0, 0.0, "%4.3f");
        break;
    case kWet:
        changed = read(ZEKO_FIELD(r.m_dSoilWetWeight), 999.0, 0.1, "%3.3f");
        break;
    case kSub:
        changed = read(ZEKO_FIELD(r.m_dSoilSubWeight), 999.0, 0.1, "%3.3f");
        break;
    case kWater:
        changed = read(ZEKO_FIELD(r.m_dWaterLevel), 999.0, 0.0, "%3.3f");
        break;
    case kStrength:
        changed = ReadTipStrength(edit);
        break;
    case kPileUnit:
        changed = read(ZEKO_FIELD(r.m_dPileUnitWeight), 99.0, 0.1, "%2.3f");
        break;
    case kWaterUnit:
        changed = read(ZEKO_FIELD(r.m_dWaterUnitWeight), 99.0, 0.1, "%2.3f");
        break;
    case kThinFactor:
        changed = read(ZEKO_FIELD(r.m_dThinLayerFactor), 99.999, 0.0, "%2.3f");
        break;
    case kPhi:
        changed = read(ZEKO_FIELD(r.m_dTipPhi), 89.999, 35.0, "%2.3f");
        break;
    case kThinThick:
        changed = read(ZEKO_FIELD(r.m_dThinLayerThickness), 99.999, 0.001, "%2.3f");
        break;
    case kClay:
        changed = read(ZEKO_FIELD(r.m_dLowerClayQu), 9999.9, 0.1, "%4.1f");
        break;
    case kKvFactor:
        changed = read(ZEKO_FIELD(r.m_dKvFactor), 9.999, 0.001, "%1.3f");
        break;
    // Any other ID returns without realigning.
    default:
        return;
    }
    // The section edits have already marked the page through Recalculate. The remaining fields
    // mark it only when their value changed.
    if (changed)
        SetModified();
    SetEditRightAligned(edit);
}

} // namespace zeko
