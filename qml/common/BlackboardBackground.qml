pragma ComponentBehavior: Bound
import QtQuick
import Kavrelin

// The blackboard every page lies on, covering and cropped; a plain dark
// green when the picture is missing.
Rectangle {
    color: Colors.blackboard

    Image {
        anchors.fill: parent
        // Asked for once the page has its size, at the step that covers it;
        // the address carries the step.
        source: Blackboard.source(width, height, Screen.devicePixelRatio)
        fillMode: Image.PreserveAspectCrop
        asynchronous: false
        cache: true
        smooth: Blackboard.upscaled(width, height, Screen.devicePixelRatio)
    }
}
