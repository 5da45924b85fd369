pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kavrelin

// The speaker beside a letter: plays its recording. When it cannot, it is
// greyed out and its tooltip (and accessible description) says why; the
// replay key then shows that tooltip too.
Item {
    id: root

    // One of the 27 letters.
    required property string letter
    required property real iconSize
    // False where the recording is the question: the name would be the answer.
    property bool namesLetter: true
    property color color: Colors.chalk
    // What it is called; a question's recording must not say what it speaks.
    property string name: speaker.accessibleName
    readonly property alias speaker: speaker
    readonly property alias button: button

    // The replay key of the page: plays, or says why it cannot.
    function replay(): void {
        if (!speaker.play())
            tip.showReason()
    }

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    LetterSpeaker {
        id: speaker

        letter: root.letter
        namesLetter: root.namesLetter
    }

    RoundButton {
        id: button

        objectName: "speakerButton"
        anchors.fill: parent
        flat: true
        padding: root.iconSize / 4
        enabled: speaker.available
        icon.source: "speaker.svg"
        icon.color: enabled ? root.color : Colors.disabled
        icon.width: root.iconSize
        // Not bound to icon.width: writing one part of the icon group re-runs the other's binding.
        icon.height: root.iconSize
        focusPolicy: Qt.StrongFocus
        Accessible.name: root.name
        Accessible.description: speaker.description
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        onClicked: root.replay()

        FocusFrame {
            gap: 0
            visible: button.visualFocus
            radius: width / 2
        }
    }

    // On the item, not the button: a disabled button takes no hover.
    HoverHandler {
        id: hover
    }

    ToolTip {
        id: tip

        property bool forced: false

        function showReason(): void {
            forced = true
            hideTimer.restart()
        }

        objectName: "speakerToolTip"
        parent: root
        y: -height - 8
        x: (root.width - width) / 2
        delay: forced ? 0 : 500
        visible: forced || hover.hovered
        text: speaker.available ? root.name : speaker.description

        Timer {
            id: hideTimer

            interval: 3000
            onTriggered: tip.forced = false
        }
    }
}
