#pragma once

#include <QList>
#include <QString>

#include <functional>

class QObject;
class QQuickWindow;
class TrainingUnitChoicechipScreenState;

// One picture worth taking: a route, and what to do on it before the shot.
struct Scenario
{
    QString name;   // file name stem, e.g. "error" or "level01_02-wrong"
    QString route;  // pushed on top of "/" (empty: just "/")
    // Runs once the route is on screen; returns false when the state could
    // not be reached. `app` is the App item (its `stack` holds the pages).
    std::function<bool(QQuickWindow *window, QObject *app)> prepare;
    // Runs after the shot: undoes what prepare changed beyond the window.
    std::function<void()> finish = nullptr;
};

// Every scenario, sorted by name.
QList<Scenario> allScenarios();

// Each scenarios_*.cpp file adds its own list at start-up:
//   static const bool registered = registerScenarios({...});
bool registerScenarios(const QList<Scenario> &scenarios);

namespace ScreenshotSteps {
// Spins the event loop until the predicate holds or the time runs out.
bool waitFor(const std::function<bool()> &predicate, int timeoutMs = 5000);
// The first object below root with this objectName.
QObject *find(QObject *root, const QString &objectName);
// Clicks the centre of a visible item.
bool click(QQuickWindow *window, QObject *item);
// The page on top of the App's stack.
QObject *currentPage(QObject *app);
// The quiz state of the page on top, if it is a quiz page.
TrainingUnitChoicechipScreenState *quizOf(QObject *app);
// Waits until the quiz on top shows a unit with its chips.
bool unitShown(QObject *app);
} // namespace ScreenshotSteps
