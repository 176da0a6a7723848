import QtQuick
import Pos.Features.Inventory

// The audit list: a list view that holds what its header and footer (AuditListParts) show, the
// screen's view model and whether the device is small.
ListView {
    property InventoryAuditViewModel auditModel: null
    property bool small: false
}
