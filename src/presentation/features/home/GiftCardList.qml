pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Home
import Pos.Features.Payment
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// The home's gift-card mode: the shop's gift cards for sale, a page at a time (the header's
// search and sort act on them). A tap or "+" puts one card in the gift-card cart; the sheet of
// a cart line (opened from the panel) changes its quantity.
Item {
    id: list
    objectName: "homeGiftCards"
    property HomeViewModel screen
    property GiftCardSaleViewModel sale

    GridView {
        id: cards
        objectName: "homeGiftCardGrid"
        anchors.fill: parent
        readonly property int columns: Math.max(1, Math.floor(width / 240))
        cellWidth: Math.floor(width / cards.columns)
        cellHeight: Math.floor(cellWidth * 0.72)
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: list.screen ? list.screen.giftCardTiles : []
        onAtYEndChanged: if (atYEnd && count > 0 && list.screen) list.screen.loadMoreGiftCards()
        delegate: Item {
            id: card
            required property giftCardTile modelData
            required property int index
            width: cards.cellWidth
            height: cards.cellHeight
            Rectangle {
                objectName: "homeGiftCard_" + card.index
                anchors { fill: parent; margins: 6 }
                radius: 16
                clip: true
                color: Theme.text
                NetworkImageWidget { anchors.fill: parent; address: card.modelData.image }
                Rectangle {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                    height: parent.height * 0.6
                    gradient: Gradient {
                        GradientStop { position: 0; color: "transparent" }
                        GradientStop { position: 1; color: Theme.textVeil }
                    }
                }
                // The "+" sits in the top corner so that the card's price and expiry keep the tile's
                // whole width and are read whole.
                Column {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }
                    spacing: 2
                    Text {
                        objectName: "homeGiftCardName_" + card.index
                        width: parent.width
                        text: card.modelData.name
                        elide: Text.ElideRight
                        color: "white"; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.Bold
                    }
                    Text {
                        objectName: "homeGiftCardPrice_" + card.index
                        width: parent.width
                        text: card.modelData.price + "  ·  " + card.modelData.worth
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        color: Theme.primarySurface; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold
                    }
                    Text {
                        objectName: "homeGiftCardExpiry_" + card.index
                        visible: card.modelData.expiry.length > 0
                        width: parent.width
                        text: card.modelData.expiry
                        elide: Text.ElideRight
                        color: "white"; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium
                    }
                }
                TapHandler { onTapped: list.screen.addGiftCard(card.index) }
                Rectangle {
                    id: plus
                    objectName: "homeGiftCardAdd_" + card.index
                    anchors { right: parent.right; top: parent.top; margins: 10 }
                    width: 48; height: 48; radius: 12
                    color: Theme.primary
                    // Drawn only: a tap on it is the tile's own (one tap, one card).
                    MaterialIcon { anchors.centerIn: parent; name: "add"; color: "white" }
                }
            }
        }
    }
    KitSpinner { visible: list.screen !== null && list.screen.giftCardsLoading; anchors.centerIn: parent; width: 32; height: 32 }
    Column {
        visible: list.screen !== null && !list.screen.giftCardsLoading && list.screen.giftCardTiles.length === 0
        anchors.centerIn: parent
        MaterialIcon { name: "card_giftcard"; size: 64; color: Theme.unselected }
    }

    // The sheet of a gift-card cart line.
    Connections {
        target: list.sale
        function onChanged() {
            if (list.sale.detailOpen && !sheet.visible) sheet.show()
            else if (!list.sale.detailOpen && sheet.visible) sheet.close()
        }
    }
    BaseBottomSheet {
        id: sheet
        objectName: "homeGiftCardSheet"
        readonly property real inner: sheet.width - 32
        title: list.sale && list.sale.detailOpen ? list.sale.detail.name : ""
        onClosed: if (list.sale) list.sale.closeDetail()
        content: Component {
            Column {
                spacing: 12
                padding: 16
                NetworkImageWidget { width: sheet.inner; height: 180; address: list.sale.detail.image }
                Text {
                    visible: text.length > 0
                    width: sheet.inner
                    wrapMode: Text.Wrap
                    text: list.sale.detail.description
                    color: Theme.hint; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium
                }
                GiftCardFact { width: sheet.inner; label: list.sale.texts.expiration; value: list.sale.detail.expiry }
                GiftCardFact { width: sheet.inner; label: list.sale.texts.value; value: list.sale.detail.value }
                GiftCardFact { width: sheet.inner; label: list.sale.texts.price; value: list.sale.detail.price }
                Item {
                    width: sheet.inner; height: 44
                    Text { anchors.verticalCenter: parent.verticalCenter; text: list.sale.texts.quantity; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium }
                    QuantityStepper {
                        objectName: "homeGiftCardQuantity"
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        value: list.sale.quantity
                        onMinus: list.sale.changeQuantity(list.sale.quantity - 1)
                        onPlus: list.sale.changeQuantity(list.sale.quantity + 1)
                    }
                }
                ButtonContainer {
                    objectName: "homeGiftCardConfirm"
                    width: sheet.inner
                    text: list.sale.detailButton + "  ·  " + list.sale.detailAmount
                    onPressed: list.sale.confirmDetail()
                }
            }
        }
    }

    // One fact of the card in the detail sheet: its label, and its value at the end.
    component GiftCardFact: Item {
        id: fact
        property string label
        property string value
        height: 28
        Text { text: fact.label; color: Theme.hint; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge }
        Text { anchors.right: parent.right; text: fact.value; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold }
    }
}
