// The training or exam choice, the exam while answering and at its end, the
// training by octaves, the card box and the options.
#include "cardboxsession.h"
#include "coursecatalogue.h"
#include "navigator.h"
#include "practiceroutes.h"
#include "progressservice.h"
#include "scenario.h"
#include "trainingortestselectionscreenstate.h"
#include "trainingunitchoicechipscreenstate.h"
#include "testprobe.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <iterator>

namespace {
using State = TrainingUnitChoicechipScreenState;
using Selection = TrainingOrTestSelectionScreenState;
using namespace ScreenshotSteps;

// Looks the selection state up by object name on the page now shown. The result is null when no
// page is up or the object has another type, so callers test it before use.
Selection *selectionOf(QObject *app)
{
    QObject *page = currentPage(app);
    return page ? qobject_cast<Selection *>(find(page, QStringLiteral("selectionState"))) : nullptr;
}

// Chooses on the selection page and presses "Start".
std::function<bool(QQuickWindow *, QObject *)> started(bool exam, bool answer, int wrongToEnd)
{
    // Everything is captured by value, because the function runs long after started() has
    // returned. A negative wrongToEnd stops at the first unit; zero or more plays the run to its
    // result.
    return [=](QQuickWindow *, QObject *app) {
        Selection *selection = selectionOf(app);
        if (!selection)
            return false;
        if (exam) {
            selection->chooseExam();
        } else {
            selection->chooseTraining();
            selection->chooseOctaves();
            selection->setBedeutungSelected(true);
        }
        selection->start();
        // The quiz is used below without a null test, so the steps have to end here when no unit
        // came up.
        if (!unitShown(app))
            return false;
        State *quiz = quizOf(app);
        // In this branch `answer` plays no part. With wrongToEnd 3, units 1 to 3 are answered
        // wrong and those from 4 on right; with 0, all are answered right.
        if (wrongToEnd >= 0) {
            // The unit count is read again on each pass, so a run that grows while it is played is
            // still followed to its end.
            for (int unit = 1; unit <= quiz->unitCount(); ++unit) {
                // After pressWeiter the next unit may still be awaited. Answering before it is
                // there would miss it, so a timeout here fails the scenario.
                if (!waitFor([&] { return quiz->view() == State::View::Unit && !quiz->awaitingUnit(); }))
                    return false;
                quiz->chooseAnswer(unit <= wrongToEnd ? TestProbe::wrongAnswer(*quiz) : TestProbe::rightAnswer(*quiz));
                quiz->pressWeiter();
            }
            return waitFor([&] { return quiz->view() == State::View::Result; });
        }
        // Without `answer` the unit stays untouched and the steps succeed. Otherwise a wrong
        // answer is given, and the quiz's own return value decides. There is no pressWeiter, so
        // the answered unit stays on show.
        return !answer || quiz->chooseAnswer(TestProbe::wrongAnswer(*quiz));
    };
}

// Runs a job on the store's thread and waits for it.
void onStore(std::function<void(ProgressStore &)> job)
{
    QFuture<void> done = ProgressService::instance().write(std::move(job));
    // The steps that follow start sessions or open pages that read the store, so the job has to be
    // done before this returns.
    waitFor([&] { return done.isFinished(); });
}

// An empty card box whose sessions ask `size` cards.
void freshCardBox(int size)
{
    // The size is copied into the job, which runs on another thread and must not depend on this
    // call's frame.
    onStore([size](ProgressStore &store) {
        // Today's new cards too: three sizes of one scenario run on one day.
        CardBoxSession::reset(store);
        store.setOption(ProgressStore::kCardBoxSessionSizeOption, QString::number(size));
    });
}

// True means that start() was called, not that a unit is up: a box with nothing due shows none.
// Callers wait for the view they expect.
bool startCardBox(QObject *app)
{
    Selection *selection = selectionOf(app);
    if (!selection)
        return false;
    selection->chooseTraining();
    selection->chooseSlipbox();
    selection->setWertSelected(true);
    selection->start();
    return true;
}

// A learner's week: answers, a puzzle, cards of which some are due, and
// more exams than one page holds, some with mistakes.
void learnerWithHistory()
{
    freshCardBox(ProgressStore::kDefaultCardBoxSessionSize);
    onStore([](ProgressStore &store) {
        // Clears what earlier scenarios recorded, so that the numbers below come out the same
        // whichever ran before.
        store.resetAll();
        // The code below reaches up to index 11 without a test, so the catalogue must hold at
        // least twelve letters.
        const QList<CourseCatalogue::Letter> letters = CourseCatalogue::letters();
        const QString hebr = CourseCatalogue::letterKey;
        for (int i = 0; i < 12; ++i) {
            const QString letter(letters.at(i).hebrew);
            // The letters at 0, 5 and 10 are answered wrong twice and right the third time; the
            // other nine are right three times. That makes 6 wrong answers out of 36.
            for (int n = 0; n < 3; ++n)
                store.recordAnswer({QStringLiteral("/level01_02"), letter, hebr, QStringLiteral("zahl"), QStringLiteral("1"),
                                    i % 5 != 0 || n == 2});
            // One answer per letter on the meaning, wrong for the indexes 0, 3, 6 and 9.
            store.recordAnswer({QStringLiteral("/level02_02"), letter, hebr, QStringLiteral("bedeutung"), QStringLiteral("x"),
                                i % 3 != 0});
            // The cards at 0, 4 and 8 are recorded as wrong and the other nine as right, which
            // spreads them over the box.
            store.recordCard({letter, hebr, QStringLiteral("zahl")}, i % 4 != 0);
        }
        store.recordPuzzle(QStringLiteral("ם"), 1);
        const ExamMistake mistake{QString(letters.at(0).hebrew), hebr, QStringLiteral("bedeutung"), QStringLiteral("Haus"),
                                  QStringLiteral("Rind")};
        // Here the letter is the answer to its value, so the last field repeats the letter of the
        // first, while the letter at 7 stands for a different one.
        const ExamMistake value{QString(letters.at(4).hebrew), QStringLiteral("zahl"), hebr, QString(letters.at(7).hebrew),
                                QString(letters.at(4).hebrew)};
        // The first field runs 25, 24, 23 and starts again, and the third rises from 95000 to
        // 118000. The eight exams with n divisible by 3 have an empty mistake list; the other
        // sixteen share the same two mistakes.
        for (int n = 0; n < 24; ++n)
            store.recordExam({25 - n % 3, 27, 95'000 + n * 1000, {}, n % 3 == 0 ? QList<ExamMistake>{} : QList<ExamMistake>{mistake, value}});
    });
}

// The initialiser does the work: the scenarios are registered during static initialisation,
// without a call from elsewhere. An entry holds a name, the route to start on and the steps, whose
// bool tells whether the wanted state was reached.
const bool registered = registerScenarios({
    // The Lernstand's top: today's cards, the next step, the grid.
    {QStringLiteral("lernstand-today"), QStringLiteral("/levelmenu"),
        [](QQuickWindow *, QObject *app) {
            // The history has to be stored before the page is pushed, so that the page finds it
            // when it loads.
            learnerWithHistory();
            Navigator::instance().pushPage(QStringLiteral("ProgressPage"));
            // The page is asked for anew on each try, since the push may not have finished. The
            // item alone is not enough: its text must already name the next step.
            return waitFor([&] {
                QObject *page = currentPage(app);
                QObject *next = page ? find(page, QStringLiteral("nextStep")) : nullptr;
                return next && next->property("text").toString().startsWith(QStringLiteral("Nächster"));
            });
        }},
    // The Lernstand's end: the exams with their mistakes, one page loaded.
    {QStringLiteral("lernstand-exams"), QStringLiteral("/levelmenu"),
        [](QQuickWindow *, QObject *app) {
            learnerWithHistory();
            Navigator::instance().pushPage(QStringLiteral("ProgressPage"));
            // Declared outside the wait because the scrolling below needs the page that the last
            // try found.
            QObject *page = nullptr;
            const bool shown = waitFor([&] {
                page = currentPage(app);
                QObject *more = page ? find(page, QStringLiteral("moreExams")) : nullptr;
                // This button shows that there are further exams to load, which the 24 recorded
                // ones provide for.
                return more && more->property("visible").toBool();
            });
            // After a failed wait the page may be null. The scrolling is then skipped, and `shown`
            // still reports the failure.
            if (QObject *list = page ? find(page, QStringLiteral("progressList")) : nullptr) {
                // The furthest scroll position is the content height less the view height: 2400 of
                // content in a view of 800 gives 1600. Content shorter than the view gives a
                // negative number, which the next line raises to 0.
                const qreal bottom = list->property("contentHeight").toReal() - list->property("height").toReal();
                list->setProperty("contentY", std::max<qreal>(0, bottom));
            }
            return shown;
        }},
    // The training by octaves over both directions of the meaning: not 48
    // questions, so its feedback is words of its own count.
    {QStringLiteral("octaves-result"), QStringLiteral("/levelmenu"), started(false, false, 3)},
    // A fresh card box: the first new card shown with its answer, and the
    // question that asks it one unit later.
    {QStringLiteral("cardbox-new-card"), QStringLiteral("/levelmenu"),
        [](QQuickWindow *, QObject *app) {
            freshCardBox(5);
            // A missing selection state ends this at once, without waiting for a unit that cannot
            // come.
            return startCardBox(app) && unitShown(app);
        }},
    {QStringLiteral("cardbox-new-card-asked"), QStringLiteral("/levelmenu"),
        [](QQuickWindow *, QObject *app) {
            freshCardBox(5);
            if (!startCardBox(app) || !unitShown(app))
                return false;
            State *quiz = quizOf(app);
            // Units 1 and 2 are answered right and passed; the third is only waited for.
            for (int unit = 1; unit <= 3; ++unit) {
                if (!waitFor([&] { return quiz->view() == State::View::Unit && !quiz->awaitingUnit(); }))
                    return false;
                // Returning before an answer is chosen keeps the question open in the picture.
                if (unit == 3)
                    return true;
                quiz->chooseAnswer(TestProbe::rightAnswer(*quiz));
                quiz->pressWeiter();
            }
            return false;
        }},
    // Five cards, the second and fourth answered wrong.
    {QStringLiteral("cardbox-end"), QStringLiteral("/levelmenu"),
        [](QQuickWindow *, QObject *app) {
            freshCardBox(5);
            if (!startCardBox(app) || !unitShown(app))
                return false;
            State *quiz = quizOf(app);
            for (int unit = 1; unit <= quiz->unitCount(); ++unit) {
                if (!waitFor([&] { return quiz->view() == State::View::Unit && !quiz->awaitingUnit(); }))
                    return false;
                // The unit's number decides, not the card's: 2, 4 and any later even unit are
                // answered wrong, for as many units as the run has.
                quiz->chooseAnswer(unit % 2 == 0 ? TestProbe::wrongAnswer(*quiz) : TestProbe::rightAnswer(*quiz));
                quiz->pressWeiter();
            }
            // The result view may be up before the text about the next due cards is filled, so
            // both are awaited. The run is asked for only once the view is Result.
            return waitFor([&] { return quiz->view() == State::View::Result && !quiz->run()->nextDueText().isEmpty(); });
        }},
    // Every card of the values answered right today: nothing is due.
    {QStringLiteral("cardbox-nothing-due"), QStringLiteral("/levelmenu"),
        [](QQuickWindow *, QObject *app) {
            freshCardBox(20);
            // The extra aspects are read inside the job because that needs the store, which is
            // handed to jobs on its own thread.
            onStore([](ProgressStore &store) {
                // Every card of the box answered: the value's and those of the extra aspects.
                const QStringList keys = QStringList {QStringLiteral("zahl")} + CardBoxSession::extraAspects(store);
                // A card is a letter with a direction, so each key gives two cards per letter:
                // from the key to the letter and back. With one extra aspect that is four cards
                // per letter. A direction left out here would leave new cards to ask, and the
                // NothingDue view would not come.
                for (const CourseCatalogue::Letter &letter : CourseCatalogue::letters()) {
                    for (const QString &key : keys) {
                        store.recordCard({QString(letter.hebrew), key, CourseCatalogue::letterKey}, true);
                        store.recordCard({QString(letter.hebrew), CourseCatalogue::letterKey, key}, true);
                    }
                }
            });
            if (!startCardBox(app))
                return false;
            // unitShown cannot be used, as no unit is expected. The quiz may therefore still be
            // missing and is fetched and tested on each try.
            const bool shown = waitFor([&] {
                State *quiz = quizOf(app);
                return quiz && quiz->view() == State::View::NothingDue;
            });
            // The outcome is kept in `shown` first, so that the emptied box and the default size
            // are put back after a failure too.
            freshCardBox(ProgressStore::kDefaultCardBoxSessionSize);
            return shown;
        }},
    // The Lernstand page scrolled to its card box chart.
    {QStringLiteral("lernstand-boxes"), QStringLiteral("/lernstand"),
        [](QQuickWindow *, QObject *app) {
            freshCardBox(ProgressStore::kDefaultCardBoxSessionSize);
            onStore([](ProgressStore &store) {
                const QList<CourseCatalogue::Letter> letters = CourseCatalogue::letters();
                // How often each letter's card is answered right in a row; 0: wrong once.
                const int rights[] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 4, 0, 0, 0, 0};
                // Counts and letters are paired by index, and the shorter list ends the loop. Ten
                // letters are right once, five twice, three three times, one four times and four
                // wrong once. The ten are the number awaited in box2 below, so both have to change
                // together.
                for (int i = 0; i < int(std::size(rights)) && i < letters.size(); ++i) {
                    const CardKey key{QString(letters.at(i).hebrew), CourseCatalogue::letterKey, QStringLiteral("zahl")};
                    // A count of 0 records one wrong answer, and the inner loop then adds nothing.
                    if (rights[i] == 0)
                        store.recordCard(key, false);
                    for (int n = 0; n < rights[i]; ++n)
                        store.recordCard(key, true);
                }
            });
            // The scenario starts on this page, so it is already open while the cards are written.
            // The wait lasts until it shows the new numbers.
            QObject *page = currentPage(app);
            const bool shown = waitFor([&] {
                QObject *box = find(page, QStringLiteral("box2"));
                return box && box->property("cards").toInt() == 10;
            });
            // The box chart in the lower half, the 30 days' chart above it,
            // whatever the exams below take.
            QObject *list = find(page, QStringLiteral("progressList"));
            auto *box = qobject_cast<QQuickItem *>(find(page, QStringLiteral("box1")));
            // The list's inner item, which moves when the list scrolls. Positions measured in it
            // do not depend on how far the list is scrolled now.
            auto *content = list ? list->property("contentItem").value<QQuickItem *>() : nullptr;
            if (list && box && content) {
                const qreal height = list->property("height").toReal();
                const qreal bottom = list->property("contentHeight").toReal() - height;
                // Puts the top of the box six tenths down the view. With the box at 1500 in the
                // content and a view of 1000, contentY becomes 900 and the box appears at 600.
                const qreal at = box->mapToItem(content, QPointF(0, 0)).y() - 0.6 * height;
                // std::clamp needs an upper bound that is not below the lower one. The inner
                // maximum sees to that when the content is shorter than the view.
                list->setProperty("contentY", std::clamp<qreal>(at, 0, std::max<qreal>(0, bottom)));
            }
            return shown;
        }},
    {QStringLiteral("options"), QStringLiteral("/levelmenu"),
        [](QQuickWindow *window, QObject *app) {
            QObject *page = currentPage(app);
            if (!click(window, find(page, QStringLiteral("optionsButton"))))
                return false;
            // The page name alone would be met while the page still slides in, so the stack must
            // have stopped being busy as well.
            return waitFor([&] {
                QObject *options = currentPage(app);
                auto *stack = app->property("stack").value<QObject *>();
                return options && options->objectName() == QStringLiteral("optionsScreen") && stack
                    && !stack->property("busy").toBool();
            });
        }},
    // The card box's reset asks first.
    {QStringLiteral("options-reset-dialog"), QStringLiteral("/levelmenu"),
        [](QQuickWindow *window, QObject *app) {
            if (!click(window, find(currentPage(app), QStringLiteral("optionsButton"))))
                return false;
            // Kept outside the wait because the button and the dialog are both searched on this
            // page afterwards.
            QObject *options = nullptr;
            const bool shown = waitFor([&] {
                options = currentPage(app);
                auto *stack = app->property("stack").value<QObject *>();
                return options && options->objectName() == QStringLiteral("optionsScreen") && stack
                    && !stack->property("busy").toBool();
            });
            // The three steps depend on each other, and the first that fails ends the chain. The
            // button is pressed only after the transition, when it has reached its place.
            return shown && click(window, find(options, QStringLiteral("resetCardBoxButton")))
                && waitFor([&] {
                       QObject *dialog = find(options, QStringLiteral("resetCardBoxDialog"));
                       // A Qt Quick popup reports `opened` once its enter transition is over, so a
                       // half-faded dialog does not count.
                       return dialog && dialog->property("opened").toBool();
                   });
        }},
    // The Lernstand's reset asks first.
    {QStringLiteral("lernstand-reset-dialog"), QStringLiteral("/lernstand"),
        [](QQuickWindow *window, QObject *app) {
            QObject *page = currentPage(app);
            return click(window, find(page, QStringLiteral("resetButton"))) && waitFor([&] {
                QObject *dialog = find(page, QStringLiteral("resetDialog"));
                return dialog && dialog->property("opened").toBool();
            });
        }},
    {QStringLiteral("levelmenu-training"), QStringLiteral("/levelmenu"),
        [](QQuickWindow *, QObject *app) {
            // The choices are set on the state object, without the mouse. start() is not called,
            // so the selection page stays up with the choices made.
            Selection *selection = selectionOf(app);
            if (!selection)
                return false;
            selection->chooseTraining();
            selection->chooseOctaves();
            selection->setWertSelected(true);
            return true;
        }},
    {QStringLiteral("exam-answered"), QStringLiteral("/levelmenu"), started(true, true, -1)},
    // Leaving an exam under way asks first.
    {QStringLiteral("exam-leave-dialog"), QStringLiteral("/levelmenu"),
        [](QQuickWindow *window, QObject *app) {
            // Builds the steps of an exam with its first unit answered wrong and runs them at
            // once, so there is an exam under way to leave.
            if (!started(true, true, -1)(window, app))
                return false;
            // The back button only takes a press once the page has slid in.
            auto *stack = app->property("stack").value<QObject *>();
            if (!stack || !waitFor([&] { return !stack->property("busy").toBool(); }))
                return false;
            // Fetched after the exam has started, since the current page is no longer the
            // selection page. The dialog is searched on this same page.
            QObject *page = currentPage(app);
            return click(window, find(page, QStringLiteral("backButton"))) && waitFor([&] {
                QObject *dialog = find(page, QStringLiteral("leaveExamDialog"));
                return dialog && dialog->property("opened").toBool();
            });
        }},
    // "Heute üben": two cards due, a few letters answered wrong before.
    {QStringLiteral("today-unit"), QString(),
        [](QQuickWindow *, QObject *app) {
            freshCardBox(ProgressStore::kDefaultCardBoxSessionSize);
            onStore([](ProgressStore &store) {
                // The two answers go in opposite directions: here the letter is asked and its
                // symbol chosen wrongly, below the meaning is asked and a wrong letter chosen.
                store.recordAnswer({QString(), QStringLiteral("ס"), CourseCatalogue::letterKey,
                    QStringLiteral("symbolik_rot"), QStringLiteral("Waage"), false});
                store.recordAnswer({QString(), QStringLiteral("ט"), QStringLiteral("bedeutung"),
                    CourseCatalogue::letterKey, QStringLiteral("מ"), false});
            });
            // The PracticeRoutes object lives for this statement alone; the unit it starts is then
            // awaited through the application.
            PracticeRoutes().startToday();
            return unitShown(app);
        }},
    // Its end: some answered wrong, asked again and then right.
    {QStringLiteral("today-end"), QString(),
        [](QQuickWindow *, QObject *app) {
            freshCardBox(6);
            PracticeRoutes().startToday();
            if (!unitShown(app))
                return false;
            State *quiz = quizOf(app);
            for (int unit = 1; unit <= quiz->unitCount(); ++unit) {
                if (!waitFor([&] { return quiz->view() == State::View::Unit && !quiz->awaitingUnit(); }))
                    return false;
                // Only units 2 and 4 are answered wrong. A question that comes back after unit 4
                // is therefore answered right, and the run can end.
                quiz->chooseAnswer(unit == 2 || unit == 4 ? TestProbe::wrongAnswer(*quiz) : TestProbe::rightAnswer(*quiz));
                quiz->pressWeiter();
            }
            const bool shown = waitFor([&] { return quiz->view() == State::View::Result && !quiz->run()->nextDueText().isEmpty(); });
            // Puts the default session size back whether or not the end was reached; the scenario
            // ran with 6.
            freshCardBox(ProgressStore::kDefaultCardBoxSessionSize);
            return shown;
        }},
    // A cell of the Lernstand practised.
    {QStringLiteral("cell-practice"), QStringLiteral("/lernstand"),
        [](QQuickWindow *, QObject *app) {
            // Starts the practice of one letter and one aspect directly, so the steps do not
            // depend on where the grid draws that cell.
            PracticeRoutes().startCell(QStringLiteral("ט"), QStringLiteral("symbolik_blau"));
            return unitShown(app);
        }},
    {QStringLiteral("exam-result"), QStringLiteral("/levelmenu"), started(true, false, 4)},
    {QStringLiteral("octaves-bedeutung-wrong"), QStringLiteral("/levelmenu"), started(false, true, -1)},
});
} // namespace
