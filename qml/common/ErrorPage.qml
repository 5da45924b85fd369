pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

// Shown for a route name without an entry.
Page {
    title: "Error"

    header: ToolBar {
        Label {
            anchors.verticalCenter: parent.verticalCenter
            leftPadding: 16
            text: "Error"
            font.pixelSize: 20
        }
    }

    Label {
        anchors.centerIn: parent
        text: "ERROR"
    }
}
