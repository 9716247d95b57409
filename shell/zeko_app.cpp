// Start-up, the one design at a time, shut-down and the folder helpers.
#include "shell/zeko_app.hpp"

#include "engine/catalogue.hpp"
#include "input/checks/input_checks.hpp"
#include "platform/text.hpp"
#include "record/work_folder.hpp"
#include "report/output_tool_start.hpp"
#include "shell/child_frame.hpp"
#include "shell/help.hpp"
#include "shell/main_frame.hpp"
#include "shell/shell_ids.hpp"
#include "shell/side_dialogs.hpp"
#include "shell/zeko_view.hpp"

#include <cstdio>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace zeko {

namespace {

constexpr const char* kSettings = "Settings";

std::filesystem::path HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home == '/')
        return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr)
        return pw->pw_dir;
    return {};
}

// An XDG base folder: the variable when it holds an absolute path, else the fallback under home.
std::filesystem::path XdgFolder(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value == '/')
        return value;
    return HomeFolder() / fallback;
}

void CreateFolder(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec); // failures are not reported; the folder is used as set
}

bool EndsWithNoCase(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && SameName(text.substr(text.size() - tail.size()), tail);
}

// A folder's path with "." and ".." resolved as written and no trailing separator.
std::filesystem::path FolderPath(const std::string& folder) {
    std::filesystem::path p = std::filesystem::path(folder).lexically_normal();
    if (!p.has_filename() && p.has_relative_path())
        p = p.parent_path();
    return p;
}

// Whether two spellings name one folder: as paths, or as the same folder on disk.
bool SameFolder(const std::string& a, const std::string& b) {
    if (FolderPath(a) == FolderPath(b))
        return true;
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec) && !ec;
}

} // namespace

// ---- Environment and command line

AppEnvironment AppEnvironment::FromProcess() {
    AppEnvironment env;
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec)
        env.programFile = self;
    env.profilePath = Profile::DefaultPath();
    env.tempDir = XdgFolder("XDG_CACHE_HOME", ".cache") / "zeko16";
    env.configDir = XdgFolder("XDG_CONFIG_HOME", ".config");
    env.currentDir = [] {
        std::error_code e;
        std::filesystem::path p = std::filesystem::current_path(e);
        return e ? std::filesystem::path() : p;
    };
    return env;
}

void CCommandLineInfo::Parse(const std::vector<std::string>& args) {
    for (const std::string& a : args) {
        const bool flag = a.size() > 1 && (a[0] == '/' || a[0] == '-');
        if (flag && EndsWithNoCase(a, "embedding") && a.size() == 10) {
            m_bRunEmbedded = true;
        } else if (flag && EndsWithNoCase(a, "automation") && a.size() == 11) {
            m_bRunAutomated = true;
        } else if (m_strFileName.empty() && !a.empty()) {
            m_strFileName = a;
        }
    }
    if (StartedByParent())
        m_nShellCommand = Other;
    else
        m_nShellCommand = m_strFileName.empty() ? FileNew : FileOpen;
}

// ---- The application object

CZekoApp::CZekoApp(AppEnvironment env) : CWinApp(kAppTitle), m_env(std::move(env)) {
    if (!m_env.currentDir)
        m_env.currentDir = [] { return std::filesystem::path(); };
    // The output tool is told the design its reports come from (it proposes that folder for PDFs).
    OutputToolDesignSource() = [] {
        CZekoApp* app = GetZekoApp();
        CZekoDoc* doc = app ? app->GetDocument() : nullptr;
        return doc ? doc->GetPathName() : std::string();
    };
}

void CZekoApp::AddDocTemplate(DocTemplateStrings tmpl) {
    m_docManager.AddTemplate(std::move(tmpl));
}

CZekoApp::~CZekoApp() {
    // The design and its window go before the frame they live in.
    if (m_childFrame)
        m_childFrame->DestroyWindow();
    m_childFrame.reset();
    m_doc.reset();
    if (m_pMainFrame && m_pMainWnd == m_pMainFrame.get())
        m_pMainWnd = nullptr;
    m_pMainFrame.reset();
}

const MessageMap* CZekoApp::ClassMessageMap() {
    static const MessageMap map =
        MessageMapBuilder<CZekoApp>(CWinApp::ClassMessageMap())
            .Command(ID_FILE_NEW, &CZekoApp::OnFileNew)
            .Command(ID_FILE_OPEN, &CZekoApp::OnFileOpen)
            .Command(ID_OPEN_SAMPLE, &CZekoApp::OnOpenSample)
            .CommandRange(ID_FILE_MRU_FILE1, ID_FILE_MRU_LAST, &CZekoApp::OnOpenRecentFile)
            .Command(ID_APP_EXIT, &CZekoApp::OnAppExit)
            .Command(ID_APP_ABOUT, &CZekoApp::OnAppAbout)
            .Command(ID_MANUAL, &CZekoApp::OnManual)
            .UpdateCommandUI(ID_MANUAL, &CZekoApp::OnUpdateManual)
            .Command(ID_WEB_HISTORY, &CZekoApp::OnWebHistory)
            .Command(ID_WEB_FAQ, &CZekoApp::OnWebFaq)
            .Command(ID_WEB_DOWNLOAD, &CZekoApp::OnWebDownload)
            .UpdateCommandUI(ID_WEB_DOWNLOAD, &CZekoApp::OnUpdateUnchanged)
            .Command(ID_WEB_HOME, &CZekoApp::OnWebHome)
            .Command(ID_SEND_MAIL, &CZekoApp::OnSendMail)
            .UpdateCommandUI(ID_SEND_MAIL, &CZekoApp::OnUpdateUnchanged)
            .Build();
    return &map;
}

bool CZekoApp::InitInstance(const std::vector<std::string>& args) {
    if (m_bInitialised)
        return false;
    m_bInitialised = true;

    m_profile = Profile(m_env.profilePath);
    m_recentFiles.ReadList(m_profile);

    m_nCanselAlert = m_profile.GetInt(kSettings, "CanselAlert", -1);
    if (m_nCanselAlert == -1)
        m_nCanselAlert = 1;
    m_readCanselAlert = true;

    if (m_env.programFile.empty()) {
        AfxMessageBox(kNoProgramPath, MB_OK);
        return false;
    }
    m_strExecDir = m_env.programFile.parent_path().string();
    SetCatalogueFolder(m_strExecDir);

    // The command line before the folders: a copy run by another program tells of its work
    // folder without a box.
    m_cmdInfo = CCommandLineInfo();
    m_cmdInfo.Parse(args);

    ReadFolders();

    m_rcWindow.top = m_profile.GetInt(kSettings, "top", -1);
    m_rcWindow.left = m_profile.GetInt(kSettings, "left", -1);
    m_rcWindow.right = m_profile.GetInt(kSettings, "right", -1);
    m_rcWindow.bottom = m_profile.GetInt(kSettings, "bottom", -1);
    m_readPlacement = true;

    // The screen aspect: Linux has no SYSTEM.INI to read it from, so it stays 96/96.
    m_nAspectX = m_nAspectY = 96;

    AddDocTemplate(ZekoDocTemplate());

    m_pMainFrame = std::make_unique<CMainFrame>(*this);
    if (!m_pMainFrame->LoadFrame()) {
        m_pMainFrame.reset();
        return false;
    }
    m_pMainWnd = m_pMainFrame.get();
    m_pMainFrame->SetRecentFileList(&m_recentFiles);
    m_pMainFrame->SetCurrentDirSource([this] { return m_env.currentDir().string(); });
    if (m_onMainFrameCreated)
        m_onMainFrameCreated(*m_pMainFrame);

    m_logFont = AppFontDescription(m_nAspectX, m_nAspectY);
    m_pAppFont = std::make_unique<CFont>(m_logFont);

    if (!ProcessShellCommand(m_cmdInfo))
        return false;
    if (m_cmdInfo.StartedByParent())
        m_nCmdShow = SW_HIDE;
    m_pMainFrame->ShowFrame(m_nCmdShow);
    m_pRecentFiles = &m_recentFiles;
    return true;
}

LOGFONT AppFontDescription(int aspectX, int aspectY) {
    LOGFONT log;
    log.lfFaceName = kAppFontFace;
    log.lfHeight = static_cast<std::int32_t>(aspectY * 13 / 96.0 + 0.75);
    if (aspectY > 120)
        ++log.lfHeight;
    log.lfWidth = aspectX == 96 ? 0 : static_cast<std::int32_t>(aspectX * 6 / 96.0 + 0.75);
    log.lfCharSet = 128; // Shift-JIS
    return log;
}

bool CZekoApp::ReadFolders() {
    const std::string temp = (m_env.tempDir / kWorkFolderName).string();
    std::string work = m_profile.GetString(kSettings, "WorkDir");
    if (work.empty()) {
        m_strWorkDir = temp;
        CreateFolder(m_strWorkDir);
    } else {
        std::string copy = work;
        if (copy.size() > 1 && copy.back() == '/')
            copy.pop_back();
        if (!EndsWithNoCase(copy, kWorkFolderName)) {
            m_strWorkDir = copy + "/" + kWorkFolderName;
            CreateFolder(m_strWorkDir);
        } else {
            m_strWorkDir = work; // kept as read, a trailing "/" included; nothing is created
        }
    }
    TakeInstanceFolder();
    m_strDataDir = m_profile.GetString(kSettings, "DataDir");
    if (m_strDataDir.empty())
        m_strDataDir = temp;
    CreateFolder(m_strDataDir);
    m_readFolders = true;
    return true;
}

void CZekoApp::TakeInstanceFolder() {
    // The files of a folder are removed only where the configured folder's name says it is the
    // program's ("qzzeko16"): there the folders of copies that ended are removed too, and this
    // copy's folder is emptied when it ends or moves. Elsewhere the files are kept.
    ReleaseInstanceFolder();
    std::string parent = m_strWorkDir;
    if (parent.size() > 1 && parent.back() == '/')
        parent.pop_back();
    if (m_instanceFolder.Acquire(parent, IsWorkFolderName(parent)) || m_toldSharedWorkFolder)
        return;
    // The copy works in the configured folder itself, where another running copy may write the
    // same files: the user is told once, not at every change of folder. A copy run by another
    // program shows no window, and a box would hold back its answers: it writes to standard error.
    m_toldSharedWorkFolder = true;
    if (m_cmdInfo.StartedByParent())
        std::fprintf(stderr, "%s%s\n", m_strWorkDir.c_str(), kSharedWorkFolder);
    else
        AfxMessageBox(m_strWorkDir + kSharedWorkFolder, MB_OK | MB_ICONWARNING);
}

void CZekoApp::ReleaseInstanceFolder() {
    if (m_instanceFolder.Held())
        m_instanceFolder.Release(IsWorkFolderName(m_instanceFolder.Parent().string()));
}

std::string CZekoApp::WorkDir() const {
    return m_instanceFolder.Held() ? m_instanceFolder.Path() : m_strWorkDir;
}

void CZekoApp::ChangeWorkFolder(const std::string& folder) {
    // The folder chosen again, however it is spelled, keeps this copy's folder and the reports in it.
    const bool same = m_instanceFolder.Held() && SameFolder(folder, m_strWorkDir);
    m_strWorkDir = folder;
    if (!same)
        TakeInstanceFolder();
}

bool CZekoApp::ProcessShellCommand(const CCommandLineInfo& info) {
    const int show = m_rcWindow.right == 0 && m_rcWindow.bottom == 0 ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        m_nCmdShow = show;
        return m_pMainWnd != nullptr;
    case CCommandLineInfo::FileOpen:
        m_nCmdShow = show;
        return OpenDocumentFile(info.m_strFileName) != nullptr;
    case CCommandLineInfo::Other:
        break;
    }
    return true;
}

int CZekoApp::ExitInstance() {
    // Only what start-up read goes back: a start that failed early keeps the stored settings.
    if (m_readCanselAlert)
        m_profile.WriteInt(kSettings, "CanselAlert", m_nCanselAlert);
    if (m_readFolders) {
        m_profile.WriteString(kSettings, "WorkDir", m_strWorkDir);
        m_strDataDir = m_env.currentDir().string();
        m_profile.WriteString(kSettings, "DataDir", m_strDataDir);
    }
    if (m_readPlacement) {
        m_profile.WriteInt(kSettings, "top", m_rcWindow.top);
        m_profile.WriteInt(kSettings, "left", m_rcWindow.left);
        m_profile.WriteInt(kSettings, "right", m_rcWindow.right);
        m_profile.WriteInt(kSettings, "bottom", m_rcWindow.bottom);
        m_profile.WriteString(kSettings, "ExecDir", m_strExecDir);
    }
    if (m_readCanselAlert) {
        m_recentFiles.WriteList(m_profile);
        try {
            m_profile.Save();
        } catch (const std::exception&) {
            // Settings that cannot be written are lost silently, as the profile always was.
        }
    }
    m_pAppFont.reset();
    if (m_bLinkedCalc == 1 || m_bLinkedInput == 1)
        NotifyParentExit();
    // Only this copy's own folder: the configured one holds the folders of the copies still running.
    ReleaseInstanceFolder();
    return 0;
}

// ---- One design at a time

bool CZekoApp::SaveAllModified() {
    return !m_doc || m_doc->SaveModified();
}

void CZekoApp::CloseAllDocuments() {
    if (!m_doc)
        return;
    m_doc->OnCloseDocument();
    if (m_childFrame) {
        if (m_pMainFrame)
            m_pMainFrame->ChildFrameClosing(*m_childFrame);
        m_childFrame->DestroyWindow();
    }
    m_childFrame.reset();
    m_doc.reset();
    if (m_pMainFrame)
        m_pMainFrame->MenuChanged();
}

CZekoDoc* CZekoApp::OpenDesign(const std::string* path, bool embedded) {
    auto doc = std::make_unique<CZekoDoc>(this);
    doc->SetEmbedded(embedded);
    doc->SetInputChecks(StandardInputPageChecks());
    std::unique_ptr<CZekoView> view = m_viewFactory ? m_viewFactory() : std::make_unique<CZekoView>();
    CZekoView* v = view.get();
    doc->AddView(v);
    // The new design is read before the open one closes: a file that does not read leaves the
    // open design as it was.
    const bool ok = path ? doc->OnOpenDocument(*path) : doc->OnNewDocument();
    if (!ok)
        return nullptr;
    CloseAllDocuments();
    auto frame = std::make_unique<CChildFrame>();
    if (!m_pMainFrame || !frame->Create(m_pMainFrame.get(), std::move(view), doc->GetTitle()))
        return nullptr;
    m_doc = std::move(doc);
    m_childFrame = std::move(frame);
    m_pMainFrame->ChildFrameOpened(*m_childFrame);
    v->OnInitialUpdate();
    return m_doc.get();
}

CZekoDoc* CZekoApp::OpenDocumentFile(const std::string& path) {
    if (!SaveAllModified())
        return nullptr;
    return OpenDesign(&path);
}

CZekoDoc* CZekoApp::OpenEmbeddedDocument() {
    CloseAllDocuments();
    return OpenDesign(nullptr, true);
}

void CZekoApp::OnFileNew() {
    if (!SaveAllModified())
        return;
    CloseAllDocuments();
    OpenDesign(nullptr);
    if (m_pMainFrame && m_pMainFrame->Site())
        m_pMainFrame->Site()->RedrawNow();
}

void CZekoApp::OnFileOpen() {
    std::string name;
    if (!m_docManager.DoPromptFileName(name, kOpenFileTitle, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, true,
                                       nullptr))
        return;
    OpenDocumentFile(name);
}

void CZekoApp::OnOpenSample() {
    FileDialogRequest request;
    request.open = true;
    request.proposedName = GetProgramFolder() + kSampleFolderName + "/";
    request.filters = {{kDesignFilterName, kDesignFilterPattern}};
    request.mustExist = true;
    std::optional<std::string> chosen = GetServices().FileDialog(request);
    if (!chosen || chosen->empty())
        return;
    OpenDocumentFile(*chosen);
}

void CZekoApp::OnOpenRecentFile(UINT id) {
    const int index = static_cast<int>(id - ID_FILE_MRU_FILE1);
    if (index < 0 || index >= m_recentFiles.GetSize())
        return;
    const std::string path = m_recentFiles[index];
    if (!SaveAllModified())
        return; // cancelled: the entry stays
    if (OpenDesign(&path) == nullptr) {
        m_recentFiles.Remove(index);
        if (m_pMainFrame)
            m_pMainFrame->MenuChanged();
    }
}

void CZekoApp::OnDropFiles(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        if (!SaveAllModified())
            return;
        OpenDesign(&path);
    }
}

void CZekoApp::AddToRecentFileList(const std::string& path) {
    std::error_code ec;
    std::filesystem::path abs = std::filesystem::absolute(path, ec);
    m_recentFiles.Add(ec ? path : abs.lexically_normal().string());
    if (m_pMainFrame)
        m_pMainFrame->MenuChanged();
}

void CZekoApp::OnAppExit() {
    if (m_pMainWnd)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

int CZekoApp::StartOutputTool(const char* reportPath, int preview) {
    if (FindOutputTool().empty()) {
        zeko::StartOutputTool(); // says that the tool is not installed
        return 0;
    }
    zeko::StartOutputTool(preview, reportPath ? reportPath : "");
    return 1;
}

void CZekoApp::OnAppAbout() {
    CAboutDlg about;
    about.DoModal();
}

// ---- Linked mode

ParentLink CZekoApp::LinkState() const {
    ParentLink link;
    link.parentKind = m_nParentKind;
    link.parentFile = m_strParentFile;
    link.linkedCalc = m_bLinkedCalc == 1;
    link.linkedInput = m_bLinkedInput == 1;
    link.workDir = WorkDir();
    return link;
}

void CZekoApp::NotifyParentCalcDone() {
    zeko::NotifyParentCalcDone(LinkState());
}

void CZekoApp::NotifyParentExit() {
    zeko::NotifyParentExit(LinkState());
}

std::string CZekoApp::GetParentSlotName() const {
    return ParentSlotName(m_nParentKind);
}

// ---- Helpers

CZekoApp* GetZekoApp() {
    return dynamic_cast<CZekoApp*>(AfxGetApp());
}

CZekoDoc* GetActiveDocumentOfApp() {
    CMainFrame* main = GetMainFrame();
    if (!main)
        return nullptr;
    CFrameWnd* frame = main->GetActiveFrame();
    return frame ? dynamic_cast<CZekoDoc*>(frame->GetActiveDocument()) : nullptr;
}

std::string GetProgramFolder() {
    std::filesystem::path program;
    if (CZekoApp* app = GetZekoApp())
        program = app->Environment().programFile;
    if (program.empty())
        program = AppEnvironment::FromProcess().programFile;
    std::string folder = program.parent_path().string();
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

std::string BrowseWorkFolder(const std::string& startFolder) {
    std::optional<std::string> chosen = GetServices().BrowseFolder(kWorkFolderBrowseTitle, startFolder);
    if (!chosen || chosen->empty())
        return {};
    // A folder that cannot take the reports is refused now, with the reason, rather than when a
    // report or figure fails to be written there.
    if (const std::string problem = WorkFolderProblem(*chosen); !problem.empty()) {
        AfxMessageBox(problem + kWorkFolderKept, MB_OK | MB_ICONWARNING);
        return {};
    }
    return *chosen;
}

bool IsWorkFolderName(const std::string& folder) {
    std::string copy = folder;
    if (!copy.empty() && copy.back() == '/')
        copy.pop_back();
    return EndsWithNoCase(copy, kWorkFolderName);
}

} // namespace zeko
