// Starting the output tool: where it is looked for, the message when it is missing, and the
// argument list it receives (a report path with blanks stays one argument).
#include "report/output_tool_start.hpp"

#include "platform/headless.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace zeko {
namespace {

namespace fs = std::filesystem;

// Each test gets its own config folder under the temp directory. SetUp points XDG_CONFIG_HOME at
// m_root/config, so prindo.ini is read from m_root/config/zeko16. TearDown puts the variable back
// and deletes the tree.
class OutputToolStart : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps concurrent test processes apart; remove_all first clears anything
        // left behind by a crashed run with the same id.
        m_root = fs::temp_directory_path() / ("zeko_prindo_" + std::to_string(::getpid()));
        fs::remove_all(m_root);
        fs::create_directories(m_root / "config" / "zeko16");
        const char* old = std::getenv("XDG_CONFIG_HOME");
        // Kept as an optional so TearDown can tell an unset variable from an empty one, and unset
        // it again instead of leaving it empty.
        m_oldConfig = old ? std::optional<std::string>(old) : std::nullopt;
        ::setenv("XDG_CONFIG_HOME", (m_root / "config").c_str(), 1);
    }
    void TearDown() override {
        if (m_oldConfig)
            ::setenv("XDG_CONFIG_HOME", m_oldConfig->c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
        fs::remove_all(m_root);
    }

    void WriteIni(const std::string& text) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the code under test reads it.
        std::ofstream(m_root / "config" / "zeko16" / "prindo.ini") << text;
    }

    // An executable "prindo" in a folder whose name holds blanks.
    fs::path InstallTool() {
        // A blank and non-ASCII characters in the folder name show whether the tool path reaches
        // the started program as one argument.
        const fs::path folder = m_root / "出力 ツール";
        fs::create_directories(folder);
        const fs::path tool = folder / "prindo";
        std::ofstream(tool) << "#!/bin/sh\nexit 0\n";
        // Makes the script executable for its owner; permissions replaces the whole mode, so group
        // and others get nothing.
        fs::permissions(tool, fs::perms::owner_all);
        return folder;
    }

    HeadlessSession m_ui;
    fs::path m_root;
    std::optional<std::string> m_oldConfig;
};

TEST_F(OutputToolStart, MissingToolIsReportedAndNothingStarts) {
    const fs::path installed = InstallTool();
    const std::string inis[] = {
        "",                                                  // no prindo.ini at all
        "[Other]\nInstallPath=" + installed.string() + "\n", // no [Setup] section
        "[Setup]\nInstallPath=\n",                           // an empty InstallPath
        "[Setup]\nInstallPath=" + (m_root / "nowhere").string() + "\n",
    };
    for (const std::string& ini : inis) {
        // The ini is removed on each pass, so the empty entry really means no prindo.ini rather
        // than the previous pass's file.
        fs::remove(m_root / "config" / "zeko16" / "prindo.ini");
        if (!ini.empty())
            WriteIni(ini);
        // Records are cleared per pass so the count below covers only this pass's two calls.
        m_ui.services.ClearRecords();
        EXPECT_TRUE(FindOutputTool().empty()) << ini;
        StartOutputTool(1, "/tmp/KUIANTEI.PRN");
        StartOutputTool();
        ASSERT_EQ(m_ui.services.Messages().size(), 2u) << ini;
        EXPECT_EQ(m_ui.services.Messages()[0].text, "出力ツールがインストールされていません。");
        EXPECT_EQ(m_ui.services.Messages()[0].flags, static_cast<UINT>(MB_OK));
        EXPECT_TRUE(m_ui.services.ProgramsStarted().empty());
    }
}

TEST_F(OutputToolStart, StartedFromAnArgumentList) {
    const fs::path folder = InstallTool();
    WriteIni("[Setup]\nInstallPath=" + folder.string() + "\n");
    const std::string tool = (folder / "prindo").string();
    const std::string report = "/tmp/work dir/計算 1/KUIANTEI.PRN";
    // The first argument reaches the tool as its decimal text after the tool path, and the report
    // path with blanks stays one element; the call without arguments passes the tool path alone.
    StartOutputTool(1, report);
    StartOutputTool(0, report);
    StartOutputTool();
    const std::vector<std::vector<std::string>> expected = {{tool, "1", report}, {tool, "0", report}, {tool}};
    EXPECT_EQ(m_ui.services.ProgramsStarted(), expected);
    EXPECT_TRUE(m_ui.services.Messages().empty());
}

// A report of a saved design carries the design's path as a third argument; one of a design never
// saved carries none.
TEST_F(OutputToolStart, AReportOfASavedDesignNamesTheDesign) {
    const fs::path folder = InstallTool();
    WriteIni("[Setup]\nInstallPath=" + folder.string() + "\n");
    const std::string tool = (folder / "prindo").string();
    std::string design = "/home/設計 A/橋脚.KUI6";
    // The lambda holds design by reference, so clearing the string changes what the second start
    // sees; an empty path adds no third argument.
    OutputToolDesignSource() = [&design] { return design; };
    StartOutputTool(1, "/tmp/KUIANTEI.PRN");
    design.clear();
    StartOutputTool(1, "/tmp/KUIANTEI.PRN");
    // Reset so later tests do not call a lambda that refers to this test's local string.
    OutputToolDesignSource() = nullptr;
    const std::vector<std::vector<std::string>> expected = {
        {tool, "1", "/tmp/KUIANTEI.PRN", "/home/設計 A/橋脚.KUI6"}, {tool, "1", "/tmp/KUIANTEI.PRN"}};
    EXPECT_EQ(m_ui.services.ProgramsStarted(), expected);
}

} // namespace
} // namespace zeko
