pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kavrelin

// Desktop: always shown, a thick white thumb. Phones: the default colour,
// shown only while the list scrolls.
ScrollBar {
    id: bar

    required property trainingLevelsOverviewSizes sizes

    Accessible.name: "Text blättern"
    policy: sizes.desktop ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
    minimumSize: size > 0 && height > 0 ? Math.min(1, sizes.scrollBarMinLength / height) : 0

    contentItem: Rectangle {
        implicitWidth: bar.sizes.scrollBarThickness
        implicitHeight: bar.sizes.scrollBarThickness
        radius: bar.sizes.scrollBarRadius
        color: bar.sizes.desktop ? Colors.chalk : bar.Material.scrollBarColor
        opacity: bar.policy === ScrollBar.AlwaysOn || bar.active ? 1 : 0

        Behavior on opacity {
            NumberAnimation {
                duration: 200
            }
        }
    }

    background: Item {}
}
