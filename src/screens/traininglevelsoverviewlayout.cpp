#include "traininglevelsoverviewlayout.h"

#include "screenlayout.h"

TrainingLevelsOverviewSizes TrainingLevelsOverviewLayout::sizesFor(
    bool desktop, qreal availableWidth, qreal availableHeight, qreal screenWidth, qreal screenHeight)
{
    TrainingLevelsOverviewSizes s;
    s.desktop = desktop;
    if (desktop) {
        const qreal h = ScreenLayout::layoutHeight(availableHeight, heightCap);
        const qreal h7 = ScreenLayout::layoutHeight(availableHeight, buttonHeightCap);
        s.textAreaWidth = availableWidth - buttonColumnWidth;
        s.buttonColumnWidth = buttonColumnWidth;
        s.sideMargin = 0.05 * h;
        s.topGap = 0.01 * h;
        s.headingFont = 0.07 * h;
        s.headingGap = 0.01 * h;
        s.textFont = 0.03 * h;
        s.paragraphGap = 0.025 * h;
        s.tableGap = 0.025 * h;
        s.pictureWidth = 0.9 * h;
        s.pictureGap = 0.0025 * h;
        s.linksGap = 0.0025 * h;
        s.closingGap = 0.015 * h;
        s.smileySide = 0.0875 * h;
        s.badgeColumnWidth = 0.09 * h;
        s.descriptionColumnWidth = 0.81 * h;
        s.badgeDiameter = 0.04 * h;
        s.badgeFont = 0.03 * h;
        s.spacerRowHeight = 0.015 * h;
        s.levelButtonFont = 0.03 * h7;
        s.levelButtonHeight = 0.06 * h7;
        s.levelButtonMinWidth = 0.325 * h7;
        s.columnTopGap = 0.025 * h;
        s.columnFirstGap = 0.13 * h;
        s.columnButtonGap = 0.0375 * h;
        s.scrollBarThickness = 15;
    } else {
        const bool landscape = ScreenLayout::isLandscape(screenWidth, screenHeight);
        s.textAreaWidth = availableWidth;
        // Keeps paragraphs off the screen edge.
        s.sideMargin = 6;
        s.topGap = 8;
        s.headingFont = 34;
        s.headingGap = 6;
        s.textFont = 16;
        s.paragraphGap = 10;
        s.tableGap = 15;
        s.pictureWidth = (landscape ? 0.7 : 0.9) * screenWidth;
        s.pictureGap = 10;
        s.linksGap = 10;
        s.closingGap = 6;
        s.smileySide = 35;
        s.badgeColumnWidth = (landscape ? 0.05 : 0.09) * availableWidth;
        s.descriptionColumnWidth = (landscape ? 0.64 : 0.85) * availableWidth;
        s.badgeDiameter = 20;
        s.badgeFont = 16;
        s.spacerRowHeight = 6;
        s.levelButtonFont = 16;
        s.levelButtonHeight = 24;
        s.levelButtonMinWidth = 130;
        s.scrollBarThickness = 10;
    }
    return s;
}

TrainingLevelsOverviewSizes TrainingLevelsOverviewLayout::sizes(
    qreal availableWidth, qreal availableHeight, qreal screenWidth, qreal screenHeight)
{
    return sizesFor(ScreenLayout::isDesktop(), availableWidth, availableHeight, screenWidth, screenHeight);
}
