pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Features.Inventory
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// The audit form ("/audit/modify"): the header with the warehouse and the name, then the count:
// from 600 px wide the quick add with its search beside the counted rows, narrower the scan row
// above them whose list button opens the quick add in the side drawer. Draft and Completed save.
Item {
    id: root
    objectName: "inventoryAuditModifyScreen"
    property string routeName
    property var auditId
    property bool isCreate: true
    // Side by side from 600 px wide.
    readonly property bool wide: !(root.width < 600)

    InventoryAuditModifyViewModel {
        id: vm
        auditId: root.auditId !== undefined && root.auditId !== null ? root.auditId : ""
        toasts: Toasts
        smallDevice: AppHandler.isSmallDevice
        onCloseDrawer: drawer.close()
        onScrollToRow: function (row) { counted.list.positionViewAtIndex(row, ListView.Contain) }
    }
    Component.onCompleted: Qt.callLater(vm.start)

    Rectangle { anchors.fill: parent; color: "white" }

    TabletAppBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: S.inventoryCheckSheet
        onBack: vm.back()
    }

    Item {
        id: body
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: actions.top }
        // A tap outside a field takes the keyboard focus away.
        MouseArea {
            anchors.fill: parent
            onPressed: function (mouse) { body.forceActiveFocus(); mouse.accepted = false }
        }
        AuditSetupHeader {
            id: header
            objectName: "auditSetupHeader"
            width: body.width
            vm: vm
            isCompact: !root.wide
        }
        Separator { id: headerRule; anchors.top: header.bottom; width: body.width }

        Item {
            id: content
            anchors { left: parent.left; right: parent.right; top: headerRule.bottom; bottom: parent.bottom }

            // No warehouse yet.
            Column {
                objectName: "auditWarehouseHint"
                visible: !vm.hasWarehouse
                anchors.centerIn: parent
                spacing: 12
                MaterialIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "warehouse"; size: 48; color: Theme.inactiveIcon }
                Text {
                    text: S.invAuditSelectWarehouseFirst
                    color: Theme.disabledText
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.bodyMedium
                }
            }

            Flickable {
                id: quickPane
                objectName: "auditQuickPane"
                visible: vm.hasWarehouse
                x: 0
                y: 0
                width: root.wide ? Math.floor(content.width * 4 / 9) : content.width
                height: root.wide ? content.height : Math.min(quickAdd.height + 24, content.height / 2)
                contentHeight: quickAdd.height + 24
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                AuditQuickAddWidget {
                    id: quickAdd
                    x: 16
                    y: 12
                    width: quickPane.width - 32
                    quickAdd: vm.quickAdd
                    showSearch: root.wide
                    showListButton: !root.wide
                    onOpenIngredientList: drawer.open()
                }
            }
            Rectangle {
                id: divider
                visible: vm.hasWarehouse
                color: Theme.divider
                x: root.wide ? quickPane.width : 0
                y: root.wide ? 0 : quickPane.height
                width: root.wide ? 1 : content.width
                height: root.wide ? content.height : 1
            }
            AuditCountedPanel {
                id: counted
                objectName: "auditCountedPanel"
                visible: vm.hasWarehouse
                vm: vm
                x: root.wide ? divider.x + 1 : 0
                y: root.wide ? 0 : divider.y + 1
                width: content.width - x
                height: content.height - y
            }
        }
    }

    // Draft and Completed, never disabled.
    Rectangle {
        id: actions
        objectName: "auditFormActions"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: buttons.height + 24
        color: "white"
        Separator { width: parent.width }
        Row {
            id: buttons
            x: 16
            y: 12
            width: parent.width - 32
            spacing: 4
            ButtonContainer {
                objectName: "auditDraft"
                width: (buttons.width - 4) / 2
                height: Math.max(44, AppConstants.kIconButtonSmallSize)
                text: S.draft
                textColor: Theme.text
                backgroundColor: Theme.surfaceMuted
                borderColor: Theme.border
                borderWidth: 1
                throttleTag: "auditDraft"
                onPressed: vm.save(true)
            }
            ButtonContainer {
                objectName: "auditCompleted"
                width: (buttons.width - 4) / 2
                height: Math.max(44, AppConstants.kIconButtonSmallSize)
                text: S.completed
                throttleTag: "auditCompleted"
                onPressed: vm.save(false)
            }
        }
    }

    // The quick add with its search, from the end side; only while a warehouse is chosen.
    Drawer {
        id: drawer
        objectName: "auditDrawer"
        edge: Qt.RightEdge
        interactive: false
        width: AppHandler.isSmallDevice ? root.width * 0.88 : 360
        height: root.height
        onAboutToShow: if (!vm.hasWarehouse) drawer.close()
        Connections {
            target: vm
            function onChanged() { if (!vm.hasWarehouse && drawer.visible) drawer.close() }
        }
        Flickable {
            anchors.fill: parent
            contentHeight: drawerQuickAdd.height + 32
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            AuditQuickAddWidget {
                id: drawerQuickAdd
                objectName: "auditDrawerQuickAdd"
                x: 16
                y: 16
                width: parent.width - 32
                quickAdd: vm.drawerQuickAdd
                showSearch: true
                showListButton: false
            }
        }
    }
}
