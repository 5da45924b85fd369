pragma ComponentBehavior: Bound
import QtQuick
import Kavrelin

// The keyboard focus: a yellow chalk frame just outside its item.
Rectangle {
    property real gap: 4

    anchors.fill: parent
    anchors.margins: -gap
    color: Colors.transparent
    border.color: Colors.focusFrame
    border.width: 3
    radius: height / 2 > 30 ? 30 : height / 2
    antialiasing: true
    Accessible.ignored: true
}
