// The command road: which handler answers a command sent to the main frame, commands refused
// while their update handler disables them (sent or posted alike), posted commands running
// inside a modal loop, and bar buttons taking their state from update handlers.
#include "platform/commands.hpp"
#include "platform/headless.hpp"

#include <gtest/gtest.h>

namespace zeko {
namespace {

using Log = std::vector<std::string>;
// Each handler appends the name of its target here, so a test reads which target carried out a
// command; it is cleared in SetUp and before each case.
Log g_log;

// kViewAndFrame is handled by the view, the main frame and the application, kChildFrame by both
// frames, and kNobody by no map, so each id tests one step of the road.
constexpr UINT kViewAndFrame = 100, kDocOnly = 101, kFrameOnly = 102, kAppOnly = 103, kDisabled = 104,
               kNobody = 105, kChildFrame = 106;

class TestApp : public CWinApp {
  public:
    TestApp() : CWinApp("テスト") {}
    const MessageMap* GetMessageMap() const override {
        static const MessageMap map = MessageMapBuilder<TestApp>(CCmdTarget::ClassMessageMap())
                                          .Command(kAppOnly, &TestApp::On)
                                          .Command(kViewAndFrame, &TestApp::On)
                                          .Build();
        return &map;
    }
    void On() { g_log.push_back("app"); }
};

class TestDoc : public CDocument {
  public:
    const MessageMap* GetMessageMap() const override {
        static const MessageMap map =
            MessageMapBuilder<TestDoc>(CCmdTarget::ClassMessageMap()).Command(kDocOnly, &TestDoc::On).Build();
        return &map;
    }
    void On() { g_log.push_back("doc"); }
};

// kDisabled has both a command and an update handler; while enabled is false the update handler
// disables it, and the tests expect that to refuse the command.
class TestView : public CView {
  public:
    const MessageMap* GetMessageMap() const override {
        static const MessageMap map = MessageMapBuilder<TestView>(CWnd::ClassMessageMap())
                                          .Command(kViewAndFrame, &TestView::On)
                                          .Command(kDisabled, &TestView::On)
                                          .UpdateCommandUI(kDisabled, &TestView::OnUpdateDisabled)
                                          .Build();
        return &map;
    }
    void On() { g_log.push_back("view"); }
    void OnUpdateDisabled(CCmdUI* ui) { ui->Enable(enabled); }
    bool enabled = false;
};

class ChildFrame : public CMDIChildWnd {
  public:
    const MessageMap* GetMessageMap() const override {
        static const MessageMap map = MessageMapBuilder<ChildFrame>(CWnd::ClassMessageMap())
                                          .Command(kChildFrame, &ChildFrame::On)
                                          .Build();
        return &map;
    }
    void On() { g_log.push_back("child"); }
};

// Also handles kChildFrame, so RoadFromTheMainFrame shows that the active child frame is asked
// before the main frame.
class MainFrame : public CMDIFrameWnd {
  public:
    const MessageMap* GetMessageMap() const override {
        static const MessageMap map = MessageMapBuilder<MainFrame>(CWnd::ClassMessageMap())
                                          .Command(kViewAndFrame, &MainFrame::On)
                                          .Command(kFrameOnly, &MainFrame::On)
                                          .Command(kChildFrame, &MainFrame::On)
                                          .Build();
        return &map;
    }
    void On() { g_log.push_back("frame"); }
};

class CommandTest : public ::testing::Test {
  protected:
    // Declared first, so the session is constructed before the application and windows and
    // destroyed after them.
    HeadlessSession ui;
    TestApp app;
    TestDoc doc;
    TestView view;
    ChildFrame child;
    MainFrame frame;
    // Links the view to the document, the child frame to the view, the main frame to the child and
    // the application to the main frame: the chain that a command sent to the frame walks.
    void SetUp() override {
        g_log.clear();
        view.SetDocument(&doc);
        child.SetActiveView(&view);
        frame.MDIActivate(&child);
        app.m_pMainWnd = &frame;
    }
    // Sends synchronously, so the handler has run when Send returns; the notify code in the high
    // word is 0.
    void Send(UINT id) { frame.SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0); }
};

TEST_F(CommandTest, RoadFromTheMainFrame) {
    struct Case {
        UINT id;
        const char* who;
    };
    // Each id must reach exactly one handler, the first one on the road.
    for (Case c :
         {Case{kViewAndFrame, "view"}, // the view comes before the frames and the application
          Case{kDocOnly, "doc"}, Case{kChildFrame, "child"}, // the active child frame before the main frame
          Case{kFrameOnly, "frame"}, Case{kAppOnly, "app"}}) {
        g_log.clear();
        Send(c.id);
        EXPECT_EQ(g_log, Log{c.who}) << c.id;
    }
    g_log.clear();
    Send(kNobody);
    EXPECT_TRUE(g_log.empty());
}

// The sent command is refused at once and the posted one when PumpMessages delivers it; setting
// enabled afterwards lets the same command through to the view.
TEST_F(CommandTest, DisabledCommandIsNotCarriedOutSentOrPosted) {
    Send(kDisabled);
    frame.PostMessage(WM_COMMAND, MAKEWPARAM(kDisabled, 0), 0);
    PumpMessages();
    EXPECT_TRUE(g_log.empty());
    EXPECT_FALSE(frame.IsCommandEnabled(kDisabled));
    EXPECT_TRUE(frame.IsCommandEnabled(kNobody)) << "no update handler: nothing says no";
    view.enabled = true;
    Send(kDisabled);
    EXPECT_EQ(g_log, Log{"view"});
}

TEST_F(CommandTest, PostedCommandRunsInsideAModalLoop) {
    static const DialogTemplate t{
        300, "モーダル", {0, 0, 100, 50}, "ＭＳ Ｐゴシック", 9, {dlg::Button(IDOK, "OK")}};
    CDialog dlg(t);
    // The first scripted step posts a command and the second expects it already logged, so the
    // modal loop must deliver posted messages between steps; the click on OK then ends DoModal.
    ui.services.Then([&] { frame.PostMessage(WM_COMMAND, MAKEWPARAM(kFrameOnly, 0), 0); });
    ui.services.Then([&] {
        EXPECT_EQ(g_log, Log{"frame"}) << "ran before the next user step";
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(ui.services.Problems().empty());
}

TEST_F(CommandTest, BarButtonsTakeTheirStateFromUpdateHandlers) {
    static const DialogTemplate t{
        301,
        "バー",
        {0, 0, 60, 200},
        "ＭＳ Ｐゴシック",
        9,
        {dlg::Button(kDisabled, "計算実行"), dlg::Radio(kViewAndFrame, "安定計算").PushLike()}};
    struct Bar : CDialog {
        Bar() : CDialog(t) {}
        const MessageMap* GetMessageMap() const override {
            static const MessageMap map = MessageMapBuilder<Bar>(CDialog::ClassMessageMap())
                                              .UpdateCommandUI(kViewAndFrame, &Bar::Check)
                                              .Build();
            return &map;
        }
        void Check(CCmdUI* ui) { ui->SetCheck(1); }
    } bar;
    ASSERT_TRUE(bar.Create());
    // The bar has no handler for kDisabled, so that button takes its state from the view's update
    // handler, found through the frame, which disables it; kViewAndFrame is checked by the bar's
    // own map.
    bar.UpdateDialogControls(&frame);
    EXPECT_FALSE(bar.GetDlgItem(kDisabled)->IsWindowEnabled())
        << "the view's handler, reached through the frame";
    EXPECT_EQ(bar.GetDlgItem(kViewAndFrame)->GetCheck(), 1) << "the bar's own handler";
}

} // namespace
} // namespace zeko
