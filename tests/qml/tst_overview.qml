import QtQuick
import QtQuick.Controls
import QtTest
import Kavrelin

// The levels overview on the desktop, and its failure dialog.
ChalkTestCase {
    id: testCase

    name: "Overview"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    Component {
        id: appComponent

        App {
            width: testCase.width
            height: testCase.height
        }
    }

    function openOverview() {
        const app = createTemporaryObject(appComponent, testCase)
        tryVerify(() => app.stack.depth === 1 && !app.stack.busy)
        Navigator.pushPage("TrainingLevelsOverview")
        tryVerify(() => app.stack.depth === 2)
        return app
    }

    function test_desktopShowsItsContentAtOnce() {
        const app = openOverview()
        const page = app.stack.currentItem
        const state = findChild(page, "overviewState")
        verify(!state.showsLoadingView)
        verify(findChild(page, "overviewContent").visible)
        compare(state.androidSDKversion, 0)
        compare(findChild(page, "levelBadge1").color, Qt.color("#99CFD8DC"))
        compare(findChild(page, "levelBadge4").color, Qt.color("#99449E00"))
    }

    function test_failureDialogClosesWithItsButton() {
        const app = openOverview()
        const page = app.stack.currentItem
        const state = findChild(page, "overviewState")
        state.showOpenResultDialog("No APP found to open this file.")
        const dialog = findChild(page, "openResultDialog")
        tryVerify(() => dialog.opened)
        compare(findChild(dialog.contentItem, "openResultMessage").text, "No APP found to open this file.")
        compare(dialog.contentItem.width, 300)
        compare(dialog.contentItem.height, 300)
        const close = findChild(dialog.contentItem, "closeOpenResult")
        compare(close.text, "Schließen")
        click(close)
        tryVerify(() => !dialog.visible)
        verify(!state.openResultDialogVisible)
        compare(app.stack.currentItem, page)
    }
}
