import QtQuick
import QtQuick.Controls
import Kavrelin

// The letter puzzle: drag the right value of each aspect, one aspect after
// the other, from the strip into the framed field.
Page {
    id: page

    required property string letter

    readonly property real h: height
    readonly property var sizes: PuzzleLayout.sizes(h, Window.height > 0 ? Window.height : height, width)
    // Mobile landscape: strip on the left half, field on the right half.
    readonly property bool twoHalves: PuzzleLayout.twoHalves(width, height)
    readonly property alias puzzleState: puzzleState
    readonly property alias feedbackDialog: feedback
    readonly property Item board: boardLoader.item

    focus: true
    background: BlackboardBackground {}
    Keys.onLeftPressed: if (board) board.strip.scrollLeft()
    Keys.onRightPressed: if (board) board.strip.scrollRight()

    PuzzleState {
        id: puzzleState

        letter: page.letter
        onFeedbackRequested: feedback.open()
    }

    LoadingView {
        anchors.fill: parent
        visible: !puzzleState.isLoaded && !puzzleState.loadFailed
    }

    // The build failed: say so and offer the way back.
    Item {
        anchors.fill: parent
        visible: puzzleState.loadFailed

        ChalkText {
            objectName: "loadFailure"
            anchors.centerIn: parent
            width: 0.8 * parent.width
            horizontalAlignment: Text.AlignHCenter
            text: puzzleState.failureText
            font.pixelSize: page.sizes.page.headFont * 1.3
        }

        BackButton {
            objectName: "failureBack"
            screenHeight: page.h
        }
    }

    // Built once the puzzle is there, and kept through every layout change.
    Loader {
        id: boardLoader

        anchors.fill: parent
        active: puzzleState.isLoaded
        sourceComponent: boardComponent
    }

    Component {
        id: boardComponent

        Item {
            readonly property alias strip: strip

            Column {
                id: askColumn

                width: page.twoHalves ? page.width / 2 : page.width

                Item {
                    width: 1
                    height: page.sizes.page.topGap
                }

                HebrewText {
                    objectName: "puzzleLetter"
                    width: parent.width
                    text: page.letter
                    font.pixelSize: page.sizes.page.letterFont
                    // Ezra's line box is half an em taller than its letters.
                    lineHeightMode: Text.FixedHeight
                    lineHeight: 1.1 * font.pixelSize
                }

                ChalkText {
                    x: 0.05 * parent.width
                    width: 0.9 * parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: puzzleState.headText
                    font.pixelSize: page.sizes.page.headFont
                }

                Item {
                    width: 1
                    height: page.sizes.page.headGap
                }

                ChalkText {
                    objectName: "aspectCaption"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: puzzleState.caption
                    font.pixelSize: page.sizes.page.captionFont
                }

                Item {
                    width: 1
                    height: page.sizes.page.captionGap
                }

                PuzzleChoiceStrip {
                    id: strip

                    width: parent.width
                    puzzle: puzzleState
                    sizes: page.sizes.strip
                    dragLayer: dragLayer
                }

                Item {
                    width: 1
                    height: page.sizes.page.stripGap
                }

                Item {
                    width: parent.width
                    height: leftArrow.height

                    PuzzleArrowButton {
                        id: leftArrow

                        objectName: "arrowLeft"
                        anchors.left: parent.left
                        picture: Platform.assetUrl("assets/pics/puzzle/arrowleft.png")
                        side: page.sizes.strip.arrowSide
                        ring: page.sizes.strip.arrowRing
                        Accessible.name: "Nach links blättern"
                        onClicked: strip.scrollLeft()
                    }

                    PuzzleArrowButton {
                        objectName: "arrowRight"
                        anchors.right: parent.right
                        picture: Platform.assetUrl("assets/pics/puzzle/arrowright.png")
                        side: page.sizes.strip.arrowSide
                        ring: page.sizes.strip.arrowRing
                        Accessible.name: "Nach rechts blättern"
                        onClicked: strip.scrollRight()
                    }
                }
            }

            // Desktop: field and trash can side by side; mobile: one below
            // the other, on the right half when the phone lies sideways.
            Grid {
                id: targetArea

                readonly property bool sideBySide: page.sizes.page.targetTopGap === 0 && !page.twoHalves

                x: (page.twoHalves ? page.width / 2 : 0) + ((page.twoHalves ? page.width / 2 : page.width) - width) / 2
                y: page.twoHalves ? page.sizes.page.halfTargetTopGap
                                  : askColumn.height + page.sizes.page.targetTopGap
                columns: sideBySide ? 2 : 1
                columnSpacing: page.sizes.page.trashGap
                rowSpacing: page.twoHalves ? page.sizes.page.halfTrashGap : page.sizes.page.trashGap
                horizontalItemAlignment: Grid.AlignHCenter
                verticalItemAlignment: Grid.AlignVCenter

                PuzzleDragTargets {
                    targets: puzzleState.dragTargets
                    sizes: page.sizes.targets
                    dragLayer: dragLayer
                }

                PuzzleTrashCan {
                    side: page.sizes.targets.trashSide
                }
            }

            BackButton {
                id: backButton

                objectName: "btn1"
                screenHeight: page.h
                anchors.leftMargin: page.sizes.page.backMargin
                anchors.bottomMargin: page.sizes.page.backMargin
            }

            PuzzleStepButton {
                readonly property bool atRight: !Platform.isDesktop && !page.twoHalves

                anchors.bottom: parent.bottom
                anchors.bottomMargin: page.sizes.page.stepMargin
                x: atRight ? page.width - width - page.sizes.page.stepMargin : (page.width - width) / 2
                puzzle: puzzleState
                sizes: page.sizes.page
            }

            // The dragged copies of chips fly above everything.
            Item {
                id: dragLayer

                anchors.fill: parent
            }
        }
    }

    PuzzleFeedbackDialog {
        id: feedback

        sizes: page.sizes.dialog
    }
}
