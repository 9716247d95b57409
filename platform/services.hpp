// The services the program asks of its surroundings, behind one interface: message boxes,
// beeps, the status-bar text, file and folder dialogs, help topics, starting other programs
// (argv lists, never a shell command) and the modal loop. The Qt renderer implements them for
// the program, HeadlessServices (headless.hpp) for tests.
#pragma once

#include "platform/help_topics.hpp"
#include "platform/ui_types.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeko {

class CDialog;

struct FileFilter {
    std::string name;    // "杭基礎ファイル (*.kui6)"
    std::string pattern; // "*.KUI6"; several patterns separated by ";"
};

struct FileDialogRequest {
    bool open = true; // an open dialog; false for a save dialog
    std::string title;
    std::string proposedName;     // full path or file name offered at the start
    std::string defaultExtension; // without the dot; added to a typed name without one
    std::vector<FileFilter> filters;
    int initialFilter = 0;       // index into filters
    bool mustExist = false;      // open: the file must exist
    bool overwritePrompt = true; // save: ask before replacing a file
};

enum class StartResult {
    Started,
    NotFound, // the program is not installed where it was looked for
    Failed,   // it exists but could not be started
};

class Services {
  public:
    virtual ~Services() = default;

    // Shows a message and returns the button pressed (IDOK, IDYES, IDNO, IDCANCEL ...).
    // An empty caption shows the application's name.
    virtual int MessageBox(std::string_view text, std::string_view caption, UINT flags) = 0;
    virtual void Beep(UINT type) = 0;
    virtual void SetStatusText(std::string_view text) = 0;
    virtual std::string GetStatusText() const = 0;
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<std::string> FileDialog(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> BrowseFolder(std::string_view title,
                                                    std::string_view initialFolder) = 0;
    // Shows the page of `topic` (HelpTopicPath) of the help in the folder `helpRoot`; a missing
    // page is reported to the user with its path.
    virtual void ShowHelp(std::string_view helpRoot, HelpTopicId topic) = 0;
    // The desktop's way to show a help page: the page's path handed to kDesktopOpener; a missing
    // page gives kHelpPageMissing with its path instead, and an opener that cannot start is
    // named with the page, for the user to open by hand.
    void ShowHelpPageWithOpener(std::string_view helpRoot, HelpTopicId topic);
    // Starts argv[0] with the arguments argv[1..] and does not wait. argv[0] is a path, or a
    // name looked up on PATH. A program that is missing or cannot start is reported to the user
    // with a clear message here, so callers need not; `note` (when given) follows that message
    // on a line of its own, e.g. where the file the program was to open was written.
    StartResult StartProgram(const std::vector<std::string>& argv, std::string_view note = {});
    // Runs the modal loop of `dialog` until it ends (EndDialog); posted messages keep running.
    virtual void RunModalLoop(CDialog& dialog) = 0;

  protected:
    // The start itself; `message` receives the text to show when it did not start.
    virtual StartResult Launch(const std::vector<std::string>& argv, std::string* message) = 0;

  public:
    // The caption of message boxes that name none.
    void SetAppName(std::string name) { m_appName = std::move(name); }
    const std::string& AppName() const { return m_appName; }

  private:
    std::string m_appName = "zeko16";
};

// The program that opens documents, web pages, mail and help pages on the desktop.
inline constexpr const char* kDesktopOpener = "xdg-open";
inline constexpr const char* kHelpPageMissing = "ヘルプのページが見つかりません。";

// The services in use. SetServices(nullptr) leaves a default that shows nothing, answers every
// message box with its default button and starts programs for real.
Services& GetServices();
void SetServices(Services* services);

// Shorthands the pages use.
int AfxMessageBox(std::string_view text, UINT flags = MB_OK, std::string_view caption = {});
void MessageBeep(UINT type = MB_OK);

// The answer of a message box nobody pressed a button of: its default button.
int DefaultButtonAnswer(UINT flags);

// Starts a program for real: argv list, no shell, no waiting (the child is not left as a
// zombie). NotFound when argv[0] cannot be found or is not executable, Failed when the start
// itself failed. `message` (when given) receives the text to show the user.
StartResult SpawnDetached(const std::vector<std::string>& argv, std::string* message = nullptr);

// The text shown when a program to start is missing.
std::string ProgramNotFoundMessage(std::string_view program);

} // namespace zeko
