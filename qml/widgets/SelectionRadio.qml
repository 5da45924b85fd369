import QtQuick
import QtQuick.Controls

// A radio button whose checked state comes from the page's state only.
RadioButton {
    checkable: false
    font.pixelSize: 16
}
