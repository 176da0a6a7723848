import QtQuick
import Pos.Features.Settings
import Pos.Widgets
import Pos.Shell

// A check box with its text; a tap on the row flips it.
Item {
    id: root
    property string text
    property bool value: false
    property bool small: AppHandler.isSmallDevice
    signal changed(bool value)
    width: parent ? parent.width : 300
    implicitHeight: 48
    CheckBoxWidget {
        id: box
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        value: root.value
    }
    Text {
        anchors { left: box.right; leftMargin: 12; right: parent.right; verticalCenter: parent.verticalCenter }
        text: root.text
        elide: Text.ElideRight
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: root.small ? Theme.titleSmall : Theme.titleMedium
    }
    MouseArea { anchors.fill: parent; onClicked: root.changed(!root.value) }
}
