pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kavrelin

// Asks before an exam under way is left: a run cannot be taken up again.
// "Weiter prüfen" (or Escape, or a tap outside) stays; "Prüfung verlassen"
// closes the exam.
Dialog {
    id: dialog

    required property real fontSize

    signal leaveConfirmed()

    objectName: "leaveExamDialog"
    title: "Prüfung verlassen?"
    header: null
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 24 : 420, 30 * dialog.fontSize)
    modal: true
    focus: true
    padding: 0
    topInset: 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0
    background: null
    onOpened: stay.forceActiveFocus(Qt.TabFocusReason)

    contentItem: Rectangle {
        implicitHeight: column.implicitHeight + 2 * dialog.fontSize
        color: Colors.dialogGround
        border.color: Colors.chalk
        border.width: 3
        Accessible.role: Accessible.AlertMessage
        Accessible.name: dialog.title + " " + message.text

        Column {
            id: column

            anchors.centerIn: parent
            width: parent.width - 2 * dialog.fontSize
            spacing: dialog.fontSize

            ChalkText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: dialog.title
                font.pixelSize: 1.25 * dialog.fontSize
                font.bold: true
                Accessible.ignored: true
            }

            ChalkText {
                id: message

                objectName: "leaveExamMessage"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: "Die Prüfung ist noch nicht fertig. Verlässt Du sie jetzt, geht dieser Durchgang verloren."
                font.pixelSize: dialog.fontSize
                Accessible.ignored: true
            }

            Flow {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, stay.implicitWidth + leave.implicitWidth + spacing)
                spacing: dialog.fontSize

                OutlineButton {
                    id: stay

                    objectName: "stayInExam"
                    text: "Weiter prüfen"
                    fontSize: dialog.fontSize
                    radius: 30
                    outline: 1
                    onClicked: dialog.close()
                }

                OutlineButton {
                    id: leave

                    objectName: "leaveExam"
                    text: "Prüfung verlassen"
                    fontSize: dialog.fontSize
                    radius: 30
                    outline: 1
                    onClicked: {
                        dialog.close()
                        dialog.leaveConfirmed()
                    }
                }
            }
        }
    }
}
