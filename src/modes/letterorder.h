#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Orders shared by the card box and the day's plan, for anything that has a
// letter (`letterOf(item)`).
namespace LetterOrder {

// One item of each letter in turn, in the order the letters first come: the
// first few items taken belong to as many letters as can be.
template <typename T, typename LetterOf>
QList<T> interleaved(const QList<T> &items, LetterOf letterOf)
{
    QStringList letters;
    QHash<QString, QList<T>> byLetter;
    for (const T &item : items) {
        const QString letter = letterOf(item);
        if (!byLetter.contains(letter))
            letters << letter;
        byLetter[letter] << item;
    }
    QList<T> order;
    for (qsizetype round = 0; order.size() < items.size(); ++round)
        for (const QString &letter : std::as_const(letters))
            if (round < byLetter.value(letter).size())
                order << byLetter.value(letter).at(round);
    return order;
}

// The letter other than `previous` that holds more than half of what is
// left: it must go next, or it ends up twice in a row. Empty when none does.
template <typename T, typename LetterOf>
QString crowded(const QList<T> &rest, const QString &previous, LetterOf letterOf)
{
    QHash<QString, int> counts;
    for (const T &item : rest)
        ++counts[letterOf(item)];
    QString result;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.key() != previous && 2 * it.value() > rest.size())
            result = it.key();
    return result;
}

} // namespace LetterOrder
