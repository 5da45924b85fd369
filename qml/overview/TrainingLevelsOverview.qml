pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kavrelin

// What the course offers: texts on the levels and octaves, the course
// documents and the four level buttons. On Android the documents are
// provided first, behind the loading view.
Page {
    id: page

    objectName: "trainingLevelsOverview"
    title: "Training-Level"

    readonly property trainingLevelsOverviewSizes sizes: TrainingLevelsOverviewLayout.sizes(width, height, width, height)
    readonly property real backButtonRoom: ScreenLayout.backButtonIconSize(height) + 40

    background: BlackboardBackground {}

    TrainingLevelsOverviewState {
        id: overviewState

        objectName: "overviewState"
    }

    ProgressSummary {
        id: progressSummary
    }

    LoadingView {
        anchors.fill: parent
        visible: overviewState.showsLoadingView
    }

    Item {
        objectName: "overviewContent"
        anchors.fill: parent
        visible: !overviewState.showsLoadingView

        FocusFlickable {
            id: textList

            width: page.sizes.desktop ? page.sizes.textAreaWidth : parent.width
            height: parent.height
            contentWidth: width
            contentHeight: textColumn.height
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: OverviewScrollBar {
                sizes: page.sizes
            }

            Column {
                id: textColumn

                width: textList.width

                OverviewTextArea {
                    width: parent.width
                    sizes: page.sizes
                    overviewState: overviewState
                }

                LevelRows {
                    visible: !page.sizes.desktop
                    width: parent.width
                    sizes: page.sizes
                    levels: overviewState.levels
                    summary: progressSummary
                    modesEntry: overviewState.modesEntry
                }

                Item {
                    width: 1
                    height: page.backButtonRoom
                }
            }
        }

        FocusFlickable {
            id: buttonList

            visible: page.sizes.desktop
            x: textList.width
            width: page.sizes.buttonColumnWidth
            height: parent.height
            contentWidth: width
            contentHeight: buttonColumn.height
            boundsBehavior: Flickable.StopAtBounds

            LevelColumn {
                id: buttonColumn

                width: buttonList.width
                sizes: page.sizes
                levels: overviewState.levels
                summary: progressSummary
                modesEntry: overviewState.modesEntry
            }
        }

        BackButton {
            screenHeight: page.height
        }
    }

    OpenResultDialog {
        overviewState: overviewState
    }
}
