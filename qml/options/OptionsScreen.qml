pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kavrelin

// "Optionen" of the training or exam choice: the card box's session size,
// new cards a day, the aspects it asks, its reset, and what the program is
// made of. Back or Escape leaves it.
Page {
    id: page

    readonly property optionsSizes sizes: OptionsScreenLayout.sizes(width)

    objectName: "optionsScreen"
    title: "Optionen"

    Material.theme: Material.Light
    Material.accent: Colors.selectionAccent
    Material.primary: Colors.selectionAccent

    OptionsScreenState {
        id: options

        objectName: "optionsState"
    }

    header: ToolBar {
        height: page.sizes.barHeight
        // Flat with the software renderer, as on the choice page.
        background.layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        Material.background: Colors.selectionAccent
        Material.foreground: Colors.chalk

        ToolButton {
            id: closeButton

            objectName: "optionsBackButton"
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
            text: "Optionen"
            font.pixelSize: page.sizes.headingFont
            Accessible.role: Accessible.Heading
        }
    }

    background: Rectangle {
        color: Colors.selectionGround
    }

    FocusFlickable {
        id: list

        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
            Accessible.name: "Optionen blättern"
        }

        Column {
            id: column

            x: page.sizes.margin
            width: page.sizes.columnWidth
            topPadding: page.sizes.sectionGap
            bottomPadding: page.sizes.endGap
            spacing: page.sizes.gap

            TextLabel {
                text: "Zettelkasten"
                font.pixelSize: page.sizes.headingFont
                font.bold: true
                Accessible.role: Accessible.Heading
            }

            TextLabel {
                id: sessionSizeLabel

                width: parent.width
                wrapMode: Text.WordWrap
                text: "Karten pro Sitzung"
                font.pixelSize: page.sizes.font
                Accessible.ignored: true

                // The group's name is heard before its choices.
                ReadingStop {
                    text: sessionSizeLabel.text
                }
            }

            Row {
                spacing: page.sizes.gap

                Repeater {
                    model: options.sessionSizes

                    SelectionRadio {
                        required property int modelData

                        objectName: "sessionSize" + modelData
                        text: modelData
                        checked: options.sessionSize === modelData
                        Accessible.name: modelData + " Karten pro Sitzung"
                        onClicked: options.sessionSize = modelData
                    }
                }
            }

            TextLabel {
                id: newPerDayLabel

                width: parent.width
                wrapMode: Text.WordWrap
                text: "Neue Karten pro Tag"
                font.pixelSize: page.sizes.font
                Accessible.ignored: true

                // The group's name is heard before its choices.
                ReadingStop {
                    text: newPerDayLabel.text
                }
            }

            Row {
                spacing: page.sizes.gap

                Repeater {
                    model: options.newPerDayChoices

                    SelectionRadio {
                        required property int modelData

                        objectName: "newPerDay" + modelData
                        text: modelData
                        checked: options.newPerDay === modelData
                        Accessible.name: modelData + " neue Karten pro Tag"
                        onClicked: options.newPerDay = modelData
                    }
                }
            }

            TextLabel {
                id: extraAspectsLabel

                width: parent.width
                wrapMode: Text.WordWrap
                text: "Weitere Aspekte im Zettelkasten"
                font.pixelSize: page.sizes.font
                Accessible.ignored: true

                // The group's name is heard before its choices.
                ReadingStop {
                    text: extraAspectsLabel.text
                }
            }

            TextLabel {
                id: extraAspectsNote

                width: parent.width
                wrapMode: Text.WordWrap
                text: "Bedeutung und Wert wählst Du auf der Seite „Training/Prüfung“; diese kommen hinzu, in beiden Richtungen."
                font.pixelSize: page.sizes.noteFont
                Accessible.ignored: true

                ReadingStop {
                    text: extraAspectsNote.text
                }
            }

            Repeater {
                id: extraAspects

                // Every row leaves the longest label's room: the switches
                // stand in one column.
                property real labelWidth: 0

                model: options.extraAspectKeys
                onItemAdded: (index, item) => {
                    const row = item as SelectionSwitchRow
                    if (row)
                        labelWidth = Math.max(labelWidth, row.naturalLabelWidth)
                }

                SelectionSwitchRow {
                    required property string modelData
                    required property int index

                    objectName: "extraAspect_" + modelData
                    leftPadding: 0
                    labelWidth: Math.max(naturalLabelWidth, extraAspects.labelWidth)
                    text: options.extraAspectCaptions[index]
                    checked: options.extraAspectsChosen[index]
                    Accessible.name: text + " im Zettelkasten"
                    onToggled: options.setExtraAspect(modelData, checked)
                }
            }

            Button {
                objectName: "resetCardBoxButton"
                text: "Zettelkasten zurücksetzen"
                font.pixelSize: page.sizes.font
                font.capitalization: Font.MixedCase
                background.layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
                Material.background: Colors.selectionAccent
                Material.foreground: Colors.selectionButtonText
                onClicked: resetDialog.open()
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
            }

            TextLabel {
                objectName: "resetText"
                visible: text !== ""
                width: parent.width
                wrapMode: Text.WordWrap
                text: options.resetText
                font.pixelSize: page.sizes.font
            }

            Item {
                width: 1
                height: page.sizes.sectionGap
            }

            TextLabel {
                text: "Über"
                font.pixelSize: page.sizes.headingFont
                font.bold: true
                Accessible.role: Accessible.Heading
            }

            TextLabel {
                objectName: "aboutName"
                text: options.appName + " · " + options.versionText
                font.pixelSize: page.sizes.font
            }

            TextLabel {
                id: contentLabel

                width: parent.width
                wrapMode: Text.WordWrap
                text: options.contentText
                font.pixelSize: page.sizes.noteFont
                Accessible.ignored: true

                ReadingStop {
                    text: contentLabel.text
                }
            }

            TextLabel {
                text: "Schriften"
                font.pixelSize: page.sizes.font
                font.bold: true
                Accessible.role: Accessible.Heading
            }

            Repeater {
                model: options.fontLines

                TextLabel {
                    id: fontLine

                    required property string modelData

                    width: column.width
                    wrapMode: Text.WordWrap
                    text: modelData
                    font.pixelSize: page.sizes.noteFont
                    Accessible.ignored: true

                    // Below the fold: a stop scrolls it into a reader's view.
                    ReadingStop {
                        text: fontLine.text
                    }
                }
            }

            TextLabel {
                text: "Aufnahmen"
                font.pixelSize: page.sizes.font
                font.bold: true
                Accessible.role: Accessible.Heading
            }

            Repeater {
                model: options.soundLines

                TextLabel {
                    id: soundLine

                    required property string modelData

                    width: column.width
                    wrapMode: Text.WordWrap
                    text: modelData
                    font.pixelSize: page.sizes.noteFont
                    Accessible.ignored: true

                    ReadingStop {
                        text: soundLine.text
                    }
                }
            }
        }
    }

    Dialog {
        id: resetDialog

        // What a reset deletes, shown and read with the heading.
        readonly property string message: "Alle Karten des Zettelkastens gelten wieder als neu. Der übrige Lernstand bleibt."

        objectName: "resetCardBoxDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: page.sizes.dialogWidth
        modal: true
        // Takes the keys while open.
        focus: true
        // Material draws the dialog's shadow through a layer the software
        // renderer cannot draw, and the layer would hide the dialog's ground.
        // A dialog is no item, so the page tells which renderer draws.
        background.layer.enabled: page.GraphicsInfo.api !== GraphicsInfo.Software
        title: "Zettelkasten zurücksetzen?"
        // Material's own heading, as a text that takes no focus.
        header: TextLabel {
            text: resetDialog.title
            elide: Text.ElideRight
            padding: page.sizes.dialogPadding
            bottomPadding: 0
            font.bold: true
            font.pixelSize: page.sizes.font
            Accessible.role: Accessible.Heading
        }

        // A column holds the text, as on the Lernstand's dialog: a popup
        // that sizes itself by a single wrapped text loops on its height
        // when the window grows. The text takes the dialog's width, not the
        // column's, which follows its children. The buttons sit inside it:
        // when the keys move in, a screen reader reads the alert around them
        // whole, as on the exam's leave dialog.
        contentItem: Column {
            spacing: page.sizes.gap
            Accessible.role: Accessible.AlertMessage
            Accessible.name: resetDialog.title + " " + resetDialog.message

            TextLabel {
                width: resetDialog.availableWidth
                wrapMode: Text.WordWrap
                text: resetDialog.message
                font.pixelSize: page.sizes.font
                Accessible.ignored: true
            }

            Row {
                x: resetDialog.availableWidth - width
                layoutDirection: Qt.RightToLeft
                spacing: page.sizes.gap

                Button {
                    objectName: "confirmCardBoxReset"
                    text: "Zurücksetzen"
                    flat: true
                    onClicked: resetDialog.accept()
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                }
                Button {
                    objectName: "cancelCardBoxReset"
                    // The keys start on the harmless choice: Enter cancels.
                    focus: true
                    text: "Abbrechen"
                    flat: true
                    onClicked: resetDialog.reject()
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                }
            }
        }

        onAccepted: options.resetCardBox()
        // The keys go back to the page as soon as the dialog starts to
        // close, not after its fade, when nothing would hold them meanwhile
        // (a slow machine makes that gap long); Escape then leaves the page.
        onAboutToHide: page.forceActiveFocus()
        onClosed: page.forceActiveFocus()
    }
}
