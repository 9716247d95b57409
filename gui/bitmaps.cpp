// The bitmap registry and the picture control's widget.
#include "gui/bitmaps.hpp"

#include "gui/renderer.hpp"
#include "input/stability/arrangement_bitmaps.hpp"

#include <QFile>
#include <QFrame>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

// The drawings are compiled into this static library; their registration must be pulled in.
static void InitBuiltInBitmaps() {
    // The first call runs this initialiser and later calls only read the flag, so the resources
    // are registered at most once per process and before any ":/bitmaps" file is opened.
    static const bool done = [] {
        Q_INIT_RESOURCE(bitmaps);
        return true;
    }();
    (void)done;
}

namespace zeko {

namespace {

// Function-local statics are built on first use, so registration from other files works whatever
// their static initialisation order.
QHash<int, QByteArray>& Registry() {
    static QHash<int, QByteArray> registry;
    return registry;
}

// Named faces are kept apart from numbered ones; RegisterPageDrawings may store the same drawing
// under both an id and a name.
QHash<QByteArray, QByteArray>& NamedRegistry() {
    static QHash<QByteArray, QByteArray> registry;
    return registry;
}

// Draws the SVG into `target`, centred, at the largest size that keeps its proportions.
void Paint(QPainter& painter, const QByteArray& svg, const QRect& target) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return;
    // The view box gives the proportions, with the default size as a fallback; when both are empty
    // there is no aspect ratio to keep, so nothing is drawn.
    QSizeF natural = renderer.viewBoxF().size();
    if (natural.isEmpty())
        natural = renderer.defaultSize();
    if (natural.isEmpty())
        return;
    // For example, a 200×100 drawing in a 300×300 target fits to 300×150 and is placed 75 pixels
    // down, leaving equal white bands above and below.
    QSizeF fitted = natural.scaled(target.size(), Qt::KeepAspectRatio);
    QRectF place(QPointF(target.x() + (target.width() - fitted.width()) / 2.0,
                         target.y() + (target.height() - fitted.height()) / 2.0),
                 fitted);
    renderer.render(&painter, place);
}

// The SVG drawn on white into a pixmap of `size`; a null pixmap for no drawing or no size.
QPixmap Draw(const QByteArray& svg, QSize size) {
    if (svg.isEmpty() || size.isEmpty())
        return {};
    // A new QPixmap's contents are undefined, so it is filled first; transparent parts of the
    // drawing then come out white.
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    Paint(painter, svg, QRect(QPoint(0, 0), size));
    return pixmap;
}

class PictureView : public QFrame {
  public:
    explicit PictureView(QWidget* parent) : QFrame(parent) { setFrameStyle(QFrame::Panel | QFrame::Sunken); }
    // An unchanged id skips the reload and repaint. Id 0 yields an empty drawing, so only the
    // frame is painted.
    void SetBitmap(int id) {
        if (id == m_id)
            return;
        m_id = id;
        m_svg = BitmapSvg(id);
        update();
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        if (m_svg.isEmpty())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The 2-pixel inset keeps the drawing clear of the sunken panel border.
        Paint(painter, m_svg, contentsRect().adjusted(2, 2, -2, -2));
    }

  private:
    int m_id = 0;
    QByteArray m_svg;
};

class PictureBinding : public Binding {
  public:
    // The initial sync makes the view show the model's current bitmap straight away.
    PictureBinding(CStatic& picture, PictureView* view) : Binding(picture, view), m_view(view) { SyncAll(); }

  protected:
    void Sync(Change what) override {
        // A new bitmap is reported as a text change.
        if (what == Change::Text)
            m_view->SetBitmap(static_cast<CStatic*>(Model())->GetBitmap());
        else
            Binding::Sync(what);
    }

  private:
    PictureView* m_view;
};

} // namespace

// An existing entry for the id is replaced, and it then takes priority over the built-in file of
// that id.
void RegisterBitmap(int id, const QByteArray& svg) {
    Registry().insert(id, svg);
}

// Id 0 means no bitmap. Otherwise the registry is searched first, then the built-in resource; an
// unopenable resource gives an empty drawing.
QByteArray BitmapSvg(int id) {
    if (id == 0)
        return {};
    auto it = Registry().constFind(id);
    if (it != Registry().constEnd())
        return *it;
    InitBuiltInBitmaps();
    QFile builtIn(QString(":/bitmaps/%1.svg").arg(id));
    if (!builtIn.open(QIODevice::ReadOnly))
        return {};
    return builtIn.readAll();
}

QPixmap RenderBitmap(int id, QSize size) {
    return Draw(BitmapSvg(id), size);
}

QWidget* MakePictureControl(CStatic& picture, QWidget* parent) {
    auto* view = new PictureView(parent);
    new PictureBinding(picture, view);
    return view;
}

} // namespace zeko

namespace zeko {

void RegisterBitmap(const QByteArray& name, const QByteArray& svg) {
    NamedRegistry().insert(name, svg);
}

QByteArray BitmapSvg(const QByteArray& name) {
    // An unknown name gives an empty array, so RenderBitmap returns a null pixmap for it.
    return NamedRegistry().value(name);
}

QPixmap RenderBitmap(const QByteArray& name, QSize size) {
    return Draw(BitmapSvg(name), size);
}

void RegisterPageDrawings() {
    for (const PageBitmap& b : ArrangementBitmaps()) {
        // The bytes are copied with an explicit length, so no terminator is needed in the source
        // data.
        const QByteArray svg(b.svg.data(), static_cast<qsizetype>(b.svg.size()));
        RegisterBitmap(b.id, svg);
        // Entries with a null or empty name are reachable only by id.
        if (b.name && *b.name)
            RegisterBitmap(QByteArray(b.name), svg);
    }
}

} // namespace zeko
