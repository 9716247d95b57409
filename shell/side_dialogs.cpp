// The about box, the version label and the dialogs this edition keeps without using.
#include "shell/side_dialogs.hpp"

#include "platform/profile.hpp"
#include "platform/text.hpp"
#include "record/work_folder.hpp"
#include "shell/shell_ids.hpp"
#include "shell/zeko_app.hpp"

#include <chrono>
#include <ctime>
#include <filesystem>

namespace zeko {

// ---- Version label

int CVersionLabel::SetVersion(const std::string& programFile, const std::string& language, bool detail) {
    (void)language;
    // Linux programs carry no version resource: our own program's version is the one we know.
    const std::filesystem::path self =
        GetZekoApp() ? GetZekoApp()->Environment().programFile : std::filesystem::path();
    // The error code keeps equivalent from throwing, so a program file that is missing or cannot
    // be compared counts as not ours and the call returns.
    std::error_code ec;
    // Only the running program's own file gets a version. An empty self path, a different file or
    // a failed comparison each return 1 and leave the label's text as it was.
    if (self.empty() || !std::filesystem::equivalent(self, programFile, ec) || ec)
        return 1;
    // This short form stays as the text whenever detail is off or the file's write time cannot be
    // read.
    std::string text = Format("Ver %s", kVersionText);
    if (detail) {
        // last_write_time reports failure through ec, so an unreadable time keeps the short text
        // instead of throwing.
        auto written = std::filesystem::last_write_time(programFile, ec);
        if (!ec) {
            // The file clock's distance from now, carried over to the system clock.
            auto sys = std::chrono::time_point_cast<std::chrono::system_clock::duration>(
                written - std::filesystem::file_time_type::clock::now() + std::chrono::system_clock::now());
            // to_time_t drops the sub-second part. localtime_r then fills tm with the local
            // calendar date for strftime.
            std::time_t t = std::chrono::system_clock::to_time_t(sys);
            std::tm tm{};
            localtime_r(&t, &tm);
            // "YYYY.MM.DD" takes ten characters plus the terminator, so eleven bytes fit in
            // sixteen.
            char date[16];
            std::strftime(date, sizeof date, "%Y.%m.%d", &tm);
            text = Format("Version %s / %s", kVersionText, date);
        }
    }
    SetWindowText(text);
    return 1;
}

std::string CVersionLabel::GetInstallPath(const std::string& fileName, const std::string& profileFile) const {
    // The configuration folder comes from the running app when one is reachable. Otherwise it is
    // read from the process environment, so the lookup also works with no app object.
    std::filesystem::path config =
        GetZekoApp() ? GetZekoApp()->Environment().configDir : AppEnvironment::FromProcess().configDir;
    // Section and key are public fields, "Setup" and "InstallPath" unless changed before the call.
    std::string folder = Profile(config / profileFile).GetString(m_strSection, m_strKey);
    if (folder.empty())
        return fileName;
    // A separator is added only when missing, so "/opt/z" and "/opt/z/" both give
    // "/opt/z/<fileName>".
    if (folder.back() != '/')
        folder += '/';
    return folder + fileName;
}

// ---- About box

const DialogTemplate& AboutTemplate() {
    // A function-local static is built once on first use, and every about box shares this one
    // template object.
    static const DialogTemplate t{
        IDD_ABOUTBOX,
        "ﾊﾞｰｼﾞｮﾝ情報(Zeko)",
        {0, 0, 199, 65},
        "ＭＳ Ｐゴシック",
        9,
        {dlg::Picture(-1, 117, {11, 7, 21, 20}), dlg::Static(1006, "", {40, 5, 113, 8}),
         dlg::Static(1020, "Version", {40, 15, 85, 15}), dlg::Static(-1, "", {40, 34, 131, 10}),
         dlg::Button(IDOK, "OK", {79, 45, 40, 14}).Default(), dlg::Picture(7003, 7001, {160, 5, 32, 20}),
         dlg::Picture(7004, 191, {160, 28, 32, 20})}};
    return t;
}

CAboutDlg::CAboutDlg() : CDialog(AboutTemplate()) {}

bool CAboutDlg::OnInitDialog() {
    // The base initialisation runs first so the controls exist before they are subclassed and
    // filled.
    CDialog::OnInitDialog();
    m_strTitle = kAboutTitle;
    // Control 1020 is bound to m_wndVersion, so the label's text calls reach the dialog's version
    // static.
    SubclassDlgItem(1020, m_wndVersion);
    m_wndVersion.SetWindowText(kVersionText);
    // Passing false pushes m_strTitle into control 1006 through DoDataExchange.
    UpdateData(false);
    // Both pictures are hidden and destroyed. An id that GetDlgItem does not find is passed over.
    for (int id : {7003, 7004}) {
        if (CWnd* picture = GetDlgItem(id)) {
            picture->ShowWindow(false);
            picture->DestroyWindow();
        }
    }
    return true;
}

void CAboutDlg::DoDataExchange(CDataExchange* pDX) {
    // Only the title is exchanged; the version text is written straight to the subclassed label.
    DDX_Text(pDX, 1006, m_strTitle);
}

// ---- Settings dialog

namespace {
const DialogTemplate& SettingsTemplate() {
    static const DialogTemplate t{135,
                                  "設定",
                                  {0, 0, 203, 175},
                                  "ＭＳ Ｐゴシック",
                                  9,
                                  {dlg::Static(-1, "ﾜｰｸ･ﾃﾞｨﾚｸﾄﾘの設定：", {18, 22, 100, 8}),
                                   dlg::Edit(1162, {18, 33, 122, 14}), dlg::ListBox(1164, {18, 52, 122, 66}),
                                   dlg::CheckBox(1163, "確認メッセージ出す", {17, 148, 100, 10}),
                                   dlg::Button(IDOK, "OK", {146, 7, 50, 14}).Default(),
                                   dlg::Button(IDCANCEL, "ｷｬﾝｾﾙ", {146, 24, 50, 14})}};
    return t;
}
} // namespace

// Either pointer may be null. The dialog then starts from its field defaults (an empty folder,
// confirm 0), and OnOK writes nothing back through that pointer.
CSettingsDlg::CSettingsDlg(CWnd* parent, int* confirm, std::string* workDir)
    : CDialog(SettingsTemplate(), parent), m_pConfirm(confirm), m_pWorkDir(workDir) {
    if (confirm)
        m_bConfirm = *confirm;
    if (workDir)
        m_strWorkDir = *workDir;
}

bool CSettingsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Each subfolder of the work folder is listed in brackets, e.g. a folder "data" as "[data]".
    // Plain files are passed over.
    if (auto* list = GetDlgItemAs<CListBox>(1164)) {
        std::error_code ec;
        // With ec the iterator does not throw. An empty, missing or unreadable folder leaves the
        // list empty.
        for (const auto& e : std::filesystem::directory_iterator(m_strWorkDir, ec)) {
            if (e.is_directory(ec))
                list->AddString("[" + e.path().filename().string() + "]");
        }
    }
    return true;
}

void CSettingsDlg::DoDataExchange(CDataExchange* pDX) {
    // The folder is kept whole (the design record's field keeps what fits): no length limit here.
    DDX_Text(pDX, 1162, m_strWorkDir);
    DDX_Check(pDX, 1163, m_bConfirm);
}

void CSettingsDlg::OnOK() {
    // UpdateData(true) pulls the controls into the fields. A failed exchange or an empty folder
    // returns with the dialog still open.
    if (!UpdateData(true) || m_strWorkDir.empty())
        return;
    std::error_code ec;
    // create_directory returns true only when it made the folder now. An existing folder, or one
    // it cannot make, gives false and skips the question.
    const bool created = std::filesystem::create_directory(m_strWorkDir, ec);
    if (created) {
        if (AfxMessageBox(m_strWorkDir + " ﾃﾞｨﾚｸﾄﾘ を作成します。よろしいですか？",
                          MB_YESNO | MB_ICONQUESTION) == IDNO) {
            // Answering No removes the folder just made, so a refused choice leaves nothing on
            // disk, and the dialog stays open.
            std::filesystem::remove(m_strWorkDir, ec);
            return;
        }
    }
    // A folder that can be neither made nor used is refused with the reason; the dialog stays.
    if (const std::string problem = WorkFolderProblem(m_strWorkDir); !problem.empty()) {
        AfxMessageBox(problem, MB_OK | MB_ICONWARNING);
        return;
    }
    // The caller's variables are written only after every check has passed, so a refused folder or
    // a cancelled dialog leaves them unchanged.
    if (m_pWorkDir)
        *m_pWorkDir = m_strWorkDir;
    if (m_pConfirm)
        *m_pConfirm = m_bConfirm;
    EndDialog(IDOK);
}

// ---- Bitmap button and coloured label

bool CImageButton::SetBitmap(int bitmap, int cx, int cy, COLORREF transparent, bool map) {
    (void)transparent;
    (void)map;
    // A non-positive id or size returns false and keeps the stored bitmap and size as they were.
    if (bitmap <= 0 || cx <= 0 || cy <= 0)
        return false;
    m_nBitmap = bitmap;
    m_cx = cx;
    m_cy = cy;
    return true;
}

void CColorLabel::SetText(COLORREF color, const std::string& text) {
    m_crText = color;
    // The cut is made in the CP932 bytes, where the byte limit applies, and the kept prefix is
    // turned back into UTF-8 for the window.
    const std::string cp = ToCp932(text);
    m_szText = ToUtf8(std::string_view(cp).substr(0, Cp932PrefixLength(cp, 49)));
    SetTextColor(color);
    SetWindowText(m_szText);
}

// ---- Start-up dialog

namespace {
const DialogTemplate& ProcessSelectTemplate() {
    static const DialogTemplate t{
        150,
        "処理の選択",
        {0, 0, 377, 372},
        "ＭＳ ゴシック",
        9,
        {dlg::Static(1189, "ゼコ", {35, 7, 200, 20}), dlg::Static(1020, "Version", {35, 30, 120, 10}),
         dlg::ListBox(1191, {16, 208, 342, 127}), dlg::Button(2, "選択ファイルを開く", {8, 348, 80, 14}),
         dlg::Button(1, "閉じる", {317, 348, 50, 14})}};
    return t;
}
} // namespace

CProcessSelectDlg::CProcessSelectDlg(CWnd* parent) : CDialog(ProcessSelectTemplate(), parent) {}

bool CProcessSelectDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CZekoApp* app = GetZekoApp();
    if (app) {
        const CRecentFileList& recent = app->RecentFiles();
        // Collection stops once kMaxEntries (50) entries are kept. Empty or missing recent entries
        // are skipped without counting, and paths and names are pushed together so their indices
        // match.
        for (int i = 0; i < recent.GetSize() && static_cast<int>(m_aRecentPath.size()) < kMaxEntries; ++i) {
            std::error_code ec;
            if (recent[i].empty() || !std::filesystem::exists(recent[i], ec))
                continue;
            m_aRecentPath.push_back(recent[i]);
            m_aRecentName.push_back(recent.GetDisplayName(i, app->Environment().currentDir().string()));
        }
    }
    std::error_code ec;
    // The sample folder is found by joining the program folder and kSampleFolderName as plain
    // strings. A missing folder sets ec and yields no samples.
    for (const auto& e : std::filesystem::directory_iterator(GetProgramFolder() + kSampleFolderName, ec)) {
        if (static_cast<int>(m_aSamplePath.size()) >= kMaxEntries)
            break;
        std::string ext = e.path().extension().string();
        // Only the exact spellings ".kui" and ".KUI" are taken; a mixed case such as ".Kui" is
        // not.
        if (ext == ".kui" || ext == ".KUI")
            m_aSamplePath.push_back(e.path().string());
    }
    // Only recent names are listed, numbered from 1, e.g. "1 a.KUI6". The sample paths are kept
    // only for OpenSelected.
    if (auto* list = GetDlgItemAs<CListBox>(1191)) {
        for (std::size_t i = 0; i < m_aRecentName.size(); ++i)
            list->AddString(Format("%zu %s", i + 1, m_aRecentName[i].c_str()));
    }
    return true;
}

bool CProcessSelectDlg::OpenSelected(int tab, int index) {
    // Any tab other than 1 selects the recent list.
    const std::vector<std::string>& paths = tab == 1 ? m_aSamplePath : m_aRecentPath;
    // An index outside the chosen list returns false without touching the app.
    if (index < 0 || index >= static_cast<int>(paths.size()))
        return false;
    CZekoApp* app = GetZekoApp();
    // When no app is reachable or the open fails, the dialog stays up so another entry can be
    // chosen.
    if (!app || !app->OpenDocumentFile(paths[static_cast<std::size_t>(index)]))
        return false;
    EndDialog(IDOK);
    return true;
}

} // namespace zeko
