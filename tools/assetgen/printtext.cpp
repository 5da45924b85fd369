#include "printtext.h"

#include "fonts.h"

namespace PrintText {

QString textLayerSafe(const QString &text)
{
    QString result = text;
    result.replace(QStringLiteral("\u05D5\u05B9"), QStringLiteral("\uFB4B"));
    return result;
}

void draw(QPainter &painter, const QRectF &rect, int flags, const QString &text)
{
    const QString safe = textLayerSafe(text);
    Fonts::requireCoverage(painter.font(), safe);
    painter.drawText(rect, flags, safe);
}

void draw(QPainter &painter, QPointF baseline, const QString &text)
{
    const QString safe = textLayerSafe(text);
    Fonts::requireCoverage(painter.font(), safe);
    painter.drawText(baseline, safe);
}

double wrappedHeight(QPainter &painter, double width, const QString &text)
{
    return painter.boundingRect(QRectF(0, 0, width, 100000), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text)
        .height();
}

} // namespace PrintText
