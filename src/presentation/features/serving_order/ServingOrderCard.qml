pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Features.ServingOrder
import Pos.Shell
import Pos.Widgets

// One order of the by-orders tab: its number, service type, table or ticket, time and count;
// the note and one row per item with its counter and details (scrolling); "Served all" below.
Rectangle {
    id: card
    property ServingOrderViewModel screen
    property servingOrderCardRow order
    objectName: "servingOrderCard_" + card.order.id
    color: "white"
    radius: 24
    // Square bottom corners under the rounded top.
    Rectangle { anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom; height: 24; color: "white" }

    Column {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
        spacing: 8
        // The number and the service type on one line when both fit; on a narrow card the
        // service type takes the next line, so neither "N.º de pedido:" nor "Comer aquí" is cut.
        Item {
            id: numberLine
            readonly property bool oneLine: labelText.implicitWidth + numberText.implicitWidth + serviceText.implicitWidth + 8 <= numberLine.width
            width: parent.width
            height: numberLine.oneLine ? labelText.implicitHeight : labelText.implicitHeight + serviceText.implicitHeight + 4
            // The label gives way first: the number itself is never cut.
            Text {
                id: labelText
                objectName: "servingOrderLabel_" + card.order.id
                anchors { left: parent.left; right: numberText.left }
                text: S.orderNumberLabel
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Theme.text; font.pixelSize: 16; font.weight: Font.DemiBold
            }
            Text {
                id: numberText
                objectName: "servingOrderNumber_" + card.order.id
                x: Math.min(labelText.implicitWidth,
                            numberLine.width - numberText.implicitWidth - (numberLine.oneLine ? serviceText.implicitWidth + 8 : 0))
                width: numberText.implicitWidth
                text: card.order.number
                color: Theme.primary; font.pixelSize: 16; font.weight: Font.DemiBold
            }
            Text {
                id: serviceText
                objectName: "servingOrderService_" + card.order.id
                x: numberLine.oneLine ? numberLine.width - serviceText.width : 0
                y: numberLine.oneLine ? 0 : labelText.implicitHeight + 4
                width: Math.min(serviceText.implicitWidth, numberLine.width)
                elide: Text.ElideRight
                text: card.order.service
                color: Theme.primary; font.pixelSize: 16; font.weight: Font.DemiBold
            }
        }
        Text {
            visible: card.order.secondLine.length > 0
            width: parent.width
            text: card.order.secondLine
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: Theme.text; font.pixelSize: 14
        }
        ServingTimeCountLine { width: parent.width; time: card.order.time; count: card.order.count }
    }

    Flickable {
        id: scroller
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: servedAll.top; margins: 16 }
        clip: true
        contentHeight: rowsColumn.implicitHeight
        Column {
            id: rowsColumn
            width: scroller.width
            spacing: 12
            Row {
                visible: card.order.note.length > 0
                width: parent.width
                spacing: 4
                MaterialIcon { name: "edit_note"; size: 16; y: 2 }
                Text { width: parent.width - 20; text: card.order.note; wrapMode: Text.Wrap; color: Theme.text; font.pixelSize: 14 }
            }
            Repeater {
                model: card.order.rows
                Rectangle {
                    id: line
                    required property servingLineRow modelData
                    objectName: "servingOrderRow_" + line.modelData.id
                    width: rowsColumn.width
                    height: lineColumn.implicitHeight + 24
                    radius: 12
                    color: line.modelData.served ? Theme.surfaceMuted : Theme.primarySurface
                    Column {
                        id: lineColumn
                        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
                        Item {
                            width: parent.width
                            height: 48
                            Text {
                                anchors { left: parent.left; right: lineCounter.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                                text: line.modelData.name
                                wrapMode: Text.Wrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                color: Theme.text; font.pixelSize: 16; font.weight: Font.DemiBold
                            }
                            ServingCounter {
                                id: lineCounter
                                objectName: "servingOrderCounter_" + line.modelData.id
                                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                                figures: line.modelData.counter
                                served: line.modelData.served
                                loading: line.modelData.loading
                                onServe: card.screen.serveOrderItem(line.modelData.id)
                            }
                        }
                        Item { width: 1; height: lineDetails.hasAny ? 12 : 0 }
                        ServingItemDetails {
                            id: lineDetails
                            width: parent.width
                            wrapped: true
                            row: line.modelData
                        }
                    }
                }
            }
        }
    }

    ButtonContainer {
        id: servedAll
        objectName: "servingOrderServedAll_" + card.order.id
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16 }
        text: S.servedAll
        radius: 14
        disabled: card.order.allServed
        loading: card.order.loading
        onPressed: card.screen.serveAllOrder(card.order.id)
    }
}
