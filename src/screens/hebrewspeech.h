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
};
