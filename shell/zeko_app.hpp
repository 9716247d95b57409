// The application object: start-up (settings, work and data folders, the main frame, the command
// line), the one open design at a time with its New, Open, Open Sample and recent-file roads,
// shut-down (settings written back, the work folder emptied), and the folder helpers other parts
// use. Where the program runs is given by an AppEnvironment, so tests start and stop it in
// folders of their own.
#pragma once

#include "platform/control_bars.hpp"
#include "platform/dc.hpp"
#include "platform/profile.hpp"
#include "record/zeko_doc.hpp"
#include "shell/automation/parent_link.hpp"
#include "shell/instance_folder.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zeko {

class CMainFrame;
class CChildFrame;
class CZekoView;

// Where the program runs.
struct AppEnvironment {
    std::filesystem::path programFile; // the running program; empty when it cannot be found
    std::filesystem::path profilePath; // the application profile
    std::filesystem::path tempDir;     // the per-user "Temp": $XDG_CACHE_HOME/zeko16
    std::filesystem::path configDir;   // the user's configuration folder (sibling programs' INI files)
    std::function<std::filesystem::path()> currentDir;

    // The environment of this process.
    static AppEnvironment FromProcess();
};

// Show commands of the main window.
enum : int { SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_SHOWMAXIMIZED = 3, SW_SHOW = 5 };

// The parsed command line.
struct CCommandLineInfo {
    enum Shell { FileNew, FileOpen, Other };
    Shell m_nShellCommand = FileNew;
    std::string m_strFileName;
    bool m_bRunEmbedded = false;
    bool m_bRunAutomated = false;

    // Arguments after the program name. "/Embedding" and "/Automation" (also with "-", any case)
    // are switches; the first other argument is the design to open. A Linux path starts with "/",
    // so only these two words count as switches.
    void Parse(const std::vector<std::string>& args);
    // Started by a parent program ("/Embedding" or "/Automation"): no window shows, and the parent
    // drives the design through standard input and output.
    bool StartedByParent() const { return m_bRunEmbedded || m_bRunAutomated; }
};

// The face the application font asks for.
inline constexpr const char* kAppFontFace = "ＭＳ ゴシック";

// The application font for a screen aspect (dots per inch across and down): the face above,
// Shift-JIS, 13 pixels high at 96 (17 at 120, 21 at 144), the width left to the face at 96.
LOGFONT AppFontDescription(int aspectX, int aspectY);

// A window placement as the settings keep it.
struct WindowRect {
    int left = -1, top = -1, right = -1, bottom = -1;
    friend bool operator==(const WindowRect&, const WindowRect&) = default;
};

class CZekoApp : public CWinApp, public IDocumentApp {
  public:
    explicit CZekoApp(AppEnvironment env);
    ~CZekoApp() override;

    const MessageMap* GetMessageMap() const override { return ClassMessageMap(); }
    static const MessageMap* ClassMessageMap();

    // Start-up with the arguments after the program name; false ends the program.
    bool InitInstance(const std::vector<std::string>& args = {});
    // Shut-down: settings written back, the work folder emptied.
    int ExitInstance();
    bool ProcessShellCommand(const CCommandLineInfo& info);
    // Adds the program's one document template to the document manager, whose file dialogs the
    // open and save commands use.
    void AddDocTemplate(DocTemplateStrings tmpl);

    // One design at a time. Each road asks the open design's save question first; cancel keeps it.
    CZekoDoc* OpenDocumentFile(const std::string& path);
    // A design window for an automation client: an embedded document that waits for its design.
    CZekoDoc* OpenEmbeddedDocument();
    void OnFileNew();
    void OnFileOpen();
    void OnOpenSample();
    void OnOpenRecentFile(UINT id);
    // Files dropped on the main window: the first one opens.
    void OnDropFiles(const std::vector<std::string>& paths);
    // Asks the open design's save question; false when the user cancelled.
    bool SaveAllModified();
    // Closes the open design without asking.
    void CloseAllDocuments();
    void OnAppExit();
    void OnAppAbout();

    // Help menu: manual, web pages, mail.
    void OnManual();
    void OnUpdateManual(CCmdUI* ui);
    void OnWebHistory();
    void OnWebFaq();
    void OnWebDownload();
    void OnWebHome();
    void OnSendMail();
    void OnUpdateUnchanged(CCmdUI* ui) { (void)ui; }
    // Starts the output tool on a report (preview 1, paper 0): 1 started, 0 not installed (the
    // user has been told).
    int StartOutputTool(const char* reportPath, int preview);
    // Starts the version-check program of QZRevoka.INI's install folder; 1 started, 0 not.
    int StartVersionCheck(const std::string& argument, long number);

    // IDocumentApp.
    int CanselAlert() const override { return m_nCanselAlert; }
    // The folder this running copy writes its reports, figures and exchange files to: its own
    // subfolder of the configured work folder m_strWorkDir, or that folder itself when no
    // subfolder could be made there.
    std::string WorkDir() const override;
    // Makes `folder` the configured work folder, and this copy's own folder one inside it.
    void ChangeWorkFolder(const std::string& folder);
    std::filesystem::path TempDir() const override { return m_env.tempDir; }
    void AddToRecentFileList(const std::string& path) override;
    const CZekoDocManager& DocManager() const override { return m_docManager; }

    // The open design and its windows, or nullptr.
    CZekoDoc* GetDocument() const { return m_doc.get(); }
    CChildFrame* GetChildFrame() const { return m_childFrame.get(); }
    CMainFrame* GetMainFrame() const { return m_pMainFrame.get(); }
    CRecentFileList& RecentFiles() { return m_recentFiles; }
    const AppEnvironment& Environment() const { return m_env; }
    Profile& GetProfile() { return m_profile; }

    // Hooks: the renderer attaches to the main frame as soon as it exists; tests may give their
    // own view.
    std::function<void(CMainFrame&)> m_onMainFrameCreated;
    std::function<std::unique_ptr<CZekoView>()> m_viewFactory;

    // Linked mode: the notices to the parent program (shell/automation/parent_link.hpp).
    void NotifyParentCalcDone();
    void NotifyParentExit();
    std::string GetParentSlotName() const;
    ParentLink LinkState() const;

    // Members other parts read.
    int m_nParentKind = 0;
    std::string m_strParentFile;
    std::uint8_t m_bLinkedCalc = 0;
    std::uint8_t m_bLinkedInput = 0;
    std::uint8_t m_bNoConfirm = 0;
    int m_nCanselAlert = 0;
    std::string m_strWorkDir;
    std::string m_strExecDir;
    std::string m_strDataDir;
    WindowRect m_rcWindow;
    int m_nAspectX = 96;
    int m_nAspectY = 96;
    // The application font, made at start-up and dropped at exit; the renderer draws in it.
    LOGFONT m_logFont;
    std::unique_ptr<CFont> m_pAppFont;
    // The recent-file list, once start-up is done (read by the start-up dialog).
    CRecentFileList* m_pRecentFiles = nullptr;
    CCommandLineInfo m_cmdInfo;
    int m_nCmdShow = SW_SHOWNORMAL;
    bool m_bInitialised = false;

  private:
    // Creates a design window: a new design (empty path) or the file.
    CZekoDoc* OpenDesign(const std::string* path, bool embedded = false);
    bool ReadFolders();
    // Takes this copy's own folder inside m_strWorkDir, giving up the one held before.
    void TakeInstanceFolder();
    // Gives it up, emptied when the configured folder is the program's.
    void ReleaseInstanceFolder();

    AppEnvironment m_env;
    Profile m_profile;
    CZekoDocManager m_docManager;
    CRecentFileList m_recentFiles{10};
    std::unique_ptr<CMainFrame> m_pMainFrame;
    std::unique_ptr<CZekoDoc> m_doc;
    std::unique_ptr<CChildFrame> m_childFrame;
    InstanceFolder m_instanceFolder;
    // Whether the user has been told that this copy works in the configured folder itself.
    bool m_toldSharedWorkFolder = false;
    // What start-up read, so that shut-down writes back only those.
    bool m_readCanselAlert = false;
    bool m_readFolders = false;
    bool m_readPlacement = false;
};

// The application object in use, or nullptr.
CZekoApp* GetZekoApp();
// The document of the main window's active frame, or nullptr.
CZekoDoc* GetActiveDocumentOfApp();
// The program's folder with a trailing "/".
std::string GetProgramFolder();
// The folder dialog for the work folder; the chosen folder, or "" when cancelled.
std::string BrowseWorkFolder(const std::string& startFolder);

// Whether `folder` (one trailing "/" ignored) ends in "qzzeko16" in any case: the only configured
// work folders in which shut-down removes the files of the copy's own folder.
bool IsWorkFolderName(const std::string& folder);

} // namespace zeko
