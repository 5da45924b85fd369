#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The blackboard picture behind every page. It is decoded at one of three
// sizes (a half, three quarters or all of the picture), the smallest that
// still covers the page, so a small window holds no more pixels than it
// shows and a resize decodes again only when it crosses a step. The first
// decode starts on a worker thread while the engine loads the window.
class BlackboardPicture : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Blackboard)
    QML_SINGLETON

public:
    static BlackboardPicture *create(QQmlEngine *, QJSEngine *) { return new BlackboardPicture; }

    static QString assetKey() { return QStringLiteral("assets/pics/background/blackboard1.jpg"); }
    // The same picture already reduced to one step by the asset generator,
    // e.g. "assets/pics/background/blackboard1-1440x810.jpg": reading a file
    // of the size needed costs less than half of scaling the whole one.
    static QString stepKey(const QSize &step);
    // The file to read for `size` of the picture at `path`: the step's own
    // file when it has exactly that size, otherwise the whole picture.
    static QString fileFor(const QString &path, const QSize &size);
    // Where a page of width × height logical pixels finds it: our image
    // provider "kavrelin", with the step to decode in the address; empty
    // while the page has no size yet. One address for picture and size, so
    // no request can go out with the one and without the other.
    Q_INVOKABLE static QUrl source(qreal width, qreal height, qreal devicePixelRatio);
    // The step the address asks for; invalid when it names none.
    static QSize sizeOf(const QString &id);

    // The smallest step of `full` that covers `pixels` in both directions;
    // `full` itself when none does.
    static QSize decodeSize(const QSize &full, const QSizeF &pixels);
    // The size to decode for a page of width × height logical pixels;
    // invalid while the page has no size yet.
    Q_INVOKABLE static QSize sourceSize(qreal width, qreal height, qreal devicePixelRatio);

    // Whether the page is larger than the whole picture, which then needs
    // smooth scaling. Below that a step is shrunk by less than a third, where
    // plain sampling looks the same on chalk dust and spares the software
    // renderer a smooth scale of the whole page on every frame.
    Q_INVOKABLE static bool upscaled(qreal width, qreal height, qreal devicePixelRatio);

    // Starts decoding the size a page of `pixels` device pixels will ask for.
    static void prefetch(const QSizeF &pixels);
    // The picture at `size` (the prefetched one when it matches); null, and
    // one log line, when the asset is missing or unreadable.
    static QImage image(const QSize &size);

private:
    BlackboardPicture() = default;
};
