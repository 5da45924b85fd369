// Moments in the middle of a movement, to see that every renderer draws
// them alike: a card in flight, the strip dragged along, the pulse of a
// wrong answer, a chip dragged over the puzzle.
#include "puzzlestate.h"
#include "scenario.h"
#include "trainingunitchoicechipscreenstate.h"
#include "testprobe.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {
using namespace ScreenshotSteps;

// Gives the middle of an item in scene coordinates, which are what the mouse functions of QTest
// expect for a window. The item must not be null.
QPoint centreOf(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// Presses at `from` and moves towards `to` in steps, leaving the button down.
void dragTo(QQuickWindow *window, QPoint from, QPoint to)
{
    // The pointer is brought to the start first, so that the press does not also have to count as
    // its entry into the window.
    QTest::mouseMove(window, from);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
    constexpr int kSteps = 12;
    // Several small moves, as Qt takes a pressed pointer for a drag only after it has travelled
    // some distance.
    for (int step = 1; step <= kSteps; ++step) {
        // Each point is computed from the start, so rounding does not add up and the last one is
        // exactly `to`. From x 100 to 340 the moves go to 120, 140 and so on. The delay of 16 ms
        // each makes about 192 ms in all.
        QTest::mouseMove(window, from + (to - from) * step / kSteps, 16);
    }
}

// Waits for the page with this object name. A page that is not there yet counts as not matching.
bool pageIs(QObject *app, const char *name)
{
    return waitFor([&] {
        QObject *page = currentPage(app);
        return page && page->objectName() == QLatin1String(name);
    });
}

// The steps return while something still moves or is held, so the waits and delays in them decide
// what the picture shows.
const bool registered = registerScenarios({
    {QStringLiteral("motion-card-flight"), QString(),
        [](QQuickWindow *window, QObject *app) {
            if (!pageIs(app, "welcomeScreen"))
                return false;
            auto *card = qobject_cast<QQuickItem *>(find(currentPage(app), QStringLiteral("location-card-image-3-Gimel.jpg")));
            if (!card || !click(window, card))
                return false;
            return true; // shot three quarters into the flight
        }},
    {QStringLiteral("motion-strip-drag"), QString(),
        [](QQuickWindow *window, QObject *app) {
            if (!pageIs(app, "welcomeScreen"))
                return false;
            auto *strip = qobject_cast<QQuickItem *>(find(currentPage(app), QStringLiteral("cardStrip")));
            if (!strip)
                return false;
            const QPoint centre = centreOf(strip);
            // Held down mid-way: the strip follows the pointer.
            dragTo(window, centre + QPoint(int(strip->width() / 3), 0), centre - QPoint(int(strip->width() / 3), 0));
            // Dragging to the left raises contentX from 0, so this tells whether the strip really
            // followed.
            return strip->property("contentX").toReal() > 0;
        }},
    {QStringLiteral("motion-pulse"), QStringLiteral("/level02_03"),
        [](QQuickWindow *, QObject *app) {
            using State = TrainingUnitChoicechipScreenState;
            // Set by the wait below, which looks the quiz up anew on each try because the page may
            // still be changing.
            State *quiz = nullptr;
            waitFor([&] {
                QObject *page = currentPage(app);
                quiz = page ? page->property("quiz").value<State *>() : nullptr;
                return quiz && quiz->view() == State::View::Unit && !quiz->awaitingUnit();
            });
            if (!quiz)
                return false;
            QString wrong;
            // There is no break, so the last title that is not the right answer is taken.
            for (const QString &title : quiz->choiceTitles())
                if (title != TestProbe::rightAnswer(*quiz))
                    wrong = title;
            if (!quiz->chooseAnswer(wrong))
                return false;
            QTest::qWait(250); // the pulse half-way
            return true;
        }},
    {QStringLiteral("motion-puzzle-drag"), QStringLiteral("/level04"),
        [](QQuickWindow *window, QObject *app) {
            auto *grid = qobject_cast<QQuickItem *>(find(currentPage(app), QStringLiteral("letterGrid")));
            // first() must not be called on an empty list, so the grid has to hold a cell before
            // one is clicked.
            if (!grid || grid->childItems().isEmpty() || !click(window, grid->childItems().first()))
                return false;
            PuzzleState *state = nullptr;
            waitFor([&] {
                QObject *page = currentPage(app);
                state = page ? page->findChild<PuzzleState *>() : nullptr;
                return state && state->isLoaded();
            });
            // The positions of chip and field are measured right after this. During the slide they
            // would still be shifted, and the drag would miss.
            QTest::qWait(450); // page transition
            auto *chip = qobject_cast<QQuickItem *>(find(currentPage(app), QStringLiteral("choiceChip")));
            auto *target = qobject_cast<QQuickItem *>(find(currentPage(app), QStringLiteral("dropBlock")));
            // centreOf uses the items without a test, so they are checked here.
            if (!state || !chip || !target)
                return false;
            // Held over the field, not yet dropped.
            dragTo(window, centreOf(chip), centreOf(target));
            return true;
        }},
});

} // namespace
