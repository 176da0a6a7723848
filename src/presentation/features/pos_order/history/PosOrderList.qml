pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Features.PosOrder
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// The history list of both layouts: one flat list of order cards under day headings, pull down
// to refresh, pull up (or scroll to the end) for the next page; the placeholder while the first
// page loads and the empty picture when nothing is listed.
Item {
    id: root
    required property PosOrderViewModel vm
    property bool small: false
    signal changeOwner(string orderId)
    signal transactions(string orderId)
    signal cardAction(string orderId, string key)

    readonly property real pullDistance: 72
    PosOrderListParts { id: parts }
    readonly property PullRefreshController refresher: root.vm.refresher

    PosOrderShimmer {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        visible: root.vm.loading
        small: root.small
    }
    MaterialIcon {
        objectName: "posOrderEmpty"
        anchors.centerIn: parent
        visible: root.vm.showEmpty
        size: 146
        name: "receipt_long"
        color: Theme.border
    }

    // The pull-down mark above the list.
    Item {
        id: pullMark
        objectName: "pullMark"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 8
        width: parent.width
        height: 32
        visible: list.visible && (list.pulledDown > 8 || root.refresher.headerStatus === "refreshing" || markTimer.running)
        Row {
            anchors.centerIn: parent
            spacing: 8
            visible: root.refresher.headerStatus !== "completed"
            KitSpinner { width: 16; height: 16; color: Theme.primary; anchors.verticalCenter: parent.verticalCenter }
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

    ListView {
        id: list
        objectName: "posOrderList"
        anchors.fill: parent
        visible: !root.vm.loading && !root.vm.showEmpty
        model: root.vm.orders
        reuseItems: true
        cacheBuffer: 1000
        spacing: 8
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        readonly property real pulledDown: Math.max(0, list.originY - list.contentY)
        readonly property real pulledUp: Math.max(0, list.contentY + list.height - list.originY - list.contentHeight)
        onDragStarted: root.refresher.beginPull()
        onContentYChanged: if (list.dragging) root.refresher.trackPull(list.pulledDown)
        onDragEnded: {
            if (root.refresher.pulledFar(root.pullDistance)) root.vm.pullDown()
            else if (list.pulledUp > root.pullDistance && list.contentHeight > 0) root.vm.endReached(list.laidOutGeneration)
        }
        onAtYEndChanged: if (list.atYEnd && list.count > 0 && list.contentHeight > list.height && !list.dragging) root.vm.endReached(list.laidOutGeneration)
        // Pages too short to fill the list have no end to scroll to: the next one comes at once.
        function fillShort() {
            if (list.count > 0 && !list.dragging && list.contentHeight <= list.height && root.refresher.footerStatus === "canLoading")
                root.vm.endReached(list.laidOutGeneration)
        }
        onContentHeightChanged: list.fillShort()
        Connections {
            target: root.refresher
            function onChanged() { Qt.callLater(list.fillShort) }
        }

        // The generation of the rows laid out here. A reload's rows are laid out and shown from
        // the top before its end may ask for another page: until then the end seen is the
        // replaced rows' or a passing layout's.
        property int laidOutGeneration: -1
        function settleRows() {
            if (root.vm.loading || root.vm.orders.count === 0 || list.laidOutGeneration === root.vm.listGeneration) return
            list.forceLayout()
            list.positionViewAtBeginning()
            list.laidOutGeneration = root.vm.listGeneration
        }
        Component.onCompleted: list.settleRows()
        Connections {
            target: root.vm
            function onListChanged() { list.settleRows() }
        }

        section.property: "dayTitle"
        section.criteria: ViewSection.FullString
        section.delegate: parts.heading
        delegate: root.small ? smallCard : wideCard
        footer: parts.footer
    }
    // The footer the list makes from its parts shows the paging state, set on it from here.
    Binding { target: list.footerItem; property: "status"; value: root.refresher.footerStatus }
    // Only while a page loads or after one failed: the list ends at its last card otherwise.
    Binding {
        target: list.footerItem
        property: "visible"
        value: (root.refresher.footerStatus === "loading" || root.refresher.footerStatus === "failed") && list.count > 0
    }

    Component {
        id: wideCard
        PosOrderCard {
            id: card
            width: list.width
            height: implicitHeight
            Connections {
                target: card
                function onOpen(orderId: string) { root.vm.openDetail(orderId) }
                function onChangeOwner(orderId: string) { root.changeOwner(orderId) }
                function onTransactions(orderId: string) { root.transactions(orderId) }
                function onAction(orderId: string, key: string) { root.cardAction(orderId, key) }
            }
        }
    }
    Component {
        id: smallCard
        PosOrderCardSmall {
            id: card
            width: list.width
            height: implicitHeight
            Connections {
                target: card
                function onOpen(orderId: string) { root.vm.openDetail(orderId) }
                function onChangeOwner(orderId: string) { root.changeOwner(orderId) }
                function onTransactions(orderId: string) { root.transactions(orderId) }
                function onAction(orderId: string, key: string) { root.cardAction(orderId, key) }
            }
        }
    }
}
