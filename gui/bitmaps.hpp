// Bitmaps of picture controls by resource id. They are our own drawings, kept as SVG (the
// built-in ones in gui/bitmaps/<id>.svg) and drawn at the size of the control, so a figure stays
// sharp at any dialog font.
#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QSize>

class QWidget;

namespace zeko {

class CStatic;

// Registers (or replaces) the SVG drawing of bitmap `id`.
void RegisterBitmap(int id, const QByteArray& svg);
// The SVG of bitmap `id`: a registered one, else the built-in drawing; empty when there is none.
QByteArray BitmapSvg(int id);
// Bitmap `id` drawn into `size`, centred and keeping its proportions; a null pixmap when there is
// no drawing of that id.
QPixmap RenderBitmap(int id, QSize size);

// Faces of bitmap buttons by name ("KOUSHIU" …): a push-like button whose caption plus "U"
// (released) or "D" (pressed) names a registered face shows that face in place of its caption.
void RegisterBitmap(const QByteArray& name, const QByteArray& svg);
QByteArray BitmapSvg(const QByteArray& name);
QPixmap RenderBitmap(const QByteArray& name, QSize size);

// Registers the drawings of the input pages (our own, kept as SVG beside the pages).
void RegisterPageDrawings();

// The widget of a picture control, bound to its model control.
QWidget* MakePictureControl(CStatic& picture, QWidget* parent);

} // namespace zeko
