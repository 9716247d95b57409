// The program's main road walked as a user walks it, on the real main window and result window
// (offscreen, under the sanitizers): the pier sample opens, a load is typed into the 作用力 grid
// key by key, 計算実行 opens the result window, and run again with the window open and behind the
// main window, brings it to the front with the new results; the window is closed by 終了 and by
// its close box,
// the file dialog opens and is cancelled (the idle updates run meanwhile), Save As writes a copy
// that is opened again with the load, the print dialog hands its report to the output tool and
// the close box ends the program after the save question. Modal windows are answered from the
// event loop they run.
#include "gui/main_window.hpp"
#include "gui/program_table.hpp"
#include "gui/qt_services.hpp"
#include "gui/qt_translation.hpp"
#include "gui/renderer.hpp"
#include "gui/result_window.hpp"
#include "gui/tests/qt_test_app.hpp"

#include "calc/common/result_frame.hpp"
#include "calc/stability/antei.hpp"
#include "engine/catalogue.hpp"
#include "platform/text.hpp"
#include "record/design_record.hpp"
#include "shell/child_frame.hpp"
#include "shell/input_page_bar.hpp"
#include "shell/samples/sample_designs.hpp"
#include "shell/shell_ids.hpp"
#include "shell/zeko_view.hpp"

#include <QAbstractFileIconProvider>
#include <QAbstractItemView>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>
#include <vector>

// Under LeakSanitizer, the narrow suppressions of what Qt's font stack keeps until exit.
extern "C" const char* __lsan_default_options() {
    return "suppressions=" ZEKO_LSAN_SUPPRESSIONS;
}

namespace zeko {
namespace {

namespace fs = std::filesystem;

// Processes events until `done` holds or `ms` have passed; whether it holds.
bool WaitUntil(const std::function<bool()>& done, int ms = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qWait(5);
    }
    return true;
}

// Lets the program idle for a while: its idle updates (every 150 ms) run several times.
void Idle(int ms = 500) {
    QTest::qWait(ms);
}

// Runs `act` on the next modal window that opens, from inside the loop that runs it. A modal
// window that never comes fails the test; one left open by `act` is closed, so nothing hangs.
void OnNextModal(std::function<void(QWidget*)> act, const char* what) {
    QWidget* before = QApplication::activeModalWidget();
    auto* timer = new QTimer;
    auto* clock = new QElapsedTimer;
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [timer, clock, before, act, what] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == before) {
            if (clock->elapsed() > 15000) {
                ADD_FAILURE() << "no modal window came: " << what;
                timer->stop();
                timer->deleteLater();
                delete clock;
            }
            return;
        }
        timer->stop();
        timer->deleteLater();
        delete clock;
        act(modal);
    });
    timer->start(20);
}

// A modal window nobody answers would hang the test: after 10 s it fails the test, naming the
// window and its texts, and is closed.
class ModalWatchdog : public QObject {
  public:
    ModalWatchdog() {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal != m_seen) {
                m_seen = modal;
                m_clock.start();
                return;
            }
            if (!modal || m_clock.elapsed() < 10000)
                return;
            QStringList texts;
            for (QLabel* l : modal->findChildren<QLabel*>())
                texts << l->text();
            ADD_FAILURE() << "a modal window was left open: " << modal->windowTitle().toStdString() << " "
                          << texts.join(" | ").toStdString();
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
            m_clock.start();
        });
        m_timer.start(500);
    }

  private:
    QTimer m_timer;
    QWidget* m_seen = nullptr;
    QElapsedTimer m_clock;
};

template <class T = QWidget> T* Ctl(QWidget* root, int id) {
    return root->findChild<T*>(QString("ctl%1").arg(id));
}

QAction* MenuAction(QMainWindow& w, const QString& text) {
    for (QAction* top : w.menuBar()->actions()) {
        if (!top->menu())
            continue;
        emit top->menu()->aboutToShow(); // the menu refreshes its items as it opens
        for (QAction* a : top->menu()->actions()) {
            if (a->text().startsWith(text))
                return a;
        }
    }
    return nullptr;
}

// Types `text` key by key into whatever holds the focus at each key, as a keyboard does.
void TypeKeys(const char* text) {
    for (const char* c = text; *c; ++c)
        QTest::keyClick(QApplication::focusWidget(), *c);
}

QPushButton* ButtonWithText(QWidget* root, const QString& prefix) {
    for (QPushButton* b : root->findChildren<QPushButton*>()) {
        if (b->text().startsWith(prefix) && b->isVisible())
            return b;
    }
    return nullptr;
}

// What the visible grids of a window show: each grid's size, then its cells' texts.
QStringList GridTexts(QWidget* window) {
    QStringList texts;
    for (QAbstractItemView* grid : window->findChildren<QAbstractItemView*>()) {
        QAbstractItemModel* model = grid->model();
        if (!grid->isVisible() || model == nullptr)
            continue;
        texts << QString("%1x%2").arg(model->rowCount()).arg(model->columnCount());
        for (int r = 0; r < model->rowCount(); ++r)
            for (int c = 0; c < model->columnCount(); ++c)
                texts << model->index(r, c).data().toString();
    }
    return texts;
}

// Answers a message box with the button whose text starts with `prefix`.
std::function<void(QWidget*)> Answer(const char* prefix) {
    return [prefix](QWidget* box) {
        QPushButton* button = ButtonWithText(box, QString::fromUtf8(prefix));
        ASSERT_NE(button, nullptr) << prefix;
        QTest::mouseClick(button, Qt::LeftButton);
    };
}

// The program in folders of its own: settings, cache, the sample and an output-tool stand-in
// that notes the report it was given.
struct Program {
    fs::path root;
    QtServices services;
    std::unique_ptr<CZekoApp> app;
    std::unique_ptr<MainWindow> window;

    Program() {
        InstallQtJapanese(test::App());
        root = fs::temp_directory_path() / ("zeko_mainroad_" + std::to_string(::getpid()));
        fs::remove_all(root);
        for (const char* d : {"bin", "cache", "config/zeko16", "home", "tool", "designs"})
            fs::create_directories(root / d);
        ::setenv("HOME", (root / "home").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (root / "cache").c_str(), 1);
        std::ofstream(root / "config/zeko16/zeko16.ini") << "[Settings]\nCanselAlert=0\n";
        std::ofstream(root / "config/zeko16/prindo.ini")
            << "[Setup]\nInstallPath=" << (root / "tool").string() << "\n";
        const fs::path tool = root / "tool/prindo";
        std::ofstream(tool) << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \""
                            << (root / "tool/args").string() << ".tmp\"\ncat \"$2\" > \""
                            << (root / "tool/report").string() << "\"\nmv \"" << (root / "tool/args").string()
                            << ".tmp\" \"" << (root / "tool/args").string() << "\"\n";
        fs::permissions(tool, fs::perms::owner_all);
        SetCatalogueFolder(fs::path(ZEKO_TEST_DATA) / "engine" / "data");
        std::string error;
        EXPECT_TRUE(WriteSampleDesigns(root / "designs", &error)) << error;

        SetServices(&services);
        InstallFocusTracking();
        InstallProgramTable();
        AppEnvironment env;
        env.programFile = root / "bin/zeko16";
        env.profilePath = root / "config/zeko16/zeko16.ini";
        env.tempDir = root / "cache/zeko16";
        env.configDir = root / "config";
        env.currentDir = [cwd = root / "designs"] { return cwd; };
        app = std::make_unique<CZekoApp>(env);
        app->m_onMainFrameCreated = [this](CMainFrame& f) {
            window = std::make_unique<MainWindow>(*app, f);
            InstallResultWindows(window.get());
        };
    }
    ~Program() {
        window.reset();
        app.reset();
        SetServices(nullptr);
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    CZekoView* View() const {
        CChildFrame* child = app->GetChildFrame();
        return child ? child->View() : nullptr;
    }
    CDesignRecord* Record() const { return app->GetDocument() ? app->GetDocument()->m_rec.get() : nullptr; }
    // V of the first load case (the record is packed: read by value).
    double FirstLoad() const {
        const double v = Record()->m_aCases[0].m_dV;
        return v;
    }
    QMainWindow* ResultHost() const {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* host = dynamic_cast<ResultWindowHost*>(w); host && host->isVisible())
                return host;
        }
        return nullptr;
    }
    QPushButton* Button(int id) const { return Ctl<QPushButton>(window.get(), id); }

    // 計算実行 on the calculation bar; the result window opens and is made the active window.
    QMainWindow* Calculate() {
        QPushButton* run = Button(ID_CALC_RUN);
        if (!run || !WaitUntil([run] { return run->isEnabled(); }))
            return nullptr;
        QTest::mouseClick(run, Qt::LeftButton);
        if (!WaitUntil([this] { return ResultHost() != nullptr; }))
            return nullptr;
        QMainWindow* host = ResultHost();
        host->activateWindow();
        WaitUntil([host] { return host->isActiveWindow(); }, 2000);
        Idle(200);
        return host;
    }
};

// Qt's file dialog shows the kinds and dates of files in Japanese, as the program's start sets
// them up (the test program's application object is made the same way).
TEST(MainRoad, QtsFileDialogShowsJapaneseKindsAndDates) {
    InstallQtJapanese(test::App());
    EXPECT_EQ(QAbstractFileIconProvider().type(QFileInfo(QDir::tempPath())), QString::fromUtf8("フォルダー"));
    const QDateTime modified(QDate(2026, 12, 15), QTime(4, 39));
    EXPECT_EQ(QLocale::system().toString(modified, QLocale::ShortFormat),
              QString::fromUtf8("2026/12/15 4:39"));
}

// The work folder's three-line warning stands whole in the folder picker; its first line is the
// title.
TEST(MainRoad, TheWorkFolderPickerShowsItsWarningWhole) {
    test::App();
    QtServices services;
    bool seen = false;
    OnNextModal(
        [&](QWidget* dialog) {
            seen = true;
            EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("ワークフォルダの場所を指定してください。"));
            auto* label = dialog->findChild<QLabel*>(QStringLiteral("browseText"));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), QString::fromUtf8(kWorkFolderBrowseTitle));
            EXPECT_TRUE(label->isVisible());
            EXPECT_GE(label->width(), label->sizeHint().width()) << "no line is cut";
            dialog->grab().save(ZEKO_SCREENSHOT_DIR "/main_road_work_folder.png");
            static_cast<QDialog*>(dialog)->reject();
        },
        "the folder picker");
    EXPECT_FALSE(services.BrowseFolder(kWorkFolderBrowseTitle, QDir::tempPath().toStdString()).has_value());
    EXPECT_TRUE(seen);
}

TEST(MainRoad, AUserOpensTypesCalculatesClosesSavesReopensPrintsAndQuits) {
    Program p;
    ModalWatchdog watchdog;
    const fs::path sample = p.root / "designs" / SampleSpecs()[0].fileName;
    ASSERT_TRUE(p.app->InitInstance({sample.string()}));
    MainWindow& w = *p.window;
    w.resize(1280, 860);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_NE(p.Record(), nullptr);
    const double oldLoad = p.FirstLoad();
    // The title is the program's; the design's name joins it while its window is maximised.
    const QString title = QString::fromUtf8(kMainTitle);
    EXPECT_EQ(w.windowTitle(), title);
    w.MdiArea()->subWindowList()[0]->showMaximized();
    Idle(300);
    EXPECT_EQ(w.windowTitle(), title + QString::fromUtf8(" - [橋脚_場所打ち杭.KUI6]"));
    w.MdiArea()->subWindowList()[0]->showNormal();
    Idle(300);
    EXPECT_EQ(w.windowTitle(), title);
    w.grab().save(ZEKO_SCREENSHOT_DIR "/main_road_design.png");

    // The 作用力 page from the page bar: the first case's V typed over its cell without opening
    // it first, Return, then OK.
    bool sheetRan = false;
    OnNextModal(
        [&](QWidget* sheet) {
            sheetRan = true;
            QAbstractItemView* grid = Ctl<QAbstractItemView>(sheet, 1044);
            ASSERT_NE(grid, nullptr) << "the 作用力 page is shown";
            WaitUntil([grid] { return grid->isVisible(); }, 3000);
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                              grid->visualRect(grid->model()->index(2, 5)).center());
            test::Settle();
            TypeKeys("19000");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            test::Settle();
            QTest::mouseClick(Ctl<QPushButton>(sheet, IDOK), Qt::LeftButton);
        },
        "the stability sheet");
    QPushButton* loads = ButtonWithText(&w, "作用力");
    ASSERT_NE(loads, nullptr);
    QTest::mouseClick(loads, Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return sheetRan && QApplication::activeModalWidget() == nullptr; }));
    EXPECT_NE(oldLoad, 19000.0);
    EXPECT_EQ(p.FirstLoad(), 19000.0) << "every key of the load arrived";

    // 計算実行, then the result window closed by 終了 and, run again, by its close box; the idle
    // updates keep running in between.
    QMainWindow* host = p.Calculate();
    ASSERT_NE(host, nullptr);
    host->grab().save(ZEKO_SCREENSHOT_DIR "/main_road_result.png");
    ASSERT_NE(p.app->GetMainFrame()->GetActiveFrame(), p.app->GetMainFrame());
    // A tool window of the main window, which keeps it above itself.
    EXPECT_EQ(host->parentWidget(), &w);
    EXPECT_EQ(host->windowType(), Qt::Tool);
    const QStringList first = GridTexts(host);
    ASSERT_GE(first.size(), 2) << "the window shows its grids";
    EXPECT_TRUE(first.contains(QString::fromUtf8("LV1地震時"))) << "the cases' rows are filled";

    // Run again while the window is open behind the main window: the window comes to the front
    // with the new results, cell by cell as the first run showed them.
    w.activateWindow();
    ASSERT_TRUE(WaitUntil([&] { return w.isActiveWindow(); }, 3000));
    QTest::mouseClick(p.Button(ID_CALC_RUN), Qt::LeftButton);
    ASSERT_TRUE(
        WaitUntil([&] { return p.ResultHost() != nullptr && p.ResultHost()->isActiveWindow(); }, 5000))
        << "the result window came to the front";
    Idle(300);
    host = p.ResultHost();
    EXPECT_EQ(GridTexts(host), first);
    host->grab().save(ZEKO_SCREENSHOT_DIR "/main_road_result_again.png");
    QTest::mouseClick(Ctl<QPushButton>(host, ID_ANTEI_CLOSE), Qt::LeftButton);
    ASSERT_TRUE(WaitUntil([&] { return p.View()->m_pAnteiWnd == nullptr; }));
    Idle();
    host = p.Calculate();
    ASSERT_NE(host, nullptr);
    host->close();
    ASSERT_TRUE(WaitUntil([&] { return p.View()->m_pAnteiWnd == nullptr; }));
    Idle();

    // Ctrl+O: the file dialog opens and is cancelled after the idle updates have run under it.
    bool cancelled = false;
    OnNextModal(
        [&](QWidget* dialog) {
            // Qt's own dialog speaks the program's language.
            EXPECT_NE(ButtonWithText(dialog, QString::fromUtf8("キャンセル")), nullptr);
            dialog->grab().save(ZEKO_SCREENSHOT_DIR "/main_road_open_dialog.png");
            QTimer::singleShot(600, dialog, [dialog, &cancelled] {
                cancelled = true;
                static_cast<QDialog*>(dialog)->reject();
            });
        },
        "the open dialog");
    w.activateWindow();
    ASSERT_TRUE(WaitUntil([&] { return w.isActiveWindow(); }, 3000));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_O,
                    Qt::ControlModifier);
    ASSERT_TRUE(WaitUntil([&] { return cancelled && QApplication::activeModalWidget() == nullptr; }));
    EXPECT_EQ(p.FirstLoad(), 19000.0) << "a cancelled Open keeps the design";

    // Save As into a folder of the user's, then the copy opened again.
    const fs::path copy = p.root / "home" / "copy.KUI6";
    auto chooseFile = [](const fs::path& path) {
        return [path](QWidget* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            ASSERT_NE(files, nullptr);
            // Chosen in the dialog (which clears the proposed file's selection in its list) and
            // typed into the name field, which selectFile leaves as it is while it has the focus.
            const QString wanted = QString::fromStdString(path.string());
            files->selectFile(wanted);
            auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(wanted);
            ASSERT_EQ(files->selectedFiles().value(0), wanted);
            QMetaObject::invokeMethod(files, "accept");
        };
    };
    // Saving asks whether to keep the section and pile-head results too: いいえ.
    OnNextModal(
        [&](QWidget* dialog) {
            OnNextModal(Answer("いいえ"), "the stored-results question");
            chooseFile(copy)(dialog);
        },
        "the Save As dialog");
    QAction* saveAs = MenuAction(w, "名前を付けて保存");
    ASSERT_NE(saveAs, nullptr);
    saveAs->trigger();
    ASSERT_TRUE(WaitUntil([&] { return fs::exists(copy) && QApplication::activeModalWidget() == nullptr; }));
    Idle(200);
    EXPECT_FALSE(p.app->GetDocument()->IsModified());
    OnNextModal(chooseFile(copy), "the Open dialog");
    QAction* open = MenuAction(w, "開く");
    ASSERT_NE(open, nullptr);
    open->trigger();
    ASSERT_TRUE(WaitUntil([&] { return QApplication::activeModalWidget() == nullptr; }));
    Idle(200);
    ASSERT_NE(p.Record(), nullptr);
    EXPECT_EQ(p.app->GetDocument()->GetPathName(), copy.string());
    EXPECT_EQ(p.FirstLoad(), 19000.0) << "the load came back from the file";

    // Printed: the print dialog's OK hands the stability report to the output tool.
    ASSERT_NE(p.Calculate(), nullptr);
    auto pressOk = [](QWidget* dialog) { QTest::mouseClick(Ctl<QPushButton>(dialog, IDOK), Qt::LeftButton); };
    OnNextModal(
        [&](QWidget* dialog) {
            OnNextModal(pressOk, "the stability report's items");
            pressOk(dialog);
        },
        "the print dialog");
    QAction* print = MenuAction(w, "印刷(&P)");
    ASSERT_NE(print, nullptr);
    w.activateWindow();
    print->trigger();
    const fs::path args = p.root / "tool/args";
    ASSERT_TRUE(WaitUntil([&] { return fs::exists(args); })) << "the output tool was started";
    std::ifstream in(p.root / "tool/report", std::ios::binary);
    std::stringstream report;
    report << in.rdbuf();
    EXPECT_NE(report.str().find(ToCp932("ゼコＳ")), std::string::npos) << "the stability report";
    std::ifstream argsIn(args);
    std::vector<std::string> handed;
    for (std::string line; std::getline(argsIn, line);)
        handed.push_back(line);
    ASSERT_EQ(handed.size(), 3u);
    EXPECT_EQ(handed[2], copy.string()) << "the tool learns the design, whose folder it proposes for the PDF";

    // A change, then the close box: the save question is answered with はい and the file has it.
    p.Record()->m_aCases[0].m_dV = 2600.0;
    p.app->GetDocument()->SetModifiedFlag(true);
    bool asked = false;
    OnNextModal(
        [&](QWidget* box) {
            asked = true;
            OnNextModal(Answer("いいえ"), "the stored-results question");
            Answer("はい")(box);
        },
        "the save question");
    w.close();
    ASSERT_TRUE(WaitUntil([&] { return !p.app->GetMainFrame()->IsCreated(); }));
    EXPECT_TRUE(asked);
    CZekoDoc reread;
    ASSERT_TRUE(reread.OnOpenDocument(copy.string()));
    const double saved = reread.m_rec->m_aCases[0].m_dV;
    EXPECT_EQ(saved, 2600.0);
}

} // namespace
} // namespace zeko
