import QtQuick
import Kavrelin

// Phones: the level buttons in two centred rows of two.
Column {
    id: rows

    required property var sizes
    required property var levels

    Item {
        width: 1
        height: rows.sizes.rowsTopGap
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: rows.sizes.rowsButtonGap

        OverviewLevelButton {
            sizes: rows.sizes
            level: rows.levels[0]
        }
        OverviewLevelButton {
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

        OverviewLevelButton {
            sizes: rows.sizes
            level: rows.levels[2]
        }
        OverviewLevelButton {
            sizes: rows.sizes
            level: rows.levels[3]
        }
    }

    Item {
        width: 1
        height: rows.sizes.rowsGap
    }
}
