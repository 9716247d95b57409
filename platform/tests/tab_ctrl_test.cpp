// The tab control: the selection follows insertions and deletions, the program's own selection
// tells nobody, and a person's choice asks the parent first and may be refused.
#include "platform/tab_ctrl.hpp"

#include "platform/dialog.hpp"
#include "platform/headless.hpp"

#include <gtest/gtest.h>

namespace zeko {
namespace {

const DialogTemplate& TabTemplate() {
    // Built once: tab control 1124 above the single edit 11.
    static const DialogTemplate t{7,
                                  "タブ",
                                  {0, 0, 200, 100},
                                  "ＭＳ Ｐゴシック",
                                  9,
                                  {dlg::TabControl(1124, {5, 5, 190, 14}), dlg::Edit(11, {5, 30, 50, 12})}};
    return t;
}

class TabDialog : public CDialog {
  public:
    TabDialog() : CDialog(TabTemplate()) {}
    const MessageMap* GetMessageMap() const override {
        static const MessageMap map = MessageMapBuilder<TabDialog>(CDialog::ClassMessageMap())
                                          .Notify(TCN_SELCHANGING, 1124, &TabDialog::OnChanging)
                                          .Notify(TCN_SELCHANGE, 1124, &TabDialog::OnChange)
                                          .Build();
        return &map;
    }
    std::vector<std::string> log;
    bool refuse = false;

  private:
    // Runs before the selection changes, so GetCurSel still gives the old tab. A nonzero result
    // refuses the change.
    void OnChanging(NMHDR*, LRESULT* result) {
        log.push_back("changing from " + std::to_string(Tabs().GetCurSel()));
        *result = refuse ? 1 : 0;
    }
    // Logs 1 when the notice names the tab control itself as its sender.
    void OnChange(NMHDR* hdr, LRESULT*) {
        log.push_back("change to " + std::to_string(Tabs().GetCurSel()) + " from " +
                      std::to_string(hdr->hwndFrom == &Tabs()));
    }

  public:
    CTabCtrl& Tabs() const { return *GetDlgItemAs<CTabCtrl>(1124); }
};

TEST(TabCtrl, SelectionFollowsInsertionsAndDeletions) {
    // A tab control on its own, without a dialog or notices.
    CTabCtrl t(5);
    EXPECT_EQ(t.GetCurSel(), -1);
    EXPECT_EQ(t.InsertItem(0, "計算結果"), 0);
    EXPECT_EQ(t.GetCurSel(), 0) << "the first tab is selected";
    EXPECT_EQ(t.InsertItem(9, "杭種別結果一覧"), 1) << "past the end appends";
    // A negative index inserts nothing and returns -1.
    EXPECT_EQ(t.InsertItem(-1, "x"), -1);
    // SetCurSel returns the tab that was selected before.
    EXPECT_EQ(t.SetCurSel(1), 0);
    EXPECT_EQ(t.InsertItem(0, "前"), 0);
    EXPECT_EQ(t.GetCurSel(), 2) << "the selected tab moves with its text";
    EXPECT_EQ(t.GetItemText(2), "杭種別結果一覧");
    // An index beyond the last tab returns -1 and keeps the selection.
    EXPECT_EQ(t.SetCurSel(3), -1);
    EXPECT_EQ(t.GetCurSel(), 2);
    EXPECT_TRUE(t.DeleteItem(2));
    EXPECT_EQ(t.GetCurSel(), 1) << "deleting the selected last tab selects the one before";
    EXPECT_TRUE(t.DeleteItem(0));
    EXPECT_EQ(t.GetCurSel(), 0);
    EXPECT_EQ(t.GetItemText(0), "計算結果");
    // Only one tab is left, at index 0.
    EXPECT_FALSE(t.DeleteItem(1));
    EXPECT_TRUE(t.DeleteAllItems());
    EXPECT_EQ(t.GetItemCount(), 0);
    EXPECT_EQ(t.GetCurSel(), -1);
    // A tab that does not exist has empty text.
    EXPECT_EQ(t.GetItemText(0), "");
}

TEST(TabCtrl, ChoosingATabAsksTheParentThenTellsIt) {
    HeadlessSession session;
    TabDialog dlg;
    ASSERT_TRUE(dlg.Create());
    CTabCtrl& tabs = dlg.Tabs();
    tabs.InsertItem(0, "橋軸方向");
    tabs.InsertItem(1, "直角方向");
    tabs.SetCurSel(0);
    EXPECT_TRUE(dlg.log.empty()) << "the program's own selection sends no notice";

    // ChooseTab acts as a person's click: it asks the parent with SELCHANGING, tells it with
    // SELCHANGE, and gives the tab control the focus.
    EXPECT_TRUE(user::ChooseTab(tabs, 1));
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"changing from 0", "change to 1 from 1"}));
    EXPECT_EQ(CWnd::GetFocus(), &tabs);

    dlg.log.clear();
    EXPECT_TRUE(user::ChooseTab(tabs, 1));
    EXPECT_TRUE(dlg.log.empty()) << "the selected tab again changes nothing";

    dlg.refuse = true;
    // A refused change returns false, and the log shows only the question.
    EXPECT_FALSE(user::ChooseTab(tabs, 0));
    EXPECT_EQ(dlg.log, std::vector<std::string>{"changing from 1"});
    EXPECT_EQ(tabs.GetCurSel(), 1) << "a refused change keeps the tab";

    // There is no tab at index 2.
    EXPECT_FALSE(user::ChooseTab(tabs, 2));
    tabs.ShowWindow(false);
    dlg.refuse = false;
    EXPECT_FALSE(user::ChooseTab(tabs, 0)) << "a hidden control takes no click";
    dlg.DestroyWindow();
}

} // namespace
} // namespace zeko
