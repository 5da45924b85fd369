// How long the longest quiz takes to generate, next to the floor: the same
// SQL statements run directly through SQLiteCpp on the same file. Reports
// both and their ratio; never fails on a time.
#include "game.h"
#include "routetable.h"
#include "testsupport.h"

#include <QElapsedTimer>
#include <QTest>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>

using namespace TestSupport;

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

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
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
        // The app's diagnostic lines would flood the report.
        const QtMessageHandler previous
            = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

        // One warm-up run opens the database and records its statements.
        SQLite::Database *appDb = await(gDB().connection().database());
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

        const double game = median(gameMs);
        const double direct = median(directMs);
        std::printf("\nQuiz generation \"%s\": %d units, %d statements\n", qPrintable(kRoute), units, trace.executed);
        std::printf("  Game::create (median of %d): %8.3f ms\n", kRuns, game);
        std::printf("  same SQL via SQLiteCpp:         %8.3f ms\n", direct);
        std::printf("  ratio:                          %8.2fx (aim: at most 2x)\n\n", game / direct);
        std::fflush(stdout);
    }
};

QTEST_GUILESS_MAIN(GenerationBench)
#include "bench_generation.moc"
