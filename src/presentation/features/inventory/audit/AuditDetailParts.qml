import QtQuick
import Pos.Features.Inventory

// The header and footer of the audit detail's list, in a file without bound components (Qt
// 6.4's list view makes neither from a bound one). Both read the list's `detail` view model.
QtObject {
    readonly property Component header: Component {
        AuditDetailHeader {
            id: head
            readonly property AuditDetailListView list: head.ListView.view as AuditDetailListView
            width: head.list ? head.list.width : 0
            vm: head.list ? head.list.detail : null
        }
    }
    readonly property Component footer: Component {
        AuditDetailTotals {
            id: totals
            readonly property AuditDetailListView list: totals.ListView.view as AuditDetailListView
            width: totals.list ? totals.list.width : 0
            vm: totals.list ? totals.list.detail : null
        }
    }
}
