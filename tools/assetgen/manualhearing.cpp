/*
 * Writes the manual's chapter on hearing letters by handing headings, paragraphs, lists and one
 * table to a PageFlow, in the order the reader meets them. Only the letter count and the table
 * rows are computed, both from the content's letters; the rest is fixed German text. That text
 * describes keys, labels and quiz rules of the app by hand, so a change there has to be repeated
 * here.
 */
#include "manualhearing.h"

#include "coursefacts.h"
#include "letternames.h"
#include "pageflow.h"

#include "../../src/sound/recordednames.h"

namespace ManualHearing {

// Returns nothing and keeps no state of its own: its whole result is what it adds to the flow, so
// moving a call moves that passage in the manual. The content is only read.
void chapter(PageFlow &flow, const Content &content)
{
    flow.chapter(QStringLiteral("Die Buchstaben hören"), 200);
    flow.paragraph(QStringLiteral(
        "Neben jeder vergrößerten Karte der Startseite, neben dem Buchstaben im Puzzle und in den Quiz nach Deiner "
        "Antwort neben der Aufgabe steht ein Lautsprecher. Ein Klick oder Tipp darauf spielt die Aufnahme des "
        "Buchstabens, die Taste H spielt sie noch einmal."));
    flow.section(QStringLiteral("Die Aufnahmen"), 90);
    // The number of characters replaces %1, so it follows the content when letters are added or
    // removed.
    flow.paragraph(QStringLiteral(
        "Die Aufnahmen der %1 Zeichen stammen aus KLettres, dem Alphabet-Lernprogramm von KDE (KDE Edu), und stehen "
        "unter der GNU General Public License, Version 2 oder später. Sie sprechen Neuhebräisch, so wie man heute "
        "in Israel spricht. Die App hat sie nur auf eine gleiche Lautstärke gebracht und die Stille vor dem Wort "
        "gekürzt; unter Linux kommen sie aus dem Paket klettres-data.")
                       .arg(content.letters.size()));
    flow.section(QStringLiteral("Andere Namen als im Kurs"), 160);
    flow.paragraph(QStringLiteral(
        "Der Kurs nennt die Buchstaben mit ihren überlieferten deutschen Namen. Bei diesen Zeichen hörst Du in der "
        "Aufnahme einen anderen Namen; gemeint ist derselbe Buchstabe. „sofit“ heißt „am Ende“:"));
    {
        // Rows keep the order of the content's letters. The block limits the list to this table.
        QList<QStringList> rows;
        for (const ContentLetter &letter : content.letters) {
            // The lookup uses just the first UTF-16 unit of the letter, while the row prints the
            // whole string. The string must not be empty, because front() needs a character.
            const QString heard = RecordedNames::heardName(letter.hebrbuchstabe.front());
            // An empty heard name means no row, so the table holds just the exceptions announced
            // in the paragraph above it.
            if (!heard.isEmpty())
                rows << QStringList{letter.hebrbuchstabe, LetterNames::germanName(content, letter), heard};
        }
        // Each row has three cells in the order of these columns: sign, course name, heard name.
        // The widths 0.2, 0.4 and 0.4 add up to 1. With no exceptions the table is still
        // requested, with no rows.
        flow.table({{QStringLiteral("Zeichen"), 0.2, true}, {QStringLiteral("Name im Kurs"), 0.4},
                       {QStringLiteral("Du hörst"), 0.4}},
            rows);
    }
    flow.section(QStringLiteral("Der Aspekt Laut"), 120);
    // The exclusions are stated in words alone: Level 1 to 3 quizzes and the puzzle do not ask
    // this aspect. Nothing here checks that against the quiz code.
    flow.paragraph(QStringLiteral(
        "*Laut* ist ein Aspekt wie Zahl oder Name, in beide Richtungen: Du hörst einen Buchstaben und wählst ihn "
        "unter Buchstaben, die ähnlich klingen oder ähnlich aussehen; die Aufnahme spielt von selbst, der "
        "Lautsprecher oder die Taste H spielt sie noch einmal. Oder Du siehst einen Buchstaben und wählst, wie er "
        "klingt; zwei Laute, die man gleich spricht, stehen dabei nie zusammen unter den Antworten. Laut fragen "
        "*Heute üben*, der Zettelkasten (in den *Optionen* unter *Weitere Aspekte im Zettelkasten*) und die "
        "Prüfung, und der Lernstand hat dafür eine Spalte; die Quiz der Level 1 bis 3 und das Puzzle fragen ihn "
        "nicht. Wer neu beginnt, übt zuerst Name und Laut: Gestalt, Name und Klang braucht das Lesen zuerst."));
    flow.section(QStringLiteral("So übst Du mit dem Ohr"), 120);
    // The last item mixes Hebrew letters into German, so it goes through keepOrder; the two purely
    // German items do not need it.
    flow.bullets({
        QStringLiteral("Hör Dir jede Karte der Startseite an und sprich den Namen nach, bevor Du weiterblätterst."),
        QStringLiteral("Hör Dir nach jeder Quizfrage die Aufnahme an, bevor Du *Weiter* wählst: Gestalt, Name und "
                       "Klang gehören zusammen."),
        CourseFacts::keepOrder(QStringLiteral(
            "Manche Buchstaben klingen heute gleich: ט und ת sind beide t, כּ und ק beide k, ס und שׂ beide s; א und "
            "ע spricht man meist gar nicht. Beim Lesen unterscheidest Du sie nur an ihrer Gestalt.")),
    });
    flow.paragraph(QStringLiteral(
        "Ist der Lautsprecher grau, sagt sein Hinweis, warum: etwa kein Tonausgabegerät oder keine Aufnahme in "
        "dieser Ausgabe der App."));
    flow.section(QStringLiteral("Lesen"), 120);
    flow.paragraph(CourseFacts::keepOrder(QStringLiteral(
        "*Lesen* in der Übersicht der Level, unter *Heute üben*, übt erste Silben aus zwei Buchstaben, die es als "
        "Aufnahme gibt, wie דג oder כן. Die Fragen wechseln sich ab:")));
    // Order matters most in the last item: Hebrew letters separated only by commas form one
    // right-to-left run under the Unicode bidirectional rules, so a plain layout would show the
    // list כ to צ reversed.
    flow.bullets({
        QStringLiteral("Hören: Die Aufnahme spielt von selbst, der Lautsprecher oder die Taste H spielt sie noch "
                       "einmal. Du wählst, wie die Silbe geschrieben wird. Die falschen Schreibungen unterscheiden "
                       "sich in einem Buchstaben, der ähnlich aussieht oder ähnlich klingt, nie in einem, den man "
                       "gleich spricht."),
        QStringLiteral("Lesen: Du siehst die Silbe und hörst Dir jede Aufnahme an, dann wählst Du die, die sie "
                       "spricht. Mit der Tastatur spielt eine Aufnahme, sobald Du sie mit Tab erreichst; *Wählen* "
                       "oder ihre Ziffer nimmt sie als Antwort."),
        CourseFacts::keepOrder(QStringLiteral(
            "Endet eine Silbe auf כ, מ, נ, פ oder צ, steht dort die Endform: דן, nicht דנ.")),
    });
    flow.paragraph(QStringLiteral(
        "Ohne Tonausgabe ist *Lesen* grau, und darunter steht, warum."));
}

} // namespace ManualHearing
