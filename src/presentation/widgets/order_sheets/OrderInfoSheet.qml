pragma ComponentBehavior: Bound
import QtQuick
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// The read-only summary of a sale as it stood when the sheet opened: customer, extra fee,
// discount, sub-total, tax, total and the note, with Confirm that closes it.
BaseBottomSheet {
    id: sheet
    objectName: "orderInfoSheet"
    property string customerName
    property string extraFeeText
    property string discountText
    property string subTotalText
    property string taxText
    property string taxLabel: S.taxAmount
    property string totalText
    property string note
    readonly property real textSize: sheet.smallDevice ? 14 : 18
    title: S.information
    allowBottomInset: false
    component Advance: Item {
        id: adv
        property string icon
        property string label
        property string value
        property color valueColor: Theme.text
        property real textSize: 18
        width: parent ? parent.width : 0
        height: 28
        MaterialIcon { id: advIcon; anchors.verticalCenter: parent.verticalCenter; name: adv.icon; size: 22; color: Theme.text }
        Text { anchors { left: advIcon.right; leftMargin: 8; verticalCenter: parent.verticalCenter }
            text: adv.label; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: adv.textSize; font.weight: Font.Medium }
        Text { objectName: "infoValue"; anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            text: adv.value; color: adv.valueColor; font.family: Theme.fontFamily; font.pixelSize: adv.textSize; font.weight: Font.Medium }
    }
    component Amount: Item {
        id: amt
        property string label
        property string value
        property real textSize: 18
        property real valueSize: amt.textSize
        width: parent ? parent.width : 0
        height: Math.max(28, amtValue.implicitHeight)
        Text { anchors.verticalCenter: parent.verticalCenter; text: amt.label; color: Theme.textSecondary; font.family: Theme.fontFamily; font.pixelSize: amt.textSize }
        Text { id: amtValue; anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            text: amt.value; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: amt.valueSize; font.weight: Font.DemiBold }
    }
    content: Component {
        Column {
            id: body
            width: sheet.width
            leftPadding: sheet.smallDevice ? 16 : 24
            rightPadding: body.leftPadding
            bottomPadding: sheet.smallDevice ? 0 : 12
            spacing: 16
            readonly property real inner: sheet.width - 2 * body.leftPadding
            Flickable {
                width: body.inner
                height: Math.min(list.implicitHeight, sheet.smallDevice ? sheet.screenHeight * 0.75 - 200 : sheet.screenHeight - 220)
                contentHeight: list.implicitHeight
                clip: true
                Column {
                    id: list
                    width: parent.width
                    spacing: 24
                    Advance { objectName: "infoCustomer"; textSize: sheet.textSize; icon: "person"; label: S.customer; value: sheet.customerName }
                    Advance { objectName: "infoExtraFee"; textSize: sheet.textSize; icon: "add_card"; label: S.extraFee; value: sheet.extraFeeText }
                    Advance { objectName: "infoDiscount"; textSize: sheet.textSize; icon: "sell"; label: S.discount; value: sheet.discountText; valueColor: Theme.success }
                    Amount { objectName: "infoSubTotal"; textSize: sheet.textSize; label: S.subTotal; value: sheet.subTotalText }
                    Amount { objectName: "infoTax"; textSize: sheet.textSize; label: sheet.taxLabel; value: sheet.taxText }
                    Amount { objectName: "infoTotal"; textSize: sheet.textSize; label: S.totalAmount; value: sheet.totalText; valueSize: sheet.smallDevice ? Theme.displaySmall : Theme.displayMedium }
                    Rectangle {
                        objectName: "infoNote"
                        width: parent.width
                        height: noteColumn.implicitHeight + 24
                        radius: 12
                        border.width: 1
                        border.color: Theme.border
                        Column {
                            id: noteColumn
                            x: 12; y: 12
                            width: parent.width - 24
                            spacing: 4
                            Row {
                                spacing: 8
                                MaterialIcon { name: "description"; size: 20; color: Theme.text }
                                Text { text: S.note; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: sheet.textSize; font.weight: Font.Medium }
                            }
                            Text { visible: sheet.note.length > 0; width: parent.width; wrapMode: Text.Wrap; text: sheet.note; color: Theme.textSecondary
                                font.family: Theme.fontFamily; font.pixelSize: sheet.smallDevice ? 14 : 16 }
                        }
                    }
                }
            }
            ButtonContainer {
                objectName: "orderInfoConfirm"
                width: body.inner
                height: 48
                text: S.confirm
                onPressed: sheet.close()
            }
        }
    }
}
