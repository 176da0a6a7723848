import QtQuick
import Pos.Features.Shift

// Opens the shift area's sheets on the route's holder: pay-out, cash count, history and the
// shift printout popup (for the current shift). The screen's view model has already checked the
// user's own password when it asks for the pay-out sheet.
Item {
    id: root
    required property ShiftScreenViewModel vm
    function showCashOut() { return modal.showCashOutModal() }
    function showCashCount() { return modal.showCashCountModal() }
    function showHistory() { return modal.showShiftHistory() }
    function showPrintShift() { return modal.printShiftDialog("") }
    ShiftModal { id: modal; anchors.fill: parent; cubit: root.vm.cubit }
}
