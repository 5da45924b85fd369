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
    Accessible.name: targets.allAssigned ? "Zielfeld, alles richtig zugeordnet" : "Zielfeld"

    signal slotEmptiedByKeys()

    // The slot laid out for this aspect key; null before the field is built.
    function slotFor(columnKey: string): DropSlot {
        for (const slots of [upperSlots, lowerSlots]) {
            for (let i = 0; i < slots.count; ++i) {
                const slot = slots.itemAt(i) as DropSlot
                if (slot && slot.shown && slot.columnKey === columnKey)
                    return slot
            }
        }
        return null
    }

    // The green frame says "all placed" by a tick too, not by colour alone.
    VerdictMark {
        objectName: "allPlacedMark"
        visible: field.targets.allAssigned
        verdict: QuizVerdict.Right
        width: Math.max(18, 3 * field.sizes.border)
        height: width
        x: field.width - 0.75 * width
        y: -0.25 * height
    }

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

            // The first three aspects side by side…
            Repeater {
                id: upperSlots

                model: field.targets.slotModels

                DropSlot {
                    id: upperSlot

                    shown: upperSlot.asked && upperSlot.index < 3
                    chipSizes: field.sizes.chip
                    dragLayer: field.dragLayer
                    targets: field.targets
                    onEmptiedByKeys: field.slotEmptiedByKeys()
                }
            }
        }

        // …the other four one below the other.
        Repeater {
            id: lowerSlots

            model: field.targets.slotModels

            DropSlot {
                id: lowerSlot

                shown: lowerSlot.asked && lowerSlot.index >= 3
                anchors.horizontalCenter: parent.horizontalCenter
                chipSizes: field.sizes.chip
                dragLayer: field.dragLayer
                targets: field.targets
                onEmptiedByKeys: field.slotEmptiedByKeys()
            }
        }
    }
}
