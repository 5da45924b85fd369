import QtQuick

// Hebrew letters in Ezra. The alignment is set explicitly, because a text
// that starts with Hebrew would otherwise lay out right-to-left.
Text {
    color: "white"
    font.family: "Ezra"
    // Both chalk fonts come without hints; the autohinter would cost more
    // start-up time than it gains on their loose strokes.
    font.hintingPreference: Font.PreferNoHinting
    horizontalAlignment: Text.AlignHCenter
}
