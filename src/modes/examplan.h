#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The exam: one question per letter in a plan fixed from run to run, so two
// runs test the same and their scores compare. The aspects are spread evenly
// over the 27 letters, both directions alike; a final form is asked only what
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

// One question per letter, in course order.
QList<Question> plan();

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
