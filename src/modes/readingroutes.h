#pragma once

#include "routetable.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// "Lesen", from the levels overview beside "Heute üben": hear and read the
// recorded syllables. Without sound it cannot be practised, and says why.
class ReadingRoutes : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool available READ available NOTIFY availabilityChanged FINAL)
    // The speakers' short German reason while it is not available, else empty.
    Q_PROPERTY(QString reason READ reason NOTIFY availabilityChanged FINAL)

public:
    explicit ReadingRoutes(QObject *parent = nullptr);

    static RouteTable::Route route();

    bool available() const { return reason().isEmpty(); }
    QString reason() const;

    // Loads the sound output, so the button knows whether a device is there.
    Q_INVOKABLE void prepare();
    // False (and a log line) when there is nothing to hear.
    Q_INVOKABLE bool start();

signals:
    void availabilityChanged();
};
