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

    // The count below is the button's description: a reader hears it with
    // the button Tab lands on (a text beside it would never be reached).
    LevelButton {
        anchors.horizontalCenter: parent.horizontalCenter
        sizes: entry.sizes
        level: entry.level
        Accessible.description: entry.progressText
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
        Accessible.ignored: true
    }
}
