// Exam generation against the shipped content, its failures, and judging.
#include "columnkeys.h"
#include "course.h"
#include "game.h"
#include "routetable.h"
#include "testsupport.h"

#include <QSet>
#include <SQLiteCpp/Database.h>
#include <QTemporaryDir>
#include <QTest>

using namespace TestSupport;

namespace {
// The result of `find` is dereferenced unchecked, so the route must be in the table. A `gameModel`
// property that is missing or holds another type gives a default-constructed model instead of an
// error.
GameModel quizModel(const QString &route)
{
    return RouteTable::find(route)->properties.value(QStringLiteral("gameModel")).value<GameModel>();
}

// Ids and selection are dropped but the order is kept, so two results compare equal only in the
// same order. Callers for whom order does not matter sort first.
QStringList titles(const QList<AnswerModel> &answers)
{
    QStringList list;
    for (const AnswerModel &answer : answers)
        list << answer.title();
    return list;
}

// Asks the content database set at the moment of the call, so after a fixture is installed the
// values come from the fixture. The job captures its column and octave by value and needs nothing
// from this stack frame.
QStringList octaveValues(const QString &columnKey, int octave)
{
    const ColumnDescriptor column = getAlephbetDBColObj(columnKey);
    return await(gDB().runQueries<QStringList>(
        [column, octave](ContentQueries &db) { return db.fetchOctaveFromAlephbet(column, octave); }));
}

// What a lookup gives, or the error it ends with, as one line.
template <typename F>
QString outcome(const QString &label, F &&lookup)
{
    try {
        const auto value = lookup();
        // A single text can be null, which is told apart from an empty one as `<absent>`. A list
        // is joined in the order it came, so a different order makes a different line.
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, QString>)
            return label + QStringLiteral(" = ") + (value.isNull() ? QStringLiteral("<absent>") : value);
        else
            return label + QStringLiteral(" = ") + value.join(QLatin1Char(','));
    } catch (const std::exception &e) {
        // A failure becomes an ordinary line, message included. Two sources then agree only if
        // they fail on the same query with the same words.
        return label + QStringLiteral(" fails: ") + QString::fromUtf8(e.what());
    }
}

// Every query a level quiz can make on this content: each column's octave
// lists, and for every value found there its right answers in every column
// and its additional task in every column. `Queries` answers them.
template <typename Queries>
QStringList levelQueries(Queries &q, const QStringList &keys)
{
    // The loops run in a fixed order, so line i of two runs stands for the same query as long as
    // both got the same keys and octave lists. With 2 keys and 8 values in an octave, one asked
    // key gives 1 + 8 * 2 * 2 = 33 lines.
    QStringList lines;
    for (int octave = 1; octave <= 3; ++octave)
        for (const QString &asked : keys) {
            const QString octaveLabel = QStringLiteral("octave %1 %2").arg(octave).arg(asked);
            lines << outcome(octaveLabel, [&] { return q.octave(asked, octave); });
            QStringList values;
            // The same lookup as just recorded, repeated for its values. If it fails, the line
            // above already holds the error, and only the follow-up queries, which need a value,
            // are skipped.
            try {
                values = q.octave(asked, octave);
            } catch (const std::exception &) {
                continue;
            }
            for (const QString &value : values)
                for (const QString &other : keys) {
                    lines << outcome(octaveLabel + " " + value + " → " + other,
                        [&] { return q.correct(value, asked, other, octave); });
                    // The additional task does not depend on the octave, so a value that stands in
                    // two octaves has this line in both.
                    lines << outcome(value + " beside " + other, [&] { return q.additional(value, asked, other); });
                }
        }
    return lines;
}

// Adapter for `levelQueries`, which finds the three methods by name and argument order; they must
// stay in step with `CourseQueries`. Keys are turned into columns inside each call, so an error
// from that step is caught by `outcome` like any other. It holds only a reference and must not
// outlive the database job that supplied it.
struct SqlQueries
{
    ContentQueries &db;
    QStringList octave(const QString &key, int octave)
    {
        return db.fetchOctaveFromAlephbet(getAlephbetDBColObj(key), octave);
    }
    QStringList correct(const QString &value, const QString &asked, const QString &answer, int octave)
    {
        return db.fetchCorrectAnswer(value, getAlephbetDBColObj(asked), getAlephbetDBColObj(answer), octave);
    }
    QString additional(const QString &value, const QString &asked, const QString &other)
    {
        return db.fetchAdditionalTask(value, getAlephbetDBColObj(asked), getAlephbetDBColObj(other));
    }
};

// The in-memory counterpart of `SqlQueries`: keys go to the course as they are. The course is held
// by reference and has to outlive the adapter.
struct CourseQueries
{
    const Course &course;
    QStringList octave(const QString &key, int octave) { return course.octaveValues(key, octave); }
    QStringList correct(const QString &value, const QString &asked, const QString &answer, int octave)
    {
        return course.correctAnswers(value, asked, answer, octave);
    }
    QString additional(const QString &value, const QString &asked, const QString &other)
    {
        return course.additionalTask(value, asked, other);
    }
};

// The tasks of every pass, in asked order.
QList<QStringList> passOrders(const Game &game)
{
    // A new list starts at every eighth unit, and the first at i = 0, so `last()` always has a
    // list to append to. 48 units give six lists: 0 and 1 are the passes of octave 1, 2 and 3
    // those of octave 2, 4 and 5 those of octave 3.
    QList<QStringList> passes;
    for (qsizetype i = 0; i < game.examList().size(); ++i) {
        if (i % 8 == 0)
            passes << QStringList();
        passes.last() << game.examList().at(i)->task();
    }
    return passes;
}

QStringList quizRoutes()
{
    // Quizzes are recognised by the page their route opens, so a new route to that page joins the
    // data-driven test without being listed there.
    QStringList routes;
    for (const QString &name : RouteTable::names())
        if (RouteTable::find(name)->page == QLatin1String("TrainingUnitChoicechipScreen"))
            routes << name;
    return routes;
}

// Builds a unit by hand, with `pAs` as the offered and `cAs` as the correct answers. Selection
// goes by title: a selected title that is not offered marks nothing. Letter and progress texts are
// fixed fillers.
ExamUnitModel unitWith(const QStringList &pAs, const QStringList &cAs, const QStringList &selected)
{
    ExamUnitModel unit = ExamUnitModel::octaves(QStringLiteral("א"), ExamUnitModel::answersFrom(pAs),
        ExamUnitModel::answersFrom(cAs), QStringLiteral("O: 1 / 3"), QStringLiteral("D: 1 / 2"));
    for (AnswerModel &answer : unit.pAs())
        answer.setSelected(selected.contains(answer.title()));
    return unit;
}

} // namespace

// Most tests generate a whole exam and compare it with values read directly from the same content
// database; judging is tested on hand-built units. The content database is shared by all slots, so
// a test that installs a fixture ends by putting the built one back.
class GameTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all other slots. Both the log filter and the content database are set for
    // the whole process, so the slots need no setup of their own.
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(quietInfoLines);
        useBuiltDatabase();
    }

    void everyQuizHas48UnitsInOctaveAndPassOrder_data()
    {
        QTest::addColumn<QString>("route");
        const QStringList routes = quizRoutes();
        // Pins the number of quiz routes, so a route lost from the table cannot just shrink the
        // data set. Adding a quiz means raising this number.
        QCOMPARE(routes.size(), 14);
        for (const QString &route : routes)
            QTest::newRow(qPrintable(route)) << route;
    }
    void everyQuizHas48UnitsInOctaveAndPassOrder()
    {
        QFETCH(QString, route);
        const GameModel model = quizModel(route);
        // The first question column supplies the task itself; further ones supply the additional
        // tasks, which is why their number is checked below as the column count minus one.
        const QString questionKey = model.questionColumns().first();
        const QString answerKey = model.answerColumns().first();
        const auto game = await(Game::create(model));

        QCOMPARE(game->examList().size(), 48);
        QCOMPARE(game->correctAnswersCount(), 0);
        for (int octave = 1; octave <= 3; ++octave) {
            // The expected values are fetched directly and sorted, because the exam may hold them
            // in shuffled order. Sorting, unlike a set, still shows a letter that is doubled or
            // missing.
            QStringList questions = octaveValues(questionKey, octave);
            QStringList answers = octaveValues(answerKey, octave);
            std::sort(questions.begin(), questions.end());
            std::sort(answers.begin(), answers.end());
            for (int pass = 1; pass <= 2; ++pass) {
                // Units lie in blocks of 16 per octave and 8 per pass. Octave 2, pass 2 starts at
                // 1 * 16 + 1 * 8 = 24 and covers units 24 to 31.
                const int first = (octave - 1) * 16 + (pass - 1) * 8;
                QStringList asked;
                for (int i = first; i < first + 8; ++i) {
                    const ExamUnitModel &unit = *game->examList().at(i);
                    QCOMPARE(unit.octaveProgress(), QStringLiteral("O: %1 / 3").arg(octave));
                    QCOMPARE(unit.passProgress(), QStringLiteral("D: %1 / 2").arg(pass));
                    QStringList offered = titles(unit.pAs());
                    std::sort(offered.begin(), offered.end());
                    QCOMPARE(offered, answers);
                    QCOMPARE(unit.cAs().size(), 1);
                    // Offered and correct answers are numbered separately, each from 1. The
                    // correct answer has id 1 wherever it stands among the eight offered, so the
                    // two lists are matched by title, not by id.
                    QCOMPARE(unit.cAs().first().id(), 1);
                    QVERIFY(offered.contains(unit.cAs().first().title()));
                    QCOMPARE(unit.pAs().first().id(), 1);
                    QCOMPARE(unit.pAs().last().id(), 8);
                    QVERIFY(std::none_of(
                        unit.pAs().cbegin(), unit.pAs().cend(), [](const AnswerModel &a) { return a.isSelected(); }));
                    // A unit without any task list counts as having none, so a quiz with a single
                    // question column passes with or without an empty list.
                    QCOMPARE(
                        unit.taskModel().tasks().value_or(QStringList()).size(), model.questionColumns().size() - 1);
                    asked << unit.task();
                }
                std::sort(asked.begin(), asked.end());
                QCOMPARE(asked, questions); // every letter of the octave once per pass
            }
        }
    }

    // Hand-written expectations, independent of the queries, so that a mistake shared by
    // generation and lookup would still show. `tasks` lists the additional tasks in the order of
    // the quiz's question columns.
    void rightAnswersAndAdditionalTasksComeFromTheContent_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("task");
        QTest::addColumn<QString>("correct");
        QTest::addColumn<QStringList>("tasks");
        QTest::newRow("Bedeutung") << "/level02_02"
                                   << "א"
                                   << "Rind" << QStringList {"אלף", "A", "1"};
        QTest::newRow("Name") << "/level02_03"
                              << "ש"
                              << "Schin" << QStringList {"Sch", "300", "Zahn"};
        QTest::newRow("Zahl") << "/level01_02"
                              << "ח"
                              << "8" << QStringList {"Ch"};
        // This quiz asks a meaning and answers with a letter. It has no additional tasks, hence
        // the empty list.
        QTest::newRow("Symbolik Blau") << "/level03_04"
                                       << "Leben – Tod"
                                       << "כ" << QStringList();
    }
    void rightAnswersAndAdditionalTasksComeFromTheContent()
    {
        QFETCH(QString, route);
        QFETCH(QString, task);
        QFETCH(QString, correct);
        QFETCH(QStringList, tasks);
        const auto game = await(Game::create(quizModel(route)));
        // Counts the matching units, since the loop alone would also pass if the task never came
        // up. A letter in one octave is asked once in each of its two passes, so 2 is the usual
        // count.
        int found = 0;
        for (const ExamUnitPtr &unit : game->examList()) {
            if (unit->task() != task)
                continue;
            ++found;
            QCOMPARE(titles(unit->cAs()), QStringList {correct});
            QCOMPARE(unit->taskModel().tasks().value_or(QStringList()), tasks);
        }
        // ח opens octave 2 after closing octave 1: asked four times.
        QCOMPARE(found, task == QStringLiteral("ח") ? 4 : 2);
    }

    // The two answer columns named by the rows are offered in database order; the next test covers
    // a column that is shuffled.
    void numbersAndLettersKeepTheDatabaseOrder_data()
    {
        QTest::addColumn<QString>("route");
        QTest::newRow("zahl") << "/level01_02";
        QTest::newRow("hebr_buchstabe") << "/level01_03";
    }
    void numbersAndLettersKeepTheDatabaseOrder()
    {
        QFETCH(QString, route);
        const GameModel model = quizModel(route);
        const auto game = await(Game::create(model));
        for (const ExamUnitPtr &unit : game->examList()) {
            // The octave is read from the progress text: in "O: 2 / 3" the character at index 3 is
            // the 2.
            const int octave = unit->octaveProgress().mid(3, 1).toInt();
            // Neither side is sorted here, because the order itself is what is tested.
            QCOMPARE(titles(unit->pAs()), octaveValues(model.answerColumns().first(), octave));
        }
    }

    void otherAnswersAreShuffledOncePerOctave()
    {
        const GameModel model = quizModel(QStringLiteral("/level02_03"));
        // One shuffle may by chance reproduce the database order, so a single difference among the
        // six orders (two games, three octaves) is enough.
        bool differsFromDatabase = false;
        for (int run = 0; run < 2; ++run) {
            const auto game = await(Game::create(model));
            for (int octave = 1; octave <= 3; ++octave) {
                // The first unit of the octave sets the order for all 16, across both passes: for
                // octave 2, unit 16 is the reference for units 16 to 31.
                const QStringList order = titles(game->examList().at((octave - 1) * 16)->pAs());
                for (int i = (octave - 1) * 16; i < octave * 16; ++i)
                    QCOMPARE(titles(game->examList().at(i)->pAs()), order);
                differsFromDatabase = differsFromDatabase || order != octaveValues(QStringLiteral("name"), octave);
            }
        }
        // Six orders of eight all equal to the database's: about 1 in 10^27.
        QVERIFY(differsFromDatabase);
    }

    void questionsAreShuffledFreshlyForEveryPass()
    {
        const auto first = await(Game::create(quizModel(QStringLiteral("/level01_01"))));
        const auto second = await(Game::create(quizModel(QStringLiteral("/level01_01"))));
        const QList<QStringList> a = passOrders(*first);
        const QList<QStringList> b = passOrders(*second);
        QCOMPARE(a.size(), 6);
        QVERIFY(a != b);
        // Each pair holds the two passes of one octave. Equal pairs throughout would mean that the
        // second pass reuses the order of the first; one differing pair rules that out and leaves
        // room for a chance repeat.
        QVERIFY(a[0] != a[1] || a[2] != a[3] || a[4] != a[5]);
    }

    void generationLogsEveryQuery()
    {
        // The capture has to exist before the exam is created, or the first queries would be
        // missed.
        LogCapture log;
        const auto game = await(Game::create(quizModel(QStringLiteral("/level02_03"))));
        const QStringList lines = log.lines();
        // A1 and A2 come once per octave, A3 once per unit, and A4 once per unit and additional
        // column: this quiz has three of those, so 48 * 3 = 144 lines.
        QCOMPARE(lines.count(QStringLiteral("A1")), 3);
        QCOMPARE(lines.count(QStringLiteral("A2")), 3);
        QCOMPARE(lines.count(QStringLiteral("A3")), 48);
        QCOMPARE(lines.count(QStringLiteral("A4")), 48 * 3);
        QCOMPARE(lines.mid(lines.size() - 2), (QStringList {"48", "Game Ready!"}));
        // `indexOf` gives the first occurrence, so these four lines fix how the log begins: both
        // lists of the first octave, then the first unit's answer and its first additional task.
        QCOMPARE(lines.indexOf("A1"), 0);
        QCOMPARE(lines.indexOf("A2"), 1);
        QCOMPARE(lines.indexOf("A3"), 2);
        QCOMPARE(lines.indexOf("A4"), 3);
    }

    void modelsWithoutAnswerColumnsOrWithUnknownKeys()
    {
        // The first argument holds the answer columns, the second the question columns. With
        // nothing to answer, the exam is empty and no error is raised.
        const auto empty = await(Game::create(GameModel({}, {QStringLiteral("hebr_buchstabe")})));
        QVERIFY(empty->examList().isEmpty());

        // Keys are case-sensitive: "zahl" is known, "Zahl" is not. The second case puts the
        // unknown key in an additional question column, which must fail just as an answer column
        // does.
        QCOMPARE(errorOf(Game::create(GameModel({QStringLiteral("Zahl")}, {QStringLiteral("hebr_buchstabe")}))),
            QStringLiteral("getAlephbetDBColObj - wrong case detected!"));
        QCOMPARE(errorOf(Game::create(
                     GameModel({QStringLiteral("zahl")}, {QStringLiteral("hebr_buchstabe"), QStringLiteral("farbe")}))),
            QStringLiteral("getAlephbetDBColObj - wrong case detected!"));
    }

    void absentContentIsRefusedOrMarked()
    {
        // ב has no Latin letter; ד's name is missing.
        QTemporaryDir dir;
        const QString path = dir.filePath("gaps.db");
        // Six letters, two to an octave. An empty `QString()` stands for the absent value.
        writeFixtureDb(path,
            {{"א", "1", "אלף", "Rind", "A", "Aleph", "Luft", "b1"},
                {"ב", "2", "בית", "Haus", QString(), "Beth", "Mond", "b2"},
                {"ג", "3", "גימל", "Kamel", "G", "Gimel", "Mars", "b3"},
                {"ד", "4", "דלת", "Tür", "D", QString(), "Sonne", "b4"},
                {"ה", "5", "הא", "Fenster", "H", "He", "Widder", "b5"},
                {"ו", "6", "וו", "Haken", "W", "Waw", "Stier", "b6"}},
            {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 3}});
        setContentDatabase(dbOnFile(path));

        // An asked or answered aspect that is absent could never be answered
        // right: the quiz is refused with the letter and the column named.
        QString error;
        // Caught by hand because only parts of the message are checked. If nothing is thrown,
        // `error` stays empty and the check below fails. The message names the database column
        // `latbuchstabe`, not the key `lat_buchstabe`.
        try {
            await(Game::create(GameModel({QStringLiteral("zahl")}, {QStringLiteral("lat_buchstabe")})));
        } catch (const std::exception &e) {
            error = QString::fromUtf8(e.what());
        }
        QVERIFY2(error.contains(QStringLiteral("ב")) && error.contains(QStringLiteral("latbuchstabe")), qPrintable(error));

        // An absent additional task reads as a placeholder.
        auto game = await(Game::create(
            GameModel({QStringLiteral("zahl")}, {QStringLiteral("hebr_buchstabe"), QStringLiteral("name")})));
        // The same content is accepted here: the Latin letter is not used, and the missing name is
        // only an additional task.
        for (const ExamUnitPtr &unit : game->examList())
            if (unit->task() == QLatin1String("ד"))
                QCOMPARE(*unit->taskModel().tasks(), QStringList {Game::missingTaskText()});

        // Later slots expect the shipped content, and the fixture file goes away with `dir` when
        // this slot returns.
        useBuiltDatabase();
    }

    // Level quizzes are built from one read of the course: in memory it
    // must answer every query as SQL does on the file, order, absent values
    // and failures included.
    void courseAnswersAsTheContentQueries_data()
    {
        QTest::addColumn<bool>("shipped");
        QTest::newRow("shipped content") << true;
        QTest::newRow("shared values, gaps, a doubled letter") << false;
    }
    void courseAnswersAsTheContentQueries()
    {
        QFETCH(bool, shipped);
        // Declared outside the `if` because the directory is deleted with this object, and the
        // fixture has to last until both sides have been read.
        QTemporaryDir dir;
        if (!shipped) {
            // ב and ג share a meaning, ד has no Latin letter, ה's name is a
            // BLOB, ו is doubled outside every octave and ז's octave is 3
            // though the table lists it second.
            const QString path = dir.filePath("odd.db");
            // The second list pairs a letter's row with an octave: {8, 3} puts ז into octave 3,
            // while {1, 1} and {1, 3} put א into two octaves. Row 7, the second ו, has no pair.
            writeFixtureDb(path,
                {{"א", "1", "אלף", "Rind", "A", "Aleph", "Luft", "b1"},
                    {"ב", "2", "בית", "Haus", "B", "Beth", "Mond", "b2"},
                    {"ג", "3", "גימל", "Haus", "G", "Gimel", "Mars", "b3"},
                    {"ד", "4", "דלת", "Tür", QString(), "Daleth", "Sonne", "b4"},
                    {"ה", "5", "הא", "Fenster", "H", "He", "Widder", "b5"},
                    {"ו", "6", "וו", "Haken", "W", "Waw", "Stier", "b6"},
                    {"ו", "6", "וו", "Nagel", "W", "Waw", "Stier", "b6"},
                    {"ז", "7", "זין", "Schwert", "Z", "Sajin", "Zwillinge", "b7"}},
                {{8, 3}, {1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 2}, {1, 3}});
            // The fixture rows are texts, so the BLOB needs its own SQL. The temporary connection
            // closes at the end of this statement, before the file is opened as content.
            SQLite::Database(path.toStdString(), SQLite::OPEN_READWRITE)
                .exec("UPDATE alephbet SET name = CAST('He' AS BLOB) WHERE hebrbuchstabe = 'ה';");
            setContentDatabase(dbOnFile(path));
        }
        const QStringList keys = Course::keys();
        // All SQL lookups run inside one job, which keeps the reference in `SqlQueries` valid
        // throughout. Only the finished lines leave it.
        const QStringList sql = await(gDB().runQueries<QStringList>([keys](ContentQueries &db) {
            SqlQueries queries{db};
            return levelQueries(queries, keys);
        }));
        const Course course = await(Course::load());
        CourseQueries memory{course};
        const QStringList inMemory = levelQueries(memory, keys);
        // Equal sizes are required first, since the loop indexes both lists by the size of one.
        // Comparing line by line then reports the label of the query that differs.
        QCOMPARE(inMemory.size(), sql.size());
        for (qsizetype i = 0; i < sql.size(); ++i)
            QCOMPARE(inMemory.at(i), sql.at(i));
        useBuiltDatabase();
    }

    // The offered answers are "1", "2" and "3" in every row. A unit is right only if the first
    // correct answer is selected and nothing else is: an extra selection spoils it, and without a
    // correct answer any selection is wrong.
    void checkExam_data()
    {
        QTest::addColumn<QStringList>("cAs");
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<bool>("right");
        const QStringList one = {"1"};
        QTest::newRow("right") << one << QStringList {"1"} << true;
        QTest::newRow("wrong") << one << QStringList {"2"} << false;
        QTest::newRow("none") << one << QStringList() << false;
        QTest::newRow("right and wrong") << one << QStringList {"1", "2"} << false;
        QTest::newRow("only the first correct answer counts") << QStringList {"2", "1"} << QStringList {"1"} << false;
        QTest::newRow("no correct answer") << QStringList() << QStringList {"1"} << false;
    }
    void checkExam()
    {
        QFETCH(QStringList, cAs);
        QFETCH(QStringList, selected);
        QFETCH(bool, right);
        // A game without answer columns has an empty exam, which suffices because `checkExam`
        // judges the unit passed to it.
        auto game = await(Game::create(GameModel({}, {QStringLiteral("zahl")})));
        const ExamUnitModel unit = unitWith({"1", "2", "3"}, cAs, selected);
        QCOMPARE(game->checkExam(unit), right);
        QCOMPARE(game->correctAnswersCount(), right ? 1 : 0);
        // Judging the same unit again counts again: a right one brings the counter to 2, a wrong
        // one leaves it at 0. A caller that wants one point per question must judge each unit
        // once.
        QCOMPARE(game->checkExam(unit), right);
        QCOMPARE(game->correctAnswersCount(), right ? 2 : 0);
    }

    void checkExamLogsTheGivenAndTheCorrectAnswer()
    {
        auto game = await(Game::create(GameModel({}, {QStringLiteral("zahl")})));
        // Starts after the game is created, so that lines logged by generation do not mix with the
        // two from judging.
        LogCapture log;
        game->checkExam(unitWith({"1", "2"}, {"1"}, {"2"}));
        QCOMPARE(log.lines(), (QStringList {"Given Answer: 2", "Correct Answer: 1"}));
    }
};

QTEST_GUILESS_MAIN(GameTest)
#include "tst_game.moc"
