pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kavrelin

// "Lernstand": today's cards and the next step, what the learner knows per
// letter and aspect, the quizzes finished with their best runs, the answers
// of the last 30 days, the card box, the exams with their mistakes and the
// way to start over.
Page {
    id: page

    readonly property progressSizes sizes: ProgressPageLayout.sizes(Platform.isDesktop, height, width)

    objectName: "progressPage"
    title: "Lernstand"
    background: BlackboardBackground {}

    ProgressPageState {
        id: progress

        objectName: "progressPageState"
    }

    FocusFlickable {
        id: list

        objectName: "progressList"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
            Accessible.name: "Lernstand blättern"
        }

        Column {
            id: column

            x: (list.width - width) / 2
            width: page.sizes.columnWidth
            topPadding: page.sizes.font
            spacing: page.sizes.font

            ChalkTextStop {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "Lernstand"
                font.pixelSize: 2 * page.sizes.font
                stopRole: Accessible.Heading
            }

            ChalkTextStop {
                objectName: "waitingAnswers"
                visible: text !== ""
                width: parent.width
                text: progress.waiting
                font.pixelSize: page.sizes.font
                font.italic: true
            }

            ChalkTextStop {
                objectName: "cardsToday"
                width: parent.width
                text: progress.cardsToday
                font.pixelSize: page.sizes.font
            }

            ChalkTextStop {
                objectName: "nextStep"
                width: parent.width
                text: progress.nextStep
                font.pixelSize: page.sizes.font
                font.bold: true
            }

            ChalkTextStop {
                width: parent.width
                text: "Was Du schon kannst"
                font.pixelSize: 1.3 * page.sizes.font
                stopRole: Accessible.Heading
            }

            // The legend is one stop: the cells say their state in words.
            Item {
                width: parent.width
                height: legend.height

                ReadingStop {
                    z: 1
                    text: progress.legendText
                }

                Flow {
                    id: legend

                    objectName: "knowledgeLegend"
                    width: parent.width
                    spacing: page.sizes.font

                    Repeater {
                        model: progress.legend

                        Row {
                            id: legendEntry

                            required property knowledgeLevel modelData

                            spacing: 0.4 * page.sizes.font

                            Rectangle {
                                width: 1.6 * page.sizes.font
                                height: 1.6 * page.sizes.font
                                radius: 0.3 * page.sizes.font
                                color: legendEntry.modelData.color
                                border.color: Colors.chalk
                                border.width: 1

                                ChalkText {
                                    Accessible.ignored: true
                                    anchors.centerIn: parent
                                    wrapMode: Text.NoWrap
                                    text: legendEntry.modelData.symbol
                                    font.pixelSize: page.sizes.font
                                    font.bold: true
                                }
                            }

                            ChalkText {
                                Accessible.ignored: true
                                anchors.verticalCenter: parent.verticalCenter
                                wrapMode: Text.NoWrap
                                text: legendEntry.modelData.label
                                font.pixelSize: page.sizes.font
                            }
                        }
                    }
                }
            }

            ChalkTextStop {
                objectName: "knownRule"
                width: parent.width
                text: progress.knownRule
                font.pixelSize: 0.85 * page.sizes.font
                opacity: 0.85
            }

            KnowledgeGrid {
                id: grid

                anchors.horizontalCenter: parent.horizontalCenter
                model: progress.grid
                cellSize: page.sizes.cellSize
            }

            ChalkTextStop {
                width: parent.width
                text: "Abgeschlossene Quizze"
                font.pixelSize: 1.3 * page.sizes.font
                stopRole: Accessible.Heading
                // A section's heading says its summary below: one stop less.
                stopDescription: noQuizzes.visible ? noQuizzes.text : ""
            }

            ChalkText {
                id: noQuizzes

                Accessible.ignored: true
                visible: progress.finishedQuizzes.length === 0
                width: parent.width
                text: "Noch kein Quiz abgeschlossen."
                font.pixelSize: page.sizes.font
            }

            Column {
                objectName: "finishedQuizzes"
                width: parent.width
                spacing: 0.3 * page.sizes.font

                Repeater {
                    model: progress.finishedQuizzes

                    Row {
                        id: quizRow

                        required property quizBest modelData
                        required property int index

                        objectName: "finishedQuiz" + index
                        width: column.width
                        spacing: page.sizes.font

                        ChalkText {
                            Accessible.ignored: true

                            // Spans the whole row; a Row places only its own children.
                            ReadingStop {
                                anchors.fill: undefined
                                width: quizRow.width
                                height: quizRow.height
                                text: quizRow.modelData.levelLabel + ", " + quizRow.modelData.title + ": "
                                      + quizRow.modelData.text
                                      + (quizRow.modelData.fullMarks ? ", " + quizRow.modelData.markName : "")
                            }
                            width: 0.62 * quizRow.width
                            text: quizRow.modelData.levelLabel + " · " + quizRow.modelData.title
                            font.pixelSize: page.sizes.font
                        }

                        ChalkText {
                            Accessible.ignored: true
                            width: 0.38 * quizRow.width - quizRow.spacing
                            text: quizRow.modelData.text + (quizRow.modelData.fullMarks ? "  ✓" : "")
                            font.pixelSize: page.sizes.font
                        }
                    }
                }
            }

            ChalkTextStop {
                width: parent.width
                text: "Die letzten 30 Tage"
                font.pixelSize: 1.3 * page.sizes.font
                stopRole: Accessible.Heading
                stopDescription: daysSummary.text
            }

            ChalkText {
                id: daysSummary

                Accessible.ignored: true
                objectName: "daysSummary"
                width: parent.width
                text: progress.daysSummary
                font.pixelSize: page.sizes.font
            }

            DayChart {
                width: parent.width
                days: progress.days
                fontSize: page.sizes.font
            }

            ChalkTextStop {
                width: parent.width
                text: "Zettelkasten"
                font.pixelSize: 1.3 * page.sizes.font
                stopRole: Accessible.Heading
                stopDescription: boxesSummary.text
            }

            ChalkText {
                id: boxesSummary

                Accessible.ignored: true
                objectName: "boxesSummary"
                width: parent.width
                text: progress.boxesSummary
                font.pixelSize: page.sizes.font
            }

            BoxChart {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, 30 * page.sizes.font)
                boxes: progress.boxes
                fontSize: page.sizes.font
            }

            ChalkTextStop {
                width: parent.width
                text: "Prüfungen"
                font.pixelSize: 1.3 * page.sizes.font
                stopRole: Accessible.Heading
                stopDescription: noExams.visible ? noExams.text : ""
            }

            ChalkText {
                id: noExams

                Accessible.ignored: true
                objectName: "examsSummary"
                visible: progress.exams.total === 0
                width: parent.width
                text: "Noch keine Prüfung abgelegt."
                font.pixelSize: page.sizes.font
            }

            // The history comes a page at a time; more on request.
            Repeater {
                model: progress.exams

                Item {
                    id: examRow

                    required property string line
                    required property var mistakes
                    required property string accessibleText
                    required property int index

                    objectName: "exam" + index
                    width: column.width
                    height: examLines.height

                    Column {
                        id: examLines

                        width: parent.width
                        spacing: 0.2 * page.sizes.font

                        ChalkText {
                            Accessible.ignored: true
                            width: parent.width
                            text: examRow.line
                            font.pixelSize: page.sizes.font
                        }

                        Repeater {
                            model: examRow.mistakes

                            ChalkText {
                                required property string modelData

                                Accessible.ignored: true
                                x: page.sizes.font
                                width: examRow.width - page.sizes.font
                                horizontalAlignment: Text.AlignLeft
                                text: modelData
                                font.pixelSize: 0.85 * page.sizes.font
                                opacity: 0.85
                            }
                        }
                    }

                    // The exam's line and its mistakes, read as one row.
                    ReadingStop {
                        text: examRow.accessibleText
                    }
                }
            }

            OutlineButton {
                objectName: "moreExams"
                visible: progress.exams.hasMore && progress.exams.count > 0
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Weitere Prüfungen anzeigen"
                fontSize: page.sizes.font
                radius: 30
                outline: 1
                onClicked: progress.exams.loadMore()
            }

            OutlineButton {
                id: resetButton

                objectName: "resetButton"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Fortschritt zurücksetzen"
                fontSize: page.sizes.font
                radius: 30
                outline: 1
                onClicked: resetDialog.open()
            }

            // Room for the back button below the last section.
            Item {
                width: 1
                height: back.height + page.sizes.font
            }
        }
    }

    BackButton {
        id: back

        screenHeight: page.Window.height > 0 ? page.Window.height : page.height
    }

    Dialog {
        id: resetDialog

        // What a reset deletes, shown and read with the heading.
        readonly property string message: "Alle Antworten, besten Ergebnisse, Puzzles, der Zettelkasten und alle Prüfungen werden gelöscht. Das lässt sich nicht rückgängig machen."

        objectName: "resetDialog"
        // Names the dialog for screen readers; its heading is drawn below.
        title: "Fortschritt zurücksetzen?"
        header: null
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(page.width - 32, 30 * page.sizes.font)
        modal: true
        // Takes the keys while open; they go back to the button as soon as
        // it starts to close, not only after its fade.
        focus: true
        padding: page.sizes.font
        onAboutToHide: resetButton.forceActiveFocus()
        background: Rectangle {
            color: Colors.dialogGround
            border.color: Colors.chalk
            border.width: 3
        }

        // Read whole when the keys move in, as the exam's leave dialog:
        // heading and message are the alert's name around the buttons.
        contentItem: Column {
            spacing: page.sizes.font
            Accessible.role: Accessible.AlertMessage
            Accessible.name: resetDialog.title + " " + resetDialog.message

            // The dialog's own width, not the column's: a column takes its
            // width from its children, which would make a loop.
            ChalkText {
                width: resetDialog.availableWidth
                horizontalAlignment: Text.AlignHCenter
                text: "Fortschritt zurücksetzen?"
                font.pixelSize: 1.3 * page.sizes.font
                Accessible.ignored: true
            }

            ChalkText {
                width: resetDialog.availableWidth
                horizontalAlignment: Text.AlignHCenter
                text: resetDialog.message
                font.pixelSize: page.sizes.font
                Accessible.ignored: true
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: page.sizes.font

                OutlineButton {
                    objectName: "cancelReset"
                    text: "Abbrechen"
                    fontSize: page.sizes.font
                    radius: 30
                    outline: 1
                    onClicked: resetDialog.close()
                    // The keys start on the harmless choice: Enter cancels,
                    // Tab reaches "Zurücksetzen".
                    focus: true
                }

                OutlineButton {
                    objectName: "confirmReset"
                    text: "Zurücksetzen"
                    fontSize: page.sizes.font
                    radius: 30
                    outline: 1
                    onClicked: {
                        progress.reset()
                        resetDialog.close()
                    }
                }
            }
        }
    }
}
