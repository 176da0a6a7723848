import QtQuick
import Pos.Shell
import Pos.Shared
import Pos.Widgets

// How long a table has been seated, in the short relative form; every label follows the one
// shared minute ticker.
Row {
    id: root
    property string seatTime
    property color color: Theme.text
    spacing: 4
    MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "event_seat"; size: 16; color: root.color }
    Text {
        objectName: "seatTime"
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, Math.max(0, (root.parent ? root.parent.width : 200) - 28))
        text: SeatClock.label(root.seatTime, SeatClock.minute)
        color: root.color
        elide: Text.ElideRight
        font.family: Theme.fontFamily
        font.pixelSize: Theme.labelMedium
    }
}
