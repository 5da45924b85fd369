#pragma once

#include "modeunits.h"
#include "progressstore.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <optional>

// Which cards of the card box one session asks, and how an answer moves a
// card. Composed on the store's thread, from the store's own clock.
//
// A session asks at most one direction of a letter's aspect (the other
// waits for a later session, so one never gives the other away); due cards
// come in a shuffled order, the longest overdue chosen first; new cards come
// after them, at most `newPerDay` a day, octave by octave, mixed within so no
// two of one letter follow each other.
namespace CardBoxSession {

// Options in the progress store.
inline const QString kNewPerDayOption = QStringLiteral("cardbox/newPerDay");
// "2026-12-17 7": the day and how many new cards were first answered on it.
inline const QString kNewTodayOption = QStringLiteral("cardbox/newToday");
// The aspects added to the card box beside the mode page's two, comma-separated keys.
inline const QString kExtraAspectsOption = QStringLiteral("cardbox/extraAspects");
constexpr int kDefaultNewPerDay = 10;

struct Plan
{
    QList<Card> cards;
    // The earliest day after today on which a card is due (or new cards may
    // start again); only looked up when nothing is asked now.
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
    int sessionSize = ProgressStore::kDefaultCardBoxSessionSize;
    int newPerDay = kDefaultNewPerDay;
    int newToday = 0; // new cards first answered on box.today
    QStringList extraAspects;
    // A letter's octave, from the course: new cards come from the lowest
    // octave with new cards first. Empty: the deck's order decides.
    QHash<QString, int> octaveOf;
};
Stored stored(ProgressStore &store);

int newPerDay(ProgressStore &store);
// Keys among extraAspectChoices(), in that order. A store that never chose
// starts with the name and the sound: shape, name and sound are what
// reading needs first.
QStringList extraAspects(ProgressStore &store);
// The aspects the Optionen page can add: all but Bedeutung and Zahl, which
// the training page's own switches choose.
QStringList extraAspectChoices();

// A session's cards. With `practice`, the lowest boxes of the cards already
// answered, due or not (no new ones), shuffled the same way.
Plan compose(const Stored &stored, const QList<CardKey> &deck, bool practice, QRandomGenerator &random);
Plan compose(const Stored &stored, const QList<CardKey> &deck, bool practice);
Plan compose(ProgressStore &store, const QList<CardKey> &deck, bool practice);
Outlook outlook(ProgressStore &store, const QList<CardKey> &deck);

// Records an answer on a card. Practice never moves a card up: a right
// answer leaves it where it is, a wrong one still sends it to box 1. A card
// stored for the first time counts towards today's new cards and stays in
// box 1, right or wrong.
CardMove record(ProgressStore &store, const CardKey &card, bool right, bool practice);

// Every card is new again, today's count of new cards included.
void reset(ProgressStore &store);

// "18. Dezember 2026"
QString germanDate(const QDate &date);
// "Nächste Karte fällig am 18. Dezember 2026", or what holds instead.
QString nextDueText(const Outlook &outlook);
// "2 Karten ein Fach weiter", "1 Karte zurück in Fach 1"
QString movedUpText(int cards);
QString fellBackText(int cards);

} // namespace CardBoxSession
