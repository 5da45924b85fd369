// What the screens record in the progress store and what they read back:
// a whole quiz with two mistakes, the letter an answer counts for, and the
// menus' and the progress page's view of the records.
#include "coursecatalogue.h"
#include "examlistmodel.h"
#include "knowledgegridmodel.h"
#include "mistakesmodel.h"
#include "progresspagelayout.h"
#include "progresspagestate.h"
#include "progressservice.h"
#include "progresssummary.h"
#include "routetable.h"
#include "testprobe.h"
#include "testsupport.h"
#include "trainingunitchoicechipscreenstate.h"

#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

using namespace TestSupport;
using State = TrainingUnitChoicechipScreenState;

namespace {
// The route must be in the route table, because the result of find is dereferenced directly. The
// game model comes out of a QVariant, so an entry without a convertible "gameModel" property
// yields a default-constructed GameModel rather than an error.
GameModel quizModel(const QString &route)
{
    return RouteTable::find(route)->properties.value(QStringLiteral("gameModel")).value<GameModel>();
}

} // namespace

// Qt Test runs the slots in the order they are declared. The quiz and exam tests share the
// ProgressService singleton and its store in m_dir, so records of one can reach the next unless
// they are reset. The memory rule and grid tests build a ProgressStore of their own in a temporary
// directory with a clock they set, and the remaining tests call static functions without opening a
// store.
class TstProgressRecording : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // Runs once before the first test. The progress directory has to be set here, before a slot
    // reads or writes through ProgressService, so that the records land in the temporary
    // directory.
    void initTestCase()
    {
        muteInfoLines();
        useBuiltDatabase();
        QVERIFY(m_dir.isValid());
        useProgressDir(m_dir.path());
    }
    // The service is shut down while m_dir still exists; the directory is removed only when the
    // test object is destroyed, after this slot.
    void cleanupTestCase() { ProgressService::instance().shutdown(); }

    // Plays one quiz through the screen state and then follows the same answers outwards: the
    // run's own list of mistakes, the store's queries, the raw answers table, and finally the
    // summary and the progress page. Every expected number derives from the unit count and the two
    // deliberate mistakes.
    void aQuizRecordsEveryAnswerTheRunAndItsMistakes()
    {
        State state;
        state.setGameModel(quizModel(QStringLiteral("/level01_03")));
        state.start();
        // qWaitFor keeps the event loop running until the condition holds and returns false on
        // timeout, so a quiz that never shows its first unit fails here instead of hanging.
        QVERIFY(QTest::qWaitFor([&] { return state.view() == State::View::Unit; }));
        QCOMPARE(state.run()->route(), QStringLiteral("/level01_03"));

        QList<Mistake> expected;
        const int count = state.unitCount();
        for (int unit = 0; unit < count; ++unit) {
            // Both conditions matter: the task and the answers read below must belong to this
            // pass's unit, not to one still being awaited.
            QVERIFY(QTest::qWaitFor([&] { return state.view() == State::View::Unit && !state.awaitingUnit(); }));
            // Units count from zero, so the second and the sixth are answered wrongly. The quiz
            // needs at least six units for the two mistakes expected below.
            const bool wrong = unit == 1 || unit == 5;
            const QString chosen = wrong ? TestProbe::wrongAnswer(state) : TestProbe::rightAnswer(state);
            // The mistake is noted before pressWeiter, while task() and the right answer still
            // refer to this unit. Its fields are the task, the chosen answer, the correct answer,
            // and the aspects of question and answer.
            if (wrong)
                expected.append({state.task(), chosen, TestProbe::rightAnswer(state), QStringLiteral("lat_buchstabe"),
                                 QStringLiteral("hebr_buchstabe")});
            QVERIFY(state.chooseAnswer(chosen));
            state.pressWeiter();
        }
        QVERIFY(state.quizFinished());

        // The run's mistakes, in order; the question is Latin, the answers Hebrew.
        MistakesModel *mistakes = state.run()->mistakes();
        QCOMPARE(mistakes->mistakes(), expected);
        const QModelIndex first = mistakes->index(0);
        QCOMPARE(first.data(MistakesModel::QuestionIsHebrewRole).toBool(), false);
        QCOMPARE(first.data(MistakesModel::ChosenIsHebrewRole).toBool(), true);
        QCOMPARE(first.data(MistakesModel::CorrectRole).toString(), expected.first().correct);
        // The aspect keys stored with the mistake, lat_buchstabe and hebr_buchstabe, come back as
        // display labels joined by an arrow.
        QCOMPARE(first.data(MistakesModel::AspectRole).toString(), QStringLiteral("Lat. Buchstabe → Hebr. Buchstabe"));

        const auto best = TestSupport::onStore<std::optional<BestScore>>(
            [](ProgressStore &store) { return store.bestScore(QStringLiteral("/level01_03")); });
        // The optional is empty when the store has no score for the route, so this check has to
        // come before the fields are read.
        QVERIFY(best);
        QCOMPARE(best->score, count - 2);
        QCOMPARE(best->count, count);
        QVERIFY(!best->fullMarks);

        // One row per answer, each counted for the Hebrew letter it was about.
        const auto known = TestSupport::onStore<QList<AspectKnowledge>>([](ProgressStore &store) { return store.knowledge(); });
        // Only entries whose aspect is the letter key go into the two sums. Entries of other
        // aspects are still checked for a letter from the alphabet, but adding them could count an
        // answer more than once.
        int right = 0;
        int wrong = 0;
        for (const AspectKnowledge &entry : known) {
            QVERIFY2(CourseCatalogue::alphabet().contains(entry.letter), qPrintable(entry.letter));
            if (entry.aspect == CourseCatalogue::letterKey) {
                right += entry.right;
                wrong += entry.wrong;
            }
        }
        QCOMPARE(right, count - 2);
        QCOMPARE(wrong, 2);
        // A second connection, read-only by SQLiteCpp's default, looks at the file itself, so the
        // chosen text is checked without going through the store's own queries.
        SQLite::Database db((m_dir.path() + QStringLiteral("/progress.sqlite")).toStdString());
        // Ordering by id puts the earliest wrong answer first, which is the one given at unit 1
        // and so matches expected.first().
        SQLite::Statement chosen(db, "SELECT chosen FROM answers WHERE is_right = 0 ORDER BY id");
        QVERIFY(chosen.executeStep());
        QCOMPARE(QString::fromStdString(chosen.getColumn(0).getString()), expected.first().chosen);

        // The menus and the progress page read the same run.
        ProgressSummary summary;
        QVERIFY(QTest::qWaitFor([&] { return summary.loaded(); }));
        // The scores are a map from route to QuizBest. A missing route gives a default QuizBest,
        // which the text comparison below would then reject.
        const QuizBest shown = summary.bestScores().value(QStringLiteral("/level01_03")).value<QuizBest>();
        QCOMPARE(shown.text, QStringLiteral("Bestes Ergebnis: %1/%2").arg(count - 2).arg(count));
        // The level's text is filed under its overview route. Two mistakes do not keep the quiz
        // from counting as completed, hence 1 of 4.
        QCOMPARE(summary.levelTexts().value(QStringLiteral("/level01_overview")).toString(),
            QStringLiteral("Quizze abgeschlossen: 1 von 4"));
        ProgressPageState page;
        QVERIFY(QTest::qWaitFor([&] { return page.loaded(); }));
        QCOMPARE(page.finishedQuizzes().size(), 1);
        // The chart has a bar for each of its chartDays days, even though only one day has
        // answers. The last bar is today's and holds the whole quiz.
        QCOMPARE(page.days().size(), ProgressPageState::chartDays);
        QCOMPARE(page.days().last().value<DayBar>().answers, count);
        QCOMPARE(page.daysSummary(), QStringLiteral("%1 Antworten in den letzten 30 Tagen").arg(count));
        // The model is a flat list of cells: one head row plus 27 letters, counting the final
        // forms, makes 28 rows.
        QCOMPARE(page.grid()->rowCount(), 28 * KnowledgeGridModel::columns());

        // A reset empties what both show. A reload that the quiz's last
        // writes started may still land first, so wait for the state itself.
        page.reset();
        QVERIFY(QTest::qWaitFor([&] { return page.finishedQuizzes().isEmpty(); }));
        // The summary is a separate object and updates on its own, so it needs its own wait after
        // the page's.
        QVERIFY(QTest::qWaitFor([&] { return !summary.bestScores().value(QStringLiteral("/level01_03")).value<QuizBest>().finished; }));
    }

    // The page lists the exams taken, newest first, with their time and
    // mistakes, a page at a time.
    void examsShowNewestFirst()
    {
        // Clears what the quiz test left in the shared store, also when that test stopped early.
        // The exact total below depends on it.
        ProgressService::instance().resetProgress();
        // The fields are the question, its aspect, the answer's aspect, the chosen answer and the
        // correct one, as the sentence checked at the end of the test shows.
        const ExamMistake mistake{QStringLiteral("א"), QStringLiteral("hebr_buchstabe"), QStringLiteral("bedeutung"),
                                  QStringLiteral("Haus"), QStringLiteral("Rind")};
        ProgressService::instance().write([mistake](ProgressStore &store) {
            // This exam is recorded first and then followed by exactly pageSize others, so it is
            // the oldest and the only one left for the second page. Times are in milliseconds:
            // 65'000 is shown as 1:05 min, and 125'400 as 2:05 min with the 400 ms dropped.
            store.recordExam({20, 27, 65'000, {}, {mistake}});
            for (int i = 0; i < ExamListModel::pageSize; ++i)
                store.recordExam({25, 27, 125'400, {}, {}});
        });
        ProgressPageState page;
        ExamListModel *exams = page.exams();
        // total() covers the stored exams, while count() covers only the rows loaded so far; the
        // difference is what hasMore() reports.
        QVERIFY(QTest::qWaitFor([&] { return exams->total() == ExamListModel::pageSize + 1; }));
        QCOMPARE(exams->count(), ExamListModel::pageSize);
        QVERIFY(exams->hasMore());
        const QString today = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
        QCOMPARE(exams->index(0).data(ExamListModel::LineRole).toString(), today + QStringLiteral(": 25 von 27 in 2:05 min"));
        exams->loadMore();
        QVERIFY(QTest::qWaitFor([&] { return exams->count() == ExamListModel::pageSize + 1; }));
        QVERIFY(!exams->hasMore());
        // Rows count from zero, so index pageSize is the first row of the second page.
        const QModelIndex oldest = exams->index(ExamListModel::pageSize);
        QCOMPARE(oldest.data(ExamListModel::LineRole).toString(), today + QStringLiteral(": 20 von 27 in 1:05 min"));
        QCOMPARE(oldest.data(ExamListModel::MistakesRole).toStringList(),
                 QStringList{QStringLiteral("Hebr. Buchstabe → Bedeutung · א: „Haus“ statt „Rind“")});
    }

    void answersCountForTheirLetter_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("task");
        QTest::addColumn<QString>("correct");
        QTest::addColumn<QString>("letter");
        QTest::newRow("letter asked") << "/level01_01" << "ב" << "B" << "ב";
        // Only the part of the task before the bar is the question. getTaskLeft turns "ב|x" into
        // "ב" before the letter is looked up.
        QTest::newRow("letter asked, tasks beside") << "/level01_02" << "ב|x" << "2" << "ב";
        QTest::newRow("letter answered") << "/level01_04" << "2" << "ב" << "ב";
        // The final form has to stay ך and not be counted for its ordinary form כ.
        QTest::newRow("final form answered") << "/level03_03" << "rot" << "ך" << "ך";
    }
    // letterOf gets the question and the correct answer, not the chosen one, so a wrong answer is
    // still counted for the letter that was asked about.
    void answersCountForTheirLetter()
    {
        QFETCH(QString, route);
        QFETCH(QString, task);
        QFETCH(QString, correct);
        QFETCH(QString, letter);
        QCOMPARE(QuizRun::letterOf(quizModel(route), State::getTaskLeft(task), correct), letter);
    }

    // The memory rule over an injected clock, for the cell Aleph – Zahl.
    // Each answer is "day:way:verdict[:route]": F (letter shown) or B
    // (value shown), R or W; `today` is the day the Lernstand is read.
    void memoryRule_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<int>("today");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("aspect");
        const int known = KnowledgeLevel::Known;
        const int learning = KnowledgeLevel::Learning;
        const int weak = KnowledgeLevel::Weak;
        // Letter and aspect default to Aleph and zahl, so only the rows about a final form have to
        // name their own.
        const auto row = [](const char *name, const QStringList &answers, int today, int level,
                             const QString &letter = QStringLiteral("א"), const QString &aspect = QStringLiteral("zahl")) {
            QTest::newRow(name) << answers << today << level << letter << aspect;
        };
        row("never asked", {}, 0, KnowledgeLevel::Unseen);
        row("both ways, a week apart", {"0:F:R", "0:B:R", "7:F:R", "7:B:R"}, 7, known);
        row("both ways, two days in a row", {"0:F:R", "0:B:R", "1:F:R", "1:B:R"}, 1, learning);
        // The boundary just below the row with a week: a gap of six days is still too short for
        // known, seven days is enough.
        row("both ways, six days apart", {"0:F:R", "0:B:R", "6:F:R", "6:B:R"}, 6, learning);
        row("one way only, a week apart", {"0:F:R", "7:F:R", "7:F:R"}, 7, learning);
        // On day 7 the forward answer was wrong first. The right repeat on the same day is
        // ignored, so the wrong one is the latest that counts.
        row("the first answer of the day counts, not the repeat", {"0:F:R", "0:B:R", "7:F:W", "7:F:R", "7:B:R"}, 7,
            weak);
        row("a wrong repeat the same day does not undo", {"0:F:R", "0:B:R", "7:F:R", "7:F:W", "7:B:R", "7:B:W"}, 7,
            known);
        // The forward way has only one right day after the mistake on day 3, so the seven days
        // since day 0 no longer help, although the way back has its full week.
        row("a mistake between starts the week again", {"0:F:R", "0:B:R", "3:F:W", "7:F:R", "7:B:R"}, 7, learning);
        row("practice does not count", {"0:F:R", "0:B:R", "7:F:R:practice", "7:B:R:practice"}, 7, learning);
        row("a quiz with a hint line does not count", {"0:F:R", "0:B:R", "7:F:R:/level02_03", "7:B:R"}, 7, learning);
        // The last right answers are from day 7, so day 38 is 31 days later and the level drops;
        // the next row, at day 37, is exactly 30 days later and keeps it.
        row("sure fades after a month without practice", {"0:F:R", "0:B:R", "7:F:R", "7:B:R"}, 38, learning);
        row("still sure after thirty days", {"0:F:R", "0:B:R", "7:F:R", "7:B:R"}, 37, known);
        // The latest answer decides for the whole cell, even though it went the other way from the
        // right one.
        row("last answer wrong", {"0:F:R", "2:B:W"}, 2, weak);
        // K names both כ and ך: the way back cannot be asked, so one way is all there is.
        row("a final form's shared chip, one way a week apart", {"0:F:R", "7:F:R"}, 7, known, QStringLiteral("ך"),
            QStringLiteral("lat_buchstabe"));
        row("a final form's own value still needs both ways", {"0:F:R", "7:F:R"}, 7, learning, QStringLiteral("ך"));
    }
    // Replays the row's answers into an empty store while moving the clock, then reads the one
    // cell back and classifies it.
    void memoryRule()
    {
        QFETCH(QStringList, answers);
        QFETCH(int, today);
        QFETCH(int, level);
        QFETCH(QString, letter);
        QFETCH(QString, aspect);
        QTemporaryDir dir;
        const QDate start(2026, 3, 1);
        QDateTime now(start, QTime(9, 0));
        // The clock captures `now` by reference, so assigning to `now` is what moves the store's
        // time. `now` is declared first and therefore outlives the store.
        ProgressStore store(dir.path(), [&now] { return now; });
        const QString hebr = CourseCatalogue::letterKey;
        for (const QString &entry : std::as_const(answers)) {
            const QStringList f = entry.split(QLatin1Char(':'));
            // The time of day grows by a minute with every entry and is carried over to the next
            // day, which keeps same-day answers in the order given. With five entries the first is
            // stamped 9:01 and the last 9:05.
            now = QDateTime(start.addDays(f.at(0).toInt()), now.time().addSecs(60));
            // Without a fourth field value() returns an empty string, where at() would run past
            // the end. The word "practice" is swapped for the store's own constant; other routes
            // are passed on as written.
            QString route = f.value(3);
            if (route == QLatin1String("practice"))
                route = ProgressStore::kPracticeRoute;
            // Forward means the letter is the question and the aspect the answer; backward swaps
            // the two keys in the record.
            const bool forward = f.at(1) == QLatin1String("F");
            store.recordAnswer({route, letter, forward ? hebr : aspect, forward ? aspect : hebr,
                QStringLiteral("?"), f.at(2) == QLatin1String("R")});
        }
        // Read at 20:00, later than every answer of the row, so an answer given on the same day
        // already lies in the past.
        now = QDateTime(start.addDays(today), QTime(20, 0));
        // The store is told which aspects are asked of a letter and which routes show hints. The
        // rows about ך and about /level02_03 depend on these two arguments.
        const QList<CellKnowledge> cells
            = store.cellKnowledge(&CourseCatalogue::askedAspectKeys, CourseCatalogue::routesWithHints());
        const auto found = std::find_if(cells.cbegin(), cells.cend(),
            [&](const CellKnowledge &cell) { return cell.letter == letter && cell.aspect == aspect; });
        // A letter and aspect without answers may have no cell at all; that counts as unseen.
        const int got = found == cells.cend() ? int(KnowledgeLevel::Unseen) : int(KnowledgeLevel::classify(*found));
        QCOMPARE(got, level);
        // Every level tells itself apart by more than its colour.
        QStringList symbols;
        for (const KnowledgeLevel &entry : KnowledgeLevel::all())
            symbols << entry.symbol;
        // If two levels shared a symbol, removing duplicates would shorten the list and the sizes
        // would differ.
        symbols.removeDuplicates();
        QCOMPARE(symbols.size(), KnowledgeLevel::all().size());
    }

    // The puzzle counts the aspects placed at the first drop as right with
    // the letter shown, the others as wrong; a puzzle stored before (one row,
    // no aspects) counts for every aspect when solved without a wrong drop.
    // A final form's meaning and name are marked as not asked, not as gaps.
    // Prints the "sicher" cells of the fixture by the rule before and after.
    void theGridFollowsTheMemory()
    {
        QTemporaryDir dir;
        const QDate start(2026, 12, 1);
        QDateTime now(start, QTime(10, 0));
        ProgressStore store(dir.path(), [&now] { return now; });
        const QString aleph = QStringLiteral("א");
        const QString beth = QStringLiteral("ב");
        const QString hebr = CourseCatalogue::letterKey;
        // day, letter, aspect, forward, right — the fixture's answers, kept
        // to count them by the rule the page had before as well.
        struct Given
        {
            int day;
            QString letter;
            QString aspect;
            bool forward;
            bool right;
        };
        QList<Given> given;
        // Records an answer and keeps a copy in `given`. The number of answers so far is added as
        // seconds, so that answers of one day keep their order and never share a timestamp.
        const auto answer = [&](int day, const QString &letter, const QString &aspect, bool forward, bool right) {
            now = QDateTime(start.addDays(day), QTime(10, 0).addSecs(given.size()));
            store.recordAnswer({QString(), letter, forward ? hebr : aspect, forward ? aspect : hebr, QStringLiteral("?"), right});
            given << Given{day, letter, aspect, forward, right};
        };
        // "3er Oktaven – Wert" right on two days in a row: octave 1, both ways.
        for (int day : {0, 1})
            for (const QString &letter : {aleph, beth, QStringLiteral("ג"), QStringLiteral("ד")})
                for (bool forward : {true, false})
                    answer(day, letter, QStringLiteral("zahl"), forward, true);
        // Beth's value again a week later, both ways: recalled after a gap.
        answer(8, beth, QStringLiteral("zahl"), true, true);
        // Beth is now right both ways on days 0, 1 and 8. Day 8 is a week after day 1, which makes
        // this the fixture's known cell.
        answer(8, beth, QStringLiteral("zahl"), false, true);
        // Aleph's meaning: right, then a week later right one way only.
        answer(1, aleph, QStringLiteral("bedeutung"), true, true);
        answer(1, aleph, QStringLiteral("bedeutung"), false, true);
        // The way back is left out on purpose: with only the forward way repeated after a week,
        // the cell must stay at learning.
        answer(8, aleph, QStringLiteral("bedeutung"), true, true);
        // A puzzle stored before, without a wrong drop, and one whose Latin
        // letter took a wrong drop first.
        now = QDateTime(start.addDays(2), QTime(12, 0));
        // The second argument is the number of wrong drops. With 0 this puzzle counts as right for
        // every asked aspect of the letter on day 2.
        store.recordPuzzle(QStringLiteral("ם"), 0);
        now = QDateTime(start.addDays(9), QTime(12, 0));
        store.recordPuzzle(QStringLiteral("ם"), 1);
        // With the old puzzle from day 2, the value is now right twice, seven days apart, but only
        // with the letter shown, so it is expected to be learning. The Latin letter's newest
        // answer is the wrong drop, so it is expected to be weak.
        store.recordAnswer({"/level04", QStringLiteral("ם"), hebr, QStringLiteral("zahl"), QStringLiteral("600"), true});
        store.recordAnswer({"/level04", QStringLiteral("ם"), hebr, QStringLiteral("lat_buchstabe"), QString(), false});
        now = QDateTime(start.addDays(9), QTime(20, 0));

        KnowledgeGridModel grid;
        grid.setKnowledge(store.cellKnowledge(&KnowledgeGridModel::askedAspects, CourseCatalogue::routesWithHints()));
        // Turns letter and aspect into the flat cell index. Row 0 and column 0 are heads, hence
        // the 1 added to the row and the column starting at 1. The aspect must be a key from the
        // catalogue, because the loop stops only on a match.
        const auto levelOf = [&](const QString &letter, const QString &aspect) {
            const int row = int(CourseCatalogue::alphabet().indexOf(letter)) + 1;
            int column = 1;
            while (CourseCatalogue::aspects().at(column - 1).key != aspect)
                ++column;
            return grid.index(row * KnowledgeGridModel::columns() + column).data(KnowledgeGridModel::LevelRole).toInt();
        };
        QCOMPARE(levelOf(aleph, QStringLiteral("zahl")), int(KnowledgeLevel::Learning));
        QCOMPARE(levelOf(beth, QStringLiteral("zahl")), int(KnowledgeLevel::Known));
        QCOMPARE(levelOf(aleph, QStringLiteral("bedeutung")), int(KnowledgeLevel::Learning));
        QCOMPARE(levelOf(QStringLiteral("ם"), QStringLiteral("zahl")), int(KnowledgeLevel::Learning));
        QCOMPARE(levelOf(QStringLiteral("ם"), QStringLiteral("lat_buchstabe")), int(KnowledgeLevel::Weak));
        QCOMPARE(levelOf(QStringLiteral("ם"), QStringLiteral("bedeutung")), int(KnowledgeLevel::NotAsked));
        QCOMPARE(levelOf(QStringLiteral("ם"), QStringLiteral("name")), int(KnowledgeLevel::NotAsked));
        QCOMPARE(levelOf(aleph, QStringLiteral("name")), int(KnowledgeLevel::Unseen));
        // A row's header counts its cells by state, in the legend's order.
        const auto rowSaid = [&](const QString &letter) {
            const int row = int(CourseCatalogue::alphabet().indexOf(letter)) + 1;
            // Column 0 of a letter's row is its head, whose accessible text carries the counts.
            return grid.index(row * KnowledgeGridModel::columns()).data(KnowledgeGridModel::AccessibleRole).toString();
        };
        QVERIFY2(rowSaid(QStringLiteral("ם")).startsWith(QStringLiteral("End-Mem – ")), qPrintable(rowSaid("ם")));
        QVERIFY2(rowSaid(QStringLiteral("ם")).contains(QStringLiteral("unsicher: 1, ")), qPrintable(rowSaid("ם")));
        QVERIFY2(rowSaid(QStringLiteral("ם")).endsWith(QStringLiteral(", wird nicht gefragt: 2")), qPrintable(rowSaid("ם")));
        // Lamed gets no answers in this fixture, so all its asked aspects are unseen and the text
        // has a single count, taken from the catalogue.
        QCOMPARE(rowSaid(QStringLiteral("ל")), QStringLiteral("Lamed – noch nicht geübt: %1")
                                                   .arg(CourseCatalogue::askedAspectKeys(QStringLiteral("ל")).size()));

        // This part only prints the two lists for comparison and checks nothing; it runs when the
        // environment variable is set.
        if (qEnvironmentVariableIsSet("KAVRELIN_PRINT_SESSION")) {
            // Before: three right answers on two different days, 4 of 5
            // right, the last right, all answers and both ways together, and
            // a solved puzzle right for every aspect of its letter.
            struct Old
            {
                int right = 0;
                int wrong = 0;
                QSet<int> days;
            };
            QMap<QString, Old> old;
            for (const Given &g : std::as_const(given)) {
                Old &cell = old[g.letter + QStringLiteral(" ") + g.aspect];
                (g.right ? cell.right : cell.wrong) += 1;
                if (g.right)
                    cell.days.insert(g.day);
            }
            // The puzzles went straight to the store and are not in `given`, so both are added
            // here, on days 2 and 9, for every asked aspect.
            for (const QString &aspect : CourseCatalogue::askedAspectKeys(QStringLiteral("ם"))) {
                Old &cell = old[QStringLiteral("ם ") + aspect];
                cell.right += 2;
                cell.days << 2 << 9;
            }
            QStringList before;
            // Four out of five is compared in whole numbers. Aleph's value has 4 right and 0 wrong
            // on two days: 20 >= 16, so it passed the earlier rule, while the grid above puts it
            // at learning.
            for (auto it = old.cbegin(); it != old.cend(); ++it)
                if (it->right >= 3 && it->days.size() >= 2 && 5 * it->right >= 4 * (it->right + it->wrong))
                    before << it.key();
            QStringList after;
            for (const CourseCatalogue::Letter &letter : CourseCatalogue::letters())
                for (const CourseCatalogue::Aspect &aspect : CourseCatalogue::aspects())
                    if (levelOf(QString(letter.hebrew), aspect.key) == KnowledgeLevel::Known)
                        after << QString(letter.hebrew) + QStringLiteral(" ") + aspect.key;
            qInfo().noquote() << "sicher before:" << before.join(QStringLiteral(", "));
            qInfo().noquote() << "sicher after: " << after.join(QStringLiteral(", "));
        }
    }

    // Today's cards and the next step, as the page words them.
    void todayAndTheNextStep_data()
    {
        QTest::addColumn<int>("due");
        QTest::addColumn<int>("newLeft");
        QTest::addColumn<bool>("boxEmpty");
        QTest::addColumn<bool>("weak");
        QTest::addColumn<QString>("cards");
        QTest::addColumn<QString>("next");
        // An empty box sends the learner to Level 1, even though ten new cards are available.
        QTest::newRow("a new learner") << 0 << 10 << true << false << "Heute im Zettelkasten: bis zu 10 neue Karten."
                                       << "Nächster Schritt: mit Level 1 beginnen.";
        // This row has a weak cell as well, which shows that due cards take precedence when the
        // next step is chosen.
        QTest::newRow("cards due") << 4 << 0 << false << true << "Heute im Zettelkasten: 4 Karten fällig, keine neuen."
                                   << "Nächster Schritt: den Zettelkasten üben (Training/Prüfung) – 4 Karten sind heute fällig.";
        QTest::newRow("a weak cell") << 0 << 3 << false << true << "Heute im Zettelkasten: keine Karte fällig, bis zu 3 neue."
                                     << "Nächster Schritt: „Beth – Zahl“ üben; das sitzt noch nicht.";
    }
    void todayAndTheNextStep()
    {
        QFETCH(int, due);
        QFETCH(int, newLeft);
        QFETCH(bool, boxEmpty);
        QFETCH(bool, weak);
        QFETCH(QString, cards);
        QFETCH(QString, next);
        const ProgressPageState::Today today{due, newLeft, boxEmpty};
        QList<CellKnowledge> cells;
        if (weak)
        {
            // The cell is built by hand with both ways empty and its own fixed `today`, so the
            // result does not depend on the system date.
            CellKnowledge cell{QStringLiteral("ב"), QStringLiteral("zahl"), {}, {}, QDate(2026, 12, 17)};
            MemoryModel::add(cell.forward, true, cell.today.addDays(-3));
            // Four wrong answers follow the right one, from three days ago up to today. The first
            // falls on the same day as the right answer, the other three on days of their own.
            for (int i = 0; i < 4; ++i)
                MemoryModel::add(cell.forward, false, cell.today.addDays(i - 3));
            cells << cell;
        }
        QCOMPARE(ProgressPageState::cardsTodayText(today), cards);
        QCOMPARE(ProgressPageState::nextStepText(today, cells), next);
    }

    // The page's column holds the grid with its row heads at every size, and
    // stays a readable width on a wide window.
    void thePageFitsItsWindow_data()
    {
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<QSizeF>("window");
        QTest::newRow("desktop") << true << QSizeF(1280, 800);
        QTest::newRow("wide desktop") << true << QSizeF(3840, 2160);
        QTest::newRow("small desktop window") << true << QSizeF(400, 300);
        QTest::newRow("phone") << false << QSizeF(390, 844);
        QTest::newRow("phone landscape") << false << QSizeF(844, 390);
        // Even at this size the font may not go below 14, so the room has to come from the margins
        // and cells.
        QTest::newRow("tiny") << false << QSizeF(300, 300);
    }
    void thePageFitsItsWindow()
    {
        QFETCH(bool, desktop);
        QFETCH(QSizeF, window);
        const int columns = KnowledgeGridModel::columns();
        // The height is passed before the width, the reverse of the order in QSizeF.
        const ProgressSizes sizes = ProgressPageLayout::sizes(desktop, window.height(), window.width());
        QVERIFY(sizes.font >= 14);
        QVERIFY(sizes.columnWidth + 2 * sizes.margin <= window.width());
        // Limits the column by the font rather than the window: at a font size of 14 it may be at
        // most 840 wide, even in a window of 3840.
        QVERIFY(sizes.columnWidth <= 60 * sizes.font);
        // columns() already includes the row heads' column; the three extra cell widths leave room
        // beyond it. The tiny tolerance absorbs floating-point rounding when the grid fills the
        // column exactly.
        QVERIFY(sizes.cellSize * (columns + 3) <= sizes.columnWidth + 1e-9);
    }
};

// Supplies main() with an application object. The class is declared in a .cpp file with Q_OBJECT,
// so its moc output has to be included below.
QTEST_MAIN(TstProgressRecording)
#include "tst_progressrecording.moc"
