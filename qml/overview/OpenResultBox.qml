pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kavrelin

// The box of the document message: title, message and "Schließen".
Rectangle {
    id: box

    required property string message

    Accessible.role: Accessible.AlertMessage
    Accessible.name: "PDF Öffnen: " + message

    signal closeClicked()

    implicitWidth: 300
    implicitHeight: 300
    color: Colors.dialogGround
    border.color: Colors.chalk
    border.width: 5

    // Shown as a dialog's content: the keys go to "Schließen" at once.
    onVisibleChanged: if (visible) focusClose()

    function focusClose(): void {
        closeButton.forceActiveFocus(Qt.TabFocusReason)
    }

    ChalkText {
        id: title

        y: 20
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: "PDF Öffnen:"
        font.pixelSize: 20
    }

    ChalkText {
        objectName: "openResultMessage"
        anchors.top: title.bottom
        anchors.topMargin: 60
        anchors.bottom: closeButton.top
        anchors.bottomMargin: 60
        x: 12
        width: parent.width - 24
        horizontalAlignment: Text.AlignHCenter
        text: box.message
        font.pixelSize: 20
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    AbstractButton {
        id: closeButton

        objectName: "closeOpenResult"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        implicitWidth: Math.max(100, implicitContentWidth + 32)
        implicitHeight: 40
        text: "Schließen"
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        Accessible.name: text
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        onClicked: box.closeClicked()

        FocusFrame {
            visible: closeButton.visualFocus
        }

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }

        background: Rectangle {
            radius: 30
            color: closeButton.down ? Colors.dialogButtonDown : Colors.dialogButton
            border.color: Colors.chalk
            border.width: 2
        }

        contentItem: ChalkText {
            Accessible.ignored: true
            text: closeButton.text
            wrapMode: Text.NoWrap
            font.pixelSize: 16
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
