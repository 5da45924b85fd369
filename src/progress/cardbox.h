#pragma once

#include "cardboxschedule.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// One card of the card box: a letter asked in one direction.
struct CardKey
{
    QString letter;
    QString askedAspect;
    QString answerAspect;
    friend bool operator==(const CardKey &, const CardKey &) = default;
};

inline size_t qHash(const CardKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.letter, key.askedAspect, key.answerAspect);
}

struct Card
{
    CardKey key;
    int box = CardBoxSchedule::kFirstBox;
    QDate due; // invalid for a card never answered
    bool isNew() const { return !due.isValid(); }
};

// Where an answer moved a card.
struct CardMove
{
    int fromBox = CardBoxSchedule::kFirstBox;
    int toBox = CardBoxSchedule::kFirstBox;
    QDate due;
};

// The stored cards as they were when read, and the day they were read on:
// a session is composed from it without going back to the file.
struct CardBox
{
    QHash<CardKey, Card> stored;
    QDate today;

    // The cards of `deck` (in letter order) to ask now: due cards first (the
    // longest overdue first), then new cards in deck order, at most `size`.
    QList<Card> dueCards(const QList<CardKey> &deck, int size) const;
    // The deck's cards from the lowest boxes up, for practice when nothing is due.
    QList<Card> lowestBoxCards(const QList<CardKey> &deck, int size) const;
    // The earliest day after today on which a card of the deck is due.
    std::optional<QDate> nextDueDay(const QList<CardKey> &deck) const;
};
