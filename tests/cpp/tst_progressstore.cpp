// The progress store on a temporary folder with a clock the test moves:
// migrations from every older version, the file made only by a write, the
// queries behind the menus and the progress page, and the card box.
#include "cardboxschedule.h"
#include "progressschema.h"
#include "progressstore.h"
#include "testsupport.h"

#include <QTemporaryDir>
#include <QTest>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace {
const QString kAleph = QStringLiteral("א");
const QString kBet = QStringLiteral("ב");

AnswerRecord answer(const QString &letter, const QString &asked, const QString &answerAspect, bool right,
                    const QString &route = QStringLiteral("/level01_01"))
{
    return {route, letter, asked, answerAspect, QStringLiteral("x"), right};
}

// The version-1 file exactly as the first release wrote it, with one record
// of each kind.
void writeVersion1(const QString &path)
{
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec(R"sql(
PRAGMA application_id = 1264678514;
CREATE TABLE answers (id INTEGER PRIMARY KEY, route TEXT NOT NULL, letter TEXT NOT NULL, asked TEXT NOT NULL,
  answer TEXT NOT NULL, chosen TEXT NOT NULL, is_right INTEGER NOT NULL, at INTEGER NOT NULL);
CREATE INDEX answers_by_time ON answers(at);
CREATE TABLE quizzes (id INTEGER PRIMARY KEY, route TEXT NOT NULL, score INTEGER NOT NULL, count INTEGER NOT NULL,
  started INTEGER NOT NULL, finished INTEGER NOT NULL);
CREATE INDEX quizzes_by_route ON quizzes(route);
CREATE TABLE puzzles (id INTEGER PRIMARY KEY, letter TEXT NOT NULL, wrong_drops INTEGER NOT NULL, at INTEGER NOT NULL);
INSERT INTO answers VALUES (1, '/level01_01', 'א', 'hebr_buchstabe', 'bedeutung', 'Haus', 0, 1700000000000);
INSERT INTO quizzes VALUES (1, '/level01_01', 46, 48, 1700000000000, 1700000100000);
INSERT INTO puzzles VALUES (1, 'א', 2, 1700000000000);
PRAGMA user_version = 1;
)sql");
}

// Version 2 as its release wrote it: version 1, the modes' tables, one row each.
void writeVersion2(const QString &path)
{
    writeVersion1(path);
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE);
    db.exec(ProgressSchema::steps()[1].sql);
    db.exec(R"sql(
INSERT INTO exams VALUES (1, 25, 27, 120000, 1700000000000);
INSERT INTO exam_mistakes VALUES (1, 0, 'ב', 'hebr_buchstabe', 'zahl', '1', '2');
INSERT INTO options VALUES ('cardbox/sessionSize', '12');
INSERT INTO cards VALUES ('א', 'zahl', 'name', 3, '2023-11-20');
PRAGMA user_version = 2;
)sql");
}
} // namespace

class ProgressStoreTest : public QObject
{
    Q_OBJECT

    QDateTime m_now;
    std::unique_ptr<QTemporaryDir> m_dir;

    ProgressStore::Clock clock()
    {
        return [this] { return m_now; };
    }
    QString folder() const { return m_dir->filePath(QStringLiteral("data")); }
    QString file() const { return m_dir->filePath(QStringLiteral("data/progress.sqlite")); }

private slots:
    void initTestCase() { QLoggingCategory::setFilterRules(TestSupport::quietInfoLines); }
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_now = QDateTime(QDate(2024, 3, 10), QTime(20, 30));
    }

    void migratesFromEveryOlderVersion_data()
    {
        QTest::addColumn<int>("version");
        // Version 0: a file cut short while it was first made.
        for (int version = 0; version < ProgressSchema::currentVersion(); ++version)
            QTest::addRow("from %d", version) << version;
    }
    void migratesFromEveryOlderVersion()
    {
        QFETCH(int, version);
        QVERIFY(QDir().mkpath(folder()));
        if (version == 0)
            QFile(file()).open(QIODevice::WriteOnly);
        else if (version == 1)
            writeVersion1(file());
        else if (version == 2)
            writeVersion2(file());
        else
            QFAIL("a fixture for this version is missing");

        ProgressStore store(folder(), clock());
        const auto best = store.bestScore(QStringLiteral("/level01_01"));
        if (version >= 1) {
            QVERIFY(best);
            QCOMPARE(best->score, 46);
            QCOMPARE(store.knowledge().size(), 2);
        }
        // The tables of later versions are there and usable.
        if (version >= 2) {
            QCOMPARE(store.cardSessionSize(), 12);
            QCOMPARE(store.boxCounts(), (std::array<int, 5>{0, 0, 1, 0, 0}));
            QCOMPARE(store.examHistory().value(0).mistakes.size(), 1);
        }
        store.setOption(ProgressStore::kCardBoxSessionSizeOption, QStringLiteral("30"));
        store.recordCard({kAleph, QStringLiteral("hebr_buchstabe"), QStringLiteral("bedeutung")}, true);
        store.recordExam({20, 27, 90000, {}, {}});
        QVERIFY(store.file().isSaving());
        QVERIFY(store.file().note().isEmpty());

        SQLite::Database db(file().toStdString());
        QCOMPARE(db.execAndGet("PRAGMA user_version").getInt(), ProgressSchema::currentVersion());
        QCOMPARE(db.execAndGet("PRAGMA application_id").getInt(), ProgressSchema::kApplicationId);
        QCOMPARE(QString::fromStdString(db.execAndGet("PRAGMA journal_mode").getString()), QStringLiteral("wal"));
        QCOMPARE(db.execAndGet("SELECT COUNT(*) FROM puzzles").getInt(), version >= 1 ? 1 : 0);
        QCOMPARE(store.cardSessionSize(), 30);
        QCOMPARE(store.examHistory().size(), version >= 2 ? 2 : 1);
        QCOMPARE(QString::fromStdString(db.execAndGet("SELECT group_concat(name) FROM sqlite_master WHERE name LIKE "
                                                      "'old%'").getString()),
                 QString());
    }

    void stepsAreAppendOnlyAndContiguous()
    {
        int expected = 1;
        for (const ProgressSchema::Step &step : ProgressSchema::steps())
            QCOMPARE(step.version, expected++);
    }

    void fileIsMadeByTheFirstWriteOnly()
    {
        ProgressStore store(folder(), clock());
        QVERIFY(store.bestScores().isEmpty());
        QCOMPARE(store.finishedQuizzes(QStringLiteral("/level01")).runs, 0);
        QVERIFY(store.knowledge().isEmpty());
        QCOMPARE(store.answersPerDay().size(), 30);
        QVERIFY(store.examHistory().isEmpty());
        QCOMPARE(store.cardSessionSize(), ProgressStore::kDefaultCardBoxSessionSize);
        QCOMPARE(store.boxCounts(), (std::array<int, 5>{}));
        QCOMPARE(store.dueCards({{kAleph, QStringLiteral("a"), QStringLiteral("b")}}, 20).size(), 1);
        store.resetAll();
        store.resetCardBox();
        QVERIFY(!QFileInfo::exists(folder()));

        store.recordPuzzle(kAleph, 3);
        QVERIFY(QFileInfo::exists(file()));
        QVERIFY(store.file().isSaving());
    }

    void scoresAndCounts()
    {
        ProgressStore store(folder(), clock());
        const QDateTime start = m_now.addSecs(-300);
        store.recordQuiz({QStringLiteral("/level01_01"), 40, 48, start});
        store.recordQuiz({QStringLiteral("/level01_01"), 48, 48, start});
        store.recordQuiz({QStringLiteral("/level01_01"), 46, 48, start});
        store.recordQuiz({QStringLiteral("/level01_02"), 10, 24, start});
        store.recordQuiz({QStringLiteral("/level02_01"), 12, 24, start});
        // A route whose name merely starts like a level's.
        store.recordQuiz({QStringLiteral("/level010_01"), 1, 1, start});

        const auto best = store.bestScore(QStringLiteral("/level01_01"));
        QVERIFY(best);
        QCOMPARE(best->score, 48);
        QCOMPARE(best->count, 48);
        QVERIFY(best->fullMarks);
        QVERIFY(!store.bestScore(QStringLiteral("/level01_02"))->fullMarks);
        QVERIFY(!store.bestScore(QStringLiteral("/level03_01")));
        QCOMPARE(store.bestScores().size(), 4);

        const FinishedQuizzes level1 = store.finishedQuizzes(QStringLiteral("/level01_"));
        QCOMPARE(level1.routes, 2);
        QCOMPARE(level1.runs, 4);
        QCOMPARE(store.finishedQuizzes(QStringLiteral("/level02_")).routes, 1);
        QCOMPARE(store.finishedQuizzes(QStringLiteral("%")).runs, 0); // no pattern matching on the prefix

        SQLite::Database db(file().toStdString());
        SQLite::Statement times(db, "SELECT started, finished FROM quizzes LIMIT 1");
        QVERIFY(times.executeStep());
        QCOMPARE(times.getColumn(0).getInt64(), start.toMSecsSinceEpoch());
        QCOMPARE(times.getColumn(1).getInt64(), m_now.toMSecsSinceEpoch());
    }

    void knowledgeAndDays()
    {
        ProgressStore store(folder(), clock());
        const QString letterAspect = QStringLiteral("hebr_buchstabe");
        const QString meaning = QStringLiteral("bedeutung");
        const QDateTime today = m_now;
        m_now = today.addDays(-40); // outside the 30 days
        store.recordAnswer(answer(kAleph, letterAspect, meaning, true));
        m_now = today.addDays(-29); // the first of the 30 days
        store.recordAnswer(answer(kAleph, meaning, letterAspect, false));
        m_now = today.addDays(-1);
        store.recordAnswer(answer(kBet, QStringLiteral("zahl"), meaning, true));
        m_now = today;
        store.recordAnswer(answer(kAleph, letterAspect, meaning, true));
        store.recordAnswer(answer(kAleph, letterAspect, meaning, false));

        const QList<AspectKnowledge> known = store.knowledge();
        auto cell = [&known](const QString &letter, const QString &aspect) {
            for (const AspectKnowledge &k : known)
                if (k.letter == letter && k.aspect == aspect)
                    return k;
            return AspectKnowledge{};
        };
        const AspectKnowledge alephMeaning = cell(kAleph, meaning);
        QCOMPARE(alephMeaning.right, 2);
        QCOMPARE(alephMeaning.wrong, 2);
        QCOMPARE(alephMeaning.lastSeen, today);
        QCOMPARE(known.size(), 4); // aleph × 2 aspects, bet × 2 aspects
        QCOMPARE(cell(kBet, QStringLiteral("zahl")).right, 1);
        QVERIFY(cell(kBet, meaning).lastRight);

        const QList<DayCount> days = store.answersPerDay();
        QCOMPARE(days.size(), 30);
        QCOMPARE(days.first().day, today.date().addDays(-29));
        QCOMPARE(days.first().answers, 1);
        QCOMPARE(days.at(28).answers, 1);
        QCOMPARE(days.last().day, today.date());
        QCOMPARE(days.last().answers, 2);
        int total = 0;
        for (const DayCount &day : days)
            total += day.answers;
        QCOMPARE(total, 4);
    }

    void examHistoryAndOptions()
    {
        ProgressStore store(folder(), clock());
        const ExamMistake mistake{kBet, QStringLiteral("hebr_buchstabe"), QStringLiteral("zahl"), QStringLiteral("1"),
                                  QStringLiteral("2")};
        store.recordExam({25, 27, 120000, {}, {mistake, mistake}});
        m_now = m_now.addDays(1);
        store.recordExam({27, 27, 90000, {}, {}});
        const QList<ExamRecord> history = store.examHistory();
        QCOMPARE(history.size(), 2);
        QCOMPARE(history.first().score, 27); // newest first
        QCOMPARE(history.first().at, m_now);
        QCOMPARE(history.last().durationMs, 120000);
        QCOMPARE(history.last().mistakes, (QList<ExamMistake>{mistake, mistake}));

        // One page at a time, each exam with its own mistakes.
        for (int i = 0; i < 4; ++i) {
            m_now = m_now.addSecs(60);
            store.recordExam({i, 27, 60000, {}, {QList<ExamMistake>(i, mistake)}});
        }
        QCOMPARE(store.examCount(), 6);
        const QList<ExamRecord> page = store.exams(1, 2);
        QCOMPARE(page.size(), 2);
        QCOMPARE(page.at(0).score, 2);
        QCOMPARE(page.at(0).mistakes.size(), 2);
        QCOMPARE(page.at(1).score, 1);
        QCOMPARE(page.at(1).mistakes.size(), 1);
        QCOMPARE(store.exams(5, 10).size(), 1);
        QCOMPARE(store.exams(5, 10).first().mistakes.size(), 2);
        QVERIFY(store.exams(6, 10).isEmpty());

        store.setOption(QStringLiteral("k"), QStringLiteral("1"));
        store.setOption(QStringLiteral("k"), QStringLiteral("2"));
        QCOMPARE(store.option(QStringLiteral("k")), QStringLiteral("2"));
        QCOMPARE(store.option(QStringLiteral("missing"), QStringLiteral("d")), QStringLiteral("d"));
        store.setOption(ProgressStore::kCardBoxSessionSizeOption, QStringLiteral("kaputt"));
        QCOMPARE(store.cardSessionSize(), ProgressStore::kDefaultCardBoxSessionSize);
    }

    // A card's answers, one a day as each comes due: the box it lands in and
    // how many days later it is due.
    void cardBoxScheduleMoves_data()
    {
        QTest::addColumn<QString>("answers");
        QTest::addColumn<QList<int>>("boxes");
        QTest::addColumn<QList<int>>("dueInDays");
        QTest::newRow("new card wrong") << "w" << QList<int>{1} << QList<int>{1};
        QTest::newRow("new card right") << "r" << QList<int>{2} << QList<int>{2};
        QTest::newRow("up to box 5 and no further")
            << "rrrrrr" << QList<int>{2, 3, 4, 5, 5, 5} << QList<int>{2, 4, 8, 16, 16, 16};
        QTest::newRow("wrong in box 5 falls to 1") << "rrrrw" << QList<int>{2, 3, 4, 5, 1} << QList<int>{2, 4, 8, 16, 1};
        QTest::newRow("wrong twice stays in 1") << "ww" << QList<int>{1, 1} << QList<int>{1, 1};
        QTest::newRow("back up after a fall") << "rwr" << QList<int>{2, 1, 2} << QList<int>{2, 1, 2};
    }
    void cardBoxScheduleMoves()
    {
        QFETCH(QString, answers);
        QFETCH(QList<int>, boxes);
        QFETCH(QList<int>, dueInDays);
        ProgressStore store(folder(), clock());
        const CardKey card{kAleph, QStringLiteral("hebr_buchstabe"), QStringLiteral("bedeutung")};
        int previous = 1;
        for (qsizetype i = 0; i < answers.size(); ++i) {
            const CardMove move = store.recordCard(card, answers.at(i) == QLatin1Char('r'));
            QCOMPARE(move.fromBox, previous);
            QCOMPARE(move.toBox, boxes.at(i));
            QCOMPARE(move.due, m_now.date().addDays(dueInDays.at(i)));
            QCOMPARE(CardBoxSchedule::intervalDays(move.toBox), dueInDays.at(i));
            std::array<int, 5> counts{};
            counts[boxes.at(i) - 1] = 1;
            QCOMPARE(store.boxCounts(), counts);
            // Not due the day before, due on the day (late in the evening
            // counts as that whole day).
            m_now = QDateTime(move.due.addDays(-1), QTime(23, 59));
            QVERIFY(store.dueCards({card}, 5).isEmpty());
            m_now = QDateTime(move.due, QTime(6, 0));
            QCOMPARE(store.dueCards({card}, 5).size(), 1);
            previous = move.toBox;
        }
    }

    // Cards answered while the clock stood three years ahead come back at
    // their box's interval from the real today, not in three years.
    void cardsFromAClockThatRanAhead()
    {
        ProgressStore store(folder(), clock());
        const CardKey ahead{kAleph, QStringLiteral("zahl"), QStringLiteral("name")};
        const CardKey inTime{kBet, QStringLiteral("zahl"), QStringLiteral("name")};
        const QDateTime today = m_now;
        store.recordCard(inTime, true); // box 2, due in 2 days
        m_now = today.addYears(3);
        for (int i = 0; i < 3; ++i)
            store.recordCard(ahead, true); // box 4, due 3 years and 8 days ahead
        m_now = today;

        const CardBox box = store.cardBox();
        QCOMPARE(box.stored.value(ahead).box, 4);
        QCOMPARE(box.stored.value(ahead).due, today.date().addDays(CardBoxSchedule::intervalDays(4)));
        QCOMPARE(box.stored.value(inTime).due, today.date().addDays(2));
        QCOMPARE(store.nextDueDay({ahead, inTime}).value_or(QDate()), today.date().addDays(2));
        m_now = today.addDays(8);
        QCOMPARE(store.dueCards({ahead, inTime}, 5).size(), 2);
    }

    void cardSession()
    {
        ProgressStore store(folder(), clock());
        const QString meaning = QStringLiteral("bedeutung");
        const QString glyph = QStringLiteral("hebr_buchstabe");
        QList<CardKey> deck;
        for (const QString &letter : {QStringLiteral("א"), QStringLiteral("ב"), QStringLiteral("ג"),
                                      QStringLiteral("ד"), QStringLiteral("ה")})
            deck << CardKey{letter, glyph, meaning};

        QVERIFY(!store.nextDueDay(deck));
        const QDate day0 = m_now.date();
        store.recordCard(deck[3], true); // box 2, due day 2
        store.recordCard(deck[1], false); // box 1, due day 1
        m_now = m_now.addDays(3);
        store.recordCard(deck[0], false); // box 1, due day 4

        // Day 3: the two overdue cards, the longest overdue first, then the
        // new ones in letter order; capped at the session size.
        const QList<Card> session = store.dueCards(deck, 3);
        QCOMPARE(session.size(), 3);
        QCOMPARE(session[0].key, deck[1]);
        QCOMPARE(session[1].key, deck[3]);
        QCOMPARE(session[2].key, deck[2]);
        QVERIFY(session[2].isNew());
        QCOMPARE(store.dueCards(deck, 20).size(), 4);
        QCOMPARE(store.nextDueDay(deck).value_or(QDate()), day0.addDays(4));
        // Cards of aspects not chosen are left out.
        QVERIFY(store.dueCards({{kAleph, meaning, glyph}}, 20).first().isNew());

        // Everything answered right: nothing due, the lowest boxes on offer.
        for (const Card &card : store.dueCards(deck, 20))
            store.recordCard(card.key, true);
        QVERIFY(store.dueCards(deck, 20).isEmpty());
        const QList<Card> practice = store.lowestBoxCards(deck, 2);
        QCOMPARE(practice.size(), 2);
        QCOMPARE(practice[0].key, deck[0]); // box 1
        QCOMPARE(practice[0].box, 1);
        QCOMPARE(practice[1].box, 2);
        QCOMPARE(store.boxCounts(), (std::array<int, 5>{1, 3, 1, 0, 0}));

        store.recordAnswer(answer(kAleph, glyph, meaning, true));
        store.setOption(ProgressStore::kCardBoxSessionSizeOption, QStringLiteral("10"));
        store.resetCardBox();
        QCOMPARE(store.boxCounts(), (std::array<int, 5>{}));
        QCOMPARE(store.knowledge().size(), 2);

        store.recordCard(deck[0], true);
        store.recordQuiz({QStringLiteral("/level01_01"), 1, 2, m_now});
        store.resetAll();
        QCOMPARE(store.boxCounts(), (std::array<int, 5>{}));
        QVERIFY(store.knowledge().isEmpty());
        QVERIFY(store.bestScores().isEmpty());
        QCOMPARE(store.cardSessionSize(), 10); // settings are not progress
    }
};

QTEST_GUILESS_MAIN(ProgressStoreTest)
#include "tst_progressstore.moc"
