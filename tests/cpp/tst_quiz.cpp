// The quiz page's state without a window: generation, choosing, "Weiter",
// the pulse, the result, and what happens when things go wrong.
#include "coursecatalogue.h"
#include "examunitprovider.h"
#include "hebrewspokennames.h"
#include "quizlayout.h"
#include "routetable.h"
#include "sublevelscreenlayout.h"
#include "testprobe.h"
#include "testsupport.h"
#include "trainingunitchoicechipscreenstate.h"

#include <QCoro/QCoroTimer>
#include <QAbstractItemModelTester>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>

using namespace TestSupport;
using namespace std::chrono_literals;
using State = TrainingUnitChoicechipScreenState;

namespace {
// Takes the game from the route table, so the quizzes here run with the same columns as the pages.
// The route must exist, since the result of find() is dereferenced unchecked.
GameModel quizModel(const QString &route)
{
    return RouteTable::find(route)->properties.value(QStringLiteral("gameModel")).value<GameModel>();
}

// A state that has shown its first unit.
std::unique_ptr<State> startedQuiz(const QString &route)
{
    // The game has to be set before start(), which generates the quiz from it. The first unit
    // arrives later through the event loop, hence the wait.
    auto state = std::make_unique<State>();
    state->setGameModel(quizModel(route));
    state->start();
    // On a timeout the caller gets null, which is why every test checks the pointer before using
    // it.
    if (!QTest::qWaitFor([&] { return state->view() == State::View::Unit; }))
        return nullptr;
    return state;
}

// Asks the list model, as a view would, and not the state. The result is -1 when no chip bears the
// title.
int verdictOf(const State &state, const QString &title)
{
    const QAbstractItemModel &model = *state.choices();
    for (int row = 0; row < model.rowCount(); ++row)
        if (model.index(row, 0).data(QuizChoiceListModel::TitleRole).toString() == title)
            return model.index(row, 0).data(QuizChoiceListModel::VerdictRole).toInt();
    return -1;
}

int rowOf(const State &state, const QString &title)
{
    // Gives -1 for an unknown title, like indexOf itself.
    return int(state.choiceTitles().indexOf(title));
}

// The rows and roles of every dataChanged, one entry per signal.
struct ChangeLog
{
    // Both connections use the member context as receiver, so they end with the log and the
    // lambdas cannot run on a destroyed object. Only changes after construction are recorded.
    explicit ChangeLog(const QAbstractItemModel *model)
    {
        QObject::connect(model, &QAbstractItemModel::dataChanged, &context,
            [this](const QModelIndex &first, const QModelIndex &last, const QList<int> &roles) {
                // A signal that spans several rows is split up: rows 2 to 4 give three entries
                // with the same roles.
                for (int row = first.row(); row <= last.row(); ++row)
                    changes << std::make_pair(row, roles);
            });
        QObject::connect(model, &QAbstractItemModel::modelReset, &context, [this] { ++resets; });
    }
    // Sorted, because the order of the signals is of no interest. Repeats are kept, so a row that
    // was announced twice shows up twice and breaks a comparison.
    QList<int> rows() const
    {
        QList<int> list;
        for (const auto &change : changes)
            list << change.first;
        std::sort(list.begin(), list.end());
        return list;
    }
    QObject context;
    QList<std::pair<int, QList<int>>> changes;
    int resets = 0;
};

// Answers the unit on display and presses "Weiter"; waits for the next unit.
bool answerAndGoOn(State &state, bool right)
{
    const int number = state.unitNumber();
    // A refused answer ends the helper with false, so the calling test fails at this unit and not
    // in a later wait.
    if (!state.chooseAnswer(right ? TestProbe::rightAnswer(state) : TestProbe::wrongAnswer(state)))
        return false;
    state.pressWeiter();
    // After the last unit no other one follows, so waiting for it would only time out.
    if (state.quizFinished())
        return true;
    // Both conditions are needed: the old unit stays on display while the next is on its way, so
    // the view alone could be satisfied too early.
    return QTest::qWaitFor([&] { return state.view() == State::View::Unit && !state.awaitingUnit(); });
}

// A database whose opening takes a while, as the first opening in the app does.
std::unique_ptr<KavrelinDB> slowBuiltDatabase()
{
    // The lambda captures nothing, so the coroutine needs nothing from the lambda object when it
    // resumes after the pause.
    auto locator = []() -> QCoro::Task<DatabaseFile> {
        // Suspends without blocking: the event loop goes on, and a test can close its page in the
        // meantime.
        co_await QCoro::sleepFor(50ms);
        co_return DatabaseFile {builtDatabasePath(), true};
    };
    return std::make_unique<KavrelinDB>(std::make_unique<LazyConnection>(locator));
}

} // namespace

// Most tests drive a real state through the event loop, with the generated units passing through
// ExamUnitRepo, which all quizzes share. The remaining ones call pure helpers for texts, bands and
// sizes.
class QuizTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(quietInfoLines);
        useBuiltDatabase();
    }

    void textHelpers()
    {
        QVERIFY(State::isHebrew(QStringLiteral("א")));
        QVERIFY(State::isHebrew(QStringLiteral("תו")));
        // One threshold: everything from Alef upwards counts.
        QVERIFY(State::isHebrew(QString(QChar(0x05EA + 1))));
        // 0x05D0 is Alef, so this is the last code point that does not count. The one tested above
        // lies just past Taw, 0x05EA, and shows that there is no upper bound.
        QVERIFY(!State::isHebrew(QString(QChar(0x05CF))));
        // The first character decides; Hebrew further on does not count.
        QVERIFY(!State::isHebrew(QStringLiteral("Aleph א")));
        QVERIFY(!State::isHebrew(QString()));

        // Everything before the first bar is the task. Without a bar the whole text is, and a
        // leading bar leaves an empty one.
        QCOMPARE(State::getTaskLeft(QStringLiteral("Rind|Ochse|x")), QStringLiteral("Rind"));
        QCOMPARE(State::getTaskLeft(QStringLiteral("Rind")), QStringLiteral("Rind"));
        QCOMPARE(State::getTaskLeft(QStringLiteral("|x")), QString());

        // No list and an empty list read the same. The separator stands only between entries, so a
        // single one is shown bare.
        QCOMPARE(State::getAdditionalTasks(std::nullopt), QString());
        QCOMPARE(State::getAdditionalTasks(QStringList()), QString());
        QCOMPARE(State::getAdditionalTasks(QStringList {"A"}), QStringLiteral("A"));
        QCOMPARE(State::getAdditionalTasks(QStringList {"A", "1", "Rind"}), QStringLiteral("A - 1 - Rind"));
    }

    // The rows sit on both sides of every limit. 40 belongs to the band above despite the last
    // picture's file name, and a count over 48 falls through to that last picture.
    void feedbackPictureByAbsoluteCount_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("file");
        QTest::newRow("48") << 48 << "Feedback48.png";
        QTest::newRow("47") << 47 << "Feedback45-47.png";
        QTest::newRow("45") << 45 << "Feedback45-47.png";
        QTest::newRow("44") << 44 << "Feedback40-44.png";
        QTest::newRow("40") << 40 << "Feedback40-44.png";
        QTest::newRow("39") << 39 << "Feedback0-40.png";
        QTest::newRow("0") << 0 << "Feedback0-40.png";
        QTest::newRow("above 48") << 49 << "Feedback0-40.png";
    }
    void feedbackPictureByAbsoluteCount()
    {
        QFETCH(int, count);
        QFETCH(QString, file);
        QCOMPARE(CourseCatalogue::feedbackPicture(count), "assets/pics/feedback/oktavenquiz/" + file);
        // The path is looked up in the compiled resources, so a picture that was renamed or left
        // out of the bundle fails here and not on the page.
        QVERIFY2(QFile::exists(":/" + CourseCatalogue::feedbackPicture(count)), "picture not bundled");
    }

    // The band and its words per count: a run of 48 keeps the four pictures,
    // longer runs are judged by shares and never name another count.
    void feedbackBandPerCount_data()
    {
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("band");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("words");
        using B = CourseCatalogue::FeedbackBand;
        // Turns one line into one table row. The row's label puts the right answers first, while
        // the columns begin with the number of questions.
        const auto row = [](int questions, int right, B band, const char *picture, const QString &words) {
            QTest::addRow("%d of %d", right, questions) << questions << right << int(band) << QString::fromLatin1(picture) << words;
        };
        const QString fair = QStringLiteral("Gut gemacht! Die meisten Antworten stimmen. Übe die falschen noch einmal.");
        row(48, 48, B::Perfect, "Feedback48.png", QStringLiteral("Perfekt! Alle 48 Antworten richtig. Du beherrschst diese Zuordnung!"));
        // The limits for 48 are 45 and 40, that is 93.75 % and 83.3 %. The longer runs below keep
        // these shares: 90 and 80 of 96, 180 and 160 of 192.
        row(48, 45, B::NearlyPerfect, "Feedback45-47.png", QStringLiteral("Sehr gut! Nur ein bis drei Fehler – fast alles sitzt schon."));
        row(48, 44, B::Fair, "Feedback40-44.png", fair);
        row(48, 40, B::Fair, "Feedback40-44.png", fair);
        row(48, 39, B::KeepPractising, "Feedback0-40.png", QStringLiteral("Weiter üben! Übung macht den Meister: Wiederhole die Oktaven in Ruhe."));
        // Only a run of 48 has a picture; for any other length the name is empty and the words
        // must carry the result.
        row(96, 96, B::Perfect, "", QStringLiteral("Perfekt! Alle 96 Antworten richtig."));
        // One mistake needs the singular; from two on, the number is written out as questions
        // minus right answers, as with 96 - 90 = 6.
        row(96, 95, B::NearlyPerfect, "", QStringLiteral("Sehr gut! Nur ein Fehler – fast alles sitzt schon."));
        row(96, 90, B::NearlyPerfect, "", QStringLiteral("Sehr gut! Nur 6 Fehler – fast alles sitzt schon."));
        row(96, 89, B::Fair, "", fair);
        row(96, 80, B::Fair, "", fair);
        row(96, 79, B::KeepPractising, "", QStringLiteral("Weiter üben! Übung macht den Meister."));
        row(96, 48, B::KeepPractising, "", QStringLiteral("Weiter üben! Übung macht den Meister."));
        row(192, 192, B::Perfect, "", QStringLiteral("Perfekt! Alle 192 Antworten richtig."));
        row(192, 180, B::NearlyPerfect, "", QStringLiteral("Sehr gut! Nur 12 Fehler – fast alles sitzt schon."));
        row(192, 179, B::Fair, "", fair);
        row(192, 160, B::Fair, "", fair);
        row(192, 159, B::KeepPractising, "", QStringLiteral("Weiter üben! Übung macht den Meister."));
        row(192, 48, B::KeepPractising, "", QStringLiteral("Weiter üben! Übung macht den Meister."));
        // With no questions all answers are formally right, as 0 equals 0, but this must not be
        // praised as perfect.
        row(0, 0, B::KeepPractising, "", QStringLiteral("Weiter üben! Übung macht den Meister."));
    }
    void feedbackBandPerCount()
    {
        QFETCH(int, questions);
        QFETCH(int, right);
        QFETCH(int, band);
        QFETCH(QString, picture);
        QFETCH(QString, words);
        // The function takes the right answers first, the reverse of the table. Both are plain
        // numbers, so a mix-up would compile.
        const CourseCatalogue::Feedback feedback = CourseCatalogue::feedback(right, questions);
        QCOMPARE(int(feedback.band), band);
        // Compares the file name alone; an empty path gives an empty name, which is what the
        // longer runs expect.
        QCOMPARE(feedback.picture.section(QLatin1Char('/'), -1), picture);
        QCOMPARE(feedback.words, words);
    }

    void spokenNamesMatchTheContent()
    {
        // A Hebrew chip is announced by the German name the course uses.
        for (const QString &letter : RouteTable::puzzleLetters.left(22)) {
            const AlephbetCol row = await(gDB().fetchAlephbetRowAll(letter));
            // A letter without a name in the content becomes an empty string here and fails the
            // comparison, so a gap in the data shows as well.
            QCOMPARE(HebrewSpokenNames::spoken(letter), row.name.value_or(QString()));
        }
        QCOMPARE(HebrewSpokenNames::spoken(QStringLiteral("אלף")), QStringLiteral("Aleph Lamed Peh"));
        // A final form standing alone is announced as such, whereas inside a word, as in the lines
        // around this one, it takes the letter's plain name.
        QCOMPARE(HebrewSpokenNames::spoken(QStringLiteral("ך")), QStringLiteral("End-Kaf"));
        // Letters within a word are separated by spaces, the words by a comma, which gives the
        // voice a pause.
        QCOMPARE(HebrewSpokenNames::spoken(QStringLiteral("נון סופית")),
            QStringLiteral("Nun Waw Nun, Samech Waw Peh Jod Taw"));
        // Text without Hebrew letters passes through unchanged.
        QCOMPARE(HebrewSpokenNames::spoken(QStringLiteral("Ch")), QStringLiteral("Ch"));
    }

    void firstUnitIsShownOnceTheGameIsLoaded()
    {
        auto state = startedQuiz(QStringLiteral("/level02_03"));
        QVERIFY(state);
        QVERIFY(state->gameLoaded());
        QVERIFY(state->initialized());
        QVERIFY(!state->firstUnitPending());
        QCOMPARE(state->unitCount(), 48);
        // The page, the shared repository and the game itself must all point to the same first
        // unit.
        QCOMPARE(state->examUnit(), ExamUnitRepo::instance().examList()->first());
        QCOMPARE(state->examUnit(), state->game()->examList().first());
        QCOMPARE(state->progressText(), QStringLiteral("O: 1 / 3\nD: 1 / 2\nG: 1 / 48"));
        QCOMPARE(state->choiceTitles().size(), 8);
        // Two separators mean three additional tasks.
        QCOMPARE(state->additionalTasks().count(QStringLiteral(" - ")), 2);
        QVERIFY(state->taskIsHebrew());
        // Showing a unit selects nothing, so the button stays off until an answer is chosen.
        QVERIFY(!state->weiterBtnEnable());
        QVERIFY(!state->hasSelected());
    }

    void wrongAnswerIsRedAndTheRightOnePulses()
    {
        auto state = startedQuiz(QStringLiteral("/level01_02"));
        QVERIFY(state);
        const QString right = TestProbe::rightAnswer(*state);
        const QString wrong = TestProbe::wrongAnswer(*state);
        // Before an answer even the right chip has no colour, otherwise it would give the solution
        // away.
        QCOMPARE(state->checkVerdict(right), QColor(Qt::transparent));

        QVERIFY(state->chooseAnswer(wrong));
        QVERIFY(state->weiterBtnEnable());
        QCOMPARE(state->selectedAnswer(), wrong);
        QCOMPARE(verdictOf(*state, wrong), int(QuizVerdict::Wrong));
        // The right chip was not tapped but is marked all the same, with a verdict of its own, so
        // a view can tell it from a right choice.
        QCOMPARE(verdictOf(*state, right), int(QuizVerdict::Missed));
        QCOMPARE(state->checkVerdict(wrong), QColor(0xE5, 0x39, 0x35));
        QCOMPARE(state->correctAnswersCount(), 0);
        // The selection is also recorded in the unit's answers, on the tapped one alone.
        for (const AnswerModel &answer : state->examUnit()->pAs())
            QCOMPARE(answer.isSelected(), answer.title() == wrong);

        // The right chip runs from transparent to green and back.
        QSignalSpy ticks(state.get(), &State::pulseColorChanged);
        // Up, down and up again, in this order: a single fade would pass the first two and fail
        // the third. Each line polls while the event loop runs, since the colour changes by timer.
        QTRY_VERIFY(state->checkVerdict(right).alphaF() > 0.9);
        QTRY_VERIFY(state->checkVerdict(right).alphaF() < 0.1);
        QTRY_VERIFY(state->checkVerdict(right).alphaF() > 0.5);
        QVERIFY(ticks.size() > 10);

        // A second tap changes nothing.
        QVERIFY(!state->chooseAnswer(right));
        QCOMPARE(state->selectedAnswer(), wrong);
        QCOMPARE(state->correctAnswersCount(), 0);
        QCOMPARE(verdictOf(*state, wrong), int(QuizVerdict::Wrong));
    }

    void rightAnswerIsGreenAndNothingPulses()
    {
        auto state = startedQuiz(QStringLiteral("/level03_01"));
        QVERIFY(state);
        const QString right = TestProbe::rightAnswer(*state);
        QVERIFY(state->chooseAnswer(right));
        QCOMPARE(state->correctAnswersCount(), 1);
        // Green at once, without passing through the pulse.
        QCOMPARE(state->checkVerdict(right), QColor(0x43, 0xA0, 0x47));
        // With a right choice there is nothing to correct, so every other chip stays unmarked.
        for (const QString &title : state->choiceTitles())
            if (title != right)
                QCOMPARE(verdictOf(*state, title), int(QuizVerdict::Unjudged));
        QVERIFY(!state->chooseAnswer(TestProbe::wrongAnswer(*state)));
        QCOMPARE(state->correctAnswersCount(), 1);
    }

    void choicesAreACheckedListModel()
    {
        auto state = startedQuiz(QStringLiteral("/level02_03"));
        QVERIFY(state);
        QuizChoiceListModel *model = state->choices();
        QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // A second model that shows only some rows of the first, numbered from 0: its row 0 is row
        // 1 of the source and its row 1 is row 3.
        QuizChoiceRowModel secondRow;
        secondRow.setSourceModel(model);
        secondRow.setRows({1, 3});
        QAbstractItemModelTester rowTester(&secondRow, QAbstractItemModelTester::FailureReportingMode::QtTest);

        QCOMPARE(model->rowCount(), 8);
        // Views reach the roles by these names, and no compiler notices when one of them is
        // renamed.
        const QStringList roles = {"title", "hebrew", "spokenName", "verdict", "selected", "shortcut"};
        for (const QString &role : roles)
            QVERIFY2(model->roleNames().values().contains(role.toUtf8()), qPrintable(role));
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0);
            QCOMPARE(index.data(QuizChoiceListModel::TitleRole).toString(), state->choiceTitles().at(row));
            // Shortcuts count from 1, rows from 0.
            QCOMPARE(index.data(QuizChoiceListModel::ShortcutRole).toInt(), row + 1);
            QCOMPARE(index.data(QuizChoiceListModel::VerdictRole).toInt(), int(QuizVerdict::Unjudged));
        }
        QCOMPARE(secondRow.rowCount(), 2);
        QCOMPARE(secondRow.index(1, 0).data(QuizChoiceListModel::TitleRole).toString(), state->choiceTitles().at(3));

        // A few units through, with the testers watching every change.
        const ExamUnitPtr first = state->examUnit();
        // One wrong and one right answer, so both ways of marking chips pass under the testers,
        // each followed by a new set of titles.
        QVERIFY(answerAndGoOn(*state, false));
        QVERIFY(state->examUnit() != first);
        QCOMPARE(model->index(0, 0).data(QuizChoiceListModel::TitleRole).toString(), state->choiceTitles().at(0));
        QVERIFY(answerAndGoOn(*state, true));
        // The filtered model must follow when the source exchanges its titles: its first row still
        // shows the second chip.
        QCOMPARE(secondRow.index(0, 0).data(QuizChoiceListModel::TitleRole).toString(), state->choiceTitles().at(1));
    }

    void choosingChangesOnlyTheMarkedChips_data()
    {
        QTest::addColumn<bool>("right");
        QTest::newRow("wrong: chosen and right chip") << false;
        QTest::newRow("right: the chosen chip") << true;
    }
    void choosingChangesOnlyTheMarkedChips()
    {
        QFETCH(bool, right);
        auto state = startedQuiz(QStringLiteral("/level01_02"));
        QVERIFY(state);
        const QString chosen = right ? TestProbe::rightAnswer(*state) : TestProbe::wrongAnswer(*state);
        const int chosenRow = rowOf(*state, chosen);
        const int rightRow = rowOf(*state, TestProbe::rightAnswer(*state));
        // The expected rows: one for a right answer, and two for a wrong one, where the right chip
        // is marked as well.
        QList<int> marked = {chosenRow};
        if (!right)
            marked << rightRow;
        std::sort(marked.begin(), marked.end());

        // Attached after the first unit is shown, so the reset that filled the list is not
        // counted.
        ChangeLog log(state->choices());
        QVERIFY(state->chooseAnswer(chosen));
        QCOMPARE(log.resets, 0);
        // Exactly these rows and each just once, since the log keeps repeats.
        QCOMPARE(log.rows(), marked);
        for (const auto &[row, roles] : log.changes) {
            QVERIFY(roles.contains(QuizChoiceListModel::VerdictRole));
            // Only the chosen chip changes its selection.
            QCOMPARE(roles.contains(QuizChoiceListModel::SelectedRole), row == chosenRow);
            // A tap must not touch the titles; a change there would make views lay out the texts
            // again.
            QVERIFY(!roles.contains(QuizChoiceListModel::TitleRole));
        }
        // The pulse of the right chip is drawn from pulseColor, not from the model.
        QSignalSpy pulse(state.get(), &State::pulseColorChanged);
        // Waits for several steps of the pulse and then looks at the log again. If the pulse went
        // through the model, the right chip's row would have been added with every step.
        QTRY_VERIFY(pulse.size() > 3);
        QCOMPARE(log.rows(), marked);

        // "Weiter" clears the same chips while the next unit is on its way.
        log.changes.clear();
        state->pressWeiter();
        // Read directly after the call, before the event loop runs, so the clearing happens at
        // once. The log was emptied above and holds these changes alone.
        QCOMPARE(log.rows(), marked);
        // The new titles then arrive as one reset of the list.
        QTRY_COMPARE(log.resets, 1);
    }

    void weiterIsEnabledOnlyAfterAChoice()
    {
        auto state = startedQuiz(QStringLiteral("/level01_01"));
        QVERIFY(state);
        const ExamUnitPtr first = state->examUnit();
        state->pressWeiter(); // disabled: nothing happens
        QCOMPARE(state->unitNumber(), 1);
        // Starting the page is not starting the quiz: quizStarted() turns true with the first
        // accepted "Weiter".
        QVERIFY(!state->quizStarted());

        // Whether this answer is right does not matter; any choice enables the button.
        QVERIFY(state->chooseAnswerAt(0));
        state->pressWeiter();
        QVERIFY(state->quizStarted());
        QVERIFY(!state->weiterBtnEnable());
        QVERIFY(!state->hasSelected());
        QCOMPARE(state->selectedAnswer(), QString());
        // The number moves on at once although the next unit has not arrived. Until it does, the
        // number and the unit on display do not match, which awaitingUnit() tells.
        QCOMPARE(state->unitNumber(), 2);
        // Until the next unit arrives, the old one takes no second answer.
        QVERIFY(state->awaitingUnit());
        QVERIFY(!state->chooseAnswerAt(0));
        QTRY_VERIFY(state->examUnit() != first);
        QVERIFY(!state->awaitingUnit());
        // The unit shown is the second of the game, so the step neither skips nor repeats one.
        QCOMPARE(state->examUnit(), state->game()->examList().at(1));
        QVERIFY(!state->weiterBtnEnable());
        QVERIFY(state->progressText().endsWith(QStringLiteral("G: 2 / 48")));
    }

    // What a screen reader says of a question and of an answer: the
    // progress in words, and the right answer in the form its chip is said
    // (a letter asked by name is described, never named).
    void aReaderHearsTheQuestionAndTheVerdict_data()
    {
        // The routes cover different forms of task and answer, because the spoken text depends on
        // both.
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("right");
        QTest::newRow("letter to Latin, wrong") << "/level01_01" << false;
        QTest::newRow("name to letter, wrong") << "/level02_06" << false;
        QTest::newRow("letter to number, right") << "/level01_02" << true;
    }

    void aReaderHearsTheQuestionAndTheVerdict()
    {
        QFETCH(QString, route);
        QFETCH(bool, right);
        auto state = startedQuiz(route);
        QVERIFY(state);
        QCOMPARE(state->spokenProgress(), QStringLiteral("Oktave 1 von 3, Durchgang 1 von 2, Frage 1 von 48"));
        // Task and choices are put into words together; the spoken choices keep the order of the
        // titles, so an index into one fits the other.
        const auto said = HebrewSpokenNames::spokenQuestion(state->task(), state->choiceTitles());
        QVERIFY2(state->spokenQuestion().startsWith(QStringLiteral("Frage 1 von 48. Aufgabe: ") + said.task),
            qPrintable(state->spokenQuestion()));
        // Empty until an answer is given, so nothing about the solution is spoken early.
        QCOMPARE(state->spokenVerdict(), QString());

        const QString rightTitle = TestProbe::rightAnswer(*state);
        QVERIFY(state->chooseAnswer(right ? rightTitle : TestProbe::wrongAnswer(*state)));
        // The right answer in its spoken form, found through its place among the titles.
        const QString rightSaid = said.choices.at(state->choiceTitles().indexOf(rightTitle));
        QCOMPARE(state->spokenVerdict(),
            right ? QStringLiteral("Richtig.") : QStringLiteral("Falsch – richtig ist ") + rightSaid + QLatin1Char('.'));
        // The range is the Unicode block for Hebrew. The spoken form must be fully put into words,
        // with no Hebrew character left for the voice to deal with.
        QVERIFY(!rightSaid.contains(QRegularExpression(QStringLiteral("[\\x{0590}-\\x{05FF}]"))));

        const QString first = state->spokenQuestion();
        state->pressWeiter();
        QCOMPARE(state->spokenQuestion(), first); // still on screen until the next arrives
        QTRY_VERIFY(state->spokenQuestion().startsWith(QStringLiteral("Frage 2 von 48.")));
        QVERIFY(state->spokenProgress().endsWith(QStringLiteral("Frage 2 von 48")));
        // The verdict belongs to the old question and must be gone when the new one is read out.
        QCOMPARE(state->spokenVerdict(), QString());
    }

    void wholeQuizEndsWithTheResult()
    {
        LogCapture log;
        auto state = startedQuiz(QStringLiteral("/level02_01"));
        QVERIFY(state);
        // Units 1 and 2 are answered wrong, 3 to 48 right, which gives the 46 checked below. The
        // unit's number is the message, so a failure says where the run stopped.
        for (int unit = 1; unit <= 48; ++unit)
            QVERIFY2(answerAndGoOn(*state, unit > 2), qPrintable(QString::number(unit)));
        QVERIFY(state->quizFinished());
        QCOMPARE(state->view(), State::View::Result);
        QCOMPARE(state->correctAnswersCount(), 46);
        QCOMPARE(state->resultText(), QStringLiteral("Richtige Antworten:\n46 von 48"));
        // 46 lies between 45 and 47, hence this picture.
        QCOMPARE(
            state->feedbackPicture(), QUrl(QStringLiteral("qrc:/assets/pics/feedback/oktavenquiz/Feedback45-47.png")));
        QVERIFY(log.contains(QStringLiteral("Richtige Antworten:\n46 von 48")));
        // Nothing was requested beyond the last unit.
        QCOMPARE(ExamUnitRepo::instance().listIndex(), 48);
        QCOMPARE(ExamUnitRepo::instance().listIndexOld(), 47);
    }

    // The repository is shared and outlives each page, so after a closed quiz it still holds that
    // quiz's last unit. A new page must wait for its own first one.
    void aNewQuizIgnoresTheLastUnitOfAnEarlierOne()
    {
        auto earlier = startedQuiz(QStringLiteral("/level01_04"));
        QVERIFY(earlier);
        // One step further, so the unit left behind differs from the first unit of a quiz.
        QVERIFY(answerAndGoOn(*earlier, true));
        const ExamUnitPtr lastShown = earlier->examUnit();
        earlier.reset();

        State state;
        QList<ExamUnitPtr> shown;
        // Connected before start() and recording every change, so even a unit shown for a moment
        // would be caught; looking at the final one would miss it.
        connect(&state, &State::unitChanged, [&] { shown << state.examUnit(); });
        state.setGameModel(quizModel(QStringLiteral("/level01_04")));
        state.start();
        QTRY_COMPARE(state.view(), State::View::Unit);
        // Exactly one change, and it shows the first unit of the new game.
        QCOMPARE(shown, QList<ExamUnitPtr> {state.game()->examList().first()});
        QVERIFY(!shown.contains(lastShown));
    }

    void failedGenerationShowsAMessageAndLogsTheCause()
    {
        LogCapture log;
        State state;
        // The first key names no column, so the generation throws in the column mapping. The
        // learner sees a general message, while the log keeps the exact cause.
        state.setGameModel(GameModel({QStringLiteral("farbe")}, {QStringLiteral("hebr_buchstabe")}));
        state.start();
        QTRY_COMPARE(state.view(), State::View::Failed);
        QVERIFY(state.loadFailed());
        QVERIFY(!state.gameLoaded());
        QVERIFY(state.failureText().startsWith(QStringLiteral("Das Quiz konnte nicht geladen werden")));
        QVERIFY(log.contains(QStringLiteral("getAlephbetDBColObj - wrong case detected!")));
        // With no unit there is nothing to choose from, and the call must refuse instead of
        // reaching for a missing one.
        QVERIFY(!state.chooseAnswerAt(0));
    }

    void aLateGameTouchesNothing()
    {
        // The slow opening holds the generation long enough for the page to be destroyed in the
        // middle of it.
        setContentDatabase(slowBuiltDatabase());
        LogCapture log;
        // Each request for a unit raises this number, so comparing it later shows whether the
        // closed page still asked for one.
        const int requestsBefore = int(ExamUnitProvider::of().lastRequestSerial());
        auto state = std::make_unique<State>();
        state->setGameModel(quizModel(QStringLiteral("/level01_01")));
        state->start();
        QCOMPARE(state->view(), State::View::Loading);
        // Destroys the state while its game is still being built; what resumes afterwards must not
        // use it.
        state.reset();
        // The generation itself is not cancelled. It runs to its end, and only then is it known
        // what it did without its page.
        QTRY_VERIFY(log.contains(QStringLiteral("Game Ready!")));
        QVERIFY(log.contains(QStringLiteral("Quiz closed before its game was ready")));
        QCOMPARE(int(ExamUnitProvider::of().lastRequestSerial()), requestsBefore);
        // Puts the normal database back for the tests that follow.
        useBuiltDatabase();
    }

    void desktopOnWindowsAndLinuxOnly_data()
    {
        QTest::addColumn<PlatformService::Os>("os");
        QTest::addColumn<bool>("desktop");
        QTest::newRow("Linux") << PlatformService::Os::Linux << true;
        QTest::newRow("Windows") << PlatformService::Os::Windows << true;
        // macOS does not count as desktop here and gets the layout of the phones.
        QTest::newRow("macOS") << PlatformService::Os::MacOS << false;
        QTest::newRow("Android") << PlatformService::Os::Android << false;
    }
    void desktopOnWindowsAndLinuxOnly()
    {
        QFETCH(PlatformService::Os, os);
        QFETCH(bool, desktop);
        PlatformScope platform;
        platform->setOs(os);
        // The state is created after the platform is set, so it sees the chosen system and not the
        // one the test runs on.
        QCOMPARE(State().isDesktop(), desktop);
    }

    void pageSizes()
    {
        const QuizPageSizes desktop = QuizLayout::pageSizes(true, 800);
        QCOMPARE(desktop.taskHebrewFont, 100.0);
        QCOMPARE(desktop.taskFont, 60.0);
        QCOMPARE(desktop.chipFont, 36.0);
        QCOMPARE(desktop.radius, 120.0);
        QCOMPARE(desktop.outline, 2.0);
        // The same extent of 800 gives the phone half the desktop's task fonts: 50 for 100 and 30
        // for 60.
        const QuizPageSizes mobile = QuizLayout::pageSizes(false, 800);
        QCOMPARE(mobile.taskHebrewFont, 50.0);
        QCOMPARE(mobile.taskFont, 30.0);
        QCOMPARE(mobile.chipHebrewFont, 30.0);
        QCOMPARE(mobile.progressFont, 14.0);

        // Chips wrap into rows that fit.
        const QStringList names = {"Aleph", "Beth", "Gimel", "Dalet", "He", "Waw", "Sajin", "Chet"};
        // The rows hold indexes into the names, not the names themselves, for a given width of
        // 300.
        const QVariantList rows = QuizLayout::chipRows(names, mobile, 300);
        QVERIFY(rows.size() > 1);
        QVariantList all;
        for (const QVariant &row : rows) {
            // Starts one gap below zero because each chip adds its width and a gap, while n chips
            // have only n - 1 gaps. Widths 50 and 60 with a gap of 8 give -8 + 58 + 68 = 118, the
            // same as 50 + 8 + 60.
            qreal width = -mobile.chipGap;
            for (const QVariant &index : row.toList()) {
                all << index;
                width += QuizLayout::chipWidth(names.at(index.toInt()), mobile) + mobile.chipGap;
            }
            QVERIFY(width <= 300);
        }
        // Read row after row, the indexes run on without a break, so wrapping neither reorders nor
        // loses a chip.
        QCOMPARE(all, (QVariantList {0, 1, 2, 3, 4, 5, 6, 7}));
        // With ample width everything stays in one row.
        QCOMPARE(QuizLayout::chipRows(names, mobile, 5000).size(), 1);
    }

    // On the desktop the orientation changes nothing. On a phone it changes both gaps, but the
    // picture keeps its width.
    void resultSizes_data()
    {
        QTest::addColumn<bool>("desktop");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<qreal>("topGap");
        QTest::addColumn<qreal>("gap");
        QTest::addColumn<qreal>("pictureWidth");
        QTest::newRow("desktop") << true << true << 80.0 << 20.0 << 604.8;
        QTest::newRow("desktop portrait") << true << false << 80.0 << 20.0 << 604.8;
        QTest::newRow("phone landscape") << false << true << 40.0 << 10.0 << 378.0;
        QTest::newRow("phone portrait") << false << false << 90.0 << 60.0 << 378.0;
    }
    void resultSizes()
    {
        QFETCH(bool, desktop);
        QFETCH(bool, landscape);
        QFETCH(qreal, topGap);
        QFETCH(qreal, gap);
        QFETCH(qreal, pictureWidth);
        const QuizResultSizes sizes = QuizLayout::resultSizes(desktop, 800, landscape);
        QCOMPARE(sizes.topGap, topGap);
        QCOMPARE(sizes.gap, gap);
        QCOMPARE(sizes.pictureWidth, pictureWidth);
        // Only the desktop stretches the picture, whatever the orientation.
        QCOMPARE(sizes.stretchPicture, desktop);
    }

    void sublevelMenuSizes()
    {
        // Above 750 only the width-bound margin keeps growing.
        const SublevelSizes tall = SublevelScreenLayout::sizes(true, 1000, 1500);
        // The arguments are height and then width. Heights of 1000 and 750 at the same width must
        // give the same fonts, as the height counts up to 750 only.
        const SublevelSizes capped = SublevelScreenLayout::sizes(true, 750, 1500);
        QCOMPARE(tall.headingFont, capped.headingFont);
        // 0.075 × 750 = 56.25; the uncapped height of 1000 would give 75.
        QCOMPARE(tall.buttonHeight, 0.075 * 750);
        QCOMPARE(tall.buttonFont, 0.0375 * 750);
        QCOMPARE(tall.buttonGap, 0.05 * 750);
        // The margin follows the width, which has no cap here: 0.3 × 1500 = 450.
        QCOMPARE(tall.buttonMargin, 0.3 * 1500);
        const SublevelSizes small = SublevelScreenLayout::sizes(true, 600, 1000);
        // Below the cap the real height counts: 0.075 × 600 = 45.
        QCOMPARE(small.headingFont, 0.075 * 600);

        // The same phone held both ways, with height and width exchanged.
        const SublevelSizes portrait = SublevelScreenLayout::sizes(false, 844, 390);
        const SublevelSizes landscape = SublevelScreenLayout::sizes(false, 390, 844);
        // The margin applies on both sides, so the doubled value is the width lost to it: 40
        // upright and 160 across.
        QCOMPARE(2 * portrait.buttonMargin, 40.0);
        QCOMPARE(2 * landscape.buttonMargin, 160.0);
        QCOMPARE(portrait.buttonHeight, 30.0);
        QCOMPARE(portrait.headingFont, 34.0);
        QCOMPARE(portrait.buttonGap, 0.0);
    }
};

// Creates a full application instead of the core one that QTEST_GUILESS_MAIN gives the other test
// programs, so running it needs a platform plugin for windows.
QTEST_MAIN(QuizTest)
#include "tst_quiz.moc"
