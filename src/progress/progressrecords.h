#pragma once

#include "memorymodel.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <algorithm>

// What the learner did, one record per event. Times come from the store's clock.
struct AnswerRecord
{
    QString route;
    QString letter;
    QString askedAspect;
    QString answerAspect;
    QString chosen;
    bool right = false;
};

struct QuizRecord
{
    QString route;
    int score = 0;
    int count = 0;
    QDateTime started; // finished is the store's clock
};

struct ExamMistake
{
    QString letter;
    QString askedAspect;
    QString answerAspect;
    QString chosen;
    QString correct;
    friend bool operator==(const ExamMistake &, const ExamMistake &) = default;
};

struct ExamRecord
{
    int score = 0;
    int count = 0;
    qint64 durationMs = 0;
    QDateTime at; // set by the store when recorded
    QList<ExamMistake> mistakes;
};

struct BestScore
{
    QString route;
    int score = 0;
    int count = 0;
    bool fullMarks = false; // reached in some run, not necessarily the best ratio's run
};

struct FinishedQuizzes
{
    int routes = 0; // distinct quizzes finished at least once
    int runs = 0;
};

// How one letter is known in one aspect, over both directions of every
// question that involved that aspect.
struct AspectKnowledge
{
    QString letter;
    QString aspect;
    int right = 0;
    int wrong = 0;
    QDateTime lastSeen;
    bool lastRight = false;
};

// What the learner knows of one letter in one aspect, by the memory model
// (src/progress/memorymodel.h): each direction on its own, from the answers
// that count.
struct CellKnowledge
{
    QString letter;
    QString aspect;
    MemoryModel::Direction forward;  // the letter shown, the aspect asked
    MemoryModel::Direction backward; // the aspect shown, the letter asked
    QDate today; // the day of the read, by the store's clock

    int right() const { return forward.right + backward.right; }
    int wrong() const { return forward.wrong + backward.wrong; }
    QDate lastDay() const { return std::max(forward.lastDay, backward.lastDay); }
    // The verdict of the last answer that counted, in either direction.
    bool lastRight() const
    {
        if (!backward.answered() || (forward.answered() && forward.lastDay > backward.lastDay))
            return forward.lastRight;
        if (!forward.answered() || backward.lastDay > forward.lastDay)
            return backward.lastRight;
        return forward.lastRight && backward.lastRight;
    }
    // Both directions secured and neither faded; where the letter cannot be
    // asked from the aspect (a final form's shared value), the one that can.
    bool secure() const { return forward.secureOn(today) && (!backwardAskable || backward.secureOn(today)); }
    bool backwardAskable = true;
};

struct DayCount
{
    QDate day;
    int answers = 0;
};
