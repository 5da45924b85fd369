pragma ComponentBehavior: Bound
import QtQuick
import Kavrelin

// Hebrew letters in Ezra. The alignment is set explicitly, because a text
// that starts with Hebrew would otherwise lay out right-to-left.
Text {
    color: Colors.chalk
    font.family: "Ezra"
    // Unhinted: the letters keep their drawn outlines. The chalk texts, by
    // contrast, hint fully (see ChalkText).
    font.hintingPreference: Font.PreferNoHinting
    horizontalAlignment: Text.AlignHCenter
    // Much of what these show comes from the content database: never read it as markup.
    textFormat: Text.PlainText
    // Said by the letters' German names, not by a Hebrew voice.
    Accessible.role: Accessible.Paragraph
    Accessible.name: HebrewSpeech.spoken(text)
    Accessible.focusable: false
}
