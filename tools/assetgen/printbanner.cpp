#include "printbanner.h"

#include "blackboard.h"
#include "fonts.h"
#include "printtext.h"

#include <QPainterPath>

namespace PrintBanner {

QImage texture(QSizeF points, std::uint32_t seed)
{
    Blackboard::Options options;
    options.ghostWriting = 0.0;
    options.trayDust = false;
    options.vignette = 0.15;
    options.arcsPerMegapixel = 40.0;
    const QImage board = Blackboard::paint((points * 2).toSize(), seed, options);
    // Printed slate looks lighter than on screen; lift it a little.
    QImage lifted = board.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&lifted);
    painter.fillRect(lifted.rect(), QColor(255, 255, 255, 14));
    return lifted;
}

void draw(QPainter &painter, const QRectF &rect, const QImage &texture, const QString &title, const QString &subtitle,
    double titleSize)
{
    painter.save();
    QPainterPath shape;
    shape.addRoundedRect(rect, 6, 6);
    painter.setClipPath(shape);
    painter.drawImage(rect, texture);
    painter.setClipping(false);
    painter.setPen(Qt::white);
    painter.setFont(Fonts::chalkPoints(titleSize));
    const QRectF inner = rect.adjusted(16, 0, -16, 0);
    PrintText::draw(painter, inner, Qt::AlignLeft | Qt::AlignVCenter, title);
    if (!subtitle.isEmpty()) {
        painter.setPen(QColor(0xd8, 0xe6, 0xde));
        painter.setFont(Fonts::chalkPoints(titleSize * 0.45));
        PrintText::draw(painter, inner, Qt::AlignRight | Qt::AlignVCenter, subtitle);
    }
    painter.restore();
}

} // namespace PrintBanner
