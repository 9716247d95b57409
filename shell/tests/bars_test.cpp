// The page bars and the calculation bar on a shown design: page sets and completeness marks,
// the run button's enabling and its guard, the page buttons and the insert pane.
#include "shell/tests/shell_fixture.hpp"

#include "platform/text.hpp"
#include "record/vocabulary.hpp"
#include "shell/child_frame.hpp"
#include "shell/shell_ids.hpp"
#include "shell/zeko_view.hpp"

#include <gtest/gtest.h>

namespace zeko::test {
namespace {

// The visible slots of a bar as "text" or "text✓", in order; a disabled slot is marked "(text)".
std::vector<std::string> Slots(const CInputPageBar& bar) {
    // Walks every slot index below kSlots and reads both controls of the slot, so the result has
    // one entry per visible button, in slot order, whatever kSlots is.
    std::vector<std::string> out;
    for (int slot = 0; slot < CInputPageBar::kSlots; ++slot) {
        CWnd* b = bar.GetDlgItem(CInputPageBar::ButtonId(slot));
        CWnd* c = bar.GetDlgItem(CInputPageBar::CheckId(slot));
        // Hidden slots are dropped, not reported, so the expected vectors list only the pages a
        // bar shows, and a disabled but visible slot still appears in parentheses.
        if (!b->IsShown())
            continue;
        std::string s = b->GetWindowText() + (c->GetCheck() ? "✓" : "");
        out.push_back(b->IsWindowEnabled() ? s : "(" + s + ")");
    }
    return out;
}

using V = std::vector<std::string>;

// The pointers point into objects owned by run, so they are valid only while this Shown lives.
struct Shown {
    ShellRun run;
    CZekoApp* app = nullptr;
    CMainFrame* main = nullptr;

    // A shown main window with a new design whose record `edit` prepares before the bars look.
    explicit Shown(const std::function<void(CDesignRecord&)>& edit = {}) {
        // The order matters: OnFileNew makes the document, edit changes its record before
        // OnInitialUpdate builds the bars from it, and OnIdleUpdateCmdUI then sets the calculation
        // bar's enabling that RunEnabled reads.
        app = &run.Start();
        main = app->GetMainFrame();
        app->OnFileNew();
        if (edit)
            edit(*app->GetDocument()->m_rec);
        app->GetChildFrame()->View()->OnInitialUpdate();
        main->OnIdleUpdateCmdUI();
    }
    // Reports only the button's enabled state; it neither clicks nor goes through the view's guard
    // that OnRun applies.
    bool RunEnabled() const { return main->m_wndCalcBar.GetDlgItem(ID_CALC_RUN)->IsWindowEnabled(); }
};

// The rows that expect the first mark set call this; the row that leaves it out expects that mark
// to stay clear even with every status bit set.
void Title(CDesignRecord& r) {
    CopyToField(r.m_szTitle, ToCp932("橋台"));
}

// Each row builds its own Shown, so no row sees the record or bar state left by an earlier one.
TEST(PageBars, StabilityPageSetsAndMarks) {
    struct Row {
        const char* why;
        std::function<void(CDesignRecord&)> edit;
        V bar1, bar2;
        bool run;
    } rows[] = {
        {"a new design: six buttons without marks, four on the second bar, run grey",
         {},
         V{"標題", "杭条件", "基本データ", "許容値", "杭配置", "杭配置２"},
         V{"杭の定数", "地盤反力係数", "作用力", "底版前面抵抗"},
         false},
        {"status 0xFF with a title but the front resistance open: its mark stays clear, run grey",
         [](CDesignRecord& r) {
             Title(r);
             // With every status bit in the low byte set but the last page unmarked, one missing
             // mark is enough to keep run grey.
             r.m_nAnteiStatus = 0xFF;
         },
         V{"標題✓", "杭条件✓", "基本データ✓", "許容値✓", "杭配置✓", "杭配置２✓"},
         V{"杭の定数✓", "地盤反力係数✓", "作用力✓", "底版前面抵抗"}, false},
        {"only 0x20 of 0x60: neither arrangement page is checked",
         [](CDesignRecord& r) { r.m_nAnteiStatus = 0x20; },
         V{"標題", "杭条件", "基本データ", "許容値", "杭配置", "杭配置２"},
         V{"杭の定数", "地盤反力係数", "作用力", "底版前面抵抗"}, false},
        {"group effect with the caisson mode: five slots on the second bar",
         [](CDesignRecord& r) {
             Title(r);
             // Setting both the group effect and the push-in mode adds a fifth slot on the second
             // bar, inserted before the last page rather than appended.
             r.m_nAnteiStatus = 0x3FF;
             r.m_nGroupEffect = 1;
             r.m_nPushInMode = 1;
         },
         V{"標題✓", "杭条件✓", "基本データ✓", "許容値✓", "杭配置✓", "杭配置２✓"},
         V{"杭の定数✓", "地盤反力係数✓", "作用力✓", "仮想ケーソン✓", "底版前面抵抗✓"}, true},
        {"a title missing: the first mark stays clear and run is grey",
         [](CDesignRecord& r) { r.m_nAnteiStatus = 0x3FF; },
         V{"標題", "杭条件✓", "基本データ✓", "許容値✓", "杭配置✓", "杭配置２✓"},
         V{"杭の定数✓", "地盤反力係数✓", "作用力✓", "底版前面抵抗✓"}, false},
        {"a different-length design: four slots, the fourth is the front resistance",
         [](CDesignRecord& r) {
             Title(r);
             // Unlike the 0x3FF row, 0x1FF with the length mode still yields four second-bar
             // slots, all marked, and run enabled.
             r.m_nAnteiStatus = 0x1FF;
             r.m_nLengthMode = 1;
             r.m_nGroupEffect = 1;
             r.m_nPushInMode = 1;
         },
         V{"標題✓", "杭条件✓", "基本データ✓", "許容値✓", "杭配置✓", "杭配置２✓"},
         V{"杭の定数✓", "地盤反力係数✓", "作用力✓", "底版前面抵抗✓"}, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        Shown s(r.edit);
        EXPECT_EQ(Slots(s.main->m_wndPageBar1), r.bar1);
        EXPECT_EQ(Slots(s.main->m_wndPageBar2), r.bar2);
        EXPECT_EQ(s.RunEnabled(), r.run);
        // The stability mode stays selected in every row, whether or not run is enabled.
        EXPECT_TRUE(s.main->m_wndCalcBar.GetDlgItem(ID_CALC_ANTEI)->GetCheck());
    }
}

TEST(PageBars, OtherKindsAndTheClearingRules) {
    // This record is shared by all rows, so an edit persists: the steel-pipe pile kind set by the
    // section row is still set for the rows after it.
    auto rec = CDesignRecord::Create();
    ResetDesignRecord(rec.get());
    Title(*rec);
    struct Row {
        const char* why;
        unsigned kind;
        std::function<void(CDesignRecord&)> edit;
        V bar1;
    } rows[] = {
        {"liquefaction", kPagesLiquefaction, {}, V{"標題", "基本データ", "土質定数", "N値データ"}},
        {"pile head", kPagesPileHead, {}, V{"標題", "基本データ", "諸寸法"}},
        {"section without a cut-off", kPagesSection, [](CDesignRecord& r) { r.m_nPileKind = kPileSteelPipe; },
         V{"標題", "基本データ", "杭の定数", "地盤反力係数"}},
        {"bearing capacity",
         kPagesBearing,
         {},
         V{"標題", "杭条件", "杭配置", "基本データ(1)", "基本データ(2)", "杭の定数"}},
        {"no design: disabled defaults",
         kPagesNone,
         {},
         V{"(標題)", "(基本データ)", "(杭の定数)", "(地盤反力係数)", "(許容値)"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.why);
        Shown s;
        if (r.edit)
            r.edit(*rec);
        // SetPages is called directly with this record, so the bar shows it and not the shown
        // document's record.
        s.main->m_wndPageBar1.SetPages(r.kind, rec.get());
        EXPECT_EQ(Slots(s.main->m_wndPageBar1), r.bar1);
        EXPECT_EQ(s.main->m_wndPageBar1.m_nKind, static_cast<int>(r.kind));
    }
    Shown s;
    CInputPageBar& bar = s.main->m_wndPageBar1;
    bar.SetPages(kPagesPileHead, nullptr);
    // Kind 9 matches no page set: the slots are cleared down to slot 0, and m_nKind keeps the
    // earlier pile-head kind.
    bar.SetPages(9, nullptr);
    EXPECT_EQ(Slots(bar), V{"標題"}) << "an unknown kind only clears; slot 0 is never hidden";
    EXPECT_EQ(bar.m_nKind, static_cast<int>(kPagesPileHead));
    // With only slot 0 showing, the marks of this bar depend on slot 0 alone.
    s.main->ShowControlBar(&s.main->m_wndPageBar2, false);
    EXPECT_FALSE(bar.AllPagesChecked());
    // Setting slot 0's mark turns the result from false to true, showing that the other, hidden
    // slots are not counted.
    bar.SetCheck(0, 1);
    EXPECT_TRUE(bar.AllPagesChecked());
}

TEST(PageBars, ButtonsOpenTheSheetAtTheirPageAndMarksCannotBeClicked) {
    Shown s([](CDesignRecord& r) {
        r.m_nGroupEffect = 1;
        r.m_nPushInMode = 1;
    });
    RecordingView* view = s.run.View();
    ASSERT_NE(view, nullptr);
    // Button 3 of the first bar opens the sheet at page 3; button 4 of the second bar opens it at
    // page 10, that is, after the first bar's six pages, 6 + 4 = 10.
    ASSERT_TRUE(user::Click(*s.main->m_wndPageBar1.GetDlgItem(CInputPageBar::ButtonId(3))));
    ASSERT_TRUE(user::Click(*s.main->m_wndPageBar2.GetDlgItem(CInputPageBar::ButtonId(4))));
    // Both clicks reach the view as input commands for the same sheet, ID_INPUT_ANTEI, and differ
    // only in their page number.
    ASSERT_EQ(view->inputs.size(), 2u);
    EXPECT_EQ(view->inputs[0], std::make_pair(UINT{ID_INPUT_ANTEI}, 3)) << "許容値";
    EXPECT_EQ(view->inputs[1], std::make_pair(UINT{ID_INPUT_ANTEI}, 10)) << "底版前面抵抗 after 仮想ケーソン";

    CWnd* mark = s.main->m_wndPageBar1.GetDlgItem(CInputPageBar::CheckId(2));
    // The click is delivered, yet the mark stays clear: marks change only through the bar's own
    // updates.
    ASSERT_TRUE(user::Click(*mark));
    EXPECT_EQ(mark->GetCheck(), 0) << "a mark only shows completeness";
}

TEST(CalcBar, RunNeedsTheMarksAndTheViewsConditionAndRunsTheStabilityCalculation) {
    Shown s([](CDesignRecord& r) {
        Title(r);
        // A title and 0x1FF are enough here because this design has neither the group effect nor
        // the length mode set.
        r.m_nAnteiStatus = 0x1FF;
    });
    EXPECT_TRUE(s.RunEnabled());
    ASSERT_TRUE(user::Click(*s.main->m_wndCalcBar.GetDlgItem(ID_CALC_RUN)));
    EXPECT_EQ(s.run.View()->calcs, std::vector<UINT>{ID_CALC_ANTEI});

    // Hidden, the main window hides every mark, and the marks alone would let the run through
    // with incomplete input; the view's condition keeps it shut.
    CZekoDoc& doc = *s.app->GetDocument();
    doc.m_rec->m_nAnteiStatus = 0;
    // A hidden main window makes AllPagesChecked report true even though the status is now zero.
    s.main->ShowFrame(SW_HIDE);
    EXPECT_TRUE(s.main->m_wndPageBar1.AllPagesChecked());
    s.main->OnIdleUpdateCmdUI();
    EXPECT_FALSE(s.RunEnabled());
    // Calling OnRun directly gets past the disabled button, so only the view's condition can stop
    // the calculation; the count stays at the one run above.
    s.main->m_wndCalcBar.OnRun();
    EXPECT_EQ(s.run.View()->calcs.size(), 1u) << "the run is refused";
}

TEST(CalcBar, OnlyTheStabilityModeWithADesign) {
    ShellRun run;
    CZekoApp& app = run.Start();
    CMainFrame& main = *app.GetMainFrame();
    main.OnIdleUpdateCmdUI();
    // Every id from ID_CALC_SIJI to ID_COMPARISON_HELP must name a control on the calculation bar,
    // since each GetDlgItem result is used without a null check.
    for (UINT id = ID_CALC_SIJI; id <= ID_COMPARISON_HELP; ++id) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(main.m_wndCalcBar.GetDlgItem(static_cast<int>(id))->IsWindowEnabled())
            << "no design: all grey";
    }
    // With no design, both the button and the mark of each of the first five slots are disabled.
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_FALSE(main.m_wndPageBar1.GetDlgItem(CInputPageBar::ButtonId(slot))->IsWindowEnabled());
        EXPECT_FALSE(main.m_wndPageBar1.GetDlgItem(CInputPageBar::CheckId(slot))->IsWindowEnabled())
            << "stays as shown";
    }
    app.OnFileNew();
    main.OnIdleUpdateCmdUI();
    for (UINT id = ID_CALC_SIJI; id <= ID_COMPARISON_HELP; ++id) {
        SCOPED_TRACE(id);
        // Once a design exists, only the stability button in the range is enabled.
        EXPECT_EQ(main.m_wndCalcBar.GetDlgItem(static_cast<int>(id))->IsWindowEnabled(), id == ID_CALC_ANTEI);
    }
    EXPECT_EQ(main.m_wndCalcBar.m_nSelectedCalc, 6001);
    // Closing the design puts the bars back to their empty state, without the marks of a
    // complete design.
    app.GetDocument()->m_rec->m_nAnteiStatus = 0x3FF;
    // RefreshPageBar re-reads the record, so the marks are set before the close; this makes the
    // later all-zero checks show that closing clears them.
    app.GetChildFrame()->View()->RefreshPageBar();
    ASSERT_EQ(main.m_wndPageBar1.GetDlgItem(CInputPageBar::CheckId(1))->GetCheck(), 1);
    app.CloseAllDocuments();
    EXPECT_EQ(main.m_wndPageBar1.m_nKind, static_cast<int>(kPagesNone));
    // After the close, the second bar shows three disabled default pages.
    EXPECT_EQ(Slots(main.m_wndPageBar2), (V{"(杭配置)", "(杭配置２)", "(作用力)"}));
    for (CInputPageBar* bar : {&main.m_wndPageBar1, &main.m_wndPageBar2}) {
        // Slots 0 to 5 are checked on both bars, hidden ones included, so no mark from the
        // complete design may survive anywhere.
        for (int slot = 0; slot < 6; ++slot)
            EXPECT_EQ(bar->GetDlgItem(CInputPageBar::CheckId(slot))->GetCheck(), 0)
                << "bar " << bar->m_nBarNo << " slot " << slot;
    }
}

TEST(MainFrame, InsertTogglesTheLastPane) {
    ShellRun run;
    CMainFrame& main = *run.Start().GetMainFrame();
    // Pane 4 starts as 上書; each ID_TOGGLE_INSERT command switches it, so two sends bring it back
    // to the start.
    EXPECT_EQ(main.m_wndStatusBar.GetPaneText(4), "上書");
    main.SendMessage(WM_COMMAND, ID_TOGGLE_INSERT);
    EXPECT_EQ(main.m_wndStatusBar.GetPaneText(4), "挿入");
    main.SendMessage(WM_COMMAND, ID_TOGGLE_INSERT);
    EXPECT_EQ(main.m_wndStatusBar.GetPaneText(4), "上書");
}

} // namespace
} // namespace zeko::test
