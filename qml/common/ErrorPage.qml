pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

// Shown for a route name without an entry.
Page {
    title: "Error"

    header: ToolBar {
        TextLabel {
            anchors.verticalCenter: parent.verticalCenter
            leftPadding: 16
            text: "Error"
            font.pixelSize: 20
        }
    }

    TextLabel {
        anchors.centerIn: parent
        text: "ERROR"
    }
}
