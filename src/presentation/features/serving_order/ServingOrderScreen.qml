pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Features.ServingOrder
import Pos.Features.Onboarding
import Pos.Features.Home
import Pos.Shell
import Pos.Shared
import Pos.Widgets

// "/servingOrder": what the kitchen has made and the guests still wait for. Under the header
// (menu or back, the three tabs, the unserved and delayed counters, "Clear all", "Refresh") the
// body of the tab on screen: order cards side by side, table cards in a grid (each opening its
// sheet) or product cards in two staggered columns. Small devices get the coming-soon page,
// whose button signs out (the live connection and the first load still run).
Item {
    id: page
    objectName: "servingOrderScreen"
    property string routeName: "/servingOrder"
    property bool isRoot: false
    readonly property bool small: AppHandler.isSmallDevice
    readonly property ServingOrderViewModel model: vm

    ServingOrderViewModel {
        id: vm
        isRoot: page.isRoot
        toasts: Toasts
    }
    // After the first frame, as the screen's first layout.
    Timer { interval: 0; running: true; onTriggered: vm.start() }

    // The side menu's sign-out, as on the selling home.
    function openLogout(screen) {
        const popup = logoutPopup.createObject(page, { screen: screen })
        popup.finished.connect(function () { popup.destroy() })
        popup.show()
    }
    Component { id: logoutPopup; LogoutPopup {} }

    Connections {
        target: vm
        function onSheetRequested() { tableSheet.show() }
        function onSheetCloseRequested() { tableSheet.close() }
    }

    ComingSoonScreen {
        anchors.fill: parent
        visible: page.small
        onBackRequested: vm.logout()
    }

    component HeaderButton: Rectangle {
        id: button
        property string label
        property string icon
        property color ink: Theme.text
        property real turn: 0
        signal tapped()
        height: 54
        width: buttonRow.implicitWidth + 32
        radius: 12
        Row {
            id: buttonRow
            anchors.centerIn: parent
            spacing: 8
            MaterialIcon { name: button.icon; size: 22; color: button.ink; rotation: button.turn; anchors.verticalCenter: parent.verticalCenter }
            Text { text: button.label; color: button.ink; font.pixelSize: 16; font.weight: Font.DemiBold; anchors.verticalCenter: parent.verticalCenter }
        }
        MouseArea { anchors.fill: parent; onClicked: button.tapped() }
    }

    Rectangle {
        id: body
        anchors.fill: parent
        visible: !page.small
        color: Theme.background

        Rectangle {
            id: header
            objectName: "servingHeader"
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 100
            color: "white"
            radius: 24
            // The upper corners stay square: only the lower ones are curved.
            Rectangle { anchors.left: parent.left; anchors.right: parent.right; anchors.top: parent.top; height: 24; color: "white" }

            Row {
                anchors { left: parent.left; leftMargin: 32; verticalCenter: parent.verticalCenter }
                spacing: 16
                Rectangle {
                    objectName: page.isRoot ? "servingMenuButton" : "servingBackButton"
                    width: AppConstants.kIconButtonSize; height: AppConstants.kIconButtonSize
                    radius: 12
                    color: Theme.surfaceMuted
                    anchors.verticalCenter: parent.verticalCenter
                    MaterialIcon { anchors.centerIn: parent; name: page.isRoot ? "menu" : "arrow_back" }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            if (!page.isRoot) vm.back()
                            else if (!drawer.opened) drawer.open()
                        }
                    }
                }
                TabPrimaryWidget {
                    id: servingTabs
                    objectName: "servingTabs"
                    anchors.verticalCenter: parent.verticalCenter
                    items: vm.tabs
                    Connections { target: servingTabs; function onTabChanged(key: string) { vm.fetchTab(key) } }
                }
            }
            Row {
                anchors { right: parent.right; rightMargin: 32; verticalCenter: parent.verticalCenter }
                spacing: 16
                CountListWidget {
                    objectName: "servingCounts"
                    anchors.verticalCenter: parent.verticalCenter
                    items: vm.counts
                }
                HeaderButton {
                    objectName: "servingClearAll"
                    anchors.verticalCenter: parent.verticalCenter
                    label: S.clearAll
                    icon: "check"
                    ink: Theme.primary
                    color: Theme.primarySurface
                    onTapped: vm.clearAll()
                }
                HeaderButton {
                    id: refreshButton
                    objectName: "servingRefresh"
                    anchors.verticalCenter: parent.verticalCenter
                    label: S.refresh
                    icon: "refresh"
                    color: Theme.surfaceMuted
                    RotationAnimation on turn {
                        running: vm.refreshing
                        from: 0; to: 360; duration: 300
                        loops: Animation.Infinite
                    }
                    onTapped: vm.refresh()
                }
            }
        }

        // The three bodies stay built; the one of the tab on screen shows.
        Item {
            id: stack
            anchors { left: parent.left; right: parent.right; top: header.bottom; topMargin: 24; bottom: parent.bottom }
            // ---- by orders
            Item {
                objectName: "servingTabOrders"
                anchors.fill: parent
                visible: vm.tabIndex === 0
                Row {
                    visible: vm.ordersLoading
                    anchors { fill: parent; leftMargin: 32; rightMargin: 32 }
                    spacing: 16
                    Repeater { model: 4; Skeleton { width: page.width / 4.34; height: stack.height; radius: 24 } }
                }
                ServingEmpty { visible: !vm.ordersLoading && vm.orderCards.length === 0; icon: "shopping_cart" }
                ListView {
                    id: orderList
                    visible: !vm.ordersLoading && vm.orderCards.length > 0
                    anchors.fill: parent
                    orientation: ListView.Horizontal
                    spacing: 16
                    leftMargin: 32; rightMargin: 32
                    clip: true
                    model: vm.orderCards
                    delegate: ServingOrderCard {
                        id: orderCard
                        required property servingOrderCardRow modelData
                        width: page.width * 0.23
                        height: orderList.height
                        screen: vm
                        order: orderCard.modelData
                    }
                }
            }
            // ---- by tables
            Item {
                objectName: "servingTabTables"
                anchors.fill: parent
                visible: vm.tabIndex === 1
                Grid {
                    visible: vm.tablesLoading
                    anchors { fill: parent; leftMargin: 32; rightMargin: 32 }
                    columns: page.small ? 4 : 3
                    spacing: 16
                    Repeater {
                        model: 4
                        Item {
                            id: tableShimmer
                            width: (stack.width - 64 - 16 * ((page.small ? 4 : 3) - 1)) / (page.small ? 4 : 3)
                            height: tableShimmer.width / 2.2
                            Skeleton { anchors.centerIn: parent; height: tableShimmer.height; width: Math.min(tableShimmer.width, tableShimmer.height * 2); radius: 24 }
                        }
                    }
                }
                ServingEmpty { visible: !vm.tablesLoading && vm.tableCards.length === 0; icon: "shopping_cart" }
                GridView {
                    id: tableGrid
                    visible: !vm.tablesLoading && vm.tableCards.length > 0
                    anchors { fill: parent; leftMargin: 32; rightMargin: 16; bottomMargin: 32 }
                    clip: true
                    cellWidth: width / 4
                    cellHeight: (width / 4 - 16) / 2.2 + 16
                    model: vm.tableCards
                    delegate: Item {
                        id: tableCell
                        required property servingTableCardRow modelData
                        width: tableGrid.cellWidth
                        height: tableGrid.cellHeight
                        ServingTableCard {
                            anchors { fill: parent; rightMargin: 16; bottomMargin: 16 }
                            screen: vm
                            table: tableCell.modelData
                        }
                    }
                }
            }
            // ---- by items: two columns, each card placed in the shorter one
            Item {
                objectName: "servingTabItems"
                anchors.fill: parent
                visible: vm.tabIndex === 2
                ServingStaggeredGrid {
                    visible: vm.itemsLoading
                    anchors { fill: parent; leftMargin: 32; rightMargin: 32; bottomMargin: 32 }
                    model: 5
                    delegate: Skeleton {
                        id: itemShimmer
                        required property int index
                        height: itemShimmer.index % 2 === 0 ? 400 : 600
                        radius: 24
                    }
                }
                ServingEmpty { visible: !vm.itemsLoading && vm.itemCards.length === 0; icon: "shopping_cart" }
                ServingStaggeredGrid {
                    objectName: "servingItemGrid"
                    visible: !vm.itemsLoading && vm.itemCards.length > 0
                    anchors { fill: parent; leftMargin: 32; rightMargin: 32; bottomMargin: 32 }
                    model: vm.itemCards
                    delegate: ServingItemCard {
                        id: itemCard
                        required property servingItemCardRow modelData
                        screen: vm
                        product: itemCard.modelData
                        height: itemCard.implicitHeight
                    }
                }
            }
        }
    }

    component ServingEmpty: Item {
        id: empty
        property string icon
        anchors.fill: parent
        MaterialIcon { objectName: "servingEmpty"; anchors.centerIn: parent; name: empty.icon; size: 140; color: Theme.inactiveIcon }
    }

    BaseBottomSheet {
        id: tableSheet
        objectName: "servingTableBottomSheet"
        onFinished: vm.sheetClosed()
        content: Component {
            ServingTableSheetContent {
                screen: vm
                onCloseTapped: tableSheet.close()
            }
        }
    }

    Drawer {
        id: drawer
        objectName: "servingDrawer"
        edge: Qt.LeftEdge
        interactive: page.isRoot && !page.small
        width: Math.max(340, page.width * 0.3)
        height: page.height
        background: Rectangle { color: "white" }
        // The selling home's side menu, made only for a root screen.
        ComponentSlot {
            anchors.fill: parent
            fillWidth: true
            fillHeight: true
            sourceComponent: page.isRoot && !page.small ? homeMenu : null
        }
        Component {
            id: homeMenu
            HomeDrawer {
                id: menu
                screen: HomeViewModel {}
                onClose: drawer.close()
                onLogoutTapped: {
                    drawer.close()
                    page.openLogout(menu.screen)
                }
            }
        }
    }
}
