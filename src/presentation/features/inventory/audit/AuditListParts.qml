import QtQuick
import Pos.Features.Inventory
import Pos.Shell
import Pos.Widgets

// The summary bar above the audit rows and the small device's page selector after them, in a
// file without bound components (Qt 6.4's list view makes no header or footer from a bound one).
// Both read their list's auditModel (the screen's view model) and small, through the list's
// own type.
QtObject {
    readonly property Component header: Component {
        Item {
            id: head
            readonly property AuditListView list: head.ListView.view as AuditListView
            readonly property InventoryAuditViewModel vm: head.list ? head.list.auditModel : null
            readonly property bool small: head.list ? head.list.small : false
            width: head.list ? head.list.width : 0
            // Always as tall as the bar: a header that grew after the rows came would stand
            // above the list's first row, out of sight.
            height: summary.height + 24
            Rectangle {
                id: summary
                objectName: "auditSummary"
                visible: head.vm ? head.vm.region === "list" : false
                y: 12
                width: head.width
                height: summaryGrid.height + 24
                radius: 12
                color: Theme.primarySurface
                Grid {
                    id: summaryGrid
                    x: 12
                    y: 12
                    width: summary.width - 24
                    columns: head.small ? 2 : 4
                    spacing: 12
                    Repeater {
                        model: head.vm ? head.vm.summary : []
                        delegate: Rectangle {
                            id: chip
                            required property inventoryFigure modelData
                            readonly property Grid grid: chip.parent as Grid
                            objectName: "auditSummary_" + chip.modelData.key
                            width: (chip.grid.width - 12 * (chip.grid.columns - 1)) / chip.grid.columns
                            height: 60
                            radius: 10
                            color: "white"
                            Rectangle {
                                id: chipIcon
                                x: 10
                                anchors.verticalCenter: parent.verticalCenter
                                width: 36
                                height: 36
                                radius: 8
                                color: Theme.toneTint(chip.modelData.tone, 0.12)
                                MaterialIcon { anchors.centerIn: parent; name: chip.modelData.icon; size: 20; color: Theme.toneInk(chip.modelData.tone) }
                            }
                            Column {
                                anchors { left: chipIcon.right; leftMargin: 8; right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
                                Text { width: parent.width; text: chip.modelData.label; elide: Text.ElideRight; maximumLineCount: 1; color: Theme.hint; font.family: Theme.fontFamily; font.pixelSize: Theme.labelMedium }
                                Text { objectName: "auditSummaryValue"; width: parent.width; text: chip.modelData.value; elide: Text.ElideRight; color: Theme.toneInk(chip.modelData.tone); font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.Bold }
                            }
                        }
                    }
                }
            }
        }
    }
    readonly property Component footer: Component {
        Item {
            id: foot
            readonly property AuditListView list: foot.ListView.view as AuditListView
            readonly property InventoryAuditViewModel vm: foot.list ? foot.list.auditModel : null
            readonly property bool shown: foot.vm ? foot.list.small && foot.vm.region === "list" : false
            width: foot.list ? foot.list.width : 0
            // Clear of the floating add button.
            height: foot.shown ? pager.height + 112 : 16
            PaginationWidget {
                id: pager
                objectName: "auditPagerSmall"
                visible: foot.shown
                y: 12
                width: foot.width
                currentPage: foot.vm ? foot.vm.page : 1
                totalItems: foot.vm ? foot.vm.total : 0
                pageSize: foot.vm ? foot.vm.pageSize : 10
                pageSizeOptions: [10, 20, 50, 100]
                loading: foot.vm ? foot.vm.loading : false
            }
            Connections {
                target: pager
                function onPageRequested(page: int) { if (foot.vm) foot.vm.setPage(page) }
                function onPageSizeRequested(size: int) { if (foot.vm) foot.vm.setPageSize(size) }
            }
        }
    }
}
