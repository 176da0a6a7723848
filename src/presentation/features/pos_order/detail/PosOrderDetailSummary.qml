pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.PosOrder
import Pos.Shell
import Pos.Widgets

// The money of an order: extra fee, discount, sub-total, tax, tip, unpaid, refunds per method,
// cash received and change, then the gross total and the note.
Flickable {
    id: root
    required property PosOrderDetailViewModel vm
    property bool small: false
    objectName: "detailSummary"
    implicitHeight: column.implicitHeight
    contentHeight: column.implicitHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    Column {
        id: column
        width: root.width
        spacing: root.small ? 8 : 24
        Repeater {
            model: root.vm.summaryRows
            Item {
                id: summaryRow
                required property orderSummaryRow modelData
                objectName: "summary_" + summaryRow.modelData.key
                width: column.width
                height: 22
                Text {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - amount.implicitWidth - 12
                    elide: Text.ElideRight
                    text: summaryRow.modelData.label
                    color: summaryRow.modelData.key === "extraFee" || summaryRow.modelData.key === "discount" ? Theme.text : Theme.textSecondary
                    font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge
                }
                Text {
                    id: amount
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: summaryRow.modelData.amountText
                    color: summaryRow.modelData.green ? Theme.success : Theme.text
                    font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge
                }
            }
        }
        Item {
            objectName: "grossTotal"
            width: column.width
            height: 36
            Text { anchors.left: parent.left; anchors.verticalCenter: parent.verticalCenter; text: root.vm.grossLabel; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleSmall; font.weight: Font.DemiBold }
            Text { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; text: root.vm.grossText; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.headlineSmall; font.weight: Font.Bold }
        }
        Row {
            visible: root.vm.note.length > 0
            spacing: 6
            MaterialIcon { name: "edit_note"; size: 18; color: Theme.text; anchors.verticalCenter: parent.verticalCenter }
            Text { width: column.width - 24; wrapMode: Text.Wrap; text: root.vm.note; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium }
        }
    }
}
