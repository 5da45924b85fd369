pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

// A card picture flying above all pages from one place to another, with
// the timing of a page push. Both places hide their own picture of the card
// while it flies, so the learner sees one card move.
Image {
    id: flight

    // The page that owns the flight; the picture rests there, hidden.
    required property Item home
    // Transition tag of the flying card; empty when none flies.
    property string tag: ""
    readonly property bool running: animation.running

    // Scene rectangles `from` and `to`.
    function fly(tag: string, source: url, from: rect, to: rect): void {
        flight.tag = tag
        flight.source = source
        flight.parent = (flight.Overlay.overlay as Item) ?? flight.home
        animation.from = from
        animation.to = to
        animation.restart()
    }

    visible: running
    fillMode: Image.Stretch

    ParallelAnimation {
        id: animation

        property rect from
        property rect to

        onFinished: {
            flight.parent = flight.home
            flight.tag = ""
        }

        NumberAnimation {
            target: flight
            property: "x"
            from: animation.from.x
            to: animation.to.x
            duration: 200
            easing.type: Easing.OutCubic
        }
        NumberAnimation {
            target: flight
            property: "y"
            from: animation.from.y
            to: animation.to.y
            duration: 200
            easing.type: Easing.OutCubic
        }
        NumberAnimation {
            target: flight
            property: "width"
            from: animation.from.width
            to: animation.to.width
            duration: 200
            easing.type: Easing.OutCubic
        }
        NumberAnimation {
            target: flight
            property: "height"
            from: animation.from.height
            to: animation.to.height
            duration: 200
            easing.type: Easing.OutCubic
        }
    }
}
