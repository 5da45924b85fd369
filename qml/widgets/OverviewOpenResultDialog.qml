import QtQuick
import QtQuick.Controls
import Kavrelin

// Tells why a course document could not be opened. A tap outside the box
// or "Schließen" closes it.
Dialog {
    id: dialog

    required property var overviewState

    objectName: "openResultDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    padding: 0
    topInset: 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0
    background: null
    onClosed: overviewState.closeOpenResultDialog()

    Connections {
        target: dialog.overviewState

        function onOpenResultChanged() {
            if (dialog.overviewState.openResultDialogVisible)
                dialog.open()
            else
                dialog.close()
        }
    }

    contentItem: Rectangle {
        implicitWidth: 300
        implicitHeight: 300
        color: "black"
        border.color: "white"
        border.width: 5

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
            text: dialog.overviewState.openResultMessage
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
            implicitWidth: Math.max(100, closeLabel.implicitWidth + 32)
            implicitHeight: 40
            text: "Schließen"
            onClicked: dialog.close()

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }

            background: Rectangle {
                radius: 30
                color: closeButton.down ? "#757575" : "#616161"
                border.color: "white"
                border.width: 2
            }

            contentItem: ChalkText {
                id: closeLabel

                text: closeButton.text
                wrapMode: Text.NoWrap
                font.pixelSize: 16
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
