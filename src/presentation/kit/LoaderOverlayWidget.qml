pragma ComponentBehavior: Bound
import QtQuick

// The loading overlay's spinner: a white folding cube (24 units, 2400 ms a cycle).
Item {
    id: root
    property color color: "white"
    property real size: 24
    implicitWidth: size
    implicitHeight: size
    Item {
        anchors.centerIn: parent
        width: root.size / Math.SQRT2; height: width
        rotation: 45
        Repeater {
            model: 4
            Rectangle {
                id: cell
                required property int index
                width: parent.width / 2; height: width
                x: (cell.index % 2) * width; y: Math.floor(cell.index / 2) * height
                color: root.color
                SequentialAnimation on opacity {
                    loops: Animation.Infinite
                    running: root.visible && root.opacity > 0
                    PauseAnimation { duration: cell.index * 300 }
                    NumberAnimation { from: 1; to: 0; duration: 600 }
                    NumberAnimation { from: 0; to: 1; duration: 600 }
                    PauseAnimation { duration: 1200 - cell.index * 300 }
                }
            }
        }
    }
}
