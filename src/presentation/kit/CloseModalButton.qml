import QtQuick
import Pos.Shell

// A light grey tile with a close (or back) icon; without an action handler it asks to close.
Rectangle {
    id: root
    property string icon: "assets/icons/ic_close.svg"
    signal tapped()
    width: 48; height: 48; radius: 12
    color: Theme.background
    SvgIcon { anchors.centerIn: parent; source: root.icon }
    MouseArea { anchors.fill: parent; onClicked: root.tapped() }
}
