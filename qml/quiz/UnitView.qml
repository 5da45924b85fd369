pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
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
    // Counts the questions shown on this page.
    property int questionNumber: 0

    // The replay key: the recording asked (a letter, or a syllable in its own
    // speaker), or the answered unit's letter once more.
    function replaySound(): void {
        if (view.quiz.questionRecording !== "")
            (questionSpeakers.itemAt(0) as SpeakerButton)?.replay()
        else
            answerSpeaker.replay()
    }

    objectName: "unitView"
    contentWidth: width
    contentHeight: column.height + bottomReserve
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    // A screen reader speaks what takes the keys: each new question, then
    // after an answer "Weiter" with the verdict, or in the exam the chosen
    // chip. The keys the page answers (digits, Enter, Space) reach it from
    // any of them.
    function hearNow(newQuestion: bool): void {
        if (newQuestion) {
            questionStops.itemAt(0)?.forceActiveFocus()
        } else if (view.quiz.hasSelected && view.quiz.plan.showsVerdicts) {
            weiter.forceActiveFocus()
        } else if (view.quiz.hasSelected) {
            for (let r = 0; r < chips.children.length; ++r) {
                const row = chips.children[r]
                for (let c = 0; c < row.children.length; ++c) {
                    const chip = row.children[c] as QuizChoiceChip
                    if (chip && chip.selected)
                        chip.forceActiveFocus()
                }
            }
        }
    }

    Component.onCompleted: {
        hearSoon.newQuestion = true
        hearSoon.restart()
        playSoon.restart()
    }

    // A heard question plays by itself, once the page has settled.
    Timer {
        id: playSoon

        interval: 300
        onTriggered: {
            if (view.quiz.questionRecording !== "" && !view.quiz.hasSelected)
                (questionSpeakers.itemAt(0) as SpeakerButton)?.speaker.play()
            else if (view.quiz.taskSound !== "")
                view.replaySound()
        }
    }

    Connections {
        target: view.quiz

        function onUnitChanged() {
            ++view.questionNumber
            hearSoon.newQuestion = true
            hearSoon.restart()
            playSoon.restart()
        }
        function onChoicesChanged() {
            hearSoon.restart()
        }
    }

    // Later, so the names have their new texts first.
    Timer {
        id: hearSoon

        property bool newQuestion: false

        interval: 0
        onTriggered: {
            if (ScreenReader.active)
                view.hearNow(newQuestion)
            newQuestion = false
        }
    }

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

        // The question as one stop: a screen reader hears it whole on each
        // new question, the texts inside stay out of its tree.
        Item {
            id: question

            width: parent.width
            height: questionTexts.height

            Column {
                id: questionTexts

                width: parent.width

                // The modes mix aspects and directions: what this question asks.
                ChalkText {
                    objectName: "prompt"
                    visible: text !== ""
                    width: question.width
                    horizontalAlignment: Text.AlignHCenter
                    text: view.quiz.prompt
                    wrapMode: Text.Wrap
                    font.pixelSize: view.sizes.additionalFont
                    Accessible.ignored: true
                }

                Item {
                    width: 1
                    height: view.quiz.taskIsHebrew ? 0 : view.sizes.taskGap
                }

                Text {
                    id: taskText

                    objectName: "task"
                    // A heard question shows its speaker instead.
                    visible: view.quiz.questionRecording === ""
                    width: question.width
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
                    Accessible.ignored: true

                    // The recording asked by ear, or once answered the letter's
                    // recording: beside the question, so the chips keep their places.
                    // Asked by ear it keeps the name to itself until the verdict.
                    SpeakerButton {
                        id: answerSpeaker

                        objectName: "answerSpeaker"
                        visible: letter !== ""
                        letter: view.quiz.taskSound !== "" ? view.quiz.taskSound : view.quiz.heardLetter
                        namesLetter: view.quiz.taskSound === "" || view.quiz.heardLetter !== ""
                        iconSize: Math.max(24, 0.6 * view.sizes.taskFont)
                        x: Math.min(taskText.width - width, (taskText.width + taskText.contentWidth) / 2 + view.sizes.chipGap)
                        anchors.verticalCenter: taskText.verticalCenter
                    }
                }

                ChalkText {
                    objectName: "additionalTasks"
                    width: question.width
                    horizontalAlignment: Text.AlignHCenter
                    text: view.quiz.additionalTasks
                    wrapMode: Text.Wrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                    font.pixelSize: view.sizes.additionalFont
                    Accessible.ignored: true
                }
            }

            // A new stop for each question: a screen reader speaks focus that
            // moves to an item, not a name that changes on the item it is on.
            Repeater {
                id: questionStops

                model: [view.questionNumber]

                Control {
                    id: questionStop

                    objectName: "questionStop"
                    anchors.fill: parent
                    focusPolicy: ScreenReader.active ? Qt.TabFocus : Qt.NoFocus
                    Accessible.role: Accessible.Paragraph
                    Accessible.name: view.quiz.spokenQuestion
                    Accessible.focusable: ScreenReader.active

                    FocusFrame {
                        visible: questionStop.visualFocus
                    }
                }
            }
        }

        // A heard question: its recording, never its spelling.
        Repeater {
            id: questionSpeakers

            model: view.quiz.questionRecording !== "" ? [view.quiz.questionRecording] : []

            SpeakerButton {
                required property string modelData

                objectName: "questionSpeaker"
                // Through the id: while the question goes the speaker has no parent.
                anchors.horizontalCenter: column.horizontalCenter
                letter: modelData
                name: "Aufnahme anhören"
                iconSize: 1.2 * view.sizes.taskFont
            }
        }

        Item {
            width: 1
            height: view.sizes.sectionGap
        }

        Repeater {
            model: view.quiz.choicesAreRecordings ? 1 : 0

            RecordingChoices {
                width: column.width
                quiz: view.quiz
                sizes: view.sizes
            }
        }

        Column {
            id: chips

            objectName: "chips"
            visible: !view.quiz.choicesAreRecordings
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
                            onGoOn: view.quiz.pressWeiter()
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
            id: weiter

            objectName: "weiterButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Weiter"
            Accessible.name: view.quiz.spokenVerdict === "" ? text : view.quiz.spokenVerdict + " " + text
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
