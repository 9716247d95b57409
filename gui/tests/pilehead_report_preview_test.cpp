// The pile-head report of a computed design, written by the frame's preview command after every
// check had its governing rows saved, laid out by our output tool and exported to PDF; its
// first pages go into the build folder as pictures.
#include "calc/pilehead/kuihed_wnd.hpp"
#include "calc/pilehead/tests/kuihed_fixture.hpp"
#include "gui/tests/qt_test_app.hpp"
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

TEST(PileHeadReportPreview, TheOutputToolLaysOutTheReportAndExportsIt) {
    test::App();
    HeadlessSession session;
    const fs::path work = fs::temp_directory_path() / ("zeko_kuihed_preview_" + std::to_string(::getpid()));
    fs::create_directories(work);
    test::HeadDesign d;
    SetWorkFolder(*d.r, work.string() + "/");
    CopyToField(d->m_szTitle, ToCp932("A1橋台"));
    d->m_dDiameter = 0.6;
    for (int g = 0; g < 30; ++g) {
        d->m_dKindEmbedLength[g] = 10.0;
        d->m_dKindHeadToTop[g] = 40.0;
        d->m_dKindFrontToSide[g] = 50.0;
        d->m_dKindPullOutDepth[g] = 30.0;
    }
    d->m_dAllowBondA = 0.85;
    d->m_dBarAllowNormal = 180.0;
    d->m_dBarAllowSeismic = 300.0;
    KuiHedSession s = OpenKuiHedSession(nullptr, nullptr, nullptr, d.r, true);
    ASSERT_NE(s.frame, nullptr);
    session.driver.SetWindow(s.calc.get());
    // The footing checks: the governing forces chosen and saved (no pile of this design pulls
    // out, so the pull-out check has no rows).
    for (int c = 0; c < 5; ++c) {
        session.driver.Click(IDC_KUIHED_AUTO1);
        s.frame->SendMessage(WM_COMMAND, MAKEWPARAM(ID_KUIHED_SAVE, 0), 0);
        if (c < 4)
            ASSERT_GT(s.calc->m_nSavedCount[c], 0) << c;
        if (c < 4)
            s.frame->SendMessage(WM_COMMAND, MAKEWPARAM(ID_KUIHED_NEXT, 0), 0);
    }
    s.frame->OnPrintCommand(1170); // preview of the whole report
    s.frame->DestroyWindow();

    QString error;
    auto report = prindo::LoadReport(QString::fromStdString((work / kKuiHedReportFile).string()), &error);
    ASSERT_NE(report, nullptr) << error.toStdString();
    ASSERT_GE(report->pages.size(), 2u);
    for (std::size_t i = 0; i < report->pages.size() && i < 3; ++i) {
        QImage page(1190, 1684, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        prindo::PaintPage(painter, *report, report->pages[i], 2.0);
        painter.end();
        EXPECT_TRUE(page.save(QString::fromStdString(
            (fs::path(ZEKO_SCREENSHOT_DIR) / ("pilehead_report_page" + std::to_string(i + 1) + ".png"))
                .string())));
    }
    const QString pdf =
        QString::fromStdString((fs::path(ZEKO_SCREENSHOT_DIR) / "pilehead_report.pdf").string());
    EXPECT_TRUE(prindo::SavePdf(*report, pdf, &error)) << error.toStdString();
    EXPECT_GT(fs::file_size(pdf.toStdString()), 1000u);
    fs::remove_all(work);
}

} // namespace
} // namespace zeko
