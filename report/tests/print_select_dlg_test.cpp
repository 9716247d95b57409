// The print dialog on a stand-in view and stand-in result windows: the boxes it ticks, the joined
// print file byte for byte, the page breaks between calculations, its two refusals, a missing
// output tool, the hidden window it makes for a calculation without one, and report files that
// end without a line end or could not be written.
#include "report/print_select_dlg.hpp"

#include "platform/file.hpp"
#include "platform/headless.hpp"
#include "platform/text.hpp"
#include "record/design_record.hpp"
#include "record/work_folder.hpp"
#include "record/zeko_doc.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unistd.h>

namespace zeko {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps CR LF pairs as they are, so comparisons with expected text are byte for byte.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& p, const std::string& bytes) {
    // Binary mode so "\r\n" in the expected bytes is written unchanged, with no newline
    // translation.
    std::ofstream(p, std::ios::binary) << bytes;
}

// The print file's bytes of UTF-8 lines ending in "\n".
std::string Bytes(const std::string& utf8) {
    std::string out;
    // Converts first, then puts CR before each LF: "a\n" becomes "a\r\n". Scanning the CP932 bytes
    // for '\n' is sound because Shift_JIS trail bytes never take the LF value.
    for (char ch : ToCp932(utf8)) {
        if (ch == '\n')
            out += '\r';
        out += ch;
    }
    return out;
}

class FakeView;

// A result window: each item command writes its report file (CP932, CR LF) in the work folder,
// unless it has been told it cannot; 5010 closes it.
class FakeResultWindow : public CWnd {
  public:
    FakeResultWindow(fs::path report, std::string name)
        : m_report(std::move(report)), m_name(std::move(name)) {}

    // Every command id received, in order, including ids the window does not act on; tests compare
    // this with the commands the dialog should send.
    std::vector<int> commands;
    // When false, item commands are still recorded but nothing is written, so whatever report file
    // an earlier run left stays in place.
    bool canWrite = true;
    bool closed = false;
    // Only PrintCreateResultWindow sets this to false, which lets a test tell a window it made
    // from one the user opened.
    bool visible = true;
    std::string tail; // written after the last line (a report ending without a line end)

    // What the window writes for item command `id`.
    std::string ReportFor(int id) const {
        // The id goes into the text so each item's report is distinct in the joined file. For a
        // window named 安定, id 32907 gives "<INDENT NO=1>\r\n安定 32907\r\n" in CP932, then tail
        // unconverted.
        return Bytes("<INDENT NO=1>\n" + m_name + " " + std::to_string(id) + "\n") + tail;
    }

  protected:
    bool OnCommand(WPARAM wParam, LPARAM) override {
        // The command id sits in the low 16 bits of wParam.
        const int id = static_cast<int>(LOWORD(wParam));
        commands.push_back(id);
        // Only ids inside the item range write a report; the tests expect 32906, 32907 and 32908
        // here. Other ids, such as the close command, are only recorded.
        if (id >= ID_PRINT_JOIN_CONDITIONS && id <= ID_PRINT_JOIN_DETAILS && canWrite)
            WriteFile(m_report, ReportFor(id));
        // Once closed, the view's PrintResultWindow answers nullptr for this window.
        if (id == ID_RESULT_WINDOW_CLOSE)
            closed = true;
        // Every id counts as handled.
        return true;
    }

  private:
    fs::path m_report;
    std::string m_name;
};

// Answers the dialog's IPrintView queries from public fields the tests set. calcs says which
// calculations exist, windows which result windows are open, and fluvet is returned as is. Windows
// the dialog asks to create are logged in createdHidden and made through Open.
class FakeView : public IPrintView {
  public:
    std::unique_ptr<CDesignRecord> rec = CDesignRecord::Create();
    CZekoDoc doc;
    // operator[] in PrintHasCalc inserts false for a missing key, so any calculation a test does
    // not list counts as absent.
    std::map<PrintCalc, bool> calcs;
    // Non-owning pointers into owned; opening a calculation again repoints the entry while the
    // older window stays alive in owned.
    std::map<PrintCalc, FakeResultWindow*> windows;
    std::vector<std::unique_ptr<FakeResultWindow>> owned;
    std::vector<PrintCalc> createdHidden;
    int fluvet = 0;
    fs::path work;

    CWnd* PrintViewWindow() override { return nullptr; }
    CDocument* PrintDocument() override { return &doc; }
    CDesignRecord* PrintRecord() override { return rec.get(); }
    CAntei* PrintStabilityCalc() override { return nullptr; }
    int PrintFluvetStarted() const override { return fluvet; }
    // No command is ever reported enabled.
    bool PrintCalcEnabled(UINT) const override { return false; }
    bool PrintHasCalc(PrintCalc calc) override { return calcs[calc]; }
    CWnd* PrintResultWindow(PrintCalc calc) override {
        auto it = windows.find(calc);
        // A window marked closed reads as no window at all.
        return it == windows.end() || it->second->closed ? nullptr : it->second;
    }
    CWnd* PrintCreateResultWindow(PrintCalc calc) override {
        // Logged before opening, so a test can check which calculations needed a window made for
        // them.
        createdHidden.push_back(calc);
        FakeResultWindow* w = Open(calc);
        w->visible = false;
        return w;
    }
    // A result window the user opened.
    FakeResultWindow* Open(PrintCalc calc) {
        // Report file and window name for each calculation; files.at throws std::out_of_range for
        // any PrintCalc not listed.
        static const std::map<PrintCalc, std::pair<const char*, const char*>> files = {
            {PrintCalc::Bearing, {"KUISIJI.PRN", "支持力"}},
            {PrintCalc::Stability, {"KUIANTEI.PRN", "安定"}},
            {PrintCalc::Section, {"KUIDANMN.PRN", "断面"}},
            {PrintCalc::PileHead, {"KUIHED.PRN", "杭頭"}},
        };
        owned.push_back(
            std::make_unique<FakeResultWindow>(work / files.at(calc).first, files.at(calc).second));
        windows[calc] = owned.back().get();
        return owned.back().get();
    }
};

// SetUp isolates XDG_CONFIG_HOME as in the output tool tests. It also gives the record a work
// folder under m_root and a title with ASCII angle brackets.
class PrintSelect : public ::testing::Test {
  protected:
    void SetUp() override {
        m_root = fs::temp_directory_path() / ("zeko_print_" + std::to_string(::getpid()));
        fs::remove_all(m_root);
        fs::create_directories(m_root / "config" / "zeko16");
        const char* old = std::getenv("XDG_CONFIG_HOME");
        m_oldConfig = old ? std::optional<std::string>(old) : std::nullopt;
        ::setenv("XDG_CONFIG_HOME", (m_root / "config").c_str(), 1);
        m_view.work = m_root / "work";
        // The work folder is set with a trailing slash.
        SetWorkFolder(*m_view.rec, m_view.work.string() + "/");
        // TitleBlock expects these brackets as full-width ＜＞ in the print file, so the title
        // cannot be read as markup there.
        CopyToField(m_view.rec->m_szTitle, ToCp932("橋脚<P1>"));
    }
    void TearDown() override {
        if (m_oldConfig)
            ::setenv("XDG_CONFIG_HOME", m_oldConfig->c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
        fs::remove_all(m_root);
    }
    // An output tool where prindo.ini says it is.
    fs::path InstallTool() {
        const fs::path folder = m_root / "tool";
        fs::create_directories(folder);
        const fs::path tool = folder / "prindo";
        std::ofstream(tool) << "#!/bin/sh\nexit 0\n";
        fs::permissions(tool, fs::perms::owner_all);
        // Writes prindo.ini with a [Setup] section whose InstallPath is the tool folder.
        std::ofstream(m_root / "config" / "zeko16" / "prindo.ini")
            << "[Setup]\nInstallPath=" << folder.string() << "\n";
        return tool;
    }
    fs::path PrintPath() const { return m_view.work / "print.prn"; }
    // Every print file starts with the title line and an empty BR line, even when the dialog later
    // refuses.
    std::string TitleBlock() const { return Bytes("橋脚＜P1＞<BR>\n<BR>\n"); }
    std::string Heading(const char* name) const {
        // Each calculation's part opens with the indent reset to 0 and its name as a level 1 bold
        // heading.
        return Bytes(std::string("<INDENT NO=0>\n<OUTLINE,LEVEL=1>") + name + "</OUTLINE>\n<BR>\n");
    }

    // Runs the dialog with `steps` (clicks) done in it, then OK.
    intptr_t Run(CPrintSelectDlg& dlg, const std::vector<int>& clicks) {
        // Queued before DoModal; the step runs while the modal loop waits, so the clicks and OK
        // happen inside the running dialog. Later Then steps run in turn after each refusal.
        m_ui.services.Then([this, clicks] {
            for (int id : clicks)
                m_ui.driver.Click(id);
            m_ui.driver.Click(IDOK);
        });
        return dlg.DoModal();
    }

    HeadlessSession m_ui;
    fs::path m_root;
    std::optional<std::string> m_oldConfig;
    FakeView m_view;
};

// Each row sets which calculations exist and fluvet, then lists the boxes expected enabled and
// ticked: a listed box is enabled exactly when it is ticked. The dialog is created modeless so its
// state can be read without running it.
TEST_F(PrintSelect, BoxesFollowTheCalculationsTheViewHolds) {
    struct Row {
        const char* why;
        std::map<PrintCalc, bool> calcs;
        int fluvet;
        std::map<int, bool> ticked;
    } rows[] = {
        {"after a stability calculation",
         {{PrintCalc::Stability, true}},
         0,
         {{IDC_PRINT_CONDITIONS, true},
          {IDC_PRINT_RESULT_LIST, true},
          {IDC_PRINT_DETAILS, true},
          {IDC_PRINT_LIQUEFACTION, false},
          {IDC_PRINT_BEARING, false},
          {IDC_PRINT_STABILITY, true},
          {IDC_PRINT_SECTION, false},
          {IDC_PRINT_PILEHEAD, false}}},
        {"nothing calculated",
         {},
         0,
         {{IDC_PRINT_CONDITIONS, false},
          {IDC_PRINT_RESULT_LIST, false},
          {IDC_PRINT_DETAILS, false},
          {IDC_PRINT_STABILITY, false}}},
        {"only the liquefaction program",
         {},
         1,
         {{IDC_PRINT_CONDITIONS, true}, {IDC_PRINT_LIQUEFACTION, true}, {IDC_PRINT_STABILITY, false}}},
        {"section and pile head",
         {{PrintCalc::Section, true}, {PrintCalc::PileHead, true}},
         0,
         {{IDC_PRINT_DETAILS, true},
          {IDC_PRINT_SECTION, true},
          {IDC_PRINT_PILEHEAD, true},
          {IDC_PRINT_BEARING, false}}},
    };
    for (const Row& row : rows) {
        m_view.calcs = row.calcs;
        m_view.fluvet = row.fluvet;
        // The first constructor argument is what the tool later receives after its path: "0" in
        // the stability test built with 0, "1" in the section test built with 1.
        CPrintSelectDlg dlg(&m_view, 1, 1, 2);
        ASSERT_TRUE(dlg.Create(nullptr));
        for (const auto& [id, on] : row.ticked) {
            EXPECT_EQ(dlg.GetDlgItem(id)->IsWindowEnabled(), on) << row.why << " " << id;
            EXPECT_EQ(dlg.IsDlgButtonChecked(id), on ? 1 : 0) << row.why << " " << id;
        }
        EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_PRINT_PREVIEW), 1);
        EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_PRINT_PAPER), 0);
        EXPECT_TRUE(dlg.GetDlgItem(IDC_PRINT_NOTE)->HasTextColor());
        EXPECT_EQ(dlg.GetDlgItem(IDC_PRINT_NOTE)->GetTextColor(), RGB(255, 0, 0));
        // Destroyed so each row starts from a fresh dialog.
        dlg.DestroyWindow();
    }
}

// With all items ticked by default, the open window gets the three item commands in order. Its
// reports are joined with an <RP> line between them, and the tool is started once on the print
// file.
TEST_F(PrintSelect, StabilityWithAllItemsJoinsItsThreeReports) {
    const fs::path tool = InstallTool();
    m_view.calcs[PrintCalc::Stability] = true;
    FakeResultWindow* w = m_view.Open(PrintCalc::Stability);
    CPrintSelectDlg dlg(&m_view, 0, 1, 2);
    EXPECT_EQ(Run(dlg, {}), IDOK);

    EXPECT_EQ(w->commands, (std::vector<int>{32906, 32907, 32908}));
    const std::string expected = TitleBlock() + Heading("ゼコＳ") + w->ReportFor(32906) + Bytes("<RP>\n") +
                                 w->ReportFor(32907) + Bytes("<RP>\n") + w->ReportFor(32908);
    EXPECT_EQ(ReadFile(PrintPath()), expected);
    ASSERT_EQ(m_ui.services.ProgramsStarted().size(), 1u);
    EXPECT_EQ(m_ui.services.ProgramsStarted()[0],
              (std::vector<std::string>{tool.string(), "0", PrintPath().string()}));
    // A window the user opened is used as is: no close command and no hidden window.
    EXPECT_FALSE(w->closed); // the user's window stays
    EXPECT_TRUE(m_view.createdHidden.empty());
    EXPECT_TRUE(m_ui.services.Messages().empty());
}

TEST_F(PrintSelect, SectionAfterStabilityBeginsWithAPageBreak) {
    InstallTool();
    m_view.calcs[PrintCalc::Stability] = true;
    m_view.calcs[PrintCalc::Section] = true;
    FakeResultWindow* antei = m_view.Open(PrintCalc::Stability);
    FakeResultWindow* danmen = m_view.Open(PrintCalc::Section);
    CPrintSelectDlg dlg(&m_view, 1, 1, 6);
    // Both boxes start ticked, so these clicks untick them and leave only the result list, 32907,
    // for each calculation.
    EXPECT_EQ(Run(dlg, {IDC_PRINT_CONDITIONS, IDC_PRINT_DETAILS}), IDOK);
    // Two <RP> lines stand between the stability report and the section heading, so the section
    // part begins on a new page.
    const std::string expected = TitleBlock() + Heading("ゼコＳ") + antei->ReportFor(32907) +
                                 Bytes("<RP>\n") + Bytes("<RP>\n") + Heading("杭の断面計算") +
                                 danmen->ReportFor(32907);
    EXPECT_EQ(ReadFile(PrintPath()), expected);
    EXPECT_EQ(m_ui.services.ProgramsStarted()[0][1], "1");
}

TEST_F(PrintSelect, RefusalsKeepTheDialogOpenWithThePrintFileReplaced) {
    InstallTool();
    m_view.calcs[PrintCalc::Stability] = true;
    m_view.Open(PrintCalc::Stability);
    fs::create_directories(m_view.work);
    WriteFile(PrintPath(), "an older print file\r\n");
    CPrintSelectDlg dlg(&m_view, 0, 1, 2);
    // Unticking all three items, then OK, gives the first refusal.
    m_ui.services.Then([&] {
        for (int id : {IDC_PRINT_CONDITIONS, IDC_PRINT_RESULT_LIST, IDC_PRINT_DETAILS})
            m_ui.driver.Click(id);
        m_ui.driver.Click(IDOK);
    });
    m_ui.services.Then([&] {
        ASSERT_EQ(m_ui.services.Messages().size(), 1u);
        EXPECT_EQ(m_ui.services.Messages()[0].text, "印刷する種別が選択されていません。");
        EXPECT_EQ(m_ui.services.Messages()[0].caption, "出力警告");
        // The older print file was already replaced by the title block before the refusal.
        EXPECT_EQ(ReadFile(PrintPath()), TitleBlock());
        // Rewritten so the next assertion shows the second OK also replaces the file.
        WriteFile(PrintPath(), "an older print file\r\n");
        // Ticks details back and unticks stability, so items exist but no calculation is chosen;
        // this gives the second refusal.
        m_ui.driver.Click(IDC_PRINT_DETAILS);
        m_ui.driver.Click(IDC_PRINT_STABILITY);
        m_ui.driver.Click(IDOK);
    });
    m_ui.services.Then([&] {
        ASSERT_EQ(m_ui.services.Messages().size(), 2u);
        EXPECT_EQ(m_ui.services.Messages()[1].text, "印刷する項目が選択されていません。");
        EXPECT_EQ(m_ui.services.Messages()[1].caption, "出力警告");
        EXPECT_EQ(ReadFile(PrintPath()), TitleBlock());
        m_ui.driver.Click(IDCANCEL);
    });
    // Cancel after two refusals: no tool was ever started.
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(m_ui.services.ProgramsStarted().empty());
}

TEST_F(PrintSelect, AHiddenWindowIsMadeForACalculationWithoutOneAndClosedAfterTheStart) {
    InstallTool();
    // After a calculation through the automation interface: an object but no window.
    m_view.calcs[PrintCalc::Stability] = true;
    // The record's m_bLinked is checked below to end as 1, matching the document's.
    m_view.doc.m_bLinked = 1;
    CPrintSelectDlg dlg(&m_view, 1, 1, 2);
    EXPECT_EQ(Run(dlg, {IDC_PRINT_RESULT_LIST}), IDOK);
    ASSERT_EQ(m_view.createdHidden, std::vector<PrintCalc>{PrintCalc::Stability});
    // Unary plus promotes the field to int, so it compares and prints as a number.
    EXPECT_EQ(+m_view.rec->m_bLinked, 1);
    FakeResultWindow* w = m_view.windows[PrintCalc::Stability];
    EXPECT_FALSE(w->visible);
    // Result list unticked, so 32907 is skipped; the window the dialog made is closed after the
    // tool starts.
    EXPECT_EQ(w->commands, (std::vector<int>{32906, 32908, ID_RESULT_WINDOW_CLOSE}));
    EXPECT_TRUE(w->closed);
    EXPECT_EQ(m_ui.services.ProgramsStarted().size(), 1u);
}

// Without prindo.ini, OK shows the missing-tool message. The print file keeps the joined reports,
// and the window made for the calculation stays open.
TEST_F(PrintSelect, MissingOutputToolLeavesTheFileAndTheHiddenWindow) {
    m_view.calcs[PrintCalc::Stability] = true;
    CPrintSelectDlg dlg(&m_view, 1, 1, 2);
    m_ui.services.Then([&] { m_ui.driver.Click(IDOK); });
    m_ui.services.Then([&] {
        EXPECT_EQ(m_ui.services.LastMessage(), "出力ツールがインストールされていません。");
        m_ui.driver.Click(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    FakeResultWindow* w = m_view.windows[PrintCalc::Stability];
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->closed);
    EXPECT_NE(ReadFile(PrintPath()).find(w->ReportFor(32908)), std::string::npos);
    EXPECT_TRUE(m_ui.services.ProgramsStarted().empty());
}

TEST_F(PrintSelect, ReportsWithoutALastLineEndOrWithoutAReport) {
    InstallTool();
    m_view.calcs[PrintCalc::Stability] = true;
    FakeResultWindow* w = m_view.Open(PrintCalc::Stability);
    // The report ends in "<RP>" with no CR LF; the join must still add one so the next part starts
    // on its own line.
    w->tail = "<RP>"; // the result list ends with a page break without its line end
    CPrintSelectDlg first(&m_view, 0, 1, 2);
    EXPECT_EQ(Run(first, {IDC_PRINT_CONDITIONS, IDC_PRINT_DETAILS}), IDOK);
    // Only the result list is ticked; the trailing "\r\n" is what the join adds after the
    // unterminated last line.
    EXPECT_EQ(ReadFile(PrintPath()), TitleBlock() + Heading("ゼコＳ") + w->ReportFor(32907) + "\r\n");

    // A window that cannot write its report this time: the previous report is not taken for it,
    // and the join stops with the file it lacks named instead of printing without it.
    w->canWrite = false;
    CPrintSelectDlg second(&m_view, 0, 1, 2);
    // Cleared so LastMessage can only come from this run.
    m_ui.services.ClearRecords();
    m_ui.services.Then([&] {
        m_ui.driver.Click(IDC_PRINT_CONDITIONS);
        m_ui.driver.Click(IDC_PRINT_DETAILS);
        m_ui.driver.Click(IDOK);
    });
    m_ui.services.Then([&] {
        // rfind(..., 0) == 0 is a starts-with test; the cause number and text after "(" are not
        // fixed here.
        EXPECT_EQ(m_ui.services.LastMessage().rfind(
                      (m_view.work / "KUIANTEI.PRN").string() + " を読み込めません。(", 0),
                  0u);
        m_ui.driver.Click(IDCANCEL);
    });
    EXPECT_EQ(second.DoModal(), IDCANCEL);
    // The join stopped after the heading: nothing of the old report is in the file.
    EXPECT_EQ(ReadFile(PrintPath()), TitleBlock() + Heading("ゼコＳ"));
    EXPECT_TRUE(m_ui.services.ProgramsStarted().empty()) << "a join that stopped starts no tool";
}

TEST_F(PrintSelect, FileErrorsAreToldAndStartNothing) {
    InstallTool();
    m_view.calcs[PrintCalc::Stability] = true;
    m_view.Open(PrintCalc::Stability);
    struct Row {
        const char* why;
        std::function<void()> damage;
        std::string message; // the start of the one message
    } rows[] = {
        {"no work folder", [&] { SetWorkFolder(*m_view.rec, ""); }, NoWorkFolderText("print.prn")},
        {"a folder where the print file goes", [&] { fs::create_directories(PrintPath()); },
         PrintPath().string() + " を作成できません。("},
    };
    // Each row rebuilds an empty work folder and restores the record's work folder before applying
    // its damage, so the rows do not affect each other.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        fs::remove_all(m_view.work);
        fs::create_directories(m_view.work);
        SetWorkFolder(*m_view.rec, m_view.work.string() + "/");
        // Either the work folder becomes empty, or a directory takes the print file's place.
        row.damage();
        m_ui.services.ClearRecords();
        CPrintSelectDlg dlg(&m_view, 0, 1, 2);
        m_ui.services.Then([&] { m_ui.driver.Click(IDOK); });
        m_ui.services.Then([&] {
            ASSERT_EQ(m_ui.services.Messages().size(), 1u);
            EXPECT_EQ(m_ui.services.LastMessage().rfind(row.message, 0), 0u) << m_ui.services.LastMessage();
            m_ui.driver.Click(IDCANCEL);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_TRUE(m_ui.services.ProgramsStarted().empty());
    }
}

// Calls the two static helpers directly. Line ends are normalised to CR LF, a last line without
// its end gets one, long lines stay whole and an empty report adds nothing; failures return false
// with a message.
TEST_F(PrintSelect, AppendingCopiesLinesWhole) {
    fs::create_directories(m_view.work);
    const fs::path report = m_view.work / "r.prn";
    const fs::path print = m_view.work / "p.prn";
    // 3000 bytes on one line checks that a long line is copied in one piece, with no line end
    // inserted inside it.
    const std::string longLine(3000, 'x');
    struct Row {
        const char* why;
        std::string report;
        std::string appended;
    } rows[] = {
        {"CR LF lines", "a\r\nb\r\n", "a\r\nb\r\n"},
        {"a last line without its end", "a\r\n<RP>", "a\r\n<RP>\r\n"},
        {"LF lines get CR LF", "a\nb\n", "a\r\nb\r\n"},
        {"a line longer than any buffer", longLine + "\r\n", longLine + "\r\n"},
        {"an empty report", "", ""},
    };
    for (const Row& row : rows) {
        // Reset on each row so only the appended part differs from "head\r\n".
        WriteFile(print, "head\r\n");
        WriteFile(report, row.report);
        EXPECT_TRUE(CPrintSelectDlg::AppendReportFile(report.string(), print.string()));
        EXPECT_EQ(ReadFile(print), "head\r\n" + row.appended) << row.why;
    }
    EXPECT_TRUE(m_ui.services.Messages().empty());
    WriteFile(print, "head\r\n");
    // The message names the path, the cause number from FileCauseNumber, and a second line with
    // the reason.
    EXPECT_FALSE(CPrintSelectDlg::AppendReportFile((m_view.work / "missing.prn").string(), print.string()));
    EXPECT_EQ(m_ui.services.LastMessage(), (m_view.work / "missing.prn").string() + " を読み込めません。(" +
                                               std::to_string(FileCauseNumber(FileErrorCause::NotFound)) +
                                               ")\nファイルがありません");
    // A page break is appended as a whole "<RP>" line ending in CR LF.
    EXPECT_TRUE(CPrintSelectDlg::AppendPageBreak(print.string()));
    EXPECT_EQ(ReadFile(print), "head\r\n<RP>\r\n");
    // A print file that cannot be written (a folder in its place) is told too.
    fs::create_directories(m_view.work / "folder.prn");
    // A directory at the print path makes the append fail, and the message starts with the path
    // and the write error text.
    EXPECT_FALSE(CPrintSelectDlg::AppendPageBreak((m_view.work / "folder.prn").string()));
    EXPECT_EQ(
        m_ui.services.LastMessage().rfind((m_view.work / "folder.prn").string() + " に書き込めません。(", 0),
        0u);
}

} // namespace
} // namespace zeko
