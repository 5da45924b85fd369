pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kavrelin

// The chips of the current aspect in one sideways scrolling row. The
// arrows, the wheel and the arrow keys scroll it by steps.
ListView {
    id: strip

    required property PuzzleState puzzle
    required property puzzleStripSizes sizes
    required property Item dragLayer

    // A chip went into the field by the keys: the board lets a reader hear
    // where it landed and whether it was right.
    signal placedByKeys(string columnKey)

    // The chip under the keyboard goes into the field, checked like a drop.
    function placeCurrent(): void {
        const chip = currentItem as PuzzleChoiceChip
        if (chip && puzzle.placeChoice(currentIndex))
            placedByKeys(chip.columnKey)
    }

    // Scrolls one step (animated) and logs where it goes.
    function scrollRight(): void {
        const offset = contentX - originX
        go(puzzle.scrollRightTarget(offset, sizes.scrollStep, Math.max(0, contentWidth - width)))
    }
    function scrollLeft(): void {
        go(puzzle.scrollLeftTarget(contentX - originX, sizes.scrollStep, 0))
    }
    function go(offset: real): void {
        scroller.stop()
        scroller.to = offset + originX
        scroller.start()
    }

    objectName: "choiceStrip"
    orientation: ListView.Horizontal
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    height: sizes.height > 0 ? sizes.height : measure.height
    model: puzzle.choices
    Accessible.role: Accessible.List
    Accessible.name: "Auswahl: " + puzzle.caption
    // Tab reaches the strip; the arrows move from chip to chip and the
    // strip scrolls along, Enter or Space places the chip.
    activeFocusOnTab: true
    keyNavigationEnabled: true
    highlightFollowsCurrentItem: false
    onCurrentIndexChanged: {
        if (currentIndex >= 0) {
            scroller.stop()
            positionViewAtIndex(currentIndex, ListView.Contain)
        }
    }
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Home || event.key === Qt.Key_End) {
            currentIndex = event.key === Qt.Key_Home ? 0 : count - 1
            event.accepted = true
        }
    }
    Keys.onReturnPressed: placeCurrent()
    Keys.onEnterPressed: placeCurrent()
    Keys.onSpacePressed: placeCurrent()

    Connections {
        target: strip.puzzle.choices

        function onModelReset() {
            scroller.stop()
            strip.currentIndex = 0
            strip.positionViewAtBeginning()
        }
    }

    delegate: PuzzleChoiceChip {
        id: choiceChip

        chipSizes: strip.sizes.chip
        gap: strip.sizes.entryGap
        dragLayer: strip.dragLayer
        draggable: strip.puzzle.choices.at(choiceChip.index)
        keyboardFocus: strip.activeFocus && strip.currentIndex === choiceChip.index
        onPlaceRequested: strip.puzzle.placeChoice(choiceChip.index)
    }

    // The height of a chip, for the mobile strip that is as high as its chips.
    PuzzleChip {
        id: measure

        visible: false
        text: "Ag"
        chipSizes: strip.sizes.chip
    }

    NumberAnimation {
        id: scroller

        target: strip
        property: "contentX"
        duration: 500
        easing.type: Easing.OutQuad
    }

    WheelHandler {
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onWheel: event => {
            const delta = Math.abs(event.angleDelta.x) > Math.abs(event.angleDelta.y) ? event.angleDelta.x : event.angleDelta.y
            const maxOffset = Math.max(0, strip.contentWidth - strip.width)
            scroller.stop()
            strip.contentX = strip.originX + Math.max(0, Math.min(maxOffset, strip.contentX - strip.originX - delta))
        }
    }

    ScrollBar.horizontal: ScrollBar {
        Accessible.name: "Auswahl blättern"
        policy: strip.sizes.scrollBar ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        visible: strip.sizes.scrollBar
        padding: 0
        minimumSize: strip.width > 0 ? Math.min(1, strip.sizes.minimumThumb / strip.width) : 0
        background: Item {}
        contentItem: Rectangle {
            implicitHeight: strip.sizes.scrollBarThickness
            radius: Math.min(strip.sizes.scrollBarRadius, height / 2)
            color: Colors.chalk
        }
    }
}
