#pragma once

#include "quizverdict.h"

#include <QColor>
#include <QString>

// One choice chip as the quiz page shows it: a row of QuizChoiceListModel.
struct QuizChoice
{
    QString title;
    bool hebrew = false;
    // What a screen reader says: Hebrew letters by their German names.
    QString spokenName;
    int verdict = QuizVerdict::Unjudged;
    // The ground colour; a Missed chip takes the pulse colour instead.
    QColor fill = Qt::transparent;
    bool selected = false;
    // The digit key that chooses it (1–9), 0 for none.
    int shortcut = 0;

    bool operator==(const QuizChoice &) const = default;
};
