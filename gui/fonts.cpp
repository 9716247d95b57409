// Japanese faces and dialog units for the renderer.
#include "gui/fonts.hpp"

#include "platform/window.hpp"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>
#include <cmath>

namespace zeko {

namespace {
QString JapaneseFace() {
    static const QString face = [] {
        const QStringList wanted = {"Noto Sans CJK JP", "Noto Sans JP", "IPAexGothic",        "IPAGothic",
                                    "VL Gothic",        "TakaoPGothic", "Droid Sans Japanese"};
        const QStringList families = QFontDatabase::families();
        for (const QString& w : wanted) {
            if (families.contains(w))
                return w;
        }
        return QString("Sans Serif");
    }();
    return face;
}
} // namespace

QFont DialogFont(const std::string& face, int points) {
    (void)face; // every template face is a Japanese UI Gothic; one installed face stands in
    QFont f(JapaneseFace());
    f.setPointSize(points > 0 ? points : 9);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QFont ApplicationFont() {
    return DialogFont("MS UI Gothic", 9);
}

DialogUnits UnitsOf(const QFont& font) {
    QFontMetricsF fm(font);
    const QString sample = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    DialogUnits u;
    u.x = fm.horizontalAdvance(sample) / 52.0 / 4.0;
    // The templates were laid out for a font whose line is about its size; CJK faces carry tall
    // line spacing, so the em size (not the line height) keeps the designed proportions.
    u.y = std::max(fm.ascent(), font.pointSizeF() * 96.0 / 72.0 * 1.2) / 8.0;
    return u;
}

QRect DialogUnits::ToPixels(const Rect& r) const {
    return QRect(static_cast<int>(std::lround(r.x * x)), static_cast<int>(std::lround(r.y * y)),
                 static_cast<int>(std::lround(r.w * x)), static_cast<int>(std::lround(r.h * y)));
}

int DialogUnits::Width(int dlu) const {
    return static_cast<int>(std::lround(dlu * x));
}
int DialogUnits::Height(int dlu) const {
    return static_cast<int>(std::lround(dlu * y));
}

} // namespace zeko
