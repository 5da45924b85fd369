pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kavrelin

// The letter puzzle: drag the right value of each aspect, one aspect after
// the other, from the strip into the framed field.
Page {
    id: page

    required property string letter

    readonly property real h: height
    readonly property puzzleSizes sizes: PuzzleLayout.sizes(h, Window.height > 0 ? Window.height : height, width)
    // Mobile landscape: strip on the left half, field on the right half.
    readonly property bool twoHalves: PuzzleLayout.twoHalves(width, height)
    readonly property alias puzzleState: puzzleState
    readonly property alias feedbackDialog: feedback
    readonly property PuzzleBoard board: boards.count > 0 ? boards.itemAt(0) as PuzzleBoard : null

    title: "Puzzle zum Buchstaben " + puzzleState.letterSpokenName
    focus: true
    background: BlackboardBackground {}
    Keys.onLeftPressed: if (board) board.strip.scrollLeft()
    Keys.onRightPressed: if (board) board.strip.scrollRight()
    Keys.onPressed: event => {
        if (event.key === Qt.Key_H && board) {
            board.letterSpeaker.replay()
            event.accepted = true
        }
    }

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
    // A Repeater of one rather than a Loader: the Loader of Qt 6.4 cannot
    // build a component bound to this page.
    Repeater {
        id: boards

        model: puzzleState.isLoaded ? 1 : 0

        PuzzleBoard {
            anchors.fill: parent
            puzzle: puzzleState
            letter: page.letter
            sizes: page.sizes
            twoHalves: page.twoHalves
            screenHeight: page.h
        }
    }

    FeedbackDialog {
        id: feedback

        sizes: page.sizes.dialog
    }
}
