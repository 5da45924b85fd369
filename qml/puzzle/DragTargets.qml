pragma ComponentBehavior: Bound
import QtQuick
import Kavrelin

// The framed target field. A chip dropped anywhere on its block of slots
// goes into the slot of its own aspect, if that slot is empty.
Rectangle {
    id: field

    required property PuzzleDragTargetsState targets
    required property puzzleTargetSizes sizes
    required property Item dragLayer

    objectName: "dragTargets"
    width: sizes.width
    height: sizes.height
    color: Colors.transparent
    border.color: targets.allAssigned ? Colors.allPlaced : Colors.chalk
    border.width: sizes.border
    Accessible.role: Accessible.Grouping
    Accessible.name: "Zielfeld"

    DropArea {
        objectName: "dropBlock"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: slots.height
        keys: field.targets.acceptedKeys
        onEntered: drag => drag.accepted = field.targets.checkWillAcceptDrop(drag.source.draggable)
        onDropped: drop => {
            if (field.targets.checkOnAccept(drop.source.draggable))
                drop.accept()
        }
    }

    Column {
        id: slots

        anchors.centerIn: parent
        spacing: field.sizes.slotGap

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: field.sizes.slotGap

            Repeater {
                model: 3

                DropSlot {
                    required property int index

                    slotModel: field.targets.slotModels[index]
                    chipSizes: field.sizes.chip
                    dragLayer: field.dragLayer
                    targets: field.targets
                }
            }
        }

        Repeater {
            model: 4

            DropSlot {
                required property int index

                anchors.horizontalCenter: parent.horizontalCenter
                slotModel: field.targets.slotModels[index + 3]
                chipSizes: field.sizes.chip
                dragLayer: field.dragLayer
                targets: field.targets
            }
        }
    }
}
