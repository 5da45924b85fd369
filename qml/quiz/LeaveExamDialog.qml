pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kavrelin

// Asks before an exam under way is left: a run cannot be taken up again.
// "Weiter prüfen" (or Escape, or a tap outside) stays; "Prüfung verlassen"
// closes the exam.
Dialog {
    id: dialog

    required property real fontSize

    signal leaveConfirmed()

    objectName: "leaveExamDialog"
    title: "Prüfung verlassen?"
    header: null
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 24 : 420, 30 * dialog.fontSize)
    modal: true
    focus: true
    padding: 0
    topInset: 0
    bottomInset: 0
    leftInset: 0
    rightInset: 0
    background: null

    contentItem: LeaveExamBox {
        heading: dialog.title
        fontSize: dialog.fontSize
        onStayClicked: dialog.close()
        onLeaveClicked: {
            dialog.close()
            dialog.leaveConfirmed()
        }
    }
}
