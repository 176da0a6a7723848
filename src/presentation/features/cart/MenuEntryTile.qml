import QtQuick
import Pos.Shell
import Pos.Widgets

// An entry of the tablet side menu: icon, title and an arrow on a white tile, a blue border
// while selected; a tap gives the entry's id.
Rectangle {
    id: root
    property string entryId
    property string title
    property string icon
    property bool selected: false
    signal tapped(string entryId)
    implicitHeight: 60
    radius: 12
    color: "white"
    border.width: root.selected ? 1.5 : 0
    border.color: "#3E63DD"
    MaterialIcon { id: lead; anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
name: root.icon; size: 22 }
    Text {
        anchors { left: lead.right; leftMargin: 8; right: arrow.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
        elide: Text.ElideRight
        text: root.title
        color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.Medium
    }
    MaterialIcon { id: arrow; anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
name: "chevron_right"; size: 22; color: "#A7ADB2" }
    MouseArea { anchors.fill: parent; onClicked: root.tapped(root.entryId) }
}
