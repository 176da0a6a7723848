pragma ComponentBehavior: Bound
import QtQuick
import Pos.Shell
import Pos.Widgets

// An order of the history list on small devices: number and place, server chip, customer, time
// and item count, the status with its total beside the transactions button, what was paid,
// refunded and kept after a refund. A tap opens the detail screen.
Rectangle {
    id: card
    required property string orderId
    required property string numberText
    required property bool toGo
    required property string placeText
    required property string serverName
    required property bool canChangeOwner
    required property string customerName
    required property string customerPhone
    required property bool hasCustomer
    required property string itemCountText
    required property string smallTimeText
    required property string statusLabel
    required property int statusTone
    required property string totalText
    required property string refundText
    required property bool hasTransactions
    required property bool hasTip
    required property var actions
    signal open(string orderId)
    signal changeOwner(string orderId)
    signal transactions(string orderId)
    signal action(string orderId, string key)

    objectName: "orderCard_" + card.orderId
    implicitHeight: body.implicitHeight + 24
    radius: 12
    color: "white"

    MouseArea { objectName: "orderCardArea"; anchors.fill: parent; onClicked: card.open(card.orderId) }

    Column {
        id: body
        x: 12; y: 12
        width: card.width - 24
        spacing: 8
        Item {
            width: parent.width
            height: number.implicitHeight
            Rectangle { id: dot; objectName: "typeDot"; width: 10; height: 10; radius: 5; anchors.verticalCenter: parent.verticalCenter; color: card.toGo ? Theme.warning : Theme.caution }
            Text {
                id: number
                objectName: "orderNumber"
                anchors.left: dot.right; anchors.leftMargin: 8
                text: card.numberText
                color: Theme.primary
                font.family: Theme.fontFamily; font.pixelSize: Theme.titleSmall; font.weight: Font.Medium
            }
            Text {
                objectName: "placeText"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, parent.width - number.implicitWidth - 40)
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideRight
                visible: card.placeText.length > 0
                text: card.placeText
                color: Theme.text
                font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium
            }
        }
        PosOrderServerChip {
            name: card.serverName
            editable: card.canChangeOwner
            maxWidth: body.width
            onTapped: card.changeOwner(card.orderId)
        }
        Text {
            objectName: "customerLine"
            visible: card.hasCustomer
            width: body.width
            elide: Text.ElideRight
            textFormat: Text.StyledText
            text: card.customerName + " <font color=\"" + Theme.textSecondary + "\">" + card.customerPhone + "</font>"
            color: Theme.text
            font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium
        }
        Item {
            width: body.width
            height: 20
            Row {
                spacing: 4
                anchors.verticalCenter: parent.verticalCenter
                MaterialIcon { name: "access_time"; size: 16; color: Theme.textSecondary; anchors.verticalCenter: parent.verticalCenter }
                Text { objectName: "orderTime"; text: card.smallTimeText; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium; anchors.verticalCenter: parent.verticalCenter }
            }
            Row {
                spacing: 4
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                MaterialIcon { name: "restaurant"; size: 16; color: Theme.textSecondary; anchors.verticalCenter: parent.verticalCenter }
                Text { objectName: "itemCount"; text: card.itemCountText; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium; anchors.verticalCenter: parent.verticalCenter }
            }
        }
        Row {
            width: body.width
            spacing: 8
            PosOrderStatusTag {
                width: body.width - (transactionsButton.visible ? transactionsButton.width + 8 : 0)
                height: 44
                compact: false
                label: card.statusLabel
                totalText: card.totalText
                tone: card.statusTone
            }
            PosOrderTransactionsButton {
                id: transactionsButton
                visible: card.hasTransactions
                width: 44; height: 44
                hasTip: card.hasTip
                onTapped: card.transactions(card.orderId)
            }
        }
        // An order with a refund: paid, refunded and kept.
        Text {
            objectName: "refundText"
            visible: card.refundText.length > 0
            width: body.width
            wrapMode: Text.Wrap
            text: card.refundText
            color: Theme.text
            font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium
        }
        PosOrderCardActions {
            id: cardActions
            visible: card.actions.length > 0
            width: body.width
            small: true
            actions: card.actions
            Connections { target: cardActions; function onPicked(key: string) { card.action(card.orderId, key) } }
        }
    }
}
