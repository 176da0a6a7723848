import QtQuick
import Pos.Widgets
import Pos.Shell

// An entry of the tablet side menu: icon, title and an arrow on a white tile, a blue border
// while selected; a tap gives the entry's id.
Rectangle {
    id: root
    property string entryId
    property string title
    // An asset path draws the picture, a plain name the icon font's glyph.
    property string icon
    property bool selected: false
    signal tapped(string entryId)
    implicitHeight: 24 + 36
    radius: 12
    color: "white"
    border.width: root.selected ? 1.5 : 0
    border.color: Theme.menuOutline
    Row {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 8
        SvgIcon { visible: root.icon.indexOf(".svg") >= 0; anchors.verticalCenter: parent.verticalCenter; source: visible ? root.icon : "" }
        MaterialIcon { visible: root.icon.indexOf(".svg") < 0; anchors.verticalCenter: parent.verticalCenter; name: visible ? root.icon : "" }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 64
            text: root.title
            elide: Text.ElideRight
            color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.displaySmall; font.weight: Font.Medium
        }
        SvgIcon { anchors.verticalCenter: parent.verticalCenter; source: "assets/icons/ic_arrow_right.svg"; color: Theme.text }
    }
    MouseArea { anchors.fill: parent; onClicked: root.tapped(root.entryId) }
}
