// The pile-head frame's own part (its kind, its bar, the input pages its commands open, how
// KUIHED.PRN is written and the kept session on closing; the rest is CZekoFrameWnd's), and the
// road that opens the whole.
#include "calc/pilehead/kuihed_wnd.hpp"

#include "record/design_record.hpp"
#include "report/report_file.hpp"

#include <cstring>

namespace zeko {

namespace {

// Describes this frame to CZekoFrameWnd: its caption name, bar and command ids, report file, help
// topic, horizontal page step and layout options.
const ResultWindowKind kKuiHedKind{
    .name = "杭頭処理",
    .barId = ID_KUIHED_BAR,
    .calcId = ID_KUIHED_CALC,
    .inputSheet = ID_KUIHED_INPUT_SHEET,
    .reportFile = kKuiHedReportFile,
    .printCalcBits = 8,
    .helpTopic = HelpTopicId::PileHeadResultWindow,
    .hPageStep = 50,
    .hEnds = true,
    .refitAfterMaximize = false,
    .focusDialog = true,
};

} // namespace

// Built once on first call and then shared. It holds seven buttons across a 380 × 20 bar:
// previous, next, save, discard, print, close and help.
const DialogTemplate& KuiHedBarTemplate() {
    static const DialogTemplate t{
        IDD_KUIHED_BAR,
        "",
        {0, 0, 380, 20},
        "ＭＳ Ｐゴシック",
        9,
        {
            dlg::Button(ID_KUIHED_PREV, "前の設計項目", {4, 4, 60, 13}),
            dlg::Button(ID_KUIHED_NEXT, "次の設計項目", {68, 4, 60, 13}),
            dlg::Button(ID_KUIHED_SAVE, "保存", {132, 4, 44, 13}),
            dlg::Button(ID_KUIHED_DISCARD, "破棄", {180, 4, 44, 13}),
            dlg::Button(ID_KUIHED_PRINT, "印刷", {228, 4, 44, 13}),
            dlg::Button(ID_KUIHED_CLOSE, "終了", {276, 4, 44, 13}),
            dlg::Button(ID_KUIHED_HELP, "ヘルプ", {324, 4, 44, 13}),
        },
    };
    return t;
}

// ---- The kept session

void StoreKuiHedResults(const CKuiHed& k, KuiHedResults& s) {
    // Each copy takes the block array's size, so every block array must be no larger than its
    // counterpart in the calculation. The present flag marks the block as holding a session.
    s.m_bPresent = 1;
    std::memcpy(s.m_dCheckValue1, k.m_dCheckValue1, sizeof s.m_dCheckValue1);
    std::memcpy(s.m_dCheckValue2, k.m_dCheckValue2, sizeof s.m_dCheckValue2);
    std::memcpy(s.m_dCheckValue3, k.m_dCheckValue3, sizeof s.m_dCheckValue3);
    std::memcpy(s.m_dCheckValue4, k.m_dCheckValue4, sizeof s.m_dCheckValue4);
    std::memcpy(s.m_dVirtualValues, k.m_dVirtualValues, sizeof s.m_dVirtualValues);
    std::memcpy(s.m_nPosRow, k.m_nPosRow, sizeof s.m_nPosRow);
    std::memcpy(s.m_nPosCol, k.m_nPosCol, sizeof s.m_nPosCol);
    s.m_nPosCount = k.m_nPosCount;
    std::memcpy(s.m_nSavedPile, k.m_nSavedPile, sizeof s.m_nSavedPile);
    std::memcpy(s.m_nSavedCount, k.m_nSavedCount, sizeof s.m_nSavedCount);
    std::memcpy(s.m_dSavedValue1, k.m_dSavedValue1, sizeof s.m_dSavedValue1);
    std::memcpy(s.m_dSavedValue2, k.m_dSavedValue2, sizeof s.m_dSavedValue2);
    std::memcpy(s.m_dSavedValue3, k.m_dSavedValue3, sizeof s.m_dSavedValue3);
    std::memcpy(s.m_dSavedValue4, k.m_dSavedValue4, sizeof s.m_dSavedValue4);
    std::memcpy(s.m_dSavedVirtualValues, k.m_dSavedVirtualValues, sizeof s.m_dSavedVirtualValues);
    // Values 23 to 29 of the saved rows (My, φy, PN, As ...) in the second reserved area.
    static_assert(sizeof s.m_reserved2 >= sizeof(double) * 7 * CKuiHed::kRows);
    // Because the saved values are value-major, the seven values from index kStoredVirtual on form
    // one contiguous run of 7·kRows doubles. The static_assert checks that this run fits the
    // reserved area.
    std::memcpy(s.m_reserved2, &k.m_dSavedVirtualValues[KuiHedResults::kStoredVirtual][0],
                sizeof(double) * 7 * CKuiHed::kRows);
    std::memcpy(s.m_nSavedDir, k.m_nSavedDir, sizeof s.m_nSavedDir);
    std::memcpy(s.m_szSavedCase, k.m_szSavedCase, sizeof s.m_szSavedCase);
    std::memcpy(s.m_nSavedBuoyancy, k.m_nSavedBuoyancy, sizeof s.m_nSavedBuoyancy);
    std::memcpy(s.m_nSavedLiquefaction, k.m_nSavedLiquefaction, sizeof s.m_nSavedLiquefaction);
    std::memcpy(s.m_nSavedLoadState, k.m_nSavedLoadState, sizeof s.m_nSavedLoadState);
    std::memcpy(s.m_nSavedCaseCode, k.m_nSavedCaseCode, sizeof s.m_nSavedCaseCode);
    std::memcpy(s.m_dSavedFactor, k.m_dSavedFactor, sizeof s.m_dSavedFactor);
    std::memcpy(s.m_dSavedN, k.m_dSavedN, sizeof s.m_dSavedN);
    std::memcpy(s.m_dSavedH, k.m_dSavedH, sizeof s.m_dSavedH);
    std::memcpy(s.m_dSavedM, k.m_dSavedM, sizeof s.m_dSavedM);
    std::memcpy(s.m_nSavedPileI, k.m_nSavedPileI, sizeof s.m_nSavedPileI);
    std::memcpy(s.m_dKindBar1Dia, k.m_dKindBar1Dia, sizeof s.m_dKindBar1Dia);
    std::memcpy(s.m_dKindBar2Dia, k.m_dKindBar2Dia, sizeof s.m_dKindBar2Dia);
    std::memcpy(s.m_dKindBar1Count, k.m_dKindBar1Count, sizeof s.m_dKindBar1Count);
    std::memcpy(s.m_dKindBar2Count, k.m_dKindBar2Count, sizeof s.m_dKindBar2Count);
    std::memcpy(s.m_nPileMark, k.m_nPileMark, sizeof s.m_nPileMark);
    std::memcpy(s.m_nRowDir, k.m_nRowDir, sizeof s.m_nRowDir);
    std::memcpy(s.m_szRowCase, k.m_szRowCase, sizeof s.m_szRowCase);
    std::memcpy(s.m_nRowBuoyancy, k.m_nRowBuoyancy, sizeof s.m_nRowBuoyancy);
    std::memcpy(s.m_nRowLiquefaction, k.m_nRowLiquefaction, sizeof s.m_nRowLiquefaction);
    std::memcpy(s.m_nRowLoadState, k.m_nRowLoadState, sizeof s.m_nRowLoadState);
    std::memcpy(s.m_nRowCaseCode, k.m_nRowCaseCode, sizeof s.m_nRowCaseCode);
    std::memcpy(s.m_dRowFactor, k.m_dRowFactor, sizeof s.m_dRowFactor);
    std::memcpy(s.m_dRowN, k.m_dRowN, sizeof s.m_dRowN);
    std::memcpy(s.m_dRowH, k.m_dRowH, sizeof s.m_dRowH);
    std::memcpy(s.m_dRowM, k.m_dRowM, sizeof s.m_dRowM);
    std::memcpy(s.m_nRowPileI, k.m_nRowPileI, sizeof s.m_nRowPileI);
    std::memcpy(s.m_nRowPileJ, k.m_nRowPileJ, sizeof s.m_nRowPileJ);
    std::memcpy(s.m_dIncreaseFactor, k.m_dIncreaseFactor, sizeof s.m_dIncreaseFactor);
    std::memcpy(s.m_dAnchorLength, k.m_dAnchorLength, sizeof s.m_dAnchorLength);
    std::memcpy(s.m_dAnchorBarPerimeter, k.m_dAnchorBarPerimeter, sizeof s.m_dAnchorBarPerimeter);
    std::memcpy(s.m_dAnchorBarArea, k.m_dAnchorBarArea, sizeof s.m_dAnchorBarArea);
    std::memcpy(s.m_dAnchorMinLength, k.m_dAnchorMinLength, sizeof s.m_dAnchorMinLength);
    std::memcpy(s.m_nKindInUse, k.m_nKindInUse, sizeof s.m_nKindInUse);
    // The current kind, the check step and the single-length bars are stored as scalars next to
    // the per-kind arrays.
    s.m_nKind = k.m_nKind;
    s.m_nStep = k.m_nStep;
    std::memcpy(s.m_nCheckRows, k.m_nCheckRows, sizeof s.m_nCheckRows);
    s.m_dBar1Dia = k.m_dBar1Dia;
    s.m_dBar2Dia = k.m_dBar2Dia;
    s.m_dBar1Count = k.m_dBar1Count;
    s.m_dBar2Count = k.m_dBar2Count;
}

bool KuiHedSessionWorked(const CKuiHed& k) {
    return k.Restored() || k.m_bWorked != 0;
}

// ---- The frame

CKuiHedWnd::CKuiHedWnd(CKuiHed* calc, CDesignRecord* record)
    : CZekoFrameWnd(kKuiHedKind, m_wndBar, calc, record) {
    // A dialog that is already a window belongs to another frame, and this flag keeps the bar
    // disabled. A null calculation leaves the flag false.
    if (calc != nullptr)
        m_bDialogWasOpen = calc->IsCreated();
}

CKuiHedWnd::~CKuiHedWnd() {
    DestroyForDeletion();
}

// Built once on top of the common result map. The bar commands after the common ones, up to
// ID_KUIHED_BAR_LAST, go to OnBarCommand and its update handler, and the single view command goes
// to OnViewCommand.
const MessageMap* CKuiHedWnd::GetMessageMap() const {
    // The bar's range goes on to 5012; 210 is the view's.
    static const MessageMap map =
        MessageMapBuilder<CKuiHedWnd>(ResultMessageMap())
            .CommandRange(ID_RESULT_BAR_LAST + 1, ID_KUIHED_BAR_LAST, &CKuiHedWnd::OnBarCommand)
            .UpdateCommandUIRange(ID_RESULT_BAR_LAST + 1, ID_KUIHED_BAR_LAST, &CKuiHedWnd::OnUpdateBarCommand)
            .CommandRange(ID_KUIHED_VIEW_EXTRA, ID_KUIHED_VIEW_EXTRA, &CKuiHedWnd::OnViewCommand)
            .Build();
    return &map;
}

bool CKuiHedWnd::HostDialog(CDialog& dialog) {
    // The hosted dialog is always a CKuiHed here. A false return from CreateChild stops the
    // hosting.
    auto& calc = static_cast<CKuiHed&>(dialog);
    if (!calc.CreateChild(this, 0))
        return false;
    calc.ShowWindow(true);
    return true;
}

// Attaching is refused until the frame window exists or when there is no calculation. The new
// dialog is hosted by this frame, so the bar is enabled again.
bool CKuiHedWnd::Attach(CKuiHed* calc, CDesignRecord* record) {
    if (!IsCreated() || calc == nullptr)
        return false;
    m_bDialogWasOpen = false;
    return Rehost(calc, record);
}

void CKuiHedWnd::Refresh() {
    // Only a dialog that has a window refreshes its grids.
    if (CKuiHed* calc = Hosted(); calc != nullptr && calc->IsCreated())
        calc->RefreshGrids();
}

void CKuiHedWnd::OnUpdateBarCommand(CCmdUI* ui) {
    CKuiHed* calc = Hosted();
    // The dialog is still another frame's: nothing here may act on it.
    if (m_bDialogWasOpen && calc != nullptr && calc->IsCreated()) {
        ui->Enable(false);
        return;
    }
    // The step runs from 0 to 4: Next is enabled below 4, and Previous is enabled above 0 only
    // when the record has footing checks. For example, at step 0 only Previous of the two is off.
    // Ids not listed are always disabled.
    const int step = calc != nullptr ? calc->m_nStep : 0;
    switch (ui->m_nID) {
    case ID_KUIHED_SAVE:
    case ID_KUIHED_DISCARD:
    case ID_KUIHED_PRINT:
    case ID_KUIHED_CLOSE:
    case ID_KUIHED_HELP:
        ui->Enable(true);
        break;
    case ID_KUIHED_NEXT:
        ui->Enable(calc != nullptr && step < 4);
        break;
    case ID_KUIHED_PREV:
        ui->Enable(calc != nullptr && step > 0 && m_pRecord != nullptr && m_pRecord->m_bFootingChecks != 0);
        break;
    default:
        ui->Enable(false);
        break;
    }
}

bool CKuiHedWnd::RunPrint(CReportFile& report) {
    // Init mode 3 on the hosted calculation writes the report, so a calculation must be hosted
    // when printing runs.
    Hosted()->Init(3, this, m_pRecord);
    // A report that was not written whole has told the user; the tool would show a torso.
    return !report.Failed();
}

// The basic-data command opens page 0 and the dimensions command opens page 1. Any other id gives
// -1.
int CKuiHedWnd::InputStartPage(UINT id) const {
    if (id == ID_KUIHED_INPUT_BASIC)
        return 0;
    return id == ID_KUIHED_INPUT_DIMENSIONS ? 1 : -1;
}

void CKuiHedWnd::OnClosing() {
    CKuiHed* calc = Hosted();
    CDesignRecord* r = m_pRecord;
    // An untouched session, or a frame without a calculation or record, leaves the stored block as
    // it was.
    if (calc == nullptr || r == nullptr || !KuiHedSessionWorked(*calc))
        return;
    StoreKuiHedResults(*calc, r->m_KuiHedResults);
    // The stored results are part of the design: closing the document asks before they go.
    if (m_pDocument != nullptr)
        m_pDocument->SetModifiedFlag(true);
}

// ---- The road of the pile-head command

KuiHedSession OpenKuiHedSession(CWnd* mainFrame, CView* view, CDocument* doc, CDesignRecord* record,
                                bool visible) {
    // Every failure returns the empty session. The unique_ptrs then delete what was made, the
    // frame before the calculation it refers to.
    KuiHedSession s;
    if (record == nullptr)
        return s;
    auto calc = std::make_unique<CKuiHed>(record);
    // Init returning -1 means the preparation refused; any other value goes on to the frame.
    if (calc->Init(1, view, record) == -1)
        return s;
    auto frame = std::make_unique<CKuiHedWnd>(calc.get(), record);
    if (!frame->Create(mainFrame, view, doc, visible))
        return s;
    // Both move into the session together. Because the members destroy in reverse order, the frame
    // also goes before the calculation when the session ends.
    s.calc = std::move(calc);
    s.frame = std::move(frame);
    return s;
}

} // namespace zeko
