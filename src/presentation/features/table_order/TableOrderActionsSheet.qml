pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.TableOrder
import Pos.Shell
import Pos.Widgets

// The action sheet of the small-device screen, on the screen's own view model: the order and
// table actions, then the selected order's summary with Payment, Print and Cancel order.
BaseBottomSheet {
    id: sheet
    objectName: "tableOrderActionsSheet"
    required property TableOrderScreenViewModel vm
    title: sheet.vm.tableName
    content: Component {
        Column {
            id: body
            // The sheet sets the content's width to its own: the margins are paddings.
            readonly property real inner: body.width - 32
            width: sheet.width
            leftPadding: 16
            rightPadding: 16
            spacing: 16
            topPadding: 12
            bottomPadding: 8
            Text { text: S.orderActions; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleSmall; font.weight: Font.DemiBold }
            // The three order actions share the row, each in sight; a long label takes two lines.
            Row {
                id: actionRow
                readonly property real third: (body.inner - 2 * actionRow.spacing) / 3
                // The three are as tall as the tallest (a label on two lines).
                readonly property real tallest: Math.max(moveAction.implicitHeight, mergeAction.implicitHeight, splitAction.implicitHeight)
                width: body.inner
                spacing: 12
                OrderActionButton { id: moveAction; objectName: "moveOrder"; width: actionRow.third; height: actionRow.tallest; icon: "swap_horiz"; text: S.moveOrder; disabled: !sheet.vm.canMoveOrder; onTapped: sheet.vm.chooseTable("move") }
                OrderActionButton { id: mergeAction; objectName: "mergeOrder"; width: actionRow.third; height: actionRow.tallest; icon: "call_merge"; text: S.mergeOrder; disabled: !sheet.vm.canMergeOrder; onTapped: sheet.vm.openMergeOrder() }
                OrderActionButton { id: splitAction; objectName: "splitOrder"; width: actionRow.third; height: actionRow.tallest; icon: "call_split"; text: S.splitOrder; disabled: !sheet.vm.canSplitOrder; onTapped: sheet.vm.splitOrder() }
            }
            Text { text: S.tableActions; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleSmall; font.weight: Font.DemiBold }
            OrderActionButton { objectName: "mergeTable"; width: Math.max(actionRow.third, implicitWidth); icon: "table_restaurant"; text: S.mergeTable; onTapped: sheet.vm.chooseTable("merge") }
            Column {
                width: body.inner
                spacing: 6
                SummaryLine { width: body.inner; height: 22; label: S.subTotal; value: sheet.vm.summary.subTotal }
                SummaryLine { width: body.inner; height: 22; label: S.discount; value: sheet.vm.summary.discount }
                SummaryLine { width: body.inner; height: 22; label: S.extraFee; value: sheet.vm.summary.extraFee }
                SummaryLine { width: body.inner; height: 22; label: sheet.vm.summary.taxLabel; value: sheet.vm.summary.tax }
            }
            Rectangle {
                id: payButton
                objectName: "payOrder"
                readonly property bool disabled: !sheet.vm.canPay
                width: body.inner
                height: AppConstants.kMobileButtonHight + 8
                radius: 16
                color: payButton.disabled ? Theme.divider : Theme.primary
                Column {
                    anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                    Text { text: S.totalAmount; color: payButton.disabled ? Theme.textSecondary : "white"; font.family: Theme.fontFamily; font.pixelSize: Theme.labelMedium }
                    Text { objectName: "payTotal"; text: sheet.vm.summary.total; color: payButton.disabled ? Theme.textSecondary : "white"; font.family: Theme.fontFamily; font.pixelSize: Theme.titleSmall; font.weight: Font.Bold }
                }
                Text { anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter } text: S.payment; color: payButton.disabled ? Theme.textSecondary : "white"; font.family: Theme.fontFamily; font.pixelSize: Theme.titleSmall; font.weight: Font.DemiBold }
                MouseArea { anchors.fill: parent; enabled: !payButton.disabled; onClicked: sheet.vm.pay() }
            }
            Row {
                width: body.inner
                spacing: 8
                ButtonContainer {
                    objectName: "printBill"
                    width: (body.inner - 8) / 2
                    text: sheet.vm.printed > 0 ? S.rePrint + " (" + sheet.vm.printed + ")" : S.print
                    disabled: !sheet.vm.canPrint
                    backgroundColor: Theme.surfaceMuted
                    textColor: !sheet.vm.canPrint ? Theme.unselected : (sheet.vm.printed > 0 ? Theme.primary : Theme.text)
                    throttleTag: "printBill"
                    onPressed: sheet.vm.printBill()
                }
                ButtonContainer {
                    objectName: "cancelOrder"
                    width: (body.inner - 8) / 2
                    text: S.cancelOrder
                    disabled: !sheet.vm.canCancel
                    backgroundColor: Theme.primarySurface
                    textColor: sheet.vm.canCancel ? Theme.warning : Theme.unselected
                    throttleTag: "cancelOrder"
                    onPressed: sheet.vm.cancel()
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
