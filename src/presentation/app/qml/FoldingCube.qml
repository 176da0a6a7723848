pragma ComponentBehavior: Bound
import QtQuick
import Pos.App
// The folding-cube spinner: four squares that fold in turn, one cycle in 2.4 s.
Item {
    id: cube
    property color color: "white"
    property real size: 24
    width: size
    height: size

    Item {
        anchors.centerIn: parent
        width: cube.size * 0.7071067811865476  // the side of the square whose diagonal is size
        height: width
        rotation: 45
        Repeater {
            model: 4
            Rectangle {
                id: square
                required property int index
                width: parent.width / 2
                height: parent.height / 2
                x: (square.index === 1 || square.index === 2) ? width : 0
                y: square.index >= 2 ? height : 0
                color: cube.color
                antialiasing: true
                SequentialAnimation on opacity {
                    loops: Animation.Infinite
                    running: cube.visible && cube.opacity > 0
                    PauseAnimation { duration: [0, 300, 600, 900][square.index] }
                    NumberAnimation { from: 1; to: 0.15; duration: 600; easing.type: Easing.InOutQuad }
                    NumberAnimation { from: 0.15; to: 1; duration: 600; easing.type: Easing.InOutQuad }
                    PauseAnimation { duration: 1200 - [0, 300, 600, 900][square.index] }
                }
            }
        }
    }
}
