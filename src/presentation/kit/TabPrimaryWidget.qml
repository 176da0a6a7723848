pragma ComponentBehavior: Bound
import QtQuick
import Pos.Widgets
import Pos.Shell

// A row of pill tabs (tablets and desktops); the first tab starts selected, a tap reports its key.
Rectangle {
    id: root
    // kitTab rows (KitTab), or {key, title, disabled} objects read as such.
    property var items: []
    readonly property var tabRows: KitRows.tabs(root.items)
    readonly property int tabCount: KitRows.lengthOf(root.items)
    property real rowHeight: 48
    property color selectedColor: Theme.text
    property color unselectedColor: "white"
    property string selectedKey: KitRows.firstTabKey(root.items)
    property bool smallDevice: AppHandler.isSmallDevice
    property real tabPadding: 40    // beside each title, both sides together
    property int fontSize: Theme.labelLarge
    // The tabs share the given width equally, their titles on up to two lines.
    property bool fillWidth: false
    signal tabChanged(string key)
    Component.onCompleted: root.selectedKey = root.selectedKey   // fixed from now on
    color: Theme.surfaceMuted
    radius: 8
    implicitHeight: smallDevice ? 36 : rowHeight
    implicitWidth: row.implicitWidth + (smallDevice ? 0 : 8)
    Row {
        id: row
        anchors.fill: parent
        anchors.margins: root.smallDevice ? 0 : 4
        spacing: 4
        Repeater {
            model: root.tabRows
            Rectangle {
                id: tab
                required property kitTab modelData
                objectName: "tab_" + tab.modelData.key
                height: row.height
                width: root.fillWidth ? (row.width - row.spacing * (root.tabCount - 1)) / Math.max(1, root.tabCount)
                                      : title.implicitWidth + root.tabPadding
                radius: root.smallDevice ? 8 : 4
                color: tab.modelData.key === root.selectedKey ? root.selectedColor : root.unselectedColor
                Text { id: title; anchors.centerIn: parent; width: root.fillWidth ? tab.width - 8 : undefined; horizontalAlignment: Text.AlignHCenter; wrapMode: root.fillWidth ? Text.WordWrap : Text.NoWrap; maximumLineCount: 2; elide: root.fillWidth ? Text.ElideRight : Text.ElideNone; text: tab.modelData.title; color: tab.modelData.key === root.selectedKey ? "white" : Theme.text; font.family: Theme.fontFamily; font.pixelSize: root.fontSize; font.weight: Font.DemiBold }
                MouseArea { anchors.centerIn: parent; width: parent.width; height: Math.max(parent.height, 44); onClicked: { root.tabChanged(tab.modelData.key); root.selectedKey = tab.modelData.key } }
            }
        }
    }
}
