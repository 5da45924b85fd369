// How long the longest quiz and the puzzles take to build, next to the
// floor: the same SQL statements run directly through SQLiteCpp on the same
// file. Reports both and their ratio; never fails on a time.
#include "game.h"
#include "puzzlemaster.h"
#include "report.h"
#include "routetable.h"
#include "testsupport.h"

#include <QElapsedTimer>
#include <QTest>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <cstdio>

using namespace TestSupport;
using BenchReport::median;

namespace {
constexpr int kRuns = 40;
const QString kRoute = QStringLiteral("/level02_03");

// The statements one generation runs: their texts in order of first use,
// and how many were executed.
struct Trace
{
    QStringList templates;
    int executed = 0;
};

int traceStatement(unsigned, void *context, void *statement, void *)
{
    auto *trace = static_cast<Trace *>(context);
    const QString sql = QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt *>(statement)));
    if (!trace->templates.contains(sql))
        trace->templates << sql;
    ++trace->executed;
    return 0;
}

QStringList texts(SQLite::Statement &statement)
{
    QStringList values;
    while (statement.executeStep())
        values << QString::fromUtf8(statement.getColumn(0).getText());
    statement.reset();
    statement.clearBindings();
    return values;
}

// The app's diagnostic lines would flood the report.
void quiet(QtMsgType, const QMessageLogContext &, const QString &) { }

// One puzzle's statements as the builder runs them: the letter's row, every
// value as text, then each distinct column. Returns how many were executed.
int directPuzzle(const QList<std::shared_ptr<SQLite::Statement>> &statements, const QString &letter)
{
    SQLite::Statement &row = *statements[0];
    row.bind(1, letter.toStdString());
    QStringList values;
    while (row.executeStep())
        for (int i = 0; i < row.getColumnCount(); ++i)
            values << QString::fromUtf8(row.getColumn(i).getText());
    row.reset();
    row.clearBindings();
    for (qsizetype i = 1; i < statements.size(); ++i)
        texts(*statements[i]);
    return int(statements.size());
}

QStringList puzzleLetters()
{
    QStringList letters;
    for (const QChar letter : RouteTable::puzzleLetters)
        letters << QString(letter);
    return letters;
}
} // namespace

class GenerationBench : public QObject
{
    Q_OBJECT

private slots:
    void longestQuizAgainstDirectSql()
    {
        useBuiltDatabase();
        const GameModel model
            = RouteTable::find(kRoute)->properties.value(QStringLiteral("gameModel")).value<GameModel>();
        const QtMessageHandler previous = qInstallMessageHandler(quiet);

        // One warm-up run opens the database and records its statements.
        SQLite::Database *appDb = await(gDB().connection().run<SQLite::Database *>(
            [](SqliteSession &session) { return &session.database(); }));
        Trace trace;
        sqlite3_trace_v2(appDb->getHandle(), SQLITE_TRACE_STMT, traceStatement, &trace);
        const int units = int(await(Game::create(model))->examList().size());
        sqlite3_trace_v2(appDb->getHandle(), 0, nullptr, nullptr);

        QList<double> gameMs;
        QElapsedTimer timer;
        for (int run = 0; run < kRuns; ++run) {
            timer.start();
            const auto game = await(Game::create(model));
            gameMs << timer.nsecsElapsed() / 1e6;
        }
        qInstallMessageHandler(previous);

        // The floor: the traced statements, prepared once, bound and stepped
        // in the generator's order (two lists per octave, then per unit the
        // right answer and three additional tasks).
        QCOMPARE(trace.templates.size(), 6);
        SQLite::Database db(builtDatabasePath().toStdString(), SQLite::OPEN_READONLY);
        QList<std::shared_ptr<SQLite::Statement>> statements;
        for (const QString &sql : trace.templates)
            statements << std::make_shared<SQLite::Statement>(db, sql.toStdString());
        SQLite::Statement &questions = *statements[0];
        SQLite::Statement &answers = *statements[1];
        SQLite::Statement &correct = *statements[2];
        int executed = 0;
        QList<double> directMs;
        for (int run = 0; run < kRuns; ++run) {
            executed = 0;
            timer.start();
            for (int octave = 1; octave <= 3; ++octave) {
                questions.bind(1, octave);
                const QStringList tasks = texts(questions);
                answers.bind(1, octave);
                const QStringList offered = texts(answers);
                executed += 2;
                for (int pass = 0; pass < 2; ++pass) {
                    for (const QString &task : tasks) {
                        correct.bind(1, octave);
                        correct.bind(2, task.toStdString());
                        texts(correct);
                        for (int i = 3; i < statements.size(); ++i) {
                            statements[i]->bind(1, task.toStdString());
                            texts(*statements[i]);
                        }
                        executed += 1 + int(statements.size()) - 3;
                    }
                }
            }
            directMs << timer.nsecsElapsed() / 1e6;
        }
        QCOMPARE(executed, trace.executed);

        std::printf("\n");
        BenchReport::figure(QStringLiteral("Quiz \"%1\", Game::create (%2 units, %3 statements, median of %4)")
                                .arg(kRoute)
                                .arg(units)
                                .arg(trace.executed)
                                .arg(kRuns),
                            median(gameMs), median(directMs), "ms", 2, 3);
    }

    void puzzlesAgainstDirectSql()
    {
        useBuiltDatabase();
        const QStringList letters = puzzleLetters();
        QCOMPARE(letters.size(), 27);
        const QtMessageHandler previous = qInstallMessageHandler(quiet);

        // One warm-up round over all letters records the statements.
        SQLite::Database *appDb = await(gDB().connection().run<SQLite::Database *>(
            [](SqliteSession &session) { return &session.database(); }));
        Trace trace;
        sqlite3_trace_v2(appDb->getHandle(), SQLITE_TRACE_STMT, traceStatement, &trace);
        for (const QString &letter : letters)
            await(PuzzleMaster::create(letter));
        sqlite3_trace_v2(appDb->getHandle(), 0, nullptr, nullptr);

        QList<double> oneMs, allMs;
        QElapsedTimer timer;
        for (int run = 0; run < kRuns; ++run) {
            timer.start();
            const auto master = await(PuzzleMaster::create(letters.first()));
            oneMs << timer.nsecsElapsed() / 1e6;
            timer.start();
            for (const QString &letter : letters)
                await(PuzzleMaster::create(letter));
            allMs << timer.nsecsElapsed() / 1e6;
        }
        qInstallMessageHandler(previous);

        // The floor: the letter's row, then the seven columns to choose from.
        QCOMPARE(trace.templates.size(), 8);
        QVERIFY2(trace.templates.first().startsWith(QLatin1String("SELECT * FROM alephbet WHERE")),
                 qPrintable(trace.templates.first()));
        SQLite::Database db(builtDatabasePath().toStdString(), SQLite::OPEN_READONLY);
        QList<std::shared_ptr<SQLite::Statement>> statements;
        for (const QString &sql : trace.templates)
            statements << std::make_shared<SQLite::Statement>(db, sql.toStdString());
        QList<double> directOneMs, directAllMs;
        int executed = 0;
        for (int run = 0; run < kRuns; ++run) {
            timer.start();
            directPuzzle(statements, letters.first());
            directOneMs << timer.nsecsElapsed() / 1e6;
            executed = 0;
            timer.start();
            for (const QString &letter : letters)
                executed += directPuzzle(statements, letter);
            directAllMs << timer.nsecsElapsed() / 1e6;
        }
        QCOMPARE(executed, trace.executed);

        BenchReport::figure(QStringLiteral("Puzzle \"%1\", PuzzleMaster::create (8 statements, median of %2)")
                                .arg(letters.first())
                                .arg(kRuns),
                            median(oneMs), median(directOneMs), "ms", 2, 3);
        BenchReport::figure(QStringLiteral("Puzzles of all 27 letters, one after the other (%1 statements, median of %2)")
                                .arg(trace.executed)
                                .arg(kRuns),
                            median(allMs), median(directAllMs), "ms", 2, 3);
        std::printf("\n");
        std::fflush(stdout);
    }
};

QTEST_GUILESS_MAIN(GenerationBench)
#include "bench_generation.moc"
