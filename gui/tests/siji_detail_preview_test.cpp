// The whole bearing report in mode 3, laid out by our output tool, every page into the build
// folder as a picture: the hand-calculated design as it is ("a"), and as a cast-in-place pile
// under negative skin friction with level-2 values ("b": two friction passes, the Ra formula with
// Ws and W, the negative-friction tables).
#include "calc/bearing/siji.hpp"
#include "calc/bearing/tests/bearing_fixture.hpp"
#include "gui/tests/qt_test_app.hpp"
#include "platform/headless.hpp"
#include "record/work_folder.hpp"
#include "report/output_tool/report_pages.hpp"
#include "report/report_file.hpp"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace zeko {
namespace {

namespace fs = std::filesystem;

void WritePages(bool variant, const char* name) {
    test::App();
    prindo::InstallEmfDrawer();
    HeadlessSession session;
    const fs::path work =
        fs::temp_directory_path() / ("zeko_siji_detail_preview_" + std::to_string(::getpid()));
    fs::create_directories(work);
    test::Bearing d;
    SetWorkFolder(*d.rec, work.string() + "/");
    d->m_nSijiStatus = 0x08;
    if (variant) {
        d->m_nPileKind = kPileCastInPlace;
        d->m_nMethod = 3;
        d->m_dTipStrength = 3000.0;
        d->m_nLevel2Ultimate = 1;
        d->m_nNegFriction = 2;
        d->m_dNeutralPoint = 6.0;
        d->m_nNegFrictionType = 1;
        for (int i = 0; i < 3; ++i)
            d->m_aStrataDE1[i] = 0.5;
    }
    d.FillGroups(1);
    std::memcpy(d->m_szTitle, "A1", 3);
    CSiji siji(d.rec.get());
    ASSERT_EQ(siji.Run(1, nullptr, d.rec.get()), 0) << session.services.LastMessage();
    const std::string path = (work / "KUISIJI.PRN").string();
    {
        CReportFile file(path, 0);
        ReportBinding bound(*d.rec, file);
        d->m_nReportMode = 3;
        siji.WriteBearingReport();
    }

    QString error;
    auto report = prindo::LoadReport(QString::fromStdString(path), &error);
    ASSERT_NE(report, nullptr) << error.toStdString();
    EXPECT_TRUE(prindo::MissingPictures(*report).isEmpty());
    ASSERT_GE(report->pages.size(), 6u);
    for (std::size_t i = 0; i < report->pages.size(); ++i) {
        QImage page(1190, 1684, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        prindo::PaintPage(painter, *report, report->pages[i], 2.0);
        painter.end();
        EXPECT_TRUE(page.save(QString::fromStdString(
            (fs::path(ZEKO_SCREENSHOT_DIR) / (std::string(name) + std::to_string(i + 1) + ".png"))
                .string())));
    }
    fs::remove_all(work);
}

TEST(SijiDetailPreview, EveryPageOfTheReport) {
    WritePages(false, "siji_detail_a_page");
    WritePages(true, "siji_detail_b_page");
}

} // namespace
} // namespace zeko
