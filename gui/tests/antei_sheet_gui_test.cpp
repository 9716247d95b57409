// The stability sheet on an offscreen Qt: screenshots of 標題, 杭条件 (single and different
// lengths, with their footing figures), 基本データ and 底版の前面抵抗 for a look, the figures
// drawn from their bitmap ids, and Apply pressed through the Qt button, which copies the input
// into the document only because the button takes the focus first.
#include "gui/bitmaps.hpp"
#include "gui/tests/qt_test_app.hpp"
#include "gui/fonts.hpp"
#include "gui/renderer.hpp"
#include "input/stability/antei_in.hpp"
#include "platform/commands.hpp"
#include "platform/headless.hpp"
#include "platform/text.hpp"
#include "record/design_record.hpp"
#include "record/zeko_doc.hpp"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>

// Hands LeakSanitizer the suppressions file whose path the build passes in ZEKO_LSAN_SUPPRESSIONS;
// the two literals are joined at compile time.
extern "C" const char* __lsan_default_options() {
    return "suppressions=" ZEKO_LSAN_SUPPRESSIONS;
}

namespace zeko {
namespace {

using test::App;

using test::Settle;

// Looks a rendered control up by the object name "ctl<id>". For example, Find<QLineEdit>(content,
// 1026) searches for "ctl1026". It returns null when no child of type T carries that name.
template <class T> T* Find(QWidget* root, int id) {
    return root->findChild<T*>(QString("ctl%1").arg(id));
}

// A view that counts the kMsgInputApplied messages reaching it, so a test can check that Apply
// notified the document's views exactly once.
class CountingView : public CView {
  public:
    const MessageMap* GetMessageMap() const override {
        // Chains onto CView's map so the base view's messages still resolve. The map is a
        // function-local static, built on the first call and shared by every CountingView.
        static const MessageMap map = MessageMapBuilder<CountingView>(CView::ClassMessageMap())
                                          .Message(kMsgInputApplied, &CountingView::OnApplied)
                                          .Build();
        return &map;
    }
    LRESULT OnApplied(WPARAM, LPARAM) {
        ++applied;
        return 0;
    }
    int applied = 0;
};

// A design as an engineer would have it half entered.
void FillDesign(CDesignRecord& r, int lengthMode) {
    CopyToField(r.m_szTitle, ToCp932("○○橋 A1橋台 杭基礎"));
    // The tests pass 0 for a single length and 1 for different lengths; the 杭条件 page shows a
    // different figure for each.
    r.m_nLengthMode = static_cast<int16_t>(lengthMode);
    r.m_nGroupRowsAxis = 3;
    r.m_dGroupSpacingAxis = 2.5;
    r.m_dFigFootingThick = 2.0;
    r.m_dFigFootingWidth = 8.0;
    r.m_dFigEccentricity = 0.5;
    r.m_dFigColumnWidth = 2.5;
    r.m_nRowsAxis = 3;
    r.m_nRowsPerp = 4;
    r.m_nFrontResist = 1;
    r.m_dFrontDepth = 2.5;
    r.m_dFootingSizeAxis = 8.0;
    r.m_dFootingSizePerp = 10.0;
    r.m_dFootingThickness = 2.0;
    r.m_dFrontAlphaE0 = 28000.0;
    r.m_dFrontPhi = 30.0;
    r.m_dFrontGammaSub = 9.0;
}

class SheetOnScreen : public ::testing::Test {
  protected:
    // The view is added to the document before any sheet exists, so an Apply from the sheet can
    // reach it. work starts as a fresh record that SyncWork then fills.
    void SetUp() override {
        App();
        InstallFocusTracking();
        doc.AddView(&view);
        work = CDesignRecord::Create();
    }
    // Copies the document's record byte for byte into work, so the sheet opens with both records
    // equal; the Apply test's memcmp relies on this. Call it after FillDesign, since it copies
    // whatever the document holds at that moment.
    void SyncWork() { std::memcpy(work->Bytes(), doc.m_rec->Bytes(), sizeof(CDesignRecord)); }
    // Renders the created sheet into a shown window.
    QWidget* Show(CAnteiIn& sheet) {
        EXPECT_TRUE(sheet.Create());
        QWidget* content = Render(sheet, &window);
        content->move(6, 6);
        // The 12 extra pixels leave a 6-pixel margin on each side, matching the move(6, 6).
        window.resize(content->sizeHint() + QSize(12, 12));
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        Settle();
        return content;
    }
    void Shoot(CAnteiIn& sheet, int page, const char* file) {
        // An ASSERT failing here returns only from Shoot; the calling test goes on with its next
        // page.
        ASSERT_TRUE(user::SelectPage(sheet, page));
        Settle();
        EXPECT_TRUE(window.grab().save(QString(ZEKO_SCREENSHOT_DIR "/") + file));
    }

    // Members are constructed in declaration order, so App() runs before ui, doc, view and window
    // are built.
    struct AppFirst {
        AppFirst() { App(); }
    } appFirst; // before any widget
    HeadlessSession ui;
    CZekoDoc doc;
    CountingView view;
    std::unique_ptr<CDesignRecord> work;
    QWidget window;
};

TEST_F(SheetOnScreen, ScreenshotsOfTheFirstPagesAndTheFrontResistance) {
    FillDesign(*doc.m_rec, 0);
    SyncWork();
    CAnteiIn sheet("杭の安定計算入力(screenshot)", &view, 0, work.get(), doc.m_rec.get());
    QWidget* content = Show(sheet);
    Shoot(sheet, 0, "antei_hyodai.png");
    Shoot(sheet, 1, "antei_kuijoken.png");
    // The single-length figure is the one shown, drawn from its bitmap id.
    ASSERT_NE(Find<QWidget>(content, 1118), nullptr);
    EXPECT_TRUE(Find<QWidget>(content, 1118)->isVisible());
    EXPECT_FALSE(Find<QWidget>(content, 1117)->isVisible());
    Shoot(sheet, 2, "antei_kihon.png");
    // The last page is 底版の前面抵抗, so it is selected by page count rather than by a fixed index.
    Shoot(sheet, sheet.GetPageCount() - 1, "antei_fronth.png");
    sheet.DestroyWindow();
}

TEST_F(SheetOnScreen, ADifferentLengthDesignShowsItsOwnFigure) {
    FillDesign(*doc.m_rec, 1);
    SyncWork();
    CAnteiIn sheet("杭の安定計算入力(screenshot)", &view, 1, work.get(), doc.m_rec.get());
    QWidget* content = Show(sheet);
    Shoot(sheet, 1, "antei_kuijoken_different.png");
    EXPECT_TRUE(Find<QWidget>(content, 1117)->isVisible());
    EXPECT_FALSE(Find<QWidget>(content, 1118)->isVisible());
    sheet.DestroyWindow();
}

TEST(Bitmaps, TheFootingFiguresAreDrawnAndUnknownIdsGiveNothing) {
    App();
    // For each figure id, counts the pixels darker than gray 128; more than 200 of them means
    // lines were drawn.
    for (int id : {2029, 2030}) {
        QImage image = RenderBitmap(id, QSize(180, 126)).toImage();
        ASSERT_FALSE(image.isNull()) << id;
        int dark = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                dark += qGray(image.pixel(x, y)) < 128;
        }
        EXPECT_GT(dark, 200) << "figure " << id << " has lines";
    }
    // The unknown id is checked before it is registered. After RegisterBitmap, the same id draws
    // the SVG's filled black square, so the center pixel is well below gray 64.
    EXPECT_TRUE(RenderBitmap(4242, QSize(50, 50)).isNull());
    RegisterBitmap(
        4242,
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'><rect width='10' height='10'/></svg>");
    QImage own = RenderBitmap(4242, QSize(20, 20)).toImage();
    ASSERT_FALSE(own.isNull());
    EXPECT_LT(qGray(own.pixel(10, 10)), 64);
}

TEST(Bitmaps, ABitmapButtonShowsItsDrawing) {
    App();
    // Button 7 gets its drawing through the template, and button 8 gets none. SetBitmap on 8 after
    // rendering checks that the widget's icon follows a model change.
    ControlTemplate withBitmap = dlg::Button(7, "図");
    withBitmap.bitmap = 2030;
    static const DialogTemplate t{9,
                                  "ボタン",
                                  {0, 0, 80, 30},
                                  "ＭＳ Ｐゴシック",
                                  9,
                                  {withBitmap, dlg::Button(8, "なし", {40, 5, 30, 14})}};
    CDialog dialog(t);
    ASSERT_TRUE(dialog.Create());
    QWidget* w = Render(dialog, nullptr);
    EXPECT_FALSE(Find<QPushButton>(w, 7)->icon().isNull());
    EXPECT_TRUE(Find<QPushButton>(w, 8)->icon().isNull());
    dialog.GetDlgItemAs<CButton>(8)->SetBitmap(2029);
    EXPECT_FALSE(Find<QPushButton>(w, 8)->icon().isNull());
    delete w;
    dialog.DestroyWindow();
}

TEST_F(SheetOnScreen, ApplyThroughTheQtButtonCopiesIntoTheDocument) {
    SyncWork();
    CAnteiIn sheet("杭の安定計算入力(apply)", &view, 0, work.get(), doc.m_rec.get());
    QWidget* content = Show(sheet);
    // No FillDesign here, so the document holds a freshly created record and the sheet starts from
    // it.
    auto* title = Find<QLineEdit>(content, 1026);
    ASSERT_NE(title, nullptr);
    title->setFocus();
    Settle();
    QTest::keyClicks(title, "P2");
    QTest::mouseClick(Find<QRadioButton>(content, 1023),
                      Qt::LeftButton); // 橋脚: the title is taken on the way
    Settle();
    auto* apply = Find<QPushButton>(content, ID_APPLY_NOW);
    ASSERT_NE(apply, nullptr);
    ASSERT_TRUE(apply->isEnabled());
    QTest::mouseClick(apply, Qt::LeftButton);
    Settle();
    // Exactly one notification, the two records identical, and the document marked modified
    // together show that Apply copied work into the document.
    EXPECT_EQ(view.applied, 1);
    EXPECT_EQ(std::memcmp(doc.m_rec->Bytes(), work->Bytes(), sizeof(CDesignRecord)), 0);
    EXPECT_TRUE(doc.IsModified());
    // Unary + promotes the int16_t field to int, so the comparison and its failure message use a
    // number.
    EXPECT_EQ(+doc.m_rec->m_nPier, 1);
    EXPECT_EQ(ToUtf8(FieldText(doc.m_rec->m_szTitle)), "P2");
    sheet.DestroyWindow();
}

} // namespace
} // namespace zeko
