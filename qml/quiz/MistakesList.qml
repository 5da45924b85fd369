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
        Accessible.role: Accessible.Heading
        Accessible.name: text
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

        Row {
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
            spacing: list.spacing
            Accessible.role: Accessible.Paragraph
            // The row speaks for its cells, Hebrew by its letters' names.
            Accessible.name: "Frage " + HebrewSpeech.spoken(question) + (aspect === "" ? "" : ", gefragt " + aspect)
                             + ", deine Antwort "
                             + HebrewSpeech.spoken(chosen) + ", richtig " + HebrewSpeech.spoken(correct)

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
    }
}
