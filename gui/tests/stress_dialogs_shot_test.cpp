// The stress-check dialogs of the pile kinds on an offscreen Qt, each after a calculation of its
// zones and a named position or with restored results; the screenshots go into the build folder
// for a look. Also Return on a push button and the one check box of a pair, as a person meets them.
#include "calc/stress/dialogs/basyo_dialog.hpp"
#include "calc/stress/dialogs/phc_dialog.hpp"
#include "calc/stress/dialogs/rc_dialog.hpp"
#include "calc/stress/dialogs/sc_dialog.hpp"
#include "calc/stress/dialogs/tests/stress_dialog_fixture.hpp"
#include "gui/grid_view.hpp"
#include "gui/renderer.hpp"
#include "gui/tests/qt_test_app.hpp"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/headless.hpp"

#include <functional>
#include <memory>

extern "C" const char* __lsan_default_options() {
    return "suppressions=" ZEKO_LSAN_SUPPRESSIONS;
}

namespace zeko {
namespace {

using test::App;
using test::Settle;
using test::StressDesign;

// Renders the dialog into its own top-level window, shows it, waits until it is exposed, runs the
// event pump and saves a grab under the screenshot folder. A failing ASSERT here leaves only
// Shoot, so the calling test goes on to DestroyWindow.
void Shoot(CDialog& dlg, const char* file) {
    QWidget window;
    window.setWindowTitle(QString::fromUtf8(dlg.GetWindowText().c_str()));
    QWidget* content = Render(dlg, &window);
    content->move(6, 6);
    // expandedTo keeps the larger width and the larger height of each size, so content already
    // laid out wider than its hint is not clipped. The added 12 pixels are the 6-pixel offset
    // above, kept on both sides.
    window.resize(content->sizeHint().expandedTo(content->minimumSize()).expandedTo(content->size()) +
                  QSize(12, 12));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Settle();
    window.grab().save(QString(ZEKO_SCREENSHOT_DIR "/") + file);
}

// Each steel kind is built the same way: a site weld, Mmax, half and named checks on, two named
// positions, a calculation, one pair cleared and a screenshot.
TEST(StressDialogsShot, EachSteelKindWithItsResults) {
    // The three dialog classes take the same constructor arguments and share CCalcDialog as their
    // base, so one factory signature per kind is enough for the loop.
    struct Kind {
        int pileKind;
        const char* file;
        std::function<std::unique_ptr<CCalcDialog>(StressDesign&, CStressResultList*)> make;
    };
    const Kind kinds[] = {
        {kPileSteelPipe, "stress_steel_pipe_dlg.png",
         [](StressDesign& s, CStressResultList* p) {
             // The dialog keeps pointers into s (its settings and nsf). In the loop s is declared
             // before dlg, so dlg is destroyed first at the end of each pass.
             return std::make_unique<CCalcSPPDialog>(nullptr, &s.settings, p, s.selection, &s.nsf);
         }},
        {kPileHSteel, "stress_h_steel_dlg.png",
         [](StressDesign& s, CStressResultList* p) {
             return std::make_unique<CCalcHSPCDialog>(nullptr, &s.settings, p, s.selection, &s.nsf);
         }},
        {kPileSoilCement, "stress_soil_cement_dlg.png",
         [](StressDesign& s, CStressResultList* p) {
             return std::make_unique<CCalcHYSCDialog>(nullptr, &s.settings, p, s.selection, &s.nsf);
         }},
    };
    // The application object is made once, before the loop. Each kind gets its own HeadlessSession
    // and StressDesign inside the loop.
    App();
    for (const Kind& k : kinds) {
        // Adds the screenshot name to every failure message of this pass, so a failure shows which
        // kind it came from.
        SCOPED_TRACE(k.file);
        HeadlessSession ui;
        StressDesign s(k.pileKind);
        s.design->m_nSiteWeld = 2;
        // The chained assignment sets all three flags to 1.
        s.settings.m_bMmax = s.settings.m_bHalf = s.settings.m_bNamed = 1;
        s.settings.m_adHalf[0] = 10.0;
        s.AddPosition("現場溶接", 2.5, 12.0);
        s.AddPosition("継手", 6.0, 9.0);
        CStressResultList previous;
        std::unique_ptr<CCalcDialog> dlg = k.make(s, &previous);
        ASSERT_TRUE(dlg->Create(nullptr));
        HeadlessDriver driver(dlg.get());
        // The results of ChooseItem and Click are not checked. The ASSERT_GT below is what proves
        // that the calculation produced results before the grid is clicked.
        driver.ChooseItem(CCalcDialog::kPositions, 1);
        driver.Click(CCalcDialog::kCalculate);
        ASSERT_GT(dlg->m_Results.GetSize(), 0);
        driver.ClickCell(CCalcDialog::kGrid, 8, 1); // one pair cleared on its ヒンジ row
        Shoot(*dlg, k.file);
        // The window is destroyed here, while s and previous, which the dialog points into, still
        // exist.
        dlg->DestroyWindow();
    }
}

// The RC dialog with results of the shear approach with bars, restored as the section calculation
// hands them back.
TEST(StressDialogsShot, RcWithRestoredResults) {
    App();
    HeadlessSession ui;
    StressDesign s(kPileRc);
    s.design->m_nShearMethod = 2;
    s.design->m_aBarCover[0] = 15.0;
    s.settings.m_bHalf = s.settings.m_bNamed = 1;
    s.settings.m_adMmax[0] = 25;
    s.settings.m_adMmax[2] = 24;
    s.settings.m_adHalf[0] = 22;
    s.settings.m_adHalf[2] = 20;
    // AddPosition returns a reference to the stored position, so its section entry can be set in
    // the same statement.
    s.AddPosition("継手", 6.0, 22.0).adSection[2] = 16;
    CStressResultList previous;
    // Six pairs are added. The first three are labelled Mmax and the others 1/2Mmax, and the third
    // field cycles 1, 2, 3. For k = 4, for example, the label is 1/2Mmax, the third field is 2.0,
    // the sixth is 5.5 and key 22 holds 152.
    for (int k = 0; k < 6; ++k)
        test::AddPair(previous, {k < 3 ? "Mmax" : "1/2Mmax",
                                 "常時",
                                 k % 3 + 1.0,
                                 1,
                                 0,
                                 1.5 + k,
                                 {{21, 5.0 + k},
                                  {22, 120.0 + 8 * k},
                                  {23, 0.3},
                                  {24, 8.0},
                                  {25, 140.0},
                                  {30, 0.4},
                                  {50, 40.0 + 5 * k}}});
    // The dialog is given previous as its result list. m_bRestore is set before Create here, as it
    // is in every restored-results test in this file.
    CCalcRCDialog dlg(nullptr, &s.settings, &previous, s.selection, &s.nsf);
    dlg.m_bRestore = 1;
    ASSERT_TRUE(dlg.Create(nullptr));
    Shoot(dlg, "stress_rc_dlg.png");
    dlg.DestroyWindow();
}

TEST(StressDialogsShot, CastInPlaceWithRestoredResults) {
    App();
    HeadlessSession ui;
    StressDesign s(kPileCastInPlace);
    s.design->m_aBarCover[0] = 15.0;
    s.design->m_aRebarLayerGap[0] = 10.0;
    s.settings.m_bHalf = s.settings.m_bNamed = 1;
    // kNotEntered leaves the second and fourth half values empty. copy_n writes four entries into
    // each settings array.
    const double mmax[4] = {29, 25, 24, 12}, half[4] = {25, kNotEntered, 24, kNotEntered};
    std::copy_n(mmax, 4, s.settings.m_adMmax);
    std::copy_n(half, 4, s.settings.m_adHalf);
    CheckPosition& p = s.AddPosition("継手", 6.0, 22.0);
    p.adSection[2] = 20;
    CStressResultList previous;
    for (int k = 0; k < 6; ++k)
        test::AddPair(previous,
                      {k < 3 ? "Mmax" : "1/2Mmax",
                       "常時",
                       k % 3 + 1.0,
                       1,
                       0,
                       1.5 + k,
                       {{21, 5.0 + k}, {22, 120.0 + 8 * k}, {23, 0.3}, {24, 8.0}, {25, 140.0}, {28, 0.4}}});
    // Only the cast-in-place dialog takes this extra ring result, which starts
    // default-constructed.
    RingDesignResult ring;
    CCalcBasyoDialog dlg(nullptr, &s.settings, &previous, s.selection, &s.nsf, &ring);
    dlg.m_bRestore = 1;
    ASSERT_TRUE(dlg.Create(nullptr));
    Shoot(dlg, "stress_cast_in_place_dlg.png");
    dlg.DestroyWindow();
}

TEST(StressDialogsShot, PhcWithRestoredResultsAndACutoff) {
    App();
    HeadlessSession ui;
    StressDesign s(kPilePhc);
    s.design->m_nCutoff = 2;
    s.design->m_aPileClass[0] = 1;
    s.settings.m_bHalf = s.settings.m_bNamed = 1;
    s.AddPosition("継手", 6.0, kNotEntered);
    CStressResultList previous;
    for (int k = 0; k < 6; ++k) {
        test::AddPair(
            previous,
            {k < 3 ? "Mmax" : "1/2Mmax",
             "常時",
             k % 3 + 1.0,
             1,
             0,
             1.5 + k,
             {{11, 6.0 + k}, {12, -0.5 * k}, {13, 12.0}, {14, -1.5}, {16, 0.8}, {17, 0.4}, {54, 1}}});
        // Each AddPair appends two results, as the four results after two pairs in the last test
        // also show. GetAt(2 * k) is therefore the first result of the k-th pair, and its
        // cutoff[7] runs 320, 330, … up to 370.
        StressResult& a = previous.GetAt(2 * k);
        a.cutoff[36] = 300.0;
        a.cutoff[37] = 40.0;
        a.cutoff[7] = 320.0 + 10 * k;
        a.cutoff[39] = 100.0;
        a.cutoff[8] = 90.0;
    }
    CCalcPHCDialog dlg(nullptr, &s.settings, &previous, s.selection, &s.nsf);
    dlg.m_bRestore = 1;
    // Gives m_PositionConst one entry, as many as the positions added above.
    dlg.m_PositionConst.resize(1);
    ASSERT_TRUE(dlg.Create(nullptr));
    Shoot(dlg, "stress_phc_dlg.png");
    dlg.DestroyWindow();
}

TEST(StressDialogsShot, ScWithAnScAndAPhcPair) {
    App();
    HeadlessSession ui;
    StressDesign s(kPileSc);
    s.settings.m_bHalf = s.settings.m_bNamed = 1;
    s.settings.m_adHalf[0] = 9.0;
    s.AddPosition("継手", 6.0, 8.0);
    CStressResultList previous;
    // The first three pairs are labelled 1/2Mmax and use one key set. The next three are labelled
    // 継手 and reuse the key set of the PHC test, so both shapes of pair appear in one grid.
    for (int k = 0; k < 3; ++k)
        test::AddPair(previous, {"1/2Mmax",
                                 "常時",
                                 k + 1.0,
                                 1,
                                 0,
                                 4.0 + k,
                                 {{12, 8.0},
                                  {13, 120.0 + 10 * k},
                                  {14, 90.0},
                                  {15, 0.5},
                                  {16, 10.0},
                                  {17, 140.0},
                                  {18, 140.0},
                                  {19, 0.6},
                                  {20, 1}}});
    for (int k = 0; k < 3; ++k)
        test::AddPair(
            previous,
            {"継手",
             "常時",
             k + 1.0,
             1,
             0,
             6.0,
             {{11, 9.0}, {12, -1.0 - k}, {13, 12.0}, {14, -1.5}, {16, 0.8}, {17, 0.5}, {20, -999}, {54, 1}}});
    CCalcSCDialog dlg(nullptr, &s.settings, &previous, s.selection, &s.nsf);
    dlg.m_bRestore = 1;
    dlg.m_PositionConst.resize(1);
    ASSERT_TRUE(dlg.Create(nullptr));
    Shoot(dlg, "stress_sc_dlg.png");
    dlg.DestroyWindow();
}

// In the modal window a person's Return on a focused push button moves on and presses nothing,
// and a pair's check box is one cell over the pair's rows: a click on its lower half clears it.
TEST(StressDialogsShot, ReturnOnAPushButtonAndOnePairBox) {
    App();
    // Focus tracking is installed before the session and the dialog, so that CWnd::GetFocus can
    // follow Qt focus changes in the checks below.
    InstallFocusTracking();
    HeadlessSession ui;
    StressDesign s(kPileHSteel);
    CStressResultList previous;
    for (int k = 0; k < 2; ++k)
        test::AddPair(previous, {"Mmax", "常時", k + 1.0, 1, 0, 0.5, {}});
    // The stub parent records what it receives. An empty record at the end means neither OK nor
    // Apply reached it.
    test::StubParent parent;
    CCalcHSPCDialog dlg(&parent, &s.settings, &previous, s.selection, &s.nsf);
    dlg.m_bRestore = 1;
    ASSERT_TRUE(dlg.Create(nullptr));
    {
        // The host lives in an inner scope, so it is gone before the dialog's window is destroyed.
        ModalHost host(dlg);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        Settle();
        for (int id : {CCalcDialog::kOkButton, CCalcDialog::kApply, CCalcDialog::kCalculate}) {
            SCOPED_TRACE(id);
            CWnd* item = dlg.GetDlgItem(id);
            QWidget* button = Binding::WidgetOf(*item);
            ASSERT_NE(button, nullptr);
            // TabFocusReason gives the button focus as keyboard navigation would. The ASSERT then
            // confirms that the CWnd layer sees the same focus before Return is typed.
            button->setFocus(Qt::TabFocusReason);
            Settle();
            ASSERT_EQ(CWnd::GetFocus(), item);
            QTest::keyClick(button, Qt::Key_Return);
            Settle();
            // Focus must have moved away both in the CWnd layer and in Qt, and no command may have
            // run.
            EXPECT_NE(CWnd::GetFocus(), item);
            EXPECT_NE(QApplication::focusWidget(), button);
        }
        EXPECT_TRUE(parent.received.empty()) << "neither OK nor Apply";
        EXPECT_FALSE(dlg.IsEnding());
        // Two restored pairs make four results. A Return that started a calculation would have
        // changed this count.
        EXPECT_EQ(dlg.m_Results.GetSize(), 4) << "no calculation ran";

        auto* view = host.findChild<GridView*>();
        ASSERT_NE(view, nullptr);
        // The two pair boxes each span three rows of column 1, covering rows 2–4 and 6–8.
        EXPECT_EQ(view->rowSpan(2, 1), 3);
        EXPECT_EQ(view->rowSpan(6, 1), 3);
        const QRect box = view->visualRect(view->model()->index(2, 1));
        // For a spanned index, visualRect is the whole span, so a point 3 pixels above its bottom
        // lands in the third row of the box, not in the row of its index.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(box.center().x(), box.bottom() - 3));
        Settle();
        // The Checked property is read from the box's top cell, row 2. After the click the test
        // expects it to read 2.
        EXPECT_EQ(dlg.m_grid.GetCell(CellProperty::Checked, 2, 1), 2);
        EXPECT_EQ(view->rowSpan(2, 1), 3) << "still one box";
        host.grab().save(ZEKO_SCREENSHOT_DIR "/stress_h_steel_one_box_dlg.png");
    }
    dlg.DestroyWindow();
}

} // namespace
} // namespace zeko
