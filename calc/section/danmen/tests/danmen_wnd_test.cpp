// The section result window and the road behind the view's section command, on a steel-pipe
// design with stability results: a stand-in view runs the road (a second run re-hosts, a failed
// one keeps the old object, so does one whose window cannot be made), the bar, the print commands
// with the report file and the output tool, the page and forwarded commands, re-hosting and
// refreshing, and the print dialog's hidden window on the view's section object.
#include "calc/section/danmen/danmen_wnd.hpp"

#include "calc/common/tests/result_window_fixture.hpp"
#include "calc/stress/dialogs/tests/stress_dialog_fixture.hpp"
#include "record/work_folder.hpp"
#include "record/zeko_doc.hpp"
#include "report/print_select_dlg.hpp"
#include "report/report_file.hpp"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

namespace zeko::test {
namespace {

namespace fs = std::filesystem;

// A view that records what the window asks of it, and runs the section road as the program's view
// would; it also stands for the view the print dialog reads.
class StandInView : public RecordingResultView, public IPrintView {
  public:
    explicit StandInView(CZekoDoc& doc) : RecordingResultView(&doc), m_doc(doc) {}
    ~StandInView() override {
        if (m_pDanmenWnd != nullptr)
            m_pDanmenWnd->DestroyWindow();
        delete m_pDanmenWnd;
        delete m_pDanmen;
    }

    bool Calculate() {
        return RunSectionCalculation({m_pDanmen, m_pDanmenWnd}, &m_frame, this, &m_doc, nullptr);
    }
    CDanmenWnd* Wnd() { return dynamic_cast<CDanmenWnd*>(m_pDanmenWnd); }

    // IPrintView: only the section calculation is held.
    CWnd* PrintViewWindow() override { return this; }
    CDocument* PrintDocument() override { return &m_doc; }
    CDesignRecord* PrintRecord() override { return m_doc.m_rec.get(); }
    CAntei* PrintStabilityCalc() override { return nullptr; }
    int PrintFluvetStarted() const override { return 0; }
    bool PrintCalcEnabled(UINT) const override { return false; }
    bool PrintHasCalc(PrintCalc calc) override { return calc == PrintCalc::Section && m_pDanmen != nullptr; }
    CWnd* PrintResultWindow(PrintCalc calc) override {
        return calc == PrintCalc::Section ? m_pDanmenWnd : nullptr;
    }
    CWnd* PrintCreateResultWindow(PrintCalc calc) override {
        if (calc != PrintCalc::Section || m_pDanmen == nullptr)
            return nullptr;
        auto wnd = std::make_unique<CDanmenWnd>(m_pDanmen, m_doc.m_rec.get());
        if (!wnd->Create(&m_frame, this, &m_doc, false))
            return nullptr;
        m_pDanmenWnd = wnd.release();
        return m_pDanmenWnd;
    }

    CDanmen* m_pDanmen = nullptr;
    CZekoFrameWnd* m_pDanmenWnd = nullptr;
    std::vector<std::pair<WPARAM, bool>> closeNotices; // id, and whether the section object lived

  private:
    void OnClosed(WPARAM id) override {
        closeNotices.push_back({id, m_pDanmen != nullptr});
        delete m_pDanmenWnd;
        m_pDanmenWnd = nullptr;
    }

    CZekoDoc& m_doc;
};

// A steel-pipe design with stability results as the document's design, in the folders of the
// test's own.
class DanmenWndTest : public ResultWindowTest {
  protected:
    DanmenWndTest() : ResultWindowTest("danmenwnd", kDanmenReportFile) {}
    void SetUp() override {
        ResultWindowTest::SetUp();
        std::swap(doc.m_rec, s.design.rec);
        SetWorkFolder(*doc.m_rec, WorkPath());
        doc.SetTitle("橋脚P1");
    }
    CDesignRecord* Rec() { return doc.m_rec.get(); }
    // Springs no engine can make: the road's Init then refuses.
    void BreakSprings() {
        Rec()->m_dInertia = 1e-30;
        for (int g = 0; g < 30; ++g)
            Rec()->m_aInertia[g] = 1e-30;
    }

    StressDesign s;
    CZekoDoc doc;
};

TEST_F(DanmenWndTest, TheRoadRehostsANewObjectAndAFailedRunKeepsTheOldOne) {
    StandInView view(doc);
    ASSERT_TRUE(view.Calculate()) << m_ui.services.LastMessage();
    CDanmenWnd* wnd = view.Wnd();
    ASSERT_NE(wnd, nullptr);
    CDanmen* first = view.m_pDanmen;
    EXPECT_EQ(wnd->Hosted(), first);
    EXPECT_TRUE(wnd->IsCreated());
    EXPECT_TRUE(view.activations.empty()) << "a new window is shown, not activated";
    std::weak_ptr<bool> firstAlive = first->AliveToken();

    // A second run: the same window hosts the new object, which is brought forward; the old goes.
    ASSERT_TRUE(view.Calculate());
    EXPECT_EQ(view.Wnd(), wnd);
    CDanmen* second = view.m_pDanmen;
    EXPECT_NE(second, first);
    EXPECT_EQ(wnd->Hosted(), second);
    EXPECT_TRUE(second->IsCreated());
    EXPECT_TRUE(firstAlive.expired());
    ASSERT_EQ(view.activations.size(), 1u);
    EXPECT_EQ(view.activations[0].first, reinterpret_cast<WPARAM>(static_cast<CWnd*>(wnd)));

    // A run whose preparation fails: the message, and the window keeps its object.
    BreakSprings();
    m_ui.services.ClearRecords();
    EXPECT_FALSE(view.Calculate());
    EXPECT_EQ(m_ui.services.LastMessage(), "計算エラーが発生しました。\n処理を中止します。");
    EXPECT_EQ(view.m_pDanmen, second);
    EXPECT_EQ(wnd->Hosted(), second);
    EXPECT_TRUE(second->IsCreated());
    wnd->SendMessage(WM_COMMAND, MAKEWPARAM(ID_DANMEN_SAVE, 0), 0); // still usable

    // Without a window the failed run leaves no object behind.
    wnd->SendMessage(WM_COMMAND, MAKEWPARAM(ID_DANMEN_CLOSE, 0), 0);
    ASSERT_EQ(view.m_pDanmenWnd, nullptr);
    EXPECT_EQ(view.m_pDanmen, second);
    EXPECT_FALSE(view.Calculate());
    EXPECT_EQ(view.m_pDanmen, nullptr);
}

// A window that cannot be made: the failure is shown, the new object goes and the view keeps the
// object it had; once windows can be made again the road works as before.
TEST_F(DanmenWndTest, AWindowThatCannotBeMadeIsReportedAndTheOldObjectKept) {
    StandInView view(doc);
    struct HookReset {
        ~HookReset() { SetFrameOpenedHook({}); }
    } reset;
    SetFrameOpenedHook([](CScrollFrameWnd& frame) { frame.DestroyWindow(); });
    EXPECT_FALSE(view.Calculate());
    EXPECT_EQ(m_ui.services.LastMessage(), kDanmenWindowError);
    EXPECT_EQ(view.m_pDanmen, nullptr) << "no object before, none after";
    EXPECT_EQ(view.m_pDanmenWnd, nullptr);

    SetFrameOpenedHook({});
    ASSERT_TRUE(view.Calculate());
    CDanmen* first = view.m_pDanmen;
    view.Wnd()->SendMessage(WM_COMMAND, MAKEWPARAM(ID_DANMEN_CLOSE, 0), 0);
    ASSERT_EQ(view.m_pDanmenWnd, nullptr);

    SetFrameOpenedHook([](CScrollFrameWnd& frame) { frame.DestroyWindow(); });
    m_ui.services.ClearRecords();
    EXPECT_FALSE(view.Calculate());
    EXPECT_EQ(m_ui.services.LastMessage(), kDanmenWindowError);
    EXPECT_EQ(view.m_pDanmen, first) << "the view keeps the object it had";
    EXPECT_EQ(view.m_pDanmenWnd, nullptr);

    SetFrameOpenedHook({});
    ASSERT_TRUE(view.Calculate());
    EXPECT_NE(view.m_pDanmen, nullptr);
    EXPECT_EQ(view.Wnd()->Hosted(), view.m_pDanmen);
}

TEST_F(DanmenWndTest, CaptionBarHelpAndClosing) {
    StandInView view(doc);
    ASSERT_TRUE(view.Calculate());
    CDanmenWnd& wnd = *view.Wnd();
    EXPECT_EQ(wnd.GetWindowText(), "杭の断面計算(橋脚P1)");
    EXPECT_STREQ(wnd.RuntimeClassName(), "CDanmenWnd");

    wnd.OnIdleUpdateCmdUI();
    for (int id : {5006, 5000, 5010, 5011}) {
        EXPECT_TRUE(wnd.m_wndBar.GetDlgItem(id)->IsWindowVisible()) << id;
        EXPECT_TRUE(wnd.m_wndBar.GetDlgItem(id)->IsWindowEnabled()) << id;
    }
    for (int id : {5001, 5002, 5003, 5004, 5005})
        EXPECT_FALSE(wnd.m_wndBar.GetDlgItem(id)->IsWindowVisible()) << id;

    // 印刷 opens the print dialog for the section; ヘルプ its page by the design's lengths.
    Rec()->m_nUnitSI = 1;
    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(ID_DANMEN_PRINT, 0), 0);
    ASSERT_EQ(view.printDialogs.size(), 1u);
    EXPECT_EQ(view.printDialogs[0], (std::array<int, 3>{1, 1, 4}));
    const struct {
        int lengthMode;
        HelpTopicId topic;
    } help[] = {{0, HelpTopicId::SectionResultWindow}, {1, HelpTopicId::SectionRebarAmount}};
    for (const auto& h : help) {
        Rec()->m_nLengthMode = static_cast<int16_t>(h.lengthMode);
        view.helpTopics.clear();
        wnd.SendMessage(WM_COMMAND, MAKEWPARAM(ID_DANMEN_HELP, 0), 0);
        EXPECT_EQ(view.helpTopics, std::vector<HelpTopicId>{h.topic}) << h.lengthMode;
    }
    Rec()->m_nLengthMode = 0;
    EXPECT_STREQ(HelpTopicPath(HelpTopicId::SectionRebarAmount),
                 "Html/計算結果/04 断面計算/鉄筋量/0000.html");
    EXPECT_STREQ(HelpTopicPath(HelpTopicId::SectionResultWindow),
                 "Html/計算結果/04 断面計算/計算結果画面/0000.html");

    // Focus: the view marks the section button and draws the section.
    wnd.SendMessage(WM_SETFOCUS, 0, 0);
    EXPECT_EQ(view.currentCalc, 6002);
    EXPECT_EQ(view.highlights.back(), 6002);

    // 終了 ends the dialog, clears the mark, tells the view; the object stays with the view.
    CDanmen* dialog = view.m_pDanmen;
    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(ID_DANMEN_CLOSE, 0), 0);
    EXPECT_EQ(view.highlights.back(), 0);
    ASSERT_EQ(view.closeNotices.size(), 1u);
    EXPECT_EQ(view.closeNotices[0], (std::pair<WPARAM, bool>{6002, true}));
    EXPECT_EQ(view.m_pDanmenWnd, nullptr);
    EXPECT_EQ(view.m_pDanmen, dialog);
    EXPECT_FALSE(dialog->IsCreated());

    // The close box does the same.
    ASSERT_TRUE(view.Calculate());
    view.Wnd()->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(view.closeNotices.size(), 2u);
    EXPECT_EQ(view.highlights.back(), 0);
    EXPECT_NE(view.m_pDanmen, nullptr);
}

TEST_F(DanmenWndTest, PrintCommandsWriteTheReportAndStartTheTool) {
    StandInView view(doc);
    ASSERT_TRUE(view.Calculate());
    CDanmenWnd& wnd = *view.Wnd();
    CDesignRecord* r = Rec();

    ExpectMissingToolNamed(wnd, 1165, *r);

    const std::string tool = InstallTool();
    const struct {
        UINT id;
        int mode, preview;
        bool starts;
    } cases[] = {
        {1165, 1, 0, true},   {1166, 2, 0, true},  {1167, 3, 0, true},   {1168, 1, 1, true},
        {1169, 2, 1, true},   {1170, 3, 1, true},  {32906, 4, 1, false}, {32907, 5, 1, false},
        {32908, 6, 1, false}, {32793, 6, 1, true}, {32794, 6, 1, true}, // the tool buttons keep the previous
                                                                        // mode
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        fs::remove(ReportPath());
        m_ui.services.ClearRecords();
        wnd.SendMessage(WM_COMMAND, MAKEWPARAM(c.id, 0), 0);
        // The report file is unbound on every path.
        ExpectReportWritten(*r, c.mode, c.preview);
        ExpectToolStarted(c.starts, tool, c.preview);
        EXPECT_TRUE(m_ui.services.Messages().empty());
    }
}

TEST_F(DanmenWndTest, PageCalculationAndForwardedCommandsGoToTheView) {
    StandInView view(doc);
    ASSERT_TRUE(view.Calculate());
    CDanmenWnd& wnd = *view.Wnd();
    const struct {
        UINT id;
        bool enabled;
        int page; // the start page when command 152 arrives; -1 unchanged
    } pages[] = {{154, true, 0},   {155, true, 1},   {159, true, 2},
                 {150, false, -1}, {156, false, -1}, {160, false, -1}};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.id);
        CCmdUI ui(p.id);
        wnd.OnUpdateInputCommand(&ui);
        EXPECT_EQ(ui.m_bEnabled, p.enabled);
        view.commands.clear();
        view.startPage = -1;
        if (!p.enabled)
            continue;
        wnd.SendMessage(WM_COMMAND, MAKEWPARAM(p.id, 0), 0);
        PumpMessages();
        EXPECT_EQ(view.commands, (std::vector<std::pair<UINT, int>>{{152, p.page}}));
    }
    view.commands.clear();
    for (UINT id : {6000u, 6003u, 49u, 210u})
        wnd.SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
    PumpMessages();
    EXPECT_EQ(view.commands,
              (std::vector<std::pair<UINT, int>>{{6000, -1}, {6003, -1}, {49, -1}, {210, -1}}));
}

TEST_F(DanmenWndTest, ReattachHostsASecondDialogAndRefreshFillsItsGrids) {
    StandInView view(doc);
    ASSERT_TRUE(view.Calculate());
    CDanmenWnd& wnd = *view.Wnd();
    CDanmen* first = view.m_pDanmen;
    auto second = std::make_unique<CDanmen>(Rec(), nullptr);
    ASSERT_EQ(second->Init(1, nullptr, Rec(), nullptr), 0);
    wnd.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(wnd.GetScrollPos(SB_VERT), 1);
    ASSERT_TRUE(wnd.Reattach(second.get(), Rec()));
    EXPECT_FALSE(first->IsCreated()) << "the previous dialog's window went first";
    EXPECT_TRUE(second->IsCreated());
    EXPECT_EQ(wnd.Hosted(), second.get());
    EXPECT_EQ(wnd.GetScrollPos(SB_VERT), 0);

    // Refresh fills the grids again from the design.
    second->m_gridCases.SetTextMatrix(2, 7, "x");
    wnd.Refresh();
    EXPECT_NE(second->m_gridCases.GetTextMatrix(2, 7), "x");
    EXPECT_FALSE(second->m_gridCases.GetTextMatrix(2, 7).empty());

    // The dialog deleted under the window: the window leaves it alone.
    wnd.Reattach(first, Rec());
    second.reset();
    wnd.Refresh();
    EXPECT_EQ(wnd.Hosted(), first);
}

// The print dialog on the view's section object without an open window: a hidden window writes
// the report into the joined file and is closed by the dialog; the object stays with the view.
TEST_F(DanmenWndTest, ThePrintDialogsHiddenWindowWritesTheSectionReport) {
    InstallTool();
    StandInView view(doc);
    ASSERT_TRUE(view.Calculate());
    view.Wnd()->SendMessage(WM_COMMAND, MAKEWPARAM(ID_DANMEN_CLOSE, 0), 0);
    ASSERT_EQ(view.m_pDanmenWnd, nullptr);
    CDanmen* dialog = view.m_pDanmen;
    ASSERT_NE(dialog, nullptr);

    CPrintSelectDlg dlg(&view, 1, 1, 4);
    m_ui.services.Then([this] { m_ui.driver.Click(IDOK); });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(view.m_pDanmenWnd, nullptr) << "the dialog closed the window it made";
    EXPECT_EQ(view.closeNotices.back(), (std::pair<WPARAM, bool>{6002, true}));
    EXPECT_EQ(view.m_pDanmen, dialog);
    EXPECT_TRUE(fs::exists(ReportPath()));
    ASSERT_EQ(m_ui.services.ProgramsStarted().size(), 1u) << "one start, for the joined file";
    EXPECT_EQ(ReportOf(*Rec()), nullptr);
}

} // namespace
} // namespace zeko::test
