pragma ComponentBehavior: Bound
import QtQuick
import Kavrelin

// White text in the chalk font.
Text {
    color: Palette.chalk
    font.family: "CoolCrayon"
    // Both chalk fonts come without hints; the autohinter would cost more
    // start-up time than it gains on their loose strokes.
    font.hintingPreference: Font.PreferNoHinting
    wrapMode: Text.WordWrap
    // Read by screen readers as plain text; a label takes no focus.
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Accessible.focusable: false
}
