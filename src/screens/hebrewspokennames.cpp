#include "hebrewspokennames.h"

#include <QHash>
#include <QStringList>

namespace HebrewSpokenNames {

namespace {
const QHash<QChar, QString> &names()
{
    static const QHash<QChar, QString> table = [] {
        const QString letters = QStringLiteral("אבגדהוזחטיכלמנסעפצקרשתךםןףץ");
        const QStringList german = {
            QStringLiteral("Aleph"),
            QStringLiteral("Beth"),
            QStringLiteral("Gimel"),
            QStringLiteral("Dalet"),
            QStringLiteral("He"),
            QStringLiteral("Waw"),
            QStringLiteral("Sajin"),
            QStringLiteral("Chet"),
            QStringLiteral("Thet"),
            QStringLiteral("Jod"),
            QStringLiteral("Kaf"),
            QStringLiteral("Lamed"),
            QStringLiteral("Mem"),
            QStringLiteral("Nun"),
            QStringLiteral("Samech"),
            QStringLiteral("Ajin"),
            QStringLiteral("Peh"),
            QStringLiteral("Zade"),
            QStringLiteral("Koph"),
            QStringLiteral("Resch"),
            QStringLiteral("Schin"),
            QStringLiteral("Taw"),
            QStringLiteral("End-Kaf"),
            QStringLiteral("End-Mem"),
            QStringLiteral("End-Nun"),
            QStringLiteral("End-Peh"),
            QStringLiteral("End-Zade"),
        };
        QHash<QChar, QString> map;
        for (qsizetype i = 0; i < letters.size(); ++i)
            map.insert(letters.at(i), german.at(i));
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
    static const QString finals = QStringLiteral("ךםןףץ");
    static const QString bases = QStringLiteral("כמנפצ");
    const qsizetype at = finals.indexOf(letter);
    return at < 0 ? letter : bases.at(at);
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
