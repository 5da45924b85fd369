pragma ComponentBehavior: Bound
import QtQuick
import Kavrelin

// Takes the red chips of wrong slots; the slot empties itself.
DropArea {
    id: trash

    required property real side
    required property PuzzleDragTargetsState targets

    objectName: "trashCan"
    width: side
    height: side
    keys: ["text/plain"]
    // By key or screen reader the trash can empties the red slot.
    activeFocusOnTab: targets.hasWrongSlot
    Accessible.role: Accessible.Button
    Accessible.name: "Papierkorb"
    Accessible.description: targets.hasWrongSlot ? "Leert das rote Feld" : ""
    Accessible.focusable: targets.hasWrongSlot
    Accessible.onPressAction: targets.emptyWrongSlots()
    Keys.onReturnPressed: targets.emptyWrongSlots()
    Keys.onEnterPressed: targets.emptyWrongSlots()
    Keys.onSpacePressed: targets.emptyWrongSlots()
    Keys.onDeletePressed: targets.emptyWrongSlots()
    onDropped: drop => drop.accept()

    FocusFrame {
        visible: trash.activeFocus
        radius: 8
    }

    Image {
        id: picture

        anchors.fill: parent
        source: Platform.assetUrl("assets/pics/puzzle/trashcan.png")
        fillMode: Image.PreserveAspectFit
        scale: trash.containsDrag ? 1.15 : 1
        Accessible.ignored: true

        MissingPicture {
            picture: picture
            caption: "Papierkorb"
        }
    }
}
