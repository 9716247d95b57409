// The stability result dialog: the list of calculated cases with the displacement, push-in and
// pull-out checks and the largest moments, the ticks that choose which liquefaction run of a
// seismic case the stability, section and pile-head checks use, the per-pile list of a
// different-length design, and the head-condition, pile-kind and displacement choices.
#include "calc/stability/antei.hpp"

#include "engine/group_analysis.hpp"
#include "input/framework/edit_helpers.hpp"
#include "platform/commands.hpp"
#include "platform/text.hpp"
#include "platform/number_format.hpp"
#include "record/unit_labels.hpp"

#include <algorithm>
#include <cmath>

namespace zeko {

namespace {

// COLORREF packs bytes as 0x00BBGGRR, so 0x0000FF is red and 0xFF0000 is blue. In the result grids
// red marks a failed check and blue a passed one; grey fills cells that hold no value or choice.
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kBlue = 0xFF0000;
constexpr COLORREF kGrey = 0xC0C0C0;
// Row count of both result grids, header row 0 included, so rows 1 to 100 can hold one calculated
// case each.
constexpr long kResultRows = 101;
// Size of the two position arrays that FillPileKindGrid hands to ListPilePositions.
constexpr int kMaxPositions = 900;

// Direction 1 gets the first label of the pair and every other value the second; structure 1
// switches to the wall pair. For example structure 0 with dir 2 gives "直角".
const char* DirectionText(const CDesignRecord* r, int dir) {
    const bool wall = r->m_nStructure == 1;
    return dir == 1 ? (wall ? "断面" : "橋軸") : (wall ? "延長" : "直角");
}

// Case kind 6 gets a fixed name; every other kind shows its stored name field, converted to UTF-8.
std::string CaseName(const CheckCase& c) {
    return c.nKind == 6 ? std::string("LV1地震+温度") : ToUtf8(FieldText(c.szName));
}

// Force and moment units of the headers: the units the engine holds the values in.
const char* ForceUnit(const CDesignRecord* r) {
    return PageUnitLabel(UnitKind::Force, r->m_nUnitSI != 0);
}
const char* MomentUnit(const CDesignRecord* r) {
    return PageUnitLabel(UnitKind::Moment, r->m_nUnitSI != 0);
}

// Entry k of the case choice of selection column `col` (10 stability, 11 section, 12 pile
// head). The lists lie unaligned in the packed record: reached through the members only.
int32_t ChoiceOf(const CDesignRecord* r, long col, int k) {
    // Any column other than 10 or 11 reads the pile-head map, so callers pass only 10, 11 or 12.
    return col == 10 ? r->m_aStabilityCaseMap[k]
                     : (col == 11 ? r->m_aSectionCaseMap[k] : r->m_aHeadCaseMap[k]);
}

// Routes by column exactly as ChoiceOf does, but writes instead of reading.
void SetChoice(CDesignRecord* r, long col, int k, int32_t value) {
    if (col == 10)
        r->m_aStabilityCaseMap[k] = value;
    else if (col == 11)
        r->m_aSectionCaseMap[k] = value;
    else
        r->m_aHeadCaseMap[k] = value;
}

} // namespace

// Built once as a function-local static, so every call returns the same object. The case combo and
// the pile grid start hidden. The pile grid starts 15 units below the result grid, which leaves
// the case combo above it visible when tab 1 shows both.
const DialogTemplate& AnteiDialogTemplate() {
    static const DialogTemplate t{
        IDD_ANTEI,
        "",
        {0, 0, 453, 351},
        "ＭＳ Ｐゴシック",
        9,
        {
            dlg::Static(IDC_ANTEI_KH_TITLE, "《水平方向地盤反力係数》", {120, 4, 213, 10}).Center(),
            dlg::Static(IDC_ANTEI_PILENO_LABEL, "杭種番号：", {340, 16, 50, 10}).Right(),
            dlg::ComboBox(IDC_ANTEI_PILENO, {392, 14, 50, 12}),
            dlg::TabControl(IDC_ANTEI_KH_TABS, {6, 14, 140, 13}),
            dlg::Grid(IDC_ANTEI_KH_GRID, {6, 28, 441, 110}),
            dlg::Static(IDC_ANTEI_RESULT_TITLE, "《計算結果》", {160, 143, 133, 10}).Center(),
            dlg::ComboBox(IDC_ANTEI_HEADCASE, {6, 156, 70, 12}),
            dlg::Static(
                IDC_ANTEI_NOTE,
                "※必要に応じて水平方向地盤反力係数KH（常時・地震時）は変更してください。ただし、ここのKHは\n"
                "    群杭による補正は考慮されません。又、この計算は一時的なもので保存されません。\n"
                "    よって、連動時には杭反力を連動できません。ご注意ください。",
                {82, 153, 365, 28}),
            dlg::TabControl(IDC_ANTEI_RESULT_TABS, {6, 184, 441, 14}),
            dlg::ComboBox(IDC_ANTEI_CASEROW, {6, 200, 260, 12}).Hidden(),
            dlg::Grid(IDC_ANTEI_RESULT_GRID, {6, 200, 441, 146}),
            dlg::Grid(IDC_ANTEI_PILE_GRID, {6, 215, 360, 131}).Hidden(),
        },
    };
    return t;
}

const MessageMap* CAntei::ClassMessageMap() {
    // Chained to the base dialog map, so messages not listed here fall through to it. Clicks on
    // the result grid are routed to OnNothing; tick edits arrive through GridAfterEdit instead.
    static const MessageMap map =
        MessageMapBuilder<CAntei>(CDialog::ClassMessageMap())
            .Command(ID_ANTEI_DISPMODE, &CAntei::OnDispMode)
            .Command(ID_ANTEI_CLOSE, &CAntei::OnCancel)
            .Command(ID_ANTEI_NOTHING, &CAntei::OnNothing)
            .Control(CBN_SELCHANGE, IDC_ANTEI_HEADCASE, &CAntei::OnHeadCaseChange)
            .Control(CBN_SELENDOK, IDC_ANTEI_PILENO, &CAntei::OnPileNoChange)
            .Control(CBN_SELENDOK, IDC_ANTEI_CASEROW, &CAntei::OnCaseRowChange)
            .Notify(TCN_SELCHANGE, IDC_ANTEI_RESULT_TABS, &CAntei::OnResultTabChange)
            .Notify(TCN_SELCHANGE, IDC_ANTEI_KH_TABS, &CAntei::OnKhTabChange)
            .GridBeforeRowColChange(IDC_ANTEI_RESULT_GRID, &CAntei::OnResultBeforeRowColChange)
            .GridRowColChange(IDC_ANTEI_RESULT_GRID, &CAntei::OnResultRowColChange)
            .GridClick(IDC_ANTEI_RESULT_GRID, &CAntei::OnNothing)
            .GridAfterEdit(IDC_ANTEI_RESULT_GRID, &CAntei::OnSelectionEdited)
            .GridAfterEdit(IDC_ANTEI_KH_GRID, &CAntei::OnKhEdited)
            .GridClick(IDC_ANTEI_KH_GRID, &CAntei::OnKhClick)
            .GridBeforeRowColChange(IDC_ANTEI_KH_GRID, &CAntei::OnKhBeforeRowColChange)
            .GridRowColChange(IDC_ANTEI_KH_GRID, &CAntei::OnKhRowColChange)
            .GridKeyDown(IDC_ANTEI_KH_GRID, &CAntei::OnKhKeyDown)
            .GridKeyPressEdit(IDC_ANTEI_KH_GRID, &CAntei::OnKhKeyPressEdit)
            .Build();
    return &map;
}

const MessageMap* CAntei::GetMessageMap() const {
    return ClassMessageMap();
}

CTabCtrl* CAntei::ResultTabs() const {
    return GetDlgItemAs<CTabCtrl>(IDC_ANTEI_RESULT_TABS);
}
CTabCtrl* CAntei::KhTabs() const {
    return GetDlgItemAs<CTabCtrl>(IDC_ANTEI_KH_TABS);
}
CComboBox* CAntei::Combo(int id) const {
    return GetDlgItemAs<CComboBox>(id);
}

// The selection columns 10 to 12 and their ticks appear only when the engine produced both a
// liquefied and a non-liquefied run.
bool CAntei::BothLiquefactionRuns() const {
    return m_KuiCalc.m_bLiqOccurs != 0 && m_KuiCalc.m_bRunNoLiq != 0;
}

void CAntei::OnCtlColor() {
    if (CWnd* note = GetDlgItem(IDC_ANTEI_NOTE))
        note->SetTextColor(kBlue);
}

// The three grids are subclassed before any grid call below. With no record attached the dialog
// still opens, but it stays empty.
bool CAntei::OnInitDialog() {
    CDialog::OnInitDialog();
    SubclassDlgItem(IDC_ANTEI_KH_GRID, m_gridKh);
    SubclassDlgItem(IDC_ANTEI_RESULT_GRID, m_gridResult);
    SubclassDlgItem(IDC_ANTEI_PILE_GRID, m_gridPiles);
    OnCtlColor();
    if (m_pRecord == nullptr)
        return true;
    const CDesignRecord* r = m_pRecord;

    if (CTabCtrl* tabs = KhTabs()) {
        tabs->DeleteAllItems();
        // The coefficient tabs are shown only for the H-steel pile kind, with one tab per
        // direction; wall structures use the wall labels.
        if (r->m_nPileKind == kPileHSteel) {
            const bool wall = r->m_nStructure == 1;
            tabs->InsertItem(0, wall ? "断面方向" : "橋軸方向");
            tabs->InsertItem(1, wall ? "延長方向" : "直角方向");
            tabs->SetCurSel(0);
            tabs->ShowWindow(true);
        } else {
            tabs->ShowWindow(false);
        }
    }
    SetupKhGrid();

    if (CTabCtrl* tabs = ResultTabs()) {
        tabs->DeleteAllItems();
        tabs->InsertItem(0, "計算結果");
        // The second tab exists only in length mode 1, so result tab index 1 always means the
        // per-pile list.
        if (r->m_nLengthMode == 1)
            tabs->InsertItem(1, "杭種別結果一覧");
        tabs->SetCurSel(0);
    }

    // The 13 and 8 columns match the header arrays written in FillResultGrids.
    m_gridResult.SetGridSize(kResultRows, 13);
    m_gridResult.SetFixedRows(1);
    m_gridResult.SetFixedCols(1);
    m_gridResult.SetRowHeight(0, 460);
    m_gridPiles.SetGridSize(kResultRows, 8);
    m_gridPiles.SetFixedRows(1);
    m_gridPiles.SetFixedCols(0);
    m_gridPiles.SetRowHeight(0, 460);
    m_gridPiles.ShowWindow(false);
    if (CWnd* caseRow = GetDlgItem(IDC_ANTEI_CASEROW))
        caseRow->ShowWindow(false);

    if (CComboBox* head = Combo(IDC_ANTEI_HEADCASE)) {
        head->ResetContent();
        head->AddString("杭頭固定");
        head->AddString("杭頭ヒンジ");
        // Only head condition 3 lets the user choose between the two heads. m_nHeadCase is then 0
        // for fixed and 1 for hinged; -1 marks that no choice applies.
        if (r->m_nHeadFix == 3) {
            head->EnableWindow(true);
            head->SetCurSel(0);
            m_nHeadCase = 0;
        } else {
            head->EnableWindow(false);
            m_nHeadCase = -1;
        }
    }

    // The grids are filled before the pile-number combo is set up, so they use m_nCurGroup as it
    // stood on entry, even if it was negative.
    FillResultGrids();
    Refresh();

    CComboBox* pileNo = Combo(IDC_ANTEI_PILENO);
    CWnd* label = GetDlgItem(IDC_ANTEI_PILENO_LABEL);
    if (pileNo != nullptr)
        pileNo->ResetContent();
    if (r->m_nLengthMode == 1) {
        // A negative current group is raised to 0 so the combo selection index below is valid.
        if (m_pRecord->m_nCurGroup < 0)
            m_pRecord->m_nCurGroup = 0;
        // The number of pile kinds is the row count along the slope direction, clamped to 0 to
        // kMaxGroups. For example, 3 perpendicular rows with a slope direction set gives entries 1
        // to 3.
        const int n =
            std::clamp<int>(r->m_nSlopeDir != 0 ? r->m_nGroupRowsPerp : r->m_nGroupRowsAxis, 0, kMaxGroups);
        if (pileNo != nullptr) {
            for (int i = 1; i <= n; ++i)
                pileNo->AddString(std::to_string(i));
            pileNo->SetCurSel(m_pRecord->m_nCurGroup);
            pileNo->ShowWindow(true);
        }
        if (label != nullptr)
            label->ShowWindow(true);
    } else {
        // Outside length mode 1 there is only one pile kind, so group 0 is forced.
        m_pRecord->m_nCurGroup = 0;
        if (pileNo != nullptr)
            pileNo->ShowWindow(false);
        if (label != nullptr)
            label->ShowWindow(false);
    }
    return true;
}

void CAntei::FillResultGrids() {
    if (m_pRecord == nullptr)
        return;
    FillKhGrid();
    // While m_bFilling is set, the result-grid handlers ignore the row, column and edit events
    // that the programmatic writes below raise.
    m_bFilling = 1;
    CDesignRecord* r = m_pRecord;
    CKuiCalc& e = m_KuiCalc;
    CKuiGrid& g = m_gridResult;

    // Headers of both lists.
    static const int kWidths[13] = {420, 490, 1400, 360, 640, 1400, 1500, 1500, 1100, 1100, 490, 490, 490};
    const std::string force = ForceUnit(r);
    const std::string moment = MomentUnit(r);
    // Column 3 names uplift or buoyancy according to the uplift type. Column 5 follows the
    // displacement mode: pile head for 1, ground surface for 0.
    const std::string headers[13] = {
        "No\n",
        "荷重\n方向",
        "荷重状態\n",
        r->m_nUpliftType == 2 ? "揚\n圧" : "浮\n力",
        "液状化",
        m_nDispMode == 1 ? "杭頭変位\n(mm)" : "地表面変位\n(mm)",
        "押し込み力\n(" + force + ")",
        "引き抜き力\n(" + force + ")",
        "Ｍ 杭頭\n(" + moment + ")",
        "Ｍ 地中\n(" + moment + ")",
        "安定\n選択",
        "断面\n選択",
        "杭頭\n選択",
    };
    for (int c = 0; c < 13; ++c) {
        g.SetColWidth(c, kWidths[c]);
        g.SetTextMatrix(0, c, headers[c]);
        g.SetFixedAlignment(c, flexAlignCenterCenter);
    }
    static const int kPileWidths[8] = {800, 800, 1200, 1200, 1200, 1250, 1200, 1200};
    const std::string pileHeaders[8] = {
        "№\n",
        "杭種№\n",
        "直角方向X\n(m)",
        "橋軸方向Z\n(m)",
        m_nDispMode == 1 ? "杭頭変位\n(mm)" : "地表面変位\n(mm)",
        "杭軸方向力\n(" + force + ")",
        "Ｍ杭頭\n(" + moment + ")",
        "Ｍ地中\n(" + moment + ")",
    };
    for (int c = 0; c < 8; ++c) {
        m_gridPiles.SetColWidth(c, kPileWidths[c]);
        m_gridPiles.SetTextMatrix(0, c, pileHeaders[c]);
        m_gridPiles.SetFixedAlignment(c, flexAlignCenterCenter);
    }
    m_gridPiles.SetColAlignment(0, flexAlignCenterCenter);

    // Extremes for the head condition shown.
    const int16_t fix = r->m_nHeadFix;
    int type = 0;
    // Under head condition 3 the record's head condition is switched to 1 or 2, following the
    // combo, just for the EvaluateExtremes call. It is restored right after, so the record keeps
    // condition 3.
    if (fix == 3) {
        r->m_nHeadFix = static_cast<int16_t>(m_nHeadCase == 1 ? 2 : 1);
        type = 4;
    }
    EvaluateExtremes(type);
    r->m_nHeadFix = fix;

    // Clearing from row 1 keeps the headers. Row numbers are then written into all 100 rows, not
    // only the calculated ones.
    g.Clear(1, 0);
    for (long row = 1; row < kResultRows; ++row)
        g.SetCellInt(row, 0, static_cast<int>(row), "%2d", 0);

    const bool both = BothLiquefactionRuns();
    const bool multi = r->m_nLengthMode != 0;
    // Under head condition 3, the fixed-head arrays are used unless hinged (1) is chosen.
    const bool fixedShown = fix == 1 || (fix == 3 && m_nHeadCase != 1);
    const bool caisson = r->m_nGroupEffect == 1 && r->m_nCaissonMode == 1;
    const int m = CalcCaseCount(r);
    const int cases = InputCaseCount(r);
    for (int i = 0; i < m; ++i) {
        const long row = i + 1;
        const CheckCase& c = r->m_aCheckCases[i];
        // When both runs exist each case appears twice, but its direction, name and buoyancy text
        // is written only once. Kind 2 shows it on the liquefied row, every other kind on the
        // non-liquefied row. The liquefaction column is filled on every row.
        if (!both || (c.nKind == 2 && c.nLiquefied == 1) || (c.nKind != 2 && c.nLiquefied == 0)) {
            g.SetTextMatrix(row, 1, DirectionText(r, c.nDir));
            g.SetTextMatrix(row, 2, CaseName(c));
            g.SetTextMatrix(row, 3, c.nBuoyancy != 0 ? "有" : "無");
        }
        g.SetTextMatrix(row, 4, c.nLiquefied == 1 ? "有" : "無");

        // The caisson table is indexed 1 for direction 2 and 0 otherwise.
        const int d = c.nDir == 2 ? 1 : 0;
        double allowDisp, push, pull, disp;
        if (multi) {
            allowDisp = c.nAllowSet == 1 ? r->m_dAllowDisp
                                         : (c.nLiquefied == 1 ? r->m_dAllowDispL1Liq : r->m_dAllowDispL1);
            push = e.m_dPushAllow[i];
            // Pull-out capacity is negated so it can be compared with the signed minimum axial
            // force, where tension is negative.
            pull = -e.m_dPullAllow[i];
            disp = m_nDispMode == 1 ? (fixedShown ? e.m_dMaxPileDisp[i] : e.m_dMaxPileDispH[i])
                                    : (fixedShown ? e.m_dGroundDisp[i] : e.m_dGroundDispH[i]);
        } else {
            // state chooses the caisson column: 0 for allowance set 1, 2 for liquefied level-1
            // cases, 1 for the other level-1 cases.
            int state;
            if (c.nAllowSet == 1) {
                state = 0;
                allowDisp = r->m_dAllowDisp;
                push = r->m_dPushIn;
                // Only for kind 8, once m_nSijiDone is set and m_nNegFriction is not 1, is the
                // push-in limit lowered to the m_dPushInNsf value.
                if (c.nKind == 8 && r->m_nSijiDone != 0 && r->m_nNegFriction != 1)
                    push = MinDouble(push, r->m_dPushInNsf);
                pull = -r->m_dPullOut;
            } else if (c.nLiquefied == 1) {
                state = 2;
                allowDisp = r->m_dAllowDispL1Liq;
                push = r->m_dPushInL1Liq;
                pull = -r->m_dPullOutL1Liq;
            } else {
                state = 1;
                allowDisp = r->m_dAllowDispL1;
                push = r->m_dPushInL1;
                pull = -r->m_dPullOutL1;
            }
            // With the group effect and caisson mode both 1, the push-in limit can only be lowered
            // here, never raised.
            if (caisson)
                push = MinDouble(push, r->m_adCaissonPushIn[d][state]);
            disp = m_nDispMode == 1 ? (fixedShown ? e.m_dDisp[0][i] : e.m_dDispH[0][i])
                                    : (fixedShown ? e.m_dGroundDisp[i] : e.m_dGroundDispH[i]);
        }

        // Displacement is judged by magnitude. In ground mode, disp -12.3 against allowance 15
        // prints "-12.30<15" in blue. Pile-head mode prints only the number, but its colour is
        // still judged against the allowance.
        const bool dispOver = std::fabs(disp) > allowDisp;
        std::string text = FormatNumber("%6.2f", disp);
        if (m_nDispMode == 0)
            text += (dispOver ? ">" : "<") + FormatNumber("%2.0f", allowDisp);
        g.SetTextMatrix(row, 5, text);
        g.SetCellForeColor(row, 5, dispOver ? kRed : kBlue);

        const double maxPN = e.m_dMaxPN[i];
        // For example maxPN 812.4 against push 900 prints " 812.4< 900.00" in blue.
        const bool pushOver = maxPN > push;
        g.SetTextMatrix(row, 6,
                        FormatNumber("%7.1f", maxPN) + (pushOver ? ">" : "<") + FormatNumber("%7.2f", push));
        g.SetCellForeColor(row, 6, pushOver ? kRed : kBlue);

        const double minPN = e.m_dMinPN[i];
        // A minimum of -120 against pull -300 passes, because -120 > -300. A minimum of exactly 0
        // prints dashes and is coloured as passed.
        const bool within = minPN > pull;
        if (minPN == 0.0)
            g.SetTextMatrix(row, 7, "-----");
        else
            g.SetTextMatrix(
                row, 7, FormatNumber("%6.1f", minPN) + (within ? ">" : "<") + FormatNumber("%6.1f", pull));
        g.SetCellForeColor(row, 7, within || minPN == 0.0 ? kBlue : kRed);

        g.SetCellValueInRange(row, 8, e.m_dMaxHeadM[i], -9999.99, 99999.99, "%9.2f", "");
        g.SetCellValueInRange(row, 9, e.m_dMaxBodyM[i], -9999.99, 99999.99, "%9.2f", "");

        for (int k = 0; k < 3; ++k) {
            const long col = 10 + k;
            g.SetCell(CellProperty::PictureAlignment, row, col, -1, -1, flexAlignCenterCenter);
            // Tick boxes appear only for kind 2 cases with a spring set above 1, and only when
            // both runs exist. A box is ticked when any input case's choice for that column holds
            // this row's case index; every other selection cell is greyed.
            if (both && c.nKind == 2 && c.nSpringSet > 1) {
                bool ticked = false;
                for (int l = 0; l < cases && !ticked; ++l)
                    ticked = ChoiceOf(r, col, l) == i;
                g.SetCell(CellProperty::Checked, row, col, -1, -1, ticked ? 1 : 2);
            } else {
                g.SetCellBackColor(row, col, kGrey);
            }
        }
    }

    for (int c : {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12})
        g.SetColAlignment(c, flexAlignCenterCenter);
    // Rows beyond the last calculated case are greyed in every column except the row number.
    for (long row = m + 1; row < kResultRows; ++row)
        for (long col = 1; col <= 12; ++col)
            g.SetCellBackColor(row, col, kGrey);
    // The current cell is cleared while m_bFilling is still 1, so the row and column change
    // handlers ignore it.
    g.SetRow(-1);
    g.SetCol(-1);
    for (int c = 10; c <= 12; ++c)
        g.SetColHidden(c, !both);

    // The case combo lists the calculated cases in row order, so its index equals the case index
    // that FillPileKindGrid and m_aCheckCases use. Its selection is reset to 0 here, but
    // m_nCaseRow is left unchanged.
    if (CComboBox* caseRow = Combo(IDC_ANTEI_CASEROW)) {
        caseRow->ResetContent();
        for (int i = 0; i < m; ++i) {
            const CheckCase& c = r->m_aCheckCases[i];
            caseRow->AddString(CaseName(c) + " - " + DirectionText(r, c.nDir) + "方向 - " +
                               (c.nBuoyancy != 0 ? "浮力考慮" : "浮力無視") +
                               (c.nLiquefied == 1 ? "液状化考慮" : "液状化無視"));
        }
        caseRow->SetCurSel(0);
    }
    m_bFilling = 0;
}

void CAntei::FillPileKindGrid(short caseRow) {
    CDesignRecord* r = m_pRecord;
    if (r == nullptr)
        return;
    CKuiCalc& e = m_KuiCalc;
    CKuiGrid& g = m_gridPiles;
    const int m = CalcCaseCount(r);
    // A case index outside the calculated cases, such as -1 from an empty combo, leaves only the
    // header row.
    if (caseRow < 0 || caseRow >= m) {
        g.SetRows(1);
        return;
    }
    const int rc = caseRow;
    const CheckCase& c = r->m_aCheckCases[rc];
    short a[kMaxPositions];
    short b[kMaxPositions];
    short count = 0;
    // A nonzero return from ListPilePositions is taken as failure and lists no piles.
    if (e.ListPilePositions(caseRow, c.nDir, a, b, &count) != 0)
        count = 0;
    g.SetRows(count + 1);
    g.SetTextMatrix(0, 0, c.nDir == 1 ? "No\n軸-直" : "No\n直-軸");

    const bool multi = r->m_nLengthMode != 0;
    const int16_t fix = r->m_nHeadFix;
    // hingedSet picks the hinged displacement arrays and fixedForce picks d[0] over d[4]. Under
    // head condition 2 neither is set, so the plain displacement arrays and d[4] are used.
    const bool hingedSet = fix == 3 && m_nHeadCase != 0;
    const bool fixedForce = fix == 1 || (fix == 3 && m_nHeadCase == 0);
    const bool caisson = r->m_nGroupEffect == 1 && r->m_nCaissonMode == 1;
    const int d = c.nDir == 2 ? 1 : 0;
    // groupFirst says which of the two position indices is the pile kind. For example, direction 1
    // with slope 0 and position (2,5) gives kind 2 and pile 5, shown as "3-6".
    const bool groupFirst = (c.nDir == 1 && r->m_nSlopeDir == 0) || (c.nDir == 2 && r->m_nSlopeDir == 1);
    for (int j = 0; j < count; ++j) {
        const long row = j + 1;
        g.SetTextMatrix(row, 0, std::to_string(a[j] + 1) + "-" + std::to_string(b[j] + 1));
        const int grp = groupFirst ? a[j] : b[j];
        const int p = groupFirst ? b[j] : a[j];
        // A single-length design shows pile kind 1 for every pile.
        g.SetCellValueInRange(row, 1, multi ? grp + 1.0 : 1.0, 0.0, 999.0, "%3.0f", "");
        // X always comes from the perpendicular row table and Z from the axial one. The direction
        // decides which of the two position indices feeds each.
        const double x = c.nDir == 1 ? r->m_aRowsPerp[b[j]].dDistance : r->m_aRowsPerp[a[j]].dDistance;
        const double z = c.nDir == 1 ? r->m_aRowsAxis[a[j]].dDistance : r->m_aRowsAxis[b[j]].dDistance;
        g.SetCellValueInRange(row, 2, x, -9999.999, 9999.999, "%6.3f", "0.000");
        g.SetCellValueInRange(row, 3, z, -9999.999, 9999.999, "%6.3f", "0.000");

        const double disp =
            m_nDispMode == 1
                ? (hingedSet ? e.m_dPileDispH[0][rc][grp][p] : e.m_dPileDisp[0][rc][grp][p])
                : (hingedSet ? e.m_dPileGroundDispH[rc][grp][p] : e.m_dPileGroundDisp[rc][grp][p]);
        g.SetCellValueInRange(row, 4, disp, -99999.99, 99999.99, "%7.2f", "0.00");
        // The displacement limit here tells allowance set 1 from level 1 only, without a liquefied
        // case.
        const double allowDisp = c.nAllowSet == 1 ? r->m_dAllowDisp : r->m_dAllowDispL1;
        g.SetCellForeColor(row, 4, std::fabs(disp) > allowDisp ? kRed : kBlue);

        const PileResultCell& cell = r->m_aResultGrid[rc][grp][p];
        const double N = fixedForce ? cell.d[0] : cell.d[4];
        g.SetCellValueInRange(row, 5, N, -99999.99, 99999.99, "%7.2f", "0.00");
        bool over;
        // A compressive or zero N is checked against the kind's push-in limit. A tensile N is
        // checked by magnitude against its pull-out limit.
        if (N >= 0.0) {
            double limit = c.nAllowSet == 1 ? r->m_adGroupPushIn[grp] : r->m_adGroupPushInL1[grp];
            if (caisson)
                limit = MinDouble(limit, r->m_adCaissonPushIn[d][c.nAllowSet == 1 ? 0 : 1]);
            // The m_adGroupPushInNsf limit is applied here only when m_nNegFriction equals 2.
            if (c.nKind == 8 && r->m_nSijiDone != 0 && r->m_nNegFriction == 2)
                limit = MinDouble(limit, r->m_adGroupPushInNsf[grp]);
            over = N > limit;
        } else {
            const double limit = c.nAllowSet == 1 ? r->m_adGroupPullOut[grp] : r->m_adGroupPullOutL1[grp];
            over = std::fabs(N) > limit;
        }
        g.SetCellForeColor(row, 5, over ? kRed : kBlue);

        // In length mode with a slope direction other than 0 or 1, the moment columns show dashes.
        if (multi && r->m_nSlopeDir != 0 && r->m_nSlopeDir != 1) {
            g.SetTextMatrix(row, 6, "------");
            g.SetTextMatrix(row, 7, "------");
            continue;
        }
        double head, ground;
        // Under head condition 1 the ground moment is whichever of d[3] and d[6] is larger in
        // magnitude, with its sign kept. For example, d[3] = -40 and d[6] = 35 gives -40.
        if (fix == 1) {
            head = cell.d[2];
            ground = std::fabs(cell.d[6]) > std::fabs(cell.d[3]) ? cell.d[6] : cell.d[3];
        } else if (fix == 2 || (fix == 3 && m_nHeadCase == 1)) {
            // A hinged head carries no moment, so 0 is shown.
            head = 0.0;
            ground = cell.d[6];
        } else {
            head = cell.d[2];
            ground = cell.d[3];
        }
        g.SetCellValueInRange(row, 6, head, -99999.99, 99999.99, "%7.2f", "0.00");
        g.SetCellValueInRange(row, 7, ground, -99999.99, 99999.99, "%7.2f", "0.00");
    }
    // The flag is set only around the current-cell reset, and the caller's value is restored
    // rather than forced back to 0.
    const bool filling = m_bFilling;
    m_bFilling = 1;
    g.SetRow(-1);
    g.SetCol(-1);
    m_bFilling = filling;
}

void CAntei::ShowResultTab(int tab) {
    // Tab 1 shows the pile grid and the case combo; any other index shows the case result grid.
    m_gridResult.ShowWindow(tab != 1);
    m_gridPiles.ShowWindow(tab == 1);
    if (CWnd* caseRow = GetDlgItem(IDC_ANTEI_CASEROW))
        caseRow->ShowWindow(tab == 1);
}

void CAntei::OnDispMode() {
    // The mode toggles between 0 and 1. Results are re-evaluated before both grids are refilled,
    // and the current tab's visibility is applied again.
    m_nDispMode = 1 - m_nDispMode;
    EvaluateResults(0);
    FillResultGrids();
    FillPileKindGrid(m_nCaseRow);
    ShowResultTab(ResultTabs() != nullptr ? ResultTabs()->GetCurSel() : 0);
}

void CAntei::OnHeadCaseChange() {
    if (CComboBox* head = Combo(IDC_ANTEI_HEADCASE))
        m_nHeadCase = head->GetCurSel();
    const int tab = ResultTabs() != nullptr ? ResultTabs()->GetCurSel() : 0;
    ShowResultTab(tab);
    // Only the grid of the current tab is refilled here.
    if (tab == 1)
        FillPileKindGrid(m_nCaseRow);
    else
        FillResultGrids();
}

void CAntei::OnResultTabChange(NMHDR*, LRESULT*) {
    CComboBox* head = Combo(IDC_ANTEI_HEADCASE);
    // The head choice is read again so the pile list follows the combo; it is -1 when the combo is
    // absent.
    m_nHeadCase = head != nullptr ? head->GetCurSel() : -1;
    const int tab = ResultTabs() != nullptr ? ResultTabs()->GetCurSel() : 0;
    ShowResultTab(tab);
    if (tab == 1)
        FillPileKindGrid(m_nCaseRow);
}

void CAntei::OnPileNoChange() {
    if (CComboBox* pileNo = Combo(IDC_ANTEI_PILENO)) {
        const int sel = pileNo->GetCurSel();
        // A selection outside 0 to kMaxGroups, such as -1, leaves the current group unchanged, but
        // the grid is still refilled.
        if (sel >= 0 && sel < kMaxGroups)
            m_pRecord->m_nCurGroup = static_cast<int16_t>(sel);
    }
    FillResultGrids();
}

void CAntei::OnCaseRowChange() {
    if (CComboBox* caseRow = Combo(IDC_ANTEI_CASEROW))
        m_nCaseRow = static_cast<short>(caseRow->GetCurSel());
    FillPileKindGrid(m_nCaseRow);
}

void CAntei::OnResultBeforeRowColChange(long, long, long newRow, long newCol, bool* cancel) {
    if (m_bFilling)
        return;
    // Moving to the header row or to columns 0 to 9 turns editing off. In the selection columns, a
    // move to a cell without a tick box is cancelled.
    if (newRow < 1 || newCol < 10) {
        m_gridResult.SetEditable(flexEDNone);
        return;
    }
    if (!m_gridResult.HasCheckBox(newRow, newCol))
        *cancel = true;
}

void CAntei::OnResultRowColChange() {
    if (m_bFilling)
        return;
    const bool box = m_gridResult.HasCheckBox(m_gridResult.GetRow(), m_gridResult.GetCol());
    // Editing is allowed only while the current cell holds a tick box.
    m_gridResult.SetEditable(box ? flexEDKbdMouse : flexEDNone);
}

void CAntei::OnSelectionEdited(long row, long col) {
    if (row < 1 || col < 10 || col > 12 || m_bFilling)
        return;
    CDesignRecord* r = m_pRecord;
    CKuiGrid& g = m_gridResult;
    // The cell already holds the new state: 1 for ticked and 2 for unticked, as this code writes
    // them.
    const bool ticked = g.GetCellChecked(row, col);
    const int i = static_cast<int>(row) - 1;
    const int m = CalcCaseCount(r);
    // putBack writes the state from before the user's click, undoing the toggle.
    auto putBack = [&] { g.SetCell(CellProperty::Checked, row, col, -1, -1, ticked ? 2 : 1); };
    if (i >= m) {
        putBack();
        return;
    }
    // A liquefied row pairs with the next case and any other row with the previous one. For
    // example, case 3 liquefied pairs with case 4.
    const int partner = r->m_aCheckCases[i].nLiquefied == 1 ? i + 1 : i - 1;
    int k = -1;
    const int cases = InputCaseCount(r);
    // The first input case whose choice for this column holds either run of the pair is the one
    // changed.
    for (int l = 0; l < cases && k < 0; ++l)
        if (ChoiceOf(r, col, l) == i || ChoiceOf(r, col, l) == partner)
            k = l;
    // A row no load case points at, or one whose partner is no calculated case, is not a
    // choice between two runs: leave the maps alone.
    if (k < 0 || partner < 0 || partner >= m) {
        putBack();
        return;
    }
    // Ticking points that load case at this run; unticking points it at the partner run.
    SetChoice(r, col, k, ticked ? i : partner);
    // Marks the active document modified, since the change is made in the record's case maps.
    MarkActiveDocumentModified();
    // The partner's box is set to the opposite state, so exactly one run of the pair shows as
    // ticked.
    g.SetCell(CellProperty::Checked, partner + 1, col, -1, -1, ticked ? 2 : 1);
}

} // namespace zeko
