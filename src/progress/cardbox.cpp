#include "cardbox.h"

#include <algorithm>
#include <limits>
#include <utility>

QList<Card> CardBox::dueCards(const QList<CardKey> &deck, int size) const
{
    QList<Card> due;
    QList<Card> fresh;
    for (const CardKey &key : deck) {
        const auto found = stored.constFind(key);
        if (found == stored.cend())
            fresh.append({key, CardBoxSchedule::kFirstBox, {}});
        else if (found->due <= today)
            due.append(*found);
    }
    std::stable_sort(due.begin(), due.end(), [](const Card &a, const Card &b) {
        return a.due != b.due ? a.due < b.due : a.box < b.box;
    });
    due.append(fresh);
    return due.mid(0, std::max(size, 0));
}

QList<Card> CardBox::lowestBoxCards(const QList<CardKey> &deck, int size) const
{
    QList<Card> cards;
    for (const CardKey &key : deck)
        cards.append(stored.value(key, Card{key, CardBoxSchedule::kFirstBox, {}}));
    // Lowest box first; within a box new cards, then the earliest due.
    const auto rank = [](const Card &card) {
        return std::pair(card.box, card.due.isValid() ? card.due.toJulianDay() : std::numeric_limits<qint64>::min());
    };
    std::stable_sort(cards.begin(), cards.end(), [&rank](const Card &a, const Card &b) { return rank(a) < rank(b); });
    return cards.mid(0, std::max(size, 0));
}

std::optional<QDate> CardBox::nextDueDay(const QList<CardKey> &deck) const
{
    std::optional<QDate> next;
    for (const CardKey &key : deck) {
        const auto found = stored.constFind(key);
        if (found != stored.cend() && found->due > today && (!next || found->due < *next))
            next = found->due;
    }
    return next;
}
