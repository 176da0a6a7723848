pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Shift

// The shift screens' sheets and popups, opened over the window: the pay-out (behind the user's
// own password), its success popup, the cash count, the shift history and the shift printouts.
// A screen keeps one and hands it its ShiftCubit. Each opener answers the sheet or popup it
// showed, which goes away once it has closed.
Item {
    id: sheets
    // The shift screen's holder, handed unchanged to the pay-out and cash-count sheets.
    property QtObject cubit
    // Only a password check passed opens the pay-out sheet.
    function payOut() { flow.verifyThenPayOut() }
    function showCashOutModal(): var { return cashOutSheet.createObject(sheets) }
    function cashOutSuccessDialog(amountText: var): var {
        return successDialog.createObject(sheets, { amountText: amountText })
    }
    function showCashCountModal(): var { return cashCountSheet.createObject(sheets) }
    function showShiftHistory(): var { return historySheet.createObject(sheets) }
    // An empty id prints the current shift.
    function printShiftDialog(shiftId: var): var {
        return printDialog.createObject(sheets, { shiftId: shiftId ? shiftId : "" })
    }

    CashOutFlowModel { id: flow; onPayOutAllowed: sheets.showCashOutModal() }
    Component {
        id: cashOutSheet
        CashOutSheet {
            id: cashOut
            cubit: sheets.cubit
            Component.onCompleted: cashOut.show()
            onFinished: cashOut.destroy()
            onSucceeded: cents => sheets.cashOutSuccessDialog(cashOut.moneyText(cents))
        }
    }
    Component {
        id: successDialog
        CashOutSuccessDialog {
            id: success
            Component.onCompleted: success.show()
            onFinished: success.destroy()
        }
    }
    Component {
        id: cashCountSheet
        CashCountSheet {
            id: count
            cubit: sheets.cubit
            Component.onCompleted: count.show()
            onFinished: count.destroy()
        }
    }
    Component {
        id: historySheet
        ShiftHistorySheet {
            id: history
            Component.onCompleted: history.show()
            onFinished: history.destroy()
            onPrintRequested: shiftId => sheets.printShiftDialog(shiftId)
        }
    }
    Component {
        id: printDialog
        ShiftPrintDialog {
            id: printout
            Component.onCompleted: printout.show()
            onFinished: printout.destroy()
        }
    }
}
