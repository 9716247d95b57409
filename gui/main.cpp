// zeko16's entry point: starts the application and returns its exit code. With the Qt renderer
// it sets up the application font and the on-screen services and shows the main window; the
// shell grows behind this. Built without Qt it only starts and exits cleanly.
#ifdef ZEKO_WITH_QT
#include "gui/fonts.hpp"
#include "gui/qt_services.hpp"
#include "gui/renderer.hpp"

#include <QApplication>
#include <QMainWindow>
#include <QStatusBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setFont(zeko::ApplicationFont());
    zeko::QtServices services;
    services.SetAppName("ゼコＳ(下部工・擁壁共通)");
    zeko::SetServices(&services);
    zeko::InstallFocusTracking();

    QMainWindow window;
    window.setWindowTitle(QString::fromUtf8("ゼコＳ（下部工・擁壁共通） Ver6.00"));
    window.resize(1024, 720);
    services.SetStatusSink([&window](const std::string& text) { window.statusBar()->showMessage(QString::fromStdString(text)); });
    window.show();
    int code = app.exec();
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
