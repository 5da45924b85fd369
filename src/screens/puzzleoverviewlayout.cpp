#include "puzzleoverviewlayout.h"

#include "screenlayout.h"

QStringList PuzzleOverviewLayout::fillGridViewLabelList(const QString &letters)
{
    QStringList labels;
    labels.reserve(letters.size() + 1);
    for (const QChar letter : letters)
        labels << QString(letter);
    labels << filler();
    return labels;
}

QStringList PuzzleOverviewLayout::sortListForPortrait(const QStringList &labels)
{
    QStringList sorted;
    sorted.reserve(labels.size());
    for (int i = 0; i < 7; ++i)
        for (int place = i; place < labels.size(); place += 7)
            sorted << labels.at(place);
    return sorted;
}

PuzzleOverviewSizes PuzzleOverviewLayout::sizesFor(bool desktop, bool landscape, qreal h)
{
    PuzzleOverviewSizes s;
    if (desktop) {
        s.topGap = 0.025 * h;
        s.titleFont = 0.085 * h;
        s.titleGap = 0.025 * h;
        s.textFont = 0.04 * h;
        s.textGap = 0.025 * h;
        s.gridWidth = h;
        s.gridHeight = 0.575 * h;
        s.boxSide = 0.125 * h;
        s.boxBorder = 0.0025 * h;
        s.boxRadius = 0.0175 * h;
        s.letterFont = 0.08 * h;
    } else {
        s.topGap = 30;
        s.titleFont = 34;
        s.titleGap = 10;
        s.textFont = 16;
        s.textGap = 0;
        s.columns = landscape ? 7 : 4;
        s.portraitOrder = !landscape;
        s.gridWidth = landscape ? 400 : 230;
        s.gridHeight = landscape ? 230 : 410;
        s.boxSide = 50;
        s.boxBorder = 1;
        s.boxRadius = 7;
        s.letterFont = 32;
    }
    s.cellSide = s.gridWidth / s.columns;
    return s;
}

PuzzleOverviewSizes PuzzleOverviewLayout::sizes(qreal h, qreal width, qreal height)
{
    return sizesFor(ScreenLayout::isDesktop(), ScreenLayout::isLandscape(width, height), h);
}
