// How long the longest quiz, the puzzles, the exam and a card-box session
// take to build, next to the floor: the same SQL statements run directly
// through SQLiteCpp on the same files. Reports both and their ratio; never
// fails on a time.
#include "coursecatalogue.h"
#include "fakeplatform.h"
#include "game.h"
#include "progressservice.h"
#include "puzzlemaster.h"
#include "report.h"
#include "routetable.h"
#include "testsupport.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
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
    bool enabled = true;
};

int traceStatement(unsigned, void *context, void *statement, void *)
{
    auto *trace = static_cast<Trace *>(context);
    if (!trace->enabled)
        return 0;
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

// Every value of every row as text.
QStringList allTexts(SQLite::Statement &statement)
{
    QStringList values;
    while (statement.executeStep())
        for (int i = 0; i < statement.getColumnCount(); ++i)
            values << QString::fromUtf8(statement.getColumn(i).getText());
    statement.reset();
    statement.clearBindings();
    return values;
}

// A letter's row, every value as text.
QStringList rowTexts(SQLite::Statement &row, const QString &letter)
{
    row.bind(1, letter.toStdString());
    return allTexts(row);
}

// One puzzle's statements as the builder runs them: the letter's row, then
// each distinct column. Returns how many were executed.
int directPuzzle(const QList<std::shared_ptr<SQLite::Statement>> &statements, const QString &letter)
{
    rowTexts(*statements[0], letter);
    for (qsizetype i = 1; i < statements.size(); ++i)
        texts(*statements[i]);
    return int(statements.size());
}

// The course as every quiz reads it: the whole table, then the rows of
// each octave. Returns how many statements were executed.
int directCourse(SQLite::Statement &table, SQLite::Statement &octave)
{
    allTexts(table);
    for (int number = 1; number <= CourseCatalogue::octaveCount; ++number) {
        octave.bind(1, number);
        allTexts(octave);
    }
    return 1 + CourseCatalogue::octaveCount;
}

// The store's connection is its own; every connection opened to the
// progress file gets the tracer when it opens.
Trace *storeTrace = nullptr;

int traceProgressFile(sqlite3 *db, char **, const sqlite3_api_routines *)
{
    const char *file = sqlite3_db_filename(db, "main");
    if (storeTrace && file && QString::fromUtf8(file).endsWith(ProgressFile::kFileName))
        sqlite3_trace_v2(db, SQLITE_TRACE_STMT, traceStatement, storeTrace);
    return SQLITE_OK;
}

// The two content statements of the course's read, prepared once: the
// octave's has a parameter.
struct CourseStatements
{
    std::unique_ptr<SQLite::Statement> table;
    std::unique_ptr<SQLite::Statement> octave;
};

CourseStatements prepareCourse(SQLite::Database &db, const QStringList &templates)
{
    CourseStatements statements;
    for (const QString &sql : templates) {
        auto &slot = sql.contains(QLatin1Char('?')) ? statements.octave : statements.table;
        slot = std::make_unique<SQLite::Statement>(db, sql.toStdString());
    }
    return statements;
}

// The card box's store read, started as the quiz page starts it.
QFuture<CardBoxSession::Stored> storedCards()
{
    return ProgressService::instance().read<CardBoxSession::Stored>(&CardBoxSession::stored);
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

        // The floor: the course's read, its statements prepared once; the
        // units themselves are built in memory.
        QCOMPARE(trace.templates.size(), 2);
        SQLite::Database db(builtDatabasePath().toStdString(), SQLite::OPEN_READONLY);
        const CourseStatements statements = prepareCourse(db, trace.templates);
        QVERIFY(statements.table && statements.octave);
        // The session's options: its size, the new cards a day and today's, the added aspects.
        const QStringList optionKeys{ProgressStore::kCardBoxSessionSizeOption, CardBoxSession::kNewPerDayOption,
                                     CardBoxSession::kNewTodayOption, CardBoxSession::kExtraAspectsOption};
        int executed = 0;
        QList<double> directMs;
        for (int run = 0; run < kRuns; ++run) {
            timer.start();
            executed = directCourse(*statements.table, *statements.octave);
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
    }

    void examAgainstDirectSql()
    {
        useBuiltDatabase();
        const QuizPlan plan(QuizPlan::Kind::Exam, ModeUnits::quizDirections());
        const GameModel model = plan.directions().first();
        const QtMessageHandler previous = qInstallMessageHandler(quiet);

        SQLite::Database *appDb = await(gDB().connection().run<SQLite::Database *>(
            [](SqliteSession &session) { return &session.database(); }));
        Trace trace;
        sqlite3_trace_v2(appDb->getHandle(), SQLITE_TRACE_STMT, traceStatement, &trace);
        const int units = int(await(Game::create(model, plan))->examList().size());
        sqlite3_trace_v2(appDb->getHandle(), 0, nullptr, nullptr);

        QList<double> gameMs;
        QElapsedTimer timer;
        for (int run = 0; run < kRuns; ++run) {
            timer.start();
            const auto game = await(Game::create(model, plan));
            gameMs << timer.nsecsElapsed() / 1e6;
        }
        qInstallMessageHandler(previous);

        // The floor: the course's read; the units themselves are built in memory.
        QCOMPARE(trace.templates.size(), 2);
        SQLite::Database db(builtDatabasePath().toStdString(), SQLite::OPEN_READONLY);
        const CourseStatements statements = prepareCourse(db, trace.templates);
        QVERIFY(statements.table && statements.octave);
        // The session's options: its size, the new cards a day and today's, the added aspects.
        const QStringList optionKeys{ProgressStore::kCardBoxSessionSizeOption, CardBoxSession::kNewPerDayOption,
                                     CardBoxSession::kNewTodayOption, CardBoxSession::kExtraAspectsOption};
        int executed = 0;
        QList<double> directMs;
        for (int run = 0; run < kRuns; ++run) {
            timer.start();
            executed = directCourse(*statements.table, *statements.octave);
            directMs << timer.nsecsElapsed() / 1e6;
        }
        QCOMPARE(executed, trace.executed);

        BenchReport::figure(QStringLiteral("Exam, Game::create with the exam plan (%1 units, %2 statements, median of %3)")
                                .arg(units)
                                .arg(trace.executed)
                                .arg(kRuns),
                            median(gameMs), median(directMs), "ms", 2, 3);
    }

    void cardSessionAgainstDirectSql()
    {
        useBuiltDatabase();
        const QuizPlan plan(QuizPlan::Kind::CardBox,
                            ModeUnits::bothDirections({QStringLiteral("bedeutung"), QStringLiteral("zahl")}));
        const GameModel model = plan.directions().first();
        const QtMessageHandler previous = qInstallMessageHandler(quiet);

        // A box answered a month ago: every other card moved up and is due
        // by now, the rest are new.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        useProgressDir(dir.path());
        const QDateTime monthAgo = QDateTime::currentDateTime().addDays(-30);
        const QList<CardKey> deck = await(Game::createCardBoxSession(model, plan, storedCards(), false))->cardDeck();
        ProgressService::instance().shutdown();
        {
            ProgressStore monthAgoStore(dir.path(), [monthAgo] { return monthAgo; });
            for (qsizetype i = 0; i < deck.size(); i += 2)
                monthAgoStore.recordCard(deck.at(i), true);
        }

        // The store's connection opens with the first session, the second
        // records the statements on both connections.
        Trace store;
        store.enabled = false;
        storeTrace = &store;
        const auto tracer = reinterpret_cast<void (*)()>(traceProgressFile);
        sqlite3_auto_extension(tracer);
        await(Game::createCardBoxSession(model, plan, storedCards(), false));
        SQLite::Database *appDb = await(gDB().connection().run<SQLite::Database *>(
            [](SqliteSession &session) { return &session.database(); }));
        Trace content;
        sqlite3_trace_v2(appDb->getHandle(), SQLITE_TRACE_STMT, traceStatement, &content);
        store.enabled = true;
        const int units = int(await(Game::createCardBoxSession(model, plan, storedCards(), false))->examList().size());
        store.enabled = false;
        sqlite3_trace_v2(appDb->getHandle(), 0, nullptr, nullptr);
        sqlite3_cancel_auto_extension(tracer);

        QList<double> gameMs;
        QElapsedTimer timer;
        for (int run = 0; run < kRuns; ++run) {
            timer.start();
            const auto game = await(Game::createCardBoxSession(model, plan, storedCards(), false));
            gameMs << timer.nsecsElapsed() / 1e6;
        }
        // Closes the store's connection before its tracer goes.
        ProgressService::instance().shutdown();
        storeTrace = nullptr;
        qInstallMessageHandler(previous);

        // The floor: the course's read from the content, then the session's
        // options and the stored cards from the progress file.
        QCOMPARE(content.templates.size(), 2);
        QCOMPARE(store.templates.size(), 2);
        QVERIFY2(store.templates.first().startsWith(QLatin1String("SELECT value FROM options")),
                 qPrintable(store.templates.first()));
        SQLite::Database db(builtDatabasePath().toStdString(), SQLite::OPEN_READONLY);
        const CourseStatements statements = prepareCourse(db, content.templates);
        QVERIFY(statements.table && statements.octave);
        SQLite::Database progress(dir.filePath(ProgressFile::kFileName).toStdString(), SQLite::OPEN_READONLY);
        SQLite::Statement option(progress, store.templates.at(0).toStdString());
        SQLite::Statement cards(progress, store.templates.at(1).toStdString());
        // The session's options: its size, the new cards a day and today's, the added aspects.
        const QStringList optionKeys{ProgressStore::kCardBoxSessionSizeOption, CardBoxSession::kNewPerDayOption,
                                     CardBoxSession::kNewTodayOption, CardBoxSession::kExtraAspectsOption};
        int executed = 0;
        QList<double> directMs;
        for (int run = 0; run < kRuns; ++run) {
            timer.start();
            executed = directCourse(*statements.table, *statements.octave);
            for (const QString &key : optionKeys) {
                option.bind(1, key.toStdString());
                allTexts(option);
            }
            allTexts(cards);
            directMs << timer.nsecsElapsed() / 1e6;
        }
        QCOMPARE(executed, content.executed);
        QCOMPARE(store.executed, optionKeys.size() + 1);

        BenchReport::figure(QStringLiteral("Card-box session, Game::createCardBoxSession (%1 of %2 cards, %3 content + %4 "
                                           "store statements, both connections traced, median of %5)")
                                .arg(units)
                                .arg(deck.size())
                                .arg(content.executed)
                                .arg(store.executed)
                                .arg(kRuns),
                            median(gameMs), median(directMs), "ms", 2, 3);
        std::printf("\n");
        std::fflush(stdout);
    }
};

QTEST_GUILESS_MAIN(GenerationBench)
#include "bench_generation.moc"
