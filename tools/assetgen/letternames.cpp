#include "letternames.h"

#include "alephbetletters.h"

#include <algorithm>
#include <stdexcept>

namespace LetterNames {

namespace {

// The letter's row of the alphabet built from content/; null for any other text.
const AlephbetLetter *tableRow(const ContentLetter &letter)
{
    if (letter.hebrbuchstabe.size() != 1)
        return nullptr;
    for (const AlephbetLetter &row : alephbetLetters)
        if (QChar(row.hebrew) == letter.hebrbuchstabe.at(0))
            return &row;
    return nullptr;
}

} // namespace

bool isFinalForm(const ContentLetter &letter)
{
    const AlephbetLetter *row = tableRow(letter);
    return row && row->base != row->hebrew;
}

const ContentLetter &baseLetter(const Content &content, const ContentLetter &letter)
{
    if (!isFinalForm(letter))
        return letter;
    const QString base(QChar(tableRow(letter)->base));
    for (const ContentLetter &candidate : content.letters) {
        if (candidate.hebrbuchstabe == base)
            return candidate;
    }
    throw std::runtime_error("no base letter for final form " + letter.hebrbuchstabe.toStdString());
}

QString germanName(const Content &, const ContentLetter &letter)
{
    const AlephbetLetter *row = tableRow(letter);
    return row ? QString::fromUtf16(row->germanName) : letter.name;
}

QString cardFileName(const Content &content, const ContentLetter &letter)
{
    return letter.zahl + QLatin1Char('-') + germanName(content, letter) + QStringLiteral(".jpg");
}

QList<int> octavesOf(const Content &content, const ContentLetter &letter)
{
    QList<int> result;
    for (const ContentOctave &entry : content.octaves) {
        if (entry.alephbetid == letter.id && !result.contains(entry.oktave))
            result << entry.oktave;
    }
    std::sort(result.begin(), result.end());
    return result;
}

QList<ContentLetter> octave(const Content &content, int number)
{
    QList<ContentLetter> result;
    for (const ContentLetter &letter : content.letters) {
        if (octavesOf(content, letter).contains(number))
            result << letter;
    }
    return result;
}

QList<std::pair<QString, QString>> courseConventions()
{
    // A mark after each Hebrew letter keeps the sentence left to right.
    const auto he = [](const char *letter) { return QString::fromUtf8(letter) + QChar(0x200E); };
    return {
        {QStringLiteral("Lat. Buchstabe"),
            QStringLiteral("Der Kurs schreibt %1 als Th und %2 als T, %3 als Z und %4 als Tz, obwohl man %3 im "
                           "Deutschen wie ein weiches s spricht, %5 als O und %6 als Q. Er nimmt dafür den "
                           "lateinischen Buchstaben, der vom hebräischen abstammt, damit alle 22 Buchstaben "
                           "verschiedene Chips haben.")
                .arg(he("ט"), he("ת"), he("ז"), he("צ"), he("ע"), he("ק"))},
        {QStringLiteral("Zahl"),
            QStringLiteral("Die Endbuchstaben zählen nach der großen Zählung (Mispar gadol) 500 bis 900. In der "
                           "gewöhnlichen Zählung haben sie den Wert ihres Grundbuchstabens, %1 also 20.")
                .arg(he("ך"))},
        {QStringLiteral("Symbolik"),
            QStringLiteral("Beide Symboliken folgen dem Sefer Jezira in der Fassung des Gaon von Wilna; andere "
                           "Fassungen ordnen Planeten und Fähigkeiten anders zu. Welche der drei Mütter das Zünglein, "
                           "die Schale des Verdienstes und die Schale der Schuld ist, sagt der Text nicht Buchstabe "
                           "für Buchstabe: Diese Zuordnung der blauen Symbolik ist eine Deutung.")},
        {QStringLiteral("Bedeutung"),
            QStringLiteral("Unsicher sind die Bildbedeutungen von He, Chet, Thet, Samech, Zade und Koph; sie werden "
                           "auch anders gelesen, etwa Thet als Rad oder Koph als Hinterkopf.")},
    };
}

} // namespace LetterNames
