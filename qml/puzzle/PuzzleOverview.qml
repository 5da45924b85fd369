pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kavrelin

// Level 4: the 27 letters in a grid; a tap opens the puzzle for that letter.
Page {
    id: page

    required property string letters
    // Passed in empty; holds the grid's 28 labels once the page is built.
    required property var gridLabels

    readonly property real h: height
    readonly property puzzleOverviewSizes sizes: PuzzleOverviewLayout.sizes(h, width, height)
    readonly property var cellLabels: sizes.portraitOrder ? PuzzleOverviewLayout.sortListForPortrait(gridLabels) : gridLabels

    title: "Puzzle-Spiel"
    Component.onCompleted: gridLabels = PuzzleOverviewLayout.fillGridViewLabelList(letters)

    background: BlackboardBackground {}

    FocusFlickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.height + page.sizes.topGap
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content

            y: page.sizes.topGap
            width: parent.width

            ChalkText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "Puzzle-Spiel"
                font.pixelSize: page.sizes.titleFont
            }

            Item {
                width: 1
                height: page.sizes.titleGap
            }

            ChalkText {
                x: 0.05 * parent.width
                width: 0.9 * parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "Hier sind die hebr. Buchstaben in harmonikaler Oktavenstruktur gelistet. Du kannst jenes Zeichen selbst auswählen, das Du in dieser Trainingseinheit speziell üben möchtest."
                font.pixelSize: page.sizes.textFont
            }

            Item {
                width: 1
                height: page.sizes.textGap
            }

            Grid {
                objectName: "letterGrid"
                anchors.horizontalCenter: parent.horizontalCenter
                width: page.sizes.gridWidth
                height: page.sizes.gridHeight
                columns: page.sizes.columns

                Repeater {
                    model: page.cellLabels

                    LetterCell {
                        required property string modelData

                        label: modelData
                        sizes: page.sizes
                        onClicked: Navigator.pushPage("Puzzle", {"letter": modelData})
                    }
                }
            }

            Item {
                width: 1
                height: 2 * page.sizes.topGap + ScreenLayout.backButtonIconSize(page.height)
            }
        }
    }

    BackButton {
        screenHeight: page.height
    }
}
