#pragma once

#include "routetable.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The quiz pages that practise what the learner's record says: today's plan
// ("Heute üben", from the levels overview) and one letter in one aspect
// (a cell of the Lernstand).
class PracticeRoutes : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    static RouteTable::Route todayRoute();
    // Nothing for a letter or aspect the course does not know.
    static std::optional<RouteTable::Route> cellRoute(const QString &letter, const QString &aspectKey);

    Q_INVOKABLE void startToday();
    // False when the cell cannot be practised.
    Q_INVOKABLE bool startCell(const QString &letter, const QString &aspectKey);
};
