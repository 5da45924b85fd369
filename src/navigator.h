#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// How pages ask the root to open or close pages: by route name through the
// route table, or directly by page name.
class Navigator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static Navigator &instance();
    static Navigator *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE void pushNamed(const QString &name) { emit namedPushRequested(name); }
    Q_INVOKABLE void pushPage(const QString &page, const QVariantMap &properties = {}) { emit pagePushRequested(page, properties); }
    Q_INVOKABLE void pop() { emit popRequested(); }

signals:
    void namedPushRequested(const QString &name);
    void pagePushRequested(const QString &page, const QVariantMap &properties);
    void popRequested();

private:
    // Qt 6.4 builds a QML singleton with a public default constructor in
    // preference to create(): QML would get a second, unconnected Navigator.
    Navigator() = default;
};
