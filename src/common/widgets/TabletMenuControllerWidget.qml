pragma ComponentBehavior: Bound
import QtQuick
import Pos.Widgets
import Pos.Shell

// The tablet side menu: white tiles, the selected one bordered blue; a tap selects the entry.
Column {
    id: root
    property TabletMenuController controller
    spacing: 8
    Repeater {
        model: root.controller ? root.controller.entries : []
        Rectangle {
            id: entry
            required property var modelData
            objectName: "menu_" + entry.modelData.id
            width: root.width
            height: 24 + 36
            radius: 12
            color: "white"
            border.width: entry.modelData.id === root.controller.selectedId ? 1.5 : 0
            border.color: "#0084F4"
            Row {
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                spacing: 8
                // An asset path draws the picture, a plain name the icon font's glyph.
                SvgIcon { visible: entry.modelData.icon.indexOf(".svg") >= 0; anchors.verticalCenter: parent.verticalCenter; source: visible ? entry.modelData.icon : "" }
                MaterialIcon { visible: entry.modelData.icon.indexOf(".svg") < 0; anchors.verticalCenter: parent.verticalCenter; name: visible ? entry.modelData.icon : "" }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 64
                    text: entry.modelData.title
                    elide: Text.ElideRight
                    color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.displaySmall; font.weight: Font.Medium
                }
                SvgIcon { anchors.verticalCenter: parent.verticalCenter; source: "assets/icons/ic_arrow_right.svg"; color: "#22313F" }
            }
            MouseArea { anchors.fill: parent; onClicked: root.controller.updateMenuSelected(entry.modelData.id) }
        }
    }
}
