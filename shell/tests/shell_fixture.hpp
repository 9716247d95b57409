// A program run of the shell in folders of its own: the program folder, the per-user cache and
// configuration folders and a current folder under one temporary root, headless services, and a
// screen stand-in for the main window.
#pragma once

#include "platform/headless.hpp"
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

    std::filesystem::path root;
    HeadlessSession ui;
    FakeSite site;
    std::unique_ptr<CZekoApp> app;
    bool started = false;
    bool programKnown = true;
};

} // namespace zeko::test
