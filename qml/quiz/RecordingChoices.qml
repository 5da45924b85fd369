pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kavrelin

// The choices of a question whose answers are recordings: one row each, a
// button to hear it and a separate one to choose it, so a learner (with keys
// or a screen reader too) can listen to every one before choosing. The
// labels say only the place ("Aufnahme 2"), never what is spoken.
Column {
    id: choices

    required property TrainingUnitChoicechipScreenState quiz
    required property quizPageSizes sizes

    objectName: "recordingChoices"
    spacing: sizes.rowGap

    // One width for every label, so the rows line up.
    TextMetrics {
        id: widest

        font.family: "CoolCrayon"
        font.hintingPreference: Font.PreferNoHinting
        font.pixelSize: choices.sizes.chipFont
        text: "Aufnahme 8"
    }

    Repeater {
        model: choices.quiz.choices

        Row {
            id: choice

            required property int index
            required property string title
            required property int verdict
            required property bool selected
            required property int shortcut

            readonly property string label: "Aufnahme " + (index + 1)
            readonly property bool judged: verdict === QuizVerdict.Right || verdict === QuizVerdict.Wrong

            anchors.horizontalCenter: choices.horizontalCenter
            spacing: choices.sizes.chipGap

            LetterSpeaker {
                id: speaker

                letter: choice.title
            }

            AbstractButton {
                id: listen

                objectName: "listenButton"
                text: choice.label
                focusPolicy: Qt.TabFocus
                width: Math.ceil(widest.advanceWidth) + 1.4 * choices.sizes.chipFont + 2 + leftPadding + rightPadding
                leftPadding: choices.sizes.chipPadH + choices.sizes.outline
                rightPadding: leftPadding
                topPadding: choices.sizes.chipPadV + choices.sizes.outline
                bottomPadding: topPadding
                Accessible.role: Accessible.Button
                Accessible.name: choice.label + " anhören"
                                 + (choice.verdict === QuizVerdict.Right ? ", richtig"
                                    : choice.verdict === QuizVerdict.Wrong ? ", falsch"
                                    : choice.verdict === QuizVerdict.Missed ? ", richtige Antwort" : "")
                Accessible.description: speaker.available ? "" : "Nicht verfügbar: " + speaker.reason
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                onClicked: speaker.play()
                // Reached by Tab it plays at once; a screen reader speaks the
                // button then, so there it plays on Enter or Space only.
                onActiveFocusChanged: {
                    if (activeFocus && !ScreenReader.active)
                        speaker.play()
                }

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }

                background: Rectangle {
                    radius: Math.min(choices.sizes.radius, height / 2)
                    color: choice.verdict === QuizVerdict.Right ? Colors.right
                           : choice.verdict === QuizVerdict.Wrong ? Colors.wrong
                           : choice.verdict === QuizVerdict.Missed ? choices.quiz.pulseColor
                           : listen.down ? Colors.pressedVeil : "transparent"
                    border.color: Colors.chalk
                    border.width: choices.sizes.outline
                }

                // Centred within the common width.
                contentItem: Item {
                    implicitHeight: Math.max(widest.height, choices.sizes.chipFont)

                    Row {
                        anchors.centerIn: parent
                        spacing: 0.4 * choices.sizes.chipFont

                        Image {
                            anchors.verticalCenter: parent.verticalCenter
                            source: "../common/speaker.svg"
                            sourceSize.width: choices.sizes.chipFont
                            sourceSize.height: choices.sizes.chipFont
                            opacity: speaker.available ? 1 : 0.4
                            Accessible.ignored: true
                        }

                        ChalkText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: listen.text
                            font.pixelSize: choices.sizes.chipFont
                            wrapMode: Text.NoWrap
                            Accessible.ignored: true
                        }
                    }
                }

                FocusFrame {
                    visible: listen.visualFocus
                }

                VerdictMark {
                    visible: choice.judged
                    verdict: choice.verdict
                    width: Math.max(14, 0.45 * Math.min(listen.height, 2.2 * choices.sizes.chipFont))
                    height: width
                    x: listen.width - 0.75 * width
                    y: -0.25 * height
                }
            }

            OutlineButton {
                objectName: "chooseButton"
                anchors.verticalCenter: listen.verticalCenter
                text: "Wählen"
                enabled: !choices.quiz.hasSelected
                fontSize: choices.sizes.chipFont
                radius: choices.sizes.radius
                outline: choices.sizes.outline
                padH: choices.sizes.chipPadH
                padV: choices.sizes.chipPadV
                focusPolicy: Qt.TabFocus
                Accessible.name: choice.label + " wählen"
                Accessible.description: choice.shortcut > 0 ? "Taste " + choice.shortcut : ""
                onClicked: choices.quiz.chooseAnswer(choice.title)
            }
        }
    }
}
