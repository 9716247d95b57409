// The pile-head calculation object: its two templates, construction with the take-over of the
// stored results, the preparation of a calculation (allowables, case copies, extremes, position
// list), the dispatch of the current check and the set-up of the dialog.
#include "calc/pilehead/kuihed.hpp"

#include "platform/services.hpp"
#include "platform/text.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zeko {

namespace {

// The controls both templates share: captions, result grids, bar edits, notes.
void AddCommonControls(std::vector<ControlTemplate>& c, int resultTop) {
    using namespace dlg;
    // The caption and the result caption start with empty text; only the unit label's text is set
    // later in this code, by OnInitDialog.
    c.push_back(Static(IDC_KUIHED_CAPTION, "", {6, 4, 300, 20}));
    // The result caption follows resultTop and sits 12 units above the grids: 300 in the case
    // template (312 - 12), 250 in the manual one (262 - 12).
    c.push_back(Static(IDC_KUIHED_RESULT_CAPTION, "", {6, resultTop - 12, 300, 10}));
    // Six result grids, ids GRID0 to GRID0 + 5, all share one rectangle and are created hidden.
    for (int i = 0; i < 6; ++i) {
        // Grids 1 and 5 are 407 wide and the other four 400, all inside the 410-wide column that
        // starts at x 6.
        const int w = (i == 1 || i == 5) ? 407 : 400;
        c.push_back(Grid(IDC_KUIHED_RESULT_GRID0 + i, {6, resultTop, w, 130}).Hidden());
    }
    // The notes start 4 units below the 130-high grids. With resultTop 312 they sit at 446, 458
    // and 470, and the last one ends at 490 inside the 496-high dialog. With 262 they sit at 396,
    // 408 and 420, ending at 440 inside 446.
    const int y = resultTop + 134;
    c.push_back(Static(IDC_KUIHED_HINT, "", {6, y, 410, 10}));
    c.push_back(Static(IDC_KUIHED_FIXITY_NOTE,
                       "※杭結合条件「固定・ヒンジ」の場合は「固定」の反力で設計します。",
                       {6, y + 12, 410, 10}));
    c.push_back(Static(IDC_KUIHED_SAVE_NOTE,
                       "※ 【保存】ボタンによりデータは保持されます。\n"
                       "    杭選択を修正される場合は、【破棄】ボタンを押して、再度【保存】してください。",
                       {6, y + 24, 410, 20}));
    // The bars of the virtual section (check 4, method B).
    const int x = 424;
    c.push_back(Static(IDC_KUIHED_KIND_LABEL, "杭種番号", {x, 44, 50, 10}).Hidden());
    c.push_back(ComboBox(IDC_KUIHED_KIND_COMBO, {x + 70, 42, 40, 80}).Hidden());
    c.push_back(Static(4620, "1段目鉄筋径　D", {x, 62, 66, 10}).Hidden());
    c.push_back(Edit(IDC_KUIHED_BAR1_DIA, {x + 70, 60, 40, 12}).Right().Hidden());
    c.push_back(Static(4621, "1段目本数", {x, 78, 66, 10}).Hidden());
    c.push_back(Edit(IDC_KUIHED_BAR1_COUNT, {x + 70, 76, 40, 12}).Right().Hidden());
    c.push_back(Static(4625, "本", {x + 114, 78, 14, 10}).Hidden());
    c.push_back(Static(4622, "2段目鉄筋径　D", {x, 94, 66, 10}).Hidden());
    c.push_back(Edit(IDC_KUIHED_BAR2_DIA, {x + 70, 92, 40, 12}).Right().Hidden());
    c.push_back(Static(4623, "2段目本数", {x, 110, 66, 10}).Hidden());
    c.push_back(Edit(IDC_KUIHED_BAR2_COUNT, {x + 70, 108, 40, 12}).Right().Hidden());
    c.push_back(Static(4627, "本", {x + 114, 110, 14, 10}).Hidden());
    c.push_back(Static(4624, "必要定着長", {x, 126, 66, 10}).Hidden());
    // The anchor-length edit is created disabled as well as hidden, so the user cannot type into
    // it from this template.
    c.push_back(Edit(IDC_KUIHED_ANCHOR, {x + 70, 124, 40, 12}).Right().Hidden().Disabled());
    c.push_back(Static(IDC_KUIHED_UNIT, "", {x + 114, 126, 24, 10}).Hidden());
    c.push_back(Static(IDC_KUIHED_BAR_NOTE,
                       "杭種選択で反転表示されている杭種の\n使用鉄筋量を入力してください。",
                       {x, 142, 136, 20})
                    .Hidden());
    // The factor label and edit start hidden and disabled, yet the message map still handles the
    // edit's kill-focus.
    c.push_back(Static(IDC_KUIHED_FACTOR8_LABEL, "許容応力度の\n割り増し係数：", {x, 170, 66, 20})
                    .Hidden()
                    .Disabled());
    c.push_back(Edit(IDC_KUIHED_FACTOR8, {x + 70, 172, 40, 12}).Right().Hidden().Disabled());
}

// Both templates use this width; only their heights differ (496 and 446).
constexpr int kDialogWidth = 564;

} // namespace

// The template is built once, on the first call, by the lambda that initialises the function-local
// static; every later call returns the same object. It holds the case edit and grid, the pile edit
// and grid, a kind group with its grid nested inside, and two load-selection group boxes with four
// buttons. The common controls follow from y 312.
const DialogTemplate& KuiHedTemplate() {
    static const DialogTemplate t = [] {
        using namespace dlg;
        DialogTemplate d{IDD_KUIHED, "", {0, 0, kDialogWidth, 496}, "ＭＳ Ｐゴシック", 9, {}};
        auto& c = d.controls;
        c.push_back(Static(-1, "どのケースで設計しますか", {6, 30, 100, 10}));
        c.push_back(Edit(IDC_KUIHED_CASE, {110, 28, 30, 12}).Right());
        c.push_back(Grid(IDC_KUIHED_CASE_GRID, {6, 44, 410, 110}));
        c.push_back(Static(-1, "どの杭で設計しますか\n（最大50本まで）", {6, 158, 100, 18}));
        c.push_back(Edit(IDC_KUIHED_PILE, {110, 160, 30, 12}).Right());
        c.push_back(Grid(IDC_KUIHED_PILE_GRID, {6, 178, 250, 96}));
        c.push_back(GroupBox(IDC_KUIHED_KIND_GROUP, "杭種選択", {262, 174, 70, 80},
                             {Grid(IDC_KUIHED_KIND_GRID, {268, 184, 58, 66})}));
        c.push_back(GroupBox(IDC_KUIHED_AUTO_GROUP, "荷重選択", {338, 174, 78, 60}));
        // The second load-selection box shares the first box's origin but is 14 units taller (74
        // against 60), and it starts hidden.
        c.push_back(GroupBox(IDC_KUIHED_AUTO_GROUP_B, "荷重選択", {338, 174, 78, 74}).Hidden());
        // The four buttons stand 14 units apart, at y 186, 200, 214 and 228, and their text is
        // empty here.
        for (int i = 0; i < 4; ++i)
            c.push_back(Button(IDC_KUIHED_AUTO1 + i, "", {344, 186 + 14 * i, 66, 12}));
        c.push_back(
            Static(IDC_KUIHED_NUMBERING_NOTE,
                   "※ 杭番号は下記内容で表示しています。\n　　軸方向 ： 【軸-直】  直角方向 ： 【直-軸】",
                   {6, 278, 250, 18}));
        AddCommonControls(c, 312);
        return d;
    }();
    return t;
}

// The manual template replaces the case and pile selection with one manual-load grid and its 追加
// and 削除 buttons. It puts the common controls 50 units higher (262), which is why it is 446 high
// rather than 496.
const DialogTemplate& KuiHedManualTemplate() {
    static const DialogTemplate t = [] {
        using namespace dlg;
        DialogTemplate d{IDD_KUIHED_MANUAL, "", {0, 0, kDialogWidth, 446}, "ＭＳ Ｐゴシック", 9, {}};
        auto& c = d.controls;
        c.push_back(Grid(IDC_KUIHED_MANUAL_GRID, {6, 28, 410, 200}));
        c.push_back(Button(IDC_KUIHED_ADD, "追  加", {6, 232, 50, 14}));
        c.push_back(Button(IDC_KUIHED_DELETE, "削  除", {62, 232, 50, 14}));
        AddCommonControls(c, 262);
        return d;
    }();
    return t;
}

// One static map serves every dialog. The range entries depend on the numeric order of the ids:
// the EN_UPDATE entry reaches every control whose id lies from IDC_KUIHED_CASE to
// IDC_KUIHED_BAR2_COUNT. Handlers for grids missing from the current template simply never fire.
const MessageMap* CKuiHed::GetMessageMap() const {
    static const MessageMap map =
        MessageMapBuilder<CKuiHed>(CDialog::ClassMessageMap())
            .Command(ID_KUIHED_NEXT, &CKuiHed::NextStep)
            .Command(ID_KUIHED_PREV, &CKuiHed::PrevStep)
            .Command(ID_KUIHED_SAVE, &CKuiHed::OnSaveSelection)
            .Command(ID_KUIHED_DISCARD, &CKuiHed::OnDiscardSelection)
            .CommandRange(IDC_KUIHED_AUTO1, IDC_KUIHED_AUTO4, &CKuiHed::OnAutoSelect)
            .Command(IDC_KUIHED_ADD, &CKuiHed::OnAddManualRow)
            .Command(IDC_KUIHED_DELETE, &CKuiHed::OnDeleteManualRow)
            .Control(EN_KILLFOCUS, IDC_KUIHED_CASE, &CKuiHed::OnKillFocusCase)
            .Control(EN_KILLFOCUS, IDC_KUIHED_PILE, &CKuiHed::OnKillFocusPile)
            .Control(EN_KILLFOCUS, IDC_KUIHED_FACTOR8, &CKuiHed::OnKillFocusFactor8)
            .ControlRange(EN_KILLFOCUS, IDC_KUIHED_BAR1_DIA, IDC_KUIHED_BAR2_DIA, &CKuiHed::OnKillFocusBar)
            .ControlRange(EN_KILLFOCUS, IDC_KUIHED_BAR2_COUNT, IDC_KUIHED_BAR2_COUNT,
                          &CKuiHed::OnKillFocusBar)
            .ControlRange(EN_UPDATE, IDC_KUIHED_CASE, IDC_KUIHED_BAR2_COUNT, &CKuiHed::OnNumericEditUpdate)
            .Control(CBN_SELENDOK, IDC_KUIHED_KIND_COMBO, &CKuiHed::OnKindComboChange)
            .GridClick(IDC_KUIHED_CASE_GRID, &CKuiHed::SetDesignCase)
            .GridBeforeEdit(IDC_KUIHED_CASE_GRID, &CKuiHed::OnCaseGridBeforeEdit)
            .GridAfterEdit(IDC_KUIHED_CASE_GRID, &CKuiHed::OnCaseGridAfterEdit)
            .GridRowColChange(IDC_KUIHED_CASE_GRID, &CKuiHed::OnCaseGridCellChanged)
            .GridKeyDown(IDC_KUIHED_CASE_GRID, &CKuiHed::OnCaseGridKeyDown)
            .GridKeyPressEdit(IDC_KUIHED_CASE_GRID, &CKuiHed::OnCaseGridKeyPress)
            .GridBeforeRowColChange(IDC_KUIHED_PILE_GRID, &CKuiHed::OnPileGridBeforeMove)
            .GridClick(IDC_KUIHED_PILE_GRID, &CKuiHed::OnPileGridClick)
            .GridBeforeEdit(IDC_KUIHED_MANUAL_GRID, &CKuiHed::OnManualGridBeforeEdit)
            .GridAfterEdit(IDC_KUIHED_MANUAL_GRID, &CKuiHed::OnManualGridAfterEdit)
            .GridRowColChange(IDC_KUIHED_MANUAL_GRID, &CKuiHed::OnManualGridCellChanged)
            .GridKeyDown(IDC_KUIHED_MANUAL_GRID, &CKuiHed::OnManualGridKeyDown)
            .GridBeforeRowColChange(IDC_KUIHED_MANUAL_GRID, &CKuiHed::OnManualGridBeforeMove)
            .GridKeyPressEdit(IDC_KUIHED_MANUAL_GRID, &CKuiHed::OnManualGridKeyPress)
            .GridMouseDown(IDC_KUIHED_MANUAL_GRID, &CKuiHed::OnManualGridMouseDown)
            .GridBeforeRowColChange(IDC_KUIHED_KIND_GRID, &CKuiHed::OnKindGridBeforeMove)
            .GridClick(IDC_KUIHED_KIND_GRID, &CKuiHed::OnKindGridClick)
            .GridBeforeEdit(IDC_KUIHED_KIND_GRID, &CKuiHed::OnKindGridBeforeEdit)
            .GridBeforeRowColChange(2904, &CKuiHed::OnResultGridBeforeMove)
            .GridBeforeRowColChange(2905, &CKuiHed::OnResultGridBeforeMove)
            .GridBeforeRowColChange(2906, &CKuiHed::OnResultGridBeforeMove)
            .GridBeforeRowColChange(2907, &CKuiHed::OnResultGridBeforeMove)
            .GridBeforeRowColChange(2908, &CKuiHed::OnResultGridBeforeMove)
            .GridBeforeRowColChange(2909, &CKuiHed::OnResultGridBeforeMove)
            .Build();
    return &map;
}

// The constructor starts from the case template; CreateChild may swap it for the manual one. The
// nine row and force tables are owned here, zeroed by the trailing (), and freed in the
// destructor. With a null record only the defaults are set. Otherwise the record's check bits are
// cleared, and a stored block may be taken over if the user agrees and the block passes
// validation.
CKuiHed::CKuiHed(CDesignRecord* record) : CDialog(IDD_KUIHED), m_calc(record), m_pRecord(record) {
    SetTemplate(&KuiHedTemplate());
    // Return moves on like Tab, also from the selection buttons, 追加 and 削除, which it does
    // not press; the grids keep their own Enter.
    SetReturnMovesFocus(true);
    m_pPileForces = new double[kPositions][3]();
    m_pRowsCheck0 = new KuiHedDisplayRow[kRows]();
    m_pRowsCheck1 = new KuiHedDisplayRow[kRows]();
    m_pRowsCheck2 = new KuiHedDisplayRow[kRows]();
    m_pRowsCheck3 = new KuiHedDisplayRow[kRows]();
    m_pRowsPullOut = new KuiHedDisplayRow[kRows]();
    m_pRowsVirtualStress = new KuiHedDisplayRow[kRows]();
    m_pRowsVirtualYield = new KuiHedDisplayRow[kRows]();
    m_pManualRows = new ManualLoadRow[kRows]();
    // A value of -1 marks no case, no pile and no saved pile for each check.
    for (int c = 0; c < kChecks; ++c) {
        m_nCaseOfCheck[c] = -1;
        m_nPileOfCheck[c] = -1;
        for (int k = 0; k < kCases; ++k)
            std::fill(std::begin(m_nSavedPile[c][k]), std::end(m_nSavedPile[c][k]), short{-1});
    }
    // There are eight factors; index 6 is the one TakeOverStoredResults gives to rows of load
    // state 7.
    static constexpr double kFactors[8] = {1.00, 1.15, 1.25, 1.35, 1.50, 1.50, 1.65, 1.00};
    std::copy(std::begin(kFactors), std::end(kFactors), m_dIncreaseFactor);
    // The chained assignment marks all four bar values of each kind as not entered.
    for (int g = 0; g < kKinds; ++g)
        m_dKindBar1Dia[g] = m_dKindBar2Dia[g] = m_dKindBar1Count[g] = m_dKindBar2Count[g] = kNotEntered;
    if (record == nullptr)
        return;
    // RunCurrentCheck sets and clears one bit per check in this field, so it starts empty.
    record->m_nKuiHedChecks = 0;
    // Without the footing checks the dialog starts on HighestCheck, which is 3 or 4.
    m_nStep = record->m_bFootingChecks != 0 ? 0 : HighestCheck();

    const KuiHedResults& stored = record->m_KuiHedResults;
    // Only a block with m_bPresent exactly 1 is offered; any other value keeps the defaults.
    if (stored.m_bPresent != 1)
        return;
    const int answer = AfxMessageBox("前回の計算結果が保存されています。\r\n計算結果を反映させますか？\n\r\n"
                                     "－－－－－－－－－－＜注意＞－－－－－－－－－－\r\n"
                                     "「はい」を選択すると計算結果データが重複して保存されますので\r\n"
                                     "入力データを変更した場合は、「いいえ」を選択してください。",
                                     MB_YESNO, "結果反映");
    // Any answer but IDYES keeps the defaults, and m_bRestored stays 0.
    if (answer != IDYES)
        return;
    // The block is a file's bytes: a count or index beyond the tables it fills is refused.
    const char* fault = nullptr;
    // The block is validated before anything is copied, so a refused block leaves every member at
    // its default. The message names the first table that failed.
    if (!StoredResultsValid(stored, &fault)) {
        AfxMessageBox(std::string("保存されている計算結果が壊れているため、反映できません。\n（") + fault +
                          "）",
                      MB_OK | MB_ICONEXCLAMATION, "結果反映");
        return;
    }
    TakeOverStoredResults(stored);
}

// Each of the nine tables allocated with new[] in the constructor is released with the matching
// delete[].
CKuiHed::~CKuiHed() {
    delete[] m_pPileForces;
    delete[] m_pRowsCheck0;
    delete[] m_pRowsCheck1;
    delete[] m_pRowsCheck2;
    delete[] m_pRowsCheck3;
    delete[] m_pRowsPullOut;
    delete[] m_pRowsVirtualStress;
    delete[] m_pRowsVirtualYield;
    delete[] m_pManualRows;
}

namespace {

// This is true when a NUL byte lies within the first n bytes, so the field can be read as a C
// string without running past its end.
bool Terminated(const char* s, std::size_t n) {
    return std::memchr(s, 0, n) != nullptr;
}

} // namespace

// Checks run in a fixed order and stop at the first failure, whose Japanese name is written to
// fault when fault is not null. Load states and pile indices are checked only for the rows each
// check says are in use. Case names, saved piles and pile marks are checked over their whole
// tables, because TakeOverStoredResults copies the whole arrays.
bool CKuiHed::StoredResultsValid(const KuiHedResults& s, const char** fault) {
    auto fail = [&](const char* what) {
        if (fault != nullptr)
            *fault = what;
        return false;
    };
    // A position count of 0 passes; it then leaves the position loop below with nothing to check.
    if (s.m_nPosCount < 0 || s.m_nPosCount > kPositions)
        return fail("杭位置の数");
    for (int k = 0; k < s.m_nPosCount; ++k)
        if (s.m_nPosRow[k] < 0 || s.m_nPosRow[k] >= 30 || s.m_nPosCol[k] < 0 || s.m_nPosCol[k] >= 30)
            return fail("杭位置");
    // m_nKind may be -1, but no lower value.
    if (s.m_nKind < -1 || s.m_nKind >= kKinds)
        return fail("杭種番号");
    for (int c = 0; c < kChecks; ++c) {
        const int rows = s.m_nCheckRows[c];
        const int saved = s.m_nSavedCount[c];
        // Both the row count and the saved count may run from 0 to kRows inclusive, since they
        // count rows rather than index them.
        if (rows < 0 || rows > kRows || saved < 0 || saved > kRows)
            return fail("行数");
        for (int r = 0; r < rows; ++r) {
            if (s.m_nRowLoadState[c][r] < 1 || s.m_nRowLoadState[c][r] > 8)
                return fail("荷重状態");
            // A manual row keeps its own index (up to 49) where a pile keeps its place in its row.
            if (s.m_nRowPileI[c][r] < 0 || s.m_nRowPileI[c][r] >= 30 || s.m_nRowPileJ[c][r] < 0 ||
                s.m_nRowPileJ[c][r] >= kRows)
                return fail("杭の位置");
        }
        for (int r = 0; r < saved; ++r) {
            if (s.m_nSavedLoadState[c][r] < 1 || s.m_nSavedLoadState[c][r] > 8)
                return fail("荷重状態");
            if (s.m_nSavedPileI[c][r] < 0 || s.m_nSavedPileI[c][r] >= 30)
                return fail("杭の位置");
        }
        // Every slot is checked here, not only the rows in use.
        for (int r = 0; r < kRows; ++r)
            if (!Terminated(s.m_szRowCase[c][r], sizeof s.m_szRowCase[c][r]) ||
                !Terminated(s.m_szSavedCase[c][r], sizeof s.m_szSavedCase[c][r]))
                return fail("ケース名");
        for (int k = 0; k < kCases; ++k) {
            for (int r = 0; r < kRows; ++r)
                if (s.m_nSavedPile[c][k][r] < -1 || s.m_nSavedPile[c][k][r] >= kPositions)
                    return fail("保存された杭");
            for (int p = 0; p < kPositions; ++p)
                if (s.m_nPileMark[c][k][p] < -kPositions || s.m_nPileMark[c][k][p] > kPositions)
                    return fail("杭の選択");
        }
    }
    // The in-use flags must be exactly 0 or 1, the two values Init writes.
    for (int g = 0; g < kKinds; ++g)
        if (s.m_nKindInUse[g] != 0 && s.m_nKindInUse[g] != 1)
            return fail("杭種選択");
    return true;
}

// Stored tables are copied into the members with memcpy. Each size comes from the member array, so
// the stored and member arrays must match in size; the virtual values use the stored size instead.
// Setting m_bRestored makes Init keep the saved counts and makes OnInitDialog run the checks again
// from these rows.
void CKuiHed::TakeOverStoredResults(const KuiHedResults& s) {
    std::memcpy(m_dCheckValue1, s.m_dCheckValue1, sizeof m_dCheckValue1);
    std::memcpy(m_dCheckValue2, s.m_dCheckValue2, sizeof m_dCheckValue2);
    std::memcpy(m_dCheckValue3, s.m_dCheckValue3, sizeof m_dCheckValue3);
    std::memcpy(m_dCheckValue4, s.m_dCheckValue4, sizeof m_dCheckValue4);
    std::memcpy(m_dVirtualValues, s.m_dVirtualValues, sizeof s.m_dVirtualValues);
    std::memcpy(m_nPosRow, s.m_nPosRow, sizeof m_nPosRow);
    std::memcpy(m_nPosCol, s.m_nPosCol, sizeof m_nPosCol);
    m_nPosCount = s.m_nPosCount;
    std::memcpy(m_nSavedPile, s.m_nSavedPile, sizeof m_nSavedPile);
    std::memcpy(m_nSavedCount, s.m_nSavedCount, sizeof m_nSavedCount);
    std::memcpy(m_dSavedValue1, s.m_dSavedValue1, sizeof m_dSavedValue1);
    std::memcpy(m_dSavedValue2, s.m_dSavedValue2, sizeof m_dSavedValue2);
    std::memcpy(m_dSavedValue3, s.m_dSavedValue3, sizeof m_dSavedValue3);
    std::memcpy(m_dSavedValue4, s.m_dSavedValue4, sizeof m_dSavedValue4);
    std::memcpy(m_dSavedVirtualValues, s.m_dSavedVirtualValues, sizeof s.m_dSavedVirtualValues);
    // Values 23 to 29 of the saved rows live in the second reserved area (zeros in older files);
    // the working ones come back when the checks re-run.
    std::memcpy(&m_dSavedVirtualValues[KuiHedResults::kStoredVirtual][0], s.m_reserved2,
                sizeof(double) * (30 - KuiHedResults::kStoredVirtual) * kRows);
    std::memcpy(m_nSavedDir, s.m_nSavedDir, sizeof m_nSavedDir);
    std::memcpy(m_szSavedCase, s.m_szSavedCase, sizeof m_szSavedCase);
    std::memcpy(m_nSavedBuoyancy, s.m_nSavedBuoyancy, sizeof m_nSavedBuoyancy);
    std::memcpy(m_nSavedLiquefaction, s.m_nSavedLiquefaction, sizeof m_nSavedLiquefaction);
    std::memcpy(m_nSavedLoadState, s.m_nSavedLoadState, sizeof m_nSavedLoadState);
    std::memcpy(m_nSavedCaseCode, s.m_nSavedCaseCode, sizeof m_nSavedCaseCode);
    std::memcpy(m_dSavedFactor, s.m_dSavedFactor, sizeof m_dSavedFactor);
    std::memcpy(m_dSavedN, s.m_dSavedN, sizeof m_dSavedN);
    std::memcpy(m_dSavedH, s.m_dSavedH, sizeof m_dSavedH);
    std::memcpy(m_dSavedM, s.m_dSavedM, sizeof m_dSavedM);
    std::memcpy(m_nSavedPileI, s.m_nSavedPileI, sizeof m_nSavedPileI);
    std::memcpy(m_dKindBar1Dia, s.m_dKindBar1Dia, sizeof m_dKindBar1Dia);
    std::memcpy(m_dKindBar2Dia, s.m_dKindBar2Dia, sizeof m_dKindBar2Dia);
    std::memcpy(m_dKindBar1Count, s.m_dKindBar1Count, sizeof m_dKindBar1Count);
    std::memcpy(m_dKindBar2Count, s.m_dKindBar2Count, sizeof m_dKindBar2Count);
    std::memcpy(m_nPileMark, s.m_nPileMark, sizeof m_nPileMark);
    std::memcpy(m_nRowDir, s.m_nRowDir, sizeof m_nRowDir);
    std::memcpy(m_szRowCase, s.m_szRowCase, sizeof m_szRowCase);
    std::memcpy(m_nRowBuoyancy, s.m_nRowBuoyancy, sizeof m_nRowBuoyancy);
    std::memcpy(m_nRowLiquefaction, s.m_nRowLiquefaction, sizeof m_nRowLiquefaction);
    std::memcpy(m_nRowLoadState, s.m_nRowLoadState, sizeof m_nRowLoadState);
    std::memcpy(m_nRowCaseCode, s.m_nRowCaseCode, sizeof m_nRowCaseCode);
    std::memcpy(m_dRowFactor, s.m_dRowFactor, sizeof m_dRowFactor);
    std::memcpy(m_dRowN, s.m_dRowN, sizeof m_dRowN);
    std::memcpy(m_dRowH, s.m_dRowH, sizeof m_dRowH);
    std::memcpy(m_dRowM, s.m_dRowM, sizeof m_dRowM);
    std::memcpy(m_nRowPileI, s.m_nRowPileI, sizeof m_nRowPileI);
    std::memcpy(m_nRowPileJ, s.m_nRowPileJ, sizeof m_nRowPileJ);
    std::memcpy(m_dIncreaseFactor, s.m_dIncreaseFactor, sizeof m_dIncreaseFactor);
    std::memcpy(m_dAnchorLength, s.m_dAnchorLength, sizeof m_dAnchorLength);
    std::memcpy(m_dAnchorBarPerimeter, s.m_dAnchorBarPerimeter, sizeof m_dAnchorBarPerimeter);
    std::memcpy(m_dAnchorBarArea, s.m_dAnchorBarArea, sizeof m_dAnchorBarArea);
    std::memcpy(m_dAnchorMinLength, s.m_dAnchorMinLength, sizeof m_dAnchorMinLength);
    std::memcpy(m_nKindInUse, s.m_nKindInUse, sizeof m_nKindInUse);
    m_nKind = s.m_nKind;
    std::memcpy(m_nCheckRows, s.m_nCheckRows, sizeof m_nCheckRows);
    m_dBar1Dia = s.m_dBar1Dia;
    m_dBar2Dia = s.m_dBar2Dia;
    m_dBar1Count = s.m_dBar1Count;
    m_dBar2Count = s.m_dBar2Count;
    m_bRestored = 1;
    // Older versions stored no factor for LV1+温度.
    if (m_dIncreaseFactor[6] == 0.0)
        m_dIncreaseFactor[6] = 1.65;
    // Only the rows in use of each check are patched, and only those of load state 7 whose factor
    // is exactly 0.
    for (int c = 0; c < kChecks; ++c)
        for (int r = 0; r < m_nCheckRows[c]; ++r)
            if (m_nRowLoadState[c][r] == 7 && m_dRowFactor[c][r] == 0.0)
                m_dRowFactor[c][r] = m_dIncreaseFactor[6];
}

// The case template is used only when there is a record, it has cases, and m_dCaseNo is not 0.
// Init sets m_dCaseNo to 0 when the stability results are missing, so such a design always gets
// the manual template.
bool CKuiHed::CreateChild(CWnd* frame, int) {
    m_pFrame = frame;
    const bool cases = m_pRecord != nullptr && m_pRecord->m_nCases != 0 && m_dCaseNo != 0.0;
    SetTemplate(cases ? &KuiHedTemplate() : &KuiHedManualTemplate());
    return Create(frame);
}

// The head values of kind g are copied into the record's current fields. A null record, or g
// outside 0 to kKinds - 1, changes nothing.
void CKuiHed::LoadKindHeadData(int g) {
    CDesignRecord* r = m_pRecord;
    if (r == nullptr || g < 0 || g >= kKinds)
        return;
    r->m_dHeadEmbed = r->m_dKindEmbedLength[g];
    r->m_dHeadToTop = r->m_dKindHeadToTop[g];
    r->m_dFrontToSide = r->m_dKindFrontToSide[g];
    r->m_dVirtualDiameter = r->m_dKindVirtualDiameter[g];
    r->m_dVirtualCover = r->m_dKindVirtualCover[g];
    r->m_dLayerDistance = r->m_dKindLayerDistance[g];
    r->m_nBarStressPos = r->m_nKindBarStressPos[g];
    r->m_dPullOutDepth = r->m_dKindPullOutDepth[g];
    r->m_nDesignMoment = r->m_nKindDesignMoment[g];
}

// Mode 3 writes the report straight from the record and leaves the object in mode 1. Any mode but
// 1 stops after the head-to-top fix below. Mode 1 prepares a calculation: it fails with a beep and
// a status text when m_calc reports status 1. Otherwise it loads kind 0, sets the allowables,
// copies the cases, finds the extremes, lists the positions, resets the saved piles and chooses
// the kinds in use.
int CKuiHed::Init(int mode, CWnd*, CDesignRecord* record) {
    m_pRecord = record;
    m_calc.m_pRec = record;
    m_nMode = mode;
    if (record == nullptr)
        return -1;
    CDesignRecord* r = record;
    // The report reads the record as it is: a distance not entered prints as such.
    if (mode == 3) {
        WriteReport();
        m_nMode = 1;
        return 0;
    }
    // The test !(h > kNotEntered) also catches NaN, so a missing or NaN distance becomes 0.
    if (!(r->m_dHeadToTop > kNotEntered))
        r->m_dHeadToTop = 0.0;
    if (mode != 1)
        return 0;

    r->m_nCalcRun = 1;
    if (m_calc.m_nStatus == 1) {
        MessageBeep(MB_OK);
        ShowStatusText("軸直角バネ定数が作成できません");
        return -1;
    }
    r->m_nCurGroup = 0;
    LoadKindHeadData(0);

    auto unsetNegative = [](double& v) {
        if (v < 0.0)
            v = kNotEntered;
    };
    // Of the current bar values only bar 1's diameter and count are reset; all four per-kind
    // values are.
    unsetNegative(m_dBar1Dia);
    unsetNegative(m_dBar1Count);
    for (int g = 0; g < kKinds; ++g) {
        unsetNegative(m_dKindBar1Dia[g]);
        unsetNegative(m_dKindBar2Dia[g]);
        unsetNegative(m_dKindBar1Count[g]);
        unsetNegative(m_dKindBar2Count[g]);
    }

    // Allowable stresses of the footing concrete by its design strength.
    const int cls = r->m_nConcreteClass;
    // Classes 1 to 4 give σck 21, 24, 27 and 30. For class 2 that is σck 24, compression 8, head
    // shear 0.9, bond B 1.6 (with connection 2) and bearing H 7.2. Class 1 gives bond B 1.4,
    // because its extra -0.1 cancels the 0.1 from cls / 10. Any other class leaves every allowable
    // as it was.
    if (cls >= 1 && cls <= 4) {
        const double sigmaCk = 3.0 * cls + 18.0;
        r->m_dAllowCompression = sigmaCk / 3.0;
        r->m_dHeadConcShear = 0.05 * cls + 0.8;
        if (r->m_nConnection == 2)
            r->m_dAllowBondB = cls / 10.0 + 1.4 - (cls == 1 ? 0.1 : 0.0);
        r->m_dAllowBearingH = 0.3 * sigmaCk;
        // The ratio is ((1000D + 20h) / 1000D)². With D = 1 and h = 50 it is (2000 / 1000)² = 4,
        // so f = 0.25 + 0.2 = 0.45 and class 2 gives 24 × 0.45 = 10.8. The cap of 0.5 applies from
        // a ratio of 5 up, and a zero D, whose ratio is not finite, also takes 0.5.
        const double D = r->m_nPileKind == kPileSoilCement ? r->m_dPipeDiameter : r->m_dDiameter;
        const double h = r->m_dHeadToTop;
        const double ac = (1000.0 * D + 20.0 * h) * (1000.0 * D + 20.0 * h);
        const double ab = (1000.0 * D) * (1000.0 * D);
        const double ratio = ac / ab;
        const double f = std::isfinite(ratio) ? std::min(0.5, 0.25 + 0.05 * ratio) : 0.5;
        // Without the head-to-top distance there is no allowable (its -1e200 would give the cap):
        // the check then judges NG and the report prints it as not computed.
        r->m_dAllowBearingV = IsEnteredFinite(h) ? sigmaCk * f : kNotEntered;
    }

    // The case count is clamped to 0 to kCases, so a bad count cannot run the copies past the
    // tables.
    const int cases = std::clamp<int>(r->m_nCases, 0, kCases);
    if (HasResults()) {
        for (int k = 0; k < cases; ++k) {
            const int rc = r->m_nCaseList[k];
            // A case-list entry outside the reaction table is skipped, and that case keeps
            // whatever its copy held before.
            if (rc < 0 || rc >= kCases)
                continue;
            std::memcpy(m_CaseHeadForces[k], r->m_aReactionTable[rc], sizeof r->m_aReactionTable[rc]);
            std::memcpy(m_CaseGrid[k], r->m_aResultGrid[rc], sizeof r->m_aResultGrid[rc]);
        }
        // With moment mode 2 and equal lengths, each row is flagged 1 when raked piles are on and
        // its angle in that direction is not 0. Then the first unflagged row that has piles is
        // flagged as well. For example, angles 0, 5, 0 on three rows with piles give 0, 1, 0 and
        // then 1, 1, 0.
        if (r->m_nDesignMoment == 2 && !DifferentLength()) {
            auto flagRows = [&](short* flags, int count, int d) {
                count = std::clamp(count, 0, 30);
                for (int i = 0; i < count; ++i)
                    flags[i] = r->m_bRakedPiles != 0 && r->m_aRowAngles[i][d] != 0.0 ? 1 : 0;
                const PileRow* rows = d == 0 ? r->m_aRowsAxis : r->m_aRowsPerp;
                for (int i = 0; i < count; ++i)
                    if (flags[i] == 0 && rows[i].nPiles > 0) {
                        flags[i] = 1;
                        break;
                    }
            };
            flagRows(m_nRowFlag, r->m_nRowsAxis, 0);
            if (r->m_nRowsPerp != 0)
                flagRows(m_nColFlag, r->m_nRowsPerp, 1);
        }
        // m_nHeadFix 2 selects type 3, and every other value selects type 2.
        const int type = r->m_nHeadFix == 2 ? 3 : 2;
        if (DifferentLength())
            m_calc.CheckReactions(type);
        else
            m_calc.FindExtremeReactions(type, &m_CaseHeadForces[0][0]);
        r->BuildCaseTable(r->m_nDosCaseFlag == 1 ? 1 : 0);
        // Only designs with different lengths keep a position list, for direction 1. Otherwise the
        // count is 0 and PilesOfCase counts piles through PilesOfDirection instead.
        if (DifferentLength())
            ListPositions(1);
        else
            m_nPosCount = 0;
    } else {
        // Case number 0 is what makes CreateChild choose the manual template.
        m_dCaseNo = 0.0;
    }

    // Saved piles are reset on every Init, even after a take-over, while the saved counts survive
    // only when restored.
    for (int c = 0; c < kChecks; ++c) {
        for (int k = 0; k < kCases; ++k)
            std::fill(std::begin(m_nSavedPile[c][k]), std::end(m_nSavedPile[c][k]), short{-1});
        if (m_bRestored == 0)
            m_nSavedCount[c] = 0;
    }
    // Designs with different lengths use every slope row as a kind, and others use kind 0 alone.
    // m_nKind returns to 0 either way, replacing a restored kind.
    std::fill(std::begin(m_nKindInUse), std::end(m_nKindInUse), short{0});
    if (DifferentLength()) {
        for (int g = 0; g < SlopeRows(); ++g)
            m_nKindInUse[g] = 1;
    } else {
        m_nKindInUse[0] = 1;
    }
    m_nKind = 0;
    return 0;
}

// This returns 0 for a null record or a step outside the checks. With stability results, a failed
// pile collection returns 0 without touching the check bits. Without them, the check takes the
// manual row count.
int CKuiHed::RunCurrentCheck() {
    if (m_pRecord == nullptr || m_nStep < 0 || m_nStep >= kChecks)
        return 0;
    CDesignRecord* r = m_pRecord;
    if (HasResults()) {
        if (!CollectSelectedPiles())
            return 0;
    } else {
        m_nCheckRows[m_nStep] = m_nRowCount;
    }
    int result = 0;
    switch (m_nStep) {
    case 0:
        result = CheckVerticalBearing();
        break;
    case 1:
        result = CheckHorizontalBearing();
        break;
    case 2:
        result = CheckPunchingShear();
        break;
    case 3:
        result = CheckHorizontalPunchingShear();
        break;
    default:
        // Check 4 depends on the design: connection 1 runs pull-out, m_nHeadFix 2 makes no check
        // and gives 0, virtual method 0 runs the yield check, and any other method runs the stress
        // check.
        if (r->m_nConnection == 1)
            result = CheckPullOut();
        else if (r->m_nHeadFix == 2)
            result = 0;
        else if (r->m_nVirtualMethod == 0)
            result = CheckVirtualSectionYield();
        else
            result = CheckVirtualSectionStress();
        break;
    }
    // Each check owns one bit; for example, a nonzero result at step 2 sets bit value 4.
    const int bit = 1 << m_nStep;
    // m_bWorked is set by any nonzero result and is never cleared here.
    if (result != 0)
        m_bWorked = 1;
    if (result != 0)
        r->m_nKuiHedChecks = static_cast<int16_t>(r->m_nKuiHedChecks | bit);
    else
        r->m_nKuiHedChecks = static_cast<int16_t>(r->m_nKuiHedChecks & ~bit);
    return result;
}

// A null text clears the status bar rather than being passed on.
void CKuiHed::ShowStatusText(const char* text) {
    GetServices().SetStatusText(text != nullptr ? text : "");
}

// Cancel destroys the window rather than ending a modal loop.
void CKuiHed::OnCancel() {
    DestroyWindow();
}

// This is true only for controls in the template the dialog was made from; for example, the manual
// grid exists only in the manual template.
bool CKuiHed::HasGrid(int id) const {
    return GetDlgItem(id) != nullptr;
}

bool CKuiHed::OnInitDialog() {
    CDialog::OnInitDialog();
    // Only grids present in this template are subclassed; the others keep their objects
    // unattached.
    for (CKuiGrid* g : {&m_gridCases, &m_gridPiles, &m_gridKinds, &m_gridManual})
        if (HasGrid(g->GetDlgCtrlID()))
            SubclassDlgItem(g->GetDlgCtrlID(), *g);
    for (CKuiGrid& g : m_gridResults)
        if (HasGrid(g.GetDlgCtrlID()))
            SubclassDlgItem(g.GetDlgCtrlID(), g);
    if (m_pRecord == nullptr)
        return true;
    CDesignRecord* r = m_pRecord;
    BuildGrids();
    SetCheckCaptions();
    SetDlgItemText(IDC_KUIHED_UNIT, "(mm)");
    OnCtlColor();

    if (HasResults()) {
        const bool multi = DifferentLength();
        // The kind grid and its group are both enabled and shown only in designs with different
        // lengths.
        for (int id : {IDC_KUIHED_KIND_GRID, IDC_KUIHED_KIND_GROUP})
            if (CWnd* w = GetDlgItem(id)) {
                w->EnableWindow(multi);
                w->ShowWindow(multi);
            }
        if (HasGrid(IDC_KUIHED_KIND_GRID)) {
            const int n = SlopeRows();
            for (int g = 0; g < n && g < kKinds; ++g)
                m_gridKinds.SetCell(CellProperty::Checked, g + 1, 1, -1, -1, m_nKindInUse[g] == 1 ? 1 : 2);
            // m_bFillingGrid stays raised while the current row is moved from code.
            m_bFillingGrid = 1;
            m_gridKinds.SetRow(m_nKind + 1);
            m_bFillingGrid = 0;
        }
        for (int c = 0; c < kChecks; ++c)
            m_nCaseOfCheck[c] = 0;
        m_dCaseNo = 0.0;
        // m_nStep is set one step before the first check and NextStep is asked to move on: -1 with
        // the footing checks, 3 without them.
        const int before = r->m_bFootingChecks != 0 ? -1 : 3;
        m_nStep = before;
        NextStep();
        // A refused move (hinged head, method B) leaves the dialog on check 3, whose screen has
        // not been shown yet.
        if (m_nStep == before)
            CommonReload(true);
    }

    // The combo lists "1" up to the group count, clamped to 0 to kKinds, and selects the first
    // entry.
    if (CComboBox* combo = GetDlgItemAs<CComboBox>(IDC_KUIHED_KIND_COMBO)) {
        combo->ResetContent();
        const int n = std::clamp(r->GetGroupCount(), 0, kKinds);
        for (int i = 1; i <= n; ++i)
            combo->AddString(std::to_string(i));
        combo->SetCurSel(0);
    }

    // Each check runs again from its stored rows. Manual designs first fill their case rows.
    if (m_bRestored == 1) {
        if (!HasResults())
            FillCaseRows(1);
        // rerun overwrites m_nRowCount with each check's rows, so the manual count is kept here.
        const int manualRows = m_nRowCount;
        auto rerun = [&](int c) {
            m_nStep = c;
            m_nRowCount = m_nCheckRows[c];
            RunCurrentCheck();
        };
        // Every check the dialog works on runs again from its stored rows: check 4 when it is
        // made, and with the footing checks 3 to 0. The check on screen runs last: the step, the
        // rows the selection buttons and 保存 go on with, and the screen are then all its own.
        const int shown = m_nStep;
        // From HighestCheck down, the loop stops at check 3 unless the footing checks are on. With
        // footing checks, HighestCheck 4 and check 0 shown, it runs 4, 3, 2 and 1, then 0 last.
        // Without footing checks and with 4 shown, the loop runs nothing and only 4 is run.
        for (int c = HighestCheck(); c >= 0; --c) {
            if (c < 4 && r->m_bFootingChecks == 0)
                break;
            if (c != shown)
                rerun(c);
        }
        rerun(shown);
        // The manual grid goes on editing the rows it shows.
        if (!HasResults())
            m_nRowCount = manualRows;
        // The bar edits show kind 0's values, with diameters in 0 to 99 and counts in 0 to 999.
        m_dBar1Dia = m_dKindBar1Dia[0];
        m_dBar2Dia = m_dKindBar2Dia[0];
        m_dBar1Count = m_dKindBar1Count[0];
        m_dBar2Count = m_dKindBar2Count[0];
        ShowValue(IDC_KUIHED_BAR1_DIA, m_dBar1Dia, 0, 99, "%2.0f");
        ShowValue(IDC_KUIHED_BAR2_DIA, m_dBar2Dia, 0, 99, "%2.0f");
        ShowValue(IDC_KUIHED_BAR1_COUNT, m_dBar1Count, 0, 999, "%3.0f");
        ShowValue(IDC_KUIHED_BAR2_COUNT, m_dBar2Count, 0, 999, "%3.0f");
    } else if (HasGrid(IDC_KUIHED_CASE_GRID)) {
        SelectCaseRow(2);
        m_gridCases.SetCol(2);
        SetDesignCase();
    }
    return true;
}

// ---- What the view, the print dialog and the design documentation read.

int CKuiHed::ResultRows(int check) const {
    // A check outside the table has 0 rows.
    return check >= 0 && check < kChecks ? m_nCheckRows[check] : 0;
}

int CKuiHed::ResultDirection(int check, int row) const {
    if (check < 0 || check >= kChecks || row < 0 || row >= kRows)
        return 0;
    // Only a stored 1 reads as direction 1; any other value reads as 0.
    return m_nRowDir[check][row] == 1 ? 1 : 0;
}

int CKuiHed::ResultLoadState(int check, int row) const {
    if (check < 0 || check >= kChecks || row < 0 || row >= kRows)
        return 0;
    // The state is returned as stored; when restored, it was checked to lie in 1 to 8 only for the
    // rows in use.
    return m_nRowLoadState[check][row];
}

// ---- Shared helpers.

int CKuiHed::LowestCheck() const {
    // The lowest check is 0 with the footing checks and 3 without them.
    return m_pRecord != nullptr && m_pRecord->m_bFootingChecks != 0 ? 0 : 3;
}

int CKuiHed::HighestCheck() const {
    // m_nHeadFix 2 together with m_nConnection 2 leaves out check 4; every other combination
    // reaches it.
    return m_pRecord != nullptr && m_pRecord->m_nHeadFix == 2 && m_pRecord->m_nConnection == 2 ? 3 : 4;
}

bool CKuiHed::HasResults() const {
    return m_pRecord != nullptr && m_pRecord->m_nAnteiDone != 0;
}

// Manual loads stand in for design cases when the design has no load cases or no stability
// results. (The case edit's value is emptied while the dialog starts, so it does not tell.)
bool CKuiHed::ManualMode() const {
    // A null record also counts as manual.
    return m_pRecord == nullptr || m_pRecord->m_nCases == 0 || !HasResults();
}

bool CKuiHed::DifferentLength() const {
    return m_pRecord != nullptr && m_pRecord->m_nLengthMode != 0;
}

// Slope direction nonzero counts the perpendicular rows and 0 counts the axial rows, clamped to 0
// to 30.
int CKuiHed::SlopeRows() const {
    if (m_pRecord == nullptr)
        return 0;
    return std::clamp<int>(m_pRecord->m_nSlopeDir != 0 ? m_pRecord->m_nRowsPerp : m_pRecord->m_nRowsAxis, 0,
                           30);
}

// Only a stored 2 gives direction 2; every other value, and a null record or bad case, gives 1.
int CKuiHed::DirectionOfCase(int c) const {
    if (m_pRecord == nullptr || c < 0 || c >= kCases)
        return 1;
    return m_pRecord->m_aCases[c].m_nDirection == 2 ? 2 : 1;
}

int CKuiHed::PilesOfDirection(int dir) const {
    if (m_pRecord == nullptr)
        return 0;
    return std::clamp<int>(dir == 1 ? m_pRecord->m_nRowsAxis : m_pRecord->m_nRowsPerp, 0, 30);
}

void CKuiHed::ListPositions(int dir) {
    m_nPosCount = ListPositionsInto(dir, m_nPosRow, m_nPosCol);
}

// A nonzero return from ListPilePositions counts as no positions, and the count is clamped so
// loops over it stay inside the tables.
short CKuiHed::ListPositionsInto(int dir, short* rows, short* cols) const {
    short count = 0;
    if (m_calc.ListPilePositions(0, static_cast<short>(dir), rows, cols, &count) != 0)
        count = 0;
    return std::clamp<short>(count, 0, kPositions);
}

// This fills a local list and leaves the member positions untouched.
CKuiHed::PositionList CKuiHed::PositionsOf(int dir) const {
    PositionList list;
    list.count = ListPositionsInto(dir, list.rows, list.cols);
    return list;
}

int CKuiHed::PilesOfCase(int c) const {
    const int dir = DirectionOfCase(c);
    return DifferentLength() ? PositionsOf(dir).count : PilesOfDirection(dir);
}

void CKuiHed::PositionOf(int k, int dir, int* e, int* d) const {
    PositionIn(m_nPosRow, m_nPosCol, k, dir, e, d);
}

// Row comes first for slope 0 with direction 1 and for slope 1 with direction 2; any other slope
// value never puts the row first. For example, slope 0, direction 2, row 3 and column 7 give e = 7
// and d = 3. A k outside the table reads as (0, 0), and both results are clamped to 0 to 29.
void CKuiHed::PositionIn(const short* rows, const short* cols, int k, int dir, int* e, int* d) const {
    const int slope = m_pRecord != nullptr ? m_pRecord->m_nSlopeDir : 0;
    const bool rowFirst = (slope == 0 && dir == 1) || (slope == 1 && dir == 2);
    const int row = k >= 0 && k < kPositions ? rows[k] : 0;
    const int col = k >= 0 && k < kPositions ? cols[k] : 0;
    *e = std::clamp(rowFirst ? row : col, 0, 29);
    *d = std::clamp(rowFirst ? col : row, 0, 29);
}

// With m_nHeadFix 2, N and H come from d[4] and d[5] and M is 0; otherwise they come from d[0],
// d[1] and d[2].
double CKuiHed::CellN(const PileResultCell& cell) const {
    return m_pRecord != nullptr && m_pRecord->m_nHeadFix == 2 ? cell.d[4] : cell.d[0];
}

double CKuiHed::CellH(const PileResultCell& cell) const {
    return m_pRecord != nullptr && m_pRecord->m_nHeadFix == 2 ? cell.d[5] : cell.d[1];
}

double CKuiHed::CellM(const PileResultCell& cell) const {
    return m_pRecord != nullptr && m_pRecord->m_nHeadFix == 2 ? 0.0 : cell.d[2];
}

// The fixed CP932 field is cut to the prefix length Cp932PrefixLength gives for 10, then converted
// to UTF-8 for the grid.
std::string CKuiHed::GridCaseName(const char* cp932, std::size_t size) {
    const std::string_view text = FieldText(cp932, size);
    return ToUtf8(text.substr(0, Cp932PrefixLength(text, 10)));
}

// This returns null for an index outside 0 to 5 or for a grid missing from the current template.
CKuiGrid* CKuiHed::ResultGrid(int index) {
    if (index < 0 || index >= 6 || !HasGrid(IDC_KUIHED_RESULT_GRID0 + index))
        return nullptr;
    return &m_gridResults[index];
}

} // namespace zeko
