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
    UINT id;
    int mode;
    int preview;
};
constexpr PrintMode kPrintModes[] = {
    {ID_PRINT_INPUT, 1, 0},   {ID_PRINT_RESULT_LIST, 2, 0},   {ID_PRINT_RESULTS, 3, 0},
    {ID_PREVIEW_INPUT, 1, 1}, {ID_PREVIEW_RESULT_LIST, 2, 1}, {ID_PREVIEW_RESULTS, 3, 1},
    {ID_JOINED_INPUT, 4, 1},  {ID_JOINED_RESULT_LIST, 5, 1},  {ID_JOINED_RESULTS, 6, 1},
};

bool ForJoinedFile(UINT id) {
    return id >= ID_JOINED_INPUT && id <= ID_JOINED_RESULTS;
}

constexpr int kHScrollStep = 18; // pixels per horizontal scroll unit

} // namespace

CZekoFrameWnd::CZekoFrameWnd() = default;
CZekoFrameWnd::~CZekoFrameWnd() = default;

CView* CZekoFrameWnd::LiveView() const {
    if (m_pView == nullptr || m_hViewWnd.expired() || !m_pView->IsCreated())
        return nullptr;
    return m_pView;
}

IResultWindowView* CZekoFrameWnd::ViewSite() const {
    return dynamic_cast<IResultWindowView*>(LiveView());
}

void CZekoFrameWnd::OnUpdateToolbarCmds(CCmdUI* ui) {
    if (IResultWindowView* site = ViewSite())
        site->OnUpdateToolbarCmds(ui);
}

void CZekoFrameWnd::OnViewCommand(UINT id) {
    if (CView* view = LiveView())
        view->PostMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

// ---- Creation and hosting

bool CZekoFrameWnd::CreateResultFrame(CWnd* mainFrame, CView* view, CDocument* doc, const std::string& name,
                                      bool visible) {
    m_pOwnerWnd = mainFrame;
    m_pView = view;
    m_hViewWnd = view != nullptr ? view->AliveToken() : std::weak_ptr<bool>();
    m_pDoc = dynamic_cast<CZekoDoc*>(doc);
    const std::string title = doc != nullptr ? doc->GetTitle() : std::string();
    return CreateFrame(mainFrame, name + "(" + title + ")", visible);
}

void CZekoFrameWnd::MeasureDialog(const CDialog& dialog) {
    m_rcDialog = DialogWindowRect(dialog);
    const int h = FontHeight();
    SetScrollRange(SB_VERT, 0, m_rcDialog.h / h - 1);
    SetScrollRange(SB_HORZ, 0, m_rcDialog.w / h - 1);
}

void CZekoFrameWnd::PrepareToHost(CWnd& dialog) {
    ForgetChild(dialog);
    SetScrollPos(SB_VERT, 0);
    SetScrollPos(SB_HORZ, 0);
    if (dialog.IsCreated())
        dialog.DestroyWindow();
}

// ---- Size, showing, focus, scrolling

int CZekoFrameWnd::FontHeight() {
    return std::max(1, std::abs(GetFrameMetrics().fontHeight));
}

int CZekoFrameWnd::BarHeight(const CDialogBar& bar) {
    return bar.IsCreated() && bar.IsShown() ? DialogWindowRect(bar).h : 0;
}

void CZekoFrameWnd::SizeToDialog(int type, int cx, int cy, int barHeight, bool refit) {
    CScrollFrameWnd::OnSize(type, cx, cy);
    const FrameMetrics& m = GetFrameMetrics();
    if (m_bFirstShow != 0 || refit) {
        cx = m_rcDialog.w + m.vScrollWidth;
        cy = m_rcDialog.h + m.hScrollHeight + m.captionHeight + barHeight;
        SetWindowSize(cx, cy);
    }
    // The dialog fills the client area above the bar; the bars appear when it does not fit.
    ShowScrollBar(SB_VERT, cy < m_rcDialog.h + barHeight);
    ShowScrollBar(SB_HORZ, cx < m_rcDialog.w);
}

void CZekoFrameWnd::OnShowWindow(bool show) {
    if (show && m_bFirstShow != 0)
        m_bFirstShow = 0;
    CScrollFrameWnd::OnShowWindow(show);
}

int CZekoFrameWnd::ScrollMove(int bar, int code, int pos, int pageStep, bool ends) const {
    int min = 0;
    int max = 0;
    GetScrollRange(bar, &min, &max);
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
        target = ends ? min : current;
        break;
    case SB_BOTTOM:
        target = ends ? max : current;
        break;
    default:
        break;
    }
    target = std::clamp(target, min, max);
    return target - current;
}

void CZekoFrameWnd::ScrollDialogVertically(CWnd* dialog, int code, int pos) {
    const int move = ScrollMove(SB_VERT, code, pos, kWholeRange, false);
    if (move == 0 || dialog == nullptr)
        return;
    ScrollChild(*dialog, 0, -move * FontHeight());
    SetScrollPos(SB_VERT, GetScrollPos(SB_VERT) + move);
}

void CZekoFrameWnd::ScrollDialogHorizontally(CWnd* dialog, CWnd& bar, int code, int pos, int pageStep,
                                             bool ends) {
    const int move = ScrollMove(SB_HORZ, code, pos, pageStep, ends);
    if (move != 0 && dialog != nullptr) {
        ScrollChild(*dialog, -move * kHScrollStep, 0);
        ScrollChild(bar, -move * kHScrollStep, 0);
        SetScrollPos(SB_HORZ, GetScrollPos(SB_HORZ) + move);
    }
    CScrollFrameWnd::OnHScroll(code, pos);
}

void CZekoFrameWnd::MarkCalcInView(UINT calcId) {
    CScrollFrameWnd::OnSetFocus();
    IResultWindowView* site = ViewSite();
    if (site == nullptr)
        return;
    site->RefreshPageBar(this);
    site->HighlightCalcButton(calcId);
    site->SetCurrentCalc(static_cast<int>(calcId));
    if (CView* view = LiveView())
        view->Invalidate(true);
}

// ---- The bar, printing, closing

bool CZekoFrameWnd::OnResultBarCommand(UINT id, const ResultBarButtons& buttons, CWnd* hosted) {
    if (id == buttons.print) {
        if (IResultWindowView* site = ViewSite())
            site->RunPrintDialog(1, m_pRecord != nullptr ? m_pRecord->m_nUnitSI : 0, buttons.printCalcBits);
        return false;
    }
    if (id == buttons.help) {
        if (IResultWindowView* site = ViewSite())
            site->ShowHelpTopic(buttons.helpTopic);
        return false;
    }
    if (hosted != nullptr && hosted->IsCreated())
        hosted->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
    if (id != buttons.close)
        return false;
    if (IResultWindowView* site = ViewSite())
        site->HighlightCalcButton(0);
    DestroyWindow();
    return true;
}

void CZekoFrameWnd::OnResultSysCommand(UINT id, LPARAM lParam) {
    if (id == SC_CLOSE) {
        if (IResultWindowView* site = ViewSite())
            site->HighlightCalcButton(0);
    }
    CScrollFrameWnd::OnSysCommand(id, lParam);
}

void CZekoFrameWnd::WriteReport(UINT id, const char* fileName,
                                const std::function<bool(CReportFile&)>& write) {
    CDesignRecord* r = m_pRecord;
    if (r == nullptr)
        return;
    const std::string folder = WorkFolder(*r);
    if (folder.empty()) {
        AfxMessageBox(NoWorkFolderText(fileName), MB_OK | MB_ICONWARNING);
        return;
    }
    const std::string path = folder + fileName;
    bool show = false;
    {
        // The file is the record's report only while the report is written, and closed before
        // the output tool reads it, whatever the writer did.
        CReportFile report(path, 0);
        ReportBinding bound(*r, report);
        for (const PrintMode& m : kPrintModes) {
            if (m.id == id) {
                r->m_nReportMode = m.mode;
                r->m_bPreview = m.preview;
            }
        }
        show = write(report);
    }
    if (show && !ForJoinedFile(id))
        StartOutputTool(r->m_bPreview, path);
}

void CZekoFrameWnd::DestroyAndTellView(UINT calcId) {
    if (!IsCreated())
        return;
    CView* view = LiveView();
    std::weak_ptr<bool> viewAlive = m_hViewWnd;
    CScrollFrameWnd::DestroyWindow();
    if (m_bDeleting || view == nullptr || viewAlive.expired() || !view->IsCreated())
        return;
    // Last: the view may delete this window while it handles the notice.
    view->SendMessage(WM_RESULT_WINDOW_CLOSED, calcId, 0);
}

} // namespace zeko
