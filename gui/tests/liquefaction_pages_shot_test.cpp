// The liquefaction input pages rendered on an offscreen Qt and written as
// screenshots into the build folder for a look: the widgets show what the working copy holds,
// the khg edits follow the choice between computed and entered values.
#include "gui/renderer.hpp"
#include "gui/tests/qt_test_app.hpp"
#include "input/liquefaction/in_eki_sheet.hpp"
#include "platform/headless.hpp"
#include "platform/text.hpp"
#include "record/design_record.hpp"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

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

TEST(LiquefactionPagesShot, TitleAndBasicDataShowTheWorkingCopy) {
    App();
    HeadlessSession ui;
    auto rec = CDesignRecord::Create();
    ResetDesignRecord(rec.get());
    CDesignRecord& r = *rec;
    CopyToField(r.m_szTitle, ToCp932("護岸部 橋台A1"));
    r.m_dEkiWaterLevel = 1.5;
    r.m_dEkiFootingDepth = -1.5;
    r.m_dEkiShoreDistance = 35.0;
    r.m_dEkiWaterBottomDiff = 4.2;
    r.m_dEkiTestSurface = 0.5;
    r.m_nEkiRegion = 2;
    r.m_nEkiGroundType = 3;
    r.m_nEkiKhgInput = 1;
    r.m_dEkiKhgLevel1 = 0.15;
    r.m_dEkiKhgLevel2Type1 = 0.3;
    r.m_dEkiKhgLevel2Type2 = 0.45;
    r.m_nEkiJudgeRule = 1;

    CInEkiSheet sheet("液状化の入力(test)", nullptr, 0, rec.get(), nullptr);
    ASSERT_TRUE(sheet.Create());
    QWidget window;
    window.setWindowTitle(QString::fromUtf8(sheet.GetWindowText().c_str()));
    QWidget* content = Render(sheet, &window);
    content->move(6, 6);
    window.resize(content->sizeHint() + QSize(12, 12));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Settle();
    EXPECT_EQ(Find<QLineEdit>(content, CEkiHyodaiPage::kTitleEdit)->text(),
              QString::fromUtf8("護岸部 橋台A1"));
    window.grab().save(ZEKO_SCREENSHOT_DIR "/page_eki_hyodai.png");

    HeadlessDriver driver(&sheet);
    ASSERT_TRUE(driver.SelectPage(1));
    Settle();
    EXPECT_EQ(Find<QLineEdit>(content, 1041)->text(), QString("-1.500"));
    EXPECT_EQ(Find<QLineEdit>(content, 1045)->text(), QString("0.45"));
    EXPECT_TRUE(Find<QLineEdit>(content, 1095)->isEnabled());
    window.grab().save(ZEKO_SCREENSHOT_DIR "/page_eki_kihon.png");

    // 土質定数: a sandy stratum asking IP (FC 40), one not (FC 20), one of kind 3 without
    // the grain values, and a stratum still empty; the first row current.
    const EkiStratum strata[] = {
        {2.0, 2.0, 17.0, 18.0, 8.0, 1, 3, 40.0, 0.15, 0.02, 12.5},
        {3.5, 5.5, 18.0, 19.0, 9.0, 2, 15, 20.0, 1.2, 0.1, kNotEntered},
        {4.0, 9.5, 16.0, 17.0, 7.0, 3, 7, kNotEntered, kNotEntered, kNotEntered, kNotEntered},
        {kNotEntered, kNotEntered, kNotEntered, kNotEntered, kNotEntered, 0, 0, kNotEntered, kNotEntered,
         kNotEntered, kNotEntered},
    };
    r.m_nEkiStrataCount = 4;
    for (int i = 0; i < 4; ++i)
        r.m_aEkiStrata[i] = strata[i];
    ASSERT_TRUE(driver.SelectPage(2));
    driver.ClickCell(CEkiDositPage::kGrid, CEkiDositPage::kFirstRow, 4);
    Settle();
    EXPECT_EQ(Find<QLineEdit>(content, CEkiDositPage::kSoilNumberText)->text(), QString::fromUtf8(" 3:砂"));
    window.grab().save(ZEKO_SCREENSHOT_DIR "/page_eki_dosit.png");

    r.m_nEkiNCount = 3;
    r.m_aEkiNValues[0] = {1.0, 4.0, 4.0};
    r.m_aEkiNValues[1] = {2.0, 7.0, 6.5};
    r.m_aEkiNValues[2] = {3.0, 12.0, 12.0};
    ASSERT_TRUE(driver.SelectPage(3));
    Settle();
    window.grab().save(ZEKO_SCREENSHOT_DIR "/page_eki_n.png");
    sheet.DestroyWindow();
}

} // namespace
} // namespace zeko
