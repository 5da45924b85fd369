pragma ComponentBehavior: Bound
import QtQuick
import Kavrelin

// One chip of the choice strip. It stays in the strip; while it is dragged
// a grey copy follows the pointer and carries the chip's value and aspect.
// On mobile the drag starts only after a 500 ms press, so a swipe scrolls.
Item {
    id: entry

    // What a drop hands to the field.
    property puzzleDraggable draggable
    required property string value
    required property string spokenValue
    required property string columnKey
    required property int index
    required property puzzleChipSizes chipSizes
    required property real gap
    // Where the dragged copy is drawn, above everything else.
    required property Item dragLayer
    property bool longPressToDrag: Platform.isMobile
    // The strip's keyboard cursor is on this chip.
    property bool keyboardFocus: false

    // Enter, Space or a screen reader's activation: into the field.
    signal placeRequested()

    readonly property bool dragging: dragHandler.active
    property bool armed: !longPressToDrag

    objectName: "choiceChip"
    width: chip.width + 2 * gap
    height: chip.height
    Accessible.role: Accessible.Button
    Accessible.name: spokenValue
    Accessible.description: "Eingabetaste legt den Wert ins Zielfeld"
    Accessible.focused: keyboardFocus
    Accessible.onPressAction: placeRequested()

    PuzzleChip {
        id: chip

        x: entry.gap
        text: entry.value
        chipSizes: entry.chipSizes

        FocusFrame {
            visible: entry.keyboardFocus
        }
    }

    PuzzleChip {
        id: ghost

        readonly property point grab: Qt.point(dragHandler.centroid.pressPosition.x - chip.x,
                                               dragHandler.centroid.pressPosition.y - chip.y)
        readonly property point pointer: entry.dragLayer.mapFromItem(null, dragHandler.centroid.scenePosition.x,
                                                                     dragHandler.centroid.scenePosition.y)

        parent: entry.dragLayer
        visible: dragHandler.active
        x: pointer.x - grab.x
        y: pointer.y - grab.y
        text: entry.value
        chipSizes: entry.chipSizes
        fill: Colors.dragged
        Drag.keys: [entry.columnKey]
        Drag.source: entry
        Drag.hotSpot: grab
    }

    TapHandler {
        enabled: entry.longPressToDrag
        longPressThreshold: 0.5
        onLongPressed: entry.armed = true
        onPressedChanged: if (!pressed && !dragHandler.active) entry.armed = !entry.longPressToDrag
    }

    DragHandler {
        id: dragHandler

        target: null
        // Unarmed, the threshold is out of reach and the strip scrolls instead.
        dragThreshold: entry.armed ? 0 : 30000
        grabPermissions: PointerHandler.CanTakeOverFromAnything
        onActiveChanged: {
            if (active) {
                ghost.Drag.start()
            } else {
                ghost.Drag.drop()
                entry.armed = !entry.longPressToDrag
            }
        }
    }
}
