pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

// The blackboard with a spinning indicator while a page's data is pending.
Item {
    BlackboardBackground {
        anchors.fill: parent
    }

    BusyIndicator {
        anchors.centerIn: parent
        running: true
        Accessible.name: "Wird geladen"
    }
}
