/*
 * Gives Qt Quick decoded QImages; as an Image provider, requestImage() can be called from several
 * threads, so what it uses must be thread-safe.
 */
#pragma once

#include <QQuickImageProvider>

// Serves "image://kavrelin/blackboard/<width>x<height>", the board at that step.
class BlackboardImageProvider : public QQuickImageProvider
{
public:
    static QString name() { return QStringLiteral("kavrelin"); }

    BlackboardImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};
