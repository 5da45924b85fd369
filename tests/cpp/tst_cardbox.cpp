// The card box's sessions: which cards one asks, what it offers when
// nothing is due, and the options that shape it.
#include "cardsession.h"
#include "optionsscreenstate.h"
#include "progressservice.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <QTest>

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

struct Answer
{
    int card;
    bool right;
    int daysAgo;
};

template <typename R>
R readStore(std::function<R(ProgressStore &)> job)
{
    QFuture<R> future = ProgressService::instance().read<R>(std::move(job));
    future.waitForFinished();
    return future.result();
}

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

    // Cards are named by their place in the deck; `next` is the next due day
    // in days from today (-1: none), looked up only for an empty session.
    void sessionComposition_data()
    {
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("practice");
        QTest::addColumn<QList<int>>("cards");
        QTest::addColumn<int>("next");
        QTest::addColumn<QString>("nextText");

        QTest::newRow("a new box: letter order, capped")
            << QList<Answer>{} << 4 << false << QList<int>{0, 1, 2, 3} << -1 << QString();
        // Card 5 is due today in box 1, card 3 in box 2; card 0 waits two days.
        QTest::newRow("due first, then new in letter order")
            << QList<Answer>{{3, true, 2}, {5, false, 1}, {0, true, 0}} << 4 << false << QList<int>{5, 3, 1, 2} << -1
            << QString();
        QTest::newRow("overdue cards before today's")
            << QList<Answer>{{2, false, 3}, {4, false, 1}} << 1 << false << QList<int>{2} << -1 << QString();
        QTest::newRow("nothing due: the next day")
            << QList<Answer>{{0, true, 0}, {1, true, 0}, {2, true, 0}, {3, true, 0}, {4, false, 0}, {5, true, 0}}
            << 20 << false << QList<int>{} << 1 << QStringLiteral("Nächste Karte fällig am 17. Dezember 2026");
        QTest::newRow("nothing due: practice the lowest boxes")
            << QList<Answer>{{0, true, 0}, {1, true, 0}, {2, true, 0}, {3, true, 0}, {4, false, 0}, {5, false, 0}}
            << 3 << true << QList<int>{4, 5, 0} << -1 << QString();
    }
    void sessionComposition()
    {
        QFETCH(QList<Answer>, answers);
        QFETCH(int, size);
        QFETCH(bool, practice);
        QFETCH(QList<int>, cards);
        QFETCH(int, next);
        QFETCH(QString, nextText);

        QTemporaryDir dir;
        QDateTime now(kToday, QTime(10, 0));
        ProgressStore store(dir.path(), [&now] { return now; });
        store.setOption(ProgressStore::kCardSessionSizeOption, QString::number(size));
        const QList<CardKey> deck = smallDeck();
        for (const Answer &answer : answers) {
            now = QDateTime(kToday.addDays(-answer.daysAgo), QTime(10, 0));
            store.recordCard(deck.at(answer.card), answer.right);
        }
        now = QDateTime(kToday, QTime(10, 0));

        const CardSession::Plan plan = CardSession::compose(store, deck, practice);
        QList<int> asked;
        for (const Card &card : plan.cards)
            asked << int(deck.indexOf(card.key));
        QCOMPARE(asked, cards);
        QCOMPARE(plan.nextDue, next < 0 ? std::nullopt : std::optional(kToday.addDays(next)));
        if (!nextText.isEmpty())
            QCOMPARE(CardSession::nextDueText({false, plan.nextDue}), nextText);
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
        CardSession::Outlook outlook = CardSession::outlook(store, deck);
        QVERIFY(outlook.moreDueToday);
        QCOMPARE(CardSession::nextDueText(outlook), QStringLiteral("Heute sind noch weitere Karten fällig."));
        store.recordCard(deck.at(0), true);
        outlook = CardSession::outlook(store, deck);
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
            QCOMPARE(options.sessionSize(), ProgressStore::kDefaultCardSessionSize);
            options.setSessionSize(10);
        }
        ProgressService::instance().shutdown();
        OptionsScreenState options;
        QVERIFY(QTest::qWaitFor([&] { return options.loaded(); }));
        QCOMPARE(options.sessionSize(), 10);
        QCOMPARE(readStore<int>([](ProgressStore &store) { return store.cardSessionSize(); }), 10);

        const CardKey card = smallDeck().first();
        readStore<int>([card](ProgressStore &store) {
            store.recordAnswer({QString(), card.letter, card.askedAspect, card.answerAspect, QStringLiteral("1"), true});
            return store.recordCard(card, true).toBox;
        });
        options.resetCardBox();
        QVERIFY(QTest::qWaitFor([&] { return !options.resetText().isEmpty(); }));
        const auto boxes = readStore<std::array<int, 5>>([](ProgressStore &store) { return store.boxCounts(); });
        QCOMPARE(boxes, (std::array<int, 5>{}));
        QVERIFY(readStore<qsizetype>([](ProgressStore &store) { return store.knowledge().size(); }) > 0);
        QCOMPARE(readStore<int>([](ProgressStore &store) { return store.cardSessionSize(); }), 10);
    }
};

QTEST_MAIN(TstCardBox)
#include "tst_cardbox.moc"
