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
    onModelChanged: {
        scroller.stop()
        positionViewAtBeginning()
    }

    delegate: PuzzleChoiceChip {
        chipSizes: strip.sizes.chip
        gap: strip.sizes.entryGap
        dragLayer: strip.dragLayer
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
