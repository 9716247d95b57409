// The pile-head frame: creation with its bar and hosted dialog, sizing to the dialog, scrolling,
// the bar's commands, the print commands that write KUIHED.PRN, the commands it passes on to the
// view, the kept session on closing, and the road that opens the whole.
#include "calc/pilehead/kuihed_wnd.hpp"

#include "record/work_folder.hpp"
#include "record/zeko_doc.hpp"
#include "report/output_tool_start.hpp"
#include "report/report_file.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace zeko {

namespace {

// Report mode and preview flag by print command; the tool buttons keep what the record holds.
struct PrintMode {
    UINT id;
    int mode;
    int preview;
};
constexpr PrintMode kPrintModes[] = {
    {1165, 1, 0}, {1166, 2, 0},  {1167, 3, 0},  {1168, 1, 1},  {1169, 2, 1},
    {1170, 3, 1}, {32906, 4, 1}, {32907, 5, 1}, {32908, 6, 1},
};

bool ForJoinedFile(UINT id) {
    return id >= ID_KUIHED_JOINED_FIRST && id <= ID_KUIHED_JOINED_LAST;
}

constexpr int kHScrollStep = 18; // pixels per horizontal scroll unit

} // namespace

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

CKuiHedWnd::CKuiHedWnd(CKuiHed* calc, CDesignRecord* record) : m_pDialog(calc) {
    if (calc != nullptr) {
        m_calcAlive = calc->AliveToken();
        m_bDialogWasOpen = calc->IsCreated();
    }
    m_pRecord = record;
    m_bFirstShow = 1;
}

CKuiHedWnd::~CKuiHedWnd() {
    m_bDeleting = true;
    DestroyWindow();
}

const MessageMap* CKuiHedWnd::GetMessageMap() const {
    static const MessageMap map =
        MessageMapBuilder<CKuiHedWnd>(CZekoFrameWnd::ClassMessageMap())
            .CommandRange(ID_KUIHED_BAR_FIRST, ID_KUIHED_BAR_LAST, &CKuiHedWnd::OnBarCommand)
            .UpdateCommandUIRange(ID_KUIHED_BAR_FIRST, ID_KUIHED_BAR_LAST, &CKuiHedWnd::OnUpdateBarCommand)
            .CommandRange(ID_KUIHED_PRINT_FIRST, ID_KUIHED_PRINT_LAST, &CKuiHedWnd::OnPrintCommand)
            .CommandRange(ID_KUIHED_TOOL_FIRST, ID_KUIHED_TOOL_LAST, &CKuiHedWnd::OnPrintCommand)
            .CommandRange(ID_KUIHED_JOINED_FIRST, ID_KUIHED_JOINED_LAST, &CKuiHedWnd::OnPrintCommand)
            .UpdateCommandUIRange(ID_KUIHED_TOOL_FIRST, ID_KUIHED_TOOL_LAST, &CKuiHedWnd::OnUpdateToolbarCmds)
            .CommandRange(ID_KUIHED_INPUT_FIRST, ID_KUIHED_INPUT_LAST, &CKuiHedWnd::OnInputCommand)
            .UpdateCommandUIRange(ID_KUIHED_INPUT_FIRST, ID_KUIHED_INPUT_LAST,
                                  &CKuiHedWnd::OnUpdateInputCommand)
            .CommandRange(ID_KUIHED_CALC_FIRST, ID_KUIHED_CALC_LAST, &CKuiHedWnd::OnViewCommand)
            .CommandRange(ID_KUIHED_CLOSE_ALL, ID_KUIHED_CLOSE_ALL, &CKuiHedWnd::OnViewCommand)
            .CommandRange(ID_KUIHED_VIEW_EXTRA, ID_KUIHED_VIEW_EXTRA, &CKuiHedWnd::OnViewCommand)
            .UpdateCommandUIRange(ID_KUIHED_CALC_FIRST, ID_KUIHED_CALC_LAST, &CKuiHedWnd::OnUpdateCalcCommand)
            .Build();
    return &map;
}

// ---- Creation, re-hosting, refresh

bool CKuiHedWnd::Create(CWnd* mainFrame, CView* view, CDocument* doc, bool visible) {
    m_pOwnerWnd = mainFrame;
    m_pView = view;
    m_hViewWnd = view != nullptr ? view->AliveToken() : std::weak_ptr<bool>();
    m_pDoc = dynamic_cast<CZekoDoc*>(doc);
    m_pDocument = doc;
    const std::string title = doc != nullptr ? doc->GetTitle() : std::string();
    // The renderer centres the frame on its owner.
    return CreateFrame(mainFrame, "杭頭処理(" + title + ")", visible);
}

bool CKuiHedWnd::HostDialog(CKuiHed* calc) {
    if (!calc->CreateChild(this, 0))
        return false;
    calc->ShowWindow(true);
    return true;
}

int CKuiHedWnd::OnCreate() {
    if (!m_wndBar.Create(this, ID_KUIHED_BAR, BarDock::Bottom))
        return -1;
    CKuiHed* calc = Hosted();
    if (calc == nullptr || !HostDialog(calc))
        return -1;
    m_rcDialog = DialogWindowRect(*calc);
    const int f = FontHeight();
    SetScrollRange(SB_VERT, 0, m_rcDialog.h / f - 1);
    SetScrollRange(SB_HORZ, 0, m_rcDialog.w / f - 1);
    return 0;
}

bool CKuiHedWnd::Attach(CKuiHed* calc, CDesignRecord* record) {
    if (!IsCreated() || calc == nullptr)
        return false;
    if (CKuiHed* previous = Hosted(); previous != nullptr && previous != calc && previous->IsCreated())
        previous->DestroyWindow();
    m_pRecord = record;
    m_pDialog = calc;
    m_calcAlive = calc->AliveToken();
    m_bDialogWasOpen = false;
    ForgetChild(*calc);
    SetScrollPos(SB_VERT, 0);
    SetScrollPos(SB_HORZ, 0);
    if (calc->IsCreated())
        calc->DestroyWindow();
    if (!HostDialog(calc)) {
        m_pDialog = nullptr;
        return false;
    }
    ShowFrame(true);
    return true;
}

void CKuiHedWnd::Refresh() {
    if (CKuiHed* calc = Hosted(); calc != nullptr && calc->IsCreated())
        calc->RefreshGrids();
}

// ---- Size, showing, focus, scrolling

int CKuiHedWnd::FontHeight() const {
    return std::max(1, std::abs(GetFrameMetrics().fontHeight));
}

int CKuiHedWnd::BarHeight() const {
    return m_wndBar.IsCreated() && m_wndBar.IsShown() ? DialogWindowRect(m_wndBar).h : 0;
}

void CKuiHedWnd::OnSize(int type, int cx, int cy) {
    CZekoFrameWnd::OnSize(type, cx, cy);
    const int hb = BarHeight();
    const FrameMetrics& m = GetFrameMetrics();
    if (m_bFirstShow != 0) {
        cx = m_rcDialog.w + m.vScrollWidth;
        cy = m_rcDialog.h + m.hScrollHeight + m.captionHeight + hb;
        SetWindowSize(cx, cy);
    }
    ShowScrollBar(SB_VERT, cy < m_rcDialog.h + hb);
    ShowScrollBar(SB_HORZ, cx < m_rcDialog.w);
}

void CKuiHedWnd::OnShowWindow(bool show) {
    if (show && m_bFirstShow != 0)
        m_bFirstShow = 0;
    CZekoFrameWnd::OnShowWindow(show);
}

int CKuiHedWnd::ScrollBy(int bar, int code, int pos, int pageStep) {
    int min = 0;
    int max = 0;
    GetScrollRange(bar, &min, &max);
    const int current = GetScrollPos(bar);
    int target = current;
    switch (code) {
    case SB_LINEUP:
        target = current - 1;
        break;
    case SB_LINEDOWN:
        target = current + 1;
        break;
    case SB_PAGEUP:
        target = current - pageStep;
        break;
    case SB_PAGEDOWN:
        target = current + pageStep;
        break;
    case SB_THUMBTRACK:
        target = pos;
        break;
    case SB_TOP: // the ends of the horizontal bar only
        target = bar == SB_HORZ ? min : current;
        break;
    case SB_BOTTOM:
        target = bar == SB_HORZ ? max : current;
        break;
    default:
        break;
    }
    target = std::clamp(target, min, max);
    return target - current;
}

void CKuiHedWnd::OnVScroll(int code, int pos) {
    int min = 0;
    int max = 0;
    GetScrollRange(SB_VERT, &min, &max);
    const int move = ScrollBy(SB_VERT, code, pos, max - min);
    CKuiHed* calc = Hosted();
    if (move == 0 || calc == nullptr)
        return;
    ScrollChild(*calc, 0, -move * FontHeight());
    SetScrollPos(SB_VERT, GetScrollPos(SB_VERT) + move);
}

void CKuiHedWnd::OnHScroll(int code, int pos) {
    const int move = ScrollBy(SB_HORZ, code, pos, 50);
    if (CKuiHed* calc = Hosted(); move != 0 && calc != nullptr) {
        ScrollChild(*calc, -move * kHScrollStep, 0);
        ScrollChild(m_wndBar, -move * kHScrollStep, 0);
        SetScrollPos(SB_HORZ, GetScrollPos(SB_HORZ) + move);
    }
    CZekoFrameWnd::OnHScroll(code, pos);
}

void CKuiHedWnd::OnSetFocus() {
    CZekoFrameWnd::OnSetFocus();
    if (IResultWindowView* site = ViewSite()) {
        site->RefreshPageBar(this);
        site->HighlightCalcButton(ID_KUIHED_CALC);
        site->SetCurrentCalc(ID_KUIHED_CALC);
        if (CView* view = LiveView())
            view->Invalidate(true);
    }
    if (CKuiHed* calc = Hosted(); calc != nullptr && calc->IsCreated())
        calc->SetFocus();
}

// ---- The bar

void CKuiHedWnd::OnUpdateBarCommand(CCmdUI* ui) {
    CKuiHed* calc = Hosted();
    // The dialog is still another frame's: nothing here may act on it.
    if (m_bDialogWasOpen && calc != nullptr && calc->IsCreated()) {
        ui->Enable(false);
        return;
    }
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

void CKuiHedWnd::OnIdleUpdateCmdUI() {
    if (m_wndBar.IsCreated())
        m_wndBar.OnUpdateCmdUI(*this);
}

void CKuiHedWnd::OnBarCommand(UINT id) {
    if (id == ID_KUIHED_PRINT) {
        if (IResultWindowView* site = ViewSite())
            site->RunPrintDialog(1, m_pRecord != nullptr ? m_pRecord->m_nUnitSI : 0, 8);
        return;
    }
    if (id == ID_KUIHED_HELP) {
        if (IResultWindowView* site = ViewSite())
            site->ShowHelpTopic(HelpTopicId::PileHeadResultWindow);
        return;
    }
    if (CKuiHed* calc = Hosted(); calc != nullptr && calc->IsCreated())
        calc->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
    if (id == ID_KUIHED_CLOSE) {
        if (IResultWindowView* site = ViewSite())
            site->HighlightCalcButton(0);
        // The view may delete this frame when it hears of the close: nothing may follow.
        DestroyWindow();
    }
}

// ---- Printing

void CKuiHedWnd::OnPrintCommand(UINT id) {
    CDesignRecord* r = m_pRecord;
    CKuiHed* calc = Hosted();
    if (r == nullptr || calc == nullptr)
        return;
    const std::string folder = WorkFolder(*r);
    if (folder.empty()) {
        AfxMessageBox(NoWorkFolderText(kKuiHedReportFile), MB_OK | MB_ICONWARNING);
        return;
    }
    const std::string path = folder + kKuiHedReportFile;
    bool whole = false;
    {
        // The file is the record's report only while the report is written, and closed before
        // the output tool reads it.
        CReportFile report(path, 0);
        ReportBinding bound(*r, report);
        for (const PrintMode& m : kPrintModes) {
            if (m.id == id) {
                r->m_nReportMode = m.mode;
                r->m_bPreview = m.preview;
            }
        }
        calc->Init(3, this, r);
        // A report that was not written whole has told the user; the tool would show a torso.
        whole = !report.Failed();
    }
    if (whole && !ForJoinedFile(id))
        StartOutputTool(r->m_bPreview, path);
}

void CKuiHedWnd::OnUpdateToolbarCmds(CCmdUI* ui) {
    if (IResultWindowView* site = ViewSite())
        site->OnUpdateToolbarCmds(ui);
}

// ---- Commands for the view

void CKuiHedWnd::OnInputCommand(UINT id) {
    CView* view = LiveView();
    if (view == nullptr)
        return;
    if (IResultWindowView* site = ViewSite()) {
        if (id == ID_KUIHED_INPUT_BASIC)
            site->SetStartPage(0);
        else if (id == ID_KUIHED_INPUT_DIMENSIONS)
            site->SetStartPage(1);
    }
    view->PostMessage(WM_COMMAND, MAKEWPARAM(ID_KUIHED_INPUT_SHEET, 0), 0);
}

void CKuiHedWnd::OnUpdateInputCommand(CCmdUI* ui) {
    ui->Enable(ui->m_nID == ID_KUIHED_INPUT_BASIC || ui->m_nID == ID_KUIHED_INPUT_DIMENSIONS);
}

void CKuiHedWnd::OnViewCommand(UINT id) {
    if (CView* view = LiveView())
        view->PostMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

void CKuiHedWnd::OnUpdateCalcCommand(CCmdUI* ui) {
    if (IResultWindowView* site = ViewSite())
        site->OnUpdateCalc(ui);
}

// ---- Closing

void CKuiHedWnd::OnSysCommand(UINT id, LPARAM lParam) {
    if (id == SC_CLOSE) {
        if (IResultWindowView* site = ViewSite())
            site->HighlightCalcButton(0);
    }
    CZekoFrameWnd::OnSysCommand(id, lParam);
}

void CKuiHedWnd::StoreSession() {
    CKuiHed* calc = Hosted();
    CDesignRecord* r = m_pRecord;
    if (calc == nullptr || r == nullptr || !KuiHedSessionWorked(*calc))
        return;
    StoreKuiHedResults(*calc, r->m_KuiHedResults);
    // The stored results are part of the design: closing the document asks before they go.
    if (m_pDocument != nullptr)
        m_pDocument->SetModifiedFlag(true);
}

void CKuiHedWnd::DestroyWindow() {
    if (!IsCreated())
        return;
    StoreSession();
    CView* view = LiveView();
    std::weak_ptr<bool> viewAlive = m_hViewWnd;
    CZekoFrameWnd::DestroyWindow();
    if (m_bDeleting || view == nullptr || viewAlive.expired() || !view->IsCreated())
        return;
    // Last: the view may delete this frame while it handles the notice.
    view->SendMessage(WM_KUIHED_WINDOW_CLOSED, ID_KUIHED_CALC, 0);
}

// ---- The road of the pile-head command

KuiHedSession OpenKuiHedSession(CWnd* mainFrame, CView* view, CDocument* doc, CDesignRecord* record,
                                bool visible) {
    KuiHedSession s;
    if (record == nullptr)
        return s;
    auto calc = std::make_unique<CKuiHed>(record);
    if (calc->Init(1, view, record) == -1)
        return s;
    auto frame = std::make_unique<CKuiHedWnd>(calc.get(), record);
    if (!frame->Create(mainFrame, view, doc, visible))
        return s;
    s.calc = std::move(calc);
    s.frame = std::move(frame);
    return s;
}

} // namespace zeko
