#include "manualillustrations.h"

#include "fonts.h"
#include "letternames.h"
#include "printstyle.h"
#include "printtext.h"

#include <QFontMetricsF>
#include <QPainterPath>

#include <cmath>

namespace ManualIllustrations {

namespace {

using namespace PrintStyle;

const QColor kChalk(0xf4, 0xf6, 0xf2);
const QColor kMark(0xff, 0xb3, 0x00);
const QColor kDisabled(0x75, 0x75, 0x75);

// The board scaled to cover the rectangle and clipped to it. Always the
// whole picture is drawn, so the PDF holds it only once.
void screen(QPainter &p, const QRectF &r, const QImage &board)
{
    QPainterPath shape;
    shape.addRoundedRect(r, 7, 7);
    p.save();
    p.setClipPath(shape);
    const double scale = std::max(r.width() / board.width(), r.height() / board.height());
    const QSizeF size(board.width() * scale, board.height() * scale);
    p.drawImage(QRectF(QPointF(r.center().x() - size.width() / 2, r.center().y() - size.height() / 2), size), board);
    p.restore();
    p.setPen(QPen(QColor(0x39, 0x40, 0x3c), 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
}

void text(QPainter &p, const QRectF &r, int flags, const QString &s, double size, const QColor &colour = kChalk)
{
    p.setPen(colour);
    p.setFont(Fonts::chalkPoints(size));
    PrintText::draw(p, r, flags, s);
}

double textWidth(QPainter &p, const QString &s, const QFont &font)
{
    return QFontMetricsF(font, p.device()).horizontalAdvance(s);
}

// Hebrew centred on the ink of a plain letter (Ezra's line box is tall).
void hebrew(QPainter &p, QPointF centre, const QString &s, double size, const QColor &colour = kChalk)
{
    p.setPen(colour);
    p.setFont(Fonts::hebrewPoints(size));
    const QFontMetricsF metrics(p.font(), p.device());
    const QRectF reference = metrics.tightBoundingRect(QStringLiteral("ב"));
    PrintText::draw(p, QPointF(centre.x() - metrics.horizontalAdvance(s) / 2, centre.y() - reference.center().y()), s);
}

void pill(QPainter &p, const QRectF &r, const QColor &fill, const QColor &outline, double width = 0.9)
{
    p.setPen(outline.isValid() ? QPen(outline, width) : QPen(Qt::NoPen));
    p.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
}

// A chip of the app: rounded outline with its label, Hebrew in Ezra.
QRectF chip(QPainter &p, QPointF topLeft, const QString &label, double height, const QColor &fill,
    const QColor &outline = kChalk, double size = 9)
{
    const bool isHebrew = !label.isEmpty() && label.at(0).unicode() >= 0x05D0;
    const QFont font = isHebrew ? Fonts::hebrewPoints(size * 1.15) : Fonts::chalkPoints(size);
    const double width = std::max(height * 1.4, textWidth(p, label, font) + height * 0.9);
    const QRectF r(topLeft, QSizeF(width, height));
    pill(p, r, fill, outline);
    if (isHebrew)
        hebrew(p, r.center(), label, size * 1.15, outline == kDisabled ? kDisabled : kChalk);
    else
        text(p, r, Qt::AlignCenter, label, size, outline == kDisabled ? kDisabled : kChalk);
    return r;
}

double chipWidth(QPainter &p, const QString &label, double height, double size = 9)
{
    const bool isHebrew = !label.isEmpty() && label.at(0).unicode() >= 0x05D0;
    const QFont font = isHebrew ? Fonts::hebrewPoints(size * 1.15) : Fonts::chalkPoints(size);
    return std::max(height * 1.4, textWidth(p, label, font) + height * 0.9);
}

// Numbered mark pointing at a spot of the drawing; the text explains it.
void mark(QPainter &p, QPointF at, QPointF target, int number)
{
    p.setPen(QPen(kMark, 1.1, Qt::SolidLine, Qt::RoundCap));
    if (at != target) {
        p.drawLine(at, target);
        p.setBrush(kMark);
        p.drawEllipse(target, 1.8, 1.8);
    }
    p.setPen(QPen(QColor(0x5d, 0x40, 0x00), 0.6));
    p.setBrush(kMark);
    p.drawEllipse(at, 7.5, 7.5);
    text(p, QRectF(at.x() - 8, at.y() - 8, 16, 16), Qt::AlignCenter, QString::number(number), 8.5, kInk);
}

void backArrow(QPainter &p, QPointF centre, double size)
{
    p.setPen(QPen(kChalk, size * 0.14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(centre + QPointF(size * 0.45, 0), centre - QPointF(size * 0.45, 0));
    p.drawLine(centre - QPointF(size * 0.45, 0), centre + QPointF(-size * 0.05, -size * 0.4));
    p.drawLine(centre - QPointF(size * 0.45, 0), centre + QPointF(-size * 0.05, size * 0.4));
}

void arrowHead(QPainter &p, QPointF tip, QPointF from, double size)
{
    const QLineF back(tip, from);
    QLineF wing = back;
    wing.setLength(size);
    wing.setAngle(back.angle() + 26);
    p.drawLine(wing);
    wing.setAngle(back.angle() - 26);
    p.drawLine(wing);
}

void box(
    QPainter &p, const QRectF &r, const QString &title, const QString &subtitle, const QColor &fill, const QColor &ink)
{
    p.setPen(QPen(kSlate, 0.8));
    p.setBrush(fill);
    p.drawRoundedRect(r, 6, 6);
    if (subtitle.isEmpty()) {
        text(p, r, Qt::AlignCenter, title, 10.5, ink);
        return;
    }
    text(p, QRectF(r.left(), r.top() + 3, r.width(), r.height() * 0.55), Qt::AlignHCenter | Qt::AlignBottom, title,
        10.5, ink);
    p.setFont(Fonts::hebrewPoints(8));
    p.setPen(ink);
    PrintText::draw(p, QRectF(r.left(), r.top() + r.height() * 0.55 + 1, r.width(), r.height() * 0.45 - 2),
        Qt::AlignHCenter | Qt::AlignTop, subtitle);
}

void connector(QPainter &p, QPointF from, QPointF to)
{
    p.setPen(QPen(kSlate, 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    arrowHead(p, to, from, 5);
}

} // namespace

void appMap(QPainter &p, const QRectF &a)
{
    const double w = a.width();
    const double bh = 30;
    const QColor light(0xf1, 0xf4, 0xf2);
    const QRectF start(a.left(), a.top() + 4, w * 0.27, bh);
    const QRectF levels(a.left() + w * 0.36, a.top() + 4, w * 0.28, bh);
    const QRectF documents(a.left() + w * 0.73, a.top() + 4, w * 0.27, bh);
    box(p, start, QStringLiteral("Startseite"), QStringLiteral("27 Buchstabenkarten"), kSlate, Qt::white);
    box(p, levels, QStringLiteral("Training-Level"), QStringLiteral("Übersicht und Heute üben"), kSlate, Qt::white);
    box(p, documents, QStringLiteral("Dokumente"), QStringLiteral("Anleitung, Übersichtstabelle"), light, kInk);
    connector(p, QPointF(start.right(), start.center().y()), QPointF(levels.left() - 2, levels.center().y()));
    connector(p, QPointF(levels.right(), levels.center().y()), QPointF(documents.left() - 2, documents.center().y()));

    // The six buttons of the overview.
    const QColor colours[6] = {kLevel1, kLevel2, kLevel3, kLevel4, QColor(0x5c, 0x6b, 0xc0), light};
    const QString labels[6] = {QStringLiteral("Level 1"), QStringLiteral("Level 2"), QStringLiteral("Level 3"),
        QStringLiteral("Level 4"), QStringLiteral("Training/Prüfung"), QStringLiteral("Lernstand")};
    const double buttonTop = a.top() + 56;
    const double buttonWidth = w * 0.148;
    const double gap = (w - 6 * buttonWidth) / 5;
    QRectF buttons[6];
    for (int i = 0; i < 6; ++i) {
        buttons[i] = QRectF(a.left() + i * (buttonWidth + gap), buttonTop, buttonWidth, 22);
        pill(p, buttons[i], colours[i], kSlate, 0.8);
        text(p, buttons[i], Qt::AlignCenter, labels[i], i == 4 ? 8.5 : 10, i == 3 || i == 4 ? Qt::white : kInk);
        connector(p, QPointF(levels.center().x(), levels.bottom()),
            QPointF(buttons[i].center().x() + (levels.center().x() - buttons[i].center().x()) * 0.08,
                buttons[i].top() - 1));
    }

    const double rowGap = 10;
    const double firstRow = buttonTop + 22 + 16;
    const auto column = [&](double left, double width, const QList<std::pair<QString, QString>> &entries) {
        QList<QRectF> boxes;
        double y = firstRow;
        for (const auto &[title, note] : entries) {
            boxes << QRectF(a.left() + left, y, width, bh);
            box(p, boxes.last(), title, note, light, kInk);
            y += bh + rowGap;
        }
        return boxes;
    };

    // Levels 1 to 3 lead to the quizzes ...
    const QList<QRectF> quiz = column(w * 0.094, w * 0.30,
        {{QStringLiteral("Abfrage wählen"), QStringLiteral("4 bis 6 Abfragen je Level")},
            {QStringLiteral("Quiz"), QStringLiteral("48 Fragen in 3 Oktaven")},
            {QStringLiteral("Ergebnis"), QStringLiteral("Punktzahl, Bild und Deine Fehler")}});
    for (int i = 0; i < 3; ++i)
        connector(p, QPointF(buttons[i].center().x(), buttons[i].bottom()),
            QPointF(quiz[0].center().x() + (buttons[i].center().x() - quiz[0].center().x()) * 0.5, quiz[0].top() - 1));
    for (int i = 0; i < 2; ++i)
        connector(p, QPointF(quiz[i].center().x(), quiz[i].bottom()), QPointF(quiz[i].center().x(), quiz[i + 1].top() - 1));

    // ... level 4 to the puzzle ...
    const QList<QRectF> puzzle = column(w * 0.495, w * 0.18,
        {{QStringLiteral("Buchstabe wählen"), QStringLiteral("Raster der 27 Zeichen")},
            {QStringLiteral("Puzzle"), QStringLiteral("Aspekte zuordnen")},
            {QStringLiteral("Bravo!"), QStringLiteral("alles richtig zugeordnet")}});
    connector(p, QPointF(buttons[3].center().x(), buttons[3].bottom()),
        QPointF(puzzle[0].center().x(), puzzle[0].top() - 1));
    for (int i = 0; i < 2; ++i)
        connector(p, QPointF(puzzle[i].center().x(), puzzle[i].bottom()),
            QPointF(puzzle[i].center().x(), puzzle[i + 1].top() - 1));

    // ... and Training/Prüfung to four places side by side.
    const QList<QRectF> modes = column(w * 0.72, w * 0.28,
        {{QStringLiteral("3er Oktaven"), QStringLiteral("Bedeutung und Wert üben")},
            {QStringLiteral("Zettelkasten"), QStringLiteral("5 Fächer, fällige Karten")},
            {QStringLiteral("Prüfung"), QStringLiteral("alle 27 Zeichen, Ergebnis am Ende")},
            {QStringLiteral("Optionen"), QStringLiteral("Karten pro Sitzung und mehr")}});
    const double spine = a.left() + w * 0.705;
    p.setPen(QPen(kSlate, 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(buttons[4].left() + 8, buttons[4].bottom()), QPointF(buttons[4].left() + 8, buttons[4].bottom() + 8));
    p.drawLine(QPointF(buttons[4].left() + 8, buttons[4].bottom() + 8), QPointF(spine, buttons[4].bottom() + 8));
    p.drawLine(QPointF(spine, buttons[4].bottom() + 8), QPointF(spine, modes.last().center().y()));
    for (const QRectF &mode : modes)
        connector(p, QPointF(spine, mode.center().y()), QPointF(mode.left() - 1, mode.center().y()));
}

void welcomeScreen(QPainter &p, const QRectF &a, const Pictures &pictures)
{
    const QRectF s(a.center().x() - a.height() * 0.9, a.top(), a.height() * 1.8, a.height());
    screen(p, s, pictures.board);
    text(p, QRectF(s.left(), s.top() + 8, s.width(), 26), Qt::AlignCenter, QStringLiteral("Kavrelin Lernkurs"), 17);
    p.setFont(Fonts::chalkPoints(6.3));
    p.setPen(kChalk);
    PrintText::draw(p, QRectF(s.left() + 30, s.top() + 38, s.width() - 60, 30), Qt::AlignCenter | Qt::TextWordWrap,
        QStringLiteral("Im Wort ist die Schöpferkraft der hebräischen Buchstaben verborgen, mit welchen "
                       "Deine Welt erschaffen wird. Dabei ist jedes Wort ein \"komplexes Symbol\"! Alles "
                       "was ist, ist durch das Wort \"geWORTen\"!"));
    PrintText::draw(p, QRectF(s.left() + 30, s.top() + 66, s.width() - 60, 14), Qt::AlignCenter,
        QStringLiteral("Du brauchst keine weltliche Schulbank zu drücken, um diese 27 Zeichen zu lernen …"));
    // The card strip runs on beyond the edge: it scrolls.
    const double side = s.height() * 0.25;
    const double top = s.top() + s.height() * 0.51;
    p.save();
    p.setClipRect(s.adjusted(4, 0, -4, 0));
    for (int i = 0; i < pictures.cards.size(); ++i)
        p.drawImage(QRectF(s.left() + 8 + i * (side + 3), top, side, side), pictures.cards[i]);
    p.restore();
    const QRectF button(s.center().x() - 80, s.bottom() - 26, 160, 17);
    pill(p, button, QColor(), kChalk, 0.6);
    text(p, button, Qt::AlignCenter, QStringLiteral("Weiter zu den Training-Level"), 8.5);
    mark(p, QPointF(s.right() + 14, top + side / 2), QPointF(s.right() - 6, top + side / 2), 1);
    mark(p, QPointF(button.right() + 30, button.center().y()), QPointF(button.right() + 1, button.center().y()), 2);
}

void quizScreen(QPainter &p, const QRectF &a, const Content &content, const Pictures &pictures)
{
    const QRectF s(a.left() + 22, a.top(), a.width() - 44, a.height());
    screen(p, s, pictures.board);
    const QList<ContentLetter> octave = LetterNames::octave(content, 1);
    const ContentLetter &asked = octave.at(2);
    const QString wrong = octave.at(5).zahl;

    const QRectF title(s.left(), s.top() + 10, s.width(), 20);
    text(p, title, Qt::AlignCenter, QStringLiteral("Hebr. Buchstabe - Zahl"), 12);
    const QPointF task(s.center().x(), s.top() + 62);
    hebrew(p, task, asked.hebrbuchstabe, 40);
    const QRectF extra(s.left(), s.top() + 92, s.width(), 16);
    text(p, extra, Qt::AlignCenter, asked.latbuchstabe, 11);

    // One chip per value of the octave; the learner chose a wrong one.
    const double chipHeight = 19;
    double total = 0;
    for (const ContentLetter &letter : octave)
        total += chipWidth(p, letter.zahl, chipHeight) + 6;
    double x = s.center().x() - (total - 6) / 2;
    const double chipTop = s.top() + 124;
    QRectF wrongChip, rightChip;
    for (const ContentLetter &letter : octave) {
        QColor fill;
        if (letter.zahl == asked.zahl) {
            // The pulse, caught halfway.
            pill(p, QRectF(x - 3, chipTop - 3, chipWidth(p, letter.zahl, chipHeight) + 6, chipHeight + 6),
                QColor(0x43, 0xa0, 0x47, 90), QColor());
            fill = QColor(0x43, 0xa0, 0x47, 200);
        } else if (letter.zahl == wrong) {
            fill = kChipRed;
        }
        const QRectF r = chip(p, QPointF(x, chipTop), letter.zahl, chipHeight, fill);
        if (letter.zahl == asked.zahl)
            rightChip = r;
        if (letter.zahl == wrong)
            wrongChip = r;
        x += r.width() + 6;
    }
    const QRectF weiter(s.center().x() - 32, s.top() + 166, 64, 20);
    pill(p, weiter, QColor(), kChalk);
    text(p, weiter, Qt::AlignCenter, QStringLiteral("Weiter"), 9);

    const QRectF progress(s.right() - 70, s.bottom() - 46, 62, 40);
    text(p, progress, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("O: 1 / 3\nD: 1 / 2\nG: 5 / 48"), 8);
    const QPointF back(s.left() + 18, s.bottom() - 16);
    backArrow(p, back, 12);

    mark(p, QPointF(s.left() - 12, title.center().y()), QPointF(s.center().x() - 70, title.center().y()), 1);
    mark(p, QPointF(s.left() - 12, task.y()), QPointF(task.x() - 26, task.y()), 2);
    mark(p, QPointF(s.left() - 12, extra.center().y() + 4), QPointF(s.center().x() - 10, extra.center().y()), 3);
    mark(p, QPointF(s.right() + 12, chipTop - 8), QPointF(wrongChip.right(), wrongChip.top() + 3), 4);
    mark(p, QPointF(s.left() - 12, chipTop + 30), QPointF(rightChip.left() + 2, rightChip.bottom() - 2), 5);
    mark(p, QPointF(s.right() + 12, weiter.center().y()), QPointF(weiter.right() + 1, weiter.center().y()), 6);
    mark(p, QPointF(s.right() + 12, progress.center().y()), QPointF(progress.right(), progress.center().y()), 7);
    mark(p, QPointF(s.left() - 12, back.y()), QPointF(back.x() - 8, back.y()), 8);
}

void resultScreen(QPainter &p, const QRectF &a, const Pictures &pictures)
{
    const QRectF s(a.center().x() - a.height() * 0.85, a.top(), a.height() * 1.7, a.height());
    screen(p, s, pictures.board);
    text(p, QRectF(s.left(), s.top() + 14, s.width(), 40), Qt::AlignCenter,
        QStringLiteral("Richtige Antworten:\n46 von 48"), 13);
    const QImage &picture = pictures.feedback.at(1);
    const double width = s.width() * 0.5;
    const QRectF place(s.center().x() - width / 2, s.top() + 60, width, width * 213.0 / 378.0);
    p.drawImage(place, picture);
    const QRectF button(s.center().x() - 56, place.bottom() + 10, 112, 20);
    pill(p, button, QColor(), kChalk);
    text(p, button, Qt::AlignCenter, QStringLiteral("Zurück zur Übersicht"), 9);
}

void feedbackRow(QPainter &p, const QRectF &a, const Pictures &pictures)
{
    const QString labels[4] = {QStringLiteral("48 richtig"), QStringLiteral("45 bis 47"), QStringLiteral("40 bis 44"),
        QStringLiteral("weniger als 40")};
    const double gap = 8;
    const double width = (a.width() - 3 * gap) / 4;
    const double height = width * 213.0 / 378.0;
    for (int i = 0; i < 4 && i < pictures.feedback.size(); ++i) {
        const QRectF tile(a.left() + i * (width + gap), a.top(), width, height);
        screen(p, tile, pictures.board);
        p.drawImage(tile.adjusted(2, 2, -2, -2), pictures.feedback.at(i));
        p.setPen(kInk);
        p.setFont(Fonts::hebrewPoints(9.5));
        PrintText::draw(p, QRectF(tile.left(), tile.bottom() + 3, tile.width(), 14), Qt::AlignCenter, labels[i]);
    }
}

void puzzleGrid(QPainter &p, const QRectF &a, const Content &content, const Pictures &pictures)
{
    const QRectF s(a.center().x() - a.height() * 0.9, a.top(), a.height() * 1.8, a.height());
    screen(p, s, pictures.board);
    text(p, QRectF(s.left(), s.top() + 8, s.width(), 24), Qt::AlignCenter, QStringLiteral("Puzzle-Spiel"), 15);
    p.setFont(Fonts::chalkPoints(6.3));
    p.setPen(kChalk);
    PrintText::draw(p, QRectF(s.left() + 30, s.top() + 32, s.width() - 60, 22), Qt::AlignCenter | Qt::TextWordWrap,
        QStringLiteral("Hier sind die hebr. Buchstaben in harmonikaler Oktavenstruktur gelistet. Du "
                       "kannst jenes Zeichen selbst auswählen, das Du in dieser Trainingseinheit speziell "
                       "üben möchtest."));
    QStringList labels;
    for (const ContentLetter &letter : content.letters)
        labels << letter.hebrbuchstabe;
    labels << QStringLiteral("·");
    const double cell = std::min((s.height() - 68) / 4, (s.width() - 40) / 7);
    const double left = s.center().x() - cell * 3.5;
    for (int i = 0; i < labels.size(); ++i) {
        const QRectF r(left + (i % 7) * cell, s.top() + 60 + (i / 7) * cell, cell, cell);
        p.setPen(QPen(kChalk, 0.6));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 4, 4);
        if (labels[i] == QStringLiteral("·"))
            text(p, r, Qt::AlignCenter, labels[i], cell * 0.5);
        else
            hebrew(p, r.center(), labels[i], cell * 0.5);
    }
    backArrow(p, QPointF(s.left() + 16, s.bottom() - 14), 11);
}

void puzzleScreen(QPainter &p, const QRectF &a, const Content &content, const Pictures &pictures)
{
    const QRectF s(a.left() + 22, a.top(), a.width() - 44, a.height());
    screen(p, s, pictures.board);
    const ContentLetter &letter = content.letters.at(1);
    // A spelling of another letter stands wrongly in its slot.
    const ContentLetter &other = content.letters.at(2);

    const QPointF big(s.center().x(), s.top() + 26);
    hebrew(p, big, letter.hebrbuchstabe, 30);
    text(p, QRectF(s.left(), s.top() + 44, s.width(), 14), Qt::AlignCenter,
        QStringLiteral("Ziehe jene Aspekte, die zum gewählten Buchstaben gehören, in das umrahmte Feld hinein."), 7.5);
    const QRectF caption(s.left(), s.top() + 62, s.width(), 16);
    text(p, caption, Qt::AlignCenter, QStringLiteral("Schreibweise:"), 10);

    // The strip runs on past both edges; it scrolls.
    const double chipHeight = 18;
    const double stripTop = s.top() + 84;
    p.save();
    p.setClipRect(QRectF(s.left() + 6, stripTop - 2, s.width() - 12, chipHeight + 12));
    double x = s.left() + 10;
    for (int i = 0; i < 22; ++i) {
        const ContentLetter &choice = content.letters.at((i * 5 + 3) % 22);
        x += chip(p, QPointF(x, stripTop), choice.schreibweise, chipHeight, QColor(), kChalk, 8.5).width() + 6;
    }
    p.restore();
    const QRectF scrollbar(s.left() + 10, stripTop + chipHeight + 5, s.width() * 0.35, 3);
    pill(p, scrollbar, kChalk, QColor());
    const double ring = 20;
    const QRectF leftRing(s.left() + 10, stripTop + chipHeight + 14, ring, ring);
    const QRectF rightRing(s.right() - 10 - ring, stripTop + chipHeight + 14, ring, ring);
    for (const auto &[r, image] :
        {std::pair {leftRing, &pictures.arrowLeft}, std::pair {rightRing, &pictures.arrowRight}}) {
        p.setPen(QPen(kChalk, 0.7));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(r);
        p.drawImage(r.adjusted(4, 4, -4, -4), *image);
    }

    // The framed field with its slots, and the trash can beside it.
    const QRectF field(s.center().x() - 150, stripTop + 58, 230, 116);
    p.setPen(QPen(kChalk, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(field);
    const double slotHeight = 15;
    const double rowGap = 5;
    double y = field.top() + 10;
    const double firstRow = chipWidth(p, letter.latbuchstabe, slotHeight, 9) + 6
        + chipWidth(p, letter.zahl, slotHeight, 9) + 6 + chipWidth(p, other.schreibweise, slotHeight, 8);
    x = field.center().x() - firstRow / 2;
    x += chip(p, QPointF(x, y), letter.latbuchstabe, slotHeight, QColor(), kChalk, 9).width() + 6;
    x += chip(p, QPointF(x, y), letter.zahl, slotHeight, QColor(), kChalk, 9).width() + 6;
    const QRectF wrongChip = chip(p, QPointF(x, y), other.schreibweise, slotHeight, kChipRed, kChalk, 8);
    y += slotHeight + rowGap;
    for (int i = 0; i < 4; ++i) {
        pill(p, QRectF(field.center().x() - 30, y, 60, slotHeight), QColor(), kChalk, 0.7);
        y += slotHeight + rowGap;
    }
    const QRectF trash(field.right() + 26, field.center().y() - 26, 52, 52);
    p.drawImage(trash, pictures.trashcan);
    // Where the red chip has to go.
    QPainterPath way;
    way.moveTo(wrongChip.right() + 4, wrongChip.center().y());
    way.cubicTo(trash.center().x() - 10, wrongChip.center().y() - 8, trash.center().x(), trash.top() - 30,
        trash.center().x(), trash.top() - 2);
    p.setPen(QPen(kChipRed.lighter(130), 1.2, Qt::DashLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(way);
    p.setPen(QPen(kChipRed.lighter(130), 1.2, Qt::SolidLine, Qt::RoundCap));
    arrowHead(p, QPointF(trash.center().x(), trash.top() - 2), QPointF(trash.center().x(), trash.top() - 12), 5);

    const QRectF next(s.center().x() - 46, s.bottom() - 26, 92, 18);
    pill(p, next, QColor(), kDisabled);
    text(p, next, Qt::AlignCenter, QStringLiteral("Nächster Aspekt"), 8.5, kDisabled);
    const QPointF back(s.left() + 18, s.bottom() - 16);
    backArrow(p, back, 11);

    mark(p, QPointF(s.left() - 12, big.y()), QPointF(big.x() - 16, big.y()), 1);
    mark(p, QPointF(s.right() + 12, caption.center().y()), QPointF(s.center().x() + 34, caption.center().y()), 2);
    mark(p, QPointF(s.left() - 12, stripTop + chipHeight / 2), QPointF(s.left() + 8, stripTop + chipHeight / 2), 3);
    mark(p, QPointF(s.right() + 12, rightRing.center().y()), QPointF(rightRing.right(), rightRing.center().y()), 4);
    mark(p, QPointF(s.left() - 12, field.center().y()), QPointF(field.left(), field.center().y()), 5);
    // The dot stops short of the chip: its letters reach up to the edge.
    mark(p, QPointF(wrongChip.center().x() - 4, wrongChip.top() - 19),
        QPointF(wrongChip.center().x() - 4, wrongChip.top() - 4), 6);
    mark(p, QPointF(s.right() + 12, trash.center().y()), QPointF(trash.right() - 6, trash.center().y()), 7);
    mark(p, QPointF(s.right() + 12, next.center().y()), QPointF(next.right() + 1, next.center().y()), 8);
}

void bravoDialog(QPainter &p, const QRectF &a, const Pictures &pictures)
{
    const QRectF s(a.center().x() - a.height() * 0.9, a.top(), a.height() * 1.8, a.height());
    screen(p, s, pictures.board);
    p.fillRect(s.adjusted(1, 1, -1, -1), QColor(0, 0, 0, 70));
    const QColor green(0x44, 0x9e, 0x00);
    const QRectF panel(s.center().x() - 90, s.top() + 10, 180, s.height() - 20);
    p.setPen(QPen(green, 3));
    p.setBrush(Qt::white);
    p.drawRect(panel);
    const double checkSide = panel.height() * 0.27;
    p.drawImage(QRectF(panel.center().x() - checkSide / 2, panel.top() + 8, checkSide, checkSide), pictures.check);
    const double rowY = panel.top() + 12 + checkSide;
    text(p, QRectF(panel.left(), rowY, panel.width() - 26, 24), Qt::AlignCenter, QStringLiteral("Bravo"), 15, green);
    p.drawImage(QRectF(panel.center().x() + 22, rowY + 3, 17, 17), pictures.smileyGreen);
    p.setPen(green);
    p.setFont(Fonts::chalkPoints(7.2));
    PrintText::draw(p, QRectF(panel.left() + 12, rowY + 26, panel.width() - 24, 44), Qt::AlignCenter | Qt::TextWordWrap,
        QStringLiteral("Du hast alle Aspekte zu diesem Buchstaben richtig zugeordnet! Jetzt kannst Du "
                       "das nächste hebräische Zeichen auswählen ..."));
    const QRectF close(panel.center().x() - 32, panel.bottom() - 28, 64, 18);
    p.setPen(QPen(green, 1.2));
    p.setBrush(QColor(0x44, 0x9e, 0x00, 0x99));
    p.drawRoundedRect(close, 9, 9);
    text(p, close, Qt::AlignCenter, QStringLiteral("Schließen"), 8.5, Qt::white);
}

} // namespace ManualIllustrations
