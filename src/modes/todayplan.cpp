#include "todayplan.h"

#include "coursecatalogue.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <limits>

namespace TodayPlan {

Stored stored(ProgressStore &store)
{
    Stored result;
    result.sessionSize = store.cardSessionSize();
    result.box = store.cardBox();
    result.knowledge = store.knowledge();
    return result;
}

Cell cellOf(const CardKey &key)
{
    return {key.letter, CourseCatalogue::testedAspect(key.askedAspect, key.answerAspect)};
}

double strength(int right, int wrong)
{
    return double(right + 1) / double(right + wrong + 2);
}

namespace {

// Orders the cells so the aspects take turns, each aspect's cells in their
// order, and no letter follows itself where another can go between.
QList<Cell> mixed(const QList<Cell> &cells)
{
    QStringList aspects;
    QHash<QString, QList<Cell>> byAspect;
    for (const Cell &cell : cells) {
        if (!byAspect.contains(cell.aspect))
            aspects << cell.aspect;
        byAspect[cell.aspect] << cell;
    }
    QList<Cell> turns;
    while (turns.size() < cells.size())
        for (const QString &aspect : std::as_const(aspects))
            if (QList<Cell> &queue = byAspect[aspect]; !queue.isEmpty())
                turns << queue.takeFirst();
    // Then each next one from the front that differs from the one before in
    // letter and aspect, or at least in letter.
    QList<Cell> order;
    while (!turns.isEmpty()) {
        qsizetype pick = 0;
        if (!order.isEmpty()) {
            const Cell &before = order.constLast();
            const auto differs = [&before](const Cell &cell, bool inAspectToo) {
                return cell.letter != before.letter && (!inAspectToo || cell.aspect != before.aspect);
            };
            qsizetype found = -1;
            for (qsizetype i = 0; i < turns.size() && found < 0; ++i)
                if (differs(turns.at(i), true))
                    found = i;
            for (qsizetype i = 0; i < turns.size() && found < 0; ++i)
                if (differs(turns.at(i), false))
                    found = i;
            pick = std::max<qsizetype>(found, 0);
        }
        order << turns.takeAt(pick);
    }
    return order;
}

} // namespace

QList<Item> compose(const Stored &stored, const QList<CardKey> &deck, const Random &random)
{
    const int size = std::max(stored.sessionSize, 0);
    QList<Item> items;
    QSet<Cell> planned;

    // The due cards, longest overdue first, one direction per cell: the
    // other direction would give the answer away.
    QList<Card> due;
    for (const CardKey &key : deck)
        if (const auto found = stored.box.stored.constFind(key);
            found != stored.box.stored.cend() && found->due.isValid() && found->due <= stored.box.today)
            due << *found;
    std::stable_sort(due.begin(), due.end(), [](const Card &a, const Card &b) { return a.due < b.due; });
    for (const Card &card : std::as_const(due)) {
        if (items.size() >= size)
            return items;
        const Cell cell = cellOf(card.key);
        if (planned.contains(cell))
            continue;
        planned.insert(cell);
        items << Item{card.key, true};
    }

    // Then the weakest cells; never asked counts as long ago.
    QHash<Cell, const AspectKnowledge *> known;
    for (const AspectKnowledge &entry : stored.knowledge)
        known.insert({entry.letter, entry.aspect}, &entry);
    QList<Cell> cells;
    QHash<Cell, QList<CardKey>> questions;
    for (const CardKey &key : deck) {
        const Cell cell = cellOf(key);
        if (planned.contains(cell))
            continue;
        if (!questions.contains(cell))
            cells << cell;
        questions[cell] << key;
    }
    const auto rank = [&known](const Cell &cell) {
        const AspectKnowledge *entry = known.value(cell);
        const double weakness = entry ? strength(entry->right, entry->wrong) : strength(0, 0);
        const qint64 seen = entry && entry->lastSeen.isValid() ? entry->lastSeen.toMSecsSinceEpoch()
                                                              : std::numeric_limits<qint64>::min();
        return std::pair(weakness, seen);
    };
    std::stable_sort(cells.begin(), cells.end(), [&rank](const Cell &a, const Cell &b) { return rank(a) < rank(b); });
    cells = cells.mid(0, std::max<qsizetype>(size - items.size(), 0));
    for (const Cell &cell : mixed(cells)) {
        const QList<CardKey> &ways = questions.value(cell);
        items << Item{ways.at(ways.size() > 1 ? random(int(ways.size())) : 0), false};
    }
    return items;
}

} // namespace TodayPlan
