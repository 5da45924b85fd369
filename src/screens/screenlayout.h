#pragma once

#include <QObject>
#include <QSize>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The sizes shared by all pages: desktop sizes are fractions of a capped
// body height, mobile sizes fixed logical pixels.
class ScreenLayout : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int initialWindowWidth READ initialWindowWidth CONSTANT FINAL)
    Q_PROPERTY(int initialWindowHeight READ initialWindowHeight CONSTANT FINAL)

public:
    static ScreenLayout *create(QQmlEngine *, QJSEngine *) { return new ScreenLayout; }

    // The desktop window's size when it opens: the design size, made smaller
    // (same shape) when the primary screen's free area cannot hold it.
    static QSize initialWindowSize();
    static int initialWindowWidth() { return initialWindowSize().width(); }
    static int initialWindowHeight() { return initialWindowSize().height(); }
    static QSize designWindowSize() { return {1280, 800}; }
    // The design size fitted into an available area; room is left for the
    // window frame, which is not known before the window shows.
    static QSize fittedWindowSize(QSize available);
    Q_INVOKABLE static bool isDesktop();
    // min(available, cap); a cap of 0 means none.
    Q_INVOKABLE static qreal layoutHeight(qreal available, qreal cap = 0);
    Q_INVOKABLE static bool isLandscape(qreal width, qreal height) { return width > height; }
    Q_INVOKABLE static qreal backButtonIconSize(qreal screenHeight);
};
