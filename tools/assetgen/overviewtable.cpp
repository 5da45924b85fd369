#include "overviewtable.h"

#include "fonts.h"
#include "letternames.h"
#include "pdfdocument.h"
#include "printbanner.h"
#include "printstyle.h"
#include "printtext.h"

#include <QFontMetricsF>
#include <QPainter>

#include <functional>

namespace OverviewTable {

namespace {

using namespace PrintStyle;

constexpr double kMargin = 32;
constexpr double kRowHeight = 30;
constexpr double kHeaderHeight = 24;
constexpr int kRowsPerPage = 14;

enum class Kind { Latin, Hebrew, BigHebrew, Red, Blue, Octave };

struct Column
{
    QString title;
    Kind kind;
    std::function<QString(const ContentLetter &)> value;
    double width = 0;
};

QFont fontFor(Kind kind)
{
    switch (kind) {
    case Kind::BigHebrew:
        return Fonts::hebrewPoints(22);
    case Kind::Hebrew:
        return Fonts::hebrewPoints(15);
    default:
        return Fonts::hebrewPoints(11); // Ezra SIL's Latin letters: a calm book face
    }
}

QColor colourFor(Kind kind)
{
    switch (kind) {
    case Kind::Red:
        return kRed;
    case Kind::Blue:
        return kBlue;
    default:
        return kInk;
    }
}

QString octaveText(const Content &content, const ContentLetter &letter)
{
    QStringList numbers;
    for (int number : LetterNames::octavesOf(content, letter))
        numbers << QString::number(number);
    return numbers.isEmpty() ? QStringLiteral("–") : numbers.join(QStringLiteral(" und "));
}

QColor octaveTint(int number)
{
    return number == 1 ? kOctave1 : number == 2 ? kOctave2 : kOctave3;
}

void drawOctaveCell(QPainter &p, const QRectF &cell, const Content &content, const ContentLetter &letter)
{
    const QList<int> octaves = LetterNames::octavesOf(content, letter);
    const QRectF inner = cell.adjusted(3, 3, -3, -3);
    if (octaves.size() == 1) {
        p.fillRect(inner, octaveTint(octaves.first()));
    } else if (octaves.size() > 1) {
        // A letter in two octaves gets both tints, split along the diagonal.
        QPolygonF first;
        first << inner.topLeft() << inner.topRight() << inner.bottomLeft();
        QPolygonF second;
        second << inner.topRight() << inner.bottomRight() << inner.bottomLeft();
        p.setPen(Qt::NoPen);
        p.setBrush(octaveTint(octaves.first()));
        p.drawPolygon(first);
        p.setBrush(octaveTint(octaves.last()));
        p.drawPolygon(second);
    }
    p.setPen(octaves.isEmpty() ? kMutedInk : kInk);
    p.setFont(Fonts::hebrewPoints(11));
    PrintText::draw(p, cell, Qt::AlignCenter, octaveText(content, letter));
}

// Ezra's line box is far taller than its letters, so centring by line
// metrics sets Hebrew low: centre the ink of a plain letter instead.
void drawHebrewCentred(QPainter &p, const QRectF &cell, const QString &text)
{
    const QFontMetricsF metrics(p.font(), p.device());
    const QRectF reference = metrics.tightBoundingRect(QStringLiteral("ב"));
    const double baseline = cell.center().y() - reference.center().y();
    PrintText::draw(p, QPointF(cell.center().x() - metrics.horizontalAdvance(text) / 2, baseline), text);
}

void layoutColumns(QList<Column> &columns, const Content &content, QPaintDevice *device, double available)
{
    double total = 0;
    for (Column &column : columns) {
        double widest = QFontMetricsF(Fonts::chalkPoints(10.5), device).horizontalAdvance(column.title);
        const QFontMetricsF metrics(fontFor(column.kind), device);
        for (const ContentLetter &letter : content.letters)
            widest = std::max(widest, metrics.horizontalAdvance(column.value(letter)));
        column.width = widest + 14;
        total += column.width;
    }
    // Spare room goes to every column alike, so the table fills the page.
    const double extra = (available - total) / columns.size();
    for (Column &column : columns)
        column.width += extra;
}

void drawFooter(QPainter &p, int page, int pages, QSizeF size)
{
    p.setFont(Fonts::hebrewPoints(8.5));
    p.setPen(kMutedInk);
    const QRectF line(kMargin, size.height() - 30, size.width() - 2 * kMargin, 14);
    PrintText::draw(p, line, Qt::AlignLeft | Qt::AlignVCenter,
        QStringLiteral("Alle Werte stammen aus der Inhaltsdatenbank des Kavrelin-Lernkurses."));
    PrintText::draw(p, line, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Seite %1 von %2").arg(page).arg(pages));
}

void drawPage(QPainter &p, const Content &content, const QList<Column> &columns, const QImage &banner, int first,
    int count, int page, int pages, QSizeF size)
{
    PrintBanner::draw(p, QRectF(kMargin, 24, size.width() - 2 * kMargin, 52), banner,
        QStringLiteral("Die 27 hebräischen Buchstaben und ihre Aspekte"),
        QStringLiteral("Kavrelin Lernkurs · Übersichtstabelle"), 21);

    const double left = kMargin;
    double y = 92;
    // Column heads in the app's own words for the aspects.
    p.fillRect(QRectF(left, y, size.width() - 2 * kMargin, kHeaderHeight), kSlate);
    double x = left;
    p.setFont(Fonts::chalkPoints(10.5));
    for (const Column &column : columns) {
        p.setPen(column.kind == Kind::Red   ? QColor(0xff, 0x9e, 0x9e)
                : column.kind == Kind::Blue ? QColor(0x9e, 0xcf, 0xff)
                                            : Qt::white);
        PrintText::draw(p, QRectF(x, y, column.width, kHeaderHeight), Qt::AlignCenter, column.title);
        x += column.width;
    }
    y += kHeaderHeight;

    for (int i = first; i < first + count && i < content.letters.size(); ++i) {
        const ContentLetter &letter = content.letters[i];
        const bool finalForm = LetterNames::isFinalForm(letter);
        if ((i - first) % 2 == 1)
            p.fillRect(QRectF(left, y, size.width() - 2 * kMargin, kRowHeight), QColor(0xf3, 0xf6, 0xf4));
        x = left;
        for (const Column &column : columns) {
            const QRectF cell(x, y, column.width, kRowHeight);
            if (column.kind == Kind::Octave) {
                drawOctaveCell(p, cell, content, letter);
            } else {
                const QString text = column.value(letter);
                const bool marker = finalForm && text == QStringLiteral("Endzeichen");
                p.setFont(fontFor(column.kind));
                p.setPen(marker ? kMutedInk : colourFor(column.kind));
                if (marker && column.title == QStringLiteral("Name")) {
                    // Say which letter the final form belongs to.
                    PrintText::draw(p, cell.adjusted(0, 2, 0, -12), Qt::AlignCenter, text);
                    p.setFont(Fonts::hebrewPoints(7.5));
                    PrintText::draw(p, cell.adjusted(0, 15, 0, 0), Qt::AlignCenter,
                        QStringLiteral("(Endform von ") + LetterNames::baseLetter(content, letter).name
                            + QLatin1Char(')'));
                } else if (column.kind == Kind::BigHebrew || column.kind == Kind::Hebrew) {
                    drawHebrewCentred(p, cell, text);
                } else {
                    PrintText::draw(p, cell, Qt::AlignCenter, text);
                }
            }
            x += column.width;
        }
        y += kRowHeight;
        p.setPen(QPen(kRule, 0.5));
        p.drawLine(QPointF(left, y), QPointF(size.width() - kMargin, y));
    }
    // Vertical rules between the columns.
    x = left;
    p.setPen(QPen(kRule, 0.5));
    for (int c = 0; c + 1 < columns.size(); ++c) {
        x += columns[c].width;
        p.drawLine(QPointF(x, 92 + kHeaderHeight), QPointF(x, y));
    }
    p.setPen(QPen(kSlate, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(left, 92, size.width() - 2 * kMargin, y - 92));

    drawFooter(p, page, pages, size);
}

double drawHeading(QPainter &p, const QString &text, double left, double y, double width)
{
    p.setPen(kSlate);
    p.setFont(Fonts::chalkPoints(15));
    PrintText::draw(p, QRectF(left, y, width, 22), Qt::AlignLeft | Qt::AlignVCenter, text);
    p.setPen(QPen(kRule, 0.8));
    p.drawLine(QPointF(left, y + 24), QPointF(left + width, y + 24));
    return y + 32;
}

double drawTerms(QPainter &p, const QString &heading, const QList<std::pair<QString, QString>> &terms, double top,
    double left, double width);

double drawNotes(QPainter &p, const Content &content, double top, double left, double width)
{
    QStringList shared;
    for (const ContentLetter &letter : content.letters) {
        if (LetterNames::octavesOf(content, letter).size() > 1)
            shared << letter.hebrbuchstabe + QStringLiteral(" (") + letter.name + QLatin1Char(')');
    }
    const QList<std::pair<QString, QString>> notes = {
        {QStringLiteral("Hebr. Buchstabe"),
            QStringLiteral("die 22 Buchstaben von Aleph bis Taw, danach die fünf Endbuchstaben, die am Wortende "
                           "stehen.")},
        {QStringLiteral("Lat. Buchstabe"),
            QStringLiteral("der entsprechende lateinische Buchstabe; Endbuchstaben haben den ihres Grundbuchstabens.")},
        {QStringLiteral("Zahl"),
            QStringLiteral("der Zahlenwert des Buchstabens. Die Endbuchstaben zählen nach der großen Zählung "
                           "(Mispar gadol) 500 bis 900.")},
        {QStringLiteral("Schreibweise"), QStringLiteral("der Name des Buchstabens in hebräischen Buchstaben.")},
        {QStringLiteral("Bedeutung"),
            QStringLiteral("die alte Bildbedeutung des Buchstabennamens. Bei den Endbuchstaben steht hier wie beim "
                           "Namen „Endzeichen“.")},
        {QStringLiteral("Name"), QStringLiteral("der deutsche Name des Buchstabens.")},
        {QStringLiteral("Symbolik rot"),
            QStringLiteral("was der Buchstabe nach dem Sefer Jezira (Fassung des Gaon von Wilna) in der Welt bildet: "
                           "ein Element, einen Planeten oder ein Tierkreiszeichen.")},
        {QStringLiteral("Symbolik blau"),
            QStringLiteral("seine Grundlage im selben Buch: die Waage, ein Gegensatzpaar oder eine Fähigkeit des "
                           "Menschen. Endbuchstaben tragen beide Symboliken ihres Grundbuchstabens.")},
        {QStringLiteral("Oktave"),
            QStringLiteral("die 22 Buchstaben bilden drei Oktaven zu je acht; %1 gehören zu zwei Oktaven. Die "
                           "Endbuchstaben gehören zu keiner Oktave: Du übst sie im Puzzle (Level 4).")
                .arg(shared.join(QStringLiteral(" und ")))},
    };
    return drawTerms(p, QStringLiteral("So liest Du die Tabelle"), notes, top, left, width);
}

double drawConventions(QPainter &p, double top, double left, double width)
{
    return drawTerms(p, QStringLiteral("Die Regeln dieses Kurses"), LetterNames::courseConventions(), top, left, width);
}

double drawTerms(QPainter &p, const QString &heading, const QList<std::pair<QString, QString>> &terms, double top,
    double left, double width)
{
    double y = drawHeading(p, heading, left, top, width);
    const QFont termFont = Fonts::chalkPoints(10.5);
    const QFont textFont = Fonts::hebrewPoints(10.5);
    const double termWidth = 104;
    for (const auto &[term, text] : terms) {
        p.setFont(termFont);
        p.setPen(term == QStringLiteral("Symbolik rot")   ? kRed
                : term == QStringLiteral("Symbolik blau") ? kBlue
                                                          : kSlate);
        PrintText::draw(p, QRectF(left, y + 1, termWidth, 16), Qt::AlignLeft | Qt::AlignTop, term);
        p.setFont(textFont);
        p.setPen(kInk);
        const double height = PrintText::wrappedHeight(p, width - termWidth, text);
        PrintText::draw(p, QRectF(left + termWidth, y, width - termWidth, height),
            Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
        y += height + 2;
    }
    return y;
}

constexpr double kLetterCellHeight = 70;

// One small cell per letter: the letter with its value and name below. All
// letters share one baseline with room above for the mast of ל and below
// for the tails of ך ן ף ץ ק, and the labels stay inside the frame.
void drawLetterCell(
    QPainter &p, const QRectF &cell, const ContentLetter &letter, const QString &name, const QColor &tint)
{
    p.setPen(QPen(kRule, 0.6));
    p.setBrush(tint);
    p.drawRoundedRect(cell.adjusted(2, 2, -2, -2), 4, 4);
    p.setPen(kInk);
    p.setFont(Fonts::hebrewPoints(21));
    drawHebrewCentred(p, QRectF(cell.left(), cell.top() + 12, cell.width(), 22), letter.hebrbuchstabe);
    p.setFont(Fonts::hebrewPoints(10));
    PrintText::draw(p, QRectF(cell.left(), cell.top() + 41, cell.width(), 13), Qt::AlignCenter, letter.zahl);
    p.setPen(kMutedInk);
    // Long names shrink rather than run over the frame.
    double points = 8;
    p.setFont(Fonts::hebrewPoints(points));
    while (points > 5.5 && QFontMetricsF(p.font(), p.device()).horizontalAdvance(name) > cell.width() - 10) {
        points -= 0.25;
        p.setFont(Fonts::hebrewPoints(points));
    }
    PrintText::draw(p, QRectF(cell.left(), cell.top() + 54, cell.width(), 11), Qt::AlignCenter, name);
}

void drawDownArrow(QPainter &p, QPointF top, double length)
{
    p.setPen(QPen(kMutedInk, 1.2, Qt::SolidLine, Qt::RoundCap));
    const QPointF tip = top + QPointF(0, length);
    p.drawLine(top, tip);
    p.drawLine(tip, tip + QPointF(-3.5, -4.5));
    p.drawLine(tip, tip + QPointF(3.5, -4.5));
}

void drawOctaves(QPainter &p, const Content &content, double top, double left, double width)
{
    double y = drawHeading(p, QStringLiteral("Die drei Oktaven"), left, top, width);
    const double labelWidth = 66;
    const double cellWidth = (width - labelWidth) / 8;
    const double cellHeight = kLetterCellHeight;
    for (int number = 1; number <= 3; ++number) {
        p.setPen(kSlate);
        p.setFont(Fonts::chalkPoints(11));
        PrintText::draw(p, QRectF(left, y, labelWidth, cellHeight), Qt::AlignLeft | Qt::AlignVCenter,
            QStringLiteral("%1. Oktave").arg(number));
        const QList<ContentLetter> letters = LetterNames::octave(content, number);
        for (int i = 0; i < letters.size(); ++i) {
            const bool shared = LetterNames::octavesOf(content, letters[i]).size() > 1;
            drawLetterCell(p, QRectF(left + labelWidth + i * cellWidth, y, cellWidth, cellHeight), letters[i],
                letters[i].name, shared ? QColor(0xff, 0xe0, 0x82) : octaveTint(number));
        }
        y += cellHeight + 3;
    }
    p.setFont(Fonts::hebrewPoints(9.5));
    p.setPen(kMutedInk);
    PrintText::draw(p, QRectF(left, y + 2, width, 14), Qt::AlignLeft | Qt::AlignTop,
        QStringLiteral("Gelb: der letzte Buchstabe einer Oktave ist zugleich der erste der nächsten."));
}

void drawFinals(QPainter &p, const Content &content, double top, double left, double width)
{
    double y = drawHeading(p, QStringLiteral("Die Endbuchstaben"), left, top, width);
    QList<ContentLetter> finals;
    for (const ContentLetter &letter : content.letters) {
        if (LetterNames::isFinalForm(letter))
            finals << letter;
    }
    const double columnWidth = width / std::max<qsizetype>(1, finals.size());
    const double cellHeight = kLetterCellHeight;
    for (int i = 0; i < finals.size(); ++i) {
        const ContentLetter &base = LetterNames::baseLetter(content, finals[i]);
        const double x = left + i * columnWidth;
        drawLetterCell(p, QRectF(x, y, columnWidth, cellHeight), base, base.name, kSlateLight);
        drawDownArrow(p, QPointF(x + columnWidth / 2, y + cellHeight + 2), 13);
        drawLetterCell(p, QRectF(x, y + cellHeight + 18, columnWidth, cellHeight), finals[i],
            LetterNames::germanName(content, finals[i]), QColor(0xf0, 0xf0, 0xf0));
    }
    p.setFont(Fonts::hebrewPoints(9.5));
    p.setPen(kMutedInk);
    PrintText::draw(p, QRectF(left, y + 2 * cellHeight + 21, width, 14), Qt::AlignLeft | Qt::AlignTop,
        QStringLiteral("Am Wortende bekommen diese fünf ihre Endform."));
}

} // namespace

void write(const Content &content, const QString &path)
{
    PdfDocument document(
        QStringLiteral("Kavrelin Lernkurs – Übersichtstabelle der hebräischen Buchstaben"), QPageLayout::Landscape);
    const QSizeF size = document.pageSize();

    QList<Column> columns = {
        {QStringLiteral("Nr."), Kind::Latin, [](const ContentLetter &l) { return QString::number(l.id); }},
        {QStringLiteral("Hebr. Buchstabe"), Kind::BigHebrew, [](const ContentLetter &l) { return l.hebrbuchstabe; }},
        {QStringLiteral("Lat. Buchstabe"), Kind::Latin, [](const ContentLetter &l) { return l.latbuchstabe; }},
        {QStringLiteral("Zahl"), Kind::Latin, [](const ContentLetter &l) { return l.zahl; }},
        {QStringLiteral("Schreibweise"), Kind::Hebrew, [](const ContentLetter &l) { return l.schreibweise; }},
        {QStringLiteral("Bedeutung"), Kind::Latin, [](const ContentLetter &l) { return l.bedeutung; }},
        {QStringLiteral("Name"), Kind::Latin, [](const ContentLetter &l) { return l.name; }},
        {QStringLiteral("Symbolik rot"), Kind::Red, [](const ContentLetter &l) { return l.symbolikrot; }},
        {QStringLiteral("Symbolik blau"), Kind::Blue, [](const ContentLetter &l) { return l.symbolikblau; }},
        {QStringLiteral("Oktave"), Kind::Octave, [&content](const ContentLetter &l) { return octaveText(content, l); }},
    };
    layoutColumns(columns, content, &document.writer(), size.width() - 2 * kMargin);

    const QImage banner = PrintBanner::texture(QSizeF(size.width() - 2 * kMargin, 52), 811);
    const int letters = int(content.letters.size());
    const int tablePages = (letters + kRowsPerPage - 1) / kRowsPerPage;
    const int pages = tablePages + 2;
    QPainter painter(&document.writer());
    painter.setRenderHint(QPainter::Antialiasing);
    for (int page = 0; page < tablePages; ++page) {
        if (page > 0)
            document.writer().newPage();
        const int first = page * kRowsPerPage;
        const int count = std::min(kRowsPerPage, letters - first);
        drawPage(painter, content, columns, banner, first, count, page + 1, pages, size);
    }
    // Then how to read the table and the course's choices ...
    const double width = size.width() - 2 * kMargin;
    document.writer().newPage();
    PrintBanner::draw(painter, QRectF(kMargin, 24, size.width() - 2 * kMargin, 52), banner,
        QStringLiteral("Erläuterungen"), QStringLiteral("Kavrelin Lernkurs · Übersichtstabelle"), 21);
    const double below = drawNotes(painter, content, 90, kMargin, width) + 10;
    drawConventions(painter, below, kMargin, width);
    drawFooter(painter, pages - 1, pages, size);
    // ... and last the octaves and the final forms.
    document.writer().newPage();
    PrintBanner::draw(painter, QRectF(kMargin, 24, size.width() - 2 * kMargin, 52), banner,
        QStringLiteral("Oktaven und Endbuchstaben"), QStringLiteral("Kavrelin Lernkurs · Übersichtstabelle"), 21);
    const double octavesWidth = width * 0.6;
    drawOctaves(painter, content, 96, kMargin, octavesWidth);
    drawFinals(painter, content, 96, kMargin + octavesWidth + 28, width - octavesWidth - 28);
    drawFooter(painter, pages, pages, size);
    painter.end();
    document.save(path);
}

} // namespace OverviewTable
