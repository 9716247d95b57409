// Menus, toolbars, dialog bars and the recent-file list on the update road: an item takes its
// state from an update handler anywhere on the road, stays usable with only a command handler,
// and is grey when nobody would carry it out; a bar's click goes along its owner's road.
#include "platform/control_bars.hpp"
#include "platform/headless.hpp"
#include "platform/profile.hpp"

#include <gtest/gtest.h>

namespace zeko {
namespace {

// Each id sits at a different place on the road: kViewUpdates has only a view update handler,
// kDocCommandOnly a document command handler, kAppCommand an application one and kNobody none;
// kBarOwn, kBarKeep and kBarCommand belong to the bar's own map.
enum : UINT {
    kViewUpdates = 100,
    kDocCommandOnly = 101,
    kAppCommand = 102,
    kNobody = 103,
    kBarOwn = 104,
    kViewDisabled = 105,
    kBarKeep = 106,
    kBarCommand = 107
};

class TestApp : public CWinApp {
  public:
    const MessageMap* GetMessageMap() const override {
        static const MessageMap map = MessageMapBuilder<TestApp>(CWinApp::ClassMessageMap())
                                          .Command(kAppCommand, &TestApp::OnApp)
                                          .Build();
        return &map;
    }
    void OnApp() { ++appRuns; }
    int appRuns = 0;
};

// runs counts the calls, so a click can be shown to reach the document.
class TestDoc : public CDocument {
  public:
    const MessageMap* GetMessageMap() const override {
        static const MessageMap map = MessageMapBuilder<TestDoc>(CDocument::ClassMessageMap())
                                          .Command(kDocCommandOnly, &TestDoc::OnDoc)
                                          .Build();
        return &map;
    }
    void OnDoc() { ++runs; }
    int runs = 0;
};

// kViewDisabled has an update handler that always disables it and a command handler that counts
// runs, so offRuns staying 0 shows the refusal.
class TestView : public CView {
  public:
    const MessageMap* GetMessageMap() const override {
        static const MessageMap map = MessageMapBuilder<TestView>(CView::ClassMessageMap())
                                          .UpdateCommandUI(kViewUpdates, &TestView::OnUpdateChecked)
                                          .UpdateCommandUI(kViewDisabled, &TestView::OnUpdateOff)
                                          .Command(kViewDisabled, &TestView::OnOff)
                                          .Build();
        return &map;
    }
    void OnUpdateChecked(CCmdUI* ui) { ui->SetCheck(1); }
    void OnUpdateOff(CCmdUI* ui) { ui->Enable(false); }
    void OnOff() { ++offRuns; }
    int offRuns = 0;
};

// The bar's controls use the command ids, so the idle update and clicks treat each control as that
// command.
const DialogTemplate& BarTemplate() {
    static const DialogTemplate t{
        1,
        "",
        {0, 0, 200, 20},
        "ＭＳ Ｐゴシック",
        9,
        {dlg::Button(kBarOwn, "own", {0, 0, 30, 14}), dlg::Button(kDocCommandOnly, "doc", {35, 0, 30, 14}),
         dlg::Button(kNobody, "none", {70, 0, 30, 14}), dlg::Button(kViewDisabled, "off", {105, 0, 30, 14}),
         dlg::Button(kBarKeep, "keep", {140, 0, 30, 14}),
         dlg::CheckBox(kBarCommand, "cmd", {175, 0, 20, 14})}};
    return t;
}

class TestBar : public CDialogBar {
  public:
    TestBar() : CDialogBar(BarTemplate()) {}
    const MessageMap* GetMessageMap() const override {
        static const MessageMap map = MessageMapBuilder<TestBar>(CDialogBar::ClassMessageMap())
                                          .UpdateCommandUI(kBarOwn, &TestBar::OnUpdateOwn)
                                          .UpdateCommandUI(kBarKeep, &TestBar::OnUpdateKeep)
                                          .Command(kBarCommand, &TestBar::OnCommandOnly)
                                          .Build();
        return &map;
    }
    void OnUpdateOwn(CCmdUI* ui) { ui->Enable(ownEnabled); }
    // Touches nothing in ui, so the control keeps whatever state the program gave it.
    void OnUpdateKeep(CCmdUI* ui) { (void)ui; }
    void OnCommandOnly() {}
    bool ownEnabled = false;
};

// The wiring builds the road main frame, active child, view, document, application; the bars are
// registered with the frame so that its idle update reaches them.
struct Fixture {
    HeadlessSession ui;
    TestApp app;
    CBarFrameWnd frame;
    CMDIChildWnd child;
    TestView view;
    TestDoc doc;
    TestBar bar;
    CToolBar toolbar;

    Fixture() {
        app.m_pMainWnd = &frame;
        frame.AttachChild(child);
        child.AttachChild(view);
        view.SetDocument(&doc);
        child.SetActiveView(&view);
        frame.MDIActivate(&child);
        bar.Create(&frame, 200, BarDock::Top);
        toolbar.Create(&frame, 59392, 117, {kViewUpdates, 0, kDocCommandOnly, kNobody});
        frame.AddControlBar(&bar);
        frame.AddControlBar(&toolbar);
    }
};

TEST(ControlBars, ItemsTakeTheirStateFromTheRoad) {
    Fixture f;
    // One expected menu state per id; SCOPED_TRACE shows why when a row fails.
    struct Row {
        UINT id;
        bool enabled;
        bool checked;
        const char* why;
    } rows[] = {
        {kViewUpdates, true, true, "the view's update handler checks it, no command handler needed"},
        {kDocCommandOnly, true, false, "only the document has a command handler: usable"},
        {kAppCommand, true, false, "the application at the end of the road handles it"},
        {kNobody, false, false, "no handler anywhere: grey"},
        {kViewDisabled, false, false, "an update handler that disables wins over the command handler"},
    };
    std::vector<MenuItem> menu{
        MenuItem::Popup("p", {MenuItem::Command(kViewUpdates, "a"), MenuItem::Separator(),
                              MenuItem::Command(kDocCommandOnly, "b"), MenuItem::Command(kAppCommand, "c"),
                              MenuItem::Command(kNobody, "d"), MenuItem::Command(kViewDisabled, "e")})};
    // UpdateMenuItems reaches the commands nested in the popup, past the separator, and
    // FindMenuItem finds them there.
    UpdateMenuItems(menu, f.frame);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        MenuItem* item = FindMenuItem(menu, r.id);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->enabled, r.enabled);
        EXPECT_EQ(item->checked, r.checked);
    }

    // The same answers reach the toolbar and the dialog bar in the idle step. A control whose
    // update handler decides nothing, or that has only a command handler, keeps the state the
    // program set.
    f.bar.GetDlgItem(kBarKeep)->EnableWindow(false);
    // Only the bar's own map handles kBarCommand; unlike kDocCommandOnly, whose handler is on the
    // owner's road, that does not enable the control, so it stays disabled.
    f.bar.GetDlgItem(kBarCommand)->EnableWindow(false);
    f.frame.OnIdleUpdateCmdUI();
    EXPECT_FALSE(f.bar.GetDlgItem(kBarKeep)->IsWindowEnabled());
    EXPECT_FALSE(f.bar.GetDlgItem(kBarCommand)->IsWindowEnabled());
    EXPECT_TRUE(f.toolbar.FindButton(kViewUpdates)->checked);
    EXPECT_TRUE(f.toolbar.FindButton(kDocCommandOnly)->enabled);
    EXPECT_FALSE(f.toolbar.FindButton(kNobody)->enabled);
    // ownEnabled starts false, so the bar's own handler disables kBarOwn before anything further
    // along the road is asked; setting it true and updating again enables it.
    EXPECT_FALSE(f.bar.GetDlgItem(kBarOwn)->IsWindowEnabled()) << "the bar's own update handler comes first";
    EXPECT_TRUE(f.bar.GetDlgItem(kDocCommandOnly)->IsWindowEnabled());
    EXPECT_FALSE(f.bar.GetDlgItem(kNobody)->IsWindowEnabled());
    EXPECT_FALSE(f.bar.GetDlgItem(kViewDisabled)->IsWindowEnabled());
    f.bar.ownEnabled = true;
    f.frame.OnIdleUpdateCmdUI();
    EXPECT_TRUE(f.bar.GetDlgItem(kBarOwn)->IsWindowEnabled());

    // Without an active child the document's handler is off the road.
    f.frame.MDIActivate(nullptr);
    f.frame.OnIdleUpdateCmdUI();
    EXPECT_FALSE(f.bar.GetDlgItem(kDocCommandOnly)->IsWindowEnabled());
}

TEST(ControlBars, BarClicksTravelTheOwnersRoadAndDisabledCommandsDoNotRun) {
    Fixture f;
    // The idle update runs first so that the bar's button is enabled when user::Click presses it;
    // the click then travels the frame's road to the document.
    f.frame.OnIdleUpdateCmdUI();
    ASSERT_TRUE(user::Click(*f.bar.GetDlgItem(kDocCommandOnly)));
    EXPECT_EQ(f.doc.runs, 1);
    // A command whose update handler disables it is refused also when sent.
    f.frame.SendMessage(WM_COMMAND, MAKEWPARAM(kViewDisabled, 0), 0);
    EXPECT_EQ(f.view.offRuns, 0);
    // kAppCommand has no control on either bar and still reaches the application at the end of the
    // road.
    f.frame.SendMessage(WM_COMMAND, MAKEWPARAM(kAppCommand, 0), 0);
    EXPECT_EQ(f.app.appRuns, 1);
}

TEST(ControlBars, BarTogglesShowHideAndCheckTheirMenuItems) {
    Fixture f;
    std::vector<MenuItem> menu{MenuItem::Command(ID_VIEW_TOOLBAR, "t"),
                               MenuItem::Command(ID_VIEW_STATUS_BAR, "s")};
    // The toolbar is shown after Create, so its item is checked; no status bar was registered, so
    // that item has nobody to carry it out and is grey.
    UpdateMenuItems(menu, f.frame);
    EXPECT_TRUE(menu[0].checked);
    EXPECT_FALSE(menu[1].enabled) << "no status bar registered";
    // The toggle hides the toolbar, and the next menu update unchecks its item.
    f.frame.SendMessage(WM_COMMAND, MAKEWPARAM(ID_VIEW_TOOLBAR, 0), 0);
    EXPECT_FALSE(f.toolbar.IsShown());
    UpdateMenuItems(menu, f.frame);
    EXPECT_FALSE(menu[0].checked);
}

TEST(ControlBars, RecentFileListKeepsTenDistinctNewestFirstAndFillsTheMenu) {
    CRecentFileList list;
    // Twelve adds keep the newest ten, f11 down to f2; adding f5 again moves it to the front
    // instead of adding a copy, giving f5, f11, f10, f9, f8, f7, f6, f4, f3, f2.
    for (int i = 0; i < 12; ++i)
        list.Add("/d/f" + std::to_string(i) + ".KUI6");
    list.Add("/d/f5.KUI6");
    ASSERT_EQ(list.GetSize(), 10);
    EXPECT_EQ(list[0], "/d/f5.KUI6");
    EXPECT_EQ(list[1], "/d/f11.KUI6");
    EXPECT_EQ(list[9], "/d/f2.KUI6") << "f0 and f1 dropped as the oldest; f5 moved up, not doubled";

    // Writing to a Profile and reading it back keeps the count and the order.
    Profile p;
    list.WriteList(p);
    CRecentFileList back;
    back.ReadList(p);
    ASSERT_EQ(back.GetSize(), 10);
    EXPECT_EQ(back[0], "/d/f5.KUI6");

    // UpdateMenu replaces the ID_FILE_MRU_FILE1 placeholder with one item per file, newest first,
    // numbered from &1 with consecutive ids; a file in /d shows only its name, one elsewhere its
    // full path, and two files plus exit give three items.
    std::vector<MenuItem> menu{MenuItem::Popup(
        "f", {MenuItem::Command(ID_FILE_MRU_FILE1, "x"), MenuItem::Command(ID_APP_EXIT, "exit")})};
    CRecentFileList two;
    two.Add("/other/b.KUI6");
    two.Add("/d/a.KUI6");
    two.UpdateMenu(menu, "/d", kRecentFileEmpty);
    ASSERT_EQ(menu[0].popup.size(), 3u);
    EXPECT_EQ(menu[0].popup[0].text, "&1 a.KUI6");
    EXPECT_EQ(menu[0].popup[1].text, "&2 /other/b.KUI6");
    EXPECT_EQ(menu[0].popup[1].id, ID_FILE_MRU_FILE1 + 1);

    // An empty list keeps the placeholder, retitled kRecentFileEmpty and disabled.
    std::vector<MenuItem> empty{MenuItem::Command(ID_FILE_MRU_FILE1, "x")};
    CRecentFileList().UpdateMenu(empty, "/d", kRecentFileEmpty);
    EXPECT_EQ(empty[0].text, kRecentFileEmpty);
    EXPECT_FALSE(empty[0].enabled);
}

} // namespace
} // namespace zeko
