import QtQuick
import Pos.Features.Inventory
import Pos.Shell
import Pos.Widgets

// The summary bar above the audit rows and the small device's page selector after them, in a
// file without bound components (Qt 6.4's list view makes no header or footer from a bound one).
// Both read their list's auditModel (the screen's view model) and small.
QtObject {
    readonly property Component header: Component {
        Item {
            id: head
            readonly property InventoryAuditViewModel vm: head.ListView.view ? head.ListView.view.auditModel : null
            readonly property bool small: head.ListView.view ? head.ListView.view.small : false
            width: head.ListView.view ? head.ListView.view.width : 0
            // Always as tall as the bar: a header that grew after the rows came would stand
            // above the list's first row, out of sight.
            height: summary.height + 24
            Rectangle {
                id: summary
                objectName: "auditSummary"
                visible: head.vm !== null && head.vm.region === "list"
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
                            objectName: "auditSummary_" + chip.modelData.key
                            width: (chip.parent.width - 12 * (chip.parent.columns - 1)) / chip.parent.columns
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
            readonly property InventoryAuditViewModel vm: foot.ListView.view ? foot.ListView.view.auditModel : null
            readonly property bool shown: foot.vm !== null && foot.ListView.view.small && foot.vm.region === "list"
            width: foot.ListView.view ? foot.ListView.view.width : 0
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
                onPageRequested: (p) => foot.vm.setPage(p)
                onPageSizeRequested: (n) => foot.vm.setPageSize(n)
            }
        }
    }
}
