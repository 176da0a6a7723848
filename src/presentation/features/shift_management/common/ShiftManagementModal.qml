pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.ShiftManagement
import Pos.Shell
import Pos.Widgets

// Where the shift area's sheets and its yes/no popup open: it follows the area's modals (the
// cash-safe sheet, the manager withdrawal / purchase payout sheet, the cash-safe question) and
// tells them when a sheet has closed.
Item {
    id: root
    objectName: "shiftManagementModal"
    required property ShiftMgmModals modals
    // The sheet while it is open.
    property var openSheet: null

    ShiftMgmConfirmDialog {
        id: confirmDialog
        title: root.modals.confirmTitle
        description: root.modals.confirmDescription
        onAnswered: function (yes) { root.modals.answerConfirm(yes) }
    }
    Component { id: cashSafeSheet; CashSafeBottomSheet {} }
    Component { id: withdrawSheet; ManagerWithdrawBottomSheet {} }

    Connections {
        target: root.modals
        function onConfirmRequested() { confirmDialog.show() }
        function onCashSafeSheetRequested(managerId, direction) {
            const sheet = cashSafeSheet.createObject(root, { cubit: root.modals.cubit, managerId: managerId, direction: direction })
            root.openSheet = sheet
            sheet.finished.connect(function () {
                root.openSheet = null
                sheet.destroy()
                root.modals.cashSafeSheetClosed()
            })
            sheet.show()
        }
        function onWithdrawSheetRequested(managerId, type) {
            const sheet = withdrawSheet.createObject(root, { modals: root.modals, managerId: managerId, type: type })
            root.openSheet = sheet
            sheet.finished.connect(function () {
                root.openSheet = null
                sheet.destroy()
                root.modals.withdrawSheetClosed()
            })
            sheet.show()
        }
    }
}
