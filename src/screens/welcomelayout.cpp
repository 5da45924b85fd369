#include "welcomelayout.h"

#include "screenlayout.h"

#include <algorithm>

WelcomeSizes WelcomeLayout::sizesFor(bool desktop, qreal availableHeight, qreal screenWidth, qreal screenHeight)
{
    WelcomeSizes s;
    s.stripWidth = screenWidth - 12;
    if (desktop) {
        const qreal h = ScreenLayout::layoutHeight(availableHeight, heightCap);
        s.topGap = 0.01 * h;
        s.titleFont = 0.08 * h;
        s.titleGap = 0.015 * h;
        s.mottoFont = 0.04 * h;
        s.mottoGap = 0.025 * h;
        s.introductionFont = 0.04 * h;
        s.introductionGap = 0.025 * h;
        s.stripHeight = 0.2 * availableHeight;
        s.cardSide = 0.2 * availableHeight;
        s.bottomGap = 0.075 * h;
        s.buttonHeight = 0.06 * screenHeight;
        s.buttonFont = 0.045 * screenHeight;
        s.buttonBorder = 0.0025 * screenHeight;
    } else {
        s.topGap = 8;
        s.titleFont = 34;
        s.titleGap = 6;
        s.mottoFont = 16;
        s.mottoGap = 10;
        s.introductionFont = 16;
        s.introductionGap = 10;
        s.stripHeight = 80;
        s.cardSide = 80;
        s.bottomGap = 30;
        s.buttonHeight = 20;
        s.buttonFont = 18;
        s.buttonBorder = 0.5;
    }
    return s;
}

WelcomeSizes WelcomeLayout::sizes(qreal availableHeight, qreal screenWidth, qreal screenHeight)
{
    return sizesFor(ScreenLayout::isDesktop(), availableHeight, screenWidth, screenHeight);
}

QSizeF WelcomeLayout::detailPictureSizeFor(bool desktop, qreal availableWidth, qreal availableHeight)
{
    const bool landscape = ScreenLayout::isLandscape(availableWidth, availableHeight);
    const qreal side = desktop || landscape ? availableHeight : availableWidth;
    return {std::min(side, availableWidth), std::min(side, availableHeight)};
}

QSizeF WelcomeLayout::detailPictureSize(qreal availableWidth, qreal availableHeight)
{
    return detailPictureSizeFor(ScreenLayout::isDesktop(), availableWidth, availableHeight);
}
