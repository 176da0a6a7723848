pragma ComponentBehavior: Bound
import QtQuick
import Pos.Shell

// A grey bar of shortcut keys across the full width, the keys at its end 8 apart, for the field
// being typed in. It stands just above the on-screen keyboard while one is open and at the foot
// of its parent otherwise (a terminal with a hardware keyboard still taps its keys); it draws
// nothing while it has no keys. A key's press emits `triggered(label)` and takes no focus, so the
// field keeps its cursor.
Rectangle {
    id: root
    objectName: "keyboardShortcutAccessory"
    // The key labels, in their order.
    property var keys: []
    signal triggered(string label)
    readonly property real keyboardHeight: Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height : 0
    visible: root.keys.length > 0
    width: parent ? parent.width : 0
    height: 56
    y: parent ? parent.height - root.keyboardHeight - root.height : 0
    z: 1000
    color: Theme.divider

    // Taps between the keys fall on the bar, not on what lies under it.
    MouseArea { anchors.fill: parent }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        Repeater {
            model: root.keys
            delegate: Rectangle {
                id: key
                required property string modelData
                objectName: "shortcutKey_" + key.modelData
                width: Math.max(56, label.implicitWidth + 24)
                height: 44
                radius: 8
                color: tap.pressed ? Theme.border : "white"
                border.width: 1
                border.color: Theme.border
                Text {
                    id: label
                    anchors.centerIn: parent
                    text: key.modelData
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.bodyLarge
                    font.weight: Font.DemiBold
                }
                MouseArea {
                    id: tap
                    anchors.fill: parent
                    onClicked: root.triggered(key.modelData)
                }
            }
        }
    }
}
