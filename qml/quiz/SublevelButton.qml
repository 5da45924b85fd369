pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kavrelin

// One sublevel of a menu: a filled, rounded button that opens its quiz; a
// mark at its end once every question of a run was answered right.
AbstractButton {
    id: button

    required property sublevelScreenModel entry
    required property sublevelSizes sizes
    required property quizBest best

    text: entry.title
    height: sizes.buttonHeight
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    Accessible.description: best.finished ? best.text + (best.fullMarks ? ", " + best.markName : "") : ""
    onClicked: Navigator.pushNamed(entry.route)

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    background: Rectangle {
        radius: Math.min(button.sizes.buttonRadius, height / 2)
        color: button.entry.color
        border.color: Colors.chalk
        border.width: button.sizes.outline

        // Press and keyboard focus show as a light veil over the level colour.
        Rectangle {
            anchors.fill: parent
            radius: (parent as Rectangle).radius
            color: Colors.chalk
            opacity: button.down ? 0.25 : (button.hovered || button.visualFocus ? 0.12 : 0)
        }
    }

    FocusFrame {
        visible: button.visualFocus
    }

    contentItem: ChalkText {
        Accessible.ignored: true
        text: button.text
        font.pixelSize: button.sizes.buttonFont
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        // Room for the mark on both sides keeps the title centred.
        rightPadding: button.best.fullMarks ? 2 * button.sizes.buttonFont : 0
        leftPadding: rightPadding
    }

    ChalkText {
        objectName: "fullMarks"
        visible: button.best.fullMarks
        anchors.right: parent.right
        anchors.rightMargin: 0.5 * button.sizes.buttonFont
        anchors.verticalCenter: parent.verticalCenter
        text: "✓"
        font.pixelSize: 1.5 * button.sizes.buttonFont
        font.bold: true
        Accessible.role: Accessible.Graphic
        Accessible.name: button.best.markName
    }
}
