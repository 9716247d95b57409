// The design's view on screen.
#include "gui/design_view.hpp"

#include "gui/qt_dc.hpp"
#include "shell/zeko_view.hpp"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>

namespace zeko {

// The view hands out a weak liveness token; each later use of m_view first checks it, because the
// view can be destroyed before this widget.
DesignViewWidget::DesignViewWidget(CZekoView& view, QWidget* parent)
    : QWidget(parent), m_view(view), m_alive(view.AliveToken()) {
    setObjectName("zekoview");
    setFocusPolicy(Qt::ClickFocus);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    // The scroll-size callback captures this widget; it is cleared in the destructor and on
    // Destroyed, so the view never calls into a deleted widget.
    m_view.SetObserver(this);
    m_view.m_onScrollSizes = [this](bool fitFrame) { ApplyScrollSizes(fitFrame); };
    m_view.SetScreenDpi(logicalDpiX(), logicalDpiY());
}

// If the view is already gone it must not be touched. The observer is reset only if it is still
// this widget, so a newer observer stays in place.
DesignViewWidget::~DesignViewWidget() {
    if (m_alive.expired())
        return;
    if (m_view.GetObserver() == this)
        m_view.SetObserver(nullptr);
    m_view.m_onScrollSizes = nullptr;
}

void DesignViewWidget::ApplyScrollSizes(bool fitFrame) {
    const CSize s = m_view.GetScrollSize();
    // The minimum size is the page size, so the resizable scroll area shows scroll bars when its
    // viewport is smaller.
    setMinimumSize(s.cx, s.cy);
    updateGeometry();
    update();
    if (!fitFrame)
        return;
    // The design window takes the size that shows the whole page, as far as the MDI area allows;
    // once the window has been laid out, so that its frame and toolbar are measured.
    QTimer::singleShot(0, this, [this] { FitFrame(); });
}

// The liveness check is repeated here because the view may have been destroyed between scheduling
// and running.
void DesignViewWidget::FitFrame() {
    if (m_alive.expired())
        return;
    QMdiSubWindow* sub = nullptr;
    QScrollArea* area = nullptr;
    // Walks up the parents, keeping the nearest scroll area and stopping at the MDI subwindow.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (!area)
            area = qobject_cast<QScrollArea*>(w);
        if ((sub = qobject_cast<QMdiSubWindow*>(w)))
            break;
    }
    if (!sub || !area || !sub->mdiArea() || sub->isMaximized())
        return;
    const CSize s = m_view.GetScrollSize();
    // Extra is the frame and toolbar space. For example, a 800×600 subwindow around a 760×520
    // viewport gives 40×80, so a 1000×700 page asks for 1040×780, capped by the MDI viewport.
    const QSize extra = sub->size() - area->viewport()->size();
    sub->resize((QSize(s.cx, s.cy) + extra).boundedTo(sub->mdiArea()->viewport()->size()));
}

QSize DesignViewWidget::sizeHint() const {
    if (m_alive.expired())
        return QWidget::sizeHint();
    const CSize s = m_view.GetScrollSize();
    return {s.cx, s.cy};
}

void DesignViewWidget::OnModelChanged(CWnd& wnd, Change what) {
    (void)wnd;
    if (what == Change::Destroyed) {
        m_view.SetObserver(nullptr);
        m_view.m_onScrollSizes = nullptr;
        // Resetting the token makes every later liveness check see the view as gone.
        m_alive.reset();
        return;
    }
    update();
}

void DesignViewWidget::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (m_alive.expired() || !m_view.IsCreated())
        return;
    QPainter painter(this);
    CQtDC dc(painter);
    // The view draws through the device-context adapter over the whole widget rectangle, not just
    // the exposed region.
    m_view.OnDraw(&dc, CRect(0, 0, width(), height()));
}

void DesignViewWidget::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (!m_alive.expired())
        m_view.OnSetFocus();
}

QScrollArea* MakeDesignViewArea(CZekoView& view, QWidget* parent) {
    auto* area = new QScrollArea(parent);
    area->setObjectName("zekoviewarea");
    area->setWidgetResizable(true);
    area->setBackgroundRole(QPalette::Base);
    auto* widget = new DesignViewWidget(view, area);
    area->setWidget(widget);
    return area;
}

} // namespace zeko
