// The design's view on screen.
#include "gui/design_view.hpp"

#include "gui/qt_dc.hpp"
#include "shell/zeko_view.hpp"

#include <QPainter>
#include <QScrollArea>

namespace zeko {

DesignViewWidget::DesignViewWidget(CZekoView& view, QWidget* parent)
    : QWidget(parent), m_view(view), m_alive(view.AliveToken()) {
    setObjectName("zekoview");
    setFocusPolicy(Qt::ClickFocus);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    m_view.SetObserver(this);
    m_view.m_onScrollSizes = [this](bool) { ApplyScrollSizes(); };
    m_view.SetScreenDpi(logicalDpiX(), logicalDpiY());
}

DesignViewWidget::~DesignViewWidget() {
    if (m_alive.expired())
        return;
    if (m_view.GetObserver() == this)
        m_view.SetObserver(nullptr);
    m_view.m_onScrollSizes = nullptr;
}

void DesignViewWidget::ApplyScrollSizes() {
    const CSize s = m_view.GetScrollSize();
    setMinimumSize(s.cx, s.cy);
    updateGeometry();
    update();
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
