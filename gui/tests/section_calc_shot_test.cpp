// The section calculation dialog and its hand-entry dialog on an offscreen Qt: the case and pile
// grids filled from a computed design with two piles chosen, and three rows of pile-head forces;
// the section result window with the dialog above its bar, where Return typed on a push button
// moves on like Tab and presses nothing, and the stored-results list.
// The screenshots go into the build folder for a look; the views must show the grids' texts.
#include "calc/section/danmen/danmen_wnd.hpp"
#include "calc/section/danmen/pile_head_force_dlg.hpp"
#include "calc/section/danmen/tests/danmen_fixture.hpp"
#include "calc/section/dialogs/result_list_dlg.hpp"
#include "gui/grid_view.hpp"
#include "gui/main_window.hpp"
#include "gui/renderer.hpp"
#include "gui/result_window.hpp"
#include "gui/tests/qt_test_app.hpp"
#include "gui/tests/type_return.hpp"
#include "platform/tests/return_key.hpp"
#include "platform/text.hpp"

#include <QApplication>
#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>

// The leak sanitizer calls this hook for its options. The compile-time string
// ZEKO_LSAN_SUPPRESSIONS is joined to the "suppressions=" prefix, so the suppressions file is
// fixed when the test is built.
extern "C" const char* __lsan_default_options() {
    return "suppressions=" ZEKO_LSAN_SUPPRESSIONS;
}

namespace zeko {
namespace {

using test::App;
using test::Settle;

// The renderer names each control's widget "ctl" followed by its id, so id 1200 is looked up as
// "ctl1200". findChild gives null when no child has that name, which is why callers assert on the
// result.
GridView* FindGrid(QWidget* root, int id) {
    return root->findChild<GridView*>(QString("ctl%1").arg(id));
}

// Reads the model's display-role value at (row, col) as UTF-8. The test compares what the view
// shows with what the dialog holds. An index outside the model gives an empty string.
std::string Shown(GridView* view, int row, int col) {
    return view->model()->index(row, col).data().toString().toStdString();
}

// The check runs after the window is exposed and before the grab. A failed EXPECT inside it still
// leaves the picture saved, and an ASSERT there returns only from the lambda. If the window never
// comes up, the ASSERT returns from Shoot and neither the check nor the picture happens.
void Shoot(CDialog& dlg, const char* file, const std::function<void(QWidget*)>& check) {
    QWidget window;
    window.setWindowTitle(QString::fromUtf8(dlg.GetWindowText().c_str()));
    QWidget* content = Render(dlg, &window);
    content->move(6, 6);
    // The window takes the largest of the hint, the minimum and the current size, plus the 6 px
    // offset on each side. For example, hint 400×300, minimum 420×280 and size 410×310 give
    // 420×310, and then 432×322.
    window.resize(content->sizeHint().expandedTo(content->minimumSize()).expandedTo(content->size()) +
                  QSize(12, 12));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Settle();
    check(content);
    window.grab().save(QString(ZEKO_SCREENSHOT_DIR "/") + file);
}

// Clicking column 4 of pile rows 2 and 4 chooses the two piles before the dialog is rendered, so
// the picture shows them chosen.
TEST(SectionCalcShot, CasesAndPilesWithTwoChosen) {
    App();
    test::AnteiDesign d;
    d.Case(1, 1, 9000.0, 900.0, 27000.0, 1, "常　時");
    d.Case(2, 2, 8000.0, 1800.0, -4000.0, 2, "レベル1地");
    d.Case(1, 6, 8500.0, 1200.0, 3000.0, 2, "温度地震");
    test::DanmenSession s;
    // The session must open with status 0 before any cell can be clicked.
    ASSERT_EQ(s.Open(d.get()), 0);
    s.ui.driver.ClickCell(IDC_DANMEN_PILE_GRID, 2, 4);
    s.ui.driver.ClickCell(IDC_DANMEN_PILE_GRID, 4, 4);
    Shoot(*s.dlg, "section_calc_dlg.png", [&](QWidget* content) {
        GridView* cases = FindGrid(content, IDC_DANMEN_CASE_GRID);
        GridView* piles = FindGrid(content, IDC_DANMEN_PILE_GRID);
        ASSERT_NE(cases, nullptr);
        ASSERT_NE(piles, nullptr);
        // The expected texts come from the session's own Case and Pile accessors, so the rendered
        // grid must match the dialog's model cell for cell.
        EXPECT_EQ(Shown(cases, 3, 3), s.Case(3, 3));
        EXPECT_EQ(Shown(cases, 2, 7), s.Case(2, 7));
        EXPECT_EQ(Shown(piles, 4, 5), s.Pile(4, 5));
        // Guards against the match above passing only because both sides are empty.
        EXPECT_FALSE(Shown(piles, 4, 5).empty());
    });
}

TEST(SectionCalcShot, HandEntryRows) {
    App();
    test::AnteiDesign d;
    test::DanmenSession s;
    ASSERT_EQ(s.Open(d.get(), false), 0);
    // The three hand-entry rows are written straight into the calculation object of the opened
    // dialog, before the force dialog exists.
    CDanmenCalc& e = *s.dlg->m_pCalc;
    const char* names[3] = {"常時", "LV1地震+温", "特殊荷重"};
    for (int i = 0; i < 3; ++i) {
        CasePileInfo& info = e.m_aCasePileInfo[kManualCase][i];
        // Across i = 0, 1, 2 the direction runs 1, 2, 1. Buoyancy is set only on the third row.
        // Load state is 1 and then 7. The kh set is 1 and then 2.
        info.m_nDirection = static_cast<int16_t>(1 + i % 2);
        info.m_nKind = 1;
        // Names are stored in CP932 in the fixed-size name field.
        CopyToField(info.m_szName, ToCp932(names[i]));
        info.m_nBuoyancy = static_cast<int16_t>(i == 2);
        info.m_nLoadState = static_cast<int16_t>(i == 0 ? 1 : 7);
        info.m_nKhSet = static_cast<int16_t>(i == 0 ? 1 : 2);
        double* c = e.m_aHeadForces[kManualCase][i].d;
        // The first force is 1200, 1300 and 1400 across the rows, so the third row's first force
        // is 1400. It is checked below as "1400.000".
        c[0] = 1200.0 + 100 * i;
        c[1] = 150.0;
        c[2] = -80.5;
        c[4] = 1100.0;
        c[5] = 140.0;
    }
    // Matches the three rows filled above.
    e.m_nManualPiles = 3;
    CPileHeadForceDlg dlg(s.dlg.get());
    ASSERT_TRUE(dlg.Create(nullptr));
    Shoot(dlg, "pile_head_force_dlg.png", [&](QWidget* content) {
        GridView* grid = FindGrid(content, CPileHeadForceDlg::kGrid);
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(Shown(grid, 3, 3), "LV1地震+温度");
        // Grid row 4 holds the third entry (i = 2), and column 6 shows its first force with three
        // decimals.
        EXPECT_EQ(Shown(grid, 4, 6), "1400.000");
    });
}

TEST(SectionCalcShot, TheResultWindowHostsTheDialogAboveItsBar) {
    App();
    HeadlessSession session;
    InstallFocusTracking();
    // Focus tracking and the result-window hook are installed before the window is created.
    InstallResultWindows(nullptr);
    test::AnteiDesign d;
    d.Case(1, 1, 9000.0, 900.0, 27000.0, 1, "常　時");
    d.Case(2, 2, 8000.0, 1800.0, -4000.0, 2, "レベル1地");
    auto antei = test::RunAntei(d.get());
    ASSERT_NE(antei, nullptr);
    CDanmen dlg(d.get(), nullptr);
    ASSERT_EQ(dlg.Init(1, nullptr, d.get(), antei.get()), 0);
    CDocument doc;
    doc.SetTitle("P1橋脚.KUI6");
    // Allocated with new and deleted only after its host has closed and IsCreated has turned
    // false.
    auto* wnd = new CDanmenWnd(&dlg, d.get());
    ASSERT_TRUE(wnd->Create(nullptr, nullptr, &doc, true));
    // Points the driver at the dialog the window hosts, so ids resolve to its controls.
    session.driver.SetWindow(&dlg);
    session.driver.ClickCell(IDC_DANMEN_PILE_GRID, 3, 4);
    Settle();
    // Looks among all top-level widgets for a visible host. The loop does not break, so the last
    // visible host found is the one used.
    ResultWindowHost* host = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* h = qobject_cast<ResultWindowHost*>(w); h && h->isVisible())
            host = h;
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->windowTitle(), QString::fromUtf8("杭の断面計算(P1橋脚.KUI6)"));
    EXPECT_EQ(host->size(), QSize(wnd->Width(), wnd->Height()));
    auto* scroll = host->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    ASSERT_NE(scroll->widget(), nullptr);
    // The scroll area's content keeps the dialog's own rectangle, whatever the host's size.
    EXPECT_EQ(scroll->widget()->size(), QSize(wnd->m_rcDialog.w, wnd->m_rcDialog.h));
    host->grab().save(ZEKO_SCREENSHOT_DIR "/danmen_wnd.png");

    // Return on the selection buttons and 応力度計算 moves on (a pile is chosen, so 破棄 would
    // show); on the case grid it keeps the grid's own Enter, one cell to the right.
    const auto state = [&] {
        // Gives a string such as "1 0 0": selected piles, messages and problems. The helper can
        // then see whether a Return pressed something.
        return Format("%d %zu %zu", dlg.m_nSelCount, session.services.Messages().size(),
                      session.services.Problems().size());
    };
    ASSERT_GT(dlg.m_nSelCount, 0);
    EXPECT_EQ(test::ExpectReturnMovesOnFromEachButton(session.driver, state, test::TypeReturn), 5);
    ASSERT_TRUE(session.driver.Focus(IDC_DANMEN_CASE_GRID));
    // Clicks case-grid row 2, column 3. Return must then move the grid to column 4 and leave focus
    // on the grid.
    ASSERT_TRUE(session.driver.ClickCell(IDC_DANMEN_CASE_GRID, 2, 3));
    Settle();
    test::TypeReturn(session.driver.Item(IDC_DANMEN_CASE_GRID));
    EXPECT_EQ(dlg.m_gridCases.GetCol(), 4);
    EXPECT_EQ(CWnd::GetFocus(), &session.driver.Item(IDC_DANMEN_CASE_GRID));
    // Closing the host must destroy the window. Only then is it deleted, so the object is not
    // freed while still created.
    host->close();
    Settle();
    EXPECT_FALSE(wnd->IsCreated());
    delete wnd;
    Settle();
}

TEST(SectionCalcShot, TheStoredResultsList) {
    App();
    HeadlessSession ui;
    test::Design d;
    d->m_nPileKind = 1;
    d->m_nHeadFix = 1;
    d->m_nUnitSI = 1;
    // Six zero-filled entries and names; any slot not set below stays 0.
    double entries[6][43] = {};
    char names[6][30] = {};
    const char* cases[3] = {"常時", "LV1地震時", "LV1地震+温度"};
    for (int i = 0; i < 6; ++i) {
        double* e = entries[i];
        // i / 2 gives 0, 0, 1, 1, 2, 2, so each case name covers two rows and i % 2 alternates
        // within a pair. For i = 3: e[0] = 3.5, e[1] = 410 − 180 = 230, e[2] = 1590, e[3] = 195,
        // e[15] = 2, e[32] = 2, e[33] = 2 and e[34] = 1.
        e[0] = 2.5 + (i / 2);
        e[1] = (i % 2 == 0 ? 820.0 : 410.0) - 60.0 * i;
        e[2] = 1500.0 + 30.0 * i;
        e[3] = 210.0 - 5.0 * i;
        e[11] = 95.0 + 20.0 * i;
        e[12] = -40.0 + 3.0 * i;
        e[13] = 140.0;
        e[14] = -140.0;
        e[15] = i % 2 == 0 ? 1 : 2;
        e[17] = 30.0 + i;
        e[19] = 80.0;
        e[32] = 1 + i / 2;
        e[33] = 1 + (i / 2) % 2;
        e[34] = i / 2 == 1 ? 1 : 0;
        CopyToField(names[i], ToCp932(cases[i / 2]));
    }
    int count = 6;
    int scPart = 0;
    double boundary = 0.0;
    // The count, SC part and boundary go in by pointer; the same names array is passed for both
    // name parameters.
    CResultListDlg dlg(d.get(), entries, &count, names, names, nullptr, &scPart, &boundary);
    ASSERT_TRUE(dlg.Create(nullptr));
    Shoot(dlg, "result_list_dlg.png", [&](QWidget* content) {
        GridView* grid = FindGrid(content, CResultListDlg::kGrid);
        ASSERT_NE(grid, nullptr);
        // Row 2 is compared with the dialog's own text matrix rather than a fixed string. Row 7
        // must show the fixed text "+ 温度".
        EXPECT_EQ(Shown(grid, 2, 3), dlg.m_grid.GetTextMatrix(2, 3));
        EXPECT_EQ(Shown(grid, 7, 3), "+ 温度");
    });
}

} // namespace
} // namespace zeko
