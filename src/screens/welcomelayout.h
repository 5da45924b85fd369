#pragma once

#include <QObject>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Sizes of the welcome page for one layout. Desktop sizes are fractions of
// h = min(available height, 750), of the available height (strip and cards)
// or of the screen height (button); mobile sizes are fixed logical pixels.
class WelcomeSizes
{
    Q_GADGET
    QML_VALUE_TYPE(welcomeSizes)
    Q_PROPERTY(qreal topGap MEMBER topGap CONSTANT FINAL)
    Q_PROPERTY(qreal titleFont MEMBER titleFont CONSTANT FINAL)
    Q_PROPERTY(qreal titleGap MEMBER titleGap CONSTANT FINAL)
    Q_PROPERTY(qreal mottoFont MEMBER mottoFont CONSTANT FINAL)
    Q_PROPERTY(qreal mottoGap MEMBER mottoGap CONSTANT FINAL)
    Q_PROPERTY(qreal introductionFont MEMBER introductionFont CONSTANT FINAL)
    Q_PROPERTY(qreal introductionGap MEMBER introductionGap CONSTANT FINAL)
    Q_PROPERTY(qreal stripHeight MEMBER stripHeight CONSTANT FINAL)
    Q_PROPERTY(qreal stripWidth MEMBER stripWidth CONSTANT FINAL)
    Q_PROPERTY(qreal cardSide MEMBER cardSide CONSTANT FINAL)
    Q_PROPERTY(qreal cardMargin MEMBER cardMargin CONSTANT FINAL)
    Q_PROPERTY(qreal bottomGap MEMBER bottomGap CONSTANT FINAL)
    Q_PROPERTY(qreal buttonHeight MEMBER buttonHeight CONSTANT FINAL)
    Q_PROPERTY(qreal buttonFont MEMBER buttonFont CONSTANT FINAL)
    Q_PROPERTY(qreal buttonBorder MEMBER buttonBorder CONSTANT FINAL)
    Q_PROPERTY(qreal buttonRadius MEMBER buttonRadius CONSTANT FINAL)

public:
    qreal topGap = 0;
    qreal titleFont = 0;
    qreal titleGap = 0;
    qreal mottoFont = 0;
    qreal mottoGap = 0;
    qreal introductionFont = 0;
    qreal introductionGap = 0;
    qreal stripHeight = 0;
    qreal stripWidth = 0;
    qreal cardSide = 0;
    qreal cardMargin = 2;
    qreal bottomGap = 0;
    qreal buttonHeight = 0;
    qreal buttonFont = 0;
    qreal buttonBorder = 0;
    qreal buttonRadius = 30;
};

class WelcomeLayout : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static WelcomeLayout *create(QQmlEngine *, QJSEngine *) { return new WelcomeLayout; }

    static constexpr qreal heightCap = 750;

    static WelcomeSizes sizesFor(bool desktop, qreal availableHeight, qreal screenWidth, qreal screenHeight);
    // For the running platform.
    Q_INVOKABLE static WelcomeSizes sizes(qreal availableHeight, qreal screenWidth, qreal screenHeight);

    // The enlarged card: a square as high as the page on the desktop and on
    // a phone held sideways, else as wide as the page; never beyond the page.
    static QSizeF detailPictureSizeFor(bool desktop, qreal availableWidth, qreal availableHeight);
    Q_INVOKABLE static QSizeF detailPictureSize(qreal availableWidth, qreal availableHeight);
};
