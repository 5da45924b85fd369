pragma ComponentBehavior: Bound
import QtQuick
import Kavrelin

// Beside an enlarged card: its letter's recording, and where the recording
// says another name than the course, which one. Beside the card when the
// page is wider than tall, below it otherwise.
Column {
    id: column

    required property string letter
    // The card's place on the page.
    required property rect card
    required property real pageWidth
    required property real pageHeight
    readonly property bool beside: pageWidth - card.width >= pageHeight - card.height
    readonly property real room: beside ? (pageWidth - card.width) / 2 : pageWidth
    readonly property alias speakerButton: speaker

    function replay(): void {
        speaker.replay()
    }

    x: beside ? card.x + card.width + (room - width) / 2 : (pageWidth - width) / 2
    y: beside ? card.y + (card.height - height) / 2 : card.y + card.height + 12
    width: Math.min(room - 16, 280)
    spacing: 8

    SpeakerButton {
        id: speaker

        anchors.horizontalCenter: parent.horizontalCenter
        letter: column.letter
        iconSize: Math.max(32, Math.min(56, column.room / 5))
    }

    TextLabel {
        width: column.width
        visible: text !== ""
        text: speaker.speaker.heardNameNote
        color: Colors.chalk
        font.pixelSize: Math.max(14, Math.min(20, column.room / 14))
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
