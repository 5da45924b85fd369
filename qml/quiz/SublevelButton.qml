pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kavrelin

// One sublevel of a menu: a filled, rounded button that opens its quiz.
AbstractButton {
    id: button

    required property sublevelScreenModel entry
    required property sublevelSizes sizes

    text: entry.title
    height: sizes.buttonHeight
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    onClicked: Navigator.pushNamed(entry.route)

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    background: Rectangle {
        radius: Math.min(button.sizes.buttonRadius, height / 2)
        color: button.entry.color
        border.color: Colors.chalk
        border.width: button.sizes.outline

        // Press and keyboard focus show as a light veil over the level colour.
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Colors.chalk
            opacity: button.down ? 0.25 : (button.hovered || button.visualFocus ? 0.12 : 0)
        }
    }

    FocusFrame {
        visible: button.visualFocus
    }

    contentItem: ChalkText {
        Accessible.ignored: true
        text: button.text
        font.pixelSize: button.sizes.buttonFont
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
