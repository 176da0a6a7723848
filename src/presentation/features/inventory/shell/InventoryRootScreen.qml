pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Shell
import Pos.Widgets
import Pos.Features.Inventory

// "/inventory": waits for the section's registrations under the folding cube, then shows on a
// small device the nested navigator alone (starting on the home menu, the system back does
// nothing), on a desktop a row of the sidebar (hidden at first; 220 ms in and out, 300 units
// wide, 200 to 500 by its handle) and the nested navigator starting on the dashboard.
Item {
    id: screen
    objectName: "inventoryRootScreen"
    property string routeName: "/inventory"
    readonly property bool small: AppHandler.isSmallDevice
    readonly property InventoryRootViewModel model: vm

    InventoryRootViewModel { id: vm; small: screen.small }
    Component.onCompleted: vm.start()

    Rectangle { anchors.fill: parent; color: Theme.background }

    // The wait for the registrations.
    Rectangle {
        objectName: "inventoryLoading"
        visible: !vm.loaded
        anchors.centerIn: parent
        width: 72; height: 72; radius: 16
        color: Theme.scrimMedium
        LoaderOverlayWidget { anchors.centerIn: parent; size: 32; visible: parent.visible }
    }

    // The sidebar slot: its width follows the visibility over 220 ms.
    Item {
        id: sidebarSlot
        objectName: "inventorySidebarSlot"
        visible: vm.loaded && !screen.small
        clip: true
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: vm.loaded && !screen.small && vm.sidebarVisible ? (sidebarLoader.item ? sidebarLoader.item.width : 308) : 0
        Behavior on width { NumberAnimation { duration: 220; easing.type: Easing.InOutQuad } }
        ComponentSlot {
            id: sidebarLoader
            // Kept while it slides out; made anew (at 300, the menu on the dashboard) when shown again.
            sourceComponent: !screen.small && (vm.sidebarVisible || sidebarSlot.width > 0) ? sidebarPanel : null
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        }
        Component {
            id: sidebarPanel
            ResizableSidebar {
                objectName: "inventorySidebar"
                height: sidebarSlot.height
                minWidth: 200
                maxWidth: 500
                animationMs: 150
                InventorySideBarContent { anchors.fill: parent }
            }
        }
    }

    StackView {
        id: nested
        objectName: "inventoryNavigator"
        visible: vm.loaded
        anchors { left: sidebarSlot.right; right: parent.right; top: parent.top; bottom: parent.bottom }
        focus: true
        // The system back never leaves the section on a small device.
        Keys.onBackPressed: function (event) { event.accepted = true }

        function pageFor(url) {
            const c = Qt.createComponent(url)
            if (c.status === Component.Error) console.error("page failed to load: " + url + ": " + c.errorString())
            return c
        }
        Connections {
            target: vm.navigator
            function onPushRequested(url, properties) { nested.push(nested.pageFor(url), properties) }
            function onResetRequested(url, properties) {
                if (nested.depth === 0) nested.push(nested.pageFor(url), properties, StackView.Immediate)
                else nested.replace(null, nested.pageFor(url), properties)
            }
            function onPopRequested(toDepth) { if (toDepth >= 1 && toDepth < nested.depth) nested.pop(nested.get(toDepth - 1)) }
        }
    }
}
