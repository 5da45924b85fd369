import QtQuick
import QtQuick.Controls
import Kavrelin

// The wide, outlined button floating at the bottom of the welcome page.
AbstractButton {
    id: button

    required property var sizes

    height: sizes.buttonHeight
    leftPadding: 20
    rightPadding: 20
    implicitWidth: label.implicitWidth + leftPadding + rightPadding
    Accessible.name: text

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    background: Rectangle {
        color: button.down ? "#33ffffff" : (button.hovered ? "#1affffff" : "transparent")
        radius: 30
        border.color: "white"
        border.width: button.sizes.buttonBorder
    }

    contentItem: ChalkText {
        id: label

        text: button.text
        font.pixelSize: button.sizes.buttonFont
        wrapMode: Text.NoWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
