import QtQuick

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
        anchors.fill: parent
        source: "qrc:/assets/pics/puzzle/trashcan.png"
        fillMode: Image.PreserveAspectFit
        scale: trash.containsDrag ? 1.15 : 1
    }
}
