import QtQuick
import QtQuick.Shapes
import Pos.Shell

// A dashed horizontal rule between the groups of the summary.
Shape {
    id: root
    property color color: Theme.emptyIcon
    implicitWidth: 100
    implicitHeight: 1
    ShapePath {
        strokeColor: root.color
        strokeWidth: 1
        strokeStyle: ShapePath.DashLine
        dashPattern: [4, 3]
        fillColor: "transparent"
        startX: 0; startY: 0.5
        PathLine { x: root.width; y: 0.5 }
    }
}
