pragma ComponentBehavior: Bound
import QtQuick
import Pos.Widgets
import Pos.Shell

// The small-device tab row: the owner may set the selected key; disabled tabs do not react.
Rectangle {
    id: root
    // kitTab rows (KitTab), or {key, title, disabled} objects read as such.
    property var items: []
    readonly property var tabRows: KitRows.tabs(root.items)
    property real rowHeight: 40
    property color selectedColor: Theme.text
    property color unselectedColor: Theme.surfaceMuted
    property var selectedKey: undefined
    property real itemWidth: -1
    property string currentKey: root.selectedKey !== undefined ? root.selectedKey : KitRows.firstTabKey(root.items)
    onSelectedKeyChanged: if (root.selectedKey !== undefined) root.currentKey = root.selectedKey
    signal tabChanged(string key)
    color: "white"
    radius: 8
    implicitHeight: rowHeight
    implicitWidth: row.implicitWidth
    Row {
        id: row
        spacing: 8
        Repeater {
            model: root.tabRows
            Rectangle {
                id: tab
                required property kitTab modelData
                objectName: "mtab_" + tab.modelData.key
                readonly property bool selected: tab.modelData.key === root.currentKey
                height: root.rowHeight
                width: root.itemWidth > 0 ? root.itemWidth : title.implicitWidth + 32
                radius: 8
                color: tab.selected ? root.selectedColor : (tab.modelData.disabled ? Theme.divider : root.unselectedColor)
                Text { id: title; anchors.centerIn: parent; text: tab.modelData.title; color: tab.selected ? "white" : Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.labelLarge; font.weight: Font.DemiBold }
                MouseArea { anchors.centerIn: parent; width: parent.width; height: Math.max(parent.height, 44); enabled: !tab.modelData.disabled; onClicked: { root.tabChanged(tab.modelData.key); root.currentKey = tab.modelData.key } }
            }
        }
    }
}
