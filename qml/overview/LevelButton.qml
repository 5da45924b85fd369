pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kavrelin

// A level's button: its colour, white outline and label; opens the level.
AbstractButton {
    id: button

    required property trainingLevelsOverviewSizes sizes
    required property overviewLevel level

    objectName: "levelButton" + level.level
    text: level.label
    height: sizes.levelButtonHeight
    leftPadding: 16
    rightPadding: 16
    implicitWidth: Math.max(sizes.levelButtonMinWidth, implicitContentWidth + leftPadding + rightPadding)
    width: implicitWidth
    focusPolicy: Qt.StrongFocus
    Accessible.name: text
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    onClicked: Navigator.pushNamed(level.route)

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    background: Rectangle {
        radius: 30
        color: button.level.color
        border.color: Colors.chalk
        border.width: 1

        Rectangle {
            anchors.fill: parent
            radius: (parent as Rectangle).radius
            color: Colors.chalk
            opacity: button.down ? 0.25 : (button.hovered ? 0.1 : 0)
        }
    }

    FocusFrame {
        visible: button.visualFocus
    }

    contentItem: ChalkText {
        Accessible.ignored: true
        text: button.text
        wrapMode: Text.NoWrap
        font.pixelSize: button.sizes.levelButtonFont
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
