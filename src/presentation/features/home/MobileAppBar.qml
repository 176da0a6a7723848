pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Cart
import Pos.Features.Home
import Pos.Shell
import Pos.Widgets

// The bar of the small-device homes: the menu and quick-sale buttons, and in the first
// generation the order, online-order and table shortcuts. Picking products for a table shows a
// back arrow and "Choose product" instead.
Item {
    id: bar
    property HomeViewModel screen
    property bool chooseProduct: false
    property bool shortcuts: true
    signal menuTapped()
    signal quickSaleTapped()
    signal backTapped()
    height: bar.shortcuts || bar.chooseProduct ? 56 : 48

    Row {
        visible: !bar.chooseProduct
        anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
        spacing: 4
        HomeBarButton { objectName: "drawerButton"; icon: "menu"; filled: true; onTapped: bar.menuTapped() }
        HomeBarButton {
            objectName: "quickSaleButton"
            visible: bar.screen && bar.screen.canCreateOrder
            icon: "flash_on"; filled: true
            onTapped: bar.quickSaleTapped()
        }
    }
    Row {
        visible: bar.chooseProduct
        anchors { left: parent.left; leftMargin: 4; right: parent.right; verticalCenter: parent.verticalCenter }
        spacing: 4
        Item {
            objectName: "chooseProductBack"
            width: 48; height: 48
            MaterialIcon { anchors.centerIn: parent; name: "arrow_back" }
            MouseArea { anchors.fill: parent; onClicked: bar.backTapped() }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: S.chooseProduct
            color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleLarge; font.weight: Font.Bold
        }
    }
    Row {
        visible: bar.shortcuts && !bar.chooseProduct
        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        spacing: 2
        Repeater {
            model: bar.screen ? bar.screen.headerEntries : []
            HomeBarButton {
                id: shortcut
                required property homeHeaderEntry modelData
                objectName: "headerEntry_" + shortcut.modelData.key
                icon: shortcut.modelData.icon
                highlighted: shortcut.modelData.highlighted
                badgeCount: shortcut.modelData.count
                onTapped: bar.screen.openEntry(shortcut.modelData.key)
            }
        }
    }
}
