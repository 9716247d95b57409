// The pile-head frame: the road that opens it, the kept session (taken back whole on Yes, left
// alone by an untouched session, replaced by a session with a check), the bar's enabling, the
// print commands with the report file and the output tool, the commands for the view, and the
// scroll ranges.
#include "calc/pilehead/kuihed_wnd.hpp"

#include "calc/common/tests/result_window_fixture.hpp"
#include "calc/pilehead/tests/kuihed_fixture.hpp"
#include "record/work_folder.hpp"
#include "report/report_file.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace zeko::test {
namespace {

namespace fs = std::filesystem;

// A view that records what the frame asks of it and opens the pile-head session as the program's
// view does: the object stays the view's after its frame has gone.
class StandInView : public RecordingResultView {
  public:
    explicit StandInView(CDesignRecord* record) : m_record(record) {}
    ~StandInView() override {
        if (session.frame != nullptr)
            session.frame->DestroyWindow();
        session.frame.reset();
        session.calc.reset();
    }

    bool Open(bool visible = true) {
        session = OpenKuiHedSession(nullptr, this, &doc, m_record, visible);
        return session.frame != nullptr;
    }
    CKuiHedWnd& Frame() { return *session.frame; }
    CKuiHed& Calc() { return *session.calc; }

    KuiHedSession session;
    std::vector<std::unique_ptr<CKuiHedWnd>> parked;
    std::vector<WPARAM> closeNotices;

  private:
    void OnClosed(WPARAM id) override {
        closeNotices.push_back(id);
        // The view forgets the frame (deleted later, outside its destruction); the object stays.
        parked.push_back(std::move(session.frame));
    }

    CDesignRecord* m_record;
};

class KuiHedWndTest : public ResultWindowTest {
  protected:
    KuiHedWndTest() : ResultWindowTest("kuihedwnd", kKuiHedReportFile) {}
    void SetUp() override {
        ResultWindowTest::SetUp();
        SetWorkFolder(*d.r, WorkPath());
    }
    // The first check with the largest axial forces chosen and saved, through the frame's bar.
    void CheckAndSave(StandInView& view) {
        m_ui.driver.SetWindow(&view.Calc());
        m_ui.driver.Click(IDC_KUIHED_AUTO1);
        view.Frame().SendMessage(WM_COMMAND, MAKEWPARAM(ID_KUIHED_SAVE, 0), 0);
    }

    HeadDesign d;
};

// A copy of the stored block for a comparison.
std::unique_ptr<KuiHedResults> Copy(const KuiHedResults& s) {
    auto c = std::make_unique<KuiHedResults>();
    std::memcpy(c.get(), &s, sizeof s);
    return c;
}

TEST_F(KuiHedWndTest, OpensThroughTheRoadAndTellsTheViewOnClose) {
    StandInView view(d.r);
    ASSERT_TRUE(view.Open()) << m_ui.services.LastMessage();
    CKuiHedWnd& wnd = view.Frame();
    EXPECT_EQ(wnd.GetWindowText(), "杭頭処理(橋脚P1)");
    EXPECT_STREQ(wnd.RuntimeClassName(), "CKuiHedWnd");
    EXPECT_EQ(wnd.Hosted(), &view.Calc());
    EXPECT_TRUE(view.Calc().IsShown());

    // The bar: steps by the check, the rest always.
    wnd.OnIdleUpdateCmdUI();
    auto enabled = [&](UINT id) { return wnd.m_wndBar.GetDlgItem(static_cast<int>(id))->IsWindowEnabled(); };
    EXPECT_EQ(view.Calc().m_nStep, 0);
    EXPECT_FALSE(enabled(ID_KUIHED_PREV));
    for (UINT id : {UINT{ID_KUIHED_NEXT}, UINT{ID_KUIHED_SAVE}, UINT{ID_KUIHED_DISCARD},
                    UINT{ID_KUIHED_PRINT}, UINT{ID_KUIHED_CLOSE}, UINT{ID_KUIHED_HELP}})
        EXPECT_TRUE(enabled(id)) << id;
    for (int i = 0; i < 4; ++i)
        user::Click(*wnd.m_wndBar.GetDlgItem(ID_KUIHED_NEXT));
    EXPECT_EQ(view.Calc().m_nStep, 4);
    wnd.OnIdleUpdateCmdUI();
    EXPECT_FALSE(enabled(ID_KUIHED_NEXT));
    EXPECT_TRUE(enabled(ID_KUIHED_PREV));
    d->m_bFootingChecks = 0;
    wnd.OnIdleUpdateCmdUI();
    EXPECT_FALSE(enabled(ID_KUIHED_PREV));

    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(ID_KUIHED_PRINT, 0), 0);
    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(ID_KUIHED_HELP, 0), 0);
    ASSERT_EQ(view.printDialogs.size(), 1u);
    EXPECT_EQ(view.printDialogs[0], (std::array<int, 3>{1, 1, 8}));
    EXPECT_EQ(view.helpTopics, std::vector<HelpTopicId>{HelpTopicId::PileHeadResultWindow});

    CKuiHed* calc = &view.Calc();
    user::Click(*wnd.m_wndBar.GetDlgItem(ID_KUIHED_CLOSE));
    EXPECT_EQ(view.closeNotices, std::vector<WPARAM>{6003});
    EXPECT_EQ(view.highlights.back(), 0);
    ASSERT_EQ(view.parked.size(), 1u);
    EXPECT_FALSE(view.parked[0]->IsCreated());
    EXPECT_EQ(view.session.calc.get(), calc);
}

// Close, reopen, Yes: every part the constructor takes back equals what was stored, the saved
// virtual values 23 to 29 included; the step starts anew.
TEST_F(KuiHedWndTest, TheKeptSessionComesBackWhole) {
    std::unique_ptr<KuiHedResults> before;
    {
        StandInView view(d.r);
        ASSERT_TRUE(view.Open());
        CheckAndSave(view);
        CKuiHed& k = view.Calc();
        ASSERT_EQ(k.m_nSavedCount[0], 3);
        for (int v = 23; v < 30; ++v)
            for (int r = 0; r < 3; ++r)
                k.m_dSavedVirtualValues[v][r] = 100.0 * v + r + 0.25;
        k.m_nStep = 3;
        std::memset(d->m_KuiHedResults.m_reserved1, 0x5A, 1000); // an older version's tail
        view.Frame().SendMessage(WM_COMMAND, MAKEWPARAM(ID_KUIHED_CLOSE, 0), 0);
        ASSERT_EQ(view.closeNotices.size(), 1u);
        EXPECT_TRUE(view.doc.IsModified());
        before = Copy(d->m_KuiHedResults);
    }
    const KuiHedResults& s = *before;
    EXPECT_EQ(int{s.m_bPresent}, 1);
    EXPECT_EQ(int{s.m_nStep}, 3);
    EXPECT_EQ(int{s.m_reserved1[999]}, 0x5A);
    double v23 = 0.0;
    std::memcpy(&v23, s.m_reserved2 + sizeof(double) * 1, sizeof v23); // value 23, row 1
    EXPECT_EQ(v23, 2301.25);

    m_ui.services.AnswerNext(IDYES);
    auto owner = std::make_unique<CKuiHed>(d.r);
    CKuiHed& again = *owner;
    ASSERT_TRUE(again.Restored());
    EXPECT_EQ(again.m_nStep, 0);
    EXPECT_EQ(again.m_dSavedVirtualValues[29][2], 2902.25);
    EXPECT_EQ(again.m_dSavedVirtualValues[23][1], 2301.25);
    auto after = Copy(s);
    StoreKuiHedResults(again, *after);
    after->m_nStep = s.m_nStep; // stored, never taken back
    EXPECT_EQ(std::memcmp(after.get(), &s, sizeof s), 0);
}

TEST_F(KuiHedWndTest, AnUntouchedSessionLeavesTheStoredBlock) {
    {
        StandInView view(d.r);
        ASSERT_TRUE(view.Open());
        CheckAndSave(view);
    }
    const auto stored = Copy(d->m_KuiHedResults);
    ASSERT_EQ(int{stored->m_nSavedCount[0]}, 3);

    // No, and closed without a check: the block stays as it was.
    {
        m_ui.services.AnswerNext(IDNO);
        StandInView view(d.r);
        ASSERT_TRUE(view.Open());
        EXPECT_FALSE(view.Calc().Restored());
        view.Frame().SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
        EXPECT_EQ(view.closeNotices.size(), 1u);
        EXPECT_FALSE(view.doc.IsModified());
    }
    EXPECT_EQ(std::memcmp(stored.get(), &d->m_KuiHedResults, sizeof *stored), 0);

    // No, and a check that produced rows: the new session replaces the block.
    {
        m_ui.services.AnswerNext(IDNO);
        StandInView view(d.r);
        ASSERT_TRUE(view.Open());
        m_ui.driver.SetWindow(&view.Calc());
        m_ui.driver.Click(IDC_KUIHED_AUTO1);
    }
    EXPECT_EQ(int{d->m_KuiHedResults.m_nSavedCount[0]}, 0);
    EXPECT_EQ(int{d->m_KuiHedResults.m_nCheckRows[0]}, 3);
}

TEST_F(KuiHedWndTest, PrintCommandsWriteTheReportAndStartTheTool) {
    StandInView view(d.r);
    ASSERT_TRUE(view.Open(false));
    CKuiHedWnd& wnd = view.Frame();
    CDesignRecord* r = d.r;

    ExpectMissingToolNamed(wnd, 1165, *r);

    const std::string tool = InstallTool();
    const struct {
        UINT id;
        int mode, preview;
        bool starts;
    } cases[] = {
        {1165, 1, 0, true},   {1166, 2, 0, true},  {1167, 3, 0, true},   {1168, 1, 1, true},
        {1169, 2, 1, true},   {1170, 3, 1, true},  {32906, 4, 1, false}, {32907, 5, 1, false},
        {32908, 6, 1, false}, {32793, 2, 1, true}, {32794, 2, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        fs::remove(ReportPath());
        m_ui.services.ClearRecords();
        if (c.id < 32793 || c.id > 32794) {
            r->m_nReportMode = 9;
            r->m_bPreview = 7;
        } else {
            r->m_nReportMode = 2; // the tool buttons keep what the record holds
            r->m_bPreview = 1;
        }
        wnd.SendMessage(WM_COMMAND, MAKEWPARAM(c.id, 0), 0);
        ExpectReportWritten(*r, c.mode, c.preview);
        ExpectToolStarted(c.starts, tool, c.preview);
    }
}

TEST_F(KuiHedWndTest, InputAndCalculationCommandsGoToTheView) {
    StandInView view(d.r);
    ASSERT_TRUE(view.Open());
    CKuiHedWnd& wnd = view.Frame();
    for (UINT id = 150; id <= 163; ++id) {
        const bool on = id == 154 || id == 163;
        EXPECT_EQ(wnd.IsCommandEnabled(id), on) << id;
        if (!on)
            continue;
        view.commands.clear();
        wnd.SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
        PumpMessages();
        ASSERT_EQ(view.commands.size(), 1u);
        EXPECT_EQ(view.commands[0], (std::pair<UINT, int>{153, id == 154 ? 0 : 1}));
    }
    for (UINT id : {6000u, 6003u, 49u, 210u}) {
        view.commands.clear();
        wnd.SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
        PumpMessages();
        ASSERT_EQ(view.commands.size(), 1u) << id;
        EXPECT_EQ(view.commands[0].first, id);
    }
}

// A 40-pixel font and a dialog 800 pixels high give the vertical range 0..19.
TEST_F(KuiHedWndTest, ScrollRangesFollowTheDialogFont) {
    const FrameMetrics old = GetFrameMetrics();
    FrameMetrics m = old;
    m.fontHeight = 40;
    m.dialogUnitY = 800.0 / KuiHedTemplate().size.h;
    SetFrameMetrics(m);
    OpenHead o(d.r, false);
    CKuiHedWnd wnd(o.k.get(), d.r);
    ASSERT_TRUE(wnd.Create(nullptr, nullptr, nullptr, false));
    EXPECT_EQ(wnd.m_rcDialog.h, 800);
    int min = -1, max = -1;
    wnd.GetScrollRange(SB_VERT, &min, &max);
    EXPECT_EQ(min, 0);
    EXPECT_EQ(max, 19);
    wnd.GetScrollRange(SB_HORZ, &min, &max);
    EXPECT_EQ(max, wnd.m_rcDialog.w / 40 - 1);
    wnd.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), 0);
    EXPECT_EQ(wnd.GetScrollPos(SB_VERT), 19);
    EXPECT_EQ(wnd.ChildOffset(*o.k).y, -19 * 40);
    wnd.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
    EXPECT_EQ(wnd.ChildOffset(wnd.m_wndBar).x, -18);
    wnd.DestroyWindow();
    SetFrameMetrics(old);
}

} // namespace
} // namespace zeko::test
