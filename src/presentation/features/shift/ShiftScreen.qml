pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Shift
import Pos.Shell
import Pos.Shared
import Pos.Widgets

// "/shift": the cashier's shift area. On a desktop or tablet three columns (the shift card, the
// sold-items panel, the revenue summary of the build's design) under the app bar with the shift
// header; on a small device a navigator of its own (MobileShiftNestedScreen). One view model,
// and so one shift holder, for the whole route.
Item {
    id: screen
    objectName: "shiftScreen"
    property string routeName: "/shift"
    readonly property bool small: AppHandler.isSmallDevice
    readonly property ShiftScreenViewModel model: vm
    // The batch-close sheet while it is open.
    property var openSheet: null

    ShiftScreenViewModel { id: vm; toasts: Toasts }
    // Each screen loads once after its first layout; on a small device the nested first page
    // loads too.
    Component.onCompleted: Qt.callLater(vm.load)

    // ---- the sheets and popups opened from the shift area
    function showCloseBatchModal() { screen.openSheet = closeBatchSheet.createObject(screen) }
    function openPayOut() { shiftModal.showCashOut() }
    function openCashCount() { shiftModal.showCashCount() }
    function openHistory() { shiftModal.showHistory() }
    function openPrintSummary() { shiftModal.showPrintShift() }

    ShiftModalHost { id: shiftModal; vm: vm }
    Component {
        id: closeBatchSheet
        CloseBatchBottomSheet {
            id: batchSheet
            Component.onCompleted: batchSheet.show()
            onSubmitted: sheetModel => vm.batchClose.closeWithSheet(sheetModel)
            onFinished: { screen.openSheet = null; batchSheet.destroy() }
        }
    }
    ShiftConfirmMethodDialog { id: methodDialog; controller: vm.batchClose }
    Connections {
        target: vm.batchClose
        function onDialogRequested() { methodDialog.show() }
        function onSheetRequested() { screen.showCloseBatchModal() }
    }
    Connections {
        target: vm
        function onCashOutRequested() { screen.openPayOut() }
    }

    Rectangle { anchors.fill: parent; color: Theme.surfaceMuted }
    // Taps outside a text field put the keyboard away.
    MouseArea { anchors.fill: parent; onPressed: function (mouse) { screen.forceActiveFocus(); mouse.accepted = false } }

    ComponentSlot {
        anchors.fill: parent
        fillWidth: true
        fillHeight: true
        sourceComponent: screen.small ? smallLayout : wideLayout
    }

    Component {
        id: smallLayout
        MobileShiftNestedScreen {
            vm: vm
            onCashCount: screen.openCashCount()
            onHistory: screen.openHistory()
            onPrintSummary: screen.openPrintSummary()
        }
    }

    Component {
        id: wideLayout
        Item {
            id: wide
            TabletAppBar {
                id: bar
                anchors { left: parent.left; right: parent.right; top: parent.top }
                title: S.menuShiftManagement
                onBack: RootNavigator.popPage()
                trailing: Component {
                    ShiftHeaderWidget { vm: vm; onCashCount: screen.openCashCount() }
                }
            }
            ShiftStateView {
                anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
                vm: vm
                onBack: RootNavigator.popPage()
            }
            Row {
                visible: vm.view === "content"
                anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom; margins: 24 }
                spacing: 24
                ShiftInfoWidget {
                    id: info
                    height: parent.height
                    vm: vm
                    screenWidth: wide.width
                    onHistory: screen.openHistory()
                }
                BillItemWidget {
                    height: parent.height
                    width: parent.width - info.width - summary.width - 48
                    vm: vm
                    onPrintSummary: screen.openPrintSummary()
                }
                ShiftSummaryWidget {
                    id: summary
                    height: parent.height
                    width: implicitWidth
                    vm: vm
                    onPayOut: vm.payOut()
                }
            }
        }
    }
}
