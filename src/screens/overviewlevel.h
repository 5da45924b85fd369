#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One level as the levels overview shows it: badge, description and button.
class OverviewLevel
{
    Q_GADGET
    QML_VALUE_TYPE(overviewLevel)
    Q_PROPERTY(int level MEMBER level CONSTANT FINAL)
    Q_PROPERTY(QString label MEMBER label CONSTANT FINAL)
    Q_PROPERTY(QColor color MEMBER color CONSTANT FINAL)
    Q_PROPERTY(QString route MEMBER route CONSTANT FINAL)
    Q_PROPERTY(QString description MEMBER description CONSTANT FINAL)

public:
    int level = 0;
    QString label;
    QColor color;
    QString route;
    QString description;

    bool operator==(const OverviewLevel &) const = default;
};
