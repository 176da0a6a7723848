pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Features.Inventory
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// The stock request list ("/inbound"): the code search and the three filters in a fixed header,
// then the requests ten at a time, pulled down to reload and up for the next page; a button adds
// a request.
Item {
    id: root
    objectName: "inventoryInboundScreen"
    // The route that opened the page (every inventory page is told its name).
    property string routeName
    readonly property real pullDistance: 72
    readonly property PullRefreshController refresher: vm.refresher
    property string openRowId

    InventoryInboundViewModel {
        id: vm
        toasts: Toasts
    }
    Component.onCompleted: Qt.callLater(vm.start)

    Rectangle { anchors.fill: parent; color: "white" }

    InventoryContentAppBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: S.menuRequestInbound
    }

    Column {
        id: header
        objectName: "inboundHeader"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; margins: 16 }
        height: 136
        spacing: 8
        Rectangle {
            width: parent.width
            height: 40
            radius: 8
            color: Theme.surfaceMuted
            MaterialIcon {
                id: searchIcon
                anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
                name: "search"
                size: 20
                color: Theme.textSecondary
            }
            TextField {
                id: search
                objectName: "inboundSearch"
                anchors { left: searchIcon.right; right: parent.right; top: parent.top; bottom: parent.bottom; leftMargin: 4 }
                background: null
                placeholderText: S.searchCode
                placeholderTextColor: Theme.controlBorder
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodyMedium
                color: Theme.text
                inputMethodHints: Qt.ImhNoPredictiveText
                onTextEdited: vm.search(search.text)
            }
        }
        Row {
            width: parent.width
            spacing: 8
            SelectBottomSheetWidget {
                id: typeFilter
                objectName: "typeFilter"
                width: (parent.width - 8) / 2
                height: 40
                // Half a phone's width: the title takes two lines rather than being cut.
                textLines: AppHandler.isSmallDevice ? 2 : 1
                title: S.selectTransactionType
                options: vm.typeOptions
                selectedValue: vm.selectedType.length > 0 ? vm.selectedType : undefined
                clearable: true
            }
            Connections {
                target: typeFilter
                function onChanged(value: var) { vm.chooseType(value) }
            }
            SelectBottomSheetWidget {
                id: statusFilter
                objectName: "statusFilter"
                width: (parent.width - 8) / 2
                height: 40
                // Half a phone's width: the title takes two lines rather than being cut.
                textLines: AppHandler.isSmallDevice ? 2 : 1
                title: S.selectTransactionStatus
                options: vm.statusOptions
                selectedValue: vm.selectedStatus.length > 0 ? vm.selectedStatus : undefined
                clearable: true
            }
            Connections {
                target: statusFilter
                function onChanged(value: var) { vm.chooseStatus(value) }
            }
        }
        SelectWarehouseVendorWidget {
            id: partyFilter
            objectName: "partyFilter"
            width: parent.width
            height: 40
            vendors: vm.vendors
            warehouses: vm.warehouses
            selectedId: vm.selectedVendorOrWarehouseId.length > 0 ? vm.selectedVendorOrWarehouseId : undefined
        }
        Connections {
            target: partyFilter
            function onChanged(id: var, isVendor: var) { vm.chooseVendorOrWarehouse(id) }
        }
    }

    // The pull-down mark above the rows.
    Item {
        id: pullMark
        objectName: "inboundPullMark"
        anchors { left: parent.left; right: parent.right; top: header.bottom }
        height: 32
        visible: list.pulledDown > 8 || root.refresher.headerStatus === "refreshing" || markTimer.running
        Row {
            anchors.centerIn: parent
            spacing: 8
            visible: root.refresher.headerStatus !== "completed"
            KitSpinner { width: 16; height: 16; color: Theme.primary; anchors.verticalCenter: parent.verticalCenter; visible: root.refresher.headerStatus !== "failed" }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.refresher.headerStatus === "failed" ? S.loadFail : S.loadMore
                color: Theme.disabledText; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium
            }
        }
        RefreshCompleteWidget { anchors.centerIn: parent; visible: root.refresher.headerStatus === "completed" }
    }
    Timer { id: markTimer; interval: 1000 }
    Connections {
        target: root.refresher
        function onChanged() {
            if (root.refresher.headerStatus === "completed" || root.refresher.headerStatus === "failed") markTimer.restart()
        }
    }

    InboundListView {
        id: list
        objectName: "inboundList"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom; leftMargin: 16; rightMargin: 16; topMargin: 8 }
        clip: true
        model: vm.rows
        cacheBuffer: 3000
        // The last row scrolls clear of the add button.
        bottomMargin: 88
        boundsBehavior: Flickable.DragOverBounds
        readonly property real pulledDown: Math.max(0, list.originY - list.contentY)
        readonly property real pulledUp: Math.max(0, list.contentY + list.height - list.originY - list.contentHeight - list.bottomMargin)
        onDragStarted: { root.openRowId = ""; root.refresher.beginPull() }
        onContentYChanged: if (list.dragging) root.refresher.trackPull(list.pulledDown)
        onDragEnded: {
            if (root.refresher.pulledFar(root.pullDistance)) vm.pullDown()
            else if (list.pulledUp > root.pullDistance && list.count > 0) vm.pullUp()
        }
        onAtYEndChanged: if (list.atYEnd && list.count > 0 && list.contentHeight > list.height && !list.dragging) vm.pullUp()
        delegate: RequestInboundItemWidget {
            id: row
            objectName: "inboundRow_" + row.code
            width: list.width
            isOpen: root.openRowId === row.requestId
            onOpened: root.openRowId = row.requestId
            onClosed: root.openRowId = ""
            onView: vm.openRow(row.requestId)
            onEdit: vm.openRow(row.requestId)
            onReport: vm.downloadReport(row.requestId)
            onRemove: vm.deleteRow(row.requestId)
        }
        footerStatus: root.refresher.footerStatus
        footerShown: list.count > 0 && (root.refresher.footerStatus === "loading" || root.refresher.footerStatus === "failed")
        onRetryRequested: vm.pullUp()
        footer: parts.footer
    }
    InboundListParts { id: parts }

    RoundButton {
        objectName: "inboundCreate"
        anchors { right: parent.right; bottom: parent.bottom; margins: 24 }
        width: 56
        height: 56
        background: Rectangle { radius: 28; color: Theme.primary }
        contentItem: MaterialIcon { name: "add"; color: "white"; size: 28 }
        onClicked: vm.create()
    }
}
