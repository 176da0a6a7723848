pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.PosOrder
import Pos.Shell

// The status tabs (a row in the tablet app bar, a scrolling strip of chips on small devices). The
// Online tab's label turns orange-red and bold while a new online order waits.
Flickable {
    id: root
    property var tabs: []     // {key, title, selected, marked}
    property bool small: false
    signal picked(string key)
    objectName: "statusTabs"
    implicitWidth: row.implicitWidth
    implicitHeight: root.small ? 44 : 48
    contentWidth: row.implicitWidth
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    Row {
        id: row
        height: root.height
        spacing: root.small ? 8 : 4
        Repeater {
            model: root.tabs
            Rectangle {
                id: tab
                required property orderStatusTab modelData
                objectName: "statusTab_" + tab.modelData.key
                height: row.height
                width: label.implicitWidth + (root.small ? 28 : 32)
                radius: root.small ? 22 : 8
                color: tab.modelData.selected ? Theme.text : (root.small ? "white" : Theme.surfaceMuted)
                border.width: root.small && !tab.modelData.selected ? 1 : 0
                border.color: Theme.divider
                Text {
                    id: label
                    anchors.centerIn: parent
                    text: tab.modelData.title
                    color: tab.modelData.marked ? Theme.warning : (tab.modelData.selected ? "white" : Theme.text)
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.labelLarge
                    font.weight: tab.modelData.marked ? Font.Bold : Font.Medium
                }
                MouseArea { anchors.fill: parent; onClicked: root.picked(tab.modelData.key) }
            }
        }
    }
}
