pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kavrelin

// Tells why a course document could not be opened. A tap outside the box
// or "Schließen" closes it.
Dialog {
    id: dialog

    required property TrainingLevelsOverviewState overviewState

    objectName: "openResultDialog"
    // Names the dialog for screen readers; the box draws its own heading.
    title: "PDF öffnen"
    header: null
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    // Takes the keys while open: Escape closes, Enter presses "Schließen".
    focus: true
    padding: 0
    topInset: 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0
    background: null
    onClosed: overviewState.closeOpenResultDialog()

    Connections {
        target: dialog.overviewState

        function onOpenResultChanged() {
            if (dialog.overviewState.openResultDialogVisible)
                dialog.open()
            else
                dialog.close()
        }
    }

    contentItem: OpenResultBox {
        message: dialog.overviewState.openResultMessage
        onCloseClicked: dialog.close()
    }
}
