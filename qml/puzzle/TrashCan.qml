pragma ComponentBehavior: Bound
import QtQuick
import Kavrelin

// Takes the red chips of wrong slots; the slot empties itself.
DropArea {
    id: trash

    required property real side

    objectName: "trashCan"
    width: side
    height: side
    keys: ["text/plain"]
    Accessible.role: Accessible.Graphic
    Accessible.name: "Papierkorb"
    onDropped: drop => drop.accept()

    Image {
        id: picture

        anchors.fill: parent
        source: Platform.assetUrl("assets/pics/puzzle/trashcan.png")
        fillMode: Image.PreserveAspectFit
        scale: trash.containsDrag ? 1.15 : 1

        MissingPicture {
            picture: picture
            caption: "Papierkorb"
        }
    }
}
