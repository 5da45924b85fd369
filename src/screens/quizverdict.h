#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// How a choice chip shows the verdict on its unit.
namespace QuizVerdict {
Q_NAMESPACE
QML_ELEMENT

enum Verdict {
    Unjudged, // nothing chosen yet, or neither chosen nor right
    Right, // chosen and right
    Wrong, // chosen and not right
    Missed, // right but not chosen: pulses
};
Q_ENUM_NS(Verdict)
} // namespace QuizVerdict
