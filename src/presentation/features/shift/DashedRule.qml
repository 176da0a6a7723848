import QtQuick
import QtQuick.Shapes

// A dashed horizontal rule between the groups of the summary.
Shape {
    id: root
    property color color: "#B5BBC1"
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
