import QtQuick
import QtQuick.Controls
import QtTest
import Kavrelin

// The sublevel menus as the route table builds them.
ChalkTestCase {
    id: testCase

    name: "Sublevels"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    Component {
        id: appComponent

        App {
            width: testCase.width
            height: testCase.height
            initialRoute: "/"
        }
    }

    function test_menus_data() {
        return [
            { tag: "level 1", route: "/level01_overview", title: "Level 1", count: 4, color: "#99CFD8DC" },
            { tag: "level 2", route: "/level02_overview", title: "Level 2", count: 6, color: "#99FFDD33" },
            { tag: "level 3", route: "/level03_overview", title: "Level 3", count: 4, color: "#99FFA304" }
        ]
    }

    function test_menus(data) {
        const app = createTemporaryObject(appComponent, testCase)
        tryVerify(() => app.stack.depth === 1 && !app.stack.busy)
        app.routes(data.route)
        tryVerify(() => app.stack.depth === 2 && !app.stack.busy)
        const menu = app.stack.currentItem
        compare(menu.levelTitle, data.title)
        for (let i = 0; i < data.count; ++i) {
            const button = findChild(menu, "sublevelButton" + i)
            verify(button !== null)
            verify(button.visible)
            compare(button.text, menu.sublevels[i].title)
            compare(button.background.color, Qt.color(data.color))
            // The middle 40 % of the page.
            compare(button.width, 0.4 * menu.width)
            if (i > 0)
                verify(button.mapToItem(menu, 0, 0).y > findChild(menu, "sublevelButton" + (i - 1)).mapToItem(menu, 0, 0).y)
        }
        compare(findChild(menu, "sublevelButton" + data.count), null)
    }

    function test_buttonOpensItsQuizAndBackReturns() {
        const app = createTemporaryObject(appComponent, testCase)
        tryVerify(() => app.stack.depth === 1 && !app.stack.busy)
        app.routes("/level02_overview")
        tryVerify(() => app.stack.depth === 2 && !app.stack.busy)
        const menu = app.stack.currentItem
        click(findChild(menu, "sublevelButton3"))
        tryVerify(() => app.stack.depth === 3 && !app.stack.busy)
        compare(app.stack.currentItem.title, "Schreibweise - Hebr. Buchstabe")
        compare(app.stack.currentItem.gameModel.questionColumns, ["schreibweise"])

        // Closing the quiz shows the menu as it was; its back button closes it.
        Navigator.pop()
        tryVerify(() => app.stack.depth === 2 && !app.stack.busy)
        compare(app.stack.currentItem, menu)
        const back = findChild(menu, "backButton")
        click(back)
        tryVerify(() => app.stack.depth === 1 && !app.stack.busy)
    }

    function test_heightAbove750KeepsTheSizesOf750() {
        const app = createTemporaryObject(appComponent, testCase, { height: 1000 })
        tryVerify(() => app.stack.depth === 1 && !app.stack.busy)
        app.routes("/level01_overview")
        tryVerify(() => app.stack.depth === 2 && !app.stack.busy)
        const button = findChild(app.stack.currentItem, "sublevelButton0")
        compare(button.height, 0.075 * 750)
    }
}
