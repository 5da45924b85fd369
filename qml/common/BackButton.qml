pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kavrelin

// Round, transparent back button in the bottom-left corner; closes the page.
RoundButton {
    id: button

    // Full height of the window, for the desktop icon size.
    required property real screenHeight
    // Set by a page that asks before it is left: the press only says so.
    property bool asksFirst: false

    signal leaveAsked()

    anchors.left: parent.left
    anchors.bottom: parent.bottom
    anchors.margins: Platform.isDesktop ? 0 : 16
    flat: true
    padding: Platform.isDesktop ? 12 : 6
    icon.source: "arrow_back.svg"
    icon.color: Colors.chalk
    icon.width: ScreenLayout.backButtonIconSize(screenHeight)
    // Not bound to icon.width: writing one part of the icon group re-runs the other's binding.
    icon.height: ScreenLayout.backButtonIconSize(screenHeight)
    focusPolicy: Qt.StrongFocus
    Accessible.name: "Zurück"
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    onClicked: asksFirst ? leaveAsked() : Navigator.pop()

    FocusFrame {
        gap: 0
        visible: button.visualFocus
        radius: width / 2
    }
}
