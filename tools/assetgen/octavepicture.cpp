#include "octavepicture.h"

#include "blackboard.h"
#include "chalk.h"
#include "fonts.h"
#include "letternames.h"
#include "textpaths.h"

#include <QFontMetricsF>
#include <QPainter>

#include <stdexcept>

namespace OctavePicture {

namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 1000;

const QColor kWhite(0xf6, 0xf7, 0xf2);
const QColor kYellow(0xff, 0xdf, 0x70);
const QColor kOctaveColours[3] = {QColor(0xa9, 0xd8, 0xff), QColor(0xff, 0xdf, 0x70), QColor(0xff, 0xb0, 0x8a)};

ChalkStyle style(std::uint32_t seed, float solidity, float angle = -12.0f)
{
    ChalkStyle s;
    s.seed = seed;
    s.solidity = solidity;
    s.streakAngle = angle;
    s.grain = 1.1f;
    return s;
}

} // namespace

QImage paint(const Content &content)
{
    Blackboard::Options board;
    board.ghostWriting = 0.025;
    board.vignette = 0.3;
    board.trayDust = false;
    QImage image = Blackboard::paint(QSize(kWidth, kHeight), 301, board);
    const double w = kWidth;

    Chalk::draw(image, kWhite, style(302, 0.15f, 50.0f),
        [&](QPainter &p) { Chalk::frame(p, QRectF(22, 22, w - 44, kHeight - 44), 7.0, 303); });
    Chalk::draw(image, kWhite, style(304, 0.45f), [&](QPainter &p) {
        p.setPen(Chalk::pen(2.0));
        p.drawPath(TextPaths::centredOnBaseline(QStringLiteral("Die drei Oktaven"), Fonts::chalk(72), w / 2, 118));
    });

    const double labelWidth = 260;
    const double cellWidth = (w - 80 - labelWidth) / 8.0;
    const double firstCell = 40 + labelWidth;
    const double rowTop[3] = {155, 410, 665};
    const double rowHeight = 235;
    // Inside a row, top to bottom: the frame, the letters on one baseline,
    // the value, the ring's lower edge, the name, the frame again. Lamed's
    // mast and the tails of Koph and the final forms stay clear of the frame
    // and of the value: the size is the largest at which their joint ink fits.
    const double frameTop = 8;
    const double frameBottom = rowHeight - 4;
    const double valueBaseline = 174;
    const double ringTop = 14;
    const double ringBottom = 184;
    const double nameBaseline = 212;
    const QFont valueFont = Fonts::chalk(40);
    const double valueTop
        = valueBaseline + QFontMetricsF(valueFont).tightBoundingRect(QStringLiteral("0123456789")).top();
    const double inkRoomTop = frameTop + 14;
    const double inkRoomBottom = valueTop - 12;
    double letterPixels = 112;
    QFont letterFont = Fonts::hebrew(letterPixels);
    double inkTop = 0;
    double inkBottom = 0;
    for (;; letterPixels -= 1) {
        letterFont = Fonts::hebrew(letterPixels);
        const QFontMetricsF metrics(letterFont);
        inkTop = 0;
        inkBottom = 0;
        for (const ContentLetter &letter : content.letters) {
            const QRectF ink = metrics.tightBoundingRect(letter.hebrbuchstabe);
            inkTop = std::min(inkTop, ink.top());
            inkBottom = std::max(inkBottom, ink.bottom());
        }
        if (inkBottom - inkTop <= inkRoomBottom - inkRoomTop || letterPixels <= 40)
            break;
    }
    const double letterBaseline = (inkRoomTop + inkRoomBottom) / 2 - (inkTop + inkBottom) / 2;

    QList<QList<ContentLetter>> octaves;
    for (int number = 1; number <= 3; ++number) {
        octaves << LetterNames::octave(content, number);
        if (octaves.last().size() != 8)
            throw std::runtime_error("octave " + std::to_string(number) + " does not have eight letters");
    }

    for (int row = 0; row < 3; ++row) {
        const QColor colour = kOctaveColours[row];
        const auto rowSeed = std::uint32_t(400 + row * 50);
        const double top = rowTop[row];
        const double middle = top + rowHeight / 2;

        Chalk::draw(image, colour, style(rowSeed, 0.45f), [&](QPainter &p) {
            p.setPen(Chalk::pen(1.8));
            const QString label = QString::number(row + 1) + QStringLiteral(". Oktave");
            p.drawPath(TextPaths::centredOnBaseline(label, Fonts::chalk(48), 40 + labelWidth / 2, middle + 4));
            p.setPen(Chalk::pen(4.0));
            Chalk::frame(
                p, QRectF(firstCell - 6, top + frameTop, cellWidth * 8 + 12, frameBottom - frameTop), 5.0, rowSeed + 1);
        });

        for (int column = 0; column < 8; ++column) {
            const ContentLetter &letter = octaves[row][column];
            const double cx = firstCell + cellWidth * (column + 0.5);
            const bool shared = LetterNames::octavesOf(content, letter).size() > 1;
            const auto cellSeed = rowSeed + 3u + std::uint32_t(column) * 3u;
            Chalk::draw(image, kWhite, style(cellSeed, 0.4f), [&](QPainter &p) {
                p.setPen(Chalk::pen(2.5));
                // On one baseline, as written: Lamed rises, Koph descends.
                p.drawPath(TextPaths::centredOnBaseline(letter.hebrbuchstabe, letterFont, cx, top + letterBaseline));
            });
            Chalk::draw(image, colour, style(cellSeed + 1u, 0.5f), [&](QPainter &p) {
                p.setPen(Chalk::pen(1.2));
                p.drawPath(TextPaths::centredOnBaseline(letter.zahl, valueFont, cx, top + valueBaseline));
                const QFont nameFont = TextPaths::fitted(letter.name, Fonts::chalk(27), QSizeF(cellWidth - 12, 40));
                p.drawPath(TextPaths::centredOnBaseline(letter.name, nameFont, cx, top + nameBaseline));
            });
            if (shared) {
                Chalk::draw(image, kYellow, style(cellSeed + 2u, 0.45f, 40.0f), [&](QPainter &p) {
                    QPainterPath ring;
                    // Round the letter and its value only: the name below
                    // is as wide as the cell and would be cut.
                    ring.addRoundedRect(
                        QRectF(cx - cellWidth * 0.42, top + ringTop, cellWidth * 0.84, ringBottom - ringTop), 40, 40);
                    p.setPen(Chalk::pen(5.0));
                    p.setBrush(Qt::NoBrush);
                    p.drawPolyline(Chalk::handCurve(ring, cellSeed + 2u, 2.0));
                });
            }
        }
    }

    // The shared letter leads from the end of one row to the start of the next.
    for (int row = 0; row < 2; ++row) {
        // From the ring's right side, so the line stays clear of the name.
        const double fromX = firstCell + cellWidth * (7.5 + 0.42) + 2;
        const double toX = firstCell + cellWidth * 0.5;
        const double fromY = rowTop[row] + 130;
        const double toY = rowTop[row + 1] + ringTop + 1;
        Chalk::draw(image, kYellow, style(600 + row, 0.5f, 10.0f), [&](QPainter &p) {
            QPainterPath curve;
            curve.moveTo(fromX, fromY);
            // Down into the gap between the rows, along it, then into the ring.
            const double gapY = rowTop[row] + rowHeight + 12;
            curve.cubicTo(fromX + 30, fromY + 40, fromX + 10, gapY, fromX - 60, gapY);
            curve.cubicTo(fromX - 400, gapY + 4, toX + 300, gapY - 4, toX + 110, gapY);
            curve.cubicTo(toX + 60, gapY, toX + 32, toY - 20, toX + 30, toY - 2);
            p.setPen(Chalk::pen(5.0));
            p.setBrush(Qt::NoBrush);
            const QPolygonF line = Chalk::roughen(curve.toSubpathPolygons().first(), 2.0, 610 + row);
            p.drawPolyline(line);
            const QPointF tip = line.last();
            const QPointF back = line[line.size() - 6];
            QLineF shaft(tip, back);
            QLineF wing1 = shaft;
            wing1.setLength(26);
            wing1.setAngle(shaft.angle() + 28);
            QLineF wing2 = shaft;
            wing2.setLength(26);
            wing2.setAngle(shaft.angle() - 28);
            p.drawLine(wing1);
            p.drawLine(wing2);
        });
    }

    // What the circles mean, and where the final forms are.
    const QString firstShared = octaves[1].first().hebrbuchstabe;
    const QString secondShared = octaves[2].first().hebrbuchstabe;
    // The Hebrew letters get their own stroke, as thick as the big ones in
    // proportion: thin chalk leaves Ezra's shapes looking like a plain sans.
    const QFont text = Fonts::chalk(34);
    const QFont hebrew = Fonts::hebrew(52);
    const QList<TextPaths::Run> all
        = {{QStringLiteral("Jede neue Oktave beginnt mit dem letzten Buchstaben der vorigen ("), text},
            {firstShared, hebrew}, {QStringLiteral(", "), text}, {secondShared, hebrew}, {QStringLiteral(")."), text}};
    QPainterPath latinPath;
    QPainterPath hebrewPath;
    {
        qreal width = 0;
        for (const TextPaths::Run &run : all)
            width += QFontMetricsF(run.font).horizontalAdvance(run.text);
        qreal pen = w / 2 - width / 2;
        for (const TextPaths::Run &run : all) {
            const QPainterPath part = TextPaths::outline(run.text, run.font).translated(pen, 949);
            (run.font == hebrew ? hebrewPath : latinPath).addPath(part);
            pen += QFontMetricsF(run.font).horizontalAdvance(run.text);
        }
    }
    Chalk::draw(image, kWhite, style(700, 0.55f), [&](QPainter &p) {
        p.setPen(Chalk::pen(1.0));
        p.drawPath(latinPath);
    });
    Chalk::draw(image, kWhite, style(701, 0.4f), [&](QPainter &p) {
        p.setPen(Chalk::pen(2.0));
        p.drawPath(hebrewPath);
    });
    return image;
}

} // namespace OctavePicture
