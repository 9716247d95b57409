// Help pages, the manual, web pages, mail and the version check.
#include "shell/help.hpp"

#include "platform/profile.hpp"
#include "shell/shell_ids.hpp"
#include "shell/zeko_app.hpp"

#include <filesystem>

namespace zeko {

std::string HelpFolder() {
    // No separator is inserted, so the program folder string must already end with one for "help"
    // to become a subfolder.
    return GetProgramFolder() + "help";
}

void ShowHelpTopic(HelpTopicId topic) {
    GetServices().ShowHelp(HelpFolder(), topic);
}

int ShowHtmlHelp(const std::string& helpFile, int command, const char* data) {
    // A relative file is joined to the program folder. Only the file's parent folder reaches the
    // service, so its own name plays no part; the call always returns 1.
    std::filesystem::path file(helpFile);
    if (file.is_relative())
        file = std::filesystem::path(GetProgramFolder()) / file;
    const std::string root = file.parent_path().string();
    HelpTopicId topic = HelpTopicId::Contents;
    // The index and search commands ignore `data`; a null `data` or a page the topic table does
    // not know also falls back to the contents page.
    if (command != HH_DISPLAY_INDEX && command != HH_DISPLAY_SEARCH && data != nullptr)
        topic = FindHelpTopic(data).value_or(HelpTopicId::Contents);
    GetServices().ShowHelp(root, topic);
    return 1;
}

StartResult ShellOpen(const std::string& target) {
    // An empty target, or the bare "mailto:" that OnSendMail passes for an empty address, is
    // reported to the user instead of starting the opener, and gives NotFound.
    if (target.empty() || target == "mailto:") {
        AfxMessageBox(kAddressNotSet, MB_OK | MB_ICONEXCLAMATION);
        return StartResult::NotFound;
    }
    return GetServices().StartProgram({kDesktopOpener, target});
}

// ---- The application's help commands

void CZekoApp::OnManual() {
    ShellOpen(GetProgramFolder() + kManualFile);
}

// The manual is not part of this edition.
void CZekoApp::OnUpdateManual(CCmdUI* ui) {
    ui->Enable(false);
}

void CZekoApp::OnWebHistory() {
    ShellOpen(kWebHistoryUrl);
}
void CZekoApp::OnWebFaq() {
    ShellOpen(kWebFaqUrl);
}
void CZekoApp::OnWebDownload() {
    ShellOpen(kWebDownloadUrl);
}
void CZekoApp::OnWebHome() {
    ShellOpen(kWebHomeUrl);
}

void CZekoApp::OnSendMail() {
    const std::string address = kSupportMail;
    // An empty address stays empty rather than becoming "mailto:"; ShellOpen rejects both forms
    // the same way.
    ShellOpen(address.empty() ? std::string() : "mailto:" + address);
}

int CZekoApp::StartVersionCheck(const std::string& argument, long number) {
    // The install folder is read from key InstallPath of section Setup in QZRevoka.INI in the
    // config folder; without it nothing starts and 0 is returned.
    Profile settings(m_env.configDir / "QZRevoka.INI");
    std::string folder = settings.GetString("Setup", "InstallPath");
    if (folder.empty())
        return 0;
    const std::string program = (std::filesystem::path(folder) / "Revoka.EXE").string();
    // The number travels as the third argv item in decimal; 1 only when the service reports
    // Started, 0 for any other outcome.
    return GetServices().StartProgram({program, argument, std::to_string(number)}) == StartResult::Started
               ? 1
               : 0;
}

} // namespace zeko
