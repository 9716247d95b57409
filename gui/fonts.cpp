// Japanese faces and dialog units for the renderer.
#include "gui/fonts.hpp"

#include "platform/window.hpp"
#include "shell/zeko_app.hpp"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdlib>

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

QFont FontOf(const LOGFONT& log) {
    // The Windows face ("ＭＳ ゴシック") is seldom installed on Linux: IPAGothic, the fixed-pitch
    // gothic of the reports, stands in for it, and any installed Japanese face after that.
    const QStringList families = QFontDatabase::families();
    const QString wanted = QString::fromStdString(log.lfFaceName);
    QString face = families.contains(wanted) ? wanted : QString("IPAGothic");
    if (!families.contains(face))
        face = JapaneseFace();
    QFont f(face);
    // A positive height is the character cell, a negative one the character alone; a gothic
    // face has no internal leading, so both are the em size.
    const int height = log.lfHeight != 0 ? std::abs(log.lfHeight) : 13;
    f.setPixelSize(height);
    // A width other than the face's own (half the height) stretches the characters.
    if (log.lfWidth > 0)
        f.setStretch(std::clamp(log.lfWidth * 200 / height, 1, 4000));
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QFont ApplicationFont() {
    // The application's own font once it has made it; the same description before that.
    const CZekoApp* app = GetZekoApp();
    return FontOf(app && app->m_pAppFont ? app->m_pAppFont->Log() : AppFontDescription(96, 96));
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
