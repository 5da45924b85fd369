pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kavrelin

// The root: a stack of full-screen pages, opened by route name through the
// route table or directly by page name. Opens "/" first.
FocusScope {
    id: app

    property string initialRoute: "/"
    readonly property alias stack: stack
    // The note that has its room. One that comes while a page is in use waits
    // for the next page: taking its room then would push away what the
    // learner is about to press.
    property string roomedNote: ""

    function routes(name: string): Item {
        const route = RouteTable.resolve(name)
        if (!route.found)
            console.log("Unknown route: \"" + name + "\"")
        return route.found ? pushUrl(route.url, route.properties) : errorRoute()
    }

    function errorRoute(): Item {
        return pushUrl(RouteTable.pageUrl("ErrorPage"), {})
    }

    function pushUrl(url: string, properties: var): Item {
        const component = Qt.createComponent(url)
        if (component.status !== Component.Ready) {
            console.log("Page " + url + " cannot be shown: " + component.errorString())
            return url === RouteTable.pageUrl("ErrorPage") ? null : errorRoute()
        }
        // Built at the stack's size, so the page lays out its texts once.
        return stack.push(component, Object.assign({"width": stack.width, "height": stack.height}, properties))
    }

    focus: true
    Keys.onBackPressed: event => event.accepted = stack.depth > 1 && stack.pop() !== null
    Keys.onEscapePressed: event => event.accepted = stack.depth > 1 && stack.pop() !== null

    // The note takes its own room above the pages and pushes them down, so
    // it never covers a page's title; without a note the pages fill the app.
    // Closing it gives the room back at once: the learner's own doing.
    Rectangle {
        id: noteArea

        width: app.width
        color: Colors.blackboard
        height: note.count > 0 && note.itemAt(0) ? note.itemAt(0).height + 16 : 0

        // Built only while there is something to say: most starts have nothing.
        Repeater {
            id: note

            model: app.roomedNote !== "" && Progress.note !== "" ? 1 : 0

            ProgressNote {
                x: 8
                y: 8
                width: noteArea.width - 16
            }
        }
    }

    StackView {
        id: stack

        anchors.top: noteArea.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        focus: true
        Component.onCompleted: app.routes(app.initialRoute)
        // The keyboard starts on the page on top: Tab walks its controls,
        // Escape and Back reach this root from there.
        onCurrentItemChanged: {
            app.roomedNote = Progress.note
            if (currentItem)
                currentItem.forceActiveFocus()
        }
    }

    Connections {
        target: Progress

        function onNoteChanged() {
            if (Progress.note === "" || !stack.currentItem)
                app.roomedNote = Progress.note
        }
    }

    Connections {
        target: Navigator

        function onNamedPushRequested(name: string) {
            app.routes(name)
        }
        function onPagePushRequested(page: string, properties: var) {
            app.pushUrl(RouteTable.pageUrl(page), properties)
        }
        function onPopRequested() {
            if (stack.depth > 1)
                stack.pop()
        }
    }
}
