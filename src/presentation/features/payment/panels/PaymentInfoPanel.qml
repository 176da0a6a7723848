import QtQuick
import QtQuick.Controls.Basic
import Pos.Features.Payment
import Pos.Shell
import Pos.Widgets
// The right side of the payment screen's app bar: the edit-order button, dine-in or to-go and
// the order's total.
Row {
    id: panel
    objectName: "paymentInfoPanel"
    required property PaymentInfoViewModel vm
    signal editOrder(string orderId)
    spacing: 16
    height: 48
    Button {
        id: edit
        objectName: "editOrderButton"
        visible: panel.vm.editVisible
        enabled: panel.vm.editEnabled
        width: 48
        height: 48
        onClicked: panel.editOrder(panel.vm.orderId)
        contentItem: MaterialIcon { name: "receipt_long"; color: edit.enabled ? Theme.primary : Theme.disabledText }
        background: Rectangle { radius: 10; color: Theme.surfaceMuted; opacity: edit.enabled ? 1 : 0.5 }
    }
    MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "storefront"; color: Theme.icon }
    Text {
        objectName: "paymentPlace"
        anchors.verticalCenter: parent.verticalCenter
        text: panel.vm.place
        font.family: Theme.fontFamily
        font.pixelSize: Theme.titleMedium
        color: Theme.text
    }
    Text {
        objectName: "paymentGrandTotal"
        anchors.verticalCenter: parent.verticalCenter
        text: panel.vm.grandTotal
        font.family: Theme.fontFamily
        font.pixelSize: Theme.titleLarge
        font.bold: true
        color: Theme.primary
    }
}
