// zeko16's entry point: the application object starts with its settings, the main window opens
// (a design named on the command line opens in it) and the program runs until the main window
// closes; then the settings are written back and the work folder is emptied. Built without Qt
// it only starts and exits cleanly. Started with /Automation or /Embedding, it serves the
// automation interface on standard input and output with its main window hidden.
#ifdef ZEKO_WITH_QT
#include "gui/fonts.hpp"
#include "gui/main_window.hpp"
#include "gui/program_table.hpp"
#include "gui/qt_services.hpp"
#include "gui/qt_translation.hpp"
#include "gui/renderer.hpp"
#include "platform/text.hpp"
#include "gui/result_window.hpp"
#include "shell/automation/automation_session.hpp"

#include <QApplication>
#include <QSocketNotifier>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <memory>

int main(int argc, char** argv) {
    zeko::JapaneseDatesAtStart dates;
    QApplication app(argc, argv);
    dates.Restore();
    zeko::KeepCNumericLocale(); // the application has just taken the user's locale
    QApplication::setFont(zeko::ApplicationFont());
    zeko::InstallQtJapanese(app);
    QApplication::setQuitOnLastWindowClosed(false);
    zeko::QtServices services;
    zeko::SetServices(&services);
    zeko::InstallFocusTracking();
    zeko::InstallProgramTable();

    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);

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
        // The application object has made its font: the windows are drawn in it from now on.
        QApplication::setFont(zeko::ApplicationFont());
        // A parent program drives the design through standard input and output; AppExit and
        // the end of its input end the loop.
        std::unique_ptr<zeko::CZekoAutomation> automation;
        std::unique_ptr<zeko::AutomationTransport> transport;
        std::unique_ptr<QSocketNotifier> input;
        QTimer pending;
        if (zeko.m_cmdInfo.StartedByParent()) {
            const int answers = zeko::ReserveStandardOutput();
            automation = std::make_unique<zeko::CZekoAutomation>(zeko);
            automation->m_postQuit = [](int exitCode) {
                QMetaObject::invokeMethod(
                    qApp, [exitCode] { QCoreApplication::exit(exitCode); }, Qt::QueuedConnection);
            };
            automation->m_insideNestedLoop = [] { return QThread::currentThread()->loopLevel() > 1; };
            automation->StartSession();
            transport =
                std::make_unique<zeko::AutomationTransport>(*automation, 0, answers >= 0 ? answers : 1);
            input = std::make_unique<QSocketNotifier>(0, QSocketNotifier::Read);
            QObject::connect(input.get(), &QSocketNotifier::activated, [&] {
                // One request at a time: a message box of a member does not start the next one.
                input->setEnabled(false);
                if (!transport->OnReadable()) {
                    automation->m_postQuit(0);
                    return;
                }
                input->setEnabled(true);
            });
            // A close that waits for an input sheet's modal run to return.
            QObject::connect(&pending, &QTimer::timeout, [&] {
                if (automation->HasPendingWork())
                    automation->ServePending();
            });
            pending.start(50);
        }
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
