// The main view of a design on screen: a widget inside a scroll area that paints the view's
// figure through the Qt canvas, takes its size from the view's scroll sizes at the screen's dots
// per inch, repaints when the view asks for it and tells the view when it gains the focus.
#pragma once

#include <QWidget>
#include <memory>

#include "platform/window.hpp"

class QScrollArea;

namespace zeko {

class CZekoView;

class DesignViewWidget : public QWidget, public WindowObserver {
    Q_OBJECT
  public:
    DesignViewWidget(CZekoView& view, QWidget* parent);
    ~DesignViewWidget() override;

    void OnModelChanged(CWnd& wnd, Change what) override;
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    void ApplyScrollSizes(bool fitFrame);
    void FitFrame();

    CZekoView& m_view;
    std::weak_ptr<bool> m_alive;
};

// The view's widget in its scroll area, ready to be put into the design window.
QScrollArea* MakeDesignViewArea(CZekoView& view, QWidget* parent);

} // namespace zeko
