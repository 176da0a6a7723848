pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Features.ServingOrder
import Pos.Shell
import Pos.Widgets

// The sheet of one table, following the screen while it is open: its name, time and count, its
// orders with one row per item, and "Served all". A table that left the list shows the empty
// picture until the sheet is closed.
Item {
    id: content
    objectName: "servingTableSheet"
    property ServingOrderViewModel screen
    readonly property servingTableSheet sheet: content.screen ? content.screen.sheet : content.closed
    // What shows without a screen: no table.
    property servingTableSheet closed
    readonly property bool present: content.sheet.present
    signal closeTapped()
    implicitHeight: 600

    Column {
        objectName: "servingTableSheetEmpty"
        visible: !content.present
        anchors.centerIn: parent
        spacing: 12
        MaterialIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "receipt_long"; size: 120; color: Theme.inactiveIcon }
    }

    Item {
        visible: content.present
        anchors { fill: parent; margins: 24 }
        Item {
            id: header
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 48 + 8 + line.implicitHeight
            CloseModalButton { id: close; objectName: "servingTableSheetClose"; anchors.left: parent.left; anchors.top: parent.top; onTapped: content.closeTapped() }
            Text {
                objectName: "servingTableSheetName"
                anchors { left: close.right; leftMargin: 16; right: pin.left; rightMargin: 8; verticalCenter: close.verticalCenter }
                text: content.present ? content.sheet.name : ""
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Theme.text; font.pixelSize: 22; font.weight: Font.Bold
            }
            MaterialIcon {
                id: pin
                anchors { right: parent.right; verticalCenter: close.verticalCenter }
                name: "check_circle"; size: 24
                color: content.present && content.sheet.anyServed ? Theme.primary : Theme.text
            }
            ServingTimeCountLine {
                id: line
                anchors { left: parent.left; right: parent.right; top: close.bottom; topMargin: 8 }
                time: content.present ? content.sheet.time : ""
                count: content.present ? content.sheet.count : ""
            }
        }
        Flickable {
            id: scroller
            anchors { left: parent.left; right: parent.right; top: header.bottom; topMargin: 16; bottom: servedAll.top; bottomMargin: 16 }
            clip: true
            contentHeight: ordersColumn.implicitHeight
            Column {
                id: ordersColumn
                width: scroller.width
                spacing: 16
                Repeater {
                    model: content.present ? content.sheet.orders : []
                    Column {
                        id: block
                        required property servingSheetOrderRow modelData
                        width: ordersColumn.width
                        spacing: 12
                        Text { text: block.modelData.number; color: Theme.text; font.pixelSize: 16; font.weight: Font.DemiBold }
                        Repeater {
                            model: block.modelData.rows
                            Rectangle {
                                id: row
                                required property servingLineRow modelData
                                objectName: "servingSheetRow_" + row.modelData.id
                                width: block.width
                                height: 64
                                radius: 12
                                color: row.modelData.served ? Theme.surfaceMuted : Theme.primarySurface
                                Text {
                                    anchors { left: parent.left; leftMargin: 12; right: rowCounter.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                                    text: row.modelData.name
                                    elide: Text.ElideRight
                                    maximumLineCount: 2
                                    wrapMode: Text.Wrap
                                    color: row.modelData.served ? Theme.text : Theme.primary
                                    font.pixelSize: 16; font.weight: Font.DemiBold
                                }
                                ServingCounter {
                                    id: rowCounter
                                    objectName: "servingSheetCounter_" + row.modelData.id
                                    anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
                                    figures: row.modelData.counter
                                    served: row.modelData.served
                                    loading: row.modelData.loading
                                    onServe: content.screen.serveTableItem(row.modelData.id)
                                }
                            }
                        }
                    }
                }
            }
        }
        ButtonContainer {
            id: servedAll
            objectName: "servingTableServedAll"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            text: S.servedAll
            radius: 14
            disabled: !content.present || content.sheet.allServed
            loading: content.present && content.sheet.loading
            onPressed: content.screen.serveAllTable()
        }
    }
}
