import QtQuick
import Pos.Shell

// A small square icon button on a coloured face (the minus and plus of quantity inputs).
Rectangle {
    id: root
    property string icon
    property color backgroundColor: Theme.divider
    property color iconColor: Theme.text
    signal tapped()
    width: 44; height: 44; radius: 8
    color: backgroundColor
    SvgIcon { anchors.centerIn: parent; width: 16; height: 16; source: root.icon; color: root.iconColor }
    Rectangle { anchors.fill: parent; radius: 8; color: Theme.pressOverlay; opacity: area.pressed ? 0.08 : 0 }
    MouseArea { id: area; anchors.centerIn: parent; width: Math.max(parent.width, 44); height: Math.max(parent.height, 44); onClicked: root.tapped() }
}
