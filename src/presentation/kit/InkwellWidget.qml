import QtQuick
import Pos.Shell

// A tap surface with a press tint clipped to the corner radius; disabled: no pointer input.
Item {
    id: root
    default property alias content: holder.data
    property real radius: 0
    property bool disabled: false
    signal tapped()
    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height
    Item { id: holder; anchors.fill: parent }
    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: Theme.pressOverlay
        opacity: area.pressed ? 0.08 : 0
    }
    MouseArea {
        id: area
        anchors.fill: parent
        enabled: !root.disabled
        onClicked: root.tapped()
    }
}
