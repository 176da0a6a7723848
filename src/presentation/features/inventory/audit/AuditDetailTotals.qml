pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Inventory
import Pos.Shell
import Pos.Widgets

// The end of the audit detail's lines: the total actual and total difference on light orange.
Item {
    id: root

    // A total's label and its value at the right.
    component TotalLine: Item {
        id: total
        required property string key
        required property string label
        required property string value
        height: Math.max(totalLabel.implicitHeight, totalValue.implicitHeight)
        Text {
            id: totalLabel
            anchors { left: parent.left; right: totalValue.left; rightMargin: 12 }
            text: total.label
            elide: Text.ElideRight
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodyMedium
            font.weight: Font.Bold
        }
        Text {
            id: totalValue
            objectName: "auditDetailTotal_" + total.key
            anchors.right: parent.right
            text: total.value
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodyMedium
            font.weight: Font.Bold
        }
    }
    required property InventoryAuditDetailViewModel vm
    height: totalsCard.height + 16
    Rectangle {
        id: totalsCard
        x: 16
        width: root.width - 32
        height: totals.height + 32
        radius: 12
        color: "white"
        Rectangle { width: parent.width; height: 12; color: "white" }
        Rectangle {
            id: totals
            objectName: "auditDetailTotals"
            x: 16
            y: 16
            width: parent.width - 32
            height: totalsColumn.height + 24
            radius: 8
            color: Theme.primarySoft
            Column {
                id: totalsColumn
                x: 12
                y: 12
                width: parent.width - 24
                spacing: 8
                TotalLine { key: "actual"; label: S.totalActualQty; value: root.vm.totalActualText; width: totalsColumn.width }
                TotalLine { key: "difference"; label: S.totalDifferenceQty; value: root.vm.totalDifferenceText; width: totalsColumn.width }
            }
        }
    }
}
