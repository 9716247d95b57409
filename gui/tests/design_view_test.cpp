// The design's view on an offscreen Qt: each shipped sample opens in the main window and its view
// draws the pile layout (piles in the colour of their kind), at the size the view's scroll sizes
// give; a zoom step repaints it larger. Screenshots go into the build folder for a look.
#include "gui/design_view.hpp"
#include "gui/fonts.hpp"
#include "gui/main_window.hpp"

#include "platform/headless.hpp"
#include "report/figures/pile_layout.hpp"
#include "shell/child_frame.hpp"
#include "shell/zeko_view.hpp"

#include <QApplication>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <fstream>
#include <gtest/gtest.h>

#include <ostream>
#include <unistd.h>

// Under LeakSanitizer, the narrow suppressions of what Qt's font stack keeps until exit.
extern "C" const char* __lsan_default_options() {
    return "suppressions=" ZEKO_LSAN_SUPPRESSIONS;
}

namespace zeko {
namespace {

namespace fs = std::filesystem;

void EnsureApp() {
    if (qApp)
        return;
    static int argc = 1;
    static char name[] = "design_view_tests";
    static char* argv[] = {name, nullptr};
    auto* app = new QApplication(argc, argv);
    QApplication::setFont(ApplicationFont());
    (void)app;
}

// Pixels of `image` in exactly `colour`.
int CountColour(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    }
    return n;
}

QRgb FillOf(int kind) {
    const COLORREF c = CPileLayoutFigure::KindColour(kind);
    return qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

struct Sample {
    const char* name;
    const char* file;
    const char* shot;
    int kind;
};

void PrintTo(const Sample& s, std::ostream* os) {
    *os << s.name;
}

class DesignView : public ::testing::TestWithParam<Sample> {};

TEST_P(DesignView, TheSampleOpensAndItsViewDrawsThePileLayout) {
    const Sample& s = GetParam();
    EnsureApp();
    const fs::path root =
        fs::temp_directory_path() / ("zeko_designview_" + std::to_string(::getpid()) + s.shot);
    fs::remove_all(root);
    for (const char* d : {"bin", "cache", "config/zeko16", "cwd"})
        fs::create_directories(root / d);
    std::ofstream(root / "config/zeko16/zeko16.ini") << "[Settings]\nCanselAlert=0\n";
    {
        HeadlessSession ui;
        AppEnvironment env;
        env.programFile = root / "bin/zeko16";
        env.profilePath = root / "config/zeko16/zeko16.ini";
        env.tempDir = root / "cache/zeko16";
        env.configDir = root / "config";
        env.currentDir = [cwd = root / "cwd"] { return cwd; };
        CZekoApp app(env);
        std::unique_ptr<MainWindow> window;
        app.m_onMainFrameCreated = [&](CMainFrame& f) { window = std::make_unique<MainWindow>(app, f); };
        // A copy: the engineer's OK marks the design modified, and closing saves it.
        const fs::path shipped = fs::path(ZEKO_SAMPLE_DIR) / fs::u8path(s.file);
        ASSERT_TRUE(fs::exists(shipped)) << shipped;
        const fs::path sample = root / "cwd" / fs::u8path(s.file);
        fs::copy_file(shipped, sample);
        ASSERT_TRUE(app.InitInstance({sample.string()}));
        window->resize(1024, 800);
        window->IdleUpdate();
        ASSERT_EQ(window->MdiArea()->subWindowList().size(), 1);
        QMdiSubWindow* sub = window->MdiArea()->subWindowList()[0];
        QApplication::processEvents();
        // The design window was fitted to the page as far as the area allows.
        auto* area = window->findChild<QScrollArea*>("zekoviewarea");
        ASSERT_NE(area, nullptr);
        const CSize page = app.GetChildFrame()->View()->GetScrollSize();
        EXPECT_TRUE(area->viewport()->width() >= page.cx ||
                    sub->width() == window->MdiArea()->viewport()->width())
            << area->viewport()->width() << " for " << page.cx;
        EXPECT_LT(area->viewport()->width(), page.cx + 40) << "not wider than the page";
        window->grab().save(QString(ZEKO_SCREENSHOT_DIR) + "/" + (std::string("fitted_") + s.shot).c_str());
        sub->showMaximized();
        QApplication::processEvents();

        CZekoView* view = app.GetChildFrame()->View();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->m_nDrawMode, 0) << "nothing is drawn before the stability input is chosen";
        // 安定入力: the sheet opens on its working copy; OK brings it back and the view draws the plan.
        ui.services.Then([&] { ui.driver.Click(IDOK); });
        view->SendMessage(WM_COMMAND, 151);
        EXPECT_FALSE(ui.services.StepsLeft());
        EXPECT_EQ(view->m_nDrawMode, 6001);
        window->IdleUpdate();
        QApplication::processEvents();

        auto* widget = window->findChild<DesignViewWidget*>("zekoview");
        ASSERT_NE(widget, nullptr);
        const CSize scroll = view->GetScrollSize();
        EXPECT_EQ(widget->minimumWidth(), scroll.cx);
        EXPECT_EQ(widget->minimumHeight(), scroll.cy);
        const QImage drawn = widget->grab().toImage();
        const int piles = CountColour(drawn, FillOf(s.kind));
        EXPECT_GT(piles, 200) << "the piles are filled in the colour of their kind";
        window->grab().save(QString(ZEKO_SCREENSHOT_DIR) + "/" + s.shot);

        // A zoom step: larger scroll sizes, the plan drawn again.
        window->SendCommand(ID_ZOOM_IN);
        QApplication::processEvents();
        EXPECT_GT(view->GetScrollSize().cx, scroll.cx);
        EXPECT_EQ(widget->minimumWidth(), view->GetScrollSize().cx);
        EXPECT_GT(CountColour(widget->grab().toImage(), FillOf(s.kind)), 200);

        for (const auto& m : ui.services.Messages())
            ADD_FAILURE() << "unexpected message: " << m.text;
        window->close();
        QApplication::processEvents();
        app.ExitInstance();
    }
    std::error_code ec;
    fs::remove_all(root, ec);
}

INSTANTIATE_TEST_SUITE_P(Samples, DesignView,
                         ::testing::Values(Sample{"Pier", "橋脚_場所打ち杭.KUI6", "design_view_pier.png", 4},
                                           Sample{"Abutment", "橋台_鋼管杭_斜杭.KUI6",
                                                  "design_view_abutment.png", 1},
                                           Sample{"Wall", "擁壁_PHC杭.KUI6", "design_view_wall.png", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zeko
