// The main window on screen.
#include "gui/main_window.hpp"

#include "gui/design_view.hpp"
#include "gui/qt_convert.hpp"
#include "gui/renderer.hpp"
#include "shell/child_frame.hpp"
#include "shell/shell_ids.hpp"
#include "shell/zeko_view.hpp"

#include <QAction>
#include <QCloseEvent>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace zeko {

namespace {

// Standard pictures for the toolbar buttons and their tips.
struct ToolLook {
    // The command id a toolbar button sends; LookOf matches the ids of the model's toolbar buttons
    // against it.
    UINT id;
    QStyle::StandardPixmap icon;
    const char* tip;
};
// Searched linearly by LookOf. A toolbar button whose id has no entry here still gets an action,
// with an empty icon and no tip.
const ToolLook kToolLooks[] = {
    {ID_FILE_NEW, QStyle::SP_FileIcon, "新規作成"},
    {ID_FILE_OPEN, QStyle::SP_DialogOpenButton, "開く"},
    {57603, QStyle::SP_DialogSaveButton, "上書き保存"},
    {ID_FILE_PRINT_PREVIEW, QStyle::SP_FileDialogContentsView, "印刷ﾌﾟﾚﾋﾞｭｰ"},
    {ID_DOC_TEXT, QStyle::SP_FileDialogDetailedView, "設計説明書"},
    {ID_APP_ABOUT, QStyle::SP_MessageBoxQuestion, "ﾊﾞｰｼﾞｮﾝ情報"},
    {ID_ZOOM_IN, QStyle::SP_ArrowUp, "拡大"},
    {ID_ZOOM_OUT, QStyle::SP_ArrowDown, "縮小"},
};

// Returns the first entry with a matching id, or nullptr when none matches; AddToolButton then
// falls back to an empty QIcon and QString.
const ToolLook* LookOf(UINT id) {
    for (const ToolLook& l : kToolLooks) {
        if (l.id == id)
            return &l;
    }
    return nullptr;
}

// A toolbar button that sends its command to the main frame, with its standard picture and tip.
QAction* AddToolButton(MainWindow& window, QToolBar* bar, UINT id) {
    const ToolLook* look = LookOf(id);
    QAction* action = bar->addAction(look ? window.style()->standardIcon(look->icon) : QIcon(),
                                     look ? Q(look->tip) : QString());
    // The connection uses the window as its context, so Qt drops it when the window is destroyed.
    // The window captured by reference is therefore never reached after that.
    QObject::connect(action, &QAction::triggered, &window, [&window, id] { window.SendCommand(id); });
    return action;
}

// The subwindow of a design: its close box asks the model, which removes the window itself.
class DesignSubWindow : public QMdiSubWindow {
  public:
    // Keeps the frame's alive token so closeEvent can tell whether the referenced frame has
    // already gone before it touches it.
    explicit DesignSubWindow(CChildFrame& frame) : m_frame(frame), m_alive(frame.AliveToken()) {}
    // ChildFrameClosing sets this just before calling close(), so that close passes straight
    // through instead of going back to the model.
    bool closingFromModel = false;

  protected:
    void closeEvent(QCloseEvent* event) override {
        // The standard close runs when the model ordered it, when the frame's token has expired,
        // or when the frame is not created. With WA_DeleteOnClose set, that also deletes the
        // subwindow.
        if (closingFromModel || m_alive.expired() || !m_frame.IsCreated()) {
            QMdiSubWindow::closeEvent(event);
            return;
        }
        // In every other case the window stays open. It closes only when ChildFrameClosing closes
        // it with closingFromModel set.
        event->ignore();
        user::CloseBox(m_frame);
    }

  private:
    CChildFrame& m_frame;
    std::weak_ptr<bool> m_alive;
};

} // namespace

// Every bar and the menu exist before the window registers as the frame's observer and site. A 150
// ms idle timer then starts, and one idle step runs at once so the widgets match the model before
// the first tick.
MainWindow::MainWindow(CZekoApp& app, CMainFrame& frame)
    : m_app(app), m_frame(frame), m_frameAlive(frame.AliveToken()) {
    setWindowTitle(Q(frame.GetWindowText()));
    setAcceptDrops(true);
    resize(1024, 720);
    m_mdi = new QMdiArea(this);
    m_mdi->setBackground(palette().brush(QPalette::Dark));
    setCentralWidget(m_mdi);
    BuildToolBar();
    BuildBars();
    BuildStatusBar();
    RebuildMenuBar();
    // Each main-frame accelerator becomes a shortcut on this window. Its key text is read as
    // Latin-1, and it sends its command exactly as a menu click does.
    for (const Accelerator& a : MainAccelerators()) {
        auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(a.key)), this);
        const UINT id = a.id;
        connect(shortcut, &QShortcut::activated, this, [this, id] { SendCommand(id); });
    }
    // Registration comes after the widgets are built, because model notices and site calls such as
    // ChildFrameOpened use m_mdi and the bars.
    frame.SetObserver(this);
    frame.SetSite(this);
    m_idle = new QTimer(this);
    // Each tick polls the model through IdleUpdate. Commands and drops also trigger an idle step
    // directly, without waiting for the timer.
    m_idle->setInterval(150);
    connect(m_idle, &QTimer::timeout, this, &MainWindow::IdleUpdate);
    m_idle->start();
    IdleUpdate();
}

// Unhooks only while the frame still lives and still names this window, so an observer or site set
// by someone else is left in place.
MainWindow::~MainWindow() {
    if (!m_frameAlive.expired()) {
        if (m_frame.GetObserver() == this)
            m_frame.SetObserver(nullptr);
        if (m_frame.Site() == this)
            m_frame.SetSite(nullptr);
    }
}

// ---- Menus

void MainWindow::RebuildMenuBar() {
    // Without a live frame there is no menu to read, so the existing menus stay as they are.
    if (m_frameAlive.expired())
        return;
    // clear() leaves the menus themselves alive; they go with their actions.
    for (QMenu* old : menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        old->deleteLater();
    menuBar()->clear();
    // The menu is taken by value. Each top-level entry becomes a menu, and its index in this
    // vector is remembered for RefreshMenu.
    const std::vector<MenuItem> menu = m_frame.GetMenuForDisplay();
    for (std::size_t i = 0; i < menu.size(); ++i) {
        QMenu* top = menuBar()->addMenu(Q(menu[i].text));
        FillMenu(top, menu[i].popup);
        const int index = static_cast<int>(i);
        // Each time a top menu opens, it is refilled from a fresh copy of the model's menu at the
        // same index, so enabled and checked states are current at that moment.
        connect(top, &QMenu::aboutToShow, this, [this, top, index] { RefreshMenu(top, index); });
    }
}

// Recurses into popups. A separator item becomes a Qt separator, and every other item becomes an
// action carrying the model's enabled and checked state.
void MainWindow::FillMenu(QMenu* menu, const std::vector<MenuItem>& items) {
    for (const MenuItem& item : items) {
        if (item.isPopup) {
            FillMenu(menu->addMenu(Q(item.text)), item.popup);
            continue;
        }
        if (item.IsSeparator()) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(Q(item.text));
        action->setEnabled(item.enabled);
        // Only items checked when the menu was built become checkable, so the tick shows. An
        // unchecked item gets no check box, and Qt does not toggle it on a click.
        action->setCheckable(item.checked);
        action->setChecked(item.checked);
        const UINT id = item.id;
        // The id is copied into the lambda because items is a local of the caller and is gone by
        // the time the action fires.
        connect(action, &QAction::triggered, this, [this, id] {
            // The menu closes before the command runs, so a command may rebuild the menu bar.
            QTimer::singleShot(0, this, [this, id] { SendCommand(id); });
        });
    }
}

// Runs on aboutToShow. If the model's menu has shrunk below this index since the bar was built,
// the menu is left untouched.
void MainWindow::RefreshMenu(QMenu* menu, int index) {
    if (m_frameAlive.expired())
        return;
    const std::vector<MenuItem> fresh = m_frame.GetMenuForDisplay();
    if (index < 0 || index >= static_cast<int>(fresh.size()))
        return;
    // clear() does not delete submenus that are direct children, so they are queued for deletion
    // when control returns to the event loop.
    for (QMenu* old : menu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        old->deleteLater();
    menu->clear();
    FillMenu(menu, fresh[static_cast<std::size_t>(index)].popup);
}

// Does nothing without a live, created frame. The id goes in the low word of WM_COMMAND's wParam
// with zero in the high word, the same way a menu click is sent.
void MainWindow::SendCommand(UINT id) {
    if (m_frameAlive.expired() || !m_frame.IsCreated())
        return;
    m_frame.SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
    // The command may end the frame, so liveness is checked again before the idle step reads it.
    if (!m_frameAlive.expired() && m_frame.IsCreated())
        IdleUpdate();
}

// ---- Bars

void MainWindow::BuildToolBar() {
    m_toolBar = addToolBar(QStringLiteral("ﾂｰﾙ ﾊﾞｰ"));
    m_toolBar->setObjectName("toolbar117");
    m_toolBar->setMovable(false);
    m_toolBar->setIconSize(QSize(16, 16));
    // A button id of 0 marks a separator. Every other id gets an action, stored in m_toolActions
    // so IdleUpdate can copy the button's enabled state onto it.
    for (const CToolBar::Button& b : m_frame.m_wndToolBar.Buttons()) {
        if (b.id == 0) {
            m_toolBar->addSeparator();
            continue;
        }
        m_toolActions[b.id] = AddToolButton(*this, m_toolBar, b.id);
    }
}

void MainWindow::BuildBars() {
    // Each break starts a new toolbar row, so each page bar sits on a row of its own below the
    // main toolbar.
    addToolBarBreak();
    m_pageBar1 = addToolBar(QStringLiteral("page1"));
    m_pageBar1->setObjectName("pagebar1");
    m_pageBar1->setMovable(false);
    m_pageBar1->addWidget(RenderDialog(m_frame.m_wndPageBar1, m_pageBar1));
    addToolBarBreak();
    m_pageBar2 = addToolBar(QStringLiteral("page2"));
    m_pageBar2->setObjectName("pagebar2");
    m_pageBar2->setMovable(false);
    m_pageBar2->addWidget(RenderDialog(m_frame.m_wndPageBar2, m_pageBar2));

    m_calcDock = new QDockWidget(QStringLiteral("計算バー"), this);
    m_calcDock->setObjectName("calcbar");
    // The dock can be moved but not closed or floated; whether it shows is decided by the model in
    // IdleUpdate.
    m_calcDock->setFeatures(QDockWidget::DockWidgetMovable);
    m_calcDock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    // An empty title widget replaces the dock's standard title bar, so no title bar is drawn.
    m_calcDock->setTitleBarWidget(new QWidget(m_calcDock));
    m_calcDock->setWidget(RenderDialog(m_frame.m_wndCalcBar, m_calcDock));
    addDockWidget(Qt::LeftDockWidgetArea, m_calcDock);
}

void MainWindow::BuildStatusBar() {
    // Pane 0 gets no label, so label k shows pane k+1. For example, a status bar with 4 panes
    // yields 3 labels, for panes 1 to 3.
    for (std::size_t i = 1; i < m_frame.m_wndStatusBar.Panes().size(); ++i) {
        auto* label = new QLabel(this);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setMinimumWidth(36);
        label->setAlignment(Qt::AlignCenter);
        statusBar()->addPermanentWidget(label);
        m_panes.push_back(label);
    }
    SyncStatusPanes();
}

void MainWindow::SyncStatusPanes() {
    const auto& panes = m_frame.m_wndStatusBar.Panes();
    // The loop stops at whichever list runs out first, so a change in the model's pane count never
    // indexes past m_panes.
    for (std::size_t i = 1; i < panes.size() && i - 1 < m_panes.size(); ++i) {
        QLabel* label = m_panes[i - 1];
        label->setText(Q(panes[i].text));
        label->setEnabled(panes[i].enabled);
    }
}

// Pumps pending messages, lets the frame run its update step, then copies enabled and shown states
// onto the widgets. It runs on the timer, after each command and after each drop.
void MainWindow::IdleUpdate() {
    if (m_frameAlive.expired() || !m_frame.IsCreated())
        return;
    PumpMessages();
    m_frame.OnIdleUpdateCmdUI();
    for (const CToolBar::Button& b : m_frame.m_wndToolBar.Buttons()) {
        auto it = m_toolActions.find(b.id);
        if (it != m_toolActions.end())
            it->second->setEnabled(b.enabled);
    }
    m_toolBar->setVisible(m_frame.m_wndToolBar.IsShown());
    statusBar()->setVisible(m_frame.m_wndStatusBar.IsShown());
    m_pageBar1->setVisible(m_frame.m_wndPageBar1.IsShown());
    m_pageBar2->setVisible(m_frame.m_wndPageBar2.IsShown());
    m_calcDock->setVisible(m_frame.m_wndCalcBar.IsShown());
    SyncStatusPanes();
    // Entries whose QPointer is null, or whose frame has no view or document, are skipped.
    for (auto& [frame, sub] : m_subWindows) {
        if (!sub || !frame->View() || !frame->View()->GetDocument())
            continue;
        // The title follows the design (Save As gives it a new name).
        const QString title = Q(frame->View()->GetDocument()->GetTitle());
        if (sub->windowTitle() != title)
            sub->setWindowTitle(title);
        // The design's toolbar is updated against the main frame. Its Qt actions are then matched
        // to model buttons by the id that ChildFrameOpened stored in each action's data.
        frame->m_wndToolBar.OnUpdateCmdUI(m_frame);
        if (auto* tools = sub->findChild<QToolBar*>("toolbar143")) {
            for (QAction* a : tools->actions()) {
                if (const CToolBar::Button* b = frame->m_wndToolBar.FindButton(a->data().toUInt()))
                    a->setEnabled(b->enabled);
            }
        }
    }
}

// ---- The model's notices

void MainWindow::OnModelChanged(CWnd& wnd, Change what) {
    // Notices about any window other than the main frame are ignored.
    if (&wnd != &m_frame)
        return;
    switch (what) {
    case Change::Items:
        RebuildMenuBar();
        break;
    case Change::Text:
        setWindowTitle(Q(m_frame.GetWindowText()));
        break;
    case Change::Destroyed:
        // The flag is set before close() so that closeEvent lets the close through. The timer
        // stops so that no idle step runs against the ending frame.
        m_modelClosed = true;
        m_idle->stop();
        close();
        QCoreApplication::quit();
        break;
    default:
        break;
    }
}

// ---- IMainFrameSite

void MainWindow::ShowFrame(int showCmd) {
    // SW_HIDE and SW_SHOWMAXIMIZED are handled directly. Any other command first applies the
    // frame's saved placement, if it has one, then shows the window normally.
    if (showCmd == SW_HIDE) {
        hide();
        return;
    }
    if (showCmd == SW_SHOWMAXIMIZED) {
        showMaximized();
        return;
    }
    if (std::optional<WindowRect> r = m_frame.InitialPlacement()) {
        move(r->left, r->top);
        // WindowRect holds edges, so the size is the difference of opposite edges. For example,
        // {100, 50, 900, 650} moves the window to (100, 50) and resizes it to 800 by 600.
        resize(r->right - r->left, r->bottom - r->top);
    }
    showNormal();
}

bool MainWindow::IsMaximized() const {
    return isMaximized();
}
bool MainWindow::IsMinimized() const {
    return isMinimized();
}

WindowRect MainWindow::FrameRect() const {
    // The frame's position with the client's size: what move() and resize() take back at the
    // next start, so the window does not grow by its decorations each time.
    return {x(), y(), x() + width(), y() + height()};
}

// Returns one rectangle per screen, in Qt's order, as edges. For example, a 1920 by 1080 screen at
// (1920, 0) gives {1920, 0, 3840, 1080}.
std::vector<WindowRect> MainWindow::Screens() const {
    std::vector<WindowRect> out;
    for (QScreen* s : QGuiApplication::screens()) {
        const QRect g = s->geometry();
        out.push_back({g.left(), g.top(), g.left() + g.width(), g.top() + g.height()});
    }
    return out;
}

void MainWindow::ChildFrameOpened(CChildFrame& frame) {
    // The subwindow holds a vertical layout with the design's toolbar on top. The view area below
    // it gets stretch 1 and so takes all the spare height.
    auto* sub = new DesignSubWindow(frame);
    auto* body = new QWidget(sub);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* tools = new QToolBar(body);
    tools->setObjectName("toolbar143");
    tools->setIconSize(QSize(16, 15));
    for (const CToolBar::Button& b : frame.m_wndToolBar.Buttons()) {
        // The id is stored in the action's data so that IdleUpdate can find the matching model
        // button.
        AddToolButton(*this, tools, b.id)->setData(b.id);
    }
    layout->addWidget(tools);
    // The view's drawing surface; the figures are drawn on it.
    if (frame.View()) {
        layout->addWidget(MakeDesignViewArea(*frame.View(), body), 1);
    } else {
        // Without a view, an empty widget named zekoview fills the space instead.
        auto* view = new QWidget(body);
        view->setObjectName("zekoview");
        layout->addWidget(view, 1);
    }
    sub->setWidget(body);
    // Closing deletes the subwindow. Because m_subWindows holds a QPointer, its entry then reads
    // null rather than dangling.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowTitle(Q(frame.View() && frame.View()->GetDocument()
                              ? frame.View()->GetDocument()->GetTitle()
                              : frame.GetWindowText()));
    m_mdi->addSubWindow(sub);
    // The subwindow starts at 80% of the MDI area's width and height.
    sub->resize(m_mdi->size() * 0.8);
    sub->show();
    m_subWindows[&frame] = sub;
    // The model's menu is read again now that this design's window is open.
    RebuildMenuBar();
}

void MainWindow::ChildFrameClosing(CChildFrame& frame) {
    auto it = m_subWindows.find(&frame);
    if (it == m_subWindows.end())
        return;
    // The QPointer may already be null if the window was deleted. The static_cast holds because
    // ChildFrameOpened creates every entry as a DesignSubWindow.
    if (auto* sub = static_cast<DesignSubWindow*>(it->second.data())) {
        sub->closingFromModel = true;
        sub->close();
    }
    // The entry is removed whether or not a window was still there.
    m_subWindows.erase(it);
}

QMdiSubWindow* MainWindow::SubWindowOf(const CChildFrame& frame) const {
    // The map is keyed by non-const pointers, so constness is cast away only for the lookup.
    auto it = m_subWindows.find(const_cast<CChildFrame*>(&frame));
    return it == m_subWindows.end() ? nullptr : it->second.data();
}

void MainWindow::Cascade() {
    m_mdi->cascadeSubWindows();
}
void MainWindow::Tile() {
    m_mdi->tileSubWindows();
}
void MainWindow::ArrangeIcons() {
    for (QMdiSubWindow* sub : m_mdi->subWindowList()) {
        if (sub->isMinimized())
            sub->showMinimized();
    }
}
void MainWindow::RedrawNow() {
    // Paints immediately rather than scheduling an update for later.
    repaint();
}

// ---- Closing and dropped files

void MainWindow::closeEvent(QCloseEvent* event) {
    // Same rule as the design subwindows: the close proceeds only after the model has ended, or
    // when there is no live, created frame to ask.
    if (m_modelClosed || m_frameAlive.expired() || !m_frame.IsCreated()) {
        QMainWindow::closeEvent(event);
        return;
    }
    // The close box is the model's system close: its question, then the model ends the window.
    event->ignore();
    user::CloseBox(m_frame);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    // Any drag that carries URLs is accepted here; non-local URLs are filtered out only when the
    // drop happens.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    // The drop is accepted even when it holds no local path; DropFiles then opens nothing.
    event->acceptProposedAction();
    // Opening may ask questions; that waits until the drop has ended.
    QTimer::singleShot(0, this, [this, paths] { DropFiles(paths); });
}

// Paths are converted to UTF-8. The window is activated and the app asked to open files only when
// at least one path came; the idle step runs in both cases.
void MainWindow::DropFiles(const QStringList& paths) {
    std::vector<std::string> files;
    for (const QString& p : paths)
        files.push_back(p.toStdString());
    if (!files.empty()) {
        activateWindow();
        m_app.OnDropFiles(files);
    }
    IdleUpdate();
}

// ---- Result windows

// A tool window of the main window: it stays above it, so a click on the main window does not
// bury it, and keeps the buttons of a window of its own.
ResultWindowHost::ResultWindowHost(CZekoFrameWnd& wnd, QWidget* owner)
    : QMainWindow(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                             Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      m_wnd(wnd), m_alive(wnd.AliveToken()) {
    setWindowTitle(Q(wnd.GetWindowText()));
}

// On each activation change of a live window, the main frame is told: gaining activation makes
// this the active result window, and losing it makes the frame forget it.
void ResultWindowHost::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // The base handler always runs first. Once the window's frame has expired, the main frame is
    // no longer told anything.
    if (event->type() != QEvent::ActivationChange || m_alive.expired())
        return;
    if (CMainFrame* main = GetMainFrame()) {
        if (isActiveWindow())
            main->SetActiveResultWindow(&m_wnd);
        else
            main->ForgetResultWindow(&m_wnd);
    }
}

} // namespace zeko
