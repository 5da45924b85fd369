#pragma once

#include <QPainter>
#include <QString>

// Text on printed pages, refused when the current font lacks a character
// (a silent fallback to a system font would make the PDF machine-dependent).
namespace PrintText {

void draw(QPainter &painter, const QRectF &rect, int flags, const QString &text);
void draw(QPainter &painter, QPointF baseline, const QString &text);

// The same text with וֹ as its presentation form and ךְ split by a
// non-joiner: the font's ligature glyphs for them carry no character in the
// PDF's text layer, so copying and screen readers lost them.
QString textLayerSafe(const QString &text);

// Height the text takes when wrapped into the width with the current font.
double wrappedHeight(QPainter &painter, double width, const QString &text);

} // namespace PrintText
