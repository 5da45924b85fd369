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

Stored stored(ProgressStore &store)
{
    Stored result;
    result.sessionSize = store.cardSessionSize();
    result.box = store.cardBox();
    return result;
}

Plan compose(const Stored &stored, const QList<CardKey> &deck, bool practice)
{
    const CardBox &box = stored.box;
    Plan plan;
    plan.cards = practice ? box.lowestBoxCards(deck, stored.sessionSize) : box.dueCards(deck, stored.sessionSize);
    if (plan.cards.isEmpty())
        plan.nextDue = box.nextDueDay(deck);
    return plan;
}

Plan compose(ProgressStore &store, const QList<CardKey> &deck, bool practice)
{
    return compose(stored(store), deck, practice);
}

Outlook outlook(ProgressStore &store, const QList<CardKey> &deck)
{
    const CardBox box = store.cardBox();
    Outlook result;
    // New cards wait in the box, but only answered ones count as due.
    const QList<Card> due = box.dueCards(deck, int(deck.size()));
    result.moreDueToday = std::any_of(due.cbegin(), due.cend(), [](const Card &card) { return !card.isNew(); });
    result.nextDue = box.nextDueDay(deck);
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
