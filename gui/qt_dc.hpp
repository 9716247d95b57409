// The canvas on a QPainter: the view's figures on screen, the output tool's pictures and PNG
// files. Every face a figure names is drawn in IPAGothic at the pixel height the canvas measures
// with, so drawn text matches measured text; vertical text (escapement 900) runs upward from its
// point; lines and shapes are drawn without antialiasing, as GDI draws them.
#pragma once

#include "platform/dc.hpp"

#include <QFont>
#include <QTransform>

class QPainter;

namespace zeko {

// The face of every figure text, at the canvas's character height.
QFont FigureFont(const LOGFONT& font);

class CQtDC : public CDC {
  public:
    // Draws on `painter` in its current transform (the viewport origin is added to it).
    explicit CQtDC(QPainter& painter);
    ~CQtDC() override;

  protected:
    void OnLineTo(CPoint from, CPoint to) override;
    void OnRectangle(const CRect& r) override;
    void OnEllipse(const CRect& r) override;
    void OnFillRect(const CRect& r, const LOGBRUSH& brush) override;
    void OnTextOut(CPoint at, std::string_view utf8, CSize extent) override;
    void OnViewportOrg() override;

  private:
    void UsePenAndBrush();

    QPainter& m_painter;
    QTransform m_base;
};

} // namespace zeko
