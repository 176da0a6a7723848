pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Payment
import Pos.Shell
import Pos.Widgets
// Small devices: the cash received and the tip as two rows; a tap opens the amount sheet.
Column {
    id: rows
    required property PaymentAmountEntryViewModel vm
    spacing: 10
    component AmountRow: Rectangle {
        id: amountRow
        property string icon
        property string label
        property string amount
        property bool invalid: false
        signal tapped()
        width: rows.width
        height: 56
        radius: 10
        color: "white"
        border.width: 1
        border.color: amountRow.invalid ? Theme.error : Theme.fieldBorder
        MaterialIcon { id: rowIcon; anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter } name: amountRow.icon; size: 22; color: Theme.icon }
        Text {
            anchors { left: rowIcon.right; leftMargin: 10; verticalCenter: parent.verticalCenter }
            text: amountRow.label
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleMedium
            color: Theme.text
        }
        Text {
            anchors { right: arrow.left; rightMargin: 6; verticalCenter: parent.verticalCenter }
            text: amountRow.amount
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleMedium
            font.weight: Font.DemiBold
            color: amountRow.invalid ? Theme.error : Theme.text
        }
        MaterialIcon { id: arrow; anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter } name: "chevron_right"; size: 22; color: Theme.hint }
        TapHandler { onTapped: amountRow.tapped() }
    }
    AmountRow {
        objectName: "receivedRow"
        icon: "account_balance_wallet"
        label: rows.vm.texts.received
        amount: rows.vm.receivedAmount
        invalid: rows.vm.receivedInvalid
        onTapped: rows.vm.openSheet(false)
    }
    AmountRow {
        objectName: "tipRow"
        visible: rows.vm.showTip
        icon: "receipt_long"
        label: rows.vm.texts.tip
        amount: rows.vm.tipAmount
        onTapped: rows.vm.openSheet(true)
    }
}
