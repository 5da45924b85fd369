#pragma once

#include "hebrewspokennames.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// QML's way to the one naming of Hebrew for screen readers, so the grid, the
// puzzle and the quiz all say "Aleph", never "א".
class HebrewSpeech : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString spoken(const QString &text) { return HebrewSpokenNames::spoken(text); }

    // A quiz question and one of its choices as said aloud: never alike
    // between a letter and its name (HebrewSpokenNames::spokenQuestion).
    Q_INVOKABLE static QString taskName(const QString &task, const QStringList &choices)
    {
        return HebrewSpokenNames::spokenQuestion(task, choices).task;
    }
    Q_INVOKABLE static QString choiceName(const QString &task, const QStringList &choices, const QString &choice)
    {
        return HebrewSpokenNames::spokenQuestion(task, choices).choices.value(choices.indexOf(choice));
    }
};
