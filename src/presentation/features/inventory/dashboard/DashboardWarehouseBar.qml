import QtQuick
import Pos.Shell
import Pos.Widgets
import Pos.Features.Inventory

// One warehouse column: its stock value, the bar over its grey track (a sliver at least) and
// its name in at most two lines. A tap opens the warehouses.
Item {
    id: column
    property dashboardWarehouseBar entry
    property color accent: Theme.primary
    signal tapped()

    Text {
        id: valueText
        objectName: "dashboardWarehouseValue"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 4 }
        horizontalAlignment: Text.AlignHCenter
        text: column.entry.valueText || ""
        elide: Text.ElideRight
        maximumLineCount: 1
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: 12
        font.bold: true
    }
    Rectangle {
        id: track
        objectName: "dashboardWarehouseTrack"
        anchors { top: valueText.bottom; topMargin: 6; bottom: nameText.top; bottomMargin: 6; horizontalCenter: parent.horizontalCenter }
        width: Math.min(48, column.width - 16)
        radius: 6
        color: Theme.rowDivider
        Rectangle {
            objectName: "dashboardWarehouseBar"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: parent.height * column.entry.fraction
            radius: 6
            color: column.accent
        }
        MaterialIcon { anchors { top: parent.top; topMargin: 4; horizontalCenter: parent.horizontalCenter } name: "open_in_new"; size: 12; color: Theme.unselected }
    }
    Text {
        id: nameText
        objectName: "dashboardWarehouseName"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 4 }
        height: 34
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignTop
        text: column.entry.name || ""
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        maximumLineCount: 2
        color: Theme.textSecondary
        font.family: Theme.fontFamily
        font.pixelSize: 12
    }
    TapHandler { onTapped: column.tapped() }
}
