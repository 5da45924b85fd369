import QtQuick
import Kavrelin

// The blackboard every page lies on, covering and cropped; a plain dark
// green when the picture is missing.
Rectangle {
    color: "#1d2b25"

    Image {
        // Asked for once the page has its size, at the step that covers it.
        readonly property size decodeSize: Blackboard.sourceSize(width, height, Screen.devicePixelRatio)

        anchors.fill: parent
        sourceSize: decodeSize
        source: decodeSize.width > 0 ? Blackboard.source : ""
        fillMode: Image.PreserveAspectCrop
        asynchronous: false
        cache: true
        smooth: Blackboard.upscaled(width, height, Screen.devicePixelRatio)
    }
}
