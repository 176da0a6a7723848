pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.ShiftManagement
import Pos.Shell
import Pos.Widgets

// The small-device tip breakdown card: the same figures as on the desktop, the two columns
// sharing the width as their content needs; the tip share is left out when there is none, and the
// net tips follow without a second line.
Rectangle {
    id: root
    objectName: "tipBreakDownMobileWidget"
    required property ShiftManagementViewModel vm
    implicitHeight: heading.height + body.implicitHeight + 3 * 16
    radius: 16
    color: "white"
    Text {
        id: heading
        x: 16
        y: 16
        width: root.width - 32
        text: S.tipBreakDown
        elide: Text.ElideRight
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.titleMedium
        font.weight: Font.Bold
    }
    Row {
        id: body
        x: 16
        y: heading.y + heading.height + 16
        width: root.width - 32
        spacing: 12
        TipFigure {
            id: credit
            // As narrow as its figure allows, so that the other column's tip-share names read whole.
            width: Math.min(credit.naturalWidth, (body.width - body.spacing) * 0.42)
            icon: "credit_score"
            label: S.currentCreditTip
            value: root.vm.creditTip
            valueName: "tipCreditValue"
        }
        Column {
            id: right
            width: body.width - body.spacing - credit.width
            spacing: 8
            TipFigure { width: parent.width; icon: "payments"; label: S.totalTips; value: root.vm.totalTips; valueName: "tipTotalValue" }
            SeparatorWidget { objectName: "tipFirstLine"; width: parent.width; isDashed: false; color: Theme.divider }
            Column {
                objectName: "tipShareList"
                visible: root.vm.tipShares.length > 0
                width: parent.width
                spacing: 2
                TipFigure { width: parent.width; icon: "people"; label: S.tipShare; value: "" }
                Repeater {
                    model: root.vm.tipShares
                    TipSharingItem {
                        id: share
                        required property shiftMgmTipShare modelData
                        width: right.width
                        name: share.modelData.name
                        percent: share.modelData.percent
                        amount: share.modelData.amount
                    }
                }
            }
            TipFigure { width: parent.width; icon: "account_balance_wallet"; label: S.totalNetTips; value: root.vm.netTips; valueName: "tipNetValue" }
        }
    }
}
