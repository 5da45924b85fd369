pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kavrelin

// A rounded chalk-outlined label: the look of every puzzle chip.
Rectangle {
    id: chip

    required property string text
    required property puzzleChipSizes chipSizes
    property color fill: Colors.transparent
    property real minimumWidth: 0
    // However long the value, a chip stays within reach: beyond this its
    // label wraps to two smaller lines and ends in an ellipsis.
    property real maximumWidth: 0.8 * Window.width
    readonly property bool truncated: label.truncated
    // Hebrew spellings are set in the Hebrew font, a little larger so they
    // read as well as the chalk letters; every chip keeps the chalk height.
    readonly property bool hebrew: /[\u0590-\u05FF]/.test(text)

    width: Math.max(minimumWidth, Math.min(maximumWidth, Math.ceil(natural.advanceWidth) + 2 * (chipSizes.padH + chipSizes.inset)))
    height: chalkMetrics.height + 2 * (chipSizes.padV + chipSizes.inset)
    radius: Math.min(chipSizes.radius, height / 2)
    color: fill
    border.color: Colors.chalk
    border.width: chipSizes.outline
    HoverHandler {
        onHoveredChanged: hovered && chip.truncated ? whole.show(chip.text) : whole.close()
    }

    ValueToolTip {
        id: whole
    }

    FontMetrics {
        id: chalkMetrics

        font.family: "CoolCrayon"
        font.hintingPreference: Font.PreferNoHinting
        font.pixelSize: chip.chipSizes.font
    }

    // The label's one-line width, whatever its own width: a wrapped label's
    // implicit width follows the width it is given, and would loop.
    TextMetrics {
        id: natural

        font: label.font
        text: chip.text
    }

    Text {
        id: label

        // Too long for one line: two smaller lines in the chalk line's height.
        readonly property real room: chip.maximumWidth - 2 * (chip.chipSizes.padH + chip.chipSizes.inset)
        readonly property bool squeezed: natural.advanceWidth > room

        objectName: "chipLabel"
        anchors.centerIn: parent
        width: squeezed ? room : Math.ceil(natural.advanceWidth)
        height: squeezed ? chalkMetrics.height : implicitHeight
        text: chip.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        fontSizeMode: squeezed ? Text.Fit : Text.FixedSize
        minimumPixelSize: Math.ceil(0.45 * font.pixelSize)
        color: Colors.chalk
        font.family: chip.hebrew ? "Ezra" : "CoolCrayon"
        font.hintingPreference: Font.PreferNoHinting
        font.pixelSize: chip.hebrew ? 1.2 * chip.chipSizes.font : chip.chipSizes.font
        font.weight: Font.Normal
        horizontalAlignment: Text.AlignHCenter
    }
}
