// The training or exam choice, the exam while answering and at its end, and
// the training by octaves.
#include "scenario.h"
#include "trainingortestselectionscreenstate.h"
#include "trainingunitchoicechipscreenstate.h"

#include <QQuickWindow>

namespace {
using State = TrainingUnitChoicechipScreenState;
using Selection = TrainingOrTestSelectionScreenState;
using namespace ScreenshotSteps;

Selection *selectionOf(QObject *app)
{
    QObject *page = currentPage(app);
    return page ? qobject_cast<Selection *>(find(page, QStringLiteral("selectionState"))) : nullptr;
}

State *quizOf(QObject *app)
{
    QObject *page = currentPage(app);
    return page ? page->property("quiz").value<State *>() : nullptr;
}

bool unitShown(QObject *app)
{
    return waitFor([&] {
        State *quiz = quizOf(app);
        return quiz && quiz->view() == State::View::Unit && !quiz->awaitingUnit();
    });
}

QString wrongAnswer(const State &quiz)
{
    for (const QString &title : quiz.choiceTitles())
        if (title != quiz.correctAnswer())
            return title;
    return {};
}

// Chooses on the selection page and presses "Start".
std::function<bool(QQuickWindow *, QObject *)> started(bool exam, bool answer, int wrongToEnd)
{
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
        if (!unitShown(app))
            return false;
        State *quiz = quizOf(app);
        if (wrongToEnd >= 0) {
            for (int unit = 1; unit <= quiz->unitCount(); ++unit) {
                if (!waitFor([&] { return quiz->view() == State::View::Unit && !quiz->awaitingUnit(); }))
                    return false;
                quiz->chooseAnswer(unit <= wrongToEnd ? wrongAnswer(*quiz) : quiz->correctAnswer());
                quiz->pressWeiter();
            }
            return waitFor([&] { return quiz->view() == State::View::Result; });
        }
        return !answer || quiz->chooseAnswer(wrongAnswer(*quiz));
    };
}

const bool registered = registerScenarios({
    {QStringLiteral("levelmenu-training"), QStringLiteral("/levelmenu"),
        [](QQuickWindow *, QObject *app) {
            Selection *selection = selectionOf(app);
            if (!selection)
                return false;
            selection->chooseTraining();
            selection->chooseOctaves();
            selection->setWertSelected(true);
            return true;
        }},
    {QStringLiteral("exam-answered"), QStringLiteral("/levelmenu"), started(true, true, -1)},
    {QStringLiteral("exam-result"), QStringLiteral("/levelmenu"), started(true, false, 4)},
    {QStringLiteral("octaves-bedeutung-wrong"), QStringLiteral("/levelmenu"), started(false, true, -1)},
});
} // namespace
