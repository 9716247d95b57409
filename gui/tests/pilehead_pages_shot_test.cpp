// The pile-head input sheet rendered on an offscreen Qt: a steel-pipe design of two pile-kind Nos.
// shows 標題, 基本データ (with both connection pictures) and 諸寸法; then 旧方法Ａ and the grade
// その他 show the other state of each page. Each page is written as a screenshot into the build
// folder for a look.
#include "gui/tests/sheet_shot.hpp"
#include "input/pilehead/kui_hed_in.hpp"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "platform/headless.hpp"

extern "C" const char* __lsan_default_options() {
    return "suppressions=" ZEKO_LSAN_SUPPRESSIONS;
}

namespace zeko {
namespace {

using test::App;
using test::FindControl;
using test::Settle;
using test::SheetShot;

std::unique_ptr<CDesignRecord> SteelPipeDesign() {
    auto rec = test::TitledDesign();
    CDesignRecord& r = *rec;
    r.m_nPileKind = 1;
    r.m_dDiameter = 1.0;
    r.m_nLengthMode = 1;
    r.m_nGroupRowsAxis = 2;
    r.m_nCurGroup = 0;
    r.m_nAnteiDone = 1;
    r.m_nHeadJoint = 2;
    r.m_nBearingCalc = 1;
    r.m_nVirtualRcCheck = 0;
    r.m_nFootingGrade = 1;
    r.m_dHeadBarAllow = 180.0;
    r.m_dHeadBarAllowEq = 300.0;
    r.m_dYieldMain = 345.0;
    r.m_dYieldDiagonal = 345.0;
    r.m_dHeadAnchorFactor = 35.0;
    for (int g = 0; g < 2; ++g) {
        r.m_aHeadEmbed[g] = 10.0;
        r.m_aHeadToTop[g] = 150.0;
        r.m_aFrontToSide[g] = 80.0;
        r.m_aVirtualCover[g] = 10.0;
        r.m_aVirtualLayerGap[g] = 0.0;
        r.m_aHeadStressPos[g] = 1;
        r.m_aHeadMoment[g] = 1;
        r.m_aDiagBarDia[g] = 13;
        r.m_aDiagBarCount[g] = 4;
        r.m_aDiagBarArea[g] = 506.8;
        r.m_aDiagBarPitch[g] = 150.0;
        r.m_aDiagEffLength[g] = 800.0;
    }
    return rec;
}

TEST(PileHeadPagesShot, EveryPageOfThePileHeadSheetRendersWhole) {
    App();
    HeadlessSession ui;
    auto rec = SteelPipeDesign();
    CKuiHedIn sheet("杭頭処理入力(shot)", nullptr, 0, rec.get(), nullptr);
    ASSERT_TRUE(sheet.Create());
    SheetShot shot(sheet);
    ASSERT_TRUE(shot.Shown());

    HeadlessDriver driver(&sheet);
    const auto shoot = [&](const char* name) { shot.Shoot(QString("pilehead_page_%1").arg(name)); };
    const char* const names[] = {"title", "basic", "dimensions"};
    ASSERT_EQ(sheet.GetPageCount(), 3);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(driver.SelectPage(i));
        shoot(names[i]);
    }
    ASSERT_TRUE(driver.SelectPage(1));
    Settle();
    // Both connection pictures are drawn on their buttons.
    for (int id : {4101, 4103}) {
        auto* button = FindControl<QPushButton>(shot.Content(), id);
        ASSERT_NE(button, nullptr) << id;
        EXPECT_FALSE(button->icon().isNull()) << id;
    }
    ASSERT_TRUE(driver.Click(4606)); // 旧方法Ａ
    ASSERT_TRUE(driver.Click(4118)); // その他
    shoot("basic_method_a");
    ASSERT_TRUE(driver.SelectPage(2));
    EXPECT_EQ(FindControl<QLineEdit>(shot.Content(), 4129)->text(), QString("100.00"));
    shoot("dimensions_method_a");
    sheet.DestroyWindow();
}

} // namespace
} // namespace zeko
