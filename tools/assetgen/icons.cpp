#include "icons.h"

#include "blackboard.h"
#include "chalk.h"
#include "fonts.h"

#include <QPainter>
#include <QPainterPath>

namespace Icons {

namespace {

// The green of the puzzle's feedback panel, a little darker so the
// grainy chalk still reads as that green on white.
const QColor kGreen(0x3a, 0x8f, 0x00);
const QColor kWhite(0xf4, 0xf6, 0xf2);

QImage transparent(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

ChalkStyle iconStyle(std::uint32_t seed, float solidity)
{
    ChalkStyle style;
    style.seed = seed;
    style.solidity = solidity;
    style.halo = 0.06f;
    style.haloRadius = 2;
    style.streakAngle = -25.0f;
    return style;
}

void drawSmiley(QImage &image, const QColor &colour, std::uint32_t seed)
{
    const double s = image.width();
    Chalk::draw(image, colour, iconStyle(seed, 0.45f), [&](QPainter &p) {
        QPainterPath ring;
        ring.addEllipse(QPointF(s / 2, s / 2), s * 0.41, s * 0.41);
        p.setPen(Chalk::pen(s * 0.065));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(Chalk::handCurve(ring, seed, s * 0.008));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(s * 0.37, s * 0.40), s * 0.045, s * 0.06);
        p.drawEllipse(QPointF(s * 0.63, s * 0.40), s * 0.045, s * 0.06);
        QPainterPath smile;
        smile.moveTo(s * 0.29, s * 0.58);
        smile.cubicTo(s * 0.36, s * 0.76, s * 0.64, s * 0.76, s * 0.71, s * 0.56);
        p.setPen(Chalk::pen(s * 0.06));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(Chalk::roughen(smile.toSubpathPolygons().first(), s * 0.006, seed + 9));
    });
}

QImage arrow(bool pointsLeft, std::uint32_t seed)
{
    const int side = 256;
    QImage image = transparent(side);
    const double s = side;
    Chalk::draw(image, kWhite, iconStyle(seed, 0.5f), [&](QPainter &p) {
        p.setPen(Chalk::pen(s * 0.085));
        const double tipX = pointsLeft ? s * 0.2 : s * 0.8;
        const double tailX = pointsLeft ? s * 0.82 : s * 0.18;
        const double headBack = pointsLeft ? s * 0.27 : -s * 0.27;
        p.drawPolyline(
            Chalk::handLine(QPointF(tailX, s * 0.51), QPointF(tipX + (pointsLeft ? 8 : -8), s * 0.5), seed, 2.0));
        QPolygonF head;
        head << QPointF(tipX + headBack, s * 0.24) << QPointF(tipX, s * 0.5) << QPointF(tipX + headBack, s * 0.76);
        p.drawPolyline(Chalk::roughen(head, 2.0, seed + 5));
    });
    return image;
}

} // namespace

QImage checkGreen()
{
    QImage image = transparent(512);
    const double s = image.width();
    Chalk::draw(image, kGreen, iconStyle(11, 0.5f), [&](QPainter &p) {
        QPainterPath ring;
        ring.addEllipse(QPointF(s / 2, s / 2), s * 0.42, s * 0.42);
        p.setPen(Chalk::pen(s * 0.05));
        p.drawPolyline(Chalk::handCurve(ring, 11, s * 0.006));
        QPolygonF tick;
        tick << QPointF(s * 0.28, s * 0.53) << QPointF(s * 0.44, s * 0.68) << QPointF(s * 0.73, s * 0.33);
        p.setPen(Chalk::pen(s * 0.095));
        p.drawPolyline(Chalk::roughen(tick, s * 0.006, 12));
    });
    return image;
}

QImage smileyGreen()
{
    QImage image = transparent(256);
    drawSmiley(image, kGreen, 21);
    return image;
}

QImage smileyWhite()
{
    QImage image = transparent(256);
    drawSmiley(image, kWhite, 31);
    return image;
}

QImage arrowLeft()
{
    return arrow(true, 41);
}

QImage arrowRight()
{
    return arrow(false, 43);
}

QImage trashcan()
{
    QImage image = transparent(384);
    const double s = image.width();
    Chalk::draw(image, kWhite, iconStyle(51, 0.45f), [&](QPainter &p) {
        p.setPen(Chalk::pen(s * 0.045));
        // Lid with its handle.
        p.drawPolyline(Chalk::handLine(QPointF(s * 0.2, s * 0.25), QPointF(s * 0.8, s * 0.245), 52, 1.5));
        QPolygonF handle;
        handle << QPointF(s * 0.4, s * 0.24) << QPointF(s * 0.42, s * 0.15) << QPointF(s * 0.58, s * 0.15)
               << QPointF(s * 0.6, s * 0.24);
        p.drawPolyline(Chalk::roughen(handle, 1.5, 53));
        // Body, narrowing to the floor.
        QPolygonF body;
        body << QPointF(s * 0.26, s * 0.31) << QPointF(s * 0.31, s * 0.86) << QPointF(s * 0.69, s * 0.86)
             << QPointF(s * 0.74, s * 0.31);
        p.drawPolyline(Chalk::roughen(body, 1.8, 54));
        // Ribs.
        p.setPen(Chalk::pen(s * 0.032));
        for (int i = 0; i < 3; ++i) {
            const double column = s * (0.4 + 0.1 * i);
            p.drawPolyline(Chalk::handLine(QPointF(column, s * 0.39), QPointF(column + s * 0.005 * (i - 1), s * 0.78),
                std::uint32_t(55 + i), 1.2));
        }
    });
    return image;
}

QImage appIcon()
{
    const int side = 256;
    // Board drawn large and scaled down, so its texture stays fine.
    Blackboard::Options options;
    options.ghostWriting = 0.0;
    options.trayDust = false;
    options.vignette = 0.35;
    options.arcsPerMegapixel = 14.0;
    QImage board = Blackboard::paint(QSize(side * 2, side * 2), 61, options);
    Chalk::draw(board, kWhite, iconStyle(62, 0.55f), [&](QPainter &p) {
        p.setFont(Fonts::hebrew(side * 1.9));
        QPainterPath letter;
        letter.addText(0, 0, p.font(), QStringLiteral("א"));
        const QRectF ink = letter.boundingRect();
        p.translate(side - ink.center().x(), side - ink.center().y() + side * 0.02);
        p.setPen(Chalk::pen(side * 0.02));
        p.drawPath(letter);
    });
    board = board.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    QImage icon = transparent(side);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath tile;
    tile.addRoundedRect(QRectF(8, 8, side - 16, side - 16), 40, 40);
    painter.setClipPath(tile);
    painter.drawImage(0, 0, board);
    painter.setClipping(false);
    // A wooden rim, as on a school slate.
    painter.setPen(QPen(QColor(0x8d, 0x5a, 0x2b), 12));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(14, 14, side - 28, side - 28), 34, 34);
    painter.setPen(QPen(QColor(0x5d, 0x3a, 0x1a), 2));
    painter.drawRoundedRect(QRectF(8, 8, side - 16, side - 16), 40, 40);
    painter.drawRoundedRect(QRectF(20, 20, side - 40, side - 40), 28, 28);
    painter.end();
    return icon;
}

} // namespace Icons
