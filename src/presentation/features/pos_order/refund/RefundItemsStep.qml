pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.PosOrder
import Pos.Shell
import Pos.Widgets

// What goes back: the order's entries (with "Refund all items" and the stock return of tracked
// lines), or an amount never above what can still be refunded. Confirm moves on to the payments.
Item {
    id: root
    required property RefundViewModel vm
    property real pad: 24
    readonly property bool small: root.vm.smallDevice

    Row {
        id: tabs
        objectName: "refundTabs"
        x: root.pad
        width: root.width - 2 * root.pad
        spacing: root.small ? 16 : 24
        Repeater {
            model: root.vm.tabs
            Rectangle {
                id: tab
                required property refundTabRow modelData
                objectName: "refundTab_" + tab.modelData.key
                width: (tabs.width - tabs.spacing * (root.vm.tabs.length - 1)) / Math.max(1, root.vm.tabs.length)
                height: root.small ? 64 : 80
                radius: 8
                color: tab.modelData.selected ? Theme.text : Theme.surfaceMuted
                Text {
                    anchors.centerIn: parent
                    text: tab.modelData.title
                    color: tab.modelData.selected ? "white" : Theme.text
                    font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.Medium
                }
                MouseArea { anchors.fill: parent; onClicked: root.vm.selectType(tab.modelData.key) }
            }
        }
    }

    Flickable {
        id: itemsList
        objectName: "refundItems"
        visible: root.vm.refundType === "item"
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; bottom: confirm.top; topMargin: 16; bottomMargin: 16 }
        contentHeight: itemsColumn.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: itemsColumn
            x: root.pad
            width: root.width - 2 * root.pad
            spacing: 12
            Rectangle {
                objectName: "refundAllItems"
                width: parent.width
                height: root.small ? 112 : 128
                radius: 12
                color: Theme.surfaceMuted
                MouseArea { anchors.fill: parent; onClicked: root.vm.toggleAll() }
                Row {
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12
                    CheckBoxWidget { anchors.verticalCenter: parent.verticalCenter; value: root.vm.allSelected; onChanged: root.vm.toggleAll() }
                    Text { anchors.verticalCenter: parent.verticalCenter; text: S.selectAllItems; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.Medium }
                }
            }
            Repeater {
                model: root.vm.items
                Column {
                    id: entryBlock
                    required property refundItemRow modelData
                    width: itemsColumn.width
                    spacing: 8
                    Rectangle {
                        id: entry
                        readonly property refundItemRow modelData: entryBlock.modelData
                        objectName: "refundItem_" + entry.modelData.uuid
                        width: itemsColumn.width
                        height: root.small ? 112 : 128
                        radius: 12
                        color: Theme.surfaceMuted
                        opacity: entry.modelData.locked ? 0.5 : 1
                        MouseArea { anchors.fill: parent; enabled: !entry.modelData.locked; onClicked: root.vm.toggleItem(entry.modelData.uuid) }
                        CheckBoxWidget {
                            id: tick
                            x: 16
                            anchors.verticalCenter: parent.verticalCenter
                            enabled: !entry.modelData.locked
                            value: entry.modelData.selected
                            onChanged: root.vm.toggleItem(entry.modelData.uuid)
                        }
                        Column {
                            anchors { left: tick.right; leftMargin: 12; right: stock.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
                            spacing: 4
                            Text { width: parent.width; elide: Text.ElideRight; maximumLineCount: 1; text: entry.modelData.name; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.Medium }
                            Text { text: entry.modelData.priceText; color: Theme.primary; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold }
                        }
                        Row {
                            id: stock
                            objectName: "returnStock"
                            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                            spacing: 8
                            visible: entry.modelData.showStock
                            width: stock.visible ? stock.implicitWidth : 0
                            Text { anchors.verticalCenter: parent.verticalCenter; text: S.returnStock; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium }
                            SwitchWidget {
                                id: stockTick
                                anchors.verticalCenter: parent.verticalCenter
                                enabled: !entry.modelData.locked
                                value: entry.modelData.stock
                                Connections { target: stockTick; function onChanged(on: bool) { root.vm.setStock(entry.modelData.uuid, on) } }
                            }
                        }
                    }
                    // A bundle returning its stock: how much of each tracked product goes back.
                    Column {
                        id: linkedColumn
                        objectName: "linkedStock_" + entryBlock.modelData.uuid
                        visible: entryBlock.modelData.linked.length > 0
                        x: 12
                        width: itemsColumn.width - 12
                        spacing: 8
                        Repeater {
                            model: entryBlock.modelData.linked
                            Rectangle {
                                id: linkedRow
                                required property refundLinkedRow modelData
                                objectName: "linkedQty_" + linkedRow.modelData.group + "_" + linkedRow.modelData.index
                                width: linkedColumn.width
                                height: 64
                                radius: 12
                                color: Theme.surfaceMuted
                                Text {
                                    anchors { left: parent.left; leftMargin: 16; right: stepper.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                    text: "+ " + linkedRow.modelData.name
                                    color: Theme.text
                                    font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge
                                }
                                Row {
                                    id: stepper
                                    anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
                                    spacing: 4
                                    Rectangle {
                                        objectName: "linkedMinus"
                                        width: 48; height: 48; radius: 10
                                        color: linkedRow.modelData.value > 0 ? "white" : Theme.divider
                                        MaterialIcon { anchors.centerIn: parent; name: "remove"; size: 20; color: Theme.text }
                                        MouseArea {
                                            anchors.fill: parent
                                            enabled: linkedRow.modelData.value > 0
                                            onClicked: root.vm.setLinkedQty(entryBlock.modelData.uuid, linkedRow.modelData.group, linkedRow.modelData.index, linkedRow.modelData.value - 1)
                                        }
                                    }
                                    Text {
                                        objectName: "linkedValue"
                                        width: 56
                                        height: 48
                                        horizontalAlignment: Text.AlignHCenter
                                        verticalAlignment: Text.AlignVCenter
                                        text: linkedRow.modelData.value + " / " + linkedRow.modelData.most
                                        color: Theme.text
                                        font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold
                                    }
                                    Rectangle {
                                        objectName: "linkedPlus"
                                        width: 48; height: 48; radius: 10
                                        color: linkedRow.modelData.value < linkedRow.modelData.most ? "white" : Theme.divider
                                        MaterialIcon { anchors.centerIn: parent; name: "add"; size: 20; color: Theme.text }
                                        MouseArea {
                                            anchors.fill: parent
                                            enabled: linkedRow.modelData.value < linkedRow.modelData.most
                                            onClicked: root.vm.setLinkedQty(entryBlock.modelData.uuid, linkedRow.modelData.group, linkedRow.modelData.index, linkedRow.modelData.value + 1)
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: S.refundItemDescription
                color: Theme.textSecondary
                font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium
            }
        }
    }

    Column {
        objectName: "refundAmountTab"
        visible: root.vm.refundType === "amount"
        anchors { left: parent.left; right: parent.right; top: tabs.bottom; topMargin: 24; leftMargin: root.pad; rightMargin: root.pad }
        spacing: 8
        MoneyInputField {
            id: amountField
            objectName: "refundAmountField"
            width: parent.width
            text: root.vm.amountText
            suffix: root.vm.currencySymbol
            hint: S.refundInputAmountHint
            Connections { target: amountField; function onEdited(text: string) { root.vm.typeAmount(text) } }
        }
        Item { width: 1; height: 16 }
        Text { objectName: "refundableText"; width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; text: root.vm.refundableText; color: Theme.textSecondary; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium }
        Text { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; text: S.refundAmountDescription; color: Theme.textSecondary; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium }
    }

    ButtonContainer {
        id: confirm
        objectName: "refundConfirm"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: root.pad }
        height: root.small ? Math.max(44, AppConstants.kIconButtonSmallSize) : AppConstants.kIconButtonSize
        text: S.confirm
        disabled: !root.vm.canGoOn
        onPressed: root.vm.goOn()
    }
}
