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
    }
    Connections {
        target: confirmDialog
        function onAnswered(yes: bool) { root.modals.answerConfirm(yes) }
    }
    Component {
        id: cashSafeSheet
        CashSafeBottomSheet {
            id: cashSafe
            cubit: root.modals.cubit
            Component.onCompleted: cashSafe.show()
            onFinished: {
                root.openSheet = null
                cashSafe.destroy()
                root.modals.cashSafeSheetClosed()
            }
        }
    }
    Component {
        id: withdrawSheet
        ManagerWithdrawBottomSheet {
            id: withdraw
            modals: root.modals
            Component.onCompleted: withdraw.show()
            onFinished: {
                root.openSheet = null
                withdraw.destroy()
                root.modals.withdrawSheetClosed()
            }
        }
    }

    Connections {
        target: root.modals
        function onConfirmRequested() { confirmDialog.show() }
        function onCashSafeSheetRequested(managerId: string, direction: string) {
            root.openSheet = cashSafeSheet.createObject(root, { managerId: managerId, direction: direction })
        }
        function onWithdrawSheetRequested(managerId: string, type: string) {
            root.openSheet = withdrawSheet.createObject(root, { managerId: managerId, type: type })
        }
    }
}
