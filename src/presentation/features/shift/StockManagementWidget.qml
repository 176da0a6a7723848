import QtQuick
import Pos.Features.Shift
import Pos.Shared
import Pos.Shell

// The shift's two stock tables, start and current, scrolling as one page; the empty picture
// when the shift has neither.
Flickable {
    id: root
    objectName: "stockManagementWidget"
    required property ShiftScreenViewModel vm
    property bool small: AppHandler.isSmallDevice
    contentWidth: width
    contentHeight: tables.implicitHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    Column {
        id: tables
        width: root.width
        spacing: 16
        visible: root.vm.loading || !root.vm.stockEmpty
        StockTable {
            id: startStockTable
            objectName: "startStockTable"
            width: parent.width
            title: S.startStock
            isCurrent: false
            small: root.small
            loading: root.vm.loading
            rows: root.vm.startStock
            count: root.vm.startStockCount
            expanded: root.vm.startExpanded
            onToggleExpanded: root.vm.toggleExpanded(false)
        }
        Connections {
            target: startStockTable
            function onUnitChosen(row: int, unit: int) { root.vm.chooseUnit(false, row, unit) }
        }
        StockTable {
            id: currentStockTable
            objectName: "currentStockTable"
            width: parent.width
            title: S.currentStock
            isCurrent: true
            small: root.small
            loading: root.vm.loading
            rows: root.vm.currentStock
            count: root.vm.currentStockCount
            expanded: root.vm.currentExpanded
            onToggleExpanded: root.vm.toggleExpanded(true)
        }
        Connections {
            target: currentStockTable
            function onUnitChosen(row: int, unit: int) { root.vm.chooseUnit(true, row, unit) }
        }
    }
    EmptyPicture {
        visible: !root.vm.loading && root.vm.stockEmpty
        x: (root.width - width) / 2
        y: Math.max(40, (root.height - height) / 2)
    }
}
