pragma ComponentBehavior: Bound
import QtQuick
import Kavrelin

// Badge and description of each level, with spacer rows between levels.
Column {
    id: table

    required property trainingLevelsOverviewSizes sizes
    required property var levels

    Repeater {
        id: levelRows

        model: table.levels

        Column {
            id: row

            required property overviewLevel modelData
            required property int index

            Item {
                width: table.sizes.badgeColumnWidth + table.sizes.descriptionColumnWidth
                height: Math.max(badge.height, description.y + description.height)

                // One stop per level: its badge and its description.
                ReadingStop {
                    text: "Level " + row.modelData.level + ": " + row.modelData.description
                }

                Rectangle {
                    id: badge

                    objectName: "levelBadge" + row.modelData.level
                    x: (table.sizes.badgeColumnWidth - width) / 2
                    width: table.sizes.badgeDiameter
                    height: width
                    radius: width / 2
                    color: row.modelData.color

                    ChalkText {
                        Accessible.ignored: true
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 2
                        text: row.modelData.level
                        font.pixelSize: table.sizes.badgeFont
                        lineHeightMode: Text.FixedHeight
                        lineHeight: parent.height - 2
                        verticalAlignment: Text.AlignVCenter
                    }
                }

                ChalkText {
                    id: description

                    x: table.sizes.badgeColumnWidth
                    y: 2
                    width: table.sizes.descriptionColumnWidth
                    horizontalAlignment: Text.AlignLeft
                    text: row.modelData.description
                    font.pixelSize: table.sizes.textFont
                    Accessible.ignored: true
                }
            }

            // Spacer row after every level but the last.
            Item {
                visible: row.index < levelRows.count - 1
                width: 1
                height: table.sizes.spacerRowHeight
            }
        }
    }
}
