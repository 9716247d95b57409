// The main window on an offscreen Qt: empty, then with a design named on the command line and
// one dropped on it, and the about box; screenshots go into the build folder for a look.
#include "gui/fonts.hpp"
#include "gui/main_window.hpp"
#include "gui/renderer.hpp"

#include "platform/headless.hpp"
#include "platform/text.hpp"
#include "shell/calc_bar.hpp"
#include "shell/child_frame.hpp"
#include "shell/shell_ids.hpp"
#include "shell/side_dialogs.hpp"
#include "shell/zeko_view.hpp"

#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace zeko {
namespace {

namespace fs = std::filesystem;

// Creates the one QApplication the tests share, only if none exists yet; later calls find qApp set
// and return, and the object is never deleted, so it lasts the whole test process.
void EnsureApp() {
    if (qApp)
        return;
    // QApplication keeps references to argc and argv, so they are static and outlive it.
    static int argc = 1;
    static char name[] = "gui_tests";
    static char* argv[] = {name, nullptr};
    auto* app = new QApplication(argc, argv);
    QApplication::setFont(ApplicationFont());
    (void)app;
}

// Pending events run first so layouts and paints are applied before the grab; the picture is saved
// under ZEKO_SCREENSHOT_DIR with the given file name.
void Shot(QWidget& w, const char* file) {
    QApplication::processEvents();
    w.grab().save(QString(ZEKO_SCREENSHOT_DIR) + "/" + file);
}

// A program run in folders of its own, rendered by the main window.
struct ProgramRun {
    fs::path root;
    HeadlessSession ui;
    // Built in the constructor; it creates its main frame only during InitInstance.
    std::unique_ptr<CZekoApp> app;
    // Stays null until InitInstance creates the main frame, so Button() and `*window` are only
    // valid after a successful InitInstance.
    std::unique_ptr<MainWindow> window;

    explicit ProgramRun(const std::string& settings = "CanselAlert=0\n") {
        EnsureApp();
        // The process id plus a per-process counter gives each run its own root, e.g.
        // zeko_mainwindow_4242_0 and then _1, so runs in one process or in parallel processes do
        // not share folders.
        static int counter = 0;
        root = fs::temp_directory_path() /
               ("zeko_mainwindow_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        fs::remove_all(root);
        for (const char* d : {"bin", "cache", "config/zeko16", "cwd"})
            fs::create_directories(root / d);
        // The profile is a [Settings] section holding the given lines; the default CanselAlert=0
        // lets the close at the end go through without a question.
        std::ofstream(root / "config/zeko16/zeko16.ini") << "[Settings]\n" << settings;
        AppEnvironment env;
        env.programFile = root / "bin/zeko16";
        env.profilePath = root / "config/zeko16/zeko16.ini";
        env.tempDir = root / "cache/zeko16";
        env.configDir = root / "config";
        // The current folder is a callable that returns the captured cwd path on every call.
        env.currentDir = [cwd = root / "cwd"] { return cwd; };
        app = std::make_unique<CZekoApp>(env);
        // The frame hook builds the Qt window over the frame the application has just created.
        app->m_onMainFrameCreated = [this](CMainFrame& f) { window = std::make_unique<MainWindow>(*app, f); };
    }
    ~ProgramRun() {
        // The window was built on `*app` and its frame, so it goes before the application.
        window.reset();
        app.reset();
        std::error_code ec;
        // The error_code form keeps a failed removal from throwing out of the destructor.
        fs::remove_all(root, ec);
    }

    // Saves a new document under `root/name` with a fixed title and the given status word, and
    // returns the path for InitInstance or DropFiles.
    std::string Design(const std::string& name, int status) {
        CZekoDoc doc;
        doc.OnNewDocument();
        CopyToField(doc.m_rec->m_szTitle, ToCp932("橋台Ａ１"));
        // The status is stored as 16 bits; 0x3FF sets the low ten bits, which these tests treat as
        // a design with every page complete.
        doc.m_rec->m_nAnteiStatus = static_cast<int16_t>(status);
        const std::string path = (root / name).string();
        doc.OnSaveDocument(path);
        return path;
    }

    // Buttons are found by object name "ctl" plus the id, e.g. id 5 → "ctl5"; the result is null
    // when no such button exists.
    QPushButton* Button(int id) const { return window->findChild<QPushButton*>(QString("ctl%1").arg(id)); }
};

TEST(MainWindow, EmptyThenWithADesign) {
    {
        ProgramRun run;
        ASSERT_TRUE(run.app->InitInstance({}));
        MainWindow& w = *run.window;
        w.resize(1024, 720);
        w.IdleUpdate();
        QApplication::processEvents();
        // Without a document only four top-level menus are present; with a design open there are
        // seven (checked below).
        ASSERT_EQ(w.menuBar()->actions().size(), 4) << "ﾌｧｲﾙ, 表示, 設定, ﾍﾙﾌﾟ";
        EXPECT_EQ(w.menuBar()->actions()[0]->text(), QString("ﾌｧｲﾙ(&F)"));
        EXPECT_TRUE(w.CalcDock()->isVisible());
        ASSERT_NE(run.Button(ID_CALC_ANTEI), nullptr);
        EXPECT_FALSE(run.Button(ID_CALC_ANTEI)->isEnabled()) << "no design: the calculation bar is grey";
        EXPECT_FALSE(run.Button(CInputPageBar::ButtonId(0))->isEnabled());
        EXPECT_EQ(w.MdiArea()->subWindowList().size(), 0);
        Shot(w, "main_window_empty.png");
    }

    // `zeko16 design.KUI6`: the design opens in the main window.
    ProgramRun run;
    const std::string first = run.Design("design.KUI6", 0x3FF);
    const std::string dropped = run.Design("dropped.KUI6", 0);
    // Drops whatever was recorded while the designs were saved, so the message check at the end
    // sees only what the run itself produced.
    run.ui.services.ClearRecords();
    ASSERT_TRUE(run.app->InitInstance({first}));
    MainWindow& w = *run.window;
    w.resize(1024, 720);
    // The load re-checks every page; the marks of a complete design are set here.
    ASSERT_NE(run.app->GetDocument(), nullptr);
    run.app->GetDocument()->m_rec->m_nAnteiStatus = 0x3FF;
    // The page bar is redrawn from the status just set, before the idle step updates the
    // calculation bar.
    run.app->GetChildFrame()->View()->RefreshPageBar();
    w.IdleUpdate();
    QApplication::processEvents();
    ASSERT_EQ(w.MdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(w.MdiArea()->subWindowList()[0]->windowTitle(), QString("design.KUI6"));
    EXPECT_EQ(w.menuBar()->actions().size(), 7);
    EXPECT_TRUE(run.Button(ID_CALC_ANTEI)->isEnabled());
    EXPECT_TRUE(run.Button(ID_CALC_ANTEI)->isChecked());
    EXPECT_TRUE(run.Button(ID_CALC_RUN)->isEnabled()) << "every page of the design is complete";
    EXPECT_FALSE(run.Button(ID_CALC_SIJI)->isEnabled());
    w.MdiArea()->subWindowList()[0]->showMaximized();
    Shot(w, "main_window_design.png");
    // The calculation menu as it opens: only 安定計算, and only with the input complete.
    QMenu* calc = w.menuBar()->actions()[2]->menu();
    // The menu is opened as a person would open it, and events are run so its enabled states are
    // current before they are read.
    calc->popup(w.mapToGlobal(QPoint(130, 20)));
    QApplication::processEvents();
    QStringList enabled;
    for (QAction* a : calc->actions()) {
        if (a->isEnabled())
            enabled << a->text();
    }
    EXPECT_EQ(enabled, QStringList{QString("安定計算")});
    Shot(*calc, "main_window_calc_menu.png");
    calc->hide();

    // A dropped file takes its place: one design at a time.
    w.DropFiles({QString::fromStdString(dropped)});
    w.IdleUpdate();
    QApplication::processEvents();
    ASSERT_EQ(w.MdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(w.MdiArea()->subWindowList()[0]->windowTitle(), QString("dropped.KUI6"));
    // The dropped design was saved with status 0, so the run button goes grey again.
    EXPECT_FALSE(run.Button(ID_CALC_RUN)->isEnabled());

    // The close box (CanselAlert 0: no question) ends the model and the window.
    w.close();
    QApplication::processEvents();
    // Closing the main window ends the frame and releases the document.
    EXPECT_FALSE(run.app->GetMainFrame()->IsCreated());
    EXPECT_EQ(run.app->GetDocument(), nullptr);
    // Any message box recorded during the run counts as a failure.
    for (const auto& m : run.ui.services.Messages())
        ADD_FAILURE() << "unexpected message: " << m.text;
}

TEST(MainWindow, AStoredPlacementOpensThereAndComesBackUnchanged) {
    // The stored rectangle 30,40 to 1030,740 means a window at (30,40) of 1000×700 (1030−30,
    // 740−40).
    ProgramRun run("CanselAlert=0\nleft=30\ntop=40\nright=1030\nbottom=740\n");
    ASSERT_TRUE(run.app->InitInstance({}));
    QApplication::processEvents();
    EXPECT_EQ(run.window->pos(), QPoint(30, 40));
    EXPECT_EQ(run.window->size(), QSize(1000, 700));
    run.window->close();
    QApplication::processEvents();
    // On close the placement is written back as the same four edges.
    EXPECT_EQ(run.app->m_rcWindow, (WindowRect{30, 40, 1030, 740}));
}

TEST(MainWindow, AboutBox) {
    EnsureApp();
    // The headless session is kept alive while the dialog is created and rendered.
    HeadlessSession ui;
    CAboutDlg about;
    ASSERT_TRUE(about.Create(nullptr));
    // Render returns a top-level widget that this test owns and deletes at the end.
    QWidget* w = Render(about, nullptr);
    w->show();
    QStringList texts;
    // Only visible labels are counted, so hidden ones cannot satisfy the checks.
    for (QLabel* l : w->findChildren<QLabel*>()) {
        if (l->isVisible())
            texts << l->text();
    }
    EXPECT_TRUE(texts.contains(QString("ゼコＳ（下部工・擁壁共通）")));
    EXPECT_TRUE(texts.contains(QString("6.00.00")));
    Shot(*w, "about_box.png");
    delete w;
}

TEST(MainWindow, TheActiveResultWindowsCalculationButtonIsHighlighted) {
    ProgramRun run;
    ASSERT_TRUE(run.app->InitInstance({run.Design("design.KUI6", 0x3FF)}));
    MainWindow& w = *run.window;
    w.resize(1024, 720);
    w.IdleUpdate();
    QApplication::processEvents();
    CZekoView& view = *run.app->GetChildFrame()->View();
    CCalcBar& bar = run.app->GetMainFrame()->m_wndCalcBar;
    // The highlight face expected on the button of the window in front.
    const QColor face = QColor(255, 240, 150);
    auto faceOf = [&](int id) { return run.Button(id)->palette().color(QPalette::Button); };
    const QColor plain = faceOf(ID_CALC_ANTEI);
    // If the normal face already matched the highlight, the checks below would prove nothing.
    ASSERT_NE(plain, face);

    // The stability window comes to the front: its button repaints in the highlight face.
    view.HighlightCalcButton(ID_CALC_ANTEI);
    QApplication::processEvents();
    EXPECT_EQ(bar.m_nHighlightCalc, ID_CALC_ANTEI);
    EXPECT_EQ(faceOf(ID_CALC_ANTEI), face);
    EXPECT_EQ(faceOf(ID_CALC_SIJI), plain);
    Shot(*w.CalcDock(), "calc_bar_highlight.png");

    // Another window takes over: the old button loses the face, the new (greyed) one gets it.
    const int before = bar.GetDlgItem(ID_CALC_ANTEI)->InvalidateCount();
    view.HighlightCalcButton(ID_CALC_SIJI);
    EXPECT_EQ(bar.GetDlgItem(ID_CALC_ANTEI)->InvalidateCount(), before + 1);
    EXPECT_EQ(faceOf(ID_CALC_ANTEI), plain);
    EXPECT_EQ(faceOf(ID_CALC_SIJI), face);

    // None: no button keeps it.
    view.HighlightCalcButton(0);
    // An id of 0 clears the highlight; all five calculation buttons are checked for the normal
    // face.
    for (int id : {ID_CALC_EKI, ID_CALC_SIJI, ID_CALC_ANTEI, ID_CALC_DANMEN, ID_CALC_KUIHED})
        EXPECT_EQ(faceOf(id), plain) << id;
    w.close();
    QApplication::processEvents();
}

} // namespace
} // namespace zeko
