#pragma once

#include "quizverdict.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One choice chip as the quiz page shows it.
class QuizChoice
{
    Q_GADGET
    QML_VALUE_TYPE(quizChoice)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(bool hebrew MEMBER hebrew CONSTANT)
    Q_PROPERTY(QString spokenName MEMBER spokenName CONSTANT)
    Q_PROPERTY(int verdict MEMBER verdict CONSTANT)
    Q_PROPERTY(QColor fill MEMBER fill CONSTANT)
    Q_PROPERTY(bool selected MEMBER selected CONSTANT)
    Q_PROPERTY(int shortcut MEMBER shortcut CONSTANT)

public:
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
