// The bearing result dialog: the results of the current pile-kind No. with their labels in the
// design's unit system, the pile-kind combo of a different-length design, the tip N edits, and the
// grid of the pull-out friction layers whose N and cohesion the user may change, each change
// recalculating the friction, kH, the ground period and the capacities of that No.
#include "calc/bearing/siji.hpp"

#include "input/framework/edit_helpers.hpp"
#include "platform/commands.hpp"
#include "platform/services.hpp"
#include "platform/text.hpp"
#include "record/unit_labels.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zeko {

namespace {

// These are Windows COLORREF values, whose bytes run blue, green, red from high to low. So
// 0x0000FF is pure red and 0xFF0000 is pure blue.
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kBlue = 0xFF0000;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kGrey = 0xC0C0C0;
// The grid has one header row plus 30 data rows, which matches the clamp to 30 in DataRows. It has
// one row-number column plus the nine columns 1 to 9 that FillGrid writes.
constexpr long kGridRows = 31;
constexpr long kGridCols = 10;

// The value controls of the result list, for their white background.
constexpr int kValueIds[] = {
    IDC_SIJI_PERIMETER,  IDC_SIJI_SUM_NORMAL, IDC_SIJI_SUM_L1,    IDC_SIJI_SUM_L2A,   IDC_SIJI_SUM_L2B,
    IDC_SIJI_RA_NORMAL,  IDC_SIJI_RA_L1,      IDC_SIJI_RA_L1LIQ,  IDC_SIJI_RU_L2,     IDC_SIJI_RU_L2A,
    IDC_SIJI_RU_L2B,     IDC_SIJI_RA_NSF,     IDC_SIJI_PA_NORMAL, IDC_SIJI_PA_L1,     IDC_SIJI_PA_L1LIQ,
    IDC_SIJI_PU_L2,      IDC_SIJI_PU_L2A,     IDC_SIJI_PU_L2B,    IDC_SIJI_KH_NORMAL, IDC_SIJI_KH_L1,
    IDC_SIJI_KH_L1LIQ,   IDC_SIJI_KV,         IDC_SIJI_GROUND,    IDC_SIJI_CONS_LOAD, IDC_SIJI_CONS_SIGN,
    IDC_SIJI_CONS_LIMIT,
};
// The explanatory notes that OnCtlColor paints in blue each time it runs.
constexpr int kNoteIds[] = {IDC_SIJI_NOTE_AVERAGEN, IDC_SIJI_NOTE_SOIL,     IDC_SIJI_NOTE_E0,
                            IDC_SIJI_NOTE_FRICTION, IDC_SIJI_NOTE_COHESION, IDC_SIJI_NOTE_LIQ,
                            IDC_SIJI_NOTE_KH};

// A label (left) and its value (right) in a column of the result list.
void Row(std::vector<ControlTemplate>& c, int labelId, const char* label, int valueId, int x, int y) {
    // The label takes 112 units of width, and its value box starts one unit to the right of it.
    // The value box sits one unit higher and is one unit taller, so the bordered box frames the
    // label's text line.
    c.push_back(dlg::Static(labelId, label, {x, y + 1, 112, 9}).Right());
    c.push_back(dlg::Static(valueId, "", {x + 113, y, 42, 10}).Right().Border());
}

// Depths are compared with a tolerance of 0.0001 so that summed thicknesses still match. For
// example, 3.00005 and 3.0 count as the same top.
bool Near(double a, double b) {
    return std::fabs(a - b) < 0.0001;
}

// The layer of `t` whose top lies at `depth`, or -1.
int LayerWithTop(const LayerTable& t, double depth) {
    // The scan stops at 30 even if m_nCount is larger, and it returns the first layer whose top
    // matches.
    for (int j = 0; j < t.m_nCount && j < 30; ++j)
        if (Near(t.m_aDepth[j], depth))
            return j;
    return -1;
}

} // namespace

// Forwards to the strata soil-name table, so the grid and the report share one set of names.
const char* SijiSoilName(int code) {
    return StrataSoilName(code);
}

const DialogTemplate& SijiDialogTemplate() {
    // The template is built once, on the first call, by the static initializer. Later calls return
    // the same object.
    static const DialogTemplate t = [] {
        // The size and coordinates are in dialog units.
        DialogTemplate d{IDD_SIJI, "", {0, 0, 331, 431}, "ＭＳ Ｐゴシック", 9, {}};
        auto& c = d.controls;
        c.push_back(dlg::Static(IDC_SIJI_PILENO_LABEL, "杭種番号：", {6, 6, 40, 10}).Right());
        c.push_back(dlg::ComboBox(IDC_SIJI_PILENO, {48, 4, 36, 80}));
        c.push_back(dlg::Static(IDC_SIJI_TIPN_LABEL, "杭先端N値：", {90, 6, 52, 10}).Right());
        c.push_back(dlg::Edit(IDC_SIJI_TIPN, {144, 4, 36, 12}));
        c.push_back(dlg::Static(IDC_SIJI_AVERAGEN_LABEL, "4D区間の平均N値：", {184, 6, 80, 10}).Right());
        c.push_back(dlg::Edit(IDC_SIJI_AVERAGEN, {266, 4, 36, 12}));
        c.push_back(dlg::Static(
            IDC_SIJI_NOTE_AVERAGEN,
            "※必要に応じて「平均N値」は変更してください。(1/βの範囲を無視する場合は変更できません。)",
            {6, 20, 320, 9}));
        // Id -1 is used for static text that no code addresses afterwards.
        c.push_back(dlg::Static(-1, "引抜計算時に使用する周面摩擦力", {6, 31, 200, 9}));
        c.push_back(dlg::Grid(IDC_SIJI_GRID, {6, 41, 319, 120}));
        // This note is hidden. It shares its place with the E0 note below, at the same y of 163.
        c.push_back(dlg::Static(IDC_SIJI_NOTE_SOIL, "必要に応じて「土質」「平均Ｎ値」は変更してください。",
                                {6, 163, 320, 9})
                        .Hidden());
        c.push_back(dlg::Static(IDC_SIJI_NOTE_E0,
                                "変形係数E0は、Ｎ値推定の場合、「平均Ｎ値」が考慮されます。",
                                {6, 163, 320, 9}));
        c.push_back(dlg::Static(IDC_SIJI_NOTE_FRICTION,
                                "平均Ｎ値が5未満で C=0 の場合は周面摩擦力は「0」となります。",
                                {6, 172, 320, 9}));
        c.push_back(dlg::Static(IDC_SIJI_NOTE_COHESION, "考慮する場合は粘着力を入力してください。",
                                {6, 181, 320, 9}));

        // Left column: friction sums, push-in capacities, capacity with negative friction.
        const int L = 6, R = 168;
        c.push_back(dlg::GroupBox(-1, "周面摩擦力", {L, 192, 160, 70}));
        // The numeric label ids such as 2950 are the ones Refresh rewrites with unit-aware text.
        // The "kN" shown here holds only until Refresh runs.
        Row(c, -1, "周長　（ｍ）：", IDC_SIJI_PERIMETER, L + 2, 203);
        Row(c, 2950, "常時 (kN)：", IDC_SIJI_SUM_NORMAL, L + 2, 214);
        Row(c, 2951, "LV1地震時 (kN)：", IDC_SIJI_SUM_L1, L + 2, 225);
        Row(c, 2963, "LV2TYPE1地震時 (kN)：", IDC_SIJI_SUM_L2A, L + 2, 236);
        Row(c, 2965, "LV2TYPE2地震時 (kN)：", IDC_SIJI_SUM_L2B, L + 2, 247);
        c.push_back(dlg::GroupBox(-1, "軸方向許容押し込み支持力", {L, 264, 160, 81}));
        Row(c, 2952, "常時　(kN)：", IDC_SIJI_RA_NORMAL, L + 2, 275);
        Row(c, 2953, "レベル1地震時(液状化無視)　(kN)：", IDC_SIJI_RA_L1, L + 2, 286);
        Row(c, 2954, "レベル1地震時(液状化考慮)　(kN)：", IDC_SIJI_RA_L1LIQ, L + 2, 297);
        Row(c, 2959, "レベル2地震時(液状化無視)　(kN)：", IDC_SIJI_RU_L2, L + 2, 308);
        Row(c, 2960, "レベル2ﾀｲﾌﾟ1地震時(液状化考慮)　(kN)：", IDC_SIJI_RU_L2A, L + 2, 319);
        Row(c, 2964, "レベル2ﾀｲﾌﾟ2地震時(液状化考慮)　(kN)：", IDC_SIJI_RU_L2B, L + 2, 330);
        // This group and its row are enabled or disabled by ShowResults according to the
        // negative-friction setting.
        c.push_back(dlg::GroupBox(IDC_SIJI_NSF_GROUP, "負の周面摩擦を考慮した許容支持力", {L, 347, 160, 26}));
        Row(c, IDC_SIJI_NSF_LABEL, "死荷重時　(kN)：", IDC_SIJI_RA_NSF, L + 2, 358);

        // Right column: pull-out forces, kH, Kv, ground type, consolidation.
        c.push_back(dlg::GroupBox(-1, "軸方向許容引き抜き力", {R, 192, 160, 81}));
        Row(c, 2670, "常時　(kN)：", IDC_SIJI_PA_NORMAL, R + 2, 203);
        Row(c, 2955, "レベル1地震時(液状化無視)　(kN)：", IDC_SIJI_PA_L1, R + 2, 214);
        Row(c, 2961, "レベル1地震時(液状化考慮)　(kN)：", IDC_SIJI_PA_L1LIQ, R + 2, 225);
        Row(c, 1090, "レベル2地震時(液状化無視)　(kN)：", IDC_SIJI_PU_L2, R + 2, 236);
        Row(c, 1091, "レベル2ﾀｲﾌﾟ1地震時(液状化考慮)　(kN)：", IDC_SIJI_PU_L2A, R + 2, 247);
        Row(c, 1092, "レベル2ﾀｲﾌﾟ2地震時(液状化考慮)　(kN)：", IDC_SIJI_PU_L2B, R + 2, 258);
        c.push_back(dlg::GroupBox(-1, "水平方向地盤反力係数 ((杭頭より１／βの範囲）)", {R, 275, 160, 48}));
        Row(c, 2956, "常時　(kN/m3)：", IDC_SIJI_KH_NORMAL, R + 2, 286);
        Row(c, 2957, "レベル1地震時(液状化無視)　(kN/m3)：", IDC_SIJI_KH_L1, R + 2, 297);
        Row(c, 2962, "レベル1地震時(液状化考慮)　(kN/m3)：", IDC_SIJI_KH_L1LIQ, R + 2, 308);
        Row(c, 2958, "軸方向バネ定数　(kN/m)：", IDC_SIJI_KV, R + 2, 326);
        Row(c, IDC_SIJI_GROUND_LABEL, "耐震設計上の地盤種別：", IDC_SIJI_GROUND, R + 2, 338);
        // ShowResults enables the consolidation controls only when a consolidation check is set.
        // The sign box between load and limit shows ＞ or ≦.
        c.push_back(dlg::GroupBox(IDC_SIJI_CONS_GROUP, "圧密沈下の判定", {R, 350, 160, 26}));
        c.push_back(dlg::Static(IDC_SIJI_CONS_LABEL1, "qc-σz", {R + 4, 362, 26, 9}).Right());
        c.push_back(dlg::Static(IDC_SIJI_CONS_LOAD, "", {R + 32, 361, 44, 10}).Right().Border());
        c.push_back(dlg::Static(IDC_SIJI_CONS_SIGN, "", {R + 78, 361, 10, 10}).Center().Border());
        c.push_back(dlg::Static(IDC_SIJI_CONS_LIMIT, "", {R + 90, 361, 44, 10}).Right().Border());
        c.push_back(dlg::Static(IDC_SIJI_CONS_LABEL2, "pc", {R + 136, 362, 20, 9}));

        c.push_back(
            dlg::Static(IDC_SIJI_NOTE_LIQ,
                        "※LV1地震時、LV2地震時は液状化考慮の値です。\n　 液状化無視は常時と同等です。",
                        {L, 380, 320, 18})
                .Multiline());
        c.push_back(dlg::Static(IDC_SIJI_NOTE_KH,
                                "※群杭補正された場合の水平方向地盤反力係数は基本値を表示します。",
                                {L, 400, 320, 9}));
        // The required strength of soil cement is never shown.
        c.push_back(dlg::GroupBox(1228, "鋼管ソイルセメントの必要強度", {L, 412, 319, 16}).Hidden());
        // These hidden controls are given ids and a place but are never made visible here.
        for (int id : {1240, 1029, 1031, 1241, 1030})
            c.push_back(dlg::Static(id, "", {L + 4, 416, 10, 9}).Hidden());
        return d;
    }();
    return t;
}

const MessageMap* CSiji::ClassMessageMap() {
    // The map is built once and chained to CDialog's map, so unhandled messages fall through to
    // the base dialog. Both N edits share the focus and update handlers, which then check which
    // control has the focus.
    static const MessageMap map = MessageMapBuilder<CSiji>(CDialog::ClassMessageMap())
                                      .Command(ID_SIJI_CLOSE, &CSiji::OnCancel)
                                      .Command(IDC_SIJI_NOTHING, &CSiji::OnNothing)
                                      .Control(CBN_SELCHANGE, IDC_SIJI_PILENO, &CSiji::OnPileKindChange)
                                      .Control(EN_KILLFOCUS, IDC_SIJI_TIPN, &CSiji::OnTipNKillFocus)
                                      .Control(EN_KILLFOCUS, IDC_SIJI_AVERAGEN, &CSiji::OnAverageNKillFocus)
                                      .Control(EN_SETFOCUS, IDC_SIJI_TIPN, &CSiji::OnEditSetFocus)
                                      .Control(EN_SETFOCUS, IDC_SIJI_AVERAGEN, &CSiji::OnEditSetFocus)
                                      .Control(EN_UPDATE, IDC_SIJI_TIPN, &CSiji::OnNumericUpdate)
                                      .Control(EN_UPDATE, IDC_SIJI_AVERAGEN, &CSiji::OnNumericUpdate)
                                      .GridBeforeEdit(IDC_SIJI_GRID, &CSiji::OnGridBeforeEdit)
                                      .GridAfterEdit(IDC_SIJI_GRID, &CSiji::OnGridAfterEdit)
                                      .GridRowColChange(IDC_SIJI_GRID, &CSiji::OnGridCellChanged)
                                      .GridKeyDown(IDC_SIJI_GRID, &CSiji::OnGridKeyDown)
                                      .GridKeyPressEdit(IDC_SIJI_GRID, &CSiji::OnGridKeyPress)
                                      .GridClick(IDC_SIJI_GRID, &CSiji::OnGridClick)
                                      .GridBeforeRowColChange(IDC_SIJI_GRID, &CSiji::OnGridBeforeCellChange)
                                      .Build();
    return &map;
}

const MessageMap* CSiji::GetMessageMap() const {
    return ClassMessageMap();
}

// Values that ignore liquefaction are shown when liquefaction is embedded, or when the two cases
// are not both calculated.
bool CSiji::LiqFreeShown() const {
    return R()->m_nLiqEmbedded != 0 || R()->m_nLiqCalcBoth == 0;
}
// Values that take liquefaction into account are shown only when liquefaction is not embedded.
bool CSiji::LiqShown() const {
    return R()->m_nLiqEmbedded == 0;
}
bool CSiji::Level2() const {
    return R()->m_nLevel2Ultimate == 1;
}
// The count of pull-out layers is clamped to 0..30, so it never indexes past the grid's 30 data
// rows.
int CSiji::DataRows() const {
    return std::clamp<int>(m_pCalc->m_PullLayers.m_nCount, 0, 30);
}

void CSiji::DesignEdited() {
    // The callback is optional. An empty one means edits are not reported.
    if (m_onDesignEdited)
        m_onDesignEdited();
}

void CSiji::OnOK() {
    // Enter moves the focus to the next control instead of closing the dialog. Closing goes
    // through ID_SIJI_CLOSE to OnCancel.
    NextDlgCtrl();
}

// ---- Showing

void CSiji::ShowValue(int id, double value, double limit, const char* fmt) {
    // A value that is not entered leaves the control's current text untouched.
    if (!IsEntered(value))
        return;
    std::string text;
    // Values above the limit switch to exponent form with an upper-case E. For example, 123456.7
    // against a limit of 99999.9 gives "   1.2E+05". Negative values never pass the limit, so they
    // always use fmt.
    if (value > limit) {
        text = FormatDouble("%10.1e", value);
        std::replace(text.begin(), text.end(), 'e', 'E');
    } else {
        text = FormatDouble(fmt, value);
    }
    SetDlgItemText(id, text);
}

bool CSiji::OnInitDialog() {
    CDialog::OnInitDialog();
    // The grid is subclassed first, because everything below addresses it through m_grid.
    SubclassDlgItem(IDC_SIJI_GRID, m_grid);
    CDesignRecord* r = m_pRecord;
    // Without a record the dialog opens with its controls left empty.
    if (r == nullptr)
        return true;
    // While m_bFilling is set, the grid's move and edit handlers return early or allow any move,
    // so setup cannot be turned away.
    m_bFilling = 1;
    ShowResults();

    CComboBox* combo = GetDlgItemAs<CComboBox>(IDC_SIJI_PILENO);
    CWnd* comboLabel = GetDlgItem(IDC_SIJI_PILENO_LABEL);
    if (combo != nullptr)
        combo->ResetContent();
    // For a different-length design, the combo lists the pile-kind Nos. from 1 to n. The count n
    // is taken from the perpendicular or the axis row count according to m_nSlopeDir. A negative
    // current group is pulled up to the first.
    if (r->m_nLengthMode == 1) {
        if (r->m_nCurGroup < 0)
            r->m_nCurGroup = 0;
        const int n =
            std::clamp<int>(r->m_nSlopeDir != 0 ? r->m_nGroupRowsPerp : r->m_nGroupRowsAxis, 0, kMaxGroups);
        if (combo != nullptr) {
            for (int i = 1; i <= n; ++i)
                combo->AddString(std::to_string(i));
            combo->SetCurSel(r->m_nCurGroup);
            combo->ShowWindow(true);
        }
        if (comboLabel != nullptr)
            comboLabel->ShowWindow(true);
        SetDlgItemText(IDC_SIJI_NOTE_AVERAGEN, "");
        SetDlgItemText(IDC_SIJI_NOTE_COHESION, "考慮する場合は「地層データ」にて粘着力を入力してください。");
    } else {
        // Other designs always work on group 0, and the combo and its label are hidden.
        r->m_nCurGroup = 0;
        if (combo != nullptr)
            combo->ShowWindow(false);
        if (comboLabel != nullptr)
            comboLabel->ShowWindow(false);
        SetDlgItemText(
            IDC_SIJI_NOTE_AVERAGEN,
            "※必要に応じて「平均N値」は変更してください。(1/βの範囲を無視する場合は変更できません。)");
        SetDlgItemText(IDC_SIJI_NOTE_COHESION, "考慮する場合は粘着力を入力してください。");
    }

    // The soil name of every push-in layer, for the report.
    const LayerTable& push = m_pCalc->m_PushLayers;
    // All 30 name fields are zeroed, and only those below the push-in layer count are filled. The
    // copy is limited to the field size minus one, so each field keeps a terminating NUL after the
    // memset.
    for (int k = 0; k < 30; ++k) {
        char* field = r->m_aLayerSoilNames[k];
        std::memset(field, 0, sizeof r->m_aLayerSoilNames[k]);
        if (k < push.m_nCount) {
            const std::string name = ToCp932(SijiSoilName(m_push.soilType[k]));
            std::memcpy(field, name.data(), std::min(name.size(), sizeof r->m_aLayerSoilNames[k] - 1));
        }
    }

    CKuiGrid& g = m_grid;
    g.SetGridSize(kGridRows, kGridCols);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    // Row 0 is the header. The header texts of columns 4 to 9 depend on the unit system and are
    // written by Refresh.
    g.SetRowHeight(0, 460);
    static const int kWidths[kGridCols] = {420, 700, 1620, 750, 750, 1420, 950, 1000, 1200, 1200};
    g.SetTextMatrix(0, 1, "層 厚\n(ｍ)");
    g.SetTextMatrix(0, 2, "\n土  質");
    g.SetTextMatrix(0, 3, "平 均\nＮ 値");
    for (long c = 0; c < kGridCols; ++c) {
        g.SetColWidth(c, kWidths[c]);
        g.SetFixedAlignment(c, flexAlignCenterCenter);
    }
    g.SetColAlignment(0, flexAlignCenterCenter);
    g.SetColAlignment(2, flexAlignCenterCenter);
    // Column 0 numbers the data rows from 1 to 30 whether or not a layer fills them.
    for (long row = 1; row < kGridRows; ++row)
        g.SetCellInt(row, 0, static_cast<int>(row), "%2d", 0);
    FillGrid();
    // Editing stays off until a click or a key on an editable cell turns it on. Row and column -1
    // leave no current cell.
    g.SetEditable(flexEDNone);
    g.SetRow(-1);
    g.SetCol(-1);
    // Column 7 (level 1) is hidden when liquefaction is embedded. Columns 8 and 9 (level 2) are
    // also hidden without level 2. ShowGridFriction writes those columns under the same
    // conditions.
    g.SetColHidden(7, r->m_nLiqEmbedded != 0);
    g.SetColHidden(8, r->m_nLiqEmbedded != 0 || !Level2());
    g.SetColHidden(9, r->m_nLiqEmbedded != 0 || !Level2());

    Refresh();
    OnCtlColor();
    m_bFilling = 0;
    return true;
}

// Rewrites the grid headers and the result labels in the design's unit system. Each id in the list
// below is a label id placed by Row or by the template.
void CSiji::Refresh() {
    const CDesignRecord* r = m_pRecord;
    if (r == nullptr || !IsCreated())
        return;
    // Labelled in the units the engine computes in: kN or tf, kH in kN/m3 or kgf/cm3, Kv in kN/m
    // or kgf/cm.
    const bool si = r->m_nUnitSI != 0;
    const std::string f = PageUnitLabel(UnitKind::Force, si);
    const std::string s = PageUnitLabel(UnitKind::Stress, si);
    // kH and Kv units are chosen here rather than through PageUnitLabel, because the engine holds
    // them in kgf/cm3 and kgf/cm in a gravitational design.
    const std::string kh = si ? "kN/m3" : "kgf/cm3";
    const std::string kv = si ? "kN/m" : "kgf/cm";
    CKuiGrid& g = m_grid;
    g.SetTextMatrix(0, 4, "粘着力\n(" + s + ")");
    g.SetTextMatrix(0, 5, "周面摩擦力度\nｆi(" + s + ")");
    g.SetTextMatrix(0, 6, "常  時\n(" + f + ")");
    g.SetTextMatrix(0, 7, "LV1地震時\n(" + f + ")");
    g.SetTextMatrix(0, 8, "LV2地震時\n(ﾀｲﾌﾟ1)(" + f + ")");
    g.SetTextMatrix(0, 9, "LV2地震時\n(ﾀｲﾌﾟ2)(" + f + ")");
    const struct {
        int id;
        std::string text;
    } labels[] = {
        {2950, "常時 (" + f + ")："},
        {2951, "LV1地震時 (" + f + ")："},
        {2963, "LV2TYPE1地震時 (" + f + ")："},
        {2965, "LV2TYPE2地震時 (" + f + ")："},
        {2952, "常時　(" + f + ")："},
        {2670, "常時　(" + f + ")："},
        {2953, "レベル1地震時(液状化無視)　(" + f + ")："},
        {2955, "レベル1地震時(液状化無視)　(" + f + ")："},
        {2954, "レベル1地震時(液状化考慮)　(" + f + ")："},
        {2961, "レベル1地震時(液状化考慮)　(" + f + ")："},
        {2959, "レベル2地震時(液状化無視)　(" + f + ")："},
        {1090, "レベル2地震時(液状化無視)　(" + f + ")："},
        {2960, "レベル2ﾀｲﾌﾟ1地震時(液状化考慮)　(" + f + ")："},
        {1091, "レベル2ﾀｲﾌﾟ1地震時(液状化考慮)　(" + f + ")："},
        {2964, "レベル2ﾀｲﾌﾟ2地震時(液状化考慮)　(" + f + ")："},
        {1092, "レベル2ﾀｲﾌﾟ2地震時(液状化考慮)　(" + f + ")："},
        {1226, "死荷重時　(" + f + ")："},
        {2956, "常時　(" + kh + ")："},
        {2957, "レベル1地震時(液状化無視)　(" + kh + ")："},
        {2962, "レベル1地震時(液状化考慮)　(" + kh + ")："},
        {2958, "軸方向バネ定数　(" + kv + ")："},
    };
    for (const auto& l : labels)
        SetDlgItemText(l.id, l.text);
}

// Writes every result control from the engine and the record. Which seismic rows are active
// depends on LiqFreeShown, LiqShown and Level2. This routine also writes Kv and the tip N inputs
// back into the record.
void CSiji::ShowResults() {
    CDesignRecord* r = m_pRecord;
    if (r == nullptr || !IsCreated())
        return;
    CSijiCalc& e = *m_pCalc;
    const bool free = LiqFreeShown();
    const bool liq = LiqShown();
    const bool l2 = Level2();
    // A value not shown has its label and value disabled and emptied.
    auto put = [&](int labelId, int id, bool shown, double value, double limit, const char* fmt) {
        // A hidden value has its label and value disabled and its text cleared. A shown value goes
        // through ShowValue, so a value that is not entered keeps its previous text.
        if (CWnd* label = GetDlgItem(labelId))
            label->EnableWindow(shown);
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(shown);
        if (shown)
            ShowValue(id, value, limit, fmt);
        else
            SetDlgItemText(id, "");
    };

    // The normal-state perimeter and friction sum are always shown. The seismic friction sums
    // exist only with liquefaction shown, and the level 2 sums also need level 2.
    ShowValue(IDC_SIJI_PERIMETER, e.m_dPerimeter, 999.999, "%3.3f");
    ShowValue(IDC_SIJI_SUM_NORMAL, e.m_aFrictionSum[0], 9999.99, "%4.2f");
    put(2951, IDC_SIJI_SUM_L1, liq, e.m_aFrictionSum[1], 99999.99, "%4.2f");
    put(2963, IDC_SIJI_SUM_L2A, l2 && liq, e.m_aFrictionSum[2], 99999.99, "%4.2f");
    put(2965, IDC_SIJI_SUM_L2B, l2 && liq, e.m_aFrictionSum[3], 99999.99, "%4.2f");

    // The normal push-in capacity comes from the engine. The other capacities are read from the
    // record.
    ShowValue(IDC_SIJI_RA_NORMAL, e.m_dRaNormalCopy, 99999.9, "%5.1f");
    ShowValue(IDC_SIJI_PA_NORMAL, r->m_dPaNormal, 99999.9, "%5.1f");
    put(2953, IDC_SIJI_RA_L1, free, r->m_dRaSeismic, 99999.9, "%5.1f");
    put(2955, IDC_SIJI_PA_L1, free, r->m_dPaSeismic, 99999.9, "%5.1f");
    put(2954, IDC_SIJI_RA_L1LIQ, liq, r->m_dRaSeismicLiq, 99999.9, "%5.1f");
    put(2961, IDC_SIJI_PA_L1LIQ, liq, r->m_dPaSeismicLiq, 99999.9, "%5.1f");
    put(2959, IDC_SIJI_RU_L2, l2 && free, r->m_dRuLevel2, 99999.9, "%5.1f");
    put(1090, IDC_SIJI_PU_L2, l2 && free, r->m_dPuLevel2, 99999.9, "%5.1f");
    put(2960, IDC_SIJI_RU_L2A, l2 && liq, r->m_dRuLevel2TypeI, 99999.9, "%5.1f");
    put(1091, IDC_SIJI_PU_L2A, l2 && liq, r->m_dPuLevel2TypeI, 99999.9, "%5.1f");
    put(2964, IDC_SIJI_RU_L2B, l2 && liq, r->m_dRuLevel2TypeII, 99999.9, "%5.1f");
    put(1092, IDC_SIJI_PU_L2B, l2 && liq, r->m_dPuLevel2TypeII, 99999.9, "%5.1f");

    // The capacity under negative friction applies only when m_nNegFriction is 2. Its group box is
    // enabled together with it.
    const bool nsf = r->m_nNegFriction == 2;
    put(IDC_SIJI_NSF_LABEL, IDC_SIJI_RA_NSF, nsf, r->m_dRaNegFriction, 99999.9, "%5.1f");
    if (CWnd* group = GetDlgItem(IDC_SIJI_NSF_GROUP))
        group->EnableWindow(nsf);

    // A kH that is not positive is shown as "計算不可". Because the test is !(value > 0.0), this also
    // covers NaN and the zeros that RecalculateAfterGridEdit sets when the kH calculation fails.
    auto kh = [&](int labelId, int id, bool shown, double value) {
        put(labelId, id, shown, value, 999999.99, "%6.2f");
        if (shown && !(value > 0.0))
            SetDlgItemText(id, "計算不可");
    };
    kh(2956, IDC_SIJI_KH_NORMAL, true, e.m_aKh[0]);
    kh(2957, IDC_SIJI_KH_L1, free, e.m_aKhSeismic[0]);
    kh(2962, IDC_SIJI_KH_L1LIQ, liq, e.m_aKhSeismicLiq[0]);

    // Kv is always shown, with no enable rule.
    ShowValue(IDC_SIJI_KV, e.m_dSpringKv, 999999999.0, "%9.0f");
    // The stability input's Kv is in kN/m or tf/m; the engine's gravitational Kv is in kgf/cm.
    r->m_dKv = r->m_nUnitSI != 0 ? e.m_dSpringKv : e.m_dSpringKv / 10.0;

    const bool ground = r->m_dSeismicBaseDepth != 0.0;
    if (ground) {
        const double tg = r->m_dGroundPeriod;
        SetDlgItemText(IDC_SIJI_GROUND, tg < 0.2 ? "Ⅰ種地盤" : tg < 0.6 ? "Ⅱ種地盤" : "Ⅲ種地盤");
    } else {
        SetDlgItemText(IDC_SIJI_GROUND, "");
    }
    for (int id : {IDC_SIJI_GROUND, IDC_SIJI_GROUND_LABEL})
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(ground);

    // The tip N edits by how the engine finds the tip resistance.
    const int method = r->m_nMethod;
    // Both N values are used for an end-bearing pile under method 1 or 2, or under method 4 with
    // tip treatment 1, unless it is a steel pipe with bearing method 2. The tip N alone is used
    // under method 4 with treatment 2, or under method 5 or 6. For example, a steel pipe under
    // method 4, treatment 1 and bearing method 2 falls in neither case, and both edits are hidden.
    const bool endBearing = r->m_nBearingType == 1;
    const bool rock = r->m_nPileKind == kPileSteelPipe && r->m_nBearingMethod == 2;
    const bool byTwoN =
        endBearing && (method == 1 || method == 2 || (method == 4 && r->m_nTipTreatment == 1)) && !rock;
    const bool byTipN =
        endBearing && !byTwoN && ((method == 4 && r->m_nTipTreatment == 2) || method == 5 || method == 6);
    // The edit and its label are both shown or hidden and both enabled or disabled. A hidden edit
    // is also cleared.
    auto edit = [&](int id, int labelId, bool shown, double value) {
        for (int w : {id, labelId})
            if (CWnd* c = GetDlgItem(w)) {
                c->ShowWindow(shown);
                c->EnableWindow(shown);
            }
        if (shown)
            ShowValue(id, value, 99.99, "%4.2f");
        else
            SetDlgItemText(id, "");
    };
    // The record's inputs are overwritten with the engine's current N values each time the results
    // are shown. Unused inputs are set to not entered, and Recalculate reads that state.
    if (byTwoN) {
        r->m_dTipNInput = e.m_dTipN;
        r->m_dAverageNInput = e.m_dAverageN4D;
    } else if (byTipN) {
        r->m_dTipNInput = e.m_dTipN;
        r->m_dAverageNInput = kNotEntered;
    } else {
        r->m_dTipNInput = kNotEntered;
        r->m_dAverageNInput = kNotEntered;
    }
    edit(IDC_SIJI_TIPN, IDC_SIJI_TIPN_LABEL, byTwoN || byTipN, r->m_dTipNInput);
    edit(IDC_SIJI_AVERAGEN, IDC_SIJI_AVERAGEN_LABEL, byTwoN, r->m_dAverageNInput);

    const bool cons = r->m_nConsolidationCheck != 0;
    for (int id : {IDC_SIJI_CONS_GROUP, IDC_SIJI_CONS_LABEL1, IDC_SIJI_CONS_LABEL2, IDC_SIJI_CONS_LOAD,
                   IDC_SIJI_CONS_SIGN, IDC_SIJI_CONS_LIMIT})
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(cons);
    if (cons) {
        ShowValue(IDC_SIJI_CONS_LOAD, e.m_dConsolidationLoad, 999999999.0, "%6.2f");
        ShowValue(IDC_SIJI_CONS_LIMIT, e.m_dConsolidationLimit, 999999999.0, "%6.2f");
        // A load greater than the limit shows ＞, and OnCtlColor paints the load red in that case.
        SetDlgItemText(IDC_SIJI_CONS_SIGN, e.m_dConsolidationLoad > e.m_dConsolidationLimit ? "＞" : "≦");
    }
    OnCtlColor();
}

void CSiji::OnCtlColor() {
    const CDesignRecord* r = m_pRecord;
    if (r == nullptr)
        return;
    // The notes are repainted blue each time. The consolidation load turns red when it exceeds the
    // limit and blue otherwise.
    for (int id : kNoteIds)
        if (CWnd* w = GetDlgItem(id))
            w->SetTextColor(kBlue);
    if (r->m_nConsolidationCheck != 0)
        if (CWnd* w = GetDlgItem(IDC_SIJI_CONS_LOAD))
            w->SetTextColor(m_pCalc->m_dConsolidationLoad > m_pCalc->m_dConsolidationLimit ? kRed : kBlue);
}

// Returning false leaves the default face. Only enabled controls of the value list get white, so
// disabled values keep the dialog's own colour.
bool CSiji::GetControlFaceColor(const CWnd& control, COLORREF* color) const {
    // Every value of the result list that shows a value lies on white.
    const int id = control.GetDlgCtrlID();
    if (!control.IsWindowEnabled() ||
        std::find(std::begin(kValueIds), std::end(kValueIds), id) == std::end(kValueIds))
        return false;
    *color = kWhite;
    return true;
}

// ---- The grid of the pull-out layers

void CSiji::ShowPullCohesion(long row) {
    // Grid rows start at 1 and layer indices at 0.
    const int k = static_cast<int>(row) - 1;
    const CDesignRecord* r = m_pRecord;
    const double N = m_pCalc->m_PullLayers.m_aN[k];
    const double c = m_aPullCohesion[k];
    // A negative cohesion is always shown as "---". Otherwise it is shown for cohesive layers, for
    // layers with N below 5, or in a different-length design.
    const bool shown = c >= 0.0 && (m_pull.soilClass[k] != 0 || N < 5.0 || r->m_nLengthMode == 1);
    // The aligned writes move the current cell: no move rule may turn them away, and the cell
    // being edited stays current.
    const int filling = m_bFilling;
    m_bFilling = 1;
    const long currentRow = m_grid.GetRow();
    const long currentCol = m_grid.GetCol();
    if (shown) {
        m_grid.SetCellValueInRange(row, 4, c, 0.0, 999.99, "%3.2f", "");
        m_grid.SetCellAlignment(row, 4, flexAlignRightCenter);
    } else {
        m_grid.SetCellTextAligned(row, 4, "---", flexAlignCenterCenter);
    }
    m_grid.SetRow(currentRow);
    m_grid.SetCol(currentCol);
    m_bFilling = filling;
}

void CSiji::ShowGridFriction(long row) {
    const int k = static_cast<int>(row) - 1;
    const CSijiCalc& e = *m_pCalc;
    CKuiGrid& g = m_grid;
    // Column 5 holds the friction intensity, limited to 0..99999.99. Columns 6 to 9 hold the state
    // values with an unbounded range, so any sign is shown.
    g.SetCellValueInRange(row, 5, e.m_aPullFriction[k], 0.0, 99999.99, "%5.2f", "");
    g.SetCellValueInRange(row, 6, e.m_aPullRows[k][0], -1e300, 1e300, "%5.2f", "");
    // The liquefaction and level 2 columns are written only while they are visible, as set up in
    // OnInitDialog.
    if (LiqShown())
        g.SetCellValueInRange(row, 7, e.m_aPullRows[k][1], -1e300, 1e300, "%5.2f", "");
    if (LiqShown() && Level2()) {
        g.SetCellValueInRange(row, 8, e.m_aPullRows[k][2], -1e300, 1e300, "%5.2f", "");
        g.SetCellValueInRange(row, 9, e.m_aPullRows[k][3], -1e300, 1e300, "%5.2f", "");
    }
}

void CSiji::ShowGridRow(long row) {
    const int k = static_cast<int>(row) - 1;
    const CSijiCalc& e = *m_pCalc;
    const LayerTable& t = e.m_PullLayers;
    CKuiGrid& g = m_grid;
    // The thickness is the next layer's top minus this layer's top, so the depth table holds one
    // more boundary than there are layers. For example, tops at 2.0 and 3.5 with a factor of 1
    // give 1.500.
    g.SetCellValueInRange(row, 1, (t.m_aDepth[k + 1] - t.m_aDepth[k]) * e.m_dLengthFactor, 0.0, 99.999,
                          "%2.3f", "");
    g.SetTextMatrix(row, 2, SijiSoilName(m_pull.soilType[k]));
    g.SetCellValueInRange(row, 3, t.m_aN[k], 0.0, 999.99, "%3.2f", "");
    ShowPullCohesion(row);
    ShowGridFriction(row);
}

// Data rows are written from the engine. Rows beyond the layer count are emptied and greyed.
void CSiji::FillGrid() {
    const int filling = m_bFilling;
    m_bFilling = 1;
    CKuiGrid& g = m_grid;
    const int n = DataRows();
    for (long row = 1; row < kGridRows; ++row) {
        if (row <= n) {
            for (long c = 1; c < kGridCols; ++c)
                g.SetCellBackColor(row, c, 0);
            ShowGridRow(row);
        } else {
            for (long c = 1; c < kGridCols; ++c) {
                g.SetTextMatrix(row, c, "");
                g.SetCellBackColor(row, c, kGrey);
            }
        }
    }
    m_bFilling = filling;
}

bool CSiji::EditableCell(long row, long col) const {
    // Nothing is editable in a different-length design or outside the data rows.
    if (m_pRecord->m_nLengthMode == 1 || row < 1 || row > DataRows())
        return false;
    // The average N of any data row is editable. The cohesion is editable only where that row's N
    // is below 5.
    if (col == 3)
        return true;
    return col == 4 && m_pCalc->m_PullLayers.m_aN[row - 1] < 5.0;
}

void CSiji::OnGridBeforeEdit(long row, long col, bool* cancel) {
    const CDesignRecord* r = m_pRecord;
    // N edits are also refused under method 5 when m_nBetaFriction is 0.
    if (!EditableCell(row, col) || (col == 3 && r->m_nMethod == 5 && r->m_nBetaFriction == 0))
        *cancel = true;
}

// Outside filling, the current cell may move only to an N cell or to a cohesion cell whose N is
// below 5. This check does not look at the length mode.
void CSiji::OnGridBeforeCellChange(long, long, long newRow, long newCol, bool* cancel) {
    if (m_bFilling)
        return;
    const bool dataRow = newRow >= 1 && newRow <= DataRows();
    const bool target =
        dataRow && (newCol == 3 || (newCol == 4 && m_pCalc->m_PullLayers.m_aN[newRow - 1] < 5.0));
    if (!target)
        *cancel = true;
}

// m_bEditArmed is cleared by Enter in OnGridKeyDown. The move that Enter causes therefore lands
// without opening an editor, and arming is restored for the next move.
void CSiji::OnGridCellChanged() {
    if (m_bFilling)
        return;
    const bool editable = EditableCell(m_grid.GetRow(), m_grid.GetCol());
    m_grid.SetEditable(m_bEditArmed && editable ? flexEDKbdMouse : flexEDNone);
    m_bEditArmed = 1;
}

// A click opens editing at once on an editable cell, whatever the arming.
void CSiji::OnGridClick() {
    if (EditableCell(m_grid.GetRow(), m_grid.GetCol()))
        m_grid.SetEditable(flexEDKbdMouse);
}

void CSiji::OnGridKeyDown(short* key, short shift) {
    const long row = m_grid.GetRow();
    const long col = m_grid.GetCol();
    // On a cell that cannot be edited, every key is swallowed and editing is turned off.
    if (!EditableCell(row, col)) {
        m_grid.SetEditable(flexEDNone);
        *key = 0;
        return;
    }
    m_grid.SetEditable(flexEDKbdMouse);
    // Enter becomes a down-arrow move, except on the last data row, where it is swallowed.
    if (*key == VK_RETURN) {
        m_bEditArmed = 0;
        if (row >= DataRows()) {
            *key = 0;
            return;
        }
        *key = VK_DOWN;
    }
    // The grid has one header row; the filter counts data rows below two.
    if (!m_grid.FilterNavigationKey(*key, shift, DataRows() + 1))
        *key = 0;
}

// Editing is turned off at each keypress in the editor, so a cell reached after the edit does not
// open by itself.
void CSiji::OnGridKeyPress(long row, long col, short* key) {
    m_grid.SetEditable(flexEDNone);
    if (col == 2)
        return;
    const short k = *key;
    if (k == VK_RETURN) {
        // Enter moves from N to the cohesion of the same row, and from the cohesion to the soil
        // column of the next row.
        if (col == 3) {
            m_grid.SetCol(4);
        } else if (col == 4) {
            m_grid.SetRow(row + 1);
            m_grid.SetCol(2);
        }
        return;
    }
    // Only digits, backspace, the decimal point and an exponent letter pass. A minus sign is
    // refused, matching the 0 lower bound of the reads in OnGridAfterEdit.
    if ((k >= '0' && k <= '9') || k == VK_BACK || k == '.' || k == 'e' || k == 'E')
        return;
    *key = 0;
}

// Takes an edited N or cohesion back into the engine and the dialog's cohesion array, then
// recalculates.
void CSiji::OnGridAfterEdit(long row, long col) {
    if (m_bFilling || !EditableCell(row, col))
        return;
    CSijiCalc& e = *m_pCalc;
    const int k = static_cast<int>(row) - 1;
    const bool sandy = m_pull.soilClass[k] == 0;
    if (col == 3) {
        double N = e.m_PullLayers.m_aN[k];
        const double before = N;
        // A value that fails to read beeps. N then holds whatever GetCellValue left in it.
        if (!m_grid.GetCellValue(row, col, DoubleField(&N), 0.0, 999.0, "%3.2f"))
            MessageBeep();
        // An emptied cell keeps the layer's value.
        if (!IsEntered(N)) {
            N = before;
            m_grid.SetCellValueInRange(row, col, N, 0.0, 999.99, "%3.2f", "");
        }
        e.m_PullLayers.m_aN[k] = N;
        // A sandy layer whose N reaches 5 loses its cohesion, because its cohesion cell is no
        // longer editable. ShowPullCohesion then shows "---" for it.
        if (sandy && N >= 5.0)
            m_aPullCohesion[k] = 0.0;
        ShowPullCohesion(row);
        // Only a changed N is passed on to the other tables and the ground period. An unchanged N
        // still recomputes the frictions and capacities.
        RecalculateAfterGridEdit(k, N != before);
        return;
    }
    // Cohesion is taken for cohesive layers, or for sandy layers with N below 5.
    if (col == 4 && (!sandy || e.m_PullLayers.m_aN[k] < 5.0)) {
        double c = m_aPullCohesion[k];
        const double before = c;
        if (!m_grid.GetCellValue(row, col, DoubleField(&c), 0.0, 999.0, "%3.2f"))
            MessageBeep();
        if (!IsEntered(c)) {
            c = before;
            m_grid.SetCellValueInRange(row, col, c, 0.0, 999.99, "%3.2f", "");
        }
        m_aPullCohesion[k] = c;
        RecalculateAfterGridEdit(k, false);
    }
}

// Recomputes everything that depends on a pull-out layer's N or cohesion, in order: the layer
// tables, the stability layers, kH, the frictions, and then the capacities. It finishes by
// storing, showing and reporting the results.
void CSiji::RecalculateAfterGridEdit(int layer, bool nChanged) {
    CDesignRecord* r = m_pRecord;
    CSijiCalc& e = *m_pCalc;
    const bool si = r->m_nUnitSI != 0;
    const double N = e.m_PullLayers.m_aN[layer];
    const double top = e.m_PullLayers.m_aDepth[layer];

    if (nChanged) {
        // The same layer of the other tables (by its top depth) takes the N.
        const int j = LayerWithTop(e.m_PushLayers, top);
        if (j >= 0)
            e.m_PushLayers.m_aN[j] = N;
        if (int i = LayerWithTop(e.m_KhLayers, top); i >= 0)
            e.m_KhLayers.m_aN[i] = N;
        // Under E0 method 4, the stratum whose top and thickness both equal the push-in layer
        // takes an E0 estimated from the new N. For example, strata 2, 3 and 4 thick have tops at
        // 0, 2 and 5, so a push-in layer with top 2 and thickness 3 updates the second stratum.
        if (j >= 0 && r->m_nE0Method == 4) {
            // The stratum of the push-in layer, when the layer is the whole stratum.
            const double pushTop = e.m_PushLayers.m_aDepth[j];
            const double thick = e.m_PushLayers.m_aDepth[j + 1] - pushTop;
            double stratumTop = 0.0;
            for (int i = 0; i < std::clamp<int>(r->m_nStrataCount, 0, 30); ++i) {
                const double t = r->m_aStrata[i].dThickness;
                if (Near(stratumTop, pushTop) && Near(t, thick)) {
                    r->m_aStrata[i].dE0 = E0FromN(N, si);
                    break;
                }
                stratumTop += t;
            }
        }
        if (r->m_dSeismicBaseDepth != 0.0) {
            LayerTable& s = e.m_SeismicLayers;
            const int i = LayerWithTop(s, top);
            // The seismic layer takes the N only when its thickness also equals the push-in
            // layer's thickness.
            if (i >= 0 && j >= 0 &&
                Near(s.m_aDepth[i + 1] - s.m_aDepth[i],
                     e.m_PushLayers.m_aDepth[j + 1] - e.m_PushLayers.m_aDepth[j]))
                s.m_aN[i] = N;
            SijiLayerAttributes sa;
            AttributesFor(s, &sa);
            // The ground period is recomputed from the soil class of the seismic layers. Without a
            // seismic base depth it is set to 0, which ShowResults treats as no ground type.
            e.m_dGroundPeriod = e.GroundPeriod(sa.soilClass);
        } else {
            e.m_dGroundPeriod = 0.0;
        }
    }

    // The stability layers along the pile, split at the neutral point as the push-in layers are,
    // so that every stability layer finds the push-in layer it takes its N from.
    SijiLayerAttributes kept;
    // BuildLayerTable leaves the stability layers' attributes in the engine. The engine's current
    // attributes are saved before it and restored after, while m_stability keeps the new ones.
    kept.Take(e);
    // The stability table starts at the footing depth plus the projection times the cosine of the
    // angle. For example, 2.0 + 0.5 × 1 gives 2.5.
    const double zs = r->m_dFootingDepth + r->m_dProjection * e.m_dCosAngle;
    const bool stabilityBuilt = e.BuildLayerTable(zs, e.m_dTipDepth, 1, 0, e.m_StabilityLayers) == 0;
    m_stability.Take(e);
    kept.Put(e);
    if (stabilityBuilt) {
        LayerTable& st = e.m_StabilityLayers;
        for (int i = 0; i < st.m_nCount; ++i)
            if (int j = LayerWithTop(e.m_PushLayers, st.m_aDepth[i]); j >= 0)
                st.m_aN[i] = e.m_PushLayers.m_aN[j];
        // The group index is passed only for a different-length design. Otherwise -1 is passed.
        TransferLayersToStability(r->m_nLengthMode == 1 ? r->m_nCurGroup : -1, 1);
    }

    // kH, the push-in friction and the pull-out friction, each on its own table's layers.
    SijiLayerAttributes a;
    // The kH layers' attributes are loaded before kH is computed for both directions. A failed
    // direction has all three of its kH values set to 0.
    AttributesFor(e.m_KhLayers, &a);
    a.Put(e);
    for (int d = 0; d < 2; ++d)
        if (e.HorizontalSubgradeReaction(d, &e.m_aBeta[d], &e.m_aBH[d], &e.m_aE0[d], &e.m_aKh[d],
                                         &e.m_aKhSeismicLiq[d], &e.m_aKhSeismic[d]) != 0)
            e.m_aKh[d] = e.m_aKhSeismic[d] = e.m_aKhSeismicLiq[d] = 0.0;
    // The push-in and pull-out attributes are loaded in turn before each friction calculation. The
    // pull-out copy takes the dialog's edited cohesions.
    m_push.Put(e);
    e.SkinFrictionPushIn();
    a = m_pull;
    std::memcpy(a.cohesion, m_aPullCohesion, sizeof a.cohesion);
    a.Put(e);
    if (r->m_nPileKind == kPileSteelPipe && r->m_nMethod == 7)
        e.PullOutRotaryPile();
    else
        e.SkinFrictionPullOut();
    // Only the edited row's friction cells are rewritten here.
    ShowGridFriction(layer + 1);

    // The capacities are recomputed from the engine's m_dQd after the frictions, because
    // ShowResults reads them through the record.
    e.AllowableCapacity(e.m_dQd);
    StoreGroupResults();
    ShowResults();
    DesignEdited();
}

// ---- Pile-kind No. and tip N

void CSiji::Recalculate() {
    CDesignRecord* r = m_pRecord;
    CSijiCalc& e = *m_pCalc;
    const int g = std::clamp<int>(r->m_nCurGroup, 0, kMaxGroups - 1);
    if (e.SetPileStrata(r->m_nLengthMode == 1 ? g : -1) != 0) {
        AfxMessageBox(e.m_szCalcError, MB_OK | MB_ICONWARNING);
        return;
    }
    // This is tested before SelectPile, so only a design whose N inputs were in use takes the
    // selected group's stored tip and average N.
    const bool given = IsEntered(r->m_dTipNInput) || IsEntered(r->m_dAverageNInput);
    SelectPile(g, 1);
    if (given) {
        r->m_dTipNInput = r->m_aGroupTipN[g];
        r->m_dAverageNInput = r->m_aGroupAverageN[g];
    }
    const int calculated = e.Calculate();
    // The tables are taken only from a successful calculation. On failure the message is shown and
    // the grid and results keep their previous contents.
    if (calculated == 0)
        TakeTables();
    e.SetPileStrata(-1);
    if (calculated != 0) {
        AfxMessageBox(e.m_szCalcError, MB_OK | MB_ICONWARNING);
        return;
    }
    // The grid is refilled under the filling flag, and the current cell is cleared.
    m_bFilling = 1;
    FillGrid();
    m_grid.SetRow(-1);
    m_grid.SetCol(-1);
    m_bFilling = 0;
    ShowResults();
}

void CSiji::OnPileKindChange() {
    CComboBox* combo = GetDlgItemAs<CComboBox>(IDC_SIJI_PILENO);
    const int sel = combo != nullptr ? combo->GetCurSel() : -1;
    // An empty selection or an index beyond the groups changes nothing.
    if (sel < 0 || sel >= kMaxGroups)
        return;
    m_pRecord->m_nCurGroup = static_cast<int16_t>(sel);
    Recalculate();
}

void CSiji::OnTipNKillFocus() {
    CDesignRecord* r = m_pRecord;
    CWnd* edit = GetDlgItem(IDC_SIJI_TIPN);
    const int g = std::clamp<int>(r->m_nCurGroup, 0, kMaxGroups - 1);
    // The entry is read within 0..99.999 into the record. Only when ReadEditValue returns true is
    // the value stored for the current group, followed by a recalculation, a store of the group
    // results and a report of the change.
    if (ReadEditValue(edit, ZEKO_FIELD(r->m_dTipNInput), 99.999, 0.0, "%2.3f", "")) {
        r->m_aGroupTipN[g] = r->m_dTipNInput;
        Recalculate();
        StoreGroupResults();
        DesignEdited();
    }
    // The edit is right-aligned again after each focus loss, because OnEditSetFocus left-aligns it
    // for typing.
    SetEditRightAligned(edit);
}

// Works the same as the tip N edit, but for the 4D average N and its per-group store.
void CSiji::OnAverageNKillFocus() {
    CDesignRecord* r = m_pRecord;
    CWnd* edit = GetDlgItem(IDC_SIJI_AVERAGEN);
    const int g = std::clamp<int>(r->m_nCurGroup, 0, kMaxGroups - 1);
    if (ReadEditValue(edit, ZEKO_FIELD(r->m_dAverageNInput), 99.999, 0.0, "%2.3f", "")) {
        r->m_aGroupAverageN[g] = r->m_dAverageNInput;
        Recalculate();
        StoreGroupResults();
        DesignEdited();
    }
    SetEditRightAligned(edit);
}

void CSiji::OnEditSetFocus() {
    CWnd* focus = GetFocus();
    if (focus != nullptr &&
        (focus->GetDlgCtrlID() == IDC_SIJI_TIPN || focus->GetDlgCtrlID() == IDC_SIJI_AVERAGEN))
        SetEditLeftAligned(focus);
}

// Numeric filtering applies only while one of the two N edits has the focus.
void CSiji::OnNumericUpdate() {
    CWnd* focus = GetFocus();
    if (focus != nullptr &&
        (focus->GetDlgCtrlID() == IDC_SIJI_TIPN || focus->GetDlgCtrlID() == IDC_SIJI_AVERAGEN))
        FilterNumericEdit(dynamic_cast<CEdit*>(focus));
}

} // namespace zeko
