pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kavrelin

// One answer of the quiz: a rounded outline with its label, coloured by the
// verdict once a choice is made; the chosen chip also shows a tick or cross.
// A label too long for the page wraps to two lines and ends in an ellipsis;
// the tooltip shows a few lines more, the accessible name all of it.
AbstractButton {
    id: chip

    // The row of QuizChoiceListModel.
    required property string title
    required property bool hebrew
    required property string spokenName
    required property int verdict
    required property bool selected
    required property int shortcut

    required property quizPageSizes sizes
    required property real maximumWidth
    required property color pulseColor
    // What a screen reader says for the label: the page may give a form
    // that does not sound like the question.
    property string spokenAs: spokenName
    // The unit has its answer: Enter or Space on a chip goes on, as on "Weiter".
    property bool answered: false

    signal goOn()

    // The key handlers below accept their event themselves.
    function activate(): void {
        if (answered)
            goOn()
        else
            clicked()
    }

    readonly property bool judged: verdict === QuizVerdict.Right || verdict === QuizVerdict.Wrong
    readonly property bool truncated: (contentItem as Text)?.truncated ?? false

    objectName: "choiceChip"
    text: title
    // Tab reaches every chip; Enter or Space on it answers with it. A click
    // leaves the keys with the page, so Enter then goes on, as before; once
    // the unit is answered Enter and Space go on from a chip too.
    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: chip.activate()
    Keys.onEnterPressed: chip.activate()
    Keys.onSpacePressed: chip.activate()
    checkable: false
    leftPadding: sizes.chipPadH + sizes.outline
    rightPadding: leftPadding
    topPadding: sizes.chipPadV + sizes.outline
    bottomPadding: topPadding
    // The label's one-line width, not its implicit width: a wrapped label's
    // implicit width follows the width it is given, and would loop. Two pixels
    // spare keep a label that just fits from wrapping on rounding.
    width: Math.min(maximumWidth, Math.ceil(natural.advanceWidth) + 2 + leftPadding + rightPadding)
    height: implicitContentHeight + topPadding + bottomPadding
    Accessible.role: Accessible.Button
    Accessible.name: spokenAs
                     + (verdict === QuizVerdict.Right ? ", richtig"
                        : verdict === QuizVerdict.Wrong ? ", falsch"
                        : verdict === QuizVerdict.Missed ? ", richtige Antwort"
                        : selected ? ", gewählt" : "")
    Accessible.description: shortcut > 0 ? "Taste " + shortcut : ""
    // A long press shows more of a cut label; on a whole label it chooses, as a tap does.
    onPressAndHold: truncated ? whole.show(title, 4000) : clicked()

    ValueToolTip {
        id: whole
    }

    // The handler, not the button's own hover: that follows the platform's
    // hover setting, and a cut label's tip is wanted wherever a mouse is.
    HoverHandler {
        cursorShape: Qt.PointingHandCursor
        onHoveredChanged: hovered && chip.truncated ? whole.show(chip.title) : whole.close()
    }

    TextMetrics {
        id: natural

        font.family: chip.hebrew ? "Ezra" : "CoolCrayon"
        font.hintingPreference: Font.PreferNoHinting
        font.pixelSize: chip.hebrew ? chip.sizes.chipHebrewFont : chip.sizes.chipFont
        text: chip.title
    }

    background: Rectangle {
        radius: Math.min(chip.sizes.radius, height / 2)
        // The verdict's colour; the right answer missed pulses. The exam
        // judges nothing on the page: its chosen chip only stands out.
        color: chip.verdict === QuizVerdict.Right ? Colors.right
               : chip.verdict === QuizVerdict.Wrong ? Colors.wrong
               : chip.verdict === QuizVerdict.Missed ? chip.pulseColor
               : chip.selected ? Colors.examChosen : "transparent"
        border.color: Colors.chalk
        border.width: chip.sizes.outline
    }

    contentItem: Text {
        objectName: "choiceLabel"
        text: chip.title
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        color: Colors.chalk
        font.family: chip.hebrew ? "Ezra" : "CoolCrayon"
        font.hintingPreference: Font.PreferNoHinting
        font.pixelSize: chip.hebrew ? chip.sizes.chipHebrewFont : chip.sizes.chipFont
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    FocusFrame {
        visible: chip.visualFocus
    }

    VerdictMark {
        objectName: "verdictMark"
        visible: chip.judged
        verdict: chip.verdict
        width: Math.max(14, 0.45 * Math.min(chip.height, 2.2 * chip.sizes.chipFont))
        height: width
        x: chip.width - 0.75 * width
        y: -0.25 * height
    }
}
