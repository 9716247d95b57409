// The side dialogs of the pile-body checks on an offscreen Qt, each with its numbers shown after a
// calculation; the screenshots go into the build folder for a look, and the widgets must show
// what the dialog model holds.
#include "calc/section/dialogs/masatu_dlg.hpp"
#include "calc/section/dialogs/pile_const_dlg.hpp"
#include "calc/section/dialogs/rebar_amount_check_dlg.hpp"
#include "calc/section/dialogs/ring_design_dlg.hpp"
#include "engine/catalogue.hpp"
#include "gui/fonts.hpp"
#include "gui/renderer.hpp"
#include "gui/tests/qt_test_app.hpp"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/headless.hpp"
#include "record/design_record.hpp"
#include "record/stress_results.hpp"
#include "record/vocabulary.hpp"

#include <filesystem>

// Same sanitizer hook as the other screenshot tests: the suppressions path is fixed at build time.
extern "C" const char* __lsan_default_options() {
    return "suppressions=" ZEKO_LSAN_SUPPRESSIONS;
}

namespace zeko {
namespace {

using test::App;
using test::Settle;

// Controls are found by the "ctl" + id name the renderer gives them; the result is null when there
// is no such child.
template <class T> T* Find(QWidget* root, int id) {
    return root->findChild<T*>(QString("ctl%1").arg(id));
}

// Shows a created dialog in a window, lets Qt lay it out and saves its picture.
void Shoot(CDialog& dlg, const char* file, const std::function<void(QWidget*)>& check) {
    QWidget window;
    window.setWindowTitle(QString::fromUtf8(dlg.GetWindowText().c_str()));
    QWidget* content = Render(dlg, &window);
    content->move(6, 6);
    // The window is sized to the largest of hint, minimum and current size, plus 12 px for the 6
    // px offset on both sides.
    window.resize(content->sizeHint().expandedTo(content->minimumSize()).expandedTo(content->size()) +
                  QSize(12, 12));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Settle();
    // Runs after the window is exposed and before the grab, so a failed expectation still leaves
    // the picture saved.
    check(content);
    window.grab().save(QString(ZEKO_SCREENSHOT_DIR "/") + file);
}

TEST(SectionDialogsShot, RingDesignAfterACalculation) {
    App();
    HeadlessSession ui;
    // The record is reset to defaults first, so only the fields set below differ from a fresh
    // design.
    auto rec = CDesignRecord::Create();
    ResetDesignRecord(rec.get());
    rec->m_dDiameter = 1.2;
    rec->m_dBarCover = 15.0;
    rec->m_dRebarLayerGap = 8.0;
    RingEntry& e = rec->m_aRings[0];
    e.m_dHoopDia = 13;
    e.m_dHoopPitch[0] = e.m_dHoopPitch[1] = 150;
    e.m_nSteelType = 1;
    e.m_nSteelSize = 4;
    e.m_nRingBarDia = 13;
    e.m_dRingThickness = 22;
    e.m_dLoadLength[0] = e.m_dLoadLength[1] = 3.0;
    e.m_dHangPoints = 4;
    e.m_nRingHangPoints = 2;
    e.m_dCageWeight = 120;
    e.m_dBoltLoad = 30;
    e.m_dSigmaSaLying = e.m_dSigmaSaLifting = 140;
    e.m_dTauA = 80;
    CCheckPositionSettings settings;
    // Four values are set for the check-position settings the dialog reads; the other fields keep
    // their defaults.
    settings.m_adMmax[0] = 25;
    settings.m_adMmax[1] = 22;
    settings.m_adMmax[2] = 20;
    settings.m_adMmax[3] = 10;
    RingDesignResult result;
    // The result goes in by pointer and is filled by the calculation that the button click starts.
    CRingDesignDlg dlg(nullptr, &settings, 0, rec.get(), &result);
    ASSERT_TRUE(dlg.Create(nullptr));
    HeadlessDriver driver(&dlg);
    ASSERT_TRUE(driver.Click(CRingDesignDlg::kCalculate));
    // On failure, the session's last message is streamed out to show why the calculation was
    // refused.
    ASSERT_EQ(result.m_bValid, 1) << ui.services.LastMessage();
    Shoot(dlg, "ring_design_dlg.png", [&](QWidget* content) {
        // Label 1294 must show exactly the text the dialog model holds for that item.
        EXPECT_EQ(Find<QLabel>(content, 1294)->text(), QString::fromUtf8(dlg.GetDlgItemText(1294).c_str()));
        EXPECT_EQ(Find<QLabel>(content, 1295)->text(), QString::fromUtf8("≦"));
    });
    // The dialog is destroyed only after Shoot has returned, since the rendered window reads its
    // controls.
    dlg.DestroyWindow();
}

TEST(SectionDialogsShot, RebarAmountCheckOfAPileHeadOnly) {
    App();
    HeadlessSession ui;
    auto rec = CDesignRecord::Create();
    ResetDesignRecord(rec.get());
    rec->m_dDiameter = 1.2;
    rec->m_dBarCover = 15.0;
    rec->m_dRebarLayerGap = 8.0;
    rec->m_dStirrupPitch = 150;
    rec->m_aHoopArea[0] = 2000;
    rec->m_aMaxAggregate[0] = 25;
    // Queues a Yes answer before the dialog is created and clicked, so a question asked during the
    // check is answered without a user.
    ui.services.AnswerNext(IDYES);
    CRebarAmountCheckDlg dlg(rec.get(), 0, 20, 25, 10, 22, kNotEntered, kNotEntered, kNotEntered,
                             kNotEntered);
    ASSERT_TRUE(dlg.Create(nullptr));
    HeadlessDriver driver(&dlg);
    ASSERT_TRUE(driver.Click(CRebarAmountCheckDlg::kCheck));
    // The status label must read that only the pile head is calculated.
    Shoot(dlg, "rebar_amount_check_dlg.png", [&](QWidget* content) {
        EXPECT_EQ(Find<QLabel>(content, CRebarAmountCheckDlg::kStatus)->text(),
                  QString::fromUtf8("杭頭部のみ計算します。"));
    });
    dlg.DestroyWindow();
}

TEST(SectionDialogsShot, NegativeFrictionCheckOfASteelPipe) {
    App();
    HeadlessSession ui;
    auto rec = CDesignRecord::Create();
    ResetDesignRecord(rec.get());
    rec->m_nPileKind = kPileSteelPipe;
    rec->m_dDiameter = 1.0;
    rec->m_nCases = 2;
    rec->m_aCases[0].m_nDirection = 1;
    rec->m_aCases[1].m_nDirection = 2;
    // Only group 0 has the negative-friction check and its wall, corrosion and weight values.
    rec->m_aNfCheck[0] = 1;
    rec->m_aNfWallThickness[0] = 12;
    rec->m_aNfCorrosion[0] = 1;
    rec->m_aNfEffectiveWeight[0] = 100;
    NegativeFrictionBlock block;
    // Two cases; index 1 points at the second case, whose direction is 2. Index 0 keeps the
    // block's default.
    block.m_nCaseCount = 2;
    block.m_aCaseIndex[1] = 1;
    block.m_aHeadForce[0] = 3000;
    block.m_aHeadForce[1] = 6000;
    block.m_dFrictionForce = 1500;
    CMasatuDlg dlg(nullptr, 0, rec.get(), &block);
    ASSERT_TRUE(dlg.Create(nullptr));
    HeadlessDriver driver(&dlg);
    ASSERT_TRUE(driver.Click(CMasatuDlg::kCalculate));
    // Clicking Calculate must mark the block calculated before the picture is taken; no widget
    // check follows.
    ASSERT_EQ(block.m_bCalculated, 1);
    Shoot(dlg, "masatu_dlg.png", [](QWidget*) {});
    dlg.DestroyWindow();
}

TEST(SectionDialogsShot, ScZoneConstantsFromTheCatalogue) {
    App();
    HeadlessSession ui;
    // The catalogue folder points at the test data before the dialog is created. It is set back to
    // empty at the end, so the setting does not carry past this test.
    SetCatalogueFolder(std::filesystem::path(ZEKO_TEST_DATA) / "engine" / "data");
    auto rec = CDesignRecord::Create();
    ResetDesignRecord(rec.get());
    rec->m_nUnitSI = 1;
    rec->m_nPileKind = kPileSc;
    rec->m_dDiameter = 0.6;
    // Value-initialised, so every field but the pile class starts at zero.
    PileConstantBlock block{};
    block.m_nPileClass = 2;
    CPileConstDlg dlg(nullptr, &block, rec.get());
    ASSERT_TRUE(dlg.Create(nullptr));
    Shoot(dlg, "pile_const_dlg.png", [](QWidget*) {});
    dlg.DestroyWindow();
    SetCatalogueFolder({});
}

} // namespace
} // namespace zeko
