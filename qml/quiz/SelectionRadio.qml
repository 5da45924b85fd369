pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

// A radio button whose checked state comes from the page's state only: it
// neither toggles itself nor unchecks its neighbours, so the bindings hold.
// Its group is the radio buttons beside it in the same parent; the arrow
// keys choose the next or previous one and move there, as in any radio group.
RadioButton {
    id: radio

    function chooseNeighbour(step: int): void {
        const siblings = radio.parent.children
        const radios = []
        for (let i = 0; i < siblings.length; ++i) {
            const sibling = siblings[i] as SelectionRadio
            if (sibling && sibling.visible)
                radios.push(sibling)
        }
        const at = radios.indexOf(radio)
        if (radios.length < 2 || at < 0)
            return
        const next = radios[(at + step + radios.length) % radios.length] as SelectionRadio
        // Chosen first, then focused: a reader hears it already chosen.
        next.clicked()
        next.forceActiveFocus(Qt.TabFocusReason)
    }

    checkable: false
    autoExclusive: false
    font.pixelSize: 16
    Keys.onUpPressed: chooseNeighbour(-1)
    Keys.onLeftPressed: chooseNeighbour(-1)
    Keys.onDownPressed: chooseNeighbour(1)
    Keys.onRightPressed: chooseNeighbour(1)
}
