pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Cart
import Pos.Features.Home
import Pos.Features.Payment
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// Beside the gift cards: the gift-card cart, its buyer, its total, "Clear order" and "Place order".
Rectangle {
    id: panel
    objectName: "homeGiftCardPanel"
    property GiftCardSaleViewModel sale
    radius: 16
    color: "white"

    ListView {
        id: lines
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: foot.top; margins: 16 }
        spacing: 8
        clip: true
        model: panel.sale ? panel.sale.lines : []
        delegate: Rectangle {
            id: line
            required property giftCardLine modelData
            required property int index
            objectName: "homeGiftCardLine_" + line.index
            width: lines.width
            height: 96
            radius: 12
            color: Theme.surfaceMuted
            Column {
                anchors { left: parent.left; right: side.left; margins: 12; verticalCenter: parent.verticalCenter }
                spacing: 2
                Text { width: parent.width; text: line.modelData.name; elide: Text.ElideRight; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.DemiBold }
                Text { width: parent.width; text: line.modelData.worth; elide: Text.ElideRight; color: Theme.hint; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium }
                Text { width: parent.width; visible: text.length > 0; text: line.modelData.expiry; elide: Text.ElideRight; color: Theme.hint; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium }
            }
            TapHandler { onTapped: panel.sale.openLine(line.modelData.uuid) }
            Column {
                id: side
                anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                spacing: 6
                Text { anchors.right: parent.right; text: line.modelData.amount; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.Bold }
                QuantityStepper {
                    implicitWidth: 132
                    value: line.modelData.quantity
                    onMinus: panel.sale.stepLine(line.modelData.uuid, false)
                    onPlus: panel.sale.stepLine(line.modelData.uuid, true)
                }
            }
        }
        Image {
            objectName: "homeGiftCardEmpty"
            visible: lines.count === 0
            anchors.centerIn: parent
            width: 140; height: 140; sourceSize.width: 140; sourceSize.height: 140
            source: "qrc:/assets/images/empty_cart.svg"
        }
    }
    // The shared foot: the buyer (its close mark takes it off), "Clear order" and "Place order"
    // with the count of cards and the total.
    BottomOrderInfo {
        id: foot
        objectName: "homeGiftCardFoot"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16 }
        hideAdvanceInfo: true
        totalAmount: panel.sale ? panel.sale.totalAmount : 0
        itemQuantity: panel.sale ? panel.sale.itemQuantity : 0
        showCustomer: true
        customerName: panel.sale ? panel.sale.customerName : ""
        mainLabel: panel.sale ? panel.sale.texts.placeOrder : ""
        mainDisabled: !panel.sale || !panel.sale.canPlace
        secondDisabled: !panel.sale || !panel.sale.canPlace
        totalObjectName: "homeGiftCardTotal"
        onMainTapped: panel.sale.placeOrder()
        onSecondTapped: panel.sale.clearOrder()
        onCustomerTapped: panel.sale.openCustomers()
        onCustomerRemoved: panel.sale.removeCustomer()
    }
    CustomerPicker { id: customerPicker; list: panel.sale ? panel.sale.customers : null }
    Connections {
        target: panel.sale
        enabled: panel.visible
        function onOpenCustomerSheet() { customerPicker.open() }
    }
}
