// The section result window: creation with its bar and hosted dialog, sizing to the dialog,
// scrolling, the bar's commands, the print commands that write the section report, the
// commands it passes on to the view, and the view's road that shows a new section calculation.
#include "calc/section/danmen/danmen_wnd.hpp"

#include "platform/services.hpp"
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
    return id >= ID_DANMEN_JOINED_FIRST && id <= ID_DANMEN_JOINED_LAST;
}

// The start page of the section input sheet for each enabled page command.
struct InputPage {
    UINT id;
    int page;
};
constexpr InputPage kInputPages[] = {
    {154, 0}, // 基本データ
    {155, 1}, // 杭の定数
    {159, 2}, // 地盤反力係数
};

const InputPage* PageOf(UINT id) {
    for (const InputPage& p : kInputPages)
        if (p.id == id)
            return &p;
    return nullptr;
}

constexpr int kHScrollStep = 18; // pixels per horizontal scroll unit

} // namespace

const DialogTemplate& DanmenBarTemplate() {
    static const DialogTemplate t{
        IDD_DANMEN_BAR,
        "",
        {0, 0, 347, 20},
        "ＭＳ Ｐゴシック",
        9,
        {
            dlg::Button(ID_DANMEN_PRINT, "印刷", {4, 4, 50, 13}),
            dlg::Button(ID_DANMEN_SAVE, "保存", {58, 4, 50, 13}),
            dlg::Button(ID_DANMEN_CLOSE, "終了", {112, 4, 50, 13}),
            dlg::Button(ID_DANMEN_HELP, "ヘルプ", {166, 4, 50, 13}),
            dlg::Button(5001, "杭定数", {220, 4, 40, 13}).Hidden(),
            dlg::Button(5002, "Ｍmax", {220, 4, 30, 13}).Hidden(),
            dlg::Button(5003, "Ｍ1/2", {252, 4, 30, 13}).Hidden(),
            dlg::Button(5004, "Smax", {284, 4, 30, 13}).Hidden(),
            dlg::Button(5005, "全て破棄", {316, 4, 28, 13}).Hidden(),
        },
    };
    return t;
}

CDanmenWnd::CDanmenWnd(CDanmen* dialog, CDesignRecord* record) : m_pDialog(dialog) {
    if (dialog != nullptr)
        m_dialogAlive = dialog->AliveToken();
    m_pRecord = record;
    m_bFirstShow = 1;
}

CDanmenWnd::~CDanmenWnd() {
    // Deleted while its window exists: the window goes without telling the view, which is the
    // one deleting it.
    m_bDeleting = true;
    DestroyWindow();
}

const MessageMap* CDanmenWnd::GetMessageMap() const {
    static const MessageMap map =
        MessageMapBuilder<CDanmenWnd>(CZekoFrameWnd::ClassMessageMap())
            .CommandRange(ID_DANMEN_BAR_FIRST, ID_DANMEN_BAR_LAST, &CDanmenWnd::OnBarCommand)
            .UpdateCommandUIRange(ID_DANMEN_BAR_FIRST, ID_DANMEN_BAR_LAST, &CDanmenWnd::OnUpdateBarCommand)
            .CommandRange(ID_DANMEN_PRINT_FIRST, ID_DANMEN_PRINT_LAST, &CDanmenWnd::OnPrint)
            .CommandRange(ID_DANMEN_TOOL_FIRST, ID_DANMEN_TOOL_LAST, &CDanmenWnd::OnPrint)
            .CommandRange(ID_DANMEN_JOINED_FIRST, ID_DANMEN_JOINED_LAST, &CDanmenWnd::OnPrint)
            .UpdateCommandUIRange(ID_DANMEN_TOOL_FIRST, ID_DANMEN_TOOL_LAST, &CDanmenWnd::OnUpdateToolbarCmds)
            .CommandRange(ID_DANMEN_INPUT_FIRST, ID_DANMEN_INPUT_LAST, &CDanmenWnd::OnPageCommand)
            .UpdateCommandUIRange(ID_DANMEN_INPUT_FIRST, ID_DANMEN_INPUT_LAST,
                                  &CDanmenWnd::OnUpdatePageCommand)
            .CommandRange(ID_DANMEN_CALC_FIRST, ID_DANMEN_CALC_LAST, &CDanmenWnd::OnCalcCommand)
            .UpdateCommandUIRange(ID_DANMEN_CALC_FIRST, ID_DANMEN_CALC_LAST, &CDanmenWnd::OnUpdateCalcCommand)
            .CommandRange(ID_DANMEN_CLOSE_ALL, ID_DANMEN_CLOSE_ALL, &CDanmenWnd::OnForwardCommand)
            .CommandRange(ID_DANMEN_VIEW_EXTRA, ID_DANMEN_VIEW_EXTRA, &CDanmenWnd::OnForwardCommand)
            .Build();
    return &map;
}

// ---- Creation, re-hosting, refresh

bool CDanmenWnd::Create(CWnd* mainFrame, CView* view, CDocument* doc, bool visible) {
    m_pOwnerWnd = mainFrame;
    m_pView = view;
    m_hViewWnd = view != nullptr ? view->AliveToken() : std::weak_ptr<bool>();
    m_pDoc = dynamic_cast<CZekoDoc*>(doc);
    const std::string title = doc != nullptr ? doc->GetTitle() : std::string();
    return CreateFrame(mainFrame, "杭の断面計算(" + title + ")", visible);
}

bool CDanmenWnd::HostDialog(CDanmen* dialog) {
    if (!dialog->Create(this))
        return false;
    // 保存 changes the design's stored results: its document is then modified.
    dialog->m_onResultsSaved = [this] {
        if (m_pDoc != nullptr)
            m_pDoc->SetModifiedFlag(true);
    };
    dialog->ShowWindow(true);
    return true;
}

int CDanmenWnd::OnCreate() {
    if (!m_wndBar.Create(this, ID_DANMEN_BAR, BarDock::Bottom))
        return -1;
    CDanmen* dialog = Hosted();
    if (dialog == nullptr || !HostDialog(dialog))
        return -1;
    m_rcDialog = DialogWindowRect(*dialog);
    const int h = FontHeight();
    SetScrollRange(SB_VERT, 0, m_rcDialog.h / h - 1);
    SetScrollRange(SB_HORZ, 0, m_rcDialog.w / h - 1);
    return 0;
}

bool CDanmenWnd::Reattach(CDanmen* dialog, CDesignRecord* record) {
    if (!IsCreated() || dialog == nullptr)
        return false;
    // The previous dialog's window goes before the new one comes: the window never holds a
    // dialog whose object the view may delete next.
    if (CDanmen* previous = Hosted(); previous != nullptr && previous != dialog && previous->IsCreated()) {
        previous->m_onResultsSaved = nullptr;
        previous->DestroyWindow();
    }
    m_pRecord = record;
    m_pDialog = dialog;
    m_dialogAlive = dialog->AliveToken();
    ForgetChild(*dialog);
    SetScrollPos(SB_VERT, 0);
    SetScrollPos(SB_HORZ, 0);
    if (dialog->IsCreated())
        dialog->DestroyWindow();
    if (!HostDialog(dialog)) {
        m_pDialog = nullptr;
        m_dialogAlive.reset();
        return false;
    }
    ShowFrame(true);
    return true;
}

void CDanmenWnd::Refresh() {
    if (CDanmen* dialog = Hosted(); dialog != nullptr && dialog->IsCreated())
        dialog->SetupResultGrids();
}

// ---- Size, showing, focus, scrolling

int CDanmenWnd::FontHeight() const {
    return std::max(1, std::abs(GetFrameMetrics().fontHeight));
}

int CDanmenWnd::BarHeight() const {
    return m_wndBar.IsCreated() && m_wndBar.IsShown() ? DialogWindowRect(m_wndBar).h : 0;
}

void CDanmenWnd::OnSize(int type, int cx, int cy) {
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

void CDanmenWnd::OnShowWindow(bool show) {
    if (show && m_bFirstShow != 0)
        m_bFirstShow = 0;
    CZekoFrameWnd::OnShowWindow(show);
}

int CDanmenWnd::ScrollBy(int bar, int code, int pos, int pageStep) {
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

void CDanmenWnd::OnVScroll(int code, int pos) {
    int min = 0;
    int max = 0;
    GetScrollRange(SB_VERT, &min, &max);
    // A page is the whole range: one page step reaches the end.
    const int move = ScrollBy(SB_VERT, code, pos, max - min);
    CDanmen* dialog = Hosted();
    if (move == 0 || dialog == nullptr)
        return;
    ScrollChild(*dialog, 0, -move * FontHeight());
    SetScrollPos(SB_VERT, GetScrollPos(SB_VERT) + move);
}

void CDanmenWnd::OnHScroll(int code, int pos) {
    const int move = ScrollBy(SB_HORZ, code, pos, 50);
    if (CDanmen* dialog = Hosted(); move != 0 && dialog != nullptr) {
        ScrollChild(*dialog, -move * kHScrollStep, 0);
        ScrollChild(m_wndBar, -move * kHScrollStep, 0);
        SetScrollPos(SB_HORZ, GetScrollPos(SB_HORZ) + move);
    }
    CZekoFrameWnd::OnHScroll(code, pos);
}

void CDanmenWnd::OnSetFocus() {
    CZekoFrameWnd::OnSetFocus();
    IResultWindowView* site = ViewSite();
    if (site == nullptr)
        return;
    site->RefreshPageBar(this);
    site->HighlightCalcButton(ID_DANMEN_CALC);
    site->SetCurrentCalc(ID_DANMEN_CALC);
    if (CView* view = LiveView())
        view->Invalidate(true);
}

// ---- The bar

void CDanmenWnd::OnUpdateBarCommand(CCmdUI* ui) {
    switch (ui->m_nID) {
    case ID_DANMEN_PRINT:
    case ID_DANMEN_CLOSE:
    case ID_DANMEN_HELP:
        ui->Enable(true);
        break;
    case ID_DANMEN_SAVE:
        ui->Enable(Hosted() != nullptr);
        break;
    default:
        ui->Enable(false);
        break;
    }
}

void CDanmenWnd::OnIdleUpdateCmdUI() {
    if (m_wndBar.IsCreated())
        m_wndBar.OnUpdateCmdUI(*this);
}

void CDanmenWnd::OnBarCommand(UINT id) {
    if (id == ID_DANMEN_PRINT) {
        if (IResultWindowView* site = ViewSite())
            site->RunPrintDialog(1, m_pRecord != nullptr ? m_pRecord->m_nUnitSI : 0, 4);
        return;
    }
    if (id == ID_DANMEN_HELP) {
        const bool grouped = m_pRecord != nullptr && m_pRecord->m_nLengthMode != 0;
        if (IResultWindowView* site = ViewSite())
            site->ShowHelpTopic(grouped ? HelpTopicId::SectionRebarAmount : HelpTopicId::SectionResultWindow);
        return;
    }
    if (CDanmen* dialog = Hosted(); dialog != nullptr && dialog->IsCreated())
        dialog->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
    if (id == ID_DANMEN_CLOSE) {
        if (IResultWindowView* site = ViewSite())
            site->HighlightCalcButton(0);
        // The view may delete this window when it hears of the close: nothing may follow.
        DestroyWindow();
    }
}

// ---- Printing

void CDanmenWnd::OnPrint(UINT id) {
    CDesignRecord* r = m_pRecord;
    CDanmen* dialog = Hosted();
    if (r == nullptr || dialog == nullptr)
        return;
    const std::string folder = WorkFolder(*r);
    if (folder.empty()) {
        AfxMessageBox(NoWorkFolderText(kDanmenReportFile), MB_OK | MB_ICONWARNING);
        return;
    }
    const std::string path = folder + kDanmenReportFile;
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
        dialog->Init(3, this, r, dialog->m_pAntei);
    }
    if (!ForJoinedFile(id))
        StartOutputTool(r->m_bPreview, path);
}

void CDanmenWnd::OnUpdateToolbarCmds(CCmdUI* ui) {
    if (IResultWindowView* site = ViewSite())
        site->OnUpdateToolbarCmds(ui);
}

// ---- Commands for the view

void CDanmenWnd::OnPageCommand(UINT id) {
    CView* view = LiveView();
    if (view == nullptr)
        return;
    if (const InputPage* p = PageOf(id))
        if (IResultWindowView* site = ViewSite())
            site->SetStartPage(p->page);
    view->PostMessage(WM_COMMAND, MAKEWPARAM(ID_DANMEN_INPUT_SHEET, 0), 0);
}

void CDanmenWnd::OnUpdatePageCommand(CCmdUI* ui) {
    ui->Enable(PageOf(ui->m_nID) != nullptr);
}

void CDanmenWnd::OnCalcCommand(UINT id) {
    if (CView* view = LiveView())
        view->PostMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

void CDanmenWnd::OnUpdateCalcCommand(CCmdUI* ui) {
    if (IResultWindowView* site = ViewSite())
        site->OnUpdateCalc(ui);
}

void CDanmenWnd::OnForwardCommand(UINT id) {
    // 210 means nothing here: the view decides.
    if (CView* view = LiveView())
        view->PostMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

// ---- Closing

void CDanmenWnd::OnSysCommand(UINT id, LPARAM lParam) {
    if (id == SC_CLOSE) {
        if (IResultWindowView* site = ViewSite())
            site->HighlightCalcButton(0);
    }
    // The close box destroys the window, and the view may delete it then: nothing may follow.
    CZekoFrameWnd::OnSysCommand(id, lParam);
}

void CDanmenWnd::DestroyWindow() {
    if (!IsCreated())
        return;
    if (CDanmen* dialog = Hosted())
        dialog->m_onResultsSaved = nullptr;
    CView* view = LiveView();
    std::weak_ptr<bool> viewAlive = m_hViewWnd;
    CZekoFrameWnd::DestroyWindow();
    if (m_bDeleting || view == nullptr || viewAlive.expired() || !view->IsCreated())
        return;
    // Last: the view may delete this window while it handles the notice.
    view->SendMessage(WM_DANMEN_WINDOW_CLOSED, ID_DANMEN_CALC, 0);
}

// ---- The view's road

bool RunSectionCalculation(DanmenViewSlots slots, CWnd* mainFrame, CView* view, CZekoDoc* doc,
                           CAntei* antei) {
    if (doc == nullptr || !doc->m_rec)
        return false;
    CDesignRecord* rec = doc->m_rec.get();
    CCalcResultStore* store = doc->m_results ? &doc->m_results->Get() : nullptr;
    auto* wnd = dynamic_cast<CDanmenWnd*>(slots.window);
    // The new object goes first: the open window (or the print dialog's hidden one) keeps
    // showing the old object until the new one has been prepared and is hosted.
    auto fresh = std::make_unique<CDanmen>(rec, store);
    if (fresh->Init(1, view, rec, antei) == -1) {
        fresh.reset();
        // An object no window hosts goes as the road always let it; a hosted one stays.
        if (wnd == nullptr || wnd->Hosted() != slots.dialog) {
            delete slots.dialog;
            slots.dialog = nullptr;
        }
        AfxMessageBox(kDanmenCalcError, MB_OK);
        return false;
    }
    CDanmen* old = slots.dialog;
    slots.dialog = fresh.release();
    if (wnd != nullptr) {
        wnd->Reattach(slots.dialog, rec);
        if (mainFrame != nullptr)
            mainFrame->SendMessage(WM_MDIACTIVATE, reinterpret_cast<WPARAM>(static_cast<CWnd*>(wnd)), 0);
    } else if (slots.window == nullptr) {
        auto made = std::make_unique<CDanmenWnd>(slots.dialog, rec);
        if (made->Create(mainFrame, view, doc, true))
            slots.window = made.release();
    }
    // Whatever hosted the old object now hosts the new one (or nothing).
    if (old != slots.dialog)
        delete old;
    return true;
}

} // namespace zeko
