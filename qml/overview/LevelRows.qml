pragma ComponentBehavior: Bound
import QtQuick
import Kavrelin

// Phones: the level buttons in two centred rows of two.
Column {
    id: rows

    required property trainingLevelsOverviewSizes sizes
    required property var levels

    Item {
        width: 1
        height: rows.sizes.rowsTopGap
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: rows.sizes.rowsButtonGap

        LevelButton {
            sizes: rows.sizes
            level: rows.levels[0]
        }
        LevelButton {
            sizes: rows.sizes
            level: rows.levels[1]
        }
    }

    Item {
        width: 1
        height: rows.sizes.rowsGap
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: rows.sizes.rowsButtonGap

        LevelButton {
            sizes: rows.sizes
            level: rows.levels[2]
        }
        LevelButton {
            sizes: rows.sizes
            level: rows.levels[3]
        }
    }

    Item {
        width: 1
        height: rows.sizes.rowsGap
    }
}
