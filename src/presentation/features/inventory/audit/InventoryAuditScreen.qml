pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Inventory
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// The audit list ("/audit"): the name search with the status and warehouse filters (and, on a
// desktop, the labelled add button), then the progress mark, the error with "Re-try", "No data"
// or the summary bar over the rows of the page with the page selector (fixed under the rows on a
// desktop, after them on small devices, where the list is pulled down to reload); a floating
// button adds an audit on both.
Rectangle {
    id: root
    objectName: "inventoryAuditScreen"
    property string routeName
    readonly property bool small: AppHandler.isSmallDevice
    color: Theme.surfaceSubtle

    InventoryAuditViewModel {
        id: vm
        toasts: Toasts
    }
    Component.onCompleted: Qt.callLater(vm.start)

    TapHandler { onTapped: root.forceActiveFocus() }

    InventoryContentAppBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: S.menuInventoryAudit
    }

    Rectangle {
        id: filters
        objectName: "auditFilterBar"
        anchors { left: parent.left; right: parent.right; top: bar.bottom }
        height: filterGrid.height + 24
        color: "white"
        Grid {
            id: filterGrid
            x: 16
            y: 12
            width: parent.width - 32
            columns: root.small ? 1 : 2
            spacing: 8
            readonly property real addWidth: root.small ? 0 : 200
            // On a small device the search takes a line of its own above the two choices.
            SearchInputWidget {
                id: smallSearch
                objectName: "auditSearch"
                visible: root.small
                width: filterGrid.width
                height: 44
                hintText: S.searchCode
                text: vm.searchText
            }
            Connections {
                target: smallSearch
                function onChanged(text: string) { vm.searchText = text }
            }
            Row {
                id: filterRow
                width: filterGrid.width - (root.small ? 0 : filterGrid.addWidth + filterGrid.spacing)
                spacing: 8
                readonly property real selectWidth: root.small ? (filterRow.width - 8) / 2 : 200
                SearchInputWidget {
                    id: wideSearch
                    objectName: "auditSearch"
                    visible: !root.small
                    width: visible ? filterRow.width - 2 * filterRow.selectWidth - 2 * filterRow.spacing : 0
                    height: 44
                    hintText: S.searchCode
                    text: vm.searchText
                }
                Connections {
                    target: wideSearch
                    function onChanged(text: string) { vm.searchText = text }
                }
                SelectBottomSheetWidget {
                    id: statusFilter
                    objectName: "auditStatusFilter"
                    width: filterRow.selectWidth
                    height: 44
                    title: S.selectStatus
                    options: vm.statusOptions
                    selectedValue: vm.statusValue
                    clearable: true
                }
                Connections {
                    target: statusFilter
                    function onChanged(value: var) { vm.chooseStatus(value) }
                }
                SelectBottomSheetWidget {
                    id: warehouseFilter
                    objectName: "auditWarehouseFilter"
                    width: filterRow.selectWidth
                    height: 44
                    title: S.selectWarehouse
                    options: vm.warehouseOptions
                    selectedValue: vm.warehouseValue
                    clearable: true
                }
                Connections {
                    target: warehouseFilter
                    function onChanged(value: var) { vm.chooseWarehouse(value) }
                }
            }
            ButtonContainer {
                objectName: "auditAddButton"
                visible: !root.small
                width: filterGrid.addWidth
                height: 44
                text: S.menuInventoryAudit
                leading: Component { MaterialIcon { name: "add"; size: 20; color: "white" } }
                onPressed: vm.add()
            }
        }
    }

    Item {
        id: body
        anchors { left: parent.left; right: parent.right; top: filters.bottom; bottom: parent.bottom }

        KitSpinner {
            objectName: "auditLoading"
            visible: vm.region === "loading"
            anchors.centerIn: parent
            width: 32; height: 32
            color: Theme.primary
        }

        Column {
            objectName: "auditMessage"
            visible: vm.region === "error" || vm.region === "empty"
            anchors.centerIn: parent
            width: Math.min(parent.width - 32, 360)
            spacing: 12
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 88; height: 88; radius: 44
                color: vm.region === "error" ? Theme.dangerSurface : Theme.primarySurface
                MaterialIcon {
                    anchors.centerIn: parent
                    name: vm.region === "error" ? "error_outline" : "inventory_2"
                    size: 44
                    color: vm.region === "error" ? Theme.error : Theme.primary
                }
            }
            Text {
                objectName: "auditMessageText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: vm.region === "error" ? vm.errorText : S.noData
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.titleSmall
                font.weight: Font.DemiBold
            }
            ButtonOutline {
                objectName: "auditRetry"
                visible: vm.region === "error"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 160; height: 44
                text: S.retry
                onPressed: vm.retry()
            }
        }

        SlideGroup { id: slides; tag: "inventory_audit_list" }

        // The pull-down mark of small devices.
        Item {
            objectName: "auditRefreshMark"
            visible: vm.refreshing || doneTimer.running
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 32
            z: 1
            KitSpinner { anchors.centerIn: parent; visible: vm.refreshing; width: 16; height: 16; color: Theme.primary }
            RefreshCompleteWidget { anchors.centerIn: parent; visible: !vm.refreshing }
        }
        Timer { id: doneTimer; interval: 1000 }
        Connections {
            id: refreshWatch
            target: vm
            property bool wasRefreshing: false
            function onChanged() {
                if (refreshWatch.wasRefreshing && !vm.refreshing) doneTimer.restart()
                refreshWatch.wasRefreshing = vm.refreshing
            }
        }

        AuditListView {
            id: list
            objectName: "auditList"
            visible: vm.region === "list" || (root.small && vm.region === "empty")
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: pager.visible ? pager.top : parent.bottom; leftMargin: 16; rightMargin: 16 }
            clip: true
            model: vm.region === "list" ? vm.rows : []
            boundsBehavior: root.small ? Flickable.DragOverBounds : Flickable.StopAtBounds
            onMovementStarted: slides.closeAll()
            onDragEnded: if (root.small && list.contentY < list.originY - 72) vm.refresh()
            auditModel: vm
            small: root.small
            header: parts.header
            delegate: InvAuditItemWidget {
                id: row
                required property auditRowCard modelData
                required property int index
                objectName: "auditRow_" + row.index
                width: list.width
                card: row.modelData
                first: row.index === 0
                last: row.index === vm.rows.length - 1
                slideGroup: slides
                opacity: 0
                Component.onCompleted: fade.start()
                SequentialAnimation {
                    id: fade
                    PauseAnimation { duration: row.index * (root.small ? 30 : 20) }
                    NumberAnimation { target: row; property: "opacity"; to: 1; duration: 200 }
                }
                onTapped: vm.openRow(row.index)
                onEditRequested: vm.editRow(row.index)
                onBalanceRequested: vm.balanceRow(row.index)
                onRemoveRequested: vm.deleteRow(row.index)
            }
            // Small devices: the page selector after the rows.
            footer: parts.footer
        }
        AuditListParts { id: parts }

        PaginationWidget {
            id: pager
            objectName: "auditPager"
            visible: !root.small && vm.region === "list"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 16; rightMargin: 16 }
            currentPage: vm.page
            totalItems: vm.total
            pageSize: vm.pageSize
            pageSizeOptions: [10, 20, 50, 100]
            loading: vm.loading
        }
        Connections {
            target: pager
            function onPageRequested(page: int) { vm.setPage(page) }
            function onPageSizeRequested(size: int) { vm.setPageSize(size) }
        }
    }

    Rectangle {
        objectName: "auditAddFab"
        anchors { right: parent.right; bottom: parent.bottom; margins: 24 }
        anchors.bottomMargin: root.small ? 24 : 88
        width: 56; height: 56; radius: 28
        color: Theme.primary
        SvgIcon { anchors.centerIn: parent; width: 24; height: 24; source: "assets/icons/ic_add.svg"; color: "white" }
        MouseArea { anchors.fill: parent; onClicked: vm.add() }
    }
}
