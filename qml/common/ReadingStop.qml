pragma ComponentBehavior: Bound
import QtQuick
import Kavrelin

// A stop for the keys on something that is only read: a paragraph, a row of
// a list, a picture. While a screen reader listens, Tab reaches it, the page
// around it (a FocusFlickable) scrolls it into view and the reader says its
// name; without one, Tab passes over it. Qt 6.4 leaves items outside the
// window out of the accessibility tree, so a text no stop reaches would never
// be read. Put it inside the item it speaks for and give that item
// Accessible.ignored, so it is not read twice.
Item {
    id: stop

    required property string text
    property int role: Accessible.Paragraph
    // Said after the name: a heading's stop says its section in short.
    property string description
    // What a page says first when it appears (a result): the keys start here
    // while a screen reader listens, so it is heard at once.
    property bool heardFirst: false

    anchors.fill: parent
    activeFocusOnTab: ScreenReader.active
    Accessible.role: role
    Accessible.name: text
    Accessible.description: description
    Accessible.focusable: ScreenReader.active
    Component.onCompleted: if (heardFirst && ScreenReader.active) stop.forceActiveFocus()

    FocusFrame {
        visible: stop.activeFocus
    }
}
