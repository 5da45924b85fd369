#pragma once

#include "modeunits.h"
#include "progressstore.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// Which cards of the card box one session asks. Composed on the store's
// thread, from the store's own clock.
namespace CardSession {

struct Plan
{
    QList<Card> cards;
    // The earliest day after today on which a card is due; only looked up
    // when nothing is due now.
    std::optional<QDate> nextDue;
};

// What the session end shows once the last answer is stored.
struct Outlook
{
    bool moreDueToday = false; // the session size left due cards for later today
    std::optional<QDate> nextDue;
};

QList<CardKey> keysOf(const QList<ModeUnits::UnitInfo> &deck);

// What a session is composed from, read from the store in one go, so the
// read can run beside the content's.
struct Stored
{
    CardBox box;
    int sessionSize = 0;
};
Stored stored(ProgressStore &store);

// Due cards first, then new ones in deck order, at most the stored session
// size; with `practice`, the lowest boxes instead, due or not.
Plan compose(const Stored &stored, const QList<CardKey> &deck, bool practice);
Plan compose(ProgressStore &store, const QList<CardKey> &deck, bool practice);
Outlook outlook(ProgressStore &store, const QList<CardKey> &deck);

// "18. Dezember 2026"
QString germanDate(const QDate &date);
// "Nächste Karte fällig am 18. Dezember 2026", or what holds instead.
QString nextDueText(const Outlook &outlook);
// "2 Karten eine Stufe höher", "1 Karte zurück in Fach 1"
QString movedUpText(int cards);
QString fellBackText(int cards);

} // namespace CardSession
