#include "manual.h"

#include "fonts.h"
#include "letternames.h"
#include "pageflow.h"
#include "pdfdocument.h"
#include "printbanner.h"
#include "printstyle.h"
#include "printtext.h"

#include <QFontMetricsF>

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
                {QStringLiteral("Hebr. Buchstabe - Zahl"), QStringLiteral("den Buchstaben, dazu den lat. Buchstaben"),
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
    const double widths[3] = {area.width() * 0.36, area.width() * 0.42, area.width() * 0.22};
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

} // namespace

void write(const Content &content, const Draw::Pictures &pictures, const QString &path)
{
    PdfDocument document(QStringLiteral("Kavrelin Lernkurs – Anleitung"), QPageLayout::Portrait);
    const QImage banner = PrintBanner::texture(QSizeF(document.pageSize().width() - 116, 78), 821);
    PageFlow flow(document, QStringLiteral("Kavrelin Lernkurs – Anleitung"), banner);

    const ContentLetter &aleph = content.letters.first();
    QList<ContentLetter> finals;
    for (const ContentLetter &letter : content.letters) {
        if (LetterNames::isFinalForm(letter))
            finals << letter;
    }
    const QList<ContentLetter> octave1 = LetterNames::octave(content, 1);
    const QList<ContentLetter> octave2 = LetterNames::octave(content, 2);
    const QList<ContentLetter> octave3 = LetterNames::octave(content, 3);
    const int questions = 2 * int(octave1.size() + octave2.size() + octave3.size());
    const QString questionCount = QString::number(questions);

    flow.titleBanner(QStringLiteral("Kavrelin Lernkurs"), QStringLiteral("Anleitung zur Lern-App"));

    flow.chapter(QStringLiteral("Willkommen"));
    flow.paragraph(
        QStringLiteral("Der Kavrelin Lernkurs ist eine App zum Selbststudium der %1 hebräischen Zeichen: der %2 "
                       "Buchstaben von Aleph bis Taw und der %3 Endbuchstaben. Du lernst jedes Zeichen mit all seinen "
                       "Aspekten kennen, in Deinem eigenen Tempo und so oft Du willst. Die App merkt sich nichts: "
                       "Jede Übung beginnt frisch, und Du kannst jederzeit aufhören.")
            .arg(content.letters.size())
            .arg(content.letters.size() - finals.size())
            .arg(finals.size()));
    flow.section(QStringLiteral("Die Aspekte eines Buchstabens"));
    flow.paragraph(QStringLiteral("Zu jedem Zeichen gehören acht Angaben, hier am Beispiel %1 (%2):")
                       .arg(aleph.hebrbuchstabe, aleph.name));
    flow.definitions({
        {QStringLiteral("Hebr. Buchstabe"), QStringLiteral("das Zeichen selbst: %1.").arg(aleph.hebrbuchstabe)},
        {QStringLiteral("Lat. Buchstabe"),
            QStringLiteral("der entsprechende lateinische Buchstabe: %1.").arg(aleph.latbuchstabe)},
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

    flow.section(QStringLiteral("So ist die App aufgebaut"));
    flow.paragraph(QStringLiteral(
        "Von der Startseite kommst Du zur Übersicht der Training-Level. Level 1 bis 3 sind Quiz, in denen Du zu einer "
        "Aufgabe die passende Antwort wählst; Level 4 ist ein Puzzle, in dem Du einem Buchstaben alle seine Aspekte "
        "zuordnest."));
    flow.figure(
        210, [](QPainter &p, const QRectF &r) { Draw::appMap(p, r); },
        QStringLiteral("Der Weg durch die App. Die Seiten ab der Übersicht verlässt Du mit dem Pfeil unten links; "
                       "die Seite darunter erscheint so, wie Du sie verlassen hast. Die Startseite hat keinen Pfeil; "
                       "eine große Karte schließt Du mit einem Tipp, das Ergebnis mit *Zurück zur Übersicht* und die "
                       "Meldung *Bravo!* mit *Schließen*."));

    flow.section(QStringLiteral("Die Startseite"), 200);
    flow.figure(170, [&](QPainter &p, const QRectF &r) { Draw::welcomeScreen(p, r, pictures); }, {},
        {
            QStringLiteral("Die %1 Buchstabenkarten: Ziehe den Streifen zur Seite, um alle zu sehen. Ein Tipp auf eine "
                           "Karte zeigt sie groß, ein weiterer Tipp bringt Dich zurück.")
                .arg(content.letters.size()),
            QStringLiteral("*Weiter zu den Training-Level* öffnet die Übersicht der Level."),
        });

    flow.chapter(QStringLiteral("Die Training-Level"), 200);
    flow.paragraph(QStringLiteral(
        "Die Seite *Training-Level* erklärt die vier Level und hat für jedes einen farbigen Knopf, unter Windows und Linux "
        "rechts, auf dem Mac, Tablet und Telefon unten. Zweimal steht im Text das Wort *hier*: Das erste öffnet diese Anleitung, das "
        "zweite die Übersichtstabelle aller Buchstaben (siehe „Die Begleitdokumente“)."));
    flow.definitions({
        {QStringLiteral("Level 1"), QStringLiteral("Hebr. Buchstaben – lat. Buchstaben – Zahl")},
        {QStringLiteral("Level 2"), QStringLiteral("Hebr. Buchstaben – Schreibweise – Name – Bedeutung")},
        {QStringLiteral("Level 3"), QStringLiteral("Hebr. Buchstaben – Symbolik in rot und blau")},
        {QStringLiteral("Level 4"), QStringLiteral("Hebr. Buchstaben - Puzzlespiel")},
    });

    flow.chapter(QStringLiteral("Level 1 bis 3: die Quiz"));
    flow.paragraph(QStringLiteral(
        "Jedes dieser Level öffnet ein Untermenü mit seinen Abfragen. Der Titel einer Abfrage nennt zuerst, was Du "
        "siehst, und dann, was Du wählst: Bei *Hebr. Buchstabe - Zahl* siehst Du einen hebräischen Buchstaben und "
        "wählst seinen Zahlenwert. Jede Abfrage gibt es in beiden Richtungen."));
    flow.figure(
        quizTableHeight(), [](QPainter &p, const QRectF &r) { drawQuizTable(p, r); },
        QStringLiteral("Die Abfragen der drei Quiz-Level. In Level 3 erscheint die Aufgabe in der Farbe ihrer "
                       "Symbolik."));

    flow.chapter(QStringLiteral("Die drei Oktaven"));
    flow.paragraph(QStringLiteral("In Level 1 bis 3 fragt die App die %1 Buchstaben in drei Oktaven zu je acht Zeichen "
                                  "ab. Jede neue Oktave beginnt mit dem letzten Buchstaben der vorigen: %2 (%3) "
                                  "schließt die erste Oktave und eröffnet die zweite, %4 (%5) schließt die zweite und "
                                  "eröffnet die dritte.")
                       .arg(content.letters.size() - finals.size())
                       .arg(octave2.first().hebrbuchstabe, octave2.first().name, octave3.first().hebrbuchstabe,
                           octave3.first().name));
    flow.figure(
        0.76 * flow.contentWidth() * pictures.octaves.height() / pictures.octaves.width(),
        [&](QPainter &p, const QRectF &r) {
            const double width = r.width() * 0.76;
            p.drawImage(QRectF(r.center().x() - width / 2, r.top(), width, r.height()), pictures.octaves);
        },
        QStringLiteral("Das Bild der drei Oktaven, wie es auch die Seite Training-Level zeigt."));
    flow.paragraph(QStringLiteral("Jede Oktave kommt in einem Quiz zweimal dran, in zwei Durchgängen mit jeweils neu "
                                  "gemischten Fragen. Ein Quiz hat daher 2 × (%1 + %2 + %3) = %4 Fragen. Die "
                                  "Endbuchstaben %5 gehören zu keiner Oktave: Du übst sie im Puzzle (Level 4).")
                       .arg(octave1.size())
                       .arg(octave2.size())
                       .arg(octave3.size())
                       .arg(questionCount, hebrewList(finals)));

    flow.section(QStringLiteral("So spielst Du ein Quiz"), 470);
    flow.figure(236, [&](QPainter &p, const QRectF &r) { Draw::quizScreen(p, r, content, pictures); },
        QStringLiteral("Ein Quiz von Level 1 nach einer falschen Antwort."),
        {
            QStringLiteral("Der Titel nennt die Abfrage."),
            QStringLiteral(
                "Die Aufgabe, hier ein hebräischer Buchstabe. In Level 3 ist sie rot oder blau geschrieben."),
            QStringLiteral("Zusatzangaben helfen Dir, hier der lateinische Buchstabe."),
            QStringLiteral(
                "Die Auswahl-Chips, einer für jede Antwort der Oktave. Tippe auf den passenden; war Deine Wahl "
                "falsch, wird Dein Chip rot."),
            QStringLiteral("Der richtige Chip wird grün. Hast Du falsch gewählt, pulsiert er grün, damit Du Dir die "
                           "richtige Antwort einprägst."),
            QStringLiteral("*Weiter* wird hell, sobald Du gewählt hast, und bringt die nächste Frage."),
            QStringLiteral("Der Fortschritt: O ist die Oktave (1 bis 3), D der Durchgang (1 oder 2), G die Frage von "
                           "insgesamt %1.")
                .arg(questionCount),
            QStringLiteral("Der Pfeil unten links bricht das Quiz ab und führt zurück ins Untermenü."),
        });
    flow.steps({
        QStringLiteral("Sieh Dir die Aufgabe an und tippe auf den Chip mit der passenden Antwort."),
        QStringLiteral("Nur Dein erster Tipp zählt; weitere Tipps ändern nichts mehr."),
        QStringLiteral("Präge Dir die richtige Antwort ein und tippe auf *Weiter*."),
        QStringLiteral("Nach der letzten Frage zeigt die App Dein Ergebnis."),
    });

    flow.section(QStringLiteral("Das Ergebnis"));
    flow.paragraph(QStringLiteral(
        "Am Ende siehst Du, wie viele Antworten richtig waren, und ein Bild dazu. *Zurück zur Übersicht* führt ins "
        "Untermenü, wo Du dieselbe oder eine andere Abfrage wählen kannst."));
    flow.figure(196, [&](QPainter &p, const QRectF &r) { Draw::resultScreen(p, r, pictures); });
    const double tile = (flow.contentWidth() - 24) / 4;
    flow.figure(
        tile * 213.0 / 378.0 + 18, [&](QPainter &p, const QRectF &r) { Draw::feedbackRow(p, r, pictures); },
        QStringLiteral("Die vier Ergebnisbilder und wie viele richtige Antworten sie zeigen."));
    flow.paragraph(QStringLiteral(
        "Nichts wird gespeichert: Verlässt Du ein Quiz oder öffnest es neu, beginnt es von vorn, mit neu gemischten "
        "Fragen."));

    flow.chapter(QStringLiteral("Level 4: das Puzzle"));
    flow.paragraph(QStringLiteral(
        "Im Puzzle ordnest Du einem einzelnen Buchstaben alle seine Aspekte zu. *Level 4* öffnet das *Puzzle-Spiel*, "
        "ein Raster mit allen %1 Zeichen. Tippe auf den Buchstaben, den Du üben möchtest; der Punkt im letzten Feld "
        "ist nur ein Platzhalter.")
                       .arg(content.letters.size()));
    flow.figure(160, [&](QPainter &p, const QRectF &r) { Draw::puzzleGrid(p, r, content, pictures); });
    flow.section(QStringLiteral("Ein Buchstabe, alle Aspekte"), 540);
    flow.figure(292, [&](QPainter &p, const QRectF &r) { Draw::puzzleScreen(p, r, content, pictures); },
        QStringLiteral("Das Puzzle für %1: Lat. Buchstabe und Zahl sind gelöst, bei der Schreibweise liegt ein "
                       "falscher Chip im Feld.")
            .arg(content.letters.at(1).name),
        {
            QStringLiteral("Der gewählte Buchstabe."),
            QStringLiteral("Der Aspekt, der gerade dran ist; der Reihe nach Lat. Buchstabe, Zahl, Schreibweise, "
                           "Bedeutung, Name, Symbolik rot und Symbolik blau."),
            QStringLiteral(
                "Der Streifen mit allen Werten dieses Aspekts aus allen Zeichen; genau einer passt. Du kannst "
                "ihn zur Seite ziehen."),
            QStringLiteral("Die Pfeile blättern den Streifen ein Stück weiter."),
            QStringLiteral(
                "Das umrahmte Feld: Ziehe den passenden Chip hinein. Wo Du ihn loslässt, ist gleich; er landet "
                "auf seinem eigenen Platz."),
            QStringLiteral("Ein falscher Chip bleibt rot im Feld und sperrt seinen Platz …"),
            QStringLiteral("… bis Du ihn in den Papierkorb ziehst. Dann ist der Platz wieder frei."),
            QStringLiteral("*Nächster Aspekt* wird weiß, sobald der Aspekt richtig zugeordnet ist, und bringt den "
                           "nächsten."),
        });
    flow.steps({
        QStringLiteral("Ziehe den richtigen Chip aus dem Streifen in das Feld. Unter Windows und Linux ziehst Du "
                       "ihn gleich mit der Maus; auf dem Mac, Tablet und Telefon hältst Du ihn kurz gedrückt, bis er "
                       "sich löst."),
        QStringLiteral("Richtig: Der Wert steht ruhig auf seinem Platz. Tippe auf *Nächster Aspekt*."),
        QStringLiteral("Falsch: Der Chip ist rot. Ziehe ihn in den Papierkorb und versuche es noch einmal."),
        QStringLiteral("Sind alle Aspekte zugeordnet, wird der Rahmen grün und die App gratuliert Dir."),
    });
    flow.paragraph(QStringLiteral("Die Endbuchstaben %1 teilen Bedeutung und Namen mit ihrem Grundbuchstaben: %2 ist "
                                  "das End-%3, seine Schreibweise „%4“. Bei ihnen fragt das Puzzle deshalb nur fünf "
                                  "Aspekte ab.")
                       .arg(hebrewList(finals), finals.first().hebrbuchstabe + QChar(0x200E),
                           LetterNames::baseLetter(content, finals.first()).name, finals.first().schreibweise));
    flow.section(QStringLiteral("Bravo!"), 220);
    flow.figure(196, [&](QPainter &p, const QRectF &r) { Draw::bravoDialog(p, r, pictures); });
    flow.paragraph(QStringLiteral(
        "*Schließen* schließt die Meldung. Der Knopf unten heißt nun *Zurück zur Auswahl* und führt zum Raster, wo Du "
        "den nächsten Buchstaben wählst. Auch hier wird nichts gespeichert: Jeden Buchstaben kannst Du beliebig oft "
        "lösen."));

    flow.chapter(QStringLiteral("Die Regeln dieses Kurses"));
    flow.paragraph(QStringLiteral(
        "Für manche Aspekte gibt es mehr als eine übliche Antwort. Der Kurs hat sich jeweils für eine entschieden, "
        "damit jede Frage genau eine richtige Antwort hat:"));
    flow.definitions(LetterNames::courseConventions());

    flow.chapter(QStringLiteral("Die Begleitdokumente"));
    flow.definitions({
        {QStringLiteral("Anleitung"), QStringLiteral("dieses Dokument, „Kavrelin-Lernsoftware-Anleitung.pdf“.")},
        {QStringLiteral("Übersichtstabelle"),
            QStringLiteral(
                "„Kavrelin-Lernsoftware-Uebersichtstabelle.pdf“: alle %1 Zeichen mit allen Aspekten auf einen "
                "Blick, dazu Erläuterungen, die Oktaven und die Endbuchstaben. Sie entsteht aus denselben "
                "Inhalten wie die App und stimmt daher immer mit ihr überein.")
                .arg(content.letters.size())},
    });
    flow.paragraph(QStringLiteral(
        "Du öffnest beide auf der Seite *Training-Level* über die Wörter *hier*. Unter Windows und Linux öffnet "
        "sie Dein PDF-Programm. Auf Android legt die App sie beim Öffnen der Seite im Dokumentenordner des Geräts "
        "ab, auf dem Mac und unter iOS beim ersten Tipp im Dokumentenordner der App; dann öffnet sie der "
        "Betrachter des Geräts."));
    flow.section(QStringLiteral("Tipps zum Lernen"));
    flow.bullets({
        QStringLiteral("Lass zuerst die Karten der Startseite auf Dich wirken: Jede zeigt ein Zeichen mit Zahl und "
                       "Namen."),
        QStringLiteral("Beginne mit Level 1 und nimm Dir eine Abfrage nach der anderen vor, erst in die eine Richtung, "
                       "dann zurück."),
        QStringLiteral("Wiederhole eine Abfrage, bis Du %1 von %1 schaffst, bevor Du zur nächsten gehst.")
            .arg(questionCount),
        QStringLiteral("Festige mit dem Puzzle einzelne Buchstaben, besonders die Endbuchstaben."),
        QStringLiteral("Drucke die Übersichtstabelle aus und lege sie beim Üben neben Dich."),
    });
    flow.finish();
    document.save(path);
}

} // namespace Manual
