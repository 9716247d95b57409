// The renderer on a real (offscreen) Qt: a small sheet with an edit, radios and a grid is shown,
// values are changed through the widgets as a person would and found in the model with the
// page's notices, and screenshots are written into the build folder for a look.
#include "gui/fonts.hpp"
#include "gui/tests/qt_test_app.hpp"
#include "gui/grid_view.hpp"
#include "gui/qt_services.hpp"
#include "gui/renderer.hpp"

#include <QApplication>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

// Under LeakSanitizer, the narrow suppressions of what Qt's font stack keeps until exit.
extern "C" const char* __lsan_default_options() {
    // LeakSanitizer reads this function's string at start-up; the macro is a string literal joined
    // to the prefix at compile time, so the option names a suppressions file fixed by the build.
    return "suppressions=" ZEKO_LSAN_SUPPRESSIONS;
}

namespace zeko {
namespace {

using test::App;

// Built once on the first call as a function-local static, so every call returns the same
// template; rectangles are in dialog units. The first radio's Group() starts the group that 1018
// and 1019 share, and the test relies on a click on one unchecking the other.
const DialogTemplate& TitleTemplate() {
    static const DialogTemplate t{
        2009,
        "標題",
        {0, 0, 260, 120},
        "ＭＳ Ｐゴシック",
        9,
        {
            dlg::Static(-1, "標題　　　：", {7, 9, 44, 10}),
            dlg::Edit(1026, {52, 7, 200, 13}),
            dlg::GroupBox(-1, "杭基礎が支持する構造", {7, 28, 120, 44},
                          {dlg::Radio(1018, "下部構造", {15, 41, 100, 10}).Group(),
                           dlg::Radio(1019, "擁壁構造", {15, 55, 100, 10})}),
            dlg::Static(1319, "※連動でご使用の場合は「橋台」のみ「異長杭」の計算が出来ます。",
                        {7, 80, 246, 20}),
        },
    };
    return t;
}

// A label without a rectangle and grid 1044 covering most of the 260 × 120 page.
const DialogTemplate& LoadTemplate() {
    static const DialogTemplate t{2005,
                                  "作用力",
                                  {0, 0, 260, 120},
                                  "ＭＳ Ｐゴシック",
                                  9,
                                  {dlg::Static(-1, "計算ケース数："), dlg::Grid(1044, {5, 5, 250, 110})}};
    return t;
}

// Records what its handlers saw in public fields that the test reads after driving the widgets.
class TitlePage : public CPropertyPage {
  public:
    TitlePage() : CPropertyPage(TitleTemplate()) {}
    const MessageMap* GetMessageMap() const override {
        // Built once and chained to the property page's own map: EN_UPDATE and EN_KILLFOCUS from
        // edit 1026 go to their handlers, and a command from any id from 1018 to 1019 goes to
        // OnStructure with that id.
        static const MessageMap map = MessageMapBuilder<TitlePage>(CPropertyPage::ClassMessageMap())
                                          .Control(EN_UPDATE, 1026, &TitlePage::OnUpdateTitle)
                                          .Control(EN_KILLFOCUS, 1026, &TitlePage::OnKillTitle)
                                          .CommandRange(1018, 1019, &TitlePage::OnStructure)
                                          .Build();
        return &map;
    }
    bool OnInitDialog() override {
        // The base call comes first so that the controls exist before GetDlgItem and
        // CheckRadioButton reach them; 1018 starts checked, so the test's click on 1019 must move
        // the check.
        CPropertyPage::OnInitDialog();
        GetDlgItem(1319)->SetTextColor(RGB(0, 0, 255));
        CheckRadioButton(1018, 1019, 1018);
        return true;
    }
    // One per EN_UPDATE: a committed input-method string and two keys give 3.
    int updates = 0;
    std::string title;
    // Id of the control holding the focus when the edit lost it, or 0 when nothing holds it.
    int killFocusTo = 0;
    UINT structure = 0;

  private:
    void OnUpdateTitle() { ++updates; }
    void OnKillTitle() {
        title = GetDlgItemText(1026);
        // Read during the kill-focus notification, so it names where the focus went; the test
        // expects the radio that was clicked.
        killFocusTo = GetFocus() ? GetFocus()->GetDlgCtrlID() : 0;
    }
    void OnStructure(UINT id) { structure = id; }
};

class LoadPage : public CPropertyPage {
  public:
    LoadPage() : CPropertyPage(LoadTemplate()) {}
    const MessageMap* GetMessageMap() const override {
        static const MessageMap map = MessageMapBuilder<LoadPage>(CPropertyPage::ClassMessageMap())
                                          .GridAfterEdit(1044, &LoadPage::OnAfterEdit)
                                          .Build();
        return &map;
    }
    bool OnInitDialog() override {
        CPropertyPage::OnInitDialog();
        CGridCtrl& g = *GetDlgItemAs<CGridCtrl>(1044);
        // Redraw is off while the grid is filled and turned back on at the end, so the grid
        // repaints once.
        g.SetRedraw(false);
        g.SetRows(7);
        g.SetCols(6);
        g.SetFixedRows(2);
        g.SetMergeCells(flexMergeFixedOnly);
        // Each caption goes into both fixed rows; with merging on for fixed cells only, equal
        // neighbours join, e.g. "No\n" in rows 0 and 1 of column 0 becomes one cell two rows tall.
        const char* top[] = {"No\n", "荷重\n方向", "荷重状態\n", "Ｖ\n(kN)", "Ｈ\n(kN)", "Ｍ\n(kN･m)"};
        // At 15 units per pixel (1500 is 100 pixels in the last test), 320 gives a column about 21
        // pixels wide.
        const int widths[] = {320, 550, 1500, 1140, 1140, 1240};
        for (long c = 0; c < 6; ++c) {
            g.SetMergeCol(c, true);
            g.SetColWidth(c, widths[c]);
            g.SetTextMatrix(0, c, top[c]);
            g.SetTextMatrix(1, c, top[c]);
            g.SetColAlignment(c, flexAlignCenterCenter);
        }
        g.SetMergeRow(0, true);
        g.SetMergeRow(1, true);
        // Rows 2 to 6 are numbered 1 to 5, because the two fixed rows come first.
        for (long r = 2; r < 7; ++r)
            g.SetTextMatrix(r, 0, std::to_string(r - 1));
        g.SetTextMatrix(2, 1, "橋軸");
        g.SetTextMatrix(2, 2, "常時");
        g.SetTextMatrix(2, 3, "1200.000");
        // Rows 4 to 6, columns 1 to 5 get a grey background.
        g.SetCell(CellProperty::BackColor, 4, 1, 6, 5, 0xC0C0C0);
        // Keyboard and mouse both open editors; the test uses a double-click and also plain
        // typing.
        g.SetEditable(flexEDKbdMouse);
        g.SetRedraw(true);
        return true;
    }
    std::string edited;

  private:
    // Reads the cell after the grid reports the edit, so the field holds the committed text.
    void OnAfterEdit(long r, long c) { edited = GetDlgItemAs<CGridCtrl>(1044)->GetTextMatrix(r, c); }
};

// SetUp creates the application before any widget and installs the services; TearDown clears them
// before the member they point at is destroyed.
class GuiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        App();
        SetServices(&services);
        InstallFocusTracking();
    }
    void TearDown() override { SetServices(nullptr); }
    QtServices services;
};

template <class T> T* Find(QWidget* root, int id) {
    // The renderer names each control "ctl" and its id, e.g. 1026 gives "ctl1026"; findChild
    // searches all descendants and returns null when no child has that name and type.
    return root->findChild<T*>(QString("ctl%1").arg(id));
}

using test::Settle;

TEST_F(GuiTest, SheetWithEditRadiosAndGridFollowsTheWidgets) {
    TitlePage title;
    LoadPage load;
    CPropertySheet sheet("杭の安定計算入力(テスト)");
    sheet.AddPage(&title);
    sheet.AddPage(&load);
    ASSERT_TRUE(sheet.Create());

    QWidget window;
    window.setWindowTitle(QString::fromUtf8(sheet.GetWindowText().c_str()));
    // The content sits 6 pixels in and the window grows by 12, leaving a 6-pixel margin on every
    // side.
    QWidget* content = Render(sheet, &window);
    content->move(6, 6);
    window.resize(content->sizeHint() + QSize(12, 12));
    window.show();
    window.activateWindow();
    // Clicks and focus changes only land once the window is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Settle();

    // Typing into the edit reaches the model, one update per character.
    auto* edit = Find<QLineEdit>(content, 1026);
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    Settle();
    // Japanese arrives from the input method as one committed string, then two keys.
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("橋台"));
    QApplication::sendEvent(edit, &commit);
    QTest::keyClicks(edit, "A1");
    Settle();
    EXPECT_EQ(title.GetDlgItemText(1026), "橋台A1");
    // The committed "橋台" counts as one update, and "A" and "1" one each.
    EXPECT_EQ(title.updates, 3);

    // The radio click goes through the model's group.
    auto* retaining = Find<QRadioButton>(content, 1019);
    ASSERT_NE(retaining, nullptr);
    // Moving the focus from the edit to the radio fires the edit's kill-focus first, which is why
    // title and killFocusTo are set by this click.
    QTest::mouseClick(retaining, Qt::LeftButton);
    Settle();
    EXPECT_EQ(title.IsDlgButtonChecked(1019), 1);
    EXPECT_EQ(title.IsDlgButtonChecked(1018), 0);
    EXPECT_FALSE(Find<QRadioButton>(content, 1018)->isChecked());
    EXPECT_EQ(title.structure, 1019u);
    EXPECT_EQ(title.killFocusTo, 1019) << "leaving the edit named the radio as the new focus";
    EXPECT_EQ(title.title, "橋台A1");

    QWidget* titleWidget = Binding::WidgetOf(title);
    ASSERT_NE(titleWidget, nullptr);
    // Only the first page's widget is grabbed, without the tabs and buttons.
    titleWidget->grab().save(ZEKO_SCREENSHOT_DIR "/gui_sheet_title.png");
    EXPECT_EQ(Find<QLabel>(content, 1319)->palette().color(QPalette::WindowText), QColor(0, 0, 255));

    // The tab switches the page through the model.
    auto* tabs = content->findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    // Clicking the centre of the second tab selects index 1, the load page.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    Settle();
    ASSERT_EQ(sheet.GetActiveIndex(), 1);

    // A grid cell edited on screen: click, double-click opens the editor, typing and Enter commit.
    auto* view = content->findChild<GridView*>();
    ASSERT_NE(view, nullptr);
    Settle();
    CGridCtrl& g = *load.GetDlgItemAs<CGridCtrl>(1044);
    // The view's rows include the fixed header rows, so index (3, 3) is grid row 3, column 3, as
    // GetRow and GetCol confirm.
    QRect cell = view->visualRect(view->model()->index(3, 3));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    Settle();
    EXPECT_EQ(g.GetRow(), 3);
    EXPECT_EQ(g.GetCol(), 3);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    Settle();
    ASSERT_TRUE(g.IsEditing());
    // The open editor is a line edit under the view; typing and Return go straight to it.
    auto* editor = view->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "850.5");
    QTest::keyClick(editor, Qt::Key_Return);
    Settle();
    EXPECT_FALSE(g.IsEditing());
    EXPECT_EQ(g.GetTextMatrix(3, 3), "850.5");
    EXPECT_EQ(load.edited, "850.5");
    // Typing over a cell without opening it first: each key goes where the focus is by then
    // (the editor opens on the first one), and no key is lost.
    for (const char* typed : {"19000", "2600", "-35.5"}) {
        SCOPED_TRACE(typed);
        // The same cell (row 2, the first data row, column Ｈ) each time, so each value replaces
        // the last; "-35.5" checks that a leading minus also opens the editor.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(2, 4)).center());
        Settle();
        for (const char* ch = typed; *ch; ++ch)
            QTest::keyClick(QApplication::focusWidget(), *ch);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        Settle();
        EXPECT_FALSE(g.IsEditing());
        EXPECT_EQ(g.GetTextMatrix(2, 4), typed);
    }
    // A model change shows in the view.
    g.SetTextMatrix(3, 2, "LV1地震時");
    Settle();
    EXPECT_EQ(view->model()->index(3, 2).data().toString(), QString::fromUtf8("LV1地震時"));
    // Column 1's header holds "荷重\n方向" in both fixed rows, so it spans two rows.
    EXPECT_EQ(view->rowSpan(0, 1), 2) << "equal header captions are one cell";

    // No page was marked modified, so Apply stays disabled in the model and on screen.
    EXPECT_FALSE(sheet.GetDlgItem(ID_APPLY_NOW)->IsWindowEnabled());
    EXPECT_FALSE(Find<QWidget>(content, ID_APPLY_NOW)->isEnabled()) << "Apply waits for a modified page";
    window.grab().save(ZEKO_SCREENSHOT_DIR "/gui_sheet.png");
    sheet.DestroyWindow();
}

TEST_F(GuiTest, ModalWindowRunsPostedMessagesAndClosesWhenTheModelEnds) {
    TitlePage title;
    CPropertySheet sheet("モーダル");
    sheet.AddPage(&title);
    // Counts WM_USER + 4 and then passes every message on to the base window procedure.
    struct Target : CWnd {
        int got = 0;
        LRESULT WindowProc(UINT msg, WPARAM w, LPARAM l) override {
            if (msg == WM_USER + 4)
                ++got;
            return CWnd::WindowProc(msg, w, l);
        }
    } view;
    // Both timers fire inside the loop that DoModal runs: the outer one posts the message, and the
    // inner one, queued after it, checks that the message was handled and then clicks OK, named
    // "ctl1" because IDOK is 1.
    QTimer::singleShot(0, [&] {
        PostMessage(&view, WM_USER + 4);
        QTimer::singleShot(0, [&] {
            EXPECT_EQ(view.got, 1) << "the posted message ran inside the modal window's loop";
            auto* ok = QApplication::activeModalWidget()
                           ? QApplication::activeModalWidget()->findChild<QPushButton*>("ctl1")
                           : nullptr;
            ASSERT_NE(ok, nullptr);
            QTest::mouseClick(ok, Qt::LeftButton);
        });
    });
    // The click ends the model's dialog, so DoModal returns IDOK and no modal widget is left.
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(GuiTest, LayoutWithoutRectanglesStacksControlsInGroupBoxes) {
    // With no rectangles the renderer places controls in order: the edit comes before the group
    // box and ends up above it, and the radios go inside it.
    static const DialogTemplate t{
        3,
        "配置",
        {},
        "ＭＳ Ｐゴシック",
        9,
        {dlg::Static(-1, "杭の本数："), dlg::Edit(5),
         dlg::GroupBox(-1, "杭頭", {}, {dlg::Radio(6, "固定").Group(), dlg::Radio(7, "ヒンジ")}),
         dlg::Button(IDOK, "OK")}};
    CDialog dlg(t);
    ASSERT_TRUE(dlg.Create());
    // Rendered without a parent, so the test owns the widget and deletes it before destroying the
    // dialog.
    QWidget* w = Render(dlg, nullptr);
    w->show();
    Settle();
    auto* box = w->findChild<QGroupBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Find<QRadioButton>(w, 6)->parentWidget(), box);
    EXPECT_LT(Find<QLineEdit>(w, 5)->geometry().top(), box->geometry().top());
    w->grab().save(ZEKO_SCREENSHOT_DIR "/gui_layout.png");
    delete w;
    dlg.DestroyWindow();
}

// Texts laid out for narrower Windows faces show whole: a long button caption in a smaller size
// of the dialog's font, a one-line label over a grid's edge on its own background, and a grid
// column as wide as its widest cell.
TEST_F(GuiTest, CaptionsLabelsAndCellTextsShowWhole) {
    static const DialogTemplate t{4,
                                  "計算バー",
                                  {0, 0, 200, 120},
                                  "ＭＳ Ｐゴシック",
                                  9,
                                  {dlg::Grid(8, {2, 2, 120, 60}),
                                   dlg::Static(9, "杭の根入長(m)：", {121, 40, 58, 8}),
                                   dlg::Button(10, "比較ファイル作成", {2, 80, 50, 20}),
                                   dlg::Button(11, "計算実行", {60, 80, 56, 20})}};
    CDialog dlg(t);
    ASSERT_TRUE(dlg.Create());
    CGridCtrl& g = *dlg.GetDlgItemAs<CGridCtrl>(8);
    g.SetRows(3);
    g.SetCols(2);
    g.SetFixedRows(1);
    g.SetColWidth(1, 1500); // 100 pixels
    // The leading and trailing spaces count: the column must hold the whole string, spaces
    // included.
    g.SetTextMatrix(2, 1, "  83423.8>3200.00 ");
    QWidget* w = Render(dlg, nullptr);
    w->show();
    Settle();

    // True when the text's advance in the control's own font fits inside the width less the
    // padding: 8 pixels for buttons, 2 for the label.
    auto fits = [](QWidget* control, const QString& text, int padding) {
        return QFontMetricsF(control->font()).horizontalAdvance(text) <= control->width() - padding;
    };
    auto* longCaption = Find<QPushButton>(w, 10);
    EXPECT_TRUE(fits(longCaption, QString::fromUtf8("比較ファイル作成"), 8));
    // The long caption is drawn in a smaller size than the dialog's font, while the caption that
    // fits keeps the full size.
    EXPECT_LT(longCaption->font().pointSizeF(), w->font().pointSizeF());
    auto* shortCaption = Find<QPushButton>(w, 11);
    EXPECT_EQ(shortCaption->font().pointSizeF(), w->font().pointSizeF())
        << "a caption that fits keeps its size";

    auto* label = Find<QLabel>(w, 9);
    EXPECT_TRUE(fits(label, label->text(), 2));
    // The grid spans x 2 to 122 dialog units and the label starts at 121, so they overlap by one
    // unit.
    EXPECT_TRUE(label->autoFillBackground()) << "it lies over the grid's edge";

    auto* view = w->findChild<GridView*>();
    ASSERT_NE(view, nullptr);
    EXPECT_GE(view->columnWidth(1), view->fontMetrics().horizontalAdvance(QString("  83423.8>3200.00 ")));
    w->grab().save(ZEKO_SCREENSHOT_DIR "/gui_fitted_texts.png");
    delete w;
    dlg.DestroyWindow();
}

} // namespace
} // namespace zeko
