import QtQuick
import Pos.Shared
import Pos.Shell

// The white panel of the sign-in screens: bottom centre, 34% of the width but at least 500
// design units (never wider than the screen), `heightShare` of the height.
Rectangle {
    id: panel
    property real heightShare: 0.8
    readonly property real unit: parent ? parent.width / (AppHandler.isSmallDevice ? 375 : 1280) : 1
    readonly property bool small: AppHandler.isSmallDevice
    width: parent ? (small ? parent.width - 24 : Math.min(parent.width - 24, Math.max(parent.width * 0.34, 500 * unit))) : 500
    height: parent ? parent.height * heightShare : 700
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    radius: 24
    color: "white"
    // Square bottom corners: the panel stands on the screen's lower edge.
    Rectangle { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: panel.radius; color: panel.color }
}
