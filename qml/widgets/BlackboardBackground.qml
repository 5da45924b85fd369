import QtQuick
import Kavrelin

// The blackboard every page lies on, covering and cropped; a plain dark
// green when the picture is missing.
Rectangle {
    color: "#1d2b25"

    Image {
        anchors.fill: parent
        source: Platform.assetUrl("assets/pics/background/blackboard1.jpg")
        fillMode: Image.PreserveAspectCrop
        asynchronous: false
        cache: true
    }
}
