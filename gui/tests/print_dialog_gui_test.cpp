// The print dialog on screen (offscreen Qt), and the road it serves: a sample design calculated,
// the dialog's OK joining the stability report's three items into print.prn through a stand-in
// of the result window, and that file's first page as the output tool shows it. Screenshots go
// into the build folder for a look.
#include "calc/stability/antei_report.hpp"
#include "calc/stability/tests/antei_fixture.hpp"
#include "gui/fonts.hpp"
#include "gui/tests/qt_test_app.hpp"
#include "gui/renderer.hpp"
#include "record/calc_result_store.hpp"
#include "record/design_file.hpp"
#include "report/print_select_dlg.hpp"
#include "report/report_file.hpp"
#include "report/output_tool/report_pages.hpp"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

// Under LeakSanitizer, the narrow suppressions of what Qt's font stack keeps until exit.
extern "C" const char* __lsan_default_options() {
    return "suppressions=" ZEKO_LSAN_SUPPRESSIONS;
}

namespace zeko {
namespace {

namespace fs = std::filesystem;
using namespace zeko::test;

using test::App;

using test::Settle;

// The stability result window as the print dialog uses it: each item command writes
// KUIANTEI.PRN anew in the matching output mode, as the real window does.
class StabilityWindowStandIn : public CWnd {
  public:
    StabilityWindowStandIn(CAntei* antei, CDesignRecord* rec) : m_antei(antei), m_rec(rec) {}

  protected:
    bool OnCommand(WPARAM wParam, LPARAM) override {
        const int id = static_cast<int>(LOWORD(wParam));
        if (id < ID_PRINT_JOIN_CONDITIONS || id > ID_PRINT_JOIN_DETAILS)
            return true;
        CReportFile file(std::string(FieldText(m_rec->m_szWorkDir)) + "KUIANTEI.PRN", 0);
        ReportBinding bind(*m_rec, file);
        m_rec->m_nReportMode = 4 + (id - ID_PRINT_JOIN_CONDITIONS);
        m_rec->m_bPreview = 1;
        m_antei->Run(3, nullptr, m_rec, 0);
        return true;
    }

  private:
    CAntei* m_antei;
    CDesignRecord* m_rec;
};

class ViewStandIn : public IPrintView {
  public:
    CDesignRecord* rec = nullptr;
    CAntei* antei = nullptr;
    std::unique_ptr<StabilityWindowStandIn> window;

    CWnd* PrintViewWindow() override { return nullptr; }
    CDocument* PrintDocument() override { return nullptr; }
    CDesignRecord* PrintRecord() override { return rec; }
    CAntei* PrintStabilityCalc() override { return antei; }
    int PrintFluvetStarted() const override { return 0; }
    bool PrintCalcEnabled(UINT) const override { return true; }
    CWnd* PrintResultWindow(PrintCalc calc) override {
        return calc == PrintCalc::Stability ? window.get() : nullptr;
    }
    CWnd* PrintCreateResultWindow(PrintCalc calc) override {
        if (calc != PrintCalc::Stability)
            return nullptr;
        window = std::make_unique<StabilityWindowStandIn>(antei, rec);
        return window.get();
    }
};

TEST(PrintDialogGui, DialogAfterAStabilityCalculation) {
    App();
    HeadlessSession session;
    auto rec = CDesignRecord::Create();
    ViewStandIn view;
    view.rec = rec.get();
    auto antei = std::make_unique<CAntei>(rec.get());
    view.antei = antei.get();
    CPrintSelectDlg dlg(&view, 1, 1, 2);
    ASSERT_TRUE(dlg.Create(nullptr));
    QWidget* w = Render(dlg, nullptr);
    w->show();
    Settle();
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_PRINT_STABILITY), 1);
    EXPECT_FALSE(dlg.GetDlgItem(IDC_PRINT_SECTION)->IsWindowEnabled());
    EXPECT_TRUE(w->grab().save(ZEKO_SCREENSHOT_DIR "/print_dialog.png"));
    delete w;
    dlg.DestroyWindow();
}

TEST(PrintDialogGui, SampleDesignJoinedIntoThePrintFileAndPaged) {
    App();
    HeadlessSession ui;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(fs::path(ZEKO_SAMPLE_DIR)))
        if (entry.path().extension() == ".KUI6")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty());

    auto rec = CDesignRecord::Create();
    ResetDesignRecord(rec.get());
    CalcResultStoreOwner results;
    {
        File file(files[0], File::Mode::Read);
        std::string message;
        ASSERT_EQ(ReadDesignFile(file, *rec, results, 0, &message), 0) << message;
    }
    const fs::path work = fs::path(ZEKO_SCREENSHOT_DIR) / "print_work";
    fs::remove_all(work);
    CopyToField(rec->m_szWorkDir, work.string() + "/");
    auto antei = RunAntei(rec.get());
    ASSERT_NE(antei, nullptr) << ui.services.LastMessage();

    // The output tool as the program finds it: prindo beside zeko16.
    const fs::path config = work / "config";
    fs::create_directories(config / "zeko16");
    std::ofstream(config / "zeko16" / "prindo.ini") << "[Setup]\nInstallPath=" << PRINDO_DIR << "\n";
    const char* old = std::getenv("XDG_CONFIG_HOME");
    const std::string oldConfig = old ? old : "";
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);

    ViewStandIn view; // after an automation calculation: no window yet
    view.rec = rec.get();
    view.antei = antei.get();
    CPrintSelectDlg dlg(&view, 1, rec->m_nUnitSI, 2);
    ui.services.Then([&] { ui.driver.Click(IDOK); });
    ui.services.Then([&] { ui.driver.Click(IDOK); }); // the details' output items
    EXPECT_EQ(dlg.DoModal(), IDOK);
    if (old)
        ::setenv("XDG_CONFIG_HOME", oldConfig.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_TRUE(ui.services.Problems().empty());
    ASSERT_EQ(ui.services.ProgramsStarted().size(), 1u) << ui.services.LastMessage();
    const fs::path print = work / "print.prn";
    EXPECT_EQ(ui.services.ProgramsStarted()[0].back(), print.string());
    EXPECT_EQ(ui.services.ProgramsStarted()[0][1], "1");

    QString error;
    auto report = prindo::LoadReport(QString::fromStdString(print.string()), &error);
    ASSERT_NE(report, nullptr) << error.toStdString();
    ASSERT_GE(report->pages.size(), 3u);
    for (std::size_t i = 0; i < 2; ++i) {
        QImage page(1190, 1684, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        prindo::PaintPage(painter, *report, report->pages[i], 2.0);
        painter.end();
        EXPECT_TRUE(page.save(QString::fromStdString(
            (fs::path(ZEKO_SCREENSHOT_DIR) / ("print_prn_page" + std::to_string(i + 1) + ".png")).string())));
    }
}

} // namespace
} // namespace zeko
