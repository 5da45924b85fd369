// The letter grid and the puzzle screen: half solved with a wrong chip, and solved.
#include "puzzlestate.h"
#include "scenario.h"
#include "testprobe.h"

#include <QQuickItem>
#include <QQuickWindow>

using namespace ScreenshotSteps;

namespace {

// Taps a letter on the grid and waits until its puzzle is built.
PuzzleState *openPuzzle(QQuickWindow *window, QObject *app, int cell)
{
    // The cell is an index into the grid's child items. A grid with too few of them gives null
    // rather than a read past the end.
    auto *grid = qobject_cast<QQuickItem *>(find(currentPage(app), QStringLiteral("letterGrid")));
    if (!grid || grid->childItems().size() <= cell || !click(window, grid->childItems().at(cell)))
        return nullptr;
    PuzzleState *state = nullptr;
    // The page changes after the click, so the state is searched anew on each try, by its type and
    // not by name.
    waitFor([&] {
        QObject *page = currentPage(app);
        state = page ? page->findChild<PuzzleState *>() : nullptr;
        return state && state->isLoaded();
    });
    // The wait may have run out with a state found but not loaded, so both are tested again.
    return state && state->isLoaded() ? state : nullptr;
}

// Takes the first choice that differs from the right value of the current aspect, or an empty
// string when there is none.
QString wrongValue(PuzzleState *state)
{
    for (const PuzzleDraggableModel &draggable : state->choices()->draggables()) {
        if (draggable.value() != TestProbe::rightValue(*state))
            return draggable.value();
    }
    return {};
}

// Places the right value of the current aspect and steps on.
bool solveCurrent(PuzzleState *state)
{
    const auto aspect = state->currentAspect();
    // False when no aspect is left or the target refuses the value. The aspect is read only after
    // the test for its presence.
    if (!aspect || !state->dragTargets()->checkOnAccept(PuzzleDraggableModel(TestProbe::rightValue(*state), *aspect)))
        return false;
    // Steps on only after the value was accepted; otherwise the aspect would be passed over
    // unsolved.
    state->nextAspect();
    return true;
}

const bool registered = registerScenarios({
    {QStringLiteral("level04-grid"), QStringLiteral("/level04"), nullptr},
    {QStringLiteral("level04-puzzle-wrong"), QStringLiteral("/level04"),
        [](QQuickWindow *window, QObject *app) {
            PuzzleState *state = openPuzzle(window, app, 0);
            // Two aspects are solved first, so the wrong chip goes to the third.
            if (!state || !solveCurrent(state) || !solveCurrent(state))
                return false;
            const auto aspect = state->currentAspect();
            // nextAspect is not called afterwards, so the puzzle stays on the aspect with the
            // wrong chip.
            const bool placed = state->dragTargets()->checkOnAccept(PuzzleDraggableModel(wrongValue(state), *aspect));
            // The condition is never met, so this is simply a pause of 600 ms in which the screen
            // can settle.
            waitFor([] { return false; }, 600);
            return placed;
        }},
    {QStringLiteral("level04-puzzle-bravo"), QStringLiteral("/level04"),
        [](QQuickWindow *window, QObject *app) {
            PuzzleState *state = openPuzzle(window, app, 1);
            // Without a state the loop is skipped and the last line returns false. A refused value
            // leaves the steps at once, which keeps the loop from running for ever.
            while (state && !state->puzzleSolved())
                if (!solveCurrent(state))
                    return false;
            waitFor([] { return false; }, 600);
            return state != nullptr;
        }},
});

} // namespace
