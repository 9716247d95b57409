// Pages 杭の定数 and 地盤反力係数 rendered on an offscreen Qt: an SC pile of a different-length
// design and its strata are shown in a property sheet and written as screenshots into the build
// folder for a look; the widgets must show what the page model holds.
#include "gui/fonts.hpp"
#include "gui/tests/qt_test_app.hpp"
#include "gui/renderer.hpp"
#include "input/stability/ia_hanryoku.hpp"
#include "input/stability/ia_kuicst.hpp"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/catalogue.hpp"
#include "platform/headless.hpp"
#include "record/design_record.hpp"

extern "C" const char* __lsan_default_options() {
    return "suppressions=" ZEKO_LSAN_SUPPRESSIONS;
}

namespace zeko {
namespace {

using test::App;

using test::Settle;

template <class T> T* Find(QWidget* root, int id) {
    return root->findChild<T*>(QString("ctl%1").arg(id));
}

// An SC pile on a slope: three pile groups of different lengths, with strata for each.
std::unique_ptr<CDesignRecord> ScDesign() {
    auto rec = CDesignRecord::Create();
    ResetDesignRecord(rec.get());
    CDesignRecord& r = *rec;
    r.m_nPileKind = 6;
    r.m_nMethod = 4;
    r.m_nLengthMode = 1;
    r.m_nSlopeDir = 0;
    r.m_nGroupRowsAxis = 3;
    r.m_nRowsAxis = 3;
    r.m_nRowsPerp = 4;
    r.m_nCurGroup = 0;
    r.m_dDiameter = 0.6;
    r.m_dSpacingAxis = 1.5;
    r.m_dSpacingPerp = 1.5;
    r.m_nGroupEffect = 1;
    r.m_nPier = 1;
    r.m_nNoLiquefaction = 0;
    r.m_dMuSpacingAxis = 1.2;
    r.m_dMuSpacingPerp = 1.2;
    r.m_nE0Method = 4;
    const double thickness[] = {2.5, 3.0, 4.5};
    for (int g = 0; g < 3; ++g) {
        r.m_aGroupLength[g] = 10.0 + 2.0 * g;
        r.m_aGroupProtrusion[g] = 0.0;
        r.m_aGroupSteelThickness[g] = 9.0;
        r.m_aGroupCorrosion[g] = 1.0;
        r.m_aGroupClass[g] = 1;
        r.m_aGroupKvCoefMode[g] = 0;
        PileLayerEntry& e = r.m_aPileLayers[g];
        e.nLayers = 4;
        for (int j = 0; j < 3; ++j) {
            e.dThickness[j] = thickness[j];
            e.dN[j] = 4.0 + 6.0 * j;
            e.dE0[j] = 2800.0 * e.dN[j];
            e.dSeismicFactor[j] = j == 1 ? 0.667 : 1.0;
        }
        e.dThickness[3] = 2.0 * g;
        e.dN[3] = 50.0;
        e.dE0[3] = 140000.0;
        e.dSeismicFactor[3] = 1.0;
    }
    r.m_aPileLayers[0].nLayers = 3;
    r.m_nLowerPile = 0;
    r.m_nKvFormula = 0;
    r.m_nShortPileOption = 0;
    return rec;
}

TEST(StabilityPagesShot, ConstantsAndStrataPagesShowWhatTheModelHolds) {
    App();
    HeadlessSession ui;
    SetCatalogueFolder(std::filesystem::path(ZEKO_TEST_DATA) / "engine" / "data");
    auto rec = ScDesign();
    CIAKuicst constants;
    CIAHanryoku strata;
    constants.m_pRec = rec.get();
    strata.m_pRec = rec.get();
    CPropertySheet sheet("杭の安定計算入力");
    sheet.AddPage(&constants);
    sheet.AddPage(&strata);
    ASSERT_TRUE(sheet.Create());

    QWidget window;
    window.setWindowTitle(QString::fromUtf8(sheet.GetWindowText().c_str()));
    QWidget* content = Render(sheet, &window);
    content->move(6, 6);
    window.resize(content->sizeHint() + QSize(12, 12));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Settle();

    // The SC pile of the first group, after 計算実行: E, I and Kv from the catalogue's section.
    HeadlessDriver driver(&sheet);
    ASSERT_TRUE(driver.Click(1121));
    ASSERT_TRUE(driver.SelectPage(1));
    ASSERT_TRUE(driver.SelectPage(0));
    Settle();
    EXPECT_EQ(Find<QLabel>(content, 1008)->text(), QString::fromUtf8("ＳＣ杭"));
    EXPECT_EQ(Find<QLineEdit>(content, 1031)->text(), QString("0.6000"));
    EXPECT_FALSE(Find<QLineEdit>(content, 1325)->text().isEmpty());
    EXPECT_TRUE(Find<QLineEdit>(content, 1012)->isEnabled());
    window.grab().save(ZEKO_SCREENSHOT_DIR "/page_kuicst_sc_group1.png");

    // The second group: the shared diameter and the SC wall are closed.
    ASSERT_TRUE(driver.ChooseItem(1294, 1));
    ASSERT_TRUE(driver.Click(1121));
    Settle();
    EXPECT_FALSE(Find<QLineEdit>(content, 1031)->isEnabled());
    EXPECT_EQ(Find<QLineEdit>(content, 1033)->text(), QString("12.000"));
    window.grab().save(ZEKO_SCREENSHOT_DIR "/page_kuicst_sc_group2.png");

    ASSERT_TRUE(driver.SelectPage(1));
    Settle();
    EXPECT_EQ(Find<QLabel>(content, 1033)->text(), QString("12.000"));
    window.grab().save(ZEKO_SCREENSHOT_DIR "/page_hanryoku.png");
    sheet.DestroyWindow();
    SetCatalogueFolder({});
}

} // namespace
} // namespace zeko
