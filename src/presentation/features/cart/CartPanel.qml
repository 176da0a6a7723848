pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Cart
import Pos.Shell
import Pos.Widgets

// The desktop cart beside the selling home: tabs of the open carts, the service kind with its
// table or ticket, the to-go customer fields, the seat row, the lines (newest first) and the
// bottom bar.
Rectangle {
    id: panel
    objectName: "cartPanel"
    radius: 16
    color: "white"
    readonly property CartViewModel model: vm

    CartViewModel { id: vm; toasts: Toasts }
    CartSheets { id: sheets; vm: vm }

    Rectangle {
        id: tabs
        objectName: "cartTabs"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 8 }
        height: 52
        radius: 10
        color: Theme.surfaceSubtle
        ListView {
            id: tabList
            anchors { left: parent.left; right: addTab.left; top: parent.top; bottom: parent.bottom; leftMargin: 4 }
            orientation: ListView.Horizontal
            clip: true
            model: vm.tabs
            delegate: Item {
                id: tab
                required property cartTabRow modelData
                objectName: "cartTab_" + tab.modelData.label
                width: tabRow.implicitWidth + 8 + (tab.modelData.removable ? close.width : 8) + separator.width
                height: tabList.height
                Row {
                    id: tabRow
                    anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
                    spacing: 4
                    MaterialIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "person"; size: 20
                        color: tab.modelData.active ? Theme.primary : Theme.unselected
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: tab.modelData.label
                        color: tab.modelData.active ? Theme.text : Theme.unselected
                        font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge
                        font.weight: tab.modelData.active ? Font.DemiBold : Font.Normal
                    }
                    Item { width: 4; height: 1 }
                }
                MouseArea { anchors.fill: parent; onClicked: vm.switchCart(tab.modelData.id) }
                Item {
                    id: close
                    objectName: "cartTabClose"
                    visible: tab.modelData.removable
                    width: 44; height: 44
                    anchors { right: separator.left; verticalCenter: parent.verticalCenter }
                    MaterialIcon { anchors.centerIn: parent; name: "close"; size: 16; color: Theme.unselected }
                    MouseArea { anchors.fill: parent; onClicked: vm.removeCart(tab.modelData.id) }
                }
                Rectangle { id: separator; width: 1; height: 24; color: Theme.divider; anchors { right: parent.right; verticalCenter: parent.verticalCenter } }
            }
        }
        Rectangle {
            id: addTab
            objectName: "cartTabAdd"
            width: 44; height: 44; radius: 8
            anchors { right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter }
            color: addArea.pressed ? Theme.chipBorder : "white"
            MaterialIcon { anchors.centerIn: parent; name: "add"; size: 22 }
            MouseArea { id: addArea; anchors.fill: parent; onClicked: vm.addCart() }
        }
    }

    Column {
        id: top
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; margins: 12 }
        spacing: 12
        CartHeader { width: parent.width; vm: vm }
        CustomerFields { width: parent.width; vm: vm }
        Rectangle {
            objectName: "cartSeatRow"
            visible: vm.hasSeat
            width: parent.width
            height: 52
            radius: 10
            color: Theme.surfaceSubtle
            Row {
                anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
                spacing: 8
                MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "event_seat"; size: 20 }
                Text { anchors.verticalCenter: parent.verticalCenter; text: S.seat; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge }
            }
            Row {
                anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
                spacing: 8
                StepButton { objectName: "seatMinus"; minus: true; onTapped: vm.setSeat(vm.seat - 1) }
                Text { objectName: "seatNumber"; width: 28; height: 40; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; text: vm.seat; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.DemiBold }
                StepButton { objectName: "seatPlus"; onTapped: vm.setSeat(vm.seat + 1) }
            }
        }
    }

    ListView {
        id: lines
        objectName: "cartLines"
        anchors { left: parent.left; right: parent.right; top: top.bottom; bottom: bar.top; margins: 12 }
        clip: true
        spacing: 8
        model: vm.linesNewestFirst
        delegate: CartLineItem {
            id: lineItem
            required property cartLineRow modelData
            required property int index
            objectName: "cartLine_" + lineItem.index
            width: lines.width
            line: lineItem.modelData
            onIncrease: vm.increase(lineItem.modelData.uuid)
            onDecrease: vm.decrease(lineItem.modelData.uuid)
            onRemove: vm.removeLine(lineItem.modelData.uuid)
            canDiscount: vm.canDiscount
            canEditTime: vm.canEditTime
            onPriceTapped: vm.editPrice(lineItem.modelData.uuid)
            onOpened: vm.editLine(lineItem.modelData.uuid)
            Connections { target: lineItem; function onTimePicked(isEnd: bool, day: var, hour: int, minute: int) { vm.setLineTime(lineItem.modelData.uuid, isEnd, day, hour, minute) } }
        }
    }

    CartBottomBar {
        id: bar
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }
        vm: vm
        onNoteTapped: sheets.openNote()
        onExtraFeeTapped: sheets.openExtraFee()
        onDiscountTapped: sheets.openDiscount()
        onInfoTapped: sheets.openInfo()
    }
}
