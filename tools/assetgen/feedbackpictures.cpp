#include "feedbackpictures.h"

#include "chalk.h"
#include "fonts.h"
#include "textpaths.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace FeedbackPictures {

namespace {

const QColor kWhite(0xf6, 0xf7, 0xf2);
const QColor kYellow(0xff, 0xd9, 0x5a);
const QColor kBlue(0xa9, 0xd8, 0xff);

struct Verdict
{
    QString fileName;
    int stars; // 0 … 3 filled
    QString headline;
    QString line1;
    QString line2;
    double mouth; // curve of the smiley's mouth: 2 wide grin … 0 straight
};

QPolygonF star(QPointF centre, double outer, double rotation)
{
    QPolygonF points;
    for (int i = 0; i <= 10; ++i) {
        const double angle = (-90.0 + rotation + i * 36.0) * 3.14159265 / 180.0;
        const double radius = (i % 2 == 0) ? outer : outer * 0.45;
        points << centre + QPointF(std::cos(angle) * radius, std::sin(angle) * radius);
    }
    return points;
}

ChalkStyle style(std::uint32_t seed, float solidity, float angle = -15.0f)
{
    ChalkStyle s;
    s.seed = seed;
    s.solidity = solidity;
    s.streakAngle = angle;
    s.halo = 0.07f;
    return s;
}

QImage paint(const Verdict &verdict, std::uint32_t seed)
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const double w = kWidth;

    // Stars: the middle one larger and higher, like a podium.
    const QPointF centres[3] = {{w / 2 - 140, 96}, {w / 2, 74}, {w / 2 + 140, 96}};
    const double sizes[3] = {54, 70, 54};
    for (int i = 0; i < 3; ++i) {
        const bool earned = i < verdict.stars;
        const std::uint32_t starSeed = seed + 10u + std::uint32_t(i);
        const QPolygonF outline = Chalk::roughen(star(centres[i], sizes[i], (i - 1) * 8.0), 1.6, starSeed);
        Chalk::draw(image, earned ? kYellow : kWhite, style(starSeed, earned ? 0.55f : 0.3f, 30.0f - i * 25.0f),
            [&](QPainter &p) {
                p.setPen(Chalk::pen(earned ? 7.0 : 5.0));
                p.setBrush(earned ? QBrush(Qt::white) : Qt::NoBrush);
                if (!earned)
                    p.setOpacity(0.55);
                p.drawPolygon(outline);
            });
    }
    // Sparkles around a perfect result.
    if (verdict.stars == 3) {
        Chalk::draw(image, kYellow, style(seed + 20u, 0.5f), [&](QPainter &p) {
            p.setPen(Chalk::pen(5.0));
            const QPointF spots[4] = {{w / 2 - 235, 52}, {w / 2 + 235, 52}, {w / 2 - 220, 146}, {w / 2 + 220, 146}};
            for (const QPointF &spot : spots) {
                for (int ray = 0; ray < 4; ++ray) {
                    const double a = ray * 3.14159265 / 4;
                    const QPointF d(std::cos(a) * 16, std::sin(a) * 16);
                    p.drawLine(spot - d, spot + d);
                }
            }
        });
    }

    // Headline with a smiley after it.
    const QFont headlineFont = Fonts::chalk(86);
    const QPainterPath headline = TextPaths::centredOnBaseline(verdict.headline, headlineFont, w / 2 - 45, 240);
    Chalk::draw(image, kWhite, style(seed + 30u, 0.45f), [&](QPainter &p) {
        p.setPen(Chalk::pen(2.5));
        p.drawPath(headline);
    });
    const QPointF face(headline.boundingRect().right() + 62, 210);
    Chalk::draw(image, kYellow, style(seed + 40u, 0.5f), [&](QPainter &p) {
        QPainterPath ring;
        ring.addEllipse(face, 40, 40);
        p.setPen(Chalk::pen(6.0));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(Chalk::handCurve(ring, seed + 41u, 1.2));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(face + QPointF(-14, -10), 5, 7);
        p.drawEllipse(face + QPointF(14, -10), 5, 7);
        QPainterPath mouth;
        mouth.moveTo(face + QPointF(-20, 13));
        mouth.quadTo(face + QPointF(0, 13 + 9.0 * verdict.mouth), face + QPointF(20, 13));
        p.setPen(Chalk::pen(5.5));
        p.setBrush(Qt::NoBrush);
        p.drawPath(mouth);
    });

    // Two short lines of explanation, as large as the width allows: phones
    // show the picture at about a third of its size.
    const QSizeF room(w - 36, 80);
    const QFont lineFont = Fonts::chalk(std::min(TextPaths::fitted(verdict.line1, Fonts::chalk(56), room).pixelSize(),
        TextPaths::fitted(verdict.line2, Fonts::chalk(56), room).pixelSize()));
    Chalk::draw(image, kBlue, style(seed + 50u, 0.7f), [&](QPainter &p) {
        p.setPen(Chalk::pen(2.0));
        p.drawPath(TextPaths::centredOnBaseline(verdict.line1, lineFont, w / 2, 320));
        p.drawPath(TextPaths::centredOnBaseline(verdict.line2, lineFont, w / 2, 388));
    });
    return image;
}

} // namespace

QList<Picture> paintAll()
{
    const QList<Verdict> verdicts = {
        {QStringLiteral("Feedback48.png"), 3, QStringLiteral("Perfekt!"), QStringLiteral("Alle 48 Antworten richtig."),
            QStringLiteral("Du beherrschst diese Zuordnung!"), 2.0},
        {QStringLiteral("Feedback45-47.png"), 2, QStringLiteral("Sehr gut!"),
            QStringLiteral("Nur ein bis drei Fehler —"), QStringLiteral("fast alles sitzt schon."), 1.5},
        {QStringLiteral("Feedback40-44.png"), 1, QStringLiteral("Gut gemacht!"),
            QStringLiteral("Die meisten Antworten stimmen."), QStringLiteral("Übe die falschen noch einmal."), 1.0},
        {QStringLiteral("Feedback0-40.png"), 0, QStringLiteral("Weiter üben!"),
            QStringLiteral("Übung macht den Meister:"), QStringLiteral("Wiederhole die Oktaven in Ruhe."), 0.35},
    };
    QList<Picture> pictures;
    std::uint32_t seed = 700;
    for (const Verdict &verdict : verdicts)
        pictures << Picture {verdict.fileName, paint(verdict, seed += 100)};
    return pictures;
}

} // namespace FeedbackPictures
