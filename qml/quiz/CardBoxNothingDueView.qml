pragma ComponentBehavior: Bound
import QtQuick
import Kavrelin

// The card box has no card due: when the next one is, and the offer to
// practise the lowest boxes anyway.
Item {
    id: view

    required property TrainingUnitChoicechipScreenState quiz
    required property quizResultSizes sizes

    objectName: "cardBoxNothingDueView"

    Column {
        anchors.centerIn: parent
        width: 0.85 * view.width
        spacing: view.sizes.gap

        ChalkText {
            objectName: "nothingDueText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Heute ist keine Karte fällig."
            font.pixelSize: 0.7 * view.sizes.textFont
            font.bold: true
            Accessible.ignored: true

            ReadingStop {
                text: parent.text
                heardFirst: true
            }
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

        OutlineButton {
            objectName: "practiseLowestBoxes"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Trotzdem üben (unterste Fächer)"
            fontSize: view.sizes.buttonFont
            radius: view.sizes.buttonRadius
            outline: view.sizes.outline
            onClicked: view.quiz.practiseLowestBoxes()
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
