#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Every page opened by name, with the arguments it is built with. Each
// resolve builds fresh argument values, so two pushes share nothing.
class RouteTable : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    struct Route
    {
        QString page;            // QML file below qml/screens, without ".qml"
        QVariantMap properties;  // the screen's arguments
    };

    static RouteTable *create(QQmlEngine *, QJSEngine *) { return new RouteTable; }

    // The names in the order they are compared.
    static QStringList names();
    // Exact, case-sensitive lookup; std::nullopt for a name without entry.
    static std::optional<Route> find(const QString &name);

    // For QML: {"found": bool, "url": page url, "properties": map}.
    Q_INVOKABLE QVariantMap resolve(const QString &name) const;
    Q_INVOKABLE static QString pageUrl(const QString &page);

    static const QString puzzleLetters;
};
