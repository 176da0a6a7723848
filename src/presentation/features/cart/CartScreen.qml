pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Features.Cart
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// "/cart" on small devices: the app bar with the service kind and its table or ticket, the
// to-go customer fields, the lines (the first until "More") with the five totals, and the
// bottom bar.
Item {
    id: screen
    objectName: "cartScreen"
    property string routeName: "/cart"
    property bool isGiftCardCart: false
    property bool tableOrder: false
    readonly property CartViewModel model: vm

    CartViewModel {
        id: vm
        toasts: Toasts
        screen: true
        tableOrder: screen.tableOrder
        onCloseScreen: if (RootNavigator.canPop()) RootNavigator.popPage()
    }
    CartSheets { id: sheets; vm: vm }

    Rectangle { anchors.fill: parent; color: Theme.surfaceMuted }

    Rectangle {
        id: appBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: bar.height + 4 + header.height + 12
        color: "white"
        MainAppBar {
            id: bar
            anchors { left: parent.left; right: parent.right; top: parent.top }
            title: S.order
            onBack: if (RootNavigator.canPop()) RootNavigator.popPage()
        }
        CartHeader {
            id: header
            anchors { left: parent.left; right: parent.right; top: bar.bottom; margins: 12; topMargin: 4 }
            compact: true
            vm: vm
        }
    }

    Flickable {
        id: scroller
        anchors { left: parent.left; right: parent.right; top: appBar.bottom; bottom: chips.top; bottomMargin: 8 }
        contentHeight: content.height + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: content
            x: 12
            y: 12
            width: scroller.width - 24
            spacing: 12
            Rectangle {
                visible: vm.isToGo
                width: parent.width
                height: fields.height + 24
                radius: 12
                color: "white"
                CustomerFields { id: fields; x: 12; y: 12; width: parent.width - 24; compact: true; vm: vm }
            }
            Rectangle {
                objectName: "cartScreenLines"
                width: parent.width
                height: linesColumn.height + 24
                radius: 12
                color: "white"
                Behavior on height { NumberAnimation { duration: 400 } }
                Column {
                    id: linesColumn
                    x: 12; y: 12
                    width: parent.width - 24
                    spacing: 8
                    Row {
                        spacing: 8
                        MaterialIcon { name: "shopping_cart"; size: 18; anchors.verticalCenter: parent.verticalCenter }
                        Text { text: S.product; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.DemiBold }
                    }
                    Repeater {
                        model: vm.shownLines
                        CartItemSlidableWidget {
                            id: slide
                            required property cartLineRow modelData
                            required property int index
                            objectName: "cartScreenLine_" + slide.index
                            width: linesColumn.width
                            height: item.implicitHeight
                            hasEdit: true
                            editLabel: S.editPrice
                            onRemove: vm.removeLine(slide.modelData.uuid)
                            onEdit: vm.editPrice(slide.modelData.uuid)
                            CartLineItem {
                                id: item
                                width: slide.width
                                compact: true
                                line: slide.modelData
                                color: Theme.surfaceSubtle
                                canEditTime: vm.canEditTime
                                onOpened: vm.editLine(slide.modelData.uuid)
                                Connections { target: item; function onTimePicked(isEnd: bool, day: var, hour: int, minute: int) { vm.setLineTime(slide.modelData.uuid, isEnd, day, hour, minute) } }
                            }
                        }
                    }
                    Column {
                        visible: vm.shownLines.length === 0
                        width: parent.width
                        topPadding: 12
                        bottomPadding: 12
                        MaterialIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "shopping_cart"; size: 56; color: Theme.border }
                    }
                    ShowMoreWidget {
                        objectName: "cartShowMore"
                        visible: vm.hasToggle
                        anchors.horizontalCenter: parent.horizontalCenter
                        isExpanded: vm.showAll
                        onTapped: vm.toggleShowAll()
                    }
                    Rectangle { width: parent.width; height: 1; color: Theme.divider }
                    component TotalRow: Item {
                        id: totalRow
                        property string label
                        property string value
                        property bool strong: false
                        property color valueColor: Theme.text
                        height: 26
                        Text { id: totalLabel; anchors.verticalCenter: parent.verticalCenter; width: Math.min(implicitWidth, totalRow.width * 0.55)
                            elide: Text.ElideRight; text: totalRow.label; color: Theme.hint; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge }
                        Text { objectName: totalRow.objectName + "Value"; anchors { left: totalLabel.right; leftMargin: 8; right: parent.right; verticalCenter: parent.verticalCenter }
                            horizontalAlignment: Text.AlignRight; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 10
                            text: totalRow.value; color: totalRow.valueColor; font.family: Theme.fontFamily; font.pixelSize: totalRow.strong ? Theme.titleMedium : Theme.bodyLarge; font.weight: totalRow.strong ? Font.DemiBold : Font.Normal }
                    }
                    TotalRow { width: linesColumn.width; objectName: "rowSubTotal"; label: S.subTotal; value: vm.subTotalText }
                    TotalRow { width: linesColumn.width; objectName: "rowExtraFee"; label: S.extraFee; value: vm.extraFeeText }
                    TotalRow { width: linesColumn.width; objectName: "rowDiscount"; label: S.discount; value: vm.discountText; valueColor: Theme.savings }
                    TotalRow { width: linesColumn.width; objectName: "rowTax"; label: vm.taxLabel; value: vm.taxText }
                    TotalRow { width: linesColumn.width; objectName: "rowTotal"; label: S.totalAmount; value: vm.totalText; strong: true }
                }
            }
        }
    }

    // The customer, note and information chips, between the lines and the bar: nothing of the
    // lines or the totals goes under them.
    OrderChips {
        id: chips
        objectName: "cartScreenChips"
        anchors { right: parent.right; rightMargin: 12; bottom: bottomBar.top; bottomMargin: 8 }
        shadow: true
        showCustomer: true
        showNote: true
        showInfo: true
        customerName: vm.hasCustomer ? vm.customerText : ""
        onCustomerTapped: vm.openCustomers()
        onCustomerRemoved: vm.removeCustomer()
        onNoteTapped: sheets.openNote()
        onInfoTapped: sheets.openInfo()
    }

    CartBottomBar {
        id: bottomBar
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        compact: true
        vm: vm
        onExtraFeeTapped: sheets.openExtraFee()
        onDiscountTapped: sheets.openDiscount()
    }

    // A tap outside the search or a note field takes its keyboard away (and a scanned code then
    // reaches the cart, not the field).
    AutoHideKeyboard { anchors.fill: parent; z: 1000 }
}
