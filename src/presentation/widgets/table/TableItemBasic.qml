import QtQuick
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// One table in the chooser: available, selected (orange border and name) or disabled (light
// orange, takes no tap); status, marks and seat time play no part here.
InkwellWidget {
    id: root
    property tableChoiceRow tile
    signal tileTapped(string tableId)
    objectName: "table_" + root.tile.name
    disabled: root.tile.disabled
    radius: box.radius
    onTapped: root.tileTapped(root.tile.id)
    Rectangle {
        id: box
        anchors.fill: parent
        radius: root.tile.circle ? Math.min(width, height) / 2 : 12
        color: root.tile.disabled ? Theme.primarySurface : Theme.surfaceMuted
        border.width: 2
        border.color: root.tile.disabled ? Theme.primaryOutline : (root.tile.selected ? Theme.primary : Theme.surfaceMuted)
        Text {
            anchors.centerIn: parent
            width: parent.width - 12
            horizontalAlignment: Text.AlignHCenter
            text: root.tile.name
            color: root.tile.disabled ? Theme.primaryLight : (root.tile.selected ? Theme.primary : Theme.text)
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleMedium
            font.weight: Font.DemiBold
        }
    }
}
