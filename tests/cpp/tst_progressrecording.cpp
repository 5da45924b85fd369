// What the screens record in the progress store and what they read back:
// a whole quiz with two mistakes, the letter an answer counts for, and the
// menus' and the progress page's view of the records.
#include "knowledgegridmodel.h"
#include "mistakesmodel.h"
#include "progresspagestate.h"
#include "progressservice.h"
#include "progresssummary.h"
#include "routetable.h"
#include "testsupport.h"
#include "trainingunitchoicechipscreenstate.h"

#include <QTemporaryDir>
#include <QTest>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

using namespace TestSupport;
using State = TrainingUnitChoicechipScreenState;

namespace {
GameModel quizModel(const QString &route)
{
    return RouteTable::find(route)->properties.value(QStringLiteral("gameModel")).value<GameModel>();
}

QString wrongAnswerOf(const State &state)
{
    for (const QString &title : state.choiceTitles())
        if (title != state.correctAnswer())
            return title;
    return {};
}

// Every job queued before has run once this returns.
template <typename R>
R readStore(std::function<R(ProgressStore &)> job)
{
    QFuture<R> future = ProgressService::instance().read<R>(std::move(job));
    future.waitForFinished();
    return future.result();
}
} // namespace

class TstProgressRecording : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        muteInfoLines();
        useBuiltDatabase();
        QVERIFY(m_dir.isValid());
        useProgressDir(m_dir.path());
    }
    void cleanupTestCase() { ProgressService::instance().shutdown(); }

    void aQuizRecordsEveryAnswerTheRunAndItsMistakes()
    {
        State state;
        state.setGameModel(quizModel(QStringLiteral("/level01_03")));
        state.start();
        QVERIFY(QTest::qWaitFor([&] { return state.view() == State::View::Unit; }));
        QCOMPARE(state.route(), QStringLiteral("/level01_03"));

        QList<Mistake> expected;
        const int count = state.unitCount();
        for (int unit = 0; unit < count; ++unit) {
            QVERIFY(QTest::qWaitFor([&] { return state.view() == State::View::Unit && !state.awaitingUnit(); }));
            const bool wrong = unit == 1 || unit == 5;
            const QString chosen = wrong ? wrongAnswerOf(state) : state.correctAnswer();
            if (wrong)
                expected.append({state.task(), chosen, state.correctAnswer(), QStringLiteral("lat_buchstabe"),
                                 QStringLiteral("hebr_buchstabe")});
            QVERIFY(state.chooseAnswer(chosen));
            state.pressWeiter();
        }
        QVERIFY(state.quizFinished());

        // The run's mistakes, in order; the question is Latin, the answers Hebrew.
        MistakesModel *mistakes = state.mistakes();
        QCOMPARE(mistakes->mistakes(), expected);
        const QModelIndex first = mistakes->index(0);
        QCOMPARE(first.data(MistakesModel::QuestionIsHebrewRole).toBool(), false);
        QCOMPARE(first.data(MistakesModel::ChosenIsHebrewRole).toBool(), true);
        QCOMPARE(first.data(MistakesModel::CorrectRole).toString(), expected.first().correct);
        QCOMPARE(first.data(MistakesModel::AspectRole).toString(), QStringLiteral("Lat. Buchstabe → Hebr. Buchstabe"));

        const auto best = readStore<std::optional<BestScore>>(
            [](ProgressStore &store) { return store.bestScore(QStringLiteral("/level01_03")); });
        QVERIFY(best);
        QCOMPARE(best->score, count - 2);
        QCOMPARE(best->count, count);
        QVERIFY(!best->fullMarks);

        // One row per answer, each counted for the Hebrew letter it was about.
        const auto known = readStore<QList<AspectKnowledge>>([](ProgressStore &store) { return store.knowledge(); });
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
        SQLite::Database db((m_dir.path() + QStringLiteral("/progress.sqlite")).toStdString());
        SQLite::Statement chosen(db, "SELECT chosen FROM answers WHERE is_right = 0 ORDER BY id");
        QVERIFY(chosen.executeStep());
        QCOMPARE(QString::fromStdString(chosen.getColumn(0).getString()), expected.first().chosen);

        // The menus and the progress page read the same run.
        ProgressSummary summary;
        QVERIFY(QTest::qWaitFor([&] { return summary.loaded(); }));
        const QuizBest shown = summary.bestScores().value(QStringLiteral("/level01_03")).value<QuizBest>();
        QCOMPARE(shown.text, QStringLiteral("Bestes Ergebnis: %1/%2").arg(count - 2).arg(count));
        QCOMPARE(summary.levelTexts().value(QStringLiteral("/level01_overview")).toString(),
            QStringLiteral("1 von 4 Quizzen abgeschlossen"));
        ProgressPageState page;
        QVERIFY(QTest::qWaitFor([&] { return page.loaded(); }));
        QCOMPARE(page.finishedQuizzes().size(), 1);
        QCOMPARE(page.days().size(), ProgressPageState::chartDays);
        QCOMPARE(page.days().last().value<DayBar>().answers, count);
        QCOMPARE(page.daysSummary(), QStringLiteral("%1 Antworten in den letzten 30 Tagen").arg(count));
        QCOMPARE(page.grid()->rowCount(), 28 * KnowledgeGridModel::columns());

        // A reset empties what both show. A reload that the quiz's last
        // writes started may still land first, so wait for the state itself.
        page.reset();
        QVERIFY(QTest::qWaitFor([&] { return page.finishedQuizzes().isEmpty(); }));
        QVERIFY(QTest::qWaitFor([&] { return !summary.bestScores().value(QStringLiteral("/level01_03")).value<QuizBest>().finished; }));
    }

    // The page lists the exams taken, newest first, with their time.
    void examsShowNewestFirst()
    {
        ProgressService::instance().resetProgress();
        ProgressService::instance().write([](ProgressStore &store) {
            store.recordExam({20, 27, 65'000, {}, {}});
            store.recordExam({25, 27, 125'400, {}, {}});
        });
        ProgressPageState page;
        QVERIFY(QTest::qWaitFor([&] { return page.loaded(); }));
        const QString today = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
        QCOMPARE(page.exams(), QStringList({today + QStringLiteral(": 25 von 27 in 2:05 min"),
                                   today + QStringLiteral(": 20 von 27 in 1:05 min")}));
    }

    void answersCountForTheirLetter_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("task");
        QTest::addColumn<QString>("correct");
        QTest::addColumn<QString>("letter");
        QTest::newRow("letter asked") << "/level01_01" << "ב" << "B" << "ב";
        QTest::newRow("letter asked, tasks beside") << "/level01_02" << "ב|x" << "2" << "ב";
        QTest::newRow("letter answered") << "/level01_04" << "2" << "ב" << "ב";
        QTest::newRow("final form answered") << "/level03_03" << "rot" << "ך" << "ך";
    }
    void answersCountForTheirLetter()
    {
        QFETCH(QString, route);
        QFETCH(QString, task);
        QFETCH(QString, correct);
        QFETCH(QString, letter);
        const ExamUnitModel unit = ExamUnitModel::octaves(task, ExamUnitModel::answersFrom({correct, QStringLiteral("?")}),
            ExamUnitModel::answersFrom({correct}), {}, {});
        QCOMPARE(State::letterOf(quizModel(route), unit), letter);
    }

    void knowledgeLevels_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<bool>("lastRight");
        QTest::addColumn<int>("level");
        QTest::newRow("never asked") << 0 << 0 << false << int(KnowledgeLevel::Unseen);
        QTest::newRow("once right") << 1 << 0 << true << int(KnowledgeLevel::Known);
        QTest::newRow("four of five, last right") << 4 << 1 << true << int(KnowledgeLevel::Known);
        QTest::newRow("four of five, last wrong") << 4 << 1 << false << int(KnowledgeLevel::Learning);
        QTest::newRow("half right") << 2 << 2 << true << int(KnowledgeLevel::Learning);
        QTest::newRow("mostly wrong") << 1 << 3 << true << int(KnowledgeLevel::Weak);
    }
    void knowledgeLevels()
    {
        QFETCH(int, right);
        QFETCH(int, wrong);
        QFETCH(bool, lastRight);
        QFETCH(int, level);
        QCOMPARE(int(KnowledgeLevel::classify(right, wrong, lastRight)), level);
        // Every level tells itself apart by more than its colour.
        QStringList symbols;
        for (const KnowledgeLevel &entry : KnowledgeLevel::all())
            symbols << entry.symbol;
        symbols.removeDuplicates();
        QCOMPARE(symbols.size(), 4);
    }
};

QTEST_MAIN(TstProgressRecording)
#include "tst_progressrecording.moc"
