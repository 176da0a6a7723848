import QtQuick
import Pos.Features.Shift
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// The desktop shift header at the trailing side of the app bar: in the Ombrix build "Enter cash
// count" and the batch-close button (which shows itself only where it may be used), then "Open
// drawer" while a printer prints customer receipts.
Row {
    id: root
    objectName: "shiftHeaderWidget"
    required property ShiftScreenViewModel vm
    signal cashCount()
    spacing: 12
    layoutDirection: Qt.LeftToRight
    ShiftIconButton {
        objectName: "enterCashCountButton"
        visible: root.vm.ombrix
        icon: "attach_money"
        text: S.enterCashCount
        faceColor: Theme.shiftOpen
        onPressed: root.cashCount()
    }
    BatchCloseButton {
        visible: root.vm.ombrix && root.vm.batchClose.desktopVisible
        controller: root.vm.batchClose
    }
    ShiftIconButton {
        objectName: "openDrawerButton"
        visible: root.vm.showOpenDrawer
        icon: "point_of_sale"
        text: S.openCashDrawer
        faceColor: Theme.text
        onPressed: root.vm.openDrawer()
    }
}
