// Result windows on screen.
#include "gui/result_window.hpp"

#include "calc/common/result_frame.hpp"
#include "gui/fonts.hpp"
#include "gui/main_window.hpp"
#include "gui/qt_convert.hpp"
#include "gui/renderer.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace zeko {

namespace {

// Pixels in one horizontal scroll unit; Scrolled rounds the bar's pixel value to these units, so
// 27 px becomes (27 + 9) / 18 = 2 units.
constexpr int kHScrollStep = 18; // pixels of a horizontal scroll unit, as the windows scroll

// Keeps the host window and its frame in step.
class FrameBinding : public QObject, public WindowObserver, public IFrameSite {
  public:
    // The binding is a child of the host, so deleting the host deletes it. It builds the scroll
    // area with stretch above a layout for the dialog bar, then registers as the frame's observer
    // and site. Only then does it render the children, sync the window and run a first command UI
    // update.
    FrameBinding(CZekoFrameWnd& frame, QMainWindow* host)
        : QObject(host), m_frame(frame), m_alive(frame.AliveToken()), m_host(host) {
        auto* central = new QWidget(host);
        auto* layout = new QVBoxLayout(central);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        m_scroll = new QScrollArea(central);
        // The hosted dialog keeps its own size, so the bars show whenever it is larger than the
        // viewport.
        m_scroll->setWidgetResizable(false);
        m_scroll->setFrameShape(QFrame::NoFrame);
        layout->addWidget(m_scroll, 1);
        m_barArea = new QVBoxLayout;
        layout->addLayout(m_barArea);
        host->setCentralWidget(central);
        // Vertical values are converted to lines of the frame font's height; horizontal values use
        // kHScrollStep.
        connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this,
                [this](int v) { Scrolled(WM_VSCROLL, v, GetFrameMetrics().fontHeight); });
        connect(m_scroll->horizontalScrollBar(), &QScrollBar::valueChanged, this,
                [this](int v) { Scrolled(WM_HSCROLL, v, kHScrollStep); });
        host->installEventFilter(this);
        // Polls the model's command UI every 150 ms for as long as the frame is alive.
        m_idle = new QTimer(this);
        m_idle->setInterval(150);
        connect(m_idle, &QTimer::timeout, this, [this] {
            if (Frame())
                Frame()->OnIdleUpdateCmdUI();
        });
        m_idle->start();
        frame.SetObserver(this);
        frame.SetSite(this);
        RebuildChildren();
        Sync();
        frame.OnIdleUpdateCmdUI();
    }
    // Unhooks from the frame so it never calls a deleted binding.
    ~FrameBinding() override { Detach(); }

    // Returns null once the frame's token has expired or Detach has reset it; every use of the
    // model goes through this.
    CZekoFrameWnd* Frame() const { return m_alive.expired() ? nullptr : &m_frame; }

    // Only changes to this binding's own frame are handled.
    void OnModelChanged(CWnd& wnd, Change what) override {
        if (&wnd != &m_frame)
            return;
        switch (what) {
        case Change::Children:
            RebuildChildren();
            break;
        case Change::Text:
        case Change::Caption:
        case Change::Visible:
            Sync();
            break;
        case Change::Destroyed:
            // Detaches before scheduling the host's deletion, which also deletes this binding as
            // its child.
            Detach();
            m_host->hide();
            m_host->deleteLater();
            break;
        default:
            break;
        }
    }

    void FrameResized(CScrollFrameWnd& frame) override {
        // The flag stops the Resize event raised by this resize from being reported back to the
        // model as the person's own resize.
        if (m_syncing)
            return;
        m_syncing = true;
        m_host->resize(frame.Width(), frame.Height());
        m_syncing = false;
    }

    void FrameToFront(CScrollFrameWnd&) override {
        // Runs Sync before showing a hidden window, so the title and the first centring are set.
        if (!m_host->isVisible())
            Sync();
        m_host->show();
        m_host->raise();
        m_host->activateWindow();
    }

    void FrameChildRemade(CScrollFrameWnd& frame) override {
        // The dialog shown may be the same object made anew, whose controls are others now:
        // it is drawn again from what it is.
        DropContent();
        RebuildChildren();
        FrameScrolled(frame);
    }

    void FrameScrolled(CScrollFrameWnd& frame) override {
        // While the flag is set, the valueChanged signals fired by setValue reach Scrolled and are
        // dropped rather than sent back to the model.
        if (m_syncing || !m_content)
            return;
        m_syncing = true;
        const ScrollBarState& v = frame.ScrollBar(SB_VERT);
        const ScrollBarState& h = frame.ScrollBar(SB_HORZ);
        m_scroll->setVerticalScrollBarPolicy(v.shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        m_scroll->setHorizontalScrollBarPolicy(h.shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        if (Binding* b = Binding::Of(m_content)) {
            if (CWnd* dialog = b->Model()) {
                const CScrollFrameWnd::Offset o = frame.ChildOffset(*dialog);
                // The child offset is the dialog's negative position, so an offset of y = -40 puts
                // the vertical bar at 40.
                m_scroll->verticalScrollBar()->setValue(-o.y);
                m_scroll->horizontalScrollBar()->setValue(-o.x);
            }
        }
        m_syncing = false;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        CZekoFrameWnd* frame = Frame();
        // Events of other objects, or of a dead or uncreated frame, pass through untouched.
        if (watched != m_host || frame == nullptr || !frame->IsCreated())
            return QObject::eventFilter(watched, event);
        switch (event->type()) {
        case QEvent::Close:
            // The close box asks the model, which destroys the window (and this host with it).
            event->ignore();
            // The close is deferred to the next event loop turn, so the model can destroy the host
            // outside the host's own event handling. The lambda checks the frame again, because it
            // may be gone by then.
            QTimer::singleShot(0, this, [this] {
                if (CZekoFrameWnd* f = Frame(); f && f->IsCreated())
                    user::CloseBox(*f);
            });
            return true;
        case QEvent::Resize:
            if (!m_syncing) {
                const QSize s = m_host->size();
                const int type = m_host->isMaximized()
                                     ? SIZE_MAXIMIZED
                                     : (m_host->isMinimized() ? SIZE_MINIMIZED : SIZE_RESTORED);
                // Tells the model only when its size or size type differs, which avoids a
                // redundant Resized call.
                if (s.width() != frame->Width() || s.height() != frame->Height() ||
                    type != frame->SizeType()) {
                    m_syncing = true;
                    frame->Resized(type, s.width(), s.height());
                    m_syncing = false;
                    // If the model kept a different size, the host is resized to it on a later
                    // turn rather than inside its own resize event.
                    if (Frame() && (frame->Width() != s.width() || frame->Height() != s.height()))
                        QTimer::singleShot(0, this, [this] {
                            if (CZekoFrameWnd* f = Frame())
                                FrameResized(*f);
                        });
                    // A new size may show or hide bars and change the offset, so both are mirrored
                    // again.
                    if (Frame())
                        FrameScrolled(*frame);
                }
            }
            break;
        case QEvent::ActivationChange:
            // Only gaining activation is reported; losing it sends nothing.
            if (m_host->isActiveWindow())
                frame->SendMessage(WM_SETFOCUS, 0, 0);
            break;
        case QEvent::KeyPress:
            // Returning true consumes the key, so no other handler sees it.
            if (PassReturn(*static_cast<QKeyEvent*>(event)))
                return true;
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    // A Return that no control took (a grid keeps its own) goes to the hosted dialog, as the modal
    // window passes it on, when that dialog turns Return into Tab: from an edit, a list or a
    // focused push button, which it does not press. Other hosted dialogs get no Return.
    bool PassReturn(const QKeyEvent& key) {
        if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter)
            return false;
        Binding* b = m_content ? Binding::Of(m_content) : nullptr;
        auto* dialog = dynamic_cast<CDialog*>(b ? b->Model() : nullptr);
        CWnd* focus = CWnd::GetFocus();
        if (!dialog || !dialog->GetReturnMovesFocus() || !focus || focus->Kind() == ControlKind::Grid)
            return false;
        CWnd* w = focus;
        // Walks up the parents so that only focus inside the hosted dialog counts; focus in the
        // dialog bar fails this test.
        while (w && w != dialog)
            w = w->GetParent();
        if (!w)
            return false;
        user::PressEnter(*dialog);
        return true;
    }

    void Detach() {
        // The observer and site are cleared only if they still point here, so a binding registered
        // since then is left alone. A second call finds Frame() null and only stops the timer
        // again.
        if (CZekoFrameWnd* f = Frame()) {
            if (f->GetObserver() == this)
                f->SetObserver(nullptr);
            if (f->GetSite() == this)
                f->SetSite(nullptr);
        }
        m_alive.reset();
        if (m_idle)
            m_idle->stop();
    }

    void Sync() {
        CZekoFrameWnd* frame = Frame();
        if (!frame)
            return;
        m_host->setWindowTitle(Q(frame->GetWindowText()));
        // Shows the window only when the model is shown and created and the host is hidden; a
        // hidden model hides a visible host.
        if (frame->IsShown() && frame->IsCreated() && !m_host->isVisible()) {
            FrameResized(*frame);
            if (!m_placed) {
                m_placed = true;
                // Centred on the desktop, by its own size.
                if (QScreen* screen = QGuiApplication::primaryScreen()) {
                    const QRect area = screen->availableGeometry();
                    // With an area centred at (960, 540), a 400×300 frame is placed with its
                    // top-left corner at (760, 390).
                    m_host->move(area.center() - QPoint(frame->Width() / 2, frame->Height() / 2));
                }
            }
            m_host->show();
        } else if (!frame->IsShown() && m_host->isVisible()) {
            m_host->hide();
        }
    }

    // The dialog bar under the dialog; the hosted dialog in the scroll area.
    void RebuildChildren() {
        CZekoFrameWnd* frame = Frame();
        if (!frame)
            return;
        CDialogBar* bar = nullptr;
        CDialog* hosted = nullptr;
        // If there are several children of a kind, the last dialog bar and the last created dialog
        // win.
        for (CWnd* child : frame->Children()) {
            if (auto* b = dynamic_cast<CDialogBar*>(child))
                bar = b;
            else if (auto* d = dynamic_cast<CDialog*>(child); d && d->IsCreated())
                hosted = d;
        }
        // The bar is rendered once and never rebuilt; QPointer clears m_bar if its widget is
        // deleted.
        if (bar && !m_bar) {
            m_bar = RenderDialog(*bar, m_host->centralWidget());
            m_barArea->addWidget(m_bar);
        }
        CWnd* shown = nullptr;
        if (m_content) {
            if (Binding* b = Binding::Of(m_content))
                shown = b->Model();
        }
        // The same model is already on screen, so the existing widget is kept.
        if (hosted == shown && m_content)
            return;
        DropContent();
        if (hosted) {
            // The dialog is rendered without a parent, because setWidget reparents it into the
            // scroll area.
            m_content = RenderDialog(*hosted, nullptr);
            m_scroll->setWidget(m_content);
            m_content->show();
        }
    }

    void DropContent() {
        if (!m_content)
            return;
        // takeWidget hands ownership back; deleteLater lets the widget outlive any event it is
        // still handling.
        if (QWidget* old = m_scroll->takeWidget())
            old->deleteLater();
        m_content = nullptr;
    }

    void Scrolled(UINT msg, int pixels, int unit) {
        CZekoFrameWnd* frame = Frame();
        // A unit of zero or less would divide by zero, so such scrolls are ignored.
        if (m_syncing || !frame || unit <= 0)
            return;
        // Rounds to the nearest unit: 50 px at a 16 px unit gives (50 + 8) / 16 = 3. The unit
        // count is sent as the thumb position in the high word.
        const int units = (pixels + unit / 2) / unit;
        frame->SendMessage(msg, MAKEWPARAM(SB_THUMBTRACK, static_cast<unsigned>(units)), 0);
    }

    CZekoFrameWnd& m_frame;
    std::weak_ptr<bool> m_alive;
    QMainWindow* m_host;
    QScrollArea* m_scroll = nullptr;
    QVBoxLayout* m_barArea = nullptr;
    QPointer<QWidget> m_bar;
    QPointer<QWidget> m_content;
    QTimer* m_idle = nullptr;
    bool m_syncing = false;
    bool m_placed = false;
};

// Derives the frame metrics from the dialog font: dialog units, line height and the style's scroll
// bar thickness.
void MeasureFrames() {
    const QFont font = DialogFont("ＭＳ Ｐゴシック", 9);
    const DialogUnits du = UnitsOf(font);
    FrameMetrics m;
    m.dialogUnitX = du.x;
    m.dialogUnitY = du.y;
    m.fontHeight = QFontMetrics(font).height();
    const int extent = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    m.vScrollWidth = extent;
    m.hScrollHeight = extent;
    m.captionHeight = 0; // the host sizes its client area
    SetFrameMetrics(m);
}

} // namespace

QWidget* RenderResultWindow(CZekoFrameWnd& frame, QWidget* owner) {
    auto* host = new ResultWindowHost(frame, owner);
    // Closing never deletes the host; it goes away only through the frame's Destroyed change.
    host->setAttribute(Qt::WA_DeleteOnClose, false);
    new FrameBinding(frame, host);
    return host;
}

// Metrics are measured once before any frame opens. Every opened CZekoFrameWnd gets a host window,
// and other frame kinds are ignored. The QPointer yields a null owner if the owner widget has been
// deleted.
void InstallResultWindows(QWidget* owner) {
    MeasureFrames();
    QPointer<QWidget> guard(owner);
    SetFrameOpenedHook([guard](CScrollFrameWnd& frame) {
        if (auto* result = dynamic_cast<CZekoFrameWnd*>(&frame))
            RenderResultWindow(*result, guard.data());
    });
}

} // namespace zeko
