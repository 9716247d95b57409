// The stability result window on screen (offscreen Qt): it opens at the size of its dialog with
// the bar under it, its displacement button works through the Qt button, a smaller window
// scrolls, and its close box closes the model window. The screenshot goes into the build folder.
#include "calc/stability/antei_wnd.hpp"
#include "calc/stability/tests/antei_fixture.hpp"
#include "gui/fonts.hpp"
#include "gui/tests/qt_test_app.hpp"
#include "gui/main_window.hpp"
#include "gui/renderer.hpp"
#include "gui/result_window.hpp"

#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace zeko {
namespace {

using namespace zeko::test;

using test::App;

using test::Settle;

ResultWindowHost* OpenHost() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* host = qobject_cast<ResultWindowHost*>(w); host && host->isVisible())
            return host;
    }
    return nullptr;
}

QPushButton* ButtonWithText(QWidget* w, const char* text) {
    for (QPushButton* b : w->findChildren<QPushButton*>()) {
        if (b->text() == QString::fromUtf8(text))
            return b;
    }
    return nullptr;
}

TEST(AnteiWndGui, OpensAtTheDialogsSizeWithItsBar) {
    App();
    HeadlessSession session;
    InstallFocusTracking();
    InstallResultWindows(nullptr);
    AnteiDesign d;
    d.Group(0, kPileL, 1.0, kPileKv);
    d.Case(1, 1, 9000.0, 900.0, 2700.0, 1, "常時");
    d.Case(2, 2, 8000.0, 1800.0, -4000.0, 2, "LV1地震時");
    auto antei = RunAntei(d.get());
    ASSERT_NE(antei, nullptr) << session.services.LastMessage();
    CDocument doc;
    doc.SetTitle("P1橋脚.KUI6");
    auto* wnd = new CAnteiWnd(antei.get(), d.get());
    ASSERT_TRUE(wnd->Create(nullptr, nullptr, &doc, true));
    Settle();
    ResultWindowHost* host = OpenHost();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->windowTitle(), QString::fromUtf8("杭の安定計算(P1橋脚.KUI6)"));
    EXPECT_EQ(host->size(), QSize(wnd->Width(), wnd->Height()));
    auto* scroll = host->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    ASSERT_NE(scroll->widget(), nullptr);
    EXPECT_EQ(scroll->widget()->size(), QSize(wnd->m_rcDialog.w, wnd->m_rcDialog.h));
    host->grab().save(ZEKO_SCREENSHOT_DIR "/antei_wnd.png");

    // 杭頭変位 through the Qt button: the model switches and the button names the other one.
    QPushButton* disp = ButtonWithText(host, "杭頭変位");
    ASSERT_NE(disp, nullptr);
    ASSERT_TRUE(disp->isEnabled());
    QTest::mouseClick(disp, Qt::LeftButton);
    Settle();
    EXPECT_EQ(antei->m_nDispMode, 1);
    EXPECT_EQ(disp->text(), QString::fromUtf8("地表面変位"));

    // A smaller window shows the scroll bars the model decides on, and scrolls the dialog.
    host->resize(wnd->m_rcDialog.w / 2, wnd->m_rcDialog.h / 2);
    Settle();
    EXPECT_TRUE(wnd->ScrollBar(SB_VERT).shown);
    EXPECT_EQ(scroll->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    scroll->verticalScrollBar()->setValue(3 * GetFrameMetrics().fontHeight);
    Settle();
    EXPECT_EQ(wnd->GetScrollPos(SB_VERT), 3);

    // The close box goes to the model, which destroys the window; the host goes with it.
    std::weak_ptr<bool> alive = wnd->AliveToken();
    host->close();
    Settle();
    EXPECT_FALSE(wnd->IsCreated());
    EXPECT_EQ(OpenHost(), nullptr);
    delete wnd;
    SetFrameOpenedHook({});
    Settle();
}

} // namespace
} // namespace zeko
