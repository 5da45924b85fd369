#include "puzzlelayout.h"

#include "screenlayout.h"

namespace {

PuzzlePageSizes pageSizes(bool desktop, qreal h, qreal H)
{
    PuzzlePageSizes s;
    if (desktop) {
        s.topGap = 0.01 * h;
        s.letterFont = 0.115 * h;
        s.headFont = 0.035 * h;
        s.headGap = 0.01 * h;
        s.captionFont = 0.045 * h;
        s.captionGap = 0.01 * h;
        s.stripGap = 0.02 * h;
        s.targetTopGap = 0;
        s.trashGap = 0.1 * h;
        s.backMargin = 0.05 * h;
        s.backIcon = 0.045 * h;
        s.stepHeight = 0.06 * H;
        s.stepFont = 0.035 * H;
        s.stepRadius = 0.15 * H;
        s.stepOutline = 0.0025 * H;
    } else {
        s.topGap = 30;
        s.letterFont = 46;
        s.headFont = 14;
        s.headGap = 20;
        s.captionFont = 18;
        s.captionGap = 5;
        s.stripGap = 10;
        s.targetTopGap = 10;
        s.trashGap = 20;
        s.backMargin = 20;
        s.backIcon = 18;
        s.stepHeight = 20;
        s.stepFont = 16;
        s.stepRadius = 30;
        s.stepOutline = 0.5;
    }
    return s;
}

PuzzleStripSizes stripSizes(bool desktop, qreal h, qreal W)
{
    PuzzleStripSizes s;
    if (desktop) {
        s.chip = {0.035 * h, 0.015 * h, 0.004 * h, 0.15 * h, 0.0025 * h};
        s.entryGap = 0.0075 * h;
        s.height = 0.09 * h;
        s.scrollBar = true;
        s.scrollBarThickness = 0.012 * h;
        s.arrowSide = 0.065 * h;
        s.arrowRing = 0.0025 * h;
        s.scrollStep = 0.8 * W;
    } else {
        s.chip = {14, 4, 0, 30, 1};
        s.entryGap = 3;
        s.arrowSide = 30;
        s.arrowRing = 1;
        s.scrollStep = 250;
    }
    return s;
}

PuzzleTargetSizes targetSizes(bool desktop, qreal h)
{
    PuzzleTargetSizes s;
    if (desktop) {
        s.chip = {0.034 * h, 0.01 * h, 0.002 * h, 0.15 * h, 0.0025 * h};
        s.width = 0.825 * h;
        s.height = 0.4 * h;
        s.border = 0.0125 * h;
        s.slotGap = 0.015 * h;
        s.trashSide = 0.15 * h;
    } else {
        s.chip = {14, 4, 0, 30, 1};
        s.width = 330;
        s.height = 250;
        s.border = 5;
        s.slotGap = 6;
        s.trashSide = 60;
    }
    return s;
}

PuzzleDialogSizes dialogSizes(bool desktop, qreal h)
{
    PuzzleDialogSizes s;
    if (desktop) {
        s.margin = 0.025 * h;
        s.panelWidth = 0.75 * h;
        s.border = 0.0125 * h;
        s.topGap = 0.025 * h;
        s.checkSide = 0.25 * h;
        s.checkGap = 0.015 * h;
        s.bravoLead = 0.025 * h;
        s.bravoFont = 0.075 * h;
        s.bravoGap = 0.015 * h;
        s.smileySide = 0.0875 * h;
        s.textGap = 0.01 * h;
        s.textFont = 0.04 * h;
        s.buttonGap = 0.015 * h;
        s.buttonFont = 0.04 * h;
        s.buttonMinWidth = 0.25 * h;
        s.buttonMinHeight = 0.1 * h;
        s.buttonRadius = 0.15 * h;
        s.buttonBorder = 0.005 * h;
        s.bottomGap = 0.025 * h;
    } else {
        s.margin = 10;
        s.panelWidth = 300;
        s.border = 5;
        s.topGap = 10;
        s.checkSide = 100;
        s.checkGap = 6;
        s.bravoLead = 10;
        s.bravoFont = 30;
        s.bravoGap = 6;
        s.smileySide = 35;
        s.textGap = 4;
        s.textFont = 16;
        s.buttonGap = 6;
        s.buttonFont = 16;
        s.buttonMinWidth = 100;
        s.buttonMinHeight = 40;
        s.buttonRadius = 30;
        s.buttonBorder = 2;
        s.bottomGap = 10;
    }
    return s;
}

} // namespace

PuzzleSizes PuzzleLayout::sizesFor(bool desktop, qreal h, qreal screenHeight, qreal width)
{
    return {pageSizes(desktop, h, screenHeight), stripSizes(desktop, h, width), targetSizes(desktop, h),
        dialogSizes(desktop, h)};
}

PuzzleSizes PuzzleLayout::sizes(qreal h, qreal screenHeight, qreal width)
{
    return sizesFor(ScreenLayout::isDesktop(), h, screenHeight, width);
}

bool PuzzleLayout::twoHalves(qreal width, qreal height)
{
    return !ScreenLayout::isDesktop() && ScreenLayout::isLandscape(width, height);
}
