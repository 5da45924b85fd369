pragma ComponentBehavior: Bound
import QtQuick
import Kavrelin

// The card box's five boxes as chalk bars: each bar carries its count above
// and its box's name below, so nothing is told by colour alone.
Item {
    id: chart

    // boxBar values of boxes 1 to 5.
    required property var boxes
    required property real fontSize

    readonly property real barsHeight: 5 * fontSize
    readonly property real slot: width / Math.max(1, boxBars.count)

    objectName: "boxChart"
    implicitHeight: barsHeight + 2.6 * fontSize

    Rectangle {
        // The chart's ground line.
        y: chart.barsHeight + 1.2 * chart.fontSize
        width: chart.width
        height: 1
        color: Colors.chalkFrame
    }

    // One stop for the five boxes, read in order: the chart sits far below
    // the fold, and five stops would put the page's end far from the keys.
    ReadingStop {
        objectName: "boxChartStop"
        z: 1
        text: chart.boxes.map(bar => bar.accessibleText).join(", ")
    }

    Repeater {
        id: boxBars

        model: chart.boxes

        Item {
            id: box

            required property boxBar modelData
            required property int index

            objectName: "box" + (index + 1)
            x: index * chart.slot
            width: chart.slot
            height: chart.implicitHeight
            // The chart's one stop reads every box.
            Accessible.ignored: true

            readonly property int cards: modelData.cards

            Rectangle {
                id: bar

                x: 0.2 * box.width
                width: 0.6 * box.width
                height: box.modelData.cards > 0 ? Math.max(2, box.modelData.fraction * chart.barsHeight) : 0
                y: chart.barsHeight + 1.2 * chart.fontSize - height
                color: Colors.chalk
                opacity: 0.85
                radius: 2
            }

            ChalkText {
                anchors.horizontalCenter: parent.horizontalCenter
                y: bar.y - 1.2 * chart.fontSize
                wrapMode: Text.NoWrap
                text: box.modelData.cards
                font.pixelSize: chart.fontSize
                Accessible.ignored: true
            }

            ChalkText {
                anchors.horizontalCenter: parent.horizontalCenter
                y: chart.barsHeight + 1.4 * chart.fontSize
                wrapMode: Text.NoWrap
                text: box.modelData.label
                font.pixelSize: 0.8 * chart.fontSize
                Accessible.ignored: true
            }
        }
    }
}
