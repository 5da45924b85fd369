pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kavrelin

// A round, outlined button with an arrow picture, below the choice strip.
AbstractButton {
    id: button

    required property url picture
    required property real side
    required property real ring

    padding: 0.12 * side
    width: side + 2 * padding
    height: width
    focusPolicy: Qt.StrongFocus
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    FocusFrame {
        visible: button.visualFocus
        radius: width / 2
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    background: Rectangle {
        radius: width / 2
        color: button.down ? Colors.pressedVeil : (button.hovered ? Colors.hoveredVeil : Colors.transparent)
        border.color: Colors.chalk
        border.width: button.ring
    }

    contentItem: Image {
        Accessible.ignored: true
        source: button.picture
        fillMode: Image.Stretch
    }
}
