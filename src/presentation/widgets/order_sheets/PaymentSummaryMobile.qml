pragma ComponentBehavior: Bound
import QtQuick
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// The money of an existing order on small devices: fee, discount, sub-total, tax and the rows
// that carry something (tip, unpaid, refunds, cash), the gross total and the order note.
// itemQuantity below 0: none given. refunds: [{method, amount}].
Column {
    id: summary
    property real grandTotal: 0
    property real subTotal: 0
    property int itemQuantity: -1
    property real taxAmount: 0
    property real extraFee: 0
    property real discountAmount: 0
    property real tipAmount: 0
    property real unpaidAmount: 0
    property bool showUnpaid: false
    property var refunds: []
    property real cashReceived: 0
    property real cashChange: 0
    property string note
    PaymentSummary {
        id: payment
        grandTotal: summary.grandTotal; subTotal: summary.subTotal; itemQuantity: summary.itemQuantity
        taxAmount: summary.taxAmount; extraFee: summary.extraFee; discountAmount: summary.discountAmount
        tipAmount: summary.tipAmount; unpaidAmount: summary.unpaidAmount; showUnpaid: summary.showUnpaid
        refunds: summary.refunds; cashReceived: summary.cashReceived; cashChange: summary.cashChange
    }
    Repeater {
        model: payment.rows
        Item {
            id: row
            required property paymentSummaryLine modelData
            readonly property bool dark: row.modelData.key === "extraFee" || row.modelData.key === "discount"
            objectName: "paymentRow_" + row.modelData.key
            width: summary.width
            height: 28
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                MaterialIcon { visible: row.dark; anchors.verticalCenter: parent.verticalCenter; name: row.modelData.key === "discount" ? "sell" : "add_card"; size: 18; color: Theme.text }
                Text { anchors.verticalCenter: parent.verticalCenter; text: row.modelData.label; color: row.dark ? Theme.text : Theme.textSecondary; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium }
            }
            Text { anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                text: row.modelData.value; color: row.modelData.key === "discount" ? Theme.success : Theme.text
                font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium; font.weight: Font.Medium }
        }
    }
    Item {
        width: summary.width
        height: 36
        Text { objectName: "paymentGrossLabel"; anchors.verticalCenter: parent.verticalCenter; text: payment.grossLabel; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold }
        Text { objectName: "paymentGross"; anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            text: payment.grossText; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.displaySmall; font.weight: Font.Bold }
    }
    Item { visible: summary.note.length > 0; width: 1; height: 8 }
    Rectangle {
        objectName: "paymentNote"
        visible: summary.note.length > 0
        width: summary.width
        height: noteColumn.implicitHeight + 24
        radius: 8
        border.width: 1
        border.color: Theme.divider
        Column {
            id: noteColumn
            x: 12; y: 12
            width: parent.width - 24
            spacing: 4
            Row {
                spacing: 8
                MaterialIcon { name: "description"; size: 24; color: Theme.text }
                Text { anchors.verticalCenter: parent.verticalCenter; text: S.note; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.Medium }
            }
            Text { width: parent.width; wrapMode: Text.Wrap; text: summary.note; color: Theme.summaryNote; font.family: Theme.fontFamily; font.pixelSize: 14 }
        }
    }
}
