// GDI's drawing rules on Qt: a rectangle or ellipse covers its box up to but not including the
// right and bottom edges; a pen of width 0 or 1 is one device pixel; an opaque background fills
// the text box before the text is drawn.
#include "gui/qt_dc.hpp"

#include "gui/qt_convert.hpp"

#include <QColor>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QString>

#include <algorithm>

namespace zeko {

namespace {

constexpr int kMaxTextPixels = 2000;

QPen ToQPen(const LOGPEN& log) {
    if (log.lopnStyle == PS_NULL)
        return QPen(Qt::NoPen);
    QPen pen(ColorOf(log.lopnColor));
    if (log.lopnWidth <= 1) {
        pen.setWidth(0);
        pen.setCosmetic(true);
    } else {
        pen.setWidth(log.lopnWidth);
    }
    switch (log.lopnStyle) {
    case PS_DASH:
        pen.setStyle(Qt::DashLine);
        break;
    case PS_DOT:
        pen.setStyle(Qt::DotLine);
        break;
    case PS_DASHDOT:
        pen.setStyle(Qt::DashDotLine);
        break;
    case PS_DASHDOTDOT:
        pen.setStyle(Qt::DashDotDotLine);
        break;
    default:
        pen.setStyle(Qt::SolidLine);
        break;
    }
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// The box GDI fills for (l, t, r, b): r and b excluded, whatever order the corners came in.
QRect InnerBox(const CRect& r) {
    const int l = std::min(r.left, r.right), rr = std::max(r.left, r.right);
    const int t = std::min(r.top, r.bottom), b = std::max(r.top, r.bottom);
    return QRect(l, t, std::max(rr - l - 1, 0), std::max(b - t - 1, 0));
}

} // namespace

QFont FigureFont(const LOGFONT& log) {
    QFont font(QStringLiteral("IPAGothic"));
    // A height from a damaged picture must not make Qt rasterise glyphs the size of a wall; no
    // figure comes near the cap.
    font.setPixelSize(std::clamp(FontCharHeight(log), 1, kMaxTextPixels));
    font.setWeight(log.lfWeight >= 600 ? QFont::Bold : QFont::Normal);
    font.setItalic(log.lfItalic != 0);
    font.setUnderline(log.lfUnderline != 0);
    font.setStrikeOut(log.lfStrikeOut != 0);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

CQtDC::CQtDC(QPainter& painter) : m_painter(painter), m_base(painter.worldTransform()) {
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
}

CQtDC::~CQtDC() {
    m_painter.restore();
}

void CQtDC::OnViewportOrg() {
    const CPoint org = GetViewportOrg();
    m_painter.setWorldTransform(QTransform::fromTranslate(org.x, org.y) * m_base);
}

void CQtDC::UsePenAndBrush() {
    m_painter.setPen(ToQPen(CurrentPen()->Log()));
    const LOGBRUSH& b = CurrentBrush()->Log();
    if (b.lbStyle == BS_NULL)
        m_painter.setBrush(Qt::NoBrush);
    else
        m_painter.setBrush(ColorOf(b.lbColor));
}

void CQtDC::OnLineTo(CPoint from, CPoint to) {
    m_painter.setPen(ToQPen(CurrentPen()->Log()));
    m_painter.drawLine(from.x, from.y, to.x, to.y);
}

void CQtDC::OnRectangle(const CRect& r) {
    UsePenAndBrush();
    m_painter.drawRect(InnerBox(r));
}

void CQtDC::OnEllipse(const CRect& r) {
    UsePenAndBrush();
    m_painter.drawEllipse(InnerBox(r));
}

void CQtDC::OnFillRect(const CRect& r, const LOGBRUSH& brush) {
    if (brush.lbStyle == BS_NULL)
        return;
    m_painter.fillRect(QRect(r.left, r.top, r.Width(), r.Height()), ColorOf(brush.lbColor));
}

void CQtDC::OnTextOut(CPoint at, std::string_view utf8, CSize extent) {
    const LOGFONT& log = CurrentFont()->Log();
    m_painter.save();
    m_painter.translate(at.x, at.y);
    if (log.lfEscapement != 0)
        m_painter.rotate(-log.lfEscapement / 10.0);
    if (GetBkMode() == OPAQUE && extent.cx > 0)
        m_painter.fillRect(QRect(0, 0, extent.cx, extent.cy), ColorOf(GetBkColor()));
    const QFont font = FigureFont(log);
    m_painter.setFont(font);
    m_painter.setPen(ColorOf(GetTextColor()));
    // The character height is ascent plus descent; the base line sits at the ascent's share.
    const QFontMetricsF fm(font);
    const double total = fm.ascent() + fm.descent();
    const double baseline = total > 0 ? extent.cy * fm.ascent() / total : extent.cy;
    const QString text = Q(utf8);
    // Scaled to the measured width, so text ends where the figures expect it to end.
    const double natural = fm.horizontalAdvance(text);
    if (natural > 0 && extent.cx > 0)
        m_painter.scale(extent.cx / natural, 1.0);
    m_painter.drawText(QPointF(0, baseline), text);
    m_painter.restore();
}

} // namespace zeko
