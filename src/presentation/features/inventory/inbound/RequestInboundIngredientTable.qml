pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Inventory
import Pos.Shell
import Pos.Widgets

// The lines of a stock request as a table: ingredient (with its unit below), quantity, the actual
// quantity once the request is approved, unit cost, the discount when a line has one, and total. Each column is as wide as its widest
// cell, kept between 60 and 200; the ingredient column also takes what the others leave of the
// width, and the table scrolls sideways when the columns need more: the cut edge then fades under
// an arrow that says so.
Flickable {
    id: root
    // The lines (requestDetailLine) and the columns of figures (requestDetailColumn) of the view model.
    property var lines: []
    property var columns: []
    readonly property real headerHeight: 36
    readonly property real rowHeight: 56
    implicitHeight: table.height
    height: implicitHeight
    contentWidth: table.width
    contentHeight: table.height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    function clampWidth(w: real): real { return Math.max(60, Math.min(200, Math.ceil(w) + 16)) }
    // The natural width of a column: its header's and its widest cell's.
    function naturalWidth(header: string, cells): real {
        let w = headerMetrics.advanceWidth(header)
        for (let i = 0; i < cells.length; ++i) w = Math.max(w, cellMetrics.advanceWidth(cells[i]))
        return w
    }
    function ingredientWidth(): real {
        let w = headerMetrics.advanceWidth(S.ingredient)
        for (let i = 0; i < root.lines.length; ++i) {
            const line = root.lines[i]
            w = Math.max(w, cellMetrics.advanceWidth(line.ingredientName), unitMetrics.advanceWidth(line.unitName))
        }
        return w
    }
    function headerOf(key: string): string {
        switch (key) {
        case "quantity": return S.quantity
        case "actual": return S.invStockActualQty
        case "unitCost": return S.unitCost
        case "discount": return S.discount
        default: return S.total
        }
    }
    readonly property bool moreToTheRight: root.contentWidth > root.width + 1 && root.contentX + root.width < root.contentWidth - 1
    readonly property bool moreToTheLeft: root.contentX > 1
    FontMetrics { id: headerMetrics; font.family: Theme.fontFamily; font.pixelSize: Theme.labelLarge }
    FontMetrics { id: cellMetrics; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium; font.weight: Font.Bold }
    FontMetrics { id: unitMetrics; font.family: Theme.fontFamily; font.pixelSize: Theme.labelMedium }

    Row {
        id: table
        readonly property real otherWidth: {
            let sum = 0
            for (let i = 0; i < numbers.count; ++i) {
                const c = numbers.itemAt(i)
                if (c) sum += c.width
            }
            return sum
        }
        // The ingredient column takes its own width, or what the others leave of the card when
        // that is more, so the table is never narrower than the card.
        readonly property real ingredientWidth: Math.max(root.clampWidth(root.ingredientWidth()),
                                                         root.width - table.otherWidth)
        height: root.headerHeight + root.lines.length * root.rowHeight
        Column {
            id: names
            objectName: "tableColumn_ingredient"
            width: table.ingredientWidth
            Text {
                width: names.width
                height: root.headerHeight
                verticalAlignment: Text.AlignVCenter
                text: S.ingredient
                elide: Text.ElideRight
                color: Theme.disabledText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.labelLarge
            }
            Repeater {
                model: root.lines
                delegate: Item {
                    id: nameCell
                    required property requestDetailLine modelData
                    required property int index
                    objectName: "tableIngredient_" + nameCell.index
                    width: names.width
                    height: root.rowHeight
                    Rectangle { width: parent.width; height: 1; color: Theme.rowDivider }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 8
                        spacing: 2
                        Text {
                            id: nameText
                            objectName: "tableIngredientName"
                            width: parent.width
                            text: nameCell.modelData.ingredientName
                            elide: Text.ElideRight
                            color: Theme.text
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.bodyMedium
                            font.weight: Font.Bold
                        }
                        Text {
                            id: unitText
                            objectName: "tableIngredientUnit"
                            width: parent.width
                            text: nameCell.modelData.unitName
                            elide: Text.ElideRight
                            color: Theme.disabledText
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.labelMedium
                        }
                    }
                }
            }
        }
        Repeater {
            id: numbers
            model: root.columns
            delegate: Column {
                id: column
                required property requestDetailColumn modelData
                readonly property string header: root.headerOf(column.modelData.key)
                readonly property int align: column.modelData.key === "total" ? Text.AlignRight : Text.AlignHCenter
                objectName: "tableColumn_" + column.modelData.key
                width: root.clampWidth(root.naturalWidth(column.header, column.modelData.cells))
                Text {
                    width: column.width
                    height: root.headerHeight
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: column.align
                    text: column.header
                    elide: Text.ElideRight
                    color: Theme.disabledText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.labelLarge
                }
                Repeater {
                    model: column.modelData.cells
                    delegate: Item {
                        id: cell
                        required property string modelData
                        required property int index
                        objectName: "tableCell_" + column.modelData.key + "_" + cell.index
                        width: column.width
                        height: root.rowHeight
                        Rectangle { width: parent.width; height: 1; color: Theme.rowDivider }
                        Text {
                            id: cellText
                            objectName: "tableCellText"
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width
                            horizontalAlignment: column.align
                            text: cell.modelData
                            elide: Text.ElideRight
                            color: Theme.text
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.bodyMedium
                            font.weight: Font.Bold
                        }
                    }
                }
            }
        }
    }

    // The edges where columns lie outside the card (they move with the content, so they are
    // placed at the visible edges).
    Rectangle {
        objectName: "tableMoreRight"
        visible: root.moreToTheRight
        x: root.contentX + root.width - width
        width: 40
        height: table.height
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.clearWhite }
            GradientStop { position: 0.7; color: "white" }
        }
        MaterialIcon { anchors { right: parent.right; verticalCenter: parent.verticalCenter } name: "chevron_right"; size: 24; color: Theme.primary }
    }
    Rectangle {
        objectName: "tableMoreLeft"
        visible: root.moreToTheLeft
        x: root.contentX
        width: 24
        height: table.height
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.3; color: "white" }
            GradientStop { position: 1; color: Theme.clearWhite }
        }
        MaterialIcon { anchors { left: parent.left; verticalCenter: parent.verticalCenter } name: "chevron_left"; size: 24; color: Theme.primary }
    }
}
