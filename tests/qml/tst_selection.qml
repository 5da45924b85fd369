import QtQuick
import QtQuick.Controls
import QtTest
import Kavrelin

// Choosing between training and exam on "/levelmenu".
ChalkTestCase {
    id: testCase

    name: "Selection"
    when: windowShown
    visible: true
    width: 390
    height: 844

    Component {
        id: appComponent

        App {
            width: testCase.width
            height: testCase.height
        }
    }

    function test_choices() {
        const app = createTemporaryObject(appComponent, testCase)
        tryVerify(() => app.stack.depth === 1 && !app.stack.busy)
        app.routes("/levelmenu")
        tryVerify(() => app.stack.depth === 2 && !app.stack.busy)
        const page = app.stack.currentItem
        compare(page.objectName, "trainingOrTestSelection")
        const control = name => findChild(page, name)
        const start = control("startButton")
        // A learner clicks what is on screen: let the page lay itself out first.
        const press = name => click(control(name))

        // Only the two main choices at first, and no start.
        verify(control("trainingRadio").visible && control("examRadio").visible)
        verify(!control("octavesRadio").visible && !control("bedeutungSwitch").visible)
        verify(!start.enabled)

        press("examRadio")
        verify(control("examRadio").checked)
        verify(start.enabled)

        press("trainingRadio")
        verify(control("trainingRadio").checked && !control("examRadio").checked)
        verify(control("octavesRadio").visible && control("wertSwitch").visible)
        verify(!start.enabled)
        press("octavesRadio")
        verify(!start.enabled)
        press("bedeutungSwitch")
        verify(control("bedeutungSwitch").checked)
        verify(start.enabled)
        press("bedeutungSwitch")
        verify(!start.enabled)

        // The exam drops the training options.
        press("slipboxRadio")
        verify(control("slipboxRadio").checked && !control("octavesRadio").checked)
        press("wertSwitch")
        verify(start.enabled)
        press("examRadio")
        verify(!control("slipboxRadio").visible)
        press("trainingRadio")
        verify(!control("octavesRadio").checked && !control("slipboxRadio").checked)
        verify(!control("bedeutungSwitch").checked && !control("wertSwitch").checked)
        verify(!start.enabled)
    }

    // A switch is clicked on the switch itself, not only on its word; the
    // two switches of the training stand in one column.
    function test_switchesToggleOnTheirIndicator() {
        const app = createTemporaryObject(appComponent, testCase)
        tryVerify(() => app.stack.depth === 1 && !app.stack.busy)
        app.routes("/levelmenu")
        tryVerify(() => app.stack.depth === 2 && !app.stack.busy)
        const page = app.stack.currentItem
        click(findChild(page, "trainingRadio"))
        const switches = ["bedeutungSwitch", "wertSwitch"].map(name => findChild(page, name))
        const places = []
        for (const control of switches) {
            waitForLayout(control.indicator)
            const indicator = control.indicator
            verify(indicator.x >= 0 && indicator.x + indicator.width <= control.width,
                   control.objectName + ": the switch lies outside the control")
            // Both ends of the track and its middle.
            for (const fraction of [0.1, 0.5, 0.9]) {
                const checked = control.checked
                mouseClick(control, indicator.x + fraction * indicator.width, indicator.y + indicator.height / 2)
                verify(control.checked !== checked, control.objectName + " at " + fraction)
            }
            places.push(indicator.mapToItem(page, 0, 0).x)
        }
        compare(places[0], places[1])
    }

    // A radio group answers the arrow keys as any does: the neighbour is
    // chosen and takes the keys, round at either end, within its own group.
    function test_arrowKeysChooseInAGroup() {
        const app = createTemporaryObject(appComponent, testCase)
        tryVerify(() => app.stack.depth === 1 && !app.stack.busy)
        app.routes("/levelmenu")
        tryVerify(() => app.stack.depth === 2 && !app.stack.busy)
        const page = app.stack.currentItem
        const control = name => findChild(page, name)
        control("trainingRadio").forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Down)
        verify(control("examRadio").checked && control("examRadio").activeFocus)
        keyClick(Qt.Key_Down)
        verify(control("trainingRadio").checked && control("trainingRadio").activeFocus)
        // The kinds of training are a group of their own.
        control("octavesRadio").forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Right)
        verify(control("slipboxRadio").checked && control("slipboxRadio").activeFocus)
        verify(control("trainingRadio").checked)
        keyClick(Qt.Key_Up)
        verify(control("octavesRadio").checked && !control("slipboxRadio").checked)
    }

    // The card box's aspect switches stand in one column.
    function test_optionSwitchesLineUp() {
        const app = createTemporaryObject(appComponent, testCase)
        tryVerify(() => app.stack.depth === 1 && !app.stack.busy)
        app.routes("/levelmenu")
        tryVerify(() => app.stack.depth === 2 && !app.stack.busy)
        click(findChild(app.stack.currentItem, "optionsButton"))
        tryVerify(() => app.stack.depth === 3 && !app.stack.busy)
        const page = app.stack.currentItem
        const places = ["lat_buchstabe", "schreibweise", "name"].map(key => {
            const control = findChild(page, "extraAspect_" + key)
            waitForLayout(control.indicator)
            return control.indicator.mapToItem(page, 0, 0).x
        })
        compare(places[1], places[0])
        compare(places[2], places[0])
    }

    // The card-box reset's dialog keeps its size without a loop when the
    // window grows while it is closed, and opens whole afterwards.
    function test_optionsDialogAfterTheWindowGrows() {
        failOnWarning(/Binding loop/)
        const app = createTemporaryObject(appComponent, testCase, {width: 390, height: 844})
        tryVerify(() => app.stack.depth === 1 && !app.stack.busy)
        app.routes("/levelmenu")
        tryVerify(() => app.stack.depth === 2 && !app.stack.busy)
        click(findChild(app.stack.currentItem, "optionsButton"))
        tryVerify(() => app.stack.depth === 3 && !app.stack.busy)
        const page = app.stack.currentItem
        compare(page.objectName, "optionsScreen")
        waitForRendering(page)
        app.width = 1280
        app.height = 800
        waitForRendering(page)
        click(findChild(page, "resetCardBoxButton"))
        const dialog = findChild(page, "resetCardBoxDialog")
        tryVerify(() => dialog.opened)
        verify(dialog.height > dialog.topPadding + dialog.bottomPadding + 16)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !dialog.visible)
    }
}
