pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Home
import Pos.Features.Payment
import Pos.Shell
import Pos.Widgets

// Beside the gift cards: the gift-card cart, its total, "Clear order" and "Place order".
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
            required property var modelData
            required property int index
            objectName: "homeGiftCardLine_" + line.index
            width: lines.width
            height: 96
            radius: 12
            color: "#F4F5F5"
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
        Column {
            visible: lines.count === 0
            anchors.centerIn: parent
            MaterialIcon { name: "shopping_cart"; size: 64; color: "#CBD2D9" }
        }
    }
    Column {
        id: foot
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16 }
        spacing: 12
        Rectangle { width: parent.width; height: 1; color: "#E9EAEC" }
        Item {
            width: parent.width; height: 32
            Text { anchors.verticalCenter: parent.verticalCenter; text: panel.sale ? panel.sale.texts.totalAmount : ""; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.Bold }
            Text { objectName: "homeGiftCardTotal"; anchors { right: parent.right; verticalCenter: parent.verticalCenter } text: panel.sale ? panel.sale.total : ""; color: Theme.primary; font.family: Theme.fontFamily; font.pixelSize: Theme.titleLarge; font.weight: Font.Bold }
        }
        Row {
            width: parent.width
            spacing: 12
            ButtonContainer {
                objectName: "homeGiftCardClear"
                width: (parent.width - 12) * 0.4
                backgroundColor: "#E9EAEC"; textColor: Theme.text
                text: panel.sale ? panel.sale.texts.clearOrder : ""
                disabled: !panel.sale || !panel.sale.canPlace
                onPressed: panel.sale.clearOrder()
            }
            ButtonContainer {
                objectName: "homeGiftCardPlace"
                width: (parent.width - 12) * 0.6
                text: panel.sale ? panel.sale.texts.placeOrder : ""
                disabled: !panel.sale || !panel.sale.canPlace
                loading: panel.sale !== null && panel.sale.placing
                onPressed: panel.sale.placeOrder()
            }
        }
    }
}
