#pragma once

#include "progressstore.h"

#include <QList>
#include <QString>

#include <functional>

class ProgressStore;

// "Heute üben": today's plan in one session. First the card box's due
// cards, then the weakest letter×aspect cells, the aspects taking turns,
// up to the session size. Composed from what the store holds, read once.
namespace TodayPlan {

struct Item
{
    CardKey key;
    bool due = false; // a card of the card box: its answer moves the card
    friend bool operator==(const Item &, const Item &) = default;
};

struct Stored
{
    CardBox box;
    QList<AspectKnowledge> knowledge;
    int sessionSize = 0;
};
Stored stored(ProgressStore &store);

// A uniform integer in [0, bound).
using Random = std::function<int(int bound)>;

// The cell a question practises: its letter and the aspect that is not the
// letter itself.
struct Cell
{
    QString letter;
    QString aspect;
    friend bool operator==(const Cell &, const Cell &) = default;
};
inline size_t qHash(const Cell &cell, size_t seed = 0)
{
    return qHashMulti(seed, cell.letter, cell.aspect);
}
Cell cellOf(const CardKey &key);

// How weak a cell is, lower is weaker: the share of right answers with one
// right and one wrong taken for granted, so a cell never asked stands in the
// middle and one wrong answer outweighs none.
double strength(int right, int wrong);

// `deck` holds every question that can be asked, in course order.
QList<Item> compose(const Stored &stored, const QList<CardKey> &deck, const Random &random);

} // namespace TodayPlan
