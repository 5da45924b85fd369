#include "lettercards.h"

#include "blackboard.h"
#include "chalk.h"
#include "fonts.h"
#include "letternames.h"
#include "textpaths.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <exception>
#include <thread>

namespace LetterCards {

namespace {

const QColor kChalkWhite(0xf6, 0xf7, 0xf2);
const QColor kChalkYellow(0xff, 0xe0, 0x7a);
const QColor kChalkBlue(0xa9, 0xd8, 0xff);

ChalkStyle style(std::uint32_t seed, float angle, float solidity)
{
    ChalkStyle s;
    s.seed = seed;
    s.streakAngle = angle;
    s.solidity = solidity;
    s.grain = 1.3f;
    s.haloRadius = 4;
    return s;
}

} // namespace

LetterPlacement placement(const Content &content)
{
    // The room between the underlined value and the name.
    const QRectF room(0.19, 0.278, 0.62, 0.517);
    const QFont reference = Fonts::hebrew(820);
    qreal top = 0;
    qreal bottom = 0;
    qreal width = 0;
    for (const ContentLetter &letter : content.letters) {
        const QRectF ink = TextPaths::outline(letter.hebrbuchstabe, reference).boundingRect();
        top = std::min(top, ink.top());
        bottom = std::max(bottom, ink.bottom());
        width = std::max(width, ink.width());
    }
    const qreal scale = std::min({1.0, room.width() * kSide / width, room.height() * kSide / (bottom - top)});
    LetterPlacement result;
    result.font = Fonts::hebrew(std::floor(820 * scale));
    const qreal used = (bottom - top) * result.font.pixelSize() / 820.0;
    // Centred as a block: the tallest mast and the longest tail both fit.
    result.baseline = room.top() + (room.height() - used / kSide) / 2 - top * result.font.pixelSize() / 820.0 / kSide;
    return result;
}

QImage paint(const Content &content, const ContentLetter &letter, int index)
{
    const auto seed = std::uint32_t(1000 + index * 17);
    Blackboard::Options board;
    board.ghostWriting = 0.03;
    board.trayDust = false;
    board.vignette = 0.38;
    board.arcsPerMegapixel = 9.0;
    QImage card = Blackboard::paint(QSize(kSide, kSide), seed, board);
    const double s = kSide;
    const float angle = float(-20 + (index * 37) % 45);

    // Frame, drawn twice over like a quick hand does.
    Chalk::draw(card, kChalkWhite, style(seed + 1, angle + 60, 0.15f),
        [&](QPainter &p) { Chalk::frame(p, QRectF(s * 0.055, s * 0.055, s * 0.89, s * 0.89), 9.0, seed + 2); });

    // Value on top, underlined.
    const QFont valueFont = Fonts::chalk(150);
    Chalk::draw(card, kChalkYellow, style(seed + 3, angle, 0.35f), [&](QPainter &p) {
        p.setPen(Chalk::pen(3.0));
        const QPainterPath value = TextPaths::centredOnBaseline(letter.zahl, valueFont, s / 2, s * 0.225);
        p.drawPath(value);
        const QRectF ink = value.boundingRect();
        p.setPen(Chalk::pen(8.0));
        p.drawPolyline(
            Chalk::handLine(QPointF(ink.left() - 20, s * 0.26), QPointF(ink.right() + 20, s * 0.258), seed + 4, 2.0));
    });

    // The letter: every card sets its letter at one size on one baseline,
    // so that the tails of ך ן ף ץ ק and the mast of ל show as they do in
    // print, thickened a little because Ezra's hairlines would otherwise
    // crumble into dust.
    const LetterPlacement place = placement(content);
    Chalk::draw(card, kChalkWhite, style(seed + 5, angle, 0.3f), [&](QPainter &p) {
        p.setPen(Chalk::pen(5.0));
        const QPainterPath glyph = TextPaths::outline(letter.hebrbuchstabe, place.font);
        p.drawPath(glyph.translated(s / 2 - glyph.boundingRect().center().x(), s * place.baseline));
    });

    // German name at the bottom; final forms in blue so they stand apart.
    const QString name = LetterNames::germanName(content, letter);
    const QFont nameFont = TextPaths::fitted(name, Fonts::chalk(120), QSizeF(s * 0.8, s * 0.2));
    const QColor nameColour = LetterNames::isFinalForm(letter) ? kChalkBlue : kChalkWhite;
    Chalk::draw(card, nameColour, style(seed + 6, angle - 10, 0.35f), [&](QPainter &p) {
        p.setPen(Chalk::pen(2.5));
        p.drawPath(TextPaths::centredOnBaseline(name, nameFont, s / 2, s * 0.895));
    });
    return card;
}

QList<QImage> paintAll(const Content &content)
{
    QList<QImage> cards(content.letters.size());
    constexpr int kWorkers = 2;
    std::exception_ptr failures[kWorkers];
    std::thread workers[kWorkers];
    for (int w = 0; w < kWorkers; ++w) {
        workers[w] = std::thread([&, w] {
            try {
                for (int i = w; i < content.letters.size(); i += kWorkers)
                    cards[i] = paint(content, content.letters[i], i);
            } catch (...) {
                failures[w] = std::current_exception();
            }
        });
    }
    for (std::thread &worker : workers)
        worker.join();
    for (const std::exception_ptr &failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
    return cards;
}

} // namespace LetterCards
