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
            objectName: "menu_" + modelData.id
            width: root.width
            height: 24 + 36
            radius: 12
            color: "white"
            border.width: modelData.id === root.controller.selectedId ? 1.5 : 0
            border.color: "#0084F4"
            Row {
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                spacing: 8
                // An asset path draws the picture, a plain name the icon font's glyph.
                SvgIcon { visible: modelData.icon.indexOf(".svg") >= 0; anchors.verticalCenter: parent.verticalCenter; source: visible ? modelData.icon : "" }
                MaterialIcon { visible: modelData.icon.indexOf(".svg") < 0; anchors.verticalCenter: parent.verticalCenter; name: visible ? modelData.icon : "" }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 64
                    text: modelData.title
                    elide: Text.ElideRight
                    color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.displaySmall; font.weight: Font.Medium
                }
                SvgIcon { anchors.verticalCenter: parent.verticalCenter; source: "assets/icons/ic_arrow_right.svg"; color: "#22313F" }
            }
            MouseArea { anchors.fill: parent; onClicked: root.controller.updateMenuSelected(modelData.id) }
        }
    }
}
