import QtQuick
import QtQuick.Controls
import QtTest
import Kavrelin

// From the first page through the overview into each level and back, and
// what a name without a route shows.
ChalkTestCase {
    id: testCase

    name: "Walk"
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

    // A visible text item below `item` that reads `text`.
    function shownText(item, text) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (!child.visible)
                continue
            if (child.text === text && child.font !== undefined)
                return child
            const found = shownText(child, text)
            if (found)
                return found
        }
        return null
    }

    function visibleChild(item, objectName) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (!child.visible)
                continue
            if (child.objectName === objectName)
                return child
            const found = visibleChild(child, objectName)
            if (found)
                return found
        }
        return null
    }

    // The page's own back button, found by its arrow.
    function backButton(item) {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.visible && child.icon !== undefined && String(child.icon.source).endsWith("arrow_back.svg"))
                return child
            const found = child.visible ? backButton(child) : null
            if (found)
                return found
        }
        return null
    }

    function settle(app, depth) {
        tryVerify(() => app.stack.depth === depth && !app.stack.busy)
        return app.stack.currentItem
    }

    function test_walkThroughAllLevels() {
        const app = createTemporaryObject(appComponent, testCase)
        const welcome = settle(app, 1)
        click(findChild(welcome, "levelsButton"))
        const overview = settle(app, 2)
        compare(overview.objectName, "trainingLevelsOverview")

        const titles = ["Level 1", "Level 2", "Level 3", "Puzzle-Spiel"]
        for (let level = 1; level <= 4; ++level) {
            click(visibleChild(overview, "levelButton" + level))
            const page = settle(app, 3)
            verify(shownText(page, titles[level - 1]), "level " + level + " shows " + titles[level - 1])
            click(backButton(page))
            compare(settle(app, 2), overview)
        }

        click(backButton(overview))
        compare(settle(app, 1), welcome)
    }

    function test_unknownRouteShowsTheErrorPage_data() {
        return [{ tag: "capital L", name: "/Level01_overview" }, { tag: "empty", name: "" },
                { tag: "unknown", name: "/nirgendwo" }]
    }

    function test_unknownRouteShowsTheErrorPage(data) {
        const app = createTemporaryObject(appComponent, testCase)
        settle(app, 1)
        app.routes(data.name)
        const page = settle(app, 2)
        verify(shownText(page, "ERROR"))
        verify(shownText(page, "Error"))
    }
}
