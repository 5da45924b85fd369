pragma ComponentBehavior: Bound
import QtQuick
import Kavrelin

// Opens the learner's progress page.
OutlineButton {
    required property trainingLevelsOverviewSizes sizes

    objectName: "progressPageButton"
    text: "Lernstand"
    fontSize: sizes.levelButtonFont
    radius: 30
    outline: 1
    onClicked: Navigator.pushNamed("/lernstand")
}
