pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

// A radio button whose checked state comes from the page's state only: it
// neither toggles itself nor unchecks its neighbours, so the bindings hold.
RadioButton {
    checkable: false
    autoExclusive: false
    font.pixelSize: 16
}
