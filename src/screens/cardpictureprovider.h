#pragma once

#include <QQuickImageProvider>

// Serves "image://cards/<path>", a card picture by its path below the cards
// folder ("1-Aleph.jpg", "klein/1-Aleph.jpg"); nothing for any other path.
// Scaled down to the requested size like a file source, never up.
//
// The strip asks here rather than for the files: for a file, Qt Quick loads
// every image format plugin to find the reader (the SVG one with its
// library), 0.4 MB and a few milliseconds more at start; here only the JPEG
// reader is loaded.
class CardPictureProvider : public QQuickImageProvider
{
public:
    static QString name() { return QStringLiteral("cards"); }

    CardPictureProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // The asset key ("assets/pics/...") of a card picture's path, or an
    // empty string when the path names none.
    static QString assetKey(const QString &id);
};
