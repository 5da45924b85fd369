#include "manual.h"

#include "fonts.h"
#include "letternames.h"
#include "manualhearing.h"
#include "pageflow.h"
#include "pdfdocument.h"
#include "printbanner.h"
#include "printstyle.h"
#include "printtext.h"

#include "../../src/progress/cardboxschedule.h"

#include <QFontMetricsF>

#include <stdexcept>

namespace Manual {

namespace {

using namespace PrintStyle;
namespace Draw = ManualIllustrations;

struct Quiz
{
    QString title;
    QString shown;
    QString chosen;
};

struct Level
{
    QString name;
    QColor colour;
    QList<Quiz> quizzes;
};

// What each quiz of the sublevel menus shows and asks.
QList<Level> quizLevels()
{
    const QString letter = QStringLiteral("den hebr. Buchstaben");
    return {
        {QStringLiteral("Level 1"), kLevel1,
            {{QStringLiteral("Hebr. Buchstabe - Lat. Buchstabe"), letter, QStringLiteral("den lat. Buchstaben")},
                {QStringLiteral("Hebr. Buchstabe - Zahl"), QStringLiteral("den Buchstaben, dazu\nden lat. Buchstaben"),
                    QStringLiteral("die Zahl")},
                {QStringLiteral("Lat. Buchstabe - Hebr. Buchstabe"), QStringLiteral("den lat. Buchstaben"), letter},
                {QStringLiteral("Zahl - Hebr. Buchstabe"), QStringLiteral("die Zahl"), letter}}},
        {QStringLiteral("Level 2"), kLevel2,
            {{QStringLiteral("Hebr. Buchstabe - Schreibweise"), letter, QStringLiteral("die Schreibweise")},
                {QStringLiteral("Hebr. Buchstabe - Bedeutung"),
                    QStringLiteral("den Buchstaben, dazu\nSchreibweise, lat. Buchstaben und Zahl"),
                    QStringLiteral("die Bedeutung")},
                {QStringLiteral("Hebr. Buchstabe - Name"),
                    QStringLiteral("den Buchstaben, dazu\nlat. Buchstaben, Zahl und Bedeutung"),
                    QStringLiteral("den Namen")},
                {QStringLiteral("Schreibweise - Hebr. Buchstabe"), QStringLiteral("die Schreibweise"), letter},
                {QStringLiteral("Bedeutung - Hebr. Buchstabe"), QStringLiteral("die Bedeutung"), letter},
                {QStringLiteral("Name - Hebr. Buchstabe"), QStringLiteral("den Namen"), letter}}},
        {QStringLiteral("Level 3"), kLevel3,
            {{QStringLiteral("Hebr. Buchstabe - Symbolik Rot"), letter, QStringLiteral("die rote Symbolik")},
                {QStringLiteral("Hebr. Buchstabe - Symbolik Blau"), letter, QStringLiteral("die blaue Symbolik")},
                {QStringLiteral("Symbolik Rot - Hebr. Buchstabe"), QStringLiteral("die rote Symbolik (rote Schrift)"),
                    letter},
                {QStringLiteral("Symbolik Blau - Hebr. Buchstabe"),
                    QStringLiteral("die blaue Symbolik (blaue Schrift)"), letter}}},
    };
}

// One line per row, two where the shown aspects are listed.
double rowHeight(const Quiz &quiz)
{
    return quiz.shown.contains(QLatin1Char('\n')) ? 29.5 : 15.5;
}

double quizTableHeight()
{
    double height = 18;
    for (const Level &level : quizLevels()) {
        height += 17;
        for (const Quiz &quiz : level.quizzes)
            height += rowHeight(quiz);
    }
    return height;
}

void drawQuizTable(QPainter &p, const QRectF &area)
{
    const double widths[3] = {area.width() * 0.37, area.width() * 0.39, area.width() * 0.24};
    const QString heads[3] = {QStringLiteral("Abfrage"), QStringLiteral("Du siehst …"), QStringLiteral("… und wählst")};
    double y = area.top();
    p.fillRect(QRectF(area.left(), y, area.width(), 18), kSlate);
    p.setFont(Fonts::chalkPoints(10));
    p.setPen(Qt::white);
    double x = area.left();
    for (int c = 0; c < 3; ++c) {
        PrintText::draw(p, QRectF(x + 6, y, widths[c] - 6, 18), Qt::AlignLeft | Qt::AlignVCenter, heads[c]);
        x += widths[c];
    }
    y += 18;
    for (const Level &level : quizLevels()) {
        p.fillRect(QRectF(area.left(), y, area.width(), 17), level.colour);
        p.setPen(kInk);
        p.setFont(Fonts::chalkPoints(10));
        PrintText::draw(p, QRectF(area.left() + 6, y, area.width(), 17), Qt::AlignLeft | Qt::AlignVCenter, level.name);
        y += 17;
        for (int row = 0; row < level.quizzes.size(); ++row) {
            const Quiz &quiz = level.quizzes[row];
            if (row % 2 == 1)
                p.fillRect(QRectF(area.left(), y, area.width(), rowHeight(quiz)), QColor(0xf3, 0xf6, 0xf4));
            const QColor titleColour = quiz.title.contains(QStringLiteral("Rot")) ? kRed
                : quiz.title.contains(QStringLiteral("Blau"))                     ? kBlue
                                                                                  : kSlate;
            const QString cells[3] = {quiz.title, quiz.shown, quiz.chosen};
            x = area.left();
            for (int c = 0; c < 3; ++c) {
                p.setFont(c == 0 ? Fonts::chalkPoints(9.5) : Fonts::hebrewPoints(9.5));
                p.setPen(c == 0 ? titleColour : kInk);
                PrintText::draw(
                    p, QRectF(x + 6, y, widths[c] - 8, rowHeight(quiz)), Qt::AlignLeft | Qt::AlignVCenter, cells[c]);
                x += widths[c];
            }
            y += rowHeight(quiz);
        }
    }
    p.setPen(QPen(kRule, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(area.left(), area.top(), area.width(), y - area.top()));
}

// The letters whose point changes the sound, large enough to see the point,
// each pair with what it sounds like.
void drawPointPairs(QPainter &p, const QRectF &area)
{
    const QList<std::pair<QString, QString>> signs = {
        {QStringLiteral("בּ"), QStringLiteral("b")},
        {QStringLiteral("ב"), QStringLiteral("w")},
        {QStringLiteral("כּ"), QStringLiteral("k")},
        {QStringLiteral("כ"), QStringLiteral("ch")},
        {QStringLiteral("פּ"), QStringLiteral("p")},
        {QStringLiteral("פ"), QStringLiteral("f")},
        {QStringLiteral("שׁ"), QStringLiteral("sch")},
        {QStringLiteral("שׂ"), QStringLiteral("s")},
        {QStringLiteral("וֹ"), QStringLiteral("o")},
        {QStringLiteral("וּ"), QStringLiteral("u")},
    };
    const double pairGap = 10;
    const double cell = (area.width() - pairGap * (signs.size() / 2 - 1)) / signs.size();
    for (int i = 0; i < signs.size(); ++i) {
        const double x = area.left() + i * cell + (i / 2) * pairGap;
        if (i % 2 == 0) {
            p.setPen(Qt::NoPen);
            p.setBrush(kSlateLight);
            p.drawRoundedRect(QRectF(x, area.top(), 2 * cell, area.height()), 4, 4);
        }
        p.setPen(kInk);
        p.setFont(Fonts::hebrewPoints(34));
        PrintText::draw(p, QRectF(x, area.top(), cell, area.height() - 18), Qt::AlignCenter, signs[i].first);
        p.setPen(kMutedInk);
        p.setFont(Fonts::chalkPoints(10));
        PrintText::draw(p, QRectF(x, area.bottom() - 20, cell, 18), Qt::AlignCenter, signs[i].second);
    }
}

// "ך, ם, ן, ף und ץ" in that order: a mark after each letter keeps the
// bidi algorithm from turning the whole list round.
QString hebrewList(const QList<ContentLetter> &letters)
{
    const QChar leftToRight(0x200E);
    QStringList parts;
    for (const ContentLetter &letter : letters)
        parts << letter.hebrbuchstabe + leftToRight;
    if (parts.size() < 2)
        return parts.join(QString());
    const QString last = parts.takeLast();
    return parts.join(QStringLiteral(", ")) + QStringLiteral(" und ") + last;
}

QList<ContentLetter> lettersOf(const Content &content, const QString &hebrew)
{
    QList<ContentLetter> result;
    for (const QChar c : hebrew) {
        for (const ContentLetter &letter : content.letters) {
            if (letter.hebrbuchstabe == QString(c))
                result << letter;
        }
    }
    return result;
}

} // namespace

void write(const Content &content, const CourseFacts::Facts &facts, const Draw::Pictures &pictures, const QString &path)
{
    using CourseFacts::keepOrder;
    PdfDocument document(QStringLiteral("Kavrelin Lernkurs – Anleitung"), QPageLayout::Portrait);
    const QImage banner = PrintBanner::texture(QSizeF(document.pageSize().width() - 116, 78), 821);
    PageFlow flow(document, QStringLiteral("Kavrelin Lernkurs – Anleitung"), banner);

    const ContentLetter &aleph = content.letters.first();
    QList<ContentLetter> finals;
    QList<ContentLetter> bases;
    for (const ContentLetter &letter : content.letters) {
        if (LetterNames::isFinalForm(letter)) {
            finals << letter;
            bases << LetterNames::baseLetter(content, letter);
        }
    }
    const int letterCount = int(content.letters.size() - finals.size());
    const QList<ContentLetter> octave1 = LetterNames::octave(content, 1);
    const QList<ContentLetter> octave2 = LetterNames::octave(content, 2);
    const QList<ContentLetter> octave3 = LetterNames::octave(content, 3);
    const int questions = 2 * int(octave1.size() + octave2.size() + octave3.size());
    const QString questionCount = QString::number(questions);

    // A picture of the app, as the screenshot tool took it, across the page.
    // Settings pages fill only their top; `part` (in fractions) keeps what matters.
    const auto screen = [&](const QString &name, const QString &caption, double share = 0.85,
                            const QRectF &part = QRectF(0, 0, 1, 1)) {
        const QImage whole = pictures.screens.value(name);
        if (whole.isNull())
            throw std::runtime_error("no screen picture " + name.toStdString());
        const QImage image = whole.copy(QRectF(part.x() * whole.width(), part.y() * whole.height(),
            part.width() * whole.width(), part.height() * whole.height())
                                            .toRect());
        const double width = flow.contentWidth() * share;
        flow.figure(
            width * image.height() / image.width(),
            [image, width](QPainter &p, const QRectF &r) {
                const QRectF place(r.center().x() - width / 2, r.top(), width, r.height());
                p.drawImage(place, image);
                p.setPen(QPen(kSlate, 0.8));
                p.setBrush(Qt::NoBrush);
                p.drawRect(place);
            },
            caption);
    };

    flow.titleBanner(QStringLiteral("Kavrelin Lernkurs"), QStringLiteral("Anleitung zur Lern-App"));

    flow.chapter(QStringLiteral("Willkommen"));
    flow.paragraph(QStringLiteral(
        "Der Kavrelin Lernkurs ist eine App zum Selbststudium der %1 hebräischen Zeichen: der %2 Buchstaben von "
        "Aleph bis Taw und ihrer %3 Endformen. Du lernst jedes Zeichen mit all seinen Aspekten kennen, in Deinem "
        "eigenen Tempo.")
                       .arg(content.letters.size())
                       .arg(letterCount)
                       .arg(finals.size()));
    flow.paragraph(QStringLiteral(
        "Die App merkt sich, was Du übst: jede Antwort, Dein bestes Ergebnis in jedem Quiz, die Karten in Deinem "
        "Zettelkasten und Deine Prüfungen. Daraus zeigt sie Dir auf der Seite *Lernstand*, was Du schon sicher "
        "kannst, und plant, was heute dran ist. Diese Daten bleiben auf Deinem Gerät; Du kannst sie jederzeit "
        "zurücksetzen."));
    flow.section(QStringLiteral("Die Aspekte eines Buchstabens"));
    flow.paragraph(QStringLiteral("Zu jedem Zeichen gehören acht Angaben, hier am Beispiel %1 (%2):")
                       .arg(aleph.hebrbuchstabe + QChar(0x200E), aleph.name));
    flow.definitions({
        {QStringLiteral("Hebr. Buchstabe"), QStringLiteral("das Zeichen selbst: %1.").arg(aleph.hebrbuchstabe)},
        {QStringLiteral("Lat. Buchstabe"),
            QStringLiteral("der Chip des Buchstabens in lateinischer Schrift: %1 (siehe „Die Regeln dieses Kurses“).")
                .arg(aleph.latbuchstabe)},
        {QStringLiteral("Zahl"),
            QStringLiteral("sein Zahlenwert: %1. Jeder Buchstabe ist zugleich eine Zahl.").arg(aleph.zahl)},
        {QStringLiteral("Schreibweise"),
            QStringLiteral("sein Name in hebräischen Buchstaben: %1.").arg(aleph.schreibweise)},
        {QStringLiteral("Bedeutung"), QStringLiteral("die alte Bildbedeutung des Namens: %1.").arg(aleph.bedeutung)},
        {QStringLiteral("Name"), QStringLiteral("sein deutscher Name: %1.").arg(aleph.name)},
        {QStringLiteral("Symbolik rot"),
            QStringLiteral("was er nach dem Sefer Jezira in der Welt bildet: %1.").arg(aleph.symbolikrot)},
        {QStringLiteral("Symbolik blau"),
            QStringLiteral("seine Grundlage im selben Buch: %1.").arg(aleph.symbolikblau)},
    });

    flow.section(QStringLiteral("So ist die App aufgebaut"), 90);
    flow.paragraph(QStringLiteral(
        "Von der Startseite kommst Du zur Seite *Training-Level*. Dort führen vier Knöpfe zu den Leveln: Level 1 bis "
        "3 sind Quizze, in denen Du zu einer Aufgabe die passende Antwort wählst; Level 4 ist ein Puzzle, in dem Du "
        "einem Buchstaben alle seine Aspekte zuordnest. Darunter öffnet *Training/Prüfung* das Training in 3er "
        "Oktaven, den Zettelkasten und die Prüfung, und *Lernstand* zeigt, was Du schon kannst."));
    flow.figure(
        266, [](QPainter &p, const QRectF &r) { Draw::appMap(p, r); },
        QStringLiteral("Der Weg durch die App. Jede Seite ab der Übersicht verlässt Du mit dem Pfeil unten links; "
                       "die Seite darunter erscheint so, wie Du sie verlassen hast."));

    flow.chapter(QStringLiteral("Hebräisch lesen: die ersten Schritte"));
    flow.paragraph(QStringLiteral(
        "Hebräisch liest man von rechts nach links. Die Schrift schreibt nur die Konsonanten; die Vokale stehen als "
        "kleine Punkte und Striche unter, über oder in den Buchstaben (die Nikud). Bücher für Erwachsene und "
        "Zeitungen lassen die Punkte meist weg, Lernbücher, Gebetbücher und Gedichte setzen sie."));
    flow.paragraph(keepOrder(QStringLiteral(
        "Jeder Buchstabe hat einen Laut, auch א und ע: Sie sind Konsonanten, keine Vokale. Im biblischen "
        "Hebräisch ist א ein Knacklaut (wie vor dem a in „be-achten“) und ע ein Laut tief in der Kehle; im "
        "heutigen Hebräisch hört man beide oft gar nicht, dann tragen sie nur den Vokal, den die Punkte ihnen "
        "geben (אָ ist a). ו und י sind Konsonanten (w und j), können aber auch einen Vokal anzeigen: וֹ ist o, "
        "וּ ist u; י nach dem Punkt Chirek ist i, nach den zwei Punkten Zere e.")));
    flow.paragraph(keepOrder(QStringLiteral(
        "Drei Buchstaben haben zwei Laute: Mit einem Punkt in der Mitte (dem Dagesch) sind בּ, כּ und פּ hart, "
        "also b, k und p; ohne ihn sind ב, כ und פ weich, also w, ch (wie in „Bach“) und f. Auch ש hat zwei Laute: שׁ mit dem "
        "Punkt rechts oben ist sch, שׂ mit dem Punkt links oben ist s.")));
    // The points are what this passage teaches: at body size they vanish.
    flow.figure(
        78, [](QPainter &p, const QRectF &r) { drawPointPairs(p, r); },
        QStringLiteral("Die Punkte groß: links mit, rechts ohne Dagesch; bei ש der Punkt rechts oder links; ו als o "
                       "oder u."));
    flow.paragraph(keepOrder(QStringLiteral(
        "Fünf Buchstaben haben am Wortende eine eigene Gestalt, ihre Endform: %1 werden am Wortende zu %2. Eine "
        "Endform ist kein neuer Buchstabe, sondern derselbe in anderer Gestalt. ך und ף sprichst Du immer weich, "
        "also ch wie in „Bach“ und f.")
                                 .arg(hebrewList(bases), hebrewList(finals))));
    flow.section(QStringLiteral("Wörter zum Lesen"), 200);
    flow.paragraph(
        QStringLiteral("Lies jedes Wort von rechts nach links, Buchstabe für Buchstabe, und sprich es dann laut:"));
    {
        QList<QStringList> rows;
        for (const CourseFacts::Word &word : facts.words)
            rows << QStringList {word.hebrew, word.transcription, word.german, keepOrder(word.shows)};
        flow.table({{QStringLiteral("Wort"), 0.16, true}, {QStringLiteral("gesprochen"), 0.15},
                       {QStringLiteral("heißt"), 0.17}, {QStringLiteral("Daran siehst Du"), 0.52}},
            rows);
    }
    flow.section(QStringLiteral("Die drei Gruppen der Buchstaben"), 140);
    {
        QStringList mothers;
        QStringList doubles;
        int simples = 0;
        for (const ContentLetter &letter : content.letters) {
            if (LetterNames::isFinalForm(letter))
                continue;
            const QString red = letter.symbolikrot;
            if (red == QStringLiteral("Luft") || red == QStringLiteral("Wasser") || red == QStringLiteral("Feuer"))
                mothers << letter.hebrbuchstabe;
            else if (letter.symbolikblau.contains(QStringLiteral(" – ")))
                doubles << letter.hebrbuchstabe;
            else
                ++simples;
        }
        flow.paragraph(QStringLiteral(
            "Das Sefer Jezira, aus dem die rote und die blaue Symbolik stammen, teilt die %1 Buchstaben in drei "
            "Gruppen. Die Übersichtstabelle und die Symbolik-Abfragen folgen dieser Einteilung:")
                           .arg(letterCount));
        flow.definitions({
            {QStringLiteral("Mütter"),
                keepOrder(QStringLiteral("die %1 Buchstaben %2. Sie bilden die Elemente Luft, Wasser und Feuer; "
                                         "ihre blaue Symbolik ist die Waage.")
                              .arg(mothers.size())
                              .arg(mothers.join(QStringLiteral(", "))))},
            {QStringLiteral("Doppelte"),
                keepOrder(QStringLiteral("die %1 Buchstaben %2. Sie hießen so, weil sie zwei Laute hatten, einen "
                                         "harten und einen weichen; heute hört man den Unterschied noch bei ב, כ "
                                         "und פ. Sie bilden die Planeten; ihre blaue Symbolik ist ein "
                                         "Gegensatzpaar.")
                              .arg(doubles.size())
                              .arg(doubles.join(QStringLiteral(", "))))},
            {QStringLiteral("Einfache"),
                QStringLiteral("die übrigen %1 Buchstaben. Sie bilden die Tierkreiszeichen; ihre blaue Symbolik ist "
                               "eine Fähigkeit des Menschen.")
                    .arg(simples)},
        });
    }

    flow.chapter(QStringLiteral("Die Regeln dieses Kurses"), 200);
    flow.paragraph(QStringLiteral(
        "Für manche Aspekte gibt es mehr als eine übliche Antwort. Der Kurs hat sich jeweils für eine entschieden, "
        "damit jede Frage genau eine richtige Antwort hat. Die Tabelle zeigt für jedes Zeichen seinen Chip (den "
        "lateinischen Buchstaben der App), wie Du es sprichst und warum es diesen Chip trägt: „Laut“ heißt, der Chip "
        "schreibt, was Du hörst; „deutscher Name“, er folgt dem Namen des Buchstabens; „Überlieferung“, der "
        "lateinische Buchstabe stammt vom hebräischen ab; „Kursregel“, der Kurs hat es so festgelegt."));
    {
        QList<QStringList> rows;
        for (const ContentLetter &letter : content.letters) {
            const CourseFacts::Sound &sound = CourseFacts::soundOf(facts, letter.hebrbuchstabe);
            QString reason = sound.reason;
            if (LetterNames::isFinalForm(letter))
                reason += QStringLiteral(" %1").arg(LetterNames::baseLetter(content, letter).hebrbuchstabe);
            rows << QStringList {letter.hebrbuchstabe, LetterNames::germanName(content, letter), letter.latbuchstabe,
                keepOrder(sound.spoken), keepOrder(reason)};
        }
        flow.table(
            {{QStringLiteral("Zeichen"), 0.1, true}, {QStringLiteral("Name"), 0.14}, {QStringLiteral("Chip"), 0.08},
                {QStringLiteral("gesprochen"), 0.31}, {QStringLiteral("warum dieser Chip"), 0.37}},
            rows, 9);
    }
    flow.definitions(CourseFacts::conventions(content));

    flow.chapter(QStringLiteral("Die Startseite"), 300);
    screen(QStringLiteral("welcome"),
        QStringLiteral("Die Startseite. Ziehe den Streifen mit den %1 Buchstabenkarten zur Seite, um alle zu sehen; "
                       "ein Tipp auf eine Karte zeigt sie groß, ein weiterer Tipp bringt Dich zurück.")
            .arg(content.letters.size()),
        1.0);
    flow.paragraph(QStringLiteral("*Weiter zu den Training-Level* öffnet die Übersicht der Level."));

    flow.chapter(QStringLiteral("Die Training-Level"), 300);
    screen(QStringLiteral("overview"),
        QStringLiteral("Die Seite Training-Level unter Windows und Linux (oberer Teil); auf Tablet und Telefon "
                       "stehen die Knöpfe unten."),
        1.0, QRectF(0, 0, 1, 0.72));
    flow.paragraph(QStringLiteral(
        "Die Seite *Training-Level* erklärt die vier Level und zeigt das Bild der drei Oktaven. Jedes Level hat einen "
        "farbigen Knopf; unter den Knöpfen der Level 1 bis 3 steht, wie viele ihrer Quizze Du schon zu Ende gespielt "
        "hast. *Training/Prüfung* öffnet das Training, den Zettelkasten und die Prüfung, *Lernstand* Deinen "
        "Lernstand. *Heute üben* stellt Dir den Plan für heute zusammen: zuerst die fälligen Karten Deines "
        "Zettelkastens, dann die Felder, die Du am wenigsten sicher kannst. Zweimal steht im Text das Wort *hier*: "
        "Das erste öffnet diese Anleitung, das zweite die Übersichtstabelle (siehe „Die Begleitdokumente“)."));
    flow.definitions({
        {QStringLiteral("Level 1"), QStringLiteral("Hebr. Buchstaben – lat. Buchstaben – Zahl")},
        {QStringLiteral("Level 2"), QStringLiteral("Hebr. Buchstaben – Schreibweise – Name – Bedeutung")},
        {QStringLiteral("Level 3"), QStringLiteral("Hebr. Buchstaben – Symbolik in rot und blau")},
        {QStringLiteral("Level 4"), QStringLiteral("Hebr. Buchstaben – Puzzlespiel")},
    });

    flow.chapter(QStringLiteral("Level 1 bis 3: die Quizze"));
    flow.paragraph(QStringLiteral(
        "Jedes dieser Level öffnet ein Untermenü mit seinen Abfragen. Der Titel einer Abfrage nennt zuerst, was Du "
        "siehst, und dann, was Du wählst: Bei *Hebr. Buchstabe - Zahl* siehst Du einen hebräischen Buchstaben und "
        "wählst seinen Zahlenwert. Jede Abfrage gibt es in beiden Richtungen. Die Titel stehen hier so, wie die App "
        "sie zeigt."));
    flow.figure(
        quizTableHeight(), [](QPainter &p, const QRectF &r) { drawQuizTable(p, r); },
        QStringLiteral("Die Abfragen der drei Quiz-Level. In Level 3 erscheint die Aufgabe in der Farbe ihrer "
                       "Symbolik."));

    flow.section(QStringLiteral("Die drei Oktaven"), 300);
    flow.paragraph(QStringLiteral("Die Quizze fragen die %1 Buchstaben in drei Oktaven zu je acht Zeichen ab. Jede neue "
                                  "Oktave beginnt mit dem letzten Buchstaben der vorigen: %2 (%3) schließt die erste "
                                  "Oktave und eröffnet die zweite, %4 (%5) schließt die zweite und eröffnet die "
                                  "dritte.")
                       .arg(letterCount)
                       .arg(octave2.first().hebrbuchstabe + QChar(0x200E), octave2.first().name,
                           octave3.first().hebrbuchstabe + QChar(0x200E), octave3.first().name));
    flow.figure(
        0.76 * flow.contentWidth() * pictures.octaves.height() / pictures.octaves.width(),
        [&](QPainter &p, const QRectF &r) {
            const double width = r.width() * 0.76;
            p.drawImage(QRectF(r.center().x() - width / 2, r.top(), width, r.height()), pictures.octaves);
        },
        QStringLiteral("Das Bild der drei Oktaven, wie es auch die Seite Training-Level zeigt."));
    flow.paragraph(keepOrder(QStringLiteral(
        "Jede Oktave kommt in einem Quiz zweimal dran, in zwei Durchgängen mit jeweils neu gemischten Fragen. Ein "
        "Quiz hat daher 2 × (%1 + %2 + %3) = %4 Fragen. Die Endformen %5 gehören zu keiner Oktave: Die Quizze fragen "
        "sie nicht ab; Du übst sie im Puzzle, im Zettelkasten und in der Prüfung.")
                                 .arg(octave1.size())
                                 .arg(octave2.size())
                                 .arg(octave3.size())
                                 .arg(questionCount, hebrewList(finals))));

    flow.section(QStringLiteral("So spielst Du ein Quiz"), 300);
    screen(QStringLiteral("level02_03-wrong"),
        QStringLiteral("Ein Quiz von Level 2 nach einer falschen Antwort: Dein Chip ist rot, der richtige grün."));
    flow.paragraph(QStringLiteral(
        "Oben steht die Aufgabe, darunter die Zusatzangaben, die Dir helfen. Darunter liegen die Auswahl-Chips, "
        "einer für jede Antwort der Oktave. Tippe auf den passenden Chip; nur Dein erster Tipp zählt. War er falsch, "
        "wird Dein Chip rot, und der richtige pulsiert grün, damit Du ihn Dir einprägst. *Weiter* bringt die nächste "
        "Frage. Rechts unten zeigt die App, wo Du stehst: O ist die Oktave (1 bis 3), D der Durchgang (1 oder 2) und "
        "G die Frage von insgesamt %1 (G für gesamt). Der Pfeil unten links bricht das Quiz ab.")
                       .arg(questionCount));

    flow.section(QStringLiteral("Das Ergebnis und Deine Fehler"), 300);
    screen(QStringLiteral("level01_02-result46"),
        QStringLiteral("Das Ergebnis eines Quiz mit zwei Fehlern; die Liste der Fehler geht unten weiter, wenn Du "
                       "die Seite blätterst."));
    flow.paragraph(QStringLiteral(
        "Am Ende siehst Du, wie viele Antworten richtig waren, und ein Bild dazu. Darunter listet die App jeden "
        "Fehler dieser Runde: die Frage, Deine Antwort (durchgestrichen) und die richtige. Lies die Liste in Ruhe, "
        "bevor Du weitermachst. *Zurück zur Übersicht* führt ins Untermenü. Die App merkt sich Dein bestes Ergebnis "
        "in jedem Quiz; der Lernstand zeigt es, mit einem Häkchen, sobald Du alle Fragen richtig beantwortet "
        "hast."));
    const double tile = (flow.contentWidth() - 24) / 4;
    flow.figure(
        tile * 213.0 / 378.0 + 18, [&](QPainter &p, const QRectF &r) { Draw::feedbackRow(p, r, pictures); },
        QStringLiteral("Die vier Ergebnisbilder und wie viele richtige Antworten sie zeigen."));

    flow.chapter(QStringLiteral("Level 4: das Puzzle"), 300);
    flow.paragraph(QStringLiteral(
        "Im Puzzle ordnest Du einem einzelnen Buchstaben alle seine Aspekte zu. *Level 4* öffnet das *Puzzle-Spiel*, "
        "ein Raster mit allen %1 Zeichen, auch den Endformen. Tippe auf den Buchstaben, den Du üben möchtest.")
                       .arg(content.letters.size()));
    screen(QStringLiteral("level04-grid"), QStringLiteral("Das Raster des Puzzles."), 0.65);
    flow.section(QStringLiteral("Ein Buchstabe, alle Aspekte"), 300);
    screen(QStringLiteral("level04-puzzle-wrong"), QStringLiteral("Das Puzzle mit einem falschen Chip im Feld."));
    flow.paragraph(QStringLiteral(
        "Oben steht der gewählte Buchstabe, darunter der Aspekt, der gerade dran ist: der Reihe nach Lat. "
        "Buchstabe, Zahl, Schreibweise, Bedeutung, Name, Symbolik rot und Symbolik blau. Der Streifen darunter "
        "zeigt alle Werte dieses Aspekts; genau einer passt. Ziehe ihn oder blättere mit den Pfeilen. Ziehe den "
        "passenden Chip in das umrahmte Feld; wo Du ihn loslässt, ist gleich, er landet auf seinem Platz. Unter "
        "Windows und Linux ziehst Du mit der Maus, auf Tablet und Telefon hältst Du den Chip kurz gedrückt, bis er "
        "sich löst. Ein falscher Chip bleibt rot im Feld und sperrt seinen Platz, bis Du ihn in den Papierkorb "
        "ziehst. *Nächster Aspekt* wird weiß, sobald der Aspekt richtig zugeordnet ist."));
    flow.paragraph(keepOrder(QStringLiteral(
        "Eine Endform teilt Bedeutung und Name mit ihrem Grundbuchstaben: %1 ist die Endform von %2 und heißt "
        "End-%2, ihre Schreibweise ist „%3“. Bei den Endformen fragt das Puzzle deshalb nur fünf Aspekte ab.")
                                 .arg(finals.first().hebrbuchstabe, bases.first().name, finals.first().schreibweise)));
    flow.section(QStringLiteral("Bravo!"), 260);
    screen(QStringLiteral("level04-puzzle-bravo"),
        QStringLiteral("Alle Aspekte sind zugeordnet: Der Rahmen wird grün, und die App gratuliert Dir."), 0.65);
    flow.paragraph(QStringLiteral(
        "*Schließen* schließt die Meldung. Der Knopf unten heißt nun *Zurück zur Auswahl* und führt zum Raster, wo "
        "Du den nächsten Buchstaben wählst."));

    flow.chapter(QStringLiteral("Training und Prüfung"), 300);
    screen(QStringLiteral("levelmenu-training"),
        QStringLiteral("Die Seite Training/Prüfung (oberer Teil): Training in 3er Oktaven ist gewählt."), 0.5,
        QRectF(0, 0, 0.3, 0.48));
    flow.paragraph(QStringLiteral(
        "Auf der Seite *Training/Prüfung* wählst Du zuerst *Training* oder *Prüfung*. Beim Training wählst Du "
        "dann *3er Oktaven* oder *Zettelkasten* und mit den Schaltern, was Du übst: die *Bedeutung*, den *Wert* "
        "(die Zahl) oder beides, jeweils in beiden Richtungen. *Start* beginnt. Das Zahnrad oben rechts öffnet die "
        "*Optionen*."));
    flow.section(QStringLiteral("3er Oktaven"));
    flow.paragraph(QStringLiteral(
        "Das Training in 3er Oktaven läuft wie ein Quiz durch die drei Oktaven, nur über die Aspekte, die Du gewählt "
        "hast. Am Ende siehst Du Dein Ergebnis und die Liste Deiner Fehler."));
    flow.section(QStringLiteral("Der Zettelkasten"), 200);
    flow.paragraph(QStringLiteral(
        "Im Zettelkasten ist jede Karte eine Frage, etwa „Welche Zahl hat ב?“. Die Karten "
        "liegen in fünf Fächern. Eine neue Karte beginnt in Fach 1. Weißt Du die Antwort, rückt die Karte ein Fach "
        "weiter; weißt Du sie nicht, geht sie zurück in Fach 1. Je weiter hinten eine Karte liegt, desto länger "
        "ruht sie, bis sie wieder fällig ist:"));
    {
        QList<QStringList> rows;
        for (int box = CardBoxSchedule::kFirstBox; box <= CardBoxSchedule::kLastBox; ++box) {
            const int days = CardBoxSchedule::intervalDays(box);
            rows << QStringList {QStringLiteral("Fach %1").arg(box),
                days == 1 ? QStringLiteral("nach 1 Tag") : QStringLiteral("nach %1 Tagen").arg(days)};
        }
        flow.table({{QStringLiteral("Die Karte liegt in"), 0.3}, {QStringLiteral("sie ist wieder fällig"), 0.7}}, rows);
    }
    flow.paragraph(QStringLiteral(
        "Eine Sitzung fragt die Karten, die heute fällig sind, höchstens so viele, wie Du in den Optionen unter "
        "*Karten pro Sitzung* eingestellt hast. Neue Karten kommen jeden Tag nur bis zu einer Höchstzahl dazu, damit "
        "der Kasten nicht überläuft. Beantwortest Du eine Karte falsch, kommt sie in derselben Sitzung etwa drei "
        "Fragen später noch einmal. Am Ende zeigt die App, wie viele Karten ein Fach weiter gerückt und wie viele "
        "zurück in Fach 1 gegangen sind, und wann die nächste Karte fällig ist. Ist heute keine Karte fällig, sagt "
        "sie es Dir; mit *Trotzdem üben (unterste Fächer)* übst Du dann die Karten der vorderen Fächer. Eine solche "
        "Übung rückt keine Karte weiter; eine falsche Antwort legt die Karte aber zurück in Fach 1."));
    screen(QStringLiteral("cardbox-end"), QStringLiteral("Das Ende einer Sitzung im Zettelkasten (oberer Teil)."), 0.6,
        QRectF(0.2, 0.12, 0.6, 0.3));
    flow.section(QStringLiteral("Die Prüfung"), 200);
    flow.paragraph(QStringLiteral(
        "Die Prüfung fragt jedes der %1 Zeichen einmal ab, die Endformen eingeschlossen, nach einem festen Plan über "
        "die Aspekte. Eine Zeile über der Aufgabe nennt, wonach gefragt ist. Anders als im Training sagt Dir die "
        "Prüfung erst am Ende, was richtig war: Dann siehst Du Dein Ergebnis, die Zeit, die Du gebraucht hast, und "
        "die Liste Deiner Fehler. Jede Prüfung erscheint im Lernstand.")
                       .arg(content.letters.size()));
    screen(QStringLiteral("exam-result"), QStringLiteral("Das Ergebnis einer Prüfung mit vier Fehlern."), 1.0,
        QRectF(0, 0.1, 1, 0.85));

    flow.chapter(QStringLiteral("Der Lernstand"), 300);
    flow.paragraph(QStringLiteral(
        "Die Seite *Lernstand* öffnest Du auf der Seite *Training-Level*. Sie zeigt, was Du schon kannst:"));
    flow.definitions(
        {
            {QStringLiteral("Was Du schon kannst"),
                QStringLiteral("ein Raster mit einer Zeile je Zeichen und einer Spalte je Aspekt. *sicher* ist ein "
                               "Feld, wenn Du es in beide Richtungen (vom Buchstaben zum Aspekt und zurück) "
                               "mindestens 7 Tage nach einer richtigen Antwort wieder richtig weißt, ohne Fehler "
                               "dazwischen – es zählt nur die erste Antwort pro Karte und Tag, und nach 30 Tagen ohne "
                               "Übung ist es wieder *im Lernen*. *unsicher* zeigt, dass Deine letzte Antwort falsch "
                               "war, ein Punkt, was Du noch nicht geübt hast.")},
            {QStringLiteral("Abgeschlossene Quizze"), QStringLiteral("Dein bestes Ergebnis in jedem Quiz.")},
            {QStringLiteral("Die letzten 30 Tage"),
                QStringLiteral("wie viele Antworten Du an jedem Tag gegeben hast.")},
            {QStringLiteral("Zettelkasten"),
                QStringLiteral("wie viele Karten in jedem Fach liegen und wie viele heute fällig sind.")},
            {QStringLiteral("Prüfungen"), QStringLiteral("jede Prüfung mit Datum, Ergebnis und Zeit.")},
        },
        124);
    screen(QStringLiteral("lernstand-today"),
        QStringLiteral("Der Lernstand, oben: heute fällige Karten, der nächste Schritt und das Raster."), 1.0,
        QRectF(0, 0, 0.85, 1));
    screen(QStringLiteral("lernstand-boxes"),
        QStringLiteral("Der Lernstand, unten: die letzten 30 Tage, die Fächer des Zettelkastens und die Prüfungen."), 0.85,
        QRectF(0, 0, 0.62, 1));
    flow.paragraph(QStringLiteral(
        "Ein Tipp auf ein Feld des Rasters startet eine kurze Übung genau dieses Zeichens und Aspekts. "
        "*Fortschritt zurücksetzen* löscht nach einer Rückfrage alle Antworten, besten Ergebnisse, Prüfungen, "
        "gelösten Puzzles und den Zettelkasten. Das lässt sich nicht rückgängig machen."));

    flow.chapter(QStringLiteral("Die Optionen"), 300);
    screen(QStringLiteral("options"), QStringLiteral("Die Optionen (oberer Teil)."), 0.6, QRectF(0, 0, 0.4, 0.6));
    flow.definitions(
        {
            {QStringLiteral("Karten pro Sitzung"),
                QStringLiteral("wie viele Karten eine Sitzung im Zettelkasten höchstens fragt.")},
            {QStringLiteral("Neue Karten pro Tag"),
                QStringLiteral("wie viele neue Karten an einem Tag höchstens in den Zettelkasten kommen; anfangs 10.")},
            {QStringLiteral("Aspekte"), QStringLiteral("welche Aspekte der Zettelkasten abfragt.")},
            {QStringLiteral("Zettelkasten zurücksetzen"),
                QStringLiteral("legt nach einer Rückfrage alle Karten zurück in den Kasten; sie gelten dann wieder als "
                               "neu. Der übrige Lernstand bleibt.")},
            {QStringLiteral("Über"),
                QStringLiteral("die Version der App, woher die Inhalte stammen, und die Schriften.")},
        },
        150);

    ManualHearing::chapter(flow, content);

    flow.chapter(QStringLiteral("So übst Du"), 200);
    flow.paragraph(QStringLiteral(
        "Am meisten behältst Du, wenn Du jeden Tag ein paar Minuten übst, statt selten lange. Wiederholen mit Pausen "
        "dazwischen festigt das Gedächtnis, und gemischte Fragen lehren Dich, die Buchstaben auseinanderzuhalten."));
    flow.bullets({
        QStringLiteral(
            "Lass zuerst die Karten der Startseite auf Dich wirken, und lies das Kapitel „Hebräisch lesen“."),
        QStringLiteral("Übe jeden Tag zuerst mit *Heute üben* oder im Zettelkasten die Karten, die fällig sind."),
        QStringLiteral("Nimm Dir dann die Felder vor, die der Lernstand als *unsicher* oder *im Lernen* zeigt: mit "
                       "dem passenden Quiz, dem Training in 3er Oktaven oder dem Puzzle."),
        QStringLiteral("Lies nach jeder Runde die Liste Deiner Fehler. Ein Fehler, den Du verstanden hast, ist ein "
                       "Schritt nach vorn."),
        QStringLiteral("Wechsle zwischen den Abfragen und Richtungen, statt eine Abfrage viele Male hintereinander "
                       "zu wiederholen."),
        QStringLiteral("Mach ab und zu eine Prüfung: Sie zeigt, was ohne Hilfe sitzt."),
        QStringLiteral("Drucke die Übersichtstabelle aus und lege sie beim Üben neben Dich."),
    });

    flow.chapter(QStringLiteral("Die Begleitdokumente"));
    flow.definitions({
        {QStringLiteral("Anleitung"), QStringLiteral("dieses Dokument, „Kavrelin-Lernsoftware-Anleitung.pdf“.")},
        {QStringLiteral("Übersichtstabelle"),
            QStringLiteral(
                "„Kavrelin-Lernsoftware-Uebersichtstabelle.pdf“: alle %1 Zeichen mit allen Aspekten auf einen "
                "Blick, dazu Erläuterungen, die Laute und Chips, die Oktaven und die Endformen. Sie entsteht aus "
                "denselben Inhalten wie die App und stimmt daher immer mit ihr überein.")
                .arg(content.letters.size())},
    });
    flow.paragraph(QStringLiteral(
        "Du öffnest beide auf der Seite *Training-Level* über die Wörter *hier*. Unter Windows und Linux öffnet "
        "sie Dein PDF-Programm. Auf Android legt die App sie beim Öffnen der Seite im Dokumentenordner des Geräts "
        "ab, auf dem Mac und unter iOS beim ersten Tipp im Dokumentenordner der App; dann öffnet sie der "
        "Betrachter des Geräts."));
    flow.finish();
    document.save(path);
}

} // namespace Manual
