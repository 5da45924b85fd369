pragma ComponentBehavior: Bound
import QtQuick
import Kavrelin

// Chalk text that a screen reader reaches by Tab: the stop inside carries
// its words, the text itself stays out of the tree so it is not read twice.
ChalkText {
    id: label

    property int stopRole: Accessible.Paragraph
    property string stopDescription

    Accessible.ignored: true

    ReadingStop {
        role: label.stopRole
        text: label.text
        description: label.stopDescription
    }
}
