#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One entry of a sublevel menu.
class SublevelScreenModel
{
    Q_GADGET
    QML_VALUE_TYPE(sublevelScreenModel)
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(QString route READ route CONSTANT FINAL)
    Q_PROPERTY(QColor color READ color CONSTANT FINAL)

public:
    SublevelScreenModel() = default;
    SublevelScreenModel(QString title, QString route, QColor color)
        : m_title(std::move(title))
        , m_route(std::move(route))
        , m_color(color)
    {
    }

    QString title() const { return m_title; }
    QString route() const { return m_route; }
    QColor color() const { return m_color; }

    bool operator==(const SublevelScreenModel &) const = default;

private:
    QString m_title;
    QString m_route;
    QColor m_color;
};
