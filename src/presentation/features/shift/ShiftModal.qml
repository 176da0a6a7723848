pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Shift

// The shift screens' sheets and popups, opened over the window: the pay-out (behind the user's
// own password), its success popup, the cash count, the shift history and the shift printouts.
// A screen keeps one and hands it its ShiftCubit.
Item {
    id: modal
    // The shift screen's holder, handed unchanged to the pay-out and cash-count sheets.
    property QtObject cubit
    // Only a password check passed opens the pay-out sheet.
    function payOut() { flow.verifyThenPayOut() }
    function showCashOutModal() {
        const sheet = cashOutSheet.createObject(modal, { cubit: modal.cubit })
        sheet.succeeded.connect(function (cents) { modal.cashOutSuccessDialog(sheet.moneyText(cents)) })
        sheet.finished.connect(function () { sheet.destroy() })
        sheet.show()
        return sheet
    }
    function cashOutSuccessDialog(amountText) {
        const popup = successDialog.createObject(modal, { amountText: amountText })
        popup.finished.connect(function () { popup.destroy() })
        popup.show()
        return popup
    }
    function showCashCountModal() {
        const sheet = cashCountSheet.createObject(modal, { cubit: modal.cubit })
        sheet.finished.connect(function () { sheet.destroy() })
        sheet.show()
        return sheet
    }
    function showShiftHistory() {
        const sheet = historySheet.createObject(modal)
        sheet.printRequested.connect(function (shiftId) { modal.printShiftDialog(shiftId) })
        sheet.finished.connect(function () { sheet.destroy() })
        sheet.show()
        return sheet
    }
    // An empty id prints the current shift.
    function printShiftDialog(shiftId) {
        const popup = printDialog.createObject(modal, { shiftId: shiftId ? shiftId : "" })
        popup.finished.connect(function () { popup.destroy() })
        popup.show()
        return popup
    }

    CashOutFlowModel { id: flow; onPayOutAllowed: modal.showCashOutModal() }
    Component { id: cashOutSheet; CashOutSheet {} }
    Component { id: successDialog; CashOutSuccessDialog {} }
    Component { id: cashCountSheet; CashCountSheet {} }
    Component { id: historySheet; ShiftHistorySheet {} }
    Component { id: printDialog; ShiftPrintDialog {} }
}
