#include "printtext.h"

#include "fonts.h"

namespace PrintText {

void draw(QPainter &painter, const QRectF &rect, int flags, const QString &text)
{
    Fonts::requireCoverage(painter.font(), text);
    painter.drawText(rect, flags, text);
}

void draw(QPainter &painter, QPointF baseline, const QString &text)
{
    Fonts::requireCoverage(painter.font(), text);
    painter.drawText(baseline, text);
}

double wrappedHeight(QPainter &painter, double width, const QString &text)
{
    return painter.boundingRect(QRectF(0, 0, width, 100000), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text)
        .height();
}

} // namespace PrintText
