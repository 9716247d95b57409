// The services in use, the shorthands the pages call, and starting programs for real.
#include "platform/services.hpp"

#include "platform/dialog.hpp"
#include "platform/text.hpp"
#include "platform/window.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zeko {

namespace {

// What runs when nobody installed services: nothing is shown, message boxes take their default
// button and a modal dialog ends with Cancel once the posted messages have run (there is no one
// to press its buttons).
class QuietServices final : public Services {
  public:
    int MessageBox(std::string_view, std::string_view, UINT flags) override {
        return DefaultButtonAnswer(flags);
    }
    void Beep(UINT) override {}
    void SetStatusText(std::string_view text) override { m_status = std::string(text); }
    std::string GetStatusText() const override { return m_status; }
    std::optional<std::string> FileDialog(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::string> BrowseFolder(std::string_view, std::string_view) override {
        return std::nullopt;
    }
    void ShowHelp(std::string_view, HelpTopicId) override {}
    StartResult Launch(const std::vector<std::string>& argv, std::string* message) override {
        return SpawnDetached(argv, message);
    }
    void RunModalLoop(CDialog& dialog) override {
        PumpMessages();
        if (!dialog.IsEnding())
            dialog.EndDialog(IDCANCEL);
    }

  private:
    std::string m_status;
};

Services*& Current() {
    static Services* current = nullptr;
    return current;
}

bool IsExecutableFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// argv[0] as a path to run: itself when it names a folder, else the first match on PATH.
std::string Resolve(const std::string& program) {
    if (program.find('/') != std::string::npos)
        return IsExecutableFile(program) ? program : std::string();
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t pos = 0;
    while (pos <= dirs.size()) {
        std::size_t colon = dirs.find(':', pos);
        std::string dir = dirs.substr(pos, colon == std::string::npos ? std::string::npos : colon - pos);
        if (dir.empty())
            dir = ".";
        std::string candidate = dir + "/" + program;
        if (IsExecutableFile(candidate))
            return candidate;
        if (colon == std::string::npos)
            break;
        pos = colon + 1;
    }
    return {};
}

} // namespace

StartResult Services::StartProgram(const std::vector<std::string>& argv, std::string_view note) {
    std::string message;
    StartResult r = Launch(argv, &message);
    if (r != StartResult::Started) {
        if (message.empty())
            message = ProgramNotFoundMessage(argv.empty() ? std::string() : argv[0]);
        if (!note.empty())
            message.append("\n").append(note);
        MessageBox(message, {}, MB_OK | MB_ICONEXCLAMATION);
    }
    return r;
}

// After the opener's failure: the page the user can open in a browser.
constexpr const char* kHelpPageNotShown = "ヘルプのページはブラウザで開いてください：";

void Services::ShowHelpPageWithOpener(std::string_view helpRoot, HelpTopicId topic) {
    const std::string page = (std::filesystem::path(helpRoot) / HelpTopicPath(topic)).string();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(page, ec)) {
        MessageBox(std::string(kHelpPageMissing) + "\n" + page, {}, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Without the opener (no desktop, no browser) the user can still open the page by hand.
    std::string message;
    if (Launch({kDesktopOpener, page}, &message) != StartResult::Started) {
        if (message.empty())
            message = ProgramNotFoundMessage(kDesktopOpener);
        MessageBox(message + "\n" + kHelpPageNotShown + page, {}, MB_OK | MB_ICONEXCLAMATION);
    }
}

Services& GetServices() {
    static QuietServices quiet;
    Services* s = Current();
    return s ? *s : quiet;
}

void SetServices(Services* services) {
    Current() = services;
    Ui().services = services;
}

int AfxMessageBox(std::string_view text, UINT flags, std::string_view caption) {
    return GetServices().MessageBox(text, caption, flags);
}

void MessageBeep(UINT type) {
    GetServices().Beep(type);
}

int DefaultButtonAnswer(UINT flags) {
    static const int kButtons[][3] = {
        {IDOK, 0, 0},     {IDOK, IDCANCEL, 0},    {IDABORT, IDRETRY, IDIGNORE}, {IDYES, IDNO, IDCANCEL},
        {IDYES, IDNO, 0}, {IDRETRY, IDCANCEL, 0},
    };
    UINT type = flags & MB_TYPEMASK;
    if (type > 5)
        type = 0;
    unsigned def = (flags & MB_DEFMASK) >> 8;
    if (def > 2 || kButtons[type][def] == 0)
        def = 0;
    return kButtons[type][def];
}

std::string ProgramNotFoundMessage(std::string_view program) {
    return Format("プログラム「%.*s」が見つかりません。\nインストールされているか確認してください。",
                  static_cast<int>(program.size()), program.data());
}

StartResult SpawnDetached(const std::vector<std::string>& argv, std::string* message) {
    if (argv.empty() || argv[0].empty()) {
        if (message)
            *message = ProgramNotFoundMessage("");
        return StartResult::NotFound;
    }
    std::string path = Resolve(argv[0]);
    if (path.empty()) {
        if (message)
            *message = ProgramNotFoundMessage(argv[0]);
        return StartResult::NotFound;
    }
    // Everything the child needs is prepared before fork: after it only exec, write and _exit run.
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        if (message)
            *message =
                Format("プログラム「%s」を起動できません。(%s)", argv[0].c_str(), std::strerror(errno));
        return StartResult::Failed;
    }
    pid_t child = ::fork();
    if (child == 0) {
        // The middle process starts the program and leaves at once, so the program is not our
        // child and never stays behind as a zombie; an exec failure reaches us through the pipe.
        ::close(fds[0]);
        ::setsid();
        pid_t grandchild = ::fork();
        if (grandchild == 0) {
            ::execv(path.c_str(), args.data());
            int err = errno;
            ssize_t ignored = ::write(fds[1], &err, sizeof err);
            (void)ignored;
            ::_exit(127);
        }
        ::_exit(grandchild < 0 ? 1 : 0);
    }
    ::close(fds[1]);
    int err = 0;
    if (child < 0) {
        err = errno;
    } else {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            err = ECHILD;
        int execErr = 0;
        ssize_t n;
        while ((n = ::read(fds[0], &execErr, sizeof execErr)) < 0 && errno == EINTR) {
        }
        if (n == static_cast<ssize_t>(sizeof execErr))
            err = execErr;
    }
    ::close(fds[0]);
    if (err == 0)
        return StartResult::Started;
    if (message)
        *message = Format("プログラム「%s」を起動できません。(%s)", argv[0].c_str(), std::strerror(err));
    return StartResult::Failed;
}

} // namespace zeko
