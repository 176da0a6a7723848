pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Cart
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// What the active cart comes to, drawn by the shared summary panels: on desktop the customer,
// note and information chips, the sub-total and tax, the extra-fee and discount cells (each opens
// its sheet), "Clear order" and the place-order button with the item count and the total; on
// small devices the bar with the two cells, "Clear order" and the place-order button with the
// total.
Column {
    id: root
    required property CartViewModel vm
    property bool compact: false
    signal noteTapped()
    signal extraFeeTapped()
    signal discountTapped()
    signal infoTapped()
    spacing: 8

    // Desktop: what the total is made of, which the summary panel does not show.
    Row {
        visible: !root.compact
        width: root.width
        leftPadding: 4
        rightPadding: 4
        spacing: 8
        component Amount: Item {
            id: amount
            property string label
            property string value
            height: Math.max(24, amountLabel.height)
            anchors.verticalCenter: parent.verticalCenter
            // The label takes what the amount leaves and goes onto a second line rather than
            // losing its words ("Tax amount (included)").
            Text { id: amountLabel; anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, Math.max(amount.width * 0.45, amount.width - amountValue.implicitWidth - 6))
                wrapMode: Text.WordWrap; maximumLineCount: 2
                elide: Text.ElideRight; text: amount.label; color: Theme.hint; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium }
            // The amount keeps the rest of the cell and shrinks rather than running under the label.
            Text { id: amountValue; objectName: amount.objectName + "Value"; anchors { left: amountLabel.right; leftMargin: 6; right: parent.right; verticalCenter: parent.verticalCenter }
                horizontalAlignment: Text.AlignRight; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 9
                text: amount.value; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium; font.weight: Font.Medium }
        }
        Amount { objectName: "cartSubTotal"; width: (root.width - 16) / 2; label: S.subTotal; value: root.vm.subTotalText }
        Amount { objectName: "cartTax"; width: (root.width - 16) / 2; label: root.vm.taxLabel; value: root.vm.taxText }
    }
    BottomOrderInfo {
        objectName: "cartSummary"
        visible: !root.compact
        width: root.width
        totalAmount: root.vm.totalAmount
        itemQuantity: root.vm.itemQuantity
        extraFee: root.vm.extraFeeAmount
        discountAmount: root.vm.discountAmount
        showCustomer: true
        showNote: true
        showInfo: true
        customerName: root.vm.hasCustomer ? root.vm.customerText : ""
        mainLabel: root.vm.placeLabel
        mainDisabled: !root.vm.canPlace
        secondDisabled: !root.vm.canPlace
        totalObjectName: "cartTotalValue"
        onMainTapped: root.vm.placeOrder()
        onSecondTapped: root.vm.clearOrder()
        onExtraFeeTapped: root.extraFeeTapped()
        onDiscountTapped: root.discountTapped()
        onCustomerTapped: root.vm.openCustomers()
        onCustomerRemoved: root.vm.removeCustomer()
        onNoteTapped: root.noteTapped()
        onInfoTapped: root.infoTapped()
    }
    BottomOrderInfoMobile {
        objectName: "cartBar"
        visible: root.compact
        width: root.width
        totalAmount: root.vm.totalAmount
        extraFee: root.vm.extraFeeAmount
        discountAmount: root.vm.discountAmount
        mainLabel: root.vm.placeLabel
        mainDisabled: !root.vm.canPlace
        secondDisabled: !root.vm.canPlace
        onMainTapped: root.vm.placeOrder()
        onSecondTapped: root.vm.clearOrder()
        onExtraFeeTapped: root.extraFeeTapped()
        onDiscountTapped: root.discountTapped()
    }
}
