pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.ShiftManagement
import Pos.Shell
import Pos.Widgets

// The desktop tip breakdown card: two equal columns. Left the current credit tip; right the total
// tips, a thin line, the tip share (or, without one, an empty space taking the free height), a
// second thin line and the total net tips.
ShiftPanelCard {
    id: root
    objectName: "tipBreakDownWidget"
    required property ShiftManagementViewModel vm
    title: S.tipBreakDown
    TipFigure {
        id: credit
        width: (parent.width - 16) / 2
        icon: "credit_score"
        label: S.currentCreditTip
        value: root.vm.creditTip
        valueName: "tipCreditValue"
    }
    Item {
        id: right
        x: credit.width + 16
        width: (parent.width - 16) / 2
        height: parent.height
        TipFigure {
            id: total
            width: parent.width
            icon: "payments"
            label: S.totalTips
            value: root.vm.totalTips
            valueName: "tipTotalValue"
        }
        SeparatorWidget {
            id: firstLine
            objectName: "tipFirstLine"
            anchors { left: parent.left; right: parent.right; top: total.bottom; topMargin: 8 }
            isDashed: false
            color: Theme.divider
        }
        Flickable {
            id: shares
            objectName: "tipShareList"
            anchors { left: parent.left; right: parent.right; top: firstLine.bottom; bottom: secondLine.top; topMargin: 8; bottomMargin: 8 }
            visible: root.vm.tipShares.length > 0
            contentHeight: shareColumn.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Column {
                id: shareColumn
                width: parent.width
                spacing: 2
                TipFigure { width: parent.width; icon: "people"; label: S.tipShare; value: "" }
                Repeater {
                    model: root.vm.tipShares
                    TipSharingItem {
                        id: share
                        required property shiftMgmTipShare modelData
                        width: shareColumn.width
                        name: share.modelData.name
                        percent: share.modelData.percent
                        amount: share.modelData.amount
                    }
                }
            }
        }
        SeparatorWidget {
            id: secondLine
            objectName: "tipSecondLine"
            anchors { left: parent.left; right: parent.right; bottom: net.top; bottomMargin: 8 }
            isDashed: false
            color: Theme.divider
        }
        TipFigure {
            id: net
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            icon: "account_balance_wallet"
            label: S.totalNetTips
            value: root.vm.netTips
            valueName: "tipNetValue"
        }
    }
}
