#pragma once

#include "progressstore.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>

class ProgressStore;

// "Heute üben": today's plan in one session, from the one memory model.
// First the card box's due cards in a random order, then the cells whose
// last answer that counted was wrong ("Schwache Stelle"), then new cells
// within the day's new cards, octave by octave and mixed within, then the
// practised cells not yet secure; at most the session size, and no letter
// twice in a row where another can go between.
namespace TodayPlan {

enum class Source { Due, Weak, New, Learning };

struct Item
{
    CardKey key;
    Source source = Source::Due;
    // A card of the card box: its answer moves the card (a new one enters it).
    bool movesCard() const { return source == Source::Due || source == Source::New; }
    friend bool operator==(const Item &, const Item &) = default;
};

struct Stored
{
    CardBox box;
    QList<CellKnowledge> knowledge;
    int sessionSize = 0;
    int newLeft = 0; // new cards the day still allows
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
// right and one wrong taken for granted, so one wrong answer outweighs none.
double strength(int right, int wrong);

// The label a question of the plan shows.
QString sourceText(Source source);

// `deck` holds every question that can be asked, in course order;
// `octaveOf` gives a letter's octave (new cells come from the lowest first).
QList<Item> compose(const Stored &stored, const QList<CardKey> &deck, const QHash<QString, int> &octaveOf,
    const Random &random);

} // namespace TodayPlan
