#pragma once

#include "quizverdict.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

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

// Where a unit's answer stands, as its chips show it.
struct QuizChoiceStand
{
    QString selected;
    // Something is chosen and the run shows verdicts (the exam shows none).
    bool judged = false;
    // The unit's right answer, when it has one.
    std::optional<QString> right;

    QuizVerdict::Verdict verdictOf(const QString &title) const;
    // One chip per title in chip order, said by the name at its place.
    QList<QuizChoice> choices(const QStringList &titles, const QStringList &spokenNames) const;
};
