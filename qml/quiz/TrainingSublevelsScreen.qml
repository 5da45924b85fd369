pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kavrelin

// The menu of one training level: "Training", the level's title and one
// button per sublevel, each opening its quiz.
Page {
    id: page

    required property string levelTitle
    // sublevelScreenModel values, top to bottom.
    required property var sublevels

    title: levelTitle

    readonly property sublevelSizes sizes: SublevelScreenLayout.sizes(Platform.isDesktop, height, width)

    background: BlackboardBackground {}

    ProgressSummary {
        id: summary
    }

    FocusFlickable {
        id: list

        objectName: "sublevelList"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column

            width: list.width

            Item {
                width: 1
                height: page.sizes.topGap
            }

            ChalkText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "Training"
                font.pixelSize: page.sizes.headingFont
                Accessible.role: Accessible.Paragraph
                Accessible.name: text
            }

            Item {
                width: 1
                height: page.sizes.headingGap
            }

            ChalkText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: page.levelTitle
                font.pixelSize: page.sizes.headingFont
                Accessible.role: Accessible.Paragraph
                Accessible.name: text
            }

            Item {
                width: 1
                height: page.sizes.titleGap
            }

            Repeater {
                model: page.sublevels

                Item {
                    id: row

                    required property sublevelScreenModel modelData
                    required property int index
                    readonly property quizBest best: summary.bestScores[modelData.route] ?? summary.noBest

                    width: column.width
                    height: button.height + (bestText.visible ? bestText.height : 0) + page.sizes.buttonGap

                    SublevelButton {
                        id: button

                        objectName: "sublevelButton" + row.index
                        x: page.sizes.buttonMargin
                        width: parent.width - 2 * page.sizes.buttonMargin
                        entry: row.modelData
                        sizes: page.sizes
                        best: row.best
                    }

                    ChalkText {
                        id: bestText

                        objectName: "bestScore" + row.index
                        visible: row.best.finished
                        anchors.top: button.bottom
                        x: button.x
                        width: button.width
                        horizontalAlignment: Text.AlignHCenter
                        textFormat: Text.PlainText
                        text: row.best.text
                        font.pixelSize: page.sizes.bestFont
                        Accessible.role: Accessible.Paragraph
                        Accessible.name: text
                    }
                }
            }

            // Room for the back button below the last entry.
            Item {
                width: 1
                height: back.height
            }
        }
    }

    BackButton {
        id: back

        objectName: "backButton"
        screenHeight: page.Window.height > 0 ? page.Window.height : page.height
    }
}
