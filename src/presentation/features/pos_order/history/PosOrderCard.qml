pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.PosOrder
import Pos.Shell
import Pos.Widgets

// An order of the history list on tablets and desktops: service dot, number and place, customer
// (to-go orders), server chip, item count and time, the status with its total, the transactions
// button; what was paid, refunded and kept after a refund; the remaining lines and the note where
// the list carries them. A tap opens the detail.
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
    required property bool showCustomerWide
    required property string itemCountText
    required property string wideTimeText
    required property string statusLabel
    required property int statusTone
    required property string totalText
    required property string refundText
    required property bool hasTransactions
    required property bool hasTip
    required property var actions
    required property var lines
    required property string note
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
        x: 16; y: 12
        width: card.width - 32
        spacing: 8
        Item {
            width: parent.width
            height: 56
            Rectangle {
                id: dot
                objectName: "typeDot"
                width: 10; height: 10; radius: 5
                y: 6
                color: card.toGo ? Theme.warning : Theme.caution
            }
            Row {
                id: facts
                anchors.left: dot.right
                anchors.leftMargin: 12
                anchors.right: trailing.left
                anchors.rightMargin: 12
                height: parent.height
                spacing: 16
                clip: true
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    Text {
                        objectName: "orderNumber"
                        text: card.numberText
                        color: Theme.primary
                        font.family: Theme.fontFamily; font.pixelSize: Theme.titleSmall; font.weight: Font.Medium
                    }
                    Text {
                        objectName: "placeText"
                        visible: card.placeText.length > 0
                        width: Math.min(implicitWidth, 200)
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        text: card.placeText
                        color: Theme.text
                        font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium
                    }
                }
                Column {
                    objectName: "customerBlock"
                    visible: card.showCustomerWide
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(200, Math.max(nameText.implicitWidth, phoneText.implicitWidth))
                    spacing: 2
                    Text { id: nameText; width: parent.width; elide: Text.ElideRight; text: card.customerName; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium }
                    Text { id: phoneText; width: parent.width; elide: Text.ElideRight; text: card.customerPhone; color: Theme.textSecondary; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium }
                }
                PosOrderServerChip {
                    anchors.verticalCenter: parent.verticalCenter
                    name: card.serverName
                    editable: card.canChangeOwner
                    onTapped: card.changeOwner(card.orderId)
                }
            }
            Row {
                id: trailing
                anchors.right: parent.right
                height: parent.height
                spacing: 12
                PosOrderCardActions {
                    id: cardActions
                    anchors.verticalCenter: parent.verticalCenter
                    actions: card.actions
                    Connections { target: cardActions; function onPicked(key: string) { card.action(card.orderId, key) } }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    Row {
                        anchors.right: parent.right
                        spacing: 4
                        MaterialIcon { name: "restaurant"; size: 16; color: Theme.textSecondary; anchors.verticalCenter: parent.verticalCenter }
                        Text { objectName: "itemCount"; text: card.itemCountText; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium; anchors.verticalCenter: parent.verticalCenter }
                        Item { width: 8; height: 1 }
                        MaterialIcon { name: "access_time"; size: 16; color: Theme.textSecondary; anchors.verticalCenter: parent.verticalCenter }
                        Text { objectName: "orderTime"; text: card.wideTimeText; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium; anchors.verticalCenter: parent.verticalCenter }
                    }
                    PosOrderStatusTag {
                        anchors.right: parent.right
                        label: card.statusLabel
                        totalText: card.totalText
                        tone: card.statusTone
                    }
                }
                PosOrderTransactionsButton {
                    visible: card.hasTransactions
                    anchors.verticalCenter: parent.verticalCenter
                    width: 56; height: 56
                    hasTip: card.hasTip
                    onTapped: card.transactions(card.orderId)
                }
            }
        }
        // An order with a refund: paid, refunded and kept, under the status and its total.
        Text {
            objectName: "refundText"
            visible: card.refundText.length > 0
            width: parent.width
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.Wrap
            text: card.refundText
            color: Theme.text
            font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium
        }
        Repeater {
            model: card.lines
            Row {
                id: line
                required property orderCardLine modelData
                width: body.width
                spacing: 8
                Text { width: parent.width - qty.width - amount.width - 16; elide: Text.ElideRight; text: line.modelData.name; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium }
                Text { id: qty; text: line.modelData.quantityText; color: Theme.textSecondary; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium }
                Text { id: amount; text: line.modelData.amountText; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium }
            }
        }
        Row {
            visible: card.note.length > 0
            spacing: 6
            MaterialIcon { name: "edit_note"; size: 18; color: Theme.text; anchors.verticalCenter: parent.verticalCenter }
            Text { width: body.width - 24; wrapMode: Text.Wrap; text: card.note; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: 16 }
        }
    }
}
