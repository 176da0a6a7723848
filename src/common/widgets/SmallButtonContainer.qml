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
    MouseArea { anchors.fill: parent; onClicked: root.tapped() }
}
