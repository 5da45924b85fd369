#pragma once

#include <QQuickImageProvider>

// Serves "image://kavrelin/blackboard" at the size the page asks for.
class BlackboardImageProvider : public QQuickImageProvider
{
public:
    static QString name() { return QStringLiteral("kavrelin"); }

    BlackboardImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};
