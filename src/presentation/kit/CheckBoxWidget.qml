import QtQuick
import Pos.Shell

// A square check box (24 units by default) with a white tick when on.
Rectangle {
    id: root
    property bool value: false
    property color activeColor: Theme.primary
    property color inactiveColor: "white"
    property real size: 24
    signal changed(bool value)
    width: size
    height: size
    radius: 4
    color: value ? activeColor : inactiveColor
    border.width: 1
    border.color: value ? activeColor : Theme.unselected
    SvgIcon { anchors.centerIn: parent; width: root.size * 0.7; height: width; visible: root.value; source: "assets/icons/ic_done.svg"; color: "white" }
    // At least 44 x 44 px around the centre.
    MouseArea { anchors.centerIn: parent; width: Math.max(parent.width, 44); height: Math.max(parent.height, 44); onClicked: root.changed(!root.value) }
}
