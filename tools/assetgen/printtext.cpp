#include "printtext.h"

#include "fonts.h"

namespace PrintText {

QString textLayerSafe(const QString &text)
{
    QString result = text;
    result.replace(QStringLiteral("\u05D5\u05B9"), QStringLiteral("\uFB4B"));
    // Ezra draws final Kaf with Schwa as one glyph that the PDF writer maps to
    // no character; a non-joiner keeps two glyphs, and so their letters (the
    // Schwa then sits beside the stem instead of inside the bowl).
    result.replace(QStringLiteral("\u05DA\u05B0"), QStringLiteral("\u05DA\u200C\u05B0"));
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
