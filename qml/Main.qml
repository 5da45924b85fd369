import QtQuick
import QtQuick.Controls
import Kavrelin

ApplicationWindow {
    id: window

    width: 1280
    height: 800
    visible: true
    title: Platform.showsWindowTitle ? "Kavrelin Trainer" : ""

    App {
        anchors.fill: parent
    }
}
