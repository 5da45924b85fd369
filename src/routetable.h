#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// What a route name opens: the page's url and its arguments, or, for a name
// without entry, the error page.
class ResolvedRoute
{
    Q_GADGET
    QML_VALUE_TYPE(resolvedRoute)
    Q_PROPERTY(bool found MEMBER found CONSTANT FINAL)
    Q_PROPERTY(QString url MEMBER url CONSTANT FINAL)
    Q_PROPERTY(QVariantMap properties MEMBER properties CONSTANT FINAL)

public:
    bool found = false;
    QString url;
    QVariantMap properties;
};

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
        QString page;            // page file name without ".qml"
        QVariantMap properties;  // the screen's arguments
    };

    static RouteTable *create(QQmlEngine *, QJSEngine *) { return new RouteTable; }

    // The names in the order they are compared.
    static QStringList names();
    // Exact, case-sensitive lookup; std::nullopt for a name without entry.
    static std::optional<Route> find(const QString &name);

    Q_INVOKABLE ResolvedRoute resolve(const QString &name) const;
    // The page file's url, in the folder of its feature.
    Q_INVOKABLE static QString pageUrl(const QString &page);

    static const QString puzzleLetters;
};
