pragma ComponentBehavior: Bound
import QtQuick
import Kavrelin

// One slot of the target field: an empty outline, the right value, or a
// wrong value in red that can be dragged onto the trash can.
Item {
    id: slot

    required property puzzleSlot slotModel
    required property puzzleChipSizes chipSizes
    required property Item dragLayer
    required property PuzzleDragTargetsState targets

    readonly property bool dragging: dragHandler.active

    objectName: "slot_" + slotModel.columnKey
    visible: slotModel.asked
    width: chip.width
    height: chip.height
    Accessible.role: Accessible.StaticText
    Accessible.name: slotModel.caption + ": " + (slotModel.value === "" ? "leer"
                                                 : slotModel.value + (slotModel.wrong ? " (falsch)" : ""))

    PuzzleChip {
        id: chip

        text: slot.dragging ? "" : slot.slotModel.value
        chipSizes: slot.chipSizes
        minimumWidth: 3 * height
        fill: slot.slotModel.wrong && !slot.dragging ? Colors.wrongSlot : Colors.transparent
    }

    PuzzleChip {
        id: ghost

        readonly property point grab: dragHandler.centroid.pressPosition
        readonly property point pointer: slot.dragLayer.mapFromItem(null, dragHandler.centroid.scenePosition.x,
                                                                    dragHandler.centroid.scenePosition.y)

        parent: slot.dragLayer
        visible: dragHandler.active
        x: pointer.x - grab.x
        y: pointer.y - grab.y
        text: slot.slotModel.value
        chipSizes: slot.chipSizes
        minimumWidth: 3 * height
        fill: Colors.dragged
        Drag.keys: ["text/plain"]
        Drag.mimeData: ({"text/plain": slot.slotModel.value})
        Drag.source: slot
        Drag.hotSpot: grab
    }

    DragHandler {
        id: dragHandler

        enabled: slot.slotModel.wrong
        target: null
        grabPermissions: PointerHandler.CanTakeOverFromAnything
        onActiveChanged: {
            if (active)
                ghost.Drag.start()
            else if (ghost.Drag.drop() !== Qt.IgnoreAction)
                slot.targets.emptyWrongSlot(slot.slotModel.aspect)
        }
    }
}
