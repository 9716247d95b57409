// The bearing result window on screen (offscreen Qt): it opens at the size of its dialog with the
// bar under it, showing the hand-calculated design, and an N typed into the pull-out grid shows
// its recalculation; Return typed in a tip N edit moves on like Tab, on the grid it goes down a
// row. The screenshots go into the build folder.
#include "calc/bearing/siji_wnd.hpp"
#include "calc/bearing/tests/bearing_fixture.hpp"
#include "gui/main_window.hpp"
#include "gui/renderer.hpp"
#include "gui/result_window.hpp"
#include "gui/tests/qt_test_app.hpp"
#include "gui/tests/type_return.hpp"
#include "platform/tests/return_key.hpp"
#include "platform/headless.hpp"

#include <QApplication>
#include <QScrollArea>
#include <gtest/gtest.h>

// Qt's font configuration stays for the life of the process.
extern "C" const char* __lsan_default_options() {
    return "suppressions=" ZEKO_LSAN_SUPPRESSIONS;
}

namespace zeko {
namespace {

ResultWindowHost* OpenHost() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* host = qobject_cast<ResultWindowHost*>(w); host && host->isVisible())
            return host;
    }
    return nullptr;
}

TEST(SijiWndShot, OpensAtTheDialogsSizeAndShowsAnEdit) {
    test::App();
    HeadlessSession session;
    InstallFocusTracking();
    InstallResultWindows(nullptr);
    test::Bearing d;
    d->m_nSijiStatus = 0x08;
    d->m_nLevel2Ultimate = 1;
    d->m_nNegFriction = 1;
    d->m_nConsolidationCheck = 0;
    d.FillGroups(1);
    CSiji siji(d.rec.get());
    ASSERT_EQ(siji.Run(1, nullptr, d.rec.get()), 0) << session.services.LastMessage();
    CDocument doc;
    doc.SetTitle("A1橋台.KUI6");
    auto* wnd = new CSijiWnd(&siji, d.rec.get());
    ASSERT_TRUE(wnd->Create(nullptr, nullptr, &doc, true));
    test::Settle();
    ResultWindowHost* host = OpenHost();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->windowTitle(), QString::fromUtf8("杭の支持力計算(A1橋台.KUI6)"));
    EXPECT_EQ(host->size(), QSize(wnd->Width(), wnd->Height()));
    auto* scroll = host->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    ASSERT_NE(scroll->widget(), nullptr);
    EXPECT_EQ(scroll->widget()->size(), QSize(wnd->m_rcDialog.w, wnd->m_rcDialog.h));
    host->grab().save(ZEKO_SCREENSHOT_DIR "/siji_wnd.png");

    session.driver.SetWindow(&siji);
    ASSERT_TRUE(session.driver.EditCell(IDC_SIJI_GRID, 2, 3, "20"));
    test::Settle();
    EXPECT_EQ(siji.GetDlgItemText(IDC_SIJI_SUM_NORMAL), "439.82");
    host->grab().save(ZEKO_SCREENSHOT_DIR "/siji_wnd_edited.png");

    // The window passes Return on to the dialog, which turns it into Tab; the grid keeps its own.
    test::ExpectReturnMovesOnLikeTab(session.driver, IDC_SIJI_TIPN, {}, test::TypeReturn);
    ASSERT_TRUE(session.driver.Focus(IDC_SIJI_GRID));
    ASSERT_TRUE(session.driver.ClickCell(IDC_SIJI_GRID, 1, 3));
    test::Settle();
    test::TypeReturn(siji.m_grid);
    EXPECT_EQ(siji.m_grid.GetRow(), 2);
    EXPECT_EQ(siji.m_grid.GetCol(), 3);
    EXPECT_EQ(CWnd::GetFocus(), &siji.m_grid);

    host->close();
    test::Settle();
    EXPECT_FALSE(wnd->IsCreated());
    delete wnd;
    test::Settle();
}

} // namespace
} // namespace zeko
