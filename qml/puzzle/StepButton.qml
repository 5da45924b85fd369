pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kavrelin

// "Nächster Aspekt" once the current aspect is solved, "Zurück zur
// Auswahl" once the puzzle is; grey and disabled otherwise.
AbstractButton {
    id: button

    required property PuzzleState puzzle
    required property puzzlePageSizes sizes

    readonly property color tint: enabled ? Colors.chalk : Colors.disabled

    objectName: "btn2"
    enabled: puzzle.puzzleSolved || puzzle.currentAspectSolved
    text: puzzle.stepButtonText
    height: sizes.stepHeight
    leftPadding: 0.6 * sizes.stepFont
    rightPadding: leftPadding
    focusPolicy: Qt.StrongFocus
    // The verdict of a value just placed by the keys, said before the
    // button's own words while it stands (as "Weiter" does in a quiz).
    property string verdict

    Accessible.role: Accessible.Button
    Accessible.name: verdict !== "" ? verdict + ". " + text : text
    onTextChanged: verdict = ""
    onActiveFocusChanged: if (!activeFocus) verdict = ""
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    FocusFrame {
        visible: button.visualFocus
    }
    onClicked: puzzle.puzzleSolved ? Navigator.pop() : puzzle.nextAspect()

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    background: Rectangle {
        color: button.down ? Colors.pressedVeil : Colors.transparent
        radius: Math.min(button.sizes.stepRadius, height / 2)
        border.color: button.tint
        border.width: button.sizes.stepOutline
    }

    contentItem: ChalkText {
        Accessible.ignored: true
        text: button.text
        color: button.tint
        font.pixelSize: button.sizes.stepFont
        wrapMode: Text.NoWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
