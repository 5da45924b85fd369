#include "sublevelscreenlayout.h"

#include "screenlayout.h"

SublevelSizes SublevelScreenLayout::sizes(bool desktop, qreal availableHeight, qreal availableWidth)
{
    SublevelSizes s;
    if (desktop) {
        const qreal h = ScreenLayout::layoutHeight(availableHeight, heightCap);
        s.topGap = 0.02 * h;
        s.headingFont = 0.075 * h;
        s.headingGap = 0.0001 * h;
        s.titleGap = 0.03 * h;
        s.buttonGap = 0.05 * h;
        s.buttonFont = 0.0375 * h;
        s.buttonHeight = 0.075 * h;
        s.buttonMargin = 0.3 * availableWidth;
        s.bestFont = 0.026 * h;
    } else {
        s.topGap = 10;
        s.headingFont = 34;
        s.headingGap = 10;
        s.titleGap = 10;
        s.buttonGap = 0;
        s.buttonFont = 16;
        s.buttonHeight = 30;
        s.buttonMargin = ScreenLayout::isLandscape(availableWidth, availableHeight) ? 80 : 20;
        s.bestFont = 12;
    }
    return s;
}
