#include "textpaths.h"

#include "fonts.h"

#include <QFontMetricsF>

namespace TextPaths {

QPainterPath outline(const QString &text, const QFont &font)
{
    Fonts::requireCoverage(font, text);
    QPainterPath path;
    path.addText(0, 0, font, text);
    return path;
}

QPainterPath centredOnInk(const QString &text, const QFont &font, QPointF centre)
{
    const QPainterPath path = outline(text, font);
    return path.translated(centre - path.boundingRect().center());
}

QPainterPath centredOnBaseline(const QString &text, const QFont &font, qreal x, qreal baseline)
{
    const QPainterPath path = outline(text, font);
    const qreal advance = QFontMetricsF(font).horizontalAdvance(text);
    return path.translated(x - advance / 2, baseline);
}

QPainterPath runsCentredOnBaseline(const QList<Run> &runs, qreal x, qreal baseline)
{
    qreal width = 0;
    for (const Run &run : runs)
        width += QFontMetricsF(run.font).horizontalAdvance(run.text);
    QPainterPath path;
    qreal pen = x - width / 2;
    for (const Run &run : runs) {
        path.addPath(outline(run.text, run.font).translated(pen, baseline));
        pen += QFontMetricsF(run.font).horizontalAdvance(run.text);
    }
    return path;
}

QFont fitted(const QString &text, QFont font, QSizeF room)
{
    const QRectF ink = outline(text, font).boundingRect();
    const qreal scale = std::min({1.0, room.width() / ink.width(), room.height() / ink.height()});
    if (scale < 1.0)
        font.setPixelSize(std::max(1, int(font.pixelSize() * scale)));
    return font;
}

} // namespace TextPaths
