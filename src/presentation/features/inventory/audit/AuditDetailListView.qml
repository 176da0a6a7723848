import QtQuick
import Pos.Features.Inventory

// The audit detail's list: a list view that holds the view model its header and footer
// (AuditDetailParts) show.
ListView {
    property InventoryAuditDetailViewModel detail: null
}
