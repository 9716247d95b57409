// The result-window base: creation, sizing to the hosted dialog, scrolling, the focus, the bar's
// common buttons, the print commands and closing.
#include "calc/common/result_frame.hpp"

#include "record/design_record.hpp"
#include "record/work_folder.hpp"
#include "record/zeko_doc.hpp"
#include "report/output_tool_start.hpp"
#include "report/report_file.hpp"

#include <algorithm>
#include <cstdlib>

namespace zeko {

namespace {

// Report mode and preview flag by print command; the tool buttons keep what the record holds.
struct PrintMode {
    // Looked up by exact match: a command with no row leaves the record's mode and preview as they
    // were.
    UINT id;
    int mode;
    int preview;
};
// Each command of the pop-up and joined ranges has one row; the tool buttons 32793-32794 have
// none. For example, ID_PREVIEW_RESULT_LIST (1169) sets report mode 2 with preview 1.
constexpr PrintMode kPrintModes[] = {
    {ID_PRINT_INPUT, 1, 0},   {ID_PRINT_RESULT_LIST, 2, 0},   {ID_PRINT_RESULTS, 3, 0},
    {ID_PREVIEW_INPUT, 1, 1}, {ID_PREVIEW_RESULT_LIST, 2, 1}, {ID_PREVIEW_RESULTS, 3, 1},
    {ID_JOINED_INPUT, 4, 1},  {ID_JOINED_RESULT_LIST, 5, 1},  {ID_JOINED_RESULTS, 6, 1},
};

// True for the commands that write a part of the print dialog's joined file; the output tool is
// not started for them.
bool ForJoinedFile(UINT id) {
    return id >= ID_JOINED_INPUT && id <= ID_JOINED_RESULTS;
}

// The horizontal range is counted in font heights, but a unit moves the dialog and the bar by this
// many pixels; a move of 2 shifts both 36 pixels left.
constexpr int kHScrollStep = 18; // pixels per horizontal scroll unit

} // namespace

CZekoFrameWnd::CZekoFrameWnd() = default;
CZekoFrameWnd::CZekoFrameWnd(const ResultWindowKind& kind, CDialogBar& bar, CDialog* dialog,
                             CDesignRecord* record)
    : m_pRecord(record), m_kind(&kind), m_pBar(&bar) {
    SetHosted(dialog);
}
CZekoFrameWnd::~CZekoFrameWnd() = default;

// Null when no view was given, when the view's liveness token has expired, or when its window is
// not created; callers then skip the view.
CView* CZekoFrameWnd::LiveView() const {
    if (m_pView == nullptr || m_hViewWnd.expired() || !m_pView->IsCreated())
        return nullptr;
    return m_pView;
}

IResultWindowView* CZekoFrameWnd::ViewSite() const {
    // Null both when there is no live view and when the view does not implement IResultWindowView.
    return dynamic_cast<IResultWindowView*>(LiveView());
}

const MessageMap* CZekoFrameWnd::ResultMessageMap() {
    using W = CZekoFrameWnd;
    // Built once, on the first call, on top of the scroll frame's map. Commands 150-163 are input
    // commands, and 6000-6003 and 49 are posted to the view unchanged.
    static const MessageMap map =
        MessageMapBuilder<W>(CScrollFrameWnd::ClassMessageMap())
            .CommandRange(ID_RESULT_BAR_FIRST, ID_RESULT_BAR_LAST, &W::OnBarCommand)
            .UpdateCommandUIRange(ID_RESULT_BAR_FIRST, ID_RESULT_BAR_LAST, &W::OnUpdateBarCommand)
            .CommandRange(ID_PRINT_INPUT, ID_PREVIEW_RESULTS, &W::OnPrintCommand)
            .CommandRange(ID_TOOL_PRINT_FIRST, ID_TOOL_PRINT_LAST, &W::OnPrintCommand)
            .CommandRange(ID_JOINED_INPUT, ID_JOINED_RESULTS, &W::OnPrintCommand)
            .UpdateCommandUIRange(ID_TOOL_PRINT_FIRST, ID_TOOL_PRINT_LAST, &W::OnUpdateToolbarCmds)
            .CommandRange(150, 163, &W::OnInputCommand)
            .UpdateCommandUIRange(150, 163, &W::OnUpdateInputCommand)
            .CommandRange(6000, 6003, &W::OnViewCommand)
            .UpdateCommandUIRange(6000, 6003, &W::OnUpdateCalcCommand)
            .CommandRange(49, 49, &W::OnViewCommand) // closing all result windows
            .Build();
    return &map;
}

// ---- Creation and hosting

bool CZekoFrameWnd::Create(CWnd* mainFrame, CView* view, CDocument* doc, bool visible) {
    m_pOwnerWnd = mainFrame;
    m_pView = view;
    m_hViewWnd = view != nullptr ? view->AliveToken() : std::weak_ptr<bool>();
    m_pDoc = dynamic_cast<CZekoDoc*>(doc);
    m_pDocument = doc;
    const std::string title = doc != nullptr ? doc->GetTitle() : std::string();
    const std::string name = m_kind != nullptr ? m_kind->name : "";
    // With name "X" and title "T" the caption is "X(T)"; without a document the title part is
    // empty.
    return CreateFrame(mainFrame, name + "(" + title + ")", visible);
}

int CZekoFrameWnd::OnCreate() {
    // A frame made without a kind creates as a bare scroll frame, with no bar or dialog.
    if (m_kind == nullptr)
        return CScrollFrameWnd::OnCreate();
    // Returning -1 fails the creation when the bar or the hosted dialog cannot be made.
    if (!m_pBar->Create(this, m_kind->barId, BarDock::Bottom))
        return -1;
    OnBarCreated();
    CDialog* dialog = HostedDialog();
    if (dialog == nullptr || !HostDialog(*dialog))
        return -1;
    m_rcDialog = DialogWindowRect(*dialog);
    const int h = FontHeight();
    // Both ranges count font heights. A dialog 400 pixels high with font height 16 gives a
    // vertical range of 0..24.
    SetScrollRange(SB_VERT, 0, m_rcDialog.h / h - 1);
    SetScrollRange(SB_HORZ, 0, m_rcDialog.w / h - 1);
    return 0;
}

bool CZekoFrameWnd::HostDialog(CDialog& dialog) {
    if (!dialog.Create(this))
        return false;
    dialog.ShowWindow(true);
    return true;
}

void CZekoFrameWnd::SetHosted(CDialog* dialog) {
    m_pHosted = dialog;
    // The token lets HostedDialog notice a dialog deleted under the window instead of using the
    // stale pointer.
    m_hostedAlive = dialog != nullptr ? dialog->AliveToken() : std::weak_ptr<bool>();
}

bool CZekoFrameWnd::Rehost(CDialog* dialog, CDesignRecord* record) {
    if (!IsCreated() || dialog == nullptr)
        return false;
    // The previous dialog's window goes before the new one comes: the window never holds a
    // dialog whose object the view may delete next.
    if (CDialog* previous = HostedDialog();
        previous != nullptr && previous != dialog && previous->IsCreated()) {
        ReleaseDialog(*previous);
        previous->DestroyWindow();
    }
    m_pRecord = record;
    SetHosted(dialog);
    ForgetChild(*dialog);
    // The new dialog starts at the top-left, so both scroll positions go back to 0.
    SetScrollPos(SB_VERT, 0);
    SetScrollPos(SB_HORZ, 0);
    // A dialog already created is destroyed so that HostDialog can create it again as this
    // window's child.
    if (dialog->IsCreated())
        dialog->DestroyWindow();
    if (!HostDialog(*dialog)) {
        SetHosted(nullptr);
        return false;
    }
    // The dialog is whole now (its own grids in place): the screen shows it anew.
    if (IFrameSite* site = GetSite())
        site->FrameChildRemade(*this);
    ShowFrame(true);
    return true;
}

// ---- Size, showing, focus, scrolling

int CZekoFrameWnd::FontHeight() {
    // The magnitude is taken and kept at 1 or more, so the divisions by it in OnCreate never
    // divide by zero.
    return std::max(1, std::abs(GetFrameMetrics().fontHeight));
}

int CZekoFrameWnd::BarHeight() const {
    // A bar that is missing, not created or hidden adds no height.
    return m_pBar != nullptr && m_pBar->IsCreated() && m_pBar->IsShown() ? DialogWindowRect(*m_pBar).h : 0;
}

void CZekoFrameWnd::OnSize(int type, int cx, int cy) {
    CScrollFrameWnd::OnSize(type, cx, cy);
    if (m_kind == nullptr)
        return;
    const int hb = BarHeight();
    const FrameMetrics& m = GetFrameMetrics();
    const bool restored =
        m_kind->refitAfterMaximize && m_nLastSizeType == SIZE_MAXIMIZED && type != SIZE_MAXIMIZED;
    // Until the first show, every size message forces the dialog's size. A 300×200 dialog with
    // 17-pixel scroll bars, a 20-pixel caption and a 30-pixel bar gives a 317×267 window.
    if (m_bFirstShow != 0 || restored) {
        cx = m_rcDialog.w + m.vScrollWidth;
        cy = m_rcDialog.h + m.hScrollHeight + m.captionHeight + hb;
        SetWindowSize(cx, cy);
    }
    // Recorded after the check so the next message can tell that the window is leaving the
    // maximized state.
    m_nLastSizeType = type;
    // The dialog fills the client area above the bar; the bars appear when it does not fit.
    ShowScrollBar(SB_VERT, cy < m_rcDialog.h + hb);
    ShowScrollBar(SB_HORZ, cx < m_rcDialog.w);
}

void CZekoFrameWnd::OnShowWindow(bool show) {
    // From here on the user's size is kept and OnSize stops refitting.
    if (show && m_bFirstShow != 0)
        m_bFirstShow = 0;
    CScrollFrameWnd::OnShowWindow(show);
}

int CZekoFrameWnd::ScrollMove(int bar, int code, int pos, int pageStep, bool ends) const {
    int min = 0;
    int max = 0;
    GetScrollRange(bar, &min, &max);
    // With kWholeRange a page is the full span. For a range of 0..9 at position 3, SB_PAGEDOWN
    // targets 12, which is clamped to 9, so the move is 6.
    const int page = pageStep == kWholeRange ? max - min : pageStep;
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
        target = current - page;
        break;
    case SB_PAGEDOWN:
        target = current + page;
        break;
    case SB_THUMBTRACK:
        target = pos;
        break;
    case SB_TOP:
        // When ends is false, SB_TOP and SB_BOTTOM keep the position, giving a move of 0.
        target = ends ? min : current;
        break;
    case SB_BOTTOM:
        target = ends ? max : current;
        break;
    default:
        break;
    }
    // Returns the change that is possible within the range, not a position; 0 means there is
    // nothing to scroll.
    target = std::clamp(target, min, max);
    return target - current;
}

void CZekoFrameWnd::OnVScroll(int code, int pos) {
    if (m_kind == nullptr)
        return CScrollFrameWnd::OnVScroll(code, pos);
    // A vertical page is the whole range: one page step reaches the end.
    const int move = ScrollMove(SB_VERT, code, pos, kWholeRange, false);
    CDialog* dialog = HostedDialog();
    if (move == 0 || dialog == nullptr)
        return;
    // The dialog moves by whole font heights against the scroll direction, and the position then
    // advances by the same move.
    ScrollChild(*dialog, 0, -move * FontHeight());
    SetScrollPos(SB_VERT, GetScrollPos(SB_VERT) + move);
}

void CZekoFrameWnd::OnHScroll(int code, int pos) {
    if (m_kind != nullptr) {
        const int move = ScrollMove(SB_HORZ, code, pos, m_kind->hPageStep, m_kind->hEnds);
        if (CDialog* dialog = HostedDialog(); move != 0 && dialog != nullptr) {
            ScrollChild(*dialog, -move * kHScrollStep, 0);
            // The bar shifts sideways by the same pixels as the dialog; vertical scrolling leaves
            // it in place.
            ScrollChild(*m_pBar, -move * kHScrollStep, 0);
            SetScrollPos(SB_HORZ, GetScrollPos(SB_HORZ) + move);
        }
    }
    CScrollFrameWnd::OnHScroll(code, pos);
}

void CZekoFrameWnd::OnSetFocus() {
    CScrollFrameWnd::OnSetFocus();
    if (m_kind == nullptr)
        return;
    // Only a live view is told. It redraws after the page bar, the calculation mark and the
    // current calculation change.
    if (IResultWindowView* site = ViewSite()) {
        site->RefreshPageBar(this);
        site->HighlightCalcButton(m_kind->calcId);
        site->SetCurrentCalc(static_cast<int>(m_kind->calcId));
        if (CView* view = LiveView())
            view->Invalidate(true);
    }
    if (CDialog* dialog = HostedDialog(); m_kind->focusDialog && dialog != nullptr && dialog->IsCreated())
        dialog->SetFocus();
}

// ---- The bar

void CZekoFrameWnd::OnIdleUpdateCmdUI() {
    if (m_pBar != nullptr && m_pBar->IsCreated())
        m_pBar->OnUpdateCmdUI(*this);
}

void CZekoFrameWnd::OnUpdateBarCommand(CCmdUI* ui) {
    (void)ui;
}

HelpTopicId CZekoFrameWnd::HelpTopic() const {
    return m_kind->helpTopic;
}

void CZekoFrameWnd::OnBarCommand(UINT id) {
    if (m_kind == nullptr)
        return;
    // Print and help are handled here and never reach the dialog. Print asks for the preview kind
    // (1), with the record's unit switch, or 0 when there is no record.
    if (id == kPrintButton) {
        if (IResultWindowView* site = ViewSite())
            site->RunPrintDialog(1, m_pRecord != nullptr ? m_pRecord->m_nUnitSI : 0, m_kind->printCalcBits);
        return;
    }
    if (id == kHelpButton) {
        if (IResultWindowView* site = ViewSite())
            site->ShowHelpTopic(HelpTopic());
        return;
    }
    // Every other button, close included, goes to a created dialog first, so the dialog handles
    // close before the window goes.
    if (CDialog* dialog = HostedDialog(); dialog != nullptr && dialog->IsCreated())
        dialog->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
    // The mark is cleared before the destroy, since this object may not exist after it.
    if (id == kCloseButton) {
        if (IResultWindowView* site = ViewSite())
            site->HighlightCalcButton(0);
        // The view may delete this window when it hears of the close: nothing may follow.
        DestroyWindow();
        return;
    }
    AfterBarCommand(id);
}

// ---- Printing

bool CZekoFrameWnd::RunPrint(CReportFile& report) {
    (void)report;
    // The base writes nothing and returns false, so the output tool is not started.
    return false;
}

void CZekoFrameWnd::OnPrintCommand(UINT id) {
    CDesignRecord* r = m_pRecord;
    if (m_kind == nullptr || r == nullptr || HostedDialog() == nullptr)
        return;
    const std::string folder = WorkFolder(*r);
    // Without a work folder nothing is written, and a warning names the report file.
    if (folder.empty()) {
        AfxMessageBox(NoWorkFolderText(m_kind->reportFile), MB_OK | MB_ICONWARNING);
        return;
    }
    const std::string path = folder + m_kind->reportFile;
    bool show = false;
    {
        // The file is the record's report only while the report is written, and closed before
        // the output tool reads it, whatever the writer did.
        CReportFile report(path, 0);
        ReportBinding bound(*r, report);
        // Set inside the binding so that RunPrint reads this command's mode and preview; 32906
        // gives mode 4 with preview 1.
        for (const PrintMode& m : kPrintModes) {
            if (m.id == id) {
                r->m_nReportMode = m.mode;
                r->m_bPreview = m.preview;
            }
        }
        show = RunPrint(report);
    }
    // The tool starts only after the scope above has closed the file, and never for the joined
    // commands.
    if (show && !ForJoinedFile(id))
        StartOutputTool(r->m_bPreview, path);
}

void CZekoFrameWnd::OnUpdateToolbarCmds(CCmdUI* ui) {
    if (IResultWindowView* site = ViewSite())
        site->OnUpdateToolbarCmds(ui);
}

// ---- Commands for the view

int CZekoFrameWnd::InputStartPage(UINT id) const {
    (void)id;
    return -1;
}

void CZekoFrameWnd::OnInputCommand(UINT id) {
    CView* view = LiveView();
    if (m_kind == nullptr || view == nullptr)
        return;
    // A command with no start page still opens the sheet; only SetStartPage is skipped.
    if (const int page = InputStartPage(id); page >= 0) {
        if (IResultWindowView* site = ViewSite())
            site->SetStartPage(page);
    }
    // Posted rather than sent, so the view opens the sheet after this handler returns.
    view->PostMessage(WM_COMMAND, MAKEWPARAM(m_kind->inputSheet, 0), 0);
}

void CZekoFrameWnd::OnUpdateInputCommand(CCmdUI* ui) {
    // With the base InputStartPage every input command is disabled; a window enables its own by
    // overriding it.
    ui->Enable(InputStartPage(ui->m_nID) >= 0);
}

void CZekoFrameWnd::OnUpdateCalcCommand(CCmdUI* ui) {
    if (IResultWindowView* site = ViewSite())
        site->OnUpdateCalc(ui);
}

void CZekoFrameWnd::OnViewCommand(UINT id) {
    if (CView* view = LiveView())
        view->PostMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

// ---- Closing

void CZekoFrameWnd::OnSysCommand(UINT id, LPARAM lParam) {
    // Only SC_CLOSE on a window with a kind clears the mark; every system command then goes to the
    // base.
    if (m_kind != nullptr && id == SC_CLOSE) {
        if (IResultWindowView* site = ViewSite())
            site->HighlightCalcButton(0);
    }
    // The close box destroys the window, and the view may delete it then: nothing may follow.
    CScrollFrameWnd::OnSysCommand(id, lParam);
}

void CZekoFrameWnd::DestroyForDeletion() {
    // The flag makes DestroyWindow skip the closing notice.
    m_bDeleting = true;
    DestroyWindow();
}

void CZekoFrameWnd::DestroyWindow() {
    if (m_kind == nullptr) {
        CScrollFrameWnd::DestroyWindow();
        return;
    }
    // A destroy on a window already gone does nothing, so OnClosing and the notice happen once.
    if (!IsCreated())
        return;
    // OnClosing runs while the window is whole; then the dialog is released before the base
    // destroy.
    OnClosing();
    if (CDialog* dialog = HostedDialog())
        ReleaseDialog(*dialog);
    CView* view = LiveView();
    // Both are taken before the base destroy; the notice goes only if the view still exists after
    // it.
    std::weak_ptr<bool> viewAlive = m_hViewWnd;
    CScrollFrameWnd::DestroyWindow();
    if (m_bDeleting || view == nullptr || viewAlive.expired() || !view->IsCreated())
        return;
    // Last: the view may delete this window while it handles the notice.
    view->SendMessage(WM_RESULT_WINDOW_CLOSED, m_kind->calcId, 0);
}

} // namespace zeko
