import QtQuick
import Kavrelin

// Desktop: the four level buttons one above the other.
Column {
    id: column

    required property var sizes
    required property var levels

    Item {
        width: 1
        height: column.sizes.columnTopGap + column.sizes.columnFirstGap
    }

    Repeater {
        model: column.levels

        Column {
            id: entry

            required property var modelData

            width: column.width

            OverviewLevelButton {
                anchors.horizontalCenter: parent.horizontalCenter
                sizes: column.sizes
                level: entry.modelData
            }

            Item {
                width: 1
                height: column.sizes.columnButtonGap
            }
        }
    }
}
