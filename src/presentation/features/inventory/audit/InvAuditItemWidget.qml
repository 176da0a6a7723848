pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Inventory
import Pos.Shell
import Pos.Widgets

// One audit of the list: the icon badge in its status colours, the name with the status badge,
// the warehouse (grey and struck through once deleted) and the creation date, the number of
// items, the difference total (amber when not zero) and the balance date. A tap opens the audit;
// swiped towards its start (on a desktop, also by the button at its end) it shows edit, balance
// and delete, each dimmed where the audit does not allow it. Consecutive rows form one framed block.
Item {
    id: root
    required property auditRowCard card
    property bool first: false
    property bool last: false
    property SlideGroup slideGroup: null
    signal tapped()
    signal editRequested()
    signal balanceRequested()
    signal removeRequested()
    implicitWidth: 800
    implicitHeight: Math.max(84, info.implicitHeight + 24)

    Rectangle {
        anchors.fill: parent
        color: "white"
        radius: root.first || root.last ? 12 : 0
        border.width: 1
        border.color: Theme.divider
        // Square corners where the block goes on.
        Rectangle {
            visible: !root.first && root.last
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 12; color: "white"
            Rectangle { width: 1; height: parent.height; color: Theme.divider }
            Rectangle { anchors.right: parent.right; width: 1; height: parent.height; color: Theme.divider }
        }
        Rectangle {
            visible: root.first && !root.last
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 12; color: "white"
            Rectangle { width: 1; height: parent.height; color: Theme.divider }
            Rectangle { anchors.right: parent.right; width: 1; height: parent.height; color: Theme.divider }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
        }
    }

    SlidableRow {
        id: slider
        objectName: "auditSlide"
        anchors.fill: parent
        anchors.margins: 1
        group: root.slideGroup
        actionFraction: 0.38 / 3
        faceColor: "white"
        faceRadius: root.first || root.last ? 11 : 0
        actionsButton: !AppHandler.isSmallDevice
        actions: InventorySlideActions.audit(root.card.canModify, root.card.canBalance, root.card.canDelete)
        onTapped: root.tapped()
        onTriggered: function (key) {
            if (key === "edit") root.editRequested()
            else if (key === "balance") root.balanceRequested()
            else root.removeRequested()
        }

        Row {
            x: 16
            height: root.height - 2
            spacing: 12
            Rectangle {
                id: badge
                objectName: "auditIconBadge"
                anchors.verticalCenter: parent.verticalCenter
                width: 38; height: 38; radius: 8
                color: Theme.toneSurface(root.card.tone)
                MaterialIcon { anchors.centerIn: parent; name: "inventory_2"; size: 22; color: Theme.toneInk(root.card.tone) }
            }
            Column {
                id: info
                anchors.verticalCenter: parent.verticalCenter
                width: slider.faceWidth + 2 - 32 - badge.width - 12 - slider.buttonRoom
                spacing: 6
                // The name beside its status while enough of it fits there (96 px, or the whole
                // name); else the status goes to the next line and the name takes this one.
                Flow {
                    id: heading
                    width: info.width
                    spacing: 8
                    readonly property real besideStatus: info.width - (status.visible ? status.width + 8 : 0)
                    Item {
                        width: Math.min(nameText.implicitWidth,
                                        heading.besideStatus >= Math.min(nameText.implicitWidth, 96) ? heading.besideStatus : info.width)
                        height: Math.max(status.visible ? status.height : 0, nameText.implicitHeight)
                        Text {
                            id: nameText
                            objectName: "auditName"
                            width: parent.width
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.card.name
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            color: Theme.text
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.bodyLarge
                            font.weight: Font.DemiBold
                        }
                    }
                    Rectangle {
                        id: status
                        objectName: "auditStatusBadge"
                        visible: root.card.statusKey.length > 0
                        width: statusText.implicitWidth + 16
                        height: 22
                        radius: 11
                        color: Theme.toneSurface(root.card.tone)
                        Text {
                            id: statusText
                            anchors.centerIn: parent
                            text: root.card.statusTitle
                            color: Theme.toneInk(root.card.tone)
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.labelSmall
                            font.weight: Font.DemiBold
                        }
                    }
                }
                Flow {
                    width: info.width
                    spacing: 12
                    AuditMetaChip {
                        objectName: "auditWarehouse"
                        visible: root.card.warehouseShown
                        icon: "warehouse"
                        text: root.card.warehouseText
                        tint: root.card.warehouseDeleted ? Theme.unselected : Theme.textSecondary
                        struck: root.card.warehouseDeleted
                    }
                    AuditMetaChip { objectName: "auditCreated"; icon: "calendar_today"; text: root.card.createdText; tint: Theme.textSecondary }
                }
                Flow {
                    width: info.width
                    spacing: 12
                    AuditMetaChip { objectName: "auditItems"; icon: "format_list_bulleted"; text: root.card.itemsText; tint: Theme.textSecondary }
                    AuditMetaChip {
                        objectName: "auditDifference"
                        icon: "compare_arrows"
                        text: root.card.differenceText
                        tint: root.card.differenceZero ? Theme.textSecondary : Theme.caution
                    }
                    AuditMetaChip {
                        objectName: "auditBalanced"
                        visible: root.card.balanceText.length > 0
                        icon: "check_circle"
                        text: root.card.balanceText
                        tint: Theme.positive
                    }
                }
            }
        }
    }
}
