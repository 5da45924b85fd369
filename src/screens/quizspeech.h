#pragma once

#include <QString>
#include <QStringList>

// What a screen reader hears on the quiz page: the progress in words, each
// new question whole and, after a judged answer, its verdict. Plain values
// in, plain text out, so the page state only gathers what is on screen.
namespace QuizSpeech {

// The page's progress lines ("O: 1 / 3") as said aloud, joined by commas.
QString progress(const QString &progressText);

struct Question
{
    int number = 0; // the question on screen, 1-based
    int count = 0;
    QString prompt;
    // Asked by a recording: the replay key is said instead of the task.
    bool byRecording = false;
    QString task;
    QStringList choiceTitles;
    QStringList additionalTasks;
};
QString question(const Question &question);

struct Verdict
{
    QString selected;
    QString right;
    QStringList choiceTitles;
    QString task;
    // The chips are recordings: the right one is said by its place.
    bool choicesAreRecordings = false;
    // The question was heard: the right answer's name may now be said.
    bool taskWasHeard = false;
};
QString verdict(const Verdict &verdict);

// Each chip's name as said aloud, never alike between a letter and its name.
QStringList choiceNames(const QString &task, const QStringList &choiceTitles);

} // namespace QuizSpeech
