// The pages 作用力 and 仮想ケーソン and the dialog 杭体水平荷重 on a real (offscreen) Qt: each is
// rendered from a small design and written as a screenshot into the build folder for a look. The
// dialog's figure is our own drawing (gui/bitmaps/2020.svg) from the bitmap registry.
#include "gui/bitmaps.hpp"
#include "gui/tests/qt_test_app.hpp"
#include "gui/fonts.hpp"
#include "gui/qt_services.hpp"
#include "gui/renderer.hpp"
#include "input/stability/ia_cason.hpp"
#include "input/stability/ia_kuih.hpp"
#include "input/stability/ia_sayo.hpp"
#include "platform/grid.hpp"
#include "platform/text.hpp"
#include "record/design_record.hpp"

#include <QApplication>
#include <QTableView>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

// LeakSanitizer reads this hook for its default options; the suppressions file's path comes from a
// build define that is pasted into the string literal.
extern "C" const char* __lsan_default_options() {
    return "suppressions=" ZEKO_LSAN_SUPPRESSIONS;
}

namespace zeko {
namespace {

using test::App;

using test::Settle;

// Each test starts from the shared application, with the fixture's services installed and a
// freshly reset design record, so no test sees another's data.
class LoadsGuiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        App();
        SetServices(&services);
        rec = CDesignRecord::Create();
        ResetDesignRecord(rec.get());
    }
    // The services pointer is cleared here because the `services` member is destroyed with the
    // fixture right after.
    void TearDown() override { SetServices(nullptr); }

    // Shows the sheet with the page, saves the window, runs `check` on the shown window and
    // closes the sheet.
    void Shoot(CPropertySheet& sheet, const char* file, const std::function<void(QWidget&)>& check = {}) {
        // Create must succeed before Render. An ASSERT failing in this helper returns from Shoot
        // only, so DestroyWindow is then skipped.
        ASSERT_TRUE(sheet.Create());
        QWidget window;
        QWidget* content = Render(sheet, &window);
        content->move(6, 6);
        // The window is the content's size hint plus 12 px, which gives a 6 px margin on each side
        // to match move(6, 6).
        window.resize(content->sizeHint() + QSize(12, 12));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        Settle();
        // The grab comes after Settle, so that pending layout and painting are in the picture. A
        // width over 500 px rules out a collapsed page.
        const QPixmap shot = window.grab();
        EXPECT_TRUE(shot.save(QString(ZEKO_SCREENSHOT_DIR "/") + file));
        EXPECT_GT(shot.width(), 500);
        if (check)
            check(window);
        // The check runs before the sheet is destroyed, while its widgets are still alive. The
        // local window is destroyed when Shoot returns.
        sheet.DestroyWindow();
    }

    QtServices services;
    std::unique_ptr<CDesignRecord> rec;
};

// The case's name is taken from CIASayo::KindName for its kind and converted to CP932. The spring
// treatment and the allowance treatment both get `treat`.
void SetCase(LoadCase& c, int dir, int kind, double v, double h, double m, int buoy, int treat) {
    c.m_nDirection = static_cast<int16_t>(dir);
    c.m_nKind = static_cast<int16_t>(kind);
    CopyToField(c.m_szName, ToCp932(CIASayo::KindName(kind)));
    c.m_nBuoyancy = static_cast<int16_t>(buoy);
    c.m_dV = v;
    c.m_dH = h;
    c.m_dM = m;
    c.m_nSpringCase = c.m_nAllowCase = static_cast<int16_t>(treat);
}

// Case index i lands in grid row i + 2. So m_nCaseBodyLoad[1] (the second case) is row 3, the only
// row whose check column reads "1".
TEST_F(LoadsGuiTest, LoadCasePageWithPileBodyColumns) {
    rec->m_nLengthMode = 0;
    rec->m_aGroupProtrusion[0] = 2.5;
    rec->m_nCases = 4;
    SetCase(rec->m_aCases[0], 1, 1, 12500.0, 0.0, 1250.5, 0, 1);
    SetCase(rec->m_aCases[1], 1, 2, 11800.0, 2300.0, -8650.25, 0, 2);
    SetCase(rec->m_aCases[2], 2, 6, 12100.0, 1900.0, 7420.0, 1, 2);
    SetCase(rec->m_aCases[3], 1, 8, 9800.0, 0.0, 0.0, 0, 1);
    rec->m_nCaseBodyLoad[1] = 1;
    CIASayo page;
    page.m_pRec = rec.get();
    CPropertySheet sheet("安定計算入力");
    sheet.AddPage(&page);
    // With a protrusion the pile-body columns show: the check box of the case that carries
    // loads is ticked, the others clear, and each case row has its button.
    Shoot(sheet, "gui_sayo.png", [&](QWidget& window) {
        auto* grid = dynamic_cast<CGridCtrl*>(page.GetDlgItem(CIASayo::kGrid));
        ASSERT_NE(grid, nullptr);
        QTableView* view = window.findChild<QTableView*>();
        ASSERT_NE(view, nullptr);
        for (long col : {CIASayo::kColBodyCheck, CIASayo::kColBodyButton}) {
            EXPECT_FALSE(grid->GetColHidden(col)) << col;
            EXPECT_FALSE(view->isColumnHidden(static_cast<int>(col))) << col;
            EXPECT_GT(view->columnWidth(static_cast<int>(col)), 0) << col;
        }
        for (long row = 2; row <= 5; ++row)
            EXPECT_EQ(grid->GetTextMatrix(row, CIASayo::kColBodyCheck), row == 3 ? "1" : "0") << row;
        // Row 4 holds the third case (index 2), set up with kind 6.
        EXPECT_EQ(grid->GetTextMatrix(4, 3), "LV1地震+温度");
        EXPECT_EQ(page.GetDlgItemText(CIASayo::kCountLabel), "4");
    });
}

TEST_F(LoadsGuiTest, PileBodyLoadDialogWithItsFigure) {
    rec->m_nCases = 1;
    rec->m_aGroupProtrusion[0] = 2.5;
    // Two loads are entered. The second has the same height at both ends (2.0) and runs from 25.0
    // to 0.0.
    PileLoadEntry& e = rec->m_aPileLoads[0];
    e.nCount = 2;
    e.adH[0][0] = 0.0;
    e.adH[0][1] = 1.5;
    e.adP[0][0] = 12.0;
    e.adP[0][1] = 6.0;
    e.adH[1][0] = e.adH[1][1] = 2.0;
    e.adP[1][0] = 25.0;
    e.adP[1][1] = 0.0;
    CIAKuiH dlg(nullptr, 0, rec.get());
    ASSERT_TRUE(dlg.Create());
    // The dialog is rendered without a parent, so its widget is deleted explicitly before the
    // dialog's window is destroyed.
    QWidget* w = Render(dlg, nullptr);
    w->show();
    Settle();

    // The picture shows our drawing of bitmap 2020 from the registry.
    ASSERT_FALSE(BitmapSvg(CIAKuiH::kBitmap).isEmpty());
    EXPECT_TRUE(w->grab().save(ZEKO_SCREENSHOT_DIR "/gui_kuih.png"));

    // The same drawing rendered on its own at a larger size, to look at its detail.
    const QPixmap large = RenderBitmap(CIAKuiH::kBitmap, QSize(424, 548));
    ASSERT_FALSE(large.isNull());
    EXPECT_TRUE(large.save(ZEKO_SCREENSHOT_DIR "/gui_bitmap_2020.png"));
    delete w;
    dlg.DestroyWindow();
}

TEST_F(LoadsGuiTest, VirtualCaissonPageWithResults) {
    rec->m_nPileKind = kPileSteelPipe;
    rec->m_dDiameter = 1.0;
    rec->m_nPattern = 1;
    rec->m_nRowsAxis = 2;
    rec->m_nRowsPerp = 3;
    for (int i = 0; i < 2; ++i) {
        // Axis rows sit at 3.0 × (i − 0.5), that is −1.5 and 1.5; perpendicular rows at 2.5 × (j −
        // 1), that is −2.5, 0 and 2.5.
        rec->m_aRowsAxis[i].dDistance = 3.0 * (i - 0.5);
        rec->m_aRowsAxis[i].nPiles = 3;
    }
    for (int j = 0; j < 3; ++j)
        rec->m_aRowsPerp[j].dDistance = 2.5 * (j - 1);
    rec->m_dEmbedLength = 10.0;
    rec->m_nBearingType = 1;
    rec->m_dCaissonWaterLevel = 2.0;
    rec->m_dCaissonBottom = 1.5;
    rec->m_dCaissonSoilWeight = 27.0;
    rec->m_nCaissonStrata = 3;
    rec->m_aCaissonStrata[0] = CaissonStratum{3.0, 0, 30, 18, 9, 1.0};
    rec->m_aCaissonStrata[1] = CaissonStratum{5.0, 20, 0, 16, 7, 0.5};
    rec->m_aCaissonStrata[2] = CaissonStratum{10.0, 0, 35, 19, 10, 1.0};
    rec->m_dCaissonWidthX = 4.0;
    rec->m_dCaissonWidthY = 6.0;
    rec->m_dCaissonArea = 20.0;
    // The virtual caisson is computed before the page is built, so the page shows results; the
    // calculation must report 1 here.
    ASSERT_EQ(rec->CalcVirtualCaisson(), 1);
    CIACason page;
    page.m_pRec = rec.get();
    CPropertySheet sheet("安定計算入力");
    sheet.AddPage(&page);
    Shoot(sheet, "gui_cason.png");
}

} // namespace
} // namespace zeko
