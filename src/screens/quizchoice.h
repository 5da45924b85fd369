#pragma once

#include "quizverdict.h"

#include <QString>

// One choice chip as the quiz page shows it: a row of QuizChoiceListModel.
struct QuizChoice
{
    QString title;
    bool hebrew = false;
    // What a screen reader says: Hebrew letters by their German names.
    QString spokenName;
    // The chip's ground follows it: see QuizChoiceChip.qml.
    int verdict = QuizVerdict::Unjudged;
    // Chosen; in the exam, which shows no verdict, this alone colours it.
    bool selected = false;
    // The digit key that chooses it (1–9), 0 for none.
    int shortcut = 0;

    bool operator==(const QuizChoice &) const = default;
};
