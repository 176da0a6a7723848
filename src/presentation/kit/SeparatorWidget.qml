pragma ComponentBehavior: Bound
import QtQuick
import Pos.Widgets
import Pos.Shell

// A solid line, or floor(width / 4) dashes spread across the width (first and last at the ends).
Item {
    id: root
    property real lineHeight: 1
    property real dashWidth: 2
    property color color: Theme.icon
    property bool isDashed: true
    implicitHeight: lineHeight
    implicitWidth: 100
    readonly property int dashCount: KitLayout.dashCount(width)
    Rectangle { visible: !root.isDashed; anchors.verticalCenter: parent.verticalCenter; width: parent.width; height: 1; color: root.color }
    Repeater {
        model: root.isDashed ? root.dashCount : 0
        Rectangle {
            id: dash
            required property int index
            width: root.dashWidth
            height: root.lineHeight
            color: root.color
            x: root.dashCount > 1 ? dash.index * (root.width - root.dashWidth) / (root.dashCount - 1) : 0
        }
    }
}
