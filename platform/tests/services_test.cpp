// Services: the default button of unanswered message boxes, starting programs by argv list (a
// missing program is reported clearly, nothing goes through a shell), and the INI profile.
#include "platform/headless.hpp"
#include "platform/profile.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace zeko {
namespace {

// Each case pairs a flag set with the answer a box gets when nobody answers it. The last case
// names a third default button on a two-button OK/Cancel box and expects IDOK, so a default index
// beyond the box's buttons falls back to the first button.
TEST(MessageBoxDefaults, UnansweredBoxTakesItsDefaultButton) {
    struct Case {
        UINT flags;
        int answer;
    };
    for (Case c :
         {Case{MB_OK, IDOK}, Case{MB_YESNO | MB_ICONQUESTION, IDYES}, Case{MB_YESNO | MB_DEFBUTTON2, IDNO},
          Case{MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL}, Case{MB_OKCANCEL | MB_DEFBUTTON3, IDOK}}) {
        // Streaming c.flags puts the failing flag set into the failure message, so a broken case
        // can be told apart from the others.
        EXPECT_EQ(DefaultButtonAnswer(c.flags), c.answer) << c.flags;
    }
}

// The session records every box shown; AnswerNext queues an answer for the next box only.
TEST(HeadlessMessages, ScriptedAnswersAndRecords) {
    HeadlessSession ui;
    ui.services.SetAppName("ゼコ");
    ui.services.AnswerNext(IDNO);
    // Only this first box takes the queued IDNO and is marked scripted. The second box has no
    // answer left, so it takes its default IDOK and carries the name set by SetAppName as its
    // caption.
    EXPECT_EQ(AfxMessageBox("よろしいですか？", MB_YESNO), IDNO);
    EXPECT_EQ(AfxMessageBox("終わりました。"), IDOK);
    ASSERT_EQ(ui.services.Messages().size(), 2u);
    EXPECT_TRUE(ui.services.Messages()[0].scripted);
    EXPECT_FALSE(ui.services.Messages()[1].scripted);
    EXPECT_EQ(ui.services.Messages()[1].caption, "ゼコ");
}

// Each test gets a scratch directory named with the process id, so test processes running at once
// do not share one. SetUp creates it and TearDown removes it with everything in it.
class ProgramStart : public ::testing::Test {
  protected:
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zeko_start_" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

// The script writes each argument it receives on its own line into out. A shell would trim the
// blanks of " 0 ", split "a b", run the part after ";" and substitute "$(echo no)", so the file
// would then differ from the list.
TEST_F(ProgramStart, ArgumentsArriveAsGivenWithoutAShell) {
    std::filesystem::path out = dir / "args.txt";
    std::filesystem::path script = dir / "record.sh";
    {
        std::ofstream s(script);
        s << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" << out.string() << "\"\n";
    }
    // owner_all gives the owner read, write and execute, so the script can be run directly as
    // argv[0].
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    // Blanks, quotes and shell characters are plain argument text.
    std::vector<std::string> argv = {script.string(), " 0 ", "a b;rm -rf x", "$(echo no)", "杭.txt"};
    ASSERT_EQ(SpawnDetached(argv), StartResult::Started);
    // SpawnDetached does not wait for the child. The loop polls for the file up to 200 times at 10
    // ms, about two seconds, and the extra 50 ms lets the script finish writing after the
    // redirection has created the file.
    for (int i = 0; i < 200 && !std::filesystem::exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream in(out);
    std::vector<std::string> got;
    for (std::string line; std::getline(in, line);)
        got.push_back(line);
    // argv[0] is absent because "$@" holds only the arguments after it.
    EXPECT_EQ(got, (std::vector<std::string>{" 0 ", "a b;rm -rf x", "$(echo no)", "杭.txt"}));
}

TEST_F(ProgramStart, MissingProgramGivesAClearMessage) {
    std::string message;
    // A path that does not exist gives NotFound, and the message names the file; a bare name that
    // cannot be found gives NotFound as well.
    EXPECT_EQ(SpawnDetached({(dir / "Fundaro.exe").string(), "dumy"}, &message), StartResult::NotFound);
    EXPECT_NE(message.find("Fundaro.exe"), std::string::npos);
    EXPECT_EQ(SpawnDetached({"no-such-program-zeko16"}), StartResult::NotFound);

    HeadlessSession ui;
    // With StartForReal(true), StartProgram really tries the start. The missing file gives
    // NotFound and exactly one message, and the attempt is still recorded in ProgramsStarted with
    // its arguments.
    ui.services.StartForReal(true);
    EXPECT_EQ(ui.services.StartProgram({(dir / "Polvane.exe").string(), "dumy"}), StartResult::NotFound);
    ASSERT_EQ(ui.services.Messages().size(), 1u);
    EXPECT_NE(ui.services.LastMessage().find("見つかりません"), std::string::npos);
    EXPECT_EQ(ui.services.ProgramsStarted().back()[1], "dumy");
    // A note (where the program's file lies) follows the message on its own line.
    const std::string alone = ui.services.LastMessage();
    // The second argument is a note, which is added to the same message after a newline.
    ui.services.StartProgram({(dir / "Polvane.exe").string(), "dumy"}, "/tmp/w/excel.dat");
    EXPECT_EQ(ui.services.LastMessage(), alone + "\n/tmp/w/excel.dat");
}

// A help page goes to the desktop's opener as one argument, blanks and all; a missing page is
// named in the message and nothing starts.
TEST_F(ProgramStart, HelpPagesOpenThroughTheDesktopOpenerAndAMissingOneIsNamed) {
    // The page is written under dir at its topic's relative path, so the opener is given a file
    // that exists.
    const std::filesystem::path page = dir / HelpTopicPath(HelpTopicId::StabilityTitle);
    std::filesystem::create_directories(page.parent_path());
    std::ofstream(page) << "<html></html>";
    HeadlessSession ui;
    ui.services.ShowHelpPageWithOpener(dir.string(), HelpTopicId::StabilityTitle);
    // The opener is given the page's full path as a single argument, and no message is shown.
    EXPECT_EQ(ui.services.ProgramsStarted(),
              (std::vector<std::vector<std::string>>{{kDesktopOpener, page.string()}}));
    EXPECT_TRUE(ui.services.Messages().empty());

    // ClearRecords empties both the started programs and the messages, so each following check
    // sees only the next call.
    ui.services.ClearRecords();
    // The Contents page was never written, so nothing starts. The message is kHelpPageMissing
    // followed, on its own line, by the full path that was looked for.
    ui.services.ShowHelpPageWithOpener(dir.string(), HelpTopicId::Contents);
    EXPECT_TRUE(ui.services.ProgramsStarted().empty());
    EXPECT_EQ(ui.services.LastMessage(),
              std::string(kHelpPageMissing) + "\n" + (dir / HelpTopicPath(HelpTopicId::Contents)).string());

    // Without the opener, the message names the opener and the page the user can open by hand.
    ui.services.ClearRecords();
    // NextStartResult makes the next start report NotFound, as it would if the opener were absent.
    ui.services.NextStartResult(StartResult::NotFound);
    ui.services.ShowHelpPageWithOpener(dir.string(), HelpTopicId::StabilityTitle);
    ASSERT_EQ(ui.services.Messages().size(), 1u);
    EXPECT_NE(ui.services.LastMessage().find(kDesktopOpener), std::string::npos);
    EXPECT_NE(ui.services.LastMessage().find("ブラウザで開いてください：" + page.string()), std::string::npos)
        << ui.services.LastMessage();
}

TEST(ProfileText, ReadsSectionsAndKeysWithoutRegardToCase) {
    Profile p;
    // The text mixes a comment line, a CRLF ending, blanks around a key and a value, an empty
    // value and a line without '='. The lookups below use different letter case from the text.
    p.Parse(
        "; comment\n[Settings]\r\nCanselAlert=1\nWorkDir = /home/a/work \n[setup]\nInstallPath=\nstray line\n");
    EXPECT_EQ(p.GetInt("settings", "canselalert", 0), 1);
    EXPECT_EQ(p.GetString("Settings", "WorkDir"), "/home/a/work");
    // An empty value still counts as a present key, so the default "x" is not returned.
    EXPECT_EQ(p.GetString("Setup", "InstallPath", "x"), "");
    EXPECT_EQ(p.GetString("Setup", "Missing", "d"), "d");
    // WorkDir holds text rather than a number, so GetInt returns the default 7.
    EXPECT_EQ(p.GetInt("Settings", "WorkDir", 7), 7) << "no number: the default";
}

TEST(ProfileText, WrittenValuesSurviveASaveAndStayOnOneLine) {
    // Nothing in this test creates the per-process directory, so Profile or its Save has to create
    // it for the file to be read back.
    auto path = std::filesystem::temp_directory_path() / ("zeko_profile_" + std::to_string(::getpid())) /
                "zeko16.ini";
    {
        Profile p(path);
        p.WriteInt("Settings", "top", -1);
        // Written as is, the newline would end the line and "[Evil]" would open a section. On
        // reading back, the newline has become a blank and no Evil section exists.
        p.WriteString("Settings", "DataDir", "/データ/杭\n[Evil]");
        p.Save();
    }
    Profile q(path);
    EXPECT_EQ(q.GetInt("Settings", "top", 0), -1);
    EXPECT_EQ(q.GetString("Settings", "DataDir"), "/データ/杭 [Evil]");
    EXPECT_FALSE(q.HasKey("Evil", "x"));
    // This removes the per-process directory together with the file.
    std::filesystem::remove_all(path.parent_path());
}

} // namespace
} // namespace zeko
