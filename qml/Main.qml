import QtQuick
import QtQuick.Controls
import Kavrelin

ApplicationWindow {
    id: window

    width: ScreenLayout.initialWindowSize.width
    height: ScreenLayout.initialWindowSize.height
    visible: true
    title: Platform.showsWindowTitle ? "Kavrelin Trainer" : ""

    App {
        anchors.fill: parent
    }
}
