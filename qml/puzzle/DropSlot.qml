pragma ComponentBehavior: Bound
import QtQuick
import Kavrelin

// One slot of the target field: an empty outline, the right value, or a
// wrong value in red with a cross that can be dragged onto the trash can or
// emptied by Delete (or a screen reader's activation) while focused.
// The slot reads as text; a red one holds a button of its own, so neither
// item ever changes its role or focusability under a screen reader.
FocusScope {
    id: slot

    // One row of the slots' model.
    required property int index
    required property int aspect
    required property string columnKey
    required property string caption
    required property string value
    required property string spokenValue
    required property bool asked
    required property bool solved
    required property bool wrong
    // This copy of the slot is the one laid out.
    required property bool shown
    required property puzzleChipSizes chipSizes
    required property Item dragLayer
    required property PuzzleDragTargetsState targets

    readonly property bool dragging: dragHandler.active
    // What a reader hears of the slot.
    readonly property string said: value === "" ? caption + " leer"
                                                : caption + " " + spokenValue + (solved ? ", richtig" : wrong ? ", falsch" : "")

    // Emptied by the keys: the keys go back to the choices.
    signal emptiedByKeys()

    function empty(): void {
        if (wrong) {
            targets.emptyWrongSlot(aspect)
            if (wrongStop.activeFocus)
                emptiedByKeys()
        }
    }

    // The keys come to a red slot right after it was filled: a reader hears
    // the verdict as its name.
    function takeKeys(): void {
        wrongStop.forceActiveFocus(Qt.TabFocusReason)
    }

    objectName: shown ? "slot_" + columnKey : ""
    visible: shown
    width: chip.width
    height: chip.height
    Accessible.role: Accessible.Paragraph
    Accessible.name: wrong ? caption : said
    Accessible.focusable: false

    PuzzleChip {
        id: chip

        text: slot.dragging ? "" : slot.value
        chipSizes: slot.chipSizes
        minimumWidth: 3 * height
        fill: slot.wrong && !slot.dragging ? Colors.wrongSlot : Colors.transparent

        FocusFrame {
            visible: wrongStop.activeFocus
        }
    }

    // Only a red slot has something to do: Tab stops there.
    Item {
        id: wrongStop

        anchors.fill: chip
        visible: slot.wrong
        focus: true
        activeFocusOnTab: true
        Accessible.role: Accessible.Button
        Accessible.name: slot.said
        Accessible.description: "Entf-Taste leert das Feld"
        Accessible.onPressAction: slot.empty()
        Keys.onDeletePressed: slot.empty()
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Backspace) {
                slot.empty()
                event.accepted = true
            }
        }
    }

    // Red is not the only sign of a wrong value: a cross marks it.
    VerdictMark {
        objectName: "wrongMark"
        visible: slot.wrong && !slot.dragging
        verdict: QuizVerdict.Wrong
        width: Math.max(14, 0.5 * chip.height)
        height: width
        x: chip.width - 0.75 * width
        y: -0.25 * height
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
        text: slot.value
        chipSizes: slot.chipSizes
        minimumWidth: 3 * height
        fill: Colors.dragged
        Drag.keys: ["text/plain"]
        Drag.mimeData: ({"text/plain": slot.value})
        Drag.source: slot
        Drag.hotSpot: grab
    }

    DragHandler {
        id: dragHandler

        enabled: slot.wrong
        target: null
        grabPermissions: PointerHandler.CanTakeOverFromAnything
        onActiveChanged: {
            if (active)
                ghost.Drag.start()
            else if (ghost.Drag.drop() !== Qt.IgnoreAction)
                slot.targets.emptyWrongSlot(slot.aspect)
        }
    }
}
