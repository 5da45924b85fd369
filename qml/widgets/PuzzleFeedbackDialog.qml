import QtQuick
import QtQuick.Controls
import Kavrelin

// "Bravo": shown once every asked aspect is placed. "Schließen" closes only
// the dialog; the page stays.
Dialog {
    id: dialog

    // PuzzleDialogSizes
    required property var sizes
    readonly property color green: "#449E00"

    objectName: "feedbackDialog"
    modal: true
    anchors.centerIn: Overlay.overlay
    margins: sizes.margin
    padding: 0
    topPadding: 0
    bottomPadding: 0
    width: Math.min(sizes.panelWidth, parent ? parent.width - 2 * sizes.margin : sizes.panelWidth)
    height: Math.min(panel.height, parent ? parent.height - 2 * sizes.margin : panel.height)
    background: Item {}

    contentItem: Flickable {
        clip: true
        Accessible.role: Accessible.Dialog
        Accessible.name: "Bravo"
        contentWidth: width
        contentHeight: panel.height
        boundsBehavior: Flickable.StopAtBounds

        Rectangle {
            id: panel

            width: dialog.width
            height: column.height + 2 * border.width
            color: "white"
            border.color: dialog.green
            border.width: dialog.sizes.border

            Column {
                id: column

                x: panel.border.width
                y: panel.border.width
                width: panel.width - 2 * panel.border.width

                Item {
                    width: 1
                    height: dialog.sizes.topGap
                }

                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: dialog.sizes.checkSide
                    height: width
                    source: Platform.assetUrl("assets/pics/check_green.png")
                    fillMode: Image.PreserveAspectFit
                }

                Item {
                    width: 1
                    height: dialog.sizes.checkGap
                }

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter

                    Item {
                        width: dialog.sizes.bravoLead
                        height: 1
                    }

                    ChalkText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Bravo"
                        color: dialog.green
                        font.pixelSize: dialog.sizes.bravoFont
                        wrapMode: Text.NoWrap
                    }

                    Item {
                        width: dialog.sizes.bravoGap
                        height: 1
                    }

                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        width: dialog.sizes.smileySide
                        height: width
                        source: Platform.assetUrl("assets/pics/smiley-green.png")
                        fillMode: Image.PreserveAspectFit
                    }
                }

                Item {
                    width: 1
                    height: dialog.sizes.textGap
                }

                ChalkText {
                    x: 0.05 * parent.width
                    width: 0.9 * parent.width
                    horizontalAlignment: Text.AlignHCenter
                    color: dialog.green
                    font.pixelSize: dialog.sizes.textFont
                    text: "Du hast alle Aspekte zu diesem Buchstaben richtig zugeordnet! Jetzt kannst Du das nächste hebräische Zeichen auswählen ..."
                }

                Item {
                    width: 1
                    height: dialog.sizes.buttonGap
                }

                AbstractButton {
                    id: closeButton

                    objectName: "closeFeedback"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Schließen"
                    width: Math.max(dialog.sizes.buttonMinWidth, closeLabel.implicitWidth + dialog.sizes.buttonFont)
                    height: Math.max(dialog.sizes.buttonMinHeight, closeLabel.implicitHeight)
                    Accessible.name: text
                    onClicked: dialog.close()

                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }

                    background: Rectangle {
                        color: closeButton.down ? "#CC449E00" : "#99449E00"
                        radius: Math.min(dialog.sizes.buttonRadius, height / 2)
                        border.color: dialog.green
                        border.width: dialog.sizes.buttonBorder
                    }

                    contentItem: ChalkText {
                        id: closeLabel

                        text: closeButton.text
                        font.pixelSize: dialog.sizes.buttonFont
                        wrapMode: Text.NoWrap
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }

                Item {
                    width: 1
                    height: dialog.sizes.bottomGap
                }
            }
        }
    }
}
