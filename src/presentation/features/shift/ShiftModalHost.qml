import QtQuick
import Pos.Features.Shift

// Opens the shift area's sheets on the route's holder: pay-out, cash count, history and the
// shift printout popup (for the current shift). The pay-out goes through the modal's one check
// of the user's own password: only a passed check opens the sheet.
Item {
    id: root
    required property ShiftScreenViewModel vm
    function showCashOut() { modal.payOut() }
    function showCashCount() { return modal.showCashCountModal() }
    function showHistory() { return modal.showShiftHistory() }
    function showPrintShift() { return modal.printShiftDialog("") }
    ShiftModal { id: modal; anchors.fill: parent; cubit: root.vm.cubit }
}
