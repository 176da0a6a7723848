pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.OrderEdit
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// "/editOrder" on small devices: the app bar with "Add new item" and the service kind with its
// table or ticket, the order's lines (the first until "More") with the five totals, the floating
// information button and the shared summary bar. Leaving drops the edit, after asking when
// something would be lost.
Item {
    id: screen
    objectName: "orderEditScreen"
    property string routeName: "/editOrder"
    property bool fromPayment: false
    readonly property OrderEditViewModel model: vm
    focus: true
    Keys.onBackPressed: vm.leave()
    Keys.onEscapePressed: vm.leave()

    OrderEditViewModel {
        id: vm
        toasts: Toasts
        screen: true
        fromPayment: screen.fromPayment
    }
    OrderEditSheets { id: sheets; vm: vm }

    Rectangle { anchors.fill: parent; color: Theme.surfaceMuted }

    Rectangle {
        id: appBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 116
        color: "white"
        MainAppBar {
            id: bar
            anchors { left: parent.left; right: parent.right; top: parent.top }
            title: S.order
            onBack: vm.leave()
            trailing: Component {
                Rectangle {
                    objectName: "editAddNewItem"
                    width: addText.implicitWidth + 24
                    height: 40
                    radius: 10
                    color: Theme.primarySurfaceWarm
                    Text { id: addText; anchors.centerIn: parent; text: S.addNewItem; color: Theme.primary; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold }
                    MouseArea { anchors.fill: parent; onClicked: RootNavigator.pushNamed("/addNewOrderItem") }
                }
            }
        }
        OrderEditHeader {
            anchors { left: parent.left; right: parent.right; top: bar.bottom; margins: 12; topMargin: 4 }
            compact: true
            vm: vm
        }
    }

    Flickable {
        id: scroller
        anchors { left: parent.left; right: parent.right; top: appBar.bottom; bottom: bottomBar.top }
        contentHeight: card.height + 24 + floating.height + 12
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Rectangle {
            id: card
            objectName: "editCard"
            x: 12
            y: 12
            width: scroller.width - 24
            height: lines.height + 24
            radius: 12
            color: "white"
            Behavior on height { NumberAnimation { duration: 400 } }
            Column {
                id: lines
                x: 12; y: 12
                width: parent.width - 24
                spacing: 4
                Row {
                    spacing: 8
                    bottomPadding: 4
                    MaterialIcon { name: "shopping_cart"; size: 18; anchors.verticalCenter: parent.verticalCenter }
                    Text { text: S.product; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.DemiBold }
                }
                Repeater {
                    model: vm.shownActive
                    CartItemSlidableWidget {
                        id: slide
                        required property orderEditLineRow modelData
                        required property int index
                        objectName: "activeLine_" + slide.index
                        width: lines.width
                        height: activeItem.implicitHeight
                        onRemove: vm.voidLine(slide.modelData.id)
                        OrderEditLine {
                            id: activeItem
                            width: slide.width
                            compact: true
                            line: slide.modelData
                            onDuplicateTapped: vm.duplicateLine(slide.modelData.id)
                            onTimePicked: (end, value) => vm.changeLineTime(slide.modelData.id, end, value)
                        }
                    }
                }
                Item { width: 1; height: vm.activeLines.length > 0 ? 4 : 0 }
                Repeater {
                    model: vm.shownRemoved
                    OrderEditLine {
                        id: removedItem
                        required property orderEditLineRow modelData
                        required property int index
                        objectName: "removedLine_" + removedItem.index
                        width: lines.width
                        compact: true
                        line: removedItem.modelData
                        onUndoTapped: vm.undoLine(removedItem.modelData.id)
                        onTimePicked: (end, value) => vm.changeLineTime(removedItem.modelData.id, end, value)
                    }
                }
                Item { width: 1; height: vm.removedLines.length > 0 ? 4 : 0 }
                Repeater {
                    model: vm.shownAdded
                    CartItemSlidableWidget {
                        id: addedSlide
                        required property orderAddedLineRow modelData
                        required property int index
                        objectName: "addedLine_" + addedSlide.index
                        width: lines.width
                        height: addedItem.implicitHeight
                        onRemove: vm.removeAdded(addedSlide.modelData.uuid)
                        OrderAddedLine {
                            id: addedItem
                            width: addedSlide.width
                            compact: true
                            line: addedSlide.modelData
                            onIncrease: vm.increaseAdded(addedSlide.modelData.uuid)
                            onDecrease: vm.decreaseAdded(addedSlide.modelData.uuid)
                        }
                    }
                }
                ShowMoreWidget {
                    objectName: "editShowMore"
                    visible: vm.hasToggle
                    anchors.horizontalCenter: parent.horizontalCenter
                    isExpanded: vm.showAll
                    onTapped: vm.toggleShowAll()
                }
                Item { visible: !vm.hasToggle; width: 1; height: 8 }
                Rectangle { width: parent.width; height: 1; color: Theme.divider }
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
                TotalRow { width: lines.width; objectName: "editSubTotal"; label: S.subTotal; value: vm.subTotalText }
                TotalRow { width: lines.width; objectName: "editExtraFeeRow"; label: S.extraFee; value: vm.extraFeeText }
                TotalRow { width: lines.width; objectName: "editDiscountRow"; label: S.discount; value: vm.discountText; valueColor: Theme.savings }
                TotalRow { width: lines.width; objectName: "editTax"; label: S.taxAmount; value: vm.taxText }
                TotalRow { width: lines.width; objectName: "editTotal"; label: S.totalAmount; value: vm.totalText; strong: true }
            }
        }
    }

    // Only the information button of the small-device chips floats over the body.
    OrderChips {
        id: floating
        objectName: "editFloatingChips"
        anchors { right: parent.right; rightMargin: 12; bottom: bottomBar.top; bottomMargin: 12 }
        showInfo: true
        shadow: true
        onInfoTapped: sheets.openInfo()
    }

    OrderEditBottomBar {
        id: bottomBar
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: implicitHeight
        compact: true
        vm: vm
        onExtraFeeTapped: sheets.openExtraFee()
        onDiscountTapped: sheets.openDiscount()
    }
}
