// Bindings of the control kinds, dialog and sheet rendering, and the modal window.
#include "gui/renderer.hpp"

#include "gui/bitmaps.hpp"
#include "gui/fonts.hpp"
#include "gui/grid_view.hpp"
#include "gui/qt_convert.hpp"
#include "gui/qt_dc.hpp"
#include "platform/canvas_ctrl.hpp"
#include "platform/tab_ctrl.hpp"

#include <QEvent>
#include <QApplication>
#include <algorithm>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace zeko {

namespace {

// The widget property under which a widget stores its Binding. Binding::Of reads it back while
// walking up the parent chain.
const char* const kBindingProperty = "zekoBinding";

// Converts Qt text to a UTF-8 std::string for the model.
std::string U(const QString& s) {
    return s.toStdString();
}

// Windows marks mnemonics with "&" in statics too; labels show the text without it.
QString WithoutMnemonic(const QString& s) {
    // Each '&' is dropped and the character after it is kept as it is. So "&&" becomes "&" and
    // "&File" becomes "File". A trailing lone '&' stays.
    QString out;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == '&' && i + 1 < s.size())
            ++i;
        out += s[i];
    }
    return out;
}

// Left covers every other value. Every result is vertically centred.
Qt::Alignment AlignOf(Align a) {
    switch (a) {
    case Align::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Align::Center:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

} // namespace

// ---- Binding

Binding::Binding(CWnd& wnd, QWidget* widget)
    : QObject(widget), m_wnd(&wnd), m_widget(widget), m_alive(wnd.AliveToken()) {
    // The binding is stored as a QObject* so Of can recover it with qobject_cast. Because the
    // binding is a QObject child of the widget, it is destroyed with the widget.
    widget->setProperty(kBindingProperty, QVariant::fromValue(static_cast<QObject*>(this)));
    // From here on, the model reports its changes to OnModelChanged.
    wnd.SetObserver(this);
}

Binding::~Binding() {
    // The binding detaches only if the model is still reachable and still names this binding as
    // its observer. This way a newer binding on the same model keeps its place.
    if (CWnd* w = Model()) {
        if (w->GetObserver() == this)
            w->SetObserver(nullptr);
    }
}

Binding* Binding::Of(QWidget* widget) {
    // The walk starts at widget and climbs through its parents. Any inner widget, such as a
    // combo's line edit or a control inside a page, therefore finds the nearest bound ancestor.
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        QVariant v = w->property(kBindingProperty);
        if (v.isValid()) {
            if (auto* b = qobject_cast<Binding*>(v.value<QObject*>()))
                return b;
        }
    }
    return nullptr;
}

QWidget* Binding::WidgetOf(const CWnd& wnd) {
    // A model whose observer is not a Binding, or that has none, gives null.
    auto* b = dynamic_cast<Binding*>(wnd.GetObserver());
    return b ? b->Widget() : nullptr;
}

void Binding::OnModelChanged(CWnd&, Change what) {
    if (!Model())
        return;
    // m_syncing marks widget changes made from the model. The clicked, activated and tab handlers
    // check it, so these changes are not fed back to the model as the person's actions.
    m_syncing = true;
    Sync(what);
    m_syncing = false;
}

// Pushes every listed model state into a new widget. Subclass constructors call it after their own
// setup, so their overridden Sync already applies. Focus, Caption, Paint and Pages are not part of
// this pass.
void Binding::SyncAll() {
    for (Change c : {Change::Text, Change::Enabled, Change::Visible, Change::Check, Change::Color,
                     Change::Alignment, Change::Items, Change::Selection, Change::Grid}) {
        OnModelChanged(*m_wnd, c);
    }
}

void Binding::Sync(Change what) {
    CWnd* w = Model();
    switch (what) {
    case Change::Enabled:
        m_widget->setEnabled(w->IsWindowEnabled());
        break;
    case Change::Visible:
        // A dialog's visibility belongs to its window, so the model's shown flag is not applied to
        // the dialog's widget.
        if (w->Kind() != ControlKind::Dialog)
            m_widget->setVisible(w->IsShown());
        break;
    case Change::Color: {
        if (!w->HasTextColor()) {
            m_widget->setPalette(QPalette()); // back to the inherited colours
            break;
        }
        // The colour of enabled text only; disabled text keeps its grey.
        QPalette p = m_widget->palette();
        QColor c = ColorOf(w->GetTextColor());
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
            for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
                p.setColor(g, r, c);
        }
        m_widget->setPalette(p);
        break;
    }
    case Change::Focus:
        // Qt focus moves only when the model's focused window is this control and the widget can
        // take it. A hidden widget is skipped.
        if (CWnd::GetFocus() == w && !m_widget->hasFocus() && m_widget->isVisible())
            m_widget->setFocus(Qt::OtherFocusReason);
        break;
    default:
        break;
    }
}

namespace {

// The templates were laid out for narrower Windows faces: a caption wider than its control (a
// push button, a label with room for its lines only) is drawn in a smaller size of the
// inherited font, down to 70 %, so that it shows whole instead of cut at an edge.
void FitCaption(QWidget* w, const QString& text, int padding) {
    // The caption is measured against the parent's font, not the widget's own. The widget's font
    // may already be a shrunk size from an earlier fit.
    const QFont base = w->parentWidget() ? w->parentWidget()->font() : QApplication::font();
    const QFontMetricsF fm(base);
    qreal needed = 0;
    for (const QString& line : text.split('\n'))
        needed = std::max(needed, fm.horizontalAdvance(line));
    const qreal available = w->width() - padding;
    // Nothing is shrunk when the caption fits, when the widget has no usable width yet, or when
    // the font has no point size. In each of these cases a font set earlier is removed.
    if (needed <= available || available <= 0 || base.pointSizeF() <= 0) {
        if (w->testAttribute(Qt::WA_SetFont))
            w->setFont(QFont()); // back to the inherited font
        return;
    }
    // Glyphs do not scale exactly with the size: step down until the caption fits.
    const qreal floor = base.pointSizeF() * 0.7;
    QFont smaller = base;
    // The search starts at the proportional size. For example, a 9 pt caption needing 120 px in
    // 100 px available starts at 7.5 pt, then steps down by 0.25 pt, never below 6.3 pt.
    qreal size = std::max(floor, base.pointSizeF() * available / needed);
    for (;; size -= 0.25) {
        smaller.setPointSizeF(std::max(floor, size));
        qreal width = 0;
        for (const QString& line : text.split('\n'))
            width = std::max(width, QFontMetricsF(smaller).horizontalAdvance(line));
        // The loop stops at the floor even if the caption is still too wide.
        if (width <= available || size <= floor)
            break;
    }
    if (w->font() != smaller)
        w->setFont(smaller);
}

// Labels whose height holds their lines and no more: a wrapped line would be cut off.
bool IsOneLineLabel(const QLabel* label, const QString& text) {
    // The line count is the number of newlines plus one. A label counts as tight when one more
    // line would not fit in its height. For example, 2 lines at 15 px spacing need 45 px: a 40 px
    // label is tight and gets fitted, while a 50 px label wraps instead.
    const int lines = 1 + static_cast<int>(text.count('\n'));
    return QFontMetrics(label->parentWidget() ? label->parentWidget()->font() : label->font()).lineSpacing() *
               (lines + 1) >
           label->height();
}

// ---- Control bindings

class StaticBinding : public Binding {
  public:
    StaticBinding(CWnd& w, QLabel* label) : Binding(w, label), m_label(label) {
        // Word wrap lets labels with spare height wrap. Only tight labels are shrunk by Fit.
        label->setWordWrap(true);
        // The label's own resizes are watched so the caption is fitted again at each new width.
        label->installEventFilter(this);
        SyncAll();
    }

  protected:
    // Text is shown without mnemonic marks and then fitted. Alignment keeps the model's horizontal
    // part but pins the text to the top, so wrapped lines start at the label's upper edge.
    void Sync(Change what) override {
        CWnd* w = Model();
        if (what == Change::Text) {
            m_label->setText(WithoutMnemonic(Q(w->GetWindowText())));
            Fit();
        } else if (what == Change::Alignment)
            m_label->setAlignment((AlignOf(w->GetAlignment()) & ~Qt::AlignVCenter) | Qt::AlignTop);
        else
            Binding::Sync(what);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_label && event->type() == QEvent::Resize)
            Fit();
        return Binding::eventFilter(watched, event);
    }

  private:
    void Fit() {
        const QString text = m_label->text();
        // Empty captions keep their font, and so do labels tall enough to wrap.
        if (!text.isEmpty() && IsOneLineLabel(m_label, text))
            FitCaption(m_label, text, 2 * m_label->margin() + 2);
    }

    QLabel* m_label;
};

class GroupBinding : public Binding {
  public:
    GroupBinding(CWnd& w, QGroupBox* box) : Binding(w, box), m_box(box) { SyncAll(); }

  protected:
    void Sync(Change what) override {
        // The group's title drops mnemonic marks the same way labels do.
        if (what == Change::Text)
            m_box->setTitle(WithoutMnemonic(Q(Model()->GetWindowText())));
        else
            Binding::Sync(what);
    }

  private:
    QGroupBox* m_box;
};

class ButtonBinding : public Binding {
  public:
    ButtonBinding(CWnd& w, QAbstractButton* button) : Binding(w, button), m_button(button) {
        if (auto* push = qobject_cast<QPushButton*>(button)) {
            push->setAutoDefault(false); // Enter goes to the model's default button
            push->setDefault(false);
        }
        button->setAutoExclusive(false); // radio groups are the model's
        // StrongFocus lets a button take focus from both Tab and clicks. The focus tracking then
        // reports it to the model.
        button->setFocusPolicy(Qt::StrongFocus);
        button->installEventFilter(this); // a face is drawn at the button's size
        // A click is forwarded as user::Click unless it came from syncing. The model may be
        // destroyed by the click itself, so it is checked again before the check state is
        // re-synced.
        QObject::connect(button, &QAbstractButton::clicked, this, [this] {
            if (m_syncing)
                return;
            if (CWnd* m = Model()) {
                user::Click(*m);
                if (Model())
                    OnModelChanged(*Model(), Change::Check); // undo Qt's own toggle where the model said no
            }
        });
        SyncAll();
    }

  protected:
    // On Text, the caption is set first, then the bitmap (which may replace the caption with a
    // face), then the fit. On Check, the new state's picture is shown. Paint is handled like
    // Color, so a repaint also refreshes the face colour.
    void Sync(Change what) override {
        CWnd* w = Model();
        if (what == Change::Text) {
            m_button->setText(Q(w->GetWindowText()));
            ShowBitmap();
            Fit();
        } else if (what == Change::Check && m_button->isCheckable()) {
            m_button->setChecked(w->GetCheck() != 0);
            ShowBitmap();
        } else if (what == Change::Color || what == Change::Paint) {
            Binding::Sync(Change::Color);
            ShowFace();
            m_button->update();
        } else
            Binding::Sync(what);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only push-like and picture buttons render again on resize, because their pictures are
        // drawn at the button's size. Captioned bitmaps are sized by the font.
        if (watched == m_button && event->type() == QEvent::Resize && Model()) {
            if ((Model()->GetStyle() & StylePushLike) || IsPictureButton())
                ShowBitmap();
            Fit();
        }
        return Binding::eventFilter(watched, event);
    }

    // A push button's caption (with no picture beside it) fits the button.
    void Fit() {
        // Only plain push buttons with text and no icon are fitted, with 8 px of the width kept as
        // padding.
        if (qobject_cast<QPushButton*>(m_button) && m_button->icon().isNull() && !m_button->text().isEmpty())
            FitCaption(m_button, m_button->text(), 8);
    }

  private:
    // A bitmap button without a caption, which shows only its drawing.
    bool IsPictureButton() const {
        auto* b = dynamic_cast<CButton*>(Model());
        // A picture button is a CButton with a nonzero bitmap id and an empty caption.
        return b != nullptr && b->GetBitmap() != 0 && b->GetWindowText().empty();
    }

    // The face the parent gives the button at this drawing, or the inherited one.
    void ShowFace() {
        // The parent's GetControlFaceColor decides the face. When it gives none, a face set
        // earlier is replaced by the parent's button brush. m_ownFace leaves the palette untouched
        // when no face was set.
        COLORREF face = 0;
        const CWnd* parent = Model()->GetParent();
        if (!parent || !parent->GetControlFaceColor(*Model(), &face)) {
            if (m_ownFace) {
                QPalette p = m_button->palette();
                p.setBrush(QPalette::Button, m_button->parentWidget()
                                                 ? m_button->parentWidget()->palette().button()
                                                 : QApplication::palette().button());
                m_button->setPalette(p);
                m_ownFace = false;
            }
            return;
        }
        QPalette p = m_button->palette();
        // The disabled group is set too, so a disabled button keeps the same face colour.
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            p.setColor(g, QPalette::Button, ColorOf(face));
        m_button->setPalette(p);
        m_ownFace = true;
    }

    // A bitmap button shows its drawing beside (or, without text, in place of) its text.
    void ShowBitmap() {
        auto* b = dynamic_cast<CButton*>(Model());
        const int id = b ? b->GetBitmap() : 0;
        // Without a bitmap id, only push-like buttons can show a face. Its name is the model's
        // caption plus "D" when checked or "U" otherwise, so caption "X" checked asks for "XD".
        // When RenderBitmap gives no picture, the icon is cleared and the caption stays.
        if (id == 0) {
            // A push-like button whose caption names a face shows the face of its state.
            const QByteArray face =
                QByteArray::fromStdString(Model()->GetWindowText()) + (Model()->GetCheck() != 0 ? "D" : "U");
            const QPixmap pixmap = (Model()->GetStyle() & StylePushLike)
                                       ? RenderBitmap(face, m_button->size() - QSize(6, 6))
                                       : QPixmap();
            if (pixmap.isNull()) {
                m_button->setIcon(QIcon());
                return;
            }
            // Only the widget's text is cleared. The face name is read from the model each time,
            // so later syncs still find it.
            m_button->setText({});
            m_button->setIcon(QIcon(pixmap));
            m_button->setIconSize(pixmap.size());
            return;
        }
        if (Model()->GetWindowText().empty()) {
            // A picture button: the drawing fills the button.
            const QPixmap pixmap = RenderBitmap(id, m_button->size() - QSize(6, 6));
            m_button->setIcon(pixmap.isNull() ? QIcon() : QIcon(pixmap));
            if (!pixmap.isNull())
                m_button->setIconSize(pixmap.size());
            return;
        }
        // A captioned bitmap is square: the font height plus 4 px, never under 16 px. A 14 px font
        // gives 18×18.
        const int side = std::max(16, m_button->fontMetrics().height() + 4);
        m_button->setIconSize(QSize(side, side));
        m_button->setIcon(QIcon(RenderBitmap(id, QSize(side, side))));
    }

    QAbstractButton* m_button;
    bool m_ownFace = false;
};

class EditBinding : public Binding {
  public:
    EditBinding(CEdit& w, QLineEdit* edit) : Binding(w, edit), m_edit(edit) {
        // textEdited fires only for the person's edits, not for setText, so syncs from the model
        // do not come back as typing.
        QObject::connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) { OnTyped(text); });
        SyncAll();
    }

  protected:
    void Sync(Change what) override {
        auto* e = static_cast<CEdit*>(Model());
        switch (what) {
        case Change::Text:
        case Change::Selection: {
            // Text and selection are applied together. The text is replaced only when it differs,
            // then the model's range is applied. Equal ends place the caret; otherwise the span
            // from the start is selected.
            QString text = Q(e->GetWindowText());
            if (m_edit->text() != text)
                m_edit->setText(text);
            int s = 0, t = 0;
            e->GetSel(s, t);
            if (s == t)
                m_edit->setCursorPosition(s);
            else
                m_edit->setSelection(s, t - s);
            break;
        }
        case Change::Alignment:
            m_edit->setAlignment(AlignOf(e->GetAlignment()));
            // The read-only flag is refreshed together with the alignment.
            m_edit->setReadOnly(e->GetReadOnly());
            break;
        default:
            Binding::Sync(what);
        }
    }

  private:
    // The person changed the text: tell the model the change as a replaced range, so that the
    // caret stays where it was and the page sees one update per change.
    void OnTyped(const QString& typed) {
        auto* e = static_cast<CEdit*>(Model());
        if (!e)
            return;
        // An edit the model does not see as focused is focused first, so the change arrives from
        // the focused control.
        if (CWnd::GetFocus() != e)
            user::Focus(*e);
        // The old and new texts are compared as code points to find the one changed span. For
        // example, "abcd" to "abXd" gives prefix 2 and suffix 1, so the range 2..3 is replaced by
        // "X".
        QList<uint> before = Q(e->GetWindowText()).toUcs4(), after = typed.toUcs4();
        qsizetype prefix = 0;
        while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix])
            ++prefix;
        qsizetype suffix = 0;
        // The suffix is bounded by what the prefix leaves, so the two never overlap. For example,
        // "aa" to "aaa" gives prefix 2 and suffix 0, so "a" is inserted at 2..2.
        while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
               before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
            ++suffix;
        QList<uint> inserted = after.mid(prefix, after.size() - prefix - suffix);
        e->SetSel(static_cast<int>(prefix), static_cast<int>(before.size() - suffix));
        e->ReplaceSel(
            U(QString::fromUcs4(reinterpret_cast<const char32_t*>(inserted.constData()), inserted.size())));
        if (Model())
            OnModelChanged(*Model(), Change::Text); // the model may have refused or rewritten it
    }

    QLineEdit* m_edit;
};

class ComboBinding : public Binding {
  public:
    ComboBinding(CComboBox& w, QComboBox* combo) : Binding(w, combo), m_combo(combo) {
        // Only a drop-down list is read-only. Editable combos have a line edit whose typing is
        // reported.
        combo->setEditable(!w.IsDropDownList());
        if (combo->lineEdit()) {
            // Typed text goes to the model as the combo's text, on each edit.
            QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
                if (auto* c = static_cast<CComboBox*>(Model()))
                    user::TypeComboText(*c, U(text));
            });
        }
        // activated fires only for the person's choice, not for setCurrentIndex. m_syncing guards
        // any remaining case.
        QObject::connect(combo, &QComboBox::activated, this, [this](int index) {
            if (m_syncing)
                return;
            if (auto* c = static_cast<CComboBox*>(Model()))
                user::ChooseItem(*c, index);
        });
        SyncAll();
    }

  protected:
    void Sync(Change what) override {
        auto* c = static_cast<CComboBox*>(Model());
        switch (what) {
        case Change::Items: {
            // The signal blocker keeps clear and addItem quiet while the items are rebuilt from
            // the model. The model's current selection is then restored; -1 leaves no current
            // item.
            QSignalBlocker block(m_combo);
            m_combo->clear();
            for (int i = 0; i < c->GetCount(); ++i)
                m_combo->addItem(Q(c->GetLBText(i)));
            m_combo->setCurrentIndex(c->GetCurSel());
            break;
        }
        case Change::Selection:
        case Change::Text: {
            QSignalBlocker block(m_combo);
            m_combo->setCurrentIndex(c->GetCurSel());
            // The editable text is set after the selection, so a typed text that is not in the
            // list is kept.
            if (m_combo->isEditable())
                m_combo->setEditText(Q(c->GetWindowText()));
            break;
        }
        default:
            Binding::Sync(what);
        }
    }

  private:
    QComboBox* m_combo;
};

class ListBinding : public Binding {
  public:
    ListBinding(CListBox& w, QListWidget* list) : Binding(w, list), m_list(list) {
        // Only clicked items reach the model. setCurrentRow during syncs is both blocked and not a
        // click.
        QObject::connect(list, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
            if (auto* l = static_cast<CListBox*>(Model()))
                user::ChooseItem(*l, m_list->row(item));
        });
        SyncAll();
    }

  protected:
    void Sync(Change what) override {
        auto* l = static_cast<CListBox*>(Model());
        // A change of items rebuilds the list and then continues into the selection step. Both
        // cases return before the base Sync.
        if (what == Change::Items) {
            QSignalBlocker block(m_list);
            m_list->clear();
            for (int i = 0; i < l->GetCount(); ++i)
                m_list->addItem(Q(l->GetText(i)));
        }
        if (what == Change::Items || what == Change::Selection) {
            QSignalBlocker block(m_list);
            m_list->setCurrentRow(l->GetCurSel());
            return;
        }
        Binding::Sync(what);
    }

  private:
    QListWidget* m_list;
};

// A dialog's tab control: the tab texts and the selection follow the model; a tab the person
// picks goes through the model's choice (which the dialog may refuse), then shows its answer.
class TabControlBinding : public Binding {
  public:
    TabControlBinding(CTabCtrl& w, QTabBar* bar) : Binding(w, bar), m_bar(bar) {
        // An index of -1 comes from an emptied bar. After the model's choice, the bar shows the
        // model's selection, so a refused tab snaps back.
        QObject::connect(bar, &QTabBar::currentChanged, this, [this](int index) {
            if (m_syncing || index < 0)
                return;
            if (auto* t = static_cast<CTabCtrl*>(Model()))
                user::ChooseTab(*t, index);
            if (Model()) {
                m_syncing = true;
                Sync(Change::Selection);
                m_syncing = false;
            }
        });
        SyncAll();
    }

  protected:
    void Sync(Change what) override {
        auto* t = static_cast<CTabCtrl*>(Model());
        if (what == Change::Items) {
            QSignalBlocker block(m_bar);
            // Removing the first tab until none are left empties the bar before it is refilled
            // from the model.
            while (m_bar->count() > 0)
                m_bar->removeTab(0);
            for (int i = 0; i < t->GetItemCount(); ++i)
                m_bar->addTab(Q(t->GetItemText(i)));
        }
        if (what == Change::Items || what == Change::Selection) {
            QSignalBlocker block(m_bar);
            m_bar->setCurrentIndex(t->GetCurSel());
            return;
        }
        Binding::Sync(what);
    }

  private:
    QTabBar* m_bar;
};

// A dialog or page: its caption, and its end for the modal window.
class DialogBinding : public Binding {
  public:
    // No SyncAll runs here. The caption applies only once m_ownCaption is set after construction,
    // and the modal window sets its own title.
    DialogBinding(CWnd& w, QWidget* widget) : Binding(w, widget) {}
    std::function<void()> onEnd;

  protected:
    void Sync(Change what) override {
        // Only the outermost rendering owns the window title. Pages rendered inside a sheet leave
        // it alone.
        if (what == Change::Caption) {
            if (m_ownCaption)
                Widget()->window()->setWindowTitle(Q(Model()->GetWindowText()));
            return;
        }
        // Destruction, or hiding a dialog that is ending, runs onEnd, which the modal window
        // points at CheckEnded. Changes other than Enabled and Color are then ignored.
        if ((what == Change::Visible || what == Change::Destroyed) && onEnd) {
            auto* d = dynamic_cast<CDialog*>(Model());
            if (what == Change::Destroyed || (d && d->IsEnding()))
                onEnd();
            return;
        }
        if (what == Change::Enabled || what == Change::Color)
            Binding::Sync(what);
    }

  public:
    // Set by Render and RenderSheet on the outermost dialog widget only.
    bool m_ownCaption = false;
};

// A control the program draws: its face is painted through a canvas at the widget's size
// whenever Qt paints it; an invalidated model repaints it.
class CanvasView : public QFrame {
  public:
    CanvasView(CCanvasCtrl& canvas, QWidget* parent)
        : QFrame(parent), m_canvas(canvas), m_alive(canvas.AliveToken()) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        if (m_alive.expired())
            return;
        const QRect inner = contentsRect();
        QPainter painter(this);
        painter.setClipRect(inner);
        // The canvas draws from (0,0) of the area inside the frame. The clip and translation keep
        // its drawing off the sunken border.
        painter.translate(inner.topLeft());
        CQtDC dc(painter);
        m_canvas.Paint(dc, CRect(0, 0, inner.width(), inner.height()));
    }

  private:
    CCanvasCtrl& m_canvas;
    std::weak_ptr<bool> m_alive;
};

class CanvasBinding : public Binding {
  public:
    CanvasBinding(CWnd& w, QWidget* view) : Binding(w, view) { SyncAll(); }

  protected:
    void Sync(Change what) override {
        // Paint and Text only schedule a repaint. Qt runs paintEvent later, and that is where the
        // canvas draws.
        if (what == Change::Paint || what == Change::Text)
            Widget()->update();
        else
            Binding::Sync(what);
    }
};

// A click anywhere in a check box's or radio's rectangle presses it, as on Windows (Qt takes only
// clicks on the mark and the text).
template <class Base> class WholeRectButton : public Base {
  public:
    using Base::Base;

  protected:
    // The whole widget rectangle is the hit area.
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

QWidget* MakeControl(CWnd& c, QWidget* parent) {
    QWidget* w = nullptr;
    switch (c.Kind()) {
    case ControlKind::Static: {
        // A static that is a canvas control gets a drawn view instead of a label.
        if (auto* canvas = dynamic_cast<CCanvasCtrl*>(&c)) {
            w = new CanvasView(*canvas, parent);
            new CanvasBinding(c, w);
            break;
        }
        auto* label = new QLabel(parent);
        new StaticBinding(c, label);
        w = label;
        break;
    }
    case ControlKind::Picture:
        w = MakePictureControl(static_cast<CStatic&>(c), parent);
        break;
    case ControlKind::GroupBox: {
        auto* box = new QGroupBox(parent);
        new GroupBinding(c, box);
        w = box;
        break;
    }
    case ControlKind::Button:
    case ControlKind::CheckBox:
    case ControlKind::Radio: {
        QAbstractButton* b;
        // Push buttons, and push-like check boxes and radios, become QPushButtons. Only the
        // push-like ones are checkable.
        if (c.Kind() == ControlKind::Button || (c.GetStyle() & StylePushLike)) {
            b = new QPushButton(parent);
            b->setCheckable(c.Kind() != ControlKind::Button);
        } else if (c.Kind() == ControlKind::CheckBox) {
            b = new WholeRectButton<QCheckBox>(parent);
        } else {
            b = new WholeRectButton<QRadioButton>(parent);
        }
        new ButtonBinding(c, b);
        w = b;
        break;
    }
    case ControlKind::Edit: {
        auto* e = new QLineEdit(parent);
        new EditBinding(static_cast<CEdit&>(c), e);
        w = e;
        break;
    }
    case ControlKind::Combo: {
        auto* combo = new QComboBox(parent);
        new ComboBinding(static_cast<CComboBox&>(c), combo);
        w = combo;
        break;
    }
    case ControlKind::List: {
        auto* list = new QListWidget(parent);
        new ListBinding(static_cast<CListBox&>(c), list);
        w = list;
        break;
    }
    case ControlKind::Grid:
        w = MakeGridView(static_cast<CGridCtrl&>(c), parent);
        break;
    case ControlKind::TabControl: {
        auto* bar = new QTabBar(parent);
        bar->setExpanding(false);
        // A tab control whose model is not a CTabCtrl gets a bar with no binding.
        if (auto* tabs = dynamic_cast<CTabCtrl*>(&c))
            new TabControlBinding(*tabs, bar);
        w = bar;
        break;
    }
    default:
        // Other kinds get an empty placeholder with no binding.
        w = new QWidget(parent);
        break;
    }
    // The object name carries the control id; id 1001 gives "ctl1001".
    w->setObjectName(QString("ctl%1").arg(c.GetDlgCtrlID()));
    return w;
}

// True when any control has a non-empty rectangle. A dialog whose controls all lack one gets the
// automatic layout instead.
bool HasRects(const CWnd& dialog) {
    for (CWnd* c : ControlsInOrder(dialog)) {
        if (!c->GetRect().IsEmpty())
            return true;
    }
    return false;
}

// Controls at their dialog-unit places; group boxes first, so what they frame lies above them.
void PlaceByRects(CWnd& parentModel, QWidget* parent, const DialogUnits& du) {
    for (CWnd* c : parentModel.Children()) {
        // Child dialogs are not controls and are skipped.
        if (c->Kind() == ControlKind::Dialog)
            continue;
        QWidget* w = MakeControl(*c, parent);
        QRect rect = du.ToPixels(c->GetRect());
        // A combo's template height includes its drop-down list; the closed box is one line.
        if (c->Kind() == ControlKind::Combo)
            rect.setHeight(std::min(rect.height(), w->sizeHint().height()));
        w->setGeometry(rect);
        // A label laid over the edge of a control placed before it (a grid's border, say) paints
        // its own background, as Windows statics do, so no line runs through its text.
        if (c->Kind() == ControlKind::Static) {
            // Only controls created earlier exist as siblings, so only those can trigger this.
            // Group boxes and other labels never do.
            for (QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (other != w && !qobject_cast<QGroupBox*>(other) && !qobject_cast<QLabel*>(other) &&
                    other->geometry().intersects(rect)) {
                    w->setAutoFillBackground(true);
                    w->raise();
                    break;
                }
            }
        }
        if (c->Kind() == ControlKind::GroupBox) {
            // The frame is lowered first. Its controls are then created on the same parent after
            // it, so they lie above the frame and use the same co-ordinates.
            w->lower();
            PlaceByRects(*c, parent, du); // its controls carry dialog co-ordinates too
        }
    }
}

// Controls in declaration order; a static followed by an edit or combo shares its row.
void LayOut(CWnd& parentModel, QWidget* parent, QBoxLayout* layout) {
    // The fallback for dialogs whose controls have no rectangles.
    const std::vector<CWnd*>& children = parentModel.Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        CWnd* c = children[i];
        if (c->Kind() == ControlKind::Dialog)
            continue;
        QWidget* w = MakeControl(*c, parent);
        if (c->Kind() == ControlKind::GroupBox) {
            // A group box gets its own vertical layout, filled recursively with its children.
            auto* inner = new QVBoxLayout(w);
            LayOut(*c, w, inner);
            layout->addWidget(w);
            continue;
        }
        // For example, static, edit, button gives one row holding the static and the stretching
        // edit, then the button alone. The ++i below consumes the edit.
        bool pairs =
            c->Kind() == ControlKind::Static && i + 1 < children.size() &&
            (children[i + 1]->Kind() == ControlKind::Edit || children[i + 1]->Kind() == ControlKind::Combo);
        if (pairs) {
            auto* row = new QHBoxLayout;
            row->addWidget(w);
            row->addWidget(MakeControl(*children[++i], parent), 1);
            layout->addLayout(row);
        } else {
            layout->addWidget(w);
        }
    }
    // The trailing stretch keeps the controls packed at the top.
    layout->addStretch(1);
}

} // namespace

QWidget* RenderDialog(CDialog& dialog, QWidget* parent) {
    auto* widget = new QWidget(parent);
    // The template's font sets the dialog-unit scale used for every rectangle below.
    widget->setFont(DialogFont(dialog.GetFontFace(), dialog.GetFontPoints()));
    new DialogBinding(dialog, widget);
    DialogUnits du = UnitsOf(widget->font());
    if (HasRects(dialog)) {
        PlaceByRects(dialog, widget, du);
        // A dialog with a size is fixed to it. Without one, it grows to its controls plus an 8 px
        // margin: children reaching (300, 200) give at least 308×208.
        QRect size = du.ToPixels(dialog.GetRect());
        if (!size.isEmpty())
            widget->setFixedSize(size.size());
        else
            widget->setMinimumSize(widget->childrenRect().bottomRight().x() + 8,
                                   widget->childrenRect().bottomRight().y() + 8);
    } else {
        auto* layout = new QVBoxLayout(widget);
        LayOut(dialog, widget, layout);
    }
    return widget;
}

// ---- Property sheets

namespace {

class SheetBinding : public DialogBinding {
  public:
    SheetBinding(CPropertySheet& sheet, QWidget* widget, QTabBar* tabs, QStackedWidget* stack)
        : DialogBinding(sheet, widget), m_sheet(sheet), m_tabs(tabs), m_stack(stack) {
        tabs->setFocusPolicy(Qt::StrongFocus);
        // A clicked tab asks the model to select the page. The bar's own current-tab changes are
        // not watched.
        QObject::connect(tabs, &QTabBar::tabBarClicked, this, [this](int index) {
            if (m_syncing || !Model())
                return;
            user::SelectPage(m_sheet, index);
            if (Model())
                OnModelChanged(m_sheet, Change::Pages); // a refused switch keeps the old tab
        });
        SyncPages();
    }

  protected:
    void Sync(Change what) override {
        if (what == Change::Pages)
            SyncPages();
        else
            DialogBinding::Sync(what);
    }

  private:
    void SyncPages() {
        QSignalBlocker block(m_tabs);
        // Tabs are reused by index. Extra tabs are removed from the end, texts are updated in
        // place, and missing tabs are appended.
        while (m_tabs->count() > m_sheet.GetPageCount())
            m_tabs->removeTab(m_tabs->count() - 1);
        for (int i = 0; i < m_sheet.GetPageCount(); ++i) {
            QString caption = Q(m_sheet.GetPage(i)->GetCaption());
            if (i < m_tabs->count())
                m_tabs->setTabText(i, caption);
            else
                m_tabs->addTab(caption);
        }
        // Widgets of pages that no longer exist go; created pages get theirs.
        for (int i = m_stack->count() - 1; i >= 0; --i) {
            // The stack is walked backwards so that removing a widget keeps the lower indexes
            // valid.
            QWidget* w = m_stack->widget(i);
            Binding* b = Binding::Of(w);
            CWnd* page = b ? b->Model() : nullptr;
            // A page widget goes when its binding or model is gone, when the page is no longer
            // created, or when the sheet no longer lists it.
            if (!page || !page->IsCreated() || m_sheet.GetPageIndex(dynamic_cast<CPropertyPage*>(page)) < 0) {
                m_stack->removeWidget(w);
                w->deleteLater();
            }
        }
        for (int i = 0; i < m_sheet.GetPageCount(); ++i) {
            CPropertyPage* page = m_sheet.GetPage(i);
            // Only created pages without a widget are rendered, as children of the stack.
            if (page->IsCreated() && !Binding::WidgetOf(*page))
                m_stack->addWidget(RenderDialog(*page, m_stack));
        }
        // With no active page, the shown widget and the current tab stay as they are.
        if (CPropertyPage* active = m_sheet.GetActivePage()) {
            if (QWidget* w = Binding::WidgetOf(*active))
                m_stack->setCurrentWidget(w);
            m_tabs->setCurrentIndex(m_sheet.GetActiveIndex());
        }
    }

    CPropertySheet& m_sheet;
    QTabBar* m_tabs;
    QStackedWidget* m_stack;
};

// The tab bar stands for the sheet's tabs control in the model, so focus moves there on a click.
class TabsBinding : public Binding {
  public:
    TabsBinding(CWnd& w, QTabBar* bar) : Binding(w, bar) {}
};

} // namespace

QWidget* RenderSheet(CPropertySheet& sheet, QWidget* parent) {
    auto* widget = new QWidget(parent);
    // A sheet with no face given uses "MS UI Gothic" at its point size.
    widget->setFont(DialogFont(sheet.GetFontFace().empty() ? "MS UI Gothic" : sheet.GetFontFace(),
                               sheet.GetFontPoints()));
    auto* layout = new QVBoxLayout(widget);
    auto* tabs = new QTabBar(widget);
    tabs->setExpanding(false);
    tabs->setUsesScrollButtons(true);
    tabs->setShape(QTabBar::RoundedNorth);
    auto* stack = new QStackedWidget(widget);
    stack->setFrameStyle(QFrame::StyledPanel);
    layout->addWidget(tabs);
    layout->addWidget(stack, 1);
    // The bar is bound only when the sheet's model has a tabs control.
    if (CWnd* tabsModel = sheet.GetDlgItem(ID_SHEET_TABS))
        new TabsBinding(*tabsModel, tabs);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // Only the buttons the sheet has are added, in this order and right-aligned by the stretch.
    // Each is at least 88 px wide.
    for (int id : {IDOK, IDCANCEL, ID_APPLY_NOW, IDHELP}) {
        if (CWnd* b = sheet.GetDlgItem(id)) {
            QWidget* w = MakeControl(*b, widget);
            w->setMinimumWidth(88);
            buttons->addWidget(w);
        }
    }
    layout->addLayout(buttons);
    // Every page of the sheet is as large as its largest template.
    DialogUnits du = UnitsOf(widget->font());
    QSize largest;
    // Each page template widens the minimum where it is larger. Pages of 200×100 and 180×140
    // dialog units together ask for the pixels of 200×140.
    for (int i = 0; i < sheet.GetPageCount(); ++i) {
        const DialogTemplate* t = sheet.GetPage(i)->GetTemplate();
        if (t)
            largest = largest.expandedTo(du.ToPixels(t->size).size());
    }
    if (!largest.isEmpty())
        stack->setMinimumSize(largest);
    auto* binding = new SheetBinding(sheet, widget, tabs, stack);
    // Set after construction, so only changes from now on set the window title.
    binding->m_ownCaption = true;
    return widget;
}

QWidget* Render(CDialog& dialog, QWidget* parent) {
    // A property sheet gets a tab bar and a page stack instead of a single dialog rendering.
    if (auto* sheet = dynamic_cast<CPropertySheet*>(&dialog))
        return RenderSheet(*sheet, parent);
    QWidget* w = RenderDialog(dialog, parent);
    // The widget's own binding is its DialogBinding, so Of finds it before any parent's binding.
    if (auto* b = dynamic_cast<DialogBinding*>(Binding::Of(w)))
        b->m_ownCaption = true;
    return w;
}

// ---- The modal window

ModalHost::ModalHost(CDialog& dialog, QWidget* parent)
    : QDialog(parent), m_dialog(dialog), m_alive(dialog.AliveToken()) {
    setWindowTitle(Q(dialog.GetWindowText()));
    // The host uses the application font. The rendered content carries its own dialog font.
    setFont(ApplicationFont());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    QWidget* content = Render(dialog, this);
    layout->addWidget(content);
    // SetFixedSize makes the window exactly its content's size.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The model's ending or destruction then closes this window through CheckEnded.
    if (auto* b = dynamic_cast<DialogBinding*>(Binding::Of(content)))
        b->onEnd = [this] { CheckEnded(); };
}

ModalHost::~ModalHost() = default;

void ModalHost::CheckEnded() {
    // m_closing makes sure done() runs only once, whichever path reports the end first.
    if (m_closing)
        return;
    // The window closes when the model is gone, is ending, or is no longer created. A destroyed
    // model answers IDCANCEL; otherwise the answer is the model's modal result.
    if (m_alive.expired() || m_dialog.IsEnding() || !m_dialog.IsCreated()) {
        m_closing = true;
        QDialog::done(m_alive.expired() ? IDCANCEL : m_dialog.GetModalResult());
    }
}

void ModalHost::keyPressEvent(QKeyEvent* event) {
    // Once the model is gone, keys are swallowed.
    if (m_alive.expired())
        return;
    // Enter, Escape and F1 go to the model instead of QDialog's own accept and reject. Afterwards
    // CheckEnded sees whether the model ended the dialog.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        user::PressEnter(m_dialog);
        break;
    case Qt::Key_Escape:
        user::PressEscape(m_dialog);
        break;
    case Qt::Key_F1:
        user::HelpKey(m_dialog);
        break;
    default:
        QDialog::keyPressEvent(event);
        return;
    }
    CheckEnded();
}

void ModalHost::closeEvent(QCloseEvent* event) {
    // After done() or the model's end, the window is allowed to close.
    if (m_closing || m_alive.expired()) {
        event->accept();
        return;
    }
    event->ignore(); // the model decides (it may ask first)
    user::CloseBox(m_dialog);
    CheckEnded();
}

void ModalHost::reject() {
    // Any rejection not caused by the end goes to the model's close box, and the model decides.
    if (m_closing || m_alive.expired()) {
        QDialog::reject();
        return;
    }
    user::CloseBox(m_dialog);
    CheckEnded();
}

void ModalHost::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Once shown, the widget of the model's focused control takes Qt focus.
    if (CWnd* f = CWnd::GetFocus()) {
        if (QWidget* w = Binding::WidgetOf(*f))
            w->setFocus(Qt::OtherFocusReason);
    }
}

void RunModalOnScreen(CDialog& dialog) {
    InstallFocusTracking();
    // Posted messages run first. If one of them ends the dialog, no window opens.
    PumpMessages();
    if (dialog.IsEnding())
        return;
    ModalHost host(dialog, QApplication::activeWindow());
    // exec runs a nested event loop. The wake set by ConnectMessageQueueToQt keeps posted messages
    // running inside it.
    host.exec();
}

void InstallFocusTracking() {
    static bool installed = false;
    // Without an application object nothing is installed, and a later call tries again.
    if (installed || !qApp)
        return;
    installed = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
        Binding* b = now ? Binding::Of(now) : nullptr;
        CWnd* w = b ? b->Model() : nullptr;
        // Widgets without a binding are ignored, as is focus the model already has. A focus move
        // made from the model therefore does not come back to it.
        if (!w || w == CWnd::GetFocus())
            return;
        if (w->Kind() == ControlKind::Dialog)
            return; // the page itself: the focus stays where it is
        user::Focus(*w);
    });
}

} // namespace zeko
