// Property sheets as the input sheets use them: the page lifecycle and its order, refusals that
// keep the sheet open, Apply enabled by SetModified, pages added and removed while open,
// page-to-sheet notices, Enter acting as Tab, and the close box.
#include "platform/headless.hpp"

#include <gtest/gtest.h>

namespace zeko {
namespace {

// Builds each page's template once and caches it in a static map, so pages with the same id share
// one template. The edits get ids id*10+1 and id*10+2, for example 11 and 12 on page 1.
const DialogTemplate& PageTemplate(int id) {
    static std::map<int, DialogTemplate> templates;
    auto it = templates.find(id);
    if (it != templates.end())
        return it->second;
    DialogTemplate t{id,
                     "頁" + std::to_string(id),
                     {0, 0, 200, 100},
                     "ＭＳ Ｐゴシック",
                     9,
                     {dlg::Edit(id * 10 + 1), dlg::Edit(id * 10 + 2)}};
    // A reference into a std::map stays valid when later ids are inserted, so the reference
    // returned here can be kept.
    return templates.emplace(id, t).first->second;
}

using Log = std::vector<std::string>;

// A page that logs each lifecycle call as its id followed by the call's name, for example "2init",
// into a log shared with its sheet. The public flags make it refuse to be left, refuse Cancel, or
// treat Enter as Tab.
class LogPage : public CPropertyPage {
  public:
    LogPage(int id, Log* log) : CPropertyPage(PageTemplate(id)), m_id(id), m_log(log) {}
    // The comma operator logs first and then returns the base class's result.
    bool OnInitDialog() override { return Note("init"), CPropertyPage::OnInitDialog(); }
    bool OnSetActive() override { return Note("set"), CPropertyPage::OnSetActive(); }
    // With refuseKill set, the page returns false without calling the base, and the sheet keeps it
    // active.
    bool OnKillActive() override { return Note("kill"), refuseKill ? false : CPropertyPage::OnKillActive(); }
    bool OnApply() override {
        Note("apply");
        if (enterAsTab) {
            // The input pages' rule: unless OK or Apply has the focus, Enter moves to the next control.
            CWnd* f = GetFocus();
            // When no window has the focus, Enter falls through to the ordinary apply.
            if (f && f->GetDlgCtrlID() != IDOK && f->GetDlgCtrlID() != ID_APPLY_NOW) {
                // Returning false after the focus has moved keeps the sheet open, which is how
                // Enter acts as Tab.
                SendMessage(WM_NEXTDLGCTL, 0, 0);
                return false;
            }
        }
        return CPropertyPage::OnApply();
    }
    // Returning false refuses Cancel and keeps the sheet open.
    bool OnQueryCancel() override { return Note("query"), !refuseCancel; }
    void OnReset() override { Note("reset"); }
    void OnDestroy() override { Note("destroy"); }
    // Sends the given code to the parent sheet with this page's id as the control id. Code -2 from
    // page 1 matches the sheet's Notify(-2, 1, ...) entry.
    void Notice(int code) { SendNotify(GetParent(), static_cast<UINT>(m_id), code); }

    bool refuseKill = false, refuseCancel = false, enterAsTab = false;

  private:
    // The page does not own the log. In TestSheet, log is declared before the pages, so it is
    // built before them and destroyed after them, and each page's last notes still have somewhere
    // to go.
    void Note(const char* what) { m_log->push_back(std::to_string(m_id) + what); }
    int m_id;
    Log* m_log;
};

class TestSheet : public CPropertySheet {
  public:
    // start is the index of the page shown first. The pages are added at indices 0, 1 and 2,
    // holding pages 1, 2 and 3.
    explicit TestSheet(UINT start = 0)
        : CPropertySheet("シート", nullptr, start), a(1, &log), b(2, &log), c(3, &log) {
        AddPage(&a);
        AddPage(&b);
        AddPage(&c);
    }
    const MessageMap* GetMessageMap() const override {
        // Built once and chained to the property sheet's map, so messages not listed here still
        // reach CPropertySheet.
        static const MessageMap map = MessageMapBuilder<TestSheet>(CPropertySheet::ClassMessageMap())
                                          .Notify(-2, 1, &TestSheet::OnRebuild)
                                          .Message(WM_SYSCOMMAND, &TestSheet::OnSysCmd)
                                          .Build();
        return &map;
    }
    void OnRebuild(NMHDR*, LRESULT*) {
        // Drops and re-adds the last page, as the stability sheet does with its optional pages.
        RemovePage(&c);
        AddPage(&c);
        log.push_back("rebuilt");
    }
    // A close-box close asks first. An IDNO answer swallows the command; any other answer passes
    // it on to OnSysCommand.
    LRESULT OnSysCmd(WPARAM id, LPARAM l) {
        if (id == SC_CLOSE && AfxMessageBox("閉じますか？", MB_YESNO | MB_ICONQUESTION) == IDNO)
            return 0;
        OnSysCommand(static_cast<UINT>(id), l);
        return 0;
    }

    Log log;
    LogPage a, b, c;
};

class SheetTest : public ::testing::Test {
  protected:
    HeadlessSession ui;
};

TEST_F(SheetTest, LifecycleOrderFromStartPageToOK) {
    TestSheet sheet(1);
    // Then registers steps that run while the modal sheet is open; one of these steps ends the
    // sheet, and then DoModal returns.
    ui.services.Then([&] {
        EXPECT_EQ(sheet.log, (Log{"2init", "2set"})) << "only the start page is created";
        sheet.log.clear();
        ui.driver.SelectPage(0);
        // The page being left gets its kill before the newly chosen page is created.
        EXPECT_EQ(sheet.log, (Log{"2kill", "1init", "1set"}));
        // Going to index 1 and back to 0 logs no new init, because a created page stays created.
        ui.driver.SelectPage(1);
        ui.driver.SelectPage(0);
        sheet.log.clear();
        ui.driver.Click(IDOK);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    // Kill on the active page, then apply on every created page in page order; page 3 never existed.
    EXPECT_EQ(sheet.log, (Log{"1kill", "1apply", "2apply", "1destroy", "2destroy"}));
    // No problems recorded means the scripted steps ran and ended the sheet.
    EXPECT_TRUE(ui.services.Problems().empty());
}

TEST_F(SheetTest, RefusalsKeepTheSheetOpen) {
    TestSheet sheet;
    ui.services.Then([&] {
        sheet.a.refuseKill = true;
        // While page 1 refuses to be left, choosing another page fails, and so does OK, because OK
        // starts with a kill on the active page.
        ui.driver.SelectPage(2);
        EXPECT_EQ(sheet.GetActiveIndex(), 0) << "a page that refuses to be left stays";
        ui.driver.Click(IDOK);
        EXPECT_FALSE(sheet.IsEnding());
        sheet.a.refuseKill = false;
        sheet.a.refuseCancel = true;
        ui.driver.Click(IDCANCEL);
        EXPECT_FALSE(sheet.IsEnding());
        sheet.a.refuseCancel = false;
        sheet.log.clear();
        ui.driver.Click(IDCANCEL);
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    // Cancel asks only the active page, then resets it and destroys it. Page 1 was the only page
    // ever created.
    EXPECT_EQ(sheet.log, (Log{"1query", "1reset", "1destroy"}));
}

TEST_F(SheetTest, ApplyIsEnabledByAModifiedPageAndRunsEveryCreatedPage) {
    TestSheet sheet;
    ui.services.Then([&] {
        CWnd& apply = ui.driver.Item(ID_APPLY_NOW);
        EXPECT_FALSE(apply.IsWindowEnabled());
        // Clicking the disabled Apply button fails.
        EXPECT_FALSE(ui.driver.Click(ID_APPLY_NOW));
        ui.driver.SelectPage(1);
        // SetModified on page 2 enables Apply.
        sheet.b.SetModified();
        EXPECT_TRUE(apply.IsWindowEnabled());
        sheet.log.clear();
        ui.driver.Click(ID_APPLY_NOW);
        // Apply runs the kill on the active page 2 and then applies pages 1 and 2 in order. Page 3
        // was never created and is skipped.
        EXPECT_EQ(sheet.log, (Log{"2kill", "1apply", "2apply"}));
        EXPECT_FALSE(apply.IsWindowEnabled()) << "applied pages are unmodified";
        EXPECT_FALSE(sheet.IsEnding());
        ui.driver.Click(IDCANCEL);
    });
    sheet.DoModal();
}

TEST_F(SheetTest, PagesRemovedAndAddedWhileOpen) {
    TestSheet sheet;
    ui.services.Then([&] {
        ui.driver.SelectPage(2);
        sheet.log.clear();
        // A notice from page 1 makes the sheet rebuild its last page.
        sheet.a.Notice(-2);
        // "2init" shows that page 2 was created only now, because the selection went straight from
        // index 0 to index 2.
        EXPECT_EQ(sheet.log, (Log{"3destroy", "2init", "2set", "rebuilt"}))
            << "the removed active page's neighbour takes its place";
        EXPECT_EQ(sheet.GetPageCount(), 3);
        EXPECT_EQ(sheet.GetActivePage(), &sheet.b);
        sheet.log.clear();
        ui.driver.SelectPage(2);
        EXPECT_EQ(sheet.log, (Log{"2kill", "3init", "3set"})) << "a page added again is created again";
        // Removing page 1, which comes before the active page, moves the active index from 2 to 1
        // while page 3 stays active.
        sheet.RemovePage(&sheet.a);
        EXPECT_EQ(sheet.GetActivePage(), &sheet.c);
        EXPECT_EQ(sheet.GetActiveIndex(), 1);
        ui.driver.Click(IDCANCEL);
    });
    sheet.DoModal();
}

TEST_F(SheetTest, StartPageOutOfRangeOpensTheFirstPage) {
    // Index 7 is beyond the three pages.
    TestSheet sheet(7);
    ui.services.Then([&] {
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        ui.driver.Click(IDCANCEL);
    });
    sheet.DoModal();
}

TEST_F(SheetTest, EnterActsAsTabUntilOKHasTheFocus) {
    TestSheet sheet;
    // The flag is set before DoModal, so it already holds when the first Enter comes.
    sheet.a.enterAsTab = true;
    ui.services.Then([&] {
        // Edit 11 is the first edit of page 1, from PageTemplate(1). Enter reaches OnApply, which
        // moves the focus on to edit 12 and keeps the sheet open.
        ui.driver.Focus(11);
        ui.driver.Enter();
        EXPECT_FALSE(sheet.IsEnding());
        EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), 12);
        // Clicking OK gives OK the focus, so OnApply lets the apply through and the sheet ends.
        ui.driver.Click(IDOK);
        EXPECT_TRUE(sheet.IsEnding());
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
}

TEST_F(SheetTest, CloseBoxAsksOnceAndCancels) {
    TestSheet sheet;
    // The answers are used in the order queued: the first close gets IDNO and stays open, the
    // second gets IDYES and cancels.
    ui.services.AnswerNext(IDNO);
    ui.services.AnswerNext(IDYES);
    ui.services.Then([&] {
        ui.driver.CloseBox();
        EXPECT_FALSE(sheet.IsEnding());
        ui.driver.CloseBox();
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(ui.services.Messages().size(), 2u);
}

// With no steps registered, DoModal ends the sheet itself with IDCANCEL and records one problem
// naming the sheet's caption.
TEST_F(SheetTest, ScriptWithoutStepsEndsTheSheetAndSaysSo) {
    TestSheet sheet;
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    ASSERT_EQ(ui.services.Problems().size(), 1u);
    EXPECT_NE(ui.services.Problems()[0].find("シート"), std::string::npos);
}

// The page is destroyed while the sheet still holds it, and the sheet's count drops to zero. The
// sheet is never shown.
TEST_F(SheetTest, PageDestroyedBeforeItsSheetLeavesTheSheetConsistent) {
    Log log;
    CPropertySheet sheet("外");
    auto page = std::make_unique<LogPage>(4, &log);
    sheet.AddPage(page.get());
    page.reset();
    EXPECT_EQ(sheet.GetPageCount(), 0);
}

} // namespace
} // namespace zeko
