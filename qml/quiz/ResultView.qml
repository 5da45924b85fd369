pragma ComponentBehavior: Bound
import QtQuick
import Kavrelin

// The end of a quiz: the count of right answers, the feedback picture, the
// mistakes of this run and the way back to the menu.
FocusFlickable {
    id: view

    required property TrainingUnitChoicechipScreenState quiz
    required property quizResultSizes sizes

    objectName: "resultView"
    contentWidth: width
    contentHeight: column.height
    boundsBehavior: Flickable.StopAtBounds

    Column {
        id: column

        width: view.width
        topPadding: view.sizes.topGap
        spacing: view.sizes.gap

        ChalkText {
            objectName: "resultText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: view.quiz.resultText
            font.pixelSize: view.sizes.textFont
            font.bold: true
            Accessible.ignored: true

            ReadingStop {
                text: view.quiz.resultText.replace("\n", " ")
                heardFirst: true
            }
        }

        Image {
            id: feedbackPicture

            objectName: "feedbackPicture"
            anchors.horizontalCenter: parent.horizontalCenter
            width: view.sizes.pictureWidth
            height: view.sizes.pictureHeight
            source: view.quiz.feedbackPicture
            // A run of another length has words of its own count instead.
            visible: view.quiz.feedbackPictureShown
            // Mobile: drawn at its own size, only scaled down to fit the box.
            fillMode: view.sizes.stretchPicture ? Image.Stretch
                      : (implicitWidth > width || implicitHeight > height ? Image.PreserveAspectFit : Image.Pad)
            horizontalAlignment: Image.AlignLeft
            verticalAlignment: Image.AlignBottom
            clip: true
            smooth: true
            mipmap: true
            Accessible.ignored: true

            MissingPicture {
                picture: feedbackPicture
            }

            // The picture's own words, as a reader cannot see them.
            ReadingStop {
                role: Accessible.Graphic
                text: "Rückmeldung zum Ergebnis: " + view.quiz.feedbackText
            }
        }

        ChalkText {
            objectName: "feedbackWords"
            visible: !feedbackPicture.visible
            x: view.sizes.gap
            width: parent.width - 2 * view.sizes.gap
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: view.quiz.feedbackText
            font.pixelSize: view.sizes.textFont
            Accessible.ignored: true

            ReadingStop {
                text: parent.text
            }
        }

        OutlineButton {
            objectName: "backToOverview"
            anchors.horizontalCenter: parent.horizontalCenter
            text: view.quiz.run.backText
            fontSize: view.sizes.buttonFont
            radius: view.sizes.buttonRadius
            outline: view.sizes.outline
            onClicked: Navigator.pop()
        }

        MistakesList {
            x: view.sizes.gap
            width: parent.width - 2 * view.sizes.gap
            mistakes: view.quiz.run.mistakes
            fontSize: view.sizes.mistakesFont
        }

        Item {
            width: 1
            height: view.sizes.gap
        }
    }
}
