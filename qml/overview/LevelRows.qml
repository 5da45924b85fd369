pragma ComponentBehavior: Bound
import QtQuick
import Kavrelin

// Phones: the level buttons in two centred rows of two, then the entry to
// the training or exam choice.
Column {
    id: rows

    required property trainingLevelsOverviewSizes sizes
    required property var levels
    required property ProgressSummary summary
    required property overviewLevel modesEntry

    Item {
        width: 1
        height: rows.sizes.rowsTopGap
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: rows.sizes.rowsButtonGap

        LevelEntry {
            sizes: rows.sizes
            level: rows.levels[0]
            summary: rows.summary
        }
        LevelEntry {
            sizes: rows.sizes
            level: rows.levels[1]
            summary: rows.summary
        }
    }

    Item {
        width: 1
        height: rows.sizes.rowsGap
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: rows.sizes.rowsButtonGap

        LevelEntry {
            sizes: rows.sizes
            level: rows.levels[2]
            summary: rows.summary
        }
        LevelEntry {
            sizes: rows.sizes
            level: rows.levels[3]
            summary: rows.summary
        }
    }

    Item {
        width: 1
        height: rows.sizes.rowsGap
    }

    LevelButton {
        objectName: "modesButton"
        anchors.horizontalCenter: parent.horizontalCenter
        sizes: rows.sizes
        level: rows.modesEntry
    }

    ProgressPageButton {
        anchors.horizontalCenter: parent.horizontalCenter
        sizes: rows.sizes
    }

    TodayButton {
        anchors.horizontalCenter: parent.horizontalCenter
        sizes: rows.sizes
    }

    ReadingButton {
        anchors.horizontalCenter: parent.horizontalCenter
        sizes: rows.sizes
    }

    Item {
        width: 1
        height: rows.sizes.rowsGap
    }
}
