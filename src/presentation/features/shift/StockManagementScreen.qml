import QtQuick
import Pos.Features.Shift
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// The small-device stock page "/stock": the two stock tables and "Print stock", disabled while
// no shift is held or both tables are empty.
Rectangle {
    id: root
    objectName: "stockManagementScreen"
    required property ShiftScreenViewModel vm
    signal close()
    color: Theme.surfaceMuted

    MainAppBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: S.stockManagement
        closeMark: true
        onBack: root.close()
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom; topMargin: 8 }
        color: "white"
        radius: 24
        StockManagementWidget {
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: printButton.top; margins: 16 }
            vm: root.vm
            small: true
        }
        ShiftIconButton {
            id: printButton
            objectName: "printStockButton"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16 }
            height: AppConstants.kMobileButtonHight
            icon: "print"
            text: S.printStock
            disabled: !root.vm.canPrintStock
            onPressed: root.vm.printStock()
        }
    }
}
