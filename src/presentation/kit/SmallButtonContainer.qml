import QtQuick
import Pos.Shell

// A small orange tile holding an icon.
Rectangle {
    id: root
    property string icon
    signal tapped()
    implicitHeight: 24
    implicitWidth: 24
    radius: 4
    color: Theme.primary
    SvgIcon { anchors.centerIn: parent; width: 16; height: 16; source: root.icon; color: "white" }
    // The tile is drawn small; its tap area is 44 x 44 px around it.
    MouseArea { anchors.centerIn: parent; width: Math.max(parent.width, 44); height: Math.max(parent.height, 44); onClicked: root.tapped() }
}
