import QtQuick
import Pos.Widgets
import Pos.Shell

// The grey minus / plus square of the cart lines and the seat row (a full finger's width).
Rectangle {
    id: root
    property bool minus: false
    signal tapped()
    width: 44; height: 44
    radius: 8
    color: area.pressed ? Theme.chipBorder : Theme.surfaceMuted
    MaterialIcon { anchors.centerIn: parent; name: root.minus ? "remove" : "add"; size: 18 }
    MouseArea { id: area; anchors.fill: parent; onClicked: root.tapped() }
}
