// The card box's sessions: which cards one asks, what it offers when
// nothing is due, and the options that shape it.
#include "cardboxsession.h"
#include "optionsscreenlayout.h"
#include "optionsscreenstate.h"
#include "progressservice.h"
#include "testsupport.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace TestSupport;

namespace {

const QDate kToday(2026, 12, 16);

// Six letters asked for their value, in letter order.
QList<CardKey> smallDeck()
{
    QList<CardKey> deck;
    for (const QString &letter : {"א", "ב", "ג", "ד", "ה", "ו"})
        deck << CardKey{letter, QStringLiteral("hebr_buchstabe"), QStringLiteral("zahl")};
    return deck;
}

// Letters × aspects, each aspect in both directions: the aspect's forward
// cards, then its backward ones. With 4 letters card 0 is א → Zahl, card 12
// Zahl → א.
QList<CardKey> bigDeck()
{
    const QStringList letters{QStringLiteral("א"), QStringLiteral("ב"), QStringLiteral("ג"), QStringLiteral("ד")};
    const QString hebr = QStringLiteral("hebr_buchstabe");
    QList<CardKey> deck;
    for (const QString &aspect : {QStringLiteral("zahl"), QStringLiteral("bedeutung"), QStringLiteral("lat_buchstabe")})
        for (const QString &letter : letters)
            deck << CardKey{letter, hebr, aspect};
    for (const QString &aspect : {QStringLiteral("zahl"), QStringLiteral("bedeutung"), QStringLiteral("lat_buchstabe")})
        for (const QString &letter : letters)
            deck << CardKey{letter, aspect, hebr};
    return deck;
}

QString orderText(const QList<Card> &cards)
{
    QStringList parts;
    for (const Card &card : cards)
        parts << card.key.letter + QLatin1Char(':') + card.key.askedAspect + QLatin1Char('>') + card.key.answerAspect;
    return parts.join(QStringLiteral(", "));
}

// No session holds both directions of one letter's aspect.
void assertNoSiblings(const QList<Card> &cards)
{
    QSet<QString> pairs;
    for (const Card &card : cards) {
        const auto [a, b] = std::minmax(card.key.askedAspect, card.key.answerAspect);
        const QString pair = card.key.letter + a + QLatin1Char('|') + b;
        QVERIFY2(!pairs.contains(pair), qPrintable(orderText(cards)));
        pairs.insert(pair);
    }
}

struct Answer
{
    int card;
    bool right;
    int daysAgo;
};

} // namespace

Q_DECLARE_METATYPE(QList<Answer>)

class TstCardBox : public QObject
{
    Q_OBJECT

    QTemporaryDir m_serviceDir;

private slots:
    void initTestCase()
    {
        muteInfoLines();
        QVERIFY(m_serviceDir.isValid());
        useProgressDir(m_serviceDir.path());
    }
    void cleanupTestCase() { ProgressService::instance().shutdown(); }

    // Cards are named by their place in the deck (bigDeck: 4 letters, three
    // aspects, both directions). Each row runs over several random sources:
    // what is asked must not depend on them, only the order. `due` are the
    // cards asked first (in any order); `fresh` how many new ones follow;
    // `next` the next day in days from today (-1: none), for an empty session.
    void sessionComposition_data()
    {
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("newPerDay");
        QTest::addColumn<bool>("practice");
        QTest::addColumn<QList<int>>("due");
        QTest::addColumn<int>("fresh");
        QTest::addColumn<int>("next");

        // 4 letters × 3 aspects: at most 12 cards a session, one per direction pair.
        QTest::newRow("a new box: new cards up to the day's limit")
            << QList<Answer>{} << 20 << 10 << false << QList<int>{} << 10 << -1;
        QTest::newRow("a new box: no more than one direction of each")
            << QList<Answer>{} << 30 << 30 << false << QList<int>{} << 12 << -1;
        QTest::newRow("new cards capped by the session size")
            << QList<Answer>{} << 4 << 10 << false << QList<int>{} << 4 << -1;
        // Cards 0 and 5 due (overdue, today), card 1 answered today: its
        // sibling (card 13) waits, as do the siblings of the due ones.
        QTest::newRow("due first, then new; siblings wait")
            << QList<Answer>{{0, false, 3}, {5, true, 2}, {1, false, 0}} << 20 << 10 << false << QList<int>{0, 5} << 9
            << -1;
        QTest::newRow("overdue chosen first when not all fit")
            << QList<Answer>{{2, false, 3}, {4, false, 1}, {6, false, 2}} << 2 << 10 << false << QList<int>{2, 6} << 0
            << -1;
        QTest::newRow("today's new cards used up: nothing until tomorrow")
            << QList<Answer>{{0, true, 0}} << 20 << 0 << false << QList<int>{} << 0 << 1;
        QTest::newRow("practice: the lowest boxes, no new cards")
            << QList<Answer>{{0, true, 0}, {1, false, 0}, {2, true, 5}, {3, false, 0}} << 2 << 10 << true
            << QList<int>{1, 3} << 0 << -1;
        QTest::newRow("practice: one direction of each, answered today or not")
            << QList<Answer>{{0, false, 0}, {12, true, 0}, {3, true, 0}} << 20 << 10 << true << QList<int>{0, 3} << 0
            << -1;
    }
    void sessionComposition()
    {
        QFETCH(QList<Answer>, answers);
        QFETCH(int, size);
        QFETCH(int, newPerDay);
        QFETCH(bool, practice);
        QFETCH(QList<int>, due);
        QFETCH(int, fresh);
        QFETCH(int, next);

        QTemporaryDir dir;
        QDateTime now(kToday, QTime(10, 0));
        ProgressStore store(dir.path(), [&now] { return now; });
        store.setOption(ProgressStore::kCardBoxSessionSizeOption, QString::number(size));
        store.setOption(CardBoxSession::kNewPerDayOption, QString::number(newPerDay));
        const QList<CardKey> deck = bigDeck();
        // In the order they happened: a clock that goes back reads as one that ran ahead.
        QList<Answer> inTime = answers;
        std::stable_sort(inTime.begin(), inTime.end(), [](const Answer &a, const Answer &b) { return a.daysAgo > b.daysAgo; });
        for (const Answer &answer : inTime) {
            now = QDateTime(kToday.addDays(-answer.daysAgo), QTime(10, 0));
            store.recordCard(deck.at(answer.card), answer.right);
        }
        now = QDateTime(kToday, QTime(10, 0));
        const CardBoxSession::Stored stored = CardBoxSession::stored(store);

        QSet<QList<int>> orders;
        for (quint32 seed = 1; seed <= 12; ++seed) {
            QRandomGenerator random(seed);
            const CardBoxSession::Plan plan = CardBoxSession::compose(stored, deck, practice, random);
            QList<int> asked;
            for (const Card &card : plan.cards)
                asked << int(deck.indexOf(card.key));
            orders.insert(asked);
            QList<int> first = asked.mid(0, due.size());
            std::sort(first.begin(), first.end());
            QCOMPARE(first, due);
            QCOMPARE(asked.size(), due.size() + fresh);
            for (qsizetype i = due.size(); i < plan.cards.size(); ++i)
                QVERIFY(plan.cards.at(i).isNew());
            assertNoSiblings(plan.cards);
            if (!practice && fresh > 0)
                for (qsizetype i = due.size() + 1; i < plan.cards.size(); ++i)
                    QVERIFY2(plan.cards.at(i).key.letter != plan.cards.at(i - 1).key.letter, qPrintable(orderText(plan.cards)));
            QCOMPARE(plan.nextDue, next < 0 ? std::nullopt : std::optional(kToday.addDays(next)));
        }
        // Shuffled, not in the deck's order.
        if (due.size() + fresh > 2)
            QVERIFY(orders.size() > 1);
    }

    // New cards a day are counted across sessions: the second session of the
    // day gets what the first left, the next day brings new ones again.
    void newCardLimitAcrossSessions()
    {
        QTemporaryDir dir;
        QDateTime now(kToday, QTime(9, 0));
        ProgressStore store(dir.path(), [&now] { return now; });
        store.setOption(ProgressStore::kCardBoxSessionSizeOption, QStringLiteral("7"));
        const QList<CardKey> deck = bigDeck();
        QRandomGenerator random(7);
        const auto session = [&] {
            const CardBoxSession::Plan plan = CardBoxSession::compose(CardBoxSession::stored(store), deck, false, random);
            for (const Card &card : plan.cards)
                CardBoxSession::record(store, card.key, true, false);
            return plan;
        };
        QCOMPARE(session().cards.size(), 7);
        now = now.addSecs(3600);
        QCOMPARE(session().cards.size(), 3); // the default ten a day
        const CardBoxSession::Plan third = session();
        QVERIFY(third.cards.isEmpty());
        QCOMPARE(third.nextDue, kToday.addDays(1));
        QCOMPARE(CardBoxSession::outlook(store, deck).nextDue, kToday.addDays(1));

        now = QDateTime(kToday.addDays(1), QTime(9, 0));
        const CardBoxSession::Plan tomorrow = session();
        // Yesterday's new cards stayed in box 1: met, not yet recalled, they
        // are due again first thing today.
        QCOMPARE(tomorrow.cards.size(), 7);
        for (const Card &card : tomorrow.cards) {
            QVERIFY(!card.isNew());
            QCOMPARE(card.box, 1);
        }
    }

    // Practice moves no card up; a wrong answer still sends one to box 1.
    void practiceWithoutPromotion()
    {
        QTemporaryDir dir;
        QDateTime now(kToday.addDays(-10), QTime(9, 0));
        ProgressStore store(dir.path(), [&now] { return now; });
        const QList<CardKey> deck = bigDeck();
        for (int i = 0; i < 3; ++i)
            store.recordCard(deck.at(0), true); // box 4
        store.recordCard(deck.at(1), true); // box 2
        now = QDateTime(kToday, QTime(9, 0));
        const auto boxOf = [&](int card) { return store.cardBox().stored.value(deck.at(card)).box; };
        const QDate dueBefore = store.cardBox().stored.value(deck.at(0)).due;

        CardMove move = CardBoxSession::record(store, deck.at(0), true, true);
        QCOMPARE(move.fromBox, 4);
        QCOMPARE(move.toBox, 4);
        QCOMPARE(boxOf(0), 4);
        QCOMPARE(store.cardBox().stored.value(deck.at(0)).due, dueBefore);
        move = CardBoxSession::record(store, deck.at(1), false, true);
        QCOMPARE(move.toBox, 1);
        QCOMPARE(boxOf(1), 1);
        // A right answer outside practice moves up as ever.
        QCOMPARE(CardBoxSession::record(store, deck.at(0), true, false).toBox, 5);
    }

    // The session's end: cards still due today come before any later day.
    void outlookAfterASession()
    {
        QTemporaryDir dir;
        QDateTime now(kToday.addDays(-1), QTime(10, 0));
        ProgressStore store(dir.path(), [&now] { return now; });
        const QList<CardKey> deck = smallDeck();
        store.recordCard(deck.at(0), false); // due today
        now = QDateTime(kToday, QTime(10, 0));
        store.recordCard(deck.at(1), true); // due in two days
        CardBoxSession::Outlook outlook = CardBoxSession::outlook(store, deck);
        QVERIFY(outlook.moreDueToday);
        QCOMPARE(CardBoxSession::nextDueText(outlook), QStringLiteral("Heute sind noch weitere Karten fällig."));
        store.recordCard(deck.at(0), true);
        outlook = CardBoxSession::outlook(store, deck);
        QVERIFY(!outlook.moreDueToday);
        QCOMPARE(outlook.nextDue, kToday.addDays(2));
    }

    // The options page's choices live in the store: a restart keeps the
    // session size, and the card box's reset leaves the answers alone.
    void optionsPersist()
    {
        {
            OptionsScreenState options;
            QVERIFY(QTest::qWaitFor([&] { return options.loaded(); }));
            QCOMPARE(options.sessionSize(), ProgressStore::kDefaultCardBoxSessionSize);
            options.setSessionSize(10);
        }
        ProgressService::instance().shutdown();
        OptionsScreenState options;
        QVERIFY(QTest::qWaitFor([&] { return options.loaded(); }));
        QCOMPARE(options.sessionSize(), 10);
        QCOMPARE(TestSupport::onStore<int>([](ProgressStore &store) { return store.cardSessionSize(); }), 10);

        const CardKey card = smallDeck().first();
        TestSupport::onStore<int>([card](ProgressStore &store) {
            store.recordAnswer({QString(), card.letter, card.askedAspect, card.answerAspect, QStringLiteral("1"), true});
            return store.recordCard(card, true).toBox;
        });
        options.resetCardBox();
        QVERIFY(QTest::qWaitFor([&] { return !options.resetText().isEmpty(); }));
        const auto boxes = TestSupport::onStore<std::array<int, 5>>([](ProgressStore &store) { return store.boxCounts(); });
        QCOMPARE(boxes, (std::array<int, 5>{}));
        QVERIFY(TestSupport::onStore<qsizetype>([](ProgressStore &store) { return store.knowledge().size(); }) > 0);
        QCOMPARE(TestSupport::onStore<int>([](ProgressStore &store) { return store.cardSessionSize(); }), 10);
    }

    // The options page's column and its dialog keep a margin on either side
    // in any window, even one narrower than the margins, and the column stays
    // a reading width on a wide one.
    void theOptionsPageFitsItsWindow_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::newRow("narrower than the margins") << qreal(20);
        QTest::newRow("300 x 300") << qreal(300);
        QTest::newRow("phone") << qreal(390);
        QTest::newRow("phone landscape") << qreal(844);
        QTest::newRow("desktop") << qreal(1280);
        QTest::newRow("wide desktop") << qreal(3840);
    }
    void theOptionsPageFitsItsWindow()
    {
        QFETCH(qreal, width);
        const OptionsSizes sizes = OptionsScreenLayout::sizes(width);
        QVERIFY(sizes.columnWidth >= 0 && sizes.dialogWidth >= 0);
        QVERIFY(sizes.columnWidth + 2 * sizes.margin <= std::max(width, 2 * sizes.margin));
        QVERIFY(sizes.dialogWidth + 2 * sizes.margin <= std::max(width, 2 * sizes.margin));
        QVERIFY(sizes.columnWidth <= 60 * sizes.font);
        if (width >= 300)
            QVERIFY(sizes.columnWidth >= 15 * sizes.font);
    }
};

QTEST_MAIN(TstCardBox)
#include "tst_cardbox.moc"
