import QtQuick
import QtQuick.Shapes
import Pos.Shell

// Where the selected units can go: a dotted orange border round a faint orange face, with a
// shimmer sweeping across it every 2 seconds. A tap takes the selection.
Item {
    id: root
    signal tapped()
    clip: true
    Rectangle { anchors.fill: parent; radius: 12; color: Theme.primaryFaint }
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: Theme.primary
            strokeWidth: 2
            strokeStyle: ShapePath.DashLine
            dashPattern: [2, 3]
            fillColor: "transparent"
            startX: 12; startY: 1
            PathLine { x: root.width - 12; y: 1 }
            PathArc { x: root.width - 1; y: 12; radiusX: 11; radiusY: 11 }
            PathLine { x: root.width - 1; y: root.height - 12 }
            PathArc { x: root.width - 12; y: root.height - 1; radiusX: 11; radiusY: 11 }
            PathLine { x: 12; y: root.height - 1 }
            PathArc { x: 1; y: root.height - 12; radiusX: 11; radiusY: 11 }
            PathLine { x: 1; y: 12 }
            PathArc { x: 12; y: 1; radiusX: 11; radiusY: 11 }
        }
    }
    Rectangle {
        id: sweep
        width: root.width * 0.4
        height: root.height
        opacity: 0.35
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: "transparent" }
            GradientStop { position: 0.5; color: Theme.primaryPale }
            GradientStop { position: 1.0; color: "transparent" }
        }
        NumberAnimation on x { from: -sweep.width; to: root.width; duration: 2000; loops: Animation.Infinite; running: root.visible && root.opacity > 0 }
    }
    MouseArea { anchors.fill: parent; onClicked: root.tapped() }
}
