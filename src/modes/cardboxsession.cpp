#include "cardboxsession.h"

#include "coursecatalogue.h"
#include "letterorder.h"
#include "cardboxschedule.h"
#include "randomsource.h"

#include <QHash>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <climits>

namespace CardBoxSession {

namespace {

// The two directions of one aspect of one letter: answering one shows the other's answer.
QString siblingGroup(const CardKey &key)
{
    const auto [first, second] = std::minmax(key.askedAspect, key.answerAspect);
    return key.letter + QLatin1Char('\x1f') + first + QLatin1Char('\x1f') + second;
}

// The day a stored card was last answered, from its box and due day.
QDate answeredOn(const Card &card)
{
    return card.due.addDays(-CardBoxSchedule::intervalDays(card.box));
}

void shuffle(QList<Card> &cards, QRandomGenerator &random)
{
    for (qsizetype i = cards.size() - 1; i > 0; --i)
        cards.swapItemsAt(i, qsizetype(random.bounded(quint32(i + 1))));
}

QString letterOfCard(const Card &card)
{
    return card.key.letter;
}

// A random order in which no two cards of one letter follow each other (nor
// the first one `before`), as far as the letters' counts allow: a letter
// holding more than half of what is left goes next.
QList<Card> spread(QList<Card> rest, QRandomGenerator &random, QString before)
{
    QList<Card> order;
    order.reserve(rest.size());
    while (!rest.isEmpty()) {
        const QString crowded = LetterOrder::crowded(rest, before, letterOfCard);
        QList<qsizetype> allowed;
        for (qsizetype i = 0; i < rest.size(); ++i) {
            const QString &letter = rest.at(i).key.letter;
            if (crowded.isEmpty() ? letter != before : letter == crowded)
                allowed << i;
        }
        if (allowed.isEmpty()) // only the letter just asked is left
            for (qsizetype i = 0; i < rest.size(); ++i)
                allowed << i;
        const qsizetype pick = allowed.at(qsizetype(random.bounded(quint32(allowed.size()))));
        order << rest.takeAt(pick);
        before = order.last().key.letter;
    }
    return order;
}

int newToday(const QString &option, const QDate &today)
{
    const QStringList parts = option.split(QLatin1Char(' '));
    bool ok = false;
    const int count = parts.value(1).toInt(&ok);
    return parts.size() == 2 && ok && count > 0 && QDate::fromString(parts.at(0), Qt::ISODate) == today ? count : 0;
}

struct Composition
{
    Plan plan;
    bool waiting = false; // cards that could be asked today were left for later
};

Composition composeFull(const Stored &stored, const QList<CardKey> &deck, bool practice, QRandomGenerator &random)
{
    const CardBox &box = stored.box;
    const qsizetype size = std::max(stored.sessionSize, 0);
    Composition result;

    // A letter's aspect answered today waits until tomorrow in both directions.
    QSet<QString> taken;
    QList<Card> answered;
    QList<Card> fresh;
    for (const CardKey &key : deck) {
        const auto found = box.stored.constFind(key);
        if (found == box.stored.cend()) {
            fresh << Card{key, CardBoxSchedule::kFirstBox, {}};
            continue;
        }
        answered << *found;
        if (answeredOn(*found) >= box.today)
            taken.insert(siblingGroup(key));
    }
    const auto takeInto = [&](QList<Card> &into, const QList<Card> &from, qsizetype limit) {
        for (const Card &card : from) {
            if (into.size() >= limit) {
                result.waiting = true;
                break;
            }
            const QString group = siblingGroup(card.key);
            if (taken.contains(group)) {
                result.waiting = true;
                continue;
            }
            taken.insert(group);
            into << card;
        }
    };

    if (practice) {
        // Lowest boxes first, the order within a box left to chance.
        shuffle(answered, random);
        std::stable_sort(answered.begin(), answered.end(), [](const Card &a, const Card &b) { return a.box < b.box; });
        // Practice asks what was answered today too: nothing moves up by it.
        taken.clear();
        QList<Card> chosen;
        takeInto(chosen, answered, size);
        result.plan.cards = spread(chosen, random, {});
        return result;
    }

    QList<Card> due;
    for (const Card &card : std::as_const(answered))
        if (card.due <= box.today)
            due << card;
    // The longest overdue are chosen first when not all fit; they are asked
    // in an order of their own.
    shuffle(due, random);
    std::stable_sort(due.begin(), due.end(), [](const Card &a, const Card &b) { return a.due < b.due; });
    QList<Card> dueChosen;
    takeInto(dueChosen, due, size);
    dueChosen = spread(dueChosen, random, {});

    const qsizetype allowance = std::clamp<qsizetype>(stored.newPerDay - stored.newToday, 0, size - dueChosen.size());
    shuffle(fresh, random);
    fresh = LetterOrder::interleaved(fresh, letterOfCard);
    // The lowest octave first: its letters are learnt together.
    std::stable_sort(fresh.begin(), fresh.end(), [&stored](const Card &a, const Card &b) {
        return stored.octaveOf.value(a.key.letter, INT_MAX) < stored.octaveOf.value(b.key.letter, INT_MAX);
    });
    QList<Card> newChosen;
    if (!fresh.isEmpty() && allowance == 0)
        result.waiting = true;
    takeInto(newChosen, fresh, allowance);
    newChosen = spread(newChosen, random, dueChosen.isEmpty() ? QString() : dueChosen.last().key.letter);

    result.plan.cards = dueChosen + newChosen;
    return result;
}

std::optional<QDate> nextDay(const Composition &composition, const CardBox &box, const QList<CardKey> &deck)
{
    std::optional<QDate> next = box.nextDueDay(deck);
    if (composition.waiting && (!next || *next > box.today.addDays(1)))
        next = box.today.addDays(1);
    return next;
}

} // namespace

QList<CardKey> keysOf(const QList<ModeUnits::UnitInfo> &deck)
{
    QList<CardKey> keys;
    for (const ModeUnits::UnitInfo &info : deck)
        keys << CardKey{info.letter, info.askedAspect, info.answerAspect};
    return keys;
}

int newPerDay(ProgressStore &store)
{
    bool ok = false;
    const int count = store.option(kNewPerDayOption).toInt(&ok);
    return ok && count >= 0 ? count : kDefaultNewPerDay;
}

QStringList extraAspectChoices()
{
    using Kavrelin::SearchedAspect;
    QStringList keys;
    // The training page's own switches are no extra.
    for (const CourseCatalogue::Aspect &aspect : CourseCatalogue::aspects())
        if (aspect.id != CourseCatalogue::searchedAspect(SearchedAspect::bedeutung).id
            && aspect.id != CourseCatalogue::searchedAspect(SearchedAspect::wert).id)
            keys << aspect.key;
    return keys;
}

QStringList extraAspects(ProgressStore &store)
{
    // Not a key: a choice never made.
    static const QString never = QStringLiteral("-");
    const QString option = store.option(kExtraAspectsOption, never);
    const QStringList chosen
        = option == never ? CourseCatalogue::firstAspectKeys() : option.split(QLatin1Char(','), Qt::SkipEmptyParts);
    QStringList keys;
    for (const QString &key : extraAspectChoices())
        if (chosen.contains(key))
            keys << key;
    return keys;
}

Stored stored(ProgressStore &store)
{
    Stored result;
    result.sessionSize = store.cardSessionSize();
    result.box = store.cardBox();
    result.newPerDay = newPerDay(store);
    result.newToday = newToday(store.option(kNewTodayOption), result.box.today);
    result.extraAspects = extraAspects(store);
    return result;
}

Plan compose(const Stored &stored, const QList<CardKey> &deck, bool practice, QRandomGenerator &random)
{
    Composition composition = composeFull(stored, deck, practice, random);
    if (composition.plan.cards.isEmpty())
        composition.plan.nextDue = nextDay(composition, stored.box, deck);
    return composition.plan;
}

Plan compose(const Stored &stored, const QList<CardKey> &deck, bool practice)
{
    QRandomGenerator random(RandomSource::next());
    return compose(stored, deck, practice, random);
}

Plan compose(ProgressStore &store, const QList<CardKey> &deck, bool practice)
{
    return compose(stored(store), deck, practice);
}

Outlook outlook(ProgressStore &store, const QList<CardKey> &deck)
{
    const Stored now = stored(store);
    QRandomGenerator random(RandomSource::next());
    const Composition next = composeFull(now, deck, false, random);
    Outlook result;
    // New cards wait in the box, but only answered ones count as due.
    result.moreDueToday = std::any_of(next.plan.cards.cbegin(), next.plan.cards.cend(),
                                      [](const Card &card) { return !card.isNew(); });
    result.nextDue = nextDay(next, now.box, deck);
    return result;
}

CardMove record(ProgressStore &store, const CardKey &card, bool right, bool practice)
{
    const CardBox box = store.cardBox();
    const auto found = box.stored.constFind(card);
    if (practice && right) {
        const int at = found == box.stored.cend() ? CardBoxSchedule::kFirstBox : found->box;
        return {at, at, found == box.stored.cend() ? QDate() : found->due};
    }
    // A new card was shown with its answer just before: a right first answer
    // is learning, not recall, and the card comes back tomorrow from box 1.
    const CardMove move = store.recordCard(card, right, true);
    if (found == box.stored.cend()) {
        const int count = newToday(store.option(kNewTodayOption), box.today) + 1;
        store.setOption(kNewTodayOption, box.today.toString(Qt::ISODate) + QLatin1Char(' ') + QString::number(count));
    }
    return move;
}

void reset(ProgressStore &store)
{
    store.resetCardBox();
    store.setOption(kNewTodayOption, QString());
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
    return cards == 1 ? QStringLiteral("1 Karte ein Fach weiter") : QStringLiteral("%1 Karten ein Fach weiter").arg(cards);
}

QString fellBackText(int cards)
{
    return cards == 1 ? QStringLiteral("1 Karte zurück in Fach 1") : QStringLiteral("%1 Karten zurück in Fach 1").arg(cards);
}

} // namespace CardBoxSession
