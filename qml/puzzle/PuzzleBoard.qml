pragma ComponentBehavior: Bound
import QtQuick
import Kavrelin

// The puzzle once it is built: letter, texts, choice strip, target field,
// trash can and buttons, laid out for the page's size.
Item {
    id: board

    required property PuzzleState puzzle
    required property string letter
    required property puzzleSizes sizes
    // Mobile landscape: strip on the left half, field on the right half.
    required property bool twoHalves
    // Full height of the page, for the back button.
    required property real screenHeight

    readonly property alias strip: strip
    readonly property alias letterSpeaker: letterSpeaker
    // The band the back and step buttons take at the bottom.
    readonly property real buttonRoom: Math.max(backButton.height + sizes.page.backMargin,
                                                stepButton.height + sizes.page.stepMargin)

    // Whether a part of the puzzle runs into a button: beside it is fine.
    function collides(part: Item, button: Item): bool {
        return part.x < button.x + button.width && button.x < part.x + part.width
               && part.y + part.height > button.y
    }

    // A page too small for the puzzle (below the sizes it is laid out for)
    // scrolls it in the room above the buttons instead of running under
    // them; any other size shows it as laid out.
    FocusFlickable {
        id: scroller

        readonly property real contentBottom: Math.max(askColumn.height, targetArea.y + targetArea.height)
        readonly property bool overflows: contentBottom > board.height
                                          || board.collides(targetArea, backButton) || board.collides(targetArea, stepButton)

        objectName: "puzzleScroller"
        width: board.width
        height: overflows ? Math.max(0, board.height - board.buttonRoom) : board.height
        contentWidth: width
        contentHeight: overflows ? contentBottom : height
        interactive: overflows
        clip: overflows
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: askColumn

            width: board.twoHalves ? board.width / 2 : board.width

            Item {
                width: 1
                height: board.sizes.page.topGap
            }

            HebrewText {
                id: puzzleLetter

                objectName: "puzzleLetter"
                width: parent.width
                text: board.letter
                Accessible.name: "Buchstabe " + board.puzzle.letterSpokenName
                font.pixelSize: board.sizes.page.letterFont
                // Ezra's line box is half an em taller than its letters.
                lineHeightMode: Text.FixedHeight
                lineHeight: 1.1 * font.pixelSize

                SpeakerButton {
                    id: letterSpeaker

                    objectName: "puzzleSpeaker"
                    letter: board.letter
                    iconSize: Math.max(24, 0.3 * board.sizes.page.letterFont)
                    x: Math.min(puzzleLetter.width - width, (puzzleLetter.width + puzzleLetter.contentWidth) / 2 + 8)
                    anchors.verticalCenter: puzzleLetter.verticalCenter
                }
            }

            ChalkText {
                x: 0.05 * parent.width
                width: 0.9 * parent.width
                horizontalAlignment: Text.AlignHCenter
                text: board.puzzle.headText
                font.pixelSize: board.sizes.page.headFont
            }

            Item {
                width: 1
                height: board.sizes.page.headGap
            }

            ChalkText {
                objectName: "aspectCaption"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: board.puzzle.caption
                font.pixelSize: board.sizes.page.captionFont
            }

            Item {
                width: 1
                height: board.sizes.page.captionGap
            }

            ChoiceStrip {
                id: strip

                width: parent.width
                puzzle: board.puzzle
                sizes: board.sizes.strip
                dragLayer: dragLayer
                // Focus is what a reader hears: a wrong value's slot says
                // "falsch" and how to empty it; a right one sends the keys on
                // to "Nächster Aspekt", which says the verdict first. A solved
                // puzzle's "Bravo" takes the keys itself.
                onPlacedByKeys: columnKey => {
                    const slot = dragTargets.slotFor(columnKey)
                    if (!slot || board.puzzle.puzzleSolved)
                        return
                    if (slot.wrong) {
                        slot.takeKeys()
                    } else {
                        stepButton.verdict = slot.said
                        stepButton.forceActiveFocus(Qt.TabFocusReason)
                    }
                }
            }

            Item {
                width: 1
                height: board.sizes.page.stripGap
            }

            Item {
                width: parent.width
                height: leftArrow.height

                ArrowButton {
                    id: leftArrow

                    objectName: "arrowLeft"
                    anchors.left: parent.left
                    picture: Platform.assetUrl("assets/pics/puzzle/arrowleft.png")
                    side: board.sizes.strip.arrowSide
                    ring: board.sizes.strip.arrowRing
                    Accessible.name: "Nach links blättern"
                    onClicked: strip.scrollLeft()
                }

                ArrowButton {
                    objectName: "arrowRight"
                    anchors.right: parent.right
                    picture: Platform.assetUrl("assets/pics/puzzle/arrowright.png")
                    side: board.sizes.strip.arrowSide
                    ring: board.sizes.strip.arrowRing
                    Accessible.name: "Nach rechts blättern"
                    onClicked: strip.scrollRight()
                }
            }
        }

        // Desktop: field and trash can side by side; mobile: one below
        // the other, on the right half when the phone lies sideways.
        Grid {
            id: targetArea

            readonly property bool sideBySide: board.sizes.page.targetTopGap === 0 && !board.twoHalves

            x: (board.twoHalves ? board.width / 2 : 0) + ((board.twoHalves ? board.width / 2 : board.width) - width) / 2
            y: board.twoHalves ? board.sizes.page.halfTargetTopGap
                              : askColumn.height + board.sizes.page.targetTopGap
            columns: sideBySide ? 2 : 1
            columnSpacing: board.sizes.page.trashGap
            rowSpacing: board.twoHalves ? board.sizes.page.halfTrashGap : board.sizes.page.trashGap
            horizontalItemAlignment: Grid.AlignHCenter
            verticalItemAlignment: Grid.AlignVCenter

            DragTargets {
                id: dragTargets

                targets: board.puzzle.dragTargets
                onSlotEmptiedByKeys: strip.forceActiveFocus(Qt.TabFocusReason)
                sizes: board.sizes.targets
                dragLayer: dragLayer
            }

            TrashCan {
                side: board.sizes.targets.trashSide
                targets: board.puzzle.dragTargets
            }
        }
    }

    BackButton {
        id: backButton

        objectName: "btn1"
        screenHeight: board.screenHeight
        anchors.leftMargin: board.sizes.page.backMargin
        anchors.bottomMargin: board.sizes.page.backMargin
    }

    StepButton {
        id: stepButton

        readonly property bool atRight: !Platform.isDesktop && !board.twoHalves

        anchors.bottom: parent.bottom
        anchors.bottomMargin: board.sizes.page.stepMargin
        x: atRight ? board.width - width - board.sizes.page.stepMargin : (board.width - width) / 2
        puzzle: board.puzzle
        sizes: board.sizes.page
    }

    // The dragged copies of chips fly above everything.
    Item {
        id: dragLayer

        anchors.fill: parent
    }
}
