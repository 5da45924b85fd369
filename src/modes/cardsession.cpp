#include "cardsession.h"

#include <QLocale>

#include <algorithm>

namespace CardSession {

QList<CardKey> keysOf(const QList<ModeUnits::UnitInfo> &deck)
{
    QList<CardKey> keys;
    for (const ModeUnits::UnitInfo &info : deck)
        keys << CardKey{info.letter, info.askedAspect, info.answerAspect};
    return keys;
}

Plan compose(ProgressStore &store, const QList<CardKey> &deck, bool practice)
{
    const int size = store.cardSessionSize();
    Plan plan;
    plan.cards = practice ? store.lowestBoxCards(deck, size) : store.dueCards(deck, size);
    if (plan.cards.isEmpty())
        plan.nextDue = store.nextDueDay(deck);
    return plan;
}

Outlook outlook(ProgressStore &store, const QList<CardKey> &deck)
{
    Outlook result;
    // New cards wait in the box, but only answered ones count as due.
    const QList<Card> due = store.dueCards(deck, int(deck.size()));
    result.moreDueToday = std::any_of(due.cbegin(), due.cend(), [](const Card &card) { return !card.isNew(); });
    result.nextDue = store.nextDueDay(deck);
    return result;
}

QString germanDate(const QDate &date)
{
    return QLocale(QLocale::German, QLocale::Germany).toString(date, QStringLiteral("d. MMMM yyyy"));
}

QString nextDueText(const Outlook &outlook)
{
    if (outlook.moreDueToday)
        return QStringLiteral("Heute sind noch weitere Karten fällig.");
    if (outlook.nextDue)
        return QStringLiteral("Nächste Karte fällig am ") + germanDate(*outlook.nextDue);
    return QStringLiteral("Keine Karte ist fällig.");
}

QString movedUpText(int cards)
{
    return cards == 1 ? QStringLiteral("1 Karte eine Stufe höher") : QStringLiteral("%1 Karten eine Stufe höher").arg(cards);
}

QString fellBackText(int cards)
{
    return cards == 1 ? QStringLiteral("1 Karte zurück in Fach 1") : QStringLiteral("%1 Karten zurück in Fach 1").arg(cards);
}

} // namespace CardSession
