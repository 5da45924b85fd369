pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kavrelin

// A fully rounded, outlined button on a transparent ground: "Weiter" and
// "Zurück zur Übersicht". Grey while disabled.
AbstractButton {
    id: button

    required property real fontSize
    required property real radius
    required property real outline
    property real padH: 0.8 * fontSize
    property real padV: 0.3 * fontSize

    readonly property color tint: enabled ? Colors.chalk : Colors.disabled

    focusPolicy: Qt.StrongFocus
    leftPadding: padH
    rightPadding: padH
    topPadding: padV
    bottomPadding: padV
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    FocusFrame {
        visible: button.visualFocus
    }

    HoverHandler {
        cursorShape: button.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
    }

    background: Rectangle {
        radius: Math.min(button.radius, height / 2)
        color: button.down ? Colors.pressedVeil : (button.hovered && button.enabled ? Colors.hoveredVeil : Colors.transparent)
        border.color: button.tint
        border.width: button.outline
    }

    contentItem: ChalkText {
        Accessible.ignored: true
        text: button.text
        color: button.tint
        font.pixelSize: button.fontSize
        wrapMode: Text.NoWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
