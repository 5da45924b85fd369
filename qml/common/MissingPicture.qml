pragma ComponentBehavior: Bound
import QtQuick
import Kavrelin

// Stands in for a picture that could not be loaded: a chalk frame with a
// caption, so the page still reads, and one log line naming the file.
Rectangle {
    id: missing

    required property Image picture
    property string caption: "Bild fehlt"
    // The file the log line names; a picture served by a provider names it here.
    property url file: picture.source

    readonly property bool failed: picture.status === Image.Error

    function report(): void {
        if (failed)
            console.warn("Bild fehlt: " + file)
    }

    onFailedChanged: report()
    Component.onCompleted: report()

    anchors.fill: parent
    visible: failed
    color: Colors.transparent
    border.color: Colors.chalkFrame
    border.width: 2
    radius: 6

    // Built only for a missing picture: fitting the caption is costly, and
    // every card of the welcome strip carries one of these.
    // A Repeater of one rather than a Loader: the Loader of Qt 6.4 cannot
    // build a component bound to this file.
    Repeater {
        model: missing.failed ? 1 : 0

        ChalkText {
            anchors.fill: parent
            anchors.margins: 4
            // The picture itself carries the name.
            Accessible.ignored: true
            text: missing.caption
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
            minimumPixelSize: 8
            font.pixelSize: 20
        }
    }
}
