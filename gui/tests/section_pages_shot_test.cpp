// The section input sheet rendered on an offscreen Qt: a PHC design of two pile-kind Nos. with
// the cut-off shows 標題, 基本データ, 杭の定数, カットオフ and 地盤反力係数; 基本データ then swaps in
// the steel-pipe and RC pages; the pile-condition page is shown in a sheet of its own. Each page
// is written as a screenshot into the build folder for a look.
#include "gui/tests/sheet_shot.hpp"
#include "input/section/danmn_in.hpp"

#include <QLineEdit>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/catalogue.hpp"
#include "platform/headless.hpp"

extern "C" const char* __lsan_default_options() {
    return "suppressions=" ZEKO_LSAN_SUPPRESSIONS;
}

namespace zeko {
namespace {

using test::App;
using test::FindControl;
using test::SheetShot;

std::unique_ptr<CDesignRecord> PhcDesign() {
    auto rec = test::TitledDesign();
    CDesignRecord& r = *rec;
    r.m_nPileKind = 3;
    r.m_nLengthMode = 1;
    r.m_nGroupRowsAxis = 2;
    r.m_nCurGroup = 0;
    r.m_dDiameter = 0.6;
    r.m_nShearMethod = 1;
    r.m_nRectConvert = 0;
    r.m_nCutoffShearMethod = 2;
    for (int g = 0; g < 2; ++g) {
        r.m_aPileClass[g] = 1;
        r.m_aEmbedLength[g] = 12.0 + 2.0 * g;
        r.m_aProjection[g] = 0.0;
        r.m_aCutoff[g] = g == 0 ? 2 : 1;
        r.m_aBarDia[g] = 19;
        r.m_aBarCount[g] = 8;
        r.m_aFillBarDia[g] = 22;
        r.m_aFillBarCount[g] = 6;
        r.m_aRebarLayerGap[g] = 5.0;
    }
    return rec;
}

TEST(SectionPagesShot, EveryPageOfTheSectionSheetRendersWhole) {
    App();
    HeadlessSession ui;
    SetCatalogueFolder(std::filesystem::path(ZEKO_TEST_DATA) / "engine" / "data");
    auto rec = PhcDesign();
    CDanmnIn sheet("杭の断面計算入力(shot)", nullptr, 0, rec.get(), nullptr);
    ASSERT_TRUE(sheet.Create());
    SheetShot shot(sheet);
    ASSERT_TRUE(shot.Shown());

    HeadlessDriver driver(&sheet);
    const char* const names[] = {"title", "basic", "phc", "cutoff", "subgrade"};
    ASSERT_EQ(sheet.GetPageCount(), 5);
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(driver.SelectPage(i));
        shot.Shoot(QString("section_page_%1").arg(names[i]));
        // The basic-data page holds hidden edits with the same ids: the page's own are read.
        CPropertyPage* page = sheet.GetActivePage();
        if (i == 2) {
            EXPECT_EQ(page->GetDlgItemText(1031), "0.6000");
            EXPECT_FALSE(page->GetDlgItem(1189)->IsWindowEnabled());
        }
        if (i == 3) {
            EXPECT_EQ(page->GetDlgItemText(2608), "19");
        }
    }

    // Other pile kinds swap the 杭の定数 page.
    for (auto [radio, name] :
         {std::pair{1327, "steel_pipe"}, std::pair{1328, "rc"}, std::pair{1333, "soil_cement"},
          std::pair{1331, "h_steel"}, std::pair{1332, "sc"}, std::pair{1330, "cast_in_place"}}) {
        ASSERT_TRUE(driver.SelectPage(1));
        ASSERT_TRUE(driver.Click(radio));
        ASSERT_TRUE(driver.SelectPage(2));
        shot.Shoot(QString("section_page_%1").arg(name));
    }
    sheet.DestroyWindow();

    // The pile-condition page, which the sheet holds but never shows.
    CDanKuiJoken conditions;
    conditions.m_pRec = rec.get();
    CPropertySheet plain("杭条件");
    plain.AddPage(&conditions);
    ASSERT_TRUE(plain.Create());
    SheetShot shot2(plain);
    ASSERT_TRUE(shot2.Shown());
    EXPECT_EQ(FindControl<QLineEdit>(shot2.Content(), 1301)->text(), QString("2"));
    shot2.Shoot("section_page_kuijoken");
    plain.DestroyWindow();
    SetCatalogueFolder({});
}

} // namespace
} // namespace zeko
