// The dialog 鉄筋かご補強リングの設計: the template, the edits with their ranges and formats, the
// steel-type and size lists, the main-bar spacings, and the lying, hanging and U-bolt checks.
// Every stress is checked against 1.5 times the basic allowable the user enters.
#include "calc/section/dialogs/ring_design_dlg.hpp"

#include "engine/section_props.hpp"
#include "input/framework/edit_helpers.hpp"
#include "platform/services.hpp"
#include "record/design_record.hpp"
#include "record/stress_results.hpp"
#include "record/vocabulary.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace zeko {

namespace {

// 2π, used for the ring circumference 2π·R2 in the lying load and for the half angle between main
// bars.
constexpr double kTwoPi = 6.28318530717958;
// Blue paints a value and its mark when the mark reads ≦.
constexpr COLORREF kBlue = RGB(0, 0, 255);
// Red paints a value and its mark when the mark reads ＞, and always paints the two notes 1271 and
// 1274.
constexpr COLORREF kRed = RGB(255, 0, 0);
// Black paints the verdict pairs while m_bCalcDone is unset.
constexpr COLORREF kBlack = RGB(0, 0, 0);
// The window title, which is also the caption of the 未入力 message box in Calculate.
constexpr const char* kCaption = "鉄筋かご補強リングの設計";

// One row of the ring steel sizes: thickness t (for angles the leg length), A, Z (lying), Z'
// (hanging), in mm, mm2 and mm3.
struct SteelRow {
    const char* name;
    // The lying check (CalcLyingCase) reads Z, and the hanging check (CalcHangingCase) reads Zh.
    // For flat bars, SetRingThicknessFromSize reads t as the plate thickness; for angles it reads
    // t as the leg length.
    double t, A, Z, Zh;
};
// The rows follow A = b·t, Z = b·t²/6 and Z' = t·b²/6. For example, FB-75x9 gives A = 675, Z =
// 75·81/6 = 1012.5 and Z' = 9·5625/6 = 8437.5. The row is picked by m_nSteelSize 0..5, which is
// also the combo index.
constexpr SteelRow kFlatBars[6] = {
    {"FB-50x6", 6, 300, 300, 2500}, {"FB-50x9", 9, 450, 675, 3750},      {"FB-50x12", 12, 600, 1200, 5000},
    {"FB-75x6", 6, 450, 450, 5625}, {"FB-75x9", 9, 675, 1012.5, 8437.5}, {"FB-75x12", 12, 900, 1800, 11250},
};
// Each angle has equal Z and Z', so the lying and hanging checks use the same modulus for it.
constexpr SteelRow kAngles[6] = {
    {"L-50x50x6", 50, 564.4, 3550, 3550},  {"L-65x65x6", 65, 752.7, 6260, 6260},
    {"L-65x65x8", 65, 976.1, 7960, 7960},  {"L-75x75x6", 75, 872.7, 8470, 8470},
    {"L-75x75x9", 75, 1269, 12100, 12100}, {"L-75x75x12", 75, 1656, 15700, 15700},
};
// Types 0 (平鋼) and 1 (平鋼+鉄筋) read kFlatBars; any other value, including 2 (L型鋼), reads kAngles.
bool UsesFlatBars(int steelType) {
    return steelType == 0 || steelType == 1;
}
// Does no range test on `size`; every caller first keeps it within 0..5.
const SteelRow& RowOf(int steelType, int size) {
    return UsesFlatBars(steelType) ? kFlatBars[size] : kAngles[size];
}

// Unit weights (N/m) of the deformed bars, by nominal diameter.
struct BarWeight {
    // Nominal diameter in mm; BarUnitWeight matches it exactly against the stored diameter.
    int dia;
    // Weight per metre in N/m, multiplied by lengths in m for the main bars and by lengths in
    // mm/1000 for the hoops.
    double weight;
};
// Only these twelve diameters have a weight. BarUnitWeight returns 0 for any other diameter, and
// IsInputUsable treats that 0 as unusable input.
constexpr BarWeight kBarWeights[] = {{10, 5.6},  {13, 9.95}, {16, 15.6}, {19, 22.5}, {22, 30.4}, {25, 39.8},
                                     {29, 50.4}, {32, 62.3}, {35, 75.1}, {38, 89.5}, {41, 105},  {51, 159}};

// The bounds 1..<100 keep the cast to short meaningful. After that, a size counts as nominal only
// when RebarArea gives it a positive area.
bool IsNominalBar(double dia) {
    return dia >= 1 && dia < 100 && RebarArea(static_cast<short>(dia), nullptr) > 0;
}

// How a typed value is taken after its range test.
enum class Rule {
    Plain,     // stored as typed
    Whole,     // the whole part is stored
    Bar,       // the whole part must be a nominal bar size
    BarOrNone, // 0 (no second layer) or a nominal bar size
};

// One row drives both the opening display (ShowRingData) and the typed check (OnKillFocusEdit) of
// one edit.
struct EditSpec {
    // The control id, which is also the key for SpecOf and FieldOf.
    int id;
    double min, max;         // accepted when typed
    double showMin, showMax; // shown when opening
    // The same format is used to show the value at opening, to read it back and to redisplay it
    // after typing.
    const char* fmt;
    const char* shortFmt; // the opening format of a short field
    Rule rule;
    int spacingLayer; // the spacing to recompute after a change (-1 none)
};

// Four edits are backed by shorts in FieldOf (1255, 1257, 1265, 1298) and the rest by doubles.
// Only 1260 differs between its typed and shown ranges: a stored layer gap of 0 may be displayed
// but not typed. The cover and first-layer edits set spacingLayer 0, and the second-layer edits
// set 1.
constexpr EditSpec kEdits[] = {
    {1255, 10, 51, 10, 51, "%2.0f", "%2d", Rule::Bar, 0},
    {1256, 1, 999, 1, 999, "%3.0f", nullptr, Rule::Plain, 0},
    {1257, 0, 51, 0, 51, "%2.0f", "%2d", Rule::BarOrNone, 1},
    {1258, 0, 999, 0, 999, "%3.0f", nullptr, Rule::Plain, 1},
    {1259, 0.1, 999.9, 0.1, 999.9, "%5.1f", nullptr, Rule::Plain, 0},
    {1260, 0.1, 999.9, 0, 999.9, "%5.1f", nullptr, Rule::Plain, 1},
    {1261, 10, 51, 10, 51, "%2.0f", nullptr, Rule::Bar, -1},
    {1263, 0.1, 999.9, 0.1, 999.9, "%3.1f", nullptr, Rule::Plain, -1},
    {1297, 0.1, 999.9, 0.1, 999.9, "%3.1f", nullptr, Rule::Plain, -1},
    {1262, 1, 999, 1, 999, "%3.0f", nullptr, Rule::Plain, -1},
    {1265, 10, 51, 10, 51, "%2.0f", "%2d", Rule::Bar, -1},
    {1266, 0.1, 999.9, 0.1, 999.9, "%5.1f", nullptr, Rule::Plain, -1},
    {1267, 0.001, 99.999, 0.001, 99.999, "%6.3f", nullptr, Rule::Plain, -1},
    {1299, 0.001, 99.999, 0.001, 99.999, "%6.3f", nullptr, Rule::Plain, -1},
    {1268, 2, 99, 2, 99, "%2.0f", nullptr, Rule::Whole, -1},
    {1269, 0, 999.999, 0, 999.999, "%7.3f", nullptr, Rule::Plain, -1},
    {1270, 0, 999.999, 0, 999.999, "%7.3f", nullptr, Rule::Plain, -1},
    {1298, 0, 99, 0, 99, "%2.0f", "%2d", Rule::Whole, -1},
    {1272, 0.01, 9999.99, 0.01, 9999.99, "%7.2f", nullptr, Rule::Plain, -1},
    {1277, 0.01, 9999.99, 0.01, 9999.99, "%7.2f", nullptr, Rule::Plain, -1},
    {1273, 0.01, 9999.99, 0.01, 9999.99, "%7.2f", nullptr, Rule::Plain, -1},
};
// The edits whose typing is kept numeric (the two second-layer pitch and length edits are not).
constexpr int kFilteredEdits[] = {1255, 1256, 1257, 1258, 1259, 1260, 1261, 1263, 1262, 1265,
                                  1266, 1267, 1268, 1269, 1270, 1298, 1272, 1277, 1273};

// A linear search by id. An id in the message-map range 1255..1299 that is not in kEdits gets
// nullptr, and OnKillFocusEdit then does nothing.
const EditSpec* SpecOf(int id) {
    for (const EditSpec& s : kEdits) {
        if (s.id == id)
            return &s;
    }
    return nullptr;
}

// The entry's field behind an edit: a double, or a short (the diameters and k).
struct EntryField {
    // Exactly one of the two is set for each id in kEdits; callers test `s.IsNull()` to choose
    // which one to use.
    DoubleField d;
    ShortField s;
};
// Maps an edit id to the RingEntry member it edits. Diameters stored as short are read as shorts,
// while the hoop diameter is a double even though it uses the Bar rule.
EntryField FieldOf(RingEntry& e, int id) {
    switch (id) {
    case 1255:
        return {nullptr, ZEKO_FIELD(e.m_nMainBarDia[0])};
    case 1256:
        return {ZEKO_FIELD(e.m_dMainBarCount[0]), nullptr};
    case 1257:
        return {nullptr, ZEKO_FIELD(e.m_nMainBarDia[1])};
    case 1258:
        return {ZEKO_FIELD(e.m_dMainBarCount[1]), nullptr};
    case 1259:
        return {ZEKO_FIELD(e.m_dMainBarCover), nullptr};
    case 1260:
        return {ZEKO_FIELD(e.m_dLayerGap), nullptr};
    case 1261:
        return {ZEKO_FIELD(e.m_dHoopDia), nullptr};
    case 1263:
        return {ZEKO_FIELD(e.m_dHoopPitch[0]), nullptr};
    case 1297:
        return {ZEKO_FIELD(e.m_dHoopPitch[1]), nullptr};
    case 1262:
        return {ZEKO_FIELD(e.m_dAnchorFactor), nullptr};
    case 1265:
        return {nullptr, ZEKO_FIELD(e.m_nRingBarDia)};
    case 1266:
        return {ZEKO_FIELD(e.m_dRingThickness), nullptr};
    case 1267:
        return {ZEKO_FIELD(e.m_dLoadLength[0]), nullptr};
    case 1299:
        return {ZEKO_FIELD(e.m_dLoadLength[1]), nullptr};
    case 1268:
        return {ZEKO_FIELD(e.m_dHangPoints), nullptr};
    case 1269:
        return {ZEKO_FIELD(e.m_dCageWeight), nullptr};
    case 1270:
        return {ZEKO_FIELD(e.m_dBoltLoad), nullptr};
    case 1298:
        return {nullptr, ZEKO_FIELD(e.m_nRingHangPoints)};
    case 1272:
        return {ZEKO_FIELD(e.m_dSigmaSaLying), nullptr};
    case 1277:
        return {ZEKO_FIELD(e.m_dSigmaSaLifting), nullptr};
    case 1273:
        return {ZEKO_FIELD(e.m_dTauA), nullptr};
    // Ids without a member give two empty fields; no id in kEdits reaches this case.
    default:
        return {nullptr, nullptr};
    }
}

// A short's value as the edit helpers read it (-1 is a short's "not entered").
double ShortAsDouble(int16_t v) {
    // Converts a short to the double the edit helpers take, so a short's -1 reads as unentered
    // just as kNotEntered does for a double.
    return v == -1 ? kNotEntered : static_cast<double>(v);
}

// Built once on first call and shared by every instance. Coordinates are dialog units, and the
// edit ids match kEdits while the static ids match the EnableControls lists.
const DialogTemplate& RingTemplate() {
    using namespace dlg;
    static const DialogTemplate t{
        CRingDesignDlg::kTemplateId,
        kCaption,
        {0, 0, 474, 332},
        "ＭＳ Ｐゴシック",
        9,
        {
            GroupBox(-1, "補強リングの種類", {7, 4, 230, 24},
                     {Radio(1035, "2段補強リング", {14, 14, 90, 10}).Group().TabStop(),
                      Radio(1036, "単体補強リング", {110, 14, 90, 10})}),
            GroupBox(-1, "主鉄筋", {7, 30, 230, 70},
                     {Static(-1, "1段目鉄筋 D", {14, 44, 52, 10}),
                      Edit(1255, {66, 42, 24, 12}).Right(),
                      Static(-1, "-", {92, 44, 6, 10}),
                      Edit(1256, {100, 42, 26, 12}).Right(),
                      Static(-1, "本", {128, 44, 12, 10}),
                      Static(-1, "ctc", {144, 44, 14, 10}),
                      Static(CRingDesignDlg::kSpacing1, "", {160, 44, 40, 10}).Right(),
                      Static(-1, "mm", {202, 44, 20, 10}),
                      Static(1307, "2段目鉄筋 D", {14, 58, 52, 10}),
                      Edit(1257, {66, 56, 24, 12}).Right(),
                      Static(1308, "-", {92, 58, 6, 10}),
                      Edit(1258, {100, 56, 26, 12}).Right(),
                      Static(1309, "本", {128, 58, 12, 10}),
                      Static(1310, "ctc", {144, 58, 14, 10}),
                      Static(CRingDesignDlg::kSpacing2, "", {160, 58, 40, 10}).Right(),
                      Static(-1, "mm", {202, 58, 20, 10}),
                      Static(-1, "鉄筋のかぶり  (mm)：", {14, 72, 150, 10}),
                      Edit(1259, {170, 70, 52, 12}).Right(),
                      Static(1311, "1段目と2段目の離れ (mm)：", {14, 86, 150, 10}),
                      Edit(1260, {170, 84, 52, 12}).Right()}),
            GroupBox(-1, "帯鉄筋", {7, 102, 230, 72},
                     {Static(-1, "杭頭部帯鉄筋  D (mm)：", {14, 116, 150, 10}),
                      Edit(1261, {170, 114, 52, 12}).Right(),
                      Static(-1, "ピッチ L2 1段　(mm)：", {14, 130, 150, 10}),
                      Edit(1263, {170, 128, 52, 12}).Right(), Static(1312, "2段　(mm)：", {14, 144, 150, 10}),
                      Edit(1297, {170, 142, 52, 12}).Right(),
                      Static(-1, "定着長 n・D：           n = ", {14, 158, 150, 10}),
                      Edit(1262, {170, 156, 52, 12}).Right()}),
            GroupBox(-1, "補強リング", {7, 176, 230, 72},
                     {Radio(CRingDesignDlg::kFlatBar, "平鋼", {14, 188, 44, 10}).Group().TabStop(),
                      Radio(CRingDesignDlg::kFlatBarWithBar, "平鋼+鉄筋", {62, 188, 64, 10}),
                      Radio(CRingDesignDlg::kAngle, "L型鋼", {130, 188, 50, 10}),
                      Static(-1, "鋼材寸法：", {14, 204, 150, 10}),
                      ComboBox(CRingDesignDlg::kSizeCombo, {170, 202, 60, 80}),
                      Static(1279, "補強鉄筋径 (mm)：", {14, 218, 150, 10}),
                      Edit(1265, {170, 216, 52, 12}).Right(),
                      Static(-1, "補強リング厚 (mm)：", {14, 232, 150, 10}),
                      Edit(1266, {170, 230, 52, 12}).Right()}),
            Static(1271, "※応力度計算は形鋼のみで行います。", {7, 252, 230, 10}),
            GroupBox(-1, "荷重条件", {244, 4, 222, 108},
                     {Static(-1, "1本の補強リングに作用する鉄筋重量が最大となる長さ  L1 1段 (m)：",
                             {251, 12, 156, 18})
                          .Multiline(),
                      Edit(1267, {410, 16, 50, 12}).Right(), Static(1314, "2段 (m)：", {251, 34, 156, 10}),
                      Edit(1299, {410, 32, 50, 12}).Right(),
                      Static(-1, "吊具設置箇所　m　(箇所)：", {251, 50, 156, 10}),
                      Edit(1268, {410, 48, 50, 12}).Right(),
                      Static(1313, "補強リング吊箇所 k (箇所)：", {251, 64, 156, 10}),
                      Edit(1298, {410, 62, 50, 12}).Right(),
                      Static(-1, "吊荷重(鉄筋かご総重量)  W　(kN)：", {251, 78, 156, 10}),
                      Edit(1269, {410, 76, 50, 12}).Right(),
                      Static(-1, "固定金具(Uボルト)変形荷重　(kN)：", {251, 92, 156, 10}),
                      Edit(1270, {410, 90, 50, 12}).Right()}),
            GroupBox(-1, "許容応力度 (N/mm2)", {244, 114, 222, 58},
                     {Static(-1, "許容曲げ応力度　σsa(横置き時) ：", {251, 128, 156, 10}),
                      Edit(1272, {410, 126, 50, 12}).Right(), Static(-1, "(吊上げ時)：", {251, 142, 156, 10}),
                      Edit(1277, {410, 140, 50, 12}).Right(),
                      Static(-1, "許容せん断応力度　τa：", {251, 156, 156, 10}),
                      Edit(1273, {410, 154, 50, 12}).Right()}),
            Static(1274, "※基本値を入力ください。内部で施工時として\n　 1.5倍します。", {244, 174, 222, 20})
                .Multiline(),
            GroupBox(-1, "計算結果", {244, 196, 222, 110}, {Static(-1, "横置時", {251, 206, 60, 10}),
                                                            Static(-1, "w =", {251, 218, 14, 10}),
                                                            Static(1280, "", {265, 218, 40, 10}).Right(),
                                                            Static(-1, "M =", {310, 218, 14, 10}),
                                                            Static(1281, "", {324, 218, 40, 10}).Right(),
                                                            Static(-1, "N =", {370, 218, 14, 10}),
                                                            Static(1282, "", {384, 218, 40, 10}).Right(),
                                                            Static(-1, "σ =", {251, 230, 14, 10}),
                                                            Static(1283, "", {265, 230, 40, 10}).Right(),
                                                            Static(1284, "", {308, 230, 10, 10}).Center(),
                                                            Static(-1, "σsa =", {320, 230, 22, 10}),
                                                            Static(1285, "", {344, 230, 40, 10}).Right(),
                                                            Static(-1, "吊り下げ時", {251, 244, 60, 10}),
                                                            Static(-1, "M =", {251, 256, 14, 10}),
                                                            Static(1286, "", {265, 256, 40, 10}).Right(),
                                                            Static(-1, "S =", {310, 256, 14, 10}),
                                                            Static(1287, "", {324, 256, 40, 10}).Right(),
                                                            Static(-1, "σ =", {251, 268, 14, 10}),
                                                            Static(1288, "", {265, 268, 40, 10}).Right(),
                                                            Static(1289, "", {308, 268, 10, 10}).Center(),
                                                            Static(-1, "σsa =", {320, 268, 22, 10}),
                                                            Static(1290, "", {344, 268, 40, 10}).Right(),
                                                            Static(-1, "τ =", {251, 280, 14, 10}),
                                                            Static(1291, "", {265, 280, 40, 10}).Right(),
                                                            Static(1292, "", {308, 280, 10, 10}).Center(),
                                                            Static(-1, "τa =", {320, 280, 22, 10}),
                                                            Static(1293, "", {344, 280, 40, 10}).Right(),
                                                            Static(-1, "固定金具  Wk =", {251, 292, 56, 10}),
                                                            Static(1294, "", {308, 292, 40, 10}).Right(),
                                                            Static(1295, "", {350, 292, 10, 10}).Center(),
                                                            Static(1296, "", {362, 292, 40, 10}).Right()}),
            Button(CRingDesignDlg::kCalculate, "計算実行", {244, 312, 52, 14}),
            Button(CRingDesignDlg::kHelp, "ヘルプ", {300, 312, 52, 14}),
            Button(IDOK, "OK", {356, 312, 52, 14}).Default(),
            Button(IDCANCEL, "キャンセル", {412, 312, 54, 14}),
        },
    };
    // Returned by reference, so the static outlives every dialog that points at it.
    return t;
}

} // namespace

// A copy of `*result` is taken at construction, so that closing through Cancel or the close box
// can put back what the opener passed. With no result, a default RingDesignResult is copied.
CRingDesignDlg::CRingDesignDlg(CWnd* parent, const CCheckPositionSettings* settings, int pileKindNo,
                               CDesignRecord* record, RingDesignResult* result)
    : CDialog(kTemplateId, parent), m_pSettings(settings), m_nPileKindNo(pileKindNo), m_pRec(record),
      m_pResult(result), m_resultAtOpen(result ? *result : RingDesignResult{}) {
    // The template is built in code rather than loaded by id, so it must be set before the window
    // is created.
    SetTemplate(&RingTemplate());
    // Return moves focus to the next control instead of pressing the default button; OnOK also
    // enforces this.
    SetReturnMovesFocus(true); // Return moves on, also from 計算実行; only OK keeps it
}

// One static map for all instances. The edit notifications cover the whole id range 1255..1299, so
// each handler filters by its own table (SpecOf or kFilteredEdits).
const MessageMap* CRingDesignDlg::GetMessageMap() const {
    static const MessageMap map =
        MessageMapBuilder<CRingDesignDlg>(CDialog::ClassMessageMap())
            .ControlRange(EN_KILLFOCUS, 1255, 1299, &CRingDesignDlg::OnKillFocusEdit)
            .ControlRange(EN_SETFOCUS, 1255, 1299, &CRingDesignDlg::OnSetFocusEdit)
            .ControlRange(EN_UPDATE, 1255, 1299, &CRingDesignDlg::OnUpdateNumericEdit)
            .CommandRange(kFlatBar, kAngle, &CRingDesignDlg::OnSteelType)
            .Control(CBN_SELCHANGE, kSizeCombo, &CRingDesignDlg::OnSelchangeSteelSize)
            .CommandRange(kTwoTier, kSingle, &CRingDesignDlg::OnRingKind)
            .Command(kCalculate, &CRingDesignDlg::OnCalculate)
            .Command(kHelp, &CRingDesignDlg::OnHelp)
            .Build();
    return &map;
}

// Radio indexes count from the first id of each group: 0 平鋼, 1 平鋼+鉄筋, 2 L型鋼 for steel, and 0 2段, 1
// 単体 for the ring kind. The size combo is exchanged by its selected index.
void CRingDesignDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Radio(pDX, kFlatBar, m_nSteelTypeRadio);
    DDX_CBIndex(pDX, kSizeCombo, m_nSizeIndex);
    DDX_Radio(pDX, kTwoTier, m_nRingKindRadio);
}

// Returns an empty name outside 0..5, so FillSizeCombo never reads past the six rows.
const char* CRingDesignDlg::SizeName(int steelType, int index) {
    if (index < 0 || index >= 6)
        return "";
    return RowOf(steelType, index).name;
}

// Returns 0 for a diameter not in the table, and for a short's -1.
double CRingDesignDlg::BarUnitWeight(int diameter) {
    for (const BarWeight& b : kBarWeights) {
        if (b.dia == diameter)
            return b.weight;
    }
    return 0;
}

// No bounds test is made here; OnInitDialog accepts only kind numbers 0..29, a non-null record and
// a non-null result.
RingEntry& CRingDesignDlg::Entry() const {
    return m_pRec->m_aRings[m_nPileKindNo];
}

// With unusable arguments, 計算実行 and OK are disabled, leaving キャンセル and the close box. In that case
// no field is shown and nothing is written to the record.
bool CRingDesignDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (m_pRec == nullptr || m_pResult == nullptr || m_nPileKindNo < 0 || m_nPileKindNo >= 30) {
        for (int id : {static_cast<int>(kCalculate), static_cast<int>(IDOK)})
            if (CWnd* w = GetDlgItem(id))
                w->EnableWindow(false);
        return true;
    }
    // Must run before the radio members are set, because it can rewrite m_nRingKind and the main
    // bars from the Mmax zone.
    ShowRingData();
    RingEntry& e = Entry();
    // A stored value outside the radio or list range becomes -1, so no radio is checked and no
    // size is selected.
    m_nSteelTypeRadio = e.m_nSteelType >= 0 && e.m_nSteelType <= 2 ? e.m_nSteelType : -1;
    m_nSizeIndex = e.m_nSteelSize >= 0 && e.m_nSteelSize < 6 ? e.m_nSteelSize : -1;
    m_nRingKindRadio = e.m_nRingKind == 0 || e.m_nRingKind == 1 ? e.m_nRingKind : -1;
    // Pushes the three members into the radios and the combo; the edits were already filled by
    // ShowRingData.
    UpdateData(false);
    // Colours the two notes red. Before any calculation in this dialog, the verdict pairs stay
    // black.
    PaintVerdicts();
    return true;
}

// Writes defaults and zone data into the record's entry, not only into the controls, so they stay
// even if the user changes nothing.
void CRingDesignDlg::ShowRingData() {
    RingEntry& e = Entry();
    // The ring kind and the main bars follow the Mmax zone of the stress check at every opening.
    if (m_pSettings != nullptr) {
        // Four values are read in the order of the trailing note. A positive second diameter makes
        // the ring two-tier.
        const double* zone = m_pSettings->m_adMmax; // dia 1, dia 2, count 1, count 2
        // For example, zone {25, 22, 24, 24} gives kind 0 (2段補強リング), while {25, 0, 24, 0} gives 1
        // (単体).
        e.m_nRingKind = zone[1] > 0 ? 0 : 1;
        // Only diameters under 100 are copied, and the entry's short keeps its old value
        // otherwise; whether the size is nominal is tested later by IsInputUsable.
        if (zone[0] > 0 && zone[0] < 100)
            e.m_nMainBarDia[0] = static_cast<int16_t>(zone[0]);
        if (zone[2] > 0)
            e.m_dMainBarCount[0] = zone[2];
        if (zone[1] > 0 && zone[1] < 100)
            e.m_nMainBarDia[1] = static_cast<int16_t>(zone[1]);
        if (zone[3] > 0)
            e.m_dMainBarCount[1] = zone[3];
    }
    // Defaults: the record holds cover and layer gap in cm.
    if (!(e.m_dMainBarCover > 0) && m_pRec->m_dBarCover > 0)
        e.m_dMainBarCover = 10.0 * m_pRec->m_dBarCover;
    // The record stores the gap in cm. For example, 1.5 cm becomes 15 mm. The test `!(x > 0)` also
    // treats NaN as unset.
    if (!(e.m_dLayerGap > 0) && m_pRec->m_dRebarLayerGap > 0)
        e.m_dLayerGap = 10.0 * m_pRec->m_dRebarLayerGap;
    // An unset n of the anchorage length n·D defaults to 40.
    if (!(e.m_dAnchorFactor > 0))
        e.m_dAnchorFactor = 40;
    // Any bolt load outside the edit's range 0..999.999 kN, such as a not-entered value, is
    // replaced by 30 kN.
    if (!(e.m_dBoltLoad >= 0 && e.m_dBoltLoad <= 999.999))
        e.m_dBoltLoad = 30;

    // Each edit is shown within its show range. Short fields without their own format use "%2d".
    for (const EditSpec& s : kEdits) {
        const EntryField f = FieldOf(e, s.id);
        if (!f.s.IsNull())
            ShowEditShort(GetDlgItem(s.id), f.s, static_cast<short>(s.showMin), static_cast<short>(s.showMax),
                          s.shortFmt ? s.shortFmt : "%2d");
        else
            ShowEditValue(GetDlgItem(s.id), f.d, s.showMin, s.showMax, s.fmt);
    }
    // Both spacings are computed after the cover and gap defaults, because both formulas read
    // those defaults.
    ShowBarSpacing(0);
    ShowBarSpacing(1);
    // The size list depends on the steel type, so it is refilled at every opening.
    FillSizeCombo();
    EnableControls();
}

// The centre-to-centre spacing in mm along the bar circle, with D in m and c and g in mm. For
// example, D = 1.2, c = 150 and n = 24 give (1200 − 300)·π/24 = 117.8. Adding g = 100 for layer 1
// gives (1200 − 500)·π/24 = 91.6. The result is also stored in m_dMainBarPitch.
void CRingDesignDlg::ShowBarSpacing(int layer) {
    RingEntry& e = Entry();
    const int staticId = layer == 0 ? kSpacing1 : kSpacing2;
    const double dia = e.m_nMainBarDia[layer];
    const double n = e.m_dMainBarCount[layer];
    // With no diameter or no count, the text is cleared but the stored pitch is left as it was.
    if (!(dia > 0) || !(n > 0)) {
        SetDlgItemText(staticId, "");
        return;
    }
    const double D = m_pRec->m_dDiameter;
    // An unset cover or gap counts as 0 here, so the spacing is still shown before they are
    // entered.
    const double c = e.m_dMainBarCover > 0 ? +e.m_dMainBarCover : 0.0;
    const double g = e.m_dLayerGap > 0 ? +e.m_dLayerGap : 0.0;
    const double ctc = layer == 0 ? (1000.0 * D - 2.0 * c) * kPi / n : (1000.0 * D - 2.0 * (c + g)) * kPi / n;
    // A negative spacing, which happens when the cover exceeds the radius, or one too wide for
    // "%6.1f" is shown blank and stored as kNotEntered.
    if (ctc >= 0 && ctc <= 9999.9) {
        SetDlgItemText(staticId, FormatDouble("%6.1f", ctc));
        e.m_dMainBarPitch[layer] = ctc;
    } else {
        SetDlgItemText(staticId, "");
        e.m_dMainBarPitch[layer] = kNotEntered;
    }
}

// Does nothing without the combo. The six names come from the table of the current steel type, and
// the selection is cleared when the stored size is outside 0..5.
void CRingDesignDlg::FillSizeCombo() {
    auto* combo = GetDlgItemAs<CComboBox>(kSizeCombo);
    if (combo == nullptr)
        return;
    ComboResetContent(combo);
    const int type = Entry().m_nSteelType;
    for (int i = 0; i < 6; ++i)
        ComboAddString(combo, SizeName(type, i));
    const int size = Entry().m_nSteelSize;
    combo->SetCurSel(size >= 0 && size < 6 ? size : -1);
}

// Derives the ring thickness from the chosen size. For a flat bar it is t, plus the reinforcing
// bar diameter for 平鋼+鉄筋 (for example, FB-75x9 with D13 gives 9 + 13 = 22 mm). For an angle it is
// the leg length (L-65x65x8 gives 65).
void CRingDesignDlg::SetRingThicknessFromSize() {
    RingEntry& e = Entry();
    const int size = e.m_nSteelSize;
    const int type = e.m_nSteelType;
    // With no size chosen, the stored thickness and its edit are left alone.
    if (size < 0 || size > 5)
        return;
    double t = 0;
    if (UsesFlatBars(type)) {
        // For 平鋼+鉄筋, a bar diameter under 1 (unset) leaves the thickness unchanged until one is
        // typed.
        if (type == 1 && e.m_nRingBarDia < 1)
            return;
        t = kFlatBars[size].t + (type == 1 ? e.m_nRingBarDia : 0);
    } else {
        t = kAngles[size].t;
    }
    // The bounds are those of edit 1266; outside them, the thickness is stored as not entered and
    // the edit is cleared.
    if (t >= 0.1 && t <= 999.9) {
        e.m_dRingThickness = t;
        SetDlgItemText(1266, FormatEditValue(t, "%5.1f"));
    } else {
        e.m_dRingThickness = kNotEntered;
        SetDlgItemText(1266, "");
    }
}

// Ids that the template lacks are skipped through the null test.
void CRingDesignDlg::EnableControls() {
    const RingEntry& e = Entry();
    const bool twoTier = e.m_nRingKind == 0;
    // A single ring (kind 1) greys the second layer, the layer gap, the second hoop pitch, the
    // second load length and k. The values stay in the entry.
    for (int id :
         {1307, 1257, 1308, 1258, 1309, 1310, 1276, 1311, 1260, 1312, 1297, 1314, 1299, 1313, 1298}) {
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(twoTier);
    }
    // The reinforcing bar diameter can only be edited for 平鋼+鉄筋.
    const bool withBar = e.m_nSteelType == 1;
    for (int id : {1279, 1265}) {
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(withBar);
    }
}

// Left alignment while typing; OnKillFocusEdit always sets right alignment again.
void CRingDesignDlg::OnSetFocusEdit(UINT id) {
    SetEditLeftAligned(GetDlgItem(static_cast<int>(id)));
}

// EN_UPDATE arrives here without an id, so the edit is taken from the focus. Edits that are not
// listed in kFilteredEdits (1297 and 1299) are left unfiltered.
void CRingDesignDlg::OnUpdateNumericEdit() {
    CWnd* focus = GetFocus();
    if (focus == nullptr || focus->GetParentDialog() != this)
        return;
    const int id = focus->GetDlgCtrlID();
    if (std::find(std::begin(kFilteredEdits), std::end(kFilteredEdits), id) == std::end(kFilteredEdits))
        return;
    FilterNumericEdit(dynamic_cast<CEdit*>(focus));
}

// Runs on leaving any edit in the range. The typed text is stored only when it passes the spec
// range and the spec rule; otherwise the stored value is shown again.
void CRingDesignDlg::OnKillFocusEdit(UINT id) {
    CWnd* edit = GetDlgItem(static_cast<int>(id));
    const EditSpec* spec = SpecOf(static_cast<int>(id));
    if (edit == nullptr || spec == nullptr || m_pRec == nullptr || m_pResult == nullptr)
        return;
    RingEntry& e = Entry();
    const EntryField f = FieldOf(e, spec->id);
    // Redisplays using the typed range rather than the show range, so the layer gap's stored 0
    // shows blank or not as the edit helper decides for a value below 0.1.
    auto showStored = [&] {
        if (!f.s.IsNull())
            ShowEditShort(edit, f.s, static_cast<short>(spec->min), static_cast<short>(spec->max), "%2d");
        else
            ShowEditValue(edit, f.d, spec->min, spec->max, spec->fmt);
    };

    // An emptied edit changes nothing.
    std::string text = edit->GetWindowText();
    // Blank text or only spaces restores the stored value instead of clearing the field.
    if (text.find_first_not_of(" \t") == std::string::npos) {
        showStored();
        SetEditRightAligned(edit);
        return;
    }
    // Seeded with the stored value, so a read that ReadEditValue refuses leaves `value` unchanged.
    double value = f.s.IsNull() ? f.d.Get() : ShortAsDouble(f.s.Get());
    // The rule and the store below run only when the text reads as a number within the spec's
    // typed range.
    if (ReadEditValue(edit, DoubleField(&value), spec->max, spec->min, spec->fmt, "")) {
        double taken = value;
        bool ok = true;
        switch (spec->rule) {
        case Rule::Plain:
            break;
        // For example, 4.7 points are taken as 4.
        case Rule::Whole:
            taken = std::trunc(value);
            break;
        // For example, 22.9 is taken as 22 and accepted; 23 is refused and the old size stays.
        case Rule::Bar:
            taken = std::trunc(value);
            ok = IsNominalBar(taken);
            break;
        // A typed 0 means no second layer and is stored as such.
        case Rule::BarOrNone:
            taken = std::trunc(value);
            ok = taken == 0 || IsNominalBar(taken);
            break;
        }
        // The cast to int16_t cannot overflow, because every short field has a typed maximum of 99
        // or 51.
        if (ok) {
            if (!f.s.IsNull())
                f.s.Set(static_cast<int16_t>(taken));
            else
                f.d.Set(taken);
            // A change to a diameter, count, cover or gap updates the spacing text and the stored
            // pitch at once.
            if (spec->spacingLayer >= 0)
                ShowBarSpacing(spec->spacingLayer);
            // A new reinforcing bar diameter changes the thickness of 平鋼+鉄筋.
            if (spec->id == 1265)
                SetRingThicknessFromSize();
        }
        // The edit shows what is stored: the whole part taken, or the old value of a refused size.
        showStored();
    }
    SetEditRightAligned(edit);
}

// UpdateData(true) reads all three members from the controls before the new radio is compared with
// the stored type.
void CRingDesignDlg::OnSteelType() {
    if (m_pRec == nullptr)
        return;
    UpdateData(true);
    RingEntry& e = Entry();
    const int old = e.m_nSteelType;
    if (m_nSteelTypeRadio == old)
        return;
    // The entry is updated before EnableControls, because EnableControls reads the type from the
    // entry.
    e.m_nSteelType = static_cast<int16_t>(m_nSteelTypeRadio);
    EnableControls();
    // A flat bar stays a flat bar when a reinforcing bar is added or removed; a change to or from
    // the angle changes the size list, so the size must be chosen again.
    const bool keep = UsesFlatBars(old) && UsesFlatBars(m_nSteelTypeRadio);
    // The index -1 marks no size, so IsInputUsable refuses to calculate until a size is picked
    // again.
    if (!keep)
        e.m_nSteelSize = -1;
    FillSizeCombo();
    // Keeps the member in step with the refilled combo for the next UpdateData.
    m_nSizeIndex = e.m_nSteelSize >= 0 && e.m_nSteelSize < 6 ? e.m_nSteelSize : -1;
}

// Reads the combo directly; without the combo, the index becomes -1.
void CRingDesignDlg::OnSelchangeSteelSize() {
    if (m_pRec == nullptr)
        return;
    auto* combo = GetDlgItemAs<CComboBox>(kSizeCombo);
    const int index = combo ? combo->GetCurSel() : -1;
    m_nSizeIndex = index;
    if (index == Entry().m_nSteelSize)
        return;
    // The thickness edit follows the new size at once.
    Entry().m_nSteelSize = static_cast<int16_t>(index);
    SetRingThicknessFromSize();
}

// Switches 2段/単体 and greys or enables the second-layer controls to match.
void CRingDesignDlg::OnRingKind() {
    if (m_pRec == nullptr)
        return;
    UpdateData(true);
    if (m_nRingKindRadio == Entry().m_nRingKind)
        return;
    Entry().m_nRingKind = static_cast<int16_t>(m_nRingKindRadio);
    EnableControls();
}

bool CRingDesignDlg::IsInputUsable() const {
    // What the completeness test of the entry does not see but the formulas need: bar sizes the
    // weight table knows (a diameter taken over from the zone or a file may be any number), a
    // size index inside the list, at least one lifting fixture and a pile diameter.
    const RingEntry& e = Entry();
    const bool twoTier = e.m_nRingKind == 0;
    // The second-layer weight is needed only for a two-tier ring.
    if (BarUnitWeight(e.m_nMainBarDia[0]) <= 0)
        return false;
    if (twoTier && BarUnitWeight(e.m_nMainBarDia[1]) <= 0)
        return false;
    // The hoop diameter is a double, so it is range-checked before the int cast and table lookup.
    if (!(e.m_dHoopDia >= 1 && e.m_dHoopDia < 100) || BarUnitWeight(static_cast<int>(e.m_dHoopDia)) <= 0)
        return false;
    // 平鋼+鉄筋 needs a bar with a positive area, because CalcLyingCase adds that area and its
    // modulus.
    if (e.m_nSteelType == 1 && RebarArea(e.m_nRingBarDia, nullptr) <= 0)
        return false;
    if (e.m_nSteelSize < 0 || e.m_nSteelSize > 5)
        return false;
    // m appears as a divisor in Wk and in the hanging load, so fewer than one lifting point is
    // refused.
    if (!(e.m_dHangPoints >= 1))
        return false;
    // A zero pile diameter would make every radius and spacing meaningless.
    return m_pRec->m_dDiameter > 0;
}

// CalcHangingCase must follow CalcLyingCase, because it reads R1 and the first-layer bar count
// written there.
bool CRingDesignDlg::Calculate() {
    if (!m_pRec->IsRingDataComplete(static_cast<int16_t>(m_nPileKindNo)) || !IsInputUsable()) {
        AfxMessageBox("未入力の項目があります。", MB_OK, kCaption);
        return false;
    }
    CalcLyingCase();
    CalcHangingCase();
    const RingEntry& e = Entry();
    const double W = e.m_dCageWeight, m = e.m_dHangPoints;
    // For example, W = 60 kN, m = 3 and k = 2 give 60/(2·3·2) = 5 kN for a two-tier ring, and
    // 60/(2·3) = 10 kN for a single ring.
    m_pResult->m_dWk = e.m_nRingKind == 0 ? W / (2.0 * m * e.m_nRingHangPoints) : W / (2.0 * m);
    return true;
}

// Results use mm for the ring geometry and kN with m for the ring load and moments. σ is then in
// N/mm².
void CRingDesignDlg::CalcLyingCase() {
    const RingEntry& e = Entry();
    RingDesignResult& r = *m_pResult;
    const bool twoTier = e.m_nRingKind == 0;
    const double D = m_pRec->m_dDiameter;
    const double c = e.m_dMainBarCover, g = e.m_dLayerGap;
    const double d1 = e.m_nMainBarDia[0], d2 = e.m_nMainBarDia[1];
    const double dh = e.m_dHoopDia, t = e.m_dRingThickness, n = e.m_dAnchorFactor;

    r.m_dN1[0] = e.m_dMainBarCount[0];
    // A single ring zeroes every second-layer quantity, so load(1) is never needed.
    r.m_dN1[1] = twoTier ? +e.m_dMainBarCount[1] : 0.0;
    r.m_dL1[0] = e.m_dLoadLength[0];
    r.m_dL1[1] = twoTier ? +e.m_dLoadLength[1] : 0.0;
    r.m_dQ1[0] = BarUnitWeight(e.m_nMainBarDia[0]);
    // With no second bar or count, the second-layer weight is 0 even for a two-tier ring.
    r.m_dQ1[1] = d2 > 0 && r.m_dN1[1] > 0 ? BarUnitWeight(e.m_nMainBarDia[1]) : 0.0;
    r.m_dL2[0] = e.m_dHoopPitch[0];
    r.m_dL2[1] = twoTier ? +e.m_dHoopPitch[1] : 0.0;
    // The hoop circle diameter in mm. For example, D = 1.2, c = 150, d1 = 25 and dh = 13 give 1200
    // − 2·(150 − 12.5 − 6.5) = 938.
    r.m_dD3[0] = 1000.0 * D - 2.0 * (c - d1 / 2.0 - dh / 2.0);
    r.m_dD3[1] = twoTier ? 1000.0 * D - 2.0 * (c + g - d2 / 2.0 - dh / 2.0) : 0.0;
    r.m_dQ2 = BarUnitWeight(static_cast<int>(dh));
    // The ring centre radius in mm. With the numbers above and t = 9, R1 = (1200 − 2·(12.5 + 150 +
    // 4.5))/2 = 433, and R2 = 437.5.
    r.m_dR1 = (1000.0 * D - 2.0 * (d1 / 2.0 + c + t / 2.0)) / 2.0;
    r.m_dR2 = r.m_dR1 + t / 2.0;

    // The weight in N of the main bars over L1 (m), plus the hoops in that length (1000·L1/L2
    // hoops, each πD3 + n·dh mm long), spread over the circumference 2π·R2 in mm. The result is in
    // N/mm, which is kN/m.
    auto load = [&](int layer) {
        const double L1 = r.m_dL1[layer];
        return (r.m_dN1[layer] * r.m_dQ1[layer] * L1 * 1000.0 +
                (1000.0 * L1 / r.m_dL2[layer]) * (kPi * r.m_dD3[layer] + n * dh) * r.m_dQ2) /
               (kTwoPi * r.m_dR2) / 1000.0;
    };
    r.m_dW1 = load(0);
    r.m_dW2 = twoTier ? load(1) : 0.0;

    // Half the angle between adjacent main bars, π/N1. For example, 24 bars give 0.1309 rad.
    const double phi = kTwoPi / r.m_dN1[0] / 2.0;
    r.m_dPhi = phi;
    const double w = r.m_dW1 + r.m_dW2;
    // R1 is in m here, so the moment comes out in kN·m and the axial force in kN.
    const double R1 = r.m_dR1 / 1000.0;
    const double s = std::sin(phi);
    r.m_dMo = w * R1 * R1 * (0.5 + std::cos(phi) + phi * s - kPi * s + s * s);
    r.m_dNo = w * R1 * (s * s - 0.5);
    // Each support reaction is half the whole ring load w·2π·R1.
    r.m_dRb = kPi * R1 * w;
    r.m_dRa = r.m_dRb;

    const SteelRow& row = RowOf(e.m_nSteelType, e.m_nSteelSize);
    double A = row.A, Z = row.Z;
    // For 平鋼+鉄筋, the bar is added as a round section of the same area: de from a = π·de²/4, and Z
    // = π·de³/32.
    if (e.m_nSteelType == 1) {
        const double a = 100.0 * RebarArea(e.m_nRingBarDia, nullptr);
        const double de = std::sqrt(4.0 * a / kPi);
        A += a;
        Z += kPi * de * de * de / 32.0;
    }
    r.m_dRingArea = A;
    r.m_dRingModulus = Z;
    // Converts kN·m to N·mm and kN to N, giving σ in N/mm² for comparison with 1.5·σsa.
    r.m_dSigmaS = r.m_dMo * 1e6 / Z + r.m_dNo * 1e3 / A;
}

void CRingDesignDlg::CalcHangingCase() {
    const RingEntry& e = Entry();
    RingDesignResult& r = *m_pResult;
    r.m_dD2 = 2.0 * r.m_dR1;
    // The main-bar spacing along the ring centre line. For example, D2 = 866 with 24 bars gives
    // π·866/24 = 113.4 mm.
    r.m_dL3 = kPi * r.m_dD2 / r.m_dN1[0];
    const double W = e.m_dCageWeight, m = e.m_dHangPoints;
    // The load in N at one lifting point. For example, W = 60 kN, m = 3 and k = 2 give 10000 N.
    r.m_dHangW1 = e.m_nRingKind == 0 ? 1000.0 * W / (m * e.m_nRingHangPoints) : 1000.0 * W / m;
    // A point load at midspan between two bars: 10000·113.4/4 = 283500 N·mm, shown as 0.2835 kN·m.
    r.m_dHangM = r.m_dHangW1 * r.m_dL3 / 4.0;
    const SteelRow& row = RowOf(e.m_nSteelType, e.m_nSteelSize);
    r.m_dHangArea = row.A;
    r.m_dHangModulus = row.Zh;
    // The hanging check uses the steel section alone; any reinforcing bar is not added here.
    r.m_dHangTau = r.m_dHangW1 / r.m_dHangArea;
    r.m_dHangSigma = r.m_dHangM / r.m_dHangModulus;
}

// Converts units for display: the hanging M goes from N·mm to kN·m, and S from N to kN.
void CRingDesignDlg::ShowResults() {
    const RingEntry& e = Entry();
    const RingDesignResult& r = *m_pResult;
    const auto show = [this](int id, const char* fmt, double v) { SetDlgItemText(id, FormatDouble(fmt, v)); };
    const auto mark = [this](int id, bool ok) { SetDlgItemText(id, ok ? "≦" : "＞"); };
    show(1280, "%8.4f", r.m_dW1 + r.m_dW2);
    show(1281, "%8.4f", r.m_dMo);
    show(1282, "%8.4f", r.m_dNo);
    show(1283, "%8.2f", r.m_dSigmaS);
    // Each mark compares the stress with 1.5 times the typed basic value. For example, σsa = 140
    // allows up to 210, and equality passes.
    mark(1284, 1.5 * e.m_dSigmaSaLying >= r.m_dSigmaS);
    show(1285, "%8.2f", 1.5 * e.m_dSigmaSaLying);
    show(1286, "%8.4f", r.m_dHangM / 1e6);
    show(1287, "%8.4f", r.m_dHangW1 / 1000.0);
    show(1288, "%8.2f", r.m_dHangSigma);
    mark(1289, 1.5 * e.m_dSigmaSaLifting >= r.m_dHangSigma);
    show(1290, "%8.2f", 1.5 * e.m_dSigmaSaLifting);
    show(1291, "%8.2f", r.m_dHangTau);
    mark(1292, 1.5 * e.m_dTauA >= r.m_dHangTau);
    show(1293, "%8.2f", 1.5 * e.m_dTauA);
    show(1294, "%8.2f", r.m_dWk);
    // Wk passes when it does not exceed the bolt load, so equality shows ≦.
    mark(1295, !(r.m_dWk > e.m_dBoltLoad));
    show(1296, "%8.2f", e.m_dBoltLoad);
}

// The colour is decided from the mark text written by ShowResults, not from the numbers.
void CRingDesignDlg::PaintVerdicts() {
    for (int id : {1271, 1274}) {
        if (CWnd* w = GetDlgItem(id))
            w->SetTextColor(kRed);
    }
    // Pairs each value static with its mark static, and both are painted alike.
    const int pairs[4][2] = {{1283, 1284}, {1288, 1289}, {1291, 1292}, {1294, 1295}};
    for (const auto& p : pairs) {
        COLORREF colour = kBlack;
        if (m_bCalcDone)
            colour = GetDlgItemText(p[1]) == "≦" ? kBlue : kRed;
        for (int id : p) {
            if (CWnd* w = GetDlgItem(id))
                w->SetTextColor(colour);
        }
    }
}

// m_bValid is cleared first, so a refused calculation leaves the result marked invalid. Figures
// from an earlier run stay on screen but are painted black.
void CRingDesignDlg::OnCalculate() {
    if (m_pRec == nullptr || m_pResult == nullptr)
        return;
    m_pResult->m_bValid = 0;
    m_bCalcDone = Calculate() ? 1 : 0;
    if (m_bCalcDone) {
        m_pResult->m_bValid = 1;
        ShowResults();
    }
    PaintVerdicts();
}

void CRingDesignDlg::OnHelp() {
    GetServices().ShowHelp("help", HelpTopicId::SectionRingDesign);
}

void CRingDesignDlg::OnOK() {
    // Enter moves to the next control; only OK itself closes the dialog.
    CWnd* focus = GetFocus();
    // A focus outside this dialog, or on OK itself, lets the dialog close with OK.
    if (focus != nullptr && focus->GetParentDialog() == this && focus->GetDlgCtrlID() != IDOK) {
        NextDlgCtrl();
        return;
    }
    CDialog::OnOK();
}

// Escape arrives here as well as the キャンセル button, so only a focused キャンセル button closes the
// dialog.
void CRingDesignDlg::OnCancel() {
    // Escape is swallowed: the dialog closes through its キャンセル button (or the close box).
    CWnd* focus = GetFocus();
    if (focus == nullptr || focus->GetDlgCtrlID() != IDCANCEL || focus->GetParentDialog() != this)
        return;
    CancelAndRestore();
}

// The close box restores the result like キャンセル, whatever has the focus.
void CRingDesignDlg::OnSysCommand(UINT id, LPARAM lParam) {
    if (id == SC_CLOSE) {
        CancelAndRestore();
        return;
    }
    CDialog::OnSysCommand(id, lParam);
}

// Puts back the result copied at construction, before the dialog ends with IDCANCEL.
void CRingDesignDlg::CancelAndRestore() {
    // The opener discards the edited entry on Cancel; results computed from it go with it.
    if (m_pResult != nullptr)
        *m_pResult = m_resultAtOpen;
    CDialog::OnCancel();
}

} // namespace zeko
