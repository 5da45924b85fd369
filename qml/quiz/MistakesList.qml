pragma ComponentBehavior: Bound
import QtQuick
import Kavrelin

// The mistakes of a run, one row each: the question, the learner's answer
// (struck out) and the right one. Grows with its rows; the page around it
// scrolls.
Column {
    id: list

    required property MistakesModel mistakes
    required property real fontSize

    readonly property real cellWidth: (width - 2 * spacing) / 3

    objectName: "mistakesList"
    spacing: 0.4 * fontSize

    ChalkText {
        objectName: "mistakesHeading"
        width: list.width
        horizontalAlignment: Text.AlignHCenter
        text: list.mistakes.count === 0 ? "Keine Fehler in dieser Runde."
              : (list.mistakes.count === 1 ? "1 Fehler in dieser Runde:"
                                           : list.mistakes.count + " Fehler in dieser Runde:")
        font.pixelSize: 1.15 * list.fontSize
        font.bold: true
        Accessible.ignored: true

        ReadingStop {
            role: Accessible.Heading
            text: parent.text
        }
    }

    Row {
        visible: list.mistakes.count > 0
        spacing: list.spacing

        Repeater {
            model: ["Frage", "Deine Antwort", "Richtig"]

            ChalkText {
                required property string modelData

                width: list.cellWidth
                text: modelData
                font.pixelSize: 0.85 * list.fontSize
                font.underline: true
                opacity: 0.8
            }
        }
    }

    Repeater {
        model: list.mistakes

        // A stop of its own per row: the rows below the fold are read only
        // once a stop has scrolled them into view.
        Item {
            id: row

            required property int index
            required property string question
            required property bool questionIsHebrew
            required property string chosen
            required property bool chosenIsHebrew
            required property string correct
            required property bool correctIsHebrew
            required property string aspect

            objectName: "mistake" + index
            width: cells.width
            height: cells.height

            Row {
                id: cells

                spacing: list.spacing

                Column {
                    width: list.cellWidth

                    MistakeCell {
                        width: list.cellWidth
                        text: row.question
                        hebrew: row.questionIsHebrew
                        fontSize: list.fontSize
                    }
                    // Which aspect the question asked for: "א" alone does not say.
                    ChalkText {
                        objectName: "aspect"
                        visible: text !== ""
                        width: list.cellWidth
                        text: row.aspect
                        font.pixelSize: 0.7 * list.fontSize
                        opacity: 0.8
                        Accessible.ignored: true
                    }
                }
                MistakeCell {
                    objectName: "chosen"
                    width: list.cellWidth
                    text: row.chosen
                    hebrew: row.chosenIsHebrew
                    fontSize: list.fontSize
                    color: Colors.failure
                    struckOut: true
                }
                MistakeCell {
                    objectName: "correct"
                    width: list.cellWidth
                    text: row.correct
                    hebrew: row.correctIsHebrew
                    fontSize: list.fontSize
                }
            }

            // The row speaks for its cells, Hebrew by its letters' names.
            ReadingStop {
                text: "Frage " + HebrewSpeech.spoken(row.question) + ", Deine Antwort "
                      + HebrewSpeech.spoken(row.chosen) + ", richtig " + HebrewSpeech.spoken(row.correct)
                      + (row.aspect === "" ? "" : ", gefragt " + row.aspect)
            }
        }
    }
}
