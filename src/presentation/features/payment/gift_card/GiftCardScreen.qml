pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Features.Cart
import Pos.Features.Payment
import Pos.Shared
import Pos.Shell
import Pos.Widgets
// "/giftCard": the shop's gift cards with a search, a page at a time; "+" puts one in the
// gift-card cart, a tap opens the card's sheet with its quantity. Tablets and desktops show the
// cart beside the cards; small devices show the cart bar, which opens the cart.
Rectangle {
    id: screen
    objectName: "giftCardScreen"
    property string routeName: "/giftCard"
    readonly property bool small: AppHandler.isSmallDevice
    readonly property GiftCardSaleViewModel vm: model
    color: Theme.surfaceMuted

    Component.onCompleted: model.start()

    // One fact of the card in the detail sheet: its label, and its value at the end.
    component InfoRow: Item {
        id: infoRow
        property string label
        property string value
        height: 24
        Caption { text: infoRow.label; color: Theme.hint }
        Caption { anchors.right: parent.right; text: infoRow.value }
    }
    component Caption: Text {
        font.family: Theme.fontFamily
        font.pixelSize: Theme.titleMedium
        color: Theme.text
        elide: Text.ElideRight
    }
    component Stepper: Row {
        id: stepper
        property int value
        signal step(bool up)
        spacing: 8
        Rectangle {
            objectName: "stepDown"
            width: 40; height: 40; radius: 10; color: Theme.controlLine
            MaterialIcon { anchors.centerIn: parent; name: "remove"; color: Theme.text }
            TapHandler { onTapped: stepper.step(false) }
        }
        Caption { anchors.verticalCenter: parent.verticalCenter; width: 36; horizontalAlignment: Text.AlignHCenter; text: stepper.value; font.bold: true }
        Rectangle {
            objectName: "stepUp"
            width: 40; height: 40; radius: 10; color: Theme.primary
            MaterialIcon { anchors.centerIn: parent; name: "add"; color: "white" }
            TapHandler { onTapped: stepper.step(true) }
        }
    }
    // The cart's lines, totals and the two buttons.
    component CartBody: Column {
        id: cart
        spacing: 10
        Repeater {
            model: screen.vm.lines
            Rectangle {
                id: lineItem
                required property giftCardLine modelData
                required property int index
                objectName: "giftCardLine_" + lineItem.index
                width: cart.width
                height: 92
                radius: 12
                color: "white"
                border.color: Theme.controlLine
                Column {
                    anchors { left: parent.left; leftMargin: 12; right: lineSide.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                    spacing: 2
                    Caption { width: parent.width; text: lineItem.modelData.name; font.weight: Font.DemiBold }
                    Caption { width: parent.width; text: lineItem.modelData.worth; font.pixelSize: Theme.bodyMedium; color: Theme.hint }
                    Caption { width: parent.width; visible: text.length > 0; text: lineItem.modelData.expiry; font.pixelSize: Theme.bodyMedium; color: Theme.hint }
                }
                Column {
                    id: lineSide
                    anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                    spacing: 6
                    Caption { anchors.right: parent.right; text: lineItem.modelData.amount; font.bold: true }
                    Stepper {
                        id: lineStep
                        value: lineItem.modelData.quantity
                        Connections { target: lineStep; function onStep(up: bool) { screen.vm.stepLine(lineItem.modelData.uuid, up) } }
                    }
                }
                TapHandler { onTapped: screen.vm.openLine(lineItem.modelData.uuid) }
            }
        }
        Image {
            objectName: "giftCardEmpty"
            visible: screen.vm.lines.length === 0
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120; height: 120; sourceSize.width: 120; sourceSize.height: 120
            source: "qrc:/assets/images/empty_cart.svg"
        }
        // Small devices: the two totals, the buyer floating at the right, then the bar. Tablets
        // and desktops: the shared foot with the buyer and the count of cards on "Place order".
        Rectangle { visible: screen.small; width: cart.width; height: 1; color: Theme.controlLine }
        Item {
            visible: screen.small
            width: cart.width; height: 28
            Caption { text: screen.vm.texts.subTotal }
            Caption { anchors.right: parent.right; text: screen.vm.total }
        }
        Item {
            visible: screen.small
            width: cart.width; height: 32
            Caption { text: screen.vm.texts.totalAmount; font.bold: true }
            Caption { objectName: "giftCardTotal"; anchors.right: parent.right; text: screen.vm.total; font.bold: true; font.pixelSize: Theme.titleLarge }
        }
        OrderChips {
            objectName: "giftCardChips"
            visible: screen.small
            anchors.right: parent.right
            shadow: true
            showCustomer: true
            customerName: screen.vm.customerName
            onCustomerTapped: screen.vm.openCustomers()
            onCustomerRemoved: screen.vm.removeCustomer()
        }
        BottomOrderInfoMobile {
            visible: screen.small
            width: cart.width
            hideAdvanceInfo: true
            totalAmount: screen.vm.totalAmount
            mainLabel: screen.vm.texts.placeOrder
            mainDisabled: !screen.vm.canPlace
            secondDisabled: !screen.vm.canPlace
            onMainTapped: screen.vm.placeOrder()
            onSecondTapped: screen.vm.clearOrder()
        }
        BottomOrderInfo {
            visible: !screen.small
            width: cart.width
            hideAdvanceInfo: true
            totalAmount: screen.vm.totalAmount
            itemQuantity: screen.vm.itemQuantity
            showCustomer: true
            customerName: screen.vm.customerName
            mainLabel: screen.vm.texts.placeOrder
            mainDisabled: !screen.vm.canPlace
            secondDisabled: !screen.vm.canPlace
            totalObjectName: "giftCardTotal"
            onMainTapped: screen.vm.placeOrder()
            onSecondTapped: screen.vm.clearOrder()
            onCustomerTapped: screen.vm.openCustomers()
            onCustomerRemoved: screen.vm.removeCustomer()
        }
    }
    CustomerPicker { id: customerPicker; list: screen.vm.customers }

    ComponentSlot {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: item ? item.implicitHeight : 0
        fillWidth: true
        fillHeight: true
        sourceComponent: screen.small ? smallBar : tabletBar
    }
    Component { id: smallBar; MainAppBar { title: screen.vm.texts.title; onBack: screen.vm.back() } }
    Component { id: tabletBar; TabletAppBar { title: screen.vm.texts.title; onBack: screen.vm.back() } }

    Item {
        id: body
        anchors { left: parent.left; right: cartPanel.visible ? cartPanel.left : parent.right; top: bar.bottom; bottom: parent.bottom; margins: 16 }
        GiftCardSearchHeader {
            id: searchField
            width: parent.width
            search: screen.vm.searchModel
        }
        GridView {
            id: grid
            objectName: "giftCardGrid"
            anchors { left: parent.left; right: parent.right; top: searchField.bottom; topMargin: 12; bottom: parent.bottom }
            readonly property int columns: screen.small ? 1 : Math.max(2, Math.floor(width / 260))
            cellWidth: width / grid.columns
            cellHeight: screen.small ? 198 : cellWidth / 1.1
            clip: true
            model: screen.vm.cards
            onAtYEndChanged: if (atYEnd && count > 0) screen.vm.loadMore()
            delegate: Item {
                id: cell
                required property giftCardTile modelData
                required property int index
                width: grid.cellWidth
                height: grid.cellHeight
                Rectangle {
                    objectName: "giftCard_" + cell.index
                    anchors { fill: parent; margins: 4 }
                    radius: 14
                    clip: true
                    color: Theme.textSoft
                    NetworkImageWidget { anchors.fill: parent; address: cell.modelData.image }
                    Rectangle {
                        anchors.fill: parent
                        gradient: Gradient {
                            GradientStop { position: 0.2; color: "transparent" }
                            GradientStop { position: 1.0; color: Theme.scrimDeep }
                        }
                    }
                    Rectangle {
                        visible: cell.modelData.badge.length > 0
                        anchors { right: parent.right; top: parent.top; margins: 12 }
                        width: badgeText.implicitWidth + 16; height: 26; radius: 13
                        color: "white"
                        Text { id: badgeText; anchors.centerIn: parent; text: cell.modelData.badge; font.family: Theme.fontFamily; font.pixelSize: Theme.labelMedium; color: Theme.text }
                    }
                    Column {
                        anchors { left: parent.left; right: addButton.left; bottom: parent.bottom; margins: 12 }
                        spacing: 2
                        Caption { width: parent.width; text: cell.modelData.name; color: "white"; font.bold: true }
                        Row {
                            spacing: 8
                            Caption { text: cell.modelData.price; color: Theme.successBright; font.bold: true }
                            Caption { visible: cell.modelData.discounted; text: cell.modelData.balance; color: Theme.border; font.strikeout: true }
                        }
                        Caption { visible: cell.modelData.discounted; width: parent.width; text: cell.modelData.save; color: Theme.successBright; font.pixelSize: Theme.bodyMedium }
                        Caption {
                            visible: cell.modelData.expiry.length > 0
                            width: parent.width
                            text: S.expirationDate + cell.modelData.expiry
                            color: "white"
                            font.pixelSize: Theme.bodyMedium
                        }
                    }
                    // The tile's one tap handler: on "+" it only adds the card, anywhere else it
                    // opens the card's sheet (the "+" has no handler of its own, so one tap is
                    // one action).
                    TapHandler {
                        onTapped: (point) => {
                            const p = addButton.mapFromItem(addButton.parent, point.position)
                            if (addButton.contains(p)) screen.vm.addCard(cell.index)
                            else screen.vm.openCard(cell.index)
                        }
                    }
                    Rectangle {
                        id: addButton
                        objectName: "giftCardAdd_" + cell.index
                        anchors { right: parent.right; bottom: parent.bottom; margins: 12 }
                        width: 44; height: 44; radius: 12
                        color: Theme.primary
                        MaterialIcon { anchors.centerIn: parent; name: "add"; color: "white" }
                    }
                }
            }
        }
        KitSpinner { visible: screen.vm.loading; anchors.centerIn: grid; width: 32; height: 32 }
    }

    // ---- tablets and desktops: the cart beside the cards
    Rectangle {
        id: cartPanel
        visible: !screen.small
        anchors { right: parent.right; top: bar.bottom; bottom: parent.bottom }
        width: AppConstants.withRightSide
        color: "white"
        Flickable {
            anchors { fill: parent; margins: 16 }
            contentHeight: desktopCart.implicitHeight
            clip: true
            CartBody { id: desktopCart; width: parent.width }
        }
    }

    // ---- small devices: the cart bar and the cart sheet
    Rectangle {
        id: cartBar
        objectName: "giftCardCartBar"
        visible: screen.small && screen.vm.cartBarShown
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16 }
        height: 64
        radius: 16
        color: Theme.primary
        Rectangle {
            id: bag
            anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
            width: 44; height: 44; radius: 10; color: "white"
            MaterialIcon { anchors.centerIn: parent; name: "shopping_cart"; color: Theme.primary }
        }
        Column {
            anchors { left: bag.right; leftMargin: 12; verticalCenter: parent.verticalCenter }
            Text { text: screen.vm.texts.ordered; font.family: Theme.fontFamily; font.pixelSize: Theme.labelMedium; color: "white" }
            Text { text: screen.vm.count; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.bold: true; color: "white" }
        }
        Text { anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter } text: screen.vm.total; font.family: Theme.fontFamily; font.pixelSize: Theme.titleLarge; font.bold: true; color: "white" }
        TapHandler { onTapped: cartSheet.show() }
    }
    BaseBottomSheet {
        id: cartSheet
        objectName: "giftCardCartSheet"
        title: screen.vm.texts.title
        height: Math.min(cartSheet.screenHeight * 0.85, implicitHeight)
        content: Component {
            Item {
                implicitHeight: mobileCart.implicitHeight + 16
                CartBody { id: mobileCart; x: 16; width: parent.width - 32 }
            }
        }
    }

    // ---- the sheet of one card or one cart line
    Connections {
        target: screen.vm
        function onChanged() {
            if (screen.vm.detailOpen && !detailSheet.visible) detailSheet.show()
            else if (!screen.vm.detailOpen && detailSheet.visible) detailSheet.close()
            if (!screen.vm.cartBarShown && cartSheet.visible) cartSheet.close()
        }
        function onOpenCustomerSheet() { customerPicker.open() }
    }
    BaseBottomSheet {
        id: detailSheet
        objectName: "giftCardDetailSheet"
        title: screen.vm.detail.name
        height: screen.small ? Math.min(detailSheet.screenHeight * 0.85, implicitHeight) : detailSheet.screenHeight
        onClosed: screen.vm.closeDetail()
        content: Component {
            Item {
                implicitHeight: detailColumn.implicitHeight + 16
                Column {
                    id: detailColumn
                    x: 16
                    width: parent.width - 32
                    spacing: 12
                    NetworkImageWidget { width: parent.width; height: 190; address: screen.vm.detail.image }
                    Item {
                        width: parent.width; height: 28
                        Caption { width: parent.width - detailPrice.width - 8; text: screen.vm.detail.name; font.bold: true }
                        Caption { id: detailPrice; anchors.right: parent.right; text: screen.vm.detail.price; color: Theme.warning; font.bold: true }
                    }
                    Text {
                        visible: text.length > 0
                        width: parent.width
                        wrapMode: Text.WordWrap
                        text: screen.vm.detail.description
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.bodyMedium
                        color: Theme.hint
                    }
                    Rectangle {
                        width: parent.width; height: 108; radius: 10; color: Theme.surfaceMuted
                        Column {
                            anchors { fill: parent; margins: 12 }
                            spacing: 6
                            InfoRow { width: parent.width; label: screen.vm.texts.expiration; value: screen.vm.detail.expiry }
                            InfoRow { width: parent.width; label: screen.vm.texts.value; value: screen.vm.detail.value }
                            InfoRow { width: parent.width; label: screen.vm.texts.price; value: screen.vm.detail.price }
                        }
                    }
                    Item {
                        width: parent.width; height: 48
                        Caption { anchors.verticalCenter: parent.verticalCenter; text: screen.vm.texts.quantity }
                        Stepper {
                            id: quantityStep
                            objectName: "giftCardQuantity"
                            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                            value: screen.vm.quantity
                            Connections { target: quantityStep; function onStep(up: bool) { screen.vm.changeQuantity(screen.vm.quantity + (up ? 1 : -1)) } }
                        }
                    }
                    ButtonContainer {
                        objectName: "giftCardDetailConfirm"
                        throttleTag: "giftCardDetailConfirm"
                        width: parent.width
                        implicitHeight: AppConstants.kIconButtonSize
                        text: screen.vm.texts.ordered + " " + screen.vm.detailAmount + "  ·  " + screen.vm.detailButton
                        onPressed: screen.vm.confirmDetail()
                    }
                }
            }
        }
    }

    // Last, so that it goes last: every view above reads it until the view itself is gone.
    GiftCardSaleViewModel {
        id: model
        smallDevice: screen.small
        toasts: Toasts
    }
}
