pragma ComponentBehavior: Bound
import QtQuick
import Kavrelin

// Desktop: the four level buttons one above the other, then the entry to
// the training or exam choice.
Column {
    id: column

    required property trainingLevelsOverviewSizes sizes
    required property var levels
    required property ProgressSummary summary
    required property overviewLevel modesEntry

    Item {
        width: 1
        height: column.sizes.columnTopGap + column.sizes.columnFirstGap
    }

    Repeater {
        model: column.levels

        Column {
            id: entry

            required property overviewLevel modelData

            width: column.width

            LevelEntry {
                anchors.horizontalCenter: parent.horizontalCenter
                sizes: column.sizes
                level: entry.modelData
                summary: column.summary
            }

            Item {
                width: 1
                height: column.sizes.columnButtonGap
            }
        }
    }

    LevelButton {
        objectName: "modesButton"
        anchors.horizontalCenter: parent.horizontalCenter
        sizes: column.sizes
        level: column.modesEntry
    }

    ProgressPageButton {
        anchors.horizontalCenter: parent.horizontalCenter
        sizes: column.sizes
    }

    TodayButton {
        anchors.horizontalCenter: parent.horizontalCenter
        sizes: column.sizes
    }

    ReadingButton {
        anchors.horizontalCenter: parent.horizontalCenter
        sizes: column.sizes
    }
}
