pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Features.Cart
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

    Rectangle { anchors.fill: parent; color: "#F4F5F5" }

    Rectangle {
        id: appBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 116
        color: "white"
        MainAppBar {
            id: bar
            anchors { left: parent.left; right: parent.right; top: parent.top }
            title: S.order
            onBack: if (RootNavigator.canPop()) RootNavigator.popPage()
        }
        CartHeader {
            anchors { left: parent.left; right: parent.right; top: bar.bottom; margins: 12; topMargin: 4 }
            compact: true
            vm: vm
        }
    }

    Flickable {
        id: scroller
        anchors { left: parent.left; right: parent.right; top: appBar.bottom; bottom: bottomBar.top }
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
            Row {
                width: parent.width
                spacing: 8
                Rectangle {
                    objectName: "cartScreenCustomer"
                    width: parent.width - 16 - 2 * noteTile.width
                    height: 44
                    radius: 10
                    color: vm.hasCustomer ? "#FFF4EC" : "white"
                    border.width: 1
                    border.color: vm.hasCustomer ? Theme.primary : "#E9EAEC"
                    MaterialIcon { id: pIcon; anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
name: vm.hasCustomer ? "person" : "person_add"; size: 20; color: vm.hasCustomer ? Theme.primary : Theme.text }
                    Text { anchors { left: pIcon.right; leftMargin: 8; right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
text: vm.customerText; elide: Text.ElideRight; color: vm.hasCustomer ? Theme.primary : Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge }
                    MouseArea { anchors.fill: parent; onClicked: vm.openCustomers() }
                }
                Rectangle {
                    id: noteTile
                    objectName: "cartScreenNote"
                    width: 44; height: 44; radius: 10
                    border.width: 1
                    border.color: vm.note.length > 0 ? Theme.primary : "#E9EAEC"
                    MaterialIcon { anchors.centerIn: parent; name: "description"; size: 20; color: vm.note.length > 0 ? Theme.primary : Theme.text }
                    MouseArea { anchors.fill: parent; onClicked: sheets.openNote() }
                }
                Rectangle {
                    objectName: "cartScreenInfo"
                    width: 44; height: 44; radius: 10
                    border.width: 1
                    border.color: "#E9EAEC"
                    MaterialIcon { anchors.centerIn: parent; name: "info"; size: 20; color: Theme.text }
                    MouseArea { anchors.fill: parent; onClicked: sheets.openInfo() }
                }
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
                            required property var modelData
                            required property int index
                            objectName: "cartScreenLine_" + slide.index
                            width: linesColumn.width
                            height: item.implicitHeight
                            onRemove: vm.removeLine(slide.modelData.uuid)
                            CartLineItem { id: item; width: slide.width; compact: true; line: slide.modelData; color: "#F8F9F9"; onPriceTapped: vm.discountLine(slide.modelData.uuid) }
                        }
                    }
                    Column {
                        visible: vm.shownLines.length === 0
                        width: parent.width
                        topPadding: 12
                        bottomPadding: 12
                        MaterialIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "shopping_cart"; size: 56; color: "#D3D6D9" }
                    }
                    ShowMoreWidget {
                        objectName: "cartShowMore"
                        visible: vm.hasToggle
                        anchors.horizontalCenter: parent.horizontalCenter
                        isExpanded: vm.showAll
                        onTapped: vm.toggleShowAll()
                    }
                    Rectangle { width: parent.width; height: 1; color: "#E9EAEC" }
                    component TotalRow: Item {
                        id: totalRow
                        property string label
                        property string value
                        property bool strong: false
                        property color valueColor: Theme.text
                        height: 26
                        Text { anchors.verticalCenter: parent.verticalCenter; text: totalRow.label; color: Theme.hint; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge }
                        Text { objectName: totalRow.objectName + "Value"; anchors { right: parent.right; verticalCenter: parent.verticalCenter }
text: totalRow.value; color: totalRow.valueColor; font.family: Theme.fontFamily; font.pixelSize: totalRow.strong ? Theme.titleMedium : Theme.bodyLarge; font.weight: totalRow.strong ? Font.DemiBold : Font.Normal }
                    }
                    TotalRow { width: linesColumn.width; objectName: "rowSubTotal"; label: S.subTotal; value: vm.subTotalText }
                    TotalRow { width: linesColumn.width; objectName: "rowExtraFee"; label: S.extraFee; value: vm.extraFeeText }
                    TotalRow { width: linesColumn.width; objectName: "rowDiscount"; label: S.discount; value: vm.discountText; valueColor: "#30A46C" }
                    TotalRow { width: linesColumn.width; objectName: "rowTax"; label: S.taxAmount; value: vm.taxText }
                    TotalRow { width: linesColumn.width; objectName: "rowTotal"; label: S.totalAmount; value: vm.totalText; strong: true }
                }
            }
        }
    }

    Rectangle {
        id: bottomBar
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: barContent.height + 24
        color: "white"
        CartBottomBar { id: barContent; x: 12; y: 12; width: parent.width - 24; compact: true; vm: vm; onDiscountTapped: sheets.openDiscount() }
    }
}
