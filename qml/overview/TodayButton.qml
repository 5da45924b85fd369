pragma ComponentBehavior: Bound
import QtQuick
import Kavrelin

// "Heute üben": today's plan in one session, the due cards of the card box
// first, then the weakest letters and aspects.
OutlineButton {
    required property trainingLevelsOverviewSizes sizes

    objectName: "todayButton"
    text: "Heute üben"
    fontSize: sizes.levelButtonFont
    radius: 30
    outline: 1
    Accessible.description: "Fällige Karten, dann die schwächsten Buchstaben und Aspekte"
    onClicked: PracticeRoutes.startToday()
}
