// The main window on screen: a QMainWindow that renders the shell's main frame. Its menu bar is
// rebuilt from the frame's menu with the update step applied whenever a menu opens; the toolbar,
// the status panes, the two page bars under the toolbar and the calculation bar docked on the
// left follow their models while the program is idle; designs open in an MDI area; files dropped
// on the window open as the shell decides. Result windows are top-level windows owned by it.
#pragma once

#include "shell/main_frame.hpp"

#include <QMainWindow>
#include <QPointer>
#include <map>

class QDockWidget;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTimer;
class QToolBar;

namespace zeko {

class CChildFrame;
class CZekoFrameWnd;

class MainWindow : public QMainWindow, public IMainFrameSite, public WindowObserver {
    Q_OBJECT
  public:
    MainWindow(CZekoApp& app, CMainFrame& frame);
    ~MainWindow() override;

    // IMainFrameSite.
    void ShowFrame(int showCmd) override;
    bool IsMaximized() const override;
    bool IsMinimized() const override;
    WindowRect FrameRect() const override;
    std::vector<WindowRect> Screens() const override;
    void ChildFrameOpened(CChildFrame& frame) override;
    void ChildFrameClosing(CChildFrame& frame) override;
    void Cascade() override;
    void Tile() override;
    void ArrangeIcons() override;
    void RedrawNow() override;

    // WindowObserver of the main frame: the menu, the status panes, the frame's end.
    void OnModelChanged(CWnd& wnd, Change what) override;

    // The idle step: the bars ask the update road and the widgets follow.
    void IdleUpdate();
    // Sends a command to the main frame, as a menu or toolbar click does.
    void SendCommand(UINT id);

    QMdiArea* MdiArea() const { return m_mdi; }
    QMdiSubWindow* SubWindowOf(const CChildFrame& frame) const;
    QDockWidget* CalcDock() const { return m_calcDock; }

    // Opens the files, as a drop on the window does.
    void DropFiles(const QStringList& paths);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void RebuildMenuBar();
    void FillMenu(QMenu* menu, const std::vector<MenuItem>& items);
    void RefreshMenu(QMenu* menu, int index);
    void BuildToolBar();
    void BuildStatusBar();
    void BuildBars();
    void SyncStatusPanes();

    CZekoApp& m_app;
    CMainFrame& m_frame;
    std::weak_ptr<bool> m_frameAlive;
    QMdiArea* m_mdi = nullptr;
    QToolBar* m_toolBar = nullptr;
    QToolBar* m_pageBar1 = nullptr;
    QToolBar* m_pageBar2 = nullptr;
    QDockWidget* m_calcDock = nullptr;
    QTimer* m_idle = nullptr;
    std::map<UINT, QAction*> m_toolActions;
    std::vector<QLabel*> m_panes;
    std::map<CChildFrame*, QPointer<QMdiSubWindow>> m_subWindows;
    bool m_modelClosed = false;
};

// A result window: a top-level window owned by the main window that tells the main frame when
// it becomes the active frame.
class ResultWindowHost : public QMainWindow {
    Q_OBJECT
  public:
    ResultWindowHost(CZekoFrameWnd& wnd, QWidget* owner);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    CZekoFrameWnd& m_wnd;
    std::weak_ptr<bool> m_alive;
};

} // namespace zeko
