pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.ShiftManagement
import Pos.Shell
import Pos.Widgets

// A shift's purchase payouts in a summary report: nothing without any; else a tinted panel with
// the section "Reason" (open at first) listing each payout's reason and amount, in order.
// `rows`: [{reason, amountText}] (ManagerWithdrawRules::payoutRows).
Rectangle {
    id: root
    objectName: "purchasePayoutReasonWidget"
    property var rows: []
    property bool expanded: true
    visible: root.rows.length > 0
    implicitHeight: root.visible ? column.implicitHeight + 16 : 0
    radius: 10
    color: Theme.infoSurfaceLight
    Column {
        id: column
        x: 12
        y: 8
        width: root.width - 24
        Item {
            objectName: "purchasePayoutReasonHeader"
            width: column.width
            height: 44
            Text {
                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                text: S.payoutReasonTitle
                color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.Bold
            }
            MaterialIcon {
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                name: "expand_more"
                rotation: root.expanded ? 180 : 0
                color: Theme.text
            }
            MouseArea { anchors.fill: parent; onClicked: root.expanded = !root.expanded }
        }
        Repeater {
            model: root.expanded ? root.rows : []
            Column {
                id: payout
                required property shiftMgmPayout modelData
                required property int index
                width: column.width
                Rectangle { width: payout.width; height: 1; color: Theme.border; visible: payout.index > 0 }
                Item {
                    objectName: "purchasePayoutRow"
                    width: payout.width
                    height: 40
                    Text {
                        anchors { left: parent.left; right: amount.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
                        text: payout.modelData.reason
                        elide: Text.ElideRight
                        color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium
                    }
                    Text {
                        id: amount
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        text: payout.modelData.amountText
                        color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium; font.weight: Font.DemiBold
                    }
                }
            }
        }
    }
}
