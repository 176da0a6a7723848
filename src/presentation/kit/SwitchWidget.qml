import QtQuick
import Pos.Shell

// An on/off switch: orange track when on, grey when off, white thumb.
Rectangle {
    id: root
    property bool value: false
    signal changed(bool value)
    implicitWidth: 40
    implicitHeight: 24
    radius: height / 2
    color: value ? Theme.primary : Theme.border
    Rectangle {
        width: parent.height - 4; height: width; radius: width / 2; color: "white"
        y: 2
        x: root.value ? root.width - width - 2 : 2
        Behavior on x { NumberAnimation { duration: 120 } }
    }
    // At least 44 x 44 px around the centre.
    MouseArea { anchors.centerIn: parent; width: Math.max(parent.width, 44); height: Math.max(parent.height, 44); onClicked: root.changed(!root.value) }
}
