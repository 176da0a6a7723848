pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.PosOrder
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// The order detail's content on both layouts: the lines (each an order-line card) beside (tablets)
// or above (small devices) the money summary, and the action panel at the foot; the placeholder
// while loading and the empty picture without an order.
Item {
    id: root
    required property PosOrderDetailViewModel vm
    property bool small: false

    Column {
        objectName: "detailShimmer"
        visible: root.vm.loading
        x: 16; y: 16
        width: root.width - 32
        spacing: 12
        Repeater { model: 3; Skeleton { width: root.width - 32; height: 64; radius: 8 } }
        Repeater { model: 4; Skeleton { width: (root.width - 32) / 2; height: 20 } }
    }
    MaterialIcon {
        objectName: "detailEmpty"
        anchors.centerIn: parent
        visible: !root.vm.loading && !root.vm.hasOrder
        size: 133
        name: "receipt_long"
        color: Theme.border
    }

    Item {
        id: main
        visible: !root.vm.loading && root.vm.hasOrder
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: panel.top }
        ListView {
            id: lines
            objectName: "detailLines"
            x: 16; y: 8
            width: root.small ? main.width - 32 : (main.width - 48) * 0.55
            height: root.small ? main.height - summary.height - 16 : main.height - 16
            spacing: 8
            clip: true
            model: root.vm.lines
            delegate: TableOrderProductWidget {
                id: lineCard
                required property orderLineRow modelData
                width: lines.width
                name: lineCard.modelData.name
                quantityText: lineCard.modelData.quantityText
                sizeText: lineCard.modelData.sizeText
                optionsText: lineCard.modelData.optionsText
                billableText: lineCard.modelData.billableText
                linkedText: lineCard.modelData.linkedText
                note: lineCard.modelData.note
                amountText: lineCard.modelData.amountText
                seat: lineCard.modelData.seat
                voided: lineCard.modelData.voided
                showSeat: !root.vm.toGo
            }
        }
        MaterialIcon {
            anchors.centerIn: lines
            visible: root.vm.lines.length === 0
            size: 106
            name: "receipt_long"
            color: Theme.border
        }
        PosOrderDetailSummary {
            id: summary
            vm: root.vm
            small: root.small
            x: root.small ? 16 : lines.x + lines.width + 16
            y: root.small ? main.height - height : 8
            width: root.small ? main.width - 32 : main.width - lines.width - 48
            height: root.small ? Math.min(implicitHeight, 240) : main.height - 16
        }
    }
    PosOrderActionPanel {
        id: panel
        vm: root.vm
        small: root.small
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: implicitHeight
    }
}
