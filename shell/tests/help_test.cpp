// Help pages, web pages, mail, the manual and the program starts through the headless services,
// and the about box.
#include "shell/tests/shell_fixture.hpp"

#include "shell/help.hpp"
#include "shell/shell_ids.hpp"
#include "shell/side_dialogs.hpp"

#include <fstream>
#include <gtest/gtest.h>

namespace zeko::test {
namespace {

TEST(ShellHelp, TopicsOpenFromTheHelpFolderBesideTheProgram) {
    ShellRun run;
    CZekoApp& app = run.Start();
    CMainFrame& main = *app.GetMainFrame();
    // The help folder expected is bin/help under the run's root, beside the program file that Env
    // places at bin/zeko16.
    const std::string help = (run.root / "bin" / "help").string();
    main.SendMessage(WM_COMMAND, ID_HELP_FINDER);
    main.SendMessage(WM_COMMAND, ID_DEFAULT_HELP);
    main.SendMessage(WM_COMMAND, ID_HELP_KEY); // F1 in the main window does nothing
    user::HelpKey(main);                       // F1 passed up from a child window
    // Drains posted messages so whatever the commands above queued is recorded ahead of the direct
    // help calls below.
    PumpMessages();
    // The compiled-help name passed here is not what is recorded: every call records the help
    // folder beside the program, and only the topic decides the page.
    ShowHtmlHelp("help/ZEKO6.chm", HH_DISPLAY_SEARCH, nullptr);
    ShowHtmlHelp("help/ZEKO6.chm", HH_DISPLAY_TOPIC, "Html/安定計算/01 標題/0000.html");
    ShowHtmlHelp("help/ZEKO6.chm", HH_DISPLAY_TOPIC, "Html/安定計算/99 無い/0000.html");
    // The calculation bar's help button opens the pile-comparison topic.
    main.m_wndCalcBar.OnHelpButton();
    using P = std::pair<std::string, std::string>;
    const std::string top = HelpTopicPath(HelpTopicId::Contents);
    // Eight requests, seven entries: finder, default help, the child's F1 and the search each show
    // the contents; the ID_HELP_KEY sent to the main window adds none.
    EXPECT_EQ(run.ui.services.HelpShown(),
              (std::vector<P>{{help, top},
                              {help, top},
                              {help, top},
                              {help, top},
                              {help, HelpTopicPath(HelpTopicId::StabilityTitle)},
                              {help, top}, // a page the table does not know: the contents
                              {help, HelpTopicPath(HelpTopicId::PileComparison)}}));
}

TEST(ShellHelp, ProgramStartsAreArgvListsAndAMissingOneIsNamed) {
    ShellRun run;
    CZekoApp& app = run.Start();
    CMainFrame& main = *app.GetMainFrame();
    // Ends in a separator so each expected program path is this prefix plus the file name.
    const std::string bin = (run.root / "bin").string() + "/";
    auto& s = run.ui.services;

    main.m_wndCalcBar.OnPileSelection();
    // Only the next start fails: the pile-selection start already succeeded, so only the
    // comparison start leaves a message.
    s.NextStartResult(StartResult::NotFound);
    main.m_wndCalcBar.OnPileComparison();
    ASSERT_EQ(s.ProgramsStarted().size(), 2u);
    // Each program is started with its path and the fixed second argument, exactly as written.
    EXPECT_EQ(s.ProgramsStarted()[0], (std::vector<std::string>{bin + "Fundaro.exe", "dumy"}));
    EXPECT_EQ(s.ProgramsStarted()[1], (std::vector<std::string>{bin + "Polvane.exe", "dumy"}));
    ASSERT_EQ(s.Messages().size(), 1u);
    EXPECT_NE(s.LastMessage().find(bin + "Polvane.exe"), std::string::npos)
        << "the message names the program";

    // The maker's addresses are not set: a clear message, nothing started.
    s.ClearRecords();
    // Both commands end in the same not-set message, so two messages and no start are expected.
    app.OnWebHome();
    app.OnSendMail();
    EXPECT_TRUE(s.ProgramsStarted().empty());
    ASSERT_EQ(s.Messages().size(), 2u);
    EXPECT_EQ(s.LastMessage(), kAddressNotSet);
    // The desktop opener for a real target.
    s.ClearRecords();
    app.OnManual();
    EXPECT_EQ(s.ProgramsStarted().at(0), (std::vector<std::string>{kDesktopOpener, bin + kManualFile}));

    // The version check: nothing without its settings file, else its program with two arguments.
    s.ClearRecords();
    // Returns 0 and starts nothing while the settings file is missing from the run's config
    // folder.
    EXPECT_EQ(app.StartVersionCheck("zeko16", 600), 0);
    EXPECT_TRUE(s.ProgramsStarted().empty());
    // Written into the folder Env passes as configDir; its InstallPath becomes the folder of the
    // started program.
    std::ofstream(run.root / "config" / "QZRevoka.INI") << "[Setup]\nInstallPath=/opt/revoka\n";
    EXPECT_EQ(app.StartVersionCheck("zeko16", 600), 1);
    EXPECT_EQ(s.ProgramsStarted().at(0),
              (std::vector<std::string>{"/opt/revoka/Revoka.EXE", "zeko16", "600"}));
    // A failed start also returns 0, and the message names the program.
    s.NextStartResult(StartResult::NotFound);
    EXPECT_EQ(app.StartVersionCheck("zeko16", 600), 0);
    EXPECT_NE(s.LastMessage().find("Revoka.EXE"), std::string::npos);

    // The version label's install path.
    CVersionLabel label;
    // With the settings file found, the path is InstallPath joined with the name; with the file
    // missing, the name comes back unchanged.
    EXPECT_EQ(label.GetInstallPath("Revoka.EXE", "QZRevoka.INI"), "/opt/revoka/Revoka.EXE");
    EXPECT_EQ(label.GetInstallPath("zeko16", "missing.ini"), "zeko16");
}

TEST(ShellHelp, TheAboutBoxShowsTitleAndVersionWithoutPictures) {
    ShellRun run;
    CZekoApp& app = run.Start();
    bool looked = false;
    // The step runs while the modal about box is up; clicking OK ends it so the SendMessage below
    // returns.
    run.ui.services.Then([&] {
        CWnd& box = run.ui.driver.Window();
        EXPECT_EQ(box.GetWindowText(), "ﾊﾞｰｼﾞｮﾝ情報(Zeko)");
        EXPECT_EQ(run.ui.driver.Item(1006).GetWindowText(), "ゼコＳ（下部工・擁壁共通）");
        EXPECT_EQ(run.ui.driver.Item(1020).GetWindowText(), "6.00.00");
        // Each picture control is either absent or hidden.
        for (int id : {7003, 7004}) {
            CWnd* picture = box.GetDlgItem(id);
            EXPECT_TRUE(picture == nullptr || !picture->IsWindowVisible()) << id;
        }
        looked = true;
        run.ui.driver.Click(IDOK);
    });
    app.GetMainFrame()->SendMessage(WM_COMMAND, ID_APP_ABOUT);
    // Proves the step ran at all, since its checks would otherwise never execute.
    EXPECT_TRUE(looked);
    EXPECT_TRUE(run.ui.services.Problems().empty());
}

} // namespace
} // namespace zeko::test
