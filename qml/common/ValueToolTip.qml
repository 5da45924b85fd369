pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// More of a cut label than the label shows, on hover or a long press. A
// value may be thousands of characters long: the tip stays a box of a few
// lines, at most half the window wide, and ends in an ellipsis, so it never
// covers the page. The label's accessible name carries the value whole.
ToolTip {
    id: tip

    // A popup has no window of its own to ask: the label's item has.
    readonly property real windowWidth: parent && parent.Window.width > 0 ? parent.Window.width : 400
    readonly property real windowHeight: parent && parent.Window.height > 0 ? parent.Window.height : 400

    objectName: "valueToolTip"
    delay: 500
    x: parent ? (parent.width - width) / 2 : 0
    y: -height - 24
    width: Math.min(Math.ceil(natural.advanceWidth) + 2 + leftPadding + rightPadding, Math.max(200, windowWidth / 2))

    // The value's one-line width: the label holds only what fits.
    TextMetrics {
        id: natural

        font: tip.font
        text: tip.text
    }

    FontMetrics {
        id: metrics

        font: tip.font
    }

    contentItem: Text {
        // Characters the box can hold, with room to spare even for narrow ones.
        readonly property int room: Math.ceil(maximumLineCount * width / (0.5 * metrics.averageCharacterWidth))

        // Only what the box can show is laid out: Qt 6.4 draws stray glyphs
        // of a wrapped text of thousands of characters.
        text: tip.text.length > room ? tip.text.slice(0, room) + "…" : tip.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        // A quarter of the window's height at most, and never less than two lines.
        maximumLineCount: Math.max(2, Math.floor(tip.windowHeight / 4 / metrics.lineSpacing))
        font: tip.font
        color: tip.Material.foreground
        // A reader hears the value whole, not the cut the box shows.
        Accessible.role: Accessible.ToolTip
        Accessible.name: tip.text
    }
}
