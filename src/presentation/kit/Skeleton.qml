import QtQuick
import Pos.Shell

// A loading placeholder with a gradient band moving across it (1500 ms a pass).
Rectangle {
    id: root
    property real gradientPosition
    implicitWidth: 100
    implicitHeight: 20
    radius: 8
    clip: true
    color: Theme.skeletonShade
    Rectangle {
        width: root.width
        height: root.height
        x: (root.gradientPosition / 10) * root.width
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: Theme.clear }
            GradientStop { position: 0.5; color: Theme.skeletonShade }
            GradientStop { position: 1.0; color: Theme.clear }
        }
    }
    NumberAnimation on gradientPosition { from: -3; to: 10; duration: 1500; loops: Animation.Infinite; running: root.visible && root.opacity > 0 }
}
