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

} // namespace LetterNames
