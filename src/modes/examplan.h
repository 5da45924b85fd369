#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The exam: one question per letter. Every run asks each aspect equally
// often, so scores compare, but which letter is asked in which aspect
// rotates from run to run, so the exam cannot be learnt by heart and a few
// runs cover the grid. The aspects are spread evenly over the 27 letters,
// both directions alike; a final form is asked only what
// it answers itself (its value, its spelling, its base letter). Every question
// has the same number of choices, exactly one of them right, and where the
// answer is a letter its look-alikes are among the others.
namespace ExamPlan {

struct Question
{
    QString letter;
    QString askedKey; // the letter's key when the letter is shown
    QString answerKey; // the letter's key when a letter is asked for
    friend bool operator==(const Question &, const Question &) = default;
};

// What a letter holds in a column, by key; the letter's key gives the letter.
// Empty when the content has no value.
using Lookup = std::function<QString(const QString &letter, const QString &key)>;
// A uniform integer in [0, bound).
using Random = std::function<int(int bound)>;

// One question per letter, in course order, for the exam's `run`-th run
// (0-based): no letter is asked an aspect again before the run in which it
// has had every other, where the counts per aspect allow.
QList<Question> plan(int run = 0);

struct Built
{
    QString task;
    QStringList choices;
    QString right;
};

// The task, the choices and the right one; throws DatabaseError when the
// content cannot give the question enough choices that are surely wrong.
Built build(const Question &question, const Lookup &lookup, const Random &random,
    int choiceCount);

} // namespace ExamPlan
