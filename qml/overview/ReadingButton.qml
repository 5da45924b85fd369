pragma ComponentBehavior: Bound
import QtQuick
import Kavrelin

// "Lesen": hear the recorded syllables and read them. Without sound it is
// greyed out, and the line below says why.
Column {
    id: reading

    required property trainingLevelsOverviewSizes sizes

    spacing: 4
    // Asks for the sound output now, so the button knows whether it can play.
    Component.onCompleted: ReadingRoutes.prepare()

    OutlineButton {
        objectName: "readingButton"
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Lesen"
        enabled: ReadingRoutes.available
        fontSize: reading.sizes.levelButtonFont
        radius: 30
        outline: 1
        Accessible.description: ReadingRoutes.available ? "Silben hören und lesen"
                                                        : "Nicht verfügbar: " + ReadingRoutes.reason
        onClicked: ReadingRoutes.start()
    }

    // A greyed-out button takes no focus: the reason is the stop a screen
    // reader reaches instead.
    ChalkTextStop {
        objectName: "readingReason"
        visible: !ReadingRoutes.available
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Lesen: " + ReadingRoutes.reason
        color: Colors.disabled
        font.pixelSize: 0.7 * reading.sizes.levelButtonFont
    }
}
