pragma ComponentBehavior: Bound
import QtQuick
import Kavrelin

// A rounded chalk-outlined label: the look of every puzzle chip.
Rectangle {
    id: chip

    required property string text
    required property puzzleChipSizes chipSizes
    property color fill: Colors.transparent
    property real minimumWidth: 0
    // Hebrew spellings are set in the Hebrew font, a little larger so they
    // read as well as the chalk letters; every chip keeps the chalk height.
    readonly property bool hebrew: /[\u0590-\u05FF]/.test(text)

    width: Math.max(minimumWidth, label.implicitWidth + 2 * (chipSizes.padH + chipSizes.inset))
    height: chalkMetrics.height + 2 * (chipSizes.padV + chipSizes.inset)
    radius: Math.min(chipSizes.radius, height / 2)
    color: fill
    border.color: Colors.chalk
    border.width: chipSizes.outline

    FontMetrics {
        id: chalkMetrics

        font.family: "CoolCrayon"
        font.hintingPreference: Font.PreferNoHinting
        font.pixelSize: chip.chipSizes.font
    }

    Text {
        id: label

        anchors.centerIn: parent
        text: chip.text
        color: Colors.chalk
        font.family: chip.hebrew ? "Ezra" : "CoolCrayon"
        font.hintingPreference: Font.PreferNoHinting
        font.pixelSize: chip.hebrew ? 1.2 * chip.chipSizes.font : chip.chipSizes.font
        font.weight: Font.Normal
        horizontalAlignment: Text.AlignHCenter
    }
}
