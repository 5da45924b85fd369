pragma ComponentBehavior: Bound
import QtQuick
import Kavrelin

// A level's button and, below it, how many of its quizzes were finished.
Column {
    id: entry

    required property trainingLevelsOverviewSizes sizes
    required property overviewLevel level
    required property ProgressSummary summary

    readonly property string progressText: summary.levelTexts[level.route] ?? ""

    spacing: 2

    LevelButton {
        anchors.horizontalCenter: parent.horizontalCenter
        sizes: entry.sizes
        level: entry.level
    }

    ChalkText {
        objectName: "levelProgress" + entry.level.level
        visible: entry.progressText !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.NoWrap
        textFormat: Text.PlainText
        text: entry.progressText
        font.pixelSize: 0.6 * entry.sizes.levelButtonFont
        opacity: 0.85
        Accessible.role: Accessible.Paragraph
        Accessible.name: entry.level.label + ": " + text
    }
}
