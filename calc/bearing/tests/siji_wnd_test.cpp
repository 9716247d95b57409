// The bearing result window: a stand-in view computes the hand design and shows it; the print
// commands with the report file and the output tool; the input commands and their start pages;
// closing, which tells the view and leaves the calculation object alive; and the document an edit
// in the dialog marks modified.
#include "calc/bearing/siji_wnd.hpp"

#include "calc/bearing/tests/bearing_fixture.hpp"
#include "calc/common/tests/result_window_fixture.hpp"
#include "record/work_folder.hpp"
#include "report/report_file.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace zeko::test {
namespace {

namespace fs = std::filesystem;

// A view that records what the window asks of it, and runs the bearing calculation as the
// program's view would: the object lives until a new one is hosted.
class StandInView : public RecordingResultView {
  public:
    explicit StandInView(CDesignRecord* record) : m_record(record) {}
    ~StandInView() override {
        if (m_pSijiWnd != nullptr)
            m_pSijiWnd->DestroyWindow();
        delete m_pSijiWnd;
        delete m_pSiji;
    }

    // The bearing calculation shown in the window (visible or not); true when it ran.
    bool Calculate(bool visible = true) {
        std::unique_ptr<CSiji> fresh(make(m_record));
        if (fresh->Run(1, this, m_record) != 0)
            return false;
        CSiji* previous = m_pSiji;
        m_pSiji = fresh.release();
        if (m_pSijiWnd == nullptr) {
            m_pSijiWnd = new CSijiWnd(m_pSiji, m_record);
            if (!m_pSijiWnd->Create(nullptr, this, &doc, visible)) {
                delete m_pSijiWnd;
                m_pSijiWnd = nullptr;
            }
        } else {
            m_pSijiWnd->Attach(m_pSiji, m_record);
        }
        delete previous;
        return m_pSijiWnd != nullptr;
    }

    std::function<CSiji*(CDesignRecord*)> make = [](CDesignRecord* r) { return new CSiji(r); };
    CSiji* m_pSiji = nullptr;
    CSijiWnd* m_pSijiWnd = nullptr;
    std::vector<std::pair<WPARAM, int>> closeNotices;

  private:
    void OnClosed(WPARAM id) override {
        closeNotices.push_back({id, m_pSiji != nullptr ? 1 : 0});
        delete m_pSijiWnd;
        m_pSijiWnd = nullptr;
    }

    CDesignRecord* m_record;
};

// The hand design in the folders of the test's own.
class SijiWndTest : public ResultWindowTest {
  protected:
    SijiWndTest() : ResultWindowTest("sijiwnd", kSijiReportFile) {}
    void SetUp() override {
        ResultWindowTest::SetUp();
        SetWorkFolder(*d.rec, WorkPath());
        d->m_nSijiStatus = 0x08;
        d.FillGroups(1);
    }

    Bearing d;
};

// The design computed and shown; an edit recalculates, and marks the document modified.
TEST_F(SijiWndTest, ShowsTheCalculationAndAnEditMarksTheDocument) {
    StandInView view(d.rec.get());
    ASSERT_TRUE(view.Calculate()) << m_ui.services.LastMessage();
    CSijiWnd& wnd = *view.m_pSijiWnd;
    EXPECT_EQ(wnd.GetWindowText(), "杭の支持力計算(橋脚P1)");
    EXPECT_STREQ(wnd.RuntimeClassName(), "CSijiWnd");
    EXPECT_EQ(wnd.Hosted(), view.m_pSiji);
    EXPECT_EQ(view.m_pSiji->GetDlgItemText(IDC_SIJI_RA_NORMAL), "604.6");
    EXPECT_FALSE(view.doc.IsModified());
    m_ui.driver.SetWindow(view.m_pSiji);
    ASSERT_TRUE(m_ui.driver.EditCell(IDC_SIJI_GRID, 2, 3, "20"));
    EXPECT_GT(+d->m_aGroupRaNormal[0], 646.0);
    EXPECT_TRUE(view.doc.IsModified());

    // The bar: 印刷 opens the print dialog for the bearing results, ヘルプ its page.
    wnd.OnIdleUpdateCmdUI();
    for (int id :
         {static_cast<int>(ID_SIJI_PRINT), static_cast<int>(ID_SIJI_CLOSE), static_cast<int>(ID_SIJI_HELP)})
        EXPECT_TRUE(wnd.m_wndBar.GetDlgItem(static_cast<int>(id))->IsWindowEnabled()) << id;
    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(ID_SIJI_PRINT, 0), 0);
    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(ID_SIJI_HELP, 0), 0);
    ASSERT_EQ(view.printDialogs.size(), 1u);
    EXPECT_EQ(view.printDialogs[0], (std::array<int, 3>{1, 1, 1}));
    EXPECT_EQ(view.helpTopics, std::vector<HelpTopicId>{HelpTopicId::BearingResultWindow});
}

TEST_F(SijiWndTest, PrintCommandsWriteTheReportAndStartTheTool) {
    StandInView view(d.rec.get());
    ASSERT_TRUE(view.Calculate(false)) << m_ui.services.LastMessage();
    CSijiWnd& wnd = *view.m_pSijiWnd;
    CDesignRecord* r = d.rec.get();

    ExpectMissingToolNamed(wnd, 1165, *r);

    const std::string tool = InstallTool();
    const struct {
        UINT id;
        int mode, preview;
        bool starts;
    } cases[] = {
        {1165, 1, 0, true},   {1166, 2, 0, true},   {1167, 3, 0, true},
        {1168, 1, 1, true},   {1169, 2, 1, true},   {1170, 3, 1, true},
        {32906, 4, 1, false}, {32907, 5, 1, false}, {32908, 6, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        fs::remove(ReportPath());
        m_ui.services.ClearRecords();
        r->m_nReportMode = 9;
        r->m_bPreview = 7;
        wnd.SendMessage(WM_COMMAND, MAKEWPARAM(c.id, 0), 0);
        ExpectReportWritten(*r, c.mode, c.preview);
        ExpectToolStarted(c.starts, tool, c.preview);
    }
}

TEST_F(SijiWndTest, InputCommandsSetTheStartPageThenOpenTheSheet) {
    StandInView view(d.rec.get());
    ASSERT_TRUE(view.Calculate()) << m_ui.services.LastMessage();
    CSijiWnd& wnd = *view.m_pSijiWnd;
    CDesignRecord* r = d.rec.get();
    const struct {
        UINT id;
        int negFriction, type;
        int page; // -1: not enabled
    } cases[] = {
        {150, 1, 1, -1}, {153, 1, 1, -1}, {154, 1, 1, 3},  {155, 1, 1, 5}, {156, 1, 1, 6},
        {157, 1, 1, -1}, {157, 2, 1, 7},  {158, 1, 3, 7},  {158, 2, 1, 8}, {158, 2, 3, 9},
        {158, 2, 2, 9},  {159, 1, 1, -1}, {163, 1, 1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " " + std::to_string(c.negFriction) + " " +
                     std::to_string(c.type));
        r->m_nNegFriction = static_cast<int16_t>(c.negFriction);
        r->m_nNegFrictionType = static_cast<int16_t>(c.type);
        EXPECT_EQ(wnd.IsCommandEnabled(c.id), c.page >= 0);
        if (c.page < 0)
            continue;
        view.commands.clear();
        view.startPage = -1;
        wnd.SendMessage(WM_COMMAND, MAKEWPARAM(c.id, 0), 0);
        PumpMessages();
        ASSERT_EQ(view.commands.size(), 1u);
        EXPECT_EQ(view.commands[0], (std::pair<UINT, int>{150, c.page}));
    }
    // Calculation and window commands go to the view as they are.
    for (UINT id : {6000u, 6003u, 6005u, 49u, 210u}) {
        view.commands.clear();
        wnd.SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
        PumpMessages();
        ASSERT_EQ(view.commands.size(), 1u) << id;
        EXPECT_EQ(view.commands[0].first, id);
    }
}

// A calculation object that counts the closing commands its dialog receives.
struct CountingSiji : CSiji {
    using CSiji::CSiji;
    void OnCancel() override {
        ++cancels;
        CSiji::OnCancel();
    }
    int cancels = 0;
};

// 終了 closes the dialog first, then the window, and the view hears of it with 6000; the
// calculation object stays the view's and can be shown again.
TEST_F(SijiWndTest, CloseTellsTheViewAndKeepsTheObject) {
    StandInView view(d.rec.get());
    view.make = [](CDesignRecord* r) { return new CountingSiji(r); };
    ASSERT_TRUE(view.Calculate()) << m_ui.services.LastMessage();
    auto* siji = static_cast<CountingSiji*>(view.m_pSiji);
    EXPECT_TRUE(siji->IsShown());
    user::Click(*view.m_pSijiWnd->m_wndBar.GetDlgItem(static_cast<int>(ID_SIJI_CLOSE)));
    EXPECT_EQ(siji->cancels, 1);
    EXPECT_EQ(view.m_pSijiWnd, nullptr);
    ASSERT_EQ(view.closeNotices.size(), 1u);
    EXPECT_EQ(view.closeNotices[0], (std::pair<WPARAM, int>{6000, 1}));
    EXPECT_EQ(view.highlights.back(), 0);
    EXPECT_EQ(view.m_pSiji, siji);
    EXPECT_FALSE(siji->IsCreated());
    // A new run opens a new window on a new object.
    ASSERT_TRUE(view.Calculate());
    EXPECT_EQ(view.m_pSijiWnd->Hosted(), view.m_pSiji);
    EXPECT_EQ(view.m_pSiji->GetDlgItemText(IDC_SIJI_RA_NORMAL), "604.6");
}

// Hidden, the window takes the dialog's size; smaller, it scrolls the dialog: a vertical page
// is the whole range, a horizontal one 50 units, and the bar scrolls sideways with the dialog.
TEST_F(SijiWndTest, SizesToTheDialogAndScrollsIt) {
    CSiji siji(d.rec.get());
    ASSERT_EQ(siji.Run(1, nullptr, d.rec.get()), 0);
    const FrameMetrics m = GetFrameMetrics();
    CSijiWnd wnd(&siji, d.rec.get());
    ASSERT_TRUE(wnd.Create(nullptr, nullptr, nullptr, false));
    const Rect dlg = DialogWindowRect(siji);
    const int hb = DialogWindowRect(wnd.m_wndBar).h;
    EXPECT_EQ(wnd.Width(), dlg.w + m.vScrollWidth);
    EXPECT_EQ(wnd.Height(), dlg.h + m.hScrollHeight + m.captionHeight + hb);
    wnd.ShowFrame(true);
    wnd.Resized(SIZE_RESTORED, dlg.w / 2, dlg.h / 2);
    EXPECT_TRUE(wnd.ScrollBar(SB_VERT).shown);
    EXPECT_TRUE(wnd.ScrollBar(SB_HORZ).shown);

    const int h = m.fontHeight;
    const int vmax = dlg.h / h - 1;
    const int hmax = dlg.w / h - 1;
    const struct {
        int bar, code, pos, expected;
    } steps[] = {
        {SB_VERT, SB_LINEDOWN, 0, 1},
        {SB_VERT, SB_PAGEDOWN, 0, vmax},
        {SB_VERT, SB_LINEDOWN, 0, vmax},
        {SB_VERT, SB_BOTTOM, 0, vmax},
        {SB_VERT, SB_PAGEUP, 0, 0},
        {SB_HORZ, SB_LINERIGHT, 0, 1},
        {SB_HORZ, SB_BOTTOM, 0, hmax},
        {SB_HORZ, SB_TOP, 0, 0},
        {SB_HORZ, SB_PAGERIGHT, 0, std::min(50, hmax)},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::to_string(s.bar) + " " + std::to_string(s.code));
        wnd.SendMessage(s.bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(s.code, s.pos), 0);
        EXPECT_EQ(wnd.GetScrollPos(s.bar), s.expected);
        if (s.bar == SB_VERT)
            EXPECT_EQ(wnd.ChildOffset(siji).y, -s.expected * h);
        else
            EXPECT_EQ(wnd.ChildOffset(wnd.m_wndBar).x, -18 * s.expected);
    }
    wnd.DestroyWindow();
}

} // namespace
} // namespace zeko::test
