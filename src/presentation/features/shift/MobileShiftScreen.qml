import QtQuick
import Pos.Features.Shift
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// The small-device shift page "/": the header, the shift card, the sold-items panel and one
// button below it, "View summary" or, on the stock tab, "View stock details". Its back arrow
// leaves the whole shift area.
Rectangle {
    id: root
    objectName: "mobileShiftScreen"
    required property ShiftScreenViewModel vm
    property bool isStock: false
    signal open(string name)
    signal cashCount()
    signal history()
    color: "white"
    // A load of its own beside the screen's (callLater would fold the two into one).
    Component.onCompleted: Qt.callLater(function () { root.vm.load() })

    MainAppBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: S.menuShiftManagement
        onBack: RootNavigator.popPage()
    }
    ShiftStateView {
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        vm: root.vm
        onBack: RootNavigator.popPage()
    }
    Item {
        visible: root.vm.view === "content"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom; margins: 16; topMargin: 8 }
        ShiftMobileHeaderWidget {
            id: header
            anchors { right: parent.right; top: parent.top }
            vm: root.vm
            onCashCount: root.cashCount()
            onHistory: root.history()
        }
        ShiftInfoMobileWidget {
            id: card
            anchors { left: parent.left; right: parent.right; top: header.bottom; topMargin: 12 }
            vm: root.vm
        }
        BillItemMobileWidget {
            id: billItemMobileWidget
            anchors { left: parent.left; right: parent.right; top: card.bottom; bottom: viewButton.top; topMargin: 16; bottomMargin: 12 }
            vm: root.vm
        }
        Connections {
            target: billItemMobileWidget
            function onTabPicked(isStock: bool) { root.isStock = isStock }
        }
        ShiftIconButton {
            id: viewButton
            objectName: "viewDetailsButton"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: AppConstants.kMobileButtonHight
            icon: root.isStock ? "inventory" : "receipt_long"
            text: root.isStock ? S.viewStockDetails : S.viewSummary
            onPressed: root.open(root.isStock ? "/stock" : "/summary")
        }
    }
}
