pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A text in the look of a Material label. Not a Label: Qt 6.4 makes every
// Label a focusable static text for screen readers, whatever it is told.
// This one is a paragraph that takes no focus; a heading sets its own role.
Text {
    color: Material.foreground
    // The style's font, as a Label takes it from the window.
    font.family: ApplicationWindow.window ? ApplicationWindow.window.font.family : Application.font.family
    textFormat: Text.PlainText
    Accessible.role: Accessible.Paragraph
    Accessible.name: text
    Accessible.focusable: false
}
