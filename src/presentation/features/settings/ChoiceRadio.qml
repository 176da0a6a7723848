import QtQuick
import Pos.Features.Settings
import Pos.Widgets
import Pos.Shell

// One choice of a radio group: its label followed by the radio; the label and the radio both
// choose it.
Item {
    id: root
    property string text
    property bool checked: false
    property bool small: AppHandler.isSmallDevice
    signal chosen()
    implicitWidth: label.implicitWidth + 12 + 24
    implicitHeight: 48
    Text {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: root.small ? Theme.titleSmall : Theme.titleMedium
    }
    Rectangle {
        anchors { left: label.right; leftMargin: 12; verticalCenter: parent.verticalCenter }
        width: 24; height: 24; radius: 12
        border.width: 2
        border.color: root.checked ? Theme.primary : Theme.controlBorder
        color: "white"
        Rectangle { anchors.centerIn: parent; width: 12; height: 12; radius: 6; color: Theme.primary; visible: root.checked }
    }
    MouseArea { anchors.fill: parent; onClicked: root.chosen() }
}
