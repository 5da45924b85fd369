pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import Kavrelin

// An indented aspect label followed by its switch; the thumb is grey while
// the switch is off. The switch lies inside the control, so a click on it
// toggles as one on the label does.
Switch {
    id: control

    // The label's own width.
    readonly property real naturalLabelWidth: Math.ceil(metrics.advanceWidth)
    // The room before the switch: rows of one group give the same, so their
    // switches stand in one column.
    property real labelWidth: naturalLabelWidth

    leftPadding: 50 + 8
    font.pixelSize: 16
    implicitWidth: leftPadding + labelWidth + spacing + implicitIndicatorWidth + rightPadding

    TextMetrics {
        id: metrics

        font: control.font
        text: control.text
    }

    indicator: SwitchIndicator {
        x: control.leftPadding + control.labelWidth + control.spacing
        y: control.topPadding + (control.availableHeight - height) / 2
        control: control
        // Without its shadow layer where the software renderer cannot draw it.
        handle.layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        handle.color: control.checked ? control.Material.accentColor : Colors.dragged
    }

    contentItem: Text {
        // The text ends where the switch begins.
        rightPadding: control.availableWidth - control.labelWidth
        elide: Text.ElideRight
        text: control.text
        font: control.font
        color: control.Material.foreground
        verticalAlignment: Text.AlignVCenter
    }
}
