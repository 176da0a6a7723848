pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.TableOrder
import Pos.Shell
import Pos.Widgets

// The right column of the tablet screen: the order and table actions, the provisional bill with
// its print count, and the selected order's summary with Payment and Cancel order.
Item {
    id: root
    required property TableOrderScreenViewModel vm

    Column {
        objectName: "rightShimmer"
        anchors.fill: parent
        visible: root.vm.orderLoading
        spacing: 12
        ShimmerSkeleton { width: parent.width; height: 220; radius: 16 }
        ShimmerSkeleton { width: parent.width; height: AppConstants.kButtonHight; radius: 12 }
        Item { width: 1; height: parent.height - 220 - 3 * AppConstants.kButtonHight - 260 }
        ShimmerSkeleton { width: parent.width; height: 160; radius: 16 }
        ShimmerSkeleton { width: parent.width; height: AppConstants.kButtonHight; radius: 12 }
        ShimmerSkeleton { width: parent.width; height: AppConstants.kButtonHight; radius: 12 }
    }

    Item {
        anchors.fill: parent
        visible: !root.vm.orderLoading

        Flickable {
            id: actions
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: summary.top; bottomMargin: 12 }
            contentHeight: actionColumn.implicitHeight
            clip: true
            Column {
                id: actionColumn
                width: actions.width
                spacing: 12
                Rectangle {
                    objectName: "orderActions"
                    width: parent.width
                    height: panel.implicitHeight + 24
                    radius: 16
                    color: "white"
                    Column {
                        id: panel
                        x: 12; y: 12
                        width: parent.width - 24
                        spacing: 12
                        readonly property real third: (panel.width - 12) / 3
                        Text { text: S.orderActions; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleSmall; font.weight: Font.DemiBold }
                        Row {
                            spacing: 6
                            OrderActionButton { objectName: "moveOrder"; width: panel.third; icon: "swap_horiz"; text: S.moveOrder; disabled: !root.vm.canMoveOrder; onTapped: root.vm.chooseTable("move") }
                            OrderActionButton { objectName: "mergeOrder"; width: panel.third; icon: "call_merge"; text: S.mergeOrder; disabled: !root.vm.canMergeOrder; onTapped: root.vm.openMergeOrder() }
                            OrderActionButton { objectName: "splitOrder"; width: panel.third; icon: "call_split"; text: S.splitOrder; disabled: !root.vm.canSplitOrder; onTapped: root.vm.splitOrder() }
                        }
                        Item { width: 1; height: 12 }
                        Text { text: S.tableActions; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleSmall; font.weight: Font.DemiBold }
                        OrderActionButton { objectName: "mergeTable"; width: panel.third; icon: "table_restaurant"; text: S.mergeTable; onTapped: root.vm.chooseTable("merge") }
                    }
                }
                Rectangle {
                    id: printBill
                    objectName: "printBill"
                    readonly property bool disabled: !root.vm.canPrint
                    width: parent.width
                    height: AppConstants.kButtonHight
                    radius: 12
                    color: disabled ? Theme.divider : "white"
                    Row {
                        anchors.centerIn: parent
                        spacing: 8
                        MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "print"; size: 22; color: root.vm.printed > 0 ? Theme.primary : Theme.text }
                        Text { objectName: "printBillText"; anchors.verticalCenter: parent.verticalCenter; text: root.vm.printText; color: root.vm.printed > 0 ? Theme.primary : Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleSmall; font.weight: Font.DemiBold }
                    }
                    MouseArea { anchors.fill: parent; enabled: !printBill.disabled; onClicked: root.vm.printBill() }
                }
            }
        }

        Rectangle {
            id: summary
            objectName: "orderSummary"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: summaryColumn.implicitHeight + 32
            radius: 16
            color: "white"
            Column {
                id: summaryColumn
                x: 16; y: 16
                width: parent.width - 32
                spacing: 8
                SummaryLine { width: summaryColumn.width; height: 24; label: S.subTotal; value: root.vm.summary.subTotal }
                SummaryLine { width: summaryColumn.width; height: 24; label: S.discount; value: root.vm.summary.discount }
                SummaryLine { width: summaryColumn.width; height: 24; label: S.extraFee; value: root.vm.summary.extraFee }
                SummaryLine { width: summaryColumn.width; height: 24; label: root.vm.summary.taxLabel; value: root.vm.summary.tax }
                Item {
                    width: summaryColumn.width
                    height: 32
                    Text { anchors.verticalCenter: parent.verticalCenter; text: S.total + " (" + root.vm.summary.itemCount + ")"; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleSmall; font.weight: Font.DemiBold }
                    Text { objectName: "summaryTotal"; anchors { right: parent.right; verticalCenter: parent.verticalCenter } text: root.vm.summary.total; color: Theme.primary; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.Bold }
                }
                ButtonContainer {
                    objectName: "payOrder"
                    width: summaryColumn.width
                    text: S.payment
                    disabled: !root.vm.canPay
                    textColor: root.vm.canPay ? "white" : Theme.text
                    throttleTag: "payOrder"
                    onPressed: root.vm.pay()
                }
                ButtonContainer {
                    objectName: "cancelOrder"
                    width: summaryColumn.width
                    text: S.cancelOrder
                    disabled: !root.vm.canCancel
                    textColor: root.vm.canCancel ? Theme.warning : Theme.text
                    backgroundColor: Theme.primarySurface
                    throttleTag: "cancelOrder"
                    onPressed: root.vm.cancel()
                }
            }
        }
    }

    // One figure of the summary: the label, and the amount at the end.
    component SummaryLine: Item {
        id: summaryRow
        property string label
        property string value
        Text { text: summaryRow.label; color: Theme.textSecondary; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium }
        Text { anchors.right: parent.right; text: summaryRow.value; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium }
    }
}
