#include "hebrewspokennames.h"

#include "coursecatalogue.h"

#include <QHash>
#include <QStringList>

namespace HebrewSpokenNames {

namespace {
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
    return names().value(letter);
}

namespace {
// Within a word a final form is just its letter at the end of the word.
QChar baseOfFinal(QChar letter)
{
    const CourseCatalogue::Letter *entry = CourseCatalogue::letter(letter);
    return entry ? entry->base : letter;
}
} // namespace

QString spoken(const QString &text)
{
    QStringList words;
    bool any = false;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QStringList letters;
        for (const QChar c : word) {
            const QString name = letterName(word.size() > 1 ? baseOfFinal(c) : c);
            letters << (name.isEmpty() ? QString(c) : name);
            any = any || !name.isEmpty();
        }
        words << letters.join(QLatin1Char(' '));
    }
    return any ? words.join(QStringLiteral(", ")) : text;
}

} // namespace HebrewSpokenNames
