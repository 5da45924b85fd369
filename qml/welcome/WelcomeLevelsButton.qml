pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kavrelin

// The wide, outlined button floating at the bottom of the welcome page.
AbstractButton {
    id: button

    required property welcomeSizes sizes

    height: sizes.buttonHeight
    leftPadding: 20
    rightPadding: 20
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    focusPolicy: Qt.StrongFocus
    Accessible.name: text
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    FocusFrame {
        visible: button.visualFocus
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    background: Rectangle {
        color: button.down ? Colors.pressedVeil : (button.hovered ? Colors.hoveredVeil : Colors.transparent)
        radius: 30
        border.color: Colors.chalk
        border.width: button.sizes.buttonBorder
    }

    contentItem: ChalkText {
        Accessible.ignored: true
        text: button.text
        font.pixelSize: button.sizes.buttonFont
        wrapMode: Text.NoWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
