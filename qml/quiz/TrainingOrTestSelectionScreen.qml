pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kavrelin

// Choice between a training (by octaves or card box, over chosen aspects)
// and an exam. The choices live only as long as the page.
Page {
    id: page

    // The Optionen page it opens shares its sizes.
    readonly property optionsSizes sizes: OptionsScreenLayout.sizes(width)

    objectName: "trainingOrTestSelection"
    title: "Training/Prüfung"

    Material.theme: Material.Light
    Material.accent: Colors.selectionAccent
    Material.primary: Colors.selectionAccent

    TrainingOrTestSelectionScreenState {
        id: selection

        objectName: "selectionState"
    }

    header: ToolBar {
        height: page.sizes.barHeight
        // Material draws its shadows with shaders, which the software
        // renderer lacks: the layer would hide the bar, so it goes flat there.
        background.layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        Material.background: Colors.selectionAccent
        Material.foreground: Colors.chalk

        // Reached from the overview, the page closes like every other.
        ToolButton {
            id: closeButton

            objectName: "selectionBackButton"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            height: parent.height
            icon.source: "../common/arrow_back.svg"
            icon.color: Colors.chalk
            Accessible.name: "Zurück"
            onClicked: Navigator.pop()
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
        }

        TextLabel {
            anchors.left: closeButton.right
            anchors.verticalCenter: parent.verticalCenter
            text: "Training/Prüfung"
            font.pixelSize: page.sizes.headingFont
            Accessible.role: Accessible.Heading
        }

        ToolButton {
            objectName: "optionsButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            height: parent.height
            icon.source: "selection_settings.svg"
            icon.color: Colors.chalk
            Accessible.name: "Optionen"
            ToolTip.text: "Optionen"
            ToolTip.visible: hovered || pressed
            ToolTip.delay: 500
            onClicked: selection.openOptions()
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
        }
    }

    background: Rectangle {
        color: Colors.selectionGround
    }

    FocusFlickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: choices.height
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: choices

            width: parent.width
            topPadding: page.sizes.gap

            SelectionRadio {
                objectName: "trainingRadio"
                text: "Training"
                checked: selection.trainingChosen
                onClicked: selection.chooseTraining()
            }

            Column {
                visible: selection.trainingChosen
                width: parent.width

                SelectionRadio {
                    objectName: "octavesRadio"
                    leftPadding: 30 + 8
                    text: "3er Oktaven"
                    checked: selection.octavesChosen
                    onClicked: selection.chooseOctaves()
                }

                SelectionRadio {
                    objectName: "slipboxRadio"
                    leftPadding: 30 + 8
                    text: "Zettelkasten"
                    checked: selection.slipboxChosen
                    onClicked: selection.chooseSlipbox()
                }

                SelectionSwitchRow {
                    id: bedeutungSwitch

                    objectName: "bedeutungSwitch"
                    labelWidth: Math.max(naturalLabelWidth, wertSwitch.naturalLabelWidth)
                    text: selection.bedeutungLabel
                    checked: selection.bedeutungSelected
                    onToggled: selection.bedeutungSelected = checked
                }

                SelectionSwitchRow {
                    id: wertSwitch

                    objectName: "wertSwitch"
                    labelWidth: bedeutungSwitch.labelWidth
                    text: selection.wertLabel
                    checked: selection.wertSelected
                    onToggled: selection.wertSelected = checked
                }
            }

            SelectionRadio {
                objectName: "examRadio"
                text: "Prüfung"
                checked: selection.examChosen
                onClicked: selection.chooseExam()
            }

            Item {
                width: parent.width
                height: startButton.height

                Button {
                    id: startButton

                    objectName: "startButton"
                    x: page.sizes.margin
                    text: "Start"
                    font.pixelSize: page.sizes.font
                    font.capitalization: Font.MixedCase
                    enabled: selection.startEnabled
                    // Flat with the software renderer, as the bar above.
                    background.layer.enabled: enabled && GraphicsInfo.api !== GraphicsInfo.Software
                    Material.background: Colors.selectionAccent
                    Material.foreground: Colors.selectionButtonText
                    onClicked: selection.start()
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                }

                // A shut "Start" takes no focus, so a reader would pass it
                // unaware: while it is shut, a stop in its place says what
                // is still to be chosen.
                ReadingStop {
                    objectName: "startHint"
                    visible: !selection.startEnabled
                    anchors.fill: undefined
                    x: startButton.x
                    width: startButton.width
                    height: startButton.height
                    text: "Start ist noch gesperrt. " + selection.startHint
                }
            }
        }
    }
}
