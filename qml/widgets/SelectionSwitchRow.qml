import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl

// An indented aspect label followed by its switch; the thumb is grey while
// the switch is off.
Switch {
    id: control

    leftPadding: 50 + 8
    font.pixelSize: 16

    indicator: SwitchIndicator {
        x: control.leftPadding + label.implicitWidth + control.spacing
        y: control.topPadding + (control.availableHeight - height) / 2
        control: control
        handle.color: control.checked ? control.Material.accentColor : "#9E9E9E"
        // Without its shadow layer where the software renderer cannot draw it.
        handle.layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
    }

    contentItem: Text {
        id: label

        rightPadding: control.indicator.width + control.spacing
        text: control.text
        font: control.font
        color: control.Material.foreground
        verticalAlignment: Text.AlignVCenter
    }
}
