// Controls by id: the focus order of kill/set-focus notices, EN_UPDATE on the program's own text
// changes, radio groups, text limits in record bytes, visibility through parents, the keys of
// a dialog and the posted-message queue.
#include "platform/dialog.hpp"
#include "platform/headless.hpp"
#include "platform/weak_wnd.hpp"

#include <gtest/gtest.h>

namespace zeko {
namespace {

// A small page: two edits, a group box with a radio pair, another radio pair, OK and Cancel.
const DialogTemplate& TestTemplate() {
    // Radios 21 and 31 each start a group with Group(). Radios 21 and 22 sit inside group box 20,
    // and static 40 is passed over by the focus order.
    static const DialogTemplate t{
        100,
        "テスト",
        {0, 0, 200, 120},
        "ＭＳ Ｐゴシック",
        9,
        {
            dlg::Edit(11, {10, 10, 50, 12}),
            dlg::Edit(12, {10, 30, 50, 12}),
            dlg::GroupBox(20, "構造", {70, 5, 100, 40},
                          {dlg::Radio(21, "下部構造").Group(), dlg::Radio(22, "擁壁構造")}),
            dlg::Radio(31, "橋　台").Group(),
            dlg::Radio(32, "橋　脚"),
            dlg::Static(40, "注記"),
            dlg::Button(IDOK, "OK").Default(),
            dlg::Button(IDCANCEL, "キャンセル"),
        },
    };
    return t;
}

class LogDialog : public CDialog {
  public:
    LogDialog() : CDialog(TestTemplate()) {}
    const MessageMap* GetMessageMap() const override {
        // CommandRange sends clicks on 21 and 22 to OnStructure together with the clicked id.
        static const MessageMap map = MessageMapBuilder<LogDialog>(CDialog::ClassMessageMap())
                                          .Control(EN_KILLFOCUS, 11, &LogDialog::OnKill11)
                                          .Control(EN_SETFOCUS, 12, &LogDialog::OnSet12)
                                          .Control(EN_UPDATE, 11, &LogDialog::OnUpdate11)
                                          .Control(EN_UPDATE, 12, &LogDialog::OnUpdate12)
                                          .CommandRange(21, 22, &LogDialog::OnStructure)
                                          .Build();
        return &map;
    }
    // DDX_Radio exchanges a group index counted from the first id, with -1 when no radio is
    // checked.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Radio(pDX, 21, m_structure);
        DDX_Radio(pDX, 31, m_pier);
    }

    std::vector<std::string> log;
    // 1 checks the second radio, 22, when the dialog is created; m_pier -1 checks none.
    int m_structure = 1;
    int m_pier = -1;
    bool filter12 = false;
    bool rewriteForever = false;

  private:
    // Inside the kill notice, GetFocus already returns the window that is taking the focus.
    void OnKill11() {
        CWnd* to = GetFocus();
        log.push_back("kill11->" + std::to_string(to ? to->GetDlgCtrlID() : 0));
    }
    void OnSet12() { log.push_back("set12"); }
    void OnUpdate11() {
        log.push_back("update11:" + GetDlgItemText(11));
        // Each update rewrites the text, which raises a further update.
        // HandlerThatAlwaysRewritesStillEnds checks that this chain stops.
        if (rewriteForever)
            SetDlgItemText(11, GetDlgItemText(11) + "x");
    }
    void OnUpdate12() {
        // Like a numeric filter: rewrites "1..5" once; the rewrite reports its own update.
        std::string t = GetDlgItemText(12);
        log.push_back("update12:" + t);
        // One dot is erased, so "1..5" becomes "1.5". The nested update sees no "..", leaves the
        // text alone, and the chain stops.
        if (filter12 && t.find("..") != std::string::npos) {
            t.erase(t.find(".."), 1);
            SetDlgItemText(12, t);
            log.push_back("after:" + GetDlgItemText(12));
        }
    }
    void OnStructure(UINT id) { log.push_back("clicked" + std::to_string(id)); }
};

// The dialog is created before each test and its log is cleared, so notices raised during creation
// are not counted.
class WindowTest : public ::testing::Test {
  protected:
    HeadlessSession ui;
    LogDialog dlg;
    void SetUp() override {
        ASSERT_TRUE(dlg.Create());
        ui.driver.SetWindow(&dlg);
        dlg.log.clear();
    }
};

TEST_F(WindowTest, KillFocusHandlerSeesTheWindowThatTakesTheFocus) {
    struct Case {
        int to;
        const char* expected;
    };
    // Another edit, a radio, a push button (a click moves the focus first; Cancel ends the dialog).
    for (Case c : {Case{12, "kill11->12"}, Case{22, "kill11->22"}, Case{IDCANCEL, "kill11->2"}}) {
        dlg.log.clear();
        ASSERT_TRUE(ui.driver.Focus(11));
        // The second clear drops the notices raised by focusing 11 itself.
        dlg.log.clear();
        if (c.to == 12)
            ui.driver.Focus(12);
        else
            ui.driver.Click(c.to);
        ASSERT_FALSE(dlg.log.empty());
        EXPECT_EQ(dlg.log.front(), c.expected);
    }
}

TEST_F(WindowTest, KillFocusComesBeforeSetFocus) {
    ui.driver.Focus(11);
    dlg.log.clear();
    ui.driver.Focus(12);
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"kill11->12", "set12"}));
}

TEST_F(WindowTest, ProgramTextChangeReportsUpdate) {
    dlg.SetDlgItemText(11, "3.5");
    EXPECT_EQ(dlg.log, std::vector<std::string>{"update11:3.5"});
}

TEST_F(WindowTest, RewriteInsideUpdateRunsAgainBeforeTheOuterCallReturns) {
    dlg.filter12 = true;
    ui.driver.Focus(12);
    dlg.log.clear();
    // The nested update caused by SetDlgItemText runs and logs before the outer handler writes
    // "after:".
    ui.driver.SetText(12, "1..5");
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"update12:1..5", "update12:1.5", "after:1.5"}));
    EXPECT_EQ(dlg.GetDlgItemText(12), "1.5");
}

TEST_F(WindowTest, HandlerThatAlwaysRewritesStillEnds) {
    dlg.rewriteForever = true;
    dlg.SetDlgItemText(11, "a");
    // The log stays at 20 entries or fewer, and the text starting "ax" shows that at least one
    // rewrite ran.
    EXPECT_LE(dlg.log.size(), 20u);
    EXPECT_EQ(dlg.GetDlgItemText(11).substr(0, 2), "ax");
}

TEST_F(WindowTest, TypingReportsEveryKeystroke) {
    // Type enters one character at a time, each with its own update.
    ui.driver.Type(11, "12");
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"update11:1", "update11:12"}));
}

TEST_F(WindowTest, RadioClickChecksOneOfItsGroupOnly) {
    // Checks 32 in the second group first, so the test can see that a click in the first group
    // leaves it.
    dlg.CheckRadioButton(31, 32, 32);
    ui.driver.Click(22);
    EXPECT_EQ(dlg.IsDlgButtonChecked(21), 0);
    EXPECT_EQ(dlg.IsDlgButtonChecked(22), 1);
    EXPECT_EQ(dlg.IsDlgButtonChecked(32), 1) << "the next group is left alone";
    EXPECT_EQ(dlg.log.back(), "clicked22");
    ui.driver.Click(21);
    EXPECT_EQ(dlg.GetCheckedRadioButton(21, 22), 21);
}

TEST_F(WindowTest, RadioExchangeUsesGroupIndex) {
    // Loaded at creation: m_structure 1 checks the second radio, m_pier -1 checks none.
    EXPECT_EQ(dlg.IsDlgButtonChecked(22), 1);
    // GetCheckedRadioButton gives 0 when no radio of the range is checked.
    EXPECT_EQ(dlg.GetCheckedRadioButton(31, 32), 0);
    ui.driver.Click(32);
    // UpdateData(true) reads the controls back into the members: 32 is index 1 counted from 31.
    ASSERT_TRUE(dlg.UpdateData(true));
    EXPECT_EQ(dlg.m_pier, 1);
    EXPECT_EQ(dlg.m_structure, 1);
}

TEST_F(WindowTest, TextLimitCountsRecordBytesAndKeepsWholeCharacters) {
    auto& edit = ui.driver.ItemAs<CEdit>(11);
    edit.SetLimitText(5);
    // With a limit of 5 bytes, "ab" is 2 and 杭 makes 4. 基 would make 6, so typing stops before it
    // rather than keeping half of it.
    ui.driver.Type(11, "ab杭基礎"); // 2 + 2 + 2 + 2 bytes in CP932
    EXPECT_EQ(edit.GetWindowText(), "ab杭");
    // The program's own text is not limited.
    edit.SetWindowText("杭基礎杭基礎");
    EXPECT_EQ(edit.GetWindowText(), "杭基礎杭基礎");
}

TEST_F(WindowTest, HiddenGroupHidesItsControlsAndTheyCannotTakeFocus) {
    CWnd* group = dlg.GetDlgItem(20);
    CWnd* radio = dlg.GetDlgItem(21);
    group->ShowWindow(false);
    // IsShown reports the radio's own flag, while IsWindowVisible also takes its hidden parent
    // into account.
    EXPECT_TRUE(radio->IsShown());
    EXPECT_FALSE(radio->IsWindowVisible());
    EXPECT_FALSE(ui.driver.Focus(21));
    EXPECT_FALSE(ui.driver.Click(21));
}

TEST_F(WindowTest, DisabledButtonCannotBeClicked) {
    dlg.GetDlgItem(IDOK)->EnableWindow(false);
    EXPECT_FALSE(ui.driver.Click(IDOK));
    EXPECT_FALSE(dlg.IsEnding());
}

TEST_F(WindowTest, EnterPressesDefaultButtonWithoutMovingTheFocus) {
    ui.driver.Focus(11);
    dlg.log.clear();
    // With the focus on an edit, Enter presses OK, the default button, without moving the focus.
    ui.driver.Enter();
    EXPECT_TRUE(dlg.log.empty()) << "no kill-focus notice";
    EXPECT_EQ(CWnd::GetFocus(), dlg.GetDlgItem(11));
    EXPECT_TRUE(dlg.IsEnding());
    EXPECT_EQ(dlg.GetModalResult(), IDOK);
}

TEST_F(WindowTest, EnterPressesTheFocusedPushButton) {
    // A focused push button takes Enter in place of the default button.
    ui.driver.Focus(IDCANCEL);
    ui.driver.Enter();
    EXPECT_EQ(dlg.GetModalResult(), IDCANCEL);
}

// A dialog that opts in: Return moves on like Tab from an edit and from a focused push button,
// which it does not press; only the button with the OK id keeps Return.
TEST_F(WindowTest, ReturnMovesTheFocusInADialogThatOptsIn) {
    // SetReturnMovesFocus turns on the Return-as-Tab rule for this dialog.
    dlg.SetReturnMovesFocus(true);
    // For edit 11 and for Cancel, Tab first shows where the focus should go, then Enter from the
    // same control must land there without ending the dialog.
    for (int id : {11, static_cast<int>(IDCANCEL)}) {
        SCOPED_TRACE(id);
        ui.driver.Focus(id);
        ui.driver.Tab();
        CWnd* next = CWnd::GetFocus();
        ui.driver.Focus(id);
        ui.driver.Enter();
        EXPECT_EQ(CWnd::GetFocus(), next);
        EXPECT_FALSE(dlg.IsEnding());
    }
    ui.driver.Focus(IDOK);
    ui.driver.Enter();
    EXPECT_EQ(dlg.GetModalResult(), IDOK);
}

TEST_F(WindowTest, NextDialogControlFollowsTabStopsAndSkipsStaticsAndUncheckedRadios) {
    // With 22 checked, the focus goes from 12 to 22 rather than 21. In group 31/32, where nothing
    // is checked, the first radio 31 is reached; then 32 and static 40 are skipped on the way to
    // OK.
    dlg.CheckRadioButton(21, 22, 22);
    ui.driver.Focus(12);
    dlg.SendMessage(WM_NEXTDLGCTL, 0, 0);
    EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), 22) << "the checked radio of the group";
    dlg.NextDlgCtrl();
    EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), 31);
    dlg.NextDlgCtrl();
    EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), IDOK);
    dlg.PrevDlgCtrl();
    EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), 31);
}

TEST_F(WindowTest, CloseBoxOfADialogIsCancel) {
    ui.driver.CloseBox();
    EXPECT_EQ(dlg.GetModalResult(), IDCANCEL);
}

TEST(ComboNotices, ChoosingAnItemReportsChangeThenEndOk) {
    HeadlessSession ui;
    // The combo sits in a dialog of its own, and the program's own SetCurSel sends nothing.
    static const DialogTemplate t{101, "コンボ", {0, 0, 100, 50}, "ＭＳ Ｐゴシック", 9, {dlg::ComboBox(50)}};
    struct ComboDialog : CDialog {
        ComboDialog() : CDialog(t) {}
        const MessageMap* GetMessageMap() const override {
            static const MessageMap map = MessageMapBuilder<ComboDialog>(CDialog::ClassMessageMap())
                                              .Control(CBN_SELCHANGE, 50, &ComboDialog::OnChange)
                                              .Control(CBN_SELENDOK, 50, &ComboDialog::OnEndOk)
                                              .Build();
            return &map;
        }
        void OnChange() { log.push_back("change"); }
        void OnEndOk() { log.push_back("endok:" + GetDlgItemText(50)); }
        std::vector<std::string> log;
    } dlg;
    ASSERT_TRUE(dlg.Create());
    auto* combo = dlg.GetDlgItemAs<CComboBox>(50);
    for (const char* s : {"鋼管杭", "ＲＣ杭", "ＰＨＣ杭"})
        combo->AddString(s);
    combo->SetCurSel(0);
    EXPECT_TRUE(dlg.log.empty()) << "the program's own choice reports nothing";
    HeadlessDriver driver(&dlg);
    // Choosing item 2 reports SELCHANGE and then SELENDOK, and by SELENDOK the text already reads
    // as the chosen item.
    EXPECT_TRUE(driver.ChooseItem(50, 2));
    // There is no item 3, so the call fails and logs nothing; the log after it holds just the two
    // notices.
    EXPECT_FALSE(driver.ChooseItem(50, 3)) << "no such item";
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"change", "endok:ＰＨＣ杭"}));
}

// Both item-list controls keep the selection on its item across insertions and deletions.
template <class List, class TextOf> void CheckSelectionFollowsItsItem(TextOf textOf) {
    // Trace: a b c with b selected at 1. Inserting x at 0 gives x a b c with the selection at 2; z
    // is appended at 4 and y at 5. Deleting 0 leaves five items with the selection at 1; deleting
    // c leaves four; deleting b leaves a z y with nothing selected. DeleteString returns the count
    // left.
    HeadlessSession ui;
    List list(60);
    for (const char* s : {"a", "b", "c"})
        list.AddString(s);
    list.SetCurSel(1);
    EXPECT_EQ(list.InsertString(0, "x"), 0);
    EXPECT_EQ(list.GetCurSel(), 2) << "an insertion before the selection moves it along";
    EXPECT_EQ(list.InsertString(9, "z"), 4) << "an index beyond the end inserts at the end";
    EXPECT_EQ(list.InsertString(-1, "y"), 5);
    EXPECT_EQ(list.GetCurSel(), 2);
    EXPECT_EQ(textOf(list, 2), "b");
    EXPECT_EQ(list.DeleteString(0), 5);
    EXPECT_EQ(list.GetCurSel(), 1) << "a deletion before the selection moves it back";
    EXPECT_EQ(list.DeleteString(5), -1) << "no such item";
    EXPECT_EQ(list.DeleteString(2), 4);
    EXPECT_EQ(list.GetCurSel(), 1) << "a deletion after the selection leaves it";
    EXPECT_EQ(list.DeleteString(1), 3);
    EXPECT_EQ(list.GetCurSel(), -1) << "deleting the selected item leaves none selected";
    EXPECT_EQ(textOf(list, 0), "a");
    EXPECT_EQ(textOf(list, 1), "z");
    EXPECT_EQ(textOf(list, 2), "y");
}

TEST(ItemLists, SelectionFollowsItsItemAcrossInsertAndDelete) {
    // The lambdas wrap the two controls' differently named text getters.
    CheckSelectionFollowsItsItem<CComboBox>([](const CComboBox& c, int i) { return c.GetLBText(i); });
    CheckSelectionFollowsItsItem<CListBox>([](const CListBox& l, int i) { return l.GetText(i); });
}

TEST(PostedMessages, MessageToADestroyedWindowIsDropped) {
    HeadlessSession ui;
    struct Counter : CWnd {
        int* count;
        explicit Counter(int* c) : count(c) {}
        LRESULT WindowProc(UINT msg, WPARAM w, LPARAM l) override {
            // Only WM_USER + 9 is counted; every message still goes to the base.
            if (msg == WM_USER + 9)
                ++*count;
            return CWnd::WindowProc(msg, w, l);
        }
    };
    int count = 0;
    auto gone = std::make_unique<Counter>(&count);
    Counter stays(&count);
    // Both messages are posted while both windows exist. Once gone is deleted, PumpMessages
    // delivers only the message for stays and returns 1.
    PostMessage(gone.get(), WM_USER + 9);
    PostMessage(&stays, WM_USER + 9);
    gone.reset();
    EXPECT_EQ(PumpMessages(), 1);
    EXPECT_EQ(count, 1);
}

TEST(Subclass, BoundMemberControlTakesThePlaceOfTheTemplateControl) {
    HeadlessSession ui;
    struct BoundDialog : CDialog {
        BoundDialog() : CDialog(TestTemplate()) {}
        CEdit m_edit;
        // DDX_Control runs during Create and binds m_edit to control 12, so lookups by id return
        // the member.
        void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, 12, m_edit); }
    };
    BoundDialog dlg;
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(dlg.GetDlgItem(12), &dlg.m_edit);
    EXPECT_TRUE(dlg.m_edit.IsCreated());
    dlg.m_edit.SetWindowText("1.5");
    EXPECT_EQ(dlg.GetDlgItemText(12), "1.5");
    dlg.DestroyWindow();
    // Destroying the dialog leaves m_edit as an object but no longer created.
    EXPECT_FALSE(dlg.m_edit.IsCreated());
}

// A weak handle: the window while it is created, the object until it is deleted, and its identity
// by address after that, without reaching the object.
TEST(WeakWnd, FollowsItsWindowThroughDestroyAndDelete) {
    auto wnd = std::make_unique<CWnd>();
    CWnd parent;
    // AttachChild makes the window created under parent.
    parent.AttachChild(*wnd);
    ASSERT_TRUE(wnd->IsCreated());
    WeakWnd<CWnd> handle = wnd.get();
    EXPECT_EQ(handle.GetCreated(), wnd.get());
    wnd->DestroyWindow();
    // GetCreated follows the window, Get follows the object.
    EXPECT_EQ(handle.GetCreated(), nullptr) << "destroyed as a window";
    EXPECT_EQ(handle.Get(), wnd.get()) << "the object is still there";
    const CWnd* address = wnd.get();
    wnd.reset();
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_FALSE(static_cast<bool>(handle));
    // Refers compares only the stored address and never reaches the deleted object.
    EXPECT_TRUE(handle.Refers(address));
    EXPECT_FALSE(handle.Refers(&parent));
    // Reset forgets the address as well.
    handle.Reset();
    EXPECT_FALSE(handle.Refers(address));
}

} // namespace
} // namespace zeko
