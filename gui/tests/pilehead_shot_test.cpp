// The pile-head dialog on an offscreen Qt: template 4000 on its first check with the largest
// axial forces chosen, and template 4003 with manual load rows. The screenshots go into the
// build folder for a look; the widgets must show what the dialog model holds.
#include "calc/pilehead/kuihed_wnd.hpp"
#include "calc/pilehead/tests/kuihed_fixture.hpp"
#include "gui/main_window.hpp"
#include "gui/result_window.hpp"
#include "gui/renderer.hpp"
#include "gui/tests/qt_test_app.hpp"
#include "gui/tests/type_return.hpp"
#include "platform/tests/return_key.hpp"
#include "platform/text.hpp"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>

// LeakSanitizer calls this hook at start-up; the suppression file's path comes from the build as a
// string literal joined to the option name at compile time.
extern "C" const char* __lsan_default_options() {
    return "suppressions=" ZEKO_LSAN_SUPPRESSIONS;
}

namespace zeko {
namespace {

using test::App;
using test::HeadDesign;
using test::OpenHead;
using test::Settle;

// Rendered controls carry object names made of "ctl" and their id, so id 2907 is looked up as
// "ctl2907" among all descendants of root; the result is null when no child of type T has that
// name, and the callers here use it directly, so each id they pass must exist.
template <class T> T* Find(QWidget* root, int id) {
    return root->findChild<T*>(QString("ctl%1").arg(id));
}

// Renders the dialog into a bare window with a 6-pixel margin, waits until the window is exposed
// and the event queue has settled, runs the caller's expectations on the rendered content, and
// only then saves the grab into the screenshot folder.
void Shoot(CDialog& dlg, const char* file, const std::function<void(QWidget*)>& check) {
    QWidget window;
    QWidget* content = Render(dlg, &window);
    content->move(6, 6);
    // Each direction takes the largest of the content's hint, minimum and current size, plus 12
    // pixels for both margins: a hint of 400×300, a minimum of 420×280 and a size of 410×310 give
    // 432×322.
    window.resize(content->sizeHint().expandedTo(content->minimumSize()).expandedTo(content->size()) +
                  QSize(12, 12));
    window.show();
    // An ASSERT in a void helper returns only from Shoot, so an unexposed window skips the check
    // and the file while the calling test goes on.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Settle();
    check(content);
    window.grab().save(QString(ZEKO_SCREENSHOT_DIR "/") + file);
}

TEST(PileHeadShot, CasesAndPilesOnTheFirstCheck) {
    App();
    HeadDesign d;
    OpenHead o(d.r);
    o.ui.driver.Click(IDC_KUIHED_AUTO1);
    ASSERT_EQ(o->m_nRowCount, 3);
    Shoot(*o, "pilehead_cases.png", [&](QWidget* content) {
        EXPECT_EQ(Find<QLabel>(content, IDC_KUIHED_RESULT_CAPTION)->text(),
                  QString::fromUtf8("《底版コンクリートの鉛直支圧応力度》"));
        // The hint label must show exactly the text the dialog model holds for the same id,
        // decoded as UTF-8.
        EXPECT_EQ(Find<QLabel>(content, IDC_KUIHED_HINT)->text(),
                  QString::fromUtf8(o->GetDlgItemText(IDC_KUIHED_HINT).c_str()));
    });
    o->DestroyWindow();
}

TEST(PileHeadShot, ManualLoadRows) {
    App();
    HeadDesign d;
    d->m_nAnteiDone = 0;
    OpenHead o(d.r);
    const char* values[2][3] = {{"1500", "120", "-35.5"}, {"-300", "80", "20"}};
    // Each pass adds one row and fills it: row i lands at grid row i + 2, so rows 2 and 3; column
    // 2 takes list item i, column 3 the case name, columns 4 to 6 the three strings of values[i],
    // and column 7 list item 0 or 5.
    for (int i = 0; i < 2; ++i) {
        o.ui.driver.Click(IDC_KUIHED_ADD);
        const long row = i + 2;
        o.ui.driver.ChooseCellItem(IDC_KUIHED_MANUAL_GRID, row, 2, i);
        o.ui.driver.EditCell(IDC_KUIHED_MANUAL_GRID, row, 3, i == 0 ? "常時" : "LV1地震時");
        for (int c = 0; c < 3; ++c)
            o.ui.driver.EditCell(IDC_KUIHED_MANUAL_GRID, row, 4 + c, values[i][c]);
        o.ui.driver.ChooseCellItem(IDC_KUIHED_MANUAL_GRID, row, 7, i == 0 ? 0 : 5);
    }
    // Both rows count towards the first check, index 0.
    ASSERT_EQ(o->m_nCheckRows[0], 2);
    Shoot(*o, "pilehead_manual.png", [&](QWidget* content) {
        EXPECT_EQ(Find<QLabel>(content, IDC_KUIHED_CAPTION)->text(),
                  QString::fromUtf8("《底版コンクリートの鉛直支圧応力度》\n杭頭における作用力"));
    });
    o->DestroyWindow();
}

TEST(PileHeadShot, VirtualSectionOnTheLastCheck) {
    App();
    HeadDesign d(1, false, 2);
    for (int g = 0; g < 30; ++g) {
        d->m_dKindVirtualDiameter[g] = 140.0;
        d->m_dKindVirtualCover[g] = 15.0;
    }
    d->m_nConcreteCompression = 1;
    d->m_nBarStressPos = 1;
    d->m_dBarAllowNormal = 180.0;
    d->m_dBarAllowSeismic = 300.0;
    d->m_dAnchorFactor = 35.0;
    OpenHead o(d.r);
    d->m_dAllowBondB = 1.6;
    // Steps forward one check at a time until index 4; the loop depends on NextStep reaching that
    // step.
    while (o->m_nStep < 4)
        o->NextStep();
    // Each Enter types into one control and names the control that follows it, so the bar values
    // go in field order before the automatic button is pressed.
    o.Enter(IDC_KUIHED_BAR1_DIA, "25", IDC_KUIHED_BAR1_COUNT);
    o.Enter(IDC_KUIHED_BAR1_COUNT, "24", IDC_KUIHED_BAR2_DIA);
    o.Enter(IDC_KUIHED_BAR2_DIA, "0", IDC_KUIHED_CASE);
    o.ui.driver.Click(IDC_KUIHED_AUTO1);
    ASSERT_EQ(o->m_nRowCount, 3);
    Shoot(*o, "pilehead_virtual.png", [&](QWidget* content) {
        EXPECT_EQ(Find<QLabel>(content, IDC_KUIHED_RESULT_CAPTION)->text(),
                  QString::fromUtf8("《仮想鉄筋コンクリート断面の応力度》"));
    });
    o->DestroyWindow();
}

// A hinged head with method B and the footing checks off stays on check 3: the dialog shows
// that check's caption, buttons and grid, which its first button fills.
TEST(PileHeadShot, HingedMethodBStaysOnTheHorizontalPunchingShear) {
    App();
    HeadDesign d(2, false, 2);
    d->m_bFootingChecks = 0;
    OpenHead o(d.r);
    ASSERT_EQ(o->m_nStep, 3);
    o.ui.driver.Click(IDC_KUIHED_AUTO1);
    ASSERT_EQ(o->m_nCheckRows[3], 3);
    Shoot(*o, "pilehead_hinged_check3.png", [&](QWidget* content) {
        EXPECT_EQ(Find<QLabel>(content, IDC_KUIHED_RESULT_CAPTION)->text(),
                  QString::fromUtf8("《底版コンクリートの水平方向押抜きせん断応力度》"));
        EXPECT_EQ(Find<QPushButton>(content, IDC_KUIHED_AUTO1)->text(), QString("max"));
        EXPECT_TRUE(Find<QWidget>(content, 2907)->isVisible());
        EXPECT_FALSE(Find<QWidget>(content, 2909)->isVisible());
    });
    o->DestroyWindow();
}

// The frame as the pile-head command opens it: the dialog at its size above the bar of seven
// buttons, the first check's rows chosen; Return typed on a selection button moves on like Tab
// and presses nothing.
TEST(PileHeadShot, TheFrameWithItsBar) {
    App();
    HeadlessSession session;
    InstallFocusTracking();
    InstallResultWindows(nullptr);
    HeadDesign d;
    CDocument doc;
    doc.SetTitle("A1橋台.KUI6");
    KuiHedSession s = OpenKuiHedSession(nullptr, nullptr, &doc, d.r, true);
    ASSERT_NE(s.frame, nullptr);
    session.driver.SetWindow(s.calc.get());
    session.driver.Click(IDC_KUIHED_AUTO1);
    Settle();
    ResultWindowHost* host = nullptr;
    // Keeps the last visible result-window host among the top-level widgets; hidden hosts are
    // passed over.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* h = qobject_cast<ResultWindowHost*>(w); h && h->isVisible())
            host = h;
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->windowTitle(), QString::fromUtf8("杭頭処理(A1橋台.KUI6)"));
    auto* scroll = host->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    ASSERT_NE(scroll->widget(), nullptr);
    // The scrolled dialog keeps the frame's dialog rectangle as its size.
    EXPECT_EQ(scroll->widget()->size(), QSize(s.frame->m_rcDialog.w, s.frame->m_rcDialog.h));
    QStringList buttons;
    // Only visible buttons with a caption are collected, so the seven captions below must be among
    // them, while other buttons may be present too.
    for (QPushButton* b : host->findChildren<QPushButton*>())
        if (b->isVisible() && !b->text().isEmpty())
            buttons << b->text();
    for (const char* text : {"前の設計項目", "次の設計項目", "保存", "破棄", "印刷", "終了", "ヘルプ"})
        EXPECT_TRUE(buttons.contains(QString::fromUtf8(text))) << text;
    host->grab().save(ZEKO_SCREENSHOT_DIR "/pilehead_frame.png");

    // Row count, message count and problem count in one string, so any change a typed Return makes
    // to them shows as a different string.
    const auto state = [&] {
        return Format("%d %zu %zu", s.calc->m_nRowCount, session.services.Messages().size(),
                      session.services.Problems().size());
    };
    ASSERT_GT(s.calc->m_nRowCount, 0);
    EXPECT_EQ(test::ExpectReturnMovesOnFromEachButton(session.driver, state, test::TypeReturn), 3);
    // Closing the host must destroy the frame window; the frame is then released before the
    // calculation window, with events pumped after the close and after the resets so queued work
    // runs before the test ends.
    host->close();
    Settle();
    EXPECT_FALSE(s.frame->IsCreated());
    s.frame.reset();
    s.calc.reset();
    Settle();
}

} // namespace
} // namespace zeko
