pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Features.Inventory
import Pos.Shell
import Pos.Widgets

// "/inOut" on the desktop: the stock in-and-out history with its filter bar, the two quick
// actions that start a new stock request, the legend of the kinds, and the cards of one page
// with the pagination bar (a skeleton while the first page loads, an error view with Re-try, an
// empty view). Everything comes from the view model.
Item {
    id: root
    objectName: "invTransactionScreen"
    property string routeName
    readonly property alias vm: history
    readonly property color accent: Theme.primary

    InvTransactionViewModel { id: history }
    Component.onCompleted: Qt.callLater(history.start)

    Rectangle { anchors.fill: parent; color: Theme.surfaceSubtle }
    // A tap beside a field takes the keyboard away.
    MouseArea { anchors.fill: parent; onClicked: root.forceActiveFocus() }

    InventoryContentAppBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: S.transactionsTitle
    }

    Column {
        id: bands
        anchors { left: parent.left; right: parent.right; top: bar.bottom }
        spacing: 1
        Rectangle {
            width: bands.width
            height: filters.implicitHeight
            color: "white"
            TransactionFilterWidget { id: filters; objectName: "inOutFilters"; width: parent.width; vm: history }
        }
        Rectangle {
            width: bands.width
            height: 76
            color: "white"
            Row {
                id: actionRow
                x: 16; y: 12
                spacing: 12
                readonly property real cell: (bands.width - 32 - 12) / 2
                TransactionActionButton {
                    objectName: "inOutCreateImport"
                    width: actionRow.cell
                    label: S.importFromVendorsToWarehouses
                    icon: "call_received"
                    tone: Theme.positive
                    onTapped: history.createImport()
                }
                TransactionActionButton {
                    objectName: "inOutCreateReturn"
                    width: actionRow.cell
                    label: S.transferFromWarehousesToVendors
                    icon: "call_made"
                    tone: Theme.negative
                    onTapped: history.createReturn()
                }
            }
        }
        Rectangle {
            width: bands.width
            height: legend.implicitHeight + 20
            color: "white"
            TransferTypeHintWidget { id: legend; objectName: "inOutLegend"; x: 16; y: 10; width: parent.width - 32 }
        }
    }

    Item {
        id: content
        anchors { left: parent.left; right: parent.right; top: bands.bottom; bottom: parent.bottom; topMargin: 8 }
        Column {
            objectName: "inOutSkeleton"
            visible: history.content === "skeleton"
            x: 16; width: parent.width - 32; spacing: 12
            Repeater {
                model: 5
                Rectangle {
                    width: parent.width; height: 176; radius: 12; color: "white"
                    Column {
                        x: 12; y: 12; width: parent.width - 24; spacing: 14
                        Row { spacing: 10
                            Rectangle { width: 28; height: 28; radius: 6; color: Theme.rowDivider }
                            Rectangle { width: 220; height: 16; radius: 4; color: Theme.rowDivider; anchors.verticalCenter: parent.verticalCenter }
                        }
                        Rectangle { width: parent.width * 0.6; height: 14; radius: 4; color: Theme.rowDivider }
                        Rectangle { width: parent.width * 0.8; height: 24; radius: 12; color: Theme.rowDivider }
                        Row { spacing: 12
                            Repeater { model: 3; Rectangle { width: (content.width - 80) / 3; height: 36; radius: 6; color: Theme.rowDivider } }
                        }
                    }
                }
            }
        }
        Column {
            objectName: "inOutError"
            visible: history.content === "error"
            anchors.centerIn: parent; spacing: 10; width: parent.width - 32
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 72; height: 72; radius: 36; color: Theme.negativeWash
                MaterialIcon { anchors.centerIn: parent; name: "cloud_off"; size: 36; color: Theme.negative }
            }
            Text { anchors.horizontalCenter: parent.horizontalCenter; text: S.error; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: 18; font.weight: Font.DemiBold }
            Text { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; text: S.failedToLoadTransactions; color: Theme.textSecondary; font.family: Theme.fontFamily; font.pixelSize: 14 }
            Rectangle {
                objectName: "inOutRetry"
                anchors.horizontalCenter: parent.horizontalCenter
                width: retryRow.implicitWidth + 32; height: 44; radius: 8; color: root.accent
                Row {
                    id: retryRow
                    anchors.centerIn: parent; spacing: 6
                    MaterialIcon { name: "refresh"; size: 18; color: "white"; anchors.verticalCenter: parent.verticalCenter }
                    Text { text: S.retry; color: "white"; font.family: Theme.fontFamily; font.pixelSize: 14; font.weight: Font.DemiBold; anchors.verticalCenter: parent.verticalCenter }
                }
                TapHandler { onTapped: history.retry() }
            }
        }
        Column {
            objectName: "inOutEmpty"
            visible: history.content === "empty"
            anchors.centerIn: parent; spacing: 10
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 72; height: 72; radius: 36; color: Theme.primaryWash
                MaterialIcon { anchors.centerIn: parent; name: "receipt_long"; size: 36; color: root.accent }
            }
            Text { anchors.horizontalCenter: parent.horizontalCenter; text: S.noData; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: 18; font.weight: Font.DemiBold }
            Text { anchors.horizontalCenter: parent.horizontalCenter; text: S.invSearchCodePlaceholder; color: Theme.textSecondary; font.family: Theme.fontFamily; font.pixelSize: 14 }
        }
        ListView {
            id: list
            objectName: "inOutList"
            visible: history.content === "list"
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: pager.top; leftMargin: 16; rightMargin: 16; bottomMargin: 8 }
            clip: true
            spacing: 12
            model: history.cards
            delegate: TransactionItemWidget {
                id: cardItem
                required property inOutCard modelData
                objectName: "inOutCard_" + cardItem.modelData.number
                width: list.width
                card: cardItem.modelData
            }
        }
        PaginationWidget {
            id: pager
            objectName: "inOutPager"
            visible: history.content === "list"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            currentPage: history.currentPage
            totalItems: history.total
            pageSize: history.pageSize
            pageSizeOptions: [10, 20, 50, 100]
            loading: history.loading
        }
        Connections {
            target: pager
            function onPageRequested(page: int) { history.requestPage(page) }
            function onPageSizeRequested(size: int) { history.requestPageSize(size) }
        }
    }

    // A quick action: a box tinted and bordered in its tone, a round badge with the icon, the
    // label and a chevron; the whole box takes the tap.
    component TransactionActionButton: Rectangle {
        id: action
        property string label
        property string icon
        property color tone
        signal tapped()
        height: 52
        radius: 10
        color: Qt.rgba(action.tone.r, action.tone.g, action.tone.b, 0.08)
        border.color: Qt.rgba(action.tone.r, action.tone.g, action.tone.b, 0.4)
        Rectangle {
            id: badge
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 32; height: 32; radius: 16; color: action.tone
            MaterialIcon { anchors.centerIn: parent; name: action.icon; size: 18; color: "white" }
        }
        Text {
            anchors.left: badge.right; anchors.leftMargin: 10
            anchors.right: chevron.left; anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: action.label
            color: action.tone
            font.family: Theme.fontFamily; font.pixelSize: 14; font.weight: Font.Bold
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        MaterialIcon { id: chevron; anchors.right: parent.right; anchors.rightMargin: 12; anchors.verticalCenter: parent.verticalCenter; name: "chevron_right"; size: 20; color: action.tone }
        TapHandler { onTapped: action.tapped() }
    }
}
