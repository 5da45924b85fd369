pragma ComponentBehavior: Bound
import QtQuick
import Kavrelin

// The letters down, the aspects across: each cell filled in the colour of
// how well it is known and marked with the same state's symbol.
Grid {
    id: grid

    required property KnowledgeGridModel model
    required property real cellSize

    // One Tab stop for the whole grid: the arrow keys move between its cells
    // and the letters' row heads, so Tab is not spent on every cell before
    // the rest of the page.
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
            readonly property bool reachable: practicable || kind === KnowledgeGridModel.LetterHeader

            // A cell starts the practice of its letter in its aspect.
            function practise(): void {
                PracticeRoutes.startCell(letter, aspectKey)
            }

            width: kind === KnowledgeGridModel.AspectHeader ? 1.4 * grid.cellSize : grid.cellSize
            height: kind === KnowledgeGridModel.AspectHeader ? 0.8 * grid.cellSize : grid.cellSize
            activeFocusOnTab: reachable && index === grid.currentCell
            Accessible.role: practicable ? Accessible.Button
                                         : kind === KnowledgeGridModel.LetterHeader ? Accessible.RowHeader
                                                                                    : Accessible.Paragraph
            Accessible.name: accessibleText
            // Said with every cell: the keys are the only way through the grid.
            Accessible.description: practicable ? "Eingabetaste: üben. Pfeiltasten: Nachbarfelder."
                                                : kind === KnowledgeGridModel.LetterHeader ? "Pfeiltasten: Nachbarfelder." : ""
            Accessible.focusable: reachable
            Accessible.ignored: kind === KnowledgeGridModel.Corner
            Accessible.onPressAction: if (practicable) practise()
            Keys.onReturnPressed: if (practicable) practise()
            Keys.onEnterPressed: if (practicable) practise()
            Keys.onSpacePressed: if (practicable) practise()
            Keys.onPressed: (event) => {
                const column = index % grid.columns
                // Left and right stay in the row; row 0 holds the aspects' heads.
                const next = event.key === Qt.Key_Left ? (column > 0 ? index - 1 : -1)
                           : event.key === Qt.Key_Right ? (column < grid.columns - 1 ? index + 1 : -1)
                           : event.key === Qt.Key_Up ? index - grid.columns
                           : event.key === Qt.Key_Down ? index + grid.columns : null
                if (next === null)
                    return
                event.accepted = true
                const target = next >= grid.columns && next < cells.count ? cells.itemAt(next) : null
                if (target) {
                    grid.currentCell = next
                    target.forceActiveFocus(Qt.TabFocusReason)
                }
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
