/*
 * Turns Hebrew text into words a German screen reader can say, and keeps the spoken form of a
 * question from giving away its answer. spoken() cuts a text into words and characters and looks
 * each character up in a name table built once from the course catalogue. described() takes a
 * letter's shape from a fixed list instead. spokenQuestion() joins the two: it says task and
 * choices by name first, compares how they begin, and changes the side made of single letters to
 * shapes where both would sound alike.
 */
#include "hebrewspokennames.h"

#include "coursecatalogue.h"

#include <QHash>
#include <QStringList>

namespace HebrewSpokenNames {

namespace {
// Filled on the first call and kept for the rest of the run; the lambda lets the table be const
// although a loop fills it.
const QHash<QChar, QString> &names()
{
    static const QHash<QChar, QString> table = [] {
        QHash<QChar, QString> map;
        for (const CourseCatalogue::Letter &letter : CourseCatalogue::letters())
            map.insert(letter.hebrew, letter.germanName);
        return map;
    }();
    return table;
}
} // namespace

QString letterName(QChar letter)
{
    // A character outside the table gives an empty string, which is how spoken() tells named
    // letters from everything else.
    return names().value(letter);
}

namespace {
// Within a word a final form is just its letter at the end of the word.
QChar baseOfFinal(QChar letter)
{
    // A character the catalogue does not know passes through as it is, so digits and punctuation
    // inside a word survive.
    const CourseCatalogue::Letter *entry = CourseCatalogue::letter(letter);
    return entry ? entry->base : letter;
}
} // namespace

QString spoken(const QString &text)
{
    QStringList words;
    bool any = false;
    // Leading, trailing and doubled spaces make no empty words, so no stray ", " is spoken.
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QStringList letters;
        for (const QChar c : word) {
            // A final form standing alone keeps its own name; in a word of two or more characters
            // it is said as its base letter.
            const QString name = letterName(word.size() > 1 ? baseOfFinal(c) : c);
            letters << (name.isEmpty() ? QString(c) : name);
            // One named letter anywhere has the whole text rebuilt. Characters without a name are
            // then kept but spelt out: "ab" beside a Hebrew word becomes "a b".
            any = any || !name.isEmpty();
        }
        words << letters.join(QLatin1Char(' '));
    }
    // Without any named letter the original is returned, not the pieces, so German text is neither
    // spelt out nor loses its spacing.
    return any ? words.join(QStringLiteral(", ")) : text;
}

namespace {
// How each of the 27 is drawn, in the order of the alphabet and then the
// five final forms; said instead of the name where the name is the answer.
constexpr const char *kShapes[] = {
    "ein schräger Balken von links oben nach rechts unten, ohne Boden, oben rechts ein kleiner Arm, unten links ein Bein",
    "ein nach links offenes Kästchen, dessen Boden rechts übersteht",
    "ein senkrechter Strich ohne Boden, unten ein kleiner Fuß, der schräg nach links absteht",
    "ein Dach mit einem Strich rechts, das Dach steht rechts über",
    "ein Dach mit einem Strich rechts und einem freistehenden Strich links",
    "ein senkrechter Strich über die ganze Zeilenhöhe mit kleinem Kopf",
    "ein senkrechter Strich mit breitem Kopf nach beiden Seiten",
    "ein Dach auf zwei Beinen, unten offen",
    "ein nach oben offener Kreis, rechts eingerollt",
    "ein kurzer Haken, nur halb so hoch wie die Zeile, oben in der Zeile",
    "ein nach links offener Bogen",
    "ein Strich, der über die Zeile ragt und in einen Haken nach unten übergeht",
    "ein Kästchen mit einer Lücke unten links",
    "ein schmaler Kopf oben links auf einem senkrechten Strich, unten ein waagrechter Boden nach links",
    "ein geschlossener Kreis",
    "zwei Arme, der linke läuft unten nach links aus",
    "ein nach links offener Bogen mit einer eingerollten Zunge oben",
    "ein waagrechter Boden, von dem ein Strich schräg nach links oben steigt, dazu ein kleiner Arm oben rechts",
    "ein Dach mit Bogen rechts und einem Strich links, der unter die Zeile reicht",
    "ein runder Bogen, Dach und rechter Strich ohne Ecke",
    "drei Arme, die unten zusammenlaufen",
    "ein Dach auf zwei Beinen, das linke mit einem Fuß",
    "ein Dach mit einem langen Strich rechts bis unter die Zeile",
    "ein geschlossenes Quadrat",
    "ein langer senkrechter Strich bis unter die Zeile",
    "ein Dach mit eingerollter Zunge und einem langen Strich bis unter die Zeile",
    "ein Arm oben rechts und ein langer Strich bis unter die Zeile",
};

bool isSingleLetter(const QString &text)
{
    // Spaces around the letter do not count, so a caller that goes on to take the letter out must
    // trim first as well.
    const QString trimmed = text.trimmed();
    return trimmed.size() == 1 && CourseCatalogue::letter(trimmed.at(0)) != nullptr;
}

// The first word of what is said, up to a space or hyphen: "End-Kaf" and
// "Endzeichen" both start with "End".
QString firstWord(const QString &spokenText)
{
    // The comma ends the word too, because spoken() puts one between words. Text that starts with
    // a separator gives an empty word.
    qsizetype end = 0;
    while (end < spokenText.size() && spokenText.at(end) != QLatin1Char(' ') && spokenText.at(end) != QLatin1Char('-')
           && spokenText.at(end) != QLatin1Char(','))
        ++end;
    return spokenText.left(end).toCaseFolded();
}

// An empty first word is like nothing. "End-Kaf" gives "end" and "Endzeichen" gives "endzeichen":
// not equal, but both start with "end", so they count as alike.
bool soundAlike(const QString &a, const QString &b)
{
    const QString first = firstWord(a);
    const QString second = firstWord(b);
    if (first.isEmpty() || second.isEmpty())
        return false;
    static const QString end = QStringLiteral("end");
    return first == second || (first.startsWith(end) && second.startsWith(end));
}
} // namespace

QString described(QChar letter)
{
    // Shapes and letters are paired by index alone, so reordering the catalogue means reordering
    // kShapes. The loop stops at the shorter of the two lists.
    const QList<CourseCatalogue::Letter> &all = CourseCatalogue::letters();
    for (qsizetype i = 0; i < all.size() && i < qsizetype(std::size(kShapes)); ++i)
        if (all.at(i).hebrew == letter)
            return QString::fromUtf8(kShapes[i]);
    return {};
}

SpokenQuestion spokenQuestion(const QString &task, const QStringList &choices)
{
    // Both sides start out as names. said.choices keeps the length and order of choices, which the
    // index loops below rely on.
    SpokenQuestion said{spoken(task), {}};
    for (const QString &choice : choices)
        said.choices << spoken(choice);
    const bool taskIsLetter = isSingleLetter(task);
    // An empty list would pass the loop below as "all letters", so it is ruled out here.
    bool choicesAreLetters = !choices.isEmpty();
    for (const QString &choice : choices)
        choicesAreLetters = choicesAreLetters && isSingleLetter(choice);
    // Asked by ear, the recording says the name: a chip said by its name
    // would be the answer said aloud.
    if (task == CourseCatalogue::heardTaskText() && choicesAreLetters) {
        // at(0) is valid because isSingleLetter() held for every choice.
        for (qsizetype i = 0; i < choices.size(); ++i)
            said.choices[i] = described(choices.at(i).trimmed().at(0));
        return said;
    }
    // With letters on both sides, or on neither, there is no one side to describe, so the names
    // stay.
    if (taskIsLetter == choicesAreLetters)
        return said;
    // One choice that sounds like the task is enough to describe the whole side; describing that
    // choice alone would single it out.
    bool alike = false;
    for (const QString &choice : std::as_const(said.choices))
        alike = alike || soundAlike(said.task, choice);
    if (!alike)
        return said;
    if (taskIsLetter) {
        said.task = described(task.trimmed().at(0));
    } else {
        for (qsizetype i = 0; i < choices.size(); ++i)
            said.choices[i] = described(choices.at(i).trimmed().at(0));
    }
    return said;
}

} // namespace HebrewSpokenNames
