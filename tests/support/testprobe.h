#pragma once

#include <QObject>
#include <QString>

class PuzzleState;
class TrainingUnitChoicechipScreenState;

// What the tests and the screenshot scenarios look up beside the screen: the
// right chip, read from the unit or the card on display as a learner with
// the course at hand would, and the quiz's own counts. The QML tests reach
// it as the singleton TestProbe (module KavrelinTest).
class TestProbe : public QObject
{
    Q_OBJECT

public:
    // The right answer of the unit on display: the first of its right answers.
    static QString rightAnswer(const TrainingUnitChoicechipScreenState &quiz);
    // The first chip on display that is not right; the right one where
    // there is no other (a new card's introduction).
    static QString wrongAnswer(const TrainingUnitChoicechipScreenState &quiz);
    // The value the puzzle's open aspect asks for.
    static QString rightValue(const PuzzleState &puzzle);

    static void install();

    Q_INVOKABLE QString rightAnswerOf(QObject *quiz) const;
    Q_INVOKABLE QString rightValueOf(QObject *puzzle) const;
    Q_INVOKABLE int unitNumber(QObject *quiz) const;
    Q_INVOKABLE int unitCount(QObject *quiz) const;
    Q_INVOKABLE bool awaitingUnit(QObject *quiz) const;
    Q_INVOKABLE QString selectedAnswer(QObject *quiz) const;
    Q_INVOKABLE int correctAnswersCount(QObject *quiz) const;
};
