pragma ComponentBehavior: Bound
import QtQuick
import Kavrelin

// Desktop: the four level buttons one above the other.
Column {
    id: column

    required property trainingLevelsOverviewSizes sizes
    required property var levels
    required property ProgressSummary summary

    Item {
        width: 1
        height: column.sizes.columnTopGap + column.sizes.columnFirstGap
    }

    Repeater {
        model: column.levels

        Column {
            id: entry

            required property overviewLevelModel modelData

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

    ProgressPageButton {
        anchors.horizontalCenter: parent.horizontalCenter
        sizes: column.sizes
    }
}
