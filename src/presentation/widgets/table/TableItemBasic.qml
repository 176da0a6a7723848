import QtQuick
import Pos.Shell
import Pos.Widgets

// One table in the chooser: available, selected (orange border and name) or disabled (light
// orange, takes no tap); status, marks and seat time play no part here.
InkwellWidget {
    id: root
    property var tile: ({})   // {id, name, disabled, selected, circle}
    signal tileTapped(string tableId)
    objectName: "table_" + (root.tile.name || "")
    disabled: root.tile.disabled === true
    radius: box.radius
    onTapped: root.tileTapped(root.tile.id)
    Rectangle {
        id: box
        anchors.fill: parent
        radius: root.tile.circle ? Math.min(width, height) / 2 : 12
        color: root.tile.disabled ? "#FFF2EB" : "#F4F5F5"
        border.width: 2
        border.color: root.tile.disabled ? "#FDC7AD" : (root.tile.selected ? "#FB7331" : "#F4F5F5")
        Text {
            anchors.centerIn: parent
            width: parent.width - 12
            horizontalAlignment: Text.AlignHCenter
            text: root.tile.name || ""
            color: root.tile.disabled ? "#FC8F5A" : (root.tile.selected ? "#FB7331" : "#22313F")
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleMedium
            font.weight: Font.DemiBold
        }
    }
}
