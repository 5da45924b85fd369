pragma ComponentBehavior: Bound
import QtQuick
import Kavrelin

// White text in the chalk font.
Text {
    color: Colors.chalk
    font.family: "CoolCrayon"
    // Both chalk fonts come without hints; the autohinter would cost more
    // start-up time than it gains on their loose strokes.
    font.hintingPreference: Font.PreferNoHinting
    wrapMode: Text.WordWrap
    // Much of what these show comes from the content database: never read it as markup.
    textFormat: Text.PlainText
    // Read by screen readers as plain text; a label takes no focus. Qt
    // reports every static-text item focusable, whatever it is told, so
    // the texts here are paragraphs.
    Accessible.role: Accessible.Paragraph
    Accessible.name: text
    Accessible.focusable: false
}
