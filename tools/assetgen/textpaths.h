#pragma once

#include <QFont>
#include <QPainterPath>
#include <QString>

// Text as outlines, so that it can be placed by its ink and drawn as chalk.
namespace TextPaths {

QPainterPath outline(const QString &text, const QFont &font);

// Moves the text so that the middle of its ink sits on the point. Ezra's
// line box is much taller than its letters, so line metrics would not do.
QPainterPath centredOnInk(const QString &text, const QFont &font, QPointF centre);

// Centred horizontally on x, with its baseline at y.
QPainterPath centredOnBaseline(const QString &text, const QFont &font, qreal x, qreal baseline);

// A piece of a line in one font: Hebrew needs Ezra, the rest Cabin Sketch,
// and a text item falling back on its own would pick a system font.
struct Run
{
    QString text;
    QFont font;
};

// Runs set left to right one after the other, centred on x, baseline at y.
QPainterPath runsCentredOnBaseline(const QList<Run> &runs, qreal x, qreal baseline);

// The largest font (by pixel size, at most the font's own) at which the
// text's ink fits into the size.
QFont fitted(const QString &text, QFont font, QSizeF room);

} // namespace TextPaths
