pragma ComponentBehavior: Bound
import QtQuick
import Kavrelin

// The letters down, the aspects across: each cell filled in the colour of
// how well it is known and marked with the same state's symbol.
Grid {
    id: grid

    required property KnowledgeGridModel model
    required property real cellSize

    // One Tab stop for the whole grid: the arrow keys move between its cells,
    // so Tab is not spent on every cell before the rest of the page.
    property int currentCell: model.columns + 1

    objectName: "knowledgeGrid"
    columns: model.columns
    spacing: 2

    Repeater {
        id: cells

        model: grid.model

        Item {
            id: cell

            required property int index
            required property int kind
            required property string text
            required property string symbol
            required property color cellColor
            required property string accessibleText
            required property string letter
            required property string aspectKey

            readonly property bool practicable: kind === KnowledgeGridModel.Cell

            // A cell starts the practice of its letter in its aspect.
            function practise(): void {
                PracticeRoutes.startCell(letter, aspectKey)
            }

            width: kind === KnowledgeGridModel.AspectHeader ? 1.4 * grid.cellSize : grid.cellSize
            height: kind === KnowledgeGridModel.AspectHeader ? 0.8 * grid.cellSize : grid.cellSize
            activeFocusOnTab: practicable && index === grid.currentCell
            Accessible.role: practicable ? Accessible.Button : Accessible.Paragraph
            Accessible.name: accessibleText
            Accessible.description: practicable ? "Üben" : ""
            Accessible.ignored: kind === KnowledgeGridModel.Corner || kind === KnowledgeGridModel.LetterHeader
            Accessible.onPressAction: if (practicable) practise()
            Keys.onReturnPressed: if (practicable) practise()
            Keys.onEnterPressed: if (practicable) practise()
            Keys.onSpacePressed: if (practicable) practise()
            Keys.onPressed: (event) => {
                const step = event.key === Qt.Key_Left ? -1 : event.key === Qt.Key_Right ? 1
                           : event.key === Qt.Key_Up ? -grid.columns : event.key === Qt.Key_Down ? grid.columns : 0
                if (step === 0)
                    return
                for (let next = index + step; next >= 0 && next < cells.count; next += step) {
                    const target = cells.itemAt(next) as Item
                    // Row 0 and column 0 are the headers.
                    if (target && next % grid.columns !== 0 && next >= grid.columns) {
                        grid.currentCell = next
                        target.forceActiveFocus(Qt.TabFocusReason)
                        break
                    }
                }
                event.accepted = true
            }

            TapHandler {
                enabled: cell.practicable
                onTapped: cell.practise()
            }

            HoverHandler {
                enabled: cell.practicable
                cursorShape: Qt.PointingHandCursor
            }

            FocusFrame {
                visible: cell.activeFocus
            }

            // Each letter's row is a stop at its header: Tab brings the row
            // into view, where its cells are read.
            ReadingStop {
                visible: cell.kind === KnowledgeGridModel.LetterHeader
                text: cell.accessibleText
            }

            // The cell carries the name; what it draws stays out of the tree.
            ChalkText {
                Accessible.ignored: true
                visible: cell.kind === KnowledgeGridModel.AspectHeader
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignBottom
                wrapMode: Text.NoWrap
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 8
                textFormat: Text.PlainText
                text: cell.text
                font.pixelSize: 0.38 * grid.cellSize
            }

            HebrewText {
                Accessible.ignored: true
                visible: cell.kind === KnowledgeGridModel.LetterHeader
                anchors.fill: parent
                verticalAlignment: Text.AlignVCenter
                textFormat: Text.PlainText
                text: cell.kind === KnowledgeGridModel.LetterHeader ? cell.text : ""
                font.pixelSize: 0.7 * grid.cellSize
            }

            Rectangle {
                visible: cell.kind === KnowledgeGridModel.Cell
                anchors.fill: parent
                anchors.leftMargin: 0.2 * grid.cellSize
                anchors.rightMargin: 0.2 * grid.cellSize
                radius: 0.2 * grid.cellSize
                color: cell.cellColor
                border.color: Colors.chalk
                border.width: 1
                opacity: 0.9

                ChalkText {
                    Accessible.ignored: true
                    anchors.centerIn: parent
                    wrapMode: Text.NoWrap
                    text: cell.symbol
                    font.pixelSize: 0.5 * grid.cellSize
                    font.bold: true
                }
            }
        }
    }
}
