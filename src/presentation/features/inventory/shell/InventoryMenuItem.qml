import QtQuick
import Pos.Features.Inventory
import Pos.Shell
import Pos.Widgets

// One entry of the inventory menu ({key, title, icon, route, enabled, active}): its icon, its
// title on one line and an arrow. Active: orange, a light orange face and an orange bar on the
// left edge. Without a route: at half opacity and deaf to taps.
InkwellWidget {
    id: item
    property inventoryMenuEntry entry
    readonly property bool active: item.entry.active
    objectName: "inventoryMenuItem_" + item.entry.key
    height: 48
    disabled: !item.entry.enabled
    opacity: item.entry.enabled ? 1 : 0.5
    Rectangle {
        anchors.fill: parent
        color: item.active ? Theme.primaryWash : "transparent"
    }
    Rectangle {
        objectName: "inventoryMenuActiveBar"
        visible: item.active
        width: 4
        height: parent.height
        color: Theme.primary
    }
    Row {
        anchors { left: parent.left; right: parent.right; leftMargin: 16; rightMargin: 12; verticalCenter: parent.verticalCenter }
        spacing: 12
        MaterialIcon {
            id: entryIcon
            anchors.verticalCenter: parent.verticalCenter
            name: item.entry.icon
            size: 22
            color: item.active ? Theme.primary : Theme.icon
        }
        Text {
            objectName: "inventoryMenuTitle"
            width: parent.width - entryIcon.width - arrow.width - 24
            anchors.verticalCenter: parent.verticalCenter
            text: item.entry.title
            elide: Text.ElideRight
            maximumLineCount: 1
            color: item.active ? Theme.primary : Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodyLarge
            font.weight: item.active ? Font.DemiBold : Font.Normal
        }
        MaterialIcon {
            id: arrow
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron_right"
            size: 20
            color: item.active ? Theme.primary : Theme.icon
        }
    }
}
