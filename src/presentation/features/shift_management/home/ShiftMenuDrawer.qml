pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.ShiftManagement
import Pos.Shell
import Pos.Widgets

// The small-device side menu of the shift area, top to bottom: "Open drawer" (while a printer
// prints customer receipts), "Enter cash count", "Manager Withdraw", "Purchase Payout" and
// "Close Batch" (bold), each for every user. A tap closes the menu first, then runs the entry.
Rectangle {
    id: root
    objectName: "shiftMenuDrawer"
    required property ShiftManagementViewModel vm
    signal closeRequested()
    signal enterCashCount()
    signal managerWithdraw()
    signal purchasePayout()
    signal closeBatch()
    color: "white"

    component DrawerItem: Item {
        id: item
        property string icon
        property string label
        property bool bold: false
        signal tapped()
        width: parent ? parent.width : 0
        height: visible ? 56 : 0
        Rectangle { anchors.fill: parent; color: "black"; opacity: area.pressed ? 0.05 : 0 }
        MaterialIcon {
            id: glyph
            anchors { left: parent.left; leftMargin: 24; verticalCenter: parent.verticalCenter }
            name: item.icon
            color: Theme.text
        }
        Text {
            anchors { left: glyph.right; leftMargin: 16; right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
            text: item.label
            elide: Text.ElideRight
            maximumLineCount: 1
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodyLarge
            font.weight: item.bold ? Font.Bold : Font.Normal
        }
        MouseArea {
            id: area
            anchors.fill: parent
            onClicked: if (TapThrottle.tap("shiftMenuDrawer")) { root.closeRequested(); item.tapped() }
        }
    }

    Column {
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 24 }
        Text {
            x: 24
            width: parent.width - 48
            height: 48
            text: S.menuShiftManagement
            elide: Text.ElideRight
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleMedium
            font.weight: Font.Bold
        }
        DrawerItem {
            objectName: "drawerOpenDrawer"
            visible: root.vm.showOpenDrawer
            icon: "point_of_sale"
            label: S.openCashDrawer
            onTapped: root.vm.openDrawer()
        }
        DrawerItem {
            objectName: "drawerEnterCashCount"
            icon: "attach_money"
            label: S.enterCashCount
            onTapped: root.enterCashCount()
        }
        DrawerItem {
            objectName: "drawerManagerWithdraw"
            icon: "payments"
            label: S.managerWithdraw
            onTapped: root.managerWithdraw()
        }
        DrawerItem {
            objectName: "drawerPurchasePayout"
            icon: "shopping_bag"
            label: S.purchasePayout
            onTapped: root.purchasePayout()
        }
        DrawerItem {
            objectName: "drawerCloseBatch"
            icon: "credit_score"
            label: S.closeBatch
            bold: true
            onTapped: root.closeBatch()
        }
    }
}
