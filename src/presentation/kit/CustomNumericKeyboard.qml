pragma ComponentBehavior: Bound
import QtQuick
import Pos.Widgets
import Pos.Shell

// The on-screen numeric keypad: rows 7 8 9, 4 5 6, 1 2 3, then the function key, 0 and remove.
// Keys go to its controller, which holds the text and the editing rules.
Grid {
    id: root
    property NumericKeyboardController controller: NumericKeyboardController {}
    property color keyColor: "white"
    property real keyHeight: smallDevice ? 48 : 64
    property bool smallDevice: AppHandler.isSmallDevice
    columns: 3
    spacing: 8
    Repeater {
        model: root.controller.keys
        Rectangle {
            id: key
            required property string modelData
            objectName: "key_" + key.modelData
            width: (root.width - 2 * root.spacing) / 3
            height: root.keyHeight
            radius: 8
            color: root.keyColor
            border.width: 1
            border.color: Theme.divider
            Text {
                anchors.centerIn: parent
                visible: key.modelData !== "remove"
                text: key.modelData
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: root.smallDevice ? 20 : 26
                font.weight: Font.Bold
            }
            SvgIcon { anchors.centerIn: parent; visible: key.modelData === "remove"; source: "assets/icons/ic_remove_gray.svg" }
            Rectangle { anchors.fill: parent; radius: 8; color: Theme.pressOverlay; opacity: keyArea.pressed ? 0.06 : 0 }
            MouseArea { id: keyArea; anchors.fill: parent; onClicked: root.controller.tap(key.modelData) }
        }
    }
}
