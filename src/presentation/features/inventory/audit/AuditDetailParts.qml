import QtQuick
import Pos.Features.Inventory

// The header and footer of the audit detail's list, in a file without bound components (Qt
// 6.4's list view makes neither from a bound one). Both read the list's `detail` view model.
QtObject {
    readonly property Component header: Component {
        AuditDetailHeader {
            width: ListView.view ? ListView.view.width : 0
            vm: ListView.view ? ListView.view.detail : null
        }
    }
    readonly property Component footer: Component {
        AuditDetailTotals {
            width: ListView.view ? ListView.view.width : 0
            vm: ListView.view ? ListView.view.detail : null
        }
    }
}
