// The stability result window: its bar (the displacement button and its enabling), the print
// commands with the report file and the output tool, the commands it hands to the view, closing,
// sizing and scrolling, and a stand-in view that runs calculations in the order that keeps every
// hosted object alive while a window shows it.
#include "calc/stability/antei_wnd.hpp"
#include "record/work_folder.hpp"

#include "calc/common/tests/result_window_fixture.hpp"
#include "calc/stability/tests/antei_fixture.hpp"
#include "report/report_file.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace zeko {
namespace {

using namespace zeko::test;
namespace fs = std::filesystem;

// A view that records what the window asks of it, and runs the stability calculation the sound
// way: the previous object lives until the new one has run and is hosted, a failed run closes the
// window before the old object goes, and an object is deleted only when no window hosts it. It
// enables only the stability calculation, and the tool buttons only when a test says so.
class StandInView : public RecordingResultView {
  public:
    explicit StandInView(CDesignRecord* record) : m_record(record) { toolButtonsEnabled = false; }
    ~StandInView() override {
        // Windows first, then the objects they hosted.
        if (m_pAnteiWnd != nullptr)
            m_pAnteiWnd->DestroyWindow();
        delete m_pAnteiWnd;
        delete m_pAntei;
    }

    // The stability calculation; true when it ran.
    bool Calculate() {
        auto fresh = std::make_unique<CAntei>(m_record);
        if (fresh->Run(1, this, m_record, 0) != 0) {
            fresh.reset();
            // The failed run may have rewritten what the shown results come from.
            if (m_pAnteiWnd != nullptr)
                m_pAnteiWnd->DestroyWindow();
            delete m_pAntei;
            m_pAntei = nullptr;
            return false;
        }
        CAntei* previous = m_pAntei;
        m_pAntei = fresh.release();
        if (m_pAnteiWnd == nullptr) {
            m_pAnteiWnd = new CAnteiWnd(m_pAntei, m_record);
            if (!m_pAnteiWnd->Create(nullptr, this, &doc, true)) {
                delete m_pAnteiWnd;
                m_pAnteiWnd = nullptr;
            }
        } else {
            m_pAnteiWnd->Attach(m_pAntei, m_record);
        }
        delete previous;
        return true;
    }
    // The document's update.
    void Refresh() {
        if (m_pAnteiWnd != nullptr)
            m_pAnteiWnd->Refresh();
    }

    void OnUpdateCalc(CCmdUI* ui) override { ui->Enable(ui->m_nID == ID_ANTEI_CALC); }

    CAntei* m_pAntei = nullptr;
    CAnteiWnd* m_pAnteiWnd = nullptr;
    bool deleteOnClose = true;
    int closeNotices = 0;

  private:
    void OnClosed(WPARAM id) override {
        ++closeNotices;
        if (id == ID_ANTEI_CALC && deleteOnClose) {
            delete m_pAnteiWnd;
            m_pAnteiWnd = nullptr;
        }
    }

    CDesignRecord* m_record;
};

// A stability design with two cases and a pile that projects, in the folders of the test's own.
class AnteiWndTest : public ResultWindowTest {
  protected:
    AnteiWndTest() : ResultWindowTest("anteiwnd", kAnteiReportFile) {}
    void SetUp() override {
        ResultWindowTest::SetUp();
        SetWorkFolder(*d.get(), WorkPath());
        d.Case(1, 1, 9000.0, 900.0, 2700.0, 1, "常時");
        d.Case(2, 2, 8000.0, 1800.0, -4000.0, 2, "LV1地震時");
        d.Group(0, kPileL, 1.0, kPileKv); // the pile projects: the two displacements differ
    }

    CWnd& BarButton(CAnteiWnd& wnd, int id) {
        CWnd* b = wnd.m_wndBar.GetDlgItem(id);
        if (b == nullptr)
            throw std::runtime_error("no bar button " + std::to_string(id));
        return *b;
    }
    // Every cell text of the hosted dialog's result grid.
    static std::vector<std::string> ResultTexts(CAntei& a) {
        std::vector<std::string> texts;
        for (long r = 0; r < a.m_gridResult.GetRows(); ++r)
            for (long c = 0; c < a.m_gridResult.GetCols(); ++c)
                texts.push_back(a.m_gridResult.GetTextMatrix(r, c));
        return texts;
    }

    AnteiDesign d;
};

TEST_F(AnteiWndTest, DisplacementButtonTwiceComesBackToTheStart) {
    StandInView view(d.get());
    ASSERT_TRUE(view.Calculate()) << m_ui.services.LastMessage();
    CAnteiWnd& wnd = *view.m_pAnteiWnd;
    EXPECT_EQ(wnd.GetWindowText(), "杭の安定計算(橋脚P1)");
    wnd.OnIdleUpdateCmdUI();
    CWnd& button = BarButton(wnd, ID_ANTEI_DISPMODE);
    ASSERT_TRUE(button.IsWindowEnabled());
    const std::vector<std::string> start = ResultTexts(*view.m_pAntei);

    ASSERT_TRUE(user::Click(button));
    EXPECT_EQ(view.m_pAntei->m_nDispMode, 1);
    EXPECT_EQ(button.GetWindowText(), "地表面変位");
    EXPECT_NE(ResultTexts(*view.m_pAntei), start) << "the other displacement is shown";

    ASSERT_TRUE(user::Click(button));
    EXPECT_EQ(view.m_pAntei->m_nDispMode, 0);
    EXPECT_EQ(button.GetWindowText(), "杭頭変位");
    EXPECT_EQ(ResultTexts(*view.m_pAntei), start);
}

TEST_F(AnteiWndTest, DisplacementButtonNeedsAPileThatProjects) {
    StandInView view(d.get());
    ASSERT_TRUE(view.Calculate()) << m_ui.services.LastMessage();
    CAnteiWnd& wnd = *view.m_pAnteiWnd;
    CDesignRecord* r = d.get();
    const struct {
        const char* why;
        int lengthMode;
        double projection; // single length
        int projectingNo;  // different lengths: the one No. that projects (-1 none)
        double otherNos;   // ... and what every other No. holds
        bool enabled;
    } cases[] = {
        {"single length, projection 0", 0, 0.0, -1, 0.0, false},
        {"single length, projection not entered", 0, kNotEntered, -1, 0.0, false},
        {"single length, projection 1.5 m", 0, 1.5, -1, 0.0, true},
        {"different lengths, no No. projects", 1, 1.5, -1, 0.0, false},
        {"different lengths, every No. not entered", 1, 1.5, -1, kNotEntered, false},
        {"different lengths, only No. 30 projects", 1, 0.0, 29, 0.0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        r->m_nLengthMode = static_cast<int16_t>(c.lengthMode);
        r->m_dProjection = c.projection;
        for (int g = 0; g < kMaxGroups; ++g)
            r->m_aGroupProjection[g] = g == c.projectingNo ? 0.8 : c.otherNos;
        wnd.OnIdleUpdateCmdUI();
        EXPECT_EQ(BarButton(wnd, ID_ANTEI_DISPMODE).IsWindowEnabled(), c.enabled);
        // A disabled button's command is refused also when sent.
        const int mode = view.m_pAntei->m_nDispMode;
        wnd.SendMessage(WM_COMMAND, MAKEWPARAM(ID_ANTEI_DISPMODE, 0), 0);
        EXPECT_EQ(view.m_pAntei->m_nDispMode != mode, c.enabled);
        if (view.m_pAntei->m_nDispMode != 0)
            wnd.SendMessage(WM_COMMAND, MAKEWPARAM(ID_ANTEI_DISPMODE, 0), 0);
    }
    for (int id : {static_cast<int>(ID_ANTEI_PRINT), static_cast<int>(ID_ANTEI_CLOSE),
                   static_cast<int>(ID_ANTEI_HELP)})
        EXPECT_TRUE(BarButton(wnd, id).IsWindowEnabled()) << id;

    // 印刷 opens the print dialog for the stability results; ヘルプ its help page.
    r->m_nUnitSI = 1;
    user::Click(BarButton(wnd, ID_ANTEI_PRINT));
    user::Click(BarButton(wnd, ID_ANTEI_HELP));
    ASSERT_EQ(view.printDialogs.size(), 1u);
    EXPECT_EQ(view.printDialogs[0], (std::array<int, 3>{1, 1, 2}));
    EXPECT_EQ(view.helpTopics, std::vector<HelpTopicId>{HelpTopicId::StabilityResultWindow});
}

TEST_F(AnteiWndTest, PrintCommandsWriteTheReportAndStartTheTool) {
    const std::string tool = InstallTool();
    StandInView view(d.get());
    ASSERT_TRUE(view.Calculate()) << m_ui.services.LastMessage();
    CAnteiWnd& wnd = *view.m_pAnteiWnd;
    CDesignRecord* r = d.get();
    const struct {
        UINT id;
        int mode; // -1: what the record held
        int preview;
        bool starts;
    } cases[] = {
        {ID_PRINT_INPUT, 1, 0, true},         {ID_PRINT_RESULT_LIST, 2, 0, true},
        {ID_PRINT_RESULTS, 3, 0, true},       {ID_PREVIEW_INPUT, 1, 1, true},
        {ID_PREVIEW_RESULT_LIST, 2, 1, true}, {ID_PREVIEW_RESULTS, 3, 1, true},
        {ID_JOINED_INPUT, 4, 1, false},       {ID_JOINED_RESULT_LIST, 5, 1, false},
        {ID_JOINED_RESULTS, 6, 1, false},     {ID_TOOL_PRINT_FIRST, -1, 0, true},
        {ID_TOOL_PRINT_LAST, -1, 0, true},
    };
    view.toolButtonsEnabled = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        fs::remove(ReportPath());
        m_ui.services.ClearRecords();
        r->m_nReportMode = 9;
        r->m_bPreview = 0;
        if (c.mode == 3 || c.mode == 6)
            m_ui.services.Then([&] { m_ui.driver.Click(IDOK); }); // the output items
        wnd.SendMessage(WM_COMMAND, MAKEWPARAM(c.id, 0), 0);
        ExpectReportWritten(*r, c.mode < 0 ? 9 : c.mode, c.preview);
        EXPECT_EQ(ReportText().rfind("<BASEFONT SIZE=10>\r\n", 0), 0u) << "a new report, closed";
        ExpectToolStarted(c.starts, tool, c.preview);
    }

    // The tool buttons print only while the view enables them.
    view.toolButtonsEnabled = false;
    m_ui.services.ClearRecords();
    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(ID_TOOL_PRINT_FIRST, 0), 0);
    EXPECT_TRUE(m_ui.services.ProgramsStarted().empty());
}

TEST_F(AnteiWndTest, MissingToolIsNamedAfterTheReportIsWritten) {
    StandInView view(d.get());
    ASSERT_TRUE(view.Calculate()) << m_ui.services.LastMessage();
    m_ui.services.ClearRecords();
    m_ui.services.Then([&] { m_ui.driver.Click(IDOK); }); // the output items
    view.m_pAnteiWnd->SendMessage(WM_COMMAND, MAKEWPARAM(ID_PREVIEW_RESULTS, 0), 0);
    EXPECT_EQ(m_ui.services.LastMessage(), "出力ツールがインストールされていません。");
    EXPECT_TRUE(m_ui.services.ProgramsStarted().empty());
    EXPECT_TRUE(fs::exists(ReportPath()));
    EXPECT_EQ(ReportOf(*d.get()), nullptr);
}

// A window whose report writer was cancelled (or failed) and looks at what it was given.
class CancelledReportWnd : public CAnteiWnd {
  public:
    using CAnteiWnd::CAnteiWnd;
    int result = -1;
    bool sawOpenReport = false;
    int sawMode = 0;

  protected:
    int RunReport() override {
        CReportFile* report = ReportOf(*m_pRecord);
        sawOpenReport = report != nullptr && report->IsOpen();
        sawMode = m_pRecord->m_nReportMode;
        return result;
    }
};

TEST_F(AnteiWndTest, ACancelledReportStartsNothing) {
    InstallTool();
    auto antei = RunAntei(d.get());
    ASSERT_NE(antei, nullptr) << m_ui.services.LastMessage();
    CancelledReportWnd wnd(antei.get(), d.get());
    ASSERT_TRUE(wnd.Create(nullptr, nullptr, nullptr, true));
    m_ui.services.ClearRecords();
    wnd.OnPrintCommand(ID_PREVIEW_RESULT_LIST);
    EXPECT_TRUE(wnd.sawOpenReport);
    EXPECT_EQ(wnd.sawMode, 2);
    EXPECT_TRUE(m_ui.services.ProgramsStarted().empty());
    EXPECT_TRUE(m_ui.services.Messages().empty());
    EXPECT_EQ(ReportOf(*d.get()), nullptr);

    wnd.result = 0;
    wnd.OnPrintCommand(ID_PREVIEW_RESULT_LIST);
    EXPECT_EQ(m_ui.services.ProgramsStarted().size(), 1u);
    wnd.DestroyWindow();
}

TEST_F(AnteiWndTest, InputAndCalculationCommandsGoToTheView) {
    StandInView view(d.get());
    ASSERT_TRUE(view.Calculate()) << m_ui.services.LastMessage();
    CAnteiWnd& wnd = *view.m_pAnteiWnd;
    const int pages[] = {-1, -1, -1, -1, 0, 1, -1, -1, -1, 2, 3, 4, 5, -1}; // ids 150..163
    for (UINT id = ID_ANTEI_INPUT_FIRST; id <= ID_ANTEI_INPUT_LAST; ++id) {
        SCOPED_TRACE(id);
        const int page = pages[id - ID_ANTEI_INPUT_FIRST];
        view.commands.clear();
        view.startPage = -1;
        EXPECT_EQ(wnd.IsCommandEnabled(id), page >= 0);
        wnd.SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
        EXPECT_TRUE(view.commands.empty()) << "posted, not sent";
        PumpMessages();
        if (page < 0) {
            EXPECT_TRUE(view.commands.empty());
            continue;
        }
        EXPECT_EQ(view.commands, (std::vector<std::pair<UINT, int>>{{ID_ANTEI_INPUT_SHEET, page}}));
    }

    // The calculations as the view enables them, and closing all result windows.
    view.commands.clear();
    for (UINT id = ID_ANTEI_CALC_FIRST; id <= ID_ANTEI_CALC_LAST; ++id)
        wnd.SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(ID_CLOSE_ALL_RESULTS, 0), 0);
    PumpMessages();
    EXPECT_EQ(view.commands,
              (std::vector<std::pair<UINT, int>>{{ID_ANTEI_CALC, -1}, {ID_CLOSE_ALL_RESULTS, -1}}));

    // The focus: the view marks this window's calculation.
    const int invalidated = view.InvalidateCount();
    wnd.SendMessage(WM_SETFOCUS, 0, 0);
    EXPECT_EQ(view.pageBarRefreshedFor, &wnd);
    EXPECT_EQ(view.highlights, std::vector<int>{ID_ANTEI_CALC});
    EXPECT_EQ(view.currentCalc, ID_ANTEI_CALC);
    EXPECT_EQ(view.InvalidateCount(), invalidated + 1);
}

TEST_F(AnteiWndTest, ClosingTellsTheViewOnce) {
    for (bool byCloseBox : {false, true}) {
        SCOPED_TRACE(byCloseBox ? "close box" : "終了");
        StandInView view(d.get());
        ASSERT_TRUE(view.Calculate()) << m_ui.services.LastMessage();
        view.deleteOnClose = false;
        CAnteiWnd& wnd = *view.m_pAnteiWnd;
        view.highlights = {ID_ANTEI_CALC};
        if (byCloseBox)
            user::CloseBox(wnd);
        else
            user::Click(BarButton(wnd, ID_ANTEI_CLOSE));
        EXPECT_FALSE(wnd.IsCreated());
        EXPECT_EQ(view.closeNotices, 1);
        EXPECT_EQ(view.highlights.back(), 0);
        // Closing again, or the window deleted, says nothing more.
        wnd.DestroyWindow();
        wnd.SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
        EXPECT_EQ(view.closeNotices, 1);
        // The hosted object stays the view's, its dialog gone with the window.
        EXPECT_FALSE(view.m_pAntei->IsCreated());
    }
    StandInView view(d.get());
    ASSERT_TRUE(view.Calculate());
    view.deleteOnClose = false;
    delete view.m_pAnteiWnd; // deleted while open: the view is the one deleting it
    view.m_pAnteiWnd = nullptr;
    EXPECT_EQ(view.closeNotices, 0);
}

// The sound order under the sanitizers: every step leaves a window that only shows a live object.
TEST_F(AnteiWndTest, StandInViewKeepsHostedObjectsAlive) {
    InstallTool();
    StandInView view(d.get());
    // 5008, a print command and a refresh on whatever window is open.
    auto exercise = [&] {
        if (view.m_pAnteiWnd == nullptr) {
            view.Refresh();
            return;
        }
        CAnteiWnd& wnd = *view.m_pAnteiWnd;
        EXPECT_EQ(wnd.Hosted(), view.m_pAntei);
        wnd.SendMessage(WM_COMMAND, MAKEWPARAM(ID_ANTEI_DISPMODE, 0), 0);
        wnd.SendMessage(WM_COMMAND, MAKEWPARAM(ID_PREVIEW_RESULTS, 0), 0);
        view.Refresh();
        EXPECT_TRUE(fs::exists(ReportPath()));
        fs::remove(ReportPath());
    };
    auto hostedDialogs = [&] {
        int n = 0;
        for (CWnd* child : view.m_pAnteiWnd->Children())
            n += dynamic_cast<CAntei*>(child) != nullptr ? 1 : 0;
        return n;
    };

    ASSERT_TRUE(view.Calculate()) << m_ui.services.LastMessage();
    ASSERT_NE(view.m_pAnteiWnd, nullptr);
    exercise();

    // A failed run (the input went incomplete): the window closes, then the old object goes.
    d->m_nAnteiStatus = 0;
    EXPECT_FALSE(view.Calculate());
    EXPECT_EQ(view.m_pAnteiWnd, nullptr);
    EXPECT_EQ(view.m_pAntei, nullptr);
    EXPECT_EQ(view.closeNotices, 1);
    exercise();

    // Success again: a new window.
    d->m_nAnteiStatus = kAnteiCalcMask;
    ASSERT_TRUE(view.Calculate()) << m_ui.services.LastMessage();
    ASSERT_NE(view.m_pAnteiWnd, nullptr);
    CAnteiWnd* window = view.m_pAnteiWnd;
    exercise();

    // Success after success: the same window hosts the new object, and only its dialog.
    CAntei* first = view.m_pAntei;
    ASSERT_TRUE(view.Calculate()) << m_ui.services.LastMessage();
    EXPECT_EQ(view.m_pAnteiWnd, window);
    EXPECT_NE(view.m_pAntei, first);
    EXPECT_EQ(hostedDialogs(), 1);
    EXPECT_TRUE(view.m_pAntei->IsCreated());
    EXPECT_TRUE(window->IsShown());
    exercise();
    EXPECT_EQ(view.closeNotices, 1);
}

// A view that deletes the object before the next run (the order that used to free what the
// window showed): the window stops reaching through it, and takes the next object.
TEST_F(AnteiWndTest, AnObjectDeletedUnderTheWindowIsLeftAlone) {
    InstallTool();
    auto antei = RunAntei(d.get());
    ASSERT_NE(antei, nullptr) << m_ui.services.LastMessage();
    CAnteiWnd wnd(antei.get(), d.get());
    ASSERT_TRUE(wnd.Create(nullptr, nullptr, nullptr, true));
    antei.reset();
    EXPECT_EQ(wnd.Hosted(), nullptr);
    wnd.OnIdleUpdateCmdUI();
    EXPECT_FALSE(BarButton(wnd, ID_ANTEI_DISPMODE).IsWindowEnabled());
    m_ui.services.ClearRecords();
    wnd.OnBarCommand(ID_ANTEI_DISPMODE);
    wnd.OnPrintCommand(ID_PREVIEW_RESULTS);
    wnd.Refresh();
    wnd.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
    EXPECT_FALSE(fs::exists(ReportPath()));
    EXPECT_TRUE(m_ui.services.ProgramsStarted().empty());

    auto next = RunAntei(d.get());
    ASSERT_TRUE(wnd.Attach(next.get(), d.get()));
    EXPECT_EQ(wnd.Hosted(), next.get());
    m_ui.services.Then([&] { m_ui.driver.Click(IDOK); }); // the output items
    wnd.OnPrintCommand(ID_PREVIEW_RESULTS);
    EXPECT_EQ(m_ui.services.ProgramsStarted().size(), 1u);
    wnd.DestroyWindow();
}

TEST_F(AnteiWndTest, AttachReplacesTheHostedDialog) {
    auto first = RunAntei(d.get());
    auto second = RunAntei(d.get());
    ASSERT_TRUE(first && second) << m_ui.services.LastMessage();
    first->m_nDispMode = 1;
    CAnteiWnd wnd(first.get(), d.get());
    ASSERT_TRUE(wnd.Create(nullptr, nullptr, nullptr, true));
    wnd.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 0);
    ASSERT_TRUE(first->IsCreated());

    ASSERT_TRUE(wnd.Attach(second.get(), d.get()));
    EXPECT_FALSE(first->IsCreated()) << "the previous dialog goes before the new one comes";
    EXPECT_EQ(wnd.Children().size(), 2u); // the bar and the new dialog
    EXPECT_EQ(wnd.Hosted(), second.get());
    EXPECT_TRUE(second->IsCreated());
    EXPECT_EQ(second->GetParent(), &wnd);
    EXPECT_EQ(wnd.GetScrollPos(SB_VERT), 0);
    EXPECT_EQ(wnd.ChildOffset(*second).y, 0);
    EXPECT_EQ(wnd.m_wndBar.GetDlgItem(ID_ANTEI_DISPMODE)->GetWindowText(), "地表面変位")
        << "the bar keeps its text";
    first.reset(); // the view deletes the object no window hosts any more
    EXPECT_FALSE(wnd.Attach(nullptr, d.get()));
    EXPECT_EQ(wnd.Hosted(), second.get());
    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(ID_ANTEI_CLOSE, 0), 0);
    EXPECT_FALSE(wnd.IsCreated());

    // Without an object to host there is no window.
    CAnteiWnd empty(nullptr, d.get());
    EXPECT_FALSE(empty.Create(nullptr, nullptr, nullptr, true));
    EXPECT_FALSE(empty.IsCreated());
    EXPECT_FALSE(empty.m_wndBar.IsCreated());
}

TEST_F(AnteiWndTest, SizesToTheDialogAndScrollsIt) {
    auto antei = RunAntei(d.get());
    ASSERT_NE(antei, nullptr) << m_ui.services.LastMessage();
    const FrameMetrics m = GetFrameMetrics();
    CAnteiWnd wnd(antei.get(), d.get());
    ASSERT_TRUE(wnd.Create(nullptr, nullptr, nullptr, false));
    const Rect dlg = DialogWindowRect(*antei);
    const int hb = DialogWindowRect(wnd.m_wndBar).h;
    ASSERT_GT(dlg.h, 0);
    EXPECT_EQ(wnd.m_rcDialog, dlg);
    EXPECT_EQ(wnd.m_wndBar.GetDock(), BarDock::Bottom);
    EXPECT_EQ(wnd.m_wndBar.GetDlgCtrlID(), static_cast<int>(ID_ANTEI_BAR));
    const int fullW = dlg.w + m.vScrollWidth;
    const int fullH = dlg.h + m.hScrollHeight + m.captionHeight + hb;
    // Hidden, it still takes the dialog's size at every size message until it is first shown.
    EXPECT_EQ(wnd.Width(), fullW);
    EXPECT_EQ(wnd.Height(), fullH);
    EXPECT_EQ(wnd.m_bFirstShow, 1);
    wnd.ShowFrame(true);
    EXPECT_EQ(wnd.m_bFirstShow, 0);

    // Smaller than the dialog: both scroll bars; as large again: none.
    wnd.Resized(SIZE_RESTORED, dlg.w / 2, dlg.h / 2);
    EXPECT_TRUE(wnd.ScrollBar(SB_VERT).shown);
    EXPECT_TRUE(wnd.ScrollBar(SB_HORZ).shown);
    wnd.Resized(SIZE_RESTORED, fullW, fullH);
    EXPECT_FALSE(wnd.ScrollBar(SB_VERT).shown);
    EXPECT_FALSE(wnd.ScrollBar(SB_HORZ).shown);
    // Maximised and back: the window takes the dialog's size again.
    wnd.Resized(SIZE_MAXIMIZED, 1900, 1000);
    EXPECT_EQ(wnd.Width(), 1900);
    wnd.Resized(SIZE_RESTORED, 300, 200);
    EXPECT_EQ(wnd.Width(), fullW);
    EXPECT_EQ(wnd.Height(), fullH);

    // Scrolling in units of the font height, within the range.
    const int h = m.fontHeight;
    EXPECT_EQ(wnd.ScrollBar(SB_VERT).max, dlg.h / h - 1);
    EXPECT_EQ(wnd.ScrollBar(SB_HORZ).max, dlg.w / h - 1);
    const int vmax = dlg.h / h - 1;
    const struct {
        int code, pos, expected;
    } steps[] = {
        {SB_LINEUP, 0, 0}, // already at the top
        {SB_LINEDOWN, 0, 1},    {SB_LINEDOWN, 0, 2},    {SB_LINEUP, 0, 1},
        {SB_THUMBTRACK, 7, 7},  {SB_PAGEDOWN, 0, vmax}, // the whole range, held at the end
        {SB_LINEDOWN, 0, vmax}, {SB_PAGEUP, 0, 0},      {SB_ENDSCROLL, 0, 0},
    };
    for (const auto& s : steps) {
        wnd.SendMessage(WM_VSCROLL, MAKEWPARAM(s.code, s.pos), 0);
        EXPECT_EQ(wnd.GetScrollPos(SB_VERT), s.expected) << s.code;
        EXPECT_EQ(wnd.ChildOffset(*antei).y, -s.expected * h) << s.code;
    }
    wnd.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_LINERIGHT, 0), 0);
    wnd.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_LINERIGHT, 0), 0);
    EXPECT_EQ(wnd.GetScrollPos(SB_HORZ), 2);
    EXPECT_EQ(wnd.ChildOffset(*antei).x, -36);
    EXPECT_EQ(wnd.ChildOffset(wnd.m_wndBar).x, -36) << "the bar scrolls with the dialog";
    wnd.DestroyWindow();
}

} // namespace
} // namespace zeko
