import QtQuick
import Pos.Features.Inventory

// The header and footer of the audit detail's list, in a file without bound components (Qt
// 6.4's list view makes neither from a bound one). Both take the parts' view model.
QtObject {
    id: parts
    property InventoryAuditDetailViewModel vm: null
    readonly property Component header: Component {
        AuditDetailHeader {
            width: ListView.view ? ListView.view.width : 0
            vm: parts.vm
        }
    }
    readonly property Component footer: Component {
        AuditDetailTotals {
            width: ListView.view ? ListView.view.width : 0
            vm: parts.vm
        }
    }
}
