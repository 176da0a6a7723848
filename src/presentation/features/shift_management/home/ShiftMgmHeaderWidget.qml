import QtQuick
import Pos.Features.ShiftManagement
import Pos.Shell
import Pos.Widgets

// The desktop header at the end of the area's app bar, in this order: "Open drawer" (while a
// printer prints customer receipts), "Enter cash count" (the primary action; not for a user with
// the staff-bank right), "Purchase Payout", "Manager Withdraw", "Close Batch" (a shop with a finix
// method and a user who may close batches; the method dialog, then the batch close). A hidden
// button takes no space; the row scrolls
// sideways when it is wider than `maxWidth`. Each follows its holder while the area is open.
Flickable {
    id: root
    objectName: "shiftMgmHeaderWidget"
    required property ShiftManagementViewModel vm
    property real maxWidth: 900
    width: Math.min(row.implicitWidth, root.maxWidth)
    height: row.implicitHeight
    contentWidth: row.implicitWidth
    contentHeight: row.implicitHeight
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    interactive: row.implicitWidth > root.width
    clip: true

    Row {
        id: row
        spacing: 8
        ShiftMgmButton {
            objectName: "headerOpenDrawer"
            visible: root.vm.showOpenDrawer
            icon: "point_of_sale"
            text: S.openCashDrawer
            onPressed: root.vm.openDrawer()
        }
        ShiftMgmButton {
            objectName: "headerEnterCashCount"
            visible: root.vm.showEnterCashCount
            primary: true
            icon: "attach_money"
            text: S.enterCashCount
            onPressed: root.vm.enterCashCount()
        }
        ShiftMgmButton {
            objectName: "headerPurchasePayout"
            icon: "shopping_bag"
            text: S.purchasePayout
            onPressed: root.vm.modals.purchasePayout()
        }
        ShiftMgmButton {
            objectName: "headerManagerWithdraw"
            icon: "payments"
            text: S.managerWithdraw
            onPressed: root.vm.modals.managerWithdraw()
        }
        ShiftMgmButton {
            objectName: "headerCloseBatch"
            visible: root.vm.showBatchClose
            icon: "credit_score"
            text: S.closeBatch
            disabled: root.vm.batchClose.busy
            onPressed: root.vm.batchClose.tap()
        }
    }
}
