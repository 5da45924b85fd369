pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kavrelin

// The white "Bravo" panel, scrollable where the window is low.
FocusFlickable {
    id: content

    required property puzzleDialogSizes sizes
    readonly property color green: Colors.bravo

    signal closeClicked()

    // Shown as a dialog's content: the keys go to "Schließen" at once.
    onVisibleChanged: if (visible) focusClose()

    function focusClose(): void {
        closeButton.forceActiveFocus(Qt.TabFocusReason)
    }

    implicitHeight: panel.height
    clip: true
    // The dialog around it carries the name "Bravo".
    Accessible.role: Accessible.Pane
    contentWidth: width
    contentHeight: panel.height
    boundsBehavior: Flickable.StopAtBounds

    Rectangle {
        id: panel

        width: content.width
        height: column.height + 2 * border.width
        color: Colors.chalk
        border.color: content.green
        border.width: content.sizes.border

        Column {
            id: column

            x: panel.border.width
            y: panel.border.width
            width: panel.width - 2 * panel.border.width

            Item {
                width: 1
                height: content.sizes.topGap
            }

            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                Accessible.ignored: true
                width: content.sizes.checkSide
                height: width
                source: Platform.assetUrl("assets/pics/check_green.png")
                fillMode: Image.PreserveAspectFit
            }

            Item {
                width: 1
                height: content.sizes.checkGap
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter

                Item {
                    width: content.sizes.bravoLead
                    height: 1
                }

                ChalkText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Bravo"
                    color: content.green
                    font.pixelSize: content.sizes.bravoFont
                    wrapMode: Text.NoWrap
                }

                Item {
                    width: content.sizes.bravoGap
                    height: 1
                }

                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    width: content.sizes.smileySide
                    height: width
                    Accessible.ignored: true
                    source: Platform.assetUrl("assets/pics/smiley-green.png")
                    fillMode: Image.PreserveAspectFit
                }
            }

            Item {
                width: 1
                height: content.sizes.textGap
            }

            ChalkText {
                x: 0.05 * parent.width
                width: 0.9 * parent.width
                horizontalAlignment: Text.AlignHCenter
                color: content.green
                font.pixelSize: content.sizes.textFont
                text: "Du hast alle Aspekte zu diesem Buchstaben richtig zugeordnet! Jetzt kannst Du das nächste hebräische Zeichen auswählen ..."
            }

            Item {
                width: 1
                height: content.sizes.buttonGap
            }

            AbstractButton {
                id: closeButton

                objectName: "closeFeedback"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Schließen"
                width: Math.max(content.sizes.buttonMinWidth, implicitContentWidth + content.sizes.buttonFont)
                height: Math.max(content.sizes.buttonMinHeight, implicitContentHeight)
                focusPolicy: Qt.StrongFocus
                Accessible.role: Accessible.Button
                Accessible.name: text
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: content.closeClicked()

                FocusFrame {
                    visible: closeButton.visualFocus
                }

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }

                background: Rectangle {
                    color: closeButton.down ? Colors.bravoButtonDown : Colors.bravoButton
                    radius: Math.min(content.sizes.buttonRadius, height / 2)
                    border.color: content.green
                    border.width: content.sizes.buttonBorder
                }

                contentItem: ChalkText {
                    Accessible.ignored: true
                    text: closeButton.text
                    font.pixelSize: content.sizes.buttonFont
                    wrapMode: Text.NoWrap
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }

            Item {
                width: 1
                height: content.sizes.bottomGap
            }
        }
    }
}
