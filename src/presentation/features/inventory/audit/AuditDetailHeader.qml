pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Inventory
import Pos.Shell
import Pos.Widgets

// The top of the audit detail: the audit (name, creation time, status badge, balance date and
// warehouse) and the headings of its lines. Sized by its width.
Column {
    id: root

    // A label and its value under it.
    component DetailPair: Column {
        id: pair
        required property string key
        required property string label
        required property string value
        property real maxWidth: 0
        spacing: 4
        Text {
            text: pair.label
            color: Theme.disabledText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.labelMedium
        }
        Text {
            objectName: "auditDetail_" + pair.key
            width: Math.min(implicitWidth, pair.maxWidth)
            text: pair.value
            elide: Text.ElideRight
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodyMedium
            font.weight: Font.Bold
        }
    }
    required property InventoryAuditDetailViewModel vm
    topPadding: 16
    spacing: 16
    // The audit itself.
    Rectangle {
        objectName: "auditDetailHeader"
        x: 16
        width: root.width - 32
        height: headerColumn.height + 32
        radius: 12
        color: "white"
        Column {
            id: headerColumn
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 16
            Item {
                width: headerColumn.width
                height: Math.max(nameColumn.height, badge.height)
                Column {
                    id: nameColumn
                    anchors { left: parent.left; right: badge.left; rightMargin: 12 }
                    spacing: 4
                    Text {
                        objectName: "auditDetailName"
                        width: nameColumn.width
                        text: root.vm.name
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.titleLarge
                        font.weight: Font.Bold
                    }
                    Text {
                        objectName: "auditDetailCreatedAt"
                        width: nameColumn.width
                        text: root.vm.createdAtText
                        elide: Text.ElideRight
                        color: Theme.disabledText
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.bodyMedium
                    }
                }
                Rectangle {
                    id: badge
                    anchors { right: parent.right; top: parent.top }
                    width: Math.min(badgeText.implicitWidth + 24, headerColumn.width / 2)
                    height: 32
                    radius: 16
                    color: Theme.toneSurface(root.vm.statusTone)
                    Text {
                        id: badgeText
                        objectName: "auditDetailStatus"
                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, parent.width - 24)
                        text: root.vm.statusTitle
                        elide: Text.ElideRight
                        color: Theme.toneInk(root.vm.statusTone)
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.labelLarge
                        font.weight: Font.Bold
                    }
                }
            }
            Flow {
                width: headerColumn.width
                spacing: 32
                DetailPair { key: "balanceDate"; label: S.balanceDate; value: root.vm.balanceDateText; maxWidth: headerColumn.width; visible: root.vm.balanceDateText.length > 0 }
                DetailPair { key: "warehouse"; label: S.warehouse; value: root.vm.warehouseName; maxWidth: headerColumn.width }
            }
        }
    }
    // The top of the lines card: the column headings.
    Rectangle {
        x: 16
        width: root.width - 32
        height: headings.height + 16
        radius: 12
        color: "white"
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 12; color: "white" }
        AuditLineColumns {
            id: headings
            objectName: "auditDetailHeadings"
            x: 16
            y: 16
            width: parent.width - 32
            heading: true
            nameText: S.productName
            inStockText: S.inStock
            actualText: S.actualQuantity
            differenceText: S.difference
        }
    }
}
