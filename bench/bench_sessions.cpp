// What composing a session costs next to its floor: the same SQL run
// directly on the same file, rows stepped through and nothing else. The
// card box reads its cards and the session size; "Heute üben" also what is
// known per letter and aspect. Reports both and their ratio; never fails on
// a time.
#include "cardboxsession.h"
#include "course.h"
#include "coursecatalogue.h"
#include "modeunits.h"
#include "progressstore.h"
#include "report.h"
#include "testsupport.h"
#include "todayplan.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

using BenchReport::median;

namespace {
constexpr int kRuns = 31;

const char *const kCardsSql = "SELECT letter, asked, answer, box, due FROM cards";
const char *const kOptionSql = "SELECT value FROM options WHERE key = ?";
const char *const kKnowledgeSql =
    "SELECT letter, aspect, SUM(is_right), SUM(1 - is_right), MAX(at), is_right FROM ("
    " SELECT letter, asked AS aspect, is_right, at FROM answers"
    " UNION ALL"
    " SELECT letter, answer AS aspect, is_right, at FROM answers WHERE answer <> asked"
    ") GROUP BY letter, aspect ORDER BY letter, aspect";

// Steps through every row of a query, reading each column once.
int stepAll(SQLite::Statement &query)
{
    int cells = 0;
    while (query.executeStep())
        for (int c = 0; c < query.getColumnCount(); ++c)
            cells += query.getColumn(c).getBytes() > 0 ? 1 : 0;
    query.reset();
    return cells;
}
} // namespace

class SessionsBench : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QDateTime m_now = QDateTime(QDate(2026, 12, 1), QTime(9, 0));
    std::unique_ptr<ProgressStore> m_store;
    QList<CardKey> m_cardDeck;
    QList<CardKey> m_fullDeck;

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(TestSupport::quietInfoLines);
        TestSupport::useBuiltDatabase();
        const ModeUnits::CourseRows rows = ModeUnits::rowsOf(TestSupport::await(Course::load()));
        m_cardDeck = CardBoxSession::keysOf(ModeUnits::deck(rows, ModeUnits::bothDirections({"bedeutung", "zahl"})));
        QStringList all;
        for (const CourseCatalogue::Aspect &aspect : CourseCatalogue::aspects())
            all << aspect.key;
        m_fullDeck = CardBoxSession::keysOf(ModeUnits::deck(rows, ModeUnits::bothDirections(all)));

        // A learner of a few weeks: every card of the deck answered on
        // several days, and a few thousand answers.
        m_store = std::make_unique<ProgressStore>(m_dir.path(), [this] { return m_now; });
        for (int day = 0; day < 20; ++day) {
            m_now = m_now.addDays(1);
            for (qsizetype i = 0; i < m_fullDeck.size(); ++i) {
                const CardKey &key = m_fullDeck.at(i);
                const bool right = (i + day) % 4 != 0;
                if (i % 3 == day % 3)
                    m_store->recordCard(key, right);
                m_store->recordAnswer({QString(), key.letter, key.askedAspect, key.answerAspect, QString(), right});
            }
        }
    }

    void cardBoxSession()
    {
        measure(QStringLiteral("Composing a card-box session"), false);
    }

    void todayPlan()
    {
        measure(QStringLiteral("Composing \"Heute üben\""), true);
    }

private:
    void measure(const QString &name, bool today)
    {
        SQLite::Database bare(m_store->file().path().toStdString(), SQLite::OPEN_READONLY);
        SQLite::Statement cards(bare, kCardsSql);
        SQLite::Statement option(bare, kOptionSql);
        SQLite::Statement knowledge(bare, kKnowledgeSql);
        const auto random = [](int) { return 0; };

        QList<double> ours;
        QList<double> floor;
        int planned = 0;
        int cells = 0;
        for (int run = 0; run < kRuns; ++run) {
            QElapsedTimer timer;
            timer.start();
            if (today)
                planned += int(TodayPlan::compose(TodayPlan::stored(*m_store), m_fullDeck, {}, random).size());
            else
                planned += int(CardBoxSession::compose(*m_store, m_cardDeck, false).cards.size());
            ours << timer.nsecsElapsed() / 1000.0;

            timer.restart();
            option.bind(1, ProgressStore::kCardBoxSessionSizeOption.toStdString());
            cells += stepAll(option);
            cells += stepAll(cards);
            if (today)
                cells += stepAll(knowledge);
            floor << timer.nsecsElapsed() / 1000.0;
        }
        QVERIFY(planned > 0 && cells > 0);
        BenchReport::figure(name, median(ours), median(floor), "µs", 2, 0);
    }
};

QTEST_GUILESS_MAIN(SessionsBench)
#include "bench_sessions.moc"
