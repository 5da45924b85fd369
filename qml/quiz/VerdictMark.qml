pragma ComponentBehavior: Bound
import QtQuick
import Kavrelin

// The verdict on the chosen chip as a shape, not only as a colour: a tick
// for right, a cross for wrong, white on a dark disc.
Rectangle {
    id: mark

    // QuizVerdict.Right or QuizVerdict.Wrong
    required property int verdict

    radius: width / 2
    color: Colors.blackboard
    border.color: Colors.chalk
    border.width: Math.max(1, width / 14)

    Canvas {
        id: canvas

        anchors.fill: parent
        anchors.margins: parent.width * 0.22
        onPaint: {
            const g = getContext("2d")
            g.reset()
            g.strokeStyle = Colors.chalk
            g.lineWidth = Math.max(1.5, width / 5)
            g.lineCap = "round"
            g.lineJoin = "round"
            g.beginPath()
            if (mark.verdict === QuizVerdict.Right) {
                g.moveTo(0.05 * width, 0.55 * height)
                g.lineTo(0.4 * width, 0.9 * height)
                g.lineTo(0.95 * width, 0.12 * height)
            } else {
                g.moveTo(0.1 * width, 0.1 * height)
                g.lineTo(0.9 * width, 0.9 * height)
                g.moveTo(0.9 * width, 0.1 * height)
                g.lineTo(0.1 * width, 0.9 * height)
            }
            g.stroke()
        }
        onWidthChanged: requestPaint()
        Connections {
            target: mark
            function onVerdictChanged() {
                canvas.requestPaint()
            }
        }
    }
}
