pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kavrelin

// One cell of the letter grid: a framed letter. The filler cell is inert.
AbstractButton {
    id: cell

    required property string label
    required property puzzleOverviewSizes sizes

    width: sizes.cellSide
    height: sizes.cellSide
    enabled: !PuzzleOverviewLayout.checkDisableButton(label)
    focusPolicy: Qt.StrongFocus
    Accessible.name: "Puzzle zum Buchstaben " + HebrewSpeech.spoken(label)
    // The filler cell is no control at all.
    Accessible.ignored: !enabled
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    FocusFrame {
        gap: -cell.sizes.cellMargin + 2
        visible: cell.visualFocus
        radius: cell.sizes.boxRadius
    }

    HoverHandler {
        cursorShape: cell.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
    }

    background: Rectangle {
        anchors.centerIn: parent
        width: Math.min(cell.sizes.boxSide, cell.width - 2 * cell.sizes.cellMargin)
        height: width
        color: cell.down ? Colors.pressedVeil : Colors.transparent
        border.color: Colors.chalk
        border.width: cell.sizes.boxBorder
        radius: cell.sizes.boxRadius
    }

    contentItem: HebrewText {
        Accessible.ignored: true
        text: cell.label
        font.pixelSize: cell.sizes.letterFont
        verticalAlignment: Text.AlignVCenter
    }
}
