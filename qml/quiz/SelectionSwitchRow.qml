pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import Kavrelin

// An indented aspect label followed by its switch; the thumb is grey while
// the switch is off.
Switch {
    id: control

    leftPadding: 50 + 8
    font.pixelSize: 16

    indicator: SwitchIndicator {
        x: control.leftPadding + control.implicitContentWidth + control.spacing
        y: control.topPadding + (control.availableHeight - height) / 2
        control: control
        // Without its shadow layer where the software renderer cannot draw it.
        handle.layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        handle.color: control.checked ? control.Material.accentColor : Colors.dragged
    }

    contentItem: Text {
        rightPadding: control.indicator.width + control.spacing
        text: control.text
        font: control.font
        color: control.Material.foreground
        verticalAlignment: Text.AlignVCenter
    }
}
