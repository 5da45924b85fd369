#include "testprobe.h"

#include "puzzlestate.h"
#include "trainingunitchoicechipscreenstate.h"

#include <QQmlEngine>

namespace {
const TrainingUnitChoicechipScreenState &quizOf(QObject *object)
{
    auto *quiz = qobject_cast<TrainingUnitChoicechipScreenState *>(object);
    Q_ASSERT(quiz);
    return *quiz;
}
} // namespace

QString TestProbe::rightAnswer(const TrainingUnitChoicechipScreenState &quiz)
{
    const ExamUnitPtr &unit = quiz.examUnit();
    return unit && !unit->cAs().isEmpty() ? unit->cAs().first().title() : QString();
}

QString TestProbe::wrongAnswer(const TrainingUnitChoicechipScreenState &quiz)
{
    const QString right = rightAnswer(quiz);
    for (const QString &title : quiz.choiceTitles())
        if (title != right)
            return title;
    // A new card's introduction has only its right chip, and judges nothing.
    return right;
}

QString TestProbe::rightValue(const PuzzleState &puzzle)
{
    const auto aspect = puzzle.currentAspect();
    return aspect && puzzle.puzzleMaster() ? puzzle.puzzleMaster()->puzzleCard().value(*aspect) : QString();
}

void TestProbe::install()
{
    static TestProbe probe;
    qmlRegisterSingletonInstance("KavrelinTest", 1, 0, "TestProbe", &probe);
}

QString TestProbe::rightAnswerOf(QObject *quiz) const
{
    return rightAnswer(quizOf(quiz));
}

QString TestProbe::rightValueOf(QObject *puzzle) const
{
    auto *state = qobject_cast<PuzzleState *>(puzzle);
    return state ? rightValue(*state) : QString();
}

int TestProbe::unitNumber(QObject *quiz) const
{
    return quizOf(quiz).unitNumber();
}

int TestProbe::unitCount(QObject *quiz) const
{
    return quizOf(quiz).unitCount();
}

bool TestProbe::awaitingUnit(QObject *quiz) const
{
    return quizOf(quiz).awaitingUnit();
}

QString TestProbe::selectedAnswer(QObject *quiz) const
{
    return quizOf(quiz).selectedAnswer();
}

int TestProbe::correctAnswersCount(QObject *quiz) const
{
    return quizOf(quiz).correctAnswersCount();
}
