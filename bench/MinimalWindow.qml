import QtQuick
import QtQuick.Controls

// The floor of bench_startup: the least a Qt Quick Controls program shows.
ApplicationWindow {
    width: 1280
    height: 800
    visible: true
    title: "Minimal"

    Label {
        anchors.centerIn: parent
        text: "Hallo"
    }
}
