// The step machine of the pile-head dialog: moving between the five checks with their
// captions and controls, the numeric edits, the gathering of the chosen piles and manual load
// rows into the rows of the current check, and the manual rows' add and delete buttons.
#include "calc/pilehead/kuihed.hpp"

#include "engine/section_props.hpp"
#include "input/framework/edit_helpers.hpp"
#include "platform/services.hpp"
#include "platform/text.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zeko {

namespace {

// Captions for the four footing checks, indexed by the step 0 to 3; step 4 takes its caption in
// SetCheckCaptions from the connection method and the pile kind instead.
const char* const kCaptions[4] = {
    "《底版コンクリートの鉛直支圧応力度》",
    "《底版コンクリートの水平支圧応力度》",
    "《底版コンクリートの押抜きせん断応力度》",
    "《底版コンクリートの水平方向押抜きせん断応力度》",
};
// Steps 0 and 2 show kHintN and steps 1 and 3 show kHintH (see SetCheckCaptions).
constexpr const char* kHintN = "※荷重選択の「max」ボタンを押せば、全ケースの軸力最大を選択します。";
constexpr const char* kHintH = "※荷重選択の「max」ボタンを押せば、全ケースの水平力最大を選択します。";

// Copies a CP932 text into a 50-byte row name, terminated.
void SetRowName(char (&field)[50], std::string_view cp932) {
    CopyToField(field, cp932);
}

} // namespace

// Copies the value to a local so that DoubleField::At has an address to wrap; when the control
// with this id does not exist, nothing is shown.
void CKuiHed::ShowValue(int id, double value, double min, double max, const char* fmt) {
    if (CWnd* edit = GetDlgItem(id)) {
        double v = value;
        ShowEditValue(edit, DoubleField::At(&v), min, max, fmt);
    }
}

// True when focus has gone to the frame window or to the Cancel button. The kill-focus handlers
// return early on this, so they do not beep and pull focus back into an edit while the user is
// leaving the dialog.
bool CKuiHed::FocusLeavingDialog() const {
    CWnd* focus = GetFocus();
    if (focus == nullptr)
        return false;
    return (m_pFrame != nullptr && focus == m_pFrame) || focus->GetDlgCtrlID() == IDCANCEL;
}

void CKuiHed::SelectCaseRow(long row) {
    if (!HasGrid(IDC_KUIHED_CASE_GRID))
        return;
    m_gridCases.SetRow(row);
}

// The hinge message is tested before the step-4 beep. Example: HighestCheck() returning 3 with
// m_nStep at 3 shows the message and does not advance. Only a real advance reloads the step with
// forward set.
void CKuiHed::NextStep() {
    CDesignRecord* r = m_pRecord;
    if (r == nullptr)
        return;
    if (m_nStep >= HighestCheck() && HighestCheck() < 4) {
        AfxMessageBox("ヒンジ結合の場合、仮想鉄筋ｺﾝｸﾘｰﾄ断面の照査は行いません", MB_OK);
        return;
    }
    if (m_nStep >= 4) {
        MessageBeep(MB_OK);
        return;
    }
    ++m_nStep;
    CommonReload(true);
}

// Stops silently at LowestCheck(), with no beep, unlike NextStep.
void CKuiHed::PrevStep() {
    if (m_pRecord == nullptr || m_nStep <= LowestCheck())
        return;
    --m_nStep;
    CommonReload(false);
}

// Re-targets the dialog at the new m_nStep. In manual mode the manual rows are copied into this
// step's rows. Otherwise the step's remembered case and pile are shown, the case rows are refilled
// and the case's pile forces are gathered again. Captions and grid cursors follow in both modes.
void CKuiHed::CommonReload(bool forward) {
    if (ManualMode()) {
        ApplyManualLoads();
    } else {
        const int c = m_nCaseOfCheck[m_nStep];
        // Shows 0 when there are no results, kNotEntered when this step has no case yet, and
        // otherwise the 1-based number: a stored case 2 shows as 3.
        m_dCaseNo = !HasResults() ? 0.0 : (c < 0 ? kNotEntered : c + 1.0);
        ShowValue(IDC_KUIHED_CASE, m_dCaseNo, 1, kCases, "%0.0f");
        const int p = m_nPileOfCheck[m_nStep];
        m_dPileNo = p < 0 ? kNotEntered : p + 1.0;
        ShowValue(IDC_KUIHED_PILE, m_dPileNo, 1, kPositions, "%0.0f");
        FillCaseRows(1);
        CollectCaseForces(true, c);
    }
    SetCheckCaptions();
    if (HasGrid(IDC_KUIHED_CASE_GRID)) {
        // Grid row 2 holds case 0, matching the c + 2 used in OnKillFocusCase.
        SelectCaseRow(2);
        m_gridCases.SetCol(1);
        SetDesignCase();
    }
    if (HasGrid(IDC_KUIHED_MANUAL_GRID)) {
        m_bFillingGrid = 1;
        // Going forward puts the manual grid cursor on row 0; going back puts it on row -1.
        m_gridManual.SetRow(forward ? 0 : -1);
        m_gridManual.SetCol(-1);
        m_bFillingGrid = 0;
    }
}

// Chooses the caption, the hint and which one of the six result grids is visible. Steps 0 to 3
// show the grid with their own index; step 4 shows grid 4 when m_nConnection is 1 and grid 5
// otherwise. It then switches the auto-selection buttons, the bar edits and the kind combo, and
// reruns the check when results exist.
void CKuiHed::SetCheckCaptions() {
    CDesignRecord* r = m_pRecord;
    if (r == nullptr || m_nStep < 0 || m_nStep >= kChecks)
        return;
    SetDlgItemText(IDC_KUIHED_HINT, "");
    const bool methodA = r->m_nConnection == 1;
    std::string caption;
    std::string hint;
    int shown;
    if (m_nStep < 4) {
        caption = kCaptions[m_nStep];
        hint = (m_nStep == 0 || m_nStep == 2) ? kHintN : kHintH;
        shown = m_nStep;
    } else if (methodA) {
        caption = r->m_nPileKind == kPileSteelPipe ? "《底版コンクリート引抜きせん断応力度》"
                                                   : "《引き抜き力に対する照査》";
        hint = "※荷重選択の「Nmin」ボタンを押せば、全ケースの引抜力最大を選択します。";
        shown = 4;
    } else {
        caption = "《仮想鉄筋コンクリート断面の応力度》";
        hint = "※荷重選択の「Nmax・Nmax」ボタンを押せば、全ケースの軸力の最大・最小を選択します。";
        shown = 5;
    }
    SetDlgItemText(IDC_KUIHED_RESULT_CAPTION, caption);
    SetDlgItemText(IDC_KUIHED_CAPTION, caption + "\n杭頭における作用力");
    SetDlgItemText(IDC_KUIHED_HINT, hint);
    for (int i = 0; i < 6; ++i)
        if (CWnd* g = GetDlgItem(IDC_KUIHED_RESULT_GRID0 + i))
            g->ShowWindow(i == shown);

    auto show = [&](int id, bool on) {
        if (CWnd* w = GetDlgItem(id))
            w->ShowWindow(on);
    };
    // Only step 4 without connection 1 (the virtual section check) uses the bar edits, the fourth
    // auto button and auto group B.
    const bool methodB4 = m_nStep == 4 && !methodA;
    if (HasResults()) {
        show(IDC_KUIHED_AUTO_GROUP_B, methodB4);
        show(IDC_KUIHED_AUTO_GROUP, !methodB4);
        const char* const* texts;
        static const char* const kFooting[4] = {"max", "破棄", "全破棄", ""};
        static const char* const kPull[4] = {"Nmin", "破棄", "全破棄", ""};
        static const char* const kVirtual[4] = {"Nmax", "Nmin", "破棄", "全破棄"};
        // The footing and pull-out sets have an empty fourth label; the fourth button is hidden
        // anyway unless methodB4.
        texts = m_nStep < 4 ? kFooting : (methodA ? kPull : kVirtual);
        for (int i = 0; i < 4; ++i)
            SetDlgItemText(IDC_KUIHED_AUTO1 + i, texts[i]);
        show(IDC_KUIHED_AUTO4, methodB4);
        // The bar note is shown on step 4 under either connection method.
        show(IDC_KUIHED_BAR_NOTE, m_nStep == 4);
    }
    // These controls, the numbered ids included, are visible only on the methodB4 step.
    for (int id : std::initializer_list<int>{IDC_KUIHED_BAR1_DIA, IDC_KUIHED_BAR1_COUNT, IDC_KUIHED_BAR2_DIA,
                                             IDC_KUIHED_BAR2_COUNT, IDC_KUIHED_ANCHOR, 4620, 4621, 4622, 4623,
                                             4624, 4625, 4627, IDC_KUIHED_UNIT})
        show(id, methodB4);
    // A kind is chosen only when results exist and DifferentLength() holds; otherwise the combo
    // and its label stay hidden.
    const bool kindChoice = methodB4 && HasResults() && DifferentLength();
    show(IDC_KUIHED_KIND_LABEL, kindChoice);
    show(IDC_KUIHED_KIND_COMBO, kindChoice);
    if (CWnd* anchor = GetDlgItem(IDC_KUIHED_ANCHOR)) {
        // The anchor edit is disabled and only displays the anchor length of the current kind.
        anchor->EnableWindow(false);
        // No kind chosen: nothing to show.
        const double L0 = m_nKind >= 0 && m_nKind < kKinds ? m_dAnchorLength[m_nKind] : kNotEntered;
        ShowValue(IDC_KUIHED_ANCHOR, L0, -1e100, 1e100, "%8.2f");
    }
    // The bar note's colour follows the step.
    OnCtlColor();
    // Without results, the captions change but no check is run.
    if (HasResults())
        RunCurrentCheck();
}

// A blank edit leaves the case unchanged. An invalid entry beeps, restores the previous number and
// takes focus back. A valid, changed entry stores the 0-based case for this step, moves the case
// grid and gathers that case's pile forces. Example: typing 3 with five cases stores 2 and selects
// grid row 4.
void CKuiHed::OnKillFocusCase() {
    CDesignRecord* r = m_pRecord;
    CWnd* edit = GetDlgItem(IDC_KUIHED_CASE);
    if (r == nullptr || edit == nullptr || !HasResults() || FocusLeavingDialog())
        return;
    const std::string text = edit->GetWindowText();
    if (text.find_first_not_of(" \t") == std::string::npos)
        return;
    const double before = m_dCaseNo;
    double v = 0;
    // The range test runs before the int cast, so the cast only sees values between 1 and
    // m_nCases; the equality then rejects fractions such as 2.5.
    if (ParseDouble(text, &v) && v >= 1 && v <= r->m_nCases && v == static_cast<int>(v)) {
        m_dCaseNo = v;
    } else {
        MessageBeep(MB_OK);
        ShowValue(IDC_KUIHED_CASE, m_dCaseNo, 1, r->m_nCases, "%0.0f");
        edit->SetFocus();
        return;
    }
    ShowValue(IDC_KUIHED_CASE, m_dCaseNo, 1, r->m_nCases, "%0.0f");
    // Retyping the same number skips the re-selection and force gathering.
    if (m_dCaseNo != before && m_nStep >= 0 && m_nStep < kChecks) {
        const int c = static_cast<int>(m_dCaseNo) - 1;
        m_nCaseOfCheck[m_nStep] = c;
        SelectCaseRow(c + 2);
        CollectCaseForces(true, c);
    }
}

// Toggles the typed pile in the marks of the current step and case, then rebuilds the step's rows
// from all positive marks.
void CKuiHed::OnKillFocusPile() {
    CWnd* edit = GetDlgItem(IDC_KUIHED_PILE);
    if (m_pRecord == nullptr || edit == nullptr || !HasResults() || FocusLeavingDialog())
        return;
    if (m_nStep < 0 || m_nStep >= kChecks)
        return;
    const std::string text = edit->GetWindowText();
    if (text.find_first_not_of(" \t") == std::string::npos)
        return;
    double v = 0;
    // The upper bound is the number of force entries gathered for the current case. When
    // CollectCaseForces found none, the bound is 0 and every pile number is rejected.
    if (!(ParseDouble(text, &v) && v >= 1 && v <= m_nPileForceCount && v == static_cast<int>(v))) {
        MessageBeep(MB_OK);
        ShowValue(IDC_KUIHED_PILE, m_dPileNo, 1, m_nPileForceCount, "%0.0f");
        edit->SetFocus();
        return;
    }
    m_dPileNo = v;
    ShowValue(IDC_KUIHED_PILE, m_dPileNo, 1, m_nPileForceCount, "%0.0f");
    const int j = static_cast<int>(v) - 1;
    const int c = m_nCaseOfCheck[m_nStep];
    // With no case chosen for this step, the pile number is only displayed and nothing is marked.
    if (c < 0 || c >= kCases)
        return;
    m_nPileOfCheck[m_nStep] = j;
    short& mark = m_nPileMark[m_nStep][c][j];
    // The sign toggles the choice and keeps the number. For j = 2: 0 becomes 3, 3 becomes -3, and
    // -3 becomes 3 again. Only positive marks are collected.
    mark = mark != 0 ? static_cast<short>(-mark) : static_cast<short>(j + 1);
    if (CollectSelectedPiles()) {
        if (HasGrid(IDC_KUIHED_PILE_GRID)) {
            m_bFillingGrid = 1;
            m_gridPiles.SetRow(j + 2);
            m_bFillingGrid = 0;
        }
        RunCurrentCheck();
    } else {
        // When the rows are full, the mark is cleared to 0, so the pile counts as never chosen.
        mark = 0;
    }
}

// Accepts 1.0 to 2.0 only. Either way the edit is rewritten from the stored factor with two
// decimals, so a rejected entry shows the old value again.
void CKuiHed::OnKillFocusFactor8() {
    CWnd* edit = GetDlgItem(IDC_KUIHED_FACTOR8);
    if (edit == nullptr || FocusLeavingDialog())
        return;
    double v = 0;
    if (ParseDouble(edit->GetWindowText(), &v) && v >= 1.0 && v <= 2.0) {
        // Index 7 is the factor that AppendRow uses for load state 8 (the code minus 1).
        m_dIncreaseFactor[7] = v;
    } else {
        MessageBeep(MB_OK);
        edit->SetFocus();
    }
    ShowValue(IDC_KUIHED_FACTOR8, m_dIncreaseFactor[7], 1.0, 2.0, "%1.2f");
}

// A nonzero m_nVirtualMethod selects the stress check; zero selects the yield check.
void CKuiHed::RunVirtualCheck() {
    if (m_pRecord == nullptr)
        return;
    if (m_pRecord->m_nVirtualMethod != 0)
        CheckVirtualSectionStress();
    else
        CheckVirtualSectionYield();
}

// Maps the edit to its working value and, when m_nKind is a valid kind, to that kind's table
// entry, so a later switch of kind keeps what was typed here.
void CKuiHed::OnKillFocusBar(UINT id) {
    CWnd* edit = GetDlgItem(static_cast<int>(id));
    if (edit == nullptr || FocusLeavingDialog())
        return;
    double* value = nullptr;
    double* table = nullptr;
    const int g = m_nKind;
    const bool kind = g >= 0 && g < kKinds;
    switch (id) {
    case IDC_KUIHED_BAR1_DIA:
        value = &m_dBar1Dia;
        table = kind ? &m_dKindBar1Dia[g] : nullptr;
        break;
    case IDC_KUIHED_BAR1_COUNT:
        value = &m_dBar1Count;
        table = kind ? &m_dKindBar1Count[g] : nullptr;
        break;
    case IDC_KUIHED_BAR2_DIA:
        value = &m_dBar2Dia;
        table = kind ? &m_dKindBar2Dia[g] : nullptr;
        break;
    case IDC_KUIHED_BAR2_COUNT:
        value = &m_dBar2Count;
        table = kind ? &m_dKindBar2Count[g] : nullptr;
        break;
    default:
        return;
    }
    const std::string text = edit->GetWindowText();
    if (text.find_first_not_of(" \t") == std::string::npos)
        return;
    double v = 0;
    bool ok = ParseDouble(text, &v);
    if (ok) {
        switch (id) {
        // The range first: converting a number beyond a short is undefined.
        case IDC_KUIHED_BAR1_DIA:
            // The first bar needs a diameter with a positive area; the second also accepts a
            // diameter whose area is 0.
            ok = v >= 0.0 && v <= 99.0 && v == std::trunc(v) &&
                 RebarArea(static_cast<short>(v), nullptr) > 0.0;
            break;
        case IDC_KUIHED_BAR2_DIA:
            ok = v >= 0.0 && v <= 99.0 && v == std::trunc(v) &&
                 RebarArea(static_cast<short>(v), nullptr) >= 0.0;
            break;
        case IDC_KUIHED_BAR1_COUNT:
            // The first bar count runs from 1 to 999; the second may be 0.
            ok = v >= 1 && v <= 999;
            break;
        default:
            ok = v >= 0 && v <= 999;
            break;
        }
    }
    // On rejection the previous value is shown again and focus returns to the edit.
    if (!ok) {
        MessageBeep(MB_OK);
        ShowValue(static_cast<int>(id), *value, 0, 999, "%0.0f");
        edit->SetFocus();
        return;
    }
    // Taken before the overwrite, so only an actual change reruns the check.
    const bool changed = *value != v;
    *value = v;
    if (table != nullptr)
        *table = v;
    ShowValue(static_cast<int>(id), v, 0, 999, "%0.0f");
    // A second-bar diameter of 0 forces its count to 0, in both the working value and the kind
    // table, and moves focus past the count edit.
    if (id == IDC_KUIHED_BAR2_DIA && v == 0.0) {
        m_dBar2Count = 0.0;
        if (kind)
            m_dKindBar2Count[g] = 0.0;
        ShowValue(IDC_KUIHED_BAR2_COUNT, 0.0, 0, 999, "%0.0f");
        NextDlgCtrl();
    }
    if (changed)
        RunVirtualCheck();
}

// m_nKind follows the combo even for a kind not in use; only kinds with m_nKindInUse equal to 1
// load their bars into the edits. The check reruns only when the first bar's diameter and count
// are both entered.
void CKuiHed::OnKindComboChange() {
    CComboBox* combo = GetDlgItemAs<CComboBox>(IDC_KUIHED_KIND_COMBO);
    if (combo == nullptr)
        return;
    const int sel = combo->GetCurSel();
    if (sel < 0 || sel >= kKinds)
        return;
    m_nKind = static_cast<short>(sel);
    if (m_nKindInUse[sel] != 1)
        return;
    m_dBar1Dia = m_dKindBar1Dia[sel];
    m_dBar2Dia = m_dKindBar2Dia[sel];
    m_dBar1Count = m_dKindBar1Count[sel];
    m_dBar2Count = m_dKindBar2Count[sel];
    ShowValue(IDC_KUIHED_BAR1_DIA, m_dBar1Dia, 0, 99, "%2.0f");
    ShowValue(IDC_KUIHED_BAR2_DIA, m_dBar2Dia, 0, 99, "%2.0f");
    ShowValue(IDC_KUIHED_BAR1_COUNT, m_dBar1Count, 0, 999, "%3.0f");
    ShowValue(IDC_KUIHED_BAR2_COUNT, m_dBar2Count, 0, 999, "%3.0f");
    if (IsEntered(m_dBar1Dia) && IsEntered(m_dBar1Count))
        RunVirtualCheck();
}

// Rebuilds m_pPileForces for case c as N, H, M triples, in the order that OnKillFocusPile numbers
// from 1. The count is reset first, so an invalid c leaves no entries. The result is true in every
// path.
bool CKuiHed::CollectCaseForces(bool fill, int c) {
    m_nPileForceCount = 0;
    auto add = [&](const PileResultCell& cell) {
        double* f = m_pPileForces[m_nPileForceCount++];
        f[0] = CellN(cell);
        f[1] = CellH(cell);
        f[2] = CellM(cell);
    };
    if (c >= 0 && c < kCases && m_pRecord != nullptr) {
        const int dir = DirectionOfCase(c);
        // With differing lengths, the forces come from the case's position grid in list order;
        // otherwise they are the first n head forces of the case.
        if (DifferentLength()) {
            // The case's own positions: the pile grid may still list the other direction's.
            const PositionList list = PositionsOf(dir);
            for (int k = 0; k < list.count; ++k) {
                int e = 0, d = 0;
                PositionIn(list.rows, list.cols, k, dir, &e, &d);
                add(m_CaseGrid[c][e][d]);
            }
        } else {
            const int n = PilesOfDirection(dir);
            for (int k = 0; k < n; ++k)
                add(m_CaseHeadForces[c][k]);
        }
    }
    if (fill)
        FillPileGrid();
    return true;
}

// Writes row m_nRowCount of check c from one pile of one design case, then advances the count.
// m_nRowCase has no check index, so it is shared by all checks.
void CKuiHed::AppendRow(int c, int designCase, int pileI, int pileJ, const PileResultCell& cell) {
    CDesignRecord* r = m_pRecord;
    const int row = m_nRowCount;
    const CaseCode& code = r->m_aCaseCodes[designCase];
    const LoadCase& lc = r->m_aCases[designCase];
    m_nRowPileI[c][row] = static_cast<short>(pileI);
    m_nRowPileJ[c][row] = static_cast<short>(pileJ);
    m_nRowCase[row] = static_cast<short>(designCase);
    m_nRowDir[c][row] = lc.m_nDirection;
    const int kind = code.m_nKind;
    // Case kinds 2, 6 and 7 get fixed names, 6 and 7 only when lengths do not differ. Every other
    // kind takes its stored name.
    if (kind == 2)
        SetRowName(m_szRowCase[c][row], ToCp932("レベル1地震"));
    else if (kind == 6 && !DifferentLength())
        SetRowName(m_szRowCase[c][row], ToCp932("LV1地震+温度"));
    else if (kind == 7 && !DifferentLength())
        SetRowName(m_szRowCase[c][row], ToCp932("温度+風"));
    else
        SetRowName(m_szRowCase[c][row], FieldText(code.m_szName));
    m_nRowBuoyancy[c][row] = static_cast<short>(lc.m_nBuoyancy + 1);
    short liq = -1;
    const int entry = r->m_nCaseList[designCase];
    // The liquefaction flag stays -1 unless results exist, not only the ignored case is kept, the
    // case list entry is in 0 to 100, and its spring case is 2 or more.
    if (HasResults() && r->m_nLiqIgnoredOnly == 0 && entry >= 0 && entry < 101) {
        const CheckCase& cc = r->m_aCheckCases[entry];
        if (cc.m_nSpringCase >= 2)
            liq = cc.m_nLiquefaction;
    }
    m_nRowLiquefaction[c][row] = liq;
    m_nRowCaseCode[c][row] = kind;
    m_nRowLoadState[c][row] = code.m_nCode;
    // Load states 1 to 8 take their increase factor: state 8 uses index 7, the FACTOR8 edit. Any
    // other state uses 1.0.
    m_dRowFactor[c][row] = code.m_nCode >= 1 && code.m_nCode <= 8 ? m_dIncreaseFactor[code.m_nCode - 1] : 1.0;
    m_dRowN[c][row] = CellN(cell);
    m_dRowH[c][row] = CellH(cell);
    m_dRowM[c][row] = CellM(cell);
    ++m_nRowCount;
}

// Rebuilds the current check's rows from every positive mark. On reaching kRows before an append,
// it shows a status message and returns false without updating m_nCheckRows.
bool CKuiHed::CollectSelectedPiles() {
    CDesignRecord* r = m_pRecord;
    const int c = m_nStep;
    if (r == nullptr || c < 0 || c >= kChecks)
        return false;
    m_nRowCount = 0;
    // The stored case count is clamped to 0 to kCases before it is used as a loop bound.
    const int cases = std::clamp<int>(r->m_nCases, 0, kCases);
    auto full = [&] {
        if (m_nRowCount < kRows)
            return false;
        ShowStatusText("これ以上選択できません");
        return true;
    };
    if (!DifferentLength()) {
        for (int k = 0; k < cases; ++k) {
            const int n = PilesOfDirection(DirectionOfCase(k));
            for (int j = 0; j < n; ++j) {
                if (m_nPileMark[c][k][j] <= 0)
                    continue;
                if (full())
                    return false;
                AppendRow(c, k, 0, j, m_CaseHeadForces[k][j]);
            }
        }
    } else {
        // Each case's marks index the positions of its own direction.
        const PositionList lists[2] = {PositionsOf(1), PositionsOf(2)};
        // Rows come out grouped by the position's row e first, then by case, then by position, so
        // each group's piles stay together.
        const int groups = SlopeRows();
        for (int g = 0; g < groups; ++g) {
            for (int k = 0; k < cases; ++k) {
                const int dir = DirectionOfCase(k);
                const PositionList& list = lists[dir - 1];
                for (int p = 0; p < list.count; ++p) {
                    if (m_nPileMark[c][k][p] <= 0)
                        continue;
                    int e = 0, d = 0;
                    PositionIn(list.rows, list.cols, p, dir, &e, &d);
                    if (e != g)
                        continue;
                    if (full())
                        return false;
                    AppendRow(c, k, e, d, m_CaseGrid[k][e][d]);
                }
            }
        }
    }
    m_nCheckRows[c] = m_nRowCount;
    return true;
}

// Copies the manual rows into the current check's rows, one pile slot each (pile j equals i), and
// marks slot i as chosen. The first incomplete row (direction not 1 or 2, any force not entered,
// or load state outside 1 to 8) ends the copy; the rows before it stay written and no check runs.
void CKuiHed::ApplyManualLoads() {
    const int c = m_nStep;
    if (c < 0 || c >= kChecks)
        return;
    const int rows = std::clamp(m_nRowCount, 0, kRows);
    for (int i = 0; i < rows; ++i) {
        const ManualLoadRow& m = m_pManualRows[i];
        if ((m.nDir != 1 && m.nDir != 2) || !IsEntered(m.dN) || !IsEntered(m.dH) || !IsEntered(m.dM) ||
            m.nLoadState < 1 || m.nLoadState > 8)
            return;
        m_nRowDir[c][i] = m.nDir;
        SetRowName(m_szRowCase[c][i], FieldText(m_szManualCase[i]));
        m_nRowLoadState[c][i] = m.nLoadState;
        m_nRowCaseCode[c][i] = m.nCaseCode;
        m_dRowFactor[c][i] = m_dIncreaseFactor[m.nLoadState - 1];
        m_dRowN[c][i] = m.dN;
        m_dRowH[c][i] = m.dH;
        m_dRowM[c][i] = m.dM;
        m_nRowPileI[c][i] = 0;
        m_nRowPileJ[c][i] = static_cast<short>(i);
        m_nPileMark[c][0][i] = static_cast<short>(i + 1);
    }
    // The saved count is set by 保存 alone: the report prints saved rows only.
    RunCurrentCheck();
}

// Appends a blank row: a default ManualLoadRow with a zeroed name. Its grid row is m_nRowCount + 1
// after the increment; with no rows, index 0 lands on grid row 2.
void CKuiHed::OnAddManualRow() {
    if (m_nRowCount >= kRows || m_nRowCount < 0)
        return;
    const int i = m_nRowCount;
    m_pManualRows[i] = ManualLoadRow{};
    std::memset(m_szManualCase[i], 0, sizeof m_szManualCase[i]);
    ++m_nRowCount;
    if (!HasGrid(IDC_KUIHED_MANUAL_GRID))
        return;
    CKuiGrid& g = m_gridManual;
    m_bFillingGrid = 1;
    g.SetRow(m_nRowCount + 1);
    g.SetCol(1);
    g.PaintRowGrey();
    g.ToggleRowHighlight();
    g.SetRow(0);
    g.SetCol(-1);
    m_bFillingGrid = 0;
}

// Manual row i is grid row i + 2. The direction labels depend on whether m_nStructure is 1, and a
// direction other than 1 or 2 writes an empty cell.
void CKuiHed::WriteManualGridRow(int i) {
    CKuiGrid& g = m_gridManual;
    const ManualLoadRow& m = m_pManualRows[i];
    const long row = i + 2;
    const bool wall = m_pRecord != nullptr && m_pRecord->m_nStructure == 1;
    const char* dir = m.nDir == 1   ? (wall ? "断面方向" : "橋軸方向")
                      : m.nDir == 2 ? (wall ? "延長方向" : "直角方向")
                                    : "";
    g.SetTextMatrix(row, 2, dir);
    g.SetTextMatrix(row, 3,
                    m.nCaseCode == 6 ? std::string("LV1地震+温度") : GridCaseName(m_szManualCase[i], 11));
    g.SetCellValue(row, 4, m.dN, "%5.2f", kNotEntered);
    g.SetCellValue(row, 5, m.dH, "%5.2f", kNotEntered);
    g.SetCellValue(row, 6, m.dM, "%5.2f", kNotEntered);
    static const char* const kStates[7] = {"常時",   "温度時",    "風時",    "温度+風",
                                           "衝突時", "LV1地震時", "LV1+温度"};
    // Load states outside 1 to 7 leave the state cell empty.
    g.SetTextMatrix(row, 7, m.nLoadState >= 1 && m.nLoadState <= 7 ? kStates[m.nLoadState - 1] : "");
}

// Acts only when the cursor is on a data row (2 to rows + 1) and the grid is in row-selection
// mode. It greys and empties the last grid row, shifts the later rows up, clears the freed slot
// and its mark, rewrites the grid and re-applies the loads. Example: with 3 rows, deleting grid
// row 3 moves row 2 to slot 1 and puts the cursor on row 3, while deleting row 4 puts it on row 2.
void CKuiHed::OnDeleteManualRow() {
    if (!HasGrid(IDC_KUIHED_MANUAL_GRID))
        return;
    CKuiGrid& g = m_gridManual;
    const long r = g.GetRow();
    const int rows = m_nRowCount;
    if (r < 2 || r > rows + 1 || g.GetSelectionMode() != flexSelectionByRow)
        return;
    const long col = g.GetCol();
    m_bFillingGrid = 1;
    const long last = rows + 1;
    for (long cc = 1; cc <= 7; ++cc)
        g.SetCell(CellProperty::BackColor, last, cc, -1, -1, CKuiGrid::kGrey);
    g.SetCellText(last, 2, last, 7, "");
    const int removed = static_cast<int>(r) - 2;
    for (int i = removed; i + 1 < rows; ++i) {
        m_pManualRows[i] = m_pManualRows[i + 1];
        std::memcpy(m_szManualCase[i], m_szManualCase[i + 1], sizeof m_szManualCase[i]);
    }
    m_nRowCount = rows - 1;
    m_pManualRows[m_nRowCount] = ManualLoadRow{};
    std::memset(m_szManualCase[m_nRowCount], 0, sizeof m_szManualCase[m_nRowCount]);
    if (m_nStep >= 0 && m_nStep < kChecks)
        m_nPileMark[m_nStep][0][m_nRowCount] = 0;
    for (int i = 0; i < m_nRowCount; ++i)
        WriteManualGridRow(i);
    m_bFillingGrid = 0;
    // The flag is lowered while the loads are re-applied and raised again only for the cursor
    // moves that follow.
    ApplyManualLoads();
    m_bFillingGrid = 1;
    g.SetCol(col);
    g.SetRow(m_nRowCount < r - 1 ? m_nRowCount : r);
    m_bFillingGrid = 0;
    g.SetFocus();
    g.SetSelectionMode(flexSelectionFree);
}

} // namespace zeko
