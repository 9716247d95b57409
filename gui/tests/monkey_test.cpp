// A seeded monkey on the running program: the real main window on the offscreen platform, in
// folders of its own (home, configuration, cache, work folder, the program's folder with its
// catalogues and samples), with a copy of a sample design open. Random clicks and double clicks
// (weighted toward buttons, tabs, grid cells and menu items), typed text, keys and shortcuts,
// window closes and switches; a modal dialog gets a few actions and then Escape, also one that
// comes while the program starts; a file dialog is only ever cancelled or given a path inside
// the run's folder, so nothing is written outside. The help pages are there as the build lays
// them out (a help click finds its page; no browser starts), and the output tool the program
// starts is the built one's preview window, in this process and its folders, so that its pages,
// keys and PDF保存 are reached like the program's own windows.
//
// Every action is one line of text, written to the run's log before it runs; the same lines
// replay a run. On a sanitizer report, a crash or an action that does not come back (a hang) the
// seed and the last actions are printed, ready to be reduced into a replayed case below.
//
//   monkey_tests                                      the cases of CI (GoogleTest)
//   monkey_tests --seed 7 --seconds 600 [--log F]     a hunt: any seed, any time
//   monkey_tests --seed 7 --actions 5000              a fixed number of actions
//   monkey_tests --replay F                           the action lines of F, one by one
//   ... --hang S                                      a hang is an action not back in S seconds (120)
#include "gui/fonts.hpp"
#include "gui/main_window.hpp"
#include "gui/program_table.hpp"
#include "gui/qt_services.hpp"
#include "gui/renderer.hpp"
#include "gui/result_window.hpp"
#include "report/output_tool/preview_window.hpp"
#include "report/output_tool/report_pages.hpp"

#include "shell/shell_ids.hpp"
#include "shell/zeko_app.hpp"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <atomic>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
#define ZEKO_MONKEY_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define ZEKO_MONKEY_SANITIZED 1
#endif
#endif
#ifdef ZEKO_MONKEY_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

#ifdef ZEKO_LSAN_SUPPRESSIONS
extern "C" const char* __lsan_default_options() {
    return "suppressions=" ZEKO_LSAN_SUPPRESSIONS;
}
#endif

namespace zeko {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// ---- The folders of a process: everything the program and Qt write goes below `root`.

struct Folders {
    fs::path root;

    fs::path Home() const { return root / "home"; }
    fs::path ProgramFolder() const { return root / "bin"; }
    fs::path Work() const { return root / "work"; }
    // The files a file dialog is given (saved designs, reports).
    fs::path Files() const { return root / "files"; }
};

// Makes the folders, points HOME, the XDG folders, TMPDIR and the current folder into them and
// makes the application object; once per process. The folders go at the end of a run that
// did not fail; a failed one leaves them for a look.
Folders* g_folders = nullptr;

Folders& ProcessFolders() {
    static Folders* folders = [] {
        auto* f = new Folders;
        f->root = fs::temp_directory_path() / ("zeko_monkey_" + std::to_string(::getpid()));
        fs::remove_all(f->root);
        for (const fs::path& d :
             {f->Home() / ".config", f->Home() / ".cache", f->Home() / ".local/share", f->root / "runtime",
              f->root / "tmp", f->ProgramFolder(), f->Work(), f->Files(), f->root / "cwd"})
            fs::create_directories(d);
        fs::permissions(f->root / "runtime", fs::perms::owner_all, fs::perm_options::replace);
        ::setenv("HOME", f->Home().c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (f->Home() / ".config").c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (f->Home() / ".cache").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (f->Home() / ".local/share").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (f->root / "runtime").c_str(), 1);
        ::setenv("TMPDIR", (f->root / "tmp").c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::unsetenv("QT_QPA_PLATFORMTHEME");
        if (::chdir((f->root / "cwd").c_str()) != 0)
            std::perror("monkey: chdir");
        // The program's folder: its catalogues and its samples, as the build lays them out.
        const fs::path built = ZEKO_PROGRAM_DIR;
        for (const char* name : {"RC.DAT", "PHC.DAT", "SC.DAT"})
            fs::copy_file(built / name, f->ProgramFolder() / name);
        fs::copy(built / "サンプル", f->ProgramFolder() / "サンプル", fs::copy_options::recursive);
        fs::copy(built / "help", f->ProgramFolder() / "help", fs::copy_options::recursive);

        static int argc = 1;
        static char name[] = "monkey_tests";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
        prindo::InstallEmfDrawer();
        QApplication::setFont(ApplicationFont());
        QApplication::setQuitOnLastWindowClosed(false);
        g_folders = f;
        return f;
    }();
    return *folders;
}

void RemoveProcessFolders() {
    std::error_code ec;
    if (g_folders)
        fs::remove_all(g_folders->root, ec);
}

// ---- The services: the program's own on screen, except that nothing outside is started.

class MonkeyServices final : public Services {
  public:
    ~MonkeyServices() override { CloseOutputTools(); }

    int MessageBox(std::string_view text, std::string_view caption, UINT flags) override {
        return m_qt.MessageBox(text, caption, flags);
    }
    void Beep(UINT type) override { m_qt.Beep(type); }
    void SetStatusText(std::string_view text) override { m_qt.SetStatusText(text); }
    std::string GetStatusText() const override { return m_qt.GetStatusText(); }
    std::optional<std::string> FileDialog(const FileDialogRequest& request) override {
        return m_qt.FileDialog(request);
    }
    std::optional<std::string> BrowseFolder(std::string_view title, std::string_view initialFolder) override {
        return m_qt.BrowseFolder(title, initialFolder);
    }
    // The program's own road to a help page; the desktop's opener it starts goes through
    // Launch below, which starts nothing.
    void ShowHelp(std::string_view helpRoot, HelpTopicId topic) override {
        ShowHelpPageWithOpener(helpRoot, topic);
    }
    void RunModalLoop(CDialog& dialog) override { m_qt.RunModalLoop(dialog); }
    void SetStatusSink(std::function<void(const std::string&)> sink) { m_qt.SetStatusSink(std::move(sink)); }

    // The output tool's windows open now, and the PDFs they were asked to save.
    std::vector<QWidget*> OutputTools() const {
        std::vector<QWidget*> out;
        for (const QPointer<prindo::PreviewWindow>& w : m_tools) {
            if (w && w->isVisible())
                out.push_back(w);
        }
        return out;
    }
    int ToolStarts() const { return m_toolStarts; }
    void CloseOutputTools() {
        for (QPointer<prindo::PreviewWindow>& w : m_tools)
            delete w.data();
        m_tools.clear();
    }

  protected:
    // The desktop's opener "shows" a help page that is there; the built output tool opens its
    // preview in this process (printing without a preview is left out: no printer is here);
    // other programs are not installed here: the person is told so, as on a machine without them.
    StartResult Launch(const std::vector<std::string>& argv, std::string*) override {
        std::error_code ec;
        if (argv.size() == 2 && argv[0] == kDesktopOpener && fs::is_regular_file(argv[1], ec))
            return StartResult::Started;
        if (argv.size() >= 3 && fs::path(argv[0]).filename() == "prindo" &&
            fs::is_regular_file(argv[0], ec)) {
            ++m_toolStarts;
            if (argv[1] != "1")
                return StartResult::Started;
            auto* tool = new prindo::PreviewWindow;
            tool->setAttribute(Qt::WA_DeleteOnClose);
            if (argv.size() >= 4)
                tool->SetDesign(QString::fromStdString(argv[3]));
            m_tools.emplace_back(tool);
            // As the tool's own start: shown once the report is read, after the program's step.
            QTimer::singleShot(0, tool, [tool, report = QString::fromStdString(argv[2])] {
                if (tool->Open(report))
                    tool->show();
                else
                    tool->close();
            });
            return StartResult::Started;
        }
        return StartResult::NotFound;
    }

  private:
    QtServices m_qt;
    std::vector<QPointer<prindo::PreviewWindow>> m_tools;
    int m_toolStarts = 0;
};

// One run of the program, set up and ended as its entry point does.
class Program {
  public:
    explicit Program(const Folders& folders) {
        SetServices(&m_services);
        InstallFocusTracking();
        InstallProgramTable();
        AppEnvironment env;
        env.programFile = folders.ProgramFolder() / "zeko16";
        env.profilePath = folders.Home() / ".config/zeko16/zeko16.ini";
        env.tempDir = folders.Home() / ".cache/zeko16";
        env.configDir = folders.Home() / ".config";
        env.currentDir = [] { return fs::current_path(); };
        m_app = std::make_unique<CZekoApp>(env);
        m_app->m_onMainFrameCreated = [this](CMainFrame& frame) {
            m_window = std::make_unique<MainWindow>(*m_app, frame);
            InstallResultWindows(m_window.get());
            m_services.SetStatusSink([w = m_window.get()](const std::string& text) {
                w->statusBar()->showMessage(QString::fromStdString(text));
            });
        };
    }
    ~Program() {
        m_services.CloseOutputTools();
        m_app->ExitInstance();
        m_services.SetStatusSink({});
        m_window.reset();
        SetServices(nullptr);
        m_app.reset();
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }

    bool Start(const std::string& design) { return m_app->InitInstance({design}); }
    MainWindow* Window() const { return m_window.get(); }
    MonkeyServices& Services() { return m_services; }
    bool Running() const { return m_window && m_app->GetMainFrame() && m_app->GetMainFrame()->IsCreated(); }

  private:
    MonkeyServices m_services;
    std::unique_ptr<CZekoApp> m_app;
    std::unique_ptr<MainWindow> m_window;
};

// ---- The monkey

struct MonkeyOptions {
    std::uint64_t seed = 1;
    long actions = 0;                // the number of actions; 0: until the time is up
    double seconds = 0;              // the time of a hunt; 0: until the actions are done
    int hangSeconds = 120;           // an action that has not come back by then is a hang
    std::vector<std::string> replay; // the action lines to run instead of random ones
    std::string log;                 // where every action goes; empty: the run's folder
};

// The outcome of a run that did not end the process.
struct MonkeyResult {
    long actions = 0;
    long skipped = 0; // replayed actions whose window was not there
    int programs = 0; // starts of the program (closing it starts it again)
    int modals = 0;   // modal windows met
    int results = 0;  // result windows met
    int tools = 0;    // output-tool windows met
    int pdfs = 0;     // PDF files the output tool saved in the run's folder
};

const char* const kTexts[] = {"0",   "1", "12.5",      "-3",     "-0",      ".",     "1e3", "999999999",
                              "abc", "-", "0.0000001", "1,5",    "Ａ",      "あ",    "杭",  "１２３",
                              "",    " ", "-99.99",    "橋台Ａ", "3.14159", "１．５"};
// Keys beside the menus' own shortcuts (MainAccelerators), which have their own share.
const char* const kKeys[] = {"Return", "Esc",   "Tab",   "Shift+Tab", "Del",      "Backspace", "Up",
                             "Down",   "Left",  "Right", "Home",      "End",      "PgUp",      "PgDown",
                             "Space",  "F1",    "F2",    "Ctrl+F4",   "Ctrl+Tab", "Alt+F",     "Alt+V",
                             "Alt+C",  "Alt+S", "Alt+H", "Alt+W"};

std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

std::string Utf8(const QString& s) {
    return s.toUtf8().toStdString();
}

// A text for a comment of the log: one line.
std::string OneLine(QString s) {
    return Utf8(s.replace('\n', ' ').replace('\r', ' '));
}

class Monkey;
Monkey* g_monkey = nullptr; // the run the failure reports tell of

class Monkey : public QObject {
  public:
    Monkey(MonkeyOptions options, Folders& folders)
        : m_options(std::move(options)), m_folders(folders), m_rng(m_options.seed) {
        const fs::path log = m_options.log.empty()
                                 ? m_folders.root / ("monkey-" + std::to_string(m_options.seed) + ".log")
                                 : fs::path(m_options.log);
        m_logPath = log.string();
        m_log = std::fopen(m_logPath.c_str(), "w");
        // Comments and blank lines of an action list are no actions.
        std::erase_if(m_options.replay, [](const std::string& line) {
            const std::string t = Trim(line);
            return t.empty() || t[0] == '#';
        });
        m_tick.setSingleShot(true);
        m_tick.setInterval(0);
        connect(&m_tick, &QTimer::timeout, this, [this] { Tick(); });
    }
    ~Monkey() override {
        if (m_log)
            std::fclose(m_log);
    }

    // The design a run opens is cut to `bytes` (a damaged file: the program says so at start).
    void DamageDesign(std::size_t bytes) { m_damage = bytes; }

    MonkeyResult Run() {
        g_monkey = this;
        InstallFailureReports();
        m_start = Clock::now();
        Progress();
        std::thread watchdog([this] { Watch(); });
        // The designs a run opens: the samples, copied into the work folder.
        std::vector<fs::path> designs;
        for (const auto& e : fs::directory_iterator(m_folders.ProgramFolder() / "サンプル"))
            designs.push_back(e.path());
        std::sort(designs.begin(), designs.end());
        const fs::path design = m_folders.Work() / designs[m_options.seed % designs.size()].filename();
        fs::copy_file(designs[m_options.seed % designs.size()], design, fs::copy_options::overwrite_existing);
        if (m_damage > 0)
            fs::resize_file(design, m_damage);
        Log("# seed " + std::to_string(m_options.seed) + ", design " + design.filename().string());
        while (!BudgetSpent()) {
            Program program(m_folders);
            m_program = &program;
            ++m_result.programs;
            // Acting begins with the start: a message box the start shows is answered from the
            // loop it runs.
            m_starting = true;
            m_tick.start();
            const int modalsBefore = m_result.modals;
            const bool started = program.Start(design.string());
            m_starting = false;
            if (!started) {
                m_tick.stop();
                m_program = nullptr;
                // A design the program refuses at its start ends it after its message, as the
                // person sees it; without a word it is a fault.
                if (m_result.modals == modalsBefore)
                    Report("the program did not start");
                else
                    Log("# the program ended at its start, after its message");
                break;
            }
            m_tick.start();
            QApplication::exec(); // ends when the main frame goes (the main window quits the loop)
            m_tick.stop();
            m_result.tools += program.Services().ToolStarts();
            m_program = nullptr;
            if (!BudgetSpent())
                Log("# the program ended; it starts again");
            Progress();
        }
        m_stop = true;
        watchdog.join();
        g_monkey = nullptr;
        std::error_code ec;
        for (const auto& e : fs::recursive_directory_iterator(m_folders.Files(), ec))
            m_result.pdfs += e.path().extension() == ".pdf" ? 1 : 0;
        return m_result;
    }

    std::uint64_t Seed() const { return m_options.seed; }
    const std::string& LogPath() const { return m_logPath; }

    // The seed and the last actions, for the report of a failure (any thread, also a dying one).
    void PrintLastActions(const char* what) {
        std::unique_lock lock(m_recentMutex, std::try_to_lock);
        std::fprintf(stderr,
                     "\nmonkey: %s at action %ld; seed %" PRIu64 ", log %s\nmonkey: the last actions:\n",
                     what, m_result.actions, m_options.seed, m_logPath.c_str());
        for (const std::string& a : m_recent)
            std::fprintf(stderr, "  %s\n", a.c_str());
        std::fflush(stderr);
    }

  private:
    // ---- Budget, progress and failures

    bool BudgetSpent() const {
        if (!m_options.replay.empty())
            return m_replayNext >= m_options.replay.size();
        if (m_options.actions > 0 && m_result.actions >= m_options.actions)
            return true;
        if (m_options.seconds > 0 &&
            std::chrono::duration<double>(Clock::now() - m_start).count() >= m_options.seconds)
            return true;
        return m_options.actions <= 0 && m_options.seconds <= 0;
    }

    void Progress() { m_lastProgress = Clock::now().time_since_epoch().count(); }

    void Watch() {
        while (!m_stop) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const auto last = Clock::time_point(Clock::duration(m_lastProgress.load()));
            if (Clock::now() - last > std::chrono::seconds(m_options.hangSeconds)) {
                const std::string what =
                    "no action came back within " + std::to_string(m_options.hangSeconds) + " s (a hang)";
                PrintLastActions(what.c_str());
                std::abort();
            }
        }
    }

    static void InstallFailureReports() {
        static bool installed = false;
        if (installed)
            return;
        installed = true;
#ifdef ZEKO_MONKEY_SANITIZED
        __sanitizer_set_death_callback([] {
            if (g_monkey)
                g_monkey->PrintLastActions("a sanitizer report");
        });
#endif
        std::set_terminate([] {
            if (g_monkey)
                g_monkey->PrintLastActions("an exception nobody caught");
            std::abort();
        });
    }

    void Report(const std::string& text) {
        PrintLastActions(text.c_str());
        m_failures.push_back(text);
    }

    void Log(const std::string& line) {
        if (m_log) {
            std::fputs(line.c_str(), m_log);
            std::fputc('\n', m_log);
            std::fflush(m_log);
        }
        std::lock_guard lock(m_recentMutex);
        m_recent.push_back(line);
        if (m_recent.size() > 40)
            m_recent.pop_front();
    }

    // ---- The step: one action, in whichever event loop is running (modal loops included)

    void Tick() {
        if (!m_program)
            return;
        if (!m_program->Running()) {
            // While the program starts only its message boxes and dialogs take actions.
            if (!m_starting)
                return;
            if (!QApplication::activeModalWidget()) {
                m_tick.start();
                return;
            }
        }
        // The next action waits for the one running unless that one waits in a modal loop of
        // its own: the event pumps of the simulated input do not start actions of their own.
        const int level = QThread::currentThread()->loopLevel();
        if (!m_levels.empty() && level <= m_levels.back()) {
            m_tick.start();
            return;
        }
        Progress();
        m_levels.push_back(level);
        m_tick.start();
        // A person's pause: what the last action posted runs (a menu command, for one) and the
        // program takes its idle step.
        QApplication::processEvents();
        if (m_program->Running())
            m_program->Window()->IdleUpdate();
        std::string action;
        if (!m_program->Running() && !(m_starting && QApplication::activeModalWidget())) {
        } else if (BudgetSpent()) {
            NoteWindows();
            action = Finish();
        } else if (!m_options.replay.empty()) {
            NoteWindows();
            action = m_options.replay[m_replayNext++];
        } else {
            NoteWindows();
            action = Choose();
        }
        if (!action.empty()) {
            ++m_result.actions;
            Perform(action);
        }
        m_levels.pop_back();
        Progress();
    }

    // ---- Windows

    // The log tells which windows came up (as comments, which a replay passes over).
    void NoteWindows() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != m_notedModal) {
            ++m_result.modals;
            std::string text;
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                text = " " + OneLine(box->text().left(30));
            Log("# modal " + std::string(modal->metaObject()->className()) + " \"" +
                OneLine(modal->windowTitle()) + "\"" + text);
        }
        m_notedModal = modal;
        const auto results = ResultWindows();
        for (std::size_t i = 0; i < results.size(); ++i) {
            if (std::find(m_notedResults.begin(), m_notedResults.end(), results[i]) != m_notedResults.end())
                continue;
            ++m_result.results;
            m_notedResults.emplace_back(results[i]);
            Log("# result" + std::to_string(i) + " \"" + OneLine(results[i]->windowTitle()) + "\"");
        }
        const auto tools = ToolWindows();
        for (std::size_t i = 0; i < tools.size(); ++i) {
            if (std::find(m_notedTools.begin(), m_notedTools.end(), tools[i]) != m_notedTools.end())
                continue;
            m_notedTools.emplace_back(tools[i]);
            Log("# tool" + std::to_string(i) + " \"" + OneLine(tools[i]->windowTitle()) + "\"");
        }
    }

    std::vector<QWidget*> ToolWindows() const {
        return m_program ? m_program->Services().OutputTools() : std::vector<QWidget*>();
    }

    std::vector<QWidget*> ResultWindows() const {
        std::vector<QWidget*> out;
        if (!m_program || !m_program->Window())
            return out;
        for (QObject* child : m_program->Window()->children()) {
            if (auto* w = qobject_cast<ResultWindowHost*>(child); w && w->isVisible())
                out.push_back(w);
        }
        return out;
    }

    // The window a name stands for, or nullptr.
    QWidget* WindowNamed(const std::string& name) const {
        if (name == "popup")
            return QApplication::activePopupWidget();
        if (name == "modal")
            return QApplication::activeModalWidget();
        if (name == "active")
            return QApplication::activeWindow();
        if (name == "main")
            return m_program ? m_program->Window() : nullptr;
        if (name.rfind("result", 0) == 0) {
            const auto windows = ResultWindows();
            const std::size_t i = std::strtoul(name.c_str() + 6, nullptr, 10);
            return i < windows.size() ? windows[i] : nullptr;
        }
        if (name.rfind("tool", 0) == 0) {
            const auto windows = ToolWindows();
            const std::size_t i = std::strtoul(name.c_str() + 4, nullptr, 10);
            return i < windows.size() ? windows[i] : nullptr;
        }
        return nullptr;
    }

    // The name of a window in front of the person.
    std::string NameOf(QWidget* w) const {
        if (w == QApplication::activePopupWidget())
            return "popup";
        if (w == QApplication::activeModalWidget())
            return "modal";
        if (m_program && w == m_program->Window())
            return "main";
        const auto windows = ResultWindows();
        for (std::size_t i = 0; i < windows.size(); ++i) {
            if (windows[i] == w)
                return "result" + std::to_string(i);
        }
        const auto tools = ToolWindows();
        for (std::size_t i = 0; i < tools.size(); ++i) {
            if (tools[i] == w)
                return "tool" + std::to_string(i);
        }
        return "active";
    }

    // The window that takes the person's clicks and keys.
    QWidget* Front() const {
        if (QWidget* p = QApplication::activePopupWidget())
            return p;
        if (QWidget* m = QApplication::activeModalWidget())
            return m;
        if (QWidget* a = QApplication::activeWindow(); a && a->isVisible())
            return a;
        return m_program ? m_program->Window() : nullptr;
    }

    // ---- Choosing an action

    template <typename T> const T& Pick(const std::vector<T>& items) {
        return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(m_rng)];
    }
    int Roll(int n) {
        return std::uniform_int_distribution<int>(0, n - 1)(m_rng);
    }

    std::string Choose() {
        QWidget* front = Front();
        if (!front)
            return {};
        const bool modal = front == QApplication::activeModalWidget();
        if (modal) {
            if (front != m_modal) {
                m_modal = front;
                m_modalActions = 0;
                m_modalBudget = 1 + Roll(10);
            }
            // A file dialog is cancelled, or given a path inside the run's folder.
            if (auto* files = qobject_cast<QFileDialog*>(front))
                return Roll(5) < 3 ? "key Esc" : "file " + FileFor(*files);
            if (++m_modalActions > m_modalBudget && Roll(2) == 0)
                return "key Esc";
        }
        const auto results = ResultWindows();
        const bool popup = front == QApplication::activePopupWidget();
        const int r = Roll(100);
        if (popup) {
            if (r < 10)
                return "key Esc";
            if (r < 20)
                return "key " + std::string(Roll(2) ? "Down" : "Return");
            return Click(front, false);
        }
        if (!modal && r < 4) {
            // Another window to the front, as a click on it does.
            std::vector<QWidget*> windows{m_program->Window()};
            windows.insert(windows.end(), results.begin(), results.end());
            const auto tools = ToolWindows();
            windows.insert(windows.end(), tools.begin(), tools.end());
            return "activate " + NameOf(Pick(windows));
        }
        if (r < 6) {
            // Alt+F4 or the close box; the main window rarely, for it ends the run.
            if (!modal && front == m_program->Window() && Roll(4) != 0)
                return "key Esc";
            return "close " + NameOf(front);
        }
        if (r < 50)
            return Click(front, false);
        if (r < 57)
            return Click(front, true);
        if (r < 70)
            return "text " + std::string(kTexts[Roll(std::size(kTexts))]);
        if (r < 74) {
            const auto& accelerators = MainAccelerators();
            return "key " +
                   std::string(accelerators[static_cast<std::size_t>(Roll(accelerators.size()))].key);
        }
        return "key " + std::string(kKeys[Roll(std::size(kKeys))]);
    }

    // A path for a file dialog: an existing design for an open dialog, else a new name in the
    // run's folder.
    std::string FileFor(QFileDialog& dialog) {
        const fs::path root = m_folders.root;
        if (dialog.fileMode() == QFileDialog::Directory)
            return fs::relative(m_folders.Files(), root).string();
        if (dialog.acceptMode() == QFileDialog::AcceptOpen && Roll(4) != 0) {
            std::vector<fs::path> files;
            for (const fs::path& dir : {m_folders.Work(), m_folders.Files()}) {
                for (const auto& e : fs::directory_iterator(dir))
                    files.push_back(e.path());
            }
            std::sort(files.begin(), files.end());
            if (!files.empty())
                return fs::relative(Pick(files), root).string();
        }
        const char* const names[] = {"a", "b", "設計", "c.KUI6", "d.txt", "e.KUI6"};
        return fs::relative(m_folders.Files() / names[Roll(std::size(names))], root).string();
    }

    // A click in `window` at a point of one of its widgets, chosen by their weights.
    std::string Click(QWidget* window, bool twice) {
        struct Target {
            QRect rect; // in the window's coordinates
            int weight;
        };
        std::vector<Target> targets;
        const QRect bounds = window->rect();
        auto add = [&](QWidget* w, QRect local, int weight) {
            const QRect r = QRect(w->mapTo(window, local.topLeft()), local.size()) & bounds;
            if (!r.isEmpty())
                targets.push_back({r, weight});
        };
        if (auto* menu = qobject_cast<QMenu*>(window)) {
            for (QAction* a : menu->actions()) {
                if (!a->isSeparator() && a->isVisible())
                    add(menu, menu->actionGeometry(a), 4);
            }
        }
        add(window, window->rect(), 1);
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisible() || w->isWindow() || w->width() <= 0 || w->height() <= 0)
                continue;
            const QRect visible = w->visibleRegion().boundingRect();
            if (visible.isEmpty())
                continue;
            if (auto* bar = qobject_cast<QMenuBar*>(w)) {
                for (QAction* a : bar->actions())
                    add(bar, bar->actionGeometry(a), 6);
            } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
                for (int i = 0; i < tabs->count(); ++i)
                    add(tabs, tabs->tabRect(i), 5);
            } else if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
                QAbstractItemModel* model = view->model();
                const int rows = model ? std::min(model->rowCount(), 40) : 0;
                const int columns = model ? std::min(model->columnCount(), 20) : 0;
                for (int i = 0; i < 6 && rows > 0 && columns > 0; ++i) {
                    const QModelIndex index = model->index(Roll(rows), Roll(columns));
                    add(view->viewport(), view->visualRect(index) & visible, 3);
                }
            } else if (qobject_cast<QAbstractButton*>(w)) {
                add(w, visible, 8);
            } else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                       qobject_cast<QAbstractSpinBox*>(w)) {
                add(w, visible, 4);
            } else if (qobject_cast<QScrollBar*>(w) || qobject_cast<QHeaderView*>(w)) {
                add(w, visible, 1);
            } else if (w->focusPolicy() & Qt::ClickFocus) {
                add(w, visible, 2);
            }
        }
        int total = 0;
        for (const Target& t : targets)
            total += t.weight;
        if (total == 0)
            return "key Esc";
        int pick = Roll(total);
        const Target* chosen = &targets.front();
        for (const Target& t : targets) {
            if (pick < t.weight) {
                chosen = &t;
                break;
            }
            pick -= t.weight;
        }
        const QPoint p(chosen->rect.left() + Roll(chosen->rect.width()),
                       chosen->rect.top() + Roll(chosen->rect.height()));
        return std::string(twice ? "dclick " : "click ") + NameOf(window) + " " + std::to_string(p.x()) +
               " " + std::to_string(p.y());
    }

    // ---- After the last action: every modal window and popup closed, then the program

    std::string Finish() {
        QWidget* front = Front();
        if (++m_finishActions > 200) {
            Report("the program could not be closed");
            QCoreApplication::exit(1);
            return {};
        }
        if (front && front == QApplication::activePopupWidget())
            return "key Esc";
        if (front && front == QApplication::activeModalWidget()) {
            // A question gets one of its answers (Escape may only lead back to it), a dialog
            // its Escape, and one that stays a few clicks of its own.
            if (auto* box = qobject_cast<QMessageBox*>(front); box && !box->buttons().isEmpty())
                return "button modal " + Utf8(box->buttons()[Roll(box->buttons().size())]->text());
            if (front != m_finishModal) {
                m_finishModal = front;
                m_finishTries = 0;
            }
            if (++m_finishTries % 4 == 0 && !qobject_cast<QFileDialog*>(front))
                return Click(front, false);
            return "key Esc";
        }
        return "close main";
    }

    // ---- Running an action line

    void Perform(const std::string& line) {
        const std::string action = Trim(line.substr(0, line.find("  #")));
        std::istringstream in(action);
        std::string verb;
        in >> verb;
        std::string rest;
        std::getline(in, rest);
        rest = Trim(rest);
        std::string note;
        bool done = true;
        if (verb == "click" || verb == "dclick") {
            std::string name;
            int x = 0, y = 0;
            std::istringstream(rest) >> name >> x >> y;
            QWidget* w = WindowNamed(name);
            if (w && w->isVisible() && w->windowHandle()) {
                if (QWidget* hit = w->childAt(x, y))
                    note = Describe(hit);
                Log(action + (note.empty() ? "" : "  # " + note));
                const QPoint at = w->windowHandle()->mapFromGlobal(w->mapToGlobal(QPoint(x, y)));
                QPointer<QWindow> handle = w->windowHandle();
                if (verb == "click")
                    QTest::mouseClick(handle.data(), Qt::LeftButton, Qt::NoModifier, at);
                else
                    QTest::mouseDClick(handle.data(), Qt::LeftButton, Qt::NoModifier, at);
                return;
            }
            done = false;
        } else if (verb == "key") {
            const QKeySequence sequence =
                QKeySequence::fromString(QString::fromStdString(rest), QKeySequence::PortableText);
            QWidget* front = Front();
            if (sequence.count() == 1 && front && front->windowHandle()) {
                Log(action);
                const QKeyCombination k = sequence[0];
                QString text;
                if (!(k.keyboardModifiers() & (Qt::ControlModifier | Qt::AltModifier)))
                    text = KeyText(k.key());
                QTest::sendKeyEvent(QTest::Click, front->windowHandle(), k.key(), text,
                                    k.keyboardModifiers());
                // A button's mnemonic clicks it a moment later (its pressed look shows first).
                if (k.keyboardModifiers() & Qt::AltModifier)
                    Pause(std::chrono::milliseconds(150));
                return;
            }
            done = false;
        } else if (verb == "text") {
            QWidget* front = Front();
            if (front && front->windowHandle()) {
                Log(action);
                QPointer<QWindow> handle = front->windowHandle();
                for (QChar c : QString::fromStdString(rest)) {
                    if (!handle)
                        break;
                    const Qt::Key key = c.unicode() < 128 && c.isLetterOrNumber()
                                            ? static_cast<Qt::Key>(c.toUpper().unicode())
                                            : Qt::Key_unknown;
                    QTest::sendKeyEvent(QTest::Click, handle.data(), key, QString(c), Qt::NoModifier);
                }
                return;
            }
            done = false;
        } else if (verb == "close" || verb == "activate") {
            QWidget* w = WindowNamed(rest);
            if (w && w->isVisible()) {
                Log(action);
                if (verb == "close") {
                    w->close();
                } else {
                    w->raise();
                    w->activateWindow();
                }
                QApplication::processEvents();
                return;
            }
            done = false;
        } else if (verb == "button") {
            // The button of a window by its text (hand-written cases): a click in its middle.
            const auto space = rest.find(' ');
            QWidget* w = WindowNamed(rest.substr(0, space));
            const QString text =
                QString::fromStdString(space == std::string::npos ? "" : rest.substr(space + 1));
            QAbstractButton* button = nullptr;
            for (QAbstractButton* b : w ? w->findChildren<QAbstractButton*>() : QList<QAbstractButton*>()) {
                if (b->isVisible() && b->text() == text)
                    button = b;
            }
            if (button && w->windowHandle()) {
                Log(action);
                QTest::mouseClick(
                    w->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                    w->windowHandle()->mapFromGlobal(button->mapToGlobal(button->rect().center())));
                return;
            }
            done = false;
        } else if (verb == "menu") {
            // A menu command by its texts (hand-written cases): the menu bar item, then the item.
            const auto slash = rest.find('/');
            const QString top = QString::fromStdString(rest.substr(0, slash));
            const QString item =
                QString::fromStdString(slash == std::string::npos ? "" : rest.substr(slash + 1));
            MainWindow* main = m_program->Window();
            QAction* opened = nullptr;
            for (QAction* a : main ? main->menuBar()->actions() : QList<QAction*>()) {
                if (a->text() == top)
                    opened = a;
            }
            if (opened && !QApplication::activeModalWidget()) {
                Log(action);
                QTest::mouseClick(main->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                                  main->windowHandle()->mapFromGlobal(main->menuBar()->mapToGlobal(
                                      main->menuBar()->actionGeometry(opened).center())));
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                QAction* chosen = nullptr;
                for (QAction* a : menu ? menu->actions() : QList<QAction*>()) {
                    if (a->text() == item)
                        chosen = a;
                }
                if (chosen)
                    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                                      menu->actionGeometry(chosen).center());
                return;
            }
            done = false;
        } else if (verb == "file") {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            auto* edit = dialog ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
            const fs::path path = m_folders.root / fs::path(rest);
            // Only a path inside the run's folder is ever given.
            if (edit && !rest.empty() && rest.find("..") == std::string::npos && rest[0] != '/') {
                Log(action);
                edit->setText(QString::fromStdString(path.string()));
                QTest::sendKeyEvent(QTest::Click, dialog->windowHandle(), Qt::Key_Return, QString("\r"),
                                    Qt::NoModifier);
                return;
            }
            done = false;
        }
        if (!done) {
            ++m_result.skipped;
            Log("# skipped: " + action);
            return;
        }
        Log("# not understood: " + action);
    }

    // Lets the program run for a while without a new action.
    static void Pause(std::chrono::milliseconds time) {
        const auto end = Clock::now() + time;
        while (Clock::now() < end) {
            QApplication::processEvents(QEventLoop::AllEvents, 10);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    static QString KeyText(int key) {
        switch (key) {
        case Qt::Key_Return:
            return "\r";
        case Qt::Key_Escape:
            return QString(QChar(27));
        case Qt::Key_Tab:
            return "\t";
        case Qt::Key_Backspace:
            return "\b";
        case Qt::Key_Delete:
            return QString(QChar(127));
        case Qt::Key_Space:
            return " ";
        default:
            return key < 128 ? QString(QChar(key)) : QString();
        }
    }

    static std::string Describe(QWidget* w) {
        std::string s = w->metaObject()->className();
        if (!w->objectName().isEmpty())
            s += " " + Utf8(w->objectName());
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty())
            s += " \"" + Utf8(b->text()) + "\"";
        if (!w->isEnabled())
            s += " (grey)";
        return s;
    }

  public:
    std::vector<std::string> m_failures;

  private:
    MonkeyOptions m_options;
    Folders& m_folders;
    std::mt19937_64 m_rng;
    std::string m_logPath;
    std::FILE* m_log = nullptr;
    QTimer m_tick;
    Program* m_program = nullptr;
    MonkeyResult m_result;
    std::size_t m_replayNext = 0;
    std::vector<int> m_levels; // the event-loop levels of the actions running
    QPointer<QWidget> m_modal;
    int m_modalActions = 0;
    int m_modalBudget = 0;
    QPointer<QWidget> m_notedModal;
    std::vector<QPointer<QWidget>> m_notedResults;
    std::vector<QPointer<QWidget>> m_notedTools;
    int m_finishActions = 0;
    bool m_starting = false;  // the program is starting: its messages take actions already
    std::size_t m_damage = 0; // the design is cut to these bytes (0: whole)
    QPointer<QWidget> m_finishModal;
    int m_finishTries = 0;
    Clock::time_point m_start;
    std::atomic<Clock::rep> m_lastProgress{0};
    std::atomic<bool> m_stop{false};
    std::mutex m_recentMutex;
    std::deque<std::string> m_recent;
};

// ---- CI: a few seeds, and the failures found so far replayed

class MonkeySeeds : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(MonkeySeeds, RunsItsActionsAndClosesTheProgram) {
    MonkeyOptions options;
    options.seed = GetParam();
    options.actions = 1000;
    Monkey monkey(options, ProcessFolders());
    const MonkeyResult result = monkey.Run();
    EXPECT_TRUE(monkey.m_failures.empty());
    EXPECT_GE(result.actions, options.actions);
    // A monkey that never gets past the main window finds nothing.
    EXPECT_GT(result.modals, 0);
}

INSTANTIATE_TEST_SUITE_P(Ci, MonkeySeeds, ::testing::Values(1, 2, 3));

// The failures the monkey found, reduced to the actions that still show them. A case whose
// window is gone is skipped action by action, so every action must still run.
struct ReplayCase {
    const char* name;
    std::uint64_t seed; // the design: the seed's sample
    std::vector<std::string> actions;
    const char* disabled = nullptr; // why the case cannot pass yet
    std::size_t damage = 0;         // the design is cut to these bytes (0: whole)
    int tools = 0;                  // output-tool starts the case reaches at least
    int pdfs = 0;                   // PDFs it saves at least
};

const ReplayCase kReplays[] = {
    // A result window closed while it is the active frame: the main frame kept it after its end.
    {"ResultWindowClosedByItsButton", 1, {"menu 計算(&C)/安定計算", "key Down", "button result0 終了"}},
    {"ResultWindowClosedByAltF4", 1, {"menu 計算(&C)/安定計算", "key Down", "close result0"}},
    // A damaged design refused while the program starts: the message is answered from the loop it
    // runs, and the program ends as it does for the person.
    {"MessageWhileStarting", 1, {"key Return"}, nullptr, 100},
    // The report printed with a preview: the output tool's pages, its page keys and PDF保存 into
    // the run's folder.
    {"PreviewPagesAndPdf",
     1,
     {"menu 計算(&C)/安定計算", "menu ﾌｧｲﾙ(&F)/印刷ﾌﾟﾚﾋﾞｭｰ(&V)", "button modal OK", "button modal OK",
      "activate tool0", "key PgDown", "key End", "key Home", "button tool0 PDF保存", "file files/report.pdf"},
     nullptr,
     0,
     1,
     1},
};

void PrintTo(const ReplayCase& c, std::ostream* os) {
    *os << c.name;
}

class MonkeyReplays : public ::testing::TestWithParam<ReplayCase> {};

TEST_P(MonkeyReplays, RunWithoutAFault) {
    const ReplayCase& c = GetParam();
    if (c.disabled)
        GTEST_SKIP() << c.disabled;
    MonkeyOptions options;
    options.seed = c.seed;
    options.replay = c.actions;
    Monkey monkey(options, ProcessFolders());
    monkey.DamageDesign(c.damage);
    const MonkeyResult result = monkey.Run();
    EXPECT_TRUE(monkey.m_failures.empty());
    EXPECT_EQ(result.skipped, 0) << "an action of the case no longer finds its window";
    EXPECT_GE(result.tools, c.tools);
    EXPECT_GE(result.pdfs, c.pdfs);
}

INSTANTIATE_TEST_SUITE_P(Found, MonkeyReplays, ::testing::ValuesIn(kReplays),
                         [](const ::testing::TestParamInfo<ReplayCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace zeko

// Without arguments of its own the program runs its GoogleTest cases; with them it is a hunt
// or a replay (see the head of this file). The exit status tells whether the run passed.
int main(int argc, char** argv) {
    using namespace zeko;
    MonkeyOptions options;
    bool hunt = false;
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string flag = argv[i];
        const char* value = argv[i + 1];
        if (flag == "--seed")
            options.seed = std::strtoull(value, nullptr, 10);
        else if (flag == "--actions")
            options.actions = std::strtol(value, nullptr, 10);
        else if (flag == "--seconds")
            options.seconds = std::strtod(value, nullptr);
        else if (flag == "--hang")
            options.hangSeconds = std::atoi(value);
        else if (flag == "--log")
            options.log = fs::absolute(value).string();
        else if (flag == "--replay") {
            std::ifstream in(value);
            for (std::string line; std::getline(in, line);)
                options.replay.push_back(line);
            if (options.replay.empty()) {
                std::fprintf(stderr, "monkey: no actions in %s\n", value);
                return 2;
            }
        } else
            continue;
        hunt = true;
        ++i;
    }
    if (!hunt) {
        ::testing::InitGoogleTest(&argc, argv);
        const int code = RUN_ALL_TESTS();
        if (code == 0)
            RemoveProcessFolders();
        return code;
    }
    // A replayed log starts on the design of its seed.
    if (!options.replay.empty() && options.replay[0].rfind("# seed ", 0) == 0)
        options.seed = std::strtoull(options.replay[0].c_str() + 7, nullptr, 10);
    if (options.replay.empty() && options.actions <= 0 && options.seconds <= 0)
        options.actions = 2000;
    Monkey monkey(options, ProcessFolders());
    const MonkeyResult result = monkey.Run();
    std::printf("monkey: seed %" PRIu64
                ": %ld actions (%ld skipped), %d program starts, %d modal windows, %d result "
                "windows, %d output-tool starts, %d PDFs; log %s\n",
                options.seed, result.actions, result.skipped, result.programs, result.modals, result.results,
                result.tools, result.pdfs, monkey.LogPath().c_str());
    if (!monkey.m_failures.empty())
        return 1;
    RemoveProcessFolders();
    return 0;
}
