// The section calculation dialog and its hand-entry dialog on an offscreen Qt: the case and pile
// grids filled from a computed design with two piles chosen, and three rows of pile-head forces.
// The screenshots go into the build folder for a look; the views must show the grids' texts.
#include "calc/section/danmen/pile_head_force_dlg.hpp"
#include "calc/section/danmen/tests/danmen_fixture.hpp"
#include "gui/grid_view.hpp"
#include "gui/renderer.hpp"
#include "gui/tests/qt_test_app.hpp"

#include <QTest>
#include <gtest/gtest.h>

extern "C" const char* __lsan_default_options() {
    return "suppressions=" ZEKO_LSAN_SUPPRESSIONS;
}

namespace zeko {
namespace {

using test::App;
using test::Settle;

GridView* FindGrid(QWidget* root, int id) {
    return root->findChild<GridView*>(QString("ctl%1").arg(id));
}

std::string Shown(GridView* view, int row, int col) {
    return view->model()->index(row, col).data().toString().toStdString();
}

void Shoot(CDialog& dlg, const char* file, const std::function<void(QWidget*)>& check) {
    QWidget window;
    window.setWindowTitle(QString::fromUtf8(dlg.GetWindowText().c_str()));
    QWidget* content = Render(dlg, &window);
    content->move(6, 6);
    window.resize(content->sizeHint().expandedTo(content->minimumSize()).expandedTo(content->size()) +
                  QSize(12, 12));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Settle();
    check(content);
    window.grab().save(QString(ZEKO_SCREENSHOT_DIR "/") + file);
}

TEST(SectionCalcShot, CasesAndPilesWithTwoChosen) {
    App();
    test::AnteiDesign d;
    d.Case(1, 1, 9000.0, 900.0, 27000.0, 1, "常　時");
    d.Case(2, 2, 8000.0, 1800.0, -4000.0, 2, "レベル1地");
    d.Case(1, 6, 8500.0, 1200.0, 3000.0, 2, "温度地震");
    test::DanmenSession s;
    ASSERT_EQ(s.Open(d.get()), 0);
    s.ui.driver.ClickCell(IDC_DANMEN_PILE_GRID, 2, 4);
    s.ui.driver.ClickCell(IDC_DANMEN_PILE_GRID, 4, 4);
    Shoot(*s.dlg, "section_calc_dlg.png", [&](QWidget* content) {
        GridView* cases = FindGrid(content, IDC_DANMEN_CASE_GRID);
        GridView* piles = FindGrid(content, IDC_DANMEN_PILE_GRID);
        ASSERT_NE(cases, nullptr);
        ASSERT_NE(piles, nullptr);
        EXPECT_EQ(Shown(cases, 3, 3), s.Case(3, 3));
        EXPECT_EQ(Shown(cases, 2, 7), s.Case(2, 7));
        EXPECT_EQ(Shown(piles, 4, 5), s.Pile(4, 5));
        EXPECT_FALSE(Shown(piles, 4, 5).empty());
    });
}

TEST(SectionCalcShot, HandEntryRows) {
    App();
    test::AnteiDesign d;
    test::DanmenSession s;
    ASSERT_EQ(s.Open(d.get(), false), 0);
    CDanmenCalc& e = *s.dlg->m_pCalc;
    const char* names[3] = {"常時", "LV1地震+温", "特殊荷重"};
    for (int i = 0; i < 3; ++i) {
        CasePileInfo& info = e.m_aCasePileInfo[kManualCase][i];
        info.m_nDirection = static_cast<int16_t>(1 + i % 2);
        info.m_nKind = 1;
        CopyToField(info.m_szName, ToCp932(names[i]));
        info.m_nBuoyancy = static_cast<int16_t>(i == 2);
        info.m_nLoadState = static_cast<int16_t>(i == 0 ? 1 : 7);
        info.m_nKhSet = static_cast<int16_t>(i == 0 ? 1 : 2);
        double* c = e.m_aHeadForces[kManualCase][i].d;
        c[0] = 1200.0 + 100 * i;
        c[1] = 150.0;
        c[2] = -80.5;
        c[4] = 1100.0;
        c[5] = 140.0;
    }
    e.m_nManualPiles = 3;
    CPileHeadForceDlg dlg(s.dlg.get());
    ASSERT_TRUE(dlg.Create(nullptr));
    Shoot(dlg, "pile_head_force_dlg.png", [&](QWidget* content) {
        GridView* grid = FindGrid(content, CPileHeadForceDlg::kGrid);
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(Shown(grid, 3, 3), "LV1地震+温度");
        EXPECT_EQ(Shown(grid, 4, 6), "1400.000");
    });
}

} // namespace
} // namespace zeko
