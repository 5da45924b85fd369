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
        QCOMPARE(state.run()->route(), QStringLiteral("/level01_03"));

        QList<Mistake> expected;
        const int count = state.unitCount();
        for (int unit = 0; unit < count; ++unit) {
            QVERIFY(QTest::qWaitFor([&] { return state.view() == State::View::Unit && !state.awaitingUnit(); }));
            const bool wrong = unit == 1 || unit == 5;
            const QString chosen = wrong ? TestProbe::wrongAnswer(state) : TestProbe::rightAnswer(state);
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
        QCOMPARE(first.data(MistakesModel::AspectRole).toString(), QStringLiteral("Lat. Buchstabe → Hebr. Buchstabe"));

        const auto best = TestSupport::onStore<std::optional<BestScore>>(
            [](ProgressStore &store) { return store.bestScore(QStringLiteral("/level01_03")); });
        QVERIFY(best);
        QCOMPARE(best->score, count - 2);
        QCOMPARE(best->count, count);
        QVERIFY(!best->fullMarks);

        // One row per answer, each counted for the Hebrew letter it was about.
        const auto known = TestSupport::onStore<QList<AspectKnowledge>>([](ProgressStore &store) { return store.knowledge(); });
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
            QStringLiteral("Quizze abgeschlossen: 1 von 4"));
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

    // The page lists the exams taken, newest first, with their time and
    // mistakes, a page at a time.
    void examsShowNewestFirst()
    {
        ProgressService::instance().resetProgress();
        const ExamMistake mistake{QStringLiteral("א"), QStringLiteral("hebr_buchstabe"), QStringLiteral("bedeutung"),
                                  QStringLiteral("Haus"), QStringLiteral("Rind")};
        ProgressService::instance().write([mistake](ProgressStore &store) {
            store.recordExam({20, 27, 65'000, {}, {mistake}});
            for (int i = 0; i < ExamListModel::pageSize; ++i)
                store.recordExam({25, 27, 125'400, {}, {}});
        });
        ProgressPageState page;
        ExamListModel *exams = page.exams();
        QVERIFY(QTest::qWaitFor([&] { return exams->total() == ExamListModel::pageSize + 1; }));
        QCOMPARE(exams->count(), ExamListModel::pageSize);
        QVERIFY(exams->hasMore());
        const QString today = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
        QCOMPARE(exams->index(0).data(ExamListModel::LineRole).toString(), today + QStringLiteral(": 25 von 27 in 2:05 min"));
        exams->loadMore();
        QVERIFY(QTest::qWaitFor([&] { return exams->count() == ExamListModel::pageSize + 1; }));
        QVERIFY(!exams->hasMore());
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
        QCOMPARE(QuizRun::letterOf(quizModel(route), State::getTaskLeft(task), correct), letter);
    }

    void knowledgeLevels_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<bool>("lastRight");
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("level");
        QTest::newRow("never asked") << 0 << 0 << false << 0 << int(KnowledgeLevel::Unseen);
        QTest::newRow("once right: a guess, maybe") << 1 << 0 << true << 1 << int(KnowledgeLevel::Learning);
        QTest::newRow("three right on one day") << 3 << 0 << true << 1 << int(KnowledgeLevel::Learning);
        QTest::newRow("two right on two days") << 2 << 0 << true << 2 << int(KnowledgeLevel::Learning);
        QTest::newRow("three right on two days") << 3 << 0 << true << 2 << int(KnowledgeLevel::Known);
        QTest::newRow("four of five on two days, last right") << 4 << 1 << true << 2 << int(KnowledgeLevel::Known);
        QTest::newRow("four of five, last wrong") << 4 << 1 << false << 2 << int(KnowledgeLevel::Learning);
        QTest::newRow("half right") << 2 << 2 << true << 2 << int(KnowledgeLevel::Learning);
        QTest::newRow("mostly wrong") << 1 << 3 << true << 1 << int(KnowledgeLevel::Weak);
    }
    void knowledgeLevels()
    {
        QFETCH(int, right);
        QFETCH(int, wrong);
        QFETCH(bool, lastRight);
        QFETCH(int, days);
        QFETCH(int, level);
        QCOMPARE(int(KnowledgeLevel::classify(right, wrong, lastRight, days)), level);
        // Every level tells itself apart by more than its colour.
        QStringList symbols;
        for (const KnowledgeLevel &entry : KnowledgeLevel::all())
            symbols << entry.symbol;
        symbols.removeDuplicates();
        QCOMPARE(symbols.size(), KnowledgeLevel::all().size());
    }

    // Right answers on two days and a solved puzzle make a cell "sicher"; a
    // final form's meaning and name are marked as not asked, not as gaps.
    void theGridCountsDaysAndPuzzles()
    {
        QTemporaryDir dir;
        QDateTime now(QDate(2026, 12, 10), QTime(10, 0));
        ProgressStore store(dir.path(), [&now] { return now; });
        const QString aleph = QStringLiteral("א");
        const QString hebr = CourseCatalogue::letterKey;
        const auto answer = [&](const QString &letter, const QString &aspect, bool right) {
            store.recordAnswer({QStringLiteral("/x"), letter, hebr, aspect, QStringLiteral("?"), right});
        };
        for (int i = 0; i < 3; ++i)
            answer(aleph, QStringLiteral("zahl"), true); // three right, one day
        answer(QStringLiteral("ב"), QStringLiteral("zahl"), true);
        now = now.addDays(1);
        answer(QStringLiteral("ב"), QStringLiteral("zahl"), true);
        answer(QStringLiteral("ב"), QStringLiteral("zahl"), true); // three right, two days
        store.recordPuzzle(QStringLiteral("ם"), 0);
        now = now.addDays(1);
        store.recordPuzzle(QStringLiteral("ם"), 2);
        answer(QStringLiteral("ם"), QStringLiteral("zahl"), true);

        KnowledgeGridModel grid;
        grid.setKnowledge(store.cellKnowledge(&KnowledgeGridModel::askedAspects));
        const auto levelOf = [&](const QString &letter, const QString &aspect) {
            const int row = int(CourseCatalogue::alphabet().indexOf(letter)) + 1;
            int column = 1;
            while (CourseCatalogue::aspects().at(column - 1).key != aspect)
                ++column;
            return grid.index(row * KnowledgeGridModel::columns() + column).data(KnowledgeGridModel::LevelRole).toInt();
        };
        QCOMPARE(levelOf(aleph, QStringLiteral("zahl")), int(KnowledgeLevel::Learning));
        QCOMPARE(levelOf(QStringLiteral("ב"), QStringLiteral("zahl")), int(KnowledgeLevel::Known));
        // Two puzzles on two days and one answer: three right on two days.
        QCOMPARE(levelOf(QStringLiteral("ם"), QStringLiteral("zahl")), int(KnowledgeLevel::Known));
        QCOMPARE(levelOf(QStringLiteral("ם"), QStringLiteral("schreibweise")), int(KnowledgeLevel::Learning));
        QCOMPARE(levelOf(QStringLiteral("ם"), QStringLiteral("bedeutung")), int(KnowledgeLevel::NotAsked));
        QCOMPARE(levelOf(QStringLiteral("ם"), QStringLiteral("name")), int(KnowledgeLevel::NotAsked));
        QCOMPARE(levelOf(aleph, QStringLiteral("name")), int(KnowledgeLevel::Unseen));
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
        QTest::newRow("a new learner") << 0 << 10 << true << false << "Heute im Zettelkasten: bis zu 10 neue Karten."
                                       << "Nächster Schritt: mit Level 1 beginnen.";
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
            cells << CellKnowledge{QStringLiteral("ב"), QStringLiteral("zahl"), 1, 4, 1, false};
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
        QTest::newRow("tiny") << false << QSizeF(300, 300);
    }
    void thePageFitsItsWindow()
    {
        QFETCH(bool, desktop);
        QFETCH(QSizeF, window);
        const int columns = KnowledgeGridModel::columns();
        const ProgressSizes sizes = ProgressPageLayout::sizes(desktop, window.height(), window.width());
        QVERIFY(sizes.font >= 14);
        QVERIFY(sizes.columnWidth + 2 * sizes.margin <= window.width());
        QVERIFY(sizes.columnWidth <= 60 * sizes.font);
        QVERIFY(sizes.cellSize * (columns + 3) <= sizes.columnWidth + 1e-9);
    }
};

QTEST_MAIN(TstProgressRecording)
#include "tst_progressrecording.moc"
