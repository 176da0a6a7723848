pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Pos.Shell
import Pos.Widgets

// A choice field of the stock reports: a leading icon, the chosen entry (the first one, "All …",
// while nothing is chosen) and an arrow; highlighted in the accent colour while a choice is set.
// A tap opens the entries below the field; `picked` gives the entry's place.
Rectangle {
    id: field
    property string icon
    property var entries: []
    property int current: 0
    readonly property color accent: "#FB7331"
    signal picked(int index)
    height: 44
    radius: 8
    color: field.current > 0 ? "#1AFB7331" : "white"
    border.color: field.current > 0 ? field.accent : "#D3D6D9"
    Row {
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
        MaterialIcon { name: field.icon; size: 18; color: field.current > 0 ? field.accent : "#7A838C"; anchors.verticalCenter: parent.verticalCenter }
        Text {
            objectName: field.objectName + "Text"
            width: field.width - 64
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            text: field.entries.length > field.current ? field.entries[field.current] : ""
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 14
        }
    }
    MaterialIcon {
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        name: "expand_more"
        color: field.current > 0 ? field.accent : "#7A838C"
    }
    TapHandler { onTapped: menu.open() }
    Menu {
        id: menu
        objectName: field.objectName + "Menu"
        y: field.height
        width: field.width
        Repeater {
            model: field.entries
            MenuItem {
                id: entry
                required property var modelData
                required property int index
                objectName: field.objectName + "_" + entry.index
                text: entry.modelData
                font.family: Theme.fontFamily
                onTriggered: field.picked(entry.index)
            }
        }
    }
}
