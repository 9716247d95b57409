// Fonts of the rendered dialogs: the faces the templates name (Windows Japanese UI fonts) are
// replaced by a Japanese face that is installed, and dialog units are measured from that font
// the way dialog templates define them (a quarter of the average character width, an eighth of
// the character height).
#pragma once

#include <QFont>
#include <QRect>
#include <string>

namespace zeko {
struct Rect;
struct LOGFONT;

// The font that stands in for `face` at `points` (9 when 0).
QFont DialogFont(const std::string& face, int points);
// The font a description asks for, with an installed face standing in for a missing one.
QFont FontOf(const LOGFONT& log);
// The application font: the application object's, once start-up has made it.
QFont ApplicationFont();

// Pixels of one dialog unit in the given font.
struct DialogUnits {
    double x = 1.5;
    double y = 1.5;
    QRect ToPixels(const Rect& r) const;
    int Width(int dlu) const;
    int Height(int dlu) const;
};
DialogUnits UnitsOf(const QFont& font);

} // namespace zeko
