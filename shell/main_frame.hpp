// The main window: menus (without and with a design), the standard toolbar, the status bar with
// its insert/overwrite pane, the two input-page bars under the toolbar and the calculation bar on
// the left. It remembers its placement for the next start, asks before the close box closes it,
// lets the user choose the work folder and routes the help commands. What only the screen knows
// (placement, screens, showing, the window list of the MDI area) comes through IMainFrameSite.
#pragma once

#include "platform/control_bars.hpp"
#include "platform/weak_wnd.hpp"
#include "shell/calc_bar.hpp"
#include "shell/input_page_bar.hpp"
#include "shell/zeko_app.hpp"

#include <optional>
#include <vector>

namespace zeko {

class CChildFrame;
class CZekoFrameWnd;

// The screen side of the main window (the renderer; tests give a stand-in).
class IMainFrameSite {
  public:
    virtual ~IMainFrameSite() = default;
    // Shows the window with SW_HIDE, SW_SHOWNORMAL or SW_SHOWMAXIMIZED.
    virtual void ShowFrame(int showCmd) = 0;
    virtual bool IsMaximized() const = 0;
    virtual bool IsMinimized() const = 0;
    // The window's rectangle in screen co-ordinates.
    virtual WindowRect FrameRect() const = 0;
    // The screens' rectangles.
    virtual std::vector<WindowRect> Screens() const = 0;
    // The MDI area: a design window opened or about to close, the window commands.
    virtual void ChildFrameOpened(CChildFrame& frame) { (void)frame; }
    virtual void ChildFrameClosing(CChildFrame& frame) { (void)frame; }
    virtual void Cascade() {}
    virtual void Tile() {}
    virtual void ArrangeIcons() {}
    // Invalidate, erase and update now.
    virtual void RedrawNow() {}
};

class CMainFrame : public CBarFrameWnd {
  public:
    explicit CMainFrame(CZekoApp& app);
    ~CMainFrame() override;

    const MessageMap* GetMessageMap() const override;

    // Creates the frame and its bars; false when a bar cannot be made.
    bool LoadFrame();
    void SetSite(IMainFrameSite* site) { m_site = site; }
    IMainFrameSite* Site() const { return m_site; }
    // Where the window opens: the stored placement, or nothing for the system's default place (a
    // placement never stored, a maximised one, one not positive or off every screen).
    std::optional<WindowRect> InitialPlacement() const;
    void ShowFrame(int showCmd);

    const std::vector<MenuItem>& CurrentMenuTemplate() const override;

    // The active frame: a design window, a result window that is active, or the main frame.
    CFrameWnd* GetActiveFrame();
    void SetActiveResultWindow(CZekoFrameWnd* wnd);
    // A result window is closing or has lost the activation: it stops being the active frame.
    // Compared by the pointer itself, so it works while the window is inside its destruction.
    void ForgetResultWindow(const CWnd* wnd);
    void ChildFrameOpened(CChildFrame& frame);
    void ChildFrameClosing(CChildFrame& frame);

    void OnToggleInsert();
    void OnSettings();
    void OnHelpFinder();
    void OnDefaultHelp();
    void OnHelp() {}
    LRESULT OnHelpInfo(WPARAM, LPARAM);
    LRESULT OnClose(WPARAM, LPARAM);
    // WM_MDIACTIVATE: the window in wParam comes to the front.
    LRESULT OnMdiActivate(WPARAM wParam, LPARAM);
    void OnBarToggle(UINT id) { OnBarCheck(id); }
    void OnWindowCommand(UINT id);
    void OnUpdateWindowCommand(CCmdUI* ui);

    int m_bOverwrite = 1;
    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;
    CCalcBar m_wndCalcBar;
    CInputPageBar m_wndPageBar1;
    CInputPageBar m_wndPageBar2;

  protected:
    void OnSysCommand(UINT id, LPARAM lParam) override;
    void OnDestroy() override;

  private:
    CZekoApp& m_app;
    IMainFrameSite* m_site = nullptr;
    WeakWnd<CZekoFrameWnd> m_activeResult;
};

// The main frame of the application in use, or nullptr.
CMainFrame* GetMainFrame();

} // namespace zeko
