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
        // only once that step is known: bound to the page size alone, the
        // source could be set first and ask for the whole picture, decoded on
        // this thread instead of taking the one the worker prepared.
        readonly property size step: Blackboard.sourceSize(width, height, Screen.devicePixelRatio)

        sourceSize: step
        source: step.width > 0 && step.height > 0 ? Blackboard.source : ""
        fillMode: Image.PreserveAspectCrop
        asynchronous: false
        cache: true
        smooth: Blackboard.upscaled(width, height, Screen.devicePixelRatio)
    }
}
