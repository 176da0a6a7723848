import QtQuick
import Pos.Shell

// The package placeholder: a 0xFFEEEEEE box under a lighter sweeping band.
Rectangle {
    id: root
    implicitWidth: 100
    implicitHeight: 100
    radius: 0
    color: Theme.shimmerBase
    clip: true
    Rectangle {
        id: band
        width: root.width / 2
        height: root.height
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: Theme.shimmerClear }
            GradientStop { position: 0.5; color: Theme.surfaceSubtle }
            GradientStop { position: 1.0; color: Theme.shimmerClear }
        }
        NumberAnimation on x { from: -band.width; to: root.width; duration: 1500; loops: Animation.Infinite; running: root.visible && root.opacity > 0 }
    }
}
