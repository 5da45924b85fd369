import QtQuick
import QtTest
import Kavrelin
import KavrelinTest

// The puzzle played through the real pages with the mouse: open a letter on
// the grid, drag the right chip of each aspect into the field, once a wrong
// one that goes to the trash can, and see the "Bravo" dialog.
ChalkTestCase {
    id: testCase

    name: "Puzzle"
    width: 1280
    height: 800
    visible: true
    when: windowShown

    App {
        id: app

        anchors.fill: parent
        initialRoute: "/level04"
    }

    function page() {
        return app.stack.currentItem
    }

    function openLetter(letter) {
        tryVerify(() => page() && page().gridLabels && page().gridLabels.length === 28 && !app.stack.busy)
        const grid = findChild(page(), "letterGrid")
        const cell = grid.children[page().gridLabels.indexOf(letter)]
        click(cell)
        tryVerify(() => page().letter === letter && page().puzzleState.isLoaded && page().board !== null
                  && !app.stack.busy)
        return page()
    }

    // The strip chip of this value, scrolled into view.
    function chipFor(puzzle, value) {
        const strip = puzzle.board.strip
        const index = puzzle.puzzleState.choices.indexOfValue(value)
        verify(index >= 0, "no chip for " + value)
        strip.positionViewAtIndex(index, ListView.Center)
        let chip = null
        tryVerify(() => (chip = strip.itemAtIndex(index)) !== null)
        compare(chip.value, value)
        return chip
    }

    function wrongValue(puzzle) {
        const choices = puzzle.puzzleState.choices
        for (let i = 0; i < choices.count; ++i)
            if (choices.at(i).value !== TestProbe.rightValueOf(puzzle.puzzleState))
                return choices.at(i).value
        return ""
    }

    // Press, move with the button held, release: a real drag with the mouse.
    function dragOnto(item, target) {
        const start = Qt.point(item.width / 2, item.height / 2)
        const end = target.mapToItem(item, target.width / 2, target.height / 2)
        mousePress(item, start.x, start.y)
        for (let step = 1; step <= 8; ++step)
            mouseMove(item, start.x + (end.x - start.x) * step / 8, start.y + (end.y - start.y) * step / 8, -1, Qt.LeftButton)
        mouseRelease(item, end.x, end.y)
    }

    function slotValue(puzzle, key) {
        return findChild(puzzle, "slot_" + key).value
    }

    // Solves every asked aspect; drops one wrong chip first when asked to.
    function solve(puzzle, withWrongDrop) {
        const state = puzzle.puzzleState
        const block = findChild(puzzle, "dropBlock")
        const step = findChild(puzzle, "btn2")
        const captions = []
        for (let i = 0; i < state.aspectCount; ++i) {
            compare(state.aspectIndex, i)
            compare(puzzle.board.strip.contentX - puzzle.board.strip.originX, 0, "a new strip starts at its left end")
            captions.push(state.caption)
            const key = state.choices.at(0).columnKey
            verify(!step.enabled, "step button is grey before a right drop")
            if (withWrongDrop && i === 0) {
                const wrong = wrongValue(puzzle)
                dragOnto(chipFor(puzzle, wrong), block)
                tryCompare(findChild(puzzle, "slot_" + key), "wrong", true)
                verify(findChild(findChild(puzzle, "slot_" + key), "wrongMark").visible, "a cross marks the red slot")
                compare(slotValue(puzzle, key), wrong)
                verify(!step.enabled, "a wrong drop leaves the step button grey")
                // The red chip blocks its slot: the right chip snaps back.
                dragOnto(chipFor(puzzle, TestProbe.rightValueOf(state)), block)
                wait(100)
                compare(slotValue(puzzle, key), wrong)
                dragOnto(findChild(puzzle, "slot_" + key), findChild(puzzle, "trashCan"))
                tryCompare(findChild(puzzle, "slot_" + key), "value", "")
            }
            dragOnto(chipFor(puzzle, TestProbe.rightValueOf(state)), block)
            tryCompare(findChild(puzzle, "slot_" + key), "solved", true)
            compare(slotValue(puzzle, key), TestProbe.rightValueOf(state))
            verify(state.puzzleSolved || findChild(puzzle, "dragTargets").border.color === Qt.color("white"),
                   "the frame stays white until the last aspect")
            tryCompare(step, "enabled", true)
            if (i < state.aspectCount - 1) {
                puzzle.board.strip.contentX = puzzle.board.strip.originX + 40
                click(step)
            }
        }
        return captions
    }

    function finish(puzzle) {
        tryCompare(puzzle.feedbackDialog, "opened", true)
        compare(findChild(puzzle, "dragTargets").border.color, Qt.color("#4CAF50"))
        verify(findChild(puzzle, "allPlacedMark").visible, "a tick marks the green frame")
        click(findChild(puzzle.feedbackDialog.contentItem, "closeFeedback"))
        tryCompare(puzzle.feedbackDialog, "visible", false)
        const step = findChild(puzzle, "btn2")
        compare(step.text, "Zurück zur Auswahl")
        click(step)
        tryVerify(() => app.stack.depth === 1 && page().letters !== undefined, 3000, "back on the letter grid")
    }

    function test_solveAlephWithOneWrongDrop() {
        const puzzle = openLetter("א")
        compare(solve(puzzle, true), ["Lat. Buchstabe:", "Zahl:", "Schreibweise:", "Bedeutung:", "Name:",
                                      "Symbolik rot:", "Symbolik blau:"])
        finish(puzzle)
    }

    function test_solveFinalMem() {
        const puzzle = openLetter("ם")
        // Final forms have no meaning and no name: no slot for them.
        for (const key of ["slot_bedeutung", "slot_name"]) {
            const slot = findChild(puzzle, key)
            verify(slot === null || !slot.visible, key)
        }
        compare(solve(puzzle, false), ["Lat. Buchstabe:", "Zahl:", "Schreibweise:", "Symbolik rot:", "Symbolik blau:"])
        finish(puzzle)
    }

    // Presses Tab until `item` has the focus; fails when it never comes.
    function tabTo(item) {
        for (let i = 0; i < 20 && !item.activeFocus; ++i)
            keyClick(Qt.Key_Tab)
        verify(item.activeFocus, "Tab reaches " + item.objectName)
    }

    // Without a pointer: arrows along the strip, Enter places, Delete empties
    // the red slot, Enter presses "Nächster Aspekt". The keys go where a
    // reader hears the verdict: to a red slot, which Delete empties and
    // leaves for the strip, and after a right value to the step button,
    // which says the verdict first.
    function test_solveByKeyboard() {
        const puzzle = openLetter("ב")
        const state = puzzle.puzzleState
        const strip = puzzle.board.strip
        const step = findChild(puzzle, "btn2")
        for (let i = 0; i < state.aspectCount; ++i) {
            compare(state.aspectIndex, i)
            tabTo(strip)
            compare(strip.currentIndex, 0)
            const key = state.choices.at(0).columnKey
            const right = state.choices.indexOfValue(TestProbe.rightValueOf(state))
            if (i === 0) {
                keyClick(Qt.Key_Return)
                if (right !== 0) {
                    tryCompare(findChild(puzzle, "slot_" + key), "wrong", true)
                    const slot = findChild(puzzle, "slot_" + key)
                    verify(slot.activeFocus, "the red slot takes the keys")
                    verify(slot.said.endsWith(", falsch"), slot.said)
                    keyClick(Qt.Key_Delete)
                    tryCompare(slot, "value", "")
                    verify(strip.activeFocus, "the keys are back on the strip")
                }
            }
            while (strip.currentIndex < right)
                keyClick(Qt.Key_Right)
            compare(strip.currentIndex, right)
            verify(strip.itemAtIndex(right) !== null, "the strip keeps the chip in view")
            keyClick(Qt.Key_Return)
            tryCompare(findChild(puzzle, "slot_" + key), "solved", true)
            tryCompare(step, "enabled", true)
            if (i < state.aspectCount - 1) {
                verify(step.activeFocus, "the keys go on to " + step.text)
                verify(step.Accessible.name.startsWith(findChild(puzzle, "slot_" + key).said + ". "),
                       step.Accessible.name)
                keyClick(Qt.Key_Return)
            }
        }
        tryCompare(puzzle.feedbackDialog, "opened", true)
        keyClick(Qt.Key_Return)
        tryCompare(puzzle.feedbackDialog, "visible", false)
        tabTo(step)
        keyClick(Qt.Key_Space)
        tryVerify(() => app.stack.depth === 1 && !app.stack.busy, 3000, "back on the letter grid")
    }

    // Desktop extras: arrow keys and the mouse wheel scroll the strip too.
    function test_keysAndWheelScrollTheStrip() {
        const puzzle = openLetter("ב")
        const strip = puzzle.board.strip
        const extent = strip.contentWidth - strip.width
        verify(extent > 120)
        keyClick(Qt.Key_Right)
        tryVerify(() => Math.abs(strip.contentX - strip.originX - Math.min(0.8 * puzzle.width, extent)) < 1, 2000)
        keyClick(Qt.Key_Left)
        tryVerify(() => strip.contentX - strip.originX === 0, 2000)
        mouseWheel(strip, strip.width / 2, strip.height / 2, 0, -120)
        tryCompare(strip, "contentX", strip.originX + 120)
        click(findChild(puzzle, "btn1"))
        tryVerify(() => app.stack.depth === 1 && !app.stack.busy)
    }

    // A puzzle that cannot be built shows why, and the way back.
    function test_failedBuildOffersTheWayBack() {
        tryVerify(() => page() && page().gridLabels && !app.stack.busy)
        Navigator.pushPage("Puzzle", {"letter": "x"})
        tryVerify(() => page().letter === "x" && page().puzzleState.loadFailed && !app.stack.busy)
        verify(findChild(page(), "loadFailure").visible)
        compare(page().board, null)
        click(findChild(page(), "failureBack"))
        tryVerify(() => app.stack.depth === 1 && !app.stack.busy)
    }

    function test_fillerCellDoesNothing() {
        tryVerify(() => page() && page().gridLabels && page().gridLabels.length === 28)
        compare(page().gridLabels[27], "·")
        const grid = findChild(page(), "letterGrid")
        const depth = app.stack.depth
        click(grid.children[27])
        wait(100)
        compare(app.stack.depth, depth)
    }

    Component {
        id: longPressScene

        Item {
            id: scene

            // A real choice of a built puzzle: chips carry puzzleDraggable values.
            required property var draggable
            property var dropped: []
            readonly property alias chip: chip
            readonly property alias target: target

            anchors.fill: parent
            z: 100

            PuzzleChoiceChip {
                id: chip

                x: 100
                y: 100
                draggable: scene.draggable
                value: scene.draggable.value
                spokenValue: scene.draggable.value
                columnKey: scene.draggable.columnKey
                index: 0
                chipSizes: PuzzleLayout.sizes(800, 800, 1280).strip.chip
                gap: 3
                dragLayer: parent
                longPressToDrag: true
            }

            DropArea {
                id: target

                x: 100
                y: 400
                width: 200
                height: 100
                keys: [parent.draggable.columnKey]
                onDropped: drop => {
                    parent.dropped = parent.dropped.concat([drop.source.value])
                    drop.accept()
                }
            }
        }
    }

    // On a phone a quick swipe over a chip does not drag it; a 500 ms hold does.
    function test_mobileDragNeedsLongPress() {
        const choice = openLetter("ג").puzzleState.choices.at(0)
        const scene = createTemporaryObject(longPressScene, testCase, {"draggable": choice})
        dragOnto(scene.chip, scene.target)
        wait(100)
        compare(scene.dropped, [])

        const start = Qt.point(scene.chip.width / 2, scene.chip.height / 2)
        const end = scene.target.mapToItem(scene.chip, 100, 50)
        mousePress(scene.chip, start.x, start.y)
        wait(300)
        mouseMove(scene.chip, start.x, start.y + 20, -1, Qt.LeftButton)
        verify(!scene.chip.dragging, "no drag before half a second")
        mouseRelease(scene.chip, start.x, start.y + 20)

        mousePress(scene.chip, start.x, start.y)
        wait(650)
        for (let step = 1; step <= 8; ++step)
            mouseMove(scene.chip, start.x + (end.x - start.x) * step / 8, start.y + (end.y - start.y) * step / 8, -1, Qt.LeftButton)
        verify(scene.chip.dragging)
        mouseRelease(scene.chip, end.x, end.y)
        tryCompare(scene, "dropped", [choice.value])
        Navigator.pop()
        tryVerify(() => app.stack.depth === 1 && !app.stack.busy)
    }
}
