pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Cart
import Pos.Shell
import Pos.Widgets

// What the active cart comes to, and its two buttons: "Clear order" and the place-order button
// (item count, total and "Place order" / "Place to table"). On desktop it also holds the
// customer and note buttons.
Column {
    id: root
    required property CartViewModel vm
    property bool compact: false
    signal noteTapped()
    signal discountTapped()
    signal infoTapped()
    spacing: 12

    component Tile: Rectangle {
        id: tile
        property string label
        property string value
        property color valueColor: Theme.text
        signal tapped()
        height: 52
        radius: 10
        color: "#F4F5F5"
        Column {
            anchors { left: parent.left; leftMargin: 12; right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            Text { width: parent.width; text: tile.label; elide: Text.ElideRight; color: Theme.hint; font.family: Theme.fontFamily; font.pixelSize: Theme.labelMedium }
            Text { objectName: tile.objectName + "Value"; width: parent.width; text: tile.value; elide: Text.ElideRight; color: tile.valueColor; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold }
        }
        MouseArea { anchors.fill: parent; onClicked: tile.tapped() }
    }

    Row {
        visible: !root.compact
        width: root.width
        spacing: 8
        Rectangle {
            id: customerButton
            objectName: "cartCustomerButton"
            width: root.width - 16 - noteButton.width - infoButton.width
            height: 44
            radius: 10
            border.width: 1
            border.color: root.vm.hasCustomer ? Theme.primary : "#E9EAEC"
            color: root.vm.hasCustomer ? "#FFF4EC" : "white"
            MaterialIcon { id: personIcon; anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
name: root.vm.hasCustomer ? "person" : "person_add"; size: 20; color: root.vm.hasCustomer ? Theme.primary : Theme.text }
            Text {
                objectName: "cartCustomerButtonText"
                anchors { left: personIcon.right; leftMargin: 8; right: clearCustomer.left; rightMargin: 4; verticalCenter: parent.verticalCenter }
                text: root.vm.customerText
                elide: Text.ElideRight
                color: root.vm.hasCustomer ? Theme.primary : Theme.text
                font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.Medium
            }
            MouseArea { anchors.fill: parent; onClicked: root.vm.openCustomers() }
            Item {
                id: clearCustomer
                objectName: "cartCustomerRemove"
                visible: root.vm.hasCustomer
                width: visible ? 44 : 0; height: 44
                anchors.right: parent.right
                MaterialIcon { anchors.centerIn: parent; name: "close"; size: 18; color: "#A7ADB2" }
                MouseArea { anchors.fill: parent; onClicked: root.vm.removeCustomer() }
            }
        }
        Rectangle {
            id: noteButton
            objectName: "cartNoteButton"
            width: 44; height: 44; radius: 10
            border.width: 1
            border.color: root.vm.note.length > 0 ? Theme.primary : "#E9EAEC"
            MaterialIcon { anchors.centerIn: parent; name: "description"; size: 20; color: root.vm.note.length > 0 ? Theme.primary : Theme.text }
            MouseArea { anchors.fill: parent; onClicked: root.noteTapped() }
        }
        Rectangle {
            id: infoButton
            objectName: "cartInfoButton"
            width: 44; height: 44; radius: 10
            border.width: 1
            border.color: "#E9EAEC"
            MaterialIcon { anchors.centerIn: parent; name: "info"; size: 20; color: Theme.text }
            MouseArea { anchors.fill: parent; onClicked: root.infoTapped() }
        }
    }
    Row {
        width: root.width
        spacing: 8
        Tile { objectName: "cartExtraFee"; width: (root.width - 8) / 2; label: S.extraFee; value: root.vm.extraFeeText }
        Tile { objectName: "cartDiscount"; width: (root.width - 8) / 2; label: S.discount; value: root.vm.discountText; valueColor: "#30A46C"; onTapped: root.discountTapped() }
    }
    // Desktop: what the total is made of.
    Row {
        visible: !root.compact
        width: root.width
        spacing: 8
        component Amount: Item {
            id: amount
            property string label
            property string value
            height: 24
            Text { anchors.verticalCenter: parent.verticalCenter; text: amount.label; color: Theme.hint; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium }
            Text { objectName: amount.objectName + "Value"; anchors { right: parent.right; verticalCenter: parent.verticalCenter }
text: amount.value; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium; font.weight: Font.Medium }
        }
        Amount { objectName: "cartSubTotal"; width: (root.width - 8) / 2; label: S.subTotal; value: root.vm.subTotalText }
        Amount { objectName: "cartTax"; width: (root.width - 8) / 2; label: S.taxAmount; value: root.vm.taxText }
    }
    Row {
        width: root.width
        spacing: 8
        ButtonContainer {
            objectName: "cartClear"
            width: root.compact ? (root.width - 8) * 0.36 : (root.width - 8) * 0.3
            height: 64
            text: S.clearOrder
            fontSize: Theme.bodyLarge
            padding: 8
            textColor: Theme.text
            backgroundColor: "#F4F5F5"
            disabled: !root.vm.canPlace
            throttleTag: "cartClear"
            onPressed: root.vm.clearOrder()
        }
        Rectangle {
            id: place
            objectName: "cartPlace"
            readonly property bool usable: root.vm.canPlace
            width: root.width - 8 - (root.compact ? (root.width - 8) * 0.36 : (root.width - 8) * 0.3)
            height: 64
            radius: 12
            color: place.usable ? Theme.primary : "#E9EAEC"
            Column {
                anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter }
                width: parent.width * 0.5
                Text { objectName: "cartItemCount"; width: parent.width; elide: Text.ElideRight; text: root.compact ? S.totalAmount : root.vm.itemCountText; color: place.usable ? "white" : Theme.hint; font.family: Theme.fontFamily; font.pixelSize: Theme.labelMedium }
                Text { objectName: "cartTotalValue"; width: parent.width; elide: Text.ElideRight; text: root.vm.totalText; color: place.usable ? "white" : Theme.hint; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.Bold }
            }
            Text {
                objectName: "cartPlaceLabel"
                anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
                width: parent.width * 0.5 - 20
                horizontalAlignment: Text.AlignRight
                wrapMode: Text.Wrap
                maximumLineCount: 2
                text: root.vm.placeLabel
                color: place.usable ? "white" : Theme.hint
                font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.Bold
            }
            KitSpinner { visible: root.vm.placing; anchors.centerIn: parent }
            MouseArea { anchors.fill: parent; enabled: place.usable; onClicked: root.vm.placeOrder() }
        }
    }
}
