// The stability result dialog on screen (offscreen Qt): the result list of a design with both
// liquefaction runs, the per-pile list of a different-length design reached by clicking its
// tab, the KH grid, and a gravitational design; screenshots go into the build folder for a look.
#include "calc/stability/antei_report.hpp"
#include "calc/stability/tests/antei_fixture.hpp"
#include "gui/fonts.hpp"
#include "gui/tests/qt_test_app.hpp"
#include "gui/renderer.hpp"

#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

// Under LeakSanitizer, the narrow suppressions of what Qt's font stack keeps until exit.
extern "C" const char* __lsan_default_options() {
    return "suppressions=" ZEKO_LSAN_SUPPRESSIONS;
}

namespace zeko {
namespace {

using namespace zeko::test;

using test::App;

using test::Settle;

QTabBar* TabBar(QWidget* w, int id) {
    return w->findChild<QTabBar*>(QString("ctl%1").arg(id));
}

TEST(AnteiGui, ResultListWithBothLiquefactionRuns) {
    App();
    HeadlessSession session;
    InstallFocusTracking();
    AnteiDesign d;
    d.Liquefying(true);
    d->m_nHeadFix = 3;
    d.Case(1, 1, 9000.0, 900.0, 27000.0, 1, "常時");
    d.Case(1, 2, 8000.0, 1500.0, -2000.0, 2, "LV1地震時");
    d.Case(2, 1, 9000.0, 600.0, 1800.0, 1, "常時");
    d.Case(2, 2, 8000.0, 1800.0, -4000.0, 2, "LV1地震時");
    auto antei = RunAntei(d.get());
    ASSERT_NE(antei, nullptr) << session.services.LastMessage();
    ASSERT_TRUE(antei->Create(nullptr));
    QWidget* w = Render(*antei, nullptr);
    w->resize(w->sizeHint().expandedTo(QSize(800, 640)));
    w->show();
    Settle();
    w->grab().save(ZEKO_SCREENSHOT_DIR "/antei_results.png");
    delete w;
    antei->DestroyWindow();
}

TEST(AnteiGui, PileKindListOfADifferentLengthDesignByItsTab) {
    App();
    HeadlessSession session;
    InstallFocusTracking();
    AnteiDesign d;
    d.DifferentLengths();
    d.Case(1, 1, 9000.0, 900.0, 2700.0, 1, "常時");
    d.Case(2, 2, 8000.0, 1800.0, -4000.0, 2, "LV1地震時");
    auto antei = RunAntei(d.get());
    ASSERT_NE(antei, nullptr) << session.services.LastMessage();
    ASSERT_TRUE(antei->Create(nullptr));
    QWidget* w = Render(*antei, nullptr);
    w->resize(w->sizeHint().expandedTo(QSize(800, 640)));
    w->show();
    Settle();
    w->grab().save(ZEKO_SCREENSHOT_DIR "/antei_kh_no1.png");

    QTabBar* tabs = TabBar(w, IDC_ANTEI_RESULT_TABS);
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(1), QString::fromUtf8("杭種別結果一覧"));
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    Settle();
    EXPECT_EQ(antei->GetDlgItemAs<CTabCtrl>(IDC_ANTEI_RESULT_TABS)->GetCurSel(), 1);
    EXPECT_TRUE(antei->m_gridPiles.IsShown());
    EXPECT_FALSE(antei->m_gridResult.IsShown());
    w->grab().save(ZEKO_SCREENSHOT_DIR "/antei_piles.png");
    delete w;
    antei->DestroyWindow();
}

// A gravitational design: the result list in tf and tf･m, the KH grid with E0 in kgf/cm² and KH
// in tf/m³.
TEST(AnteiGui, AGravitationalDesignInItsOwnUnits) {
    App();
    HeadlessSession session;
    InstallFocusTracking();
    AnteiDesign d;
    d->m_nUnitSI = 0;
    d.Case(1, 1, 900.0, 90.0, 270.0, 1, "常時");
    auto antei = RunAntei(d.get());
    ASSERT_NE(antei, nullptr) << session.services.LastMessage();
    ASSERT_TRUE(antei->Create(nullptr));
    EXPECT_EQ(antei->m_gridKh.GetTextMatrix(0, 2), "変形係数\n(kgf/c㎡)");
    QWidget* w = Render(*antei, nullptr);
    w->resize(w->sizeHint().expandedTo(QSize(800, 640)));
    w->show();
    Settle();
    w->grab().save(ZEKO_SCREENSHOT_DIR "/antei_gravitational.png");
    delete w;
    antei->DestroyWindow();
}

TEST(AnteiGui, OutputItemsDialogShowsTheCalculationsChoices) {
    App();
    HeadlessSession session;
    AnteiDesign d;
    auto antei = std::make_unique<CAntei>(d.get());
    antei->m_bOutGroundForces = 0;
    CAnteiOutputItemsDlg dlg(antei.get());
    ASSERT_TRUE(dlg.Create());
    QWidget* w = Render(dlg, nullptr);
    w->show();
    Settle();
    EXPECT_EQ(dlg.GetDlgItem(IDC_OUTPUT_RESULTS_ON)->GetCheck(), 1);
    EXPECT_EQ(dlg.GetDlgItem(IDC_OUTPUT_FORCES_OFF)->GetCheck(), 1);
    EXPECT_TRUE(w->grab().save(ZEKO_SCREENSHOT_DIR "/antei_output_items.png"));
    delete w;
    dlg.DestroyWindow();
}

} // namespace
} // namespace zeko
