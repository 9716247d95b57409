// A program run of the shell in folders of its own: the program folder, the per-user cache and
// configuration folders and a current folder under one temporary root, headless services, and a
// screen stand-in for the main window.
#pragma once

#include "platform/headless.hpp"
#include "shell/child_frame.hpp"
#include "shell/main_frame.hpp"
#include "shell/zeko_app.hpp"
#include "shell/zeko_view.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zeko::test {

struct FakeSite : IMainFrameSite {
    int shown = -2;
    bool maximized = false;
    bool minimized = false;
    WindowRect rect{100, 50, 900, 650};
    std::vector<WindowRect> screens{{0, 0, 1920, 1080}};
    int framesOpen = 0;

    void ShowFrame(int showCmd) override { shown = showCmd; }
    bool IsMaximized() const override { return maximized; }
    bool IsMinimized() const override { return minimized; }
    WindowRect FrameRect() const override { return rect; }
    std::vector<WindowRect> Screens() const override { return screens; }
    void ChildFrameOpened(CChildFrame&) override { ++framesOpen; }
    void ChildFrameClosing(CChildFrame&) override { --framesOpen; }
};

// What the stand-in result windows saw, shared by all of them in a test.
struct ResultWindowLog {
    int made = 0, created = 0, attached = 0, refreshed = 0, activated = 0, destroyed = 0, deleted = 0;
};

// The stability result window as a stand-in: a frame that, like the real one, sends the view its
// closing notice while it is destroyed and then still finishes its own destruction, and that
// reads the calculation object it hosts whenever it is attached, refreshed or destroyed, so a
// dangling object shows under the sanitizers.
class StandInAnteiWindow : public IResultWindow {
  public:
    StandInAnteiWindow(CAntei* antei, CDesignRecord* rec, ResultWindowLog* log);
    ~StandInAnteiWindow() override;
    bool Create(CMainFrame* mainFrame, CZekoView* view, CZekoDoc* doc, bool visible) override;
    void Attach(CWnd* antei, CDesignRecord* rec) override;
    void Refresh() override;
    CWnd& Window() override { return m_frame; }
    void Activate() override { ++m_log->activated; }

    CAntei* Hosted() const { return m_hosted; }

  private:
    class Frame : public CZekoFrameWnd {
      public:
        StandInAnteiWindow* owner = nullptr;
        void Open() { MarkCreated(true); }

      protected:
        void OnDestroy() override;
    };
    int Touch() const;

    Frame m_frame;
    CAntei* m_hosted;
    CZekoView* m_view = nullptr;
    ResultWindowLog* m_log;
};

// Empties the program's table for one test (the test puts in what it needs) and empties it after.
struct TableStandIns {
    TableStandIns();
    ~TableStandIns();
    TableStandIns(const TableStandIns&) = delete;
    TableStandIns& operator=(const TableStandIns&) = delete;
};

// The table with a stand-in stability result window.
struct SeamStandIns : TableStandIns {
    explicit SeamStandIns(ResultWindowLog* log);
};

// A view that records what the bars asked of it.
class RecordingView : public CZekoView {
  public:
    void OnInput(UINT id) override { inputs.push_back({id, m_nStartPage}); }
    void OnCalc(UINT id) override { calcs.push_back(id); }
    std::vector<std::pair<UINT, int>> inputs;
    std::vector<UINT> calcs;
};

class ShellRun {
  public:
    ShellRun();
    ~ShellRun();
    ShellRun(const ShellRun&) = delete;
    ShellRun& operator=(const ShellRun&) = delete;

    AppEnvironment Env() const;
    void WriteProfile(const std::string& text);
    std::string ProfileText() const;
    // Creates the application (not started yet).
    CZekoApp& MakeApp();
    // Creates and starts the application; the result of InitInstance in `started`.
    CZekoApp& Start(const std::vector<std::string>& args = {});
    // A design file with `title` under the root; returns its path.
    std::string MakeDesign(const std::string& name, const std::string& title, int anteiStatus = 0);
    // The title stored in a design file.
    static std::string TitleIn(const std::string& path);
    // The view of the open design.
    RecordingView* View() const;
    // The real view of the open design (with realView set before MakeApp).
    CZekoView* RealView() const;

    std::filesystem::path root;
    HeadlessSession ui;
    FakeSite site;
    std::unique_ptr<CZekoApp> app;
    bool started = false;
    bool programKnown = true;
    bool realView = false;
};

} // namespace zeko::test
