pragma ComponentBehavior: Bound
import QtQuick
import Kavrelin

// The end of an exam: the score, the time and every mistake with its right
// answer, then the way back.
FocusFlickable {
    id: view

    required property TrainingUnitChoicechipScreenState quiz
    required property quizResultSizes sizes

    objectName: "examResultView"
    contentWidth: width
    contentHeight: column.height
    boundsBehavior: Flickable.StopAtBounds

    Column {
        id: column

        width: view.width
        topPadding: view.sizes.topGap
        bottomPadding: view.sizes.topGap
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
                text: parent.text.replace("\n", " ")
                heardFirst: true
            }
        }

        ChalkText {
            objectName: "examTime"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: view.quiz.run.examTimeText
            font.pixelSize: 0.6 * view.sizes.textFont
        }

        MistakesList {
            x: view.sizes.gap
            width: parent.width - 2 * view.sizes.gap
            mistakes: view.quiz.run.mistakes
            fontSize: view.sizes.mistakesFont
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
    }
}
