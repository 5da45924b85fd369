pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kavrelin

// One answer of the quiz: a rounded outline with its label, coloured by the
// verdict once a choice is made; the chosen chip also shows a tick or cross.
AbstractButton {
    id: chip

    required property quizChoice choice
    required property quizPageSizes sizes
    required property color pulseColor

    readonly property bool judged: choice.verdict === QuizVerdict.Right || choice.verdict === QuizVerdict.Wrong

    objectName: "choiceChip"
    text: choice.title
    // Tab reaches every chip; Enter or Space on it answers with it.
    focusPolicy: Qt.StrongFocus
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    checkable: false
    width: implicitContentWidth + 2 * (sizes.chipPadH + sizes.outline)
    height: implicitContentHeight + 2 * (sizes.chipPadV + sizes.outline)
    Accessible.role: Accessible.Button
    Accessible.name: choice.spokenName
                     + (choice.verdict === QuizVerdict.Right ? ", richtig"
                        : choice.verdict === QuizVerdict.Wrong ? ", falsch"
                        : choice.verdict === QuizVerdict.Missed ? ", richtige Antwort" : "")
    Accessible.description: choice.shortcut > 0 ? "Taste " + choice.shortcut : ""

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    background: Rectangle {
        radius: Math.min(chip.sizes.radius, height / 2)
        color: chip.choice.verdict === QuizVerdict.Missed ? chip.pulseColor : chip.choice.fill
        border.color: Palette.chalk
        border.width: chip.sizes.outline
    }

    contentItem: Text {
        text: chip.choice.title
        color: Palette.chalk
        font.family: chip.choice.hebrew ? "Ezra" : "CoolCrayon"
        font.hintingPreference: Font.PreferNoHinting
        font.pixelSize: chip.choice.hebrew ? chip.sizes.chipHebrewFont : chip.sizes.chipFont
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    FocusFrame {
        visible: chip.visualFocus
    }

    VerdictMark {
        objectName: "verdictMark"
        visible: chip.judged
        verdict: chip.choice.verdict
        width: Math.max(14, 0.45 * Math.min(chip.height, 2.2 * chip.sizes.chipFont))
        height: width
        x: chip.width - 0.75 * width
        y: -0.25 * height
    }
}
