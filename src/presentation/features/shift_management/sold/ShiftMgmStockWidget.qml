import QtQuick
import Pos.Features.ShiftManagement
import Pos.Shared
import Pos.Shell

// The stock view of the sold panel: the start and current stock tables, scrolling as one page;
// the empty picture when the shift has neither.
Flickable {
    id: root
    objectName: "shiftMgmStockWidget"
    required property ShiftSoldInfoModel model
    contentWidth: width
    contentHeight: tables.implicitHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    Column {
        id: tables
        width: root.width
        spacing: 16
        visible: root.model.loading || !root.model.stockEmpty
        StockTable {
            id: startStockTable
            objectName: "startStockTable"
            width: parent.width
            title: S.startStock
            isCurrent: false
            small: false
            loading: root.model.loading
            rows: root.model.startStock
            count: root.model.startStockCount
            expanded: root.model.startExpanded
            onToggleExpanded: root.model.toggleExpanded(false)
        }
        Connections {
            target: startStockTable
            function onUnitChosen(row: int, unit: int) { root.model.chooseUnit(false, row, unit) }
        }
        StockTable {
            id: currentStockTable
            objectName: "currentStockTable"
            width: parent.width
            title: S.currentStock
            isCurrent: true
            small: false
            loading: root.model.loading
            rows: root.model.currentStock
            count: root.model.currentStockCount
            expanded: root.model.currentExpanded
            onToggleExpanded: root.model.toggleExpanded(true)
        }
        Connections {
            target: currentStockTable
            function onUnitChosen(row: int, unit: int) { root.model.chooseUnit(true, row, unit) }
        }
    }
    EmptyPicture {
        visible: !root.model.loading && root.model.stockEmpty
        x: (root.width - width) / 2
        y: Math.max(40, (root.height - height) / 2)
    }
}
