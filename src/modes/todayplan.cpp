#include "todayplan.h"

#include "cardboxsession.h"
#include "coursecatalogue.h"
#include "letterorder.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <limits>

namespace TodayPlan {

Stored stored(ProgressStore &store)
{
    const CardBoxSession::Stored cards = CardBoxSession::stored(store);
    Stored result;
    result.sessionSize = cards.sessionSize;
    result.box = cards.box;
    result.newLeft = std::max(cards.newPerDay - cards.newToday, 0);
    result.knowledge = store.cellKnowledge(&CourseCatalogue::askedAspectKeys, CourseCatalogue::routesWithHints());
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

QString sourceText(Source source)
{
    switch (source) {
    case Source::Due:
        return QStringLiteral("Fällige Karte");
    case Source::Weak:
        return QStringLiteral("Schwache Stelle");
    case Source::New:
        return QStringLiteral("Neue Karte");
    case Source::Learning:
        break;
    }
    return QStringLiteral("Im Lernen");
}

namespace {

template <typename T>
void shuffle(QList<T> &list, const Random &random)
{
    for (qsizetype i = list.size() - 1; i > 0; --i)
        list.swapItemsAt(i, random(int(i) + 1));
}

// The items in their order, each next one the first that differs in letter
// from the one before (and, where it can, in aspect too); a letter holding
// more than half of what is left goes next, or it would end up in a row.
QList<Item> spread(QList<Item> rest, const Item *before)
{
    QList<Item> order;
    while (!rest.isEmpty()) {
        const Item *last = order.isEmpty() ? before : &order.constLast();
        const QString previous = last ? cellOf(last->key).letter : QString();
        const QString crowded
            = LetterOrder::crowded(rest, previous, [](const Item &item) { return item.key.letter; });
        qsizetype found = -1;
        for (int pass = 0; pass < 2 && found < 0; ++pass)
            for (qsizetype i = 0; i < rest.size() && found < 0; ++i) {
                const Cell cell = cellOf(rest.at(i).key);
                if (!crowded.isEmpty()) {
                    if (cell.letter == crowded)
                        found = i;
                    continue;
                }
                const bool otherAspect = !last || cell.aspect != cellOf(last->key).aspect;
                if (cell.letter != previous && (pass == 1 || otherAspect))
                    found = i;
            }
        order << rest.takeAt(std::max<qsizetype>(found, 0));
    }
    return order;
}

} // namespace

QList<Item> compose(const Stored &stored, const QList<CardKey> &deck, const QHash<QString, int> &octaveOf,
    const Random &random)
{
    const qsizetype size = std::max(stored.sessionSize, 0);
    QList<Item> items;
    QSet<Cell> planned;
    const auto room = [&] { return size - items.size(); };
    const auto append = [&](const QList<Item> &part) {
        items += spread(part, items.isEmpty() ? nullptr : &items.constLast());
    };

    // The due cards in a random order, one direction per cell: the other
    // direction would give the answer away. The longest overdue are chosen
    // when not all fit.
    QList<Card> due;
    for (const CardKey &key : deck)
        if (const auto found = stored.box.stored.constFind(key);
            found != stored.box.stored.cend() && found->due.isValid() && found->due <= stored.box.today)
            due << *found;
    shuffle(due, random);
    std::stable_sort(due.begin(), due.end(), [](const Card &a, const Card &b) { return a.due < b.due; });
    QList<Item> part;
    for (const Card &card : std::as_const(due)) {
        if (part.size() >= room())
            break;
        const Cell cell = cellOf(card.key);
        if (planned.contains(cell))
            continue;
        planned.insert(cell);
        part << Item{card.key, Source::Due};
    }
    shuffle(part, random);
    append(part);

    // The deck's cells and their questions, in course order.
    QList<Cell> cells;
    QHash<Cell, QList<CardKey>> questions;
    for (const CardKey &key : deck) {
        const Cell cell = cellOf(key);
        if (!questions.contains(cell))
            cells << cell;
        questions[cell] << key;
    }
    const auto question = [&](const Cell &cell, const QList<CardKey> &avoid) {
        QList<CardKey> ways;
        for (const CardKey &key : questions.value(cell))
            if (!avoid.contains(key))
                ways << key;
        if (ways.isEmpty())
            ways = questions.value(cell);
        return ways.at(ways.size() > 1 ? random(int(ways.size())) : 0);
    };
    QHash<Cell, const CellKnowledge *> known;
    for (const CellKnowledge &entry : stored.knowledge)
        if (entry.right() + entry.wrong() > 0)
            known.insert({entry.letter, entry.aspect}, &entry);

    // Practised cells only, weakest first; never practised is new, not weak.
    QList<Cell> weak;
    QList<Cell> learning;
    QList<Cell> fresh;
    for (const Cell &cell : std::as_const(cells)) {
        if (planned.contains(cell))
            continue;
        const CellKnowledge *entry = known.value(cell);
        if (!entry)
            fresh << cell;
        else if (!entry->secure())
            (entry->lastRight() ? learning : weak) << cell;
    }
    const auto rank = [&known](const Cell &cell) {
        const CellKnowledge *entry = known.value(cell);
        return std::pair(strength(entry->right(), entry->wrong()), entry->lastDay().toJulianDay());
    };
    const auto byRank = [&rank](const Cell &a, const Cell &b) { return rank(a) < rank(b); };
    // A cell's wrong answers were in one direction: ask that one again.
    const auto missedWay = [&](const Cell &cell) {
        const CellKnowledge *entry = known.value(cell);
        const bool forwardMissed = entry->forward.answered() && !entry->forward.lastRight;
        const bool backwardMissed = entry->backward.answered() && !entry->backward.lastRight;
        QList<CardKey> avoid;
        for (const CardKey &key : questions.value(cell)) {
            const bool forward = key.askedAspect == CourseCatalogue::letterKey;
            if ((forward && !forwardMissed && backwardMissed) || (!forward && !backwardMissed && forwardMissed))
                avoid << key;
        }
        return question(cell, avoid);
    };

    std::stable_sort(weak.begin(), weak.end(), byRank);
    part.clear();
    for (const Cell &cell : std::as_const(weak).mid(0, std::max<qsizetype>(room(), 0)))
        part << Item{missedWay(cell), Source::Weak};
    append(part);

    // New cells: names and sounds first, which reading needs before the
    // rest; then octave by octave, in a random order within the octave.
    shuffle(fresh, random);
    fresh = LetterOrder::interleaved(fresh, [](const Cell &cell) { return cell.letter; });
    const auto order = [&octaveOf](const Cell &cell) {
        const CourseCatalogue::Aspect *aspect = CourseCatalogue::aspectOfKey(cell.aspect);
        return std::pair(aspect && aspect->introducedFirst ? 0 : 1,
            octaveOf.value(cell.letter, std::numeric_limits<int>::max()));
    };
    std::stable_sort(fresh.begin(), fresh.end(), [&](const Cell &a, const Cell &b) { return order(a) < order(b); });
    part.clear();
    for (const Cell &cell : std::as_const(fresh).mid(0, std::clamp<qsizetype>(stored.newLeft, 0, std::max<qsizetype>(room(), 0))))
        part << Item{question(cell, {}), Source::New};
    append(part);

    std::stable_sort(learning.begin(), learning.end(), byRank);
    part.clear();
    for (const Cell &cell : std::as_const(learning).mid(0, std::max<qsizetype>(room(), 0)))
        part << Item{question(cell, {}), Source::Learning};
    append(part);
    return items;
}

} // namespace TodayPlan
