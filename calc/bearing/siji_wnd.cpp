// The bearing result window: creation with its bar and hosted dialog, sizing to the dialog,
// scrolling, the bar's commands, the print commands that write the bearing report, and the
// commands it passes on to the view.
#include "calc/bearing/siji_wnd.hpp"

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
    {1165, 1, 0}, {1166, 2, 0},  {1167, 3, 0},  {1168, 1, 1},  {1169, 2, 1},
    {1170, 3, 1}, {32906, 4, 1}, {32907, 5, 1}, {32908, 6, 1},
};

bool ForJoinedFile(UINT id) {
    return id >= ID_SIJI_JOINED_FIRST && id <= ID_SIJI_JOINED_LAST;
}

constexpr int kHScrollStep = 18; // pixels per horizontal scroll unit

} // namespace

int SijiInputStartPage(UINT id, int negFriction, int negFrictionType) {
    // The sheet's pages: 標題, 杭条件, 杭配置, 基本データ(１), 基本データ(２), 杭の定数, 地層データ,
    // then with negative friction 負の周面摩擦力(１) and the page of its reduction, Ｎ値データ last.
    switch (id) {
    case 154:
        return 3;
    case 155:
        return 5;
    case 156:
        return 6;
    case 157:
        return 7;
    case 158:
        if (negFriction != 2)
            return 7;
        return negFrictionType == 2 || negFrictionType == 3 ? 9 : 8;
    default:
        return -1;
    }
}

const DialogTemplate& SijiBarTemplate() {
    static const DialogTemplate t{
        IDD_SIJI_BAR,
        "",
        {0, 0, 221, 20},
        "ＭＳ Ｐゴシック",
        9,
        {
            dlg::Button(ID_SIJI_PRINT, "印刷", {3, 3, 50, 14}),
            dlg::Button(ID_SIJI_CLOSE, "終了", {56, 3, 50, 14}),
            dlg::Button(ID_SIJI_HELP, "ヘルプ", {111, 3, 50, 14}),
        },
    };
    return t;
}

CSijiWnd::CSijiWnd(CSiji* calc, CDesignRecord* record) : m_pCalc(calc) {
    if (calc != nullptr)
        m_calcAlive = calc->AliveToken();
    m_pRecord = record;
    m_bFirstShow = 1;
}

CSijiWnd::~CSijiWnd() {
    m_bDeleting = true;
    DestroyWindow();
}

const MessageMap* CSijiWnd::GetMessageMap() const {
    static const MessageMap map =
        MessageMapBuilder<CSijiWnd>(CZekoFrameWnd::ClassMessageMap())
            .CommandRange(ID_SIJI_BAR_FIRST, ID_SIJI_BAR_LAST, &CSijiWnd::OnBarCommand)
            .UpdateCommandUIRange(ID_SIJI_BAR_FIRST, ID_SIJI_BAR_LAST, &CSijiWnd::OnUpdateBarCommand)
            .CommandRange(ID_SIJI_PRINT_FIRST, ID_SIJI_PRINT_LAST, &CSijiWnd::OnPrintCommand)
            .CommandRange(ID_SIJI_TOOL_FIRST, ID_SIJI_TOOL_LAST, &CSijiWnd::OnPrintCommand)
            .CommandRange(ID_SIJI_JOINED_FIRST, ID_SIJI_JOINED_LAST, &CSijiWnd::OnPrintCommand)
            .UpdateCommandUIRange(ID_SIJI_TOOL_FIRST, ID_SIJI_TOOL_LAST, &CSijiWnd::OnUpdateToolbarCmds)
            .CommandRange(ID_SIJI_INPUT_FIRST, ID_SIJI_INPUT_LAST, &CSijiWnd::OnInputCommand)
            .UpdateCommandUIRange(ID_SIJI_INPUT_FIRST, ID_SIJI_INPUT_LAST, &CSijiWnd::OnUpdateInputCommand)
            .CommandRange(ID_SIJI_CALC_FIRST, ID_SIJI_CALC_LAST, &CSijiWnd::OnViewCommand)
            .CommandRange(ID_SIJI_CALC_EXTRA, ID_SIJI_CALC_EXTRA, &CSijiWnd::OnViewCommand)
            .CommandRange(ID_SIJI_CLOSE_ALL, ID_SIJI_CLOSE_ALL, &CSijiWnd::OnViewCommand)
            .CommandRange(ID_SIJI_VIEW_EXTRA, ID_SIJI_VIEW_EXTRA, &CSijiWnd::OnViewCommand)
            .UpdateCommandUIRange(ID_SIJI_CALC_FIRST, ID_SIJI_CALC_LAST, &CSijiWnd::OnUpdateCalcCommand)
            .UpdateCommandUIRange(ID_SIJI_CALC_EXTRA, ID_SIJI_CALC_EXTRA, &CSijiWnd::OnUpdateCalcCommand)
            .Build();
    return &map;
}

// ---- Creation, re-hosting, refresh

bool CSijiWnd::Create(CWnd* mainFrame, CView* view, CDocument* doc, bool visible) {
    m_pOwnerWnd = mainFrame;
    m_pView = view;
    m_hViewWnd = view != nullptr ? view->AliveToken() : std::weak_ptr<bool>();
    m_pDoc = dynamic_cast<CZekoDoc*>(doc);
    m_pDocument = doc;
    const std::string title = doc != nullptr ? doc->GetTitle() : std::string();
    return CreateFrame(mainFrame, "杭の支持力計算(" + title + ")", visible);
}

bool CSijiWnd::HostDialog(CSiji* calc) {
    if (!calc->Create(this))
        return false;
    // An edit in the dialog changes the design: its document is then modified.
    calc->m_onDesignEdited = [this] {
        if (m_pDocument != nullptr)
            m_pDocument->SetModifiedFlag(true);
    };
    calc->ShowWindow(true);
    return true;
}

int CSijiWnd::OnCreate() {
    if (!m_wndBar.Create(this, ID_SIJI_BAR, BarDock::Bottom))
        return -1;
    CSiji* calc = Hosted();
    if (calc == nullptr || !HostDialog(calc))
        return -1;
    m_rcDialog = DialogWindowRect(*calc);
    const int h = FontHeight();
    SetScrollRange(SB_VERT, 0, m_rcDialog.h / h - 1);
    SetScrollRange(SB_HORZ, 0, m_rcDialog.w / h - 1);
    return 0;
}

bool CSijiWnd::Attach(CSiji* calc, CDesignRecord* record) {
    if (!IsCreated() || calc == nullptr)
        return false;
    if (CSiji* previous = Hosted(); previous != nullptr && previous != calc && previous->IsCreated()) {
        previous->m_onDesignEdited = nullptr;
        previous->DestroyWindow();
    }
    m_pRecord = record;
    m_pCalc = calc;
    m_calcAlive = calc->AliveToken();
    ForgetChild(*calc);
    SetScrollPos(SB_VERT, 0);
    SetScrollPos(SB_HORZ, 0);
    if (calc->IsCreated())
        calc->DestroyWindow();
    if (!HostDialog(calc)) {
        m_pCalc = nullptr;
        return false;
    }
    ShowFrame(true);
    return true;
}

void CSijiWnd::Refresh() {
    if (CSiji* calc = Hosted())
        calc->Refresh();
}

// ---- Size, showing, focus, scrolling

int CSijiWnd::FontHeight() const {
    return std::max(1, std::abs(GetFrameMetrics().fontHeight));
}

int CSijiWnd::BarHeight() const {
    return m_wndBar.IsCreated() && m_wndBar.IsShown() ? DialogWindowRect(m_wndBar).h : 0;
}

void CSijiWnd::OnSize(int type, int cx, int cy) {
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

void CSijiWnd::OnShowWindow(bool show) {
    if (show && m_bFirstShow != 0)
        m_bFirstShow = 0;
    CZekoFrameWnd::OnShowWindow(show);
}

int CSijiWnd::ScrollBy(int bar, int code, int pos, int pageStep) {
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
    case SB_TOP: // the left end of the horizontal bar
        target = bar == SB_HORZ ? min : current;
        break;
    case SB_BOTTOM: // its right end
        target = bar == SB_HORZ ? max : current;
        break;
    default:
        break;
    }
    target = std::clamp(target, min, max);
    return target - current;
}

void CSijiWnd::OnVScroll(int code, int pos) {
    int min = 0;
    int max = 0;
    GetScrollRange(SB_VERT, &min, &max);
    // A page is the whole range: one page step reaches the end.
    const int move = ScrollBy(SB_VERT, code, pos, max - min);
    CSiji* calc = Hosted();
    if (move == 0 || calc == nullptr)
        return;
    ScrollChild(*calc, 0, -move * FontHeight());
    SetScrollPos(SB_VERT, GetScrollPos(SB_VERT) + move);
}

void CSijiWnd::OnHScroll(int code, int pos) {
    const int move = ScrollBy(SB_HORZ, code, pos, 50);
    if (CSiji* calc = Hosted(); move != 0 && calc != nullptr) {
        ScrollChild(*calc, -move * kHScrollStep, 0);
        ScrollChild(m_wndBar, -move * kHScrollStep, 0);
        SetScrollPos(SB_HORZ, GetScrollPos(SB_HORZ) + move);
    }
    CZekoFrameWnd::OnHScroll(code, pos);
}

void CSijiWnd::OnSetFocus() {
    CZekoFrameWnd::OnSetFocus();
    IResultWindowView* site = ViewSite();
    if (site != nullptr) {
        site->RefreshPageBar(this);
        site->HighlightCalcButton(ID_SIJI_CALC);
        site->SetCurrentCalc(ID_SIJI_CALC);
        if (CView* view = LiveView())
            view->Invalidate(true);
    }
    if (CSiji* calc = Hosted(); calc != nullptr && calc->IsCreated())
        calc->SetFocus();
}

// ---- The bar

void CSijiWnd::OnUpdateBarCommand(CCmdUI* ui) {
    if (ui->m_nID == ID_SIJI_PRINT || ui->m_nID == ID_SIJI_CLOSE || ui->m_nID == ID_SIJI_HELP)
        ui->Enable(true);
}

void CSijiWnd::OnIdleUpdateCmdUI() {
    if (m_wndBar.IsCreated())
        m_wndBar.OnUpdateCmdUI(*this);
}

void CSijiWnd::OnBarCommand(UINT id) {
    if (id == ID_SIJI_PRINT) {
        if (IResultWindowView* site = ViewSite())
            site->RunPrintDialog(1, m_pRecord != nullptr ? m_pRecord->m_nUnitSI : 0, 1);
        return;
    }
    if (id == ID_SIJI_HELP) {
        if (IResultWindowView* site = ViewSite())
            site->ShowHelpTopic(HelpTopicId::BearingResultWindow);
        return;
    }
    if (CSiji* calc = Hosted(); calc != nullptr && calc->IsCreated())
        calc->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
    if (id == ID_SIJI_CLOSE) {
        if (IResultWindowView* site = ViewSite())
            site->HighlightCalcButton(0);
        // The view may delete this window when it hears of the close: nothing may follow.
        DestroyWindow();
    }
}

// ---- Printing

void CSijiWnd::OnPrintCommand(UINT id) {
    CDesignRecord* r = m_pRecord;
    CSiji* calc = Hosted();
    if (r == nullptr || calc == nullptr)
        return;
    const std::string folder = WorkFolder(*r);
    if (folder.empty()) {
        AfxMessageBox(NoWorkFolderText(kSijiReportFile), MB_OK | MB_ICONWARNING);
        return;
    }
    const std::string path = folder + kSijiReportFile;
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
        calc->Run(3, this, r);
    }
    if (!ForJoinedFile(id))
        StartOutputTool(r->m_bPreview, path);
}

void CSijiWnd::OnUpdateToolbarCmds(CCmdUI* ui) {
    if (IResultWindowView* site = ViewSite())
        site->OnUpdateToolbarCmds(ui);
}

// ---- Commands for the view

void CSijiWnd::OnInputCommand(UINT id) {
    CView* view = LiveView();
    if (view == nullptr)
        return;
    const CDesignRecord* r = m_pRecord;
    const int page = SijiInputStartPage(id, r != nullptr ? r->m_nNegFriction : 0,
                                        r != nullptr ? r->m_nNegFrictionType : 0);
    if (page >= 0)
        if (IResultWindowView* site = ViewSite())
            site->SetStartPage(page);
    view->PostMessage(WM_COMMAND, MAKEWPARAM(ID_SIJI_INPUT_SHEET, 0), 0);
}

void CSijiWnd::OnUpdateInputCommand(CCmdUI* ui) {
    const UINT id = ui->m_nID;
    if (id == 157)
        ui->Enable(m_pRecord != nullptr && m_pRecord->m_nNegFriction == 2);
    else
        ui->Enable(id == 154 || id == 155 || id == 156 || id == 158);
}

void CSijiWnd::OnViewCommand(UINT id) {
    if (CView* view = LiveView())
        view->PostMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

void CSijiWnd::OnUpdateCalcCommand(CCmdUI* ui) {
    if (IResultWindowView* site = ViewSite())
        site->OnUpdateCalc(ui);
}

// ---- Closing

void CSijiWnd::OnSysCommand(UINT id, LPARAM lParam) {
    if (id == SC_CLOSE) {
        if (IResultWindowView* site = ViewSite())
            site->HighlightCalcButton(0);
    }
    CZekoFrameWnd::OnSysCommand(id, lParam);
}

void CSijiWnd::DestroyWindow() {
    if (!IsCreated())
        return;
    if (CSiji* calc = Hosted())
        calc->m_onDesignEdited = nullptr;
    CView* view = LiveView();
    std::weak_ptr<bool> viewAlive = m_hViewWnd;
    CZekoFrameWnd::DestroyWindow();
    if (m_bDeleting || view == nullptr || viewAlive.expired() || !view->IsCreated())
        return;
    // Last: the view may delete this window while it handles the notice.
    view->SendMessage(WM_SIJI_WINDOW_CLOSED, ID_SIJI_CALC, 0);
}

} // namespace zeko
