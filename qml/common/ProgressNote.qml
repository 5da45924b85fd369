pragma ComponentBehavior: Bound
import QtQuick
import Kavrelin

// The one sentence about the learner's saved progress (a file set aside,
// nothing saved), on a chalk-framed bar until the learner closes it.
Rectangle {
    id: bar

    objectName: "progressNote"
    visible: Progress.note !== ""
    height: visible ? row.implicitHeight + 16 : 0
    color: Colors.blackboard
    border.color: Colors.chalk
    border.width: 1
    radius: 8
    Accessible.role: Accessible.AlertMessage
    Accessible.name: Progress.note

    Row {
        id: row

        x: 12
        y: 8
        width: bar.width - 24
        spacing: 12

        ChalkText {
            id: message

            objectName: "progressNoteText"
            width: row.width - close.width - row.spacing
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: Progress.note
            font.pixelSize: 16
        }

        OutlineButton {
            id: close

            objectName: "progressNoteClose"
            anchors.verticalCenter: parent.verticalCenter
            text: "OK"
            fontSize: 16
            radius: 30
            outline: 1
            Accessible.name: "Hinweis schließen"
            onClicked: Progress.dismissNote()
        }
    }
}
