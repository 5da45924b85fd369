pragma ComponentBehavior: Bound
import QtQuick
import Kavrelin

// Answers per day as chalk bars, oldest on the left; every seventh day
// carries its date below.
Item {
    id: chart

    // dayBar values, oldest first.
    required property var days
    required property real fontSize

    readonly property real barsHeight: 5 * fontSize
    readonly property real slot: width / Math.max(1, dayBars.count)

    objectName: "dayChart"
    implicitHeight: barsHeight + 1.6 * fontSize

    Rectangle {
        // The chart's ground line.
        y: chart.barsHeight
        width: chart.width
        height: 1
        color: Colors.chalkFrame
    }

    Repeater {
        id: dayBars

        model: chart.days

        Item {
            id: day

            required property dayBar modelData
            required property int index

            x: index * chart.slot
            width: chart.slot
            height: chart.implicitHeight
            Accessible.role: Accessible.Paragraph
            Accessible.name: modelData.accessibleText

            Rectangle {
                x: 0.15 * day.width
                width: 0.7 * day.width
                height: day.modelData.answers > 0 ? Math.max(2, day.modelData.fraction * chart.barsHeight) : 0
                y: chart.barsHeight - height
                color: Colors.chalk
                opacity: 0.85
                radius: 1
            }

            ChalkText {
                Accessible.ignored: true
                visible: day.modelData.marked
                anchors.horizontalCenter: parent.horizontalCenter
                y: chart.barsHeight + 0.2 * chart.fontSize
                wrapMode: Text.NoWrap
                text: day.modelData.label
                font.pixelSize: 0.8 * chart.fontSize
            }
        }
    }
}
