import QtQuick
import Pos.Shell
import Pos.Shared
import Pos.Widgets

// One table on the table screen: status colours, the name (two lines at most) and the seat time;
// a circle table on the floor map is drawn round. The whole tile takes a tap.
InkwellWidget {
    id: root
    property tableTileRow tile
    property bool smallDevice: false
    readonly property int tone: root.tile.tone
    signal tileTapped(string tableId)
    objectName: "tile_" + root.tile.name
    radius: box.radius
    onTapped: root.tileTapped(root.tile.id)
    Rectangle {
        id: box
        anchors.fill: parent
        radius: root.tile.circle ? Math.min(width, height) / 2 : (root.smallDevice ? 12 : 16)
        objectName: "tileFace"
        color: Theme.toneSurface(root.tone)
        border.width: 2
        border.color: root.tile.outlined ? Theme.toneInk(root.tone) : Theme.card
        clip: true
        Text {
            anchors.centerIn: parent
            width: parent.width - 16
            horizontalAlignment: Text.AlignHCenter
            text: root.tile.name
            color: Theme.toneInk(root.tone)
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: root.smallDevice ? Theme.labelLarge : Theme.titleLarge
            font.weight: root.smallDevice ? Font.Medium : Font.Bold
        }
        SeatTimeLabel {
            visible: root.tile.seatTime.length > 0
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: root.tile.circle ? parent.height * 0.18 : 8
            seatTime: root.tile.seatTime
            color: Theme.toneInk(root.tone)
        }
    }
}
