import QtQuick
import Pos.Features.Shift
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// The small-device shift header, icon buttons in this order: cash count and batch close (Ombrix
// build; batch close for a shop with a credit method and a user who may close batches), open
// drawer (while a printer prints customer receipts) and history.
Row {
    id: root
    objectName: "shiftMobileHeaderWidget"
    required property ShiftScreenViewModel vm
    signal cashCount()
    signal history()
    spacing: 8
    ShiftIconButton {
        objectName: "enterCashCountButton"
        visible: root.vm.ombrix
        icon: "attach_money"
        faceColor: Theme.shiftOpen
        onPressed: root.cashCount()
    }
    BatchCloseButton {
        visible: root.vm.ombrix && root.vm.batchClose.smallVisible
        controller: root.vm.batchClose
        iconOnly: true
    }
    ShiftIconButton {
        objectName: "openDrawerButton"
        visible: root.vm.showOpenDrawer
        icon: "point_of_sale"
        faceColor: Theme.text
        onPressed: root.vm.openDrawer()
    }
    ShiftIconButton {
        objectName: "shiftHistoryButton"
        icon: "receipt_long"
        faceColor: Theme.surfaceMuted
        contentColor: Theme.text
        onPressed: root.history()
    }
}
