pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Inventory
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// One stock audit ("/audit/detail"): the header card (name, creation time, status, balance date,
// warehouse), the counted lines with their saved figures (a line with a stock entry opens onto
// the warehouse's current stock), the two totals, and at the bottom Cancel and Balance. The pen
// in the bar opens the edit form while the audit may be changed. The body scrolls as one column.
Item {
    id: root
    objectName: "inventoryAuditDetailScreen"
    property string routeName
    property var auditId

    InventoryAuditDetailViewModel {
        id: vm
        auditId: root.auditId !== undefined && root.auditId !== null ? root.auditId : ""
        toasts: Toasts
    }
    Component.onCompleted: Qt.callLater(vm.start)

    Rectangle { anchors.fill: parent; color: Theme.surfaceMuted }

    TabletAppBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: S.inventoryCheckSheet
        onBack: vm.back()
        trailing: vm.canModify ? editAction : null
    }
    Component {
        id: editAction
        InkwellWidget {
            objectName: "auditDetailEdit"
            width: 44
            height: 44
            onTapped: vm.modify()
            MaterialIcon { anchors.centerIn: parent; name: "edit_note"; size: 28; color: Theme.primary }
        }
    }

    AuditDetailListView {
        id: body
        objectName: "auditDetailBody"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: actions.top }
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        visible: vm.loaded
        model: vm.lines
        cacheBuffer: 400
        // The view model, for the header and footer that the parts make.
        detail: vm
        header: parts.header
        footer: parts.footer

        delegate: Item {
            id: line
            required property int index
            required property string name
            required property string subtitle
            required property string inStock
            required property string actual
            required property string difference
            required property bool expandable
            required property bool expanded
            required property string unitTitle
            required property string stockIn
            required property string lost
            required property string requested
            required property string defective
            objectName: "auditLine_" + line.index
            width: body.width
            height: lineCard.height
            Rectangle {
                id: lineCard
                x: 16
                width: line.width - 32
                height: lineColumn.height
                color: "white"
                // A tap anywhere on the line opens or closes its stock; a line without stock
                // entry ignores it.
                MouseArea {
                    objectName: "auditLineTap"
                    anchors.fill: parent
                    enabled: line.expandable
                    onClicked: vm.toggleLine(line.index)
                }
                Column {
                    id: lineColumn
                    x: 16
                    width: parent.width - 32
                    Separator { width: lineColumn.width }
                    AuditLineColumns {
                        id: columns
                        width: lineColumn.width
                        showChevron: line.expandable
                        expanded: line.expanded
                        nameText: line.name
                        subtitleText: line.subtitle
                        inStockText: line.inStock
                        actualText: line.actual
                        differenceText: line.difference
                    }
                    // The warehouse's current stock of the ingredient.
                    Item {
                        visible: line.expanded
                        width: lineColumn.width
                        height: visible ? panel.height + 12 : 0
                        Rectangle {
                            id: panel
                            objectName: "auditLinePanel"
                            x: 24
                            width: parent.width - 24
                            height: cells.height + 24
                            radius: 8
                            color: Theme.surfaceMuted
                            Grid {
                                id: cells
                                x: 12
                                y: 12
                                width: panel.width - 24
                                columns: 2
                                rowSpacing: 12
                                columnSpacing: 12
                                AuditStockCell {
                                    width: (cells.width - 12) / 2
                                    key: "inStock"; label: S.inStock; value: line.stockIn; unitTitle: line.unitTitle
                                }
                                AuditStockCell {
                                    width: (cells.width - 12) / 2
                                    key: "lost"; label: S.lost; value: line.lost; unitTitle: line.unitTitle
                                }
                                AuditStockCell {
                                    width: (cells.width - 12) / 2
                                    key: "requested"; label: S.requestedQuantity; value: line.requested; unitTitle: line.unitTitle
                                }
                                AuditStockCell {
                                    width: (cells.width - 12) / 2
                                    key: "defective"; label: S.invStockDefective; value: line.defective; unitTitle: line.unitTitle
                                }
                            }
                        }
                    }
                }
            }
        }

    }
    AuditDetailParts { id: parts }

    // Cancel and Balance, always there.
    Rectangle {
        id: actions
        objectName: "auditDetailActions"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: buttons.height + 32
        color: "white"
        Row {
            id: buttons
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 16
            ButtonContainer {
                objectName: "auditDetailCancel"
                width: (buttons.width - 16) / 2
                height: Math.max(44, AppConstants.kIconButtonSmallSize)
                text: S.cancel
                textColor: Theme.text
                backgroundColor: "white"
                borderColor: Theme.divider
                borderWidth: 1
                throttleTag: "auditDetailCancel"
                onPressed: vm.back()
            }
            ButtonContainer {
                objectName: "auditDetailBalance"
                width: (buttons.width - 16) / 2
                height: Math.max(44, AppConstants.kIconButtonSmallSize)
                text: S.balance
                textColor: vm.canBalance ? "white" : Theme.disabledText
                backgroundColor: Theme.primary
                disabled: !vm.canBalance
                throttleTag: "auditDetailBalance"
                onPressed: vm.balance()
            }
        }
    }
}
