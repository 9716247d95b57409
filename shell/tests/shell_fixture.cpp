// The shell's test run in its own folders.
#include "shell/tests/shell_fixture.hpp"

#include "platform/text.hpp"
#include "calc/stability/antei.hpp"
#include "shell/child_frame.hpp"

#include <atomic>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace zeko::test {

// The process id plus a process-wide counter gives each run its own root, so runs in one process
// or in parallel processes never share folders; remove_all first clears a leftover from an earlier
// process with the same id.
ShellRun::ShellRun() {
    static std::atomic<int> counter{0};
    root = std::filesystem::temp_directory_path() /
           ("zeko_shell_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(root);
    for (const char* d : {"bin", "cache", "config/zeko16", "cwd"})
        std::filesystem::create_directories(root / d);
}

// The application is destroyed while its folders still exist; the error-code overload keeps a
// failed removal from throwing out of the destructor.
ShellRun::~ShellRun() {
    app.reset();
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
}

AppEnvironment ShellRun::Env() const {
    AppEnvironment env;
    // With programKnown false, programFile keeps its default.
    if (programKnown)
        env.programFile = root / "bin" / "zeko16";
    env.profilePath = root / "config" / "zeko16" / "zeko16.ini";
    env.tempDir = root / "cache" / "zeko16";
    env.configDir = root / "config";
    std::filesystem::path cwd = root / "cwd";
    // Captured by value, so the callable keeps answering the run's own folder after this call
    // returns.
    env.currentDir = [cwd] { return cwd; };
    return env;
}

void ShellRun::WriteProfile(const std::string& text) {
    std::ofstream(Env().profilePath) << text;
}

std::string ShellRun::ProfileText() const {
    std::ifstream in(Env().profilePath);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

CZekoApp& ShellRun::MakeApp() {
    app = std::make_unique<CZekoApp>(Env());
    app->m_onMainFrameCreated = [this](CMainFrame& frame) { frame.SetSite(&site); };
    // Without realView every design shows a RecordingView, which is the only case where View()
    // below returns non-null.
    if (!realView)
        app->m_viewFactory = [] { return std::make_unique<RecordingView>(); };
    return *app;
}

CZekoApp& ShellRun::Start(const std::vector<std::string>& args) {
    MakeApp();
    // The application is returned even when InitInstance fails; callers check started.
    started = app->InitInstance(args);
    return *app;
}

std::string ShellRun::MakeDesign(const std::string& name, const std::string& title, int anteiStatus) {
    CZekoDoc doc;
    doc.OnNewDocument();
    // The title is stored in CP932, and TitleIn converts it back to UTF-8.
    CopyToField(doc.m_rec->m_szTitle, ToCp932(title));
    doc.m_rec->m_nAnteiStatus = static_cast<int16_t>(anteiStatus);
    const std::string path = (root / name).string();
    if (!doc.OnSaveDocument(path))
        throw std::runtime_error("cannot write the test design " + path);
    return path;
}

std::string ShellRun::TitleIn(const std::string& path) {
    CZekoDoc doc;
    if (!doc.OnOpenDocument(path))
        return "<unreadable>";
    return ToUtf8(FieldText(doc.m_rec->m_szTitle));
}

RecordingView* ShellRun::View() const {
    if (!app || !app->GetChildFrame())
        return nullptr;
    return dynamic_cast<RecordingView*>(app->GetChildFrame()->View());
}

CZekoView* ShellRun::RealView() const {
    if (!app || !app->GetChildFrame())
        return nullptr;
    return app->GetChildFrame()->View();
}

StandInAnteiWindow::StandInAnteiWindow(CAntei* antei, CDesignRecord* rec, ResultWindowLog* log)
    : m_hosted(antei), m_log(log) {
    (void)rec;
    m_frame.owner = this;
    ++m_log->made;
}

StandInAnteiWindow::~StandInAnteiWindow() {
    ++m_log->deleted;
}

int StandInAnteiWindow::Touch() const {
    // Reads a field of the hosted object so a dangling pointer shows under the sanitizers; with no
    // object it returns 0.
    return m_hosted ? m_hosted->m_nAction : 0;
}

bool StandInAnteiWindow::Create(CMainFrame* mainFrame, CZekoView* view, CZekoDoc* doc, bool visible) {
    (void)mainFrame;
    (void)doc;
    (void)visible;
    m_view = view;
    m_frame.Open();
    ++m_log->created;
    // Succeeds only when the hosted object's m_nAction is 1.
    return Touch() == 1;
}

void StandInAnteiWindow::Attach(CWnd* antei, CDesignRecord* rec) {
    (void)rec;
    Touch(); // the old object's dialog is taken down first
    m_hosted = dynamic_cast<CAntei*>(antei);
    // Reading before and after the swap requires both the old and the new object to be alive when
    // attached.
    Touch();
    ++m_log->attached;
}

void StandInAnteiWindow::Refresh() {
    Touch();
    ++m_log->refreshed;
}

void StandInAnteiWindow::Frame::OnDestroy() {
    owner->Touch();
    ++owner->m_log->destroyed;
    if (owner->m_view)
        owner->m_view->SendMessage(WM_USER + 3, 6001, 0);
    // Still inside the destruction after the notice: the object must still be there.
    owner->Touch();
    // Touching the frame after the notice requires the frame itself to outlive the view's handling
    // of it.
    SetWindowText("");
}

TableStandIns::TableStandIns() {
    // Resetting the global table both at construction and at destruction keeps entries set by one
    // test out of the next.
    GetProgramTable() = ProgramTable();
}

TableStandIns::~TableStandIns() {
    GetProgramTable() = ProgramTable();
}

SeamStandIns::SeamStandIns(ResultWindowLog* log) {
    // Only the stability result window is filled; every window it makes shares the one log, and a
    // CWnd that is not a CAntei becomes a null hosted object.
    GetProgramTable().calcs[kProgramStability].resultWindow = [log](CWnd* antei, CDesignRecord* rec) {
        return std::make_unique<StandInAnteiWindow>(dynamic_cast<CAntei*>(antei), rec, log);
    };
}

} // namespace zeko::test
