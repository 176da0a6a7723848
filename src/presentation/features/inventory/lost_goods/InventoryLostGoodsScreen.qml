pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Features.Inventory
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// The lost-goods list ("/lostGoods"): the name search and the warehouse filter, then the reports
// newest first, pulled down to reload and up for the next page. A tap on a report shows its
// transaction; sliding it offers Balance (while its warehouse stands) and Delete; the round
// button records lost goods.
Item {
    id: root
    objectName: "inventoryLostGoodsScreen"
    // The route that opened the page (every inventory page is told its name).
    property string routeName
    property string screen
    readonly property real pullDistance: 72
    readonly property alias vm: vm
    readonly property PullRefreshController refresher: vm.refresher
    readonly property real margin: AppHandler.isSmallDevice ? 16 : 24

    InventoryLostGoodsViewModel { id: vm }
    Component.onCompleted: Qt.callLater(vm.start)

    // Opens the transaction sheet of a report; answers the sheet.
    function openTransaction(reportId: string): var {
        if (reportId.length === 0) return null
        return transactionSheet.createObject(root, { reportId: reportId })
    }

    Rectangle { anchors.fill: parent; color: "white" }
    // A tap beside the fields takes the keyboard away.
    MouseArea { anchors.fill: parent; onClicked: root.forceActiveFocus() }

    InventoryContentAppBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: S.menuLostGoods
    }

    Row {
        id: filters
        objectName: "lostGoodsFilters"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; leftMargin: root.margin; rightMargin: root.margin; topMargin: 12 }
        height: 44
        spacing: 8
        readonly property real selectWidth: AppHandler.isSmallDevice ? Math.min(150, filters.width * 0.42) : 280
        SearchInputWidget {
            id: searchField
            objectName: "lostGoodsSearch"
            width: filters.width - filters.selectWidth - filters.spacing
            height: 44
            hintText: S.searchByName
        }
        Connections {
            target: searchField
            function onChanged(text: string) { vm.search(text) }
        }
        SelectBottomSheetWidget {
            id: warehouseFilter
            objectName: "lostGoodsWarehouseFilter"
            width: filters.selectWidth
            height: 44
            title: S.selectWarehouse
            options: vm.warehouseOptions
            selectedValue: vm.selectedWarehouseId.length > 0 ? vm.selectedWarehouseId : undefined
            clearable: true
        }
        Connections {
            target: warehouseFilter
            function onChanged(value: var) { vm.chooseWarehouse(value) }
        }
    }

    // The pull-down mark above the rows; a failed load stays marked until the next one.
    Item {
        id: pullMark
        objectName: "lostGoodsPullMark"
        anchors { left: parent.left; right: parent.right; top: filters.bottom; topMargin: 4 }
        height: 44
        visible: !vm.loadFailed && (list.pulledDown > 8 || root.refresher.headerStatus === "refreshing" || root.refresher.headerStatus === "failed" || markTimer.running)
        Row {
            anchors.centerIn: parent
            spacing: 8
            visible: root.refresher.headerStatus !== "completed"
            KitSpinner { width: 16; height: 16; color: Theme.primary; anchors.verticalCenter: parent.verticalCenter; visible: root.refresher.headerStatus !== "failed" }
            MaterialIcon { anchors.verticalCenter: parent.verticalCenter; visible: root.refresher.headerStatus === "failed"; name: "refresh"; size: 18; color: Theme.disabledText }
            Text {
                objectName: "lostGoodsPullText"
                anchors.verticalCenter: parent.verticalCenter
                text: root.refresher.headerStatus === "failed" ? S.loadFail : S.loadMore
                color: Theme.disabledText; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium
            }
        }
        RefreshCompleteWidget { anchors.centerIn: parent; visible: root.refresher.headerStatus === "completed" }
        // A failed mark asks again when tapped.
        InkwellWidget {
            objectName: "lostGoodsPullRetry"
            anchors.fill: parent
            enabled: root.refresher.headerStatus === "failed"
            onTapped: vm.pullDown()
        }
    }
    Timer { id: markTimer; interval: 1000 }
    Connections {
        target: root.refresher
        function onChanged() {
            if (root.refresher.headerStatus === "completed") markTimer.restart()
        }
    }

    SlideGroup { id: slides; tag: "inventory_audit_list" }

    InboundListView {
        id: list
        objectName: "lostGoodsList"
        anchors {
            left: parent.left; right: parent.right; top: pullMark.visible ? pullMark.bottom : filters.bottom; bottom: parent.bottom
            leftMargin: root.margin; rightMargin: root.margin; topMargin: pullMark.visible ? 0 : 12
        }
        clip: true
        model: vm.rows
        cacheBuffer: 2000
        // The last row scrolls clear of the add button.
        bottomMargin: 100
        boundsBehavior: Flickable.DragOverBounds
        readonly property real pulledDown: Math.max(0, list.originY - list.contentY)
        readonly property real pulledUp: Math.max(0, list.contentY + list.height - list.originY - list.contentHeight - list.bottomMargin)
        onDragStarted: { slides.closeAll(); root.refresher.beginPull() }
        onContentYChanged: if (list.dragging) root.refresher.trackPull(list.pulledDown)
        onDragEnded: {
            if (root.refresher.pulledFar(root.pullDistance)) vm.pullDown()
            else if (list.pulledUp > root.pullDistance && list.count > 0) vm.pullUp()
        }
        onAtYEndChanged: if (list.atYEnd && list.count > 0 && list.contentHeight > list.height && !list.dragging) vm.pullUp()
        delegate: LostGoodsItemWidget {
            id: row
            objectName: "lostGoodsRow_" + row.reportId
            width: list.width
            slideGroup: slides
            onTapped: root.openTransaction(row.reportId)
            onBalanceRequested: root.balance(row.reportId)
        }
        footerStatus: root.refresher.footerStatus
        footerShown: list.count > 0 && (root.refresher.footerStatus === "loading" || root.refresher.footerStatus === "failed")
        onRetryRequested: vm.pullUp()
        footer: parts.footer
    }
    InboundListParts { id: parts }

    // A first page that failed with nothing on show: what failed, and "Re-try".
    LoadFailedView {
        namePrefix: "lostGoods"
        visible: vm.loadFailed
        anchors { left: parent.left; right: parent.right; top: filters.bottom; topMargin: 48; leftMargin: 16; rightMargin: 16 }
        what: S.invLostGoodsLoadFailed
        retrying: vm.reloading
        onRetryRequested: vm.pullDown()
    }

    // Opens the balance sheet of a report whose warehouse stands; answers the sheet.
    function balance(reportId: string): var {
        if (!vm.canBalance(reportId)) return null
        return balanceSheet.createObject(root, { reportId: reportId })
    }

    // Opens the create sheet; answers the sheet.
    function create(): var { return createSheet.createObject(root) }

    RoundButton {
        objectName: "lostGoodsCreate"
        onClicked: root.create()
        anchors { right: parent.right; bottom: parent.bottom; margins: 24 }
        width: 56
        height: 56
        background: Rectangle { radius: 28; color: Theme.primary }
        contentItem: MaterialIcon { name: "add"; color: "white"; size: 28 }
    }

    Component {
        id: createSheet
        InventorySheet {
            id: creating
            Component.onCompleted: creating.show()
            onFinished: creating.destroy()
            objectName: "lostGoodsCreateHolder"
            title: S.menuLostGoods
            maxHeightFactor: 0.86
            fillsMaxHeight: true
            content: Component {
                LostGoodsCreateSheet {
                    cubit: vm.cubit
                    sheet: creating
                    implicitHeight: creating.bodyHeight
                    onSucceeded: vm.pullDown()
                }
            }
        }
    }
    Component {
        id: balanceSheet
        InventorySheet {
            id: balancing
            Component.onCompleted: balancing.show()
            onFinished: balancing.destroy()
            objectName: "lostGoodsBalanceHolder"
            required property string reportId
            title: S.menuLostGoods
            maxHeightFactor: 0.72
            content: Component {
                LostGoodsBalanceSheet {
                    cubit: vm.cubit
                    reportId: balancing.reportId
                    sheet: balancing
                    onSucceeded: vm.pullDown()
                }
            }
        }
    }
    Component {
        id: transactionSheet
        InventorySheet {
            id: held
            Component.onCompleted: held.show()
            onFinished: held.destroy()
            objectName: "lostGoodsTransactionHolder"
            required property string reportId
            title: S.transactionDetail
            maxHeightFactor: 0.7
            content: Component {
                LostGoodsTransactionWidget {
                    cubit: vm.cubit
                    reportId: held.reportId
                    sheet: held
                }
            }
        }
    }
}
