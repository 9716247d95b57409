// The stability result window: creation with its bar and hosted dialog, sizing to the dialog,
// scrolling, the bar's commands, the print commands that write the stability report, and the
// commands it passes on to the view.
#include "calc/stability/antei_wnd.hpp"

#include "record/vocabulary.hpp"
#include "record/zeko_doc.hpp"
#include "report/output_tool_start.hpp"
#include "report/report_file.hpp"
#include "platform/text.hpp"

#include <algorithm>
#include <cstdlib>
#include <memory>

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

// The input page each enabled input command opens the stability sheet on.
struct InputPage {
    UINT id;
    int page;
};
constexpr InputPage kInputPages[] = {
    {154, 0}, // 基本データ(&F)
    {155, 1}, // 杭の定数(&C)
    {159, 2}, // 地磐反力係数
    {160, 3}, // 許容値(&K)
    {161, 4}, // 作用力
    {162, 5}, // 杭配置(&P)
};

const InputPage* PageOf(UINT id) {
    for (const InputPage& p : kInputPages) {
        if (p.id == id)
            return &p;
    }
    return nullptr;
}

constexpr int kHScrollStep = 18; // pixels per horizontal scroll unit

} // namespace

const DialogTemplate& AnteiBarTemplate() {
    static const DialogTemplate t{
        IDD_ANTEI_BAR,
        "",
        {0, 0, 221, 20},
        "ＭＳ Ｐゴシック",
        9,
        {
            dlg::Button(ID_ANTEI_PRINT, "印刷", {4, 4, 50, 13}),
            dlg::Button(ID_ANTEI_DISPMODE, "杭頭変位", {58, 4, 50, 13}),
            dlg::Button(ID_ANTEI_CLOSE, "終了", {112, 4, 50, 13}),
            dlg::Button(ID_ANTEI_HELP, "ヘルプ", {166, 4, 50, 13}),
        },
    };
    return t;
}

CAnteiWnd::CAnteiWnd(CAntei* calc, CDesignRecord* record) : m_pCalc(calc) {
    if (calc != nullptr)
        m_calcAlive = calc->AliveToken();
    m_pRecord = record;
    m_bFirstShow = 1;
}

CAnteiWnd::~CAnteiWnd() {
    // Deleted while its window exists: the window goes without telling the view, which is the
    // one deleting it.
    m_bDeleting = true;
    DestroyWindow();
}

const MessageMap* CAnteiWnd::GetMessageMap() const {
    static const MessageMap map =
        MessageMapBuilder<CAnteiWnd>(CZekoFrameWnd::ClassMessageMap())
            .CommandRange(ID_ANTEI_BAR_FIRST, ID_ANTEI_BAR_LAST, &CAnteiWnd::OnBarCommand)
            .UpdateCommandUIRange(ID_ANTEI_BAR_FIRST, ID_ANTEI_BAR_LAST, &CAnteiWnd::OnUpdateBarCommand)
            .CommandRange(ID_PRINT_INPUT, ID_PREVIEW_RESULTS, &CAnteiWnd::OnPrintCommand)
            .CommandRange(ID_TOOL_PRINT_FIRST, ID_TOOL_PRINT_LAST, &CAnteiWnd::OnPrintCommand)
            .CommandRange(ID_JOINED_INPUT, ID_JOINED_RESULTS, &CAnteiWnd::OnPrintCommand)
            .UpdateCommandUIRange(ID_TOOL_PRINT_FIRST, ID_TOOL_PRINT_LAST, &CAnteiWnd::OnUpdateToolbarCmds)
            .CommandRange(ID_ANTEI_INPUT_FIRST, ID_ANTEI_INPUT_LAST, &CAnteiWnd::OnInputCommand)
            .UpdateCommandUIRange(ID_ANTEI_INPUT_FIRST, ID_ANTEI_INPUT_LAST, &CAnteiWnd::OnUpdateInputCommand)
            .CommandRange(ID_ANTEI_CALC_FIRST, ID_ANTEI_CALC_LAST, &CAnteiWnd::OnCalcCommand)
            .UpdateCommandUIRange(ID_ANTEI_CALC_FIRST, ID_ANTEI_CALC_LAST, &CAnteiWnd::OnUpdateCalcCommand)
            .Command(ID_CLOSE_ALL_RESULTS, &CAnteiWnd::OnCloseAll)
            .Build();
    return &map;
}

// ---- Creation, re-hosting, refresh

bool CAnteiWnd::Create(CWnd* mainFrame, CView* view, CDocument* doc, bool visible) {
    m_pOwnerWnd = mainFrame;
    m_pView = view;
    m_hViewWnd = view != nullptr ? view->AliveToken() : std::weak_ptr<bool>();
    m_pDoc = dynamic_cast<CZekoDoc*>(doc);
    const std::string title = doc != nullptr ? doc->GetTitle() : std::string();
    return CreateFrame(mainFrame, "杭の安定計算(" + title + ")", visible);
}

int CAnteiWnd::OnCreate() {
    if (!m_wndBar.Create(this, ID_ANTEI_BAR, BarDock::Bottom))
        return -1;
    SetDispButtonText();
    CAntei* calc = Hosted();
    if (calc == nullptr || !calc->Create(this))
        return -1;
    calc->ShowWindow(true);
    m_rcDialog = DialogWindowRect(*calc);
    const int h = FontHeight();
    SetScrollRange(SB_VERT, 0, m_rcDialog.h / h - 1);
    SetScrollRange(SB_HORZ, 0, m_rcDialog.w / h - 1);
    return 0;
}

bool CAnteiWnd::Attach(CAntei* calc, CDesignRecord* record) {
    if (!IsCreated() || calc == nullptr)
        return false;
    // The previous object's dialog goes before the new one comes: the window never holds a
    // dialog whose object the view may delete next.
    if (CAntei* previous = Hosted(); previous != nullptr && previous != calc && previous->IsCreated())
        previous->DestroyWindow();
    m_pRecord = record;
    m_pCalc = calc;
    m_calcAlive = calc->AliveToken();
    ForgetChild(*calc);
    SetScrollPos(SB_VERT, 0);
    SetScrollPos(SB_HORZ, 0);
    if (calc->IsCreated())
        calc->DestroyWindow();
    if (!calc->Create(this)) {
        m_pCalc = nullptr;
        return false;
    }
    calc->ShowWindow(true);
    ShowFrame(true);
    return true;
}

void CAnteiWnd::Refresh() {
    if (CAntei* calc = Hosted())
        calc->Refresh();
}

// ---- Size, showing, focus, scrolling

int CAnteiWnd::FontHeight() const {
    return std::max(1, std::abs(GetFrameMetrics().fontHeight));
}

int CAnteiWnd::BarHeight() const {
    return m_wndBar.IsCreated() && m_wndBar.IsShown() ? DialogWindowRect(m_wndBar).h : 0;
}

void CAnteiWnd::OnSize(int type, int cx, int cy) {
    CZekoFrameWnd::OnSize(type, cx, cy);
    const int hb = BarHeight();
    const FrameMetrics& m = GetFrameMetrics();
    if (m_bFirstShow != 0 || (m_nLastSizeType == SIZE_MAXIMIZED && type != SIZE_MAXIMIZED)) {
        cx = m_rcDialog.w + m.vScrollWidth;
        cy = m_rcDialog.h + m.hScrollHeight + m.captionHeight + hb;
        SetWindowSize(cx, cy);
    }
    m_nLastSizeType = type;
    // The dialog fills the client area above the bar; the bars appear when it does not fit.
    ShowScrollBar(SB_VERT, cy < m_rcDialog.h + hb);
    ShowScrollBar(SB_HORZ, cx < m_rcDialog.w);
}

void CAnteiWnd::OnShowWindow(bool show) {
    if (show && m_bFirstShow != 0)
        m_bFirstShow = 0;
    CZekoFrameWnd::OnShowWindow(show);
}

int CAnteiWnd::ScrollBy(int bar, int code, int pos) {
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
        target = current - (max - min);
        break;
    case SB_PAGEDOWN:
        target = current + (max - min);
        break;
    case SB_THUMBTRACK:
        target = pos;
        break;
    default:
        break;
    }
    target = std::clamp(target, min, max);
    return target - current;
}

void CAnteiWnd::OnVScroll(int code, int pos) {
    const int move = ScrollBy(SB_VERT, code, pos);
    CAntei* calc = Hosted();
    if (move == 0 || calc == nullptr)
        return;
    ScrollChild(*calc, 0, -move * FontHeight());
    SetScrollPos(SB_VERT, GetScrollPos(SB_VERT) + move);
}

void CAnteiWnd::OnHScroll(int code, int pos) {
    const int move = ScrollBy(SB_HORZ, code, pos);
    if (CAntei* calc = Hosted(); move != 0 && calc != nullptr) {
        ScrollChild(*calc, -move * kHScrollStep, 0);
        ScrollChild(m_wndBar, -move * kHScrollStep, 0);
        SetScrollPos(SB_HORZ, GetScrollPos(SB_HORZ) + move);
    }
    CZekoFrameWnd::OnHScroll(code, pos);
}

void CAnteiWnd::OnSetFocus() {
    CZekoFrameWnd::OnSetFocus();
    IResultWindowView* site = ViewSite();
    if (site == nullptr)
        return;
    site->RefreshPageBar(this);
    site->HighlightCalcButton(ID_ANTEI_CALC);
    site->SetCurrentCalc(ID_ANTEI_CALC);
    if (CView* view = LiveView())
        view->Invalidate(true);
}

// ---- The bar

bool CAnteiWnd::HasProjection() const {
    const CDesignRecord* r = m_pRecord;
    if (r == nullptr)
        return false;
    if (r->m_nLengthMode == 0)
        return IsEntered(r->m_dProjection) && r->m_dProjection > 0.0;
    for (int i = 0; i < kMaxGroups; ++i) {
        const double p = r->m_aGroupProjection[i];
        if (IsEntered(p) && p > 0.0)
            return true;
    }
    return false;
}

void CAnteiWnd::SetDispButtonText() {
    const bool groundShown = Hosted() != nullptr && Hosted()->m_nDispMode == 1;
    if (CWnd* button = m_wndBar.GetDlgItem(ID_ANTEI_DISPMODE))
        button->SetWindowText(groundShown ? "地表面変位" : "杭頭変位");
}

void CAnteiWnd::OnUpdateBarCommand(CCmdUI* ui) {
    switch (ui->m_nID) {
    case ID_ANTEI_PRINT:
    case ID_ANTEI_CLOSE:
    case ID_ANTEI_HELP:
        ui->Enable(true);
        break;
    case ID_ANTEI_DISPMODE:
        ui->Enable(Hosted() != nullptr && HasProjection());
        break;
    default:
        ui->Enable(false);
        break;
    }
}

void CAnteiWnd::OnIdleUpdateCmdUI() {
    if (m_wndBar.IsCreated())
        m_wndBar.OnUpdateCmdUI(*this);
}

void CAnteiWnd::OnBarCommand(UINT id) {
    if (id == ID_ANTEI_PRINT) {
        if (IResultWindowView* site = ViewSite())
            site->RunPrintDialog(1, m_pRecord != nullptr ? m_pRecord->m_nUnitSI : 0, 2);
        return;
    }
    if (id == ID_ANTEI_HELP) {
        if (IResultWindowView* site = ViewSite())
            site->ShowHelpTopic(HelpTopicId::StabilityResultWindow);
        return;
    }
    if (CAntei* calc = Hosted(); calc != nullptr && calc->IsCreated())
        calc->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
    if (id == ID_ANTEI_DISPMODE) {
        SetDispButtonText();
    } else if (id == ID_ANTEI_CLOSE) {
        if (IResultWindowView* site = ViewSite())
            site->HighlightCalcButton(0);
        // The view may delete this window when it hears of the close: nothing may follow.
        DestroyWindow();
    }
}

// ---- Printing

int CAnteiWnd::RunReport() {
    CAntei* calc = Hosted();
    return calc != nullptr ? calc->Run(3, this, m_pRecord, 0) : -1;
}

void CAnteiWnd::OnPrintCommand(UINT id) {
    CDesignRecord* r = m_pRecord;
    if (r == nullptr || Hosted() == nullptr)
        return;
    const std::string path = std::string(FieldText(r->m_szWorkDir)) + kAnteiReportFile;
    int result = -1;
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
        result = RunReport();
    }
    if (result >= 0 && !ForJoinedFile(id))
        StartOutputTool(r->m_bPreview, path);
}

void CAnteiWnd::OnUpdateToolbarCmds(CCmdUI* ui) {
    if (IResultWindowView* site = ViewSite())
        site->OnUpdateToolbarCmds(ui);
}

// ---- Commands for the view

void CAnteiWnd::OnInputCommand(UINT id) {
    CView* view = LiveView();
    if (view == nullptr)
        return;
    if (const InputPage* p = PageOf(id)) {
        if (IResultWindowView* site = ViewSite())
            site->SetStartPage(p->page);
    }
    view->PostMessage(WM_COMMAND, MAKEWPARAM(ID_ANTEI_INPUT_SHEET, 0), 0);
}

void CAnteiWnd::OnUpdateInputCommand(CCmdUI* ui) {
    ui->Enable(PageOf(ui->m_nID) != nullptr);
}

void CAnteiWnd::OnCalcCommand(UINT id) {
    if (CView* view = LiveView())
        view->PostMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

void CAnteiWnd::OnUpdateCalcCommand(CCmdUI* ui) {
    if (IResultWindowView* site = ViewSite())
        site->OnUpdateCalc(ui);
    else
        ui->Enable(false);
}

void CAnteiWnd::OnCloseAll() {
    if (CView* view = LiveView())
        view->PostMessage(WM_COMMAND, MAKEWPARAM(ID_CLOSE_ALL_RESULTS, 0), 0);
}

// ---- Closing

void CAnteiWnd::OnSysCommand(UINT id, LPARAM lParam) {
    if (id == SC_CLOSE) {
        if (IResultWindowView* site = ViewSite())
            site->HighlightCalcButton(0);
    }
    // The close box destroys the window, and the view may delete it then: nothing may follow.
    CZekoFrameWnd::OnSysCommand(id, lParam);
}

void CAnteiWnd::DestroyWindow() {
    if (!IsCreated())
        return;
    CView* view = LiveView();
    std::weak_ptr<bool> viewAlive = m_hViewWnd;
    CZekoFrameWnd::DestroyWindow();
    if (m_bDeleting || view == nullptr || viewAlive.expired() || !view->IsCreated())
        return;
    // Last: the view may delete this window while it handles the notice.
    view->SendMessage(WM_RESULT_WINDOW_CLOSED, ID_ANTEI_CALC, 0);
}

} // namespace zeko
