pragma ComponentBehavior: Bound
import QtQuick
import Kavrelin

// The page of one unit: title, task, additional tasks, the choice chips and
// "Weiter", scrollable as a whole.
FocusFlickable {
    id: view

    required property TrainingUnitChoicechipScreenState quiz
    required property string title
    required property color taskColor
    required property quizPageSizes sizes
    // Kept free at the bottom for the back button and the progress text.
    required property real bottomReserve

    // The replay key: the answered unit's letter once more.
    function replaySound(): void {
        answerSpeaker.replay()
    }

    objectName: "unitView"
    contentWidth: width
    contentHeight: column.height + bottomReserve
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Column {
        id: column

        x: view.sizes.sideMargin
        width: view.width - 2 * view.sizes.sideMargin
        topPadding: view.sizes.sideMargin

        ChalkText {
            objectName: "quizTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: view.title
            font.pixelSize: view.sizes.titleFont
            Accessible.role: Accessible.Paragraph
            Accessible.name: text
        }

        // The modes mix aspects and directions: what this question asks.
        ChalkText {
            objectName: "prompt"
            visible: text !== ""
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: view.quiz.prompt
            wrapMode: Text.Wrap
            font.pixelSize: view.sizes.additionalFont
            Accessible.role: Accessible.Paragraph
            Accessible.name: text
        }

        Item {
            width: 1
            height: view.quiz.taskIsHebrew ? 0 : view.sizes.taskGap
        }

        Text {
            id: taskText

            objectName: "task"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            // Content is plain text; a value too long for the page ends in an ellipsis.
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            text: view.quiz.task
            color: view.quiz.hasUnitColor ? view.quiz.unitColor : view.taskColor
            font.family: view.quiz.taskIsHebrew ? "Ezra" : "CoolCrayon"
            font.hintingPreference: Font.PreferNoHinting
            font.pixelSize: view.quiz.taskIsHebrew ? view.sizes.taskHebrewFont : view.sizes.taskFont
            font.bold: true
            Accessible.role: Accessible.Paragraph
            // Between a letter and its name the question is not said as the answer sounds.
            Accessible.name: "Aufgabe: " + HebrewSpeech.taskName(view.quiz.task, view.quiz.choiceTitles)

            // Once answered: the letter's recording, beside the question so
            // the chips keep their places.
            SpeakerButton {
                id: answerSpeaker

                objectName: "answerSpeaker"
                visible: view.quiz.heardLetter !== ""
                letter: view.quiz.heardLetter
                iconSize: Math.max(24, 0.6 * view.sizes.taskFont)
                x: Math.min(taskText.width - width, (taskText.width + taskText.contentWidth) / 2 + view.sizes.chipGap)
                anchors.verticalCenter: taskText.verticalCenter
            }
        }

        ChalkText {
            objectName: "additionalTasks"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: view.quiz.additionalTasks
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            font.pixelSize: view.sizes.additionalFont
            Accessible.role: Accessible.Paragraph
            Accessible.name: text
        }

        Item {
            width: 1
            height: view.sizes.sectionGap
        }

        Column {
            id: chips

            objectName: "chips"
            width: parent.width
            spacing: view.sizes.rowGap

            Repeater {
                model: QuizLayout.chipRows(view.quiz.choiceTitles, view.sizes, chips.width)

                Row {
                    id: chipRow

                    // Indices into the quiz's choices.
                    required property var modelData

                    // Through the id: while the page is taken down the row has no parent.
                    anchors.horizontalCenter: chips.horizontalCenter
                    spacing: view.sizes.chipGap

                    Repeater {
                        model: QuizChoiceRowModel {
                            sourceModel: view.quiz.choices
                            rows: chipRow.modelData
                        }

                        QuizChoiceChip {
                            id: chip

                            sizes: view.sizes
                            maximumWidth: chips.width
                            pulseColor: view.quiz.pulseColor
                            spokenAs: HebrewSpeech.choiceName(view.quiz.task, view.quiz.choiceTitles, chip.title)
                            answered: view.quiz.hasSelected
                            onClicked: view.quiz.chooseAnswer(chip.title)
                        }
                    }
                }
            }
        }

        Item {
            width: 1
            height: view.sizes.sectionGap
        }

        OutlineButton {
            objectName: "weiterButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Weiter"
            enabled: view.quiz.weiterBtnEnable
            fontSize: view.sizes.weiterFont
            radius: view.sizes.radius
            outline: view.sizes.outline
            padH: view.sizes.chipPadH
            padV: view.sizes.chipPadV
            Accessible.description: "Eingabetaste oder Leertaste"
            onClicked: view.quiz.pressWeiter()
        }
    }
}
