// The section calculation dialog: construction with the offer to take back saved results,
// the preparation from the stability results, and the two grids (load cases with their extreme
// pile-head values and the load-state code of each case; the piles of the current case).
#include "calc/section/danmen/danmen.hpp"

#include "calc/stability/antei.hpp"
#include "engine/group_analysis.hpp"
#include "input/framework/edit_helpers.hpp"
#include "platform/services.hpp"
#include "platform/text.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

namespace zeko {

namespace {

constexpr COLORREF kBlue = 0xFF0000;
constexpr COLORREF kGrey = 0xC0C0C0;
constexpr COLORREF kInactiveGrey = 0xE0E0E0;
constexpr COLORREF kWhite = 0xFFFFFF;
// The case grid has two fixed heading rows, the second of zero height, followed by rows 2 to 51,
// which SetupGrids numbers 1 to 50 in column 0.
constexpr long kCaseRows = 52;
constexpr long kCaseCols = 11;
// Rows 2 to 31 of the pile grid are the 30 pile rows of the single layout. The grouped layout can
// enlarge the grid in SetupGrids.
constexpr long kPileRows = 32;
constexpr long kPileCols = 9;

// Shown by the constructor only when the result store holds saved results. Yes takes them back
// through TakeBackResults.
constexpr const char* kTakeBackQuestion =
    "前回の計算結果が保存されています。\r\n計算結果を反映させますか？\n\r\n"
    "－－－－－－－－－－＜注意＞－－－－－－－－－－\r\n"
    "「はい」を選択すると計算結果データが重複して保存されますので\r\n"
    "入力データを変更した場合は、「いいえ」を選択してください。";

// The load-state names of codes 0..7, and the list of column 6 (codes 1..7).
constexpr const char* kStateNames[8] = {"その他",  "常時",   "温度時",    "風時",
                                        "温度+風", "衝突時", "LV1地震時", "LV1+温度"};

// Codes outside 0..7, such as 9 from a file, give an empty name instead of reading past the table.
const char* StateName(int code) {
    return code >= 0 && code <= 7 ? kStateNames[code] : "";
}

// Builds "|name1|...|name7|" for the combo of column 6. List index 0 is code 1, which is why
// OnCaseGridAfterEdit stores the chosen index plus one.
std::string StateList() {
    std::string list = "|";
    for (int code = 1; code <= 7; ++code)
        list += std::string(kStateNames[code]) + "|";
    return list;
}

// "橋軸", "直角" (retaining wall: "断面", "延長"): the direction word without "方向".
const char* DirectionWord(const CDesignRecord* r, int direction) {
    // Structure 1 switches to the wall words. Any direction other than 1 or 2 gives an empty cell.
    const bool wall = r->m_nStructure == 1;
    if (direction == 1)
        return wall ? "断面" : "橋軸";
    if (direction == 2)
        return wall ? "延長" : "直角";
    return "";
}

// True for values at or below kNotEntered. It is also true for NaN, since the comparison is false.
bool Unset(double v) {
    return !(v > kNotEntered);
}

// Two decimals in a field six wide, so 3.14159 reads " 3.14".
std::string Fixed2(double v) {
    return FormatDouble("%6.2f", v);
}

} // namespace

// Built once and shared by every dialog. 全ケース is hidden and disabled but still inside the
// selection button range of the message map. The two pairs of fixed/hinged labels are switched by
// OnInitDialog according to the layout.
const DialogTemplate& DanmenDialogTemplate() {
    using namespace dlg;
    static const DialogTemplate t{
        IDD_DANMEN,
        "",
        {0, 0, 353, 374},
        "ＭＳ Ｐゴシック",
        9,
        {
            Static(-1, "《荷重ケース選択》", {6, 6, 90, 10}),
            Button(IDC_DANMEN_SINGLE_CALC, "単独計算", {100, 3, 50, 14}),
            GroupBox(IDC_DANMEN_AUTO_GROUP, "自動選択", {156, 1, 191, 24}),
            Button(IDC_DANMEN_ALL_CASES, "全ケース", {160, 8, 34, 13}).Hidden().Disabled(),
            Button(IDC_DANMEN_NMAX, "Nmax", {162, 10, 42, 13}),
            Button(IDC_DANMEN_NMIN, "Nmin", {208, 10, 42, 13}),
            Button(IDC_DANMEN_DISCARD, "破棄", {254, 10, 42, 13}),
            Button(IDC_DANMEN_DISCARD_ALL, "全て破棄", {300, 10, 44, 13}),
            Grid(IDC_DANMEN_CASE_GRID, {6, 28, 341, 149}),
            Static(IDC_DANMEN_NOTE, "部材の割増は、部材割増係数の入力にて判断します。", {6, 180, 250, 10}),
            GroupBox(IDC_DANMEN_KIND_GROUP, "", {6, 191, 200, 22}),
            Static(IDC_DANMEN_KIND_LABEL, "どの杭種で設計しますか 杭種No", {12, 201, 120, 10}),
            ComboBox(IDC_DANMEN_KIND_NO, {136, 199, 40, 80}),
            Static(-1, "《設計対象杭選択》", {6, 218, 90, 10}),
            Static(IDC_DANMEN_FIXED_LABEL, "杭頭剛結", {40, 230, 180, 10}).Center(),
            Static(IDC_DANMEN_HINGED_LABEL, "杭頭ヒンジ", {222, 230, 120, 10}).Center(),
            Static(IDC_DANMEN_FIXED_LABEL_GROUPED, "杭頭剛結", {86, 230, 150, 10}).Center(),
            Static(IDC_DANMEN_HINGED_LABEL_GROUPED, "杭頭ヒンジ", {238, 230, 104, 10}).Center(),
            Grid(IDC_DANMEN_PILE_GRID, {6, 241, 341, 110}),
            Button(IDC_DANMEN_PILE_CONST, "杭定数", {240, 356, 50, 14}).Hidden(),
            Button(IDC_DANMEN_STRESS_CALC, "応力度計算", {295, 356, 52, 14}),
        },
    };
    return t;
}

// Built once on first use and chained to CDialog's map. A BN_CLICKED from any id from
// IDC_DANMEN_ALL_CASES through IDC_DANMEN_DISCARD_ALL goes to OnAutoSelect, so those ids must stay
// contiguous.
const MessageMap* CDanmen::ClassMessageMap() {
    static const MessageMap map =
        MessageMapBuilder<CDanmen>(CDialog::ClassMessageMap())
            .Command(IDC_DANMEN_SINGLE_CALC, &CDanmen::OnSingleCalc)
            .Control(CBN_SELCHANGE, IDC_DANMEN_KIND_NO, &CDanmen::OnSelchangeKindNo)
            .Command(ID_DANMEN_CLOSE, &CDanmen::OnCancel)
            .Command(ID_DANMEN_SAVE, &CDanmen::OnSaveResults)
            .Command(IDC_DANMEN_STRESS_CALC, &CDanmen::OnStressCalc)
            .Message(WM_DANMEN_CALC_RESULT, &CDanmen::OnCalcResult)
            .ControlRange(BN_CLICKED, IDC_DANMEN_ALL_CASES, IDC_DANMEN_DISCARD_ALL, &CDanmen::OnAutoSelect)
            .GridClick(IDC_DANMEN_CASE_GRID, &CDanmen::OnCaseGridClick)
            .GridBeforeEdit(IDC_DANMEN_CASE_GRID, &CDanmen::OnCaseGridBeforeEdit)
            .GridAfterEdit(IDC_DANMEN_CASE_GRID, &CDanmen::OnCaseGridAfterEdit)
            .GridRowColChange(IDC_DANMEN_CASE_GRID, &CDanmen::OnCaseGridRowColChange)
            .GridKeyDown(IDC_DANMEN_CASE_GRID, &CDanmen::OnCaseGridKeyDown)
            .GridKeyPressEdit(IDC_DANMEN_CASE_GRID, &CDanmen::OnCaseGridKeyPressEdit)
            .GridBeforeRowColChange(IDC_DANMEN_PILE_GRID, &CDanmen::OnPileGridBeforeRowColChange)
            .GridClick(IDC_DANMEN_PILE_GRID, &CDanmen::OnPileGridClick)
            .Build();
    return &map;
}

const MessageMap* CDanmen::GetMessageMap() const {
    return ClassMessageMap();
}

// The calculation object is owned by the dialog. The store may be null, in which case nothing is
// offered for take-back.
CDanmen::CDanmen(CDesignRecord* record, CCalcResultStore* store)
    : CDialog(IDD_DANMEN), m_pCalc(std::make_unique<CDanmenCalc>(record)), m_pRecord(record),
      m_pStore(store) {
    SetTemplate(&DanmenDialogTemplate());
    // Return moves on like Tab, also from 単独計算, 応力度計算 and the selection buttons, which
    // it does not press; the grids keep their own Enter.
    SetReturnMovesFocus(true);
    // Every kind starts with one default cutoff block. A take-back may replace it.
    for (auto& rows : m_aCutoffRows)
        rows.assign(1, PileConstantBlock{});
    // The question is asked only when m_bSaved is exactly 1. m_bRestored, set on Yes, is later
    // passed to BuildCaseTable in Init.
    if (store != nullptr && store->m_bSaved == 1) {
        const int answer = AfxMessageBox(kTakeBackQuestion, MB_YESNO | MB_ICONQUESTION, "結果反映");
        // No leaves the design's ring input as it is: the dialog's own ring results start
        // empty anyway, and the engineer's input must not vanish unasked.
        if (answer == IDYES) {
            m_bRestored = 1;
            TakeBackResults(*store);
        }
    }
    // Runs after any take-back, so the section values are computed from the restored state.
    if (record != nullptr)
        record->CalcSteelPipeSections();
    // Cleared so that grid events are handled from now on.
    m_bFilling = 0;
}

CDanmen::~CDanmen() = default;

// Copies the per-kind settings, stress results, pile constants and flags. Head forces are taken
// back only without stability results, because Init then fills every case from the stability
// tables instead.
void CDanmen::TakeBackResults(const CCalcResultStore& s) {
    const bool results = HasStabilityResults();
    CDanmenCalc& e = *m_pCalc;
    for (int i = 0; i < kDanmenKinds; ++i) {
        m_aCheckSettings[i] = s.m_aCheckSettings[i];
        m_aStressResults[i].Copy(s.m_aStressResults[i]);
        m_aPileConst[i] = s.m_aPileConstA[i];
        m_aLowerPileConst[i] = s.m_aPileConstB[i];
        m_aThirdPileConst[i] = s.m_aPileConstC[i];
        m_aCutoffRows[i] = s.m_aCutoffRows[i];
        m_aScFlag1[i] = s.m_aKindInts[0][i];
        m_aScLowerIsPhc[i] = s.m_aKindInts[1][i];
        m_aScFlag3[i] = s.m_aKindInts[2][i];
        m_aScFlag4[i] = s.m_aKindInts[3][i];
        m_aRebarCheckDone[i] = s.m_aKindInts[4][i];
        // The stored forces go into the manual slot kManualCase. That slot is used by
        // LoadCasePiles for a case number that maps outside the stored cases.
        if (!results) {
            e.m_aHeadForces[kManualCase][i] = s.m_aHeadForces[i];
            std::copy(std::begin(s.m_aHeadCaseRows[i]), std::end(s.m_aHeadCaseRows[i]),
                      e.m_aGridForces[kManualCase][i]);
            // The stored row names are copied bytewise into the case pile info. The assertion
            // keeps the two blocks the same size.
            static_assert(sizeof(CasePileInfo) == sizeof(s.m_aHeadRowNames[i]));
            std::memcpy(&e.m_aCasePileInfo[kManualCase][i], s.m_aHeadRowNames[i], sizeof(CasePileInfo));
        }
    }
    // The row count comes from a file: a count outside the 30 rows takes none.
    if (!results)
        e.m_nManualPiles =
            static_cast<int16_t>(s.m_nHeadRows >= 0 && s.m_nHeadRows <= kDanmenPiles ? s.m_nHeadRows : 0);
    // Selection states and orders are stored per case and pile. The sent order starts equal to the
    // taken-back order.
    std::memcpy(m_aSelState, s.m_aSelectA, sizeof m_aSelState);
    std::memcpy(m_aSelOrder, s.m_aSelectB, sizeof m_aSelOrder);
    std::memcpy(m_aSelOrderSent, s.m_aSelectB, sizeof m_aSelOrderSent);
    // The numbers come back as they were saved; the count follows them, so that the limit
    // counts the selections that exist.
    m_nSelCount = CountSelections();
}

// The frame is recorded before the window exists, so later handlers can reach it.
bool CDanmen::Create(CWnd* frame) {
    m_pFrame = frame;
    return CDialog::Create(frame);
}

// A null text clears the status line instead of passing null on.
void CDanmen::SetStatusText(const char* text) {
    GetServices().SetStatusText(text != nullptr ? text : "");
}

// A nonzero m_nAnteiDone on the record decides most branches below: the case grid, the
// auto-selection buttons and where head forces come from.
bool CDanmen::HasStabilityResults() const {
    return m_pRecord != nullptr && m_pRecord->m_nAnteiDone != 0;
}

// One kind when the length mode is 0. Otherwise it is the row count across the slope direction,
// clamped to 0..kDanmenKinds. The unary plus brings both fields to int for std::clamp.
int CDanmen::KindCount() const {
    const CDesignRecord* r = m_pRecord;
    if (r == nullptr)
        return 0;
    if (r->m_nLengthMode == 0)
        return 1;
    const int rows = r->m_nSlopeDir != 0 ? +r->m_nRowsPerp : +r->m_nRowsAxis;
    return std::clamp(rows, 0, kDanmenKinds);
}

// Grouped means the length mode is on and the current case is not the manual one.
bool CDanmen::IsGroupedLayout() const {
    return m_pRecord != nullptr && m_pRecord->m_nLengthMode != 0 && m_pCalc->m_nCase != kManualCase;
}

// With stability results the direction comes from the case's check-case entry; without them it
// comes from the record's own case list. An index or entry out of range gives 0.
int CDanmen::CaseDirection(int i) const {
    const CDesignRecord* r = m_pRecord;
    if (i < 0 || i >= kManualCase)
        return 0;
    if (HasStabilityResults()) {
        const int e = r->m_aCaseEntry[i];
        if (e < 0 || e >= kManualCase)
            return 0;
        return r->m_aCheckCases[e].m_nDirection;
    }
    return r->m_aCases[i].m_nDirection;
}

// Aligned when the slope direction matches the load direction: slope 0 with direction 1, or slope
// 1 with direction 2. Then the pile's row index is the kind and its column the position; otherwise
// the two swap.
void CDanmen::KindAndPosition(int k, int direction, int* kind, int* position) const {
    const CDesignRecord* r = m_pRecord;
    const CDanmenCalc& e = *m_pCalc;
    const bool aligned = (r->m_nSlopeDir == 0 && direction == 1) || (r->m_nSlopeDir == 1 && direction == 2);
    *kind = aligned ? e.m_aPileRow[k] : e.m_aPileCol[k];
    *position = aligned ? e.m_aPileCol[k] : e.m_aPileRow[k];
}

// m_nCurGroup is set even for an out-of-range g. The max with 1 lets kind 0 through when KindCount
// is 0. Layers are copied only for counts 1..30.
void CDanmen::MakeKindCurrent(int g) {
    CDesignRecord* r = m_pRecord;
    r->m_nCurGroup = static_cast<int16_t>(g);
    if (g < 0 || g >= std::max(KindCount(), 1))
        return;
    CopyGroupPileToCurrent(r, g);
    const int layers = r->m_aPileLayers[g].nLayers;
    if (layers >= 1 && layers <= 30)
        CopyGroupLayersToCurrent(r, g, layers);
}

// Type 5 cancels the dialog and type 3 returns the report's result. Only type 1 with a record
// prepares the data; other types return 0.
int CDanmen::Init(int type, CWnd* caller, CDesignRecord* record, CAntei* antei) {
    (void)caller;
    m_pRecord = record;
    m_pCalc->m_pRecord = record;
    m_pCalc->m_pRec = record;
    if (type == 5) {
        CDialog::OnCancel();
        return 0;
    }
    if (type == 3)
        return WriteReport();
    if (type != 1 || record == nullptr)
        return 0;
    CDesignRecord* r = record;
    CDanmenCalc& e = *m_pCalc;
    // Set before the status check, so a failing run is still marked as run.
    r->m_nCalcRun = 1;
    // Status 1 stops the preparation with -1 after showing the message.
    if (e.m_nStatus == 1) {
        SetStatusText("軸直角バネ定数が作成できません");
        return -1;
    }
    if (HasStabilityResults()) {
        m_pAntei = antei;
        if (antei != nullptr)
            antei->EvaluateExtremes(0);
        // Cases beyond kManualCase are ignored, so the manual slot is never overwritten here.
        const int cases = std::clamp<int>(r->m_nCases, 0, kManualCase);
        for (int i = 0; i < cases; ++i) {
            // An entry from a file outside the 50 stored cases leaves the case without forces.
            const int entry = r->m_aCaseEntry[i];
            if (entry < 0 || entry >= kManualCase)
                continue;
            std::copy(std::begin(r->m_aReactionTable[entry]), std::end(r->m_aReactionTable[entry]),
                      e.m_aHeadForces[i]);
            // Copies the entry's whole result block for the grid into the case's slot.
            std::memcpy(e.m_aGridForces[i], r->m_aResultGrid[entry], sizeof e.m_aGridForces[i]);
            if (antei != nullptr) {
                const CKuiCalc& a = antei->m_KuiCalc;
                e.m_dMaxPN[i] = a.m_dMaxPN[entry];
                e.m_dMinPN[i] = a.m_dMinPN[entry];
                e.m_dMaxHeadM[i] = a.m_dMaxHeadM[entry];
                e.m_dMaxBodyM[i] = a.m_dMaxBodyM[entry];
            }
        }
        // Without the stability object the extremes are computed by the calculation itself, by one
        // of two routines depending on the length mode.
        if (antei == nullptr) {
            if (r->m_nLengthMode == 1)
                e.CheckReactions(1);
            else
                e.FindExtremeReactions(1, &e.m_aHeadForces[0][0]);
        }
        // Receives the take-back choice made in the constructor.
        r->BuildCaseTable(m_bRestored);
        // The case is reset, then LoadCasePiles without a refresh sets it from m_dCurCaseNo. No
        // grid is filled here.
        e.m_nCase = -1;
        LoadCasePiles(0);
    } else {
        m_dCurCaseNo = 0;
    }
    m_nCurKind = 0;
    const int kinds = KindCount();
    // A kind is 1 (active) when below KindCount and 0 otherwise. In length mode 0 every entry is
    // -1.
    for (int i = 0; i < kDanmenKinds; ++i)
        m_aKindActive[i] = static_cast<short>(r->m_nLengthMode != 0 ? (i < kinds ? 1 : 0) : -1);
    MakeKindCurrent(m_nCurKind);
    return 0;
}

// OK, as sent by Enter, moves focus to the next control instead of closing the dialog.
void CDanmen::OnOK() {
    NextDlgCtrl();
}

void CDanmen::OnCtlColor() {
    if (CWnd* note = GetDlgItem(IDC_DANMEN_NOTE))
        note->SetTextColor(kBlue);
}

CComboBox* CDanmen::KindCombo() const {
    return GetDlgItemAs<CComboBox>(IDC_DANMEN_KIND_NO);
}

// The kind combo shows only in the grouped layout. It lists 1 to KindCount and selects the first
// kind.
void CDanmen::ShowKindChoice() {
    const bool shown = m_pRecord->m_nLengthMode != 0 && m_pCalc->m_nCase != kManualCase;
    for (int id : {IDC_DANMEN_KIND_NO, IDC_DANMEN_KIND_LABEL, IDC_DANMEN_KIND_GROUP})
        if (CWnd* w = GetDlgItem(id))
            w->ShowWindow(shown);
    if (!shown)
        return;
    if (CComboBox* combo = KindCombo()) {
        combo->ResetContent();
        const int kinds = KindCount();
        for (int i = 0; i < kinds; ++i)
            combo->AddString(FormatInt("%d", i + 1));
        combo->SetCurSel(0);
    }
}

// The grids are subclassed before any setup call uses them. Without a record the dialog opens with
// empty grids.
bool CDanmen::OnInitDialog() {
    CDialog::OnInitDialog();
    SubclassDlgItem(IDC_DANMEN_CASE_GRID, m_gridCases);
    SubclassDlgItem(IDC_DANMEN_PILE_GRID, m_gridPiles);
    OnCtlColor();
    if (m_pRecord == nullptr)
        return true;
    SetupGrids();
    ShowKindChoice();
    const bool grouped = m_pRecord->m_nLengthMode != 0;
    for (int id : {IDC_DANMEN_FIXED_LABEL_GROUPED, IDC_DANMEN_HINGED_LABEL_GROUPED})
        if (CWnd* w = GetDlgItem(id))
            w->ShowWindow(grouped);
    for (int id : {IDC_DANMEN_FIXED_LABEL, IDC_DANMEN_HINGED_LABEL})
        if (CWnd* w = GetDlgItem(id))
            w->ShowWindow(!grouped);
    // Fills the headings, case 1 and both grids before the branch below adjusts them.
    SetupResultGrids();
    if (HasStabilityResults()) {
        if (CWnd* w = GetDlgItem(IDC_DANMEN_SINGLE_CALC))
            w->EnableWindow(false);
    } else {
        // Without stability results the automatic selection has no cases to pick from, so its
        // buttons are disabled.
        for (int id : {IDC_DANMEN_NMAX, IDC_DANMEN_NMIN, IDC_DANMEN_DISCARD, IDC_DANMEN_DISCARD_ALL,
                       IDC_DANMEN_AUTO_GROUP})
            if (CWnd* w = GetDlgItem(id))
                w->EnableWindow(false);
        // Case number 0 gives index -1 in LoadCasePiles, which falls to the manual slot filled by
        // a take-back. Its piles are shown at once.
        m_dCurCaseNo = 0;
        LoadCasePiles(1);
    }
    // Selecting row 2 and handling it as a click loads case 1's piles when stability results
    // exist.
    m_gridCases.SetRow(2);
    OnCaseGridClick();
    return true;
}

// m_bFilling keeps OnCaseGridRowColChange from switching editing while cells are set.
void CDanmen::SetupGrids() {
    const CDesignRecord* r = m_pRecord;
    m_bFilling = 1;
    CKuiGrid& c = m_gridCases;
    c.SetGridSize(kCaseRows, kCaseCols);
    c.SetFixedRows(2);
    c.SetFixedCols(1);
    c.SetRowHeight(0, 460);
    // Row 1 and, through the widths, column 1 have size zero, so they are hidden in both grids.
    c.SetRowHeight(1, 0);
    for (long row = 2; row < kCaseRows; ++row)
        c.SetCellInt(row, 0, static_cast<int>(row - 1), "%2d", 0);
    static const char* const kCaseHeads[kCaseCols] = {"No",
                                                      "",
                                                      "荷重\n方向",
                                                      "荷重状態\n",
                                                      "浮力\n",
                                                      "液状化\n",
                                                      "部材割\n増係数",
                                                      "押込み力\n(tf)",
                                                      "引抜き力\n(tf)",
                                                      "Ｍ 杭頭\n(tfm)",
                                                      "Ｍ 地中\n(tfm)"};
    static const int kCaseWidths[kCaseCols] = {420, 0, 600, 1470, 500, 650, 1100, 1100, 1100, 1100, 1100};
    for (long col = 0; col < kCaseCols; ++col) {
        c.SetTextMatrix(0, col, kCaseHeads[col]);
        c.SetColWidth(col, kCaseWidths[col]);
        c.SetFixedAlignment(col, flexAlignCenterCenter);
    }
    for (long col : {0, 2, 3, 4, 5})
        c.SetColAlignment(col, flexAlignCenterCenter);
    c.SetOption(103, 0);
    c.SetOption(61, 1);
    // The case grid takes input only with stability results.
    c.EnableWindow(HasStabilityResults());

    CKuiGrid& p = m_gridPiles;
    const bool grouped = IsGroupedLayout();
    long rows = kPileRows;
    // Grouped grids grow past 32 rows only when more than 29 piles exist. For example, 5 by 7
    // gives 35 piles and 37 rows, capped at kDanmenPiles squared plus two.
    if (grouped) {
        const int product = r->m_nRowsAxis * r->m_nRowsPerp;
        if (product > 29)
            rows = std::min(product, kDanmenPiles * kDanmenPiles) + 2;
    }
    p.SetGridSize(rows, kPileCols);
    p.SetFixedRows(2);
    p.SetFixedCols(1);
    p.SetRowHeight(0, 460);
    p.SetRowHeight(1, 0);
    // Only the single layout numbers its rows here. Grouped rows get row-column labels in
    // FillPileGrid.
    if (!grouped)
        for (long row = 2; row < kPileRows; ++row)
            p.SetCellInt(row, 0, static_cast<int>(row - 1), "%2d", 0);
    static const char* const kPileHeads[kPileCols] = {"No",
                                                      "",
                                                      "",
                                                      "",
                                                      "杭軸方向力\n(tf)",
                                                      "Ｍ 杭頭\n(tf･m)",
                                                      "Ｍ 地中\n(tf･m)",
                                                      "杭軸方向力\n(tf)",
                                                      "Ｍ 地中\n(tf･m)"};
    static const int kSingleWidths[kPileCols] = {690, 0, 0, 0, 1540, 1540, 1540, 1560, 1560};
    // The grouped widths show columns 2 and 3 for the kind number and pile length; the single
    // widths hide them.
    static const int kGroupedWidths[kPileCols] = {690, 0, 480, 900, 1260, 1260, 1260, 1300, 1300};
    for (long col = 0; col < kPileCols; ++col) {
        p.SetTextMatrix(0, col, kPileHeads[col]);
        p.SetColWidth(col, grouped ? kGroupedWidths[col] : kSingleWidths[col]);
        p.SetFixedAlignment(col, flexAlignCenterCenter);
    }
    if (grouped) {
        p.SetTextMatrix(0, 2, "杭種\nNo");
        p.SetTextMatrix(0, 3, "杭長\n(m)");
    }
    p.SetColAlignment(0, flexAlignCenterCenter);
    p.SetOption(103, 0);
    p.SetOption(61, 1);
    m_bFilling = 0;
}

// Needs SetupGrids to have sized the case grid; otherwise nothing is filled.
void CDanmen::SetupResultGrids() {
    if (m_pRecord == nullptr || m_gridCases.GetRows() < kCaseRows)
        return;
    // The values are held in SI units: the headings say so whatever the unit system.
    m_gridCases.SetTextMatrix(0, 7, "押込み力\n(kN)");
    m_gridCases.SetTextMatrix(0, 8, "引抜き力\n(kN)");
    m_gridCases.SetTextMatrix(0, 9, "Ｍ 杭頭\n(kN･m)");
    m_gridCases.SetTextMatrix(0, 10, "Ｍ 地中\n(kN･m)");
    m_gridPiles.SetTextMatrix(0, 4, "杭軸方向力\n(kN)");
    m_gridPiles.SetTextMatrix(0, 5, "Ｍ 杭頭\n(kN･m)");
    m_gridPiles.SetTextMatrix(0, 6, "Ｍ 地中\n(kN･m)");
    m_gridPiles.SetTextMatrix(0, 7, "杭軸方向力\n(kN)");
    m_gridPiles.SetTextMatrix(0, 8, "Ｍ 地中\n(kN･m)");
    // Case 1 is loaded without a refresh, and then both grids are filled once.
    m_dCurCaseNo = 1;
    LoadCasePiles(0);
    FillCaseGrid();
    FillPileGrid();
}

// Each case i goes to row i+2 and is read through its check-case entry. An entry out of range
// leaves its row empty.
void CDanmen::FillCaseGrid() {
    const CDesignRecord* r = m_pRecord;
    const CDanmenCalc& e = *m_pCalc;
    CKuiGrid& g = m_gridCases;
    m_bFilling = 1;
    const int cases = std::clamp<int>(r->m_nCases, 0, kManualCase);
    if (HasStabilityResults()) {
        for (int i = 0; i < cases; ++i) {
            const long row = i + 2;
            const int entry = r->m_aCaseEntry[i];
            if (entry < 0 || entry >= kManualCase)
                continue;
            const CheckCase& cc = r->m_aCheckCases[entry];
            g.SetTextMatrix(row, 2, DirectionWord(r, cc.m_nDirection));
            std::string name = ToUtf8(FieldText(r->m_aCaseCodes[i].m_szName));
            // Particular stored names are replaced. Kinds 6 and 7 always show their fixed name
            // whatever was stored.
            if (name == "レベル1地")
                name = "レベル1地震";
            if (cc.m_nKind == 6)
                name = "LV1地震+温度";
            else if (cc.m_nKind == 7)
                name = "温度+風";
            g.SetTextMatrix(row, 3, name);
            g.SetTextMatrix(row, 4, cc.m_nBuoyancy == 0 ? "無し" : (cc.m_nBuoyancy == 1 ? "有り" : ""));
            // The liquefaction cell reads "---" when the record ignores liquefaction only, or when
            // m_nKhSet is below 2.
            if (r->m_nLiqIgnoredOnly != 0 || cc.m_nKhSet < 2)
                g.SetTextMatrix(row, 5, "---");
            else
                g.SetTextMatrix(row, 5, cc.m_nLiquefaction != 0 ? "考慮" : "無視");
            g.SetTextMatrix(row, 6, StateName(r->m_aCaseCodes[i].m_nCode));
            g.SetCellValue(row, 7, e.m_dMaxPN[i], "%6.2f", kNotEntered);
            g.SetCellValue(row, 8, e.m_dMinPN[i], "%6.2f", kNotEntered);
            // Moments are shown as absolute values; the axial forces keep their sign.
            g.SetCellValue(row, 9, std::fabs(e.m_dMaxHeadM[i]), "%6.2f", kNotEntered);
            g.SetCellValue(row, 10, std::fabs(e.m_dMaxBodyM[i]), "%6.2f", kNotEntered);
        }
    }
    // Rows past the last case are greyed, or every row without stability results. With 12 cases,
    // rows 14 to 51 turn grey; with 50 cases nothing does.
    const int greyFrom = HasStabilityResults() ? cases : 0;
    if (greyFrom < kManualCase)
        g.SetCell(CellProperty::BackColor, greyFrom + 2, 2, kCaseRows - 1, kCaseCols - 1,
                  static_cast<long>(kGrey));
    g.SetRow(-1);
    g.SetCol(-1);
    m_bFilling = 0;
}

// An unset case number empties the pile list, and nothing else changes.
void CDanmen::LoadCasePiles(int refresh) {
    CDanmenCalc& e = *m_pCalc;
    const CDesignRecord* r = m_pRecord;
    if (Unset(m_dCurCaseNo)) {
        e.m_nPileCount = 0;
        return;
    }
    // Case numbers are 1-based: 1 gives index 0. Numbers below 1 or above kManualCase+1 fall to
    // the manual slot; for example, 0 becomes -1 and then kManualCase.
    int c = static_cast<int>(m_dCurCaseNo - 1.0);
    if (c < 0 || c > kManualCase)
        c = kManualCase;
    e.m_nCase = c;
    int direction = 0;
    if (c == kManualCase) {
        e.m_nPileCount = std::clamp<int>(e.m_nManualPiles, 0, kDanmenPiles);
    } else {
        direction = CaseDirection(c);
        // Direction 1 counts the axis rows; any other direction, 0 included, counts the
        // perpendicular rows.
        const int n = direction == 1 ? +r->m_nRowsAxis : +r->m_nRowsPerp;
        e.m_nPileCount = std::clamp(n, 0, kDanmenPiles);
    }
    e.m_nPileListCount = 0;
    // The grouped pile list is built only for a stored case. A nonzero return from
    // ListPilePositions leaves the list empty.
    if (r->m_nLengthMode != 0 && c != kManualCase) {
        short count = 0;
        if (e.ListPilePositions(static_cast<short>(c), static_cast<short>(direction), e.m_aPileRow,
                                e.m_aPileCol, &count) == 0)
            e.m_nPileListCount = count;
    }
    if (refresh == 1)
        FillPileGrid();
}

// Columns 4 to 6 hold the fixed-head values and 7 to 8 the hinged ones. Head fix 2 shows dashes in
// the fixed columns.
void CDanmen::FillPileRow(long row, const PileHeadForces& c) {
    CKuiGrid& g = m_gridPiles;
    const CDanmenCalc& e = *m_pCalc;
    if (m_pRecord->m_nHeadFix == 2) {
        for (long col = 4; col <= 6; ++col)
            g.SetCellTextAligned(row, col, "-----", flexAlignCenterCenter);
    } else {
        // An axial force not computed reads as no force, "0.00"; the other columns stay empty.
        g.SetTextMatrix(row, 4, Fixed2(Unset(c.d[0]) ? 0.0 : c.d[0]));
        // A head moment stored as 1e-20 (a hinged calculation's zero) shows as 0.00.
        g.SetTextMatrix(row, 5, Unset(c.d[2]) ? std::string() : Fixed2(c.d[2] == 1e-20 ? 0.0 : c.d[2]));
        g.SetTextMatrix(row, 6, Unset(c.d[3]) || c.d[3] == 0.0 ? std::string() : Fixed2(c.d[3]));
    }
    // Head mode 1 shows the fixed axial force d[0] as the hinged one too; otherwise d[4] is shown.
    const double hingedN = e.m_nHeadMode == 1 ? c.d[0] : c.d[4];
    g.SetTextMatrix(row, 7, Unset(hingedN) ? std::string() : Fixed2(hingedN));
    // A zero moment in the ground shows as an empty cell, not 0.00.
    g.SetTextMatrix(row, 8, Unset(c.d[6]) || c.d[6] == 0.0 ? std::string() : Fixed2(c.d[6]));
}

// An invalid case or an unsized grid leaves the grid untouched. The flag is saved and restored
// because other fill routines call this while they are filling.
void CDanmen::FillPileGrid() {
    CDanmenCalc& e = *m_pCalc;
    const CDesignRecord* r = m_pRecord;
    const int c = e.m_nCase;
    if (r == nullptr || c < 0 || c > kManualCase)
        return;
    CKuiGrid& g = m_gridPiles;
    const long rows = g.GetRows();
    if (rows < kPileRows)
        return;
    const int saved = m_bFilling;
    m_bFilling = 1;
    g.Clear(1, 1);
    for (long row = 1; row <= 30; ++row)
        g.SetTextMatrix(row, 0, "");
    // Every data cell is reset to white with black text before the rows are written and
    // highlighted again.
    g.SetCell(CellProperty::BackColor, 2, 2, rows - 1, 8, static_cast<long>(kWhite));
    g.SetCell(CellProperty::ForeColor, 2, 2, rows - 1, 8, 0);
    auto highlight = [&](long row) {
        g.SetRow(row);
        g.ToggleRowHighlight();
    };
    long next = 2;
    // Only listed piles of the current kind get rows. m_aRowPile maps each grid row back to its
    // list index, and the label is the 1-based row-column pair, such as 2-3.
    if (IsGroupedLayout()) {
        const int direction = CaseDirection(c);
        g.SetTextMatrix(0, 0, direction == 1 ? "No\n軸-直" : "No\n直-軸");
        const int listed = std::clamp<int>(e.m_nPileListCount, 0, kDanmenSelPiles);
        for (int k = 0; k < listed && next < rows; ++k) {
            int kind = 0, position = 0;
            KindAndPosition(k, direction, &kind, &position);
            if (kind != m_nCurKind || kind < 0 || kind >= kDanmenKinds || position < 0 ||
                position >= kDanmenPiles)
                continue;
            const long row = next++;
            m_aRowPile[row] = static_cast<short>(k);
            g.SetTextMatrix(
                row, 0, FormatInt("%d", e.m_aPileRow[k] + 1) + "-" + FormatInt("%d", e.m_aPileCol[k] + 1));
            g.SetTextMatrix(row, 2, FormatDouble("%2.f", kind + 1.0));
            g.SetTextMatrix(row, 3, FormatDouble("%6.3f", r->m_aPileLength[kind]));
            FillPileRow(row, e.m_aGridForces[c][kind][position]);
            // An inactive kind is greyed and its piles are deselected for this case.
            if (m_aKindActive[kind] == 0) {
                g.SetCell(CellProperty::BackColor, row, 2, row, 8, static_cast<long>(kInactiveGrey));
                m_aSelState[c][k] = 0;
            }
            if (m_aSelState[c][k] > 0)
                highlight(row);
        }
    } else {
        // One row per pile from the case's head forces. For example, 4 piles fill rows 2 to 5.
        const int n = std::clamp(e.m_nPileCount, 0, kDanmenPiles);
        for (int i = 0; i < n; ++i) {
            const long row = next++;
            g.SetCellInt(row, 0, i + 1, "%2d", 0);
            FillPileRow(row, e.m_aHeadForces[c][i]);
            if (m_aSelState[c][i] > 0)
                highlight(row);
        }
    }
    // Rows without a pile are grey to the end of the grid.
    if (next < rows)
        g.SetCell(CellProperty::BackColor, next, 2, rows - 1, 8, static_cast<long>(kGrey));
    g.SetRow(0);
    g.SetCol(-1);
    m_bFilling = saved;
}

// Only case rows with stability results respond. The case number is the row minus 1, so row 2 is
// case 1.
void CDanmen::OnCaseGridClick() {
    if (!HasStabilityResults())
        return;
    const long row = m_gridCases.GetRow();
    const int cases = std::clamp<int>(m_pRecord->m_nCases, 0, kManualCase);
    if (row < 2 || row > cases + 1)
        return;
    m_dCurCaseNo = static_cast<double>(row - 1);
    CDanmenCalc& e = *m_pCalc;
    // For PHC piles with cutoff 2 the forces along the pile are tabulated for the clicked case.
    // The absolute head moment and shear at its first point are kept; a failure shows the
    // calculation's error text.
    if (m_pRecord->m_nPileKind == kPilePhc && m_pRecord->m_nCutoff == 2) {
        e.m_nCase = static_cast<int>(row - 2);
        if (e.TabulateForcesAlongPile(&e.m_dMmaxDepthA, &e.m_dMmaxDepthB)) {
            e.m_dHeadMomentAbs = std::fabs(e.m_aMomentA[0]);
            e.m_dHeadShearAbs = std::fabs(e.m_aShearA[0]);
        } else {
            SetStatusText(e.m_szCalcError);
        }
    }
    // LoadCasePiles sets the same index again, since row-2 equals the case number minus 1.
    LoadCasePiles(1);
}

// Only column 6 of a case row with stability results can be edited; any other cell cancels the
// edit.
void CDanmen::OnCaseGridBeforeEdit(long row, long col, bool* cancel) {
    const int cases = std::clamp<int>(m_pRecord->m_nCases, 0, kManualCase);
    if (!HasStabilityResults() || col != 6 || row < 2 || row > cases + 1) {
        *cancel = true;
        return;
    }
    m_gridCases.SetComboList(StateList());
}

// List index 0 to 6 maps to code 1 to 7; index 2, for example, stores code 3. The document is
// marked modified only when the code changes. Editing is switched off again after any edit.
void CDanmen::OnCaseGridAfterEdit(long row, long col) {
    CKuiGrid& g = m_gridCases;
    const int cases = std::clamp<int>(m_pRecord->m_nCases, 0, kManualCase);
    if (col == 6 && row >= 2 && row <= cases + 1) {
        const long chosen = g.GetComboIndex();
        CaseCode& code = m_pRecord->m_aCaseCodes[row - 2];
        if (chosen >= 0 && chosen < 7 && code.m_nCode != chosen + 1) {
            code.m_nCode = static_cast<int16_t>(chosen + 1);
            MarkActiveDocumentModified();
        }
        g.SetTextMatrix(row, 6, StateName(code.m_nCode));
    }
    g.SetEditable(flexEDNone);
}

// Ignored while a fill routine is running. Otherwise keyboard and mouse editing is allowed only on
// column 6 of a case row.
void CDanmen::OnCaseGridRowColChange() {
    if (m_bFilling)
        return;
    CKuiGrid& g = m_gridCases;
    const int cases = std::clamp<int>(m_pRecord->m_nCases, 0, kManualCase);
    const long row = g.GetRow();
    g.SetEditable(g.GetCol() == 6 && row >= 2 && row <= cases + 1 ? flexEDKbdMouse : flexEDNone);
}

// Enter becomes a move to the right. A key that FilterNavigationKey rejects for the current case
// count is swallowed.
void CDanmen::OnCaseGridKeyDown(short* key, short shift) {
    if (*key == VK_RETURN)
        *key = VK_RIGHT;
    const int cases = std::clamp<int>(m_pRecord->m_nCases, 0, kManualCase);
    if (!m_gridCases.FilterNavigationKey(*key, shift, cases))
        *key = 0;
}

// Typed keys are discarded in every column but 3, so column 6 changes only through the list.
void CDanmen::OnCaseGridKeyPressEdit(long, long col, short* key) {
    // The value comes from the list only.
    if (col != 3)
        *key = 0;
}

// Ignored while filling or in length mode 0. A selection outside the kinds is dropped. Otherwise
// the kind becomes current on the record and the pile grid shows only its piles.
void CDanmen::OnSelchangeKindNo() {
    if (m_bFilling || m_pRecord->m_nLengthMode == 0)
        return;
    const CComboBox* combo = KindCombo();
    const int sel = combo != nullptr ? combo->GetCurSel() : -1;
    if (sel < 0 || sel >= KindCount())
        return;
    m_nCurKind = static_cast<short>(sel);
    MakeKindCurrent(sel);
    FillPileGrid();
}

} // namespace zeko
