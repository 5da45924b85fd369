#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The sizes of the puzzle screen, its chips, target field and dialog. Desktop
// sizes are fractions of the body height h (the step button's of the full
// screen height H, the arrows' step of the body width W); mobile sizes are
// fixed logical pixels.

// A chip of the strip or of the target field.
class PuzzleChipSizes
{
    Q_GADGET
    QML_VALUE_TYPE(puzzleChipSizes)
    Q_PROPERTY(qreal font MEMBER font CONSTANT FINAL)
    Q_PROPERTY(qreal padH MEMBER padH CONSTANT FINAL)
    Q_PROPERTY(qreal padV MEMBER padV CONSTANT FINAL)
    Q_PROPERTY(qreal radius MEMBER radius CONSTANT FINAL)
    Q_PROPERTY(qreal outline MEMBER outline CONSTANT FINAL)
    Q_PROPERTY(qreal inset MEMBER inset CONSTANT FINAL)

public:
    qreal font = 0;
    qreal padH = 0;
    qreal padV = 0;
    qreal radius = 0;
    qreal outline = 0;
    // The chip's own padding around its label padding.
    qreal inset = 4;
};

// The page's column, back button and step button.
class PuzzlePageSizes
{
    Q_GADGET
    QML_VALUE_TYPE(puzzlePageSizes)
    Q_PROPERTY(qreal topGap MEMBER topGap CONSTANT FINAL)
    Q_PROPERTY(qreal letterFont MEMBER letterFont CONSTANT FINAL)
    Q_PROPERTY(qreal headFont MEMBER headFont CONSTANT FINAL)
    Q_PROPERTY(qreal headGap MEMBER headGap CONSTANT FINAL)
    Q_PROPERTY(qreal captionFont MEMBER captionFont CONSTANT FINAL)
    Q_PROPERTY(qreal captionGap MEMBER captionGap CONSTANT FINAL)
    Q_PROPERTY(qreal stripGap MEMBER stripGap CONSTANT FINAL)
    Q_PROPERTY(qreal targetTopGap MEMBER targetTopGap CONSTANT FINAL)
    Q_PROPERTY(qreal trashGap MEMBER trashGap CONSTANT FINAL)
    Q_PROPERTY(qreal halfTargetTopGap MEMBER halfTargetTopGap CONSTANT FINAL)
    Q_PROPERTY(qreal halfTrashGap MEMBER halfTrashGap CONSTANT FINAL)
    Q_PROPERTY(qreal backMargin MEMBER backMargin CONSTANT FINAL)
    Q_PROPERTY(qreal backIcon MEMBER backIcon CONSTANT FINAL)
    Q_PROPERTY(qreal stepMargin MEMBER stepMargin CONSTANT FINAL)
    Q_PROPERTY(qreal stepHeight MEMBER stepHeight CONSTANT FINAL)
    Q_PROPERTY(qreal stepFont MEMBER stepFont CONSTANT FINAL)
    Q_PROPERTY(qreal stepRadius MEMBER stepRadius CONSTANT FINAL)
    Q_PROPERTY(qreal stepOutline MEMBER stepOutline CONSTANT FINAL)

public:
    qreal topGap = 0;
    qreal letterFont = 0;
    qreal headFont = 0;
    qreal headGap = 0;
    qreal captionFont = 0;
    qreal captionGap = 0;
    qreal stripGap = 0;
    qreal targetTopGap = 0;
    qreal trashGap = 0;
    qreal halfTargetTopGap = 40;
    qreal halfTrashGap = 10;
    qreal backMargin = 0;
    qreal backIcon = 0;
    // The step button floats this far from the bottom (and right) edge.
    qreal stepMargin = 16;
    qreal stepHeight = 0;
    qreal stepFont = 0;
    qreal stepRadius = 0;
    qreal stepOutline = 0;
};

// The choice strip and its arrows.
class PuzzleStripSizes
{
    Q_GADGET
    QML_VALUE_TYPE(puzzleStripSizes)
    Q_PROPERTY(PuzzleChipSizes chip MEMBER chip CONSTANT FINAL)
    Q_PROPERTY(qreal entryGap MEMBER entryGap CONSTANT FINAL)
    Q_PROPERTY(qreal height MEMBER height CONSTANT FINAL)
    Q_PROPERTY(bool scrollBar MEMBER scrollBar CONSTANT FINAL)
    Q_PROPERTY(qreal scrollBarThickness MEMBER scrollBarThickness CONSTANT FINAL)
    Q_PROPERTY(qreal scrollBarRadius MEMBER scrollBarRadius CONSTANT FINAL)
    Q_PROPERTY(qreal minimumThumb MEMBER minimumThumb CONSTANT FINAL)
    Q_PROPERTY(qreal arrowSide MEMBER arrowSide CONSTANT FINAL)
    Q_PROPERTY(qreal arrowRing MEMBER arrowRing CONSTANT FINAL)
    Q_PROPERTY(qreal scrollStep MEMBER scrollStep CONSTANT FINAL)

public:
    PuzzleChipSizes chip;
    qreal entryGap = 0;
    // 0: as high as the chips.
    qreal height = 0;
    bool scrollBar = false;
    qreal scrollBarThickness = 0;
    qreal scrollBarRadius = 15;
    qreal minimumThumb = 18;
    qreal arrowSide = 0;
    qreal arrowRing = 0;
    qreal scrollStep = 0;
};

// The framed target field with its slots, and the trash can.
class PuzzleTargetSizes
{
    Q_GADGET
    QML_VALUE_TYPE(puzzleTargetSizes)
    Q_PROPERTY(PuzzleChipSizes chip MEMBER chip CONSTANT FINAL)
    Q_PROPERTY(qreal width MEMBER width CONSTANT FINAL)
    Q_PROPERTY(qreal height MEMBER height CONSTANT FINAL)
    Q_PROPERTY(qreal border MEMBER border CONSTANT FINAL)
    Q_PROPERTY(qreal slotGap MEMBER slotGap CONSTANT FINAL)
    Q_PROPERTY(qreal trashSide MEMBER trashSide CONSTANT FINAL)

public:
    PuzzleChipSizes chip;
    qreal width = 0;
    qreal height = 0;
    qreal border = 0;
    qreal slotGap = 0;
    qreal trashSide = 0;
};

// The "Bravo" dialog.
class PuzzleDialogSizes
{
    Q_GADGET
    QML_VALUE_TYPE(puzzleDialogSizes)
    Q_PROPERTY(qreal margin MEMBER margin CONSTANT FINAL)
    Q_PROPERTY(qreal panelWidth MEMBER panelWidth CONSTANT FINAL)
    Q_PROPERTY(qreal border MEMBER border CONSTANT FINAL)
    Q_PROPERTY(qreal topGap MEMBER topGap CONSTANT FINAL)
    Q_PROPERTY(qreal checkSide MEMBER checkSide CONSTANT FINAL)
    Q_PROPERTY(qreal checkGap MEMBER checkGap CONSTANT FINAL)
    Q_PROPERTY(qreal bravoLead MEMBER bravoLead CONSTANT FINAL)
    Q_PROPERTY(qreal bravoFont MEMBER bravoFont CONSTANT FINAL)
    Q_PROPERTY(qreal bravoGap MEMBER bravoGap CONSTANT FINAL)
    Q_PROPERTY(qreal smileySide MEMBER smileySide CONSTANT FINAL)
    Q_PROPERTY(qreal textGap MEMBER textGap CONSTANT FINAL)
    Q_PROPERTY(qreal textFont MEMBER textFont CONSTANT FINAL)
    Q_PROPERTY(qreal buttonGap MEMBER buttonGap CONSTANT FINAL)
    Q_PROPERTY(qreal buttonFont MEMBER buttonFont CONSTANT FINAL)
    Q_PROPERTY(qreal buttonMinWidth MEMBER buttonMinWidth CONSTANT FINAL)
    Q_PROPERTY(qreal buttonMinHeight MEMBER buttonMinHeight CONSTANT FINAL)
    Q_PROPERTY(qreal buttonRadius MEMBER buttonRadius CONSTANT FINAL)
    Q_PROPERTY(qreal buttonBorder MEMBER buttonBorder CONSTANT FINAL)
    Q_PROPERTY(qreal bottomGap MEMBER bottomGap CONSTANT FINAL)

public:
    qreal margin = 0;
    qreal panelWidth = 0;
    qreal border = 0;
    qreal topGap = 0;
    qreal checkSide = 0;
    qreal checkGap = 0;
    qreal bravoLead = 0;
    qreal bravoFont = 0;
    qreal bravoGap = 0;
    qreal smileySide = 0;
    qreal textGap = 0;
    qreal textFont = 0;
    qreal buttonGap = 0;
    qreal buttonFont = 0;
    qreal buttonMinWidth = 0;
    qreal buttonMinHeight = 0;
    qreal buttonRadius = 0;
    qreal buttonBorder = 0;
    qreal bottomGap = 0;
};

class PuzzleSizes
{
    Q_GADGET
    QML_VALUE_TYPE(puzzleSizes)
    Q_PROPERTY(PuzzlePageSizes page MEMBER page CONSTANT FINAL)
    Q_PROPERTY(PuzzleStripSizes strip MEMBER strip CONSTANT FINAL)
    Q_PROPERTY(PuzzleTargetSizes targets MEMBER targets CONSTANT FINAL)
    Q_PROPERTY(PuzzleDialogSizes dialog MEMBER dialog CONSTANT FINAL)

public:
    PuzzlePageSizes page;
    PuzzleStripSizes strip;
    PuzzleTargetSizes targets;
    PuzzleDialogSizes dialog;
};

class PuzzleLayout : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static PuzzleLayout *create(QQmlEngine *, QJSEngine *) { return new PuzzleLayout; }

    static PuzzleSizes sizesFor(bool desktop, qreal h, qreal screenHeight, qreal width);
    // For the running platform: h the body height, H the screen height, W the body width.
    Q_INVOKABLE static PuzzleSizes sizes(qreal h, qreal screenHeight, qreal width);
    // Mobile landscape puts the target field into a right half.
    Q_INVOKABLE static bool twoHalves(qreal width, qreal height);
};
