// zeko16's entry point: the application object starts with its settings, the main window opens
// (a design named on the command line opens in it) and the program runs until the main window
// closes; then the settings are written back and the work folder is emptied. Built without Qt
// it only starts and exits cleanly.
#ifdef ZEKO_WITH_QT
#include "gui/fonts.hpp"
#include "gui/main_window.hpp"
#include "gui/program_seams.hpp"
#include "gui/qt_services.hpp"
#include "gui/renderer.hpp"
#include "gui/result_window.hpp"

#include <QApplication>
#include <QStatusBar>
#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setFont(zeko::ApplicationFont());
    QApplication::setQuitOnLastWindowClosed(false);
    zeko::QtServices services;
    zeko::SetServices(&services);
    zeko::InstallFocusTracking();
    zeko::InstallProgramSeams();

    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);

    zeko::CZekoApp zeko(zeko::AppEnvironment::FromProcess());
    std::unique_ptr<zeko::MainWindow> window;
    zeko.m_onMainFrameCreated = [&](zeko::CMainFrame& frame) {
        window = std::make_unique<zeko::MainWindow>(zeko, frame);
        zeko::InstallResultWindows(window.get());
        services.SetStatusSink([w = window.get()](const std::string& text) {
            w->statusBar()->showMessage(QString::fromStdString(text));
        });
    };
    int code = 0;
    if (zeko.InitInstance(args)) {
        // The loop ends when the main frame has been destroyed (MainWindow quits it).
        code = app.exec();
    } else {
        code = 1;
    }
    zeko.ExitInstance();
    services.SetStatusSink({});
    window.reset();
    zeko::SetServices(nullptr);
    return code;
}
#else
#include <cstdio>

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    std::puts("zeko16");
    return 0;
}
#endif
