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

void pill(QPainter &p, const QRectF &r, const QColor &fill, const QColor &outline, double width = 0.9)
{
    p.setPen(outline.isValid() ? QPen(outline, width) : QPen(Qt::NoPen));
    p.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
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
        connector(
            p, QPointF(quiz[i].center().x(), quiz[i].bottom()), QPointF(quiz[i].center().x(), quiz[i + 1].top() - 1));

    // ... level 4 to the puzzle ...
    const QList<QRectF> puzzle = column(w * 0.47, w * 0.215,
        {{QStringLiteral("Buchstabe wählen"), QStringLiteral("Raster der 27 Zeichen")},
            {QStringLiteral("Puzzle"), QStringLiteral("Aspekte zuordnen")},
            {QStringLiteral("Bravo!"), QStringLiteral("alles richtig zugeordnet")}});
    connector(
        p, QPointF(buttons[3].center().x(), buttons[3].bottom()), QPointF(puzzle[0].center().x(), puzzle[0].top() - 1));
    for (int i = 0; i < 2; ++i)
        connector(p, QPointF(puzzle[i].center().x(), puzzle[i].bottom()),
            QPointF(puzzle[i].center().x(), puzzle[i + 1].top() - 1));

    // ... and Training/Prüfung to four places side by side.
    const QList<QRectF> modes = column(w * 0.725, w * 0.275,
        {{QStringLiteral("3er Oktaven"), QStringLiteral("Bedeutung und Wert üben")},
            {QStringLiteral("Zettelkasten"), QStringLiteral("5 Fächer, fällige Karten")},
            {QStringLiteral("Prüfung"), QStringLiteral("alle 27 Zeichen, Ergebnis am Ende")},
            {QStringLiteral("Optionen"), QStringLiteral("Karten pro Sitzung und mehr")}});
    const double spine = a.left() + w * 0.705;
    p.setPen(QPen(kSlate, 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(
        QPointF(buttons[4].left() + 8, buttons[4].bottom()), QPointF(buttons[4].left() + 8, buttons[4].bottom() + 8));
    p.drawLine(QPointF(buttons[4].left() + 8, buttons[4].bottom() + 8), QPointF(spine, buttons[4].bottom() + 8));
    p.drawLine(QPointF(spine, buttons[4].bottom() + 8), QPointF(spine, modes.last().center().y()));
    for (const QRectF &mode : modes)
        connector(p, QPointF(spine, mode.center().y()), QPointF(mode.left() - 1, mode.center().y()));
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

} // namespace ManualIllustrations
