// The stability pages 許容値, 杭配置 and 杭配置２ on an offscreen Qt, in a plain property sheet, on a
// raked design with deleted piles: each page is shown, its drawings (the pattern buttons' faces
// and the numbering picture) are put on the widgets by their resource names and ids, and a
// screenshot of each page is written into the build folder.
#include "gui/fonts.hpp"
#include "gui/tests/qt_test_app.hpp"
#include "gui/qt_services.hpp"
#include "gui/renderer.hpp"
#include "input/stability/arrangement_bitmaps.hpp"
#include "input/stability/ia_haichi1.hpp"
#include "input/stability/ia_haichi2.hpp"
#include "input/stability/ia_kyoyo.hpp"
#include "record/design_record.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <gtest/gtest.h>

#include "gui/bitmaps.hpp"

#include <functional>

extern "C" const char* __lsan_default_options() {
    return "suppressions=" ZEKO_LSAN_SUPPRESSIONS;
}

namespace zeko {
namespace {

using test::App;

using test::Settle;

QPixmap Draw(const PageBitmap& b, QSize size) {
    QSvgRenderer svg(QByteArray(b.svg.data(), static_cast<int>(b.svg.size())));
    svg.setAspectRatioMode(Qt::KeepAspectRatio);
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    svg.render(&painter);
    return pixmap;
}

// Puts the page's drawings on its widgets: a picture by its bitmap id, a bitmap button by its
// caption and its state (pressed "D", else released "U").
// How many controls of the page show one of our drawings: pictures whose bitmap is registered and
// push-like buttons showing a face.
int ShowDrawings(CWnd& dialog) {
    int shown = 0;
    std::function<void(CWnd&)> walk = [&](CWnd& w) {
        for (CWnd* c : w.Children()) {
            if (c->Kind() == ControlKind::Dialog)
                continue;
            QWidget* widget = Binding::WidgetOf(*c);
            if (c->Kind() == ControlKind::Picture) {
                const auto* pic = dynamic_cast<CStatic*>(c);
                if (pic && !BitmapSvg(pic->GetBitmap()).isEmpty())
                    ++shown;
            } else if (c->GetStyle() & StylePushLike) {
                if (auto* button = qobject_cast<QAbstractButton*>(widget); button && !button->icon().isNull())
                    ++shown;
            }
            walk(*c);
        }
    };
    walk(dialog);
    return shown;
}

// A raked single-length design of 4 x 3 rows with three deleted piles and raked rows.
std::unique_ptr<CDesignRecord> RakedDesign() {
    auto rec = CDesignRecord::Create();
    ResetDesignRecord(rec.get());
    CDesignRecord& r = *rec;
    r.m_nPileKind = kPileSteelPipe;
    r.m_dDiameter = 1.0;
    r.m_nRaked = 1;
    r.m_nRakedLengthMode = 0;
    r.m_nNoLiquefaction = 0;
    r.m_nLiqCalcMode = 0;
    r.m_nGroupEffect = 1;
    r.m_nPushInMode = 0;
    r.m_nRowsAxis = 4;
    r.m_nRowsPerp = 3;
    r.m_dSpacingAxis = 2.5;
    r.m_dSpacingPerp = 2.5;
    r.m_nPattern = 1;
    r.m_nDeleted = 3;
    r.m_aDeleted[0] = {2, 2};
    r.m_aDeleted[1] = {3, 2};
    r.m_aDeleted[2] = {1, 3};
    r.m_aGroupLength[0] = 18.5;
    for (int i = 0; i < 4; ++i) {
        r.m_aRowsAxis[i].dDistance = 3.75 - 2.5 * i;
        r.m_aRowAngles[i][0] = i == 0 ? 10.0 : (i == 3 ? -10.0 : 0.0);
    }
    for (int i = 0; i < 3; ++i)
        r.m_aRowsPerp[i].dDistance = 2.5 - 2.5 * i;
    r.m_aAngle2Axis[0] = 5.0;
    r.m_dAllowDispNormal = 15.0;
    r.m_dAllowDispLiq = 20.0;
    r.m_dAllowDispQuake = 15.0;
    r.m_aAllowPushNormal[0] = 1850.0;
    r.m_aAllowPullNormal[0] = 420.0;
    r.m_aAllowPushLiq[0] = 2400.0;
    r.m_aAllowPullLiq[0] = 640.0;
    r.m_aAllowPushQuake[0] = 2750.0;
    r.m_aAllowPullQuake[0] = 720.0;
    return rec;
}

class ArrangementPagesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        App();
        RegisterPageDrawings();
        SetServices(&services);
        InstallFocusTracking();
    }
    void TearDown() override { SetServices(nullptr); }
    QtServices services;
};

TEST_F(ArrangementPagesTest, EachPageShownWholeWithItsDrawings) {
    auto rec = RakedDesign();
    CIAKyoyo kyoyo;
    CIAHaichi1 haichi1;
    CIAHaichi2 haichi2;
    for (CIACom* page :
         {static_cast<CIACom*>(&kyoyo), static_cast<CIACom*>(&haichi1), static_cast<CIACom*>(&haichi2)})
        page->m_pRec = rec.get();
    CPropertySheet sheet("杭の安定計算入力");
    sheet.AddPage(&kyoyo);
    sheet.AddPage(&haichi1);
    sheet.AddPage(&haichi2);
    ASSERT_TRUE(sheet.Create());
    // The pile counts as the arrangement page leaves them.
    haichi1.CountPilesPerRow();

    QWidget window;
    window.setWindowTitle(QString::fromUtf8(sheet.GetWindowText().c_str()));
    QWidget* content = Render(sheet, &window);
    content->move(6, 6);
    window.resize(content->sizeHint() + QSize(12, 12));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const char* files[] = {"/arrangement_kyoyo.png", "/arrangement_haichi1.png", "/arrangement_haichi2.png"};
    CPropertyPage* pages[] = {&kyoyo, &haichi1, &haichi2};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(user::SelectPage(sheet, i));
        Settle();
        window.resize(content->sizeHint() + QSize(12, 12));
        Settle();
        const int drawings = ShowDrawings(*pages[i]);
        EXPECT_EQ(drawings, i == 1 ? 3 : 0) << "two pattern buttons and the picture";
        Settle();
        ASSERT_NE(Binding::WidgetOf(*pages[i]), nullptr);
        EXPECT_TRUE(window.grab().save(QString(ZEKO_SCREENSHOT_DIR) + files[i]));
    }
    EXPECT_EQ(haichi1.GetDlgItem(CIAHaichi1::kPatternGrid)->GetCheck(), 1);

    // A click on the 千鳥 face presses it and releases 格子, on screen as in the model.
    ASSERT_TRUE(user::SelectPage(sheet, 1));
    Settle();
    auto* staggered =
        content->findChild<QAbstractButton*>(QString("ctl%1").arg(CIAHaichi1::kPatternStaggered));
    auto* grid = content->findChild<QAbstractButton*>(QString("ctl%1").arg(CIAHaichi1::kPatternGrid));
    ASSERT_TRUE(staggered && grid);
    QTest::mouseClick(staggered, Qt::LeftButton);
    Settle();
    EXPECT_EQ(+rec->m_nPattern, 2);
    EXPECT_TRUE(staggered->isChecked());
    EXPECT_FALSE(grid->isChecked());
    QTest::mouseClick(staggered, Qt::LeftButton);
    Settle();
    EXPECT_TRUE(staggered->isChecked()) << "the chosen pattern stays pressed";
    sheet.DestroyWindow();
}

TEST(ArrangementBitmaps, EveryDrawingIsFoundByIdAndNameAndRenders) {
    App();
    for (const PageBitmap& b : ArrangementBitmaps()) {
        EXPECT_EQ(FindArrangementBitmap(b.id), &b);
        if (*b.name) {
            EXPECT_EQ(FindArrangementBitmap(b.name), &b);
        }
        QSvgRenderer svg(QByteArray(b.svg.data(), static_cast<int>(b.svg.size())));
        EXPECT_TRUE(svg.isValid()) << b.id;
        EXPECT_EQ(svg.defaultSize(), QSize(b.width, b.height)) << b.id;
    }
    for (const char* name : {"KOUSHIU", "KOUSHID", "KOUSHIF", "CHIDORIU", "CHIDORID", "CHIDORIF"})
        EXPECT_NE(FindArrangementBitmap(name), nullptr) << name;
    EXPECT_NE(FindArrangementBitmap(kBitmapDeletedPiles), nullptr);
    EXPECT_EQ(FindArrangementBitmap(""), nullptr);
}

} // namespace
} // namespace zeko
