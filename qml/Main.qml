pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kavrelin

ApplicationWindow {
    id: window

    width: ScreenLayout.initialWindowWidth
    height: ScreenLayout.initialWindowHeight
    visible: true
    title: Platform.showsWindowTitle ? "Kavrelin Trainer" : ""

    App {
        objectName: "app"
        anchors.fill: parent
    }
}
