// The main window: its bars, placement, close question, insert pane, work folder and help.
#include "shell/main_frame.hpp"

#include "platform/scroll_frame.hpp"
#include "shell/child_frame.hpp"
#include "shell/help.hpp"
#include "shell/shell_ids.hpp"
#include "shell/zeko_view.hpp"

namespace zeko {

namespace {
// Holds the one main-frame pointer in a function-local static. The constructor sets it, and the
// destructor clears it only while it still points to that frame, so a frame constructed later
// keeps its place.
CMainFrame*& Current() {
    static CMainFrame* current = nullptr;
    return current;
}

// Half-open overlap test: rectangles that only share an edge do not intersect. For a =
// {0,0,100,100} and b = {100,0,200,100}, b.left 100 < a.right 100 is false, so the result is
// false.
bool Intersects(const WindowRect& a, const WindowRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
} // namespace

// The frame most recently constructed that is still alive. Returns nullptr before any construction
// and after that frame's destructor has run.
CMainFrame* GetMainFrame() {
    return Current();
}

// A second frame replaces the first as the one GetMainFrame returns.
CMainFrame::CMainFrame(CZekoApp& app) : m_app(app) {
    Current() = this;
}

CMainFrame::~CMainFrame() {
    // m_site is cleared before DestroyWindow so that OnDestroy, which reads the placement through
    // the site, finds none and stores nothing.
    if (IsCreated()) {
        // The model goes quietly: the placement is taken only when the window is closed.
        m_site = nullptr;
        CWnd::DestroyWindow();
    }
    if (Current() == this)
        Current() = nullptr;
}

// Built once and chained to CBarFrameWnd's map, so commands listed nowhere here go to the base.
// The calculation bar's toggle is a one-id range because OnBarToggle needs the id. All window
// commands share OnWindowCommand, which tells them apart by id.
const MessageMap* CMainFrame::GetMessageMap() const {
    static const MessageMap map =
        MessageMapBuilder<CMainFrame>(CBarFrameWnd::ClassMessageMap())
            .Command(ID_TOGGLE_INSERT, &CMainFrame::OnToggleInsert)
            .Command(ID_SETTINGS, &CMainFrame::OnSettings)
            .Command(ID_HELP_FINDER, &CMainFrame::OnHelpFinder)
            .Command(ID_DEFAULT_HELP, &CMainFrame::OnDefaultHelp)
            .Command(ID_HELP_KEY, &CMainFrame::OnHelp)
            .CommandRange(ID_VIEW_CALCBAR, ID_VIEW_CALCBAR, &CMainFrame::OnBarToggle)
            .UpdateCommandUI(ID_VIEW_CALCBAR, &CMainFrame::OnUpdateControlBarMenu)
            .CommandRange(ID_WINDOW_ARRANGE, ID_WINDOW_TILE_HORZ, &CMainFrame::OnWindowCommand)
            .UpdateCommandUIRange(ID_WINDOW_ARRANGE, ID_WINDOW_TILE_HORZ, &CMainFrame::OnUpdateWindowCommand)
            .Message(WM_HELP, &CMainFrame::OnHelpInfo)
            .Message(WM_CLOSE, &CMainFrame::OnClose)
            .Message(WM_MDIACTIVATE, &CMainFrame::OnMdiActivate)
            .Build();
    return &map;
}

bool CMainFrame::LoadFrame() {
    // A second call fails without touching the bars.
    if (IsCreated())
        return false;
    MarkCreated(true);
    m_visible = false; // shown by the application once the command line is handled
    SetWindowText(kMainTitle);
    if (!m_wndToolBar.Create(this, ID_TOOLBAR_MAIN, IDR_TOOLBAR_MAIN,
                             {ID_FILE_NEW, ID_FILE_OPEN, 57603, ID_FILE_PRINT_PREVIEW, ID_DOC_TEXT,
                              ID_SEPARATOR, ID_APP_ABOUT}))
        return false;
    // The panes are indexed from 0, so the insert/overwrite pane is index 4, the one
    // OnToggleInsert writes. It starts as kOverwritePane, matching m_bOverwrite's initial 1.
    if (!m_wndStatusBar.Create(this, ID_STATUS_BAR,
                               {{ID_SEPARATOR, ""},
                                {ID_INDICATOR_KANA, "ｶﾅ"},
                                {ID_INDICATOR_CAPS, "CAP"},
                                {ID_INDICATOR_NUM, "NUM"},
                                {ID_INDICATOR_OVR, kOverwritePane}}))
        return false;
    if (!m_wndPageBar1.Create(this, ID_PAGE_BAR_1, BarDock::Top) ||
        !m_wndPageBar2.Create(this, ID_PAGE_BAR_2, BarDock::Top))
        return false;
    m_wndPageBar1.SetPages(kPagesNone, nullptr);
    // The second bar gets its number before its pages are set, and it is shown explicitly.
    m_wndPageBar2.m_nBarNo = 2;
    m_wndPageBar2.ShowWindow(true);
    m_wndPageBar2.SetPages(kPagesNone, nullptr);
    if (!m_wndCalcBar.Create(this, ID_VIEW_CALCBAR, BarDock::Left))
        return false;
    m_wndCalcBar.CheckRadioButton(ID_CALC_SIJI, ID_CALC_EKI, ID_CALC_ANTEI);
    // The bars are added to the frame, in this order, only after every one of them was created.
    for (CWnd* bar : std::initializer_list<CWnd*>{&m_wndToolBar, &m_wndStatusBar, &m_wndPageBar1,
                                                  &m_wndPageBar2, &m_wndCalcBar})
        AddControlBar(bar);
    return true;
}

std::optional<WindowRect> CMainFrame::InitialPlacement() const {
    const WindowRect& r = m_app.m_rcWindow;
    // top == -1 means no placement was ever stored. right or bottom == 0 covers the all-zero
    // rectangle that OnDestroy stores for a maximised window.
    if (r.top == -1 || r.right == 0 || r.bottom == 0)
        return std::nullopt;
    // A placement that is not positive, or lies off every screen (a monitor since removed),
    // would open the window where nobody can see it: it opens in the default place instead.
    if (r.right <= r.left || r.bottom <= r.top)
        return std::nullopt;
    // Without a site there is no screen list, so any positive rectangle is used. Example:
    // {2000,100,2800,700} with the only screen at {0,0,1920,1080} fails Intersects because 2000 <
    // 1920 is false, and the window opens in the default place.
    if (m_site) {
        bool onScreen = false;
        for (const WindowRect& s : m_site->Screens())
            onScreen = onScreen || Intersects(r, s);
        if (!onScreen)
            return std::nullopt;
    }
    return r;
}

void CMainFrame::ShowFrame(int showCmd) {
    // The frame's own visibility follows any command but SW_HIDE; the site gets the exact command.
    ShowWindow(showCmd != SW_HIDE);
    if (m_site)
        m_site->ShowFrame(showCmd);
}

const std::vector<MenuItem>& CMainFrame::CurrentMenuTemplate() const {
    // Whether a design child is active decides the menu. ChildFrameOpened and ChildFrameClosing
    // call MenuChanged so that this choice is read again.
    return MDIGetActive() != nullptr ? DesignMenu() : MainFrameMenu();
}

CFrameWnd* CMainFrame::GetActiveFrame() {
    // Priority: a result window that still exists, then the active design child, then the main
    // frame itself.
    if (CZekoFrameWnd* result = m_activeResult.GetCreated())
        return result;
    if (CMDIChildWnd* child = MDIGetActive())
        return child;
    return this;
}

LRESULT CMainFrame::OnMdiActivate(WPARAM wParam, LPARAM) {
    // A result window (a frame of its own beside the main window) comes to the front.
    CWnd* wnd = reinterpret_cast<CWnd*>(wParam);
    // wParam carries the window pointer that ActivateResultWindow sent. Only a created scroll
    // frame is brought forward; any other window is ignored.
    if (auto* frame = dynamic_cast<CScrollFrameWnd*>(wnd); frame != nullptr && frame->IsCreated())
        frame->BringToFront();
    return 0;
}

void CMainFrame::SetActiveResultWindow(CZekoFrameWnd* wnd) {
    m_activeResult = wnd;
}

void CMainFrame::ForgetResultWindow(const CWnd* wnd) {
    if (m_activeResult.Refers(wnd))
        m_activeResult.Reset();
}

void CMainFrame::ChildFrameOpened(CChildFrame& frame) {
    // Activating before MenuChanged makes MDIGetActive non-null, so the design menu is chosen.
    MDIActivate(&frame);
    if (m_site)
        m_site->ChildFrameOpened(frame);
    MenuChanged();
}

void CMainFrame::ChildFrameClosing(CChildFrame& frame) {
    // Only the active child is deactivated, so that with no design left the main menu returns;
    // closing an inactive child leaves the activation alone.
    if (MDIGetActive() == &frame)
        MDIActivate(nullptr);
    if (m_site)
        m_site->ChildFrameClosing(frame);
    MenuChanged();
}

void CMainFrame::OnToggleInsert() {
    // Flips between 1 and 0, and pane 4 shows the matching text.
    m_bOverwrite = m_bOverwrite ? 0 : 1;
    m_wndStatusBar.SetPaneText(4, m_bOverwrite ? kOverwritePane : kInsertPane);
}

void CMainFrame::OnSettings() {
    std::string folder = BrowseWorkFolder(m_app.m_strWorkDir);
    // An empty result leaves the work folder unchanged.
    if (!folder.empty())
        m_app.ChangeWorkFolder(folder);
}

void CMainFrame::OnHelpFinder() {
    ShowHelpTopic(HelpTopicId::Contents);
}

void CMainFrame::OnDefaultHelp() {
    ShowHtmlHelp(kHelpFile, HH_DISPLAY_INDEX, nullptr);
}

LRESULT CMainFrame::OnHelpInfo(WPARAM, LPARAM) {
    // WM_HELP becomes a posted ID_HELP_FINDER command, handled later from the queue by
    // OnHelpFinder. Returning 1 reports the message as handled.
    PostMessage(WM_COMMAND, MAKEWPARAM(ID_HELP_FINDER, 0), 0);
    return 1;
}

LRESULT CMainFrame::OnClose(WPARAM, LPARAM) {
    // When SaveAllModified gives false, the window stays open and the documents stay open.
    // Otherwise the documents are closed before the window is destroyed.
    if (!m_app.SaveAllModified())
        return 0;
    m_app.CloseAllDocuments();
    DestroyWindow();
    return 0;
}

void CMainFrame::OnSysCommand(UINT id, LPARAM lParam) {
    if (id == SC_CLOSE) {
        // The question is asked only when m_nCanselAlert is non-zero, and No keeps the window
        // open. Any other case closes through OnClose, the same path as WM_CLOSE.
        if (m_app.m_nCanselAlert != 0 &&
            AfxMessageBox(kCloseMainQuestion, MB_YESNO | MB_ICONQUESTION, kMessageCaption) == IDNO)
            return;
        OnClose(0, 0);
        return;
    }
    CBarFrameWnd::OnSysCommand(id, lParam);
}

void CMainFrame::OnDestroy() {
    // A minimised window stores nothing, so the placement stored before remains. A maximised one
    // stores all zeros, which InitialPlacement reads as the default place.
    if (m_site && !m_site->IsMinimized())
        m_app.m_rcWindow = m_site->IsMaximized() ? WindowRect{0, 0, 0, 0} : m_site->FrameRect();
}

void CMainFrame::OnWindowCommand(UINT id) {
    if (!m_site)
        return;
    // ID_WINDOW_CASCADE and ID_WINDOW_TILE_HORZ have their own site calls; every other id of the
    // routed range arranges icons. Without a site the command does nothing.
    if (id == ID_WINDOW_CASCADE)
        m_site->Cascade();
    else if (id == ID_WINDOW_TILE_HORZ)
        m_site->Tile();
    else
        m_site->ArrangeIcons();
}

void CMainFrame::OnUpdateWindowCommand(CCmdUI* ui) {
    ui->Enable(MDIGetActive() != nullptr);
}

} // namespace zeko
