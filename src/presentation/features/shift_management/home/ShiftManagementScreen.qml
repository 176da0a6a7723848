pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Features.ShiftManagement
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// "/shift-management": the manager's shift area. One view model, and so one shift holder, for the
// whole route. On a desktop the tablet app bar with the header's buttons above the nested
// navigator (its back leaves the whole area from any nested page); on a small device the nested
// navigator alone, whose home brings its own bar and menu. The nested stack view follows the
// view model's navigator: "/" the home, "/history" and "/cash-count" their pages, any other name
// the error page.
Item {
    id: screen
    objectName: "shiftManagementScreen"
    property string routeName: "/shift-management"
    readonly property bool small: AppHandler.isSmallDevice
    readonly property ShiftManagementViewModel model: vm

    // The batch-close sheet while it is open.
    property var openSheet: null

    ShiftManagementViewModel { id: vm; toasts: Toasts }
    // The opening loads, once, after the first frame.
    Component.onCompleted: Qt.callLater(vm.start)

    Rectangle { anchors.fill: parent; color: Theme.background }
    // Taps outside a text field put the keyboard away.
    MouseArea { anchors.fill: parent; onPressed: function (mouse) { screen.forceActiveFocus(); mouse.accepted = false } }

    TabletAppBar {
        id: bar
        objectName: "shiftManagementAppBar"
        visible: !screen.small
        height: screen.small ? 0 : implicitHeight
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: S.menuShiftManagement
        onBack: RootNavigator.popPage()
        trailing: Component {
            ShiftMgmHeaderWidget { vm: vm; maxWidth: Math.max(0, screen.width - 380) }
        }
    }

    StackView {
        id: nested
        objectName: "shiftManagementNavigator"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        focus: true
        pushEnter: Transition { XAnimator { from: nested.width; to: 0; duration: 200; easing.type: Easing.OutCubic } }
        pushExit: Transition { XAnimator { from: 0; to: -nested.width * 0.3; duration: 200 } }
        popEnter: Transition { XAnimator { from: -nested.width * 0.3; to: 0; duration: 200 } }
        popExit: Transition { XAnimator { from: 0; to: nested.width; duration: 200; easing.type: Easing.InCubic } }
        replaceEnter: Transition { XAnimator { from: nested.width; to: 0; duration: 200; easing.type: Easing.OutCubic } }
        replaceExit: Transition { XAnimator { from: 0; to: -nested.width * 0.3; duration: 200 } }
        Component.onCompleted: nested.push(screen.small ? mobileHome : desktopHome, {}, StackView.Immediate)
    }

    function pageFor(name: string): Component {
        const page = vm.navigator.pageFor(name)
        if (page === "home") return screen.small ? mobileHome : desktopHome
        if (page === "history") return historyPage
        if (page === "cashCount") return screen.small ? cashCountMobilePage : cashCountPage
        return errorPage
    }
    Connections {
        target: vm.navigator
        function onPushed(name, replacing) {
            const page = screen.pageFor(name)
            if (replacing > 0) nested.replace(nested.get(nested.depth - replacing), page, {})
            else nested.push(page, {})
        }
        function onPopped() { if (nested.depth > 1) nested.pop() }
    }

    // ---- the batch close: the method dialog, then for a method that shares tips the sheet
    ShiftConfirmMethodDialog { id: methodDialog; controller: vm.batchClose }
    Component {
        id: closeBatchSheet
        CloseBatchBottomSheet {
            id: batchSheet
            Component.onCompleted: batchSheet.show()
            onSubmitted: sheetModel => vm.batchClose.closeWithSheet(sheetModel)
            onFinished: { screen.openSheet = null; batchSheet.destroy() }
        }
    }
    function showCloseBatchModal() { screen.openSheet = closeBatchSheet.createObject(screen) }
    Connections {
        target: vm.batchClose
        function onDialogRequested() { methodDialog.show() }
        function onSheetRequested() { screen.showCloseBatchModal() }
    }

    Component {
        id: desktopHome
        ShiftManagementHomeScreen { vm: vm }
    }
    Component {
        id: mobileHome
        ShiftManagementMobileHome { vm: vm }
    }
    Component {
        id: historyPage
        ShiftHistoryScreen { vm: vm }
    }
    Component {
        id: cashCountPage
        ShiftCashCountScreen { vm: vm }
    }
    Component {
        id: cashCountMobilePage
        ShiftCashCountMobileScreen { vm: vm }
    }

    // ---- the cash-safe, manager-withdrawal and purchase-payout sheets and their question
    ShiftManagementModal { modals: vm.modals }
    Component {
        id: errorPage
        Loader { objectName: "shiftErrorPage"; source: "qrc:/qt/qml/Pos/Shell/routes/ErrorScreen.qml" }
    }
}
