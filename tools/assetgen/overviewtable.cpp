#include "overviewtable.h"

#include "coursefacts.h"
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

// Ezra's line box is far taller than its letters, so a letter is placed by
// its ink: a plain letter's ink sits on the cell's middle, and the size is
// the largest at which every text's own ink fits with the margin. Texts that
// rise or descend further (ל, ך ן ף ץ ק) move just enough to keep the margin
// to the cell's rules.
struct HebrewFit
{
    QFont font;
    double baseline = 0; // below the cell's top, for a plain letter
    double margin = 0;
};

HebrewFit fitHebrew(const QStringList &texts, double points, double cellHeight, double margin, QPaintDevice *device)
{
    for (;; points -= 0.25) {
        const QFont font = Fonts::hebrewPoints(points);
        const QFontMetricsF metrics(font, device);
        double tallest = 0;
        for (const QString &text : texts)
            tallest = std::max(tallest, metrics.tightBoundingRect(text).height());
        if (tallest <= cellHeight - 2 * margin || points <= 6) {
            const QRectF plain = metrics.tightBoundingRect(QStringLiteral("ב"));
            return {font, cellHeight / 2 - plain.center().y(), margin};
        }
    }
}

void drawHebrewOnBaseline(QPainter &p, const QRectF &cell, const HebrewFit &fit, const QString &text)
{
    p.setFont(fit.font);
    const QFontMetricsF metrics(fit.font, p.device());
    const QRectF ink = metrics.tightBoundingRect(text);
    double baseline = fit.baseline;
    baseline = std::max(baseline, fit.margin - ink.top());
    baseline = std::min(baseline, cell.height() - fit.margin - ink.bottom());
    PrintText::draw(p, QPointF(cell.center().x() - metrics.horizontalAdvance(text) / 2, cell.top() + baseline), text);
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
    QStringList letters;
    QStringList spellings;
    for (const ContentLetter &letter : content.letters) {
        letters << letter.hebrbuchstabe;
        spellings << letter.schreibweise;
    }
    const HebrewFit letterFit = fitHebrew(letters, 22, kRowHeight, 4, p.device());
    const HebrewFit spellingFit = fitHebrew(spellings, 15, kRowHeight, 4, p.device());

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
                p.setPen(colourFor(column.kind));
                const ContentLetter &base = LetterNames::baseLetter(content, letter);
                if (marker && column.title == QStringLiteral("Name")) {
                    // The database only marks the final form; its name is the base letter's with "End-".
                    PrintText::draw(p, cell, Qt::AlignCenter, LetterNames::germanName(content, letter));
                } else if (marker) {
                    // The meaning is the base letter's, and the table says so.
                    p.setPen(kMutedInk);
                    PrintText::draw(p, cell.adjusted(0, 2, 0, -11), Qt::AlignCenter, base.bedeutung);
                    p.setFont(Fonts::hebrewPoints(7.5));
                    PrintText::draw(p, cell.adjusted(0, 16, 0, -1), Qt::AlignCenter,
                        QStringLiteral("(wie ") + base.name + QLatin1Char(')'));
                } else if (column.kind == Kind::BigHebrew || column.kind == Kind::Hebrew) {
                    drawHebrewOnBaseline(p, cell, column.kind == Kind::BigHebrew ? letterFit : spellingFit, text);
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
            QStringLiteral("die 22 Buchstaben von Aleph bis Taw, danach ihre fünf Endformen: die Gestalt, die "
                           "Kaf, Mem, Nun, Peh und Zade am Wortende haben.")},
        {QStringLiteral("Lat. Buchstabe"),
            QStringLiteral("der Chip des Buchstabens in lateinischer Schrift; warum er so lautet, zeigt die Seite "
                           "„Laute und Chips“. Endformen tragen den Chip ihres Grundbuchstabens.")},
        {QStringLiteral("Zahl"),
            QStringLiteral("der Zahlenwert des Buchstabens. Die Endformen zählen nach der großen Zählung "
                           "(Mispar gadol) 500 bis 900.")},
        {QStringLiteral("Schreibweise"), QStringLiteral("der Name des Buchstabens in hebräischen Buchstaben.")},
        {QStringLiteral("Bedeutung"),
            QStringLiteral("die alte Bildbedeutung des Buchstabennamens. Eine Endform hat die Bedeutung ihres "
                           "Grundbuchstabens; die Tabelle zeigt sie grau mit dem Hinweis „wie …“, denn die App fragt "
                           "sie bei Endformen nicht ab.")},
        {QStringLiteral("Name"),
            QStringLiteral("der deutsche Name des Buchstabens; eine Endform heißt wie ihr Grundbuchstabe mit "
                           "„End-“ davor.")},
        {QStringLiteral("Symbolik rot"),
            QStringLiteral("was der Buchstabe nach dem Sefer Jezira (Fassung des Gaon von Wilna) in der Welt bildet: "
                           "ein Element (die drei Mütter), einen Planeten (die sieben Doppelten) oder ein "
                           "Tierkreiszeichen (die zwölf Einfachen).")},
        {QStringLiteral("Symbolik blau"),
            QStringLiteral("seine Grundlage im selben Buch: die Waage, ein Gegensatzpaar oder eine Fähigkeit des "
                           "Menschen. Endformen tragen beide Symboliken ihres Grundbuchstabens.")},
        {QStringLiteral("Oktave"),
            QStringLiteral("die 22 Buchstaben bilden drei Oktaven zu je acht; %1 gehören zu zwei Oktaven. Die "
                           "Endformen gehören zu keiner Oktave: Die Quizze der Level 1 bis 3 fragen sie nicht ab, "
                           "Du übst sie im Puzzle, im Zettelkasten und in der Prüfung.")
                .arg(shared.join(QStringLiteral(" und ")))},
    };
    return drawTerms(p, QStringLiteral("So liest Du die Tabelle"), notes, top, left, width);
}

double drawConventions(QPainter &p, const Content &content, double top, double left, double width)
{
    return drawTerms(
        p, QStringLiteral("Wo es mehr als eine Antwort gibt"), CourseFacts::conventions(content), top, left, width);
}

// Letter, name, chip, how it is spoken and why it has this chip: one row each.
void drawSounds(
    QPainter &p, const Content &content, const CourseFacts::Facts &facts, double top, double left, double width)
{
    double y = top;
    const double widths[5] = {width * 0.065, width * 0.095, width * 0.05, width * 0.3, width * 0.49};
    const QString heads[5] = {QStringLiteral("Zeichen"), QStringLiteral("Name"), QStringLiteral("Chip"),
        QStringLiteral("gesprochen"), QStringLiteral("warum dieser Chip")};
    constexpr double head = 17;
    constexpr double row = 16.2;
    p.fillRect(QRectF(left, y, width, head), kSlate);
    p.setFont(Fonts::chalkPoints(9.5));
    p.setPen(Qt::white);
    double x = left;
    for (int c = 0; c < 5; ++c) {
        PrintText::draw(p, QRectF(x + 5, y, widths[c] - 6, head), Qt::AlignLeft | Qt::AlignVCenter, heads[c]);
        x += widths[c];
    }
    y += head;
    QStringList letters;
    for (const ContentLetter &letter : content.letters)
        letters << letter.hebrbuchstabe;
    const HebrewFit fit = fitHebrew(letters, 15, row, 1, p.device());
    for (int i = 0; i < content.letters.size(); ++i) {
        const ContentLetter &letter = content.letters[i];
        const CourseFacts::Sound &sound = CourseFacts::soundOf(facts, letter.hebrbuchstabe);
        QString reason = sound.reason;
        if (LetterNames::isFinalForm(letter))
            reason += QLatin1Char(' ') + LetterNames::baseLetter(content, letter).hebrbuchstabe;
        if (i % 2 == 1)
            p.fillRect(QRectF(left, y, width, row), QColor(0xf3, 0xf6, 0xf4));
        x = left;
        p.setPen(kInk);
        drawHebrewOnBaseline(p, QRectF(x, y, widths[0], row), fit, letter.hebrbuchstabe);
        x += widths[0];
        p.setFont(Fonts::hebrewPoints(9));
        const QString cells[4] = {LetterNames::germanName(content, letter), letter.latbuchstabe,
            CourseFacts::keepOrder(sound.spoken), CourseFacts::keepOrder(reason)};
        for (int c = 0; c < 4; ++c) {
            PrintText::draw(p, QRectF(x + 5, y, widths[c + 1] - 6, row), Qt::AlignLeft | Qt::AlignVCenter, cells[c]);
            x += widths[c + 1];
        }
        y += row;
        p.setPen(QPen(kRule, 0.5));
        p.drawLine(QPointF(left, y), QPointF(left + width, y));
    }
    p.setPen(QPen(kSlate, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(left, top, width, y - top));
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
// Where the big letter sits in a letter cell, above its value.
constexpr double kLetterBandTop = 4;
constexpr double kLetterBand = 36;

HebrewFit letterCellFit(const Content &content, QPaintDevice *device)
{
    QStringList letters;
    for (const ContentLetter &letter : content.letters)
        letters << letter.hebrbuchstabe;
    return fitHebrew(letters, 21, kLetterBand, 2, device);
}

// One small cell per letter: the letter with its value and name below. All
// letters share one baseline with room above for the mast of ל and below
// for the tails of ך ן ף ץ ק, and the labels stay inside the frame.
void drawLetterCell(QPainter &p, const QRectF &cell, const ContentLetter &letter, const QString &name,
    const QColor &tint, const HebrewFit &fit)
{
    p.setPen(QPen(kRule, 0.6));
    p.setBrush(tint);
    p.drawRoundedRect(cell.adjusted(2, 2, -2, -2), 4, 4);
    p.setPen(kInk);
    drawHebrewOnBaseline(
        p, QRectF(cell.left(), cell.top() + kLetterBandTop, cell.width(), kLetterBand), fit, letter.hebrbuchstabe);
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
    const HebrewFit fit = letterCellFit(content, p.device());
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
                letters[i].name, shared ? QColor(0xff, 0xe0, 0x82) : octaveTint(number), fit);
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
    double y = drawHeading(p, QStringLiteral("Die Endformen"), left, top, width);
    const HebrewFit fit = letterCellFit(content, p.device());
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
        drawLetterCell(p, QRectF(x, y, columnWidth, cellHeight), base, base.name, kSlateLight, fit);
        drawDownArrow(p, QPointF(x + columnWidth / 2, y + cellHeight + 2), 13);
        drawLetterCell(p, QRectF(x, y + cellHeight + 18, columnWidth, cellHeight), finals[i],
            LetterNames::germanName(content, finals[i]), QColor(0xf0, 0xf0, 0xf0), fit);
    }
    p.setFont(Fonts::hebrewPoints(9.5));
    p.setPen(kMutedInk);
    PrintText::draw(p, QRectF(left, y + 2 * cellHeight + 21, width, 14), Qt::AlignLeft | Qt::AlignTop,
        QStringLiteral("Am Wortende bekommen diese fünf Buchstaben ihre Endform."));
}

// Words that end in a final form, each read right to left.
void drawWords(
    QPainter &p, const Content &content, const QList<CourseFacts::Word> &words, double top, double left, double width)
{
    double y = drawHeading(p, QStringLiteral("Endformen in Wörtern"), left, top, width);
    const double columnWidth = width / 2;
    int shown = 0;
    for (const CourseFacts::Word &word : words) {
        bool endsInFinal = false;
        for (const ContentLetter &letter : content.letters)
            endsInFinal
                = endsInFinal || (LetterNames::isFinalForm(letter) && word.hebrew.contains(letter.hebrbuchstabe));
        if (!endsInFinal)
            continue;
        const double x = left + (shown % 2) * columnWidth;
        const double rowTop = y + (shown / 2) * 30;
        p.setPen(kInk);
        p.setFont(Fonts::hebrewPoints(17));
        PrintText::draw(p, QRectF(x, rowTop, 62, 28), Qt::AlignRight | Qt::AlignVCenter, word.hebrew);
        p.setFont(Fonts::hebrewPoints(9.5));
        PrintText::draw(p, QRectF(x + 74, rowTop, columnWidth - 80, 28), Qt::AlignLeft | Qt::AlignVCenter,
            CourseFacts::keepOrder(
                word.transcription + QStringLiteral(" „") + word.german + QStringLiteral("“: ") + word.shows));
        ++shown;
    }
}

} // namespace

void write(const Content &content, const CourseFacts::Facts &facts, const QString &path)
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
    const int pages = tablePages + 4;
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
    drawNotes(painter, content, 90, kMargin, width);
    drawFooter(painter, pages - 3, pages, size);
    document.writer().newPage();
    PrintBanner::draw(painter, QRectF(kMargin, 24, size.width() - 2 * kMargin, 52), banner,
        QStringLiteral("Die Regeln dieses Kurses"), QStringLiteral("Kavrelin Lernkurs · Übersichtstabelle"), 21);
    drawConventions(painter, content, 90, kMargin, width);
    drawFooter(painter, pages - 2, pages, size);
    // ... how each letter is spoken and why it has its chip ...
    document.writer().newPage();
    PrintBanner::draw(painter, QRectF(kMargin, 24, size.width() - 2 * kMargin, 52), banner,
        QStringLiteral("Laute und Chips"), QStringLiteral("Kavrelin Lernkurs · Übersichtstabelle"), 21);
    drawSounds(painter, content, facts, 96, kMargin, width);
    drawFooter(painter, pages - 1, pages, size);
    // ... and last the octaves and the final forms.
    document.writer().newPage();
    PrintBanner::draw(painter, QRectF(kMargin, 24, size.width() - 2 * kMargin, 52), banner,
        QStringLiteral("Oktaven und Endformen"), QStringLiteral("Kavrelin Lernkurs · Übersichtstabelle"), 21);
    const double octavesWidth = width * 0.6;
    drawOctaves(painter, content, 96, kMargin, octavesWidth);
    drawWords(painter, content, facts.words, 420, kMargin, width);
    drawFinals(painter, content, 96, kMargin + octavesWidth + 28, width - octavesWidth - 28);
    drawFooter(painter, pages, pages, size);
    painter.end();
    document.save(path);
}

} // namespace OverviewTable
