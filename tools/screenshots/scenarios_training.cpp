// The training menus and the quiz in its states: unanswered, answered right,
// answered wrong, and the result with each of its four pictures.
#include "scenario.h"
#include "trainingunitchoicechipscreenstate.h"
#include "testprobe.h"

#include <QQuickWindow>
#include <QTest>

namespace {
using State = TrainingUnitChoicechipScreenState;
using namespace ScreenshotSteps;

// Answers through the state, so every size gets the same verdicts.
bool answered(QObject *app, bool right)
{
    // This has to succeed first, because the right or wrong answer is picked from what the quiz
    // holds at that moment.
    if (!unitShown(app))
        return false;
    State *quiz = quizOf(app);
    // A refused choice ends the step with false at once, so the wait below only runs for an answer
    // that was taken.
    if (!quiz->chooseAnswer(right ? TestProbe::rightAnswer(*quiz) : TestProbe::wrongAnswer(*quiz)))
        return false;
    // The pulse near its green end.
    QTest::qWait(right ? 100 : 900);
    return true;
}

// Plays the whole quiz with this many wrong answers.
std::function<bool(QQuickWindow *, QObject *)> resultWith(int wrong)
{
    // The count is captured by value because the returned function runs after resultWith has
    // ended.
    return [wrong](QQuickWindow *, QObject *app) {
        if (!unitShown(app))
            return false;
        State *quiz = quizOf(app);
        // Units count from 1, so the wrong answers come first: with wrong = 2, units 1 and 2 are
        // answered wrong and the rest right.
        for (int unit = 1; unit <= quiz->unitCount(); ++unit) {
            // No answer is picked while the next unit is still awaited; without this wait the loop
            // could run ahead of the quiz.
            if (!waitFor([&] { return quiz->view() == State::View::Unit && !quiz->awaitingUnit(); }))
                return false;
            quiz->chooseAnswer(unit <= wrong ? TestProbe::wrongAnswer(*quiz) : TestProbe::rightAnswer(*quiz));
            quiz->pressWeiter();
        }
        // Success depends on the result view appearing, not on the loop having ended.
        return waitFor([&] { return quiz->view() == State::View::Result; });
    };
}

// The constant exists for its initialiser, which registers the scenarios during static
// initialisation. The number in a result name is the right answers out of 48 units: resultWith(18)
// leaves 48 - 18 = 30.
const bool registered = registerScenarios({
    {QStringLiteral("level01_overview"), QStringLiteral("/level01_overview"), nullptr},
    {QStringLiteral("level02_overview"), QStringLiteral("/level02_overview"), nullptr},
    {QStringLiteral("level03_overview"), QStringLiteral("/level03_overview"), nullptr},
    {QStringLiteral("level02_03-unanswered"), QStringLiteral("/level02_03"),
        [](QQuickWindow *, QObject *app) { return unitShown(app); }},
    {QStringLiteral("level02_03-right"), QStringLiteral("/level02_03"),
        [](QQuickWindow *, QObject *app) { return answered(app, true); }},
    {QStringLiteral("level02_03-wrong"), QStringLiteral("/level02_03"),
        [](QQuickWindow *, QObject *app) { return answered(app, false); }},
    {QStringLiteral("level01_03-wrong"), QStringLiteral("/level01_03"),
        [](QQuickWindow *, QObject *app) { return answered(app, false); }},
    {QStringLiteral("level03_04-wrong"), QStringLiteral("/level03_04"),
        [](QQuickWindow *, QObject *app) { return answered(app, false); }},
    {QStringLiteral("level02_01-unanswered"), QStringLiteral("/level02_01"),
        [](QQuickWindow *, QObject *app) { return unitShown(app); }},
    {QStringLiteral("level01_02-result48"), QStringLiteral("/level01_02"), resultWith(0)},
    {QStringLiteral("level01_02-result46"), QStringLiteral("/level01_02"), resultWith(2)},
    {QStringLiteral("level01_02-result42"), QStringLiteral("/level01_02"), resultWith(6)},
    {QStringLiteral("level01_02-result30"), QStringLiteral("/level01_02"), resultWith(18)},
});
} // namespace
