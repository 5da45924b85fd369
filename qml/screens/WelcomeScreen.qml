import QtQuick
import QtQuick.Controls
import Kavrelin

// Placeholder for the welcome page.
Page {
    BlackboardBackground {
        anchors.fill: parent
    }

    ChalkText {
        anchors.centerIn: parent
        text: "Kavrelin Lernkurs"
        font.pixelSize: 48
    }
}
