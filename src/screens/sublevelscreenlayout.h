#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The sizes of a sublevel menu. Desktop sizes are fractions of the body
// height capped at 750 (the button width of the body width); mobile sizes
// fixed logical pixels.
class SublevelSizes
{
    Q_GADGET
    QML_VALUE_TYPE(sublevelSizes)
    Q_PROPERTY(qreal topGap MEMBER topGap CONSTANT FINAL)
    Q_PROPERTY(qreal headingFont MEMBER headingFont CONSTANT FINAL)
    Q_PROPERTY(qreal headingGap MEMBER headingGap CONSTANT FINAL)
    Q_PROPERTY(qreal titleGap MEMBER titleGap CONSTANT FINAL)
    Q_PROPERTY(qreal buttonGap MEMBER buttonGap CONSTANT FINAL)
    Q_PROPERTY(qreal buttonFont MEMBER buttonFont CONSTANT FINAL)
    Q_PROPERTY(qreal buttonHeight MEMBER buttonHeight CONSTANT FINAL)
    Q_PROPERTY(qreal buttonMargin MEMBER buttonMargin CONSTANT FINAL)
    Q_PROPERTY(qreal buttonRadius MEMBER buttonRadius CONSTANT FINAL)
    Q_PROPERTY(qreal outline MEMBER outline CONSTANT FINAL)
    Q_PROPERTY(qreal bestFont MEMBER bestFont CONSTANT FINAL)

public:
    qreal topGap = 0;
    // "Training" and the level title.
    qreal headingFont = 0;
    // Between "Training" and the level title.
    qreal headingGap = 0;
    // Between the level title and the first button.
    qreal titleGap = 0;
    // After every button.
    qreal buttonGap = 0;
    qreal buttonFont = 0;
    qreal buttonHeight = 0;
    // Left and right of every button.
    qreal buttonMargin = 0;
    qreal buttonRadius = 30;
    qreal outline = 1;
    // The best result under a button and the full-marks mark in it.
    qreal bestFont = 0;
};

class SublevelScreenLayout : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr qreal heightCap = 750;

    static SublevelScreenLayout *create(QQmlEngine *, QJSEngine *) { return new SublevelScreenLayout; }

    Q_INVOKABLE static SublevelSizes sizes(bool desktop, qreal availableHeight, qreal availableWidth);
};
