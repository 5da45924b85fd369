#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Sizes of the levels overview for one layout. On the desktop the text area
// and the level column are fractions of H = min(available height, 850), the
// level buttons fractions of H7 = min(available height, 700); on phones
// sizes are fixed logical pixels or fractions of the width.
class TrainingLevelsOverviewSizes
{
    Q_GADGET
    QML_VALUE_TYPE(trainingLevelsOverviewSizes)
    Q_PROPERTY(bool desktop MEMBER desktop CONSTANT FINAL)
    Q_PROPERTY(qreal textAreaWidth MEMBER textAreaWidth CONSTANT FINAL)
    Q_PROPERTY(qreal buttonColumnWidth MEMBER buttonColumnWidth CONSTANT FINAL)
    Q_PROPERTY(qreal sideMargin MEMBER sideMargin CONSTANT FINAL)
    Q_PROPERTY(qreal topGap MEMBER topGap CONSTANT FINAL)
    Q_PROPERTY(qreal headingFont MEMBER headingFont CONSTANT FINAL)
    Q_PROPERTY(qreal headingGap MEMBER headingGap CONSTANT FINAL)
    Q_PROPERTY(qreal textFont MEMBER textFont CONSTANT FINAL)
    Q_PROPERTY(qreal paragraphGap MEMBER paragraphGap CONSTANT FINAL)
    Q_PROPERTY(qreal tableGap MEMBER tableGap CONSTANT FINAL)
    Q_PROPERTY(qreal pictureWidth MEMBER pictureWidth CONSTANT FINAL)
    Q_PROPERTY(qreal pictureGap MEMBER pictureGap CONSTANT FINAL)
    Q_PROPERTY(qreal linksGap MEMBER linksGap CONSTANT FINAL)
    Q_PROPERTY(qreal closingGap MEMBER closingGap CONSTANT FINAL)
    Q_PROPERTY(qreal smileySide MEMBER smileySide CONSTANT FINAL)
    Q_PROPERTY(qreal badgeColumnWidth MEMBER badgeColumnWidth CONSTANT FINAL)
    Q_PROPERTY(qreal descriptionColumnWidth MEMBER descriptionColumnWidth CONSTANT FINAL)
    Q_PROPERTY(qreal badgeDiameter MEMBER badgeDiameter CONSTANT FINAL)
    Q_PROPERTY(qreal badgeFont MEMBER badgeFont CONSTANT FINAL)
    Q_PROPERTY(qreal spacerRowHeight MEMBER spacerRowHeight CONSTANT FINAL)
    Q_PROPERTY(qreal levelButtonFont MEMBER levelButtonFont CONSTANT FINAL)
    Q_PROPERTY(qreal levelButtonHeight MEMBER levelButtonHeight CONSTANT FINAL)
    Q_PROPERTY(qreal levelButtonMinWidth MEMBER levelButtonMinWidth CONSTANT FINAL)
    Q_PROPERTY(qreal columnTopGap MEMBER columnTopGap CONSTANT FINAL)
    Q_PROPERTY(qreal columnFirstGap MEMBER columnFirstGap CONSTANT FINAL)
    Q_PROPERTY(qreal columnButtonGap MEMBER columnButtonGap CONSTANT FINAL)
    Q_PROPERTY(qreal rowsTopGap MEMBER rowsTopGap CONSTANT FINAL)
    Q_PROPERTY(qreal rowsButtonGap MEMBER rowsButtonGap CONSTANT FINAL)
    Q_PROPERTY(qreal rowsGap MEMBER rowsGap CONSTANT FINAL)
    Q_PROPERTY(qreal scrollBarThickness MEMBER scrollBarThickness CONSTANT FINAL)
    Q_PROPERTY(qreal scrollBarRadius MEMBER scrollBarRadius CONSTANT FINAL)
    Q_PROPERTY(qreal scrollBarMinLength MEMBER scrollBarMinLength CONSTANT FINAL)

public:
    bool desktop = false;
    qreal textAreaWidth = 0;
    qreal buttonColumnWidth = 0;
    qreal sideMargin = 0;
    qreal topGap = 0;
    qreal headingFont = 0;
    qreal headingGap = 0;
    qreal textFont = 0; // paragraphs, descriptions, links and closing line
    qreal paragraphGap = 0;
    qreal tableGap = 0;
    qreal pictureWidth = 0;
    qreal pictureGap = 0;
    qreal linksGap = 0;
    qreal closingGap = 0;
    qreal smileySide = 0;
    qreal badgeColumnWidth = 0;
    qreal descriptionColumnWidth = 0;
    qreal badgeDiameter = 0;
    qreal badgeFont = 0;
    qreal spacerRowHeight = 0;
    qreal levelButtonFont = 0;
    qreal levelButtonHeight = 0;
    qreal levelButtonMinWidth = 0;
    qreal columnTopGap = 0;
    qreal columnFirstGap = 0;
    qreal columnButtonGap = 0;
    qreal rowsTopGap = 10;
    qreal rowsButtonGap = 10;
    qreal rowsGap = 15;
    qreal scrollBarThickness = 0;
    qreal scrollBarRadius = 15;
    qreal scrollBarMinLength = 18;
};

class TrainingLevelsOverviewLayout : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static TrainingLevelsOverviewLayout *create(QQmlEngine *, QJSEngine *) { return new TrainingLevelsOverviewLayout; }

    static constexpr qreal heightCap = 850;
    static constexpr qreal buttonHeightCap = 700;
    static constexpr qreal buttonColumnWidth = 250;

    static TrainingLevelsOverviewSizes sizesFor(
        bool desktop, qreal availableWidth, qreal availableHeight, qreal screenWidth, qreal screenHeight);
    // For the running platform.
    Q_INVOKABLE static TrainingLevelsOverviewSizes sizes(
        qreal availableWidth, qreal availableHeight, qreal screenWidth, qreal screenHeight);
};
