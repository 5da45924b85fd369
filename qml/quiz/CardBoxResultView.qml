pragma ComponentBehavior: Bound
import QtQuick
import Kavrelin

// The end of a card-box session or of today's plan: the right answers, how
// the cards moved, when the next ones are due, the mistakes, then the way back.
FocusFlickable {
    id: view

    required property TrainingUnitChoicechipScreenState quiz
    required property quizResultSizes sizes
    // "Heute üben" without a due card moved none: nothing to count.
    readonly property bool cardsMoved: quiz.run.cardsMovedUp + quiz.run.cardsFellBack > 0

    objectName: "cardBoxResultView"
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
            objectName: "movedUpText"
            visible: view.cardsMoved
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "↑ " + view.quiz.run.movedUpText
            font.pixelSize: 0.6 * view.sizes.textFont
            Accessible.role: Accessible.Paragraph
            Accessible.name: view.quiz.run.movedUpText
        }

        ChalkText {
            objectName: "fellBackText"
            visible: view.cardsMoved
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "↓ " + view.quiz.run.fellBackText
            font.pixelSize: 0.6 * view.sizes.textFont
            Accessible.role: Accessible.Paragraph
            Accessible.name: view.quiz.run.fellBackText
        }

        ChalkText {
            objectName: "nextDueText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: view.quiz.run.nextDueText
            font.pixelSize: 0.6 * view.sizes.textFont
            Accessible.role: Accessible.Paragraph
            Accessible.name: text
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
