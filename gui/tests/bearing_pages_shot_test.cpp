// The bearing input pages 標題, 杭条件, 杭配置, 基本データ(１), 基本データ(２), 杭の定数, the three
// negative-skin-friction pages and Ｎ値データ rendered on an offscreen
// Qt inside their sheet: a PHC pier design with negative skin friction is shown page by page and
// written as screenshots into the build folder for a look; the widgets must show what the page
// model holds.
#include "gui/renderer.hpp"
#include "gui/tests/qt_test_app.hpp"
#include "input/bearing/siji_in.hpp"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/catalogue.hpp"
#include "platform/headless.hpp"
#include "platform/text.hpp"
#include "record/design_record.hpp"

// Points LeakSanitizer at the suppressions file named by ZEKO_LSAN_SUPPRESSIONS at build time.
extern "C" const char* __lsan_default_options() {
    return "suppressions=" ZEKO_LSAN_SUPPRESSIONS;
}

namespace zeko {
namespace {

using test::App;
using test::Settle;

// Returns the first child of type T named "ctl<id>", or null if none.
template <class T> T* Find(QWidget* root, int id) {
    return root->findChild<T*>(QString("ctl%1").arg(id));
}

// Pages share control ids: whether one of the edits of that id shows the text.
bool AnyEditShows(QWidget* root, int id, const QString& text) {
    // Several pages can render an edit with the same id, so every match is tried. The result is
    // false when no edit has that id or none shows the text.
    for (QLineEdit* edit : root->findChildren<QLineEdit*>(QString("ctl%1").arg(id)))
        if (edit->text() == text)
            return true;
    return false;
}

// Starts from a reset record and sets a PHC pier with negative skin friction, three axis rows,
// four N values and three strata; the page checks below read these values back from the widgets.
std::unique_ptr<CDesignRecord> PierDesign() {
    auto rec = CDesignRecord::Create();
    ResetDesignRecord(rec.get());
    CDesignRecord& r = *rec;
    CopyToField(r.m_szTitle, ToCp932("P1橋脚 支持力"));
    r.m_nStructure = 0;
    r.m_nPier = 1;
    r.m_nPileKind = kPilePhc;
    r.m_nPileClass = 1;
    r.m_dDiameter = 0.6;
    r.m_nMethod = 4;
    r.m_nTipTreatment = 2;
    r.m_nBearingType = 1;
    r.m_nNegFriction = 2;
    r.m_nNegFrictionType = 3;
    r.m_nGroupRowsAxis = 3;
    r.m_dGroupSpacingAxis = 1.5;
    r.m_nRakedPile = 1;
    for (int j = 0; j < 3; ++j) {
        // For j = 0, 1, 2 the head positions are 1.5, 0.0 and -1.5. Only the first row is set at
        // 5.0.
        r.m_aPileHeadsAxis[j].dPos = 1.5 - 1.5 * j;
        r.m_aPileHeadsAxis[j].dAngle = j == 0 ? 5.0 : 0.0;
        r.m_aRakeAngleAxis[j] = 0.0;
    }
    r.m_dFigFootingThick = 1.5;
    r.m_dFigFootingWidth = 6.0;
    r.m_dFigEccentricity = -0.25;
    r.m_dFigColumnWidth = 2.5;
    r.m_nGroupEffect = 1;
    r.m_dMuSpacingAxis = 1.5;
    r.m_dMuSpacingPerp = 1.8;
    r.m_dFootingDepth = 2.0;
    r.m_dRequiredEmbedment = 1.2;
    r.m_dSeismicBaseDepth = 25.0;
    r.m_dBearingPileLength = 18.0;
    r.m_dProjection = 0.0;
    r.m_dNeutralPoint = 8.0;
    r.m_aGroupNeutralPoint[0] = 8.0;
    r.m_aGroupNegFrictionType[0] = 3;
    r.m_aGroupSoilUnitWeight[0] = 18.0;
    r.m_nGroupPileCount = 9;
    r.m_dGroupPerimeter = 18.0;
    r.m_dGroupBaseArea = 20.25;
    r.m_nStrataCount = 3;
    r.m_nNValueCount = 4;
    const double n[] = {3.0, 8.0, 25.0, 50.0};
    for (int k = 0; k < 4; ++k)
        r.m_aNValues[k] = {1.5 + 3.0 * k, n[k], n[k]};
    const double thickness[] = {4.0, 5.0, 20.0};
    for (int i = 0; i < 3; ++i) {
        r.m_aStrata[i].dThickness = thickness[i];
        // Gives tau 10, 15 and 20 for the three layers.
        r.m_aFrictionLayers[i].dTau = 10.0 + 5.0 * i;
        r.m_aFrictionLayers[i].dGamma = 17.0;
    }
    return rec;
}

TEST(BearingPagesShot, TheFirstPagesShowWhatTheModelHolds) {
    App();
    HeadlessSession ui;
    // The catalogue folder is set before the sheet is created and reset to empty at the end of the
    // test.
    SetCatalogueFolder(std::filesystem::path(ZEKO_TEST_DATA) / "engine" / "data");
    auto doc = PierDesign();
    auto work = CDesignRecord::Create();
    // The sheet edits work and receives the design as the second record; no view is passed.
    CopyDesignRecord(work.get(), doc.get());
    CSijiIn sheet("杭の支持力計算入力(P1)", nullptr, 0, work.get(), doc.get());
    ASSERT_TRUE(sheet.Create());

    QWidget window;
    window.setWindowTitle(QString::fromUtf8(sheet.GetWindowText().c_str()));
    QWidget* content = Render(sheet, &window);
    content->move(6, 6);
    window.resize(content->sizeHint() + QSize(12, 12));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Settle();
    // Page changes and clicks go through the driver on the model, while the expectations read the
    // Qt widgets. This checks that the widgets follow the model.
    HeadlessDriver driver(&sheet);

    EXPECT_EQ(Find<QLineEdit>(content, 1203)->text(), QString::fromUtf8("P1橋脚 支持力"));
    EXPECT_TRUE(Find<QRadioButton>(content, 1023)->isChecked());
    window.grab().save(ZEKO_SCREENSHOT_DIR "/page_siji_hyodai.png");

    ASSERT_TRUE(driver.SelectPage(1));
    Settle();
    EXPECT_EQ(Find<QLineEdit>(content, 1301)->text(), QString("3"));
    EXPECT_EQ(Find<QLineEdit>(content, 1131)->text(), QString("1.500"));
    EXPECT_EQ(Find<QLineEdit>(content, 1136)->text(), QString("-0.250"));
    window.grab().save(ZEKO_SCREENSHOT_DIR "/page_siji_joken.png");

    ASSERT_TRUE(driver.SelectPage(2));
    Settle();
    // GetTextMatrix returns a std::string, so the expected QString is converted before comparing.
    EXPECT_EQ(driver.Grid(CSijiHaichi::kGridAxis).GetTextMatrix(3, 2), QString("0.0000").toStdString());
    window.grab().save(ZEKO_SCREENSHOT_DIR "/page_siji_haichi.png");

    ASSERT_TRUE(driver.SelectPage(3));
    Settle();
    EXPECT_TRUE(Find<QRadioButton>(content, 1329)->isChecked());
    EXPECT_EQ(Find<QLineEdit>(content, 1124)->text(), QString("1.800"));
    EXPECT_TRUE(Find<QLineEdit>(content, 1124)->isEnabled()) << "a pier asks for both spacings";
    window.grab().save(ZEKO_SCREENSHOT_DIR "/page_siji_kihon1.png");

    ASSERT_TRUE(driver.SelectPage(4));
    Settle();
    EXPECT_TRUE(Find<QRadioButton>(content, 1051)->isChecked());
    EXPECT_FALSE(Find<QRadioButton>(content, 1062)->isEnabled()) << "PHC piles are not cast in place";
    EXPECT_TRUE(AnyEditShows(content, 1129, "3.000")); // 1129 is also an edit of 基本データ(１)
    window.grab().save(ZEKO_SCREENSHOT_DIR "/page_siji_kihon2.png");

    // From here on, pages are picked by GetPageIndex of the sheet's page members, not by fixed
    // indexes, because the click at 1175 changes which pages the sheet holds.
    ASSERT_TRUE(driver.SelectPage(sheet.GetPageIndex(&sheet.m_pageSyuhen3)));
    Settle();
    EXPECT_TRUE(AnyEditShows(content, 1138, "18.00"));
    window.grab().save(ZEKO_SCREENSHOT_DIR "/page_siji_syuhen3.png");

    ASSERT_TRUE(driver.SelectPage(sheet.GetPageIndex(&sheet.m_pageSyuhen1)));
    Settle();
    EXPECT_EQ(Find<QLineEdit>(content, 1179)->text(), QString("8.000"));
    window.grab().save(ZEKO_SCREENSHOT_DIR "/page_siji_syuhen1.png");
    ASSERT_TRUE(driver.Click(1175)); // reduction (a): its page takes the place of (b)
    // The index of m_pageSyuhen2 is looked up after the click, once the sheet's pages have
    // changed.
    ASSERT_TRUE(driver.SelectPage(sheet.GetPageIndex(&sheet.m_pageSyuhen2)));
    Settle();
    EXPECT_TRUE(AnyEditShows(content, 1149, "9"));
    window.grab().save(ZEKO_SCREENSHOT_DIR "/page_siji_syuhen2.png");

    ASSERT_TRUE(driver.SelectPage(sheet.GetPageIndex(&sheet.m_pageN)));
    Settle();
    EXPECT_EQ(driver.Grid(CISN::kGrid).GetTextMatrix(3, 4), "8.000");
    window.grab().save(ZEKO_SCREENSHOT_DIR "/page_siji_n.png");
    sheet.DestroyWindow();
    SetCatalogueFolder({});
}

// 杭の定数 for three designs: a cast-in-place pile in SI units, a driven steel pipe in
// gravitational units and an SC pile with a PHC lower pile; the page must show the model's
// values and labels in its widgets.
TEST(BearingPagesShot, PileConstantsPageShowsEachKindInItsUnits) {
    App();
    HeadlessSession ui;
    SetCatalogueFolder(std::filesystem::path(ZEKO_TEST_DATA) / "engine" / "data");
    // Each row gives the design changes for one pile kind and what the page must then show: the
    // diameter text, the checked radio, and one label's id and text.
    const struct {
        const char* file;
        int kind, method, tip, si;
        double D;
        const char* diameterText;
        int checkedRadio;
        int labelId;
        const char* label;
    } rows[] = {
        {"page_siji_kuicst_cast.png", kPileCastInPlace, 3, 3, 1, 1.2, "1.2000", 1146, 1217,
         "杭先端地盤の極限支持力度(kN/㎡)："},
        {"page_siji_kuicst_steel_tf.png", kPileSteelPipe, 1, 0, 0, 0.6, "0.6000", 1136, 2952, "(tf/㎡)："},
        {"page_siji_kuicst_sc_lower.png", kPileSc, 4, 3, 1, 0.6, "0.6000", 1149, 1215,
         "湿 潤 重 量　(kN/m3)："},
    };
    for (const auto& row : rows) {
        // Failures inside the loop carry the row's screenshot name.
        SCOPED_TRACE(row.file);
        auto doc = PierDesign();
        CDesignRecord& d = *doc;
        d.m_nUnitSI = row.si;
        // 9.80665 is standard gravity, the number of kN in one tf; gravitational designs use 1.0.
        d.m_dUnitFactor = row.si ? 9.80665 : 1.0;
        d.m_nPileKind = static_cast<int16_t>(row.kind);
        d.m_nMethod = static_cast<int16_t>(row.method);
        d.m_nTipTreatment = static_cast<int16_t>(row.tip);
        d.m_dDiameter = row.D;
        d.m_nBearingMethod = 0;
        d.m_nTipGround = 1;
        d.m_dTipStrength = kNotEntered;
        d.m_aGroupBearingPileLength[0] = 18.0;
        d.m_aGroupCorrosion[0] = 1.0;
        // Only the steel pipe gets a wall thickness; the other kinds leave it as kNotEntered.
        d.m_aGroupWallThickness[0] = row.kind == kPileSteelPipe ? 12.0 : kNotEntered;
        d.m_aGroupPipeThickness[0] = 9.0;
        d.m_aGroupLowerPile[0] = row.kind == kPileSc ? 1 : 0;
        d.m_aGroupEffWeightMode[0] = 0;
        // The soil weights are the same numbers scaled by ten: 18 and 8 in SI, 1.8 and 0.8 in
        // gravitational units.
        d.m_aGroupSoilWetWeight[0] = row.si ? 18.0 : 1.8;
        d.m_aGroupSoilSubWeight[0] = row.si ? 8.0 : 0.8;
        d.m_dYoungRatio = 5.0;
        d.m_dWaterLevel = 1.5;
        for (int g = 0; g < 30; ++g)
            d.m_aGroupProjection[g] = 0.0;
        // Each row builds its own work copy, sheet and window, and destroys the sheet at the end
        // of the row, so no widget carries over between kinds.
        auto work = CDesignRecord::Create();
        CopyDesignRecord(work.get(), doc.get());
        CSijiIn sheet("杭の支持力計算入力(P1)", nullptr, 0, work.get(), doc.get());
        ASSERT_TRUE(sheet.Create());
        QWidget window;
        window.setWindowTitle(QString::fromUtf8(sheet.GetWindowText().c_str()));
        QWidget* content = Render(sheet, &window);
        content->move(6, 6);
        window.resize(content->sizeHint() + QSize(12, 12));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        HeadlessDriver driver(&sheet);
        ASSERT_TRUE(driver.SelectPage(sheet.GetPageIndex(&sheet.m_pageKuiCst)));
        ASSERT_TRUE(driver.Click(1121)); // 計算実行: E and I of the kind
        Settle();
        EXPECT_EQ(Find<QLineEdit>(content, 1157)->text(), QString(row.diameterText));
        EXPECT_EQ(Find<QLineEdit>(content, 1033)->text(), QString("18.000"));
        EXPECT_TRUE(Find<QRadioButton>(content, row.checkedRadio)->isChecked());
        EXPECT_EQ(Find<QLabel>(content, row.labelId)->text(), QString::fromUtf8(row.label));
        EXPECT_FALSE(Find<QComboBox>(content, 1294)->isVisible()) << "a single length has no No. selector";
        // The calculation must have filled this edit with some text.
        EXPECT_FALSE(Find<QLineEdit>(content, 1325)->text().isEmpty());
        window.grab().save(QString(ZEKO_SCREENSHOT_DIR "/") + row.file);
        sheet.DestroyWindow();
    }
    // Clears the catalogue folder so later tests do not read the test data folder.
    SetCatalogueFolder({});
}

} // namespace
} // namespace zeko
