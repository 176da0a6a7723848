pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Features.ShiftManagement
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// The small-device home "/" of the shift area: the small app bar (its back arrow leaves the
// area; the menu icon at its right opens and closes the side menu) over one scrolling list of the
// current-shift card, the summary report and the tip breakdown, in that order.
Rectangle {
    id: root
    objectName: "shiftManagementMobileHome"
    required property ShiftManagementViewModel vm
    readonly property alias drawer: menu
    color: Theme.background

    MainAppBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: S.menuShiftManagement
        onBack: RootNavigator.popPage()
        trailing: Component {
            Item {
                objectName: "shiftMenuAppDrawer"
                width: 44
                height: 44
                MaterialIcon { anchors.centerIn: parent; name: "menu"; color: Theme.text }
                MouseArea { anchors.fill: parent; onClicked: root.toggleMenu() }
            }
        }
    }
    function toggleMenu() {
        if (menu.opened) menu.close()
        else menu.open()
    }

    Flickable {
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        contentHeight: list.implicitHeight + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Column {
            id: list
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 16
            CurrentShiftInfoWidget { width: parent.width; vm: root.vm }
            MobileShiftSummaryReportWidget { width: parent.width; vm: root.vm }
            TipBreakDownMobileWidget { width: parent.width; vm: root.vm }
        }
    }

    Drawer {
        id: menu
        objectName: "shiftMenu"
        edge: Qt.LeftEdge
        width: Math.min(root.width * 0.8, 320)
        height: root.height
        background: Rectangle { color: "white" }
        ShiftMenuDrawer {
            anchors.fill: parent
            vm: root.vm
            onCloseRequested: root.toggleMenu()
            onEnterCashCount: root.vm.enterCashCount()
            onManagerWithdraw: root.vm.modals.managerWithdraw()
            onPurchasePayout: root.vm.modals.purchasePayout()
            onCloseBatch: root.vm.batchClose.tap()
        }
    }
}
