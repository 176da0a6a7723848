import QtQuick
import Pos.Features.Shift

// Opens the shift area's sheets on the route's holder: pay-out, cash count, history and the
// shift printout popup (for the current shift).
Item {
    id: root
    required property ShiftScreenViewModel vm
    function showCashOut() {}
    function showCashCount() {}
    function showHistory() {}
    function showPrintShift() {
        const popup = printDialog.createObject(root)
        popup.finished.connect(function () { popup.destroy() })
        popup.show()
    }
    Component { id: printDialog; ShiftPrintDialog {} }
}
