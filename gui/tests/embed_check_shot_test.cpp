// The embedment-length check dialog on screen (offscreen Qt) after its check, with the figure the
// program draws into its frame, and the printed check NEIREZU.PRN laid out by our output tool.
// The pictures go into the build folder.
#include "calc/bearing/embed_check_dlg.hpp"
#include "calc/bearing/siji.hpp"
#include "calc/bearing/tests/bearing_fixture.hpp"
#include "gui/renderer.hpp"
#include "gui/tests/qt_test_app.hpp"
#include "platform/headless.hpp"
#include "record/work_folder.hpp"
#include "report/output_tool/report_pages.hpp"
#include "report/report_file.hpp"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace zeko {
namespace {

namespace fs = std::filesystem;

TEST(EmbedCheckShot, TheDialogAndItsPrintedCheck) {
    test::App();
    prindo::InstallEmfDrawer();
    HeadlessSession session;
    const fs::path work = fs::temp_directory_path() / ("zeko_embed_shot_" + std::to_string(::getpid()));
    fs::create_directories(work);
    test::Bearing d;
    SetWorkFolder(*d.rec, work.string() + "/");
    // Three rows of raked piles of different lengths under a sloping bearing line.
    d.DifferentLengths(9.0);
    d->m_nRakedPile = 1;
    d->m_aPileHeadsAxis[0].dAngle = 10.0;
    d->m_aPileHeadsAxis[2].dAngle = -10.0;
    d->m_aGroupBearingPileLength[2] = 11.0;
    d->m_aStrataBoundary[1][30] = -6.0;
    d->m_aStrataBoundary[1][31] = -8.5;
    d->m_dRequiredEmbedment = 2.0;
    d->m_dFigFootingThick = 1.5;
    d->m_dFigFootingWidth = 3.0;
    d->m_dFigEccentricity = 0.0;
    d->m_dFigColumnWidth = 1.5;
    for (int g = 0; g < kMaxGroups; ++g)
        d->m_aGroupProjection[g] = 0.0;

    CEmbedCheckDlg dlg(d.rec.get());
    ASSERT_TRUE(dlg.Create(nullptr));
    QWidget window;
    window.setWindowTitle(QString::fromUtf8(dlg.GetWindowText().c_str()));
    QWidget* content = Render(dlg, &window);
    content->move(6, 6);
    window.resize(content->size().expandedTo(content->minimumSize()) + QSize(12, 12));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    session.driver.SetWindow(&dlg);
    ASSERT_TRUE(session.driver.Click(CEmbedCheckDlg::kCheck));
    test::Settle();
    EXPECT_EQ(dlg.m_grid.GetTextMatrix(2, 3), "NG");
    auto* frame = content->findChild<QWidget*>("ctl1314");
    ASSERT_NE(frame, nullptr);
    EXPECT_GT(frame->width(), 300);
    // The figure is drawn: the frame shows more than its white ground.
    const QImage picture = frame->grab().toImage();
    int coloured = 0;
    for (int y = 0; y < picture.height(); y += 2)
        for (int x = 0; x < picture.width(); x += 2)
            coloured += picture.pixelColor(x, y) != Qt::white;
    EXPECT_GT(coloured, 500);
    window.grab().save(ZEKO_SCREENSHOT_DIR "/embed_check_dlg.png");

    // The printed check: the report and its figure, as the output tool pages them.
    ASSERT_TRUE(session.driver.Click(CEmbedCheckDlg::kPrint));
    QString error;
    auto report = prindo::LoadReport(QString::fromStdString((work / "NEIREZU.PRN").string()), &error);
    ASSERT_NE(report, nullptr) << error.toStdString();
    EXPECT_TRUE(prindo::MissingPictures(*report).isEmpty());
    ASSERT_FALSE(report->pages.empty());
    QImage page(1190, 1684, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    prindo::PaintPage(painter, *report, report->pages[0], 2.0);
    painter.end();
    EXPECT_TRUE(page.save(ZEKO_SCREENSHOT_DIR "/embed_check_report.png"));
    dlg.DestroyWindow();
    fs::remove_all(work);
}

// The detailed chapter of a bearing report whose kH tables are relaxed and corrected for the
// group effect, with the axial spring, ground type, embedment and consolidation sections, as the
// output tool pages it.
TEST(EmbedCheckShot, TheClosingSectionsOfTheBearingChapter) {
    test::App();
    prindo::InstallEmfDrawer();
    HeadlessSession session;
    const fs::path work = fs::temp_directory_path() / ("zeko_closing_shot_" + std::to_string(::getpid()));
    fs::create_directories(work);
    test::Bearing d;
    SetWorkFolder(*d.rec, work.string() + "/");
    d->m_nSijiStatus = 0x08;
    d->m_nPier = 1;
    d->m_nRelaxDisp = 1;
    d->m_nRelaxLayer = 1;
    d->m_nGroupEffect = 1;
    d->m_dMuSpacingAxis = 1.0;
    d->m_dMuSpacingPerp = 1.2;
    d->m_dRequiredEmbedment = 2.0;
    d->m_nConsolidationCheck = 1;
    d->m_dStressAfter = 100.0;
    d->m_dStressBefore = 40.0;
    d->m_dYieldStress = 130.0;
    for (int i = 0; i < 3; ++i) {
        d->m_aStrataMuAxis[i] = 0.8;
        d->m_aStrataMuPerp[i] = 0.9;
    }
    d.FillGroups(1);
    CSiji siji(d.rec.get());
    ASSERT_EQ(siji.Run(1, nullptr, d.rec.get()), 0) << session.services.LastMessage();
    const fs::path path = work / "KUISIJI.PRN";
    {
        CReportFile file(path.string(), 0);
        ReportBinding bound(*d.rec, file);
        d->m_nReportMode = 6;
        siji.WriteBearingReport();
    }
    QString error;
    auto report = prindo::LoadReport(QString::fromStdString(path.string()), &error);
    ASSERT_NE(report, nullptr) << error.toStdString();
    ASSERT_GE(report->pages.size(), 2u);
    for (std::size_t i = 0; i < report->pages.size() && i < 6; ++i) {
        QImage page(1190, 1684, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        prindo::PaintPage(painter, *report, report->pages[i], 2.0);
        painter.end();
        EXPECT_TRUE(page.save(QString::fromStdString(
            (fs::path(ZEKO_SCREENSHOT_DIR) / ("siji_closing_page" + std::to_string(i + 1) + ".png"))
                .string())));
    }
    fs::remove_all(work);
}

} // namespace
} // namespace zeko
