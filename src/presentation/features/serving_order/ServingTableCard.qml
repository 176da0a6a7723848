import QtQuick
import Pos.Features.ServingOrder
import Pos.Shell
import Pos.Widgets

// One table of the by-tables tab: time and count with the served marker, the served figure and
// the table's name in the corner tab. The whole card opens the table's sheet.
Rectangle {
    id: card
    property ServingOrderViewModel screen
    property servingTableCardRow table
    objectName: "servingTableCard_" + card.table.tableId
    radius: 24
    color: card.table.selected ? Theme.primarySurface : "white"
    border.color: Theme.primary
    border.width: card.table.selected ? 1 : 0
    clip: true

    Item {
        id: top
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
        height: Math.max(line.implicitHeight, 24)
        ServingTimeCountLine {
            id: line
            anchors { left: parent.left; right: pin.left; rightMargin: 8 }
            time: card.table.time
            count: card.table.count
        }
        MaterialIcon {
            id: pin
            anchors.right: parent.right
            name: "check_circle"
            size: 24
            color: card.table.anyServed ? Theme.primary : Theme.text
        }
    }
    Column {
        anchors { left: parent.left; top: top.bottom; leftMargin: 16; topMargin: 8 }
        Text { text: S.served; color: Theme.textSecondary; font.pixelSize: 14 }
        Text {
            objectName: "servingTableServed_" + card.table.tableId
            text: card.table.served
            color: Theme.primary; font.pixelSize: 32; font.weight: Font.Bold
        }
    }
    Rectangle {
        anchors { right: parent.right; bottom: parent.bottom }
        width: 88; height: 44
        color: Theme.text
        radius: 24
        // Only the top-left and bottom-right corners are round: the other two are squared off.
        Rectangle { anchors.right: parent.right; anchors.top: parent.top; width: 24; height: 24; color: Theme.text }
        Rectangle { anchors.left: parent.left; anchors.bottom: parent.bottom; width: 24; height: 24; color: Theme.text }
        Text {
            anchors.centerIn: parent
            width: 80
            horizontalAlignment: Text.AlignHCenter
            text: card.table.name
            elide: Text.ElideRight
            maximumLineCount: 1
            color: "white"; font.pixelSize: 16; font.weight: Font.DemiBold
        }
    }
    MouseArea { anchors.fill: parent; onClicked: card.screen.openTable(card.table.tableId) }
}
