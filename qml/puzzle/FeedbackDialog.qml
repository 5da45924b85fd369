pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kavrelin

// "Bravo": shown once every asked aspect is placed. "Schließen" closes only
// the dialog; the page stays.
Dialog {
    id: dialog

    required property puzzleDialogSizes sizes

    objectName: "feedbackDialog"
    // Names the dialog for screen readers; the panel draws its own heading.
    title: "Bravo"
    header: null
    modal: true
    // Takes the keys while open: Escape closes, Enter presses "Schließen".
    focus: true
    anchors.centerIn: Overlay.overlay
    margins: sizes.margin
    padding: 0
    topPadding: 0
    bottomPadding: 0
    width: Math.min(sizes.panelWidth, parent ? parent.width - 2 * sizes.margin : sizes.panelWidth)
    height: Math.min(implicitContentHeight, parent ? parent.height - 2 * sizes.margin : implicitContentHeight)
    background: Item {}

    contentItem: FeedbackPanel {
        sizes: dialog.sizes
        onCloseClicked: dialog.close()
    }
}
