pragma ComponentBehavior: Bound
import QtQuick
import Pos.Shell
import Pos.Widgets
import Pos.Features.Inventory

// The stock alerts: one row per alert with its dot, name, quantity left and status chip, red
// when out of stock and amber otherwise.
Rectangle {
    id: box
    property var alerts: []
    height: content.height + 24
    radius: 12
    color: "white"
    Column {
        id: content
        x: 12; y: 12
        width: parent.width - 24
        spacing: 8
        Text {
            text: S.invDashboardStockAlerts
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 14
            font.bold: true
        }
        Text {
            objectName: "dashboardNoAlerts"
            visible: box.alerts.length === 0
            text: S.invDashboardNoActiveAlerts
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: 13
        }
        Repeater {
            model: box.alerts
            delegate: Item {
                id: row
                required property dashboardAlert modelData
                required property int index
                objectName: "dashboardAlert_" + row.index
                width: content.width; height: 48
                Rectangle {
                    id: dot
                    anchors.verticalCenter: parent.verticalCenter
                    width: 8; height: 8; radius: 4
                    color: Theme.toneInk(row.modelData.tone)
                }
                Column {
                    anchors { left: dot.right; leftMargin: 10; right: chip.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                    Text {
                        width: parent.width
                        text: row.modelData.name
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                    }
                    Text {
                        objectName: "dashboardAlertQuantity"
                        width: parent.width
                        text: row.modelData.quantity
                        elide: Text.ElideRight
                        color: Theme.textSecondary
                        font.family: Theme.fontFamily
                        font.pixelSize: 12
                    }
                }
                Rectangle {
                    id: chip
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    width: chipText.implicitWidth + 16; height: 22; radius: 11
                    color: Theme.toneTint(row.modelData.tone, 0.12)
                    Text {
                        id: chipText
                        objectName: "dashboardAlertStatus"
                        anchors.centerIn: parent
                        text: row.modelData.statusText
                        color: Theme.toneInk(row.modelData.tone)
                        font.family: Theme.fontFamily
                        font.pixelSize: 11
                        font.bold: true
                    }
                }
                Rectangle { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: 1; color: Theme.rowDivider }
            }
        }
    }
}
