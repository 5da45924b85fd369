pragma ComponentBehavior: Bound
import QtQuick
import Kavrelin

// The box of the question before an exam is left: heading, why it asks,
// "Weiter prüfen" and "Prüfung verlassen".
Rectangle {
    id: box

    required property string heading
    required property real fontSize

    signal stayClicked()
    signal leaveClicked()

    implicitHeight: column.implicitHeight + 2 * fontSize
    color: Colors.dialogGround
    border.color: Colors.chalk
    border.width: 3
    Accessible.role: Accessible.AlertMessage
    Accessible.name: heading + " " + message.text

    // Shown as a dialog's content: the keys go to "Weiter prüfen" at once.
    onVisibleChanged: if (visible) stay.forceActiveFocus(Qt.TabFocusReason)

    Column {
        id: column

        anchors.centerIn: parent
        width: parent.width - 2 * box.fontSize
        spacing: box.fontSize

        ChalkText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: box.heading
            font.pixelSize: 1.25 * box.fontSize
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
            font.pixelSize: box.fontSize
            Accessible.ignored: true
        }

        Flow {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, stay.implicitWidth + leave.implicitWidth + spacing)
            spacing: box.fontSize

            OutlineButton {
                id: stay

                objectName: "stayInExam"
                text: "Weiter prüfen"
                fontSize: box.fontSize
                radius: 30
                outline: 1
                onClicked: box.stayClicked()
            }

            OutlineButton {
                id: leave

                objectName: "leaveExam"
                text: "Prüfung verlassen"
                fontSize: box.fontSize
                radius: 30
                outline: 1
                onClicked: box.leaveClicked()
            }
        }
    }
}
