import QtQuick
import Pos.Shell

// A cart or order line that slides right-to-left to reveal Edit (optional) and Delete.
Item {
    id: root
    default property alias content: face.data
    property bool hasEdit: false
    property string editLabel: S.edit
    property bool isDisabled: false
    readonly property real paneWidth: width * (hasEdit ? 0.6 : 0.3)
    readonly property bool isOpen: face.x <= -paneWidth + 1
    signal edit()
    signal remove()
    implicitWidth: 375
    implicitHeight: 72
    clip: true
    function open() { if (!isDisabled) face.x = -paneWidth }
    function close() { face.x = 0 }

    Row {
        id: pane
        anchors.right: parent.right
        width: root.paneWidth
        height: parent.height
        Rectangle { width: 12; height: parent.height; color: root.hasEdit ? Theme.caution : Theme.warning }
        Rectangle {
            objectName: "slideEdit"
            visible: root.hasEdit
            width: (pane.width - 12) / 2; height: parent.height; color: Theme.caution
            Column {
                anchors.centerIn: parent; spacing: 4
                SvgIcon { anchors.horizontalCenter: parent.horizontalCenter; width: 18; height: 18; source: "assets/icons/ic_pencil_filled.svg"; color: "white" }
                Text { width: (pane.width - 12) / 2 - 8; horizontalAlignment: Text.AlignHCenter; text: root.editLabel; elide: Text.ElideRight; color: "white"; font.family: Theme.fontFamily; font.pixelSize: Theme.labelLarge; font.weight: Font.Medium }
            }
            MouseArea { anchors.fill: parent; onClicked: { root.edit(); root.close() } }
        }
        Rectangle {
            objectName: "slideDelete"
            width: root.hasEdit ? (pane.width - 12) / 2 : pane.width - 12; height: parent.height; color: Theme.warning; radius: 12
            Rectangle { width: 12; height: parent.height; color: parent.color }
            Column {
                anchors.centerIn: parent; spacing: 4
                SvgIcon { anchors.horizontalCenter: parent.horizontalCenter; width: 18; height: 18; source: "assets/icons/ic_delete.svg"; color: "white" }
                Text { anchors.horizontalCenter: parent.horizontalCenter; text: S.delete_; color: "white"; font.family: Theme.fontFamily; font.pixelSize: Theme.labelLarge; font.weight: Font.Medium }
            }
            MouseArea { anchors.fill: parent; onClicked: { root.remove(); root.close() } }
        }
    }
    Rectangle {
        id: face
        width: root.width
        height: root.height
        color: "white"
        radius: x < 0 ? 12 : 0
        Behavior on x { enabled: !swipe.active; NumberAnimation { duration: 150 } }
        // The finger's swipe: a handler of the face sees the press under the line's own controls
        // and taps (which stay theirs until the finger moves sideways), and takes the drag from
        // the list around it, which scrolls only up and down.
        DragHandler {
            id: swipe
            enabled: !root.isDisabled
            target: face
            yAxis.enabled: false
            xAxis.minimum: -root.paneWidth
            xAxis.maximum: 0
            onActiveChanged: if (!swipe.active) face.x = face.x < -root.paneWidth / 2 ? -root.paneWidth : 0
        }
    }
}
