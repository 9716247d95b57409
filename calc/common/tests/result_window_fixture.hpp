// What the tests of the result windows share: a view that records what a result window asks of it
// and the commands it posts there, and a fixture with a work folder and a configuration folder of
// the test's own (no installed output tool is seen unless the test installs one).
#pragma once

#include "calc/common/result_frame.hpp"
#include "platform/headless.hpp"
#include "record/design_record.hpp"
#include "report/report_file.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace zeko::test {

// A view that implements what a result window asks of it and records it. The input-page
// commands (150-165), the calculations (6000-6005), closing all result windows (49) and 210 are
// recorded with the start page they found; a test's view says what the closing notice does.
class RecordingResultView : public CView, public IResultWindowView {
  public:
    // The view of `shown`, or of its own document titled "橋脚P1", in a frame of its own.
    explicit RecordingResultView(CDocument* shown = nullptr) {
        doc.SetTitle("橋脚P1");
        SetDocument(shown != nullptr ? shown : &doc);
        m_frame.AttachChild(*this);
    }
    // A test's view destroys its windows and deletes its objects first.
    ~RecordingResultView() override { SetDocument(nullptr); }

    const MessageMap* GetMessageMap() const override { return ClassMessageMap(); }
    static const MessageMap* ClassMessageMap() {
        static const MessageMap map = MessageMapBuilder<RecordingResultView>(CView::ClassMessageMap())
                                          .CommandRange(150, 165, &RecordingResultView::OnCommand)
                                          .CommandRange(6000, 6005, &RecordingResultView::OnCommand)
                                          .CommandRange(49, 49, &RecordingResultView::OnCommand)
                                          .CommandRange(210, 210, &RecordingResultView::OnCommand)
                                          .Message(WM_RESULT_WINDOW_CLOSED, &RecordingResultView::OnNotice)
                                          .Build();
        return &map;
    }

    void SetStartPage(int page) override { startPage = page; }
    void OnUpdateCalc(CCmdUI* ui) override { ui->Enable(true); }
    void OnUpdateToolbarCmds(CCmdUI* ui) override { ui->Enable(toolButtonsEnabled); }
    void HighlightCalcButton(UINT id) override { highlights.push_back(static_cast<int>(id)); }
    void RefreshPageBar(void* frame) override { pageBarRefreshedFor = frame; }
    void SetCurrentCalc(int id) override { currentCalc = id; }
    void RunPrintDialog(int kind, int unitSI, int bits) override {
        printDialogs.push_back({kind, unitSI, bits});
    }
    void ShowHelpTopic(HelpTopicId topic) override { helpTopics.push_back(topic); }

    CDocument doc;
    std::vector<std::pair<UINT, int>> commands; // id and the start page when it arrived
    int startPage = -1;
    bool toolButtonsEnabled = true;
    std::vector<int> highlights;
    void* pageBarRefreshedFor = nullptr;
    int currentCalc = 0;
    std::vector<std::array<int, 3>> printDialogs;
    std::vector<HelpTopicId> helpTopics;
    std::vector<std::pair<WPARAM, LPARAM>> activations; // WM_MDIACTIVATE heard by the frame

  protected:
    // The closing notice of the result window of calculation `id`.
    virtual void OnClosed(WPARAM id) = 0;

    // The view's frame: it records the activations of result windows sent to it.
    class Frame : public CFrameWnd {
      public:
        explicit Frame(RecordingResultView& v) : m_v(v) {}
        const MessageMap* GetMessageMap() const override {
            static const MessageMap map = MessageMapBuilder<Frame>(CFrameWnd::ClassMessageMap())
                                              .Message(WM_MDIACTIVATE, &Frame::OnActivate)
                                              .Build();
            return &map;
        }

      private:
        LRESULT OnActivate(WPARAM w, LPARAM l) {
            m_v.activations.push_back({w, l});
            return 0;
        }
        RecordingResultView& m_v;
    };
    Frame m_frame{*this};

  private:
    void OnCommand(UINT id) { commands.push_back({id, startPage}); }
    LRESULT OnNotice(WPARAM id, LPARAM) {
        OnClosed(id);
        return 0;
    }
};

// The folders: "<temp>/zeko_<name>_<pid>" with work/ and config/zeko16/, the configuration
// folder pointed there for the test and given back after it. A test's SetUp calls this one first,
// then makes WorkPath() its design's work folder.
class ResultWindowTest : public ::testing::Test {
  protected:
    // `name` names the test's folder, `reportFile` the report the window's print commands write.
    ResultWindowTest(const char* name, const char* reportFile) : m_name(name), m_reportFile(reportFile) {}

    void SetUp() override {
        m_root =
            std::filesystem::temp_directory_path() / ("zeko_" + m_name + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root / "config" / "zeko16");
        std::filesystem::create_directories(m_root / "work");
        const char* old = std::getenv("XDG_CONFIG_HOME");
        m_oldConfig = old ? std::optional<std::string>(old) : std::nullopt;
        ::setenv("XDG_CONFIG_HOME", (m_root / "config").c_str(), 1);
    }
    void TearDown() override {
        if (m_oldConfig)
            ::setenv("XDG_CONFIG_HOME", m_oldConfig->c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
        std::filesystem::remove_all(m_root);
    }

    // The work folder, ending in '/'.
    std::string WorkPath() const { return (m_root / "work").string() + "/"; }
    // A fake output tool, found through prindo.ini; returns its path.
    std::string InstallTool() {
        const std::filesystem::path tool = m_root / "tool" / "prindo";
        std::filesystem::create_directories(tool.parent_path());
        std::ofstream(tool) << "#!/bin/sh\nexit 0\n";
        std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
        std::ofstream(m_root / "config" / "zeko16" / "prindo.ini")
            << "[Setup]\nInstallPath=" << tool.parent_path().string() << "\n";
        return tool.string();
    }
    std::string ReportPath() const { return (m_root / "work" / m_reportFile).string(); }
    // After a print command: the record holds `mode` and `preview`, and the report was written
    // and is no longer the record's report.
    void ExpectReportWritten(const CDesignRecord& r, int mode, int preview) const {
        const int heldMode = r.m_nReportMode; // packed fields: read by value
        const int heldPreview = r.m_bPreview;
        EXPECT_EQ(heldMode, mode);
        EXPECT_EQ(heldPreview, preview);
        EXPECT_TRUE(std::filesystem::exists(ReportPath()));
        EXPECT_EQ(ReportOf(r), nullptr);
    }
    // ... and the output tool `tool` was started once on it with `preview` when `starts`, else
    // nothing was started.
    void ExpectToolStarted(bool starts, const std::string& tool, int preview) {
        const auto& started = m_ui.services.ProgramsStarted();
        if (!starts) {
            EXPECT_TRUE(started.empty());
            return;
        }
        ASSERT_EQ(started.size(), 1u);
        EXPECT_EQ(started[0], (std::vector<std::string>{tool, std::to_string(preview), ReportPath()}));
    }
    // Print command `id` without the tool: the report is written, the tool named missing.
    void ExpectMissingToolNamed(CWnd& wnd, UINT id, const CDesignRecord& r) {
        m_ui.services.ClearRecords();
        wnd.SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
        EXPECT_EQ(m_ui.services.LastMessage(), "出力ツールがインストールされていません。");
        EXPECT_TRUE(std::filesystem::exists(ReportPath()));
        EXPECT_EQ(ReportOf(r), nullptr);
    }
    std::string ReportText() const {
        std::ifstream in(ReportPath(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    HeadlessSession m_ui;
    std::filesystem::path m_root;
    std::optional<std::string> m_oldConfig;

  private:
    std::string m_name;
    std::string m_reportFile;
};

} // namespace zeko::test
