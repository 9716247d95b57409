// The whole bearing report of the hand-calculated design, written by the result window's preview
// command and laid out by our output tool with both figures; its first pages and the figures'
// page go into the build folder as pictures.
#include "calc/bearing/siji_wnd.hpp"
#include "calc/bearing/tests/bearing_fixture.hpp"
#include "gui/tests/qt_test_app.hpp"
#include "platform/headless.hpp"
#include "record/work_folder.hpp"
#include "report/output_tool/report_pages.hpp"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace zeko {
namespace {

namespace fs = std::filesystem;

TEST(SijiReportPreview, TheOutputToolLaysOutTheWholeReportWithItsFigures) {
    test::App();
    prindo::InstallEmfDrawer();
    HeadlessSession session;
    const fs::path work = fs::temp_directory_path() / ("zeko_siji_preview_" + std::to_string(::getpid()));
    fs::create_directories(work);
    test::Bearing d;
    SetWorkFolder(*d.rec, work.string() + "/");
    d->m_nSijiStatus = 0x08;
    d.FillGroups(1);
    std::memcpy(d->m_szTitle, "A1", 3);
    CSiji siji(d.rec.get());
    ASSERT_EQ(siji.Run(1, nullptr, d.rec.get()), 0) << session.services.LastMessage();
    CSijiWnd wnd(&siji, d.rec.get());
    ASSERT_TRUE(wnd.Create(nullptr, nullptr, nullptr, false));
    wnd.OnPrintCommand(ID_SIJI_PRINT_LAST); // preview of the whole report
    wnd.DestroyWindow();

    QString error;
    auto report = prindo::LoadReport(QString::fromStdString((work / kSijiReportFile).string()), &error);
    ASSERT_NE(report, nullptr) << error.toStdString();
    EXPECT_TRUE(prindo::MissingPictures(*report).isEmpty());
    ASSERT_GE(report->pages.size(), 3u);
    for (std::size_t i = 0; i < report->pages.size() && i < 5; ++i) {
        QImage page(1190, 1684, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        prindo::PaintPage(painter, *report, report->pages[i], 2.0);
        painter.end();
        EXPECT_TRUE(page.save(QString::fromStdString(
            (fs::path(ZEKO_SCREENSHOT_DIR) / ("siji_report_page" + std::to_string(i + 1) + ".png"))
                .string())));
    }
    fs::remove_all(work);
}

} // namespace
} // namespace zeko
