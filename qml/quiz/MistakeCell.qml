pragma ComponentBehavior: Bound
import QtQuick
import Kavrelin

// One value of a mistake: Hebrew in Ezra, anything else in chalk. Values
// come from the content and are shown as they are. The row names the whole
// mistake for screen readers, so the cell is not read again.
Item {
    id: cell

    required property string text
    required property bool hebrew
    required property real fontSize
    property color color: Colors.chalk
    property bool struckOut: false

    implicitHeight: hebrew ? hebrewText.implicitHeight : chalkText.implicitHeight

    HebrewText {
        id: hebrewText

        visible: cell.hebrew
        width: cell.width
        horizontalAlignment: Text.AlignLeft
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        text: cell.hebrew ? cell.text : ""
        color: cell.color
        font.pixelSize: 1.4 * cell.fontSize
        font.strikeout: cell.struckOut
        Accessible.ignored: true
    }

    ChalkText {
        id: chalkText

        visible: !cell.hebrew
        width: cell.width
        horizontalAlignment: Text.AlignLeft
        textFormat: Text.PlainText
        text: cell.hebrew ? "" : cell.text
        color: cell.color
        font.pixelSize: cell.fontSize
        font.strikeout: cell.struckOut
        Accessible.ignored: true
    }
}
