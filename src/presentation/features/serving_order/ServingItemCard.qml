pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.ServingOrder
import Pos.Shell
import Pos.Widgets

// One product of the by-items tab: its name, count and served marker, then one row per order
// line of it (number, table or to-go ticket, details, counter). As high as its content.
Rectangle {
    id: card
    property ServingOrderViewModel screen
    property servingItemCardRow product
    objectName: "servingItemCard_" + card.product.productId
    radius: 24
    color: "white"
    implicitHeight: body.implicitHeight + 32

    Column {
        id: body
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
        spacing: 24
        Item {
            width: parent.width
            height: Math.max(nameText.implicitHeight, 24)
            Text {
                id: nameText
                anchors { left: parent.left; right: countLine.left; rightMargin: 12 }
                text: card.product.name
                wrapMode: Text.Wrap
                color: Theme.text; font.pixelSize: 18; font.weight: Font.Bold
            }
            ServingTimeCountLine {
                id: countLine
                anchors { right: pin.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                showTime: false
                count: card.product.count
            }
            MaterialIcon {
                id: pin
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                name: "check_circle"; size: 24
                color: card.product.anyServed ? Theme.primary : Theme.text
            }
        }
        MaterialIcon {
            visible: card.product.rows.length === 0
            anchors.horizontalCenter: parent.horizontalCenter
            name: "inbox"; size: 96; color: Theme.inactiveIcon
        }
        Column {
            width: parent.width
            spacing: 16
            Repeater {
                model: card.product.rows
                Rectangle {
                    id: row
                    required property servingLineRow modelData
                    objectName: "servingItemRow_" + row.modelData.id
                    width: body.width
                    height: Math.max(sideColumn.implicitHeight, rowDetails.implicitHeight, 48) + 24
                    radius: 12
                    color: row.modelData.served ? Theme.surfaceMuted : Theme.primarySurface
                    Column {
                        id: sideColumn
                        anchors { left: parent.left; top: parent.top; margins: 12 }
                        width: 86
                        spacing: 4
                        Text { text: row.modelData.number; color: Theme.text; font.pixelSize: 15; font.weight: Font.DemiBold }
                        Repeater {
                            model: row.modelData.sideLines
                            Text {
                                id: sideLine
                                required property string modelData
                                width: 70
                                text: sideLine.modelData
                                wrapMode: Text.Wrap
                                maximumLineCount: 3
                                elide: Text.ElideRight
                                color: Theme.textSecondary; font.pixelSize: 13
                            }
                        }
                    }
                    ServingItemDetails {
                        id: rowDetails
                        anchors { left: sideColumn.right; leftMargin: 8; right: rowCounter.left; rightMargin: 8; top: parent.top; topMargin: 12 }
                        row: row.modelData
                    }
                    ServingCounter {
                        id: rowCounter
                        objectName: "servingItemCounter_" + row.modelData.id
                        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                        figures: row.modelData.counter
                        served: row.modelData.served
                        loading: row.modelData.loading
                        onServe: card.screen.serveItemRow(row.modelData.id)
                    }
                }
            }
        }
    }
}
