#include "letternames.h"

#include <algorithm>
#include <stdexcept>

namespace LetterNames {

bool isFinalForm(const ContentLetter &letter)
{
    static const QString finals = QStringLiteral("ךםןףץ");
    return letter.hebrbuchstabe.size() == 1 && finals.contains(letter.hebrbuchstabe);
}

const ContentLetter &baseLetter(const Content &content, const ContentLetter &letter)
{
    if (!isFinalForm(letter))
        return letter;
    // In Unicode every final form sits directly before its base letter.
    const QString base(QChar(letter.hebrbuchstabe.at(0).unicode() + 1));
    for (const ContentLetter &candidate : content.letters) {
        if (candidate.hebrbuchstabe == base)
            return candidate;
    }
    throw std::runtime_error("no base letter for final form " + letter.hebrbuchstabe.toStdString());
}

QString germanName(const Content &content, const ContentLetter &letter)
{
    if (isFinalForm(letter))
        return QStringLiteral("End-") + baseLetter(content, letter).name;
    return letter.name;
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
