pragma ComponentBehavior: Bound
import QtQuick
import Kavrelin

// White text in the chalk font.
Text {
    color: Colors.chalk
    font.family: "CoolCrayon"
    // The chalk font carries no hinting program, so full hinting only rounds
    // (light hinting would run FreeType's autohinter on every glyph). It puts
    // every glyph on a whole pixel: each is drawn once per size instead of
    // once per sub-pixel position, which cuts the glyph work of the
    // welcome page's first frame to about a third. The strokes look the same.
    font.hintingPreference: Font.PreferFullHinting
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
